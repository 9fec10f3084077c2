// Taking a shot without a desktop: a display, a window and an area become packages holding the
// very pixels grabbed, copied with their package; the failures (a window that closed, an area of
// no size or off every screen, an unplugged display, a Shots folder that can't be written) each
// say why and leave no package behind; one capture at a time, with a second request cancelling a
// countdown; and the sample picture under the user-interface tests.

#include "Vistrel/platform/testing/FakeScreenGrabber.h"
#include "Vistrel/shots/ShotCapturer.h"
#include "VistrelCore/library/PresetStore.h"
#include "VistrelCore/shots/ShotPresetLooks.h"
#include "VistrelCore/shots/ShotStore.h"

#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// A picture that differs at every pixel of the screen, so a grab of the wrong place shows.
QImage screenPattern(const QRect& rect) {
    QImage image(rect.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int gx = rect.x() + x;
            const int gy = rect.y() + y;
            image.setPixel(x, y, qRgb(gx % 256, gy % 256, (gx / 256 + gy / 256 * 16) % 256));
        }
    return image;
}

class ShotCapturerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        screens_.connected = {{1, QStringLiteral("A-1"), QRect(0, 0, 640, 400), true},
                              {2, QStringLiteral("B-1"), QRect(640, 0, 320, 200), false}};
        screens_.openWindows = {{7, QStringLiteral("Notes — draft"), QStringLiteral("Notes"), QStringLiteral("notes"),
                                 0, QRect(100, 50, 200, 120), 1},
                                {8, QString(), QStringLiteral("Bare"), QStringLiteral("bare"), 0,
                                 QRect(400, 200, 200, 80), 1}};
        screens_.picture = [this](const ScreenGrabber::Request& request) {
            if (request.kind == ScreenGrabber::Request::Kind::window) {
                for (const ScreenWindow& window : screens_.openWindows)
                    if (window.id == request.windowID) return screenPattern(window.frame);
                return QImage();
            }
            return screenPattern(request.rect);
        };
        settings_.shutterSound = true;
    }

    std::unique_ptr<ShotCapturer> capturer(bool uiTesting = false) {
        ShotFinisher::Services finishing;
        finishing.folder = folder();
        finishing.playShutter = [this] { ++shutters_; };
        finishing.copy = [this](const QByteArray& png, const QString& path) {
            copies_.push_back({QImage::fromData(png, "PNG"), path});
            return copyWorks_;
        };
        finishing.uiTesting = uiTesting;
        finishing.presetLook = presetLook_;
        finishing.defaultBrand = [this] { return brand_; };
        finishing.stillCopied = [this] {
            ++stillAsked_;
            return stillCopied_;
        };
        ShotCapturer::Services services;
        services.pointer = [this] { return pointer_; };
        services.pointerPicture = [this] { return pointerPicture_; };
        services.countdown = [this](std::optional<int> number, std::optional<std::uint32_t>) {
            countdown_.push_back(number.value_or(0));
        };
        services.taken = [this](const ShotFinisher::Finished& finished, const QImage&) { taken_.push_back(finished); };
        services.report = [this](const QString& message) { reports_ << message; };
        services.settings = [this] { return settings_; };
        services.uiTesting = uiTesting;
        if (extra_) extra_(services);
        return std::make_unique<ShotCapturer>(grabber_, ShotFinisher(finishing), services);
    }

    QString folder() const { return root_.path() + QStringLiteral("/Shots"); }
    QStringList packages() const {
        return QDir(folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir root_;
    FakeScreenGrabber screens_;
    ShotGrabber grabber_{screens_};
    ShotSettings settings_;
    std::optional<QPoint> pointer_ = QPoint(700, 20);
    std::optional<PointerPicture> pointerPicture_;
    int shutters_ = 0;
    bool copyWorks_ = true;
    std::vector<std::pair<QImage, QString>> copies_;
    std::vector<int> countdown_;
    std::vector<ShotFinisher::Finished> taken_;
    QStringList reports_;
    // More services for one test.
    std::function<void(ShotCapturer::Services&)> extra_;
    Shot::LookLookup presetLook_;
    std::optional<BrandPreset> brand_;
    bool stillCopied_ = true;
    int stillAsked_ = 0;
};

TEST_F(ShotCapturerTest, EachModeSavesThePixelsGrabbedAndCopiesThemWithThePackage) {
    const struct {
        ShotRequest request;
        QRect pixels;
        ShotCaptureMode mode;
        std::optional<QString> app, title;
    } cases[] = {
        // The display under the pointer.
        {{.mode = ShotCaptureMode::display}, QRect(640, 0, 320, 200), ShotCaptureMode::display, {}, {}},
        {{.mode = ShotCaptureMode::display, .displayID = 1}, QRect(0, 0, 640, 400), ShotCaptureMode::display, {}, {}},
        {{.mode = ShotCaptureMode::window, .windowID = 7}, QRect(100, 50, 200, 120), ShotCaptureMode::window,
         QStringLiteral("Notes"), QStringLiteral("Notes — draft")},
        {{.mode = ShotCaptureMode::window, .windowName = QStringLiteral("notes")}, QRect(100, 50, 200, 120),
         ShotCaptureMode::window, QStringLiteral("Notes"), QStringLiteral("Notes — draft")},
        // A window without a title stores none.
        {{.mode = ShotCaptureMode::window, .windowID = 8}, QRect(400, 200, 200, 80), ShotCaptureMode::window,
         QStringLiteral("Bare"), {}},
        // An area is clipped to its display and named after the window under its centre; over a
        // window without a title the title is empty.
        {{.mode = ShotCaptureMode::area, .area = QRect(120, 60, 50, 40)}, QRect(120, 60, 50, 40),
         ShotCaptureMode::area, QStringLiteral("Notes"), QStringLiteral("Notes — draft")},
        {{.mode = ShotCaptureMode::area, .area = QRect(420, 210, 300, 40)}, QRect(420, 210, 220, 40),
         ShotCaptureMode::area, QStringLiteral("Bare"), QString()},
    };
    auto shots = capturer();
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(index++);
        std::optional<bool> saved;
        ASSERT_TRUE(shots->take(c.request, [&](bool ok) { saved = ok; }));
        ASSERT_EQ(saved, true) << reports_.join(u'\n').toStdString();
        ASSERT_FALSE(taken_.empty());
        const ShotFinisher::Finished finished = taken_.back();
        const QImage original(finished.package.originalURL());
        EXPECT_EQ(original.convertToFormat(QImage::Format_RGB32), screenPattern(c.pixels));
        const Shot stored = ShotStore::read(finished.package);
        EXPECT_EQ(stored.capture.mode, c.mode);
        EXPECT_EQ(stored.capture.pixelWidth, c.pixels.width());
        EXPECT_EQ(stored.capture.appName, c.app);
        EXPECT_EQ(stored.capture.windowTitle, c.title);
        EXPECT_TRUE(finished.copied);
        ASSERT_FALSE(copies_.empty());
        EXPECT_EQ(copies_.back().second, finished.package.url);
        EXPECT_EQ(copies_.back().first.convertToFormat(QImage::Format_RGB32), screenPattern(c.pixels));
        // The thumbnail follows in the background.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(finished.package.thumbnailURL()); }, 5000));
    }
    EXPECT_EQ(shutters_, index);
    EXPECT_TRUE(reports_.isEmpty());
    // Our own requests leave the desktop windows out unless the icons are asked for.
    EXPECT_TRUE(screens_.opened.front().hideDesktop);
}

