// The shot canvas driven by Qt's own pointer and key events, offscreen: marks drawn by drags and
// clicks, picked, moved and resized, a label typed in place, crops drafted, each gesture one
// undo step; hit-testing and handles; every mark an element that Tab reaches, with its actions;
// and the picture shown equals the exported PNG pixel for pixel.

#include "ShotEditorFixture.h"

#include "Vistrel/shoteditor/ShotCanvas.h"
#include "Vistrel/shoteditor/ShotCanvasBars.h"
#include "Vistrel/shoteditor/ShotEditorWindow.h"
#include "Vistrel/shoteditor/ShotMarkElement.h"

#include "Vistrel/design/theme/ThemeContext.h"

#include "VistrelCore/look/theme/AppTheme.h"
#include "VistrelCore/look/theme/ResolvedTheme.h"
#include "VistrelCore/look/theme/ThemeOptions.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Known = ShotAnnotation::Kind::Known;

class ShotCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<ShotEditorWindow>(fixture.package, fixture.services());
        window->resize(1000, 700);
        window->show();
        ASSERT_TRUE(pumpUntil([&] { return model().preview() && canvas().imageFrame() && !model().isRendering(); }));
    }
    ShotEditorModel& model() { return window->model(); }
    ShotCanvas& canvas() { return window->canvas(); }
    QPoint at(double x, double y) { return canvas().widgetPoint({x, y})->toPoint(); }
    void drag(QPoint from, QPoint to, int steps = 6) {
        QTest::mousePress(&canvas(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= steps; ++i) QTest::mouseMove(&canvas(), from + (to - from) * i / steps);
        QTest::mouseRelease(&canvas(), Qt::LeftButton, {}, to);
    }
    void settle() { pumpUntil([&] { return !model().isRendering(); }); }

    ShotEditorFixture fixture;
    std::unique_ptr<ShotEditorWindow> window;
};

TEST_F(ShotCanvasTest, DragsAndClicksMakeMarksAsOneStepEach) {
    // The fitted 400 × 250 shot is shown at 100 %.
    EXPECT_EQ(canvas().imageFrame()->size(), QSizeF(400, 250));
    model().setTool(ShotTool::box);
    drag(at(0.6, 0.6), at(0.2, 0.2)); // bottom right to top left
    ASSERT_EQ(model().shot().annotations.size(), 1u);
    const ShotAnnotation box = model().shot().annotations[0];
    EXPECT_EQ(box.kind, Known::box);
    EXPECT_NEAR(box.rect.x, 0.2, 0.005);
    EXPECT_NEAR(box.rect.width, 0.4, 0.01);
    EXPECT_EQ(model().selection(), box.id);
    EXPECT_EQ(model().undoCount(), 1);
    // A click makes a box of 160 × 90 points centred on it.
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, at(0.5, 0.5));
    const ShotAnnotation clicked = model().shot().annotations.back();
    EXPECT_NEAR(clicked.rect.width, 160.0 / 400, 1e-9);
    EXPECT_NEAR(clicked.rect.height, 90.0 / 250, 1e-9);
    EXPECT_NEAR(clicked.rect.x + clicked.rect.width / 2, 0.5, 0.005);
    EXPECT_EQ(model().undoCount(), 2);
    // An arrow click: head at the click, tail 90 × 60 points up and to the left.
    model().setTool(ShotTool::arrow);
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, at(0.8, 0.8));
    const ShotAnnotation arrow = model().shot().annotations.back();
    EXPECT_NEAR(arrow.to.x - arrow.from.x, 90.0 / 400, 1e-9);
    // Highlights in the default colour come out yellow; pixelate makes pixelate marks.
    model().setTool(ShotTool::highlight);
    drag(at(0.1, 0.1), at(0.3, 0.15));
    EXPECT_EQ(model().shot().annotations.back().color, RGBAColor::parse("#FFE066"));
    model().setTool(ShotTool::blur);
    model().setPixelate(true);
    drag(at(0.1, 0.8), at(0.3, 0.9));
    EXPECT_EQ(model().shot().annotations.back().kind, Known::pixelate);
    // Numbered steps follow the pointer until the release.
    model().setTool(ShotTool::step);
    drag(at(0.9, 0.1), at(0.9, 0.3));
    EXPECT_NEAR(model().shot().annotations.back().rect.y, 0.3, 0.01);
    EXPECT_EQ(model().undoCount(), 6);
    while (model().canUndo()) model().undo();
    EXPECT_TRUE(model().shot().annotations.empty());
}

