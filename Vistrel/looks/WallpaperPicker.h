#pragma once

#include "Vistrel/design/theme/VColor.h"

#include "VistrelCore/library/Wallpaper.h"

#include <QAbstractButton>
#include <QString>
#include <QWidget>

#include <map>
#include <optional>

class QScrollArea;

namespace vistrel {

class VButton;
class VLabel;
class VSearchField;
class TileGrid;

// One wallpaper of the picker: its thumbnail, ringed in the accent while selected.
class WallpaperTile final : public QAbstractButton {
    Q_OBJECT
public:
    WallpaperTile(const Wallpaper& wallpaper, const VColor& accent, QWidget* parent = nullptr);

    const Wallpaper& wallpaper() const { return wallpaper_; }
    const QString& id() const { return wallpaper_.id; }
    bool isSelected() const { return isChecked(); }
    void setSelected(bool selected);

    static constexpr double kAspect = 1.6; // width to height

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent* event) override;

private:
    // What the tile's picture depends on besides its wallpaper.
    struct FaceLook {
        QSize pixels;
        qreal ratio = 1;
        double radius = 0;
        QRgb border = 0;
        int borderWidth = 0;
        qint64 source = 0; // cacheKey of the thumbnail drawn; 0 for the placeholder
        bool operator==(const FaceLook&) const = default;
    };
    // The rounded thumbnail and its border at the device's pixels, drawn again only when its look
    // changes, so a scroll copies pictures instead of scaling, clipping and stroking them (an
    // antialiased stroke costs more than the whole copy).
    const QImage& face(FaceLook look);

    Wallpaper wallpaper_;
    VColor accent_;
    QImage face_;
    FaceLook faceLook_;
};

// The chooser of the built-in wallpapers: a search box and a family menu over one section per
// family (a header and a grid of thumbnails). It holds no selection of its own: the embedding
// panel shows one with setSelected and decides what a click on a tile changes. Every object name
// begins with the panel's prefix (the prefix and ".search", ".family", ".empty", "." and a
// wallpaper's id), so several pickers can live in one window. Tiles are made once; searching and
// choosing a family only shows, hides and places them, and thumbnails render only for the tiles
// that are painted.
class WallpaperPicker final : public QWidget {
    Q_OBJECT
public:
    struct Options {
        std::optional<QString> selected;
        VColor accent = VColor::violet;
        QString idPrefix;
        int columns = 4;
        // 0: the picker is as tall as its sections; otherwise the sections scroll in a box about
        // this many rows of tiles high, under the search row.
        int visibleRows = 0;
    };

    explicit WallpaperPicker(const Options& options, QWidget* parent = nullptr);

    // The family's title as the picker shows it ("Paper & texture").
    static QString familyTitle(Wallpaper::Family family);
    // The wallpaper's name in the user's language.
    static QString displayName(const Wallpaper& wallpaper);

    const std::optional<QString>& selected() const { return selected_; }
    // Shows a selection made elsewhere (none, or an id of no wallpaper: no tile); emits nothing.
    void setSelected(const std::optional<QString>& id);

    QString query() const;
    void setQuery(const QString& query);
    const std::optional<Wallpaper::Family>& family() const { return family_; }
    // Shows one family (none: all of them).
    void setFamily(const std::optional<Wallpaper::Family>& family);

    VSearchField* search() const { return search_; }
    VButton* familyMenu() const { return familyButton_; }
    VLabel* emptyText() const { return empty_; }
    // The scroller of the sections; none when the picker is as tall as its sections.
    QScrollArea* scroller() const { return scroller_; }
    WallpaperTile* tile(const QString& id) const;
    // The ids shown, family by family in the picker's order.
    std::vector<std::pair<Wallpaper::Family, QStringList>> shown() const;

signals:
    void wallpaperSelected(const QString& id);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Section {
        VLabel* header = nullptr;
        TileGrid* grid = nullptr;
    };

    void showFamilyMenu();
    void filter();

    int columns_;
    int visibleRows_;
    std::optional<QString> selected_;
    std::optional<Wallpaper::Family> family_;
    VSearchField* search_;
    VButton* familyButton_;
    VLabel* empty_;
    QScrollArea* scroller_ = nullptr;
    std::map<Wallpaper::Family, Section> sections_;
    std::map<QString, WallpaperTile*> tiles_;
};

} // namespace vistrel
