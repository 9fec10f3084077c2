// Caption lines translated by the language model server on this computer, against a chat server
// of our own on 127.0.0.1 that translates by rule: a few lines per question, an answer that drops,
// merges or splits lines refused and its lines asked again one by one, and a plain reason when no
// server runs.

#include "Vistrel/editor/writing/ModelCaptionTranslator.h"
#include "Vistrel/platform/linux/localmodel/LocalModelServer.h"
#include "VistrelCore/assistant/ModelServerAddress.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "VistrelCore/support/UserFacingError.h"
#include "tests/support/ChatTestServer.h"
#include "tests/support/QStringPrinter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

namespace vistrel {
namespace {

using testing::ChatTestServer;

const QByteArray chatPath = "/v1/chat/completions";

// The numbered lines of a question ("1. Hello").
QStringList askedLines(const QByteArray& body) {
    const QJsonArray messages =
        QJsonDocument::fromJson(body).object().value(QStringLiteral("messages")).toArray();
    const QString prompt = messages.last().toObject().value(QStringLiteral("content")).toString();
    static const QRegularExpression numbered(QStringLiteral("^\\d+\\. (.*)$"),
                                             QRegularExpression::MultilineOption);
    QStringList lines;
    for (const QRegularExpressionMatch& match : numbered.globalMatch(prompt))
        lines << match.captured(1);
    return lines;
}

// Translates each line into "ES <line>", except that a question of several lines holding "drop"
// loses its last line, one holding "merge" joins two lines into one with a line break, and a line
// "silence" alone gets an empty answer.
ChatTestServer::Response translateByRule(const QByteArray& body) {
    const QStringList lines = askedLines(body);
    QJsonArray answered;
    for (const QString& line : lines)
        answered.append(line == QStringLiteral("silence") && lines.size() == 1
                            ? QString()
                            : QStringLiteral("ES ") + line);
    if (lines.size() > 1 && lines.contains(QStringLiteral("drop"))) answered.removeLast();
    if (lines.size() > 1 && lines.contains(QStringLiteral("merge")))
        answered[0] = answered[0].toString() + u'\n' + answered[1].toString();
    const QString json =
        QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("lines"), answered}}).toJson());
    return ChatTestServer::completion(json);
}

class ModelCaptionTranslatorTest : public ::testing::Test {
protected:
    ModelCaptionTranslatorTest() {
        settings->setText(ModelServerAddress::serverKey, server.address());
        server.route("/v1/models", ChatTestServer::models({"llama3.2"}));
        server.answer(chatPath, translateByRule);
    }
    static std::vector<CaptionTranslator::Request> requests(const QStringList& texts) {
        std::vector<CaptionTranslator::Request> made;
        for (qsizetype i = 0; i < texts.size(); ++i)
            made.push_back({QString::number(i), texts[i]});
        return made;
    }
    // The answers by client id.
    static std::map<QString, QString> byID(const std::vector<CaptionLanguages::Answer>& answers) {
        std::map<QString, QString> found;
        for (const CaptionLanguages::Answer& answer : answers)
            found[answer.clientID.value_or(QString())] = answer.text;
        return found;
    }

    ChatTestServer server;
    std::shared_ptr<InMemorySettingsSuite> settings = std::make_shared<InMemorySettingsSuite>();
    std::shared_ptr<LocalModelServer> model = std::make_shared<LocalModelServer>(settings);
    ModelCaptionTranslator translator{model};
};

TEST_F(ModelCaptionTranslatorTest, LinesGoAFewAtATimeAndRefusedAnswersAreAskedAgainLineByLine) {
    EXPECT_EQ(translator.unavailableReason(), std::nullopt);
    const struct {
        const char* name;
        QStringList lines;
        std::map<QString, QString> expected;
        qsizetype questions;
    } cases[] = {
        {"ten lines in two questions",
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"},
         {{"0", "ES a"},
          {"1", "ES b"},
          {"2", "ES c"},
          {"3", "ES d"},
          {"4", "ES e"},
          {"5", "ES f"},
          {"6", "ES g"},
          {"7", "ES h"},
          {"8", "ES i"},
          {"9", "ES j"}},
         2},
        {"a dropped line",
         {"one", "drop", "three"},
         {{"0", "ES one"}, {"1", "ES drop"}, {"2", "ES three"}},
         4},
        {"merged lines", {"merge", "two"}, {{"0", "ES merge"}, {"1", "ES two"}}, 3},
        {"a line that stays empty", {"silence", "drop"}, {{"1", "ES drop"}}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = server.requests(chatPath).size();
        EXPECT_EQ(
            byID(translator.translate(QStringLiteral("en-US"), QStringLiteral("es"), requests(c.lines))),
            c.expected);
        EXPECT_EQ(server.requests(chatPath).size() - before, c.questions);
    }
    // The question names both languages and asks for as many lines as it sends.
    const QJsonObject last = QJsonDocument::fromJson(server.requests(chatPath).first()).object();
    const QString prompt = last.value(QStringLiteral("messages"))
                               .toArray()
                               .last()
                               .toObject()
                               .value(QStringLiteral("content"))
                               .toString();
    EXPECT_TRUE(prompt.contains(QStringLiteral("from English into Spanish"))) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains(QStringLiteral("exactly 8 strings"))) << prompt.toStdString();
}

TEST_F(ModelCaptionTranslatorTest, WithoutAServerItSaysWhatIsNeededAndTranslatesNothing) {
    settings->setText(ModelServerAddress::serverKey, QStringLiteral("http://127.0.0.1:1"));
    const std::optional<QString> reason = translator.unavailableReason();
    ASSERT_TRUE(reason);
    EXPECT_TRUE(reason->contains(QStringLiteral("No model server answers at http://127.0.0.1:1")))
        << reason->toStdString();
    EXPECT_TRUE(reason->contains(QStringLiteral("Settings › Assistant"))) << reason->toStdString();
    EXPECT_THROW(translator.translate(QStringLiteral("en"), QStringLiteral("fr"), requests({"Hello"})),
                 UserFacingError);
    EXPECT_TRUE(server.requests(chatPath).isEmpty());
}

} // namespace
} // namespace vistrel
