#include "Vistrel/editor/DurationLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/platform/linux/localmodel/LocalModelServer.h"
#include "Vistrel/platform/testing/FakeLanguageModel.h"
#include "Vistrel/studio/assistant/NiloAlwaysRule.h"
#include "Vistrel/studio/assistant/NiloAlwaysRun.h"
#include "Vistrel/studio/assistant/NiloEntryView.h"
#include "Vistrel/studio/assistant/NiloQuickRequests.h"
#include "Vistrel/studio/assistant/StudioSuggestions.h"
#include "Vistrel/studio/state/StudioState.h"
#include "VistrelCore/assistant/NiloContext.h"
#include "VistrelCore/planner/NiloPreview.h"
#include "VistrelCore/planner/RuleBasedPlanner.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/assistant/ReducedMotion.h"
#include "tests/support/ChatTestServer.h"
#include "tests/support/QStringPrinter.h"

#include "VistrelCore/assistant/ModelServerAddress.h"

#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"


#include <QThreadPool>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// An open sample project, the window's Studio state, settings in memory, and the step rows shown
// at once (as with reduced motion) so a proposal arrives without waiting for the reveal.
class NiloAssistantTest : public ::testing::Test {
protected:
    void SetUp() override {
        installStandardSettingsSuite(settings);
        model = fixture.open();
    }
    void TearDown() override {
        installStandardSettingsSuite(nullptr);
    }

