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
    : QWidget(parent), m_model(model), m_reveal(reveal),
      m_reason(new VLabel(QString(), {.color = VColor::muted, .overflow = VLabel::Overflow::wrap})),
      m_message(new VLabel(QString(), {.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap})),
      m_show(new VButton(tr("Show in File Manager"), VButton::panel())),
      m_tryAgain(new VButton(tr("Try again"), VButton::panel())),
      m_restore(new VButton(tr("Restore previous version"), VButton::panel(VButton::Kind::prominent))) {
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
    m_reason->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_reason);
    auto* promise =
        new VLabel(tr("Vistrel won't change anything in this project folder until it can be read."),
                   {.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap});
    promise->setAlignment(Qt::AlignHCenter);
    column->addWidget(promise);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    buttons->addWidget(m_show);
    buttons->addWidget(m_tryAgain);
    buttons->addWidget(m_restore);
    buttons->addStretch(1);
    column->addLayout(buttons);
    m_message->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_message);
    column->addStretch(1);

    m_restore->setToolTip(tr(
        "Puts back project.json.bak, the version saved before the last change. The damaged file is kept."));
    connect(m_show, &QAbstractButton::clicked, this,
            [this] { m_reveal.reveal(m_model.document().package().projectFile()); });
    connect(m_tryAgain, &QAbstractButton::clicked, this, [this] {
        if (!m_model.document().isClosed()) m_model.loadProject();
    });
    connect(m_restore, &QAbstractButton::clicked, this, [this] { m_model.restoreBackup(); });
    connect(&m_model.document(), &EditorDocument::projectChanged, this, &LoadErrorView::refresh);
    connect(&m_model.session(), &EditorSession::messageChanged, this, &LoadErrorView::refresh);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    refresh();
}

QSize LoadErrorView::minimumSizeHint() const {
    return QWidget::minimumSizeHint().expandedTo({560, 360});
}

void LoadErrorView::refresh() {
    // An absent reason leaves an empty line, not a placeholder.
    m_reason->setText(m_model.document().loadError().value_or(QString()));
    m_restore->setVisible(m_model.sync().hasBackup());
    const std::optional<QString>& message = m_model.session().message();
    m_message->setVisible(message.has_value());
    m_message->setText(message.value_or(QString()));
}

void LoadErrorView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ThemeContext::windowBackground(ThemeContext::of(this)));
}

} // namespace vistrel