TEST_F(ShotCanvasTest, SelectMovesResizesAndClicksRecordNothing) {
    model().add(ShotAnnotation::mark(Known::box, {0.2, 0.2, 0.4, 0.4}), ShotEditorModel::Select::no);
    settle();
    const int steps = model().undoCount();
    // A press inside the box's hollow misses it; on its outline it picks it.
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, at(0.4, 0.4));
    EXPECT_FALSE(model().selection());
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, at(0.2, 0.4));
    EXPECT_TRUE(model().selection());
    EXPECT_EQ(model().undoCount(), steps);
    drag(at(0.2, 0.4), at(0.3, 0.5), 30);
    EXPECT_NEAR(model().shot().annotations[0].rect.x, 0.3, 0.005);
    EXPECT_EQ(model().undoCount(), steps + 1);
    // The bottom-right handle dragged past the top-left corner flips the box.
    const NRect r = model().shot().annotations[0].rect;
    drag(at(r.x + r.width, r.y + r.height), at(r.x - 0.1, r.y - 0.1));
    const NRect flipped = model().shot().annotations[0].rect;
    EXPECT_NEAR(flipped.x, r.x - 0.1, 0.005);
    EXPECT_NEAR(flipped.width, 0.1, 0.005);
    EXPECT_GE(flipped.height, 0);
    model().undo();
    EXPECT_EQ(model().shot().annotations[0].rect, r);
}

TEST_F(ShotCanvasTest, ALabelIsTypedInPlaceAndRetextedOrDeleted) {
    model().setTool(ShotTool::text);
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, at(0.25, 0.75));
    QLineEdit* field = canvas().textField();
    ASSERT_TRUE(field && field->isVisible());
    QTest::keyClicks(field, "  Save  ");
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_EQ(model().shot().annotations.size(), 1u);
    const ShotAnnotation label = model().shot().annotations[0];
    EXPECT_EQ(label.text, "Save");
    EXPECT_NEAR(label.rect.x, 0.25, 0.005);
    EXPECT_EQ(model().undoCount(), 1);
    // Escape ends the typing and keeps the label, as its own step: Ctrl+Z takes that one back,
    // not the one before. An empty label goes.
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, at(0.6, 0.2));
    QTest::keyClicks(canvas().textField(), "Kept");
    QTest::keyClick(canvas().textField(), Qt::Key_Escape);
    ASSERT_EQ(model().shot().annotations.size(), 2u);
    EXPECT_EQ(model().shot().annotations[1].text, "Kept");
    EXPECT_FALSE(canvas().textField()->isVisible());
    EXPECT_EQ(model().undoCount(), 2);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(model().shot().annotations.size(), 1u);
    EXPECT_EQ(model().shot().annotations[0].text, "Save");
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, at(0.6, 0.2));
    QTest::keyClick(canvas().textField(), Qt::Key_Escape);
    EXPECT_EQ(model().shot().annotations.size(), 1u);
    EXPECT_EQ(model().undoCount(), 1);
    // A click off the picture (on the board around it, or on its backdrop, where no mark is
    // drawn) opens no label.
    const QRectF frame = *canvas().imageFrame();
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, (frame.topRight() + QPointF(20, 20)).toPoint());
    EXPECT_FALSE(canvas().textField()->isVisible()) << "a label on the board";
    model().setBackground(Background::solid(RGBAColor::parse("#5B3FD9")));
    settle();
    const QPointF corner = canvas().imageFrame()->topLeft() + QPointF(3, 3);
    ASSERT_LT(corner.x(), canvas().widgetPoint({0, 0})->x()) << "the backdrop shows round the picture";
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, corner.toPoint());
    EXPECT_FALSE(canvas().textField()->isVisible()) << "a label on the backdrop";
    model().undo(); // the backdrop
    // A click on the label edits it; the preview leaves it out meanwhile.
    settle();
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, canvas().widgetPoint({label.rect.x + 0.01, label.rect.y + 0.01})->toPoint());
    EXPECT_EQ(model().editingText(), label.id);
    canvas().textField()->selectAll();
    QTest::keyClicks(canvas().textField(), "Save changes");
    QTest::keyClick(canvas().textField(), Qt::Key_Return);
    EXPECT_EQ(model().shot().annotations[0].text, "Save changes");
    EXPECT_GT(model().shot().annotations[0].rect.width, label.rect.width);
    EXPECT_FALSE(model().editingText());
    // Emptied, it goes.
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, canvas().widgetPoint({label.rect.x + 0.01, label.rect.y + 0.01})->toPoint());
    canvas().textField()->clear();
    QTest::keyClick(canvas().textField(), Qt::Key_Return);
    EXPECT_TRUE(model().shot().annotations.empty());
}

