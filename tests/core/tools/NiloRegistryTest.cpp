#include "core/tools/ToolTestSupport.h"

using namespace vistrel;
using namespace vistrel::testing;

// Every tool, in registry order, with arguments a planner would give it.
TEST(NiloRegistry, EveryToolInOrderAcceptsItsExample) {
    LanguageScope english;
    const std::vector<NiloCall> examples = {
        call("trim_edges", {{"start", "yes"}}),
        call("trim_to", {{"end", "1:50"}}),
        call("remove_pauses", {{"preset", "tight"}}),
        call("remove_fillers"),
        call("cut_range", {{"start", "0:10"}, {"end", "0:20"}}),
        call("set_speed", {{"speed", "2x"}, {"start", 30}, {"end", 45}}),
        call("add_zoom", {{"at", "0:05"}, {"scale", 2}, {"length", 4}}),
        call("zoom_clicks"),
        call("remove_zooms", {{"start", 10}}),
        call("rebuild_zooms", {{"style", "balanced"}}),
        call("set_version", {{"format", "9:16"}}),
        call("set_layout", {{"layout", "side by side"}, {"start", 12}}),
        call("captions", {{"on", "yes"}, {"style", "karaoke"}, {"position", "top"}}),
        call("set_wallpaper", {{"name", "Aurora"}}),
        call("set_shadow", {{"style", "soft"}}),
        call("set_device_frame", {{"frame", "browser"}}),
        call("set_cursor", {{"theme", "neon"}, {"size", 2}}),
        call("set_click_effect", {{"effect", "ripple"}}),
        call("move_camera", {{"anchor", "topLeft"}}),
        call("resize_camera", {{"factor", 1.3}}),
        call("camera_shape", {{"shape", "square"}}),
        call("privacy_blur", {{"kinds", "email,phone"}}),
        call("transcribe"),
        call("write_title"),
        call("polish_guide"),
        call("voiceover"),
        call("short_clips"),
        call("apply_brand", {{"name", "Orbit"}}),
        call("add_title_card", {{"text", "Weekly report"}, {"duration", 3}}),
        call("add_chapter_cards", {{"mode", "pause"}}),
        call("add_end_card", {{"headline", "Thanks"}, {"handle", "@vistrel"}}),
        call("remove_cards", {{"which", "chapters"}}),
        call("ensure_versions", {{"formats", "16:9, 9:16"}}),
        call("set_zoom_angle", {{"apply_to", "all"}, {"depth", 0.55}, {"motion", "settle"}, {"vary", "yes"}}),
        call("add_prop", {{"prop", "arrow"}, {"click", 3}}),
        call("number_clicks"),
        call("ring_clicks"),
    };
    const auto& all = NiloTools::all();
    ASSERT_EQ(all.size(), examples.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].name, examples[i].tool) << i;
        EXPECT_EQ(NiloTools::type(examples[i].tool), &all[i]);
        EXPECT_FALSE(all[i].summary().isEmpty()) << examples[i].tool.toStdString();
        EXPECT_EQ(makeError(examples[i]), std::nullopt) << examples[i].tool.toStdString();
        EXPECT_NE(NiloTools::title(examples[i]), examples[i].tool) << examples[i].tool.toStdString();
    }
    EXPECT_FALSE(NiloTools::type("Add_Zoom"));
    EXPECT_TRUE(NiloTools::jobTools().contains("remove_fillers"));
}

TEST(NiloRegistry, OnScreenTargetCoversZoomsAnglesAndProps) {
    const Project project = fixtureProject();
    NiloContext context(project, InputLog{});
    for (const NiloCall& target : {call("add_zoom", {{"target", "Export menu"}}),
                                   call("set_zoom_angle", {{"target", "Export menu"}, {"position", "high"}}),
                                   call("add_prop", {{"prop", "box"}, {"target", "Export menu"}})})
        EXPECT_EQ(target.onScreenTarget(project, context), "Export menu") << target.tool.toStdString();
    EXPECT_EQ(call("add_zoom", {{"at", 3}}).onScreenTarget(project, context), std::nullopt);
    context.onScreen[QStringLiteral("export")] = {};
    EXPECT_EQ(call("add_prop", {{"prop", "box"}, {"target", "Export menu"}}).onScreenTarget(project, context), std::nullopt);
}
