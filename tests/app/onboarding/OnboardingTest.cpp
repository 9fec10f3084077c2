// The welcome tour: when it opens by itself and from the Help menu, what finishing and skipping
// store, its keys and steps, the capability rows, and the trial's tasks: the answer to a request
// and a five-second take that borrows the recorder and gives its settings back.

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/onboarding/OnboardingIntro.h"
#include "Vistrel/onboarding/OnboardingPermissions.h"
#include "Vistrel/onboarding/OnboardingPresenter.h"
#include "Vistrel/onboarding/OnboardingProgress.h"
#include "Vistrel/onboarding/OnboardingSheet.h"
#include "Vistrel/onboarding/OnboardingTrial.h"
#include "Vistrel/onboarding/OnboardingTryIt.h"
#include "Vistrel/platform/testing/FakeCaptureDevices.h"
#include "Vistrel/platform/testing/FakePermissionProbes.h"
#include "Vistrel/recording/RecordingController.h"
#include "Vistrel/recording/hud/RecordingPill.h"
#include "Vistrel/services/AppState.h"
#include "Vistrel/services/Permissions.h"
#include "Vistrel/shell/HubWindow.h"
#include "Vistrel/shell/ShellApplication.h"
#include "Vistrel/shell/ShellCommands.h"
#include "Vistrel/shell/Toast.h"
#include "VistrelCore/library/ProjectType.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include "tests/app/recording/FakeScreenSource.h"
#include "tests/app/studio/sheets/SheetTestSupport.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/QStringPrinter.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

struct Capabilities {
    std::shared_ptr<FakePermissionProbes> probes = std::make_shared<FakePermissionProbes>();
    Permissions permissions{probes};
    explicit Capabilities(std::map<PermissionKind, bool> granted = {{PermissionKind::screen, true}}) {
        probes->granted = std::move(granted);
        permissions.refresh();
    }
};

VButton* button(QWidget* root, const QString& id) {
    for (VButton* found : root->findChildren<VButton*>(id))
        if (!found->isHidden()) return found;
    return nullptr;
}

// A sheet over nothing, with still art so the steps are settled at once.
struct SheetFixture {
    std::shared_ptr<InMemorySettingsSuite> settings = std::make_shared<InMemorySettingsSuite>();
    AppState state{settings, false, nullptr, {.createSampleProject = [] { return QString(); }, .importArchive = {}}};
    Capabilities capabilities;
    RecordingController recorder{{}};
    OnboardingSheet sheet{state, capabilities.permissions, {.recorder = &recorder}, OnboardingIntro::Motion::reduced};
    SheetFixture() {
        sheet.setAttribute(Qt::WA_DontShowOnScreen);
        sheet.show();
        QApplication::processEvents();
    }
};

TEST(OnboardingTest, ItOpensAtTheFirstLaunchOnlyUntilFinished) {
    struct Case {
        const char* name;
        std::optional<QString> stored;
        bool uiTesting;
        bool opens;
    };
    for (const Case& c : {Case{"first launch", std::nullopt, false, true},
                          Case{"finished before", QStringLiteral("true"), false, false},
                          Case{"stored as something else", QStringLiteral("0"), false, true},
                          Case{"under interface tests", std::nullopt, true, false}}) {
        auto settings = std::make_shared<InMemorySettingsSuite>();
        if (c.stored) settings->setText(AppState::onboardingDoneKey, *c.stored);
        AppState state(settings, c.uiTesting, nullptr);
        Capabilities capabilities;
        QWidget hub;
        OnboardingPresenter presenter(state, capabilities.permissions, {}, [&hub] { return &hub; });
        QApplication::processEvents();
        EXPECT_EQ(presenter.sheet() != nullptr, c.opens) << c.name;
        if (!presenter.sheet()) continue;
        EXPECT_EQ(presenter.sheet()->step(), OnboardingSheet::Step::intro) << c.name;
        EXPECT_EQ(presenter.sheet()->parentWidget(), &hub) << "over the Hub";
        EXPECT_EQ(presenter.sheet()->size(), QSize(700, 590));
        button(presenter.sheet(), QStringLiteral("onboarding.skip"))->click();
        QApplication::processEvents();
        EXPECT_EQ(presenter.sheet(), nullptr) << c.name << ": skipping closes it";
        EXPECT_EQ(settings->text(AppState::onboardingDoneKey), std::optional<QString>(QStringLiteral("true")));
        EXPECT_FALSE(AppState(settings, false, nullptr).showOnboarding()) << c.name << ": the next launch shows none";
    }
}