TEST_F(ShotCanvasTest, CropDraftsStayInsideThePicture) {
    model().setTool(ShotTool::crop);
    drag(at(0, 0), at(0.1, 0.1));
    drag(at(1, 1), at(0.6, 0.7));
    ASSERT_TRUE(model().cropDraft());
    EXPECT_NEAR(model().cropDraft()->width, 0.5, 0.01);
    // Dragging the draft past the edge stops it there, its size kept.
    drag(at(0.3, 0.3), at(0.9, 0.9));
    const NRect draft = *model().cropDraft();
    EXPECT_NEAR(draft.x + draft.width, 1, 1e-9);
    EXPECT_NEAR(draft.width, 0.5, 0.01);
    EXPECT_EQ(model().undoCount(), 0);
    QTest::keyClick(&canvas(), Qt::Key_Return);
    ASSERT_TRUE(model().shot().crop);
    EXPECT_EQ(model().undoCount(), 1);
    EXPECT_EQ(model().tool(), ShotTool::select);
}

TEST_F(ShotCanvasTest, TabReachesEveryMarkAndItsActions) {
    model().add(ShotAnnotation::mark(Known::box, {0.1, 0.1, 0.2, 0.2}), ShotEditorModel::Select::no);
    model().add(ShotAnnotation::step({0.5, 0.5}, RGBAColor::coral()), ShotEditorModel::Select::no);
    model().add(ShotAnnotation::mark(Known::highlight, {0.6, 0.1, 0.2, 0.05}), ShotEditorModel::Select::no);
    settle();
    const auto& elements = canvas().markElements();
    ASSERT_EQ(elements.size(), 3u);
    EXPECT_EQ(elements[1]->accessibleName(), "Step 1");
    EXPECT_EQ(elements[2]->objectName(), "shot.annotation.highlight");
    canvas().setFocus();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), elements[i]);
        EXPECT_EQ(model().selection(), model().shot().annotations[i].id);
        EXPECT_TRUE(elements[i]->isChecked());
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(elements[0]);
    ASSERT_TRUE(accessible && accessible->actionInterface());
    const QStringList names = accessible->actionInterface()->actionNames();
    for (const QString& name : {QString("Delete"), QString("Duplicate"), QString("Edit in the Item panel")})
        EXPECT_TRUE(names.contains(name)) << names.join(", ").toStdString();
    const int steps = model().undoCount();
    accessible->actionInterface()->doAction("Duplicate");
    EXPECT_EQ(model().shot().annotations.size(), 4u);
    QAccessible::queryAccessibleInterface(canvas().markElements()[3])->actionInterface()->doAction("Delete");
    EXPECT_EQ(model().shot().annotations.size(), 3u);
    EXPECT_EQ(model().undoCount(), steps + 2);
    QAccessible::queryAccessibleInterface(canvas().markElements()[0])->actionInterface()->doAction("Edit in the Item panel");
    EXPECT_EQ(model().tab(), ShotEditorModel::Tab::item);
}

