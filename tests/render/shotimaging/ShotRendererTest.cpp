#include "Render/shotimaging/ShotImaging.h"
#include "Render/shotimaging/ShotRenderer.h"
#include "Render/shotimaging/ShotSampleImage.h"
#include "VistrelCore/shots/ShotBrandKits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>

#include <cmath>

namespace vistrel {
namespace {

using Known = ShotAnnotation::Kind::Known;

// The sample page with one mark of every kind, at capture scale 1.
Shot markedShot() {
    Shot shot;
    shot.capture = ShotCapture(ShotCaptureMode::window, 1, ShotSampleImage::kSize.width(), ShotSampleImage::kSize.height());
    shot.annotations = {
        ShotAnnotation::mark(Known::blur, {0.255, 0.365, 0.5, 0.075}),
        ShotAnnotation::mark(Known::pixelate, {0.255, 0.605, 0.5, 0.075}),
        ShotAnnotation::arrow({0.85, 0.93}, {0.62, 0.83}, ShotAnnotation::defaultColor()),
        ShotAnnotation::mark(Known::box, {0.24, 0.12, 0.33, 0.09}),
        ShotAnnotation::mark(Known::highlight, {0.26, 0.49, 0.33, 0.065}, RGBAColor::parse("#FFE066")),
        ShotAnnotation::step({0.475, 0.78}, RGBAColor::violet(), ShotAnnotation::StepStyle::numbers, "Press Save"),
        ShotAnnotation::step({0.1, 0.5}, RGBAColor::violet(), ShotAnnotation::StepStyle::roman),
    };
    ShotAnnotation text = ShotAnnotation::mark(Known::text, {0.62, 0.05, 0, 0});
    text.text = "Check the details";
    text.fontSize = 22;
    shot.annotations.push_back(text);
    shot.annotations.push_back(ShotAnnotation::mark(Known::spotlight, {0.24, 0.22, 0.7, 0.72}));
    return shot;
}

struct NamedLook {
    const char* name;
    std::optional<ShotLook> look;
};

std::vector<NamedLook> looks() {
    ShotLook window;
    window.background = Background::gradient(RGBAColor::violet(), RGBAColor::coral(), 135);
    window.padding = 0.08;
    window.cornerRadius = 0.012;
    window.shadow = 0.5;
    ShotLook browser = window;
    browser.frame = ShotFrame::browser;
    browser.background = Background::solid(RGBAColor::parse("#DDE6F5"));
    browser.size = ShotSize::r16x9;
    browser.watermark = ShotWatermark();
    browser.watermark->text = "Acme Docs";
    ShotLook laptop = window;
    laptop.frame = ShotFrame::macBook;
    laptop.background = Background::wallpaper(Background::presets().front().background.wallpaperID().value_or(""));
    laptop.size = ShotSize::r1x1;
    return {{"bare", std::nullopt}, {"window", window}, {"browser", browser}, {"laptop", laptop}};
}

double difference(const QImage& a, const QImage& b, const QRect& area) {
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * area.width() * area.height());
}

// Leaves a render of every mark kind in each look beside the test binary for a reviewer.
TEST(ShotRenderer, DrawsEveryMarkKindInEachLook) {
    const QString dir = QDir(QCoreApplication::applicationDirPath()).filePath("shot-renders");
    QDir().mkpath(dir);
    const QImage original = ShotSampleImage::make();
    for (const NamedLook& entry : looks()) {
        Shot shot = markedShot();
        shot.look = entry.look;
        const auto result = ShotRenderer::draw(shot, original, {});
        ASSERT_TRUE(result) << entry.name;
        ASSERT_TRUE(result->image.save(dir + QStringLiteral("/shot-%1.png").arg(entry.name))) << entry.name;
        const ShotLayout& layout = result->layout;
        EXPECT_EQ(result->image.size(), layout.canvasSize);
        if (entry.look && entry.look->size != ShotSize::automatic) {
            EXPECT_NEAR(double(layout.canvasSize.width()) / layout.canvasSize.height(), *shotSizeAspect(entry.look->size), 0.01);
        }
        if (!entry.look) {
            EXPECT_EQ(layout.canvasSize, original.size());
            // The blurred field no longer matches the original; unmarked content in the spotlight still does.
            const QRect blurred = layout.canvasRect({0.26, 0.37, 0.45, 0.06}).toRect();
            EXPECT_GT(difference(result->image, original, blurred), 8);
            const QRect untouched(1100, 300, 30, 30);
            EXPECT_LT(difference(result->image, original, untouched), 1);
        }
    }
}

// Tilted looks go through the video renderer's projection; the renders are left for a reviewer.
TEST(ShotRenderer, DrawsTiltedShotsInsideTheCanvas) {
    const QString dir = QDir(QCoreApplication::applicationDirPath()).filePath("shot-renders");
    QDir().mkpath(dir);
    const QImage original = ShotSampleImage::make();
    const auto all = looks();
    const struct {
        const char* name;
        std::optional<ShotLook> look;
        ShotTilt tilt;
    } cases[] = {
        {"tilt-window-high-left", all[1].look, ShotTilt(AnglePosition::highLeft, 0.6, 0, true)},
        {"tilt-laptop-low-right", all[3].look, ShotTilt(AnglePosition::lowRight, 0.8, -10)},
        {"tilt-browser-turn", all[2].look, ShotTilt(AnglePosition::flat, 0.6, 20, true)},
    };
    for (const auto& c : cases) {
        Shot shot = markedShot();
        shot.look = c.look;
        shot.look->tilt = c.tilt;
        const auto tilted = ShotRenderer::draw(shot, original, {});
        ASSERT_TRUE(tilted) << c.name;
        ASSERT_TRUE(tilted->image.save(dir + QStringLiteral("/shot-%1.png").arg(c.name))) << c.name;
        ASSERT_TRUE(tilted->layout.tilt) << c.name;
        // Every corner of the frame lands on the canvas, and the tilt really moves it.
        const QRectF frame = tilted->layout.frame;
        const QRectF canvas(QPointF(0, 0), QSizeF(tilted->layout.canvasSize));
        double moved = 0;
        for (const QPointF corner : {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()}) {
            const QPointF at = tilted->layout.tilt->map(corner);
            EXPECT_TRUE(canvas.adjusted(-0.5, -0.5, 0.5, 0.5).contains(at)) << c.name;
            moved += std::hypot(at.x() - corner.x(), at.y() - corner.y());
        }
        EXPECT_GT(moved, 40) << c.name;

        ShotRenderer::Options flat;
        flat.flattensTilt = true;
        const auto flattened = ShotRenderer::draw(shot, original, flat);
        shot.look->tilt.reset();
        const auto untilted = ShotRenderer::draw(shot, original, {});
        ASSERT_TRUE(flattened && untilted);
        EXPECT_FALSE(flattened->layout.tilt);
        EXPECT_EQ(flattened->image, untilted->image) << c.name;
        EXPECT_NE(tilted->image, untilted->image) << c.name;
    }
}

TEST(ShotRenderer, HiddenMarksAndStepsAreLeftOut) {
    const QImage original = ShotSampleImage::make();
    Shot shot;
    shot.capture = ShotCapture(ShotCaptureMode::area, 1, original.width(), original.height());
    const ShotAnnotation step = ShotAnnotation::step({0.5, 0.5}, RGBAColor::violet());
    shot.annotations = {step};
    ShotRenderer::Options options;
    options.includesSteps = false;
    const auto without = ShotRenderer::draw(shot, original, options);
    ASSERT_TRUE(without);
    EXPECT_EQ(without->image.convertToFormat(QImage::Format_ARGB32), original.convertToFormat(QImage::Format_ARGB32));
    options.includesSteps = true;
    options.hidden.insert(step.id);
    EXPECT_EQ(ShotRenderer::draw(shot, original, options)->image.convertToFormat(QImage::Format_ARGB32),
              original.convertToFormat(QImage::Format_ARGB32));

    const QSizeF one = ShotRenderer::stepBadgeSize("1", 20), wide = ShotRenderer::stepBadgeSize("MMMCMXCIX", 20);
    EXPECT_DOUBLE_EQ(one.height(), 35);
    EXPECT_DOUBLE_EQ(one.width(), 35);
    EXPECT_GT(wide.width(), 35);
}

// The look's background picture is read only from the shot's own package: a name that climbs
// out, a link that points out and an absolute path all draw as a missing picture.
TEST(ShotRenderer, BackgroundPicturesComeOnlyFromTheShotsPackage) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString package = root.filePath("Shot.vistrelshot");
    ASSERT_TRUE(QDir().mkpath(package));
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(package + "/inside.png"));
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(root.filePath("outside.png")));
    ASSERT_TRUE(QFile::link(root.filePath("outside.png"), package + "/linked.png"));

    const QImage original = ShotSampleImage::make();
    Shot shot;
    shot.capture = ShotCapture(ShotCaptureMode::window, 1, original.width(), original.height());
    const auto cornerWith = [&](const QString& reference) {
        ShotLook look;
        look.padding = 0.1;
        look.background = Background::image(reference);
        shot.look = look;
        ShotRenderer::Options options;
        options.directory = package;
        const auto drawn = ShotRenderer::draw(shot, original, options);
        return drawn ? QColor(drawn->image.pixel(1, 1)) : QColor();
    };
    EXPECT_EQ(cornerWith("inside.png"), QColor(Qt::red));
    for (const QString& refused : {QString("../outside.png"), QString("linked.png"), root.filePath("outside.png"),
                                   package + "/linked.png", QString("inside.png/../../outside.png")})
        EXPECT_NE(cornerWith(refused), QColor(Qt::green)) << refused.toStdString();
}

