#include "core/tools/ToolTestSupport.h"

using namespace vistrel;
using namespace vistrel::testing;

TEST(CardTools, ArgumentsAndTitles) {
    LanguageScope english;
    const std::vector<std::pair<NiloCall, QString>> titles = {
        {call("apply_brand"), "Apply your brand kit"},
        {call("apply_brand", {{"name", "Orbit"}}), "Use the “Orbit” brand kit"},
        {call("add_title_card"), "Add a title card"},
        {call("add_title_card", {{"text", "Weekly report"}}), "Add a title card: “Weekly report”"},
        {call("add_chapter_cards"), "Add chapter cards"},
        {call("add_chapter_cards", {{"mode", "pause"}}), "Add chapter cards that pause the video"},
        {call("add_end_card"), "Add an end card"},
        {call("remove_cards"), "Remove the cards"},
        {call("remove_cards", {{"which", "title"}}), "Remove the title card"},
        {call("remove_cards", {{"which", "chapters"}}), "Remove the chapter cards"},
        {call("remove_cards", {{"which", "end"}}), "Remove the end card"},
    };
    for (const auto& [input, title] : titles) EXPECT_EQ(NiloTools::title(input), title) << input.description().toStdString();
    const std::vector<std::pair<NiloCall, QString>> errors = {
        {call("add_title_card", {{"duration", 11}}), "“duration” of add_title_card must be from 1 to 10 (got “11”)."},
        {call("add_chapter_cards", {{"duration", 0.5}}), "“duration” of add_chapter_cards must be from 1 to 8 (got “0.5”)."},
        {call("add_end_card", {{"duration", 16}}), "“duration” of add_end_card must be from 1 to 15 (got “16”)."},
        {call("add_chapter_cards", {{"mode", "inline"}}), "“mode” of add_chapter_cards must be one of overlay, pause (got “inline”)."},
        {call("remove_cards", {{"which", "some"}}), "“which” of remove_cards must be one of title, chapters, end, all (got “some”)."},
    };
    for (const auto& [input, error] : errors) EXPECT_EQ(makeError(input), error) << input.description().toStdString();
    NiloArguments other;
    other.values[QStringLiteral("which")] = QStringLiteral("some");
    EXPECT_EQ(NiloTools::type("remove_cards")->make(other)->title(), "Remove the cards");
}

TEST(CardTools, ApplyBrand) {
    LanguageScope english;
    Project project = fixtureProject();
    NiloContext context(project, InputLog{});
    Project copy = project;
    EXPECT_EQ(runCall(call("apply_brand"), copy, context).text, "Uses your “Vistrel” brand kit: colours, Inter type, bold cards.");
    EXPECT_EQ(runCall(call("apply_brand"), copy, context).text, "This video already uses the “Vistrel” brand kit.");
    BrandPreset orbit(QStringLiteral("orbit"), QStringLiteral("Orbit"), RGBAColor::coral(), RGBAColor::violet());
    orbit.titleStyle = TitleCardStyle::minimal;
    context.brands = {orbit, BrandPreset(QStringLiteral("blue"), QStringLiteral("Blue"))};
    context.brandLogos[QStringLiteral("orbit")] = QStringLiteral("logo.png");
    EXPECT_EQ(runCall(call("apply_brand", {{"name", "Nope"}}), copy, context).text,
              "There's no brand kit called “Nope”. Kits: Orbit and Blue.");
    EXPECT_EQ(runCall(call("apply_brand", {{"name", "orbit brand kit"}}), copy, context).text,
              "Uses your “Orbit” brand kit: colours, Inter type, minimal cards and the logo.");
    EXPECT_EQ(copy.cards->design.logo, "logo.png");
}