    NiloAssistant& assistant() { return studio.assistant(); }
    const NiloEntry& last() { return assistant().history().back(); }
    // Sends a request and waits until the assistant is done with it. The plan is made on the
    // shared thread pool, behind the editor's own background work: on a loaded machine that
    // takes far longer than alone.
    void sendAndWait(const QString& request) {
        assistant().send(request, *model);
        ASSERT_TRUE(pumpUntil([this] { return !assistant().working(); }, 120'000)) << request.toStdString();
    }

    ReducedMotion reducedMotion;
    std::shared_ptr<InMemorySettingsSuite> settings = std::make_shared<InMemorySettingsSuite>();
    EditorFixture fixture;
    std::unique_ptr<EditorModel> model;
    StudioState studio;
};

TEST_F(NiloAssistantTest, APreviewedPlanIsAppliedAsOneNamedStepAndItsUndoRestoresTheFileExactly) {
    ASSERT_TRUE(model->sync().save(true));
    const QByteArray original = fileBytes(fixture.projectFile());
    const Project before = model->document().project();
    const std::int64_t revision = model->document().revision();

    sendAndWait(QStringLiteral("cut the pauses and make it vertical"));
    ASSERT_EQ(assistant().history().size(), 1u);
    ASSERT_EQ(last().state, NiloEntry::State::proposed) << last().result.value_or(QString()).toStdString();
    EXPECT_EQ(last().request, "cut the pauses and make it vertical");
    EXPECT_EQ(last().steps.size(), 2u);
    EXPECT_EQ(last().shown, 2);
    EXPECT_EQ(last().planner, NiloPlannerKind::builtIn);
    ASSERT_TRUE(last().totals);
    EXPECT_TRUE(last().totals->contains(QStringLiteral("cut in red"))) << last().totals->toStdString();
    ASSERT_TRUE(model->session().niloProposal()) << "the timeline and stage see the proposal";
    EXPECT_FALSE(model->session().niloProposal()->shownCuts.empty());
    EXPECT_EQ(model->document().revision(), revision) << "nothing changes before Apply";
    EXPECT_EQ(model->document().project(), before);

    const QUuid id = last().id;
    assistant().apply(id, *model);
    EXPECT_FALSE(assistant().pending());
    EXPECT_FALSE(model->session().niloProposal());
    EXPECT_EQ(last().state, NiloEntry::State::done);
    EXPECT_EQ(last().result, "Applied. One Undo reverses it.");
    EXPECT_EQ(last().undoSteps, 1);
    EXPECT_EQ(model->document().undoStack().size(), 1u);
    EXPECT_EQ(model->document().lastUndoName(), "Nilo: cut the pauses and make it vertical");
    EXPECT_EQ(model->document().project().look().aspect, AspectRatio::r9x16);
    EXPECT_LT(model->document().timeMap().outputDuration(), before.timeMap().outputDuration());
    EXPECT_TRUE(assistant().canUndo(id, *model));

    assistant().undo(id, *model);
    EXPECT_EQ(last().state, NiloEntry::State::undone);
    EXPECT_EQ(model->document().project(), before);
    ASSERT_TRUE(model->sync().save(true));
    EXPECT_EQ(fileBytes(fixture.projectFile()), original);
}

// The pauses the tidy suggestion names are the ones its plan cuts, also when its words are planned
// again (Adjust puts them back in the field): one figure, whichever way.
TEST_F(NiloAssistantTest, TheTidySuggestionsFigureIsWhatItsRequestCuts) {
    const Project project = model->document().project();
    const InputLog log = model->document().log();
    const std::optional<StudioSuggestion> tidy = StudioSuggestions::tidy(*model);
    ASSERT_TRUE(tidy && tidy->text.contains(QStringLiteral("of pauses")))
        << "the sample has long pauses to cut";
    double pauses = 0;
    for (const TimeRange& range : StudioSuggestions::remainingPauses(*model))
        pauses += range.duration();
    EXPECT_TRUE(tidy->text.contains(durationLabel(pauses))) << tidy->text.toStdString();

    const NiloPlan planned = RuleBasedPlanner::plan(tidy->request, project, log);
    EXPECT_EQ(planned.calls(), tidy->calls) << tidy->request.toStdString();
    const NiloPreview preview(planned, project, NiloContext(project, log));
    ASSERT_FALSE(preview.steps.empty());
    EXPECT_TRUE(
        preview.steps.front().summary.contains(QStringLiteral("(%1 in total)").arg(durationLabel(pauses))))
        << preview.steps.front().summary.toStdString() << " against " << tidy->text.toStdString();

    // The tidy chip and the timeline's wand beside the banner cut the same pauses.
    const NiloQuickRequests::Quick chip = NiloQuickRequests::quickRequests(project, log).front();
    ASSERT_EQ(chip.id, "tidy");
    const NiloPlan chipPlan = RuleBasedPlanner::plan(chip.request, project, log);
    ASSERT_FALSE(chipPlan.calls().empty()) << chip.request.toStdString();
    EXPECT_EQ(chipPlan.calls().front(), tidy->calls.front()) << chip.request.toStdString();
}

TEST_F(NiloAssistantTest, AdjustPutsTheRequestBackAndCancelDropsTheProposal) {
    int focusRequests = 0;
    QObject::connect(&assistant(), &NiloAssistant::draftFocusRequested, [&] { ++focusRequests; });
    sendAndWait(QStringLiteral("make it vertical"));
    ASSERT_EQ(last().state, NiloEntry::State::proposed);
    studio.setTab(StudioTab::story);
    assistant().adjust(last().id, *model);
    EXPECT_EQ(last().state, NiloEntry::State::cancelled);
    EXPECT_EQ(last().result, "Tell me what to change.");
    EXPECT_EQ(assistant().draft(), "make it vertical");
    EXPECT_EQ(studio.tab(), StudioTab::nilo);
    EXPECT_EQ(focusRequests, 1);
    EXPECT_FALSE(model->session().niloProposal());

    sendAndWait(QStringLiteral("make it vertical"));
    ASSERT_EQ(last().state, NiloEntry::State::proposed);
    assistant().cancel(last().id, *model);
    EXPECT_EQ(last().state, NiloEntry::State::cancelled);
    EXPECT_EQ(last().result, "Cancelled. Nothing changed.");
    EXPECT_FALSE(assistant().pending());
    EXPECT_FALSE(model->document().canUndo());
    assistant().apply(last().id, *model);
    EXPECT_FALSE(model->document().canUndo()) << "a dropped proposal cannot be applied";
}

TEST_F(NiloAssistantTest, RequestsThatEndWithoutAProposalSayWhy) {
    const struct {
        QString request;
        NiloEntry::State state;
        std::optional<QString> result;
    } cases[] = {
        {QStringLiteral("undo"), NiloEntry::State::reply, QStringLiteral("There's nothing to undo.")},
        {QStringLiteral("dance"), NiloEntry::State::reply, std::nullopt},
        // Beyond the built-in rules (no model here): said so, and no nearby change is planned.
        {QStringLiteral("polish the captions"), NiloEntry::State::reply,
         QStringLiteral("Polishing caption wording needs a language model: set one up in Settings › Assistant.")},
        {QStringLiteral("make a voiceover"), NiloEntry::State::done, QStringLiteral("Opened the voiceover script.")},
    };
    const std::int64_t revision = model->document().revision();
    for (const auto& c : cases) {
        sendAndWait(c.request);
        EXPECT_EQ(last().state, c.state) << c.request.toStdString();
        if (c.result) {
            EXPECT_EQ(last().result, c.result);
        }
        EXPECT_TRUE(last().result.has_value());
        EXPECT_FALSE(assistant().pending());
    }
    EXPECT_EQ(model->document().revision(), revision);
}

TEST_F(NiloAssistantTest, ARequestBlankOnceItsControlCharactersAreGoneAddsNothing) {
    const QString blanks[] = {
        QStringLiteral("   "),
        QStringLiteral("\x01\x02\x1b"),
        QStringLiteral(" \x07\t\x7f "),
        QString(QChar(0x9b)) + QChar(0) + QChar(0x85),
        QStringLiteral("\n\x0b\x1f\n"),
        QString(QChar(0x200b)) + QChar(0x202e) + QChar(0x2028),
    };
    for (const QString& blank : blanks) {
        assistant().send(blank, *model);
        EXPECT_TRUE(assistant().history().empty()) << "no bubble for " << blank.toStdString();
        EXPECT_FALSE(assistant().working());
    }
    sendAndWait(QStringLiteral("\x01add zooms\x02"));
    ASSERT_EQ(assistant().history().size(), 1u) << "words among the control characters still ask";
    const QString shown = last().request.value_or(QString());
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_FALSE(shown.contains(QChar(1)) || shown.contains(QChar(2))) << shown.toStdString();
}

TEST_F(NiloAssistantTest, ASecondRequestWhilePlanningOnlyShowsTheBusyToast) {
    assistant().send(QStringLiteral("make it vertical"), *model);
    assistant().send(QStringLiteral("make it square"), *model);
    EXPECT_EQ(assistant().history().size(), 1u);
    ASSERT_TRUE(studio.toast());
    EXPECT_EQ(studio.toast()->text, "Nilo is still working on the last request.");
    ASSERT_TRUE(pumpUntil([this] { return !assistant().working(); }));
    EXPECT_EQ(last().state, NiloEntry::State::proposed);
}

TEST_F(NiloAssistantTest, ANewRequestReplacesAWaitingProposal) {
    sendAndWait(QStringLiteral("make it vertical"));
    const QUuid first = last().id;
    sendAndWait(QStringLiteral("make it square"));
    EXPECT_EQ(assistant().entry(first)->state, NiloEntry::State::cancelled);
    EXPECT_EQ(assistant().entry(first)->result, "Replaced by your next request. Nothing changed.");
    ASSERT_TRUE(assistant().pending());
    EXPECT_EQ(assistant().pending()->entryID, last().id);
}

TEST_F(NiloAssistantTest, ApplyOnAnEditedProjectRebuildsThePreviewFirst) {
    sendAndWait(QStringLiteral("make it vertical"));
    const QUuid id = last().id;
    model->document().edit(QStringLiteral("Rename"), [](Project& project) { project.name = QStringLiteral("Renamed"); });
    assistant().apply(id, *model);
    EXPECT_EQ(last().state, NiloEntry::State::proposed);
    EXPECT_EQ(last().result, "The project changed since this preview, so I updated it. Check it, then Apply again.");
    EXPECT_EQ(model->document().undoStack().size(), 1u) << "nothing applied yet";
    assistant().apply(id, *model);
    EXPECT_EQ(last().state, NiloEntry::State::done);
    EXPECT_EQ(model->document().project().name, "Renamed") << "the later edit is kept";
    EXPECT_EQ(model->document().project().look().aspect, AspectRatio::r9x16);
}

TEST_F(NiloAssistantTest, ClosingTheWindowEndsTheRequestAndTheProposal) {
    sendAndWait(QStringLiteral("make it vertical"));
    const QUuid proposed = last().id;
    studio.close(*model);
    EXPECT_EQ(assistant().entry(proposed)->result, "Closed. Nothing changed.");
    EXPECT_FALSE(model->session().niloProposal());

    StudioState other;
    other.assistant().send(QStringLiteral("make it vertical"), *model);
    other.close(*model);
    EXPECT_EQ(other.assistant().history().back().state, NiloEntry::State::cancelled);
    EXPECT_EQ(other.assistant().history().back().result, "Stopped. Nothing changed.");
    EXPECT_FALSE(other.working());
    pumpUntil([] { return false; }, 200);
    EXPECT_EQ(other.assistant().history().back().state, NiloEntry::State::cancelled) << "the late plan is dropped";
}

TEST_F(NiloAssistantTest, ARequestTheModelPlannedSaysWhichModelPlannedIt) {
    auto fake = std::make_shared<FakeLanguageModel>();
    fake->name = QStringLiteral("llama3.2");
    fake->reply = {LanguageModel::Reply::Kind::answer, R"({"steps": [{"tool": "remove_pauses", "title": "Cut pauses"}]})"};
    assistant().setLanguageModel(fake);
    sendAndWait(QStringLiteral("cut the pauses and dance"));
    EXPECT_EQ(last().planner, NiloPlannerKind::onDeviceModel);
    EXPECT_EQ(NiloEntryView::plannerText(last()), "Planned by llama3.2 on this computer");
    sendAndWait(QStringLiteral("cut the pauses"));
    EXPECT_EQ(NiloEntryView::plannerText(last()), "Nilo's built-in rules") << "understood: the model is not asked";
    EXPECT_EQ(fake->requests.size(), 1u);

    NiloEntry entry;
    entry.planner = NiloPlannerKind::onDeviceModel;
    const struct {
        QString model, host, text;
    } cases[] = {{"", "", "Planned by a language model on this computer"},
                 {"qwen2.5", "gpu-box.lan", "Planned by qwen2.5 on gpu-box.lan"}};
    for (const auto& c : cases) {
        entry.model = c.model;
        entry.modelHost = c.host;
        EXPECT_EQ(NiloEntryView::plannerText(entry), c.text);
    }
}

TEST_F(NiloAssistantTest, ClosingTheWindowStopsAModelStillThinking) {
    testing::ChatTestServer server;
    server.route("/v1/models", testing::ChatTestServer::models({"llama3.2"}));
    server.route("/v1/chat/completions", {.hang = true});
    auto serverSettings = std::make_shared<InMemorySettingsSuite>();
    serverSettings->setText(ModelServerAddress::serverKey, server.address());
    assistant().setLanguageModel(std::make_shared<LocalModelServer>(serverSettings));
    assistant().send(QStringLiteral("cut the pauses and dance"), *model);
    ASSERT_TRUE(pumpUntil([&server] { return !server.requests("/v1/chat/completions").isEmpty(); }));
    studio.close(*model);
    EXPECT_FALSE(assistant().working());
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(3000)) << "the model's request ends well before its time-out";
}

TEST_F(NiloAssistantTest, AlwaysDoStoresARuleThatTheNextTakeApplies) {
    sendAndWait(QStringLiteral("make it vertical"));
    ASSERT_TRUE(last().canAlwaysDo);
    assistant().setAlwaysDo(true, last().id);
    assistant().apply(last().id, *model);
    EXPECT_EQ(last().result, "Applied. One Undo reverses it. I'll do this after every recording too (turn it off "
                             "in Settings › General).");
    const std::vector<NiloAlwaysRule> rules = NiloAlwaysRule::load();
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules.front().title, "Make it vertical (9:16) after recording");
    EXPECT_TRUE(rules.front().enabled);

