#include "Vistrel/recording/overlays/CountdownView.h"

#include "Vistrel/design/theme/BrandColors.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"

#include <QLinearGradient>
#include <QPainter>

namespace vistrel {

namespace {

QBrush ringBrush(const ResolvedTheme& theme, const QRectF& circle) {
    switch (theme.theme()) {
    case AppTheme::midnight: {
        QLinearGradient gradient(circle.topLeft(), circle.bottomRight());
        gradient.setColorAt(0, QColor(108, 59, 255));
        gradient.setColorAt(1, QColor(255, 92, 122));
        return gradient;
    }
    case AppTheme::retro:
        return QColor(QStringLiteral("#F3CF3A"));
    case AppTheme::mono:
    case AppTheme::glass:
        break;
    }
    QColor white(Qt::white);
    white.setAlphaF(0.92f);
    return white;
}

} // namespace

CountdownView::CountdownView(int number, QWidget* parent) : QWidget(parent), number_(number) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(tr("Recording starts in %1").arg(number));
}

void CountdownView::paint(QPainter& painter, const QRectF& bounds, int number, const ResolvedTheme& theme) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle = bounds.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, qRound(0.65 * 255)));
    painter.drawEllipse(circle);

    // The ring lies inside the disc's edge.
    const double half = kRingWidth / 2;
    QPen ring(ringBrush(theme, circle), kRingWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    ring.setMiterLimit(10);
    painter.setPen(ring);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(circle.adjusted(half, half, -half, -half));

    QFont digits = ThemeFonts::font(ThemeFonts::Family::system, 110, QFont::Bold);
    digits.setStyleStrategy(QFont::PreferAntialias);
    painter.setFont(digits);
    painter.setPen(Qt::white);
    painter.drawText(circle, Qt::AlignCenter, QString::number(number));
    painter.restore();
}

void CountdownView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, QRectF(rect()), number_, ThemeContext::of(this));
}

} // namespace vistrel
