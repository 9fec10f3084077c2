#include "Vistrel/studio/tools/WallpaperPicker.h"

#include "Vistrel/design/art/BackgroundSwatch.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"

#include "VistrelCore/library/Wallpaper.h"
#include "VistrelCore/look/Background.h"

#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vistrel {
namespace {

constexpr int kVisibleRows = 3;
constexpr int kSpacing = 5;
constexpr double kRadius = 7;

} // namespace

WallpaperTile::WallpaperTile(const QString& id, const QString& name, QWidget* parent)
    : QAbstractButton(parent), id_(id) {
    setCheckable(true);
    setAccessibleName(name);
    setToolTip(name);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void WallpaperTile::setSelected(bool selected) {
    setChecked(selected);
    update();
}

void WallpaperTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect()).adjusted(2, 2, -2, -2);
    const double radius = ThemeMetrics::radius(this, kRadius);
    QPainterPath clip;
    clip.addRoundedRect(face, radius, radius);
    painter.save();
    painter.setClipPath(clip);
    BackgroundSwatch::paint(painter, face, Background::wallpaper(id_), this);
    painter.restore();
    const bool ringed = isChecked() || hasFocus();
    ThemePainting::face(painter, ringed ? QRectF(rect()).adjusted(1, 1, -1, -1) : face, radius + (ringed ? 1 : 0),
                        Qt::transparent, ThemeContext::color(this, ringed ? VColor::violet : VColor::line),
                        ringed ? 2 : 1);
}

WallpaperPicker::WallpaperPicker(const QString& identifier, int columns, QWidget* parent) : QWidget(parent) {
    setObjectName(identifier);
    setAccessibleName(tr("Wallpaper"));
    auto* grid = new QWidget;
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kSpacing);
    const int count = std::max(1, columns);
    const std::vector<Wallpaper>& all = Wallpaper::all();
    for (std::size_t i = 0; i < all.size(); ++i) {
        auto* tile = new WallpaperTile(all[i].id, all[i].name, grid);
        tile->setObjectName(identifier + u'.' + all[i].id);
        connect(tile, &QAbstractButton::clicked, this, [this, id = all[i].id] { emit chosen(id); });
        layout->addWidget(tile, int(i) / count, int(i) % count);
        tiles_.append(tile);
    }
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(grid);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    grid->setAutoFillBackground(false);
    scroll->setFixedHeight(kVisibleRows * WallpaperTile::kHeight +
                           (kVisibleRows - 1) * kSpacing);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(scroll);
}

void WallpaperPicker::setSelection(const std::optional<QString>& id) {
    selection_ = id;
    for (WallpaperTile* tile : tiles_) tile->setSelected(id && tile->id() == *id);
}

WallpaperTile* WallpaperPicker::tile(const QString& id) const {
    for (WallpaperTile* tile : tiles_)
        if (tile->id() == id) return tile;
    return nullptr;
}

} // namespace vistrel
