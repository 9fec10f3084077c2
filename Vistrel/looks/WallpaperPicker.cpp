#include "Vistrel/looks/WallpaperPicker.h"

#include "Vistrel/brands/CatalogNames.h"
#include "Vistrel/design/art/ImageThumbnailCache.h"
#include "Vistrel/design/art/WallpaperThumb.h"
#include "Vistrel/design/controls/NamedActionsAccessible.h"
#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/TileGrid.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSearchField.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vistrel {
namespace {

constexpr double kRadius = 7;

} // namespace

WallpaperTile::WallpaperTile(const Wallpaper& wallpaper, const VColor& accent, QWidget* parent)
    : QAbstractButton(parent), wallpaper_(wallpaper), accent_(accent) {
    setCheckable(true); // the chosen wallpaper, heard as selected
    exposeCheckedAsChosen(this);
    const QString name = WallpaperPicker::displayName(wallpaper);
    setAccessibleName(WallpaperPicker::tr("Wallpaper: %1").arg(name));
    setAccessibleDescription(WallpaperPicker::familyTitle(wallpaper.family));
    setToolTip(name);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    WallpaperThumb::repaintWhenReady(this, [this] { return wallpaper_.id; });
}

void WallpaperTile::setSelected(bool selected) {
    if (selected == isChecked()) return;
    setChecked(selected);
    update();
}

const QImage& WallpaperTile::face(FaceLook look) {
    const std::optional<QImage> thumbnail = ImageThumbnailCache::shared().cached(WallpaperThumb::cacheKey(wallpaper_.id));
    look.source = thumbnail ? thumbnail->cacheKey() : 0;
    if (look == faceLook_ && look.source != 0) return face_;
    faceLook_ = look;
    // Drawn in device pixels: the thumbnail first, then cut out by an antialiased fill of the
    // rounded shape (a clip path would leave hard, stepped corners).
    QImage full(look.pixels, QImage::Format_ARGB32_Premultiplied);
    full.fill(Qt::transparent);
    {
        QPainter thumbnailPainter(&full);
        thumbnailPainter.scale(look.ratio, look.ratio);
        WallpaperThumb::paint(thumbnailPainter, QRectF(QPointF(0, 0), QSizeF(look.pixels) / look.ratio),
                              wallpaper_); // starts the render when it is not cached
    }
    face_ = QImage(look.pixels, QImage::Format_ARGB32_Premultiplied);
    face_.fill(Qt::transparent);
    QPainter painter(&face_);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(look.pixels));
    const double radius = look.radius * look.ratio;
    painter.fillPath(ThemePainting::rounded(area, radius), QBrush(full));
    ThemePainting::strokeInside(painter, area, radius, QPen(QColor::fromRgba(look.border), look.borderWidth * look.ratio));
    painter.end();
    face_.setDevicePixelRatio(look.ratio);
    return face_;
}

void WallpaperTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!isEnabled()) painter.setOpacity(ThemeMetrics::kDisabledOpacity);
    const qreal ratio = painter.device()->devicePixelRatioF();
    const bool ringed = isChecked() || hasFocus();
    const FaceLook look{.pixels = (QSizeF(size()) * ratio).toSize(),
                        .ratio = ratio,
                        .radius = ThemeMetrics::radius(this, kRadius),
                        .border = ThemeContext::color(this, ringed ? accent_ : VColor::line).rgba(),
                        .borderWidth = ringed ? 2 : 1};
    painter.drawImage(QPointF(0, 0), face(look));
}

QString WallpaperPicker::familyTitle(Wallpaper::Family family) {
    switch (family) {
    case Wallpaper::Family::aurora: return tr("Aurora");
    case Wallpaper::Family::gradient: return tr("Gradient");
    case Wallpaper::Family::mesh: return tr("Mesh");
    case Wallpaper::Family::solid: return tr("Solid");
    case Wallpaper::Family::pastel: return tr("Pastel");
    case Wallpaper::Family::dark: return tr("Dark");
    case Wallpaper::Family::paper: return tr("Paper & texture");
    case Wallpaper::Family::geometric: return tr("Geometric");
    case Wallpaper::Family::sunset: return tr("Sunset & warm");
    }
    return {};
}

QString WallpaperPicker::displayName(const Wallpaper& wallpaper) {
    return CatalogNames::localizedName(wallpaper);
}

