// Performing recording scripts: the take around the steps, the steps' input, and every way a run
// can fail without harming a take it did not start.

#include "Vistrel/recording/scripts/ScriptRunError.h"
#include "Vistrel/recording/scripts/ScriptRunner.h"

#include "Vistrel/platform/testing/FakeAccessibleTree.h"
#include "Vistrel/platform/testing/FakeApplicationLauncher.h"
#include "Vistrel/platform/testing/FakeSyntheticEvents.h"
#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Phase = ScriptRecorder::Phase;
using Step = RecordingScript::Step;
constexpr qint64 kFront = 4242;

// A recorder that writes down what the runner asks of it.
class FakeScriptRecorder final : public ScriptRecorder {
public:
    enum class Start { atOnce, never, afterTwelveSeconds };

    Phase phase() const override { return current; }
    int countdownSeconds() const override { return countdown; }
    void setCountdownSeconds(int seconds) override {
        countdown = seconds;
        calls << QStringLiteral("countdown %1").arg(seconds);
    }
    bool applyPreset(const QString& text) override {
        for (const QString& preset : {QStringLiteral("Product Demo"), QStringLiteral("builtin.tutorial")}) {
            if (preset == text ||
                (preset.compare(text, Qt::CaseInsensitive) == 0 && !preset.startsWith("builtin"))) {
                calls << "preset " + preset;
                return true;
            }
        }
        return false;
    }
    std::optional<ScreenDisplay> mainDisplay() override {
        return ScreenDisplay{7, "rig", QRect(0, 0, 1920, 1080), true};
    }
    void recordDisplay(std::uint32_t id) override { calls << QStringLiteral("display %1").arg(id); }
    std::optional<std::uint32_t> findWindow(const QString& app) override {
        if (app.compare("notes", Qt::CaseInsensitive) == 0) return 99;
        return std::nullopt;
    }
    void recordWindow(std::uint32_t id) override { calls << QStringLiteral("window %1").arg(id); }
    std::optional<qint64> frontmostProcess() override { return front; }
    void start() override {
        calls << QStringLiteral("start with countdown %1").arg(countdown);
        if (startMode == Start::atOnce)
            current = Phase::recording;
        else
            current = Phase::preparing;
        if (startMode == Start::afterTwelveSeconds)
            QTimer::singleShot(12000, [this] { current = Phase::recording; });
    }
    void stop(std::function<void()> done) override {
        calls << "stop";
        endTake();
        QTimer::singleShot(10, std::move(done));
    }
    void discard(std::function<void()> done) override {
        calls << "discard";
        endTake();
        QTimer::singleShot(10, std::move(done));
    }
    std::optional<QString> startProblem() const override { return problem; }
    void setOnTakeEnded(std::function<void()> ended) override { takeEnded = std::move(ended); }

    // The take ends as the recorder tells it, whoever ended it.
    void endTake() {
        current = Phase::idle;
        if (takeEnded) takeEnded();
    }

    Phase current = Phase::idle;
    int countdown = 3;
    Start startMode = Start::atOnce;
    std::optional<qint64> front = kFront;
    std::optional<QString> problem;
    QStringList calls;
    std::function<void()> takeEnded;
};

class ScriptRunnerTest : public ::testing::Test {
protected:
    ScriptRunnerTest() {
        accessibility.setApplication(kFront, {{"Notes"},
                                              QRectF(0, 0, 800, 600),
                                              {{{"Save"}, QRectF(100, 200, 80, 30), {}},
                                               {{"Title", "Type a title"}, QRectF(100, 300, 300, 30), {}}}});
        events.setPointer(QPointF(0, 0));
    }

    static RecordingScript script(std::vector<Step> steps, double padding = 0) {
        RecordingScript s;
        s.name = "Demo";
        s.steps = std::move(steps);
        s.padding = padding;
        return s;
    }

    // Runs the script to its end (or until `minutes` pass).
    void perform(const RecordingScript& s, int milliseconds = 60000) {
        runner.run(s);
        waitForEnd(milliseconds);
    }

