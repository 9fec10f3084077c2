// A take of a terminal on the desktop rig, as a creator records one: a click that only focuses the
// terminal, a command typed at a person's pace where no desktop service can say where the caret
// is, a second typed at the terminal's foot once output has filled it, a long output scrolled
// back with the wheel, still pauses, and a double click that selects a word of it. The automatic
// edit of that take must frame each burst of typing where it goes in, keep every zoom on the
// recording, settle each zoom by its moment, spare the scroll from pause cuts, and keep a
// portrait version on the typing, the scrolled text and the clicked word. A take of a web page in
// Chromium, recorded with the hot key in the launched app, must do the same for its two typed
// fields, its scroll and its buttons. With VISTREL_RIG_FRAMES naming a folder, the frames at each
// of these moments are written there, in both shapes, to be looked at.

#include "Render/frame/FrameRenderer.h"
#include "Render/frame/RenderScene.h"
#include "Render/frame/StageGeometry.h"
#include "Render/media/MediaTime.h"
#include "Render/media/VideoDecoder.h"
#include "Render/media/VideoFrame.h"
#include "Vistrel/AppBackends.h"
#include "Vistrel/editor/TakePictureReader.h"
#include "Vistrel/platform/OwnWindows.h"
#include "Vistrel/platform/linux/x11/XcbScreenGrabber.h"
#include "Vistrel/recording/RecordingController.h"
#include "VistrelCore/engine/AudioLevels.h"
#include "VistrelCore/engine/PauseActivity.h"
#include "VistrelCore/engine/PauseFinder.h"

#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/AtspiReader.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/LaunchedApp.h"
#include "tests/support/RigBrowser.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/X11Windows.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>

namespace vistrel {
namespace {

void runUntil(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Input at a person's pace: the next step comes this long after the last (input, not a wait).
void pace(int milliseconds) {
    runUntil([] { return false; }, milliseconds);
}

class ActionTakeRigTest : public storetest::StoreTest {};

constexpr double kFullWidth = DesktopRig::kWidth;
constexpr double kFullHeight = DesktopRig::kHeight;
const QRect kTerminal(1100, 80, 606, 394); // 100 × 30 cells of the server's 6 × 13 font, and a border

QImage frameAt(VideoDecoder& decoder, double seconds) {
    const auto frame = decoder.frameAt(*MediaTime::fromSeconds(seconds));
    return frame ? frame->image().convertToFormat(QImage::Format_RGB32) : QImage();
}

// Where two pictures differ, in fractions of the picture (origin top left); a plain pixel
// comparison of the test's own, to check the edit against.
std::optional<NRect> differences(const QImage& a, const QImage& b) {
    int left = a.width(), right = -1, top = a.height(), bottom = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qGray(p) - qGray(q)) < 60) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (right < 0) return std::nullopt;
    return NRect{left / double(a.width()), top / double(a.height()), (right + 1 - left) / double(a.width()),
                 (bottom + 1 - top) / double(a.height())};
}

// What of the recording a frame shows, in fractions of the recording (origin top left). The
// canvas's coordinates put the origin at the bottom left.
struct Shown {
    NRect window;         // the screen region through the camera, unclipped
    bool fillsWidth = false;  // zoomed in far enough that the recording could fill the region's width
    bool fillsHeight = false;
};

Shown shownAt(const RenderScene& scene, double seconds, QSize canvas) {
    const StageGeometry g = StageGeometry::make(scene, seconds, canvas, StageGeometry::TiltUse::ignore);
    const QRectF region = g.layout.screenRegion;
    const QRectF& zoomed = g.zoomed;
    Shown shown;
    shown.window = NRect{(region.left() - zoomed.left()) / zoomed.width(),
                         (zoomed.bottom() - region.bottom()) / zoomed.height(), region.width() / zoomed.width(),
                         region.height() / zoomed.height()};
    shown.fillsWidth = zoomed.width() >= region.width() - 0.5;
    shown.fillsHeight = zoomed.height() >= region.height() - 0.5;
    return shown;
}

bool holds(const NRect& outer, const NRect& inner, double slack = 0.002) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.maxX() <= outer.maxX() + slack &&
           inner.maxY() <= outer.maxY() + slack;
}

