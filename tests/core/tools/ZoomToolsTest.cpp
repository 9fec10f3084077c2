#include "core/tools/ToolTestSupport.h"

using namespace vistrel;
using namespace vistrel::testing;

namespace {

ZoomSegment zoom(double start, double end, std::optional<ZoomAngle> angle = std::nullopt) {
    return ZoomSegment(TimeRange(start, end), 2, ZoomSegment::Focus::followCursor(), ZoomSegment::Source::autoClick, angle);
}

} // namespace

TEST(ZoomTools, ArgumentsAndTitles) {
    LanguageScope english;
    const std::vector<std::pair<NiloCall, QString>> titles = {
        {call("add_zoom", {{"target", "“the Save button”"}}), "Zoom on “Save button”"},
        {call("add_zoom"), "Add a zoom at the playhead"},
        {call("add_zoom", {{"at", 81}}), "Add a zoom at 1:21"},
        {call("add_zoom", {{"length", 0.5}}), "Add a zoom at the playhead"},
        {call("add_zoom", {{"length", 60}}), "Add a zoom at the playhead"},
        {call("zoom_clicks"), "Zoom on the clicks that have no zoom"},
        {call("remove_zooms"), "Remove the zooms"},
        {call("remove_zooms", {{"start", 10}}), "Remove the zooms 0:10–the end"},
        {call("remove_zooms", {{"end", 10}}), "Remove the zooms 0:00–0:10"},
        {call("rebuild_zooms"), "Rebuild the zooms from your clicks"},
        {call("rebuild_zooms", {{"style", "tight"}}), "Rebuild the zooms (tight)"},
        {call("set_zoom_angle", {{"depth", 0.4}}), "Tilt every zoom from above"},
        {call("set_zoom_angle", {{"position", "flat"}}), "Make the zooms flat"},
        {call("set_zoom_angle", {{"position", "flat"}, {"at", 12}}), "Make the zoom at 0:12 flat"},
        {call("set_zoom_angle", {{"vary", true}, {"apply_to", "wholeVideo"}}), "Give the whole video varied 3D angles"},
        {call("set_zoom_angle", {{"position", "highLeft"}, {"target", "Save"}}), "Tilt the zoom on “Save” from the high left"},
    };
    for (const auto& [input, title] : titles) EXPECT_EQ(NiloTools::title(input), title) << input.description().toStdString();
    const std::vector<std::pair<NiloCall, QString>> errors = {
        {call("add_zoom", {{"length", 0.4}}), "A zoom holds for 0.5 to 60 seconds."},
        {call("add_zoom", {{"length", 61}}), "A zoom holds for 0.5 to 60 seconds."},
        {call("add_zoom", {{"scale", 9}}), "“scale” of add_zoom must be from 1.1 to 4 (got “9”)."},
        {call("rebuild_zooms", {{"style", "wild"}}), "“style” of rebuild_zooms must be one of roomy, balanced, tight (got “wild”)."},
        {call("set_zoom_angle", {{"apply_to", "zoom"}, {"position", "high"}}), "Say which zoom: a moment or what it's on."},
        {call("set_zoom_angle", {{"lean", true}}), "set_zoom_angle needs a position (or vary)."},
        {call("set_zoom_angle", {{"depth", 2}}), "“depth” of set_zoom_angle must be from 0 to 1 (got “2”)."},
    };
    for (const auto& [input, error] : errors) EXPECT_EQ(makeError(input), error) << input.description().toStdString();
}