TEST_F(ShotCanvasTest, TheCanvasShowsExactlyWhatIsExported) {
    model().add(ShotAnnotation::arrow({0.1, 0.1}, {0.4, 0.5}, RGBAColor::coral()), ShotEditorModel::Select::no);
    model().add(ShotAnnotation::mark(Known::box, {0.5, 0.2, 0.3, 0.3}), ShotEditorModel::Select::no);
    model().add(ShotAnnotation::step({0.2, 0.8}, RGBAColor::coral()), ShotEditorModel::Select::no);
    model().add(ShotAnnotation::mark(Known::blur, {0.1, 0.2, 0.3, 0.08}), ShotEditorModel::Select::no);
    settle();
    model().exportShot(ShotImaging::ExportFormat::png, 1);
    const QString path = fixture.exportFolder + "/Settings page.png";
    ASSERT_TRUE(pumpUntil([&] { return model().message() && model().message()->startsWith("Exported"); }));
    const QImage exported = QImageReader(path).read().convertToFormat(QImage::Format_RGB32);
    const QImage shown = canvas().grab().toImage().copy(canvas().imageFrame()->toRect()).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), exported.size());
    EXPECT_EQ(shown, exported);
    EXPECT_EQ(model().preview()->convertToFormat(QImage::Format_RGB32), exported);
}

// A dragged mark is painted by the canvas at the pointer in the very frame of the move, over a
// preview that leaves it out, so the moves wait for no preview; once the drag ends and the next
// preview is in, the canvas shows the rendered picture again. At 100 % the mark the canvas paints
// is pixel for pixel the rendered one, redactions included.
TEST_F(ShotCanvasTest, ADraggedMarkIsPaintedUnderThePointerWithoutWaitingForAPreview) {
    const std::vector<ShotAnnotation> marks = {
        ShotAnnotation::mark(Known::box, {0.2, 0.2, 0.3, 0.3}),
        ShotAnnotation::arrow({0.2, 0.2}, {0.4, 0.5}, RGBAColor::coral()),
        ShotAnnotation::mark(Known::highlight, {0.2, 0.2, 0.3, 0.1}, RGBAColor::parse("#FFE066")),
        ShotAnnotation::mark(Known::blur, {0.2, 0.2, 0.3, 0.2}),
        ShotAnnotation::step({0.2, 0.2}, RGBAColor::coral()),
    };
    for (const ShotAnnotation& mark : marks) {
        SCOPED_TRACE(mark.kind.name().toStdString());
        model().add(mark, ShotEditorModel::Select::yes);
        settle();
        const QRect frame = canvas().imageFrame()->toRect();
        const auto shown = [&] { return canvas().grab().toImage().copy(frame).convertToFormat(QImage::Format_RGB32); };
        const QImage before = shown();
        // A press on the mark (a box's outline away from its handles, an arrow's middle, any other
        // mark's centre) and a first move, after which the preview is drawn once without it.
        const QPoint press = mark.kind == Known::box     ? at(0.2, 0.3)
                             : mark.kind == Known::arrow ? at(0.3, 0.35)
                                                         : canvas().markElements().back()->geometry().center();
        QTest::mousePress(&canvas(), Qt::LeftButton, {}, press);
        QTest::mouseMove(&canvas(), press + QPoint(6, 4));
        settle();
        int previews = 0;
        const auto counting = QObject::connect(&model(), &ShotEditorModel::previewChanged, [&previews] { ++previews; });
        for (int i = 2; i <= 10; ++i) QTest::mouseMove(&canvas(), press + QPoint(6 * i, 4 * i));
        EXPECT_FALSE(model().isRendering());
        const QImage live = shown(); // no event has run: only the canvas can have moved the mark
        QTest::mouseRelease(&canvas(), Qt::LeftButton, {}, press + QPoint(60, 40));
        settle();
        QObject::disconnect(counting);
        EXPECT_EQ(previews, 1); // after the release, with the mark back in
        EXPECT_FALSE(model().liveMark());
        EXPECT_NE(live, before);
        EXPECT_EQ(live, shown());
        const std::optional<QUuid> moved = model().selection();
        model().setSelection(std::nullopt); // the picture alone, without the selection's outline
        EXPECT_EQ(model().preview()->convertToFormat(QImage::Format_RGB32), shown());
        model().setSelection(moved);
        model().deleteSelection();
        settle();
    }
}

