#include "core/tools/ToolTestSupport.h"

using namespace vistrel;
using namespace vistrel::testing;

TEST(VersionTools, ArgumentsAndTitles) {
    LanguageScope english;
    const std::vector<std::pair<NiloCall, QString>> titles = {
        {call("set_version", {{"format", "9:16"}}), "Make it vertical (9:16)"},
        {call("set_version", {{"format", "4:5"}}), "Make it 4:5"},
        {call("set_version", {{"format", "1:1"}, {"new", true}}), "Add a 1:1 version"},
        {call("set_layout", {{"layout", "edgeToEdge"}}), "Show the screen edge to edge"},
        {call("set_layout", {{"layout", "sideBySide"}}), "Use side by side for the whole video"},
        {call("set_layout", {{"layout", "cameraOnly"}, {"start", 12}}), "Use camera only from 0:12"},
        {call("set_layout", {{"layout", "screenOnly"}, {"start", 12}, {"end", 20}}), "Use screen only 0:12–0:20"},
        {call("ensure_versions"), "Make every version"},
        {call("ensure_versions", {{"formats", "vertical, 1x1"}}), "Make the 9:16 and 1:1 versions"},
    };
    for (const auto& [input, title] : titles) EXPECT_EQ(NiloTools::title(input), title) << input.description().toStdString();
    const std::vector<std::pair<NiloCall, QString>> errors = {
        {call("set_version"), "set_version needs “format”."},
        {call("set_version", {{"format", "21:9"}}), "“format” of set_version must be one of 9:16, 1:1, 16:9, 4:5, 4:3 (got “21:9”)."},
        {call("set_layout", {{"layout", "pip"}}),
         "“layout” of set_layout must be one of pictureInPicture, sideBySide, cameraOnly, screenOnly, edgeToEdge (got “pip”)."},
        {call("set_layout", {{"layout", "cameraOnly"}, {"start", 5}, {"end", 5.05}}), "The stretch must end after it starts."},
        {call("ensure_versions", {{"formats", "source"}}), "ensure_versions needs formats like “16:9, 9:16” (got “source”)."},
        {call("ensure_versions", {{"formats", "16 : 9"}}), "ensure_versions needs formats like “16:9, 9:16” (got “16 : 9”)."},
    };
    for (const auto& [input, error] : errors) EXPECT_EQ(makeError(input), error) << input.description().toStdString();
    // "Source" is not offered to planners, but a tool made in code accepts it.
    NiloArguments source;
    source.values[QStringLiteral("format")] = QStringLiteral("Source");
    EXPECT_EQ(NiloTools::type("set_version")->make(source)->title(), "Make it the recording's shape");
}

TEST(VersionTools, SetVersion) {
    LanguageScope english;
    Project project = fixtureProject();
    const NiloContext context(project, InputLog{});
    Project copy = project;
    EXPECT_EQ(runCall(call("set_version", {{"format", "16:9"}}), copy, context).text, "This is already the 16:9 version.");
    Outcome outcome = runCall(call("set_version", {{"format", "1:1"}}), copy, context);
    EXPECT_EQ(outcome.text, "Creates a 1:1 version. 16:9 stays as it is.");
    EXPECT_EQ(outcome.result->versionChange, "New 1:1 version");
    EXPECT_EQ(copy.currentVersion().aspect, AspectRatio::r1x1);
    outcome = runCall(call("set_version", {{"format", "16:9"}}), copy, context);
    EXPECT_EQ(outcome.text, "Shows the 16:9 version you already have.");
    EXPECT_EQ(outcome.result->versionChange, "Shows the 16:9 version");
    EXPECT_EQ(runCall(call("set_version", {{"format", "16:9"}, {"new", true}}), copy, context).text,
              "Creates a 16:9 version. 16:9 stays as it is.");
    EXPECT_EQ(copy.versions().size(), 3u);

    copy = project;
    EXPECT_EQ(runCall(call("set_version", {{"format", "9:16"}}), copy, context).text,
              "Creates a 9:16 version that follows the cursor. 16:9 stays as it is.");
    copy = project;
    copy.media.camera = QStringLiteral("camera.mov");
    EXPECT_EQ(runCall(call("set_version", {{"format", "4:5"}}), copy, context).text,
              "Creates a 4:5 version that follows the cursor, with the camera at the bottom centre. 16:9 stays as it is.");
}

TEST(VersionTools, SetLayout) {
    LanguageScope english;
    Project project = fixtureProject(60);
    const NiloContext context(project, InputLog{});
    Project copy = project;
    EXPECT_EQ(runCall(call("set_layout", {{"layout", "edgeToEdge"}}), copy, context).text,
              "Shows the screen edge to edge: no padding, background or frame.");
    EXPECT_TRUE(copy.look().edgeToEdge);
    EXPECT_TRUE(copy.currentVersion().edgeToEdge);
    EXPECT_EQ(runCall(call("set_layout", {{"layout", "edgeToEdge"}}), copy, context).text, "The screen is already edge to edge.");
    EXPECT_EQ(runCall(call("set_layout", {{"layout", "sideBySide"}}), copy, context).text, "This recording has no camera.");
    EXPECT_EQ(runCall(call("set_layout", {{"layout", "screenOnly"}}), copy, context).text, "Uses screen only for the whole video.");

    project.media.camera = QStringLiteral("camera.mov");
    copy = project;
    EXPECT_EQ(runCall(call("set_layout", {{"layout", "pictureInPicture"}}), copy, context).text,
              "It's already picture in picture.");
    EXPECT_EQ(runCall(call("set_layout", {{"layout", "cameraOnly"}, {"start", 12}}), copy, context).text,
              "Use camera only from 0:12.");
    ASSERT_EQ(copy.timeline.layouts.size(), 1u);
    EXPECT_EQ(copy.timeline.layouts[0].range, TimeRange(12, 60));
    EXPECT_EQ(runCall(call("set_layout", {{"layout", "pictureInPicture"}}), copy, context).text,
              "Uses picture in picture for the whole video.");
    EXPECT_TRUE(copy.timeline.layouts.empty());
    copy.timeline.trimEnd = 40;
    EXPECT_EQ(runCall(call("set_layout", {{"layout", "cameraOnly"}, {"start", 40}}), copy, context).text,
              "That's too close to the end.");
}

TEST(VersionTools, EnsureVersions) {
    LanguageScope english;
    Project project = fixtureProject();
    const NiloContext context(project, InputLog{});
    Project copy = project;
    const Outcome outcome = runCall(call("ensure_versions"), copy, context);
    EXPECT_EQ(outcome.text, "Adds the 9:16 version, each with its own framing; the cards adapt to each.");
    EXPECT_EQ(outcome.result->versionChange, "New 9:16 version");
    EXPECT_EQ(copy.currentVersion().aspect, AspectRatio::r16x9);
    EXPECT_EQ(runCall(call("ensure_versions"), copy, context).text, "There's already a version in 16:9 and 9:16.");
    EXPECT_EQ(runCall(call("ensure_versions", {{"formats", "16:9, 16:9"}}), copy, context).text,
              "There's already a version in 16:9 and 16:9.");
    EXPECT_EQ(runCall(call("ensure_versions", {{"formats", "Square; portrait, 4x3"}}), copy, context).text,
              "Adds the 1:1 and 4:3 versions, each with its own framing; the cards adapt to each.");
}
