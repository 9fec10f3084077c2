#include "core/tools/ToolTestSupport.h"

#include "VistrelCore/assistant/NiloPlan.h"
#include "VistrelCore/assistant/NiloPlanValidator.h"
#include "VistrelCore/assistant/NiloRawPlan.h"

#include <QJsonDocument>

using namespace vistrel;
using namespace vistrel::testing;

namespace {

NiloRawPlan::Step rawStep(const char* tool, std::vector<NiloRawPlan::Argument> arguments = {},
                          std::optional<QString> title = std::nullopt) {
    return {QString::fromUtf8(tool), title, arguments.empty() ? std::nullopt : std::optional(arguments)};
}

NiloRawPlan::Step acceptable() { return rawStep("set_shadow", {{"style", "soft"}}); }

} // namespace

TEST(NiloRawPlan, ReadingIsStrictInTypesAndLenientInKeys) {
    struct Case {
        const char* json;
        bool readable;
    };
    const std::vector<Case> cases = {
        {R"({"steps": []})", true},
        {R"({"reply": "Try again"})", false},
        {R"({"steps": [{"tool": "cut_range", "arguments": null, "title": null}]})", true},
        {R"({"steps": [{"tool": "cut_range"}]})", true},
        {R"({"steps": [{"tool": "cut_range", "arguments": [{"name": "start", "value": 2}]}]})", false},
        {R"({"steps": [{"tool": "cut_range", "arguments": [{"name": "start", "value": true}]}]})", false},
        {R"({"steps": [{"tool": "cut_range", "arguments": {"name": "start", "value": "2"}}]})", false},
        {R"({"confidence": 0.9, "steps": [{"tool": "x", "why": 1, "arguments": [{"name": "a", "value": "b", "n": 3}]}]})", true},
        {R"({"steps": [{"title": "no tool"}]})", false},
        {R"({"steps": [], "reply": 3})", false},
        {R"([])", false},
        {R"({"steps": [)", false},
    };
    for (const Case& c : cases) EXPECT_EQ(NiloRawPlan::fromJson(QByteArray(c.json)).has_value(), c.readable) << c.json;

    const auto plan = NiloRawPlan::fromJson(QByteArray(R"({"steps": [{"tool": "cut_range", "title": null}]})"));
    ASSERT_TRUE(plan);
    EXPECT_FALSE(plan->reply);
    EXPECT_FALSE(plan->steps[0].title);
    EXPECT_FALSE(plan->steps[0].arguments);
}

TEST(NiloRawPlan, WritesOnlyPresentKeys) {
    const NiloRawPlan plan{std::nullopt, {rawStep("trim_edges")}};
    const QJsonObject json = plan.toJson();
    EXPECT_FALSE(json.contains("reply"));
    EXPECT_FALSE(json["steps"].toArray()[0].toObject().contains("title"));
    EXPECT_EQ(NiloRawPlan::fromJson(json), plan);
}

TEST(NiloPlan, JsonAndPlannerKind) {
    LanguageScope english;
    const NiloPlan plan{" cut it ", NiloPlannerKind::onDeviceModel, {NiloStep(call("trim_edges"))}, {"a note"}, true, "hi"};
    EXPECT_EQ(NiloPlan::fromJson(plan.toJson()), plan);
    QJsonObject badKind = plan.toJson();
    badKind["planner"] = "BuiltIn";
    EXPECT_FALSE(NiloPlan::fromJson(badKind));
    QJsonObject noReply = plan.toJson();
    noReply.remove("reply");
    EXPECT_TRUE(NiloPlan::fromJson(noReply));
    EXPECT_EQ(plan.steps[0].title, "Trim a slow start and end");
}

TEST(NiloPlan, NeededServicesInOrderOfFirstNeed) {
    LanguageScope english;
    const Project project = fixtureProject();
    const NiloContext context(project, InputLog{});
    const NiloPlan plan{"", NiloPlannerKind::builtIn,
                        {NiloStep(call("remove_fillers")), NiloStep(call("remove_pauses")), NiloStep(call("captions", {{"on", true}})),
                         NiloStep(call("voiceover")), NiloStep(call("cut_range", {{"start", 9}}))},
                        {}, true, std::nullopt};
    EXPECT_EQ(plan.neededServices(project, context), (std::vector{NiloService::transcribe, NiloService::audioLevels}));
    const NiloPlan onlyVoiceover{"", NiloPlannerKind::builtIn, {NiloStep(call("voiceover"))}, {}, true, std::nullopt};
    EXPECT_TRUE(onlyVoiceover.neededServices(project, context).empty());
}

TEST(NiloPlan, PrivacyKinds) {
    const auto defaults = PIIDetector::defaultKinds();
    NiloPlan plan{"", NiloPlannerKind::builtIn, {NiloStep(call("privacy_blur", {{"kinds", "money, email"}}))}, {}, true, {}};
    auto expected = defaults;
    expected.insert(PIIDetector::Kind::money);
    EXPECT_EQ(plan.privacyKinds(), expected);
    plan.steps = {NiloStep(call("privacy_blur", {{"kinds", "Emails"}}))};
    EXPECT_EQ(plan.privacyKinds(), defaults);
}

