#include "VistrelCore/organize/OrganizeHeuristics.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

namespace H = OrganizeHeuristics;

OrganizeTextLine line(const QString& text, double height = 0.03, double top = 0.5) {
    return {text, height, top};
}

TEST(OrganizeHeuristics, WholeWordsAndCodeLines) {
    const struct {
        const char* keyword;
        const char* text;
        bool found;
    } words[] = {
        {"plan", "our plans", false},         {"plan", "planet", false},     {"plan", "plan: pro", true},
        {"plan", "the 2-plan option", true},  {"/mo", "just 9/month", true}, {"plan", "planplan plan", true},
        {"sign in", "please sign in.", true}, {"git", "digit", false},
    };
    for (const auto& c : words)
        EXPECT_EQ(H::containsWord(c.keyword, c.text), c.found) << c.keyword << " in " << c.text;

    const struct {
        const char* text;
        bool code;
    } lines[] = {
        {"let x = 1", true},
        {"SELECT * FROM t", true},
        {"  $ ls", true},
        {"abc", false},
        {"foo(bar);", true},
        {"x => y + z_a", true},
        {"Hello there, world.", false},
        {"a.b", false},
    };
    for (const auto& c : lines)
        EXPECT_EQ(H::looksLikeCode(c.text), c.code) << c.text;
    EXPECT_TRUE(H::isMenuBarLine("File Edit View Window Help"));
    EXPECT_FALSE(H::isMenuBarLine("file edit"));
}

TEST(OrganizeHeuristics, TopicScoresNeedTwoHitsOrThreePoints) {
    const auto tagsOf = [](std::vector<OrganizeTextLine> lines,
                           std::optional<QString> spoken = std::nullopt) {
        OrganizeInput input;
        input.lines = std::move(lines);
        input.transcript = spoken;
        return H::tags(input, 6);
    };
    EXPECT_EQ(tagsOf({line("Settings and privacy")}), QStringList{"Settings"});
    EXPECT_EQ(tagsOf({line("Open settings")}), QStringList{});
    // In the body and the headline: one hit, 2.5 points.
    EXPECT_EQ(tagsOf({line("Settings", 0.08, 0.1)}), QStringList{});
    EXPECT_EQ(tagsOf({line("Settings", 0.08, 0.1)}, "the settings"), QStringList{"Settings"});

    const auto codeInput = [](int code, int total) {
        OrganizeInput input;
        for (int i = 0; i < total; ++i)
            input.lines.push_back(line(i < code ? "let value = 1;" : "Plain words here"));
        return input;
    };
    EXPECT_EQ(H::tags(codeInput(2, 6), 6), QStringList{"Code"});
    EXPECT_EQ(H::tags(codeInput(2, 7), 6), QStringList{});
    EXPECT_EQ(H::tags(codeInput(3, 20), 6), QStringList{"Code"});

    OrganizeInput labelled;
    labelled.labels = {{"CHART", 0.35}, {"map", 0.34}, {"unknown", 0.9}};
    EXPECT_EQ(H::tags(labelled, 6), QStringList{"Chart"});
    // Equal scores go by name: Chart and Map labels (2.5 each) before Billing (2 hits, 2 points;
    // the lines sit too low for a headline).
    labelled.labels = {{"chart", 0.5}, {"map", 0.5}};
    labelled.lines = {line("invoice", 0.03, 0.7), line("payment", 0.03, 0.7)};
    EXPECT_EQ(H::tags(labelled, 6), (QStringList{"Chart", "Map", "Billing"}));
    labelled.labels = {{"map", 0.0}};
    labelled.lines = {line("invoice"), line("revenue"), line("payment"), line("growth")};
    EXPECT_EQ(H::tags(labelled, 6), (QStringList{"Billing", "Chart"}));

    OrganizeInput longText;
    for (int i = 0; i < 30; ++i)
        longText.lines.push_back(line(i < 8 ? QString(51, u'x') : QStringLiteral("short")));
    EXPECT_EQ(H::tags(longText, 6), QStringList{"Document"});
    longText.labels = {{"document", 0.9}};
    EXPECT_EQ(H::tags(longText, 6), QStringList{"Document"});

    OrganizeInput apps;
    apps.lines = {line("invoice payment"), line("chart graph"), line("inbox compose"),
                  line("sign in password")};
    apps.appNames = {"Safari", "email", "Notes"};
    EXPECT_EQ(H::tags(apps, 6), (QStringList{"Billing", "Chart", "Email", "Login", "Safari"}));
    EXPECT_EQ(H::tags(apps, 3), (QStringList{"Billing", "Chart", "Email"}));
}

