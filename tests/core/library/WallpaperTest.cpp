#include "VistrelCore/library/Wallpaper.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace vistrel;
using Family = Wallpaper::Family;
using Style = Wallpaper::Style;

namespace {

QStringList names(const std::vector<Wallpaper>& wallpapers) {
    QStringList list;
    for (const Wallpaper& w : wallpapers)
        list.append(w.name);
    return list;
}

std::vector<Wallpaper> englishSearch(const QString& query) {
    return Wallpaper::search(
        query, Wallpaper::all(), [](Family f) { return title(f); },
        [](const Wallpaper& w) { return w.name; });
}

} // namespace

TEST(WallpaperCatalog, HoldsEveryEntryOnceInItsFamilies) {
    const auto& all = Wallpaper::all();
    ASSERT_EQ(all.size(), 102u);
    EXPECT_EQ(all.front().id, "reactor");
    EXPECT_EQ(all.back().id, "tropic-dusk");
    EXPECT_EQ(all.front().colors.front(), RGBAColor::ink());

    QSet<QString> ids, displayNames;
    for (const Wallpaper& w : all) {
        ids.insert(w.id);
        displayNames.insert(w.name);
    }
    EXPECT_EQ(ids.size(), 102);
    EXPECT_EQ(displayNames.size(), 102);

    const struct {
        Family family;
        size_t count;
    } families[] = {{Family::aurora, 11}, {Family::gradient, 12},  {Family::mesh, 11},
                    {Family::solid, 12},  {Family::pastel, 11},    {Family::dark, 11},
                    {Family::paper, 11},  {Family::geometric, 12}, {Family::sunset, 11}};
    for (const auto& c : families)
        EXPECT_EQ(Wallpaper::wallpapers(c.family).size(), c.count) << title(c.family).toStdString();
}

TEST(WallpaperCatalog, ColoursAndVariantsFollowTheStyle) {
    int geometricIndex = 0;
    for (const Wallpaper& w : Wallpaper::all()) {
        SCOPED_TRACE(w.id.toStdString());
        for (const RGBAColor& c : w.colors)
            EXPECT_EQ(c.a, 1);
        const size_t colours = w.colors.size();
        switch (w.style) {
        case Style::solid:
        case Style::paper:
            EXPECT_EQ(colours, 2u);
            break;
        case Style::linear:
        case Style::radial:
            EXPECT_TRUE(colours == 2 || colours == 3);
            break;
        default:
            EXPECT_TRUE(colours >= 3 && colours <= 5);
        }
        if (w.style == Style::linear)
            EXPECT_TRUE(w.variant >= 120 && w.variant <= 180);
        else if (w.style == Style::geometric)
            EXPECT_EQ(w.variant, geometricIndex++); // one entry per pattern, in pattern order
        else
            EXPECT_EQ(w.variant, 0);
    }
    EXPECT_EQ(geometricIndex, 12);
    EXPECT_EQ(Wallpaper::withID("confetti")->variant,
              static_cast<int>(Wallpaper::GeometricPattern::confetti));
}

TEST(WallpaperCatalog, IdsAreNamesExceptTheListedOnes) {
    const QHash<QString, QString> exceptions = {
        {"lavender", "Lavender haze"}, {"felt", "Felt green"}, {"rose", "Ros\u00E9"}};
    for (const Wallpaper& w : Wallpaper::all()) {
        if (w.family == Family::solid) {
            EXPECT_TRUE(w.id.startsWith("solid-")) << w.id.toStdString();
        } else if (exceptions.contains(w.id)) {
            EXPECT_EQ(exceptions.value(w.id), w.name);
        } else {
            EXPECT_EQ(w.id, w.name.toLower().replace(u' ', u'-'));
        }
    }
    // The one name outside ASCII holds a single precomposed letter.
    const Wallpaper* rose = Wallpaper::withID("rose");
    ASSERT_TRUE(rose);
    EXPECT_EQ(rose->name.size(), 4);
    EXPECT_EQ(rose->name.at(3), QChar(0x00E9));
}

