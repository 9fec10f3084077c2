#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/shell/Toast.h"
#include "Vistrel/design/controls/CapsuleNotice.h"
#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

void spin(int ms) {
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool waitUntil(const std::function<bool()>& condition, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

TEST(ToastTest, ShowsAtTheTopCentreWithoutTakingFocusOrInput) {
    Toast toast;
    toast.hide(); // never made: nothing happens
    EXPECT_EQ(toast.panel(), nullptr);
    toast.show(QStringLiteral("Text copied to the clipboard"), Toast::Tone::success);
    QWidget* panel = toast.panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->size(), QSize(420, 56));
    const QRect visible = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(panel->pos(), QPoint(visible.left() + (visible.width() - 420) / 2, visible.top() + 24));
    const Qt::WindowFlags flags = panel->windowFlags();
    for (Qt::WindowType flag : {Qt::Tool, Qt::FramelessWindowHint, Qt::WindowStaysOnTopHint,
                                Qt::WindowDoesNotAcceptFocus, Qt::WindowTransparentForInput})
        EXPECT_TRUE(flags.testFlag(flag)) << int(flag);
    EXPECT_TRUE(panel->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(static_cast<CapsuleNotice*>(panel)->symbol(), "checkmark.circle.fill");
    EXPECT_EQ(panel->accessibleName(), "Text copied to the clipboard");
}

TEST(ToastTest, ANewNoticeReplacesTheOldAndItsTimerAndSurvivesAFade) {
    Toast toast;
    toast.show(QStringLiteral("Making your GIF…"), Toast::Tone::info, std::nullopt, 0.05);
    toast.show(QStringLiteral("No text found in that area"), Toast::Tone::problem,
               QStringLiteral("text.viewfinder"), 0.6);
    auto* panel = static_cast<CapsuleNotice*>(toast.panel());
    EXPECT_EQ(panel->text(), "No text found in that area");
    EXPECT_EQ(panel->symbol(), "text.viewfinder");
    spin(250); // the first notice's time has passed: it must not hide the second
    EXPECT_TRUE(toast.isShowing());
    EXPECT_EQ(panel->windowOpacity(), 1.0);

    // A notice during the fade stops it and stays up.
    ASSERT_TRUE(waitUntil([&] { return panel->windowOpacity() < 1.0; }, 2000)) << "no fade began";
    toast.show(QStringLiteral("Again"), Toast::Tone::info, std::nullopt, 5);
    spin(Toast::kFadeMs + 150);
    EXPECT_TRUE(toast.isShowing());
    EXPECT_EQ(panel->windowOpacity(), 1.0);

    toast.hide();
    EXPECT_TRUE(waitUntil([&] { return !toast.isShowing(); }, 2000)) << "the fade never hid the panel";
}

TEST(ToastTest, ReducedMotionHidesAtOnce) {
    AccessibilityFlags::shared().setReduceMotion(true);
    Toast toast;
    toast.show(QStringLiteral("Hello"), Toast::Tone::info);
    toast.hide();
    EXPECT_FALSE(toast.isShowing());
    AccessibilityFlags::shared().setReduceMotion(false);
}

TEST(ToastTest, PicturesOfEachToneForReview) {
    const QDir folder(QStringLiteral(VISTREL_BUILD_DIR "/shell-screenshots"));
    QDir().mkpath(folder.path());
    const std::vector<std::tuple<QString, Toast::Tone, QString, QString>> toasts = {
        {"toast-info", Toast::Tone::info, "hourglass", "Making your GIF…"},
        {"toast-success", Toast::Tone::success, "text.viewfinder", "Text copied to the clipboard"},
        {"toast-problem", Toast::Tone::problem, "exclamationmark.triangle.fill",
         "The area couldn't be read: the screen could not be captured because the display went away while the "
         "picker was open, so nothing was copied."},
    };
    for (const auto& [name, tone, symbol, message] : toasts) {
        CapsuleNotice panel(Toast::look(), QStringLiteral("toast"), QStringLiteral("Vistrel Notice"));
        panel.setContent(message, symbol, Toast::tint(tone));
        QImage image(panel.size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(QColor(40, 44, 60));
        panel.render(&image, {}, {}, QWidget::DrawChildren);
        EXPECT_TRUE(image.save(folder.filePath(name + ".png")));
    }
}

} // namespace
} // namespace vistrel
