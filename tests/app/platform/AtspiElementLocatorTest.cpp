// The element under a point, read over AT-SPI from a Qt window on the desktop rig; a take asks
// the desktop to expose its applications' elements and gives the session its setting back.

#include "Vistrel/platform/linux/atspi/AtspiElementLocator.h"
#include "Vistrel/platform/linux/x11/XcbWindowStack.h"

#include "VistrelCore/guides/GuideBuilder.h"

#include "tests/app/recording/RigTake.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/AtspiReader.h"
#include "tests/support/LaunchedApp.h"
#include "tests/support/RigBrowser.h"
#include "tests/support/SyntheticInput.h"

#include "tests/support/DesktopRig.h"
#include "tests/support/X11Windows.h"
#include "tests/support/QStringPrinter.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <thread>

namespace vistrel {
namespace {

// Run by ElementsComeFromTheAccessibilityBus in a child process on the rig's display.
TEST(AtspiWindowChild, DISABLED_ShowsAButtonAndALabel) {
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setGeometry(100, 100, 300, 200);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    // The button fills the top half, the label the bottom half.
    auto* button = new QPushButton(QStringLiteral("Save"));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(button, 1);
    layout->addWidget(new QLabel(QStringLiteral("Plain words")), 1);
    window.show();
    QTimer::singleShot(500, [] {
        std::printf("shown\n");
        std::fflush(stdout);
    });
    QTimer::singleShot(30000, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

// Run by TypingSpotIsTheFocusedFieldsCaret: a field with the keyboard focus, its caret after "hello".
TEST(AtspiWindowChild, DISABLED_ShowsAFocusedField) {
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setGeometry(100, 100, 400, 120);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Name")));
    auto* field = new QLineEdit(QStringLiteral("hello"));
    layout->addWidget(field);
    window.show();
    // Without a window manager on the rig, the window takes the keyboard itself once mapped.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&window, field, &poll] {
        if (!window.isActiveWindow()) {
            window.activateWindow();
            return;
        }
        field->setFocus();
        field->setCursorPosition(5);
        if (!field->hasFocus()) return;
        poll.stop();
        std::printf("shown\n");
        std::fflush(stdout);
    });
    poll.start(100);
    QTimer::singleShot(30000, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

// Run by AClickNamesTheControlOfTheWindowOnTop: one window of two in different processes, a
// button filling it, the application named as SHOWN_APP says, at SHOWN_GEOMETRY (x,y,w,h).
TEST(AtspiWindowChild, DISABLED_ShowsANamedApplicationsButton) {
    qApp->setApplicationName(qEnvironmentVariable("SHOWN_APP"));
    const QStringList geometry = qEnvironmentVariable("SHOWN_GEOMETRY").split(u',');
    ASSERT_EQ(geometry.size(), 4);
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setGeometry(geometry[0].toInt(), geometry[1].toInt(), geometry[2].toInt(), geometry[3].toInt());
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* button = new QPushButton(qEnvironmentVariable("SHOWN_BUTTON"));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(button);
    window.show();
    QTimer::singleShot(500, [] {
        std::printf("shown\n");
        std::fflush(stdout);
    });
    QTimer::singleShot(30000, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

// Run by OurOwnWindowsAreNeverWhatAClickIsNamedAfter: our own panel, a button filling it at
// (100, 100), 300 × 200, shown before another application's window in the same place, then a
// look-up at its middle as a Wayland session makes it (no stacking known), off the thread that
// answers the bus for our windows. Prints what it found.
TEST(AtspiWindowChild, DISABLED_LooksUpAClickOverItsOwnPanel) {
    QWidget panel;
    panel.setWindowFlag(Qt::FramelessWindowHint);
    panel.setGeometry(100, 100, 300, 200);
    auto* layout = new QVBoxLayout(&panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* button = new QPushButton(QStringLiteral("Open HUD"));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(button);
    panel.show();
    QTimer::singleShot(500, [] {
        std::printf("shown\n");
        std::fflush(stdout);
    });
    std::thread lookUp;
    QTimer::singleShot(30000, qApp, &QCoreApplication::quit);
    // The other application shows once this one says so; then the look-up starts.
    QSocketNotifier told(0, QSocketNotifier::Read);
    QObject::connect(&told, &QSocketNotifier::activated, [&] {
        told.setEnabled(false);
        lookUp = std::thread([] {
            AtspiElementLocator locator;
            std::optional<ElementLocator::Element> found;
            for (int attempt = 0; attempt < 50 && !(found && found->label); ++attempt) {
                found = locator.elementAt(QPointF(250, 200));
                if (!(found && found->label)) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            std::printf("found %s\n", found && found->label ? qPrintable(*found->label) : "nothing");
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        });
    });
    QCoreApplication::exec();
    if (lookUp.joinable()) lookUp.join();
}

// Run by AChoiceFromADropdownsOpenListIsNamedAsTheChosenEntry and by the window grab of an
// open list: a form titled "Form" at (300, 200), 400 × 200, its dropdown labelled "Plan" on
// top, a Save button below; with OPEN_LIST set, the dropdown's list is opened before "shown".
TEST(AtspiWindowChild, DISABLED_ShowsAFormWithADropdown) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Form"));
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setGeometry(300, 200, 400, 200);
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(QStringLiteral("Plan"));
    auto* plan = new QComboBox;
    plan->addItems({QStringLiteral("Personal"), QStringLiteral("Team"), QStringLiteral("Enterprise")});
    label->setBuddy(plan);
    layout->addWidget(label);
    layout->addWidget(plan);
    auto* save = new QPushButton(QStringLiteral("Save"));
    save->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(save);
    window.show();
    QTimer::singleShot(500, [plan] {
        if (qEnvironmentVariableIsSet("OPEN_LIST")) plan->showPopup();
        QTimer::singleShot(300, [] {
            std::printf("shown\n");
            std::fflush(stdout);
        });
    });
    QTimer::singleShot(30000, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

// Switches the rig's desktop accessibility on and waits until the locator sees it.
void switchAccessibilityOn(const DesktopRig& rig, AtspiElementLocator& locator) {
    ASSERT_TRUE(rig.switchAccessibilityOn());
    for (int attempt = 0; attempt < 50 && !locator.isAvailable(); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

// One boolean of the rig's org.a11y.Status, asked with gdbus as any client would; none when the
// accessibility bus does not answer.
std::optional<bool> accessibilityStatus(const DesktopRig& rig, const QString& property) {
    QProcess get;
    get.setProcessEnvironment(rig.environment());
    get.start(QStringLiteral("gdbus"),
              {QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest=org.a11y.Bus"),
               QStringLiteral("--object-path=/org/a11y/bus"), QStringLiteral("--method=org.freedesktop.DBus.Properties.Get"),
               QStringLiteral("org.a11y.Status"), property});
    if (!get.waitForFinished(5000) || get.exitCode() != 0) return std::nullopt;
    const QByteArray reply = get.readAllStandardOutput();
    if (reply.contains("true")) return true;
    if (reply.contains("false")) return false;
    return std::nullopt;
}

bool setAccessibilityStatus(const DesktopRig& rig, const QString& property, bool value) {
    QProcess set;
    set.setProcessEnvironment(rig.environment());
    set.start(QStringLiteral("gdbus"),
              {QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest=org.a11y.Bus"),
               QStringLiteral("--object-path=/org/a11y/bus"), QStringLiteral("--method=org.freedesktop.DBus.Properties.Set"),
               QStringLiteral("org.a11y.Status"), property, value ? QStringLiteral("<true>") : QStringLiteral("<false>")});
    return set.waitForFinished(5000) && set.exitCode() == 0;
}

// Waits until the rig's accessibility bus answers for its status.
bool waitForAccessibilityBus(const DesktopRig& rig) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (accessibilityStatus(rig, QStringLiteral("IsEnabled"))) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// The button of DISABLED_ShowsAButtonAndALabel as the locator reads it, asked until it answers
// with a name (for about 5 s).
std::optional<ElementLocator::Element> readButton(AtspiElementLocator& locator) {
    std::optional<ElementLocator::Element> button;
    for (int attempt = 0; attempt < 50 && !(button && button->label); ++attempt) {
        button = locator.elementAt(QPointF(250, 140));
        if (!(button && button->label)) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return button;
}

// Starts this test binary's `childTest` window on the rig's display, accessible, and waits until it shows.
// The window publishes its elements whatever the desktop's status says, as GTK applications do.
void startWindow(const DesktopRig& rig, QProcess& child, const QString& childTest,
                 QProcessEnvironment environment = {}) {
    if (environment.isEmpty()) environment = rig.environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=AtspiWindowChild.") + childTest, QStringLiteral("--gtest_also_run_disabled_tests")});
    QByteArray output;
    while (!(output += child.readAllStandardOutput()).contains("\nshown\n"))
        ASSERT_TRUE(child.waitForReadyRead(30000)) << "the window never showed: " << child.readAllStandardError().toStdString();
}

// A yad form on the rig's display with the title and what follows it (its fields, their values,
// its buttons), for as long as this lives.
class YadForm {
public:
    YadForm(const DesktopRig& rig, const QString& title, const QStringList& arguments) {
        process_.setProcessEnvironment(rig.environment());
        process_.start(QStringLiteral("yad"), QStringList{QStringLiteral("--form"), QStringLiteral("--title=") + title} + arguments);
    }
    ~YadForm() {
        process_.kill();
        process_.waitForFinished();
    }
    YadForm(const YadForm&) = delete;
    YadForm& operator=(const YadForm&) = delete;
    bool started() { return process_.waitForStarted(10000); }
    qint64 processId() const { return process_.processId(); }

private:
    QProcess process_;
};

TEST(AtspiElementLocatorTest, ElementsComeFromTheAccessibilityBus) {
    DesktopRig rig(DesktopRig::Options{.sound = false, .accessibility = true});
    AtspiElementLocator locator;
    EXPECT_FALSE(locator.isAvailable()) << "off until switched on";
    EXPECT_FALSE(locator.elementAt(QPointF(10, 10)));
    EXPECT_FALSE(locator.typingSpot());
    switchAccessibilityOn(rig, locator);
    ASSERT_TRUE(locator.isAvailable());

    QProcess child;
    ASSERT_NO_FATAL_FAILURE(startWindow(rig, child, QStringLiteral("DISABLED_ShowsAButtonAndALabel")));

    const std::optional<ElementLocator::Element> button = readButton(locator);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->role, QStringLiteral("AXButton"));
    EXPECT_EQ(button->label, QStringLiteral("Save"));
    EXPECT_EQ(button->app, QStringLiteral("app_tests"));
    ASSERT_TRUE(button->frame);
    EXPECT_TRUE(button->frame->contains(QPointF(250, 140)));

    const std::optional<ElementLocator::Element> label = locator.elementAt(QPointF(250, 250));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->role, QStringLiteral("AXStaticText"));
    EXPECT_EQ(label->label, QStringLiteral("Plain words"));

    child.kill();
    child.waitForFinished();
}

// A GTK combo box names itself after the entry it shows: that is no name for the box. One with a
// label beside it is named by the label; one with none is read as unnamed, so that a choice from
// it reads "Choose Asia", never "Choose Asia from Europe".
TEST(AtspiElementLocatorTest, AComboBoxIsNeverNamedAfterTheEntryItShows) {
    DesktopRig rig(DesktopRig::Options{.sound = false, .accessibility = true});
    AtspiElementLocator locator;
    switchAccessibilityOn(rig, locator);
    ASSERT_TRUE(locator.isAvailable());
    YadForm dialog(rig, QStringLiteral("Boxes"),
                         {QStringLiteral("--field=Region:CB"), QStringLiteral("--field=:CB"),
                          QStringLiteral("Europe!Asia!Americas"), QStringLiteral("Solid!Dashed")});
    ASSERT_TRUE(dialog.started());
    const struct {
        const char* shown;
        std::optional<QString> label;
    } cases[] = {{"Europe", QStringLiteral("Region")}, {"Solid", std::nullopt}};
    for (const auto& c : cases) {
        std::optional<AtspiReader::Element> box;
        ASSERT_TRUE(pollUntil(
            [&] {
                for (const AtspiReader::Element& e : AtspiReader(dialog.processId()).elements())
                    if (e.role == QLatin1String("combo box") && e.name == QLatin1String(c.shown) && !e.rect.isEmpty() &&
                        e.states.contains(QStringLiteral("showing")))
                        box = e;
                return bool(box);
            },
            30000))
            << "no box showing " << c.shown;
        std::optional<ElementLocator::Element> read;
        ASSERT_TRUE(pollUntil(
            [&] {
                read = locator.elementAt(QPointF(box->rect.center()));
                return read && read->role == QStringLiteral("AXPopUpButton");
            },
            10000))
            << c.shown << ": the box was never read";
        EXPECT_EQ(read->label, c.label) << c.shown;
    }
}

// A dialog's named controls are read with their labels and frames, as a press whose own read
// finds the dialog gone is named by them: its buttons, its check box, its field and its
// drop-down by the labels beside them, and no entry of the drop-down's list.
TEST(AtspiElementLocatorTest, ADialogsNamedControlsAreReadWithTheirFrames) {
    DesktopRig rig(DesktopRig::Options{.sound = false, .accessibility = true});
    AtspiElementLocator locator;
    switchAccessibilityOn(rig, locator);
    ASSERT_TRUE(locator.isAvailable());
    YadForm dialog(rig, QStringLiteral("Connection"),
                         {QStringLiteral("--field=Region:CB"), QStringLiteral("--field=Server address"),
                          QStringLiteral("--field=Use a secure connection:CHK"), QStringLiteral("Europe!Asia"), QString(),
                          QStringLiteral("FALSE"), QStringLiteral("--button=Cancel:1"),
                          QStringLiteral("--button=Connect:0")});
    ASSERT_TRUE(dialog.started());
    std::optional<AtspiReader::Element> window, connect;
    ASSERT_TRUE(pollUntil(
        [&] {
            for (const AtspiReader::Element& e : AtspiReader(dialog.processId()).elements()) {
                if ((e.role == QLatin1String("frame") || e.role == QLatin1String("dialog")) && !e.rect.isEmpty())
                    window = e;
                if (e.role == QLatin1String("push button") && e.name == QLatin1String("Connect") && !e.rect.isEmpty())
                    connect = e;
            }
            return window && connect;
        },
        30000))
        << "the dialog never showed";
    WindowStack::Window top;
    top.pid = dialog.processId();
    top.frame = window->rect;
    std::optional<std::vector<ElementLocator::Element>> controls;
    ASSERT_TRUE(pollUntil(
        [&] {
            controls = locator.windowControls(QPointF(connect->rect.center()), top, [] { return true; });
            return controls && controls->size() >= 5;
        },
        10000))
        << "the dialog's controls were never read";
    const struct {
        const char* role;
        const char* label;
    } cases[] = {{"AXButton", "Connect"},
                 {"AXButton", "Cancel"},
                 {"AXCheckBox", "Use a secure connection"},
                 {"AXTextArea", "Server address"},
                 {"AXPopUpButton", "Region"}};
    for (const auto& c : cases) {
        const auto found = std::find_if(controls->begin(), controls->end(), [&](const ElementLocator::Element& e) {
            return e.label == QString::fromUtf8(c.label);
        });
        ASSERT_NE(found, controls->end()) << c.label;
        EXPECT_EQ(found->role, QString::fromUtf8(c.role)) << c.label;
        ASSERT_TRUE(found->frame) << c.label;
        EXPECT_TRUE(window->rect.contains(found->frame->center().toPoint())) << c.label;
    }
    const auto named = std::find_if(controls->begin(), controls->end(), [](const ElementLocator::Element& e) {
        return e.label == QLatin1String("Connect");
    });
    EXPECT_TRUE(named->frame->contains(QPointF(connect->rect.center())));
    EXPECT_TRUE(std::none_of(controls->begin(), controls->end(),
                             [](const ElementLocator::Element& e) { return e.role == QLatin1String("AXMenuItem"); }));
    // Asked of a window where none lies, nothing is read.
    WindowStack::Window elsewhere = top;
    elsewhere.frame.translate(2 * window->rect.width() + 100, 0);
    const std::optional<std::vector<ElementLocator::Element>> none =
        locator.windowControls(QPointF(elsewhere.frame.center()), elsewhere, [] { return true; });
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST(AtspiElementLocatorTest, TypingSpotIsTheFocusedFieldsCaret) {
    DesktopRig rig(DesktopRig::Options{.sound = false, .accessibility = true});
    AtspiElementLocator locator;
    switchAccessibilityOn(rig, locator);
    ASSERT_TRUE(locator.isAvailable());
    QProcess child;
    ASSERT_NO_FATAL_FAILURE(startWindow(rig, child, QStringLiteral("DISABLED_ShowsAFocusedField")));

    std::optional<QRectF> caret;
    for (int attempt = 0; attempt < 50 && !caret; ++attempt) {
        caret = locator.typingSpot();
        if (!caret) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(caret);
    // The field spans the window's width in its lower half; the caret sits after five letters.
    EXPECT_TRUE(QRectF(100, 160, 400, 60).contains(caret->center())) << caret->x() << "," << caret->y();
    EXPECT_GT(caret->left(), 120) << "after the text, not at the field's start";
    EXPECT_LT(caret->left(), 250);

    child.kill();
    child.waitForFinished();
}

// While a take records, IsEnabled is on (elements are read, as a screen reader would have them
// published); afterwards the session has its own setting again.
TEST(AtspiElementLocatorTest, ATakeSwitchesTheDesktopsAccessibilityOnAndGivesTheSessionItsSettingBack) {
    DesktopRig rig(DesktopRig::Options{.sound = false, .accessibility = true});
    ASSERT_TRUE(waitForAccessibilityBus(rig));
    QProcess child;
    ASSERT_NO_FATAL_FAILURE(startWindow(rig, child, QStringLiteral("DISABLED_ShowsAButtonAndALabel")));
    struct Case {
        const char* name;
        bool onBefore;
        bool screenReaderStartsDuring;
        bool onAfter;
    };
    const Case cases[] = {
        {"off before: off again", false, false, false},
        {"on before: stays on", true, false, true},
        {"a screen reader started during the take: stays on", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(setAccessibilityStatus(rig, QStringLiteral("ScreenReaderEnabled"), false));
        ASSERT_TRUE(setAccessibilityStatus(rig, QStringLiteral("IsEnabled"), c.onBefore));
        AtspiElementLocator locator;
        if (!c.onBefore) {
            EXPECT_FALSE(locator.elementAt(QPointF(250, 140))) << "off: nothing is read";
        }

        locator.exposeTrees();
        locator.exposeTrees(); // a second user of the same take
        EXPECT_EQ(accessibilityStatus(rig, QStringLiteral("IsEnabled")), std::optional(true));
        const std::optional<ElementLocator::Element> button = readButton(locator);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->label, QStringLiteral("Save"));
        if (c.screenReaderStartsDuring) {
            ASSERT_TRUE(setAccessibilityStatus(rig, QStringLiteral("ScreenReaderEnabled"), true));
        }
        locator.restoreTrees();
        EXPECT_EQ(accessibilityStatus(rig, QStringLiteral("IsEnabled")), std::optional(true)) << "the other user still reads";
        locator.restoreTrees();
        locator.restoreTrees(); // unpaired: changes nothing
        EXPECT_EQ(accessibilityStatus(rig, QStringLiteral("IsEnabled")), std::optional(c.onAfter));
    }
    child.kill();
    child.waitForFinished();
}

// A press is read in the window the pointer rested on at that point when a pop-up came or went
// there in between: one that chose from a list found closed when it was handled, one that opened
// a list found it drawn over the box. Elsewhere, or with no pop-up come or gone, in the window
// on top at the press.
TEST(AtspiElementLocatorTest, APressIsReadInTheWindowItWentToBeforeItsEffect) {
    WindowStack::Window dialog;
    dialog.pid = 200;
    dialog.frame = QRect(600, 400, 300, 200);
    WindowStack::Window list = dialog;
    list.frame = QRect(620, 430, 120, 90);
    list.popup = true;
    WindowStack::Window other = dialog;
    other.pid = 300;
    const QPointF at(650, 440);
    using Rest = AtspiElementLocator::Rest;
    const struct {
        const char* name;
        std::optional<WindowStack::Window> top;
        std::optional<Rest> rested;
        std::optional<WindowStack::Window> read;
    } cases[] = {
        {"the list opened by the press, over the box", list, Rest{at, dialog}, dialog},
        {"the list chosen from, closed since", dialog, Rest{at, list}, list},
        {"the list chosen from, nothing on top since", std::nullopt, Rest{at, list}, list},
        {"the list rested on, still open", list, Rest{at, list}, list},
        {"a list rested on elsewhere", dialog, Rest{at + QPointF(30, 0), list}, dialog},
        {"a list over the box, rested on elsewhere", list, Rest{at + QPointF(30, 0), dialog}, list},
        {"another window raised over the rest", other, Rest{at, dialog}, other},
        {"no rest", list, std::nullopt, list},
    };
    for (const auto& c : cases) {
        const std::optional<WindowStack::Window> read = AtspiElementLocator::pressedWindow(at, c.top, c.rested);
        ASSERT_EQ(bool(read), bool(c.read)) << c.name;
        if (!read) continue;
        EXPECT_EQ(read->pid, c.read->pid) << c.name;
        EXPECT_EQ(read->frame, c.read->frame) << c.name;
        EXPECT_EQ(read->popup, c.read->popup) << c.name;
    }
}

// A take on a desktop whose accessibility is off: the button clicked in another application is
// named in the input log and in the guide made from it.
class ClickedElementRigTest : public storetest::StoreTest {};

TEST_F(ClickedElementRigTest, AClickedButtonOfAnotherApplicationIsNamedInTheInputLogAndTheGuide) {
    DesktopRig rig(DesktopRig::Options{.sound = false, .accessibility = true});
    ASSERT_TRUE(waitForAccessibilityBus(rig));
    ASSERT_EQ(accessibilityStatus(rig, QStringLiteral("IsEnabled")), std::optional(false));
    QProcess child;
    ASSERT_NO_FATAL_FAILURE(startWindow(rig, child, QStringLiteral("DISABLED_ShowsAButtonAndALabel")));
    SyntheticInput input(rig.display());
    const std::optional<ProjectPackage> take = recordRigTake(rig, {.seconds = 3, .microphone = false, .during = [&] {
        input.moveTo({250, 140});
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        input.click();
    }, .pattern = false});
    ASSERT_TRUE(take);
    EXPECT_EQ(accessibilityStatus(rig, QStringLiteral("IsEnabled")), std::optional(false)) << "the session's setting came back";
    const Project project = take->load();
    const InputLog log = take->loadInputLog(project);
    ASSERT_EQ(log.clicks.size(), 1u);
    ASSERT_TRUE(log.clicks.front().element) << "no element under the click";
    EXPECT_EQ(log.clicks.front().element->label, QStringLiteral("Save"));
    const Guide guide = GuideBuilder::guide(log, project);
    ASSERT_EQ(guide.steps.size(), 1u);
    EXPECT_TRUE(guide.steps.front().title.contains(QStringLiteral("Save"))) << guide.steps.front().title.toStdString();
    child.kill();
    child.waitForFinished();
}

// Chromium publishes its tree only when started with --force-renderer-accessibility (no session
// status makes it, see docs/capture.md); started so, the button clicked on a local page is named
// in the input log and the guide.
TEST_F(ClickedElementRigTest, AButtonClickedOnAPageInChromiumIsNamedInTheInputLogAndTheGuide) {
    DesktopRig rig(DesktopRig::Options{.sound = false, .accessibility = true});
    ASSERT_TRUE(waitForAccessibilityBus(rig));
    QTemporaryDir browserHome;
    ASSERT_TRUE(browserHome.isValid());
    const QString page = browserHome.filePath(QStringLiteral("order.html"));
    // The button spans the page's width from 200 to 500 px below the page's top.
    writeBytes(page, "<!doctype html><html><head><title>Order form</title></head><body style=\"margin:0\">"
                     "<button style=\"position:absolute;left:0;top:200px;width:100%;height:300px\">Save draft</button>"
                     "</body></html>");
    QStringList arguments{QStringLiteral("--no-first-run"), QStringLiteral("--disable-background-networking"),
                          QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                          QStringLiteral("--disable-gpu"), QStringLiteral("--force-renderer-accessibility"),
                          QStringLiteral("--window-position=0,0"), QStringLiteral("--window-size=900,800"),
                          QUrl::fromLocalFile(page).toString()};
    RigBrowser browser;
    ASSERT_TRUE(browser.start(rig.environment(), arguments, QProcess::MergedChannels));
    // Below the browser's own bars, inside the button.
    const QPoint onButton(450, 480);
    AtspiElementLocator locator;
    locator.exposeTrees();
    std::optional<ElementLocator::Element> seen;
    for (int attempt = 0; attempt < 300 && !(seen && seen->label == QStringLiteral("Save draft")); ++attempt) {
        seen = locator.elementAt(onButton);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(seen && seen->label == QStringLiteral("Save draft")) << "Chromium never showed the button";
    // The page's controls come in one reply, asked of its document: the browser's own bars are
    // no control of the page.
    std::optional<AtspiReader::Element> frame;
    for (const AtspiReader::Element& e : AtspiReader(browser.processId()).elements())
        if (e.role == QLatin1String("frame") && e.rect.contains(onButton)) frame = e;
    ASSERT_TRUE(frame) << "the browser's window is not on the bus";
    WindowStack::Window top;
    top.pid = browser.processId();
    top.frame = frame->rect;
    const std::optional<std::vector<ElementLocator::Element>> controls =
        locator.windowControls(QPointF(onButton), top, [] { return true; });
    locator.restoreTrees();
    ASSERT_TRUE(controls) << "the page's controls could not be read";
    ASSERT_EQ(controls->size(), 1u);
    EXPECT_EQ(controls->front().label, QStringLiteral("Save draft"));
    EXPECT_EQ(controls->front().role, QStringLiteral("AXButton"));
    ASSERT_TRUE(controls->front().frame);
    EXPECT_TRUE(controls->front().frame->contains(QPointF(onButton)));

    SyntheticInput input(rig.display());
    const std::optional<ProjectPackage> take = recordRigTake(rig, {.seconds = 3, .microphone = false, .during = [&] {
        input.moveTo(onButton);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        input.click();
    }, .pattern = false});
    ASSERT_TRUE(take);
    const Project project = take->load();
    const InputLog log = take->loadInputLog(project);
    ASSERT_EQ(log.clicks.size(), 1u);
    ASSERT_TRUE(log.clicks.front().element) << "no element under the click";
    EXPECT_EQ(log.clicks.front().element->label, QStringLiteral("Save draft"));
    EXPECT_EQ(log.clicks.front().element->role, QStringLiteral("AXButton"));
    const Guide guide = GuideBuilder::guide(log, project);
    ASSERT_EQ(guide.steps.size(), 1u);
    EXPECT_TRUE(guide.steps.front().title.contains(QStringLiteral("Save draft"))) << guide.steps.front().title.toStdString();
    browser.stop();
}

// A form of one application over the window of another, both publishing their elements: a click
// where they overlap names the form's button and application, whichever registered first on the
// accessibility bus; a click beside the form names the window underneath.
// Where no stacking is known (Wayland), the bus's order names a click: a panel of ours listed
// first there is passed over, and the application beneath it is named.
TEST(AtspiElementLocatorTest, OurOwnWindowsAreNeverWhatAClickIsNamedAfter) {
    DesktopRig rig(DesktopRig::Options{.sound = false, .accessibility = true});
    ASSERT_TRUE(rig.switchAccessibilityOn());
    QProcess ours;
    ASSERT_NO_FATAL_FAILURE(startWindow(rig, ours, QStringLiteral("DISABLED_LooksUpAClickOverItsOwnPanel")));
    QProcessEnvironment environment = rig.environment();
    environment.insert(QStringLiteral("SHOWN_APP"), QStringLiteral("Other"));
    environment.insert(QStringLiteral("SHOWN_BUTTON"), QStringLiteral("Send"));
    environment.insert(QStringLiteral("SHOWN_GEOMETRY"), QStringLiteral("100,100,300,200"));
    QProcess other;
    ASSERT_NO_FATAL_FAILURE(startWindow(rig, other, QStringLiteral("DISABLED_ShowsANamedApplicationsButton"), environment));
    ours.write("go\n");
    QByteArray said;
    while (!said.contains("found ") || !said.endsWith('\n')) {
        if (!ours.waitForReadyRead(30000)) break;
        said += ours.readAllStandardOutput();
    }
    EXPECT_TRUE(said.contains("found Send\n")) << said.toStdString();
    other.kill();
    other.waitForFinished();
    ours.waitForFinished(5000);
}

TEST_F(ClickedElementRigTest, AClickNamesTheControlOfTheWindowOnTop) {
    DesktopRig rig(DesktopRig::Options{.sound = false, .accessibility = true});
    ASSERT_TRUE(waitForAccessibilityBus(rig));
    struct Shown {
        const char* app;
        const char* button;
        const char* geometry;
    };
    // The one underneath starts first, so the bus lists it first; the form maps over it.
    const Shown shown[] = {{"Back office", "Behind", "100,100,500,400"}, {"Front desk", "In front", "250,200,250,150"}};
    QProcess children[2];
    for (int i = 0; i < 2; ++i) {
        QProcessEnvironment environment = rig.environment();
        environment.insert(QStringLiteral("SHOWN_APP"), QString::fromUtf8(shown[i].app));
        environment.insert(QStringLiteral("SHOWN_BUTTON"), QString::fromUtf8(shown[i].button));
        environment.insert(QStringLiteral("SHOWN_GEOMETRY"), QString::fromUtf8(shown[i].geometry));
        ASSERT_NO_FATAL_FAILURE(startWindow(rig, children[i], QStringLiteral("DISABLED_ShowsANamedApplicationsButton"),
                                            environment));
    }
    const QPoint onBoth(350, 250), besideTheForm(150, 450);
    SyntheticInput input(rig.display());
    const std::optional<ProjectPackage> take = recordRigTake(rig, {.seconds = 4, .microphone = false, .during = [&] {
        for (const QPoint point : {onBoth, besideTheForm}) {
            input.moveTo(point);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            input.click();
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
        }
    }, .pattern = false});
    ASSERT_TRUE(take);
    const Project project = take->load();
    const InputLog log = take->loadInputLog(project);
    ASSERT_EQ(log.clicks.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const Shown& expected = shown[1 - i];
        SCOPED_TRACE(expected.button);
        ASSERT_TRUE(log.clicks[std::size_t(i)].element) << "no element under the click";
        EXPECT_EQ(log.clicks[std::size_t(i)].element->label, QString::fromUtf8(expected.button));
        EXPECT_EQ(log.clicks[std::size_t(i)].element->appName, QString::fromUtf8(expected.app));
    }
    const Guide guide = GuideBuilder::guide(log, project);
    ASSERT_EQ(guide.steps.size(), 2u);
    EXPECT_TRUE(guide.steps.front().title.contains(QStringLiteral("In front"))) << guide.steps.front().title.toStdString();
    for (QProcess& child : children) {
        child.kill();
        child.waitForFinished();
    }
}

// A dropdown opened and an entry of its open list clicked, as a user chooses: the open list is a
// window of its own over the form, and the click on it names the entry chosen, the dropdown by
// its label, and one step says both.
TEST_F(ClickedElementRigTest, AChoiceFromADropdownsOpenListIsNamedAsTheChosenEntry) {
    DesktopRig rig(DesktopRig::Options{.sound = false, .accessibility = true});
    ASSERT_TRUE(waitForAccessibilityBus(rig));
    QProcess child;
    ASSERT_NO_FATAL_FAILURE(startWindow(rig, child, QStringLiteral("DISABLED_ShowsAFormWithADropdown")));
    const X11Windows windows(rig.display());
    SyntheticInput input(rig.display());
    // A hand holds a button down for a moment; the list closes as it is let go.
    const auto click = [&](QPoint point) {
        input.moveTo(point);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        input.press();
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        input.release();
    };
    std::vector<QRect> list;
    const std::optional<ProjectPackage> take = recordRigTake(rig, {.seconds = 5, .microphone = false, .during = [&] {
        click({500, 250}); // the dropdown, in the form's top part
        for (int attempt = 0; attempt < 50 && list.empty(); ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            list = windows.popups();
        }
        if (list.empty()) return;
        // "Team", the second of three entries.
        click(QPoint(list.front().center().x(), list.front().top() + list.front().height() / 2));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }, .pattern = false});
    ASSERT_TRUE(take);
    ASSERT_FALSE(list.empty()) << "the dropdown never opened its list";
    const Project project = take->load();
    const InputLog log = take->loadInputLog(project);
    ASSERT_EQ(log.clicks.size(), 2u);
    ASSERT_TRUE(log.clicks[0].element && log.clicks[1].element)
        << "dropdown: " << bool(log.clicks[0].element) << " entry: " << bool(log.clicks[1].element)
        << " list at " << list.front().x() << "," << list.front().y() << " " << list.front().width() << "x" << list.front().height();
    EXPECT_EQ(log.clicks[0].element->role, QStringLiteral("AXPopUpButton"));
    EXPECT_EQ(log.clicks[0].element->label, QStringLiteral("Plan"));
    EXPECT_EQ(log.clicks[1].element->role, QStringLiteral("AXMenuItem"));
    EXPECT_EQ(log.clicks[1].element->label, QStringLiteral("Team"));
    const Guide guide = GuideBuilder::guide(log, project);
    ASSERT_EQ(guide.steps.size(), 1u);
    EXPECT_EQ(guide.steps.front().title, QStringLiteral("Choose **Team** from **Plan**"));
    child.kill();
    child.waitForFinished();
}

// The same choice on a web page: Chromium's open list of a <select> is a pop-up window of its own
// over the page, and the step says which entry was chosen from which dropdown.
TEST_F(ClickedElementRigTest, AChoiceFromAPagesSelectListInChromiumIsNamedAsTheChosenEntry) {
    DesktopRig rig(DesktopRig::Options{.sound = false, .accessibility = true});
    ASSERT_TRUE(waitForAccessibilityBus(rig));
    QTemporaryDir browserHome;
    ASSERT_TRUE(browserHome.isValid());
    const QString page = browserHome.filePath(QStringLiteral("plan.html"));
    writeBytes(page, "<!doctype html><html><head><title>Plan form</title></head><body style=\"margin:0\">"
                     "<label for=\"plan\" style=\"position:absolute;left:20px;top:220px;font:20px sans-serif\">Plan</label>"
                     "<select id=\"plan\" style=\"position:absolute;left:100px;top:200px;width:400px;height:60px;font:20px sans-serif\">"
                     "<option>Solo</option><option>Team</option><option>Business</option></select>"
                     "</body></html>");
    QStringList arguments{QStringLiteral("--no-first-run"), QStringLiteral("--disable-background-networking"),
                          QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                          QStringLiteral("--disable-gpu"), QStringLiteral("--force-renderer-accessibility"),
                          QStringLiteral("--window-position=0,0"), QStringLiteral("--window-size=900,800"),
                          QUrl::fromLocalFile(page).toString()};
    RigBrowser browser;
    ASSERT_TRUE(browser.start(rig.environment(), arguments, QProcess::MergedChannels));
    AtspiElementLocator locator;
    locator.exposeTrees();
    std::optional<ElementLocator::Element> seen;
    QPoint onSelect;
    for (int attempt = 0; attempt < 300 && !(seen && seen->label == QStringLiteral("Plan")); ++attempt) {
        // The page starts below the browser's bars, whose height is not known here.
        for (int y = 250; y < 450 && !(seen && seen->label == QStringLiteral("Plan")); y += 20) {
            onSelect = QPoint(300, y);
            seen = locator.elementAt(onSelect);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    locator.restoreTrees();
    ASSERT_TRUE(seen && seen->label == QStringLiteral("Plan")) << "Chromium never showed the dropdown";

    const X11Windows windows(rig.display());
    SyntheticInput input(rig.display());
    const auto click = [&](QPoint point) {
        input.moveTo(point);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        input.press();
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        input.release();
    };
    std::vector<QRect> list;
    const std::optional<ProjectPackage> take = recordRigTake(rig, {.seconds = 5, .microphone = false, .during = [&] {
        click(onSelect);
        for (int attempt = 0; attempt < 50 && list.empty(); ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            list = windows.popups();
        }
        if (list.empty()) return;
        // "Team", the second of three entries.
        click(QPoint(list.front().center().x(), list.front().top() + list.front().height() / 2));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }, .pattern = false});
    ASSERT_TRUE(take);
    ASSERT_FALSE(list.empty()) << "the select never opened its list";
    const Project project = take->load();
    const InputLog log = take->loadInputLog(project);
    ASSERT_EQ(log.clicks.size(), 2u);
    ASSERT_TRUE(log.clicks[0].element && log.clicks[1].element)
        << "dropdown: " << bool(log.clicks[0].element) << " entry: " << bool(log.clicks[1].element);
    EXPECT_EQ(log.clicks[0].element->label, QStringLiteral("Plan")) << log.clicks[0].element->role.value_or(QString()).toStdString();
    EXPECT_EQ(log.clicks[1].element->label, QStringLiteral("Team")) << log.clicks[1].element->role.value_or(QString()).toStdString();
    const Guide guide = GuideBuilder::guide(log, project);
    ASSERT_EQ(guide.steps.size(), 1u);
    EXPECT_EQ(guide.steps.front().title, QStringLiteral("Choose **Team** from **Plan**"));
    browser.stop();
}

// A press on an entry of one drop-down's list read only after a later press opened another
// drop-down's list over the same place (a busy desktop): it is named by the entry its own
// drop-down shows chosen, or not at all, never by the other list's entry now lying there.
TEST_F(ClickedElementRigTest, AChoiceReadAfterAnotherListOpenedThereIsNeverNamedFromThatList) {
    DesktopRig rig(DesktopRig::Options{.sound = false, .accessibility = true});
    ASSERT_TRUE(waitForAccessibilityBus(rig));
    QTemporaryDir browserHome;
    ASSERT_TRUE(browserHome.isValid());
    const QString page = browserHome.filePath(QStringLiteral("user.html"));
    // Role's list opens below its box over Data region's box, whose own list opens below that:
    // Role's last entry and Data region's first lie at the same place.
    writeBytes(page, "<!doctype html><html><head><title>New user</title></head><body style=\"margin:0;font:20px sans-serif\">"
                     "<label for=\"role\" style=\"position:absolute;left:20px;top:200px\">Role</label>"
                     "<select id=\"role\" style=\"position:absolute;left:160px;top:195px;width:300px;font:20px sans-serif\">"
                     "<option>Viewer</option><option>Editor</option><option>Admin</option></select>"
                     "<label for=\"region\" style=\"position:absolute;left:20px;top:262px\">Data region</label>"
                     "<select id=\"region\" style=\"position:absolute;left:160px;top:257px;width:300px;font:20px sans-serif\">"
                     "<option>Europe</option><option>Asia</option><option>Americas</option></select>"
                     "</body></html>");
    QStringList arguments{QStringLiteral("--no-first-run"), QStringLiteral("--disable-background-networking"),
                          QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                          QStringLiteral("--disable-gpu"), QStringLiteral("--force-renderer-accessibility"),
                          QStringLiteral("--window-position=0,0"), QStringLiteral("--window-size=900,800"),
                          QUrl::fromLocalFile(page).toString()};
    RigBrowser browser;
    ASSERT_TRUE(browser.start(rig.environment(), arguments, QProcess::MergedChannels));
    OwnWindows ownWindows;
    XcbWindowStack stack(ownWindows, rig.display());
    AtspiElementLocator locator(&stack);
    locator.exposeTrees();
    const auto find = [&](const QString& role, const QString& name) {
        std::optional<AtspiReader::Element> found;
        pollUntil(
            [&] {
                for (const AtspiReader::Element& e : AtspiReader(browser.processId()).elements())
                    if (e.role == role && e.name == name && !e.rect.isEmpty() && e.states.contains(QStringLiteral("showing")))
                        found = e;
                return bool(found);
            },
            30000);
        return found;
    };
    const X11Windows windows(rig.display());
    SyntheticInput input(rig.display());
    // A press as the monitor notes it: the look-up begun as the button goes down, read later.
    const auto press = [&](QPoint point) {
        input.moveTo(point);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ElementLocator::LookUp lookUp = locator.pressedAt(QPointF(point));
        input.press();
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        input.release();
        return lookUp;
    };
    const std::optional<AtspiReader::Element> role = find(QStringLiteral("combo box"), QStringLiteral("Role"));
    ASSERT_TRUE(role) << "Chromium never showed the page";
    press(role->rect.center());
    ASSERT_TRUE(pollUntil([&] { return !windows.popups().empty(); }, 10000)) << "Role's list never opened";
    const std::optional<AtspiReader::Element> admin = find(QStringLiteral("menu item"), QStringLiteral("Admin"));
    ASSERT_TRUE(admin);
    const QPoint onAdmin = admin->rect.center();
    const ElementLocator::LookUp late = press(onAdmin);
    ASSERT_TRUE(pollUntil([&] { return windows.popups().empty(); }, 10000)) << "Role's list stayed open";

    const std::optional<AtspiReader::Element> region = find(QStringLiteral("combo box"), QStringLiteral("Data region"));
    ASSERT_TRUE(region);
    press(region->rect.center());
    ASSERT_TRUE(pollUntil([&] { return !windows.popups().empty(); }, 10000)) << "Data region's list never opened";
    ASSERT_TRUE(pollUntil([&] { return bool(find(QStringLiteral("menu item"), QStringLiteral("Europe"))); }, 10000));
    ASSERT_TRUE(windows.popups().front().contains(onAdmin)) << "the second list does not lie where Admin was pressed";

    const std::optional<ElementLocator::Element> read = late();
    locator.restoreTrees();
    for (const char* other : {"Europe", "Asia", "Americas"})
        EXPECT_NE(read ? read->label.value_or(QString()) : QString(), QString::fromLatin1(other));
    if (read) {
        EXPECT_EQ(read->label, QStringLiteral("Admin")) << read->role.value_or(QString()).toStdString();
    }
    browser.stop();
}

} // namespace
} // namespace vistrel
