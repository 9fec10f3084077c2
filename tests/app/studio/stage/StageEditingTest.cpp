// The Studio stage on a copy of the sample, used as a user would with the mouse: the video is
// framed as the current version exports it, overlays, the camera bubble and the crop box are
// dragged on it, each drag is one undo step, and screenshots show the editing layer.

#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/StudioFixture.h"
#include "tests/support/QStringPrinter.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/PlayerLayerView.h"
#include "Vistrel/editor/PlayerPreview.h"
#include "Vistrel/studio/assistant/SuggestionCard.h"
#include "Vistrel/studio/props/PropBar.h"
#include "Vistrel/studio/stage/CropOverlay.h"
#include "Vistrel/studio/stage/CropToolbar.h"
#include "Vistrel/studio/stage/NiloCard.h"
#include "Vistrel/studio/stage/StageEditSurface.h"
#include "Vistrel/studio/stage/StageHint.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/topbar/AskBox.h"
#include "Vistrel/studio/topbar/StudioTopBar.h"
#include "Vistrel/studio/window/StudioBody.h"
#include "Vistrel/studio/window/StudioStageArea.h"
#include "Vistrel/studio/window/StudioWindow.h"

#include "Render/export/FrameImages.h"
#include "Render/frame/CameraLayout.h"
#include "Render/frame/PreviewTargets.h"
#include "Render/frame/RenderScene.h"
#include "Vistrel/editor/EditorPreview.h"
#include "VistrelCore/look/props/PropLibrary.h"
#include "VistrelCore/look/props/PropKind.h"

#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>

#include <numbers>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// The mean difference of grey levels (0...255) between two pictures of one size, over a grid
// that keeps 8 % away from the edges (the stage rounds its corners).
double meanDifference(const QImage& a, const QImage& b) {
    const int marginX = a.width() * 8 / 100;
    const int marginY = a.height() * 8 / 100;
    double total = 0;
    int count = 0;
    for (int y = marginY; y < a.height() - marginY; y += 6)
        for (int x = marginX; x < a.width() - marginX; x += 6) {
            total += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
            ++count;
        }
    return count ? total / count : 255;
}

class StageEditingTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = new StudioWindow(fixture.package);
        window->resize(1440, 900);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_FALSE(window->model().document().loadError());
        ASSERT_TRUE(pumpUntil([&] { return window->preview().previewScene() != nullptr; }, 20000));
        QApplication::setActiveWindow(window);
        // Near the end, where the sample shows its screen unzoomed.
        model().playback().seek(model().playback().playbackDuration() - 1);
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    EditorModel& model() { return window->model(); }
    StudioStageArea& stage() { return *window->body()->stage(); }
    StageEditSurface& surface() { return *stage().surface(); }
    const Project& project() { return model().document().project(); }

    // A canvas point of the video as a point of the surface widget.
    QPointF onSurface(QPointF canvas) { return surface().video().topLeft() + canvas * surface().scale(); }

    void send(QEvent::Type type, QPointF at, Qt::MouseButtons buttons, Qt::KeyboardModifiers keys = {}) {
        const QPointF global = surface().mapToGlobal(at);
        QMouseEvent event(type, at, global, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, keys);
        QApplication::sendEvent(&surface(), &event);
    }
    // Presses at `from`, moves in steps to `to` and, unless told to hold, releases there.
    enum class Release { yes, hold };
    void drag(QPointF from, QPointF to, Qt::KeyboardModifiers keys = {}, Release release = Release::yes) {
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, keys);
        for (int step = 1; step <= 8; ++step) send(QEvent::MouseMove, from + (to - from) * step / 8.0, Qt::LeftButton, keys);
        if (release == Release::yes) send(QEvent::MouseButtonRelease, to, Qt::NoButton, keys);
    }
    void undo() { QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier); }

    // An overlay on screen for the whole video.
    QUuid addAnnotation(Annotation annotation) {
        annotation.range = {0, project().sourceDuration};
        const QUuid id = annotation.id;
        model().edits().appendAnnotations({annotation}, QStringLiteral("Add overlay"));
        return id;
    }
    std::optional<OverlayFrame::Target> target(const QUuid& id) {
        const std::optional<OverlayFrame> frame = model().overlays().overlayFrame();
        if (!frame) return std::nullopt;
        for (const OverlayFrame::Target& t : frame->targets)
            if (t.id == id) return t;
        return std::nullopt;
    }
    Annotation annotation(const QUuid& id) {
        for (const Annotation& a : project().timeline.annotations)
            if (a.id == id) return a;
        ADD_FAILURE() << "no annotation";
        return {};
    }

    // Pictures of the window in a dark and a light theme.
    void screenshot(const QString& name) {
        std::optional<ResolvedTheme> dark;
        std::optional<ResolvedTheme> light;
        for (const ResolvedTheme& theme : ResolvedTheme::allVariants()) {
            if (theme.highContrast) continue;
            if (theme.isDark() && !dark && theme.theme() == AppTheme::midnight) dark = theme;
            if (!theme.isDark() && !light) light = theme;
        }
        for (const auto& [look, theme] : {std::pair{"dark", *dark}, std::pair{"light", *light}}) {
            ThemeContext::fix(window, theme);
            pumpUntil([] { return false; }, 400); // the preview shows the latest edit
            const QString file = QStringLiteral("%1/stage-%2-%3.png").arg(studioScreenshotFolder(), name, QLatin1String(look));
            EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
        }
    }

    StudioFixture fixture;
    StudioWindow* window = nullptr;
};