    // The next take: a fresh package opened in a new window.
    EditorFixture nextTake;
    auto next = nextTake.open();
    StudioState window;
    window.setTab(StudioTab::props);
    NiloAlwaysRun::start(window, *next);
    ASSERT_TRUE(pumpUntil([&] { return !window.assistant().history().empty() && !window.working(); }));
    const NiloEntry& automatic = window.assistant().history().back();
    EXPECT_TRUE(automatic.automatic);
    EXPECT_EQ(automatic.state, NiloEntry::State::done);
    EXPECT_EQ(automatic.result,
              "Always do: make it vertical (9:16) after recording. Applied without a preview, as you asked; one Undo "
              "reverses it.");
    EXPECT_EQ(next->document().project().look().aspect, AspectRatio::r9x16);
    EXPECT_EQ(next->document().lastUndoName(), "Nilo: Make it vertical (9:16) after recording");
    EXPECT_EQ(window.tab(), StudioTab::nilo);
    EXPECT_TRUE(window.assistant().canUndo(automatic.id, *next));
}

TEST_F(NiloAssistantTest, StoredRulesThatDoNotReadAreKeptWhenANewRuleIsSaved) {
    const QByteArray stored =
        R"([{"id":"not a rule"},{"id":"8D2B1D0E-1D7A-4B8B-9E3C-2F6A1D3C4B5A","title":"Old after recording",)"
        R"("calls":[{"tool":"trim_edges","arguments":{}}],"enabled":false}])";
    settings->setData(QLatin1String(NiloAlwaysRule::settingsKey), stored);
    ASSERT_EQ(NiloAlwaysRule::load().size(), 1u);
    NiloPlan plan;
    plan.steps.emplace_back(QStringLiteral("Make it vertical"),
                            NiloCall{QStringLiteral("set_version"), {{QStringLiteral("format"), NiloValue(QStringLiteral("9:16"))}}});
    NiloAlwaysRule::remember(plan);
    const QByteArray saved = *settings->data(QLatin1String(NiloAlwaysRule::settingsKey));
    EXPECT_TRUE(saved.contains(R"({"id":"not a rule"})")) << "an element this version cannot read is kept";
    EXPECT_EQ(NiloAlwaysRule::load().size(), 2u);

    settings->setData(QLatin1String(NiloAlwaysRule::settingsKey), QByteArray("not json"));
    EXPECT_TRUE(NiloAlwaysRule::load().empty());
    NiloAlwaysRule::remember(plan);
    EXPECT_EQ(settings->data(QLatin1String(NiloAlwaysRule::unreadableKey)), QByteArray("not json"))
        << "a value that does not read at all is set aside, not lost";
    EXPECT_EQ(NiloAlwaysRule::load().size(), 1u);
}

} // namespace
} // namespace vistrel