TEST(OrganizeHeuristics, HeadlinesAndReadableLines) {
    std::vector<OrganizeTextLine> four = {line("Account overview", 0.033, 0.1), line("body one", 0.03),
                                          line("body two", 0.03), line("body three", 0.03)};
    EXPECT_FALSE(H::headline(four));
    four[0].height = 0.05;
    EXPECT_EQ(H::headline(four), "Account overview");
    EXPECT_EQ(H::headline({line("  Small  ", 0.01), line("x", 0.5)}), "Small");
    EXPECT_FALSE(H::headline({line("File Edit View Window Help", 0.2, 0.01)}));
    EXPECT_FALSE(H::headline({line("ana@example.com", 0.2, 0.01)}));
    EXPECT_FALSE(H::headline({line("Low on the page", 0.2, 0.7)}));

    const std::vector<OrganizeTextLine> lines = {
        line("Big title", 0.09),    line("File Edit View Window Help", 0.08),
        line("Invoice 2024", 0.07), line("Call +44 20 7946 0958", 0.06),
        line("Your plan", 0.05),    line("Your plan", 0.05),
        line("Renew soon", 0.04),   line("Extra line", 0.03),
    };
    EXPECT_EQ(H::readableLines(lines, QString("Big title")),
              (QStringList{"Your plan", "Renew soon", "Extra line"}));
}

