#include "StageTestSupport.h"

#include "Render/frame/Artwork.h"
#include "Render/frame/CaptionArtwork.h"
#include "Render/frame/CardRenderer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace vistrel {
namespace {

using namespace testing;

const QImage& screenPicture() {
    static const QImage picture = gridRecording();
    return picture;
}

QImage render(const Project& project, double t, QSize canvas = kStage, const InputLog& log = InputLog::empty,
              const QString& package = QString()) {
    return FrameRenderer(RenderScene::make(project, package, log), canvas)
        .renderFrame(screenPicture(), std::nullopt, t);
}

// `over` composited at `alpha` on an opaque pixel.
QRgb blend(const RGBAColor& over, double alpha, QRgb under) {
    const auto mix = [&](double top, int bottom) {
        return int(std::lround(top * 255 * alpha + bottom * (1 - alpha)));
    };
    return qRgb(mix(over.r, qRed(under)), mix(over.g, qGreen(under)), mix(over.b, qBlue(under)));
}

QRgb lerp(const RGBAColor& a, const RGBAColor& b, double u) {
    const auto mix = [&](double x, double y) { return int(std::lround((x + (y - x) * u) * 255)); };
    return qRgb(mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b));
}

TEST(OverlayPass, OneLineCaptionPillSitsCentredAboveTheBottom) {
    Project project = fixtureProject();
    addCaptions(project, {QStringLiteral("Save"), QStringLiteral("your"), QStringLiteral("work")});
    const auto scene = sceneOf(project);
    const auto line = scene->captionLine(1.5);
    ASSERT_TRUE(line);
    CaptionArtwork::Request request;
    request.text = line->text;
    request.fontSize = 720 * project.captions.fontSize;
    request.textColor = project.captions.textColor;
    request.accent = project.captions.highlightColor;
    request.maxWidth = 0.82 * 1280;
    const auto pill = CaptionArtwork::image(request);
    ASSERT_TRUE(pill);
    ASSERT_LT(pill->height(), 2.2 * request.fontSize); // one line

    Project plainProject = project;
    plainProject.captions.burnIn = false;
    const QImage plain = render(plainProject, 1.5);
    const QImage frame = render(project, 1.5);
    const double left = (1280 - pill->width()) / 2.0;
    const double bottom = 0.06 * 720;
    const double midY = bottom + pill->height() / 2.0;
    const RGBAColor fill{0.06, 0.07, 0.13, 1};
    // Inside the pill, left of the text: the dark fill at 78 % over the frame.
    for (const QPointF p : {QPointF(left + 3, midY), QPointF(1280 / 2.0, bottom + 3)})
        EXPECT_TRUE(near(pixelUp(frame, p.x(), p.y()), blend(fill, 0.78, pixelUp(plain, p.x(), p.y())), 3))
            << p.x() << "," << p.y();
    // Just outside it the frame is untouched.
    for (const QPointF p : {QPointF(left - 2, midY), QPointF(1280 / 2.0, bottom - 2),
                            QPointF(1280 / 2.0, bottom + pill->height() + 2)})
        EXPECT_EQ(pixelUp(frame, p.x(), p.y()), pixelUp(plain, p.x(), p.y())) << p.x() << "," << p.y();
}

TEST(OverlayPass, KaraokeMarksTheSpokenWordInTheAccent) {
    Project project = fixtureProject();
    addCaptions(project, {QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma"),
                          QStringLiteral("delta")});
    project.captions.style = CaptionSettings::Style::karaoke;
    project.captions.highlightColor = RGBAColor{0, 1, 0, 1};
    project.captions.position = CaptionSettings::Position::top;
    // Where the accent shows in the caption band: the x range of strongly green pixels.
    const auto greenSpan = [&](double t) {
        const QImage frame = render(project, t);
        int first = -1, last = -1;
        for (int y = 0; y < int(0.2 * 720); ++y)
            for (int x = 0; x < 1280; ++x) {
                const QRgb p = frame.pixel(x, y);
                if (qGreen(p) > 200 && qRed(p) < 60 && qBlue(p) < 60) {
                    first = first < 0 ? x : std::min(first, x);
                    last = std::max(last, x);
                }
            }
        return std::pair(first, last);
    };
    const auto [firstStart, firstEnd] = greenSpan(0.5); // "alpha" is spoken
    const auto [lastStart, lastEnd] = greenSpan(3.95);  // "delta" stays marked after its end
    ASSERT_GE(firstStart, 0);
    ASSERT_GE(lastStart, 0);
    EXPECT_LT(firstEnd, 640);
    EXPECT_GT(lastStart, 640);
    EXPECT_LT(firstEnd, lastStart);
}

