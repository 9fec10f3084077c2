#include "Vistrel/settings/ThemeTile.h"

#include "Vistrel/design/theme/AppThemeTexts.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/settings/ThemeMiniPreview.h"

#include <QPainter>
#include <QPainterPath>

namespace vistrel {

namespace {

constexpr double kRadius = 12;
constexpr int kRowHeight = 16 + 18;

} // namespace

ThemeTile::ThemeTile(AppTheme theme, QWidget* parent)
    : QAbstractButton(parent), theme_(theme), preview_(ThemeOptions{.theme = theme}, false) {
    setObjectName(QStringLiteral("settings.appearance.tile.") + enumText(theme));
    setToolTip(AppThemeTexts::summary(theme));
    setText(AppThemeTexts::title(theme));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ThemeTile::setOptions(const ThemeOptions& options) {
    ThemeOptions mine = options;
    mine.theme = theme_;
    preview_ = ResolvedTheme(mine, false);
    update();
}

void ThemeTile::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    update();
}

QSize ThemeTile::sizeHint() const { return {220, kPreviewHeight + kRowHeight}; }

void ThemeTile::paintEvent(QPaintEvent*) {
    const ResolvedTheme& host = ThemeContext::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect()).adjusted(1, 1, -1, -1);
    const QPainterPath shape = ThemePainting::rounded(bounds, kRadius);
    painter.save();
    painter.setClipPath(shape);
    painter.fillRect(bounds, VColor::card2.color(host.palette));
    ThemeMiniPreview::paint(painter, QRectF(bounds.left(), bounds.top(), bounds.width(), kPreviewHeight), preview_);

    const QRectF row(bounds.left() + 10, bounds.top() + kPreviewHeight + 8, bounds.width() - 20, 18);
    QFont titleFont = font();
    titleFont.setPixelSize(13);
    titleFont.setWeight(QFont::DemiBold);
    painter.setFont(titleFont);
    painter.setPen(VColor::text.color(host.palette));
    painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, AppThemeTexts::title(theme_));
    QFont subtitleFont = font();
    subtitleFont.setPixelSize(11);
    subtitleFont.setWeight(QFont::Medium);
    painter.setFont(subtitleFont);
    painter.setPen(VColor::muted.color(host.palette));
    painter.drawText(row, Qt::AlignRight | Qt::AlignVCenter, AppThemeTexts::subtitle(theme_));
    painter.restore();

    const QPen border = selected_ ? QPen(VColor::gold.color(host.palette), 2)
                                   : QPen(VColor::muted.opacity(0.25).color(host.palette), 1);
    ThemePainting::strokeInside(painter, bounds, kRadius, border);
}

} // namespace vistrel
