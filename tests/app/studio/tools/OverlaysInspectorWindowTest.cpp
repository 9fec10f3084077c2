// The Studio on a copy of the sample, used with the mouse as a user would: an arrow and a blur
// added from the overlays panel are edited in the inspector, and the edits reach the stage's
// overlay frame, the preview and an export frame; a selection made on either side shows on the
// other.

#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/StudioFixture.h"
#include "tests/app/studio/tools/SliderDrag.h"
#include "tests/support/QStringPrinter.h"

#include "Vistrel/design/accessibility/AccessibleHost.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/PlayerPreview.h"
#include "Vistrel/studio/stage/CropOverlay.h"
#include "Vistrel/studio/stage/StageEditSurface.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/BlurSelectionBody.h"
#include "Vistrel/studio/tools/ListRowButton.h"
#include "Vistrel/studio/tools/OverlaysPanel.h"
#include "Vistrel/studio/tools/RectEditor.h"
#include "Vistrel/studio/tools/SelectionCard.h"
#include "Vistrel/studio/tools/ToolsTab.h"
#include "Vistrel/studio/window/StudioBody.h"
#include "Vistrel/studio/window/StudioPanelArea.h"
#include "Vistrel/studio/window/StudioStageArea.h"
#include "Vistrel/studio/window/StudioWindow.h"

#include "Render/export/FrameImages.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QSlider>
#include <QTest>

#include <QRegularExpression>

