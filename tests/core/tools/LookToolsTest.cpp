#include "core/tools/ToolTestSupport.h"

#include "VistrelCore/library/Wallpaper.h"

using namespace vistrel;
using namespace vistrel::testing;

TEST(LookTools, ArgumentsAndTitles) {
    LanguageScope english;
    const std::vector<std::pair<NiloCall, QString>> titles = {
        {call("set_shadow", {{"style", "none"}}), "Remove the shadow"},
        {call("set_shadow", {{"style", "soft"}}), "Use a soft shadow"},
        {call("set_device_frame", {{"frame", "none"}}), "Remove the device frame"},
        {call("set_device_frame", {{"frame", "macBook"}}), "Put the screen in a MacBook frame"},
        {call("set_device_frame", {{"frame", "browser"}}), "Put the screen in a Browser frame"},
        {call("set_click_effect", {{"effect", "none"}}), "Hide click effects"},
        {call("set_click_effect", {{"effect", "ripple"}}), "Show clicks as ripple"},
        {call("set_cursor", {{"visible", false}, {"size", 2}}), "Hide the pointer"},
        {call("set_cursor", {{"size", 1.5}}), "Use a 1.5× pointer"},
        {call("set_cursor", {{"theme", "neon"}, {"size", 2}}), "Use the Neon pointer at a 2.0× pointer"},
        {call("set_cursor", {{"theme", "vistrel"}}), "Use the Vistrel pointer"},
        {call("set_cursor", {{"visible", true}}), "Show the pointer"},
        {call("set_wallpaper", {{"name", "nothing like it"}}), "Use the nothing like it wallpaper"},
    };
    for (const auto& [input, title] : titles) EXPECT_EQ(NiloTools::title(input), title) << input.description().toStdString();
    const std::vector<std::pair<NiloCall, QString>> errors = {
        {call("set_shadow"), "set_shadow needs “style”."},
        {call("set_shadow", {{"style", "huge"}}), "“style” of set_shadow must be one of none, soft, floating, hard (got “huge”)."},
        {call("set_cursor"), "set_cursor needs a theme, a size or visible."},
        {call("set_cursor", {{"size", 5}}), "“size” of set_cursor must be from 0.5 to 4 (got “5”)."},
        {call("set_wallpaper"), "set_wallpaper needs “name”."},
    };
    for (const auto& [input, error] : errors) EXPECT_EQ(makeError(input), error) << input.description().toStdString();
    NiloArguments notATheme;
    notATheme.values[QStringLiteral("theme")] = QStringLiteral("sparkly");
    EXPECT_THROW(NiloTools::type("set_cursor")->make(notATheme), NiloToolError);
    NiloArguments noShadow;
    try {
        NiloTools::type("set_shadow")->make(noShadow);
        ADD_FAILURE();
    } catch (const NiloToolError& error) {
        EXPECT_EQ(error.description(), "set_shadow needs a style.");
    }
}

TEST(LookTools, Runs) {
    LanguageScope english;
    Project project = fixtureProject();
    project.updateLook([](Look& look) { look.shadowStyle = ShadowStyle::none; });
    const NiloContext context(project, InputLog{});
    Project copy = project;
    EXPECT_EQ(runCall(call("set_shadow", {{"style", "none"}}), copy, context).text, "It already uses no shadow.");
    EXPECT_EQ(runCall(call("set_shadow", {{"style", "soft"}}), copy, context).text, "Use a soft shadow.");
    EXPECT_EQ(copy.look().shadowStyle, ShadowStyle::soft);
    EXPECT_EQ(runCall(call("set_shadow", {{"style", "soft"}}), copy, context).text, "It already uses a soft shadow.");
    EXPECT_EQ(runCall(call("set_device_frame", {{"frame", "browser"}}), copy, context).text, "Put the screen in a Browser frame.");
    EXPECT_EQ(runCall(call("set_device_frame", {{"frame", "browser"}}), copy, context).text, "It already uses the Browser frame.");
    EXPECT_EQ(runCall(call("set_click_effect", {{"effect", "none"}}), copy, context).text, "Hide click effects.");
    EXPECT_EQ(runCall(call("set_click_effect", {{"effect", "none"}}), copy, context).text, "It already uses no click effect.");
    EXPECT_EQ(runCall(call("set_cursor", {{"visible", true}}), copy, context).text, "The pointer already looks like that.");
    EXPECT_EQ(runCall(call("set_cursor", {{"theme", "neon"}}), copy, context).text, "Use the Neon pointer.");
    EXPECT_EQ(copy.look().cursor.theme, CursorTheme::neon);

    const Wallpaper& first = Wallpaper::all().front();
    EXPECT_EQ(runCall(call("set_wallpaper", {{"name", first.name + " wallpaper"}}), copy, context).text,
              "Uses the " + first.name + " wallpaper.");
    EXPECT_EQ(copy.look().background, Background::wallpaper(first.id));
    EXPECT_EQ(runCall(call("set_wallpaper", {{"name", first.name}}), copy, context).text, "It already uses " + first.name + ".");
    QStringList five;
    for (int i = 0; i < 5; ++i) five.append(Wallpaper::all()[static_cast<std::size_t>(i)].name);
    EXPECT_EQ(runCall(call("set_wallpaper", {{"name", "nothing like it"}}), copy, context).text,
              "There's no wallpaper called “nothing like it”. Try " + five.join(", ") + ".");
    copy.updateLook([](Look& look) { look.edgeToEdge = true; });
    const QString second = Wallpaper::all()[1].name;
    EXPECT_EQ(runCall(call("set_wallpaper", {{"name", second}}), copy, context).text,
              "Uses the " + second + " wallpaper (it shows once the screen isn't edge to edge).");
}

TEST(LookTools, JapaneseKeepsNamesAndEndsWithAnIdeographicStop) {
    LanguageScope japanese("ja");
    Project project = fixtureProject();
    const NiloContext context(project, InputLog{});
    const Outcome outcome = runCall(call("set_device_frame", {{"frame", "macBook"}}), project, context);
    EXPECT_TRUE(outcome.text.contains("MacBook"));
    EXPECT_TRUE(outcome.text.endsWith(QStringLiteral("。")));
}