TEST(ShotLayout, MapsBetweenPictureAndCanvas) {
    ShotLook padded;
    padded.padding = 0.1;
    padded.frame = ShotFrame::none;
    padded.background = Background::solid(RGBAColor::white);
    const struct {
        const char* name;
        std::optional<NRect> crop;
        std::optional<ShotLook> look;
        double captureScale;
        double outputScale;
        QSize canvas;
    } cases[] = {
        {"bare", std::nullopt, std::nullopt, 2, 2, {1000, 500}},
        {"bare at 1x", std::nullopt, std::nullopt, 2, 1, {500, 250}},
        {"cropped", NRect{0.5, 0, 0.5, 1}, std::nullopt, 1, 1, {500, 500}},
        {"padded", std::nullopt, padded, 1, 1, {1200, 700}},
        {"scale 0 counts as 0.25", std::nullopt, std::nullopt, 0, 1, {4000, 2000}},
        {"non-finite crop is whole", NRect{NAN, 0, INFINITY, 1}, std::nullopt, 1, 1, {1000, 500}},
    };
    for (const auto& c : cases) {
        const ShotLayout layout = ShotLayout::make({1000, 500}, c.captureScale, c.crop, c.look, c.outputScale);
        EXPECT_EQ(layout.canvasSize, c.canvas) << c.name;
        for (const NPoint p : {NPoint{0.5, 0.5}, NPoint{0.75, 0.2}}) {
            const NPoint back = layout.imagePoint(layout.canvasPoint(p));
            EXPECT_NEAR(back.x, p.x, 1e-9) << c.name;
            EXPECT_NEAR(back.y, p.y, 1e-9) << c.name;
        }
    }
    const ShotLayout limited = ShotLayout::make({1000, 500}, 1, std::nullopt, std::nullopt, 2, 800);
    EXPECT_EQ(limited.canvasSize, QSize(800, 400));
}