#include <cmath>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class OverlaysInspectorWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = new StudioWindow(fixture.package);
        window->resize(1440, 900);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_TRUE(pumpUntil([&] { return window->preview().previewScene() != nullptr; }, 20000));
        QApplication::setActiveWindow(window);
        // Without zooms, so the export frame shows the whole screen, near the end.
        model().timeline().deleteAllZooms();
        model().playback().seek(model().playback().playbackDuration() - 1);
        window->studio().open(StudioTool::overlays);
        QTest::qWait(200);
    }
    void TearDown() override {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    EditorModel& model() { return window->model(); }
    const Project& project() { return model().document().project(); }
    ToolsTab& tools() { return *qobject_cast<ToolsTab*>(window->body()->panel()->currentPage()); }
    StageEditSurface& surface() { return *window->body()->stage()->surface(); }
    template <typename T = QWidget>
    T* find(const char* name) {
        auto* found = tools().findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    void click(QWidget* widget) {
        tools().ensureWidgetVisible(widget);
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    std::optional<OverlayFrame::Target> target(const QUuid& id) {
        const std::optional<OverlayFrame> frame = model().overlays().overlayFrame();
        if (!frame) return std::nullopt;
        for (const OverlayFrame::Target& t : frame->targets)
            if (t.id == id) return t;
        return std::nullopt;
    }
    // Half a second after the playhead, where overlays added there have finished coming in.
    QImage exportFrame() {
        return Exporter::frameImage(project(), ProjectPackage(fixture.package), 360, model().playback().playhead() + 0.5);
    }

    StudioFixture fixture;
    StudioWindow* window = nullptr;
};

// The mean grey level difference inside `area` (fractions of the picture).
double difference(const QImage& a, const QImage& b, const QRectF& area) {
    double total = 0;
    int count = 0;
    for (int y = int(area.top() * a.height()); y < int(area.bottom() * a.height()); y += 2)
        for (int x = int(area.left() * a.width()); x < int(area.right() * a.width()); x += 2) {
            total += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
            ++count;
        }
    return count ? total / count : 0;
}

TEST_F(OverlaysInspectorWindowTest, AnArrowAndABlurAddedFromThePanelAreEditedInTheInspector) {
    const QImage plain = exportFrame();
    click(find("overlays.add.arrow"));
    ASSERT_EQ(project().timeline.annotations.size(), 1u);
    const QUuid arrow = project().timeline.annotations.front().id;
    ASSERT_TRUE(tools().selectionCard());
    EXPECT_EQ(tools().selectionCard()->selection(), Selection::annotation(arrow));
    ASSERT_TRUE(target(arrow)) << "the stage shows the new arrow at the playhead";

    // The arrow's tail moved by the numbers: the stage's handles follow, and the export draws it there.
    auto* shape = find<RectEditor>("overlay.shape");
    dragSlider(shape->sliders()[0], 0.2);
    dragSlider(shape->sliders()[1], 0.25);
    dragSlider(shape->sliders()[2], 0.4);
    dragSlider(shape->sliders()[3], 0.3);
    const Annotation edited = project().timeline.annotations.front();
    EXPECT_NEAR(edited.rect.x, 0.2, 0.001);
    EXPECT_NEAR(edited.rect.width, 0.4, 0.001);
    const std::optional<OverlayFrame::Target> drawn = target(arrow);
    ASSERT_TRUE(drawn && drawn->tail && drawn->head);
    EXPECT_LT(drawn->tail->x(), drawn->head->x());
    EXPECT_LT(drawn->tail->y(), drawn->head->y());
    const QImage withArrow = exportFrame();
    EXPECT_TRUE(withArrow.save(studioScreenshotFolder() + QStringLiteral("/overlays-export-arrow.png")));
    EXPECT_GT(difference(plain, withArrow, QRectF(0.2, 0.25, 0.4, 0.3)), 0.5) << "the export draws the arrow";

    click(find("overlays.add.blur"));
    ASSERT_EQ(project().timeline.masks.size(), 1u);
    const QUuid blur = project().timeline.masks.front().id;
    EXPECT_EQ(tools().selectionCard()->selection(), Selection::mask(blur));
    auto* box = find<RectEditor>("studio.selection.blurBox");
    dragSlider(box->sliders()[0], 0.6);
    dragSlider(box->sliders()[1], 0.6);
    dragSlider(box->sliders()[2], 0.3);
    dragSlider(box->sliders()[3], 0.3);
    auto* style = find<VChipGrid>("studio.selection.blurStyle");
    for (VGridChip* chip : style->chips())
        if (chip->value().toInt() == static_cast<int>(PrivacyMask::Style::solid)) click(chip);
    EXPECT_EQ(project().timeline.masks.front().style, PrivacyMask::Style::solid);
    // A solid blur is one flat colour in the export, where the picture was not.
    const QImage withBlur = exportFrame();
    EXPECT_TRUE(withBlur.save(studioScreenshotFolder() + QStringLiteral("/overlays-export-arrow-and-blur.png")));
    const QRectF inside(0.65, 0.65, 0.2, 0.2);
    EXPECT_GT(difference(withArrow, withBlur, inside), 1.0);
    const QRgb first = withBlur.pixel(int(0.7 * withBlur.width()), int(0.7 * withBlur.height()));
    const QRgb other = withBlur.pixel(int(0.8 * withBlur.width()), int(0.8 * withBlur.height()));
    EXPECT_LE(std::abs(qGray(first) - qGray(other)), 3);
    ASSERT_TRUE(target(blur));

    pumpUntil([] { return false; }, 600); // the preview shows the latest edit
    EXPECT_TRUE(window->grab().save(studioScreenshotFolder() + QStringLiteral("/overlays-window-edited.png")));

    // Selecting on the list shows in the inspector and on the stage, and the other way round.
    auto rows = tools().findChildren<ListRowButton*>(QStringLiteral("overlays.item"));
    ASSERT_EQ(rows.size(), 2);
    for (ListRowButton* row : rows)
        if (row->text() == QStringLiteral("Arrow")) click(row);
    EXPECT_EQ(model().session().selection(), Selection::annotation(arrow));
    EXPECT_EQ(tools().selectionCard()->selection(), Selection::annotation(arrow));
    model().session().setSelection(Selection::mask(blur)); // as a click on the stage does
    EXPECT_EQ(tools().selectionCard()->selection(), Selection::mask(blur));

    // The box and style changes made in a quick run are one "Edit blur" step, which Ctrl+Z takes back.
    EXPECT_EQ(model().document().lastUndoName(), QStringLiteral("Edit blur"));
    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(project().timeline.masks.size(), 1u);
    EXPECT_NE(project().timeline.masks.front().style, PrivacyMask::Style::solid);
}

TEST_F(OverlaysInspectorWindowTest, TheVideoItsOverlaysAndTheCropBoxHaveNamesAndActions) {
    click(find("overlays.add.arrow"));
    const QUuid arrow = project().timeline.annotations.front().id;
    model().session().setSelection(std::nullopt);
    QAccessibleInterface* stage = QAccessible::queryAccessibleInterface(&surface());
    ASSERT_TRUE(stage);
    const auto childNamed = [&](const QString& name) -> QAccessibleInterface* {
        for (int i = 0; i < stage->childCount(); ++i)
            if (QAccessibleInterface* c = stage->child(i); c && c->text(QAccessible::Name) == name) return c;
        return nullptr;
    };
    QAccessibleInterface* video = childNamed(QStringLiteral("Video preview"));
    ASSERT_TRUE(video);
    EXPECT_EQ(video->role(), QAccessible::Button);
    EXPECT_EQ(AccessibleHosts::identifier(video), QStringLiteral("studio.stage"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+:\\d\\d of \\d+:\\d\\d$")).match(video->text(QAccessible::Value)).hasMatch())
        << video->text(QAccessible::Value).toStdString();
    const struct {
        const char* action;
        StudioTool tool;
    } opens[] = {{"Edit the frame", StudioTool::frame},
                 {"Edit the cursor", StudioTool::cursor},
                 {"Edit the camera", StudioTool::camera},
                 {"Edit the captions", StudioTool::captions}};
    for (const auto& open : opens) {
        video->actionInterface()->doAction(QString::fromLatin1(open.action));
        EXPECT_EQ(window->studio().tool(), open.tool) << open.action;
    }
    video->actionInterface()->doAction(QStringLiteral("Play or pause"));
    EXPECT_TRUE(model().playback().isPlaying());
    video->actionInterface()->doAction(QStringLiteral("Play or pause"));
    EXPECT_FALSE(model().playback().isPlaying());
    window->studio().open(StudioTool::overlays);

    QAccessibleInterface* item = childNamed(QStringLiteral("Arrow"));
    ASSERT_TRUE(item);
    EXPECT_EQ(stage->indexOfChild(item), 1);
    EXPECT_EQ(AccessibleHosts::identifier(item), QStringLiteral("studio.overlay.0"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^x \\d+%, y \\d+%$")).match(item->text(QAccessible::Value)).hasMatch())
        << item->text(QAccessible::Value).toStdString();
    EXPECT_EQ(item->text(QAccessible::Description), QStringLiteral("Selects it"));
    EXPECT_TRUE(surface().rect().translated(surface().mapToGlobal(QPoint())).contains(item->rect().center()));
    ASSERT_TRUE(item->actionInterface());
    EXPECT_TRUE(item->actionInterface()->actionNames().contains(QStringLiteral("Move right")));

    // Pressing selects, as a click does; a move goes through the arrow keys' step.
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(model().session().selection(), Selection::annotation(arrow));
    EXPECT_TRUE(item->state().selected);
    const double x = project().timeline.annotations.front().rect.x;
    item->actionInterface()->doAction(QStringLiteral("Move right"));
    EXPECT_GT(project().timeline.annotations.front().rect.x, x);
    EXPECT_EQ(model().document().lastUndoName(), QStringLiteral("Nudge overlay"));
    EXPECT_EQ(item->text(QAccessible::Description), QStringLiteral("Arrow keys nudge it"));
    const std::size_t steps = model().document().undoStack().size();
    item->actionInterface()->doAction(QStringLiteral("Delete"));
    EXPECT_TRUE(project().timeline.annotations.empty());
    EXPECT_FALSE(item->isValid());
    EXPECT_EQ(model().document().lastUndoName(), QStringLiteral("Delete overlay"));
    EXPECT_EQ(model().document().undoStack().size(), steps + 1);
    EXPECT_FALSE(model().session().selection());

    // A text label and a blur read as what they are; deleting the blur names its undo step so.
    ASSERT_TRUE(model().document().edit(QStringLiteral("Set up"), [](Project& p) {
        p.timeline.annotations = {Annotation(Annotation::Kind::text, TimeRange(0, p.sourceDuration), NRect{0.2, 0.3, 0.2, 0.1},
                                             QStringLiteral("Hello"), RGBAColor{1, 1, 1, 1})};
        PrivacyMask mask;
        mask.rect = NRect{0.5, 0.5, 0.2, 0.2};
        mask.range = {0, p.sourceDuration};
        p.timeline.masks = {mask};
    }));
    QCoreApplication::processEvents();
    QAccessibleInterface* label = childNamed(QStringLiteral("Text label “Hello”"));
    ASSERT_TRUE(label);
    QAccessibleInterface* blurItem = childNamed(QStringLiteral("Blur"));
    ASSERT_TRUE(blurItem);
    blurItem->actionInterface()->doAction(QStringLiteral("Delete"));
    EXPECT_TRUE(project().timeline.masks.empty());
    EXPECT_EQ(project().timeline.annotations.size(), 1u);
    EXPECT_EQ(model().document().lastUndoName(), QStringLiteral("Delete blur"));

    // While cropping, the crop box is there with its size, and moves and ends by its actions.
    model().session().setCropEditing(true);
    model().edits().editLook(QStringLiteral("Crop"), [](Look& look) { look.crop = {0.1, 0.1, 0.5, 0.5}; });
    QAccessibleInterface* crop = childNamed(QStringLiteral("Crop box"));
    ASSERT_TRUE(crop);
    EXPECT_EQ(crop->text(QAccessible::Value), CropOverlay::accessibleValue(project().look().crop));
    crop->actionInterface()->doAction(QStringLiteral("Move down"));
    EXPECT_NEAR(project().look().crop.y, 0.12, 1e-9);
    crop->actionInterface()->doAction(QStringLiteral("Done"));
    EXPECT_FALSE(model().session().cropEditing());
    EXPECT_FALSE(childNamed(QStringLiteral("Crop box")));
}

TEST_F(OverlaysInspectorWindowTest, TheCameraBubbleMovesToEachCornerByItsActions) {
    ASSERT_TRUE(model().document().edit(QStringLiteral("Set up"), [](Project& p) {
        p.media.camera = QStringLiteral("camera.mov");
        p.timeline.layouts.clear();
        p.updateLook([](Look& look) {
            look.camera.visible = true;
            look.camera.defaultLayout = LayoutSegment::Layout::pictureInPicture;
            look.camera.customCenter = NPoint{0.4, 0.4};
        });
    }));
    QCoreApplication::processEvents();
    QAccessibleInterface* stage = QAccessible::queryAccessibleInterface(&surface());
    QAccessibleInterface* camera = nullptr;
    for (int i = 0; i < stage->childCount(); ++i)
        if (QAccessibleInterface* c = stage->child(i); c && c->text(QAccessible::Name) == QStringLiteral("Camera")) camera = c;
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->role(), QAccessible::Button);
    EXPECT_EQ(AccessibleHosts::identifier(camera), QStringLiteral("studio.stage.camera"));
    EXPECT_EQ(camera->text(QAccessible::Description), QStringLiteral("Opens the Camera tool. Use the actions to move it to a corner."));
    const struct {
        const char* action;
        CameraStyle::Anchor anchor;
    } corners[] = {{"Move to the top left", CameraStyle::Anchor::topLeft},
                   {"Move to the top right", CameraStyle::Anchor::topRight},
                   {"Move to the bottom left", CameraStyle::Anchor::bottomLeft},
                   {"Move to the bottom right", CameraStyle::Anchor::bottomRight}};
    for (const auto& corner : corners) {
        const std::size_t steps = model().document().undoStack().size();
        camera->actionInterface()->doAction(QString::fromLatin1(corner.action));
        EXPECT_EQ(project().look().camera.anchor, corner.anchor) << corner.action;
        EXPECT_FALSE(project().look().camera.customCenter);
        EXPECT_EQ(model().document().undoStack().size(), steps + 1) << corner.action;
    }
    camera->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window->studio().tool(), StudioTool::camera);
}

} // namespace
} // namespace vistrel