TEST(ZoomTools, AddZoomAtAMomentTrimsAndReplaces) {
    LanguageScope english;
    Project project = fixtureProject(60);
    project.timeline.zooms = {zoom(9, 20), zoom(11, 12), zoom(12.5, 13.5)};
    NiloContext context(project, InputLog{});
    Project copy = project;
    EXPECT_EQ(runCall(call("add_zoom"), copy, context).text, "Say when to zoom, or what to zoom on.");
    const Outcome outcome = runCall(call("add_zoom", {{"at", 10}, {"length", 4}, {"scale", 2}}), copy, context);
    EXPECT_EQ(outcome.text, "Adds a 2.0× zoom from 0:10 to 0:14. It replaces 2 zooms there. It shortens the zoom next to it.");
    ASSERT_EQ(copy.timeline.zooms.size(), 2u);
    EXPECT_EQ(copy.timeline.zooms[0].range, TimeRange(10, 14));
    EXPECT_EQ(copy.timeline.zooms[0].focus, ZoomSegment::Focus::fixed(NPoint::center));
    EXPECT_EQ(copy.timeline.zooms[1].range, TimeRange(14, 20)); // the longer side stays
    context.playhead = 59.8;
    copy = project;
    EXPECT_EQ(runCall(call("add_zoom"), copy, context).text, "That's too close to the end for a zoom.");
}

TEST(ZoomTools, AddZoomOnATarget) {
    LanguageScope english;
    Project project = fixtureProject(60);
    project.autoZoom.scale = 1.2;
    InputLog log;
    log.clicks = {clickAt(1, "Save"), clickAt(42, "Export")};
    NiloContext context(project, log);
    EXPECT_EQ(NiloTools::makeTool(call("add_zoom", {{"target", "Save"}}))->neededService(project, context), std::nullopt);
    Project copy = project;
    EXPECT_EQ(runCall(call("add_zoom", {{"target", "Save"}, {"at", 30}}), copy, context).text,
              "“Save” is clicked at 0:01. Adds a 1.5× zoom from 0:00 to 0:04.");
    EXPECT_EQ(copy.timeline.zooms[0].focus, ZoomSegment::Focus::fixed(NPoint{0.4, 0.25}));

    const NiloCall onScreen = call("add_zoom", {{"target", "the Help link"}});
    EXPECT_EQ(NiloTools::makeTool(onScreen)->neededService(project, context), NiloService::findOnScreen);
    copy = project;
    EXPECT_EQ(runCall(onScreen, copy, context).text,
              "I couldn't find “Help link” in your clicks, guide steps, narration or on screen.");
    context.onScreen[QStringLiteral("help")] = {NiloElementMatcher::Match("Help", 20, NPoint{0.9, 0.1},
                                                                          NiloElementMatcher::Match::Source::screenText, false)};
    EXPECT_EQ(NiloTools::makeTool(onScreen)->neededService(project, context), std::nullopt);
    copy = project;
    EXPECT_EQ(runCall(onScreen, copy, context).text, "“Help” is on screen at 0:20. Adds a 1.5× zoom from 0:18.5 to 0:23.");
}

TEST(ZoomTools, ZoomClicksRemoveAndRebuild) {
    LanguageScope english;
    Project project = fixtureProject(60);
    InputLog log;
    log.clicks = {clickAt(5), clickAt(30), clickAt(45, nullptr, MouseButton::right)};
    const NiloContext context(project, log);
    Project copy = project;
    const Outcome added = runCall(call("zoom_clicks"), copy, context);
    EXPECT_EQ(added.text, "Adds 2 zooms on clicks that had none.");
    EXPECT_EQ(runCall(call("zoom_clicks"), copy, context).text, "Every click already has a zoom.");
    EXPECT_EQ(runCall(call("remove_zooms", {{"start", 50}}), copy, context).text, "There are no zooms there.");
    EXPECT_EQ(runCall(call("remove_zooms", {{"start", 20}}), copy, context).text, "Removes 1 zoom.");
    EXPECT_EQ(runCall(call("remove_zooms"), copy, context).text, "Removes 1 zoom.");
    EXPECT_EQ(runCall(call("remove_zooms"), copy, context).text, "There are no zooms to remove.");
    copy.timeline.zooms = {zoom(1, 3), zoom(10, 12), zoom(20, 22)};
    EXPECT_EQ(runCall(call("remove_zooms", {{"start", 11}, {"end", 5}}), copy, context).text, "Removes 1 zoom.");
    EXPECT_EQ(runCall(call("remove_zooms"), copy, context).text, "Removes all 2 zooms.");

    copy = project;
    const Outcome rebuilt = runCall(call("rebuild_zooms", {{"style", "tight"}}), copy, context);
    EXPECT_EQ(rebuilt.text, QStringLiteral("Rebuilds the zooms from your 3 clicks (Tight): %1 zooms in all.")
                                .arg(copy.timeline.zooms.size()));
    EXPECT_DOUBLE_EQ(copy.autoZoom.scale, 2.2);
    EXPECT_DOUBLE_EQ(copy.autoZoom.leadIn, 0.35);
    copy = project;
    EXPECT_EQ(runCall(call("rebuild_zooms"), copy, NiloContext(project, InputLog{})).text,
              "There are no recorded clicks or typing to zoom on.");
}

