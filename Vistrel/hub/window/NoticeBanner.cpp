#include "Vistrel/hub/window/NoticeBanner.h"

#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/symbols/SymbolRegistry.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

namespace vistrel {

namespace {

// The dismiss cross, drawn in the muted colour of the theme.
class DismissButton : public QToolButton {
public:
    explicit DismissButton(QWidget* parent) : QToolButton(parent) {
        setFixedSize(20, 20);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        SymbolRegistry::paint(painter, QRectF(rect()).adjusted(4, 4, -4, -4), QStringLiteral("xmark"),
                              ThemeContext::color(this, VColor::muted));
    }
};

} // namespace

NoticeBanner::NoticeBanner(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("hub.notice"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);
    row->addWidget(new SymbolView(QStringLiteral("exclamationmark.triangle.fill"), 14, VColor::gold, this), 0,
                   Qt::AlignTop);
    text_ = new VLabel(QString(), {.size = 13, .overflow = VLabel::Overflow::wrap}, this);
    text_->setObjectName(QStringLiteral("hub.notice.text"));
    row->addWidget(text_, 1);
    dismiss_ = new DismissButton(this);
    dismiss_->setObjectName(QStringLiteral("hub.notice.dismiss"));
    dismiss_->setAccessibleName(tr("Dismiss"));
    connect(dismiss_, &QAbstractButton::clicked, this, &NoticeBanner::dismissed);
    row->addWidget(dismiss_, 0, Qt::AlignTop);
}

void NoticeBanner::setText(const QString& text) {
    text_->setText(text);
    setAccessibleName(text);
}

QString NoticeBanner::text() const { return text_->text(); }

void NoticeBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const double radius = ThemeMetrics::radius(theme, 10);
    painter.setPen(QPen(VColor::lineWarm.color(theme.palette), 1));
    painter.setBrush(VColor::gold.opacity(0.08).color(theme.palette));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

} // namespace vistrel
