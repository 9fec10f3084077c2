#include "FrameTestSupport.h"

#include "Render/frame/PackageImage.h"
#include "VistrelCore/project/Easing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "VistrelCore/engine/MotionBaker.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>

namespace vistrel {
namespace {

using namespace testing;
using Layout = LayoutSegment::Layout;
using Transition = LayoutSegment::Transition;

Project withCamera(Project project) {
    project.media.camera = QStringLiteral("camera.mov");
    return project;
}

TEST(RenderScene, DefaultLayoutDependsOnTheCameraAndItsVisibility) {
    const RenderScene::LayoutState screenOnly{Layout::screenOnly, Layout::screenOnly, Transition::cut, 1};
    const RenderScene::LayoutState bubble{Layout::pictureInPicture, Layout::pictureInPicture, Transition::cut,
                                          1};
    EXPECT_EQ(sceneOf(fixtureProject())->layout(3), screenOnly);
    EXPECT_EQ(sceneOf(withCamera(fixtureProject()))->layout(3), bubble);
    EXPECT_EQ(sceneOf(fixtureProject(), {true, std::nullopt})->layout(3), bubble);
    Project hidden = withCamera(fixtureProject());
    hidden.updateLook([](Look& look) { look.camera.visible = false; });
    EXPECT_EQ(sceneOf(hidden)->layout(3), screenOnly);
}

TEST(RenderScene, LayoutSegmentsTransitionInAndOut) {
    Project project = withCamera(fixtureProject());
    project.timeline.trimStart = 1;
    project.timeline.layouts = {
        {{5, 6}, Layout::sideBySide, Transition::fade},
        {{1.04, 2}, Layout::cameraOnly, Transition::morph},  // at the trim start: no transition
        {{2.005, 3}, Layout::screenOnly, Transition::morph}, // touches the one before
        {{5.5, 7}, Layout::cameraOnly, Transition::cut}, // the later start wins over [5, 6) from inside it
    };
    const auto scene = sceneOf(project);
    const double eased = Easing::easeInOutCubic(0.2 / 0.45);
    const struct {
        double t;
        RenderScene::LayoutState expected;
    } cases[] = {
        {0.5, {Layout::pictureInPicture, Layout::pictureInPicture, Transition::cut, 1}},
        {1.5, {Layout::cameraOnly, Layout::cameraOnly, Transition::cut, 1}},
        {2.205, {Layout::cameraOnly, Layout::screenOnly, Transition::morph, eased}},
        {3.2, {Layout::screenOnly, Layout::pictureInPicture, Transition::morph, eased}},
        {5.2, {Layout::pictureInPicture, Layout::sideBySide, Transition::fade, eased}},
        {5.6, {Layout::sideBySide, Layout::cameraOnly, Transition::cut, 1}},
        {9, {Layout::cameraOnly, Layout::pictureInPicture, Transition::cut, 1}},
    };
    for (const auto& c : cases) {
        const auto state = scene->layout(c.t);
        EXPECT_EQ(state.from, c.expected.from) << c.t;
        EXPECT_EQ(state.to, c.expected.to) << c.t;
        EXPECT_EQ(state.transition, c.expected.transition) << c.t;
        EXPECT_NEAR(state.progress, c.expected.progress, 1e-12) << c.t;
    }
}

TEST(RenderScene, LooksCrossFadeAfterBoundariesButNotAtTheTrimStart) {
    Project project = fixtureProject();
    LookSegment first({0.02, 4}, Background::solid(RGBAColor::white));
    LookSegment second({4, 8}, std::nullopt, 0.2);
    project.timeline.looks = {first, second};
    const auto scene = sceneOf(project);

    const auto atStart = scene->looks(0.1);
    ASSERT_TRUE(atStart);
    EXPECT_FALSE(atStart->previous);
    EXPECT_EQ(atStart->scene->project().look().background, Background::solid(RGBAColor::white));
    EXPECT_TRUE(atStart->scene->project().timeline.looks.empty());

    const auto fading = scene->looks(4.2);
    ASSERT_TRUE(fading && fading->previous);
    EXPECT_EQ(fading->previous, atStart->scene);
    EXPECT_DOUBLE_EQ(fading->scene->project().look().padding, 0.2);
    EXPECT_NEAR(fading->progress, Easing::easeInOutCubic(0.2 / 0.35), 1e-12);

    const auto after = scene->looks(8.1);
    ASSERT_TRUE(after && after->previous);
    EXPECT_EQ(after->scene->project().look(), fixtureProject().look());
    EXPECT_FALSE(scene->looks(8.36)->previous);
    EXPECT_FALSE(sceneOf(fixtureProject())->looks(1));
}

TEST(RenderScene, ShortcutsShowForOnePointThreeSecondsAndClickWindowsExcludeTheirStart) {
    InputLog log;
    log.keys = {{0.5, false, QStringLiteral("Ctrl+C")},
                {2, true, std::nullopt},
                {5, false, QStringLiteral("Ctrl+V")}};
    for (const double t : {1.0, 2.0, 2.5})
        log.clicks.push_back({t, 0.5, 0.5, MouseButton::left, 1, std::nullopt});
    log.clicks.push_back({2.2, 0.1, 0.1, MouseButton::right, 1, std::nullopt});
    Project project = fixtureProject();
    project.updateLook([](Look& look) { look.showShortcuts = true; });
    const auto scene = RenderScene::make(project, QString(), log);

    EXPECT_EQ(scene->shortcut(1.79)->shortcut, QStringLiteral("Ctrl+C"));
    EXPECT_FALSE(scene->shortcut(1.8)); // 1.3 s old
    EXPECT_EQ(scene->shortcut(5)->shortcut, QStringLiteral("Ctrl+V"));
    EXPECT_EQ(scene->clicks(2.5, 0.5).size(), 1u); // 2.0 is exactly 0.5 s old
    EXPECT_EQ(scene->clicks(2.5, 0.51).size(), 2u);
    EXPECT_EQ(scene->lastLeftClick(2.3)->t, 2.0);
    EXPECT_EQ(scene->lastClickTime(2.3), 2.2);
    EXPECT_FALSE(scene->lastLeftClick(0.5));
}

// The wheel turning under a resting pointer is the hand at work: the pointer stays shown.
TEST(RenderScene, TheWheelKeepsAStillPointerShown) {
    InputLog log;
    log.cursor = {{0, 0.4, 0.4, 0}, {20, 0.4, 0.4, 0}};
    log.clicks.push_back({1.0, 0.4, 0.4, MouseButton::left, 1, std::nullopt});
    for (double t = 5; t <= 9; t += 0.25) log.scrolls.push_back({t, 0.4, 0.4, 0, 1});
    const auto scene = RenderScene::make(fixtureProject(), QString(), log);
    const CursorStyle& style = scene->project().look().cursor;
    const auto opacity = [&](double t) {
        return MotionBaker::cursorOpacity(t, log.cursor, [&](double s) { return scene->lastClickTime(s); }, style);
    };
    EXPECT_EQ(scene->lastClickTime(6.1), 6.0);
    EXPECT_EQ(scene->lastClickTime(4.0), 1.0);
    EXPECT_LT(opacity(4.5), 0.01) << "idle before the scroll";
    for (const double t : {5.0, 7.0, 9.0, 9.0 + style.idleDelay - 0.01}) EXPECT_EQ(opacity(t), 1) << t;
    EXPECT_LT(opacity(9.0 + style.idleDelay + 0.5), 0.01) << "idle after it";
}

// A pause cut that ends inside a zoom's lead: the next shot starts from the camera the cut left,
// zooming in from there, not halfway into the zoom.
TEST(RenderScene, AZoomWhoseLeadACutRemovesMovesInAfterTheCut) {
    Project project = fixtureProject();
    project.timeline.zooms.push_back(
        ZoomSegment({5.46, 8}, 2, ZoomSegment::Focus::fixed({0.7, 0.6}), ZoomSegment::Source::autoClick));
    project.timeline.cuts.push_back(Cut(TimeRange(5.18, 5.61), Cut::Reason::silence));
    const auto scene = RenderScene::make(project, QString(), InputLog::empty);
    const TimeMap& map = scene->timeMap();
    const double join = map.outputTime(5.61);
    const CameraState before = *scene->camera().value(map.sourceTime(join - 0.001));
    const CameraState after = *scene->camera().value(map.sourceTime(join + 0.001));
    EXPECT_NEAR(after.scale, before.scale, 0.01);
    EXPECT_NEAR(after.scale, 1, 0.01);
    EXPECT_GT(scene->camera().value(6.6)->scale, 1.9) << "zoomed in after it";
}

TEST(RenderScene, ClicksWithATimeThatIsNotANumberAreScannedWithTheSameResults) {
    InputLog log;
    for (const double t : {1.0, std::nan(""), 2.0, 2.5})
        log.clicks.push_back({t, 0.5, 0.5, MouseButton::left, 1, std::nullopt});
    const auto scene = RenderScene::make(fixtureProject(), QString(), log);
    EXPECT_EQ(scene->clicks(2.5, 1).size(), 2u);
    EXPECT_EQ(scene->lastLeftClick(2.4)->t, 2.0);
    EXPECT_EQ(scene->clicks(1.5, 1).size(), 1u);
}

TEST(RenderScene, CardsCoverTheFrameAndTheFinalCardLingers) {
    Project project = fixtureProject();
    project.cards = VideoCards{};
    project.cards->title.enabled = true; // 0 to 3 s, then the video to 13 s, then the end card to 17 s
    project.cards->end.enabled = true;
    const auto scene = sceneOf(project);
    ASSERT_DOUBLE_EQ(scene->timeMap().outputDuration(), 17);

    const struct {
        double t;
        double cover;
    } cases[] = {{0, 1}, {2.9, 0.1 / 0.35}, {3.5, 0}, {13.1, 0.1 / 0.35}, {16.9, 1}, {17.4, 1}};
    for (const auto& c : cases)
        EXPECT_NEAR(scene->fullScreenCardCover(c.t), c.cover, 1e-9) << c.t;
    EXPECT_EQ(scene->cards(17.5).size(), 1u);
    EXPECT_TRUE(scene->cards(17.51).empty());
    EXPECT_EQ(scene->cards(1).front().kind.type, CardSpan::Kind::Type::title);
}

TEST(RenderScene, SizeHelpers) {
    const struct {
        double length;
        int even;
    } lengths[] = {{3, 2}, {5.5, 6}, {1079, 1078}, {-4, 2}, {INFINITY, 2}, {NAN, 2}, {2e6, 1'000'000}};
    for (const auto& c : lengths)
        EXPECT_EQ(evenPixels(c.length), c.even) << c.length;

    const struct {
        AspectRatio aspect;
        double shortSide;
        QSize size;
    } canvases[] = {
        {AspectRatio::r16x9, 1080, {1920, 1080}}, {AspectRatio::r9x16, 1080, {1080, 1920}},
        {AspectRatio::r4x5, 1080, {1080, 1350}},  {AspectRatio::r1x1, 5, {16, 16}},
        {AspectRatio::source, 720, {1280, 720}},  {AspectRatio::r16x9, 1e9, {15360, 8640}},
    };
    for (const auto& c : canvases) {
        Project project = fixtureProject();
        project.updateLook([&](Look& look) { look.aspect = c.aspect; });
        EXPECT_EQ(RenderScene::canvasSize(project, c.shortSide), c.size) << c.shortSide;
    }

    Project cropped = fixtureProject();
    cropped.updateLook([](Look& look) { look.crop = {0, 0, 0.5, 1}; });
    EXPECT_DOUBLE_EQ(RenderScene::sourceAspect(cropped), 16.0 / 9.0 / 2);
    EXPECT_EQ(RenderScene::croppedSourceSize(cropped), QSizeF(960, 1080));
    cropped.capture.pixelHeight = 0;
    EXPECT_DOUBLE_EQ(RenderScene::sourceAspect(cropped), 16.0 / 9.0); // 960 / 1 is beyond any usable aspect
}

TEST(RenderScene, MotionIsBakedOverTheRealRecordingNotADamagedDuration) {
    Project damaged = fixtureProject();
    damaged.sourceDuration = TimeRange::kMaxSeconds;
    damaged.timeline.zooms.push_back(
        ZoomSegment({1, 3}, 2, ZoomSegment::Focus::fixed({0.3, 0.3}), ZoomSegment::Source::manual));
    const auto scene = sceneOf(damaged, {false, 5});
    EXPECT_DOUBLE_EQ(scene->bakeDuration(), 5);
    EXPECT_LE(scene->camera().values.size(), 5u * 120 + 2);
    // Past the bake the camera holds its last value.
    EXPECT_EQ(scene->camera().value(1e6), scene->camera().values.back());

    Project unknown = fixtureProject();
    unknown.sourceDuration = NAN;
    EXPECT_DOUBLE_EQ(sceneOf(unknown)->bakeDuration(), 0.1);
}

// A project names its logo and backgrounds by name inside its package; a path elsewhere on this
// computer (which a package from an archive or a copied folder can hold) is drawn as missing,
// except a picture of this computer's brand kits, which a project made here names by its path
// when copying it in failed.
TEST(RenderScene, PicturesOutsideThePackageAreNotDrawn) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString package = root.filePath("Demo.vistrel");
    const QString support = root.filePath("support");
    ASSERT_TRUE(QDir().mkpath(package) && QDir().mkpath(support + "/Brand Logos"));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const QString outside = root.filePath("outside.png");
    const QString kitLogo = support + "/Brand Logos/logo-1A2B3C4D.png";
    for (const QString& path : {outside, kitLogo, package + "/inside.png"}) ASSERT_TRUE(picture.save(path));
    ASSERT_TRUE(QFile::link(outside, package + "/linked.png"));

