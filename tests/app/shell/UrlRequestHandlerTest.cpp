#include "Vistrel/shell/AlertConsentPrompt.h"
#include "Vistrel/shell/ScriptFileReader.h"
#include "Vistrel/shell/UrlRequestHandler.h"
#include "VistrelCore/inputs/RemoteControl.h"
#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/app/shell/ShellFakes.h"
#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace vistrel {
namespace {

RecordingScript scriptOfWaits(int steps) {
    RecordingScript script;
    script.name = QStringLiteral("Tour");
    for (int i = 0; i < steps; ++i) script.steps.push_back(RecordingScript::Step::wait(1));
    return script;
}

class UrlRequestHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        installSharedSettingsSuite(std::make_shared<InMemorySettingsSuite>());
        token = RemoteControl::token();
        ASSERT_TRUE(folder.isValid());
        const QString root = folder.path();
        QDir(root).mkpath(QStringLiteral("Demo.vistrel"));
        QFile document(root + QStringLiteral("/Demo.vistrel/project.json"));
        ASSERT_TRUE(document.open(QIODevice::WriteOnly));
        document.write("{}");
        document.close();
        QDir(root).mkpath(QStringLiteral("Empty.vistrel"));
        writeScript(QStringLiteral("thirteen.json"), scriptOfWaits(13));
        actions.windows = {{QStringLiteral("Safari"), 42}};
    }

    void writeScript(const QString& name, const RecordingScript& script) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(script.toJson()).toJson());
    }

    // Expands %T (the token), %D (the test folder) before handling; waits until answered.
    void handle(QString text) {
        text.replace(QStringLiteral("%T"), token).replace(QStringLiteral("%D"), folder.path());
        handler.handle(QUrl(text));
        const QDeadlineTimer deadline(5000);
        while (handler.isBusy() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(handler.isBusy()) << text.toStdString();
    }

    QTemporaryDir folder;
    QString token;
    QStringList log;
    FakeShellRecorder recorder{log};
    FakeShellActions actions{log};
    ScriptedConsent consent{log};
    UrlRequestHandler handler{recorder, actions, consent};
};

struct UrlCase {
    const char* url;
    bool allow;
    QStringList expected;
};