    void waitForEnd(int milliseconds = 60000) {
        const QDeadlineTimer deadline(milliseconds);
        while (runner.isBusy() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(runner.isBusy()) << "the run never ended";
    }

    QStringList clicksAndKeys() const {
        QStringList result;
        for (const QString& line : events.log())
            if (!line.startsWith("move")) result << line;
        return result;
    }

    FakeScriptRecorder recorder;
    FakeApplicationLauncher launcher;
    FakeSyntheticEvents events;
    FakeAccessibleTree accessibility;
    QStringList notices;
    ScriptRunner runner{
        {&recorder, &launcher, &events, &accessibility, [this](const QString& text) { notices << text; }}};
};

TEST_F(ScriptRunnerTest, PerformsTheStepsInsideATakeOfTheMainDisplay) {
    int runningChanges = 0;
    QObject::connect(&runner, &ScriptRunner::runningChanged, [&] { ++runningChanges; });
    perform(script({Step::click("save"), Step::clickAt(0.5, 0.25), Step::hover("Type a"),
                    Step::type("Hi there"), Step::key("cmd+shift+s"), Step::key("hyper+s"), Step::scroll(-3),
                    Step::scroll(std::int64_t(1) << 40)}));
    EXPECT_TRUE(notices.isEmpty()) << notices.join("\n").toStdString();
    EXPECT_EQ(recorder.calls,
              QStringList({"display 7", "countdown 0", "start with countdown 0", "stop", "countdown 3"}));
    EXPECT_EQ(clicksAndKeys(),
              QStringList({"down 140,215", "up 140,215", "down 960,270", "up 960,270", "type H", "type i",
                           "type  ", "type t", "type h", "type e", "type r", "type e", "chord ctrl+shift+1",
                           "scroll -3", "scroll 2147483647"}));
    EXPECT_TRUE(events.log().contains("move 250,315")) << "hovered over the field";
    EXPECT_EQ(runner.stepIndex(), 7) << "keeps the last step";
    EXPECT_FALSE(runner.running());
    EXPECT_EQ(runningChanges, 2);
}

TEST_F(ScriptRunnerTest, AnAppIsRecordedInItsWindowWithThePresetNamed) {
    RecordingScript s = script({Step::wait(0)});
    s.app = "Notes";
    s.preset = "product demo";
    launcher.installed = {{"org.example.Notes", "Notes"}};
    perform(s);
    EXPECT_EQ(launcher.opened, QStringList({"launch org.example.Notes"}));
    EXPECT_EQ(recorder.calls.mid(0, 2), QStringList({"preset Product Demo", "window 99"}));

    // No window of the app: the target stays as it was; an unknown preset changes nothing.
    recorder.calls.clear();
    s.app = "Elsewhere";
    s.preset = "BUILTIN.TUTORIAL";
    perform(s);
    EXPECT_EQ(recorder.calls.mid(0, 2), QStringList({"countdown 0", "start with countdown 0"}));
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(ScriptRunnerTest, ASecondRunWhileOneIsUnderWayIsRefusedWithANotice) {
    runner.run(script({Step::wait(0.3), Step::type("a")}));
    RecordingScript second = script({Step::type("b")});
    second.name = "Second";
    runner.run(second);
    waitForEnd();
    EXPECT_EQ(clicksAndKeys(), QStringList({"type a"}));
    EXPECT_EQ(recorder.calls.count("stop"), 1);
    EXPECT_EQ(notices, QStringList({"Script “Second” wasn't started: another script is still running. Stop it "
                                    "with Stop script in the control bar or the tray, or wait until it ends."}));
}

TEST_F(ScriptRunnerTest, StoppingOrDiscardingItsTakeStopsTheScript) {
    runner.run(script({Step::type("abcdefghijklmnopqrstuvwxyz"), Step::click("Save")}));
    const QDeadlineTimer deadline(10000);
    while (!events.log().contains("type c") && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    recorder.endTake(); // the user pressed Stop or Discard
    waitForEnd();
    EXPECT_LT(events.log().size(), 10) << "the script went on typing after its take ended";
    EXPECT_FALSE(events.log().contains("down 140,215"));
    EXPECT_EQ(notices, QStringList({"Script “Demo” stopped: The script was stopped."}));
    EXPECT_FALSE(recorder.calls.contains("stop"));
    EXPECT_FALSE(recorder.calls.contains("discard"));
    EXPECT_EQ(recorder.countdown, 3);
}

TEST_F(ScriptRunnerTest, TheNoticeShowsTheScriptsNameCleaned) {
    accessibility.trusted = false;
    RecordingScript s = script({Step::type("a")});
    s.name = QString::fromUtf8("Demo\a\u202E\n\tname") + QString(200, u'x');
    perform(s);
    ASSERT_EQ(notices.size(), 1);
    const QString name = notices[0].section(u'“', 1).section(u'”', 0, 0);
    EXPECT_TRUE(name.startsWith("Demo")) << name.toStdString();
    EXPECT_TRUE(name.endsWith(u'…')) << name.toStdString();
    EXPECT_LE(name.size(), 80);
    for (const QChar c : name) EXPECT_TRUE(c.isPrint()) << "U+" << QString::number(c.unicode(), 16).toStdString();
}

TEST_F(ScriptRunnerTest, PreconditionFailuresLeaveTheRecorderAlone) {
    accessibility.trusted = false;
    perform(script({Step::type("a")}));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(
        notices[0].startsWith("Script “Demo” stopped: Scripted recordings need Accessibility access."));
    EXPECT_TRUE(recorder.calls.isEmpty());

    accessibility.trusted = true;
    recorder.current = Phase::recording; // the user's own take
    perform(script({Step::type("a")}));
    ASSERT_EQ(notices.size(), 2);
    EXPECT_EQ(notices[1], "Script “Demo” stopped: A recording is already in progress.");
    EXPECT_TRUE(recorder.calls.isEmpty());
    EXPECT_EQ(recorder.current, Phase::recording);
    EXPECT_TRUE(events.log().isEmpty());
}

TEST_F(ScriptRunnerTest, AProgramToOpenEndsTheRunBeforeAnyTake) {
    RecordingScript s = script({Step::type("a")});
    s.app = "/bin/sh";
    perform(s);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0],
              "Script “Demo” stopped: Scripts don't start programs or launchers: “/bin/sh” wasn't opened.");
    EXPECT_TRUE(recorder.calls.isEmpty());
}

TEST_F(ScriptRunnerTest, AMissingLabelFailsAfterTenSearchesAndDiscardsTheTake) {
    QElapsedTimer clock;
    clock.start();
    perform(script({Step::type("a"), Step::click("Publish")}));
    EXPECT_GE(clock.elapsed(), 3000) << "ten searches 0.3 s apart";
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0],
              "Script “Demo” stopped: Couldn't find “Publish” on screen. Check the label, or add a wait "
              "before this step.");
    EXPECT_EQ(recorder.calls,
              QStringList({"display 7", "countdown 0", "start with countdown 0", "discard", "countdown 3"}));
    EXPECT_EQ(runner.stepIndex(), 1);
    EXPECT_FALSE(runner.running());
}