TEST(ShotImaging, RenderCacheWritesOnceAndFollowsChanges) {
    QTemporaryDir dir;
    const ShotPackage package(dir.path());
    ASSERT_TRUE(ShotSampleImage::make().save(package.originalURL()));
    Shot shot = markedShot();

    const auto render = ShotImaging::cachedRender(package, shot, 200);
    ASSERT_TRUE(render);
    EXPECT_EQ(QImageReader(package.thumbnailURL()).size().width(), 200);
    const QDateTime written = QFileInfo(package.renderURL()).lastModified();
    QFile::remove(package.thumbnailURL());
    ASSERT_TRUE(ShotImaging::cachedRender(package, shot, 200));
    EXPECT_TRUE(QFileInfo::exists(package.thumbnailURL()));

    const QString before = ShotImaging::renderKey(shot);
    shot.title = "A title is not drawn";
    EXPECT_EQ(ShotImaging::renderKey(shot), before);
    shot.annotations.pop_back();
    EXPECT_NE(ShotImaging::renderKey(shot), before);
    ASSERT_TRUE(ShotImaging::cachedRender(package, shot, 200));
    EXPECT_GE(QFileInfo(package.renderURL()).lastModified(), written);

    // Without edits the render is the original's pixels.
    Shot plain;
    plain.capture = shot.capture;
    ASSERT_TRUE(ShotImaging::cachedRender(package, plain, 200));
    EXPECT_EQ(QImage(package.renderURL()).convertToFormat(QImage::Format_ARGB32),
              QImage(package.originalURL()).convertToFormat(QImage::Format_ARGB32));
}

