#include "core/tools/ToolTestSupport.h"

#include "VistrelCore/tools/PropTools.h"

#include "VistrelCore/look/props/PropKind.h"
#include "VistrelCore/look/props/PropLibrary.h"

using namespace vistrel;
using namespace vistrel::testing;

namespace {

InputLog threeClicks() {
    InputLog log;
    log.clicks = {clickAt(0.3, "New"), clickAt(5, "Export"), clickAt(9, "Save")};
    return log;
}

} // namespace

TEST(PropTools, NamesArgumentsAndTitles) {
    LanguageScope english;
    EXPECT_EQ(AddPropTool::kind("Pulse Ring")->id, "ring");
    EXPECT_EQ(AddPropTool::kind("magnifying glass")->id, "lens");
    EXPECT_EQ(AddPropTool::kind(" post-it ")->id, "note");
    EXPECT_EQ(AddPropTool::kind("sticker"), nullptr);
    const auto& names = AddPropTool::propNames();
    for (std::size_t i = 1; i < names.size(); ++i) EXPECT_GE(names[i - 1].first.size(), names[i].first.size());

    const std::vector<std::pair<NiloCall, QString>> titles = {
        {call("add_prop", {{"prop", "arrow"}, {"target", "the Create button"}, {"click", 2}}), "Add “Arrow” on “Create button”"},
        {call("add_prop", {{"prop", "arrow"}, {"click", 2}}), "Add “Arrow” on click 2"},
        {call("add_prop", {{"prop", "arrow"}, {"at", 12}}), "Add “Arrow” at 0:12"},
        {call("add_prop", {{"prop", "arrow"}}), "Add “Arrow” at the playhead"},
        {call("number_clicks"), "Number my clicks"},
        {call("ring_clicks"), "Ring every click"},
    };
    for (const auto& [input, title] : titles) EXPECT_EQ(NiloTools::title(input), title) << input.description().toStdString();
    const std::vector<std::pair<NiloCall, QString>> errors = {
        {call("add_prop", {{"prop", "sticker"}}), "There's no prop called “sticker”."},
        {call("add_prop"), "add_prop needs “prop”."},
        {call("add_prop", {{"prop", "arrow"}, {"click", 0}}), "“click” of add_prop must be from 1 to 999 (got “0”)."},
        {call("add_prop", {{"prop", "arrow"}, {"emphasis", "shake"}}),
         "“emphasis” of add_prop must be one of none, pulse, wiggle, bounce, glow (got “shake”)."},
    };
    for (const auto& [input, error] : errors) EXPECT_EQ(makeError(input), error) << input.description().toStdString();
}

TEST(PropTools, PropSpan) {
    const std::vector<std::tuple<double, double, TimeRange>> cases = {
        {10, 9, TimeRange(7.5, 10)}, {10, -1, TimeRange(0, 2.5)}, {2, 1, TimeRange(0, 2)}, {0.05, 0, TimeRange(0, 0.1)},
    };
    for (const auto& [duration, time, span] : cases) EXPECT_EQ(propSpan(fixtureProject(duration), time), span) << duration;
}

TEST(PropTools, AddProp) {
    LanguageScope english;
    Project project = fixtureProject(10);
    project.timeline.cuts.push_back(Cut(TimeRange(4.5, 5.5), Cut::Reason::manual));
    NiloContext context(project, threeClicks());
    Project copy = project;
    EXPECT_EQ(runCall(call("add_prop", {{"prop", "box"}, {"target", "Save"}}), copy, context).text,
              "Adds “Box” on “Save” from 0:06.5, just before click 2.");
    ASSERT_EQ(copy.timeline.annotations.size(), 1u);
    const Annotation& onSave = copy.timeline.annotations[0];
    EXPECT_EQ(onSave.prop->click, 2);
    EXPECT_EQ(onSave.range, TimeRange(7.5, 10));
    EXPECT_EQ(onSave.color, PropLibrary::colors()[0]);

    EXPECT_EQ(runCall(call("add_prop", {{"prop", "arrow"}, {"click", 1}, {"emphasis", "glow"}}), copy, context).text,
              "Adds “Arrow” on click 1 from 0:00.");
    EXPECT_EQ(copy.timeline.annotations[1].range.start, 0);
    EXPECT_EQ(copy.timeline.annotations[1].prop->emphasis, PropEmphasis::glow);
    EXPECT_EQ(runCall(call("add_prop", {{"prop", "arrow"}, {"click", 3}}), copy, context).text, "This video has 2 clicks.");
    EXPECT_EQ(runCall(call("add_prop", {{"prop", "arrow"}, {"click", 1}}), copy, NiloContext(project, InputLog{})).text,
              "There are no clicks in this video.");
    // A blank text made in code is ignored: the prop shows its sample text.
    NiloArguments blankText;
    blankText.values = {{QStringLiteral("prop"), QStringLiteral("note")}, {QStringLiteral("text"), QStringLiteral("  ")}};
    EXPECT_EQ(NiloTools::type("add_prop")->make(blankText)->run(copy, context).summary,
              "Adds “Sticky note” in the middle of the picture at 0:00.");
    EXPECT_EQ(copy.timeline.annotations.back().text, PropLibrary::kind("note")->sampleText.value_or(QString()));
    const NRect middle = copy.timeline.annotations.back().rect;
    EXPECT_NEAR(middle.x + middle.width / 2, 0.5, 1e-9);
    EXPECT_EQ(runCall(call("add_prop", {{"prop", "box"}, {"target", "Help"}}), copy, context).text,
              "I couldn't find “Help” in your clicks, guide steps, narration or on screen.");
}

TEST(PropTools, NumberAndRingClicks) {
    LanguageScope english;
    Project project = fixtureProject(10);
    project.timeline.cuts.push_back(Cut(TimeRange(4.5, 5.5), Cut::Reason::manual));
    project.updateLook([](Look& look) { look.brand.colors = {RGBAColor::violet()}; });
    const NiloContext context(project, threeClicks());
    Project copy = project;
    EXPECT_EQ(runCall(call("ring_clicks"), copy, context).text, "Adds a pulse ring to 2 clicks.");
    EXPECT_EQ(copy.timeline.annotations[0].color, PropLibrary::colors()[1]);
    EXPECT_EQ(runCall(call("ring_clicks"), copy, context).text, "Every click already has a pulse ring.");
    EXPECT_EQ(runCall(call("number_clicks"), copy, context).text, "Adds step badges to 2 clicks.");
    EXPECT_EQ(copy.timeline.annotations[2].color, RGBAColor::violet());
    EXPECT_EQ(copy.timeline.annotations[2].text, "1");
    EXPECT_EQ(copy.timeline.annotations[3].text, "2");
    InputLog rightOnly;
    rightOnly.clicks = {clickAt(2, nullptr, MouseButton::right)};
    EXPECT_EQ(runCall(call("number_clicks"), copy, NiloContext(project, rightOnly)).text, "There are no clicks in this video.");
}