TEST_F(UrlRequestHandlerTest, EachRequestRunsWithTheTokenOrAfterConsentAndOnlyThen) {
    const QString demo = QFileInfo(folder.filePath("Demo.vistrel")).canonicalFilePath();
    const QString empty = QFileInfo(folder.filePath("Empty.vistrel")).canonicalFilePath();
    const std::vector<UrlCase> cases = {
        {"vistrel://record/start?window=Safari&camera=1&mic=1", true,
         {"consent [Start Recording]", "find window Safari", "recorder.target 42", "recorder.camera cam0",
          "recorder.mic mic0", "recorder.start"}},
        {"vistrel://record/start?window=Safari", false, {"consent [Start Recording]"}},
        {"vistrel://record/start?caller=my%20tool&token=%T", true,
         {"capture notice recording by my tool", "recorder.start"}},
        {"vistrel://record/start?camera=true&mic=0&token=%T", true, {"capture notice recording by -", "recorder.start"}},
        {"vistrel://record/start?caller=Vistrel&token=%T", true, {"capture notice recording by -", "recorder.start"}},
        // A window that matches nothing records nothing, and nobody is told a recording started.
        {"vistrel://record/start?window=Terminal&token=%T", true,
         {"find window Terminal", "notice: Nothing was recorded: no open window matches “Terminal”."}},
        // Nor does a window name that is empty once cleaned: it never means the whole display.
        {"vistrel://record/start?window=%07%09&token=%T", true,
         {"notice: Nothing was recorded: the request names no window."}},
        {"vistrel://record/start?window=%E2%80%AE%0A&token=%T", true,
         {"notice: Nothing was recorded: the request names no window."}},
        {"vistrel://record/start?window=%20%20&token=%T", true,
         {"notice: Nothing was recorded: the request names no window."}},
        {"vistrel://record/stop", true, {"consent [Stop]", "recorder.stop remote"}},
        {"vistrel://record/stop", false, {"consent [Stop]"}},
        {"vistrel://record/stop?token=%T", true, {"recorder.stop remote"}},
        {"vistrel://record/discard", false, {"consent [Discard]"}},
        {"vistrel://record/discard?token=%T", true, {"recorder.discard"}},
        {"vistrel://record/pause", true, {}},
        {"vistrel://record/pause?token=wrong", true, {}},
        {"vistrel://record/pause?token", true, {}},
        {"vistrel://record/pause?token=%T", true, {"recorder.pause"}},
        {"vistrel://record/resume", true, {}},
        {"vistrel://record/resume?token=%T", true, {"recorder.resume"}},
        {"vistrel://shot/take?mode=web", true, {"consent [Take Shot]", "shot area"}},
        {"vistrel://shot/take?mode=scrolling", false, {"consent [Take Shot]"}},
        {"vistrel://shot/take?mode=display&caller=cli&token=%T", true, {"capture notice shot by cli", "shot display"}},
        {"vistrel://record/other?token=%T", true, {}},
        {"vistrel://shot/other?token=%T", true, {}},
        {"vistrel://elsewhere/start?token=%T", true, {}},
        {"vistrel:/record/start?token=%T", true, {}},
        {"vistrel://open?path=%D/Demo.vistrel", true, {"activate", "editor: " + demo}},
        {"vistrel://open?path=%D/Empty.vistrel", true, {"notice: That link doesn't point to a Vistrel project."}},
        {"vistrel://open?path=Demo.vistrel", true, {"notice: That link doesn't point to a Vistrel project."}},
        {"vistrel://open", true, {}},
        {"file://%D/Empty.vistrel", true, {"activate", "editor: " + empty}},
        {"file://%D/Look.vistrelpreset", true,
         {"preset: " + folder.filePath("Look.vistrelpreset"),
          "notice: Imported the preset “Look”. Find it in the record panel and Settings › Presets."}},
        {"file://%D/Old.vistrelproj", true, {"archive: " + folder.filePath("Old.vistrelproj")}},
        {"file://%D/notes.txt", true, {}},
        {"vistrel://run?path=%D/thirteen.json", true, {"consent [Run Script]", "run script Tour (13 steps)"}},
        {"vistrel://run?path=%D/thirteen.json", false, {"consent [Run Script]"}},
        {"vistrel://run?path=%D/thirteen.json&caller=ci&token=%T", true,
         {"capture notice script by ci", "run script Tour (13 steps)"}},
        {"vistrel://run?path=%D/missing.json", true,
         {"notice: A link tried to run a recording script that couldn't be read."}},
        // With the token the reason is shown, and no "Script started" notice precedes a failure.
        {"vistrel://run?path=%D/missing.json&token=%T", true,
         {"notice: The script “" + folder.filePath("missing.json") + "” couldn't be read."}},
        {"vistrel://run?path=/dev/zero&token=%T", true, {"notice: The script “/dev/zero” is not a regular file."}},
        {"vistrel://run?token=%T", true, {}},
    };
    for (const auto& c : cases) {
        log.clear();
        recorder.current = ShellRecorder::State::idle;
        consent.answer = c.allow;
        handle(QString::fromUtf8(c.url));
        EXPECT_EQ(log, c.expected) << c.url;
    }
}

