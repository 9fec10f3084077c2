// A take of a working desktop for the export benchmark, recorded by the real recorder on the test
// rig (openbox, 1920 × 1080, 60 frames a second): a terminal that commands are typed into and
// whose output scrolls, a text editor that sentences are typed into, a long document scrolled by
// the wheel, and windows dragged by their title bars and raised by clicks, the pointer gliding
// between them as a hand moves it. Prints the finished package's folder on its last line.
//
//     bench-desktop-take <projects folder> <seconds>

#include "tests/app/recording/RigTake.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/PatternWindow.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/X11Windows.h"

#include "Vistrel/recording/RecordingController.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/support/BackgroundWork.h"

#include <QApplication>
#include <QFile>
#include <QProcess>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

using namespace vistrel;
using namespace std::chrono;

namespace {

constexpr std::uint32_t kReturn = 0xff0d;
constexpr int kWheelUp = 4;
constexpr int kWheelDown = 5;

const char* const kCommands[] = {
    "ls -l /usr/share/doc | head -40",
    "cat /etc/services | head -70",
    "df -h",
    "find /usr/share/fonts -name '*.ttf' | head -50",
    "seq 1 120",
    "grep -c ^ /usr/share/common-licenses/GPL-3",
    "ls -la /etc | tail -45",
};

const char* const kSentences[] = {
    "Release notes for the next version. ",
    "The export sheet now remembers the last folder and the chosen quality. ",
    "Fixed a crash when the window was closed while a file was still being saved.\n",
    "Open questions: should the shortcut also work while the settings are open? ",
    "Ask the team before Friday.\n",
};

// The desktop's applications, each a window of its own client, started before the take.
struct Desktop {
    std::vector<std::unique_ptr<QProcess>> programs;

    void start(const DesktopRig& rig, const QString& program, const QStringList& arguments) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(rig.environment());
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        process->start(program, arguments);
        programs.push_back(std::move(process));
    }

    ~Desktop() {
        for (auto& process : programs) {
            process->terminate();
            if (!process->waitForFinished(5000)) process->kill();
            process->waitForFinished(5000);
        }
    }
};

// A hand on the rig's pointer and keyboard: glides, types at a person's pace, scrolls, drags.
class Hand {
public:
    Hand(const QString& display, steady_clock::time_point until) : input_(display), screen_(display), until_(until) {}

    bool timeLeft() const { return steady_clock::now() < until_; }

    void glideTo(QPoint to) {
        const QPoint from = at_;
        constexpr int kSteps = 24; // about 0.4 s at 60 moves a second
        for (int step = 1; step <= kSteps; ++step) {
            const double s = double(step) / kSteps;
            const double eased = s * s * (3 - 2 * s);
            at_ = from + (to - from) * eased;
            input_.moveTo(at_);
            std::this_thread::sleep_for(milliseconds(16));
        }
    }

    void pause(int ms) { std::this_thread::sleep_for(milliseconds(ms)); }

    void clickAt(QPoint point) {
        glideTo(point);
        pause(150);
        input_.click();
    }

    void typeSlowly(const QString& text) {
        for (const QChar c : text) {
            if (!timeLeft()) return;
            if (c == u'\n') input_.keys({kReturn});
            else input_.type(QString(c));
            pause(c == u' ' ? 140 : 75);
        }
    }

    void scroll(int button, int steps) {
        for (int i = 0; i < steps && timeLeft(); ++i) {
            input_.click(button);
            pause(110);
        }
    }

    // Drags a window by its title bar by `by`, as a person moves one aside.
    void dragWindow(const QString& title, QPoint by) {
        const std::optional<X11Windows::Window> window = screen_.find(title);
        if (!window) return;
        const QRect frame = window->frame();
        const QPoint grip(frame.center().x(), frame.top() + std::max(4, window->frameExtents.top() / 2));
        glideTo(grip);
        pause(200);
        input_.press();
        const QPoint from = at_;
        constexpr int kSteps = 45;
        for (int step = 1; step <= kSteps; ++step) {
            at_ = from + by * (double(step) / kSteps);
            input_.moveTo(at_);
            std::this_thread::sleep_for(milliseconds(16));
        }
        pause(150);
        input_.release();
    }

    // A point inside a window, as fractions of its client area.
    std::optional<QPoint> inside(const QString& title, double x, double y) const {
        const std::optional<X11Windows::Window> window = screen_.find(title);
        if (!window) return std::nullopt;
        const QRect g = window->geometry;
        return QPoint(g.left() + int(g.width() * x), g.top() + int(g.height() * y));
    }

private:
    SyntheticInput input_;
    X11Windows screen_;
    steady_clock::time_point until_;
    QPoint at_{960, 540};
};