// "Pointer" on draws the pointer's picture where the screen showed it, with its hot spot on
// the pointer's place; off, or off the picture, the grab is as the screen gave it.
TEST_F(ShotCapturerTest, ANewShotWearsTheChosenLookAndTheKitsWatermarkAndTheClipboardEndsWithTheRenderedLook) {
    BrandPreset kit(QStringLiteral("acme"), QStringLiteral("Acme"));
    presetLook_ = ShotPresetLooks::over(PresetStore::builtInPresets());
    const struct {
        const char* name;
        std::optional<QString> lookID;
        bool watermarks;
        bool stillCopied;
        bool rendered; // the clipboard ends with the rendered look
    } cases[] = {
        {"a preset's look", PresetStore::builtInDefaultID, false, true, true},
        {"the kit's watermark", std::nullopt, true, true, true},
        {"something else copied meanwhile", PresetStore::builtInDefaultID, true, false, false},
        {"a plain shot", std::nullopt, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        settings_.lookID = c.lookID;
        kit.watermarkShotsOn = c.watermarks;
        brand_ = kit;
        stillCopied_ = c.stillCopied;
        stillAsked_ = 0;
        copies_.clear();
        taken_.clear();
        auto shots = capturer();
        ASSERT_TRUE(shots->take({.mode = ShotCaptureMode::display, .displayID = 2}));
        ASSERT_EQ(taken_.size(), 1u);
        const Shot stored = ShotStore::read(taken_.back().package);
        EXPECT_EQ(stored.lookID, c.lookID);
        EXPECT_EQ(stored.look.has_value(), c.watermarks);
        if (c.watermarks) {
            ASSERT_TRUE(stored.look->watermark);
            EXPECT_TRUE(stored.look->watermark->enabled);
        }
        ASSERT_EQ(copies_.size(), 1u);
        EXPECT_EQ(copies_.front().first.size(), QSize(320, 200));
        const bool needsRender = c.lookID || c.watermarks;
        if (needsRender) {
            // Asked once the look has been drawn.
            ASSERT_TRUE(QTest::qWaitFor([&] { return stillAsked_ > 0; }, 20000));
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(copies_.size(), c.rendered ? 2u : 1u);
        if (c.rendered) {
            const QImage render(taken_.back().package.renderURL());
            EXPECT_EQ(copies_.back().first.convertToFormat(QImage::Format_ARGB32), render.convertToFormat(QImage::Format_ARGB32));
            EXPECT_EQ(copies_.back().second, taken_.back().package.url);
            if (c.lookID) {
                EXPECT_NE(render.size(), QSize(320, 200));
            }
        }
    }
}

TEST_F(ShotCapturerTest, ThePointerIsDrawnInOnlyWhenAskedForAndWhereItWas) {
    QImage arrow(4, 4, QImage::Format_ARGB32_Premultiplied);
    arrow.fill(Qt::transparent);
    arrow.setPixel(1, 1, qRgb(255, 0, 255));
    pointerPicture_ = PointerPicture{arrow, QPoint(1, 1), QPoint(130, 70)};
    const QRect area(120, 60, 50, 40);
    const auto take = [&](const ShotRequest& request) {
        auto shots = capturer();
        std::optional<bool> saved;
        EXPECT_TRUE(shots->take(request, [&](bool ok) { saved = ok; }));
        EXPECT_EQ(saved, true);
        return QImage(taken_.back().package.originalURL()).convertToFormat(QImage::Format_RGB32);
    };
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        settings_.showsCursor = shown;
        QImage expected = screenPattern(area);
        if (shown) expected.setPixel(10, 10, qRgb(255, 0, 255)); // (130, 70) within the area
        EXPECT_EQ(take({.mode = ShotCaptureMode::area, .area = area}), expected);
        // On a display the same place shows in the display's own pixels.
        QImage display = screenPattern(QRect(0, 0, 640, 400));
        if (shown) display.setPixel(130, 70, qRgb(255, 0, 255));
        EXPECT_EQ(take({.mode = ShotCaptureMode::display, .displayID = 1}), display);
    }
    // Beyond the picture nothing is drawn.
    settings_.showsCursor = true;
    pointerPicture_->position = QPoint(900, 300);
    EXPECT_EQ(take({.mode = ShotCaptureMode::area, .area = area}), screenPattern(area));
}

TEST_F(ShotCapturerTest, AFailedGrabSaysWhyAndLeavesNoPackage) {
    const struct {
        ShotRequest request;
        QString message;
    } cases[] = {
        {{.mode = ShotCaptureMode::window, .windowID = 99}, QStringLiteral("That window closed before the shot was taken.")},
        {{.mode = ShotCaptureMode::window, .windowName = QStringLiteral("Nowhere")},
         QStringLiteral("No open window is called “Nowhere”.")},
        {{.mode = ShotCaptureMode::area, .area = QRect(10, 10, 0, 30)},
         QStringLiteral("The shot couldn't be taken: the area has no size")},
        {{.mode = ShotCaptureMode::area, .area = QRect(2000, 2000, 50, 50)},
         QStringLiteral("The shot couldn't be taken: the area is off screen")},
        {{.mode = ShotCaptureMode::area, .displayID = 2, .area = QRect(10, 10, 50, 50)},
         QStringLiteral("The shot couldn't be taken: the area is off screen")},
        {{.mode = ShotCaptureMode::display, .displayID = 3}, QStringLiteral("That display isn't available any more.")},
        {{.mode = ShotCaptureMode::area, .displayID = 3, .area = QRect(10, 10, 50, 50)},
         QStringLiteral("That display isn't available any more.")},
    };
    auto shots = capturer();
    for (const auto& c : cases) {
        reports_.clear();
        std::optional<bool> saved;
        shots->take(c.request, [&](bool ok) { saved = ok; });
        EXPECT_EQ(saved, false) << c.message.toStdString();
        EXPECT_EQ(reports_, QStringList{c.message});
        EXPECT_FALSE(shots->isBusy());
    }
    EXPECT_TRUE(packages().isEmpty());
    EXPECT_TRUE(copies_.empty());
}

TEST_F(ShotCapturerTest, AShotThatCantBeSavedLeavesNothingHalfWrittenAndSaysWhetherItWasCopied) {
    // A file where the Shots folder should be: nothing can be written inside it, as on a full disk.
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    for (const bool copyWorks : {true, false}) {
        copyWorks_ = copyWorks;
        reports_.clear();
        auto shots = capturer();
        std::optional<bool> saved;
        shots->take({.mode = ShotCaptureMode::display, .displayID = 1}, [&](bool ok) { saved = ok; });
        EXPECT_EQ(saved, false);
        ASSERT_EQ(reports_.size(), 1);
        EXPECT_TRUE(reports_.front().startsWith(copyWorks ? QStringLiteral("The shot was copied but couldn't be saved: ")
                                                          : QStringLiteral("The shot couldn't be saved: ")))
            << reports_.front().toStdString();
    }
    EXPECT_EQ(QDir(root_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("Shots")});
    EXPECT_TRUE(taken_.empty());
}

TEST_F(ShotCapturerTest, ASecondRequestDuringTheCountdownCancelsItAndStartsNothing) {
    settings_.timer = ShotSettings::Delay::three;
    auto shots = capturer();
    std::optional<bool> first;
    ASSERT_TRUE(shots->take({.mode = ShotCaptureMode::display, .displayID = 1}, [&](bool ok) { first = ok; }));
    EXPECT_TRUE(shots->isCountingDown());
    EXPECT_EQ(countdown_, std::vector<int>{3});
    EXPECT_FALSE(shots->take({.mode = ShotCaptureMode::area, .area = QRect(0, 0, 10, 10)}));
    EXPECT_EQ(first, false);
    // The badge went with the countdown.
    EXPECT_EQ(countdown_, (std::vector<int>{3, 0}));
    EXPECT_FALSE(shots->isBusy());
    EXPECT_TRUE(reports_.isEmpty());
    EXPECT_TRUE(screens_.opened.empty());

    // The next take counts 3, 2, 1 a second apart and then grabs.
    countdown_.clear();
    std::optional<bool> second;
    ASSERT_TRUE(shots->take({.mode = ShotCaptureMode::display, .displayID = 1}, [&](bool ok) { second = ok; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.has_value(); }, 5000));
    EXPECT_EQ(second, true);
    EXPECT_EQ(countdown_, (std::vector<int>{3, 2, 1, 0}));
}

// The user picks a window or selects an area on the screen as it is, with our own windows off it,
// and gets them back whether a shot was taken or the choice was cancelled; a shot's capsule shows
// once they are back, so that it is shown last and a stacking desktop keeps it in front of them.
TEST_F(ShotCapturerTest, OurWindowsStepAsideWhileTheUserPicksAWindowOrAnAreaAndComeBackAfter) {
    const struct {
        ShotCaptureMode mode;
        bool chosen;
    } cases[] = {{ShotCaptureMode::window, true},
                 {ShotCaptureMode::window, false},
                 {ShotCaptureMode::area, true},
                 {ShotCaptureMode::area, false}};
    settings_.freeze = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.mode == ShotCaptureMode::window ? "window" : "area") << " "
                                        << (c.chosen ? "chosen" : "cancelled"));
        QStringList events;
        int aside = 0;
        extra_ = [&](ShotCapturer::Services& services) {
            services.stepAside = [&](std::function<void(std::function<void()>)> then) {
                events << QStringLiteral("aside");
                ++aside;
                then([&] {
                    --aside;
                    events << QStringLiteral("back");
                });
            };
            services.pickWindow = [&](std::function<void(std::optional<std::uint32_t>)> picked) {
                events << (aside > 0 ? QStringLiteral("picked without our windows")
                                     : QStringLiteral("picked over them"));
                picked(c.chosen ? std::optional<std::uint32_t>(7) : std::nullopt);
            };
            services.selectArea = [&](const std::vector<ShotGrabber::DisplayImage>&,
                                      std::function<void(std::optional<ShotCapturer::AreaChoice>)> chosen) {
                events << (aside > 0 ? QStringLiteral("picked without our windows")
                                     : QStringLiteral("picked over them"));
                chosen(c.chosen ? std::optional(ShotCapturer::AreaChoice{1, QRect(10, 10, 40, 30)})
                                : std::nullopt);
            };
            services.taken = [&](const ShotFinisher::Finished&, const QImage&) {
                events << (aside > 0 ? QStringLiteral("capsule before our windows are back")
                                     : QStringLiteral("capsule"));
            };
        };
        taken_.clear();
        auto shots = capturer();
        std::optional<bool> saved;
        ASSERT_TRUE(shots->take({.mode = c.mode}, [&](bool ok) { saved = ok; }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return saved.has_value(); }, 5000));
        EXPECT_EQ(saved, c.chosen);
        EXPECT_EQ(events.first(), QStringLiteral("aside"));
        EXPECT_TRUE(events.contains(QStringLiteral("picked without our windows")))
            << events.join(u", ").toStdString();
        EXPECT_EQ(aside, 0) << "every window that stepped aside came back";
        EXPECT_EQ(events.last(), c.chosen ? QStringLiteral("capsule") : QStringLiteral("back"))
            << events.join(u", ").toStdString();
    }
}

