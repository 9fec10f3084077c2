#include "Render/platform/TextRecognizer.h"
#include "Render/platform/testing/FakeTextRecognizer.h"
#include "Render/shotimaging/ShotSampleImage.h"
#include "Vistrel/shell/ScreenAreaSource.h"
#include "Vistrel/services/Permissions.h"
#include "Vistrel/shell/TextCapture.h"
#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class ScriptedArea final : public ScreenAreaSource {
public:
    bool busy = false;
    Outcome outcome{Outcome::Kind::picked, QImage(200, 80, QImage::Format_RGB32), {}};
    int picks = 0;
    bool isBusy() const override { return busy; }
    void pickArea(std::function<void(Outcome)> done) override {
        ++picks;
        done(outcome);
    }
};

class TextCaptureTest : public ::testing::Test {
protected:
    QStringList log;
    QStringList clipboard;
    bool allowed = true;
    ScriptedArea area;

    TextCapture::Hooks hooks() {
        TextCapture::Hooks h;
        h.screenAllowed = [this] { return allowed; };
        h.setNotice = [this](const QString& text) { log << "notice: " + text; };
        h.moveOwnWindowsAside = [this](std::function<void(std::function<void()>)> then) {
            log << "aside";
            then([this] { log << "back"; });
        };
        h.toast = [this](const QString& text, Toast::Tone tone, std::optional<QString> symbol, double seconds) {
            log << QStringLiteral("toast %1 [%2] %3 %4").arg(text).arg(int(tone)).arg(symbol.value_or("-")).arg(seconds);
        };
        h.beep = [this] { log << "beep"; };
        h.copyToClipboard = [this](const QString& text) { clipboard << text; };
        return h;
    }