TEST(OverlayPass, KeyOverlayFadesInHoldsAndFadesOut) {
    Project project = fixtureProject();
    project.updateLook([](Look& look) { look.showShortcuts = true; });
    InputLog log;
    KeyEvent key;
    key.t = 2;
    key.shortcut = QStringLiteral("Ctrl+S");
    log.keys = {key};
    const QImage plain = render(project, 1.9, kStage, log);
    Artwork::Pill request;
    request.text = *key.shortcut;
    request.fontSize = 720 * project.look().keys.size;
    request.background = RGBAColor{0.06, 0.07, 0.13, 0.86};
    request.weight = 0.6;
    const auto pill = Artwork::shared().pill(request);
    ASSERT_TRUE(pill);
    const double left = (1280 - pill->width()) / 2.0;
    const QPointF probe(left + 3, 0.08 * 720 + pill->height() / 2.0); // inside, left of the text
    const QPointF outside(left - 2, probe.y());

    struct Case {
        double age;
        double alpha;
    };
    for (const Case c : {Case{0.06, 0.5}, Case{0.6, 1}, Case{1.2, 0.4}, Case{1.3, 0}}) {
        SCOPED_TRACE(c.age);
        const QImage frame = render(project, 2 + c.age, kStage, log);
        const QRgb under = pixelUp(plain, probe.x(), probe.y());
        EXPECT_TRUE(near(pixelUp(frame, probe.x(), probe.y()),
                         blend({0.06, 0.07, 0.13, 1}, 0.86 * c.alpha, under), 3));
        EXPECT_EQ(pixelUp(frame, outside.x(), outside.y()), pixelUp(plain, outside.x(), outside.y()));
    }
}

TEST(OverlayPass, TitleCardCoversTheScreenWithItsGradient) {
    Project project = fixtureProject();
    project.setTitleCard(QStringLiteral("Welcome"), std::nullopt, 3);
    const FrameRenderer renderer(sceneOf(project), kStage);
    const QImage frame = renderer.renderFrame(screenPicture(), std::nullopt, 1);
    QImage black(screenPicture().size(), QImage::Format_RGB32);
    black.fill(Qt::black);
    // Nothing of the screen shows: another screen picture gives the very same frame.
    EXPECT_EQ(frame, renderer.renderFrame(black, std::nullopt, 1));

    const CardDesign design;
    const double w = 1280, h = 720;
    // From the primary colour at the top left to the secondary at the bottom right, y down.
    for (const QPointF p :
         {QPointF(4, 4), QPointF(0.1 * w, 0.5 * h), QPointF(0.9 * w, 0.2 * h), QPointF(w - 4, h - 4)}) {
        const double u = (p.x() * w + p.y() * h) / (w * w + h * h);
        EXPECT_TRUE(near(frame.pixel(int(p.x()), int(p.y())), lerp(design.primary, design.secondary, u), 3))
            << p.x() << "," << p.y();
    }
}

TEST(OverlayPass, LowerThirdChapterPanelSlidesInAtTheCardBox) {
    Project project = fixtureProject();
    project.meta.chapters = {Chapter(0, QStringLiteral("Setup")),
                             Chapter(5, QStringLiteral("Deploy the app"))};
    project.setChapterCards(std::nullopt, 2.5);
    const QSize canvas(1920, 1080);
    const auto scene = sceneOf(project);
    const auto spans = scene->cards(6);
    ASSERT_EQ(spans.size(), 1u);
    const CardRenderer::Context context = CardRenderer::Context::of(*scene, canvas);
    const auto panel = CardRenderer::panelFrame(spans[0], context);
    ASSERT_TRUE(panel);
    EXPECT_DOUBLE_EQ(panel->x(), 96); // the card box's corner
    EXPECT_DOUBLE_EQ(panel->y(), 75.6);

    const QImage frame = render(project, 6, canvas);
    const double base = 0.052 * 1080, pad = 0.7 * base, bar = std::max(2.0, 0.14 * base);
    const RGBAColor accent = CardRenderer::readable(context.design.primary);
    const QRgb fill =
        qRgb(int(std::lround(0.06 * 255)), int(std::lround(0.07 * 255)), int(std::lround(0.13 * 255)));
    EXPECT_TRUE(near(pixelUp(frame, panel->right() - 0.4 * pad, panel->center().y()), fill, 2));
    EXPECT_TRUE(
        near(pixelUp(frame, panel->x() + 0.55 * pad + bar / 2, panel->center().y()), rgbOf(accent), 2));
    EXPECT_FALSE(near(pixelUp(frame, panel->x() - 2, panel->center().y()), fill, 10));

    // Half way into its entrance it is further left and partly transparent.
    const QImage entering = render(project, 5.1, canvas);
    EXPECT_FALSE(near(pixelUp(entering, panel->right() - 0.4 * pad, panel->center().y()), fill, 2));
}