TEST_F(ShotCapturerTest, AShotFromAVideoOffersTheRecordingsAtOnceEvenDuringAnotherTake) {
    int offered = 0;
    extra_ = [&offered](ShotCapturer::Services& services) { services.fromVideo = [&offered] { ++offered; }; };
    settings_.timer = ShotSettings::Delay::three;
    auto shots = capturer();
    ASSERT_TRUE(shots->take({.mode = ShotCaptureMode::display, .displayID = 1}));
    ASSERT_TRUE(shots->isCountingDown());
    std::optional<bool> told;
    EXPECT_TRUE(shots->take({.mode = ShotCaptureMode::fromVideo}, [&](bool ok) { told = ok; }));
    EXPECT_EQ(offered, 1);
    // Nothing was captured for it, and the countdown goes on.
    EXPECT_TRUE(shots->isCountingDown());
    EXPECT_FALSE(told);
    EXPECT_TRUE(reports_.isEmpty());
    // Where nothing offers recordings the request is refused.
    extra_ = {};
    EXPECT_FALSE(capturer()->take({.mode = ShotCaptureMode::fromVideo}));
}

TEST_F(ShotCapturerTest, UnderTheUserInterfaceTestsTheSamplePictureIsSavedWithoutSoundOrCopy) {
    auto shots = capturer(true);
    std::optional<bool> saved;
    ASSERT_TRUE(shots->take({.mode = ShotCaptureMode::window}, [&](bool ok) { saved = ok; }));
    EXPECT_EQ(saved, true);
    EXPECT_EQ(packages().size(), 1);
    EXPECT_EQ(shutters_, 0);
    EXPECT_TRUE(copies_.empty());
    EXPECT_TRUE(screens_.opened.empty());
    ASSERT_EQ(taken_.size(), 1u);
    const ShotCapture capture = ShotStore::read(taken_.front().package).capture;
    EXPECT_EQ(capture.appName, QStringLiteral("Vistrel UI test"));
    // A high-density screen's shot: 1600 × 1000 pixels at 2 a point.
    EXPECT_EQ(QSize(capture.pixelWidth, capture.pixelHeight), QSize(1600, 1000));
    EXPECT_EQ(capture.scale, 2);
    EXPECT_EQ(QImage(taken_.front().package.originalURL()).size(), QSize(1600, 1000));
}