// Pictures of the window with marks, a selection and a label being typed, in two themes, for
// review by eye (written to the temporary folder's shoteditor-shots).
TEST_F(ShotCanvasTest, PicturesInTwoThemes) {
    model().add(ShotAnnotation::arrow({0.1, 0.15}, {0.35, 0.45}, RGBAColor::coral()), ShotEditorModel::Select::no);
    model().add(ShotAnnotation::mark(Known::box, {0.62, 0.2, 0.3, 0.55}), ShotEditorModel::Select::yes);
    for (const double x : {0.15, 0.3, 0.45}) model().add(ShotAnnotation::step({x, 0.8}, RGBAColor::coral()), ShotEditorModel::Select::no);
    model().add(ShotAnnotation::mark(Known::highlight, {0.08, 0.32, 0.3, 0.05}, RGBAColor::parse("#FFE066")), ShotEditorModel::Select::no);
    model().add(ShotAnnotation::mark(Known::blur, {0.08, 0.5, 0.3, 0.06}), ShotEditorModel::Select::no);
    model().setSelection(model().shot().annotations[1].id);
    model().setBackground(Background::solid(RGBAColor::parse("#5B3FD9")));
    settle();
    const QString folder = QDir::tempPath() + "/shoteditor-shots";
    QDir().mkpath(folder);
    for (const AppTheme theme : {AppTheme::midnight, AppTheme::retro}) {
        ThemeOptions options;
        options.theme = theme;
        ThemeContext::fix(window.get(), ResolvedTheme(options, false));
        model().setTool(ShotTool::text);
        QTest::mouseClick(&canvas(), Qt::LeftButton, {}, at(0.4, 0.1));
        QTest::keyClicks(canvas().textField(), "Click Save");
        QApplication::processEvents();
        const QImage picture = window->grab().toImage();
        ASSERT_FALSE(picture.isNull());
        EXPECT_TRUE(picture.save(folder + "/canvas-" + enumText(theme) + ".png"));
        QTest::keyClick(canvas().textField(), Qt::Key_Escape);
        model().undo(); // the label, typed afresh in the next theme
        model().setTool(ShotTool::crop);
        model().setCropDraft({0.1, 0.1, 0.7, 0.7});
        canvas().repaint();
        EXPECT_TRUE(window->grab().toImage().save(folder + "/crop-" + enumText(theme) + ".png"));
        model().cancelCrop();
        model().setSelection(model().shot().annotations[1].id);
    }
}

TEST(ShotEditorWindow, ClosingWithAFailedSaveAsksBeforeTheEditsGo) {
    ShotEditorFixture fixture;
    std::vector<QString> asked;
    bool answer = false;
    auto* window = new ShotEditorWindow(fixture.package, fixture.services(), {}, [&](QWidget*, const QString& reason) {
        asked.push_back(reason);
        return answer;
    });
    window->show();
    ASSERT_TRUE(pumpUntil([&] { return window->model().preview().has_value(); }));
    QPointer<ShotEditorWindow> alive(window);
    window->model().edit("Rename", ShotEditorModel::Merge::never, [](Shot& shot) { shot.title = "Mine"; });
    QFile::remove(fixture.shotFile());
    QDir(fixture.package).mkdir("shot.json"); // the save cannot write
    EXPECT_FALSE(window->close());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front(), "Saving “Mine” failed: The file “shot.json” couldn’t be opened because it isn’t a regular file.");
    EXPECT_FALSE(window->model().isClosed());
    EXPECT_TRUE(window->model().isDirty());
    answer = true;
    EXPECT_TRUE(window->close());
    pumpUntil([&] { return alive.isNull(); });
    EXPECT_TRUE(alive.isNull());
}

TEST(ShotCanvasBars, ZoomStepsFromTheLevelsAndAFitEstimate) {
    using Step = ShotCanvasBars::Step;
    const ShotLayout wide = ShotLayout::make({1800, 900}, 1, std::nullopt, std::nullopt, 1);
    struct Case {
        std::optional<double> zoom;
        std::optional<ShotLayout> layout;
        Step step;
        double expected;
    };
    for (const Case& c : {Case{4, std::nullopt, Step::in, 4}, Case{0.25, std::nullopt, Step::out, 0.25},
                          Case{1.2, std::nullopt, Step::in, 1.5}, Case{1.2, std::nullopt, Step::out, 1},
                          Case{1.005, std::nullopt, Step::out, 0.75}, Case{std::nullopt, wide, Step::in, 0.75},
                          Case{std::nullopt, wide, Step::out, 0.25}, Case{std::nullopt, std::nullopt, Step::in, 1.5},
                          Case{std::nullopt, std::nullopt, Step::out, 0.75}})
        EXPECT_EQ(ShotCanvasBars::steppedZoom(c.zoom, c.layout, c.step), c.expected) << c.zoom.value_or(-1);
}