std::string text(const NRect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ")–(" + std::to_string(r.maxX()) + ", " +
           std::to_string(r.maxY()) + ")";
}

// Cutting every quiet stretch of a silent narration, with any preset, leaves the scroll whole.
void expectPauseCutsSpare(const Project& project, const InputLog& log) {
    ASSERT_FALSE(log.scrolls.empty());
    const double firstScroll = log.scrolls.front().t;
    const double lastScroll = log.scrolls.back().t;
    const AudioLevels silence{std::vector<float>(400, 0.0f), project.sourceDuration};
    const PauseActivity activity = PauseActivity::windows(log);
    for (const PausePreset preset : {PausePreset::gentle, PausePreset::normal, PausePreset::tight}) {
        const PauseSearch found = PauseFinder::find(project, &silence, preset, &activity);
        EXPECT_FALSE(found.ranges.empty());
        for (const TimeRange& cut : found.ranges)
            EXPECT_TRUE(cut.end <= firstScroll || cut.start >= lastScroll)
                << "cut " << cut.start << "–" << cut.end << " over the scroll " << firstScroll << "–" << lastScroll;
    }
}

// Whether the window shows where the content's lines begin and a stretch of them.
bool showsContent(const NRect& window, const NRect& content) {
    return window.x <= content.x + 0.005 && window.maxX() >= content.x + std::min(content.width, 0.08) &&
           window.y <= content.center().y && window.maxY() >= content.center().y;
}

Project portraitOf(Project project) {
    Look look = project.look();
    look.aspect = AspectRatio::r9x16;
    project.setLook(look);
    return project;
}

// Every frame of a burst of typing, from its first key to its last, shows the text typed so far
// (what differs from the picture before the burst), in both shapes.
void expectTypingShown(const RenderScene& wide, const RenderScene& upright, VideoDecoder& decoder, double first,
                       double last, const char* what) {
    const QImage before = frameAt(decoder, first - 0.3);
    for (double t = first + 0.05; t <= last + 0.05; t += 1.0 / 30) {
        const std::optional<NRect> typed = differences(before, frameAt(decoder, t));
        if (!typed) continue;
        const NRect w = shownAt(wide, t, QSize(640, 360)).window;
        EXPECT_TRUE(holds(w, *typed)) << what << " at " << t << ": 16:9 " << text(w) << " misses " << text(*typed);
        const NRect u = shownAt(upright, t, QSize(360, 640)).window;
        EXPECT_TRUE(holds(u, *typed)) << what << " at " << t << ": 9:16 " << text(u) << " misses " << text(*typed);
    }
}

// The portrait frame during a scroll shows the content it moves, once the camera has come to it.
void expectScrollShown(const RenderScene& upright, VideoDecoder& decoder, const InputLog& log) {
    const double first = log.scrolls.front().t, last = log.scrolls.back().t;
    const std::optional<NRect> moved = differences(frameAt(decoder, first - 0.1), frameAt(decoder, last + 0.4));
    ASSERT_TRUE(moved) << "the scroll moved nothing";
    for (double t = first + 0.6; t <= last; t += 1.0 / 30) {
        const NRect u = shownAt(upright, t, QSize(360, 640)).window;
        EXPECT_TRUE(showsContent(u, *moved)) << "9:16 at " << t << ": " << text(u) << " misses the scrolled " << text(*moved);
    }
}