TEST_F(ShotCapturerTest, EscapeCancelsTheCountdownAndGivesItsKeysBack) {
    settings_.timer = ShotSettings::Delay::three;
    std::function<void(ShotCapturer::HeldKey)> heard;
    int released = 0;
    extra_ = [&](ShotCapturer::Services& services) {
        services.holdKeys = [&](std::function<void(ShotCapturer::HeldKey)> handler) { heard = std::move(handler); };
        services.releaseKeys = [&] { ++released; };
    };
    auto shots = capturer();
    std::optional<bool> saved;
    ASSERT_TRUE(shots->take({.mode = ShotCaptureMode::display, .displayID = 1}, [&](bool ok) { saved = ok; }));
    ASSERT_TRUE(heard) << "Escape is held while the countdown runs";
    heard(ShotCapturer::HeldKey::confirm);
    EXPECT_TRUE(shots->isCountingDown()) << "Return does not end a countdown";
    heard(ShotCapturer::HeldKey::escape);
    EXPECT_EQ(saved, false);
    EXPECT_FALSE(shots->isBusy());
    EXPECT_EQ(countdown_, (std::vector<int>{3, 0}));
    EXPECT_EQ(released, 1);
    QTest::qWait(1200);
    EXPECT_TRUE(screens_.opened.empty()) << "nothing was grabbed after all";
    EXPECT_TRUE(packages().isEmpty());
}