TEST(CardTools, TitleAndEndCards) {
    LanguageScope english;
    Project project = fixtureProject();
    project.meta.title = QStringLiteral("Weekly report");
    NiloContext context(project, InputLog{});
    BrandPreset kit(QStringLiteral("k"), QStringLiteral("Kit"));
    kit.introDuration = 25;
    kit.outroDuration = 0.2;
    kit.endHeadline.clear();
    context.brands = {kit};
    Project copy = project;
    EXPECT_EQ(runCall(call("add_title_card"), copy, context).text, "Opens with a 10 s title card: “Weekly report”.");
    EXPECT_EQ(copy.cards->end.duration, 1);
    EXPECT_EQ(runCall(call("add_title_card"), copy, context).text, "The title card is already on.");
    EXPECT_EQ(runCall(call("add_title_card", {{"text", "Hello"}, {"duration", 3}}), copy, context).text,
              "Opens with a 3.0 s title card: “Hello”.");
    EXPECT_EQ(runCall(call("add_title_card", {{"text", "Hello"}}), copy, context).text,
              "The title card already says “Hello”.");
    EXPECT_EQ(runCall(call("add_end_card"), copy, context).text, "Ends with a 1.0 s card: “Thanks for watching”.");
    EXPECT_TRUE(copy.cards->end.headline.isEmpty());
    EXPECT_EQ(runCall(call("add_end_card"), copy, context).text, "The end card is already on.");
    EXPECT_EQ(runCall(call("add_end_card", {{"headline", "Bye"}, {"handle", "@vistrel"}}), copy, context).text,
              "Ends with a 1.0 s card: “Bye” and @vistrel.");
    EXPECT_EQ(runCall(call("add_end_card", {{"headline", "Bye"}}), copy, context).text, "The end card already says “Bye”.");

    EXPECT_EQ(runCall(call("remove_cards", {{"which", "chapters"}}), copy, context).text, "Those cards are already off.");
    EXPECT_EQ(runCall(call("remove_cards", {{"which", "end"}}), copy, context).text, "Remove the end card.");
    EXPECT_EQ(runCall(call("remove_cards"), copy, context).text, "Remove the cards.");
    EXPECT_TRUE(copy.cards.has_value());
    EXPECT_EQ(copy.cards->end.handle, "@vistrel");
    EXPECT_EQ(runCall(call("remove_cards"), copy, context).text, "Those cards are already off.");
    EXPECT_EQ(runCall(call("remove_cards"), project, context).text, "This video has no cards.");
}

TEST(CardTools, ChapterCards) {
    LanguageScope english;
    Project project = fixtureProject(120);
    NiloContext context(project, InputLog{});
    Project copy = project;
    const Outcome none = runCall(call("add_chapter_cards"), copy, context);
    EXPECT_EQ(none.text,
              "This video has no chapters to show yet. Add scenes on the timeline, or ask me to write the title and scenes.");
    EXPECT_EQ(copy, project);

    VideoMeta meta;
    meta.chapters = {Chapter(0, "Intro"), Chapter(20, "Set up"), Chapter(50, "Export"), Chapter(90, "Share")};
    context.meta = meta;
    EXPECT_EQ(runCall(call("add_chapter_cards"), copy, context).text,
              "Finds 4 chapters and adds 4 chapter cards, over the video for 2.5 s each.");
    EXPECT_EQ(runCall(call("add_chapter_cards"), copy, context).text, "The chapter cards are already on.");
    EXPECT_EQ(runCall(call("add_chapter_cards", {{"mode", "pause"}, {"duration", 2}}), copy, context).text,
              "Adds 4 chapter cards, each pausing the video 2.0 s.");

    copy = project;
    copy.meta.chapters = {Chapter(0, "Intro")};
    copy.cards = VideoCards::defaults();
    copy.cards->title.enabled = true;
    const Project titled = copy;
    EXPECT_EQ(runCall(call("add_chapter_cards"), copy, context).text,
              "The only chapter starts the video, so there's nothing to put a card on.");
    EXPECT_EQ(copy, titled);
}

TEST(CardTools, JapaneseSummaryEndsWithAnIdeographicStop) {
    LanguageScope japanese("ja");
    Project project = fixtureProject();
    project.cards = VideoCards::defaults();
    project.cards->chapters.enabled = true;
    const NiloContext context(project, InputLog{});
    EXPECT_TRUE(runCall(call("remove_cards", {{"which", "chapters"}}), project, context).text.endsWith(QStringLiteral("。")));
}
