#include "core/tools/ToolTestSupport.h"

#include "VistrelCore/assistant/NiloParameter.h"
#include "VistrelCore/assistant/NiloPlan.h"

using namespace vistrel;
using namespace vistrel::testing;

namespace {

struct Conversion {
    const char* tool;
    const char* argument;
    NiloValue raw;
    std::optional<NiloValue> converted; // none: refused with `message`
    const char* message;
};

} // namespace

TEST(NiloParameter, ConvertsByKind) {
    LanguageScope english;
    const std::vector<Conversion> cases = {
        {"add_zoom", "scale", "2x", 2.0, ""},
        {"add_zoom", "scale", "2×", 2.0, ""},
        {"add_zoom", "scale", " 1.5x ", 1.5, ""},
        {"add_zoom", "scale", 9, std::nullopt, "“scale” of add_zoom must be from 1.1 to 4 (got “9”)."},
        {"add_zoom", "scale", "big", std::nullopt, "“scale” of add_zoom must be from 1.1 to 4 (got “big”)."},
        {"add_zoom", "scale", true, std::nullopt, "“scale” of add_zoom must be from 1.1 to 4 (got “yes”)."},
        {"set_layout", "layout", "Picture in picture", "pictureInPicture", ""},
        {"set_layout", "layout", "side-by-side", "sideBySide", ""},
        {"set_layout", "layout", "PiP", std::nullopt,
         "“layout” of set_layout must be one of pictureInPicture, sideBySide, cameraOnly, screenOnly, edgeToEdge (got “PiP”)."},
        {"set_layout", "layout", 3, std::nullopt, "“layout” of set_layout can't be “3”."},
        {"set_version", "format", "16:9", "16:9", ""},
        {"add_zoom", "at", "0:42", 42.0, ""},
        {"add_zoom", "at", "at 1:05", 65.0, ""},
        {"add_zoom", "at", "42", 42.0, ""},
        {"add_zoom", "at", -1, std::nullopt, "“at” of add_zoom can't be “-1”."},
        {"add_zoom", "at", 3600001, std::nullopt, "“at” of add_zoom can't be “3600001”."},
        {"add_zoom", "at", "soon", std::nullopt, "“at” of add_zoom can't be “soon”."},
        {"trim_edges", "start", " yes", std::nullopt, "“start” of trim_edges can't be “ yes”."},
        {"trim_edges", "start", "ON", true, ""},
        {"trim_edges", "start", 0, false, ""},
        {"trim_edges", "start", 0.5, true, ""},
        {"trim_edges", "start", "off", false, ""},
        {"add_zoom", "target", "   ", std::nullopt, "“target” of add_zoom can't be “   ”."},
        {"add_zoom", "target", "  Save button ", "Save button", ""},
        {"add_zoom", "target", 4, std::nullopt, "“target” of add_zoom can't be “4”."},
    };
    for (const Conversion& c : cases) {
        const NiloToolType* type = NiloTools::type(QString::fromLatin1(c.tool));
        ASSERT_TRUE(type);
        const auto& parameters = type->parameters();
        const auto parameter = std::find_if(parameters.begin(), parameters.end(),
                                            [&](const NiloParameter& p) { return p.name == QLatin1String(c.argument); });
        ASSERT_NE(parameter, parameters.end()) << c.argument;
        const std::string label = std::string(c.tool) + "." + c.argument + " = " + c.raw.description().toStdString();
        try {
            const NiloValue value = parameter->value(c.raw, type->name);
            ASSERT_TRUE(c.converted) << label;
            EXPECT_EQ(value, *c.converted) << label;
        } catch (const NiloToolError& error) {
            EXPECT_FALSE(c.converted) << label << ": " << error.description().toStdString();
            EXPECT_EQ(error.description(), QString::fromUtf8(c.message)) << label;
            EXPECT_EQ(error.kind(), NiloToolError::Kind::badArgument);
        }
    }
}

TEST(NiloTools, CheckedCallErrors) {
    LanguageScope english;
    const std::vector<std::pair<NiloCall, QString>> cases = {
        {call("Add_Zoom"), "There's no tool called “Add_Zoom”."},
        {call("set_shadow", {{"style", "soft"}, {"color", "red"}}), "set_shadow has no “color” argument."},
        {call("move_camera"), "move_camera needs “anchor”."},
        {call("ring_clicks", {{"x", 1}}), "ring_clicks has no “x” argument."},
    };
    for (const auto& [input, message] : cases) {
        try {
            NiloTools::checkedCall(input);
            ADD_FAILURE() << input.description().toStdString();
        } catch (const NiloToolError& error) {
            EXPECT_EQ(error.description(), message);
        }
    }
    EXPECT_EQ(NiloTools::checkedCall(call("add_zoom", {{"scale", "2x"}, {"at", "0:42"}})),
              call("add_zoom", {{"scale", 2}, {"at", 42}}));
}

TEST(NiloTools, TitleFallsBackToTheToolName) {
    LanguageScope english;
    EXPECT_EQ(NiloTools::title(call("cut_range", {{"start", 10}, {"end", 14}})), "Cut 0:10–0:14");
    EXPECT_EQ(NiloTools::title(call("cut_range", {{"start", 10}})), "cut_range");
    EXPECT_EQ(NiloTools::title(call("nope")), "nope");
    EXPECT_EQ(NiloStep(call("cut_range", {{"start", 14}, {"end", 10}})).title, "cut_range");
}