TEST(OnboardingTest, TheHelpMenuShowsItAgainFromTheWelcomeWithANewTrial) {
    auto settings = std::make_shared<InMemorySettingsSuite>();
    settings->setText(AppState::onboardingDoneKey, QStringLiteral("true"));
    AppState state(settings, false, nullptr);
    ShellApplication shell(true, nullptr, &state);
    Capabilities capabilities;
    OnboardingPresenter presenter(state, capabilities.permissions, {}, [&shell] { return &shell.hub(); });
    QApplication::processEvents();
    ASSERT_EQ(presenter.sheet(), nullptr);

    Toast::shared().hide();
    shell.commands().welcomeTour->trigger();
    QApplication::processEvents();
    ASSERT_NE(presenter.sheet(), nullptr);
    EXPECT_TRUE(presenter.sheet()->isVisible());
    EXPECT_FALSE(Toast::shared().isShowing()) << "the tour itself, not a notice";
    presenter.sheet()->goTo(OnboardingSheet::Step::tryIt);
    presenter.sheet()->tryIt()->ask();
    EXPECT_TRUE(presenter.sheet()->trial().niloDone());
    button(presenter.sheet(), QStringLiteral("onboarding.finish"))->click();
    QApplication::processEvents();
    EXPECT_EQ(presenter.sheet(), nullptr);
    EXPECT_EQ(settings->text(AppState::onboardingDoneKey), std::optional<QString>(QStringLiteral("true")));

    shell.commands().welcomeTour->trigger();
    QApplication::processEvents();
    ASSERT_NE(presenter.sheet(), nullptr);
    EXPECT_EQ(presenter.sheet()->step(), OnboardingSheet::Step::intro) << "each showing starts over";
    EXPECT_FALSE(presenter.sheet()->trial().niloDone()) << "with a new trial";
}

TEST(OnboardingTest, UnderInterfaceTestsFinishingStoresNothing) {
    auto settings = std::make_shared<InMemorySettingsSuite>();
    AppState state(settings, true, nullptr);
    state.setShowOnboarding(true);
    state.finishOnboarding();
    EXPECT_FALSE(state.showOnboarding());
    EXPECT_FALSE(settings->contains(AppState::onboardingDoneKey));
}

