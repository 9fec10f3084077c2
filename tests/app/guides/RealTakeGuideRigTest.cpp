// A take recorded in the launched app as a user records one (the hot key, a desktop under a
// window manager) while the test works a web form in Chromium and then a GTK dialog over it: the
// guide saved in the project names every control clicked, a choice from a drop-down as the entry
// chosen (the click that only opened the list makes no step), a field by the label beside it,
// and the button that closed the dialog. Under load (app and browser on two cores shared with
// busy loops), takes in a row of a longer form, its page's own dialog and zenity's dialogs: no
// step names what was not pressed, and nearly all name what was.

#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"
#include "VistrelCore/project/ProjectPackage.h"

#include "tests/support/AtspiReader.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/LaunchedApp.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/RigBrowser.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/X11Windows.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>

#include <sched.h>

namespace vistrel {
namespace {

constexpr auto kPage = R"(<!doctype html><html><head><meta charset="utf-8"><title>Acme Admin – New user</title></head>
<body style="margin:0;font:20px sans-serif">
<form style="position:absolute;left:40px;top:40px;display:grid;grid-template-columns:220px 300px;gap:28px 16px">
<label for="name">Full name</label><input id="name" style="font:20px sans-serif">
<label for="role">Role</label><select id="role" style="font:20px sans-serif"><option>Viewer</option><option>Editor</option><option>Admin</option></select>
<span></span><label><input type="checkbox" id="welcome" style="width:24px;height:24px">Send welcome email</label>
<span></span><button type="button" style="font:20px sans-serif">Create user</button>
</form></body></html>)";

constexpr auto kDialogTitle = "Acme Sync – Connection settings";

// One field that fills most of the window, so the test can click it knowing only the window.
constexpr auto kSignUpPage = R"(<!doctype html><html><head><meta charset="utf-8"><title>Acme – Sign up</title></head>
<body style="margin:0;font:24px sans-serif">
<label for="email" style="position:absolute;left:40px;top:30px">Work email</label>
<input id="email" style="position:absolute;left:40px;top:80px;width:900px;height:560px;font:24px sans-serif">
</body></html>)";

// A writer's form: two drop-downs whose entries differ from their labels, one chosen from with
// the keyboard, a check box, a radio group, a button opening the page's own dialog, a link, and a
// button drawn on a canvas, which the page's tree names nothing for: only the picture names it.
constexpr auto kLongPage = R"html(<!doctype html><html><head><meta charset="utf-8"><title>Acme Admin – Invite</title></head>
<body style="margin:0;font:20px sans-serif">
<form style="position:absolute;left:40px;top:30px;display:grid;grid-template-columns:200px 300px;gap:22px 16px">
<label for="name">Full name</label><input id="name" style="font:20px sans-serif">
<label for="pass">Password</label><input id="pass" type="password" style="font:20px sans-serif">
<label for="role">Role</label><select id="role" style="font:20px sans-serif"><option>Viewer</option><option>Editor</option><option>Admin</option></select>
<label for="region">Data region</label><select id="region" style="font:20px sans-serif"><option>Europe</option><option>Asia</option><option>Americas</option></select>
<label for="plan">Plan</label><select id="plan" style="font:20px sans-serif"><option>Free</option><option>Team</option><option>Enterprise</option></select>
<span></span><label><input type="checkbox" style="width:24px;height:24px">Send welcome email</label>
<span>Use</span><span><label><input type="radio" name="use" checked>Personal</label> <label><input type="radio" name="use">Professional</label></span>
<span></span><button type="button" style="font:20px sans-serif" onclick="document.getElementById('review').showModal()">Review details</button>
<span></span><a href="#terms">Terms of service</a>
<span></span><canvas id="export" width="160" height="44"></canvas>
</form>
<script>
const c = document.getElementById('export').getContext('2d');
c.fillStyle = '#e8e8e8'; c.fillRect(0, 0, 160, 44); c.strokeRect(0.5, 0.5, 159, 43);
c.fillStyle = '#000'; c.font = '20px sans-serif'; c.textAlign = 'center'; c.textBaseline = 'middle'; c.fillText('Export', 80, 22);
</script>
<dialog id="review" style="font:20px sans-serif"><p>Invite Ada as Editor?</p>
<button type="button" style="font:20px sans-serif" onclick="this.closest('dialog').close()">Cancel</button>
<button type="button" style="font:20px sans-serif" onclick="this.closest('dialog').close()">Save</button></dialog>
</body></html>)html";

