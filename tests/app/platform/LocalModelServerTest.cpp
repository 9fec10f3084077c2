// The local model server backend against a chat server of our own on 127.0.0.1: what each kind
// of answer becomes, streaming, time-outs and cancellation, the probe at first use, addresses off
// this computer, and prompts kept whole on this computer.

#include "Vistrel/platform/linux/localmodel/LocalModelServer.h"
#include "VistrelCore/assistant/ModelServerAddress.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/support/ChatTestServer.h"
#include "tests/support/QStringPrinter.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using testing::ChatTestServer;
using Kind = LanguageModel::Reply::Kind;

const QByteArray chatPath = "/v1/chat/completions";
const QByteArray modelsPath = "/v1/models";

class LocalModelServerTest : public ::testing::Test {
protected:
    LocalModelServerTest() {
        settings->setText(ModelServerAddress::serverKey, server.address());
        server.route(modelsPath, ChatTestServer::models({"llama3.2", "qwen2.5"}));
    }

    LanguageModel::Request request(const QString& prompt = QStringLiteral("Say hello")) const {
        LanguageModel::Request ask;
        ask.instructions = QStringLiteral("You are a test.");
        ask.prompt = prompt;
        ask.timeout = std::chrono::milliseconds(2000);
        return ask;
    }
    QJsonObject lastBody() const {
        return QJsonDocument::fromJson(server.requests(chatPath).value(server.requests(chatPath).size() - 1)).object();
    }

    ChatTestServer server;
    std::shared_ptr<InMemorySettingsSuite> settings = std::make_shared<InMemorySettingsSuite>();
    LocalModelServer model{settings};
};