TEST_F(ShotCapturerTest, AScrollingShotJoinsWhatTheWheelBringsIntoTheAreaAndSavesIt) {
    // A page three times the area's height scrolls under it, 30 pixels a wheel click.
    const QRect area(100, 50, 200, 120);
    const QImage page = screenPattern(QRect(0, 0, 200, 360)).convertToFormat(QImage::Format_RGB32);
    int offset = 0;
    std::vector<QPoint> pointedAt;
    screens_.picture = [&](const ScreenGrabber::Request& request) {
        if (request.rect == area) return page.copy(0, offset, 200, 120);
        return screenPattern(request.rect);
    };
    extra_ = [&](ShotCapturer::Services& services) {
        services.pointAt = [&](QPoint at) { pointedAt.push_back(at); };
        services.turnWheel = [&](int clicks) { offset = std::clamp(offset - clicks * 30, 0, 240); };
        services.scrolling.settleMs = 0;
        services.scrolling.stillMs = 0;
    };
    auto shots = capturer();
    std::optional<bool> saved;
    ASSERT_TRUE(shots->take({.mode = ShotCaptureMode::scrolling, .area = area}, [&](bool ok) { saved = ok; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return saved.has_value(); }, 10000));
    ASSERT_EQ(saved, true) << reports_.join(u'\n').toStdString();
    ASSERT_EQ(taken_.size(), 1u);
    EXPECT_EQ(taken_.front().shot.capture.mode, ShotCaptureMode::scrolling);
    EXPECT_EQ(taken_.front().shot.capture.appName, QStringLiteral("Notes")) << "the window under the area";
    EXPECT_EQ(QImage(taken_.front().package.originalURL()).convertToFormat(QImage::Format_RGB32), page);
    EXPECT_EQ(pointedAt, std::vector<QPoint>{area.center()});

    // Without a wheel, scrolling shots say so.
    extra_ = {};
    reports_.clear();
    auto wheelless = capturer();
    saved.reset();
    wheelless->take({.mode = ShotCaptureMode::scrolling, .area = area}, [&](bool ok) { saved = ok; });
    EXPECT_EQ(saved, false);
    EXPECT_EQ(reports_, QStringList{QStringLiteral("Scrolling shots aren't available on this desktop.")});
}