// A toggle link is a start link while the recorder is idle and a stop link otherwise, and asks
// exactly as that link would.
TEST_F(UrlRequestHandlerTest, AToggleLinkStartsOrStopsUnderThatLinksOwnRules) {
    using State = ShellRecorder::State;
    const struct {
        State state;
        const char* url;
        bool allow;
        QStringList expected;
    } cases[] = {
        {State::idle, "vistrel://record/toggle", true, {"consent [Start Recording]", "recorder.start"}},
        {State::idle, "vistrel://record/toggle", false, {"consent [Start Recording]"}},
        {State::idle, "vistrel://record/toggle?window=Safari", true,
         {"consent [Start Recording]", "find window Safari", "recorder.target 42", "recorder.start"}},
        {State::idle, "vistrel://record/toggle?caller=deck&token=%T", true,
         {"capture notice recording by deck", "recorder.start"}},
        {State::idle, "vistrel://record/toggle?token=wrong", false, {"consent [Start Recording]"}},
        {State::recording, "vistrel://record/toggle", true, {"consent [Stop]", "recorder.toggle remote"}},
        {State::recording, "vistrel://record/toggle", false, {"consent [Stop]"}},
        {State::paused, "vistrel://record/toggle?token=%T", true, {"recorder.toggle remote"}},
        {State::countdown, "vistrel://record/toggle?token=%T", true, {"recorder.toggle remote"}},
    };
    for (const auto& c : cases) {
        log.clear();
        recorder.current = c.state;
        consent.answer = c.allow;
        handle(QString::fromUtf8(c.url));
        EXPECT_EQ(log, c.expected) << c.url << " in state " << int(c.state);
    }
}

TEST_F(UrlRequestHandlerTest, ConsentMessagesSayWhatTheRequestWouldDo) {
    const QString intro = "Another app or a web page wants Vistrel to ";
    const std::vector<std::pair<const char*, QString>> cases = {
        {"vistrel://record/start?window=Safari&camera=1&mic=1",
         intro + "start recording your screen. It would record the Safari window. Your camera would be turned on. "
                 "Your microphone would be recorded."},
        {"vistrel://record/start?camera=0", intro + "start recording your screen."},
        // Requester text is cleaned: no line breaks, bidi overrides or control characters.
        {"vistrel://record/start?window=Saf%0Aari%E2%80%AE%07", intro + "start recording your screen. It would "
                                                                          "record the Saf ari window."},
        {"vistrel://record/start?window=%07%09", intro + "start recording your screen. It names no window, so "
                                                        "nothing would be recorded."},
        {"vistrel://record/stop", intro + "stop the current recording."},
        {"vistrel://record/discard", intro + "discard the current recording. It can't be recovered."},
        {"vistrel://shot/take", intro + "take a screenshot of an area you pick."},
        {"vistrel://shot/take?mode=window", intro + "take a screenshot of a window you pick."},
        {"vistrel://shot/take?mode=display", intro + "take a screenshot of your display."},
        {"vistrel://shot/take?mode=scrolling", intro + "take a scrolling screenshot of an area you pick."},
        {"vistrel://shot/take?mode=fromVideo", intro + "take a screenshot of an area you pick."},
    };
    consent.answer = false;
    for (const auto& [url, message] : cases) {
        handle(QString::fromUtf8(url));
        EXPECT_EQ(consent.lastMessage, message) << url;
    }
}

TEST_F(UrlRequestHandlerTest, ScriptConsentListsTwelveStepsAndCountsTheRest) {
    const QString head = "Another app or a web page wants Vistrel to run the script “Tour”. Vistrel will record your "
                         "screen and control your mouse and keyboard:\n\n";
    QStringList twelve;
    for (int i = 1; i <= 12; ++i) twelve << QStringLiteral("%1. Wait 1 s").arg(i);
    const QString tail = "\n\nOnly run scripts you trust.";
    EXPECT_EQ(UrlRequest::scriptConsentMessage(scriptOfWaits(12)), head + twelve.join('\n') + tail);
    EXPECT_EQ(UrlRequest::scriptConsentMessage(scriptOfWaits(13)),
              head + twelve.join('\n') + "\n…and 1 more step" + tail);

    consent.answer = false;
    handle("vistrel://run?path=%D/thirteen.json");
    EXPECT_EQ(consent.lastMessage, head + twelve.join('\n') + "\n…and 1 more step" + tail);
    EXPECT_EQ(consent.lastAction, "Run Script");
}

