#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/shell/Toast.h"
#include "Vistrel/design/controls/CapsuleNotice.h"
#include "Vistrel/platform/testing/FakeDesktopCompositing.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestPaths.h"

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
    const QDir folder(vistrel::testpaths::build(u"/shell-screenshots"));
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

// Without a compositor the transparent corners of the window would show black: the panel is cut to
// the capsule's shape and drawn opaque; with one it stays a translucent window with no mask. The
// pictures show the panel as each desktop would, over a light window (what a compositor shows
// behind it) or over the black an uncomposited desktop shows for transparent pixels.
TEST(ToastTest, WithoutACompositorTheToastIsAnOpaqueCapsule) {
    const QDir folder(vistrel::testpaths::build(u"/shell-screenshots"));
    QDir().mkpath(folder.path());
    FakeDesktopCompositing compositing;
    Toast toast;
    toast.setCompositing(&compositing);
    for (const bool composited : {false, true}) {
        SCOPED_TRACE(composited ? "with a compositor" : "without a compositor");
        compositing.compositing = composited;
        toast.show(QStringLiteral("Text copied to the clipboard"), Toast::Tone::success);
        auto* panel = static_cast<CapsuleNotice*>(toast.panel());
        ASSERT_NE(panel, nullptr);
        const QImage picture = panel->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QPoint corner(1, 1), middle(panel->width() / 2, panel->height() / 2);
        // What the desktop shows where the window has transparent pixels and no mask hides them.
        QImage shown(picture.size(), QImage::Format_ARGB32);
        shown.fill(composited ? QColor(236, 238, 242) : QColor(Qt::black));
        const QRegion mask = panel->mask();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                if (!mask.isEmpty() && !mask.contains(QPoint(x, y))) continue;
                const QColor pixel = picture.pixelColor(x, y);
                if (composited) {
                    const QColor under = shown.pixelColor(x, y);
                    const double a = pixel.alphaF();
                    shown.setPixelColor(x, y, QColor::fromRgbF(pixel.redF() * a + under.redF() * (1 - a),
                                                               pixel.greenF() * a + under.greenF() * (1 - a),
                                                               pixel.blueF() * a + under.blueF() * (1 - a)));
                } else {
                    shown.setPixelColor(x, y, QColor(pixel.red(), pixel.green(), pixel.blue()));
                }
            }
        EXPECT_TRUE(shown.save(folder.filePath(composited ? "toast-with-compositor.png" : "toast-without-compositor.png")));
        if (composited) {
            EXPECT_EQ(panel->backing(), CapsuleNotice::Backing::translucent);
            EXPECT_TRUE(mask.isEmpty());
            EXPECT_EQ(picture.pixelColor(corner).alpha(), 0);
        } else {
            EXPECT_EQ(panel->backing(), CapsuleNotice::Backing::opaque);
            ASSERT_FALSE(mask.isEmpty());
            EXPECT_FALSE(mask.contains(corner)) << "the corners are not cut off";
            EXPECT_TRUE(mask.contains(middle));
            for (const QRect& part : mask)
                for (const QPoint p : {part.topLeft(), part.bottomRight(), part.center()})
                    EXPECT_EQ(picture.pixelColor(p).alpha(), 255) << p.x() << "," << p.y();
        }
        toast.hide();
    }
}

} // namespace
} // namespace vistrel