TEST_F(ScriptRunnerTest, ALabelThatShowsUpLateIsFound) {
    QTimer::singleShot(1500, [this] {
        accessibility.setApplication(
            kFront, {{"Notes"}, QRectF(0, 0, 800, 600), {{{"Publish"}, QRectF(10, 10, 20, 20), {}}}});
    });
    perform(script({Step::click("Publish")}));
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_EQ(clicksAndKeys(), QStringList({"down 20,20", "up 20,20"}));
}

TEST_F(ScriptRunnerTest, WithoutAFrontApplicationNothingIsFound) {
    recorder.front.reset();
    perform(script({Step::hover("Save")}));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains("Couldn't find “Save”"));
}

TEST_F(ScriptRunnerTest, ATakeThatNeverStartsIsReportedAndALateOneDiscarded) {
    recorder.startMode = FakeScriptRecorder::Start::afterTwelveSeconds;
    // The recorder's own reason is passed on, never a guess at the session.
    recorder.problem = QStringLiteral("The desktop's screen sharing failed.");
    perform(script({Step::type("a")}));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0], "Script “Demo” stopped: The recording didn't start: The desktop's screen sharing failed.");
    EXPECT_EQ((ScriptRunError{ScriptRunError::Kind::recordingDidNotStart, {}}.description()),
              "The recording didn't start. Check that Vistrel may capture the screen in Settings › Permissions.");
    EXPECT_EQ(recorder.calls,
              QStringList({"display 7", "countdown 0", "start with countdown 0", "discard", "countdown 3"}));
    EXPECT_EQ(recorder.countdown, 3);
    EXPECT_TRUE(events.log().isEmpty());
}

TEST_F(ScriptRunnerTest, CancellingStopsAtTheNextPauseAndReleasesTheButton) {
    runner.run(script({Step::type("abcdefghijklmnopqrstuvwxyz")}));
    QTimer::singleShot(400, &runner, &ScriptRunner::cancel);
    waitForEnd();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0], "Script “Demo” stopped: The script was stopped.");
    EXPECT_LT(events.log().size(), 26);
    EXPECT_EQ(recorder.calls.last(), "countdown 3");
    EXPECT_TRUE(recorder.calls.contains("discard"));

    // Cancelled while the button is held: it still comes up.
    notices.clear();
    events.setPointer(QPointF(140, 215));
    runner.run(script({Step::click("Save")}));
    const QDeadlineTimer deadline(10000);
    while (!events.log().contains("down 140,215") && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    runner.cancel();
    waitForEnd();
    EXPECT_EQ(events.log().last(), "up 140,215");
    EXPECT_EQ(notices.size(), 1);
}

} // namespace
} // namespace vistrel