TEST(ShotImaging, TheCachedRenderCarriesTheWatermarkOfTheInstalledKits) {
    QTemporaryDir dir;
    const ShotPackage package(dir.path());
    const QImage original = ShotSampleImage::make();
    ASSERT_TRUE(original.save(package.originalURL()));
    const BrandPreset kit(QStringLiteral("b1"), QStringLiteral("Acme"));
    Shot shot;
    shot.capture = markedShot().capture;
    shot.look = ShotLook();
    shot.look->watermark = ShotWatermark(kit);
    const auto pixels = [&package] { return QImage(package.renderURL()).convertToFormat(QImage::Format_ARGB32); };

    ASSERT_TRUE(ShotImaging::cachedRender(package, shot, 200));
    const QImage withoutKits = pixels();
    ShotBrandKits::install({{kit}, kit.id});
    ASSERT_TRUE(ShotImaging::cachedRender(package, shot, 200)) << "installing the kits makes the render stale";
    ShotRenderer::Options asExported;
    asExported.directory = package.url;
    asExported.brandKits = {kit};
    asExported.defaultBrandID = kit.id;
    const auto exported = ShotRenderer::draw(shot, original, asExported);
    ShotBrandKits::install({});
    ASSERT_TRUE(exported);
    EXPECT_EQ(pixels(), exported->image.convertToFormat(QImage::Format_ARGB32)) << "one render for every picture";
    EXPECT_NE(pixels(), withoutKits) << "the kit's name is drawn";
}

TEST(ShotImaging, EncodesEachFormat) {
    const QImage image = ShotSampleImage::make();
    const auto png = ShotImaging::encode(image, ShotImaging::Format::png, 2);
    ASSERT_TRUE(png);
    EXPECT_NEAR(QImage::fromData(*png).dotsPerMeterX() * 0.0254, 144, 1);
    for (const ShotImaging::ExportFormat format : ShotImaging::availableFormats()) {
        const auto bytes = ShotImaging::exportImage(image, format, 1);
        ASSERT_TRUE(bytes) << ShotImaging::rawValue(format).toStdString();
        if (format == ShotImaging::ExportFormat::pdf)
            EXPECT_TRUE(bytes->startsWith("%PDF"));
        else
            EXPECT_EQ(QImage::fromData(*bytes).size(), image.size());
    }
    EXPECT_EQ(ShotImaging::exportFormat("jpeg"), ShotImaging::ExportFormat::jpeg);
    EXPECT_FALSE(ShotImaging::exportFormat("gif"));
}

} // namespace
} // namespace vistrel