TEST(OrganizeHeuristics, SmallTexts) {
    const struct {
        double seconds;
        const char* text;
    } durations[] = {{0.4, "1-second"}, {59.4, "59-second"}, {59.5, "1-minute"},
                     {89, "1-minute"},  {90, "2-minute"},    {480, "8-minute"}};
    for (const auto& c : durations)
        EXPECT_EQ(H::durationText(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(H::article("8-minute"), "An");
    EXPECT_EQ(H::article("11-second"), "An");
    EXPECT_EQ(H::article("Xcode"), "An"); // said "ex-code", as "XTerm" is "ex-term"
    EXPECT_EQ(H::article("Xylophone"), "A");
    EXPECT_EQ(H::article("Excel"), "An");
    EXPECT_EQ(H::article(""), "A");
    EXPECT_EQ(H::joinedList({}), "");
    EXPECT_EQ(H::joinedList({"a", "b"}), "a and b");
    EXPECT_EQ(H::joinedList({"a", "b", "c"}), "a, b and c");

    EXPECT_EQ(H::transcriptOpening(QString("  Hi there. Today we build a dashboard.")), "Hi there.");
    EXPECT_EQ(H::transcriptPhrase(QString("Hi there. Today we build a dashboard.")), "Hi there");
    EXPECT_FALSE(H::transcriptOpening(QString(" \n ")));
    const QString longSentence = QString("word ").repeated(24) + "end. More";
    const QString opening = *H::transcriptOpening(longSentence);
    EXPECT_TRUE(opening.endsWith(QStringLiteral("\u2026")));
    EXPECT_LE(opening.size(), 91);
}

TEST(OrganizeHeuristics, TheTranscriptOpeningNeverKeepsAnAddress) {
    const QString mask = QStringLiteral("\u2022\u2022\u2022");
    const struct {
        const char* transcript;
        QString opening;
    } cases[] = {
        {"Send it to jane@example.com today. Then we wait.", "Send it to " + mask + " today."},
        {"Write to jane@example.com", "Write to " + mask},
        {"Open 192.168.1.20 in the browser! Next", "Open " + mask + " in the browser!"},
        {"Hi there. Mail jane@example.com later.", "Hi there."},
    };
    for (const auto& c : cases) EXPECT_EQ(H::transcriptOpening(QString(c.transcript)), c.opening) << c.transcript;

    OrganizeInput recording;
    recording.kind = OrganizeInput::Kind::recording;
    recording.transcript = QStringLiteral("Send the report to jane@example.com and check it.");
    const std::optional<QString> title = H::title(recording, {});
    ASSERT_TRUE(title);
    EXPECT_FALSE(title->contains(QStringLiteral("jane"))) << title->toStdString();
}

TEST(OrganizeHeuristics, TitlesFromHeadlineWindowAndApp) {
    OrganizeInput mail;
    mail.appNames = {"Mail"};
    mail.windowTitle = "Inbox \u2014 Mail";
    EXPECT_EQ(H::title(mail, {}), "Inbox") << "the part before the application's name";
    mail.windowTitle = "Drafts";
    EXPECT_EQ(H::title(mail, {}), "Mail \u2014 Drafts");
    mail.windowTitle.reset();
    EXPECT_EQ(H::title(mail, {"Mail", "Email"}), "Mail \u2014 Email");
    EXPECT_FALSE(H::title(mail, {}));
    mail.kind = OrganizeInput::Kind::recording;
    EXPECT_EQ(H::title(mail, {}), "Mail walkthrough");
    mail.clickedLabels = {"Send"};
    EXPECT_EQ(H::title(mail, {}), "Mail \u2014 Send");

    // A topic read off the screen names a shot, never a take: "Recording …" beats a guess.
    OrganizeInput code;
    // Low on the screen, so no line is taken for a headline.
    code.lines = {line("let x = 1", 0.03, 0.7), line("foo(bar);", 0.03, 0.7),
                  line("x => y + z_a", 0.03, 0.7)};
    const QStringList codeTags = H::tags(code, 6);
    ASSERT_TRUE(codeTags.contains("Code"));
    EXPECT_EQ(H::title(code, codeTags), "Code");
    code.kind = OrganizeInput::Kind::recording;
    EXPECT_FALSE(H::title(code, codeTags)) << H::title(code, codeTags).value_or("").toStdString();
    code.appNames = {"Terminal"};
    EXPECT_EQ(H::title(code, codeTags), "Terminal \u2014 Code");

    OrganizeInput tiny;
    tiny.windowTitle = "Ab.";
    EXPECT_FALSE(H::title(tiny, {}));
    tiny.windowTitle = "Quarterly numbers: draft";
    EXPECT_EQ(H::title(tiny, {}), "Quarterly numbers - draft");
}

TEST(OrganizeHeuristics, APageTitleBeatsTextReadOffThePictureAndNoTitleEndsInASeparator) {
    OrganizeInput page;
    page.appNames = {"Chromium"};
    page.windowTitle = "Acme account | Dana Reyes - Chromium";
    page.lines = {line("| Dana Reyes", 0.08, 0.02), line("Name", 0.03), line("Plan", 0.03), line("Save", 0.03)};
    EXPECT_EQ(H::title(page, {}), "Acme account | Dana Reyes");

    // Without a title to go by, a fragment cut at a separator loses the separator.
    page.windowTitle.reset();
    EXPECT_EQ(H::title(page, {}), "Chromium \u2014 Dana Reyes");
    page.lines = {line("| \u2014", 0.08, 0.02), line("Name", 0.03), line("Plan", 0.03), line("Save", 0.03)};
    EXPECT_FALSE(H::title(page, {})) << "nothing but separators is no title";

    // A recording's window title is its page's already.
    OrganizeInput recording;
    recording.kind = OrganizeInput::Kind::recording;
    recording.appNames = {"Chromium"};
    recording.windowTitle = "Acme account";
    EXPECT_EQ(H::title(recording, {}), "Acme account");
}

TEST(OrganizeHeuristics, ARecordingIsNeverNamedAfterTextReadOffItsFrames) {
    OrganizeInput take;
    take.kind = OrganizeInput::Kind::recording;
    take.appNames = {"zenity"};
    take.lines = {line("OSend welcome email R", 0.08, 0.02), line("Name", 0.03), line("Plan", 0.03),
                  line("Save", 0.03)};
    EXPECT_EQ(H::title(take, {}), "zenity walkthrough");
    take.duration = 60;
    EXPECT_EQ(H::summary(take, {}, std::nullopt), "A 1-minute recording in zenity.") << "nor described by it";
    take.windowTitle = "Acme Sync – Connection settings";
    EXPECT_EQ(H::title(take, {}), "Acme Sync – Connection settings");
    take.windowTitle.reset();
    take.appNames.clear();
    EXPECT_FALSE(H::title(take, {})) << "the take keeps the name it was given";
    take.kind = OrganizeInput::Kind::shot;
    EXPECT_EQ(H::title(take, {}), "OSend welcome email R") << "a still picture is read whole";
    EXPECT_TRUE(H::summary(take, {}, std::nullopt).value_or("").contains("OSend welcome email R"));
}

TEST(OrganizeHeuristics, Summaries) {
    OrganizeInput page;
    page.appNames = {"Safari"};
    page.url = "https://shop.example.com/pricing";
    page.lines = {line("Simple pricing", 0.08, 0.1), line("Starter plan", 0.03), line("Team plan", 0.03),
                  line("Contact sales", 0.03)};
    EXPECT_EQ(H::summary(page, {"Pricing", "Safari"}, std::nullopt),
              "A capture of shop.example.com of \u201CSimple pricing\u201D, about pricing. "
              "It reads \u201CStarter plan\u201D, \u201CTeam plan\u201D and \u201CContact sales\u201D.");

    OrganizeInput recording;
    recording.kind = OrganizeInput::Kind::recording;
    recording.duration = 120;
    recording.appNames = {"Xcode"};
    EXPECT_EQ(H::summary(recording, {"Xcode"}, std::nullopt), "A 2-minute recording in Xcode.");
    recording.clickedLabels = {"Run", "Stop"};
    EXPECT_EQ(H::summary(recording, {}, std::nullopt),
              "A 2-minute recording in Xcode. It clicks \u201CRun\u201D and \u201CStop\u201D.");
    recording.transcript = "Let's build it. Then run.";
    EXPECT_EQ(H::summary(recording, {}, std::nullopt),
              "A 2-minute recording in Xcode. It starts: \u201CLet's build it.\u201D");
    recording.duration = std::numeric_limits<double>::infinity();
    recording.transcript.reset();
    recording.clickedLabels.clear();
    EXPECT_EQ(H::summary(recording, {}, std::nullopt), "A recording in Xcode.");

    OrganizeInput empty;
    empty.kind = OrganizeInput::Kind::recording;
    EXPECT_FALSE(H::summary(empty, {}, std::nullopt));
    empty.kind = OrganizeInput::Kind::shot;
    EXPECT_EQ(H::summary(empty, {}, QString("Something")), "A screenshot.");
    empty.appNames = {"Excel"};
    EXPECT_EQ(H::summary(empty, {}, std::nullopt), "An Excel screenshot.");
    // A name read letter by letter takes the article of its first letter's name.
    for (const auto& [app, sentence] : {std::pair{"XTerm", "An XTerm screenshot."}, std::pair{"HTML Tidy", "An HTML Tidy screenshot."},
                                        std::pair{"URL Tool", "A URL Tool screenshot."}, std::pair{"Xcode", "An Xcode screenshot."}}) {
        empty.appNames = {QString::fromUtf8(app)};
        EXPECT_EQ(H::summary(empty, {}, std::nullopt), QString::fromUtf8(sentence)) << app;
    }

    // Marks text recognition misread from icons are never quoted as what the shot reads.
    OrganizeInput noisy;
    noisy.kind = OrganizeInput::Kind::shot;
    noisy.lines = {line("~ fE |:", 0.03), line("Team plan", 0.03), line("=| @ ;;", 0.03), line("| | i1l", 0.03)};
    EXPECT_EQ(H::summary(noisy, {}, std::nullopt), "A screenshot. It reads \u201CTeam plan\u201D.");
}

TEST(OrganizeInput, TextAndKinds) {
    OrganizeInput input;
    input.lines = {line("one"), line("two")};
    EXPECT_EQ(input.text(), "one\ntwo");
    EXPECT_EQ(OrganizeInput::kindFromRawValue("recording"), OrganizeInput::Kind::recording);
    EXPECT_FALSE(OrganizeInput::kindFromRawValue("Shot"));
    EXPECT_EQ(OrganizeInput::rawValue(OrganizeInput::Kind::shot), "shot");
}

} // namespace
} // namespace vistrel
