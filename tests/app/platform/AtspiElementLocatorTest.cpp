// The element under a point, read over AT-SPI from a Qt window on the desktop rig.

#include "Vistrel/platform/linux/atspi/AtspiElementLocator.h"

#include "tests/support/DesktopRig.h"
#include "tests/support/QStringPrinter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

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

// Switches the rig's desktop accessibility on and waits until the locator sees it.
void switchAccessibilityOn(const DesktopRig& rig, AtspiElementLocator& locator) {
    ASSERT_TRUE(rig.switchAccessibilityOn());
    for (int attempt = 0; attempt < 50 && !locator.isAvailable(); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

// Starts this test binary's `childTest` window on the rig's display, accessible, and waits until it shows.
void startWindow(const DesktopRig& rig, QProcess& child, const QString& childTest) {
    QProcessEnvironment environment = rig.environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=AtspiWindowChild.") + childTest, QStringLiteral("--gtest_also_run_disabled_tests")});
    QByteArray output;
    while (!(output += child.readAllStandardOutput()).contains("\nshown\n"))
        ASSERT_TRUE(child.waitForReadyRead(30000)) << "the window never showed: " << child.readAllStandardError().toStdString();
}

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

    std::optional<ElementLocator::Element> button;
    for (int attempt = 0; attempt < 50 && !(button && button->label); ++attempt) {
        button = locator.elementAt(QPointF(250, 140));
        if (!(button && button->label)) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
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

} // namespace
} // namespace vistrel
