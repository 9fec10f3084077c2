// What the organiser asks the language model and how it reads the answer: nothing private enters
// the prompt, and an answer is taken line by line with every title and summary checked.

#include "Vistrel/library/OrganizeModel.h"
#include "Vistrel/platform/testing/FakeLanguageModel.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

OrganizeInput privateRecording() {
    OrganizeInput input;
    input.kind = OrganizeInput::Kind::recording;
    input.appNames = {"Firefox", "Terminal", "Files", "Mail"};
    input.windowTitle = QStringLiteral("Inbox — ann.lee@example.com");
    input.url = QStringLiteral("https://app.example.com/reset?token=9f8e7d6c#step2");
    input.lines = {{QStringLiteral("Billing settings"), 0.08, 0.1},
                   {QStringLiteral("api_key: sk-live-4242abcd"), 0.03, 0.5}};
    input.transcript = QStringLiteral("now type password: hunter22 and mail bob@example.org");
    input.duration = 41.5;
    input.clickedLabels = {"Save", "Send to carol@example.net"};
    return input;
}

TEST(OrganizeModelTest, ThePromptCarriesNoPersonalDataOrSecrets) {
    const QString prompt = OrganizeModel::prompt(privateRecording(), true);
    for (const char* secret : {"ann.lee@example.com", "token=", "9f8e7d6c", "sk-live-4242abcd", "hunter22",
                               "bob@example.org", "carol@example.net"})
        EXPECT_FALSE(prompt.contains(QString::fromUtf8(secret))) << secret;
    for (const char* line :
         {"Item: a screen recording\nApp: Firefox, Terminal, Files\n", "Window: Inbox — ",
          "Web page: https://app.example.com/reset\n", "Length: 42 seconds",
          "Text on screen:\nBilling settings\n", "Spoken:\nnow type password: ", "Clicked: Save, Send to ",
          "\n\nDescribe this item for a personal library.",
          "\nTitle: <a short descriptive name, 2 to 6 words, no quotes, no date>",
          "\nTags: <up to 3 of: Settings, Billing, Pricing, Error, Code, Chart, Login, Dashboard, "
          "Email, Chat, Calendar, Form, Terminal, Document; or none>"})
        EXPECT_TRUE(prompt.contains(QString::fromUtf8(line))) << line;
    EXPECT_FALSE(OrganizeModel::prompt(privateRecording(), false).contains(QStringLiteral("Title:")));
}

TEST(OrganizeModelTest, AnswersAreReadLineByLineAndEachPartIsChecked) {
    const QString summary12 = QStringLiteral("Twelve chars");
    struct Case {
        const char* what;
        QString answer;
        bool wantsTitle;
        std::optional<OrganizeModel::Reply> expected;
    };
    const Case cases[] = {
        {"bold labels",
         "**Title:** Billing page tour\n**Summary:** Shows the billing page.\nTags: billing, CODE, Garden",
         true, OrganizeModel::Reply{"Billing page tour", "Shows the billing page.", {"Billing", "Code"}}},
        {"title not wanted", "Title: Billing page tour\nSummary: Shows the billing page.", false,
         OrganizeModel::Reply{std::nullopt, "Shows the billing page.", {}}},
        {"default shot title", "Title: Shot 2026-12-19 at 13.49.47\nSummary: Shows the billing page.", true,
         OrganizeModel::Reply{std::nullopt, "Shows the billing page.", {}}},
        {"two characters", "Title: Ok\nSummary: Shows the billing page.", true,
         OrganizeModel::Reply{std::nullopt, "Shows the billing page.", {}}},
        {"private title", "Title: Mail to ann@example.com\nSummary: Shows the billing page.", true,
         OrganizeModel::Reply{std::nullopt, "Shows the billing page.", {}}},
        {"11 characters", "Title: Billing page tour\nSummary: Eleven char", true,
         OrganizeModel::Reply{"Billing page tour", std::nullopt, {}}},
        {"12 characters", "Summary: " + summary12, true, OrganizeModel::Reply{std::nullopt, summary12, {}}},
        {"400 characters", "Summary: " + QString(400, u'a'), true,
         OrganizeModel::Reply{std::nullopt, QString(400, u'a'), {}}},
        {"401 characters", "Title: Billing page tour\nSummary: " + QString(401, u'a'), true,
         OrganizeModel::Reply{"Billing page tour", std::nullopt, {}}},
        {"curly quotes", "Summary: \u201CShows the billing page.\u201D", true,
         OrganizeModel::Reply{std::nullopt, "Shows the billing page.", {}}},
        {"more than three tags", "Summary: Shows the billing page.\nTags: Login, Code, Form, Chart", true,
         OrganizeModel::Reply{std::nullopt, "Shows the billing page.", {"Login", "Code", "Form"}}},
        {"tags alone", "Tags: Billing, Code", true, std::nullopt},
        {"nothing usable", "I cannot help with that.", true, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OrganizeModel::parseReply(c.answer, c.wantsTitle), c.expected) << c.what;
}

TEST(OrganizeModelTest, OnlyAnAnswerInTimeCountsAndTheModelIsAskedWithTheInstructions) {
    FakeLanguageModel model;
    model.reply = {LanguageModel::Reply::Kind::answer,
                   QStringLiteral("Title: Billing page tour\nSummary: Shows the billing page.")};
    ASSERT_TRUE(OrganizeModel::ask(model, privateRecording(), true));
    ASSERT_EQ(model.requests.size(), 1u);
    EXPECT_EQ(model.requests[0].instructions, OrganizeModel::instructions());
    EXPECT_EQ(model.requests[0].timeout, OrganizeModel::kTimeout);
    for (const LanguageModel::Reply::Kind kind :
         {LanguageModel::Reply::Kind::timedOut, LanguageModel::Reply::Kind::failed,
          LanguageModel::Reply::Kind::none}) {
        model.reply.kind = kind;
        EXPECT_FALSE(OrganizeModel::ask(model, privateRecording(), true));
    }
    model.isAvailable = false;
    model.reply.kind = LanguageModel::Reply::Kind::answer;
    EXPECT_FALSE(OrganizeModel::ask(model, privateRecording(), true));
    EXPECT_EQ(model.requests.size(), 4u) << "an unavailable model is not asked";
}

} // namespace
} // namespace vistrel