TEST(OnboardingTest, EscapeSkipsTheWelcomeWhilePlayingAndEndsTheTourAfter) {
    auto settings = std::make_shared<InMemorySettingsSuite>();
    AppState state(settings, false, nullptr);
    Capabilities capabilities;
    {
        OnboardingSheet sheet(state, capabilities.permissions, {}, OnboardingIntro::Motion::full);
        sheet.setAttribute(Qt::WA_DontShowOnScreen);
        sheet.show();
        QApplication::processEvents();
        QTest::keyClick(&sheet, Qt::Key_Escape);
        EXPECT_EQ(sheet.step(), OnboardingSheet::Step::permissions) << "the welcome was still playing";
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_FALSE(settings->contains(AppState::onboardingDoneKey));
    }
    OnboardingSheet sheet(state, capabilities.permissions, {}, OnboardingIntro::Motion::full);
    sheet.setAttribute(Qt::WA_DontShowOnScreen);
    sheet.show();
    auto* intro = qobject_cast<OnboardingIntro*>(sheet.stepView());
    ASSERT_NE(intro, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(intro->isFinished(), 5000);
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_FALSE(sheet.isVisible()) << "Escape is Skip for now once the welcome has played";
    EXPECT_EQ(settings->text(AppState::onboardingDoneKey), std::optional<QString>(QStringLiteral("true")));
}

TEST(OnboardingTest, StepsMoveInALineAndReturnAsksNiloWhileTheFieldHasFocus) {
    SheetFixture f;
    OnboardingSheet& sheet = f.sheet;
    EXPECT_EQ(button(&sheet, QStringLiteral("onboarding.back")), nullptr) << "the welcome has no Back";
    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_EQ(sheet.step(), OnboardingSheet::Step::permissions);
    EXPECT_EQ(sheet.progress()->accessibleName(), QStringLiteral("Step 2 of 3"));
    button(&sheet, QStringLiteral("onboarding.continue"))->click();
    ASSERT_EQ(sheet.step(), OnboardingSheet::Step::tryIt);
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_TRUE(sheet.isVisible()) << "the last step has no Escape";

    QPlainTextEdit* field = sheet.tryIt()->requestField();
    EXPECT_EQ(field->toPlainText(), OnboardingTryIt::defaultRequest());
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(sheet.isVisible()) << "Return in the field asks instead of finishing";
    EXPECT_TRUE(sheet.trial().niloDone());
    EXPECT_FALSE(field->toPlainText().isEmpty()) << "asking keeps the request";

    button(&sheet, QStringLiteral("onboarding.back"))->click();
    EXPECT_EQ(sheet.step(), OnboardingSheet::Step::permissions);
    button(&sheet, QStringLiteral("onboarding.continue"))->click();
    EXPECT_TRUE(sheet.trial().niloDone()) << "done marks survive the steps";
    EXPECT_TRUE(sheet.tryIt()->findChild<QWidget*>(QStringLiteral("onboarding.try.nilo.done"))->isVisibleTo(&sheet));
    QTest::keyClick(&sheet, Qt::Key_Return);
    EXPECT_FALSE(sheet.isVisible()) << "Return finishes once the field has no focus";
    EXPECT_EQ(f.settings->text(AppState::onboardingDoneKey), std::optional<QString>(QStringLiteral("true")));
}

TEST(OnboardingTest, NiloAnswersWithTheProjectTypeItWouldSetUp) {
    const std::vector<ProjectType>& types = ProjectType::builtIns();
    struct Case {
        QString request;
        QString answer;
    };
    for (const Case& c :
         {Case{QStringLiteral("a tutorial about exporting reports"),
               QStringLiteral("Nilo would set this up as Tutorial + guide, with 16:9 · guide.")},
          Case{QStringLiteral("vertical clip for reels"),
               QStringLiteral("Nilo would set this up as Social clip, with 9:16 · word captions · ≤ 60 s.")},
          Case{QStringLiteral("?!"),
               QStringLiteral("Nilo couldn't match that to a project type yet. Try mentioning a demo, a tutorial or a "
                              "bug report.")}})
        EXPECT_EQ(OnboardingTrial::answer(c.request, types), c.answer) << c.request.toStdString();

    std::shared_ptr<OnboardingTrial> trial = OnboardingTrial::make({});
    trial->ask(QStringLiteral("  \n "));
    EXPECT_FALSE(trial->niloDone()) << "an empty request is refused";
    EXPECT_EQ(trial->niloReply(), std::nullopt);
}

TEST(OnboardingTest, PermissionRowsSayHowToAllowWhatIsStillMissing) {
    Capabilities capabilities({{PermissionKind::screen, true}});
    QStringList announced;
    auto view = std::make_unique<OnboardingPermissions>(
        capabilities.permissions, [&](const QString& text) { announced << text; });
    EXPECT_TRUE(announced.isEmpty()) << "what is allowed already is not greeted";
    VButton* camera = view->findChild<VButton*>(QStringLiteral("onboarding.permission.camera.grant"));
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->text(), QStringLiteral("Check"));
    EXPECT_EQ(view->findChild<VButton*>(QStringLiteral("onboarding.permission.accessibility.grant"))->text(),
              QStringLiteral("Turn on"))
        << "the one thing this page can switch on";
    EXPECT_TRUE(view->findChild<VButton*>(QStringLiteral("onboarding.permission.screen.grant"))->isHidden());

    camera->click();
    EXPECT_EQ(camera->text(), QStringLiteral("Check again")) << "asked, still missing";
    bool showsHowTo = false;
    for (const VLabel* label : view->findChildren<VLabel*>())
        showsHowTo = showsHowTo || label->text() == Permissions::howToGrant(PermissionKind::camera);
    EXPECT_TRUE(showsHowTo);

    capabilities.probes->granted[PermissionKind::camera] = true;
    capabilities.permissions.refresh();
    capabilities.permissions.refresh();
    EXPECT_EQ(announced, QStringList{QStringLiteral("Camera allowed")}) << "greeted once";
    EXPECT_TRUE(camera->isHidden());
    capabilities.probes->granted[PermissionKind::camera] = false;
    capabilities.permissions.refresh();
    capabilities.probes->granted[PermissionKind::camera] = true;
    capabilities.permissions.refresh();
    EXPECT_EQ(announced.size(), 2) << "revoked and allowed again is greeted again";

    capabilities.probes->granted[PermissionKind::camera] = false;
    capabilities.permissions.refresh();
    view = std::make_unique<OnboardingPermissions>(capabilities.permissions, nullptr);
    EXPECT_EQ(view->findChild<VButton*>(QStringLiteral("onboarding.permission.camera.grant"))->text(),
              QStringLiteral("Check"))
        << "a new showing of the step starts unasked";
}