// With VISTREL_RIG_FRAMES set, the take's frames at `moments` in 16:9 and 9:16, as PNGs named
// after the take and the moment.
void saveFrames(const char* take, const Project& project, const QString& packageDir, const InputLog& log,
                VideoDecoder& decoder, const std::vector<std::pair<std::string, double>>& moments) {
    const QString folder = qEnvironmentVariable("VISTREL_RIG_FRAMES");
    if (folder.isEmpty()) return;
    const struct {
        const char* name;
        Project project;
        QSize canvas;
    } shapes[] = {{"16x9", project, QSize(1280, 720)}, {"9x16", portraitOf(project), QSize(720, 1280)}};
    for (const auto& shape : shapes) {
        const FrameRenderer renderer(RenderScene::make(shape.project, packageDir, log), shape.canvas);
        for (const auto& [name, t] : moments) {
            const QImage screen = frameAt(decoder, t);
            renderer.renderFrame(screen, std::nullopt, t)
                .save(QStringLiteral("%1/%2-%3-%4.png").arg(folder, QString::fromLatin1(take), QString::fromStdString(name),
                                                        QString::fromLatin1(shape.name)));
        }
    }
}

TEST_F(ActionTakeRigTest, TheAutomaticEditFollowsTheTypingTheClicksAndTheScroll) {
    DesktopRig rig(DesktopRig::Options{.sound = false});
    QProcess terminal;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), rig.display());
    environment.insert(QStringLiteral("PS1"), QStringLiteral("$ "));
    terminal.setProcessEnvironment(environment);
    terminal.start(QStringLiteral("xterm"),
                   {QStringLiteral("-geometry"), QStringLiteral("100x30+%1+%2").arg(kTerminal.x()).arg(kTerminal.y()),
                    QStringLiteral("-T"), QStringLiteral("rigterminal"), QStringLiteral("-bg"), QStringLiteral("white"),
                    QStringLiteral("-fg"), QStringLiteral("black"), QStringLiteral("-e"), QStringLiteral("sh")});
    ASSERT_TRUE(terminal.waitForStarted(15000)) << "xterm (scripts/debian-packages.txt)";
    X11Windows windows(rig.display());
    const auto shown = [&] {
        const auto all = windows.windows();
        return std::any_of(all.begin(), all.end(), [](const X11Windows::Window& w) {
            return w.name == QStringLiteral("rigterminal") && w.viewable;
        });
    };
    runUntil(shown, 15000);
    ASSERT_TRUE(shown());

    OwnWindows ownWindows;
    XcbScreenGrabber lister(ownWindows, rig.display());
    std::optional<std::uint32_t> mainDisplay;
    for (const ScreenDisplay& display : lister.displays())
        if (display.isMain) mainDisplay = display.id;
    ASSERT_TRUE(mainDisplay);
    AppBackends backends(ownWindows, rig.display());
    RecordingController::Environment env;
    backends.fill(env);
    env.freeDiskSpace = [] { return std::nullopt; };
    env.hotKeyLabels = [] { return QStringList{QStringLiteral("⌃⌥R")}; };
    env.appVersion = QStringLiteral("1.0");
    RecordingController recorder(std::move(env));
    recorder.countdownSeconds = 0;
    recorder.options.target = CaptureTarget::display(*mainDisplay);
    recorder.options.codec = RecordingWriter::VideoCodec::h264;
    recorder.options.frameRate = 30;
    recorder.options.systemAudio = false;
    recorder.options.microphoneID.reset();
    std::optional<ProjectPackage> finished;
    recorder.onFinished = [&](const ProjectPackage& package) { finished = package; };
    recorder.start();
    runUntil([&] { return recorder.state().phase == RecordingController::Phase::recording && recorder.elapsed() >= 1.0; },
             15000);
    ASSERT_EQ(recorder.state().phase, RecordingController::Phase::recording)
        << recorder.lastError().value_or("").toStdString();

    // A click low in the terminal changes nothing; the command goes in at the prompt at the top.
    // The pointer coming in gives the terminal the keyboard (no window manager), which it shows
    // by filling its cursor: drawn late on a busy machine, that change would be the click's.
    SyntheticInput input(rig.display());
    const QPoint focusing(kTerminal.right() - 40, kTerminal.bottom() - 30);
    const QRect promptLine(kTerminal.topLeft(), QSize(kTerminal.width(), 2 + 13));
    const QImage unfocused = windows.grab(promptLine);
    input.moveTo(focusing);
    runUntil([&] { return windows.grab(promptLine) != unfocused; }, 15000);
    ASSERT_NE(windows.grab(promptLine), unfocused) << "the terminal never showed that it has the keyboard";
    pace(300);
    input.click();
    pace(700);
    const QString command = QStringLiteral("echo typing goes where the caret is");
    for (const QChar character : command) {
        input.type(QString(character));
        pace(110);
    }
    input.keys({0xff0d}); // Return
    pace(1500);
    // Output to the foot of the terminal, and a second command typed there.
    const QString filler = QStringLiteral("seq 40");
    for (const QChar character : filler) {
        input.type(QString(character));
        pace(110);
    }
    input.keys({0xff0d});
    pace(1500);
    const QString second = QStringLiteral("echo and the next at the foot");
    for (const QChar character : second) {
        input.type(QString(character));
        pace(110);
    }
    input.keys({0xff0d});
    pace(1500);
    input.type(QStringLiteral("seq 400"));
    input.keys({0xff0d});
    pace(1500);
    // Three seconds of wheel steps back through the output, then a still pause.
    for (int step = 0; step < 20; ++step) {
        input.click(step < 12 ? 4 : 5);
        pace(150);
    }
    pace(2500);
    // A double click selects the number the scroll left under the pointer.
    const QPoint word(kTerminal.x() + 2 + 6 + 3, kTerminal.y() + 2 + 13 + 6);
    input.moveTo(word);
    pace(400);
    input.click();
    input.click();
    pace(1800);
    QFuture<void> rest = recorder.stop(StopMethod::remote);
    runUntil([&] { return rest.isFinished(); }, 60000);
    ASSERT_TRUE(rest.isFinished());
    ASSERT_TRUE(finished) << recorder.lastError().value_or("").toStdString();
    terminal.kill();
    terminal.waitForFinished(5000);
    // The picture is read, and the zooms planned again, once the take's Studio would show.
    TakePictureReader pictures;
    QSignalSpy scanned(&pictures, &TakePictureReader::finished);
    pictures.read(finished->url);
    ASSERT_TRUE(scanned.wait(120000));
    ASSERT_TRUE(scanned.at(0).at(1).toBool());

    const Project project = finished->load();
    const InputLog log = finished->readInputLog(project);
    // The focusing click and the double click, whose two presses are one click counted twice.
    ASSERT_EQ(log.clicks.size(), 2u);
    EXPECT_EQ(log.clicks.back().clickCount, 2);
    ASSERT_GT(log.keys.size(), std::size_t(command.size()));

    // The wheel is in the log, and the focusing click is known to have changed nothing.
    ASSERT_EQ(log.scrolls.size(), 20u);
    EXPECT_EQ(log.clicks.front().screenChanged, false);
    EXPECT_EQ(log.clicks.back().screenChanged, true);

    // Where the command landed, by the test's own comparison of the picture before and after it.
    const double typingStart = log.keys.front().t;
    const double typingEnd = log.keys[std::size_t(command.size()) - 1].t;
    const double returnPressed = log.keys[std::size_t(command.size())].t;
    VideoDecoder decoder(finished->fileURL(project.media.screen));
    const QImage beforeTyping = frameAt(decoder, typingStart - 0.3);
    const QImage typed = frameAt(decoder, returnPressed - 0.01);
    const std::optional<NRect> commandBox = differences(beforeTyping, typed);
    ASSERT_TRUE(commandBox);
    EXPECT_LT(commandBox->maxY(), double(kTerminal.y() + 60) / kFullHeight) << "the prompt is at the top";
    const std::size_t secondStart = std::size_t(command.size() + 1 + filler.size() + 1);
    const std::size_t secondEnd = secondStart + std::size_t(second.size()) - 1;
    ASSERT_GT(log.keys.size(), secondEnd + 1);
    const std::optional<NRect> secondBox =
        differences(frameAt(decoder, log.keys[secondStart].t - 0.3), frameAt(decoder, log.keys[secondEnd + 1].t - 0.01));
    ASSERT_TRUE(secondBox);
    EXPECT_GT(secondBox->y, double(kTerminal.bottom() - 60) / kFullHeight) << "the second command is at the foot";

    const auto typingZoom = std::find_if(project.timeline.zooms.begin(), project.timeline.zooms.end(),
                                         [&](const ZoomSegment& z) { return z.range.contains(typingStart + 1); });
    ASSERT_NE(typingZoom, project.timeline.zooms.end());
    EXPECT_FALSE(typingZoom->focus.isFollowingCursor());
    EXPECT_FALSE(std::any_of(project.timeline.zooms.begin(), project.timeline.zooms.end(),
                             [&](const ZoomSegment& z) {
                                 return z.range.contains(log.clicks.front().t) && z.range.end < typingStart;
                             }))
        << "no zoom on the click that changed nothing";

    const QSize wide(640, 360);
    const auto scene = RenderScene::make(project, finished->url, log);
    // The typing zoom shows the command from its first key to its last, once settled.
    for (double t = typingStart; t <= typingEnd; t += 0.25) {
        const Shown s = shownAt(*scene, t, wide);
        EXPECT_TRUE(holds(s.window, *commandBox)) << "at " << t << " the zoom " << text(s.window)
                                                  << " misses the command " << text(*commandBox);
    }
    // The second command, typed at the foot, is framed there from its first key to its last.
    for (double t = log.keys[secondStart].t; t <= log.keys[secondEnd].t; t += 0.25) {
        const Shown s = shownAt(*scene, t, wide);
        EXPECT_TRUE(holds(s.window, *secondBox)) << "at " << t << " the zoom " << text(s.window)
                                                 << " misses the second command " << text(*secondBox);
    }
    // Each automatic zoom has settled by its first event: the scale the camera shows at the event
    // is within 1 % of the zoom's.
    for (const ZoomSegment& zoom : project.timeline.zooms) {
        std::optional<double> first;
        for (const ClickEvent& click : log.clicks)
            if (click.button == MouseButton::left && zoom.range.contains(click.t) && click.screenChanged != false)
                first = std::min(first.value_or(click.t), click.t);
        for (const KeyEvent& key : log.keys)
            if (key.isTyping && zoom.range.contains(key.t)) first = std::min(first.value_or(key.t), key.t);
        ASSERT_TRUE(first) << "zoom " << zoom.range.start << "–" << zoom.range.end;
        const double scale = scene->camera().value(*first)->scale;
        EXPECT_NEAR(scale, zoom.scale, 0.01 * zoom.scale) << "zoom at " << *first;
    }

    // Every frame, with a zoom moved by hand into a corner too, shows only the recording once
    // zoomed in far enough to fill the screen region.
    Project handMoved = project;
    handMoved.timeline.zooms.push_back(ZoomSegment(TimeRange(typingEnd + 2.0, typingEnd + 3.4), 2.3,
                                                   ZoomSegment::Focus::fixed({0.99, 0.01}),
                                                   ZoomSegment::Source::manual));
    const auto handScene = RenderScene::make(handMoved, finished->url, log);
    for (double t = 0; t < project.sourceDuration; t += 1.0 / 15) {
        const Shown s = shownAt(*handScene, t, wide);
        if (s.fillsWidth) {
            EXPECT_GE(s.window.x, -0.002) << t;
            EXPECT_LE(s.window.maxX(), 1.002) << t;
        }
        if (s.fillsHeight) {
            EXPECT_GE(s.window.y, -0.002) << t;
            EXPECT_LE(s.window.maxY(), 1.002) << t;
        }
    }

    expectPauseCutsSpare(project, log);

    // The portrait version keeps the cursor and what each click changed (the selected word) in view,
    // and so both shapes do the text of each command as it is typed, and the portrait version the
    // scrolled output.
    const auto upright = RenderScene::make(portraitOf(project), finished->url, log);
    expectTypingShown(*scene, *upright, decoder, typingStart, typingEnd, "the first command");
    expectTypingShown(*scene, *upright, decoder, log.keys[secondStart].t, log.keys[secondEnd].t, "the second command");
    expectScrollShown(*upright, decoder, log);
    saveFrames("terminal", project, finished->url, log, decoder,
               {{"typing1", (typingStart + typingEnd) / 2},
                {"typing2", (log.keys[secondStart].t + log.keys[secondEnd].t) / 2},
                {"scroll", (log.scrolls.front().t + log.scrolls.back().t) / 2},
                {"click", log.clicks.back().t}});
    for (const ClickEvent& click : log.clicks) {
        if (click.button != MouseButton::left || click.screenChanged == false) continue;
        const NRect window = shownAt(*upright, click.t, QSize(360, 640)).window;
        const NRect pointer{click.x - 0.005, click.y - 0.005, 0.01, 0.01};
        EXPECT_TRUE(holds(window, pointer)) << "cursor at " << click.t << " outside " << text(window);
        const std::optional<NRect> changed =
            differences(frameAt(decoder, click.t - 0.1), frameAt(decoder, click.t + 0.6));
        ASSERT_TRUE(changed) << click.t;
        EXPECT_TRUE(holds(window, *changed)) << "the clicked word " << text(*changed) << " outside " << text(window);
    }
}