TEST_F(StageEditingTest, TheStageTakesTheCurrentVersionsFormatAndShowsTheFrameTheExportWrites) {
    const QRectF wide = stage().videoRect();
    EXPECT_NEAR(wide.width() / wide.height(), 16.0 / 9.0, 0.01);

    window->studio().addVersion(AspectRatio::r9x16, model());
    ASSERT_EQ(project().look().aspect, AspectRatio::r9x16);
    // The player's frames come in the new shape once the preview is rebuilt.
    ASSERT_TRUE(pumpUntil([&] { return window->preview().player().currentFrame().image.size() == QSize(540, 960); }, 20000));
    // The frame takes its new shape over a third of a second.
    EXPECT_TRUE(pumpUntil([&] {
        return std::abs(stage().videoRect().width() / stage().videoRect().height() - 9.0 / 16.0) < 0.01;
    }));
    EXPECT_EQ(stage().canvas(), QSizeF(540, 960));
    screenshot(QStringLiteral("vertical"));

    // What the stage shows is what the 9:16 export writes at the same time.
    const double at = model().playback().playhead();
    const QImage exported =
        Exporter::frameImage(project().withVersion(project().currentVersion()), ProjectPackage(fixture.package), 540, at);
    ASSERT_EQ(exported.size(), QSize(540, 960));
    pumpUntil([] { return false; }, 300); // the view picks up the newest frame at its next refresh
    const QImage shown = stage().playerView()->grab().toImage().scaled(exported.size(), Qt::IgnoreAspectRatio,
                                                                       Qt::SmoothTransformation);
    EXPECT_LT(meanDifference(shown, exported), 6.0);

    // Switching back to the first version brings back its 16:9 frame.
    model().document().edit(QStringLiteral("Switch version"),
                            [](Project& p) { p.selectVersion(p.versions().front().id); });
    EXPECT_EQ(stage().canvas(), QSizeF(1280, 720));
    EXPECT_TRUE(pumpUntil([&] {
        return std::abs(stage().videoRect().width() / stage().videoRect().height() - 16.0 / 9.0) < 0.01;
    }));
}

// The changed pixels' bounds between two pictures of one size.
QRect changedArea(const QImage& a, const QImage& b) {
    QRect area;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 24)
                area |= QRect(column, row, 1, 1);
        }
    return area;
}