// The first showing element of the process with the role and name, once it is on screen.
std::optional<AtspiReader::Element> waitForElement(qint64 processID, const QString& role, const QString& name,
                                                   int milliseconds = 30000) {
    std::optional<AtspiReader::Element> found;
    pollUntil(
        [&] {
            for (const AtspiReader::Element& e : AtspiReader(processID).elements())
                if (e.role == role && e.name == name && !e.rect.isEmpty() && e.states.contains(QStringLiteral("showing"))) {
                    found = e;
                    return true;
                }
            return false;
        },
        milliseconds);
    return found;
}

// A page served on loopback by a plain HTTP server, for as long as this lives.
class LoopbackPage {
public:
    explicit LoopbackPage(const QByteArray& html) {
        QFile file(folder_.filePath(QStringLiteral("index.html")));
        if (!file.open(QIODevice::WriteOnly) || file.write(html) != html.size()) return;
        file.close();
        server_.setWorkingDirectory(folder_.path());
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.start(QStringLiteral("python3"), {QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"),
                                                  QStringLiteral("--bind"), QStringLiteral("127.0.0.1"), QStringLiteral("0")});
        static const QRegularExpression serving(QStringLiteral("port (\\d+)"));
        QByteArray said;
        while (port_ == 0 && server_.waitForReadyRead(20000)) {
            said += server_.readAll();
            if (const QRegularExpressionMatch match = serving.match(QString::fromUtf8(said)); match.hasMatch())
                port_ = match.captured(1).toInt();
        }
    }
    ~LoopbackPage() {
        server_.kill();
        server_.waitForFinished(5000);
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/index.html").arg(port_); }
    bool serving() const { return port_ != 0; }

private:
    QTemporaryDir folder_;
    QProcess server_;
    int port_ = 0;
};

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no ") + path.toUtf8() + ')';
}

void stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (process.waitForFinished(10000)) return;
    process.kill();
    process.waitForFinished(5000);
}

// Two of the cores this test may use, shared by the app and the browser with busy loops, as on
// a writer's machine doing other work: the load on them stays at 20 or more while it lives.
class BusyCores {
public:
    static constexpr int kLoops = 20;
    BusyCores() {
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0) return;
        std::vector<int> cores;
        for (int c = 0; c < CPU_SETSIZE; ++c)
            if (CPU_ISSET(c, &allowed)) cores.push_back(c);
        if (cores.size() < 2) return;
        list_ = QStringLiteral("%1,%2").arg(cores[cores.size() - 2]).arg(cores.back());
        loops_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        loops_.start(QStringLiteral("stress-ng"), {QStringLiteral("--cpu"), QString::number(kLoops), QStringLiteral("--taskset"),
                                                  list_, QStringLiteral("--quiet")});
        loops_.waitForStarted(10000);
    }
    ~BusyCores() { stop(loops_); }
    bool running() const { return loops_.state() == QProcess::Running; }
    QString cores() const { return list_; }
    // Pins the process, its threads and its children to the two cores; those they start later
    // inherit it.
    void pin(qint64 processID) const {
        std::vector<qint64> tree{processID};
        for (std::size_t i = 0; i < tree.size(); ++i)
            for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
                bool number = false;
                const qint64 pid = entry.toLongLong(&number);
                if (!number) continue;
                const QList<QByteArray> stat = readAll(QStringLiteral("/proc/%1/stat").arg(pid)).split(' ');
                // The parent is the fourth field; the name before it holds no blank for these.
                if (stat.size() > 3 && stat[3].toLongLong() == tree[i]) tree.push_back(pid);
            }
        for (const qint64 pid : tree)
            QProcess::execute(QStringLiteral("taskset"), {QStringLiteral("-a"), QStringLiteral("-p"), QStringLiteral("-c"), list_,
                                                          QString::number(pid)});
    }
    // The machine's load over the last minute: the busy loops alone keep it at 20 or more.
    static double loadAverage() { return readAll(QStringLiteral("/proc/loadavg")).split(' ').value(0).toDouble(); }