TEST_F(UrlRequestHandlerTest, UserInterfaceTestsDeclineEveryRequestWithoutAsking) {
    bool activated = false;
    AlertConsentPrompt uiTests(true, [&] { activated = true; });
    UrlRequestHandler quiet(recorder, actions, uiTests);
    for (const char* url : {"vistrel://record/start", "vistrel://record/stop", "vistrel://record/discard",
                            "vistrel://shot/take?mode=area"})
        quiet.handle(QUrl(QString::fromUtf8(url)));
    quiet.handle(QUrl("vistrel://run?path=" + folder.filePath("thirteen.json")));
    const QDeadlineTimer deadline(5000);
    while (quiet.isBusy() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(quiet.isBusy());
    EXPECT_TRUE(log.isEmpty()) << log.join(" | ").toStdString();
    EXPECT_FALSE(activated);
}

TEST_F(UrlRequestHandlerTest, TheAlertRefusesByDefaultAndOnEscape) {
    const auto alert = AlertConsentPrompt::makeAlert(QStringLiteral("<b>Start</b>"), QStringLiteral("Start Recording"));
    EXPECT_EQ(alert->text(), "Allow this request?");
    EXPECT_EQ(alert->icon(), QMessageBox::Warning);
    ASSERT_EQ(alert->buttons().size(), 2);
    auto* refuse = alert->defaultButton();
    ASSERT_NE(refuse, nullptr);
    EXPECT_EQ(refuse->text(), "Don't Allow");
    EXPECT_EQ(alert->buttonRole(refuse), QMessageBox::RejectRole);
    EXPECT_EQ(alert->escapeButton(), refuse);
    QAbstractButton* action = nullptr;
    for (auto* button : alert->buttons())
        if (alert->buttonRole(button) == QMessageBox::AcceptRole) action = button;
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), "Start Recording");
    // The requester's text is shown literally, never as markup.
    const auto* informative = alert->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    ASSERT_NE(informative, nullptr);
    EXPECT_EQ(informative->textFormat(), Qt::PlainText);

    // A requester's word too long to wrap is shortened in the middle rather than widening the
    // dialog to the screen.
    const QString link = QStringLiteral("vistrel://record/start?title=") + QString(5000, u'w') + QStringLiteral("end");
    const auto wide = AlertConsentPrompt::makeAlert(QStringLiteral("Open ") + link + QStringLiteral(" now?"),
                                                    QStringLiteral("Start Recording"));
    const QString shown = wide->informativeText();
    EXPECT_LT(shown.size(), 100);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Open vistrel://record/start?title=")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("wend now?")));
}

// Asks once and, while the dialog is up, receives another link: it waits its turn.
class ReentrantConsent final : public ConsentPrompt {
public:
    std::function<void()> whileAsking;
    QStringList& log;
    explicit ReentrantConsent(QStringList& l) : log(l) {}
    bool confirm(const QString&, const QString& action) override {
        log << "consent [" + action + "]";
        if (auto once = std::exchange(whileAsking, nullptr)) once();
        log << "consent answered";
        return true;
    }
};

TEST_F(UrlRequestHandlerTest, ALinkArrivingDuringConsentWaitsForTheFirstToFinish) {
    ReentrantConsent asking(log);
    UrlRequestHandler serial(recorder, actions, asking);
    asking.whileAsking = [&] { serial.handle(QUrl("vistrel://record/pause?token=" + token)); };
    serial.handle(QUrl(QStringLiteral("vistrel://record/stop")));
    EXPECT_EQ(log, (QStringList{"consent [Stop]", "consent answered", "recorder.stop remote", "recorder.pause"}));
}

TEST(ScriptFileReaderTest, ReadsOnlyRegularFilesOfModestSize) {
    QTemporaryDir folder;
    const QString fifo = folder.filePath("pipe.json");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(std::get<QString>(ScriptFileReader::read(fifo)), "The script “" + fifo + "” is not a regular file.");

    const QString big = folder.filePath("big.json");
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(ScriptFileReader::kMaxBytes + 1, ' '));
    file.close();
    EXPECT_EQ(std::get<QString>(ScriptFileReader::read(big)),
              "The script “" + big + "” is too large to be a recording script.");

    const QString bad = folder.filePath("bad.json");
    QFile badFile(bad);
    ASSERT_TRUE(badFile.open(QIODevice::WriteOnly));
    badFile.write("{\"steps\": 3}");
    badFile.close();
    EXPECT_TRUE(std::get<QString>(ScriptFileReader::read(bad)).startsWith("Invalid script: "));
}

} // namespace
} // namespace vistrel