TEST(WallpaperCatalog, LookupIsExact) {
    const struct {
        const char* id;
        const char* name; // nullptr: not found
    } cases[] = {{"reactor", "Reactor"}, {"solid-ink", "Inkwell"}, {"tropic-dusk", "Tropic dusk"},
                 {"Reactor", nullptr},   {" reactor", nullptr},    {"reactor ", nullptr},
                 {"", nullptr},          {"inkwell", nullptr}};
    for (const auto& c : cases) {
        const Wallpaper* found = Wallpaper::withID(QString::fromUtf8(c.id));
        if (c.name) {
            ASSERT_TRUE(found) << c.id;
            EXPECT_EQ(found->name, QString::fromUtf8(c.name));
        } else {
            EXPECT_FALSE(found) << c.id;
        }
    }
}

TEST(WallpaperCatalog, FamilyListsKeepCatalogueOrder) {
    EXPECT_EQ(names(Wallpaper::wallpapers(Family::aurora)).mid(0, 4),
              (QStringList{"Reactor", "Nightfall", "Borealis", "Polar"}));
    EXPECT_EQ(names(Wallpaper::wallpapers(Family::paper)).mid(0, 2), (QStringList{"Paper mist", "Linen"}));
}

TEST(WallpaperSearch, TokensMustAllOccurAfterFolding) {
    const struct {
        const char* query;
        QStringList expected;
    } cases[] = {
        {"deep-sea", {"Deep sea"}},
        {"dark glow", {"Ember", "Deep sea", "Obsidian", "Eclipse"}},
        {"ROSE", {"Rosewater", "Ros\u00E9"}},
        {"ros\u00E9", {"Rosewater", "Ros\u00E9"}},
        {"--ink  wash-", {"Ink wash"}},
        {"\tsea", {}}, // a tab does not separate tokens
        {"nothing-like-this", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names(englishSearch(QString::fromUtf8(c.query))), c.expected) << c.query;
}

TEST(WallpaperSearch, MatchesFamilyTitlesAndStyles) {
    const struct {
        const char* query;
        size_t count;
        bool (*member)(const Wallpaper&);
    } cases[] = {
        {"texture", 11, [](const Wallpaper& w) { return w.family == Family::paper; }},
        {"warm", 11, [](const Wallpaper& w) { return w.family == Family::sunset; }},
        {"silk", 7, [](const Wallpaper& w) { return w.style == Style::silk; }},
    };
    for (const auto& c : cases) {
        const auto found = englishSearch(QString::fromUtf8(c.query));
        EXPECT_EQ(found.size(), c.count) << c.query;
        for (const Wallpaper& w : found)
            EXPECT_TRUE(c.member(w)) << c.query << ": " << w.id.toStdString();
    }
}

TEST(WallpaperSearch, EmptyQueryKeepsTheListAsGiven) {
    const std::vector<Wallpaper> list = {*Wallpaper::withID("moss"), *Wallpaper::withID("reactor")};
    for (const char* query : {"", "   ", " - -- "})
        EXPECT_EQ(Wallpaper::search(
                      QString::fromUtf8(query), list, [](Family) { return QString(); },
                      [](const Wallpaper&) { return QString(); }),
                  list);
}

TEST(WallpaperSearch, SearchesTheCallersDisplayNames) {
    const auto found = Wallpaper::search(
        "tiefsee", Wallpaper::all(),
        [](Family f) { return f == Family::dark ? QString("Dunkel") : QString(); },
        [](const Wallpaper& w) { return w.id == "deep-sea" ? QString("Tiefsee") : QString(); });
    EXPECT_EQ(names(found), QStringList{"Deep sea"});

    const auto dark = Wallpaper::search(
        "dunkel", Wallpaper::all(),
        [](Family f) { return f == Family::dark ? QString("Dunkel") : QString(); },
        [](const Wallpaper&) { return QString(); });
    EXPECT_EQ(dark.size(), 11u);
}

TEST(WallpaperCatalog, SummaryNamesEveryFamily) {
    const QStringList parts = Wallpaper::catalogueSummary().split("; ");
    ASSERT_EQ(parts.size(), 9);
    for (const QString& part : parts)
        EXPECT_TRUE(part.endsWith(u"\u2026)")) << part.toStdString();
    EXPECT_EQ(parts[0], u"Aurora (Reactor, Nightfall, Borealis, Polar\u2026)");
    EXPECT_EQ(parts[6], u"Paper & texture (Paper mist, Linen, Kraft, Newsprint\u2026)");
}