// In the 9:16 version the stage and the export agree: a blur's handles sit where the export
// hides the area, and the cursor target is where the export's framing puts the cursor, inside
// the visible screen, at the stage's size and at the export's alike.
TEST_F(StageEditingTest, InTheVerticalVersionTheBlursHandlesAndTheCursorSitWhereTheExportDrawsThem) {
    window->studio().addVersion(AspectRatio::r9x16, model());
    ASSERT_TRUE(pumpUntil([&] { return window->preview().player().currentFrame().image.size() == QSize(540, 960); }, 20000));
    const PrivacyMask mask({0, project().sourceDuration}, {0.55, 0.3, 0.2, 0.15}, PrivacyMask::Style::solid);
    model().document().edit(QStringLiteral("Blur"), [&mask](Project& p) { p.timeline.masks.push_back(mask); });
    for (const double at : {1.0, 3.0, 6.0}) {
        SCOPED_TRACE(at);
        model().playback().seek(at);
        ASSERT_TRUE(pumpUntil([&] { return model().overlays().overlayFrame().has_value(); }, 20000));
        const std::optional<OverlayFrame> frame = model().overlays().overlayFrame();
        QRectF handles;
        for (const OverlayFrame::Target& t : frame->targets)
            if (t.id == mask.id) handles = t.frame;
        ASSERT_FALSE(handles.isEmpty());
        // The export at twice the stage's size, with and without the blur.
        Project with = project().withVersion(project().currentVersion());
        Project without = with;
        without.timeline.masks.clear();
        const ProjectPackage package(fixture.package);
        const QImage blurred = Exporter::frameImage(with, package, 1080, at);
        const QImage plain = Exporter::frameImage(without, package, 1080, at);
        ASSERT_EQ(blurred.size(), QSize(1080, 1920));
        const QRectF drawn = QRectF(changedArea(blurred, plain));
        const QRectF scaled(drawn.topLeft() / 2, drawn.size() / 2);

        const std::shared_ptr<const RenderScene> scene = model().environment().preview->previewScene();
        ASSERT_TRUE(scene);
        const PreviewTargets small = PreviewTargets::make(*scene, at, QSize(540, 960));
        const PreviewTargets large = PreviewTargets::make(*scene, at, QSize(1080, 1920));
        // Where the handles are on the visible screen is where the export hides the area.
        const QRectF visible = handles.intersected(small.screen);
        EXPECT_EQ(drawn.isEmpty(), visible.isEmpty()) << "export " << drawn.x() << "," << drawn.y();
        if (!drawn.isEmpty() && !visible.isEmpty()) {
            // The recording is scaled up about threefold here, and its smoothing spreads the hidden
            // area's edges by a few of the canvas's pixels.
            const double slack = 2 + 2 * frame->zoom;
            EXPECT_NEAR(scaled.left(), visible.left(), slack) << "export " << drawn.x() << "," << drawn.y();
            EXPECT_NEAR(scaled.top(), visible.top(), slack);
            EXPECT_NEAR(scaled.right(), visible.right(), slack);
            EXPECT_NEAR(scaled.bottom(), visible.bottom(), slack);
        }
        EXPECT_NEAR(small.screen.left(), large.screen.left() / 2, 2);
        EXPECT_NEAR(small.screen.top(), large.screen.top() / 2, 2);
        EXPECT_NEAR(small.screen.height(), large.screen.height() / 2, 2);
        if (small.cursor && large.cursor) {
            EXPECT_NEAR(small.cursor->x(), large.cursor->x() / 2, 2);
            EXPECT_NEAR(small.cursor->y(), large.cursor->y() / 2, 2);
            EXPECT_TRUE(small.screen.adjusted(-1, -1, 1, 1).contains(*small.cursor)) << "the framing keeps the cursor";
        }
    }
    screenshot(QStringLiteral("vertical-blur"));
    const QImage exported =
        Exporter::frameImage(project().withVersion(project().currentVersion()), ProjectPackage(fixture.package), 540,
                             model().playback().playhead());
    EXPECT_TRUE(exported.save(studioScreenshotFolder() + QStringLiteral("/stage-vertical-blur-export.png")));
}