TEST(ZoomTools, SetZoomAngleOnSettings) {
    LanguageScope english;
    Project project = fixtureProject(60);
    const NiloContext context(project, InputLog{});
    Project copy = project;
    EXPECT_EQ(runCall(call("set_zoom_angle", {{"position", "flat"}}), copy, context).text, "The zooms are already flat.");
    EXPECT_EQ(runCall(call("set_zoom_angle", {{"position", "highLeft"}}), copy, context).text,
              "Tilts all 0 zooms from the high left, 55% deep, settle (there are no zooms yet: new ones will use it).");
    copy = project;
    copy.timeline.zooms = {zoom(1, 3), zoom(5, 7, ZoomAngle(AnglePosition::low, 0.3)), zoom(9, 11), zoom(13, 15)};
    EXPECT_EQ(runCall(call("set_zoom_angle", {{"position", "highLeft"}}), copy, context).text,
              "Tilts all 4 zooms from the high left, 55% deep, settle.");
    EXPECT_FALSE(copy.timeline.zooms[1].angle);
    EXPECT_EQ(copy.look().angles.angle, ZoomAngle(AnglePosition::highLeft, 0.55));
    EXPECT_EQ(copy.currentVersion().aspect, AspectRatio::r16x9);
    EXPECT_EQ(runCall(call("set_zoom_angle", {{"apply_to", "wholeVideo"}, {"depth", 0.3}, {"vary", true}}), copy, context).text,
              "Gives each of the 4 zooms its own nearby 3D angle, starting from the high left, 30% deep, settle, with a "
              "gentle lean between zooms.");
    EXPECT_EQ(runCall(call("set_zoom_angle", {{"position", "flat"}}), copy, context).text,
              "Makes every zoom flat again: no 3D angles.");
    EXPECT_TRUE(copy.look().angles.isDefault());
}

TEST(ZoomTools, SetZoomAngleOnOneZoom) {
    LanguageScope english;
    Project project = fixtureProject(60);
    project.timeline.zooms = {zoom(10, 14), zoom(30, 33)};
    InputLog log;
    log.clicks = {clickAt(12, "Save"), clickAt(50, "Export")};
    const NiloContext context(project, log);
    Project copy = project;
    const NiloCall onSave = call("set_zoom_angle", {{"target", "Save"}, {"position", "highLeft"}});
    EXPECT_EQ(runCall(onSave, copy, context).text, "Tilts the zoom on “Save” (0:10) from the high left, 55% deep, settle.");
    EXPECT_EQ(copy.timeline.zooms[0].source, ZoomSegment::Source::manual);
    EXPECT_EQ(runCall(onSave, copy, context).text, "That zoom already has this angle.");
    EXPECT_EQ(runCall(call("set_zoom_angle", {{"target", "Export"}, {"position", "flat"}}), copy, context).text,
              "Adds a zoom on “Export” at 0:50 and flattens it.");
    EXPECT_EQ(runCall(call("set_zoom_angle", {{"at", 28.8}, {"depth", 0.8}}), copy, context).text,
              "Tilts the zoom at 0:30 from above, 80% deep, settle.");
    EXPECT_EQ(runCall(call("set_zoom_angle", {{"at", 27}, {"depth", 0.8}}), copy, context).text, "There's no zoom at 0:27.");
}
