// Area and scrolling shots as a user takes them, with the application on a private desktop under
// a window manager and with the desktop's accessibility on: the area hot key (Ctrl+Alt+Super+4)
// and a click on a button of another application's window take exactly the button, found over
// AT-SPI, to the pixel of ImageMagick's grab of the same rectangle; the scrolling hot key
// (Ctrl+Alt+Super+6) and a click on a page four screens tall join it without a seam, equal to
// the page drawn whole, in a window of our own and in Chromium.

#include "VistrelCore/shots/ShotStore.h"

#include "Vistrel/platform/linux/atspi/AtspiElementLocator.h"
#include "tests/app/shell/RigAppFixture.h"
#include "tests/support/RigBrowser.h"
#include "tests/support/SyntheticInput.h"
#include "tests/support/X11Windows.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdio>


namespace vistrel {
namespace {

constexpr std::uint32_t kControl = 0xffe3, kAlt = 0xffe9, kSuper = 0xffeb;
const QRect kButtonWindow(300, 240, 480, 320);
const QRect kPageWindow(560, 100, 640, 800);
// Within the button's window.
const QRect kButton(140, 60, 200, 80);

void announceShown() {
    QTimer::singleShot(500, [] {
        std::printf("shown\n");
        std::fflush(stdout);
    });
    QTimer::singleShot(60000, qApp, &QCoreApplication::quit);
}

// Run by TheAreaHotKeyAndAClickTakeAButtonFoundOverAccessibility in a child process: a plain
// button that looks the same under the pointer, over a label.
TEST(ShotAreaRigChild, DISABLED_ShowsAButton) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Button window"));
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setGeometry(kButtonWindow);
    window.setStyleSheet(QStringLiteral("QWidget { background: #f4efe6; }"));
    auto* button = new QPushButton(QStringLiteral("Save"), &window);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(kButton);
    button->setStyleSheet(QStringLiteral("QPushButton { background: #2f6fdf; color: white; border: 3px solid #123;"
                                         " font-size: 24px; }"));
    auto* words = new QLabel(QStringLiteral("Plain words under the button"), &window);
    words->setGeometry(40, 220, 400, 40);
    window.show();
    announceShown();
    QCoreApplication::exec();
}

// Rows that never repeat, with a heading every 200 pixels: what a long document shows.
QImage tallPage(QSize size) {
    QImage page(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        const std::uint32_t h = std::uint32_t(y) * 2654435761u;
        for (int x = 0; x < size.width(); ++x) {
            const std::uint32_t v = h ^ (std::uint32_t(x / 32) * 40503u);
            page.setPixel(x, y, qRgb(int(v & 0xff), int((v >> 8) & 0x7f) + 128, int((v >> 16) & 0xff)));
        }
    }
    QPainter painter(&page);
    QFont font = painter.font();
    font.setPixelSize(28);
    painter.setFont(font);
    for (int y = 0; y < size.height(); y += 200) {
        painter.fillRect(QRect(20, y + 20, size.width() - 40, 48), Qt::white);
        painter.setPen(Qt::black);
        painter.drawText(QRect(30, y + 20, size.width() - 60, 48), Qt::AlignVCenter, QStringLiteral("Section %1").arg(y / 200 + 1));
    }
    return page;
}

class PageView : public QWidget {
public:
    explicit PageView(QImage page) : page_(std::move(page)) { setFixedSize(page_.size()); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, page_); }

private:
    QImage page_;
};

// Run by TheScrollingHotKeyJoinsAPageFourScreensTallWithoutASeam: the page in a scroll area with
// no frame and no bars, so the window shows nothing but the page; the page drawn whole is saved
// to the file named in SHOT_RIG_PAGE.
TEST(ShotAreaRigChild, DISABLED_ShowsATallPage) {
    const QImage page = tallPage({kPageWindow.width(), 4 * 1080});
    ASSERT_TRUE(page.save(qEnvironmentVariable("SHOT_RIG_PAGE"), "PNG"));
    QScrollArea window;
    window.setWindowTitle(QStringLiteral("Tall page"));
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setFrameShape(QFrame::NoFrame);
    window.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window.setWidget(new PageView(page));
    window.setGeometry(kPageWindow);
    window.show();
    announceShown();
    QCoreApplication::exec();
}

// Pixels whose colours differ (the unused byte of RGB32 aside); all of them when the sizes differ.
qint64 differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return qint64(std::max(a.width() * a.height(), b.width() * b.height()));
    qint64 count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) ++count;
    return count;
}

