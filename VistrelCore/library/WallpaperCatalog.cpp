#include "VistrelCore/library/WallpaperCatalog.h"

#include <QStringList>

namespace vistrel::WallpaperCatalog {
namespace {

using F = Wallpaper::Family;
using S = Wallpaper::Style;
using P = Wallpaper::GeometricPattern;

constexpr int pattern(P p) {
    return static_cast<int>(p);
}

struct Entry {
    const char* id;
    const char* name; // UTF-8
    F family;
    S style;
    int variant;
    const char* colors; // "#RRGGBB" texts separated by blanks, first colour first
};

// clang-format off
constexpr Entry kEntries[] = {
    // Core set: the featured wallpapers of several families
    {"reactor", "Reactor", F::aurora, S::aurora, 0, "#0F1222 #6C3BFF #FF5C7A #FFC24B"},
    {"nightfall", "Nightfall", F::aurora, S::aurora, 0, "#0A0F24 #2B4CFF #7A3BFF #19C3D6"},
    {"borealis", "Borealis", F::aurora, S::aurora, 0, "#06161A #1ED6A0 #1A8CFF #9B5CFF"},
    {"ember", "Ember", F::dark, S::glow, 0, "#1A0A0E #FF6A3D #FFB547"},
    {"deep-sea", "Deep sea", F::dark, S::glow, 0, "#04121F #0FA3C9 #3B5BFF"},
    {"lagoon", "Lagoon", F::mesh, S::mesh, 0, "#1FB5B0 #2C6BE0 #9BEBD2 #3FD0E8"},
    {"peach-fizz", "Peach fizz", F::mesh, S::mesh, 0, "#FFB38A #FF6F91 #FFE6C9 #FF9AA8"},
    {"lavender", "Lavender haze", F::mesh, S::mesh, 0, "#C8B6FF #8C9EFF #FFD6F0 #E8E3FF"},
    {"citrus", "Citrus", F::mesh, S::mesh, 0, "#FFE066 #FF9F45 #C6F06B #FFC94D"},
    {"sandstone", "Sandstone", F::mesh, S::mesh, 0, "#F2D7B6 #D9825B #FBEBDD #C9A27E"},
    {"dusk", "Dusk", F::sunset, S::grain, 0, "#3A1C71 #FF8A5B #D76D77"},
    {"graphite", "Graphite", F::dark, S::grain, 0, "#1B1D24 #3C404D #2A2D36"},
    {"paper-mist", "Paper mist", F::paper, S::grain, 0, "#F4F6FB #DCE3F2 #FFFFFF"},
    {"rosewater", "Rosewater", F::pastel, S::silk, 0, "#FFD1DC #FF8FAB #FFF0F4"},
    {"moss", "Moss", F::gradient, S::silk, 0, "#1E3A2F #4E9F6E #A8E0B0"},
    {"cobalt", "Cobalt", F::gradient, S::silk, 0, "#0B1E5B #2F5BFF #8FB0FF"},

    // Aurora
    {"polar", "Polar", F::aurora, S::aurora, 0, "#071019 #29E0B5 #3D7BFF #B45CFF"},
    {"northern-lights", "Northern lights", F::aurora, S::aurora, 0, "#04140F #3CF29A #14B8C9 #5B4BFF"},
    {"nebula", "Nebula", F::aurora, S::aurora, 0, "#120822 #B03BFF #FF4FA3 #4B6BFF"},
    {"solstice", "Solstice", F::aurora, S::aurora, 0, "#140A1E #FF7A59 #FFC75F #C34BFF"},
    {"cyberglow", "Cyberglow", F::aurora, S::aurora, 0, "#060A1A #00E5FF #FF2E97 #7C4DFF"},
    {"glacier", "Glacier", F::aurora, S::aurora, 0, "#06131F #7FE7FF #3D8BFF #B9F3E4"},
    {"orchid-night", "Orchid night", F::aurora, S::aurora, 0, "#12061A #E05CFF #7A5CFF #FF7AC6"},
    {"emerald-sky", "Emerald sky", F::aurora, S::aurora, 0, "#03140E #1FD68B #0FA3B1 #C6F25C"},

    // Gradient: linear entries carry their angle in degrees
    {"indigo-dawn", "Indigo dawn", F::gradient, S::linear, 135, "#4F46E5 #EC4899"},
    {"sea-breeze", "Sea breeze", F::gradient, S::linear, 120, "#06B6D4 #3B82F6"},
    {"lime-soda", "Lime soda", F::gradient, S::linear, 150, "#84CC16 #14B8A6"},
    {"royal", "Royal", F::gradient, S::linear, 160, "#1E3A8A #7C3AED #C026D3"},
    {"flamingo", "Flamingo", F::gradient, S::linear, 120, "#F472B6 #FB923C"},
    {"arctic", "Arctic", F::gradient, S::linear, 180, "#E0F2FE #60A5FA"},
    {"plum", "Plum", F::gradient, S::linear, 140, "#581C87 #DB2777"},
    {"teal-night", "Teal night", F::gradient, S::linear, 150, "#0F766E #1E3A8A"},
    {"spotlight-blue", "Spotlight blue", F::gradient, S::radial, 0, "#0B1026 #3B82F6"},
    {"ruby-glow", "Ruby glow", F::gradient, S::radial, 0, "#1A0510 #E11D48"},

    // Mesh
    {"tropical", "Tropical", F::mesh, S::mesh, 0, "#00C9A7 #845EC2 #FFC75F #FF9671"},
    {"berry", "Berry", F::mesh, S::mesh, 0, "#B0306A #5B2A86 #FF8FB1 #E14D8B"},
    {"seafoam", "Seafoam", F::mesh, S::mesh, 0, "#A8E6CF #3EC1D3 #DCEDC1 #64C4ED"},
    {"ultraviolet", "Ultraviolet", F::mesh, S::mesh, 0, "#5F27CD #341F97 #C56CF0 #7158E2"},
    {"mango", "Mango", F::mesh, S::mesh, 0, "#FFB627 #FF6F3C #FFE29A #FF9F1C"},
    {"iris", "Iris", F::mesh, S::mesh, 0, "#7F7FD5 #86A8E7 #91EAE4 #A1C4FD"},

    // Solid
    {"solid-snow", "Snow", F::solid, S::solid, 0, "#F7F8FA #DDE1E9"},
    {"solid-charcoal", "Charcoal", F::solid, S::solid, 0, "#2A2D34 #15171B"},
    {"solid-midnight", "Midnight blue", F::solid, S::solid, 0, "#1B2A4E #0B1426"},
    {"solid-forest", "Forest", F::solid, S::solid, 0, "#24563F #123022"},
    {"solid-brick", "Brick", F::solid, S::solid, 0, "#A3412F #6A2419"},
    {"solid-mustard", "Mustard", F::solid, S::solid, 0, "#E8B840 #BE8E22"},
    {"solid-sky", "Sky", F::solid, S::solid, 0, "#86B9F7 #5A8FD8"},
    {"solid-blush", "Blush", F::solid, S::solid, 0, "#F6CCD4 #E0A0AE"},
    {"solid-sage", "Sage", F::solid, S::solid, 0, "#AFC5AA #869F80"},
    {"solid-violet", "Vistrel violet", F::solid, S::solid, 0, "#7445FF #4A1FCC"},
    {"solid-coral", "Coral", F::solid, S::solid, 0, "#FF6684 #D93E5C"},
    {"solid-ink", "Inkwell", F::solid, S::solid, 0, "#151A30 #0A0D19"},

    // Pastel
    {"cotton-candy", "Cotton candy", F::pastel, S::mesh, 0, "#FFC8DD #BDE0FE #FFAFCC #CDB4DB"},
    {"mint-cream", "Mint cream", F::pastel, S::silk, 0, "#D8F3DC #95D5B2 #F1FFF4"},
    {"baby-blue", "Baby blue", F::pastel, S::silk, 0, "#DCEBFF #A9CCFF #F4F9FF"},
    {"lilac", "Lilac", F::pastel, S::mesh, 0, "#E4D9FF #C3B1FF #F6E9FF #D7C4F2"},
    {"butter", "Butter", F::pastel, S::grain, 0, "#FFF4C2 #FFE08A #FFFBEA"},
    {"peach", "Peach", F::pastel, S::linear, 135, "#FFD8C2 #FFB3A7"},
    {"lavender-mist", "Lavender mist", F::pastel, S::radial, 0, "#E9D5FF #FAF5FF"},
    {"seashell", "Seashell", F::pastel, S::mesh, 0, "#FFE5D9 #FFCAD4 #F4ACB7 #FFF1E6"},
    {"pistachio", "Pistachio", F::pastel, S::linear, 160, "#E9F5DB #B5E48C"},
    {"cloud", "Cloud", F::pastel, S::glow, 0, "#EEF2FF #C7D2FE #FBCFE8"},

    // Dark
    {"obsidian", "Obsidian", F::dark, S::glow, 0, "#08090C #2A2F3A #4B5563"},
    {"onyx", "Onyx", F::dark, S::grain, 0, "#0B0B0F #1C1C24 #2B2B36"},
    {"abyss", "Abyss", F::dark, S::aurora, 0, "#020617 #1E3A8A #0E7490 #312E81"},
    {"eclipse", "Eclipse", F::dark, S::glow, 0, "#05040A #7C3AED #F59E0B"},
    {"carbon", "Carbon", F::dark, S::silk, 0, "#111318 #2A2E38 #3A3F4B"},
    {"midnight-bloom", "Midnight bloom", F::dark, S::mesh, 0, "#1B1033 #0F172A #3B0764 #111827"},
    {"smoke", "Smoke", F::dark, S::grain, 0, "#16181D #30343C #22252B"},
    {"ink-wash", "Ink wash", F::dark, S::silk, 0, "#0F1222 #1E2547 #3B4A7A"},

    // Paper & texture
    {"linen", "Linen", F::paper, S::paper, 0, "#F3EDE2 #D9CDB6"},
    {"kraft", "Kraft", F::paper, S::paper, 0, "#C9A877 #A27F4E"},
    {"newsprint", "Newsprint", F::paper, S::paper, 0, "#ECEBE6 #CBC8BE"},
    {"rice-paper", "Rice paper", F::paper, S::paper, 0, "#FAF7F0 #E3DAC4"},
    {"slate", "Slate", F::paper, S::paper, 0, "#5A6270 #3E4450"},
    {"blueprint", "Blueprint", F::paper, S::paper, 0, "#1E3F73 #122A50"},
    {"parchment", "Parchment", F::paper, S::paper, 0, "#F1E3C3 #D3B985"},
    {"felt", "Felt green", F::paper, S::paper, 0, "#2F5D4E #1E4136"},
    {"concrete", "Concrete", F::paper, S::paper, 0, "#B8B8B3 #94948E"},
    {"canvas", "Canvas", F::paper, S::paper, 0, "#E9E4D8 #CFC6B1"},

    // Geometric: one entry per pattern, in pattern order
    {"pinstripe", "Pinstripe", F::geometric, S::geometric, pattern(P::stripes), "#1B2340 #2C3866 #6C3BFF"},
    {"polka", "Polka", F::geometric, S::geometric, pattern(P::dots), "#FFE8EC #FF8FA8 #FF5C7A"},
    {"checkers", "Checkers", F::geometric, S::geometric, pattern(P::checker), "#F2F0EA #E2DED3 #C9C3B3"},
    {"prism", "Prism", F::geometric, S::geometric, pattern(P::triangles), "#2B1B54 #5B3BB0 #FF5C7A"},
    {"ripple", "Ripple", F::geometric, S::geometric, pattern(P::waves), "#0E3B4F #1C7293 #9EE6F2"},
    {"graph-paper", "Graph paper", F::geometric, S::geometric, pattern(P::grid), "#F7FAFF #B8CCEB #7FA2D8"},
    {"halo", "Halo", F::geometric, S::geometric, pattern(P::rings), "#120C24 #3A2A70 #FFC24B"},
    {"chevron", "Chevron", F::geometric, S::geometric, pattern(P::chevrons), "#FFF6E0 #F2B13B #E0742B"},
    {"honeycomb", "Honeycomb", F::geometric, S::geometric, pattern(P::hexagons), "#1D1A12 #3B331E #F2B705"},
    {"argyle", "Argyle", F::geometric, S::geometric, pattern(P::diamonds), "#23304A #33456B #E9C46A"},
    {"plus", "Plus", F::geometric, S::geometric, pattern(P::plus), "#EAF6F1 #9FD8C2 #2BB38A"},
    {"confetti", "Confetti", F::geometric, S::geometric, pattern(P::confetti), "#FFFDF7 #6C3BFF #FF5C7A #FFC24B #19C3D6"},

    // Sunset & warm
    {"golden-hour", "Golden hour", F::sunset, S::sunset, 0, "#2B1055 #D53369 #FFB75E #FFE29A"},
    {"malibu", "Malibu", F::sunset, S::sunset, 0, "#355C7D #6C5B7B #C06C84 #F67280"},
    {"desert", "Desert", F::sunset, S::sunset, 0, "#3E1F47 #B2456E #F28F3B #FFD5A5"},
    {"tangerine", "Tangerine", F::sunset, S::sunset, 0, "#FF512F #F09819 #FFD194"},
    {"lava", "Lava", F::sunset, S::sunset, 0, "#1F0A0A #8E1B1B #F2541B #FFB347"},
    {"afterglow", "Afterglow", F::sunset, S::sunset, 0, "#0F2027 #5B3A70 #E4717A #FDC094"},
    {"coral-reef", "Coral reef", F::sunset, S::sunset, 0, "#FF7E5F #FEB47B #FFE0B2"},
    {"harvest", "Harvest", F::sunset, S::sunset, 0, "#5D2E0C #C2571A #F2A541 #FAE3B4"},
    {"rose", "Ros\u00E9", F::sunset, S::sunset, 0, "#4A1942 #C6426E #FF9A8B #FFE3D8"},
    {"tropic-dusk", "Tropic dusk", F::sunset, S::sunset, 0, "#1A2A6C #B21F1F #FDBB2D"},
};
// clang-format on

} // namespace

std::vector<Wallpaper> builtIn() {
    std::vector<Wallpaper> wallpapers;
    wallpapers.reserve(std::size(kEntries));
    for (const Entry& entry : kEntries) {
        Wallpaper wallpaper;
        wallpaper.id = QString::fromLatin1(entry.id);
        wallpaper.name = QString::fromUtf8(entry.name);
        wallpaper.style = entry.style;
        wallpaper.family = entry.family;
        wallpaper.variant = entry.variant;
        const QStringList hexes = QString::fromLatin1(entry.colors).split(u' ', Qt::SkipEmptyParts);
        for (const QString& hex : hexes)
            wallpaper.colors.push_back(RGBAColor::parse(hex));
        wallpapers.push_back(std::move(wallpaper));
    }
    return wallpapers;
}

} // namespace vistrel::WallpaperCatalog