TEST(OverlayPass, CaptionPillAndAnnotationBesideACard) {
    // For review: a caption pill, a text annotation and a lower-third chapter card in one frame,
    // all set in the font map's display face.
    Project project = fixtureProject();
    project.meta.chapters = {Chapter(0, QStringLiteral("Setup")), Chapter(5, QStringLiteral("Deploy the app"))};
    project.setChapterCards(std::nullopt, 2.5);
    addCaptions(project, {"Open", "the", "deploy", "settings", "and", "choose", "production"}, 3);
    project.captions.style = CaptionSettings::Style::pill;
    project.timeline.annotations = {Annotation(Annotation::Kind::text, {4, 9}, {0.55, 0.35, 0.3, 0.1},
                                               QStringLiteral("Pick the production target here"),
                                               RGBAColor{0.95, 0.3, 0.2, 1})};
    const QImage frame = render(project, 6.5, QSize(1920, 1080));
    frame.save(renderedFramesDir() + QStringLiteral("/caption-annotation-card.png"));
    EXPECT_NE(frame, render(fixtureProject(), 6.5, QSize(1920, 1080)));
}

TEST(OverlayPass, BrandLogoTakesItsFrameAndFades) {
    QTemporaryDir package;
    ASSERT_TRUE(package.isValid());
    QImage logo(200, 100, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(package.filePath(QStringLiteral("logo.png"))));

    Project project = fixtureProject();
    project.updateLook([](Look& look) {
        look.brand.logo = QStringLiteral("logo.png");
        look.brand.logoAnchor = CameraStyle::Anchor::topRight;
        look.brand.logoSize = 0.16;
        look.brand.logoMargin = 0.035;
        look.brand.logoOpacity = 1;
    });
    const auto scene = RenderScene::make(project, package.path(), InputLog::empty);
    ASSERT_TRUE(scene->logoImage());
    const FrameRenderer renderer(scene, kStage);
    // 0.16 x 720 wide, 25.2 from the top and right edges.
    const QRectF place = renderer.logoRect(QSizeF(200, 100));
    EXPECT_NEAR(place.x(), 1280 - 25.2 - 115.2, 1e-9);
    EXPECT_NEAR(place.y(), 720 - 25.2 - 57.6, 1e-9);
    EXPECT_NEAR(place.height(), 57.6, 1e-9);

    const QImage frame = renderer.renderFrame(screenPicture(), std::nullopt, 1);
    EXPECT_TRUE(near(pixelUp(frame, place.center().x(), place.center().y()), qRgb(255, 0, 0), 2));
    EXPECT_FALSE(near(pixelUp(frame, place.x() - 2, place.center().y()), qRgb(255, 0, 0), 40));
    EXPECT_FALSE(near(pixelUp(frame, place.center().x(), place.bottom() + 2), qRgb(255, 0, 0), 40));

    project.updateLook([](Look& look) { look.brand.logoFade = true; });
    const FrameRenderer fading(RenderScene::make(project, package.path(), InputLog::empty), kStage);
    const QImage first = fading.renderFrame(screenPicture(), std::nullopt, 0);
    EXPECT_FALSE(near(pixelUp(first, place.center().x(), place.center().y()), qRgb(255, 0, 0), 40));
    struct Case {
        double t;
        double fade;
    };
    for (const Case c :
         {Case{0, 0}, Case{0.3, 0.5}, Case{0.6, 1}, Case{5, 1}, Case{9.7, 0.5}, Case{10, 0}, Case{11, 0}})
        EXPECT_NEAR(fading.logoFade(c.t), c.fade, 1e-9) << c.t;
}