// A page of 40 px cells in colours of no pattern, four screens tall, without scroll bars: the
// same for any height of window, so a browser draws it whole exactly as it scrolls it.
QByteArray tallHtml() {
    QByteArray html = "<!doctype html><html><head><title>Tall page</title><style>"
                      "html{scrollbar-width:none}::-webkit-scrollbar{display:none}"
                      "body{margin:0;width:1920px;height:4320px;position:relative}"
                      "div{position:absolute;width:40px;height:40px}</style></head><body>";
    std::uint32_t state = 12345;
    for (int y = 0; y < 4320; y += 40)
        for (int x = 0; x < 1920; x += 40) {
            state = state * 1664525u + 1013904223u;
            html += QStringLiteral("<div style=\"left:%1px;top:%2px;background:#%3\"></div>")
                        .arg(x)
                        .arg(y)
                        .arg(state >> 8, 6, 16, QChar(u'0'))
                        .toLatin1();
        }
    return html + "</body></html>";
}

// Chromium as the tests run it: nothing from the network, software drawing in sRGB at one
// device pixel per CSS pixel, scrolling a wheel step at once.
QStringList chromiumArguments() {
    QStringList arguments{QStringLiteral("--no-first-run"),
                          QStringLiteral("--disable-background-networking"), QStringLiteral("--disable-component-update"),
                          QStringLiteral("--disable-sync"), QStringLiteral("--disable-gpu"),
                          QStringLiteral("--force-color-profile=srgb"), QStringLiteral("--force-device-scale-factor=1"),
                          QStringLiteral("--disable-smooth-scrolling"), QStringLiteral("--password-store=basic")};
    return arguments;
}

class ShotAreaRigTest : public RigAppFixture {
protected:
    ShotAreaRigTest()
        : RigAppFixture(DesktopRig::Options{.sound = false, .accessibility = true, .windowManager = true}) {}

    void TearDown() override {
        if (child_.state() != QProcess::NotRunning) {
            child_.kill();
            child_.waitForFinished(5000);
        }
        RigAppFixture::TearDown();
    }

    QString shots() const { return QDir(projects()).filePath(QStringLiteral("Shots")); }

    std::optional<ShotPackage> waitForShot(std::size_t count, int milliseconds) const {
        const QDeadlineTimer deadline(milliseconds);
        while (!deadline.hasExpired()) {
            const std::vector<ShotListing> now = ShotStore::listings(shots());
            if (now.size() >= count && !now.front().isDamaged()) return now.front().package;
            QThread::msleep(100);
        }
        return std::nullopt;
    }