TEST_F(ShotCanvasTest, TheBarsFollowTheToolAndTheZoom) {
    const auto shown = [&](const char* id) {
        auto* w = canvas().findChild<QWidget*>(id);
        return w && w->isVisible();
    };
    EXPECT_TRUE(shown("shot.toolOptions"));
    EXPECT_FALSE(shown("shot.blur.pixelate"));
    model().setTool(ShotTool::blur);
    EXPECT_TRUE(shown("shot.blur.pixelate"));
    EXPECT_FALSE(shown("shotEditor.lineWidth"));
    model().setTool(ShotTool::box);
    EXPECT_TRUE(shown("shotEditor.lineWidth"));
    EXPECT_FALSE(shown("shot.crop.apply"));
    model().setTool(ShotTool::crop);
    EXPECT_TRUE(shown("shot.crop.apply"));
    model().setCropDraft({0.2, 0.2, 0.5, 0.5});
    canvas().findChild<QAbstractButton*>("shot.crop.reset")->click();
    EXPECT_EQ(model().cropDraft(), NRect::unit);
    EXPECT_EQ(model().undoCount(), 0);
    canvas().findChild<QAbstractButton*>("shot.crop.cancel")->click();
    EXPECT_EQ(model().tool(), ShotTool::select);
    canvas().findChild<QAbstractButton*>("shotEditor.zoom.in")->click();
    EXPECT_EQ(model().zoom(), 1.5);
    EXPECT_EQ(canvas().findChild<QAbstractButton*>("shot.zoom.fit")->text(), "150%");
    EXPECT_EQ(canvas().imageFrame()->width(), 600);
    canvas().findChild<QAbstractButton*>("shot.zoom.fit")->click();
    EXPECT_FALSE(model().zoom());
    EXPECT_EQ(canvas().findChild<QLabel*>("shot.size")->text(), "400 × 250");
}

TEST(ShotCanvasGeometry, HitTestingHandlesAndFit) {
    ShotLayout layout = ShotLayout::make({1000, 800}, 1, std::nullopt, std::nullopt, 1);
    const ShotCanvasGeometry g(layout, 1);
    Shot shot;
    shot.annotations = {ShotAnnotation::mark(Known::box, {0.1, 0.1, 0.5, 0.5}), ShotAnnotation::mark(Known::other, {0, 0, 1, 1})};
    shot.annotations[1].kind = ShotAnnotation::Kind::other("sticker");
    // The box's band reaches 4 points outside its edge and 8 inside.
    EXPECT_FALSE(g.hitTest({94, 300}, shot));
    EXPECT_TRUE(g.hitTest({97, 300}, shot));
    EXPECT_TRUE(g.hitTest({107, 300}, shot));
    EXPECT_FALSE(g.hitTest({120, 300}, shot));
    // Handles grab within 7 points on each axis; the first listed wins on a small box.
    const QRectF frame(50, 50, 100, 40);
    EXPECT_EQ(ShotCanvasGeometry::handle({157, 77}, frame), ShotCanvasGeometry::Handle::right);
    EXPECT_FALSE(ShotCanvasGeometry::handle({157.5, 77}, frame));
    EXPECT_EQ(ShotCanvasGeometry::handle({55, 55}, QRectF(50, 50, 10, 10)), ShotCanvasGeometry::Handle::topLeft);
    EXPECT_DOUBLE_EQ(ShotCanvasGeometry::fitScale({1056, 796}, {2000, 1000}), 0.5);
    EXPECT_DOUBLE_EQ(ShotCanvasGeometry::fitScale({1280, 800}, {400, 300}), 1);
    EXPECT_LT(ShotCanvasGeometry::fitScale({40, 800}, {400, 300}), 0);
}

} // namespace
} // namespace vistrel