TEST(OverlayPass, FineLogoIsAveragedWhenReduced) {
    // A 1000 pixel logo of one-pixel black and white stripes shown 172.8 pixels wide: a reduction
    // that averages areas gives an even grey, bilinear sampling a jagged mix of both.
    QTemporaryDir package;
    ASSERT_TRUE(package.isValid());
    QImage logo(1000, 500, QImage::Format_RGB32);
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x)
            logo.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    ASSERT_TRUE(logo.save(package.filePath(QStringLiteral("stripes.png"))));
    Project project = fixtureProject();
    project.updateLook([](Look& look) {
        look.brand.logo = QStringLiteral("stripes.png");
        look.brand.logoSize = 0.16;
        look.brand.logoOpacity = 1;
    });
    const QSize canvas(1920, 1080);
    const FrameRenderer renderer(RenderScene::make(project, package.path(), InputLog::empty), canvas);
    const QImage frame = renderer.renderFrame(screenPicture(), std::nullopt, 1);
    const QRectF place = renderer.logoRect(QSizeF(logo.size()));
    ASSERT_NEAR(place.width(), 172.8, 1e-9);
    const QRect inside = QRectF(place.x(), 1080 - place.y() - place.height(), place.width(), place.height())
                             .toAlignedRect()
                             .adjusted(3, 3, -3, -3);
    double sum = 0, squares = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const double v = qRed(frame.pixel(x, y));
            sum += v;
            squares += v * v;
        }
    const double n = double(inside.width()) * inside.height();
    const double mean = sum / n;
    EXPECT_NEAR(mean, 127.5, 8);
    EXPECT_LT(std::sqrt(squares / n - mean * mean), 8);
}

TEST(OverlayPass, KeyOverlayPlacesAboveCaptions) {
    struct Case {
        KeyOverlayStyle::Position position;
        bool burnIn;
        CaptionSettings::Position captions;
        double y; // for a pill 50 high on a 720 high canvas
    };
    const Case cases[] = {
        {KeyOverlayStyle::Position::bottom, false, CaptionSettings::Position::bottom, 0.08 * 720},
        {KeyOverlayStyle::Position::bottom, true, CaptionSettings::Position::top, 0.2 * 720},
        {KeyOverlayStyle::Position::top, true, CaptionSettings::Position::bottom, 720 - 50 - 0.08 * 720},
        {KeyOverlayStyle::Position::top, true, CaptionSettings::Position::top, 720 - 50 - 0.2 * 720},
        {KeyOverlayStyle::Position::center, true, CaptionSettings::Position::top, 335},
    };
    for (const Case& c : cases) {
        Project project = fixtureProject();
        project.updateLook([&](Look& look) { look.keys.position = c.position; });
        project.captions.burnIn = c.burnIn;
        project.captions.position = c.captions;
        EXPECT_NEAR(FrameRenderer(sceneOf(project), kStage).keyOverlayY(50, 720), c.y, 1e-9);
    }

    Project brand = fixtureProject();
    brand.updateLook([](Look& look) {
        look.keys.theme = KeyOverlayStyle::Theme::brand;
        look.brand.colors = {RGBAColor{1, 1, 0.8, 1}};
    });
    const auto colors = FrameRenderer(sceneOf(brand), kStage).keyOverlayColors();
    EXPECT_EQ(colors.text, RGBAColor::ink()); // a light badge takes dark text
    EXPECT_EQ(colors.background, (RGBAColor{1, 1, 0.8, 0.94}));
}

TEST(OverlayPass, FramesRenderTheSameOnManyThreads) {
    Project project = fixtureProject();
    project.updateLook([](Look& look) { look.showShortcuts = true; });
    addCaptions(project, {QStringLiteral("many"), QStringLiteral("threads"), QStringLiteral("at"),
                          QStringLiteral("once")});
    project.meta.chapters = {Chapter(0, QStringLiteral("Start")), Chapter(2, QStringLiteral("Middle"))};
    project.setChapterCards(std::nullopt, 2.5);
    InputLog log;
    KeyEvent key;
    key.t = 2.2;
    key.shortcut = QStringLiteral("Ctrl+K");
    log.keys = {key};
    const auto renderer =
        std::make_shared<FrameRenderer>(RenderScene::make(project, QString(), log), QSize(640, 360));
    const std::vector<double> times = {0.2, 1.1, 2.3, 2.6, 3.1, 0.2, 1.1, 2.3, 2.6, 3.1};
    std::vector<QImage> expected;
    for (std::size_t i = 0; i < 5; ++i)
        expected.push_back(renderer->renderFrame(screenPicture(), std::nullopt, times[i]));
    Artwork::shared().cache().clear();
    std::vector<QImage> frames(times.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < times.size(); ++i)
        threads.emplace_back(
            [&, i] { frames[i] = renderer->renderFrame(screenPicture(), std::nullopt, times[i]); });
    for (std::thread& thread : threads)
        thread.join();
    for (std::size_t i = 0; i < times.size(); ++i)
        EXPECT_EQ(frames[i], expected[i % 5]) << times[i];
}

} // namespace
} // namespace vistrel
