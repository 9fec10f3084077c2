#include "Vistrel/studio/tools/KeysSample.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include "Render/frame/FrameRenderer.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

namespace vistrel {
namespace {

constexpr double padding = 12;

QColor qcolor(const RGBAColor& color) {
    return QColor::fromRgbF(static_cast<float>(color.r), static_cast<float>(color.g), static_cast<float>(color.b),
                            static_cast<float>(color.a));
}

} // namespace

KeysSample::KeysSample(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("keys.sample"));
    setFixedHeight(sampleHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void KeysSample::setSample(const QString& text, const Look& look) {
    text_ = text;
    look_ = look;
    update();
}

void KeysSample::setOpacity(double opacity) {
    if (opacity_ == opacity) return;
    opacity_ = opacity;
    update();
}

double KeysSample::fontSize(double size) {
    return 15 * size / 0.045;
}

QFont KeysSample::badgeFont() const {
    QFont font = ThemeFonts::font(ThemeFonts::Family::system, fontSize(look_.keys.size), QFont::DemiBold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    return font;
}

QRectF KeysSample::badgeRect() const {
    const double f = fontSize(look_.keys.size);
    const QFontMetricsF metrics(badgeFont());
    const QSizeF badge(metrics.horizontalAdvance(text_) + 1.6 * f, metrics.height() + 0.9 * f);
    const QRectF area = QRectF(rect()).adjusted(padding, padding, -padding, -padding);
    double y = area.bottom() - badge.height();
    switch (look_.keys.position) {
    case KeyOverlayStyle::Position::top:
        y = area.top();
        break;
    case KeyOverlayStyle::Position::center:
        y = area.center().y() - badge.height() / 2;
        break;
    case KeyOverlayStyle::Position::bottom:
        break;
    }
    return QRectF(area.center().x() - badge.width() / 2, y, badge.width(), badge.height());
}

void KeysSample::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setOpacity(opacity_);
    const ResolvedTheme& theme = ThemeContext::of(this);
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = ThemeMetrics::radius(theme, 12);
    QLinearGradient screen(face.topLeft(), face.bottomLeft());
    screen.setColorAt(0, QColor(QStringLiteral("#2A2F52")));
    screen.setColorAt(1, QColor(QStringLiteral("#15172A")));
    painter.fillPath(ThemePainting::rounded(face, radius), screen);
    ThemePainting::strokeInside(painter, face, radius, QPen(VColor::line.color(theme.palette), 1));

    // The same colours the video's badge is drawn with.
    const FrameRenderer::KeyOverlayColors colors = FrameRenderer::keyOverlayColors(look_);
    const QRectF badge = badgeRect();
    painter.fillPath(ThemePainting::rounded(badge, badge.height() / 2), qcolor(colors.background));
    painter.setFont(badgeFont());
    painter.setPen(qcolor(colors.text));
    painter.drawText(badge, Qt::AlignCenter, text_);
}

} // namespace vistrel
