// The names the windows show for the built-in catalogues: ids matched exactly, what an item
// outside a table stores, and the few names that do not follow the wallpapers' rule.

#include "Vistrel/brands/CatalogNames.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(CatalogNames, CasesHaveTheirNames) {
    EXPECT_EQ(CatalogNames::localizedName(CursorTheme::system), QStringLiteral("System"));
    EXPECT_EQ(CatalogNames::localizedName(CursorTheme::vistrel), QStringLiteral("Vistrel"));
    EXPECT_EQ(CatalogNames::localizedName(CursorTheme::retro), QStringLiteral("Retro"));
    EXPECT_EQ(CatalogNames::localizedName(CursorStyle::ClickEffect::spark), QStringLiteral("Vistrel spark"));
    EXPECT_EQ(CatalogNames::localizedName(CursorStyle::ClickEffect::none), QStringLiteral("None"));
    EXPECT_EQ(CatalogNames::localizedName(CameraStyle::Anchor::topCenter), QStringLiteral("Top centre"));
    EXPECT_EQ(CatalogNames::localizedName(CameraStyle::Anchor::center), QStringLiteral("Centre"));
    EXPECT_EQ(CatalogNames::localizedName(LayoutSegment::Layout::sideBySide), QStringLiteral("Split screen"));
    EXPECT_EQ(CatalogNames::localizedLabel(AspectRatio::r4x5), QStringLiteral("4:5"));
    EXPECT_EQ(CatalogNames::localizedLabel(AspectRatio::source), QStringLiteral("Source"));
}

TEST(CatalogNames, LayoutTemplatesReadTheirAspectAndDescription) {
    const auto summaryOf = [](const char* id) {
        const LayoutTemplate* found = LayoutTemplate::builtIn(QString::fromLatin1(id));
        EXPECT_TRUE(found) << id;
        return found ? CatalogNames::localizedSummary(*found) : QString();
    };
    EXPECT_EQ(summaryOf("talking-head-intro"), QStringLiteral("16:9 \u00B7 5 s full camera, then bubble"));
    EXPECT_EQ(summaryOf("reels-camera-top"), QStringLiteral("9:16 \u00B7 camera above the screen"));
    EXPECT_EQ(CatalogNames::localizedName(*LayoutTemplate::builtIn(QStringLiteral("shorts-bubble"))),
              QStringLiteral("Shorts \u00B7 bubble"));
    for (const LayoutTemplate& each : LayoutTemplate::builtIn())
        EXPECT_EQ(CatalogNames::localizedSummary(each), each.summary) << "the stored English summary agrees";

    LayoutTemplate own;
    own.id = QStringLiteral("my-own");
    own.name = QStringLiteral("Mine");
    own.summary = QStringLiteral("camera left");
    EXPECT_EQ(CatalogNames::localizedName(own), QStringLiteral("Mine"));
    EXPECT_EQ(CatalogNames::localizedSummary(own), QStringLiteral("camera left"))
        << "no aspect label in front";
}

TEST(CatalogNames, ProjectTypesByIdAndACustomTypeKeepsItsOwnWords) {
    const std::vector<ProjectType>& builtIn = ProjectType::builtIns();
    ASSERT_FALSE(builtIn.empty());
    for (const ProjectType& type : builtIn) {
        EXPECT_EQ(CatalogNames::localizedName(type), type.name) << type.id.toStdString();
        EXPECT_EQ(CatalogNames::localizedSummary(type), type.summary) << type.id.toStdString();
    }
    ProjectType custom = builtIn.front();
    custom.builtIn = false;
    custom.name = QStringLiteral("Our demos");
    custom.summary = QStringLiteral("Ours.");
    EXPECT_EQ(custom.id, QStringLiteral("type.demo"));
    EXPECT_EQ(CatalogNames::localizedSummary(custom), QStringLiteral("Ours."));
    EXPECT_EQ(CatalogNames::localizedName(custom), QStringLiteral("Our demos"));
    EXPECT_EQ(CatalogNames::projectTypeName(custom.id), QStringLiteral("Product demo"));
    EXPECT_FALSE(CatalogNames::projectTypeName(QStringLiteral("type.other")));
}

TEST(CatalogNames, WallpapersFollowTheirRuleButSix) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"deep-sea", "Deep sea"},
        {"solid-snow", "Snow"},
        {"solid-violet", "Vistrel violet"},
        {"lavender", "Lavender haze"},
        {"rose", "Ros\u00E9"},
        {"felt", "Felt green"},
        {"solid-ink", "Inkwell"},
        {"solid-midnight", "Midnight blue"},
        {"tropic-dusk", "Tropic dusk"},
    };
    for (const auto& [id, name] : cases) {
        Wallpaper wallpaper;
        wallpaper.id = id;
        wallpaper.name = QStringLiteral("stored");
        EXPECT_EQ(CatalogNames::localizedName(wallpaper), name) << id.toStdString();
    }
    Wallpaper other;
    other.id = QStringLiteral("not-built-in");
    other.name = QStringLiteral("Stored name");
    EXPECT_EQ(CatalogNames::localizedName(other), QStringLiteral("Stored name"));
}

} // namespace
} // namespace vistrel
