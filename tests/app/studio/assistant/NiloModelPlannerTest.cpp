#include "Vistrel/platform/linux/localmodel/LocalModelServer.h"
#include "Vistrel/platform/testing/FakeLanguageModel.h"
#include "Vistrel/studio/assistant/NiloModelPlanner.h"
#include "VistrelCore/assistant/NiloTool.h"
#include "tests/support/QStringPrinter.h"

#include "VistrelCore/library/RecordingPreset.h"
#include "VistrelCore/planner/RuleBasedPlanner.h"
#include "VistrelCore/assistant/ModelServerAddress.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "VistrelCore/recording/SampleProject.h"
#include "tests/support/ChatTestServer.h"

#include <QTcpServer>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class NiloModelPlannerTest : public ::testing::Test {
protected:
    NiloPlan plan(const QString& request) {
        return NiloModelPlanner::choose(request, sample.project, NiloContext(sample.project, sample.log), &model);
    }
    NiloPlan builtIn(const QString& request) {
        return RuleBasedPlanner::plan(request, sample.project, sample.log, NiloContext(sample.project, sample.log).timeMap.outputDuration());
    }

    SampleProject::Contents sample = SampleProject::build(RecordingPreset());
    FakeLanguageModel model;
};

TEST_F(NiloModelPlannerTest, WithoutAModelTheBuiltInPlanStandsUnchangedAndTheModelIsNotAsked) {
    model.isAvailable = false;
    const QString request = QStringLiteral("cut the pauses and dance");
    const NiloPlan planned = plan(request);
    EXPECT_EQ(planned, builtIn(request)) << "no note: there is nothing to explain when no model exists";
    EXPECT_FALSE(planned.understood);
    EXPECT_EQ(planned.planner, NiloPlannerKind::builtIn);
    EXPECT_TRUE(model.requests.empty());
    EXPECT_EQ(NiloModelPlanner::choose(request, sample.project, NiloContext(sample.project, sample.log), nullptr),
              builtIn(request));
}

TEST_F(NiloModelPlannerTest, AnUnderstoodRequestNeverReachesTheModel) {
    const NiloPlan planned = plan(QStringLiteral("cut the pauses and make it vertical"));
    EXPECT_TRUE(planned.understood);
    EXPECT_TRUE(model.requests.empty());
}

TEST_F(NiloModelPlannerTest, EachOutcomeOfTheModelGivesItsPlanOrTheBuiltInOneWithItsNote) {
    using Kind = LanguageModel::Reply::Kind;
    const QString request = QStringLiteral("cut the pauses and dance");
    const NiloPlan fallback = builtIn(request);
    ASSERT_FALSE(fallback.steps.empty());
    struct Case {
        LanguageModel::Reply reply;
        std::optional<QString> note; // none: the model's plan is taken
    };
    const std::vector<Case> cases{
        {{Kind::none, {}}, "The on-device model isn't available, so I used the built-in planner."},
        {{Kind::timedOut, {}}, "The on-device model took too long, so I used the built-in planner."},
        {{Kind::failed, "busy"}, "The on-device model couldn't plan this (busy), so I used the built-in planner."},
        {{Kind::answer, "{\"reply\": 3}"}, "The on-device model couldn't plan this (its answer wasn't a plan), so I used the built-in planner."},
        {{Kind::answer, R"({"steps": [{"tool": "dance", "title": "Dance"}]})"},
         "The on-device model had no plan, so I used the built-in planner."},
        {{Kind::answer, R"({"steps": [{"tool": "remove_pauses", "title": "Cut pauses"}]})"}, std::nullopt},
    };
    for (const Case& c : cases) {
        model.reply = c.reply;
        const NiloPlan planned = plan(request);
        SCOPED_TRACE(c.reply.text.toStdString());
        if (c.note) {
            NiloPlan expected = fallback;
            expected.notes.append(*c.note);
            EXPECT_EQ(planned, expected);
        } else {
            EXPECT_EQ(planned.planner, NiloPlannerKind::onDeviceModel);
            ASSERT_EQ(planned.steps.size(), 1u);
            EXPECT_EQ(planned.steps.front().call.tool, "remove_pauses");
        }
    }
    const LanguageModel::Request& asked = model.requests.back();
    EXPECT_TRUE(asked.prompt.endsWith(QStringLiteral("\n\nRequest: ") + request));
    EXPECT_TRUE(asked.instructions.contains(QStringLiteral("\n\nTools:\n- "))) << asked.instructions.toStdString();
    EXPECT_TRUE(asked.schema);
    EXPECT_EQ(asked.timeout, std::chrono::milliseconds(8000));
}