// What the user does during the take, in turns, until the time is up. The windows stand side by
// side, so each click lands on the window it is meant for, whichever is raised.
void work(const QString& display, steady_clock::time_point until) {
    Hand hand(display, until);
    for (int turn = 0; hand.timeLeft(); ++turn) {
        if (const auto prompt = hand.inside(QStringLiteral("Terminal"), 0.5, 0.3)) {
            hand.clickAt(*prompt);
            hand.pause(400);
            hand.typeSlowly(QString::fromLatin1(kCommands[turn % std::size(kCommands)]) + u'\n');
            hand.pause(1500);
        }
        if (!hand.timeLeft()) break;
        if (const auto page = hand.inside(QStringLiteral("License"), 0.3, 0.5)) {
            hand.clickAt(*page);
            hand.pause(300);
            hand.scroll(kWheelDown, 14);
            hand.pause(900);
            hand.scroll(kWheelUp, 4);
            hand.pause(600);
        }
        if (!hand.timeLeft()) break;
        if (const auto text = hand.inside(QStringLiteral("Notes"), 0.5, 0.5)) {
            hand.clickAt(*text);
            hand.pause(400);
            hand.typeSlowly(QString::fromLatin1(kSentences[turn % std::size(kSentences)]));
            hand.pause(800);
        }
        if (!hand.timeLeft()) break;
        // A window moved aside and back a turn later.
        const QString moved = turn % 2 == 0 ? QStringLiteral("Terminal") : QStringLiteral("License");
        hand.dragWindow(moved, turn % 4 < 2 ? QPoint(260, 90) : QPoint(-260, -90));
        hand.pause(1200);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BackgroundWork background(app);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: bench-desktop-take <projects folder> <seconds>\n");
        return 2;
    }
    qputenv(ProjectStore::projectsRootVariable.toUtf8().constData(), QFile::encodeName(arguments[1]));
    const double seconds = arguments[2].toDouble();

    DesktopRig rig(DesktopRig::Options{.sound = false, .windowManager = true});
    const PatternWindow wallpaper(rig.display(), {.frame = QRect(0, 0, DesktopRig::kWidth, DesktopRig::kHeight),
                                                  .title = QStringLiteral("Desktop"),
                                                  .windowType = QStringLiteral("_NET_WM_WINDOW_TYPE_DESKTOP"),
                                                  .plain = qRgb(46, 84, 122)});
    Desktop desktop;
    desktop.start(rig, QStringLiteral("xterm"),
                  {"-T", "Terminal", "-geometry", "100x32+80+90", "-fa", "DejaVu Sans Mono", "-fs", "11", "-bg",
                   "#fdfdfb", "-fg", "#202020", "-sl", "2000"});
    desktop.start(rig, QStringLiteral("yad"),
                  {"--text-info", "--title=License", "--filename=/usr/share/common-licenses/GPL-3", "--width=760",
                   "--height=880", "--posx=1080", "--posy=60", "--no-buttons"});
    desktop.start(rig, QStringLiteral("yad"),
                  {"--text-info", "--editable", "--title=Notes", "--width=820", "--height=400", "--posx=80",
                   "--posy=630", "--no-buttons", "--wrap"});
    const X11Windows screen(rig.display());
    for (const char* title : {"Terminal", "License", "Notes"})
        if (!screen.waitFor(QString::fromLatin1(title), 30000)) {
            std::fprintf(stderr, "the desktop's %s window never showed\n", title);
            return 1;
        }

    std::thread hand;
    RigTakeOptions options;
    options.seconds = seconds;
    options.microphone = false;
    options.pattern = false;
    options.title = QStringLiteral("Desktop take");
    options.prepared = [](RecordingController& recorder) { recorder.options.frameRate = 60; };
    // The hand works on a thread of its own, so the recorder's events are served meanwhile.
    options.during = [&] {
        const auto until = steady_clock::now() + duration_cast<steady_clock::duration>(duration<double>(seconds - 2));
        hand = std::thread([display = rig.display(), until] { work(display, until); });
    };
    const std::optional<ProjectPackage> package = recordRigTake(rig, options);
    if (hand.joinable()) hand.join();
    if (!package) {
        std::fprintf(stderr, "the desktop take did not finish\n");
        return 1;
    }
    std::printf("%s\n", qPrintable(package->url));
    return 0;
}