TEST(NiloPlanValidator, KeepsTwelveSteps) {
    LanguageScope english;
    NiloRawPlan raw;
    for (int i = 0; i < 13; ++i) raw.steps.push_back(acceptable());
    NiloPlan plan = NiloPlanValidator::validate(raw, "r", NiloPlannerKind::onDeviceModel);
    EXPECT_EQ(plan.steps.size(), 12u);
    EXPECT_EQ(plan.notes, QStringList{"Only the first 12 steps were kept."});

    raw.steps.resize(12);
    raw.steps.push_back(rawStep("no_such_tool"));
    plan = NiloPlanValidator::validate(raw, "r", NiloPlannerKind::onDeviceModel);
    EXPECT_EQ(plan.notes, QStringList{"Only the first 12 steps were kept."});

    raw.steps.clear();
    for (int i = 0; i < 5; ++i) raw.steps.push_back(rawStep("nope"));
    for (int i = 0; i < 12; ++i) raw.steps.push_back(acceptable());
    plan = NiloPlanValidator::validate(raw, "r", NiloPlannerKind::onDeviceModel);
    EXPECT_EQ(plan.steps.size(), 12u);
    EXPECT_EQ(plan.notes.size(), 5);
}

TEST(NiloPlanValidator, NotesAndArguments) {
    LanguageScope english;
    struct Case {
        NiloRawPlan::Step step;
        std::optional<NiloCall> kept;
        QStringList notes;
    };
    const std::vector<Case> cases = {
        {rawStep(" Cut_Range ", {{"start", "0:10"}, {"end", "14"}}), call("cut_range", {{"start", 10}, {"end", 14}}), {}},
        {rawStep(" Cut Range "), std::nullopt, {"Dropped “ Cut Range ”: Nilo has no such tool."}},
        {rawStep("cut_range", {{"Start", "1"}, {"start", "1"}, {"end", "3"}}), call("cut_range", {{"start", 1}, {"end", 3}}),
         {"Ignored “Start” for cut_range: it has no such argument."}},
        {rawStep("cut_range", {{"start", "NULL"}, {"end", "3"}}), std::nullopt, {"Dropped cut_range: cut_range needs “start”."}},
        {rawStep("add_zoom", {{"at", "n/a"}, {"scale", "default"}, {"target", "   "}, {" length\t", "2"}}),
         call("add_zoom", {{"length", 2}}), {}},
        {rawStep("add_zoom", {{"scale", "9"}}), call("add_zoom"),
         {"Ignored “scale” for add_zoom: “scale” of add_zoom must be from 1.1 to 4 (got “9”)."}},
        {rawStep("cut_range", {{"start", "5"}, {"start", "1"}, {"end", "3"}}), call("cut_range", {{"start", 1}, {"end", 3}}), {}},
        {rawStep("cut_range", {{"start", "5"}, {"end", "3"}}), std::nullopt, {"Dropped cut_range: The cut must end after it starts."}},
    };
    for (const Case& c : cases) {
        const NiloPlan plan = NiloPlanValidator::validate(NiloRawPlan{std::nullopt, {c.step}}, "r", NiloPlannerKind::onDeviceModel);
        EXPECT_EQ(plan.notes, c.notes) << c.step.tool.toStdString();
        ASSERT_EQ(plan.steps.size(), c.kept ? 1u : 0u) << c.step.tool.toStdString();
        if (c.kept) {
            EXPECT_EQ(plan.steps[0].call, *c.kept);
        }
        EXPECT_EQ(plan.understood, c.kept.has_value());
    }
}

TEST(NiloPlanValidator, TitlesRepliesAndRequest) {
    LanguageScope english;
    const QString longTitle(120, QLatin1Char('x'));
    NiloRawPlan raw{QStringLiteral("  Ask me about cuts  "), {rawStep("set_shadow", {{"style", "soft"}}, longTitle),
                                                                rawStep("set_shadow", {{"style", "hard"}}, QStringLiteral("   "))}};
    NiloPlan plan = NiloPlanValidator::validate(raw, "  the request ", NiloPlannerKind::onDeviceModel);
    EXPECT_EQ(plan.steps[0].title, longTitle.left(90));
    EXPECT_EQ(plan.steps[1].title, "Use a hard shadow");
    EXPECT_FALSE(plan.reply);
    EXPECT_EQ(plan.request, "  the request ");

    raw.steps = {rawStep("nope")};
    plan = NiloPlanValidator::validate(raw, "r", NiloPlannerKind::onDeviceModel);
    EXPECT_EQ(plan.reply, "Ask me about cuts");
    EXPECT_FALSE(plan.understood);
    raw.reply = QStringLiteral("  \n");
    EXPECT_FALSE(NiloPlanValidator::validate(raw, "r", NiloPlannerKind::onDeviceModel).reply);
    const NiloPlan empty = NiloPlanValidator::validate(NiloRawPlan{}, "r", NiloPlannerKind::builtIn);
    EXPECT_TRUE(empty.steps.empty() && empty.notes.isEmpty() && !empty.understood && !empty.reply);
}

TEST(NiloPlanValidator, ReadsAModelReplyEndToEnd) {
    LanguageScope english;
    const QByteArray json = R"({"reply": "ok", "steps": [
        {"tool": "remove_pauses", "arguments": [{"name": "preset", "value": "Tight"}]},
        {"tool": "set_version", "title": "Vertical", "arguments": [{"name": "format", "value": "9:16"}]},
        {"tool": "dance"}]})";
    const auto raw = NiloRawPlan::fromJson(json);
    ASSERT_TRUE(raw);
    const NiloPlan plan = NiloPlanValidator::validate(*raw, "cut the pauses and make it vertical", NiloPlannerKind::onDeviceModel);
    ASSERT_EQ(plan.steps.size(), 2u);
    EXPECT_EQ(plan.steps[0].call.description(), "remove_pauses(preset: tight)");
    EXPECT_EQ(plan.steps[0].title, "Cut the pauses (tight)");
    EXPECT_EQ(plan.steps[1].title, "Vertical");
    EXPECT_EQ(plan.notes, QStringList{"Dropped “dance”: Nilo has no such tool."});
    EXPECT_FALSE(plan.reply);
}