    QString run(TextCapture& capture) {
        QString text;
        bool done = false;
        QObject::connect(&capture, &TextCapture::finished, [&](const QString& t) {
            text = t;
            done = true;
        });
        capture.capture();
        const QDeadlineTimer deadline(30000);
        while (!done && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_TRUE(done);
        return text;
    }
};

TextCapture::RecognizerSource source(std::shared_ptr<TextRecognizer> recognizer) {
    return [recognizer] { return recognizer; };
}

TextCapture::RecognizerSource reading(const QStringList& lines) {
    std::vector<TextRecognizer::Line> result;
    for (const QString& line : lines) result.push_back({line, QRectF(0, 0, 1, 0.1), 0.9, {}});
    return source(std::make_shared<FakeTextRecognizer>(result));
}

TEST_F(TextCaptureTest, OutcomesOfARun) {
    struct Case {
        const char* name;
        QStringList lines;
        ScreenAreaSource::Outcome::Kind kind;
        bool allowed;
        QStringList log;
        QStringList clipboard;
    };
    using Kind = ScreenAreaSource::Outcome::Kind;
    const QString copied = "toast Text copied to the clipboard [1] text.viewfinder 2.6";
    const QString none = "toast No text found in that area [2] text.viewfinder 2.6";
    // Whatever the outcome, the windows moved aside come back at its end.
    const std::vector<Case> cases = {
        {"text, trimmed, inner breaks kept", {"  Hello", "World \n"}, Kind::picked, true, {"aside", copied, "back"},
         {"Hello\nWorld"}},
        {"only white space", {" ", "\t"}, Kind::picked, true, {"aside", none, "back"}, {}},
        {"nothing read", {}, Kind::picked, true, {"aside", none, "back"}, {}},
        {"cancelled: no toast", {"x"}, Kind::cancelled, true, {"aside", "back"}, {}},
        {"grab failed", {"x"}, Kind::failed, true,
         {"aside", "toast The area couldn't be read: gone [2] - 2.6", "back"}, {}},
        {"no permission", {"x"}, Kind::picked, false,
         {"aside",
          "notice: Vistrel needs screen capture to capture text. " + Permissions::howToGrant(PermissionKind::screen),
          "toast Capturing text needs screen capture [2] - 2.6", "back"},
         {}},
    };
    for (const auto& c : cases) {
        log.clear();
        clipboard.clear();
        allowed = c.allowed;
        area.outcome = {c.kind, QImage(200, 80, QImage::Format_RGB32), QStringLiteral("gone")};
        TextCapture capture(area, reading(c.lines), hooks(), false);
        run(capture);
        EXPECT_EQ(log, c.log) << c.name;
        EXPECT_EQ(clipboard, c.clipboard) << c.name;
        EXPECT_FALSE(capture.isBusy()) << c.name;
    }

    // On a Wayland session the advice is the portal's, never a call to log in to X11.
    Permissions::setSession(SessionKind::wayland);
    log.clear();
    allowed = false;
    TextCapture wayland(area, reading({"x"}), hooks(), false);
    run(wayland);
    Permissions::setSession(SessionKind::x11);
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(log[3], QStringLiteral("back"));
    EXPECT_TRUE(log[1].contains(QStringLiteral("portal"))) << log[1].toStdString();
    EXPECT_FALSE(log[1].contains(QStringLiteral("X11")) || log[2].contains(QStringLiteral("X11"))) << log.join(u'\n').toStdString();
}

TEST_F(TextCaptureTest, BeepsWhileAScreenshotIsBeingTaken) {
    area.busy = true;
    TextCapture capture(area, reading({"x"}), hooks(), false);
    capture.capture();
    EXPECT_EQ(log, QStringList{"beep"});
    EXPECT_EQ(area.picks, 0);
}

// Windows step aside after a pause in which nothing is shown any more, so a second press (two
// presses delivered together by a stalled event loop) has nothing to hide and goes on at once.
TEST_F(TextCaptureTest, APressWhileTheWindowsStepAsideBeepsAndTheWindowsStayAsideForTheRun) {
    std::function<void()> pending;
    TextCapture::Hooks h = hooks();
    h.moveOwnWindowsAside = [this, &pending](std::function<void(std::function<void()>)> then) {
        const bool hidden = !pending;
        log << (hidden ? "aside" : "aside: nothing shown");
        const auto back = [this, hidden] { log << (hidden ? "back" : "back: nothing hidden"); };
        if (hidden) pending = [then, back] { then(back); };
        else then(back);
    };
    TextCapture capture(area, reading({"x"}), std::move(h), false);
    bool finished = false;
    QObject::connect(&capture, &TextCapture::finished, [&finished] { finished = true; });
    capture.capture();
    capture.capture();
    EXPECT_TRUE(capture.isBusy());
    std::exchange(pending, nullptr)();
    const QDeadlineTimer deadline(30000);
    while (!finished && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(finished);
    EXPECT_EQ(log, (QStringList{"aside", "beep", "toast Text copied to the clipboard [1] text.viewfinder 2.6", "back"}));
    EXPECT_EQ(area.picks, 1);
}

TEST_F(TextCaptureTest, UserInterfaceTestsReadTheSamplePageAndLeaveTheClipboard) {
    auto fake = std::make_shared<FakeTextRecognizer>(
        std::vector<TextRecognizer::Line>{FakeTextRecognizer::line("Account settings", QRectF(0, 0, 1, 0.1))});
    TextCapture capture(area, source(fake), hooks(), true);
    EXPECT_EQ(run(capture), "Account settings");
    EXPECT_EQ(area.picks, 0);
    EXPECT_EQ(fake->lastSize(), ShotSampleImage::kSize);
    EXPECT_TRUE(clipboard.isEmpty());
    EXPECT_EQ(log.mid(log.size() - 2),
              (QStringList{"toast Text copied to the clipboard [1] text.viewfinder 2.6", "back"}));
}

TEST(TextCaptureReadingTest, TesseractFindsTheWordsOfTheSamplePage) {
    auto recognizer = TextRecognizer::system();
    ASSERT_NE(recognizer, nullptr) << "Tesseract with English data is missing";
    // The heading and the first field: enough to show the words come through, quick to read.
    const QImage part = ShotSampleImage::make().copy(300, 90, 900, 200);
    const QString text = TextCapture::readText(part, recognizer.get());
    EXPECT_TRUE(text.contains("Account settings")) << text.toStdString();
    EXPECT_TRUE(text.contains("Ana Lopez")) << text.toStdString();
    EXPECT_EQ(text, text.trimmed());
}

} // namespace
} // namespace vistrel
