#pragma once

// The built-in backdrops a video or a shot can sit on. Documents store only a wallpaper's id;
// readers turn it back into the record with Wallpaper::withID. The catalogue itself is fixed
// data (WallpaperCatalog.cpp), built once on first use and read-only afterwards, so it can be
// read from any thread without locks.

#include "VistrelCore/project/RGBAColor.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QHashFunctions>
#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace vistrel {

struct Wallpaper {
    // How the renderer draws the wallpaper.
    enum class Style { aurora, mesh, grain, glow, silk, linear, radial, solid, paper, geometric, sunset };

    // The picker group; the declared order is the picker's order and the catalogue's run order.
    enum class Family { aurora, gradient, mesh, solid, pastel, dark, paper, geometric, sunset };

    // Stored as its integer in `variant` of a geometric wallpaper; the values never change.
    enum class GeometricPattern : int {
        stripes = 0,
        dots = 1,
        checker = 2,
        triangles = 3,
        waves = 4,
        grid = 5,
        rings = 6,
        chevrons = 7,
        hexagons = 8,
        diamonds = 9,
        plus = 10,
        confetti = 11,
    };

    static constexpr std::array allFamilies = {Family::aurora, Family::gradient,  Family::mesh,
                                               Family::solid,  Family::pastel,    Family::dark,
                                               Family::paper,  Family::geometric, Family::sunset};

    QString id;   // lower-case words joined by hyphens; what documents store
    QString name; // English display name
    Style style = Style::aurora;
    Family family = Family::aurora;
    std::vector<RGBAColor> colors; // the style's palette, first colour first
    // `linear`: gradient angle in degrees; `geometric`: a GeometricPattern value; otherwise 0.
    int variant = 0;

    bool operator==(const Wallpaper&) const = default;

    // The whole catalogue in its fixed order; the first entry ("reactor") is the fallback of
    // every reader that meets an unknown id.
    static const std::vector<Wallpaper>& all();

    // The entry whose id equals `id` exactly (case-sensitive, untrimmed), else nullptr. The
    // pointer stays valid for the life of the process.
    static const Wallpaper* withID(const QString& id);

    // The entries of one family, in catalogue order.
    static std::vector<Wallpaper> wallpapers(Family family);

    using FamilyTitleProvider = std::function<QString(Family)>;
    using NameProvider = std::function<QString(const Wallpaper&)>;

    // The wallpapers of `list` whose search text holds every token of `query`, in list order.
    // The caller supplies the display names in the user's language; they are searched beside
    // the English ones.
    static std::vector<Wallpaper> search(const QString& query, const std::vector<Wallpaper>& list,
                                         const FamilyTitleProvider& localizedFamilyTitle,
                                         const NameProvider& localizedName);

    // One line naming every family with its first four entries, quoted by tool descriptions.
    static const QString& catalogueSummary();
};

// The English title of a family ("Paper & texture").
QString title(Wallpaper::Family family);

template <>
inline constexpr std::array kEnumTexts<Wallpaper::Style> = {
    EnumText<Wallpaper::Style>{Wallpaper::Style::aurora, "aurora"},
    EnumText<Wallpaper::Style>{Wallpaper::Style::mesh, "mesh"},
    EnumText<Wallpaper::Style>{Wallpaper::Style::grain, "grain"},
    EnumText<Wallpaper::Style>{Wallpaper::Style::glow, "glow"},
    EnumText<Wallpaper::Style>{Wallpaper::Style::silk, "silk"},
    EnumText<Wallpaper::Style>{Wallpaper::Style::linear, "linear"},
    EnumText<Wallpaper::Style>{Wallpaper::Style::radial, "radial"},
    EnumText<Wallpaper::Style>{Wallpaper::Style::solid, "solid"},
    EnumText<Wallpaper::Style>{Wallpaper::Style::paper, "paper"},
    EnumText<Wallpaper::Style>{Wallpaper::Style::geometric, "geometric"},
    EnumText<Wallpaper::Style>{Wallpaper::Style::sunset, "sunset"},
};

template <>
inline constexpr std::array kEnumTexts<Wallpaper::Family> = {
    EnumText<Wallpaper::Family>{Wallpaper::Family::aurora, "aurora"},
    EnumText<Wallpaper::Family>{Wallpaper::Family::gradient, "gradient"},
    EnumText<Wallpaper::Family>{Wallpaper::Family::mesh, "mesh"},
    EnumText<Wallpaper::Family>{Wallpaper::Family::solid, "solid"},
    EnumText<Wallpaper::Family>{Wallpaper::Family::pastel, "pastel"},
    EnumText<Wallpaper::Family>{Wallpaper::Family::dark, "dark"},
    EnumText<Wallpaper::Family>{Wallpaper::Family::paper, "paper"},
    EnumText<Wallpaper::Family>{Wallpaper::Family::geometric, "geometric"},
    EnumText<Wallpaper::Family>{Wallpaper::Family::sunset, "sunset"},
};

inline size_t qHash(const Wallpaper& w, size_t seed = 0) {
    seed = qHashMulti(seed, w.id, w.name, static_cast<int>(w.style), static_cast<int>(w.family), w.variant);
    return qHashRange(w.colors.begin(), w.colors.end(), seed);
}

} // namespace vistrel
