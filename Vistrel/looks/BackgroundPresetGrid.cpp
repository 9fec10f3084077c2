#include "Vistrel/looks/BackgroundPresetGrid.h"

#include "Vistrel/design/art/BackgroundSwatch.h"
#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/TileGrid.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include <QPainter>
#include <QVBoxLayout>

namespace vistrel {
namespace {

constexpr int kColumns = 6;
constexpr double kRadius = 7;

} // namespace

BackgroundPresetSwatch::BackgroundPresetSwatch(const NamedBackground& preset, QWidget* parent)
    : QAbstractButton(parent), preset_(preset) {
    setCheckable(true);
    setToolTip(preset.name);
    setAccessibleName(BackgroundPresetGrid::tr("Background: %1").arg(preset.name));
    setObjectName(QStringLiteral("studio.frame.preset.") + preset.name);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void BackgroundPresetSwatch::setSelected(bool selected) {
    if (selected == isChecked()) return;
    setChecked(selected);
    update();
}

void BackgroundPresetSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) painter.setOpacity(ThemeMetrics::kDisabledOpacity);
    const QRectF face = rect();
    const double radius = ThemeMetrics::radius(this, kRadius);
    painter.save();
    painter.setClipPath(ThemePainting::rounded(face, radius));
    BackgroundSwatch::paint(painter, face, preset_.background, this);
    painter.restore();
    // A hairline keeps a swatch of the card's own colour (Paper on light, Ink on dark) in sight.
    const bool ringed = isChecked() || hasFocus();
    ThemePainting::strokeInside(painter, face, radius,
                                QPen(ThemeContext::color(this, ringed ? VColor::violet : VColor::line), ringed ? 2 : 1));
}

BackgroundPresetGrid::BackgroundPresetGrid(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("studio.frame.presets"));
    auto* grid = new TileGrid(kColumns, BackgroundPresetSwatch::kAspect, this);
    QList<QWidget*> tiles;
    for (const NamedBackground& preset : Background::presets()) {
        auto* swatch = new BackgroundPresetSwatch(preset, grid);
        connect(swatch, &QAbstractButton::clicked, this, [this, background = preset.background] { emit chosen(background); });
        swatches_.append(swatch);
        tiles.append(swatch);
    }
    grid->setTiles(tiles);
    PanelParts::column(this, 0)->addWidget(grid);
}

void BackgroundPresetGrid::setCurrent(const Background& current) {
    for (BackgroundPresetSwatch* swatch : swatches_) swatch->setSelected(swatch->preset().background == current);
}

} // namespace vistrel
