#include "Vistrel/studio/banners/LoadErrorView.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/platform/FileReveal.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/controls/VLabel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace vistrel {

LoadErrorView::LoadErrorView(EditorModel& model, FileReveal& reveal, QWidget* parent)
    : QWidget(parent), model_(model), reveal_(reveal),
      reason_(new VLabel(QString(), {.color = VColor::muted, .overflow = VLabel::Overflow::wrap})),
      message_(new VLabel(QString(), {.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap})),
      show_(new VButton(tr("Show in File Manager"), VButton::panel())),
      tryAgain_(new VButton(tr("Try again"), VButton::panel())),
      restore_(new VButton(tr("Restore previous version"), VButton::panel(VButton::Kind::prominent))) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(40, 40, 40, 40);
    column->setSpacing(14);
    column->addStretch(1);
    column->addWidget(
        new SymbolView(QStringLiteral("exclamationmark.triangle.fill"), 44, VColor::gold, this), 0,
        Qt::AlignHCenter);
    auto* title = new VLabel(tr("Couldn't open this project"),
                             {.size = 17, .weight = QFont::DemiBold, .overflow = VLabel::Overflow::wrap});
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    reason_->setAlignment(Qt::AlignHCenter);
    column->addWidget(reason_);
    auto* promise =
        new VLabel(tr("Vistrel won't change anything in this project folder until it can be read."),
                   {.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap});
    promise->setAlignment(Qt::AlignHCenter);
    column->addWidget(promise);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    buttons->addWidget(show_);
    buttons->addWidget(tryAgain_);
    buttons->addWidget(restore_);
    buttons->addStretch(1);
    column->addLayout(buttons);
    message_->setAlignment(Qt::AlignHCenter);
    column->addWidget(message_);
    column->addStretch(1);

    restore_->setToolTip(tr(
        "Puts back project.json.bak, the version saved before the last change. The damaged file is kept."));
    connect(show_, &QAbstractButton::clicked, this,
            [this] { reveal_.reveal(model_.document().package().projectFile()); });
    connect(tryAgain_, &QAbstractButton::clicked, this, [this] {
        if (!model_.document().isClosed()) model_.loadProject();
    });
    connect(restore_, &QAbstractButton::clicked, this, [this] { model_.restoreBackup(); });
    connect(&model_.document(), &EditorDocument::projectChanged, this, &LoadErrorView::refresh);
    connect(&model_.session(), &EditorSession::messageChanged, this, &LoadErrorView::refresh);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    refresh();
}

QSize LoadErrorView::minimumSizeHint() const {
    return QWidget::minimumSizeHint().expandedTo({560, 360});
}

void LoadErrorView::refresh() {
    // An absent reason leaves an empty line, not a placeholder.
    reason_->setText(model_.document().loadError().value_or(QString()));
    restore_->setVisible(model_.sync().hasBackup());
    const std::optional<QString>& message = model_.session().message();
    message_->setVisible(message.has_value());
    message_->setText(message.value_or(QString()));
}

void LoadErrorView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ThemeContext::windowBackground(ThemeContext::of(this)));
}

} // namespace vistrel