    // This binary's `childTest` window on the rig's display, publishing its elements.
    void startWindow(const QString& childTest, QProcessEnvironment environment) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        child_.setProcessEnvironment(environment);
        child_.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=ShotAreaRigChild.") + childTest,
                      QStringLiteral("--gtest_also_run_disabled_tests")});
        QByteArray output;
        while (!(output += child_.readAllStandardOutput()).contains("\nshown\n"))
            ASSERT_TRUE(child_.waitForReadyRead(30000)) << "the window never showed: " << child_.readAllStandardError().toStdString();
    }

    // Presses the hot key once the app holds it (the hot keys are grabbed once the launch has
    // settled), then clicks at `point` once the selector shows; asks again until a shot lands.
    std::optional<ShotPackage> hotKeyAndClick(std::uint32_t digit, QPoint point, int waitMs) {
        SyntheticInput input(rig.display());
        constexpr std::uint16_t kControlAltSuper = 4 | 8 | 64;
        if (!pollUntil([&] { return input.chordGrabbed(digit, kControlAltSuper); }, 60000)) {
            ADD_FAILURE() << "the shot hot key was never grabbed";
            return std::nullopt;
        }
        for (int attempt = 0; attempt < 15; ++attempt) {
            input.moveTo({5, 5});
            input.keys({kControl, kAlt, kSuper, digit});
            if (!X11Windows(rig.display()).waitFor(QStringLiteral("Select an area to take a shot of"), 10000)) continue;
            input.moveTo(point - QPoint(3, 3));
            QThread::msleep(100);
            input.moveTo(point);
            // The highlight follows the pointer after a short pause and an accessibility query.
            QThread::msleep(700);
            input.click();
            if (std::optional<ShotPackage> shot = waitForShot(1, waitMs)) return shot;
        }
        return std::nullopt;
    }

    QImage importCrop(const QRect& rect) const {
        QProcess grab;
        grab.setProcessEnvironment(rig.environment());
        grab.start(QStringLiteral("import"),
                   {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
                    QStringLiteral("%1x%2+%3+%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y()),
                    QStringLiteral("png:-")});
        if (!grab.waitForFinished(30000)) return {};
        return QImage::fromData(grab.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
    }

    QProcess child_;
};

TEST_F(ShotAreaRigTest, TheAreaHotKeyAndAClickTakeAButtonFoundOverAccessibility) {
    ASSERT_TRUE(rig.switchAccessibilityOn());
    ASSERT_NO_FATAL_FAILURE(startWindow(QStringLiteral("DISABLED_ShowsAButton"), rig.environment()));
    const std::optional<X11Windows::Window> window = X11Windows(rig.display()).waitFor(QStringLiteral("Button window"), 5000);
    ASSERT_TRUE(window);

    // The button as any accessibility client reads it.
    AtspiElementLocator locator;
    for (int attempt = 0; attempt < 50 && !locator.isAvailable(); ++attempt) QThread::msleep(100);
    const QPoint middle = window->geometry.topLeft() + kButton.center();
    std::optional<QRect> button;
    for (int attempt = 0; attempt < 50 && !button; ++attempt) {
        for (const ElementLocator::Element& element : locator.elementsAt(middle, child_.processId(), 8))
            if (element.label == QStringLiteral("Save") && element.frame) button = element.frame->toAlignedRect();
        if (!button) QThread::msleep(100);
    }
    ASSERT_TRUE(button) << "the button isn't published";
    ASSERT_EQ(button->size(), QSize(200, 80));
    // Before our own windows come: the button looks the same whatever the pointer does.
    const QImage independent = importCrop(*button);
    ASSERT_EQ(independent.size(), button->size());

    launch();
    const std::optional<ShotPackage> shot = hotKeyAndClick(0x34, button->center(), 3000);
    ASSERT_TRUE(shot) << "the area hot key and a click made no shot";
    const QImage taken = QImage(shot->originalURL()).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(taken.size(), button->size()) << "the highlight was the button, not its window";
    EXPECT_EQ(differingPixels(taken, independent), 0) << "the shot holds the screen's pixels of the button";
    EXPECT_EQ(ShotStore::read(*shot).capture.mode, ShotCaptureMode::area);
}

TEST_F(ShotAreaRigTest, TheScrollingHotKeyJoinsAPageFourScreensTallWithoutASeam) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString whole = scratch.filePath(QStringLiteral("page.png"));
    QProcessEnvironment environment = rig.environment();
    environment.insert(QStringLiteral("SHOT_RIG_PAGE"), whole);
    ASSERT_NO_FATAL_FAILURE(startWindow(QStringLiteral("DISABLED_ShowsATallPage"), environment));
    ASSERT_TRUE(X11Windows(rig.display()).waitFor(QStringLiteral("Tall page"), 5000));
    const QImage page = QImage(whole).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(page.size(), QSize(kPageWindow.width(), 4 * 1080));

    launch();
    // A click over the page takes its window: the page's view and nothing else.
    const std::optional<ShotPackage> shot = hotKeyAndClick(0x36, kPageWindow.center(), 30000);
    ASSERT_TRUE(shot) << "the scrolling hot key and a click made no shot";
    const QImage taken = QImage(shot->originalURL()).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(taken.size(), page.size());
    EXPECT_EQ(differingPixels(taken, page), 0) << "pixels of the joined page that differ from the page drawn whole";
    EXPECT_EQ(ShotStore::read(*shot).capture.mode, ShotCaptureMode::scrolling);
}

// Chromium shows the tall page full screen; the scrolling hot key and a click on it join the page
// exactly as Chromium draws it whole when asked for a picture of the page at its full height.
TEST_F(ShotAreaRigTest, TheScrollingHotKeyJoinsAChromiumPageAsChromiumDrawsItWhole) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString html = scratch.filePath(QStringLiteral("tall.html"));
    QFile file(html);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(tallHtml());
    file.close();
    const QString url = QUrl::fromLocalFile(html).toString();

    RigBrowser headless;
    const QString whole = scratch.filePath(QStringLiteral("whole.png"));
    ASSERT_TRUE(headless.start(rig.environment(),
                               chromiumArguments() + QStringList{QStringLiteral("--headless"), QStringLiteral("--hide-scrollbars"),
                                                                 QStringLiteral("--screenshot=") + whole,
                                                                 QStringLiteral("--window-size=1920,4320"), url},
                               QProcess::MergedChannels));
    ASSERT_TRUE(headless.process().waitForFinished(120000)) << "Chromium drew no picture of the page";
    const QImage page = QImage(whole).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(page.size(), QSize(1920, 4320)) << headless.process().readAll().toStdString();

    RigBrowser browser;
    ASSERT_TRUE(browser.start(rig.environment(), chromiumArguments() + QStringList{QStringLiteral("--kiosk"), url},
                              QProcess::MergedChannels));
    const std::optional<X11Windows::Window> window =
        X11Windows(rig.display()).waitFor(QStringLiteral("Tall page - Chromium"), 60000);
    ASSERT_TRUE(window) << "Chromium never showed the page";
    QThread::msleep(2000); // painted

    launch();
    const std::optional<ShotPackage> shot = hotKeyAndClick(0x36, QPoint(960, 540), 60000);
    browser.stop();
    ASSERT_TRUE(shot) << "the scrolling hot key and a click made no shot";
    const QImage taken = QImage(shot->originalURL()).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(taken.size(), page.size());
    EXPECT_EQ(differingPixels(taken, page), 0) << "pixels of the joined page that differ from the page drawn whole";
}

} // namespace
} // namespace vistrel