// A page with a button at its top, text long enough to scroll through, and a bar fixed at the
// foot of the window with a second button. Each button shows that it was pressed.
constexpr auto kPage = R"(<!doctype html><html><head><meta charset="utf-8"><title>Weekly plan</title><style>
body { font: 18px sans-serif; margin: 30px 40px 120px; color: #222; background: #fff }
button { font: 18px sans-serif; padding: 10px 26px; border: 0; border-radius: 6px; background: #1565c0; color: #fff }
button.done { background: #2e7d32 }
p { margin: 0; padding: 24px 0; border-top: 1px solid #ccc; height: 60px }
footer { position: fixed; left: 0; right: 0; bottom: 0; padding: 14px 40px; background: #eceff1 }
</style></head><body><h1>Weekly plan</h1>
<button onclick="this.textContent='Shared'; this.className='done'">Share</button>
<p><input aria-label="Title" size="24" style="font: 18px sans-serif"></p>
<p><textarea aria-label="Notes" rows="2" cols="28" style="font: 18px sans-serif"></textarea></p>
<p>Monday: write the outline</p><p>Tuesday: record the first take</p><p>Wednesday: cut the pauses</p>
<p>Thursday: add the captions</p><p>Friday: export for the web</p><p>Saturday: answer the comments</p>
<p>Sunday: rest</p><p>Next Monday: plan the next video</p><p>Next Tuesday: record it</p>
<p>Next Wednesday: edit it</p><p>Next Thursday: publish it</p><p>Next Friday: look at the numbers</p>
<footer><button onclick="this.textContent='Saved'; this.className='done'">Save</button></footer>
</body></html>)";

// The control of the process with the role and name once it shows, in fractions of the screen.
std::optional<NRect> controlOnScreen(qint64 processID, const QString& role, const QString& name) {
    std::optional<QRect> found;
    pollUntil(
        [&] {
            for (const AtspiReader::Element& e : AtspiReader(processID).elements())
                if (e.role == role && e.name == name && !e.rect.isEmpty() && e.states.contains(QStringLiteral("showing"))) {
                    found = e.rect;
                    return true;
                }
            return false;
        },
        60000);
    if (!found) return std::nullopt;
    return NRect{found->x() / kFullWidth, found->y() / kFullHeight, found->width() / kFullWidth,
                 found->height() / kFullHeight};
}

TEST_F(ActionTakeRigTest, AWebTakeKeepsItsScrollAndZoomsOnTheClickedButtons) {
    DesktopRig rig(DesktopRig::Options{.sound = true, .accessibility = true, .windowManager = true});
    QTemporaryDir home, site;
    QFile page(site.filePath(QStringLiteral("plan.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly) && page.write(kPage) == qint64(std::strlen(kPage)));
    page.close();
    // The app first: a browser reads whether accessibility is on once, as it starts.
    LaunchedApp app(rig, home.path(), {.uiTesting = false, .projects = home.filePath(QStringLiteral("Projects"))});
    ASSERT_TRUE(app.launch(QStringLiteral("Vistrel"), 60000)) << "the Hub never showed";
    QStringList arguments{QStringLiteral("--no-first-run"),
                          QStringLiteral("--disable-background-networking"), QStringLiteral("--disable-component-update"),
                          QStringLiteral("--disable-sync"), QStringLiteral("--disable-gpu"),
                          QStringLiteral("--force-renderer-accessibility"), QStringLiteral("--window-position=0,0"),
                          QStringLiteral("--window-size=1100,800"), QUrl::fromLocalFile(page.fileName()).toString()};
    RigBrowser browser;
    ASSERT_TRUE(browser.start(rig.environment(), arguments));

    SyntheticInput input(rig.display());
    const qint64 chromium = browser.processId();
    const auto click = [&](QPoint point) {
        input.moveTo(point);
        QThread::msleep(300);
        input.press();
        QThread::msleep(100);
        input.release();
    };
    const std::optional<NRect> share = controlOnScreen(chromium, QStringLiteral("push button"), QStringLiteral("Share"));
    const std::optional<NRect> save = controlOnScreen(chromium, QStringLiteral("push button"), QStringLiteral("Save"));
    ASSERT_TRUE(share && save) << "the page's buttons never showed";
    const std::optional<NRect> title = controlOnScreen(chromium, QStringLiteral("entry"), QStringLiteral("Title"));
    const std::optional<NRect> notes = controlOnScreen(chromium, QStringLiteral("entry"), QStringLiteral("Notes"));
    ASSERT_TRUE(title && notes) << "the page's fields never showed";
    const auto typeSlowly = [&](const QString& words) {
        for (const QChar character : words) {
            input.type(QString(character));
            QThread::msleep(110);
        }
    };
    const auto pointOf = [](const NRect& r) { return QPoint(int(r.center().x * kFullWidth), int(r.center().y * kFullHeight)); };
    const std::optional<ProjectPackage> take = app.recordTake([&] {
        input.moveTo({700, 400});
        QThread::msleep(1200);
        click({int(share->center().x * kFullWidth), int(share->center().y * kFullHeight)});
        QThread::msleep(2000);
        // Two fields typed into, a pause between them.
        click(pointOf(*title));
        QThread::msleep(600);
        typeSlowly(QStringLiteral("Plan for the team"));
        QThread::msleep(2000);
        click(pointOf(*notes));
        QThread::msleep(600);
        typeSlowly(QStringLiteral("Record on Tuesday"));
        QThread::msleep(2000);
        // Three seconds of wheel steps down the page over its text, then a still pause.
        input.moveTo({500, 500});
        QThread::msleep(300);
        for (int step = 0; step < 20; ++step) {
            input.click(5);
            QThread::msleep(150);
        }
        QThread::msleep(2500);
        click({int(save->center().x * kFullWidth), int(save->center().y * kFullHeight)});
        QThread::msleep(1800);
    });
    ASSERT_TRUE(take);
    // The take's scan reads what each click changed once its Studio shows.
    const auto clicksRead = [&] {
        QThread::msleep(100); // the file is all there is to watch
        const InputLog log = take->loadInputLog(take->load());
        return !log.clicks.empty() && std::all_of(log.clicks.begin(), log.clicks.end(), [](const ClickEvent& click) {
            return click.screenChanged.has_value();
        });
    };
    runUntil(clicksRead, 120000);
    ASSERT_TRUE(clicksRead()) << "the take's scan never stored what the clicks changed";
    app.quit();
    browser.stop();

    const Project project = take->load();
    const InputLog log = take->loadInputLog(project);
    ASSERT_EQ(log.scrolls.size(), 20u);
    expectPauseCutsSpare(project, log);

    // Each button's click changed the page, has a zoom settled by it, and that zoom holds the
    // button whole; the portrait version holds each clicked control too.
    ASSERT_EQ(log.clicks.size(), 4u);
    const auto scene = RenderScene::make(project, take->url, log);
    const auto upright = RenderScene::make(portraitOf(project), take->url, log);
    const NRect* clicked[] = {&*share, &*title, &*notes, &*save};
    for (std::size_t c = 0; c < 4; ++c) {
        const NRect window = shownAt(*upright, log.clicks[c].t, QSize(360, 640)).window;
        const NRect& control = *clicked[c];
        // A field wider than the slice shows around the press.
        const NRect wanted = control.width < window.width * 0.9
                                 ? control
                                 : NRect{log.clicks[c].x - 0.03, control.y, 0.06, control.height};
        EXPECT_TRUE(holds(window, wanted)) << "9:16 at the click at " << log.clicks[c].t << ": " << text(window)
                                           << " misses " << text(wanted);
    }
    const NRect* controls[] = {&*share, &*save};
    for (std::size_t c = 0; c < 2; ++c) {
        const ClickEvent& pressed = log.clicks[c == 0 ? 0 : 3];
        EXPECT_EQ(pressed.screenChanged, true) << c;
        const auto zoom = std::find_if(project.timeline.zooms.begin(), project.timeline.zooms.end(),
                                       [&](const ZoomSegment& z) { return z.range.contains(pressed.t); });
        ASSERT_NE(zoom, project.timeline.zooms.end()) << "no zoom at the click at " << pressed.t;
        EXPECT_NEAR(scene->camera().value(pressed.t)->scale, zoom->scale, 0.01 * zoom->scale) << pressed.t;
        const NRect window = shownAt(*scene, pressed.t, QSize(640, 360)).window;
        EXPECT_TRUE(holds(window, *controls[c]))
            << "at " << pressed.t << " the zoom " << text(window) << " misses the button " << text(*controls[c]);
        // One line per click, for the table of runs.
        std::printf("web take: click at %.2f s, zoom %s holds the button %s\n", pressed.t, text(window).c_str(),
                    text(*controls[c]).c_str());
    }
    std::printf("web take: scroll %.2f–%.2f s\n", log.scrolls.front().t, log.scrolls.back().t);

    // Each field's typing is framed while it goes on, in both shapes; the portrait version shows
    // the page's text while it scrolls.
    VideoDecoder decoder(take->fileURL(project.media.screen));
    std::vector<std::pair<double, double>> bursts;
    for (const KeyEvent& key : log.keys) {
        if (!key.isTyping) continue;
        if (bursts.empty() || key.t - bursts.back().second > 1.0) bursts.push_back({key.t, key.t});
        else bursts.back().second = key.t;
    }
    ASSERT_EQ(bursts.size(), 2u) << "two fields typed into";
    expectTypingShown(*scene, *upright, decoder, bursts[0].first, bursts[0].second, "the title");
    expectTypingShown(*scene, *upright, decoder, bursts[1].first, bursts[1].second, "the notes");
    expectScrollShown(*upright, decoder, log);
    saveFrames("web", project, take->url, log, decoder,
               {{"click-share", log.clicks[0].t}, {"typing-title", (bursts[0].first + bursts[0].second) / 2},
                {"typing-notes", (bursts[1].first + bursts[1].second) / 2},
                {"scroll", (log.scrolls.front().t + log.scrolls.back().t) / 2}, {"click-save", log.clicks[3].t}});
}

} // namespace
} // namespace vistrel