TEST_F(NiloModelPlannerTest, TheProjectIsDescribedWithEachClickedLabelOnce) {
    Project project = sample.project;
    InputLog log;
    for (const char* label : {" Save ", "Save", "", "Open"}) {
        ClickEvent click;
        click.element = UIElementInfo();
        click.element->label = QString::fromUtf8(label);
        log.clicks.push_back(click);
    }
    log.clicks.push_back(ClickEvent()); // no element
    const QStringList lines = NiloModelPlanner::contextText(project, NiloContext(project, log)).split(u'\n');
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Video length: ")));
    EXPECT_EQ(lines[2], project.media.camera ? lines[2] : QStringLiteral("Camera: none."));
    EXPECT_EQ(lines[4], QStringLiteral("Zooms: %1. Clicks: 5.").arg(project.timeline.zooms.size()));
    EXPECT_EQ(lines[5], "Clicked: Save, Open.");
    EXPECT_EQ(NiloModelPlanner::contextText(project, NiloContext(project, InputLog())).split(u'\n').size(), 5);
}

TEST_F(NiloModelPlannerTest, AToolLineListsItsArgumentsAndMarksTheOptionalOnes) {
    NiloParameter speed{QStringLiteral("speed"), NiloParameter::Kind::number(0.25, 4), true, QStringLiteral("How fast")};
    NiloParameter at{QStringLiteral("at"), NiloParameter::Kind::time(), false, QStringLiteral("Where")};
    EXPECT_EQ(NiloModelPlanner::parameterText(at), "at? (time like 1:21): Where");
    EXPECT_TRUE(NiloModelPlanner::parameterText(speed).startsWith(QStringLiteral("speed (number ")));
    static const std::vector<NiloParameter> none;
    static const std::vector<NiloParameter> two{speed, at};
    const NiloToolType bare{QStringLiteral("polish"), [] { return QStringLiteral("Tidies it."); }, [&]() -> const std::vector<NiloParameter>& { return none; }, {}};
    EXPECT_EQ(NiloModelPlanner::toolLine(bare), "- polish: Tidies it.");
    const NiloToolType full{QStringLiteral("set_speed"), [] { return QStringLiteral("Speeds up."); }, [&]() -> const std::vector<NiloParameter>& { return two; }, {}};
    EXPECT_EQ(NiloModelPlanner::toolLine(full),
              QStringLiteral("- set_speed: Speeds up. Arguments: ") + NiloModelPlanner::parameterText(speed) + QStringLiteral("; ") +
                  NiloModelPlanner::parameterText(at));
}

// The same paths with a model server of our own on 127.0.0.1: its answers are validated like any
// plan, and every way it can fail leaves the built-in plan with its note.
TEST_F(NiloModelPlannerTest, WithALocalModelServerItsPlanIsValidatedAndEachFailureFallsBack) {
    using testing::ChatTestServer;
    ChatTestServer server;
    server.route("/v1/models", ChatTestServer::models({"llama3.2"}));
    auto settings = std::make_shared<InMemorySettingsSuite>();
    settings->setText(ModelServerAddress::serverKey, server.address());
    LocalModelServer local(settings);
    const QString request = QStringLiteral("cut the pauses and dance");
    const NiloPlan fallback = builtIn(request);
    const QString couldNot = QStringLiteral("The on-device model couldn't plan this (%1), so I used the built-in planner.");
    const struct {
        const char* what;
        ChatTestServer::Response response;
        std::optional<QString> note; // none: the model's plan is taken
    } cases[] = {
        {"a plan", ChatTestServer::completion(R"({"steps": [{"tool": "remove_pauses", "title": "Cut pauses"}]})"),
         std::nullopt},
        {"a tool not in the registry",
         ChatTestServer::completion(R"({"steps": [{"tool": "run_shell", "title": "Delete files"}]})"),
         "The on-device model had no plan, so I used the built-in planner."},
        {"not a plan", ChatTestServer::completion(R"({"reply": 3})"), couldNot.arg("its answer wasn't a plan")},
        {"malformed JSON", {.body = "{\"choices\": ["}, couldNot.arg("its answer wasn't understood")},
        {"a server error", {.status = "500 Internal Server Error", .body = R"({"error": "out of memory"})"},
         couldNot.arg("out of memory")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.route("/v1/chat/completions", c.response);
        const NiloPlan planned =
            NiloModelPlanner::choose(request, sample.project, NiloContext(sample.project, sample.log), &local);
        if (c.note) {
            NiloPlan expected = fallback;
            expected.notes.append(*c.note);
            EXPECT_EQ(planned, expected);
        } else {
            EXPECT_EQ(planned.planner, NiloPlannerKind::onDeviceModel);
            ASSERT_EQ(planned.steps.size(), 1u);
            EXPECT_EQ(planned.steps.front().call.tool, "remove_pauses");
        }
    }

    // Without a server the built-in plan stands as it is.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        closedPort = probe.serverPort();
    }
    settings->setText(ModelServerAddress::serverKey, QStringLiteral("http://127.0.0.1:%1").arg(closedPort));
    EXPECT_EQ(NiloModelPlanner::choose(request, sample.project, NiloContext(sample.project, sample.log), &local), fallback);
}

} // namespace
} // namespace vistrel