private:
    QString list_;
    QProcess loops_;
};

// How many takes in a row the loaded test records: VISTREL_REAL_TAKES.
int takesInARow() {
    const int asked = qEnvironmentVariableIntValue("VISTREL_REAL_TAKES");
    return asked > 0 ? asked : 2;
}

// What one take's guide said of what was done.
struct TakeCount {
    int steps = 0;
    int right = 0;
    int wrong = 0;
    int unnamed = 0;
    int partial = 0;
};

// A step is right when it says what the test did there, unnamed when it names no control
// ("Click here", "Click the button"), and partial when it names only the drop-down of a choice
// ("Click **Role**" for "Choose **Editor** from **Role**"), once for each such choice. Any other
// step that names something is wrong: a control never pressed, an entry never chosen, or a
// control pressed at another step.
TakeCount counted(const std::vector<QString>& steps, const std::vector<QString>& expected) {
    TakeCount count;
    count.steps = int(steps.size());
    std::multiset<QString> left(expected.begin(), expected.end());
    std::vector<QString> rest;
    for (const QString& step : steps) {
        if (const auto it = left.find(step); it != left.end()) {
            ++count.right;
            left.erase(it);
        } else {
            rest.push_back(step);
        }
    }
    static const QRegularExpression named(QStringLiteral("\\*\\*([^*]+)\\*\\*"));
    static const QRegularExpression clicked(QStringLiteral("^Click \\*\\*([^*]+)\\*\\*$"));
    // "Click **Data region**" and "Click **Asia**" (read from the picture) are the two presses of
    // "Choose **Asia** from **Data region**", each named for what it pressed, only not as one.
    std::vector<QString> partlyMet;
    for (const QString& step : rest) {
        if (!named.match(step).hasMatch()) {
            ++count.unnamed;
            continue;
        }
        const QRegularExpressionMatch press = clicked.match(step);
        const auto ofChoice = [&](const QString& e) {
            const QString what = QStringLiteral("**") + press.captured(1) + QStringLiteral("**");
            return e.startsWith(QStringLiteral("Choose ")) &&
                   (e.endsWith(QStringLiteral(" from ") + what) || e.startsWith(QStringLiteral("Choose ") + what + u' '));
        };
        const auto choice = !press.hasMatch() ? left.end() : std::find_if(left.begin(), left.end(), ofChoice);
        if (choice != left.end()) {
            ++count.partial;
            partlyMet.push_back(*choice);
            left.erase(choice);
        } else if (press.hasMatch() && std::any_of(partlyMet.begin(), partlyMet.end(), ofChoice)) {
            ++count.partial;
        } else {
            ++count.wrong;
        }
    }
    return count;
}

class RealTakeGuideRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        // A user who has met the app before: no welcome tour over the desktop.
        IniSettingsSuite(home.filePath(QStringLiteral("config/vistrel.ini")))
            .setText(QStringLiteral("onboarding.done"), QStringLiteral("true"));
    }
    void TearDown() override {
        app.quit();
        stop(dialog);
        browser.stop();
    }

    // A hand's click: it comes to rest on the control, holds the button a moment and lets go.
    void click(QPoint point) {
        input.moveTo(point);
        QThread::msleep(250);
        input.press();
        QThread::msleep(120);
        input.release();
        QThread::msleep(400);
    }
    void click(const std::optional<AtspiReader::Element>& element) {
        ASSERT_TRUE(element) << "the control never showed";
        click(element->rect.center());
    }
    // Opens a drop-down and clicks the entry named `entry` in the list it opens: a pop-up window
    // that was not there before (the take's own bar is one too) and shows on the screen.
    void choose(qint64 processID, const std::optional<AtspiReader::Element>& dropdown, const QString& entry) {
        const std::vector<QRect> before = windows.popups();
        const QRect screen(0, 0, DesktopRig::kWidth, DesktopRig::kHeight);
        const auto openedAt = [&](QPoint point) {
            for (const QRect& popup : windows.popups())
                if (std::find(before.begin(), before.end(), popup) == before.end() && popup.intersects(screen) &&
                    popup.contains(point))
                    return true;
            return false;
        };
        ASSERT_NO_FATAL_FAILURE(click(dropdown));
        std::optional<AtspiReader::Element> item = waitForElement(processID, QStringLiteral("menu item"), entry, 15000);
        if (!item) {
            // A browser this busy may focus the box and open no list: a user clicks it again,
            // and the guide says so.
            clickedAgain.push_back(QStringLiteral("Click **%1**").arg(dropdown->name));
            ASSERT_NO_FATAL_FAILURE(click(dropdown));
            item = waitForElement(processID, QStringLiteral("menu item"), entry);
        }
        if (!item && listsMayNeverOpen) {
            listNeverOpened = true;
            return;
        }
        ASSERT_TRUE(item) << "the list shows no " << entry.toStdString();
        const QPoint at = item->rect.center();
        ASSERT_TRUE(pollUntil([&] { return openedAt(at); }, 10000)) << "no list opened under " << entry.toStdString();
        ASSERT_NO_FATAL_FAILURE(click(at));
        ASSERT_TRUE(pollUntil([&] { return !openedAt(at); }, 10000)) << "the list stayed open";
    }

    // The drop-downs clicked a second time in this take, as steps of its guide.
    std::vector<QString> clickedAgain;
    // Under load the browser at times focuses a drop-down and opens no list however often it is
    // clicked: with `listsMayNeverOpen` such a take ends there and `listNeverOpened` says so.
    bool listsMayNeverOpen = false;
    bool listNeverOpened = false;
    DesktopRig rig{DesktopRig::Options{.sound = true, .accessibility = true, .windowManager = true}};
    QTemporaryDir home;
    // A full launch, as a user starts the app: its hot keys are live (a testing launch has none).
    // Its look-ups say what each read found and when, for a run whose guide lost a name.
    LaunchedApp app{rig,
                    home.path(),
                    {.uiTesting = false,
                     .projects = home.filePath(QStringLiteral("Projects")),
                     .variables = {{QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vistrel.lookups.debug=true")}}}};
    X11Windows windows{rig.display()};
    SyntheticInput input{rig.display()};
    RigBrowser browser;
    QProcess dialog;
};

QStringList browserArguments(const QString& url) {
    return {QStringLiteral("--no-first-run"),          QStringLiteral("--disable-background-networking"),
            QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
            QStringLiteral("--disable-quic"),          QStringLiteral("--disable-gpu"),
            QStringLiteral("--force-renderer-accessibility"), QStringLiteral("--window-position=0,0"),
            QStringLiteral("--window-size=1100,800"),  url};
}

TEST_F(RealTakeGuideRigTest, AWebFormAndAGtkDialogOverItAreGuidedByWhatWasClickedAndChosen) {
    const LoopbackPage page(kPage);
    ASSERT_TRUE(page.serving()) << "the page server did not start";

    // The browser is opened once the app runs, before the take. Chromium reads whether the desktop's
    // accessibility is on only as it starts: one started before the app switched it on publishes
    // no tree at all, and the race between the two starts is lost on a slow machine.
    ASSERT_TRUE(app.launch(QStringLiteral("Vistrel"), 60000)) << "the Hub never showed";
    ASSERT_TRUE(browser.start(rig.environment(), browserArguments(page.url())));

    const qint64 chromium = browser.processId();
    // The page is open and readable before the take starts, as it is for a user.
    ASSERT_TRUE(waitForElement(chromium, QStringLiteral("entry"), QStringLiteral("Full name"), 60000)) << "the page never showed";
    const std::optional<ProjectPackage> take = app.recordTake([&] {
        // The form: a labelled field typed into, a choice from a <select>, a check box, a button.
        ASSERT_NO_FATAL_FAILURE(click(waitForElement(chromium, QStringLiteral("entry"), QStringLiteral("Full name"))));
        input.type(QStringLiteral("Ada Lovelace"));
        ASSERT_NO_FATAL_FAILURE(
            choose(chromium, waitForElement(chromium, QStringLiteral("combo box"), QStringLiteral("Role")), QStringLiteral("Editor")));
        ASSERT_NO_FATAL_FAILURE(
            click(waitForElement(chromium, QStringLiteral("check box"), QStringLiteral("Send welcome email"))));
        ASSERT_NO_FATAL_FAILURE(click(waitForElement(chromium, QStringLiteral("push button"), QStringLiteral("Create user"))));

        // A GTK dialog over it: a choice from a combo box, a field labelled beside it, a check
        // box, and the button that closes it.
        dialog.setProcessEnvironment(rig.environment());
        dialog.start(QStringLiteral("yad"),
                     {QStringLiteral("--form"), QStringLiteral("--title=") + QString::fromUtf8(kDialogTitle),
                      QStringLiteral("--field=Region:CB"), QStringLiteral("--field=Server address"),
                      QStringLiteral("--field=Use a secure connection:CHK"), QStringLiteral("Europe!Asia!Americas"),
                      QString(), QStringLiteral("FALSE"), QStringLiteral("--button=Cancel:1"),
                      QStringLiteral("--button=Connect:0")});
        ASSERT_TRUE(dialog.waitForStarted(10000));
        ASSERT_TRUE(windows.waitFor(QString::fromUtf8(kDialogTitle), 30000)) << "the dialog never showed";
        const qint64 yad = dialog.processId();
        ASSERT_NO_FATAL_FAILURE(choose(yad, waitForElement(yad, QStringLiteral("combo box"), QStringLiteral("Europe")),
                                       QStringLiteral("Asia")));
        ASSERT_NO_FATAL_FAILURE(click(waitForElement(yad, QStringLiteral("text"), QString())));
        input.type(QStringLiteral("sync.example.org"));
        ASSERT_NO_FATAL_FAILURE(
            click(waitForElement(yad, QStringLiteral("check box"), QStringLiteral("Use a secure connection"))));
        ASSERT_NO_FATAL_FAILURE(click(waitForElement(yad, QStringLiteral("push button"), QStringLiteral("Connect"))));
        ASSERT_TRUE(dialog.waitForFinished(20000)) << "Connect did not close the dialog";
    });
    ASSERT_TRUE(take);

    const Project project = take->load();
    ASSERT_TRUE(project.guide) << "the saved project has no guide";
    std::vector<QString> steps;
    for (const GuideStep& step : project.guide->steps)
        steps.push_back(step.title);
    const std::vector<QString> web = {QStringLiteral("Click the **Full name** field and type your text"),
                                      QStringLiteral("Choose **Editor** from **Role**"),
                                      QStringLiteral("Toggle **Send welcome email**"), QStringLiteral("Click **Create user**")};
    const std::vector<QString> gtk = {QStringLiteral("Choose **Asia** from **Region**"),
                                      QStringLiteral("Click the **Server address** field and type your text"),
                                      QStringLiteral("Toggle **Use a secure connection**"), QStringLiteral("Click **Connect**")};
    std::vector<QString> expected = web;
    expected.insert(expected.end(), gtk.begin(), gtk.end());
    int webRight = 0, gtkRight = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const bool right = std::find(steps.begin(), steps.end(), expected[i]) != steps.end();
        (i < web.size() ? webRight : gtkRight) += right ? 1 : 0;
    }
    // One line per run, for the table of runs.
    std::printf("real take: Chromium %d/%zu, GTK %d/%zu, %zu steps\n", webRight, web.size(), gtkRight, gtk.size(),
                steps.size());
    // What the input log holds, to tell a look-up that failed from a click the guide passed over.
    std::string clicks;
    for (const ClickEvent& click : take->loadInputLog(project).clicks)
        clicks += QStringLiteral("%1 s (%2, %3) %4 \"%5\"\n")
                      .arg(click.t, 0, 'f', 2)
                      .arg(click.x, 0, 'f', 3)
                      .arg(click.y, 0, 'f', 3)
                      .arg(click.element ? click.element->role.value_or(QString()) : QStringLiteral("-"),
                           click.element ? click.element->label.value_or(QString()) : QString())
                      .toStdString();
    EXPECT_EQ(steps, expected) << clicks;
}

// A browser the user opened before the app, while the desktop's accessibility was off, with its
// page's tree on as the capture notes say: nothing has asked for its elements before the take,
// and the take's first click is named all the same.
TEST_F(RealTakeGuideRigTest, TheFirstClickInABrowserStartedBeforeTheAppIsNamed) {
    const LoopbackPage page(kSignUpPage);
    ASSERT_TRUE(page.serving()) << "the page server did not start";
    ASSERT_TRUE(browser.start(rig.environment(), browserArguments(page.url())));
    // The page has loaded once the window is titled after it; nothing reads its tree meanwhile.
    const std::optional<X11Windows::Window> window =
        windows.waitFor(QStringLiteral("Acme – Sign up - Chromium"), 60000);
    ASSERT_TRUE(window) << "the page never showed";
    ASSERT_TRUE(app.launch(QStringLiteral("Vistrel"), 60000)) << "the Hub never showed";

    const std::optional<ProjectPackage> take = app.recordTake([&] {
        // The field covers the middle of the window, below the browser's bars.
        ASSERT_NO_FATAL_FAILURE(click(window->geometry.center()));
        input.type(QStringLiteral("ada@example.org"));
    });
    ASSERT_TRUE(take);
    const Project project = take->load();
    ASSERT_TRUE(project.guide) << "the saved project has no guide";
    ASSERT_FALSE(project.guide->steps.empty());
    const InputLog log = take->loadInputLog(project);
    ASSERT_FALSE(log.clicks.empty());
    const ClickEvent& first = log.clicks.front();
    EXPECT_EQ(project.guide->steps.front().title, QStringLiteral("Click the **Work email** field and type your text"))
        << "the first click at " << first.t << " s read "
        << (first.element ? first.element->role.value_or(QString()) + u' ' + first.element->label.value_or(QString())
                          : QStringLiteral("nothing"))
               .toStdString()
        << "\n" << readAll(take->url + QStringLiteral("/recording-log.txt")).toStdString();
    // Named after the page on top and the browser's desktop entry, never after text on the screen.
    EXPECT_EQ(project.guide->title, QStringLiteral("Acme – Sign up"));
    ASSERT_TRUE(first.element);
    EXPECT_EQ(first.element->appName, QStringLiteral("Chromium Web Browser"));
}

// Takes in a row under load: a writer's form in Chromium (a choice made with the keyboard, the
// page's dialog opened twice, closed with Cancel and then Save, a canvas button named from the
// picture), then zenity's form and file chooser. VISTREL_REAL_TAKES says how many; each take's
// line goes to the table of takes printed at the end.
TEST_F(RealTakeGuideRigTest, TakesUnderLoadNameOnlyWhatWasPressed) {
    // Its busy loops hold two cores for minutes and would slow every test beside it in a full
    // run: the loaded takes are recorded when asked for.
    if (qEnvironmentVariableIntValue("VISTREL_REAL_TAKES") <= 0)
        GTEST_SKIP() << "set VISTREL_REAL_TAKES=N to record N takes under load";
    const BusyCores busy;
    ASSERT_TRUE(busy.running()) << "stress-ng did not start (scripts/debian-packages.txt)";
    const LoopbackPage page(kLongPage);
    ASSERT_TRUE(page.serving()) << "the page server did not start";
    ASSERT_TRUE(app.launch(QStringLiteral("Vistrel"), 120000)) << "the Hub never showed";
    busy.pin(app.process().processId());
    const QTemporaryDir keys;
    ASSERT_TRUE(QFile(keys.filePath(QStringLiteral("acme-sync.key"))).open(QIODevice::WriteOnly));

    const std::vector<QString> web = {
        QStringLiteral("Click the **Full name** field and type your text"),
        QStringLiteral("Click the **Password** field and type your text"),
        QStringLiteral("Choose **Editor** from **Role**"),
        QStringLiteral("Choose **Asia** from **Data region**"),
        QStringLiteral("Choose **Enterprise** from **Plan**"),
        QStringLiteral("Toggle **Send welcome email**"),
        QStringLiteral("Select **Professional**"),
        QStringLiteral("Click **Review details**"),
        QStringLiteral("Click **Cancel**"),
        QStringLiteral("Click **Review details**"),
        QStringLiteral("Click **Save**"),
        QStringLiteral("Open the **Terms of service** link"),
        QStringLiteral("Click **Export**")};
    const std::vector<QString> gtk = {QStringLiteral("Choose **Asia** from **Region**"),
                                      QStringLiteral("Click the **Server address** field and type your text"),
                                      QStringLiteral("Click **OK**"), QStringLiteral("Select **acme-sync.key**"),
                                      QStringLiteral("Click **OK**")};
    std::vector<QString> expected = web;
    expected.insert(expected.end(), gtk.begin(), gtk.end());

    const int takes = takesInARow();
    int allSteps = 0, allRight = 0, allWrong = 0, allExpected = 0;
    std::string table = "take | steps | right | wrong | unnamed | partial | load\n";
    // A take the browser left without its list is not driven through; another takes its place.
    listsMayNeverOpen = true;
    int undriven = 0;
    for (int run = 1; run - undriven <= takes; ++run) {
        RigBrowser browser;
        ASSERT_TRUE(browser.start(rig.environment(), browserArguments(page.url())));
        const qint64 chromium = browser.processId();
        ASSERT_TRUE(waitForElement(chromium, QStringLiteral("entry"), QStringLiteral("Full name"), 90000))
            << "the page never showed";
        busy.pin(chromium);
        double load = 0;
        const std::optional<ProjectPackage> take = app.recordTake([&] {
            const auto control = [&](const char* role, const char* name) {
                return waitForElement(chromium, QString::fromUtf8(role), QString::fromUtf8(name), 60000);
            };
            ASSERT_NO_FATAL_FAILURE(click(control("entry", "Full name")));
            input.type(QStringLiteral("Ada Lovelace"));
            ASSERT_NO_FATAL_FAILURE(click(control("password text", "Password")));
            input.type(QStringLiteral("correct horse"));
            // The second list is opened soon after the first closed.
            ASSERT_NO_FATAL_FAILURE(choose(chromium, control("combo box", "Role"), QStringLiteral("Editor")));
            if (listNeverOpened) return;
            ASSERT_NO_FATAL_FAILURE(choose(chromium, control("combo box", "Data region"), QStringLiteral("Asia")));
            if (listNeverOpened) return;
            // The keyboard's choice: the list opened with a click, Down, Down, Return.
            {
                const std::vector<QRect> before = windows.popups();
                ASSERT_NO_FATAL_FAILURE(click(control("combo box", "Plan")));
                ASSERT_TRUE(pollUntil([&] { return windows.popups().size() > before.size(); }, 20000)) << "Plan's list never opened";
                for (const std::uint32_t key : {0xff54u, 0xff54u, 0xff0du}) {
                    input.keys({key});
                    QThread::msleep(300);
                }
                ASSERT_TRUE(pollUntil([&] { return windows.popups().size() <= before.size(); }, 20000)) << "Plan's list stayed open";
            }
            ASSERT_NO_FATAL_FAILURE(click(control("check box", "Send welcome email")));
            ASSERT_NO_FATAL_FAILURE(click(control("radio button", "Professional")));
            for (const char* closing : {"Cancel", "Save"}) {
                const QImage page = windows.grabScreen();
                ASSERT_NO_FATAL_FAILURE(click(control("push button", "Review details")));
                const std::optional<AtspiReader::Element> button = control("push button", closing);
                ASSERT_TRUE(button) << "the page's dialog never opened";
                // A user presses what the screen shows: a busy browser lists its dialog's
                // buttons as showing well before it draws them.
                ASSERT_TRUE(pollUntil([&] { return windows.grab(button->rect) != page.copy(button->rect); }, 30000))
                    << "the page's dialog was never drawn";
                ASSERT_NO_FATAL_FAILURE(click(button));
                ASSERT_TRUE(pollUntil([&] { return !waitForElement(chromium, QStringLiteral("push button"),
                                                                  QString::fromUtf8(closing), 100); }, 20000))
                    << "the page's dialog stayed open";
            }
            ASSERT_NO_FATAL_FAILURE(click(control("link", "Terms of service")));
            ASSERT_NO_FATAL_FAILURE(click(control("canvas", "")));
            load = BusyCores::loadAverage();

            // zenity's form, then its file chooser.
            dialog.setProcessEnvironment(rig.environment());
            dialog.start(QStringLiteral("zenity"),
                         {QStringLiteral("--forms"), QStringLiteral("--title=") + QString::fromUtf8(kDialogTitle),
                          QStringLiteral("--add-combo=Region"), QStringLiteral("--combo-values=Europe|Asia|Americas"),
                          QStringLiteral("--add-entry=Server address")});
            ASSERT_TRUE(dialog.waitForStarted(10000));
            ASSERT_TRUE(windows.waitFor(QString::fromUtf8(kDialogTitle), 60000)) << "zenity's form never showed";
            busy.pin(dialog.processId());
            const qint64 form = dialog.processId();
            ASSERT_NO_FATAL_FAILURE(choose(form, waitForElement(form, QStringLiteral("combo box"), QString(), 60000),
                                           QStringLiteral("Asia")));
            ASSERT_NO_FATAL_FAILURE(click(waitForElement(form, QStringLiteral("text"), QString(), 60000)));
            input.type(QStringLiteral("sync.example.org"));
            ASSERT_NO_FATAL_FAILURE(click(waitForElement(form, QStringLiteral("push button"), QStringLiteral("OK"), 60000)));
            ASSERT_TRUE(dialog.waitForFinished(30000)) << "OK did not close zenity's form";

            dialog.start(QStringLiteral("zenity"), {QStringLiteral("--file-selection"), QStringLiteral("--title=Acme Sync – Key file"),
                                                    QStringLiteral("--filename=") + keys.path() + u'/'});
            ASSERT_TRUE(dialog.waitForStarted(10000));
            ASSERT_TRUE(windows.waitFor(QStringLiteral("Acme Sync – Key file"), 60000)) << "the file chooser never showed";
            busy.pin(dialog.processId());
            const qint64 chooser = dialog.processId();
            ASSERT_NO_FATAL_FAILURE(
                click(waitForElement(chooser, QStringLiteral("table cell"), QStringLiteral("acme-sync.key"), 60000)));
            ASSERT_NO_FATAL_FAILURE(click(waitForElement(chooser, QStringLiteral("push button"), QStringLiteral("OK"), 60000)));
            ASSERT_TRUE(dialog.waitForFinished(30000)) << "OK did not close the file chooser";
        });
        ASSERT_TRUE(take);
        const Project project = take->load();
        ASSERT_TRUE(project.guide) << "the saved project has no guide";
        std::vector<QString> steps;
        std::string listed;
        for (const GuideStep& step : project.guide->steps) {
            steps.push_back(step.title);
            listed += "  " + step.title.toStdString() + "\n";
        }
        if (std::exchange(listNeverOpened, false)) {
            clickedAgain.clear();
            table += QStringLiteral("%1 | not driven: the browser opened no list\n").arg(run).toStdString();
            std::printf("real take under load %d: not driven, the browser opened no list\n%s", run, listed.c_str());
            browser.stop();
            ASSERT_LE(++undriven, 3) << "the browser opened no list in take after take";
            continue;
        }
        std::vector<QString> wanted = expected;
        wanted.insert(wanted.end(), clickedAgain.begin(), clickedAgain.end());
        clickedAgain.clear();
        const TakeCount count = counted(steps, wanted);
        table += QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6 | %7\n")
                     .arg(run).arg(count.steps).arg(count.right).arg(count.wrong).arg(count.unnamed).arg(count.partial)
                     .arg(load, 0, 'f', 1).toStdString();
        std::printf("real take under load %d: %d steps, %d right, %d wrong, %d unnamed, %d partial, load %.1f\n%s", run,
                    count.steps, count.right, count.wrong, count.unnamed, count.partial, load, listed.c_str());
        std::fflush(stdout);
        EXPECT_EQ(count.wrong, 0) << listed << readAll(take->url + QStringLiteral("/recording-log.txt")).toStdString();
        allSteps += count.steps;
        allRight += count.right;
        allWrong += count.wrong;
        allExpected += int(wanted.size());
        browser.stop();
    }
    std::printf("%s", table.c_str());
    EXPECT_EQ(allWrong, 0);
    EXPECT_GE(allRight * 100, allExpected * 95) << allRight << " of " << allExpected << " steps named right\n" << table;
    (void)allSteps;
}

} // namespace
} // namespace vistrel