WallpaperPicker::WallpaperPicker(const Options& options, QWidget* parent)
    : QWidget(parent), columns_(std::max(1, options.columns)), visibleRows_(std::max(0, options.visibleRows)) {
    setObjectName(options.idPrefix);
    setAccessibleName(tr("Wallpaper"));
    auto* column = PanelParts::column(this, 8);

    auto* filters = new QHBoxLayout;
    filters->setSpacing(6);
    search_ = new VSearchField(tr("Search wallpapers"), tr("Search wallpapers"), options.idPrefix + QStringLiteral(".search"),
                               this);
    search_->clearButton()->setObjectName(options.idPrefix + QStringLiteral(".clearSearch"));
    search_->clearButton()->setAccessibleName(tr("Clear the search"));
    search_->clearButton()->setToolTip(tr("Clear the search"));
    filters->addWidget(search_, 1);
    familyButton_ = new VButton(tr("All families"), VButton::Options{.kind = VButton::Kind::ghost, .size = VButton::Size::panel,
                                                                     .indicator = VButton::Indicator::menu},
                                this);
    familyButton_->setObjectName(options.idPrefix + QStringLiteral(".family"));
    familyButton_->setAccessibleName(tr("Wallpaper family"));
    familyButton_->setAccessibleDescription(familyButton_->text());
    familyButton_->setToolTip(tr("Show one family of wallpapers"));
    filters->addWidget(familyButton_);
    column->addLayout(filters);

    empty_ = new VLabel(QString(), {.size = 12, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, this);
    empty_->setObjectName(options.idPrefix + QStringLiteral(".empty"));
    empty_->hide();
    column->addWidget(empty_);

    auto* sections = new QWidget;
    sections->setAutoFillBackground(false);
    auto* sectionColumn = PanelParts::column(sections, 8);
    for (Wallpaper::Family family : Wallpaper::allFamilies) {
        Section section;
        section.header = new VLabel(familyTitle(family), {.size = 11, .weight = QFont::DemiBold, .color = VColor::muted},
                                    sections);
        sectionColumn->addWidget(section.header);
        section.grid = new TileGrid(columns_, WallpaperTile::kAspect, sections);
        for (const Wallpaper& wallpaper : Wallpaper::wallpapers(family)) {
            auto* tile = new WallpaperTile(wallpaper, options.accent, section.grid);
            tile->setObjectName(options.idPrefix + u'.' + wallpaper.id);
            tile->hide(); // until the filter places it
            connect(tile, &QAbstractButton::clicked, this, [this, id = wallpaper.id] { emit wallpaperSelected(id); });
            tiles_.emplace(wallpaper.id, tile);
        }
        sectionColumn->addWidget(section.grid);
        sections_.emplace(family, section);
    }
    if (visibleRows_ > 0) {
        scroller_ = new QScrollArea(this);
        scroller_->setWidget(sections);
        sections->setAutoFillBackground(false); // setWidget turned it on
        scroller_->setWidgetResizable(true);
        scroller_->setFrameShape(QFrame::NoFrame);
        scroller_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller_->viewport()->setAutoFillBackground(false);
        column->addWidget(scroller_);
    } else {
        column->addWidget(sections);
    }

    connect(search_, &VSearchField::textChanged, this, [this] { filter(); });
    connect(familyButton_, &QAbstractButton::clicked, this, &WallpaperPicker::showFamilyMenu);
    filter();
    setSelected(options.selected);
}

void WallpaperPicker::setSelected(const std::optional<QString>& id) {
    if (id == selected_) return;
    if (selected_)
        if (WallpaperTile* old = tile(*selected_)) old->setSelected(false);
    selected_ = id;
    if (selected_)
        if (WallpaperTile* now = tile(*selected_)) now->setSelected(true);
}

QString WallpaperPicker::query() const {
    return search_->text();
}

void WallpaperPicker::setQuery(const QString& query) {
    search_->setText(query);
}

void WallpaperPicker::setFamily(const std::optional<Wallpaper::Family>& family) {
    family_ = family;
    const QString label = family ? familyTitle(*family) : tr("All families");
    familyButton_->setText(label);
    familyButton_->setAccessibleDescription(label);
    filter();
}

WallpaperTile* WallpaperPicker::tile(const QString& id) const {
    const auto found = tiles_.find(id);
    return found == tiles_.end() ? nullptr : found->second;
}

std::vector<std::pair<Wallpaper::Family, QStringList>> WallpaperPicker::shown() const {
    std::vector<std::pair<Wallpaper::Family, QStringList>> list;
    for (Wallpaper::Family family : Wallpaper::allFamilies) {
        const Section& section = sections_.at(family);
        if (section.grid->isHidden()) continue;
        QStringList ids;
        for (const QWidget* tile : section.grid->tiles()) ids.append(static_cast<const WallpaperTile*>(tile)->id());
        list.emplace_back(family, ids);
    }
    return list;
}

void WallpaperPicker::showFamilyMenu() {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu->addAction(tr("All families")), &QAction::triggered, this, [this] { setFamily(std::nullopt); });
    menu->addSeparator();
    for (Wallpaper::Family family : Wallpaper::allFamilies)
        connect(menu->addAction(familyTitle(family)), &QAction::triggered, this, [this, family] { setFamily(family); });
    menu->popup(familyButton_->mapToGlobal(QPoint(0, familyButton_->height())));
}

void WallpaperPicker::filter() {
    const QString query = search_->text();
    bool any = false;
    for (Wallpaper::Family family : Wallpaper::allFamilies) {
        const Section& section = sections_.at(family);
        QList<QWidget*> matches;
        if (!family_ || *family_ == family) {
            for (const Wallpaper& wallpaper :
                 Wallpaper::search(query, Wallpaper::wallpapers(family), familyTitle, displayName))
                matches.append(tile(wallpaper.id));
        }
        for (QWidget* tile : section.grid->tiles())
            if (!matches.contains(tile)) tile->hide();
        section.grid->setTiles(matches);
        section.header->setVisible(!matches.isEmpty());
        section.grid->setVisible(!matches.isEmpty());
        any = any || !matches.isEmpty();
    }
    empty_->setText(tr("No wallpapers match “%1”.").arg(query));
    empty_->setVisible(!any);
    if (scroller_) scroller_->setVisible(any);
}

void WallpaperPicker::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!scroller_) return;
    // About `visibleRows_` rows of tiles at the width the picker has now, headers aside.
    const int tileWidth = (width() - TileGrid::kSpacing * (columns_ - 1)) / columns_;
    scroller_->setFixedHeight(visibleRows_ * (int(tileWidth / WallpaperTile::kAspect) + TileGrid::kSpacing));
}

} // namespace vistrel
