#include "Vistrel/shoteditor/ShotEditorToast.h"

#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/shoteditor/ShotEditorModel.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>

namespace vistrel {

namespace {
class DismissButton final : public QAbstractButton {
public:
    explicit DismissButton(QWidget* parent) : QAbstractButton(parent) {
        setFixedSize(18, 18);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        SymbolRegistry::paint(painter, QRectF(rect()).adjusted(2, 2, -2, -2), QStringLiteral("xmark.circle.fill"),
                              ThemeContext::color(this, VColor::muted));
    }
};
} // namespace

ShotEditorToast::ShotEditorToast(ShotEditorModel& model, QWidget* parent)
    : QWidget(parent), model_(model), text_(new VLabel(QString(), {.size = 12.5}, this)) {
    setObjectName(QStringLiteral("shot.toast"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 8, 10, 8);
    row->setSpacing(8);
    row->addWidget(text_);
    auto* dismiss = new DismissButton(this);
    dismiss->setToolTip(tr("Dismiss"));
    dismiss->setAccessibleName(tr("Dismiss"));
    row->addWidget(dismiss);
    connect(dismiss, &QAbstractButton::clicked, this, [this] { model_.setMessage(std::nullopt); });
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this, &model] {
        if (model.message() == shown_) model.setMessage(std::nullopt);
    });
    connect(&model_, &ShotEditorModel::messageChanged, this, &ShotEditorToast::refresh);
    refresh();
}

QString ShotEditorToast::text() const { return isVisible() ? text_->text() : QString(); }

void ShotEditorToast::refresh() {
    const std::optional<QString>& message = model_.message();
    if (!message) {
        timer_.stop();
        shown_.clear();
        hide();
        return;
    }
    if (*message != shown_) {
        shown_ = *message;
        timer_.start(kSeconds * 1000);
    }
    text_->setText(*message);
    setAccessibleName(*message);
    show();
    raise();
    place();
}

void ShotEditorToast::place() {
    if (!parentWidget()) return;
    const int widest = std::max(120, parentWidget()->width() - 40);
    text_->setMaximumWidth(widest - 50);
    adjustSize();
    resize(std::min(width(), widest), height());
    move((parentWidget()->width() - width()) / 2, parentWidget()->height() - kGapBelow - height());
}

void ShotEditorToast::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ThemePalette& palette = ThemeContext::of(this).palette;
    const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    ThemePainting::face(painter, capsule, capsule.height() / 2, VColor::card2.color(palette), VColor::line.color(palette), 1);
}

} // namespace vistrel