TEST(OnboardingTest, TheTryItCardsFollowTheRecorderAndTheBuild) {
    Capabilities denied(std::map<PermissionKind, bool>{});
    std::shared_ptr<OnboardingTrial> noRecorder = OnboardingTrial::make({});
    OnboardingTryIt nilo(noRecorder, denied.permissions);
    EXPECT_EQ(nilo.findChild<QWidget*>(QStringLiteral("onboarding.try.shot.card")), nullptr)
        << "a build without shots offers none";
    EXPECT_NE(nilo.findChild<QWidget*>(QStringLiteral("onboarding.try.nilo.card")), nullptr);

    RecordingController recorder({});
    std::shared_ptr<OnboardingTrial> trial = OnboardingTrial::make({.recorder = &recorder});
    OnboardingTryIt view(trial, denied.permissions);
    auto* reason = view.findChild<VLabel*>(QStringLiteral("onboarding.try.record.reason"));
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(reason->text(), QStringLiteral("Log in to an X11 session first."));
    EXPECT_FALSE(view.findChild<VButton*>(QStringLiteral("onboarding.try.record"))->isEnabled());
}

class OnboardingTrialTake : public storetest::StoreTest {};

TEST_F(OnboardingTrialTake, AFiveSecondTakeBorrowsTheRecorderAndGivesItBack) {
    FakeCaptureDevices devices;
    RecordingController::Environment environment;
    test::FakeScreenSource::Script script;
    environment.makeScreenSource = [&](const CaptureTarget&, RecordingWriter& writer, RecordingClock& clock) {
        return std::make_unique<test::FakeScreenSource>(script, writer, clock);
    };
    environment.devices = &devices;
    bool screenAllowed = false;
    environment.isGranted = [&](PermissionKind kind) { return kind != PermissionKind::screen || screenAllowed; };
    RecordingController recorder(std::move(environment));
    recorder.countdownSeconds = 0;
    recorder.options.frameRate = 30;
    recorder.options.systemAudio = false;
    recorder.options.cameraID = QStringLiteral("cam-1");
    recorder.options.microphoneID = QStringLiteral("mic-1");
    recorder.options.target = CaptureTarget::window(42);
    recorder.showTeleprompter = true;
    recorder.projectTypeID = QStringLiteral("type.bug");
    const CaptureOptions before = recorder.options;
    QStringList opened;
    recorder.onFinished = [&](const ProjectPackage& package) { opened << package.url; };
    QSignalSpy finishedSignal(&recorder, &TakeActivity::takeFinished);
    int libraryChanges = 0;
    std::optional<CaptureOptions> recorded;
    std::optional<QString> pillState;
    std::shared_ptr<OnboardingTrial> trial = OnboardingTrial::make({
        .recorder = &recorder,
        .libraryChanged = [&] { ++libraryChanges; },
        .mainDisplay = [] { return std::optional<std::uint32_t>(7); },
        .isGranted = [](PermissionKind) { return false; },
    });
    QObject::connect(&recorder, &RecordingController::stateChanged, [&](RecordingController::State state) {
        if (state.phase != RecordingController::Phase::recording) return;
        recorded = recorder.options;
        pillState = RecordingPill(recorder, {}).stateText();
    });

    // A refused start gives everything back at once.
    trial->recordTake();
    EXPECT_FALSE(trial->recording());
    EXPECT_FALSE(trial->borrowsRecorder());
    EXPECT_EQ(recorder.options.target, before.target);
    EXPECT_FALSE(recorder.takeLimit.has_value());
    EXPECT_FALSE(static_cast<bool>(recorder.finishOverride));

    screenAllowed = true;
    trial->recordTake();
    EXPECT_TRUE(trial->recording());
    trial->recordTake(); // refused: a take is already borrowed
    QTRY_VERIFY_WITH_TIMEOUT(trial->recordDone(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!trial->recording(), 20000);
    ASSERT_TRUE(recorded.has_value());
    EXPECT_EQ(recorded->target, CaptureTarget::display(7));
    EXPECT_EQ(recorded->cameraID, std::nullopt);
    EXPECT_EQ(recorded->microphoneID, std::nullopt) << "the microphone is not allowed";
    EXPECT_EQ(pillState, QStringLiteral("● REC")) << "the trial records a video, not a GIF";
    EXPECT_EQ(libraryChanges, 1);
    EXPECT_TRUE(opened.isEmpty()) << "no Studio opens for a trial take";
    EXPECT_EQ(finishedSignal.count(), 0);
    EXPECT_EQ(recorder.options.target, before.target) << "the settings come back";
    EXPECT_EQ(recorder.options.cameraID, before.cameraID);
    EXPECT_EQ(recorder.options.microphoneID, before.microphoneID);
    EXPECT_TRUE(recorder.showTeleprompter);
    EXPECT_EQ(recorder.projectTypeID, std::optional<QString>(QStringLiteral("type.bug")));
    EXPECT_FALSE(recorder.takeLimit.has_value());
}

TEST(OnboardingTest, Screenshots) {
    SheetFixture f;
    QTest::qWait(500); // the welcome's fade
    EXPECT_TRUE(SheetTestSupport::saveInTwoThemes(&f.sheet, QStringLiteral("onboarding-welcome")));
    f.sheet.goTo(OnboardingSheet::Step::permissions);
    QApplication::processEvents();
    EXPECT_TRUE(SheetTestSupport::saveInTwoThemes(&f.sheet, QStringLiteral("onboarding-permissions")));
    f.sheet.goTo(OnboardingSheet::Step::tryIt);
    f.sheet.tryIt()->ask();
    QApplication::processEvents();
    EXPECT_TRUE(SheetTestSupport::saveInTwoThemes(&f.sheet, QStringLiteral("onboarding-try-it")));
}

} // namespace
} // namespace vistrel
