// Grabs of a private desktop under a window manager, through the application's own screen
// grabber, checked against pictures taken another way: a display and an area match ImageMagick's
// `import` of the same pixels exactly, and a window partly covered by another comes out whole, as
// its own pattern. A window that closes, a display that is not connected and an area off the
// screen each give their message. The command line's `vistrel shot` saves the same pixels as a
// package and refuses bad geometry clearly.

#include "Vistrel/AppBackends.h"
#include "Vistrel/shots/ShotError.h"
#include "Vistrel/shots/ShotGrabber.h"

#include "tests/support/DesktopRig.h"
#include "tests/support/PatternWindow.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace vistrel {
namespace {

// ImageMagick's picture of the root window, or of `crop` of it.
QImage importRoot(const DesktopRig& rig, std::optional<QRect> crop = std::nullopt) {
    QProcess import;
    import.setProcessEnvironment(rig.environment());
    QStringList arguments{QStringLiteral("-window"), QStringLiteral("root")};
    if (crop)
        arguments << QStringLiteral("-crop")
                  << QStringLiteral("%1x%2+%3+%4").arg(crop->width()).arg(crop->height()).arg(crop->x()).arg(crop->y());
    arguments << QStringLiteral("png:-");
    import.start(QStringLiteral("import"), arguments);
    if (!import.waitForFinished(30000)) return {};
    return QImage::fromData(import.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

// The number of pixels where the two pictures differ (all of them when the sizes differ).
qint64 differences(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return qint64(std::max(a.width() * a.height(), b.width() * b.height()));
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    qint64 count = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x)
            if ((left.pixel(x, y) & 0xFFFFFF) != (right.pixel(x, y) & 0xFFFFFF)) ++count;
    return count;
}

// Waits until the newly mapped windows and their frames have drawn: two pictures of the root in a
// row alike. A grab no longer waits long enough on its own to hide that they are still drawing.
void waitUntilTheScreenSettles(const DesktopRig& rig) {
    QImage last = importRoot(rig);
    for (int look = 0; look < 50; ++look) {
        QThread::msleep(100);
        QImage now = importRoot(rig);
        if (!now.isNull() && now == last) return;
        last = std::move(now);
    }
    ADD_FAILURE() << "the screen never stopped changing";
}

TEST(ShotGrabRigTest, DisplayWindowAndAreaGrabsMatchAnIndependentGrabOfTheSamePixels) {
    DesktopRig rig(DesktopRig::Options{.sound = false, .windowManager = true});
    // Windows mapped while the window manager still starts may be left unmanaged.
    QThread::msleep(1500);
    PatternWindow pattern(rig.display(), {.frame = {200, 150, 640, 360}, .title = QStringLiteral("Shot target")});
    PatternWindow cover(rig.display(), {.frame = {700, 400, 400, 300},
                                        .title = QStringLiteral("Cover"),
                                        .instance = QStringLiteral("cover"),
                                        .className = QStringLiteral("Cover"),
                                        .plain = qRgb(200, 30, 40)});

    AppBackends backends(OwnWindows::shared(), rig.display());
    ShotGrabber grabber(backends.grabber());
    // The window manager lists a window once it manages it.
    for (int wait = 0; wait < 100 && !grabber.windowNamed(QStringLiteral("Shot target")); ++wait) QThread::msleep(50);
    ASSERT_TRUE(grabber.windowNamed(QStringLiteral("Shot target")));
    const std::optional<std::uint32_t> display = grabber.displayAt(QPoint(10, 10));
    ASSERT_TRUE(display);
    waitUntilTheScreenSettles(rig);

    const ShotGrabber::DisplayImage whole = grabber.grabDisplay(*display, {});
    EXPECT_EQ(whole.bounds, QRect(0, 0, DesktopRig::kWidth, DesktopRig::kHeight));
    EXPECT_EQ(differences(whole.image, importRoot(rig)), 0);

    // Across the window's edge and frame, its centre on the window's uncovered top left.
    const QRect frame = grabber.windowNamed(QStringLiteral("Shot target"))->frame;
    const QRect area(frame.x() - 50, frame.y() - 30, 401, 251);
    const ShotGrab part = grabber.grabArea(area, std::nullopt, {});
    EXPECT_EQ(part.image.size(), area.size());
    EXPECT_EQ(differences(part.image, importRoot(rig, area)), 0);
    EXPECT_EQ(part.appName, QStringLiteral("RigPattern"));
    EXPECT_EQ(part.windowTitle, QStringLiteral("Shot target"));

    // The covered corner of the window still shows its own pattern.
    const ShotGrab window = grabber.grabWindow(pattern.id());
    ASSERT_EQ(window.image.size(), QSize(640, 360));
    QImage expected(window.image.size(), QImage::Format_RGB32);
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) expected.setPixel(x, y, PatternWindow::colourAt(QPoint(x, y)));
    EXPECT_EQ(differences(window.image, expected), 0);
    EXPECT_EQ(window.windowTitle, QStringLiteral("Shot target"));

    const struct {
        std::function<void()> grab;
        QString message;
    } failures[] = {
        {[&] { grabber.grabWindow(0x7fffff); }, QStringLiteral("That window closed before the shot was taken.")},
        {[&] { grabber.grabDisplay(*display + 1000, {}); }, QStringLiteral("That display isn't available any more.")},
        {[&] { grabber.grabArea(QRect(5000, 5000, 40, 40), std::nullopt, {}); },
         QStringLiteral("The shot couldn't be taken: the area is off screen")},
    };
    for (const auto& failure : failures) {
        try {
            failure.grab();
            ADD_FAILURE() << "no error for: " << failure.message.toStdString();
        } catch (const ShotError& error) {
            EXPECT_EQ(error.description(), failure.message);
        }
    }
}

TEST(ShotGrabRigTest, TheCommandLineSavesAnAreaAsAPackageOfTheSamePixels) {
    DesktopRig rig(DesktopRig::Options{.sound = false});
    PatternWindow pattern(rig.display(), {.frame = {300, 200, 640, 360}, .title = QStringLiteral("Shot target")});
    QTemporaryDir into;
    const auto shot = [&](const QStringList& arguments, const QString& platform = QString()) {
        QProcess cli;
        QProcessEnvironment environment = rig.environment();
        if (!platform.isEmpty()) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        cli.setProcessEnvironment(environment);
        cli.start(vistrel::testpaths::cli(), QStringList{QStringLiteral("shot")} + arguments);
        cli.waitForFinished(60000);
        return std::tuple{cli.exitCode(), QString::fromUtf8(cli.readAllStandardOutput()).trimmed(),
                          QString::fromUtf8(cli.readAllStandardError()).trimmed()};
    };
    const auto [code, path, problem] =
        shot({QStringLiteral("--area"), QStringLiteral("280,190,500x300"), QStringLiteral("--into"), into.path()});
    ASSERT_EQ(code, 0) << problem.toStdString();
    EXPECT_TRUE(path.startsWith(into.path())) << path.toStdString();
    EXPECT_EQ(differences(QImage(path + QStringLiteral("/original.png")), importRoot(rig, QRect(280, 190, 500, 300))), 0);
    // --display is the tool's own even where Qt draws on X, whose platform has an option of that name.
    const auto [displayCode, displayPath, displayProblem] =
        shot({QStringLiteral("--display"), QStringLiteral("1"), QStringLiteral("--into"), into.path()},
             QStringLiteral("xcb"));
    ASSERT_EQ(displayCode, 0) << displayProblem.toStdString();
    EXPECT_EQ(QImage(displayPath + QStringLiteral("/original.png")).size(),
              QSize(DesktopRig::kWidth, DesktopRig::kHeight));

    const struct {
        QStringList arguments;
        int code;
        QString message;
    } refusals[] = {
        {{QStringLiteral("--area"), QStringLiteral("10,10,0x30")}, 1,
         QStringLiteral("The shot couldn't be taken: the area has no size")},
        {{QStringLiteral("--area"), QStringLiteral("a,b,cxd")}, 2,
         QStringLiteral("--area takes X,Y,WxH in screen pixels, e.g. 0,0,800x600.")},
        {{QStringLiteral("--window"), QStringLiteral("Nowhere")}, 1, QStringLiteral("No open window is called “Nowhere”.")},
        {{QStringLiteral("--display"), QStringLiteral("7")}, 1,
         QStringLiteral("There is no display \"7\"; this computer has 1.")},
        {{}, 2, QStringLiteral("Name one of --display, --window or --area.")},
    };
    for (const auto& refusal : refusals) {
        const auto [refusedCode, out, message] = shot(refusal.arguments + QStringList{QStringLiteral("--into"), into.path()});
        EXPECT_EQ(refusedCode, refusal.code) << refusal.message.toStdString();
        EXPECT_EQ(message, refusal.message);
    }
    EXPECT_EQ(QDir(into.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2);
}

// The wallpaper as desktops publish it: a pixmap of the root's size in one colour, named on the
// root by the property `name`.
class PublishedWallpaper {
public:
    PublishedWallpaper(const QString& display, const char* name, std::uint32_t colour)
        : c_(xcb_connect(display.toUtf8().constData(), nullptr)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        pixmap_ = xcb_generate_id(c_);
        xcb_create_pixmap(c_, screen->root_depth, pixmap_, screen->root, screen->width_in_pixels, screen->height_in_pixels);
        const xcb_gcontext_t gc = xcb_generate_id(c_);
        xcb_create_gc(c_, gc, pixmap_, XCB_GC_FOREGROUND, &colour);
        const xcb_rectangle_t all{0, 0, screen->width_in_pixels, screen->height_in_pixels};
        xcb_poly_fill_rectangle(c_, pixmap_, gc, 1, &all);
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        if (atom) xcb_change_property(c_, XCB_PROP_MODE_REPLACE, screen->root, atom->atom, XCB_ATOM_PIXMAP, 32, 1, &pixmap_);
        std::free(atom);
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); // the server has it all
    }
    ~PublishedWallpaper() {
        xcb_free_pixmap(c_, pixmap_);
        xcb_disconnect(c_);
    }
    PublishedWallpaper(const PublishedWallpaper&) = delete;
    PublishedWallpaper& operator=(const PublishedWallpaper&) = delete;

private:
    xcb_connection_t* c_;
    xcb_pixmap_t pixmap_ = XCB_NONE;
};

// Without desktop icons the desktop window gives way to the wallpaper the desktop publishes
// (under either property name); a desktop that publishes none keeps its window as drawn, never
// a black hole. With desktop icons the window is always kept.
TEST(ShotGrabRigTest, WithoutDesktopIconsTheDesktopWindowGivesWayToTheWallpaper) {
    DesktopRig rig(DesktopRig::Options{.sound = false});
    PatternWindow icons(rig.display(), {.frame = {0, 0, 800, 600},
                                        .title = QStringLiteral("Desktop"),
                                        .windowType = QStringLiteral("_NET_WM_WINDOW_TYPE_DESKTOP")});
    AppBackends backends(OwnWindows::shared(), rig.display());
    ShotGrabber grabber(backends.grabber());
    const QRect area(100, 100, 200, 150);
    const auto grabbed = [&](bool showsDesktopIcons) {
        return grabber.grabArea(area, std::nullopt, {.showsDesktopIcons = showsDesktopIcons}).image;
    };
    QImage pattern(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < pattern.height(); ++y)
        for (int x = 0; x < pattern.width(); ++x) pattern.setPixel(x, y, PatternWindow::colourAt(area.topLeft() + QPoint(x, y)));

    EXPECT_EQ(differences(grabbed(false), pattern), 0) << "no wallpaper published: the desktop as drawn, not black";
    EXPECT_EQ(differences(grabbed(true), pattern), 0);

    const struct {
        const char* property;
        QRgb colour;
    } published[] = {{"ESETROOT_PMAP_ID", 0xff996633}, {"_XROOTPMAP_ID", 0xff336699}};
    std::vector<std::unique_ptr<PublishedWallpaper>> wallpapers;
    for (const auto& entry : published) {
        wallpapers.push_back(std::make_unique<PublishedWallpaper>(rig.display(), entry.property, entry.colour & 0xffffff));
        QImage wall(area.size(), QImage::Format_RGB32);
        wall.fill(entry.colour);
        EXPECT_EQ(differences(grabbed(false), wall), 0) << entry.property << ": the wallpaper, not black";
        EXPECT_EQ(differences(grabbed(true), pattern), 0) << entry.property;
    }
}

} // namespace
} // namespace vistrel