TEST_F(LocalModelServerTest, EachKindOfAnswerBecomesItsReply) {
    const QJsonObject toolCall{{"id", "1"}, {"type", "function"},
                               {"function", QJsonObject{{"name", "delete_files"}, {"arguments", "{}"}}}};
    const QJsonObject toolMessage{{"role", "assistant"}, {"content", QJsonValue::Null}, {"tool_calls", QJsonArray{toolCall}}};
    const QByteArray toolReply =
        QJsonDocument(QJsonObject{{"choices", QJsonArray{QJsonObject{{"message", toolMessage}}}}}).toJson();
    const struct {
        const char* what;
        ChatTestServer::Response response;
        bool json;
        Kind kind;
        QString text;
    } cases[] = {
        {"plain answer", ChatTestServer::completion("  Hello there. "), false, Kind::answer, "Hello there."},
        {"fenced JSON", ChatTestServer::completion("Here:\n```json\n{\"steps\": []}\n```"), true, Kind::answer,
         "{\"steps\": []}"},
        {"malformed JSON", {.body = "{\"choices\": [{\"message\": "}, false, Kind::failed, "its answer wasn't understood"},
        {"no message", {.body = "{\"choices\": []}"}, false, Kind::failed, "its answer wasn't understood"},
        {"empty answer", ChatTestServer::completion("   "), false, Kind::failed, "its answer was empty"},
        {"server error with a reason",
         {.status = "500 Internal Server Error", .body = "{\"error\": {\"message\": \"model crashed\"}}"}, false,
         Kind::failed, "model crashed"},
        {"server error without one", {.status = "500 Internal Server Error", .body = "oops"}, false, Kind::failed,
         "the server answered with error 500"},
        {"a tool call", {.body = toolReply}, false, Kind::failed, "it tried to run a tool of its own"},
        {"too late", [] { auto r = ChatTestServer::completion("late"); r.delayMs = 3000; return r; }(), false,
         Kind::timedOut, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.route(chatPath, c.response);
        LanguageModel::Request ask = request();
        if (c.json) ask.schema = QJsonObject{{"type", "object"}};
        const LanguageModel::Reply reply = model.respond(ask);
        EXPECT_EQ(reply.kind, c.kind);
        EXPECT_EQ(reply.text, c.text);
    }
    EXPECT_EQ(server.requests(modelsPath).size(), 1) << "the model list is asked once, then kept";
}

TEST_F(LocalModelServerTest, TheRequestNamesTheModelTheTemperatureAndTheSchema) {
    server.route(chatPath, ChatTestServer::completion("{}"));
    const struct {
        QString stored;
        QString asked;
    } cases[] = {{"", "llama3.2"}, {"qwen2.5", "qwen2.5"}, {"gone-model", "llama3.2"}};
    for (const auto& c : cases) {
        settings->setText(ModelServerAddress::modelKey, c.stored);
        LanguageModel::Request ask = request();
        ask.schema = QJsonObject{{"type", "object"}, {"required", QJsonArray{"steps"}}};
        ASSERT_EQ(model.respond(ask).kind, Kind::answer);
        const QJsonObject body = lastBody();
        EXPECT_EQ(body["model"].toString(), c.asked);
        EXPECT_EQ(model.modelName(), c.asked);
        EXPECT_DOUBLE_EQ(body["temperature"].toDouble(), 0.2);
        EXPECT_FALSE(body["stream"].toBool());
        EXPECT_EQ(body["response_format"]["json_schema"]["schema"].toObject(), *ask.schema);
        const QJsonArray messages = body["messages"].toArray();
        ASSERT_EQ(messages.size(), 2);
        EXPECT_EQ(messages[0]["role"].toString(), "system");
        EXPECT_TRUE(messages[0]["content"].toString().startsWith("You are a test.\n\nAnswer with one JSON object only"));
        EXPECT_EQ(messages[1]["content"].toString(), "Say hello");
    }
}

TEST_F(LocalModelServerTest, AServerOnThisComputerGetsThePromptWhole) {
    // A caption translation must carry the address said in the narration, not "•••".
    server.route(chatPath, ChatTestServer::completion("ok"));
    const QString prompt = QStringLiteral("Write to ann@example.com or call +1 415 555 0100 at 1:21");
    ASSERT_EQ(model.respond(request(prompt)).kind, Kind::answer);
    EXPECT_EQ(lastBody()["messages"][1]["content"].toString(), prompt);
}

TEST_F(LocalModelServerTest, AStreamedAnswerShowsItsProgressAndEndsWithTheWholeText) {
    server.route(chatPath, ChatTestServer::stream({"Open ", "the ", "Save menu."}));
    QStringList seen;
    LanguageModel::Request ask = request();
    ask.progress = [&seen](const QString& partial) { seen.append(partial); };
    const LanguageModel::Reply reply = model.respond(ask);
    EXPECT_EQ(reply.kind, Kind::answer);
    EXPECT_EQ(reply.text, "Open the Save menu.");
    EXPECT_EQ(seen, (QStringList{"Open ", "Open the ", "Open the Save menu."}));
    EXPECT_TRUE(lastBody()["stream"].toBool());

    // A stream that breaks off into garbage fails, and one that ignores "stream" still answers.
    ChatTestServer::Response broken = ChatTestServer::stream({"Open "});
    broken.pieces.insert(1, "data: {not json\n\n");
    server.route(chatPath, broken);
    EXPECT_EQ(model.respond(ask).kind, Kind::failed);
    server.route(chatPath, ChatTestServer::completion("Whole answer"));
    EXPECT_EQ(model.respond(ask).text, "Whole answer");

    // A stream that closes before its "[DONE]" is cut off, however whole its text looks.
    ChatTestServer::Response cut = ChatTestServer::stream({"Open ", "the ", "Save menu."});
    cut.pieces.removeLast();
    server.route(chatPath, cut);
    const LanguageModel::Reply cutReply = model.respond(ask);
    EXPECT_EQ(cutReply.kind, Kind::failed);
    EXPECT_EQ(cutReply.text, "its answer was cut off");
}

TEST_F(LocalModelServerTest, CancellingStopsAWaitingRequestAtOnce) {
    server.route(chatPath, {.hang = true});
    LanguageModel::Request ask = request();
    ask.timeout = std::chrono::milliseconds(20000);
    QElapsedTimer clock;
    clock.start();
    ask.cancelled = [&clock] { return clock.elapsed() > 100; };
    const LanguageModel::Reply reply = model.respond(ask);
    EXPECT_EQ(reply.kind, Kind::failed);
    EXPECT_EQ(reply.text, "cancelled");
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST_F(LocalModelServerTest, NothingIsAskedUntilFirstUseAndAMissingServerIsSimplyUnavailable) {
    EXPECT_TRUE(server.requests(modelsPath).isEmpty()) << "making the backend asks nothing";
    EXPECT_TRUE(model.available());
    EXPECT_EQ(server.requests(modelsPath).size(), 1);

    quint16 closedPort = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        closedPort = probe.serverPort();
    }
    settings->setText(ModelServerAddress::serverKey, QStringLiteral("http://127.0.0.1:%1").arg(closedPort));
    EXPECT_FALSE(model.available());
    EXPECT_EQ(model.respond(request()).kind, Kind::none);
    EXPECT_FALSE(model.models().problem.isEmpty());

    const struct {
        QString listing;
        QString problem;
    } lists[] = {{"{\"data\": []}", "The model server has no models yet."},
                 {"[1, 2]", "The model server's list of models wasn't understood."}};
    settings->setText(ModelServerAddress::serverKey, server.address());
    for (const auto& c : lists) {
        server.route(modelsPath, {.body = c.listing.toUtf8()});
        EXPECT_EQ(model.models().problem, c.problem);
    }
}

TEST_F(LocalModelServerTest, AnAddressOffThisComputerIsUsedOnlyOnceItsHostIsConfirmed) {
    // The test server answers on loopback only, so the request must never be tried: a refused
    // host reports no model at once, without asking anyone.
    const QString elsewhere = QStringLiteral("http://models.example.invalid:%1").arg(server.port());
    settings->setText(ModelServerAddress::serverKey, elsewhere);
    EXPECT_FALSE(model.available());
    EXPECT_EQ(model.respond(request()).kind, Kind::none);
    EXPECT_TRUE(model.models().names.isEmpty());
    EXPECT_TRUE(model.remoteHost().isEmpty());
    settings->setText(ModelServerAddress::confirmedHostKey, QStringLiteral("models.example.invalid"));
    EXPECT_EQ(model.remoteHost(), "models.example.invalid");
    EXPECT_TRUE(server.requests(modelsPath).isEmpty());
    EXPECT_TRUE(server.requests(chatPath).isEmpty());
}

} // namespace
} // namespace vistrel