TEST_F(StageEditingTest, ABoxDraggedNearAGuideLandsOnItAsOneUndoStep) {
    const QUuid id = addAnnotation(Annotation(Annotation::Kind::box, {}, {0.3, 0.3, 0.2, 0.2}, {}, RGBAColor::coral()));
    ASSERT_TRUE(pumpUntil([&] { return target(id).has_value(); }));
    const std::optional<OverlayFrame> frame = model().overlays().overlayFrame();
    const NRect crop = frame->crop;
    const OverlayFrame::Target box = *target(id);

    // A click selects it and gives the stage the arrow keys; nothing is recorded.
    const std::size_t steps = model().document().undoStack().size();
    send(QEvent::MouseButtonPress, onSurface(box.frame.center()), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, onSurface(box.frame.center()), Qt::NoButton);
    EXPECT_EQ(model().session().selection(), Selection::annotation(id));
    EXPECT_TRUE(model().session().stageFocus());
    EXPECT_EQ(model().document().undoStack().size(), steps);
    EXPECT_EQ(stage().hint()->text(), "Drag to move · arrow keys nudge (Shift ×10) · hold Ctrl to turn off snapping");
    screenshot(QStringLiteral("selected"));

    // Its left edge is dragged to 4 screen points right of the 5 % guide: it lands on the guide.
    const double guideX = frame->content.left() + 0.05 * frame->content.width();
    const double dx = (guideX - box.frame.left()) * surface().scale() + 4;
    const QPointF from = onSurface(box.frame.center());
    drag(from, from + QPointF(dx, 0), {}, Release::hold);
    ASSERT_TRUE(surface().overlays().drag());
    EXPECT_EQ(surface().overlays().drag()->guides().x, std::vector<double>{0.05});
    screenshot(QStringLiteral("guides"));
    send(QEvent::MouseButtonRelease, from + QPointF(dx, 0), Qt::NoButton);
    EXPECT_NEAR(annotation(id).rect.x, crop.x + 0.05 * crop.width, 1e-9);
    EXPECT_NEAR(annotation(id).rect.y, 0.3, 1e-9);
    EXPECT_EQ(model().document().undoStack().size(), steps + 1) << "one drag, one step";
    EXPECT_FALSE(surface().overlays().drag());

    // With Ctrl held a move of 4 points off the guide stays where it was let go.
    const QPointF snapped = onSurface(target(id)->frame.center());
    drag(snapped, snapped + QPointF(4, 0), Qt::ControlModifier);
    EXPECT_GT(std::abs(annotation(id).rect.x - (crop.x + 0.05 * crop.width)), 1e-4);
    undo();
    EXPECT_NEAR(annotation(id).rect.x, crop.x + 0.05 * crop.width, 1e-9);

    // The arrow keys nudge the selection: Shift moves ten steps of 0.2 % of the cropped width.
    QTest::keyClick(window, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_NEAR(annotation(id).rect.x, crop.x + 0.05 * crop.width + 0.02 * crop.width, 1e-9);
    undo();

    // A drag cut short (the stage goes away mid-drag) still closes its one undo step.
    const std::size_t before = model().document().undoStack().size();
    const QPointF at = onSurface(target(id)->frame.center());
    drag(at, at + QPointF(40, 30), {}, Release::hold);
    ASSERT_TRUE(model().document().gestureOpen());
    surface().hide();
    EXPECT_FALSE(model().document().gestureOpen());
    EXPECT_EQ(model().document().undoStack().size(), before + 1);
    surface().show();
    undo();
    undo();
    EXPECT_NEAR(annotation(id).rect.x, 0.3, 1e-9);
}

TEST_F(StageEditingTest, AClickOnTheVideoOpensTheToolForWhatItHitAndTakesTheArrowKeysBack) {
    model().session().setStageFocus(true);
    const std::optional<OverlayFrame> frame = model().overlays().overlayFrame();
    ASSERT_TRUE(frame);
    const QPointF screen = onSurface(frame->content.center());
    send(QEvent::MouseButtonPress, screen, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, screen, Qt::NoButton);
    EXPECT_EQ(window->studio().tab(), StudioTab::tools);
    EXPECT_EQ(window->studio().tool(), StudioTool::frame);
    EXPECT_FALSE(model().session().stageFocus());
    EXPECT_EQ(stage().hint()->text(), "Click anything in the video to edit it");
    // The Cursor tool outlines the cursor it edits.
    window->studio().open(StudioTool::cursor);
    screenshot(QStringLiteral("cursor-outline"));
}

TEST_F(StageEditingTest, APropDroppedOnTheVideoLandsWhereItWasDroppedUnlessCropping) {
    const auto dropAt = [&](QPointF at) {
        QMimeData data;
        data.setText(QStringLiteral("vistrel-prop:") + PropLibrary::all().front().id);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&stage(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&stage(), &drop);
        return drop.isAccepted();
    };
    const std::size_t count = project().timeline.annotations.size();
    const std::optional<OverlayFrame> frame = model().overlays().overlayFrame();
    ASSERT_TRUE(frame);
    const QPointF at = stage().videoRect().topLeft() + frame->content.center() * surface().scale();
    EXPECT_TRUE(dropAt(at));
    ASSERT_EQ(project().timeline.annotations.size(), count + 1);
    const Annotation& prop = project().timeline.annotations.back();
    const NRect area = OverlayPlacement::standardized(prop.rect);
    const NPoint expected = frame->normalizedPoint(frame->content.center());
    EXPECT_NEAR(area.x + area.width / 2, expected.x, 0.02) << "centred where it was dropped";
    EXPECT_EQ(window->studio().tab(), StudioTab::props);
    EXPECT_EQ(model().session().selection(), Selection::annotation(prop.id));
    EXPECT_TRUE(model().session().stageFocus());

    model().session().setCropEditing(true);
    EXPECT_FALSE(dropAt(at));
    EXPECT_EQ(project().timeline.annotations.size(), count + 1) << "refused while cropping";
}

TEST_F(StageEditingTest, CornersResizeAPropTurnsAndEachDragUndoesAlone) {
    const QUuid id = addAnnotation(Annotation(Annotation::Kind::box, {}, {0.4, 0.4, 0.2, 0.2}, {}, RGBAColor::coral()));
    ASSERT_TRUE(pumpUntil([&] { return target(id).has_value(); }));
    model().session().setSelection(Selection::annotation(id));
    const OverlayFrame::Target box = *target(id);

    // The top-left knob dragged far past the opposite corner stops at the smallest size.
    drag(onSurface(box.frame.topLeft()), onSurface(box.frame.bottomRight()) + QPointF(300, 300));
    const NRect small = annotation(id).rect;
    EXPECT_NEAR(small.width, 0.02, 1e-9);
    EXPECT_NEAR(small.height, 0.02, 1e-9);
    EXPECT_NEAR(small.maxX(), 0.6, 1e-9) << "the opposite edges stay";
    undo();
    EXPECT_NEAR(annotation(id).rect.width, 0.2, 1e-9);

    // A prop: its turn knob sits 22 points above its top edge; dragged to the right of its centre
    // it turns a quarter, and with Shift a drag that would give 37° gives 30°.
    const PropKind& kind = PropLibrary::all().front();
    Annotation prop(Annotation::Kind::prop, {}, {0.45, 0.4, 0.1, 0.1}, {}, RGBAColor::coral());
    prop.prop = PropStyle(kind.id);
    const QUuid propID = addAnnotation(prop);
    ASSERT_TRUE(pumpUntil([&] { return target(propID).has_value(); }));
    model().session().setSelection(Selection::annotation(propID));
    ASSERT_TRUE(stage().propBar()->isVisible());
    // Cropping puts the prop's bar away with the handles, and brings it back after.
    model().session().setCropEditing(true);
    EXPECT_FALSE(stage().propBar()->isVisible());
    model().session().setCropEditing(false);
    EXPECT_TRUE(stage().propBar()->isVisible());
    const OverlayFrame::Target shown = *target(propID);
    const QPointF centre = onSurface(shown.frame.center());
    const QPointF knob = centre - QPointF(0, shown.frame.height() * surface().scale() / 2 + 22);
    drag(knob, centre + QPointF(120, 0));
    EXPECT_NEAR(annotation(propID).prop->rotation, 90, 0.5);
    screenshot(QStringLiteral("turned"));
    undo();
    EXPECT_EQ(annotation(propID).prop->rotation, 0);

    const double reach = centre.y() - knob.y();
    const double turn = 37 * std::numbers::pi / 180;
    drag(knob, centre + QPointF(std::sin(turn), -std::cos(turn)) * reach, Qt::ShiftModifier);
    EXPECT_NEAR(annotation(propID).prop->rotation, 30, 1e-9);
}

TEST_F(StageEditingTest, ADragCutShortByAnotherWindowEndsItsStepSoTheNextEditStandsAlone) {
    const QUuid id = addAnnotation(Annotation(Annotation::Kind::box, {}, {0.4, 0.4, 0.2, 0.2}, {}, RGBAColor::coral()));
    ASSERT_TRUE(pumpUntil([&] { return target(id).has_value(); }));
    model().session().setSelection(Selection::annotation(id));
    const QPointF centre = onSurface(target(id)->frame.center());
    drag(centre, centre + QPointF(60, 40), {}, Release::hold);
    const NRect moved = annotation(id).rect;
    ASSERT_GT(moved.x, 0.41) << "the drag moved the box";
    ASSERT_TRUE(model().document().gestureOpen());

    // Another window comes to the front with the button still down: the release never comes.
    QWidget other;
    other.resize(240, 120);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(model().document().gestureOpen()) << "the cut-short drag left its step open";

    // The next edit is a step of its own: undoing it keeps the move, a second undo takes that back.
    const QUuid next = addAnnotation(Annotation(Annotation::Kind::box, {}, {0.1, 0.1, 0.1, 0.1}, {}, RGBAColor::coral()));
    model().document().undo();
    EXPECT_FALSE(std::any_of(project().timeline.annotations.begin(), project().timeline.annotations.end(),
                             [&](const Annotation& a) { return a.id == next; }));
    EXPECT_NEAR(annotation(id).rect.x, moved.x, 1e-9) << "the next edit was folded into the drag";
    EXPECT_NEAR(annotation(id).rect.y, moved.y, 1e-9);
    model().document().undo();
    EXPECT_NEAR(annotation(id).rect.x, 0.4, 1e-9);
}

TEST_F(StageEditingTest, APropDraggedOffItsClickLeavesItAndOneUndoBringsBothBack) {
    ASSERT_FALSE(model().document().log().clicks.empty());
    Annotation prop(Annotation::Kind::prop, {}, {0.45, 0.4, 0.1, 0.1}, {}, RGBAColor::coral());
    prop.prop = PropStyle(PropLibrary::all().front().id);
    prop.prop->click = 0;
    const QUuid id = addAnnotation(prop);
    ASSERT_TRUE(pumpUntil([&] { return target(id).has_value(); }));
    const QPointF centre = onSurface(target(id)->frame.center());

    // A small move keeps it on its click.
    drag(centre, centre + QPointF(5, 0));
    EXPECT_EQ(annotation(id).prop->click, 0);
    undo();
    // A move of a tenth of the picture frees it and says so.
    drag(centre, centre + QPointF(surface().video().width() / 10, 0));
    EXPECT_FALSE(annotation(id).prop->click);
    ASSERT_TRUE(window->studio().toast());
    EXPECT_EQ(window->studio().toast()->text, "Detached from the click. It now stays where you put it.");
    undo();
    EXPECT_EQ(annotation(id).prop->click, 0);
    EXPECT_NEAR(annotation(id).rect.x, 0.45, 1e-9);
}

TEST_F(StageEditingTest, ABlurKeepsItsTrackWhenMovedAndLosesItWhenResized) {
    PrivacyMask mask({0, project().sourceDuration}, {0.3, 0.3, 0.2, 0.1}, PrivacyMask::Style::blur);
    mask.track = std::vector<MaskKeyframe>{{0, {0.3, 0.3, 0.2, 0.1}}, {project().sourceDuration, {0.3, 0.3, 0.2, 0.1}}};
    const QUuid id = mask.id;
    model().document().edit(QStringLiteral("Add blur"), [&mask](Project& p) { p.timeline.masks.push_back(mask); });
    ASSERT_TRUE(pumpUntil([&] { return target(id).has_value(); }));
    const auto stored = [&]() -> const PrivacyMask& { return project().timeline.masks.back(); };
    const QPointF centre = onSurface(target(id)->frame.center());
    const QPointF by(surface().video().width() / 8, 0);

    drag(centre, centre + by, Qt::ControlModifier);
    const double moved = stored().rect.x - 0.3;
    EXPECT_GT(moved, 0.05);
    ASSERT_TRUE(stored().track);
    for (const MaskKeyframe& keyframe : *stored().track) EXPECT_NEAR(keyframe.rect.x, 0.3 + moved, 1e-9);

    model().session().setSelection(Selection::mask(id));
    drag(onSurface(target(id)->frame.bottomRight()), onSurface(target(id)->frame.bottomRight()) + QPointF(30, 20),
         Qt::ControlModifier);
    EXPECT_FALSE(stored().track) << "a resized blur stays where it was put";
    EXPECT_GT(stored().rect.width, 0.2);
    undo();
    EXPECT_TRUE(stored().track);
}

TEST_F(StageEditingTest, TheCameraBubbleMovesAndSnapsToTheAnchorItIsDroppedNear) {
    // The sample has no camera: its screen recording stands in for one.
    ASSERT_TRUE(QFile::copy(fixture.package + "/" + project().media.screen, fixture.package + "/camera.mov"));
    model().document().edit(QStringLiteral("Add camera"), EditorDocument::retime, [](Project& p) {
        p.media.camera = QStringLiteral("camera.mov");
        p.updateLook([](Look& look) {
            look.camera.visible = true;
            look.camera.anchor = CameraStyle::Anchor::bottomRight;
            look.camera.customCenter.reset();
            look.camera.defaultLayout = LayoutSegment::Layout::pictureInPicture;
        });
        p.timeline.layouts.clear();
    });
    // The preview is rebuilt with the camera before the bubble is dragged.
    const std::shared_ptr<const RenderScene> without = window->preview().previewScene();
    pumpUntil([&] { return window->preview().previewScene() != without; }, 8000);
    const std::size_t steps = model().document().undoStack().size();
    ASSERT_TRUE(surface().camera().isActive());
    const QRectF bubble = surface().camera().bubble(surface().canvas(), surface().scale());
    ASSERT_FALSE(bubble.isEmpty());
    const QPointF start = surface().video().topLeft() + bubble.center();
    const NPoint topLeft = CameraDragOverlay::anchorCenter(project().look(), CameraStyle::Anchor::topLeft, surface().canvas());
    const QPointF target = surface().video().topLeft() +
                           QPointF(topLeft.x * surface().video().width() + 4, topLeft.y * surface().video().height() + 3);

    // Hovering shows the bubble's edge and how to move it.
    send(QEvent::MouseMove, start, Qt::NoButton);
    EXPECT_TRUE(surface().camera().hovering());
    screenshot(QStringLiteral("camera-hover"));
    drag(start, target, {}, Release::hold);
    screenshot(QStringLiteral("camera"));
    send(QEvent::MouseButtonRelease, target, Qt::NoButton);
    EXPECT_EQ(project().look().camera.anchor, CameraStyle::Anchor::topLeft);
    EXPECT_FALSE(project().look().camera.customCenter);
    EXPECT_EQ(model().document().undoStack().size(), steps + 1) << "the move and its snap are one step";

    // Dropped in the middle of nowhere, it stays where it was let go.
    const QPointF now = surface().video().topLeft() + surface().camera().bubble(surface().canvas(), surface().scale()).center();
    drag(now, now + QPointF(surface().video().width() * 0.3, surface().video().height() * 0.2));
    ASSERT_TRUE(project().look().camera.customCenter);

    undo();
    EXPECT_EQ(project().look().camera.anchor, CameraStyle::Anchor::topLeft);
    EXPECT_FALSE(project().look().camera.customCenter);
    undo();
    EXPECT_EQ(project().look().camera.anchor, CameraStyle::Anchor::bottomRight);

    // A press without moving is a click: it opens the Camera tool.
    const QPointF home = surface().video().topLeft() + surface().camera().bubble(surface().canvas(), surface().scale()).center();
    send(QEvent::MouseButtonPress, home, Qt::LeftButton);
    send(QEvent::MouseMove, home + QPointF(2, 0), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, home + QPointF(2, 0), Qt::NoButton);
    EXPECT_EQ(window->studio().tool(), StudioTool::camera);
    EXPECT_EQ(project().look().camera.anchor, CameraStyle::Anchor::bottomRight);
}

TEST_F(StageEditingTest, ACropDrawnOnTheVideoReachesTheExportAndUndoesInOneStep) {
    const double at = model().playback().playhead();
    const ProjectPackage package(fixture.package);
    const QImage before = Exporter::frameImage(project(), package, 360, at);
    ASSERT_EQ(project().look().crop, NRect::unit);

    model().session().setCropEditing(true);
    ASSERT_TRUE(pumpUntil([&] { return surface().cropToolbar()->isVisible(); }));
    EXPECT_FALSE(surface().cropToolbar()->reset()->isVisible()) << "nothing to reset yet";
    const QRectF box = surface().crop().box(surface().canvas(), surface().scale()).translated(surface().video().topLeft());
    const std::size_t steps = model().document().undoStack().size();

    // The bottom-right corner is pulled in to half the width and height.
    drag(box.bottomRight(), box.topLeft() + QPointF(box.width() / 2, box.height() / 2));
    const NRect crop = project().look().crop;
    EXPECT_NEAR(crop.x, 0, 1e-9);
    EXPECT_NEAR(crop.width, 0.5, 0.01);
    EXPECT_NEAR(crop.height, 0.5, 0.01);
    EXPECT_EQ(model().document().undoStack().size(), steps + 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(surface().cropToolbar()->reset()->isVisible());
    EXPECT_EQ(stage().hint()->text(), "Drag the corners to crop, or the box to move it");
    screenshot(QStringLiteral("crop"));

    // A click while cropping opens nothing; Done leaves the crop editor.
    window->studio().closeTool();
    send(QEvent::MouseButtonPress, box.center() + QPointF(box.width() / 3, box.height() / 3), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, box.center() + QPointF(box.width() / 3, box.height() / 3), Qt::NoButton);
    EXPECT_FALSE(window->studio().tool());
    QTest::mouseClick(surface().cropToolbar()->done(), Qt::LeftButton, {},
                      surface().cropToolbar()->done()->faceRect().center().toPoint());
    EXPECT_FALSE(model().session().cropEditing());

    // The export shows the top-left quarter: it differs from the whole picture.
    const QImage cropped = Exporter::frameImage(project(), package, 360, at);
    ASSERT_EQ(cropped.size(), before.size());
    EXPECT_GT(meanDifference(cropped, before), 8.0);

    undo();
    EXPECT_EQ(project().look().crop, NRect::unit);
    // Escape leaves the crop editor too.
    model().session().setCropEditing(true);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(model().session().cropEditing());
}

TEST_F(StageEditingTest, AProposalOnPreviewIsLabelledAndLeavesTheOverlaysAlone) {
    const QUuid id = addAnnotation(Annotation(Annotation::Kind::box, {}, {0.3, 0.3, 0.2, 0.2}, {}, RGBAColor::coral()));
    ASSERT_TRUE(pumpUntil([&] { return target(id).has_value(); }));
    const QPointF box = onSurface(target(id)->frame.center());
    QLineEdit* field = window->topBar()->askBox()->field();
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("make it vertical"));
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(pumpUntil([&] { return model().session().niloProposal().has_value(); }));
    screenshot(QStringLiteral("proposal"));
    send(QEvent::MouseButtonPress, box, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, box, Qt::NoButton);
    EXPECT_FALSE(model().session().selection()) << "no overlay is grabbed while the plan is shown";
}

TEST_F(StageEditingTest, AdjustedCropKeepsATenthAndStaysInsideThePicture) {
    struct Case {
        CropOverlay::Handle handle;
        NRect start;
        double dx, dy;
        NRect expected;
    };
    using H = CropOverlay::Handle;
    const Case cases[] = {
        {H::bottomRight, NRect::unit, -2, -2, {0, 0, 0.1, 0.1}},
        {H::topLeft, {0.2, 0.2, 0.5, 0.5}, -1, -1, {0, 0, 0.7, 0.7}},
        {H::topRight, {0.2, 0.2, 0.5, 0.5}, 0.1, 0.1, {0.2, 0.3, 0.6, 0.4}},
        {H::bottomLeft, {0.2, 0.2, 0.5, 0.5}, 0.9, 0.9, {0.6, 0.2, 0.1, 0.8}},
        {H::body, {0.2, 0.2, 0.5, 0.5}, 0.6, -0.6, {0.5, 0, 0.5, 0.5}},
    };
    for (const Case& c : cases) {
        const NRect got = CropOverlay::adjustedCrop(c.start, c.handle, c.dx, c.dy);
        EXPECT_NEAR(got.x, c.expected.x, 1e-9) << int(c.handle);
        EXPECT_NEAR(got.y, c.expected.y, 1e-9) << int(c.handle);
        EXPECT_NEAR(got.width, c.expected.width, 1e-9) << int(c.handle);
        EXPECT_NEAR(got.height, c.expected.height, 1e-9) << int(c.handle);
    }
    EXPECT_EQ(CropOverlay::accessibleValue({0.125, 0, 0.75, 1}), "Left 13%, top 0%, width 75%, height 100%");
}

TEST_F(StageEditingTest, TheSlotShowsTheToastWithUndoElseTheSuggestion) {
    QCoreApplication::processEvents();
    if (stage().suggestion()->suggestion()) {
        EXPECT_TRUE(stage().suggestion()->isVisible());
        screenshot(QStringLiteral("suggestion"));
        model().session().setCropEditing(true);
        EXPECT_FALSE(stage().suggestion()->isVisible()) << "no suggestion while cropping";
        model().session().setCropEditing(false);
        EXPECT_TRUE(stage().suggestion()->isVisible());
    }
    window->studio().addVersion(AspectRatio::r1x1, model());
    QCoreApplication::processEvents();
    ASSERT_TRUE(stage().toast()->isVisible());
    EXPECT_FALSE(stage().suggestion()->isVisible()) << "the toast takes the slot";
    VButton* undoButton = stage().toast()->findChild<VButton*>(QStringLiteral("studio.toast.undo"));
    ASSERT_TRUE(undoButton && undoButton->isVisible());
    screenshot(QStringLiteral("toast"));
    QTest::mouseClick(undoButton, Qt::LeftButton, {}, undoButton->faceRect().center().toPoint());
    EXPECT_EQ(project().versions().size(), 1u);
    EXPECT_FALSE(stage().toast()->isVisible());
}

} // namespace
} // namespace vistrel