    const QByteArray saved = qgetenv("VISTREL_SUPPORT_DIR");
    qputenv("VISTREL_SUPPORT_DIR", QFile::encodeName(support));
    const auto sceneWith = [&](const QString& reference) {
        Project project = fixtureProject();
        project.updateLook([&](Look& look) {
            look.background = Background::image(reference);
            look.brand.logo = reference;
        });
        project.editCards([&](VideoCards& cards) { cards.design.logo = reference; });
        return RenderScene::make(project, package, InputLog::empty);
    };
    for (const QString& refused : {outside, QString("linked.png"), package + "/linked.png", package + "/../outside.png"}) {
        const auto scene = sceneWith(refused);
        EXPECT_FALSE(scene->backgroundImage()) << refused.toStdString();
        EXPECT_FALSE(scene->logoImage()) << refused.toStdString();
    }
    for (const QString& kept : {QString("inside.png"), package + "/inside.png", kitLogo}) {
        const auto scene = sceneWith(kept);
        EXPECT_TRUE(scene->backgroundImage()) << kept.toStdString();
        EXPECT_TRUE(scene->logoImage()) << kept.toStdString();
    }
    qputenv("VISTREL_SUPPORT_DIR", saved);
}

TEST(RenderScene, PicturesAreReadOnlyFromRegularFilesOfTheirPackage) {
    QTemporaryDir package;
    ASSERT_TRUE(package.isValid());
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(package.filePath("backdrop.png")));
    ASSERT_EQ(mkfifo(package.filePath("pipe.png").toLocal8Bit().constData(), 0600), 0);
    QFile huge(package.filePath("huge.png"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(PackageImage::kMaxFileBytes + 1));
    huge.close();

    const auto backgroundOf = [&](const QString& reference) {
        Project project = fixtureProject();
        project.updateLook([&](Look& look) { look.background = Background::image(reference); });
        return RenderScene::make(project, package.path(), InputLog::empty)->backgroundImage();
    };
    ASSERT_TRUE(backgroundOf(QStringLiteral("backdrop.png")));
    EXPECT_EQ(backgroundOf(QStringLiteral("backdrop.png"))->size(), QSize(40, 20));
    EXPECT_TRUE(backgroundOf(package.filePath("backdrop.png")));
    for (const QString& refused :
         {QStringLiteral("../backdrop.png"), QStringLiteral("sub/backdrop.png"), QStringLiteral("pipe.png"),
          QStringLiteral("huge.png"), QStringLiteral("missing.png")})
        EXPECT_FALSE(backgroundOf(refused)) << refused.toStdString();

    // Without a package nothing of it is read.
    Project project = fixtureProject();
    project.updateLook(
        [](Look& look) { look.background = Background::image(QStringLiteral("backdrop.png")); });
    EXPECT_FALSE(sceneOf(project)->backgroundImage());

    // Cursor shapes: the hot spot moves to pixels of the decoded picture, counted from the bottom.
    InputLog log;
    log.cursorShapes = {{1, QStringLiteral("backdrop.png"), 2, 3, 10, 5},
                        {2, QStringLiteral("missing.png"), 0, 0, 1, 1}};
    const auto cursors = RenderScene::make(fixtureProject(), package.path(), log)->cursorImages();
    ASSERT_EQ(cursors.size(), 1);
    EXPECT_EQ(cursors[1].hotspot, QPointF(2 * 40 / 10.0, 20 - 20 / 5.0 * 3));
    EXPECT_EQ(cursors[1].pointSize, QSizeF(10, 5));

    // A look segment's picture background shows the picture loaded for the project's own look.
    project.timeline.looks = {LookSegment({2, 4}, Background::image(QStringLiteral("other.png")))};
    const auto scene = RenderScene::make(project, package.path(), InputLog::empty);
    EXPECT_EQ(scene->looks(3)->scene->backgroundImage()->cacheKey(), scene->backgroundImage()->cacheKey());
}

} // namespace
} // namespace vistrel