TEST_F(ShotCapturerTest, ReturnEndsAScrollingShotKeepingWhatItHasEscapeDropsIt) {
    const QRect area(100, 50, 200, 120);
    const QImage page = screenPattern(QRect(0, 0, 200, 6000)).convertToFormat(QImage::Format_RGB32);
    for (const ShotCapturer::HeldKey key : {ShotCapturer::HeldKey::confirm, ShotCapturer::HeldKey::escape}) {
        int offset = 0;
        std::function<void(ShotCapturer::HeldKey)> heard;
        int released = 0;
        screens_.picture = [&](const ScreenGrabber::Request& request) {
            if (request.rect == area) return page.copy(0, offset, 200, 120);
            return screenPattern(request.rect);
        };
        extra_ = [&](ShotCapturer::Services& services) {
            services.pointAt = [](QPoint) {};
            services.turnWheel = [&](int clicks) { offset = std::clamp(offset - clicks * 30, 0, 6000 - 120); };
            services.scrolling.settleMs = 20;
            services.scrolling.stillMs = 0;
            services.holdKeys = [&](std::function<void(ShotCapturer::HeldKey)> handler) { heard = std::move(handler); };
            services.releaseKeys = [&] { ++released; };
        };
        taken_.clear();
        auto shots = capturer();
        std::optional<bool> saved;
        ASSERT_TRUE(shots->take({.mode = ShotCaptureMode::scrolling, .area = area}, [&](bool ok) { saved = ok; }));
        ASSERT_TRUE(heard) << "Return and Escape are held while it scrolls";
        QTest::qWait(200);
        ASSERT_TRUE(shots->isScrolling());
        heard(key);
        EXPECT_TRUE(QTest::qWaitFor([&] { return saved.has_value(); }, 5000));
        EXPECT_EQ(released, 1);
        if (key == ShotCapturer::HeldKey::escape) {
            EXPECT_EQ(saved, false);
            EXPECT_TRUE(taken_.empty());
            continue;
        }
        ASSERT_EQ(saved, true);
        const QImage kept = QImage(taken_.front().package.originalURL()).convertToFormat(QImage::Format_RGB32);
        EXPECT_GT(kept.height(), 120) << "it had scrolled";
        EXPECT_LT(kept.height(), 6000) << "it stopped before the end";
        EXPECT_EQ(kept, page.copy(0, 0, 200, kept.height()));
    }
}

} // namespace
} // namespace vistrel
