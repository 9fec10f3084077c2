// The guide editor on the sample project: editing a step's text, crop and redactions as undoable
// edits, the list's merge and delete, the bar without a guide, the copies and the exports (which
// must open), and pictures of the sheet.

#include "SheetTestSupport.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/exporting/ExportQueue.h"
#include "Vistrel/studio/sheets/GuideCopyExport.h"
#include "Vistrel/studio/sheets/GuideEditorSheet.h"
#include "Vistrel/studio/sheets/GuideShotView.h"
#include "Vistrel/studio/sheets/GuideShots.h"
#include "Vistrel/studio/sheets/GuideStepDetail.h"
#include "Vistrel/studio/sheets/GuideSteps.h"
#include "Vistrel/studio/sheets/GuideTextField.h"

#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/StudioFixture.h"
#include "tests/support/QStringPrinter.h"

#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTimer>
#include <QMimeData>
#include <QTest>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

namespace vistrel {
namespace {

class GuideEditorSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        model = std::make_unique<EditorModel>(fixture.package);
        ASSERT_FALSE(model->document().loadError());
        const std::optional<Guide>& guide = model->document().project().guide;
        ASSERT_TRUE(guide && guide->steps.size() >= 2) << "the sample's clicks make a guide";
    }
    void TearDown() override {
        sheet.reset();
        queue.cancelAll();
        pumpUntil([&] { return queue.running().empty(); }, 60000);
        if (model) model->close();
    }

    GuideEditorSheet& open() {
        ExportSheet::Dialogs dialogs;
        dialogs.chooseFile = [this](QWidget*, const ExportSheet::Dialogs::Save& save) -> std::optional<QString> {
            proposed << save.proposedName;
            folders << save.folder;
            if (answers.isEmpty()) return std::nullopt;
            return QDir(output.path()).filePath(answers.takeFirst());
        };
        sheet = std::make_unique<GuideEditorSheet>(*model, &queue, nullptr, dialogs);
        sheet->setAttribute(Qt::WA_DontShowOnScreen);
        sheet->show();
        // Window shortcuts (Ctrl+Z) and the focus answer only in the active window.
        QApplication::setActiveWindow(sheet.get());
        QApplication::processEvents();
        return *sheet;
    }

    const Guide& guide() const { return *model->document().project().guide; }
    bool shotShown(GuideEditorSheet& s) {
        return pumpUntil([&] { return !s.detail()->shot()->image().isNull(); }, 30000);
    }

    StudioFixture fixture;
    std::unique_ptr<EditorModel> model;
    ExportQueue queue;
    QTemporaryDir output;
    QStringList answers;
    QStringList proposed;
    QStringList folders;
    std::unique_ptr<GuideEditorSheet> sheet;
};

TEST_F(GuideEditorSheetTest, EditsAStepsTextCropAndRedactionsAsUndoableSteps) {
    GuideEditorSheet& s = open();
    ASSERT_EQ(s.stepList()->currentRow(), 0) << "the first step is selected when the list comes on screen";
    ASSERT_EQ(s.detail()->step(), guide().steps[0].id);
    const std::size_t steps = model->document().undoStack().size();

    GuideTextField* instruction = s.detail()->instructionField();
    instruction->setFocus();
    instruction->selectAll();
    QTest::keyClicks(instruction, QStringLiteral("Press **Save**"));
    EXPECT_EQ(guide().steps[0].title, QStringLiteral("Press **Save**"));
    EXPECT_EQ(model->document().undoStack().size(), steps + 1) << "typing undoes as one step";
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Edit guide"));
    EXPECT_EQ(s.stepList()->item(0)->text().section(u'\n', 0, 0), QStringLiteral("Press Save"));
    s.detail()->detailField()->selectAll();
    QTest::keyClicks(s.detail()->detailField(), QStringLiteral("Use the toolbar."));
    EXPECT_EQ(guide().steps[0].detail, QStringLiteral("Use the toolbar."));

    ASSERT_TRUE(shotShown(s));
    const bool zoomed = guide().steps[0].zoomed;
    s.detail()->cropToggle()->click();
    EXPECT_EQ(guide().steps[0].zoomed, !zoomed);
    s.detail()->cropToggle()->click();
    ASSERT_EQ(guide().steps[0].zoomed, zoomed);

    // Redaction mode: a drag over the left half of the screenshot blurs that part of the frame.
    s.detail()->setRedacting(true);
    GuideShotView* shot = s.detail()->shot();
    const QRectF picture = shot->pictureRect();
    ASSERT_GT(picture.width(), 10);
    const std::size_t before = model->document().undoStack().size();
    // QTest reads the point (0, 0) as "the centre": start a pixel inside the corner.
    QTest::mousePress(shot, Qt::LeftButton, {}, (picture.topLeft() + QPointF(1, 1)).toPoint());
    QTest::mouseMove(shot, QPointF(picture.center().x(), picture.center().y()).toPoint());
    QTest::mouseMove(shot, QPointF(picture.center().x(), picture.bottom()).toPoint());
    QTest::mouseRelease(shot, Qt::LeftButton, {}, QPointF(picture.center().x(), picture.bottom()).toPoint());
    ASSERT_EQ(guide().steps[0].redactions.size(), 1u);
    EXPECT_EQ(model->document().undoStack().size(), before + 1);
    const NRect visible = GuideSteps::visibleRegion(guide().steps[0], model->document().project().capture.aspectRatio());
    const NRect drawn = guide().steps[0].redactions[0];
    EXPECT_NEAR(drawn.x, visible.x, 0.01);
    EXPECT_NEAR(drawn.width, visible.width / 2, 0.01);
    EXPECT_NEAR(drawn.height, visible.height, 0.01);

    // Escape leaves redaction mode first, then closes the sheet.
    QTest::keyClick(&s, Qt::Key_Escape);
    EXPECT_FALSE(s.detail()->redacting());
    EXPECT_TRUE(s.isVisible());
    QTest::keyClick(&s, Qt::Key_Escape);
    EXPECT_FALSE(s.isVisible());
}

// A step's highlight comes off with one undoable edit; at the sheet's own size the Crop and
// Redact row is in sight without scrolling.
TEST_F(GuideEditorSheetTest, TheHighlightComesOffAndTheCropRowIsInSight) {
    model->edits().editGuide(QStringLiteral("Edit guide"),
                             [](Guide& g) { g.steps[0].highlight = NRect{0.1, 0.1, 0.2, 0.05}; });
    GuideEditorSheet& s = open();
    ASSERT_EQ(s.detail()->step(), guide().steps[0].id);
    ASSERT_TRUE(shotShown(s));
    const auto inSight = [](QWidget* control) {
        return control->isVisible() && control->visibleRegion().boundingRect() == control->rect();
    };
    EXPECT_TRUE(inSight(s.detail()->cropToggle())) << "the crop toggle is below the fold";
    EXPECT_TRUE(inSight(s.detail()->redactButton()));
    VButton* remove = s.detail()->removeHighlightButton();
    ASSERT_TRUE(remove->isVisible());
    const std::size_t steps = model->document().undoStack().size();
    remove->click();
    EXPECT_FALSE(guide().steps[0].highlight);
    EXPECT_EQ(model->document().undoStack().size(), steps + 1);
    EXPECT_FALSE(remove->isVisible()) << "nothing left to remove";
    model->document().undo();
    EXPECT_EQ(guide().steps[0].highlight, (NRect{0.1, 0.1, 0.2, 0.05}));
    EXPECT_TRUE(remove->isVisible());
}

TEST_F(GuideEditorSheetTest, MergeAndDeleteFromTheListAndTheSelectionThatIsGone) {
    model->edits().editGuide(QStringLiteral("Edit guide"), [](Guide& g) {
        g.steps[0].detail = QStringLiteral("Pick a plan.");
        g.steps[1].title = QStringLiteral("Click **Save**");
        g.steps[1].detail = QStringLiteral("The form closes.");
    });
    GuideEditorSheet& s = open();
    const int count = int(guide().steps.size());
    s.mergeWithNext(0);
    ASSERT_EQ(int(guide().steps.size()), count - 1);
    EXPECT_EQ(guide().steps[0].detail, QStringLiteral("Pick a plan. Then Click **Save**. The form closes."))
        << "both steps' texts, bold label and all";
    EXPECT_EQ(s.stepList()->count(), count - 1);
    s.mergeWithNext(s.stepList()->count() - 1);
    EXPECT_EQ(int(guide().steps.size()), count - 1) << "the last step merges with nothing";

    const QUuid selected = guide().steps[0].id;
    s.deleteStep(0);
    EXPECT_EQ(GuideSteps::find(guide(), selected), nullptr);
    EXPECT_EQ(s.stepList()->currentRow(), -1) << "deleting the selected step selects none";
    model->document().undo();
    EXPECT_NE(GuideSteps::find(guide(), selected), nullptr);
}

// Every edit of the sheet undoes with Ctrl+Z inside it, also from its text fields (whose keystrokes
// are the project's edits), and redoes with Shift+Ctrl+Z; typing after an undo is a step of its own.
TEST_F(GuideEditorSheetTest, CtrlZInsideTheSheetUndoesEveryGuideEdit) {
    GuideEditorSheet& s = open();
    const Guide original = guide();
    s.stepList()->setFocus();
    s.mergeWithNext(0);
    ASSERT_NE(guide(), original);
    QTest::keyClick(s.stepList(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(guide(), original) << "the merge is undone from the list";
    QTest::keyClick(s.stepList(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(int(guide().steps.size()), int(original.steps.size()) - 1) << "and redone";
    QTest::keyClick(s.stepList(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(guide(), original);

    s.stepList()->setCurrentRow(0);
    GuideTextField* instruction = s.detail()->instructionField();
    instruction->setFocus();
    instruction->selectAll();
    QTest::keyClicks(instruction, QStringLiteral("Press Save"));
    ASSERT_EQ(guide().steps[0].title, QStringLiteral("Press Save"));
    QTest::keyClick(instruction, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(guide(), original) << "the typing is undone from the field itself";
    EXPECT_EQ(instruction->markup(), original.steps[0].title);
    QTest::keyClicks(instruction, QStringLiteral("!"));
    QTest::keyClick(instruction, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(guide(), original) << "typing right after an undo is a step of its own";

    QTest::keyClicks(s.titleField(), QStringLiteral(" 2"));
    ASSERT_NE(guide().title, original.title);
    QTest::keyClick(s.titleField(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(guide().title, original.title);
}

// The step's fields show its labels bold, not between asterisks, and what is typed keeps them.
TEST_F(GuideEditorSheetTest, TheFieldsShowBoldLabelsAndKeepTheirMarkup) {
    model->edits().editGuide(QStringLiteral("Edit guide"), [](Guide& g) {
        g.steps[0].title = QStringLiteral("Click the **Customer name** field");
        g.steps[0].detail = QStringLiteral("Then **Save**.");
    });
    GuideEditorSheet& s = open();
    GuideTextField* instruction = s.detail()->instructionField();
    EXPECT_EQ(instruction->toPlainText(), QStringLiteral("Click the Customer name field"));
    EXPECT_EQ(s.detail()->detailField()->toPlainText(), QStringLiteral("Then Save."));
    QTextCursor cursor(instruction->document());
    cursor.setPosition(12); // inside "Customer"
    EXPECT_TRUE(cursor.charFormat().fontWeight() > QFont::Normal);
    cursor.setPosition(5);
    EXPECT_FALSE(cursor.charFormat().fontWeight() > QFont::Normal);

    instruction->setFocus();
    cursor.setPosition(23); // after "Customer name"
    instruction->setTextCursor(cursor);
    QTest::keyClicks(instruction, QStringLiteral("s"));
    EXPECT_EQ(guide().steps[0].title, QStringLiteral("Click the **Customer names** field"));
    instruction->moveCursor(QTextCursor::End);
    QTest::keyClicks(instruction, QStringLiteral(" now"));
    EXPECT_EQ(guide().steps[0].title, QStringLiteral("Click the **Customer names** field now"));
}

// "Rebuild from clicks" asks before it replaces the writer's changes, counting every one (edits,
// deletions, merges, moves), keeps the guide's title and undoes as one step.
TEST_F(GuideEditorSheetTest, RebuildingAsksFirstKeepsTheTitleAndUndoesAsOneStep) {
    GuideEditorSheet& s = open();
    const Guide built = guide();
    model->edits().editGuide(QStringLiteral("Edit guide"), [](Guide& g) {
        g.title = QStringLiteral("Send your first invoice");
        g.steps[0].title = QStringLiteral("Press **Save**");
        g.steps[1].detail = QStringLiteral("Wait for the tick.");
    });
    const Guide edited = guide();
    EXPECT_EQ(GuideSteps::lostChanges(edited, built), 2);
    ASSERT_GE(built.steps.size(), 4u);
    const struct {
        const char* why;
        std::function<void(Guide&)> change;
        int changes;
    } cases[] = {
        {"nothing", [](Guide&) {}, 0},
        {"a deletion", [](Guide& g) { g.steps.erase(g.steps.begin() + 1); }, 1},
        {"a merge: one step changed, one gone", [](Guide& g) { GuideSteps::mergeWithNext(g, 0); }, 2},
        {"the last step moved first", [](Guide& g) { GuideSteps::move(g, int(g.steps.size()) - 1, 0); }, 1},
        {"two steps swapped", [](Guide& g) { GuideSteps::move(g, 0, 1); }, 1},
        {"an edit, a deletion and a move",
         [](Guide& g) {
             g.steps[0].title = QStringLiteral("Press **Save**");
             g.steps.pop_back();
             GuideSteps::move(g, 2, 1);
         },
         3},
    };
    for (const auto& c : cases) {
        Guide changed = built;
        c.change(changed);
        EXPECT_EQ(GuideSteps::lostChanges(changed, built), c.changes) << c.why;
    }
    // Steps sent from shots stay through a rebuild, so a rebuild loses none of them; nor does a
    // step kept before the builder noted roles differ from its rebuilt self.
    Guide withShot = built;
    withShot.steps.push_back(GuideStep(9, std::nullopt, std::nullopt, "Step 1", ""));
    withShot.steps.back().image = QStringLiteral("guide-shots/A.png");
    for (GuideStep& step : withShot.steps) step.control.reset();
    EXPECT_EQ(GuideSteps::lostChanges(withShot, built), 0);

    QString asked;
    const auto answer = [&asked](const QString& button) {
        QTimer::singleShot(0, [&asked, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            asked = box->text() + u' ' + box->informativeText();
            for (QAbstractButton* b : box->buttons())
                if (QString(b->text()).remove(u'&') == button) b->click();
        });
    };
    answer(QStringLiteral("Cancel"));
    s.rebuild(GuideJob::Wording::asClicked);
    EXPECT_EQ(asked, QStringLiteral("Rebuild the guide from the clicks? Your 2 changes to the steps will be replaced."));
    EXPECT_EQ(guide(), edited) << "cancelled: nothing changes";
    EXPECT_FALSE(model->jobs().busy());

    const std::size_t steps = model->document().undoStack().size();
    answer(QStringLiteral("Rebuild"));
    s.rebuild(GuideJob::Wording::asClicked);
    ASSERT_TRUE(pumpUntil([&] { return !model->jobs().busy() && guide().steps.size() == built.steps.size() &&
                                       guide().steps[0].title == built.steps[0].title; },
                          60000));
    EXPECT_EQ(guide().title, edited.title) << "the writer's title stays";
    EXPECT_EQ(guide().steps[1].detail, built.steps[1].detail);
    EXPECT_EQ(model->document().undoStack().size(), steps + 1);
    model->document().undo();
    EXPECT_EQ(guide(), edited) << "one undo brings every edit back";

    // Nothing edited: no question.
    model->edits().editGuide(QStringLiteral("Edit guide"), [&built](Guide& g) { g.steps = built.steps; });
    asked.clear();
    answer(QStringLiteral("Cancel"));
    s.rebuild(GuideJob::Wording::asClicked);
    EXPECT_TRUE(asked.isEmpty()) << asked.toStdString();
    ASSERT_TRUE(pumpUntil([&] { return !model->jobs().busy(); }, 60000));
}

// Return presses the focused button; "Done" takes it only when no other button has the focus.
TEST_F(GuideEditorSheetTest, ReturnOnAFocusedButtonPressesThatButtonNotDone) {
    GuideEditorSheet& s = open();
    auto* exportButton = [&]() -> QAbstractButton* {
        for (QAbstractButton* b : s.bar()->findChildren<QAbstractButton*>())
            if (b->text() == QStringLiteral("Export")) return b;
        return nullptr;
    }();
    ASSERT_TRUE(exportButton);
    auto* menu = s.findChild<QMenu*>(QStringLiteral("guide.exportMenu"));
    ASSERT_TRUE(menu);
    exportButton->setFocus();
    ASSERT_TRUE(exportButton->hasFocus());
    QTest::keyClick(exportButton, Qt::Key_Return);
    EXPECT_TRUE(s.isVisible()) << "Return on Export closed the sheet";
    EXPECT_TRUE(pumpUntil([&] { return menu->isVisible(); }, 5000)) << "Return on Export opened no menu";
    menu->close();

    s.stepList()->setFocus();
    QTest::keyClick(s.stepList(), Qt::Key_Return);
    EXPECT_FALSE(s.isVisible()) << "Return on the list is the sheet's default: Done";
}

// The whole road through the sheet with the keyboard alone: Tab to a step, rewrite it, undo,
// merge it through the Menu key, export a PDF from the Export menu, and leave with Return.
TEST_F(GuideEditorSheetTest, TheGuideEditorRoadByKeyboardAlone) {
    GuideEditorSheet& s = open();
    const Guide original = guide();
    const auto press = [&s](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = s.focusWidget();
        ASSERT_TRUE(focus) << "nothing has the focus";
        QTest::keyClick(focus, key, modifiers);
        QApplication::processEvents();
    };
    const auto tabTo = [&](const std::function<bool(QWidget*)>& wanted, const char* what) {
        for (int i = 0; i < 60; ++i) {
            if (s.focusWidget() && wanted(s.focusWidget())) return true;
            press(Qt::Key_Tab);
        }
        ADD_FAILURE() << "Tab never reached " << what;
        return false;
    };
    const auto is = [](QWidget* target) { return [target](QWidget* w) { return w == target; }; };
    const auto button = [&s](const QString& text) {
        return [&s, text](QWidget* w) {
            auto* b = qobject_cast<QAbstractButton*>(w);
            return b && b->text() == text && s.bar()->isAncestorOf(b);
        };
    };
    s.titleField()->setFocus();

    ASSERT_TRUE(tabTo(is(s.stepList()), "the step list"));
    press(Qt::Key_Down);
    ASSERT_EQ(s.stepList()->currentRow(), 1);
    ASSERT_TRUE(tabTo(is(s.detail()->instructionField()), "the instruction"));
    press(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(s.focusWidget(), QStringLiteral("Click **Next**"));
    EXPECT_EQ(guide().steps[1].title, QStringLiteral("Click **Next**"));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(guide(), original) << "Ctrl+Z in the field";

    ASSERT_TRUE(tabTo(is(s.stepList()), "the step list again"));
    // Shift+F10 (or the Menu key) opens the step's menu; its first item merges the step with the next.
    QTimer::singleShot(0, [] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        }
    });
    press(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(pumpUntil([&] { return guide().steps.size() + 1 == original.steps.size(); }, 5000))
        << "the Menu key merged nothing";
    EXPECT_EQ(guide().steps[1].detail.isEmpty(), false);

    answers << QStringLiteral("road.pdf");
    ASSERT_TRUE(tabTo(button(QStringLiteral("Export")), "Export"));
    press(Qt::Key_Return);
    auto* menu = s.findChild<QMenu*>(QStringLiteral("guide.exportMenu"));
    ASSERT_TRUE(pumpUntil([&] { return menu->isVisible(); }, 5000)) << "Return on Export opened no menu";
    EXPECT_TRUE(s.isVisible());
    for (int i = 0; i < 3; ++i) QTest::keyClick(menu, Qt::Key_Down); // Markdown folder, HTML page, PDF
    QTest::keyClick(menu, Qt::Key_Return);
    ASSERT_TRUE(pumpUntil([&] { return !queue.jobs().empty(); }, 5000)) << "no export was queued";
    EXPECT_TRUE(queue.jobs().front().title.endsWith(QStringLiteral("(PDF)")));
    EXPECT_TRUE(s.isVisible()) << "exporting leaves the sheet open";

    ASSERT_TRUE(tabTo(button(QStringLiteral("Done")), "Done"));
    press(Qt::Key_Return);
    EXPECT_FALSE(s.isVisible());
    ASSERT_TRUE(pumpUntil([&] { return queue.running().empty(); }, 120000));
    EXPECT_TRUE(QFile::exists(QDir(output.path()).filePath(QStringLiteral("road.pdf"))));
}

// The save dialog opens in the user's Documents (or home), never where the app was started, then
// in the folder of the last guide export.
TEST_F(GuideEditorSheetTest, TheSaveDialogStartsInDocumentsThenInTheLastFolderUsed) {
    GuideEditorSheet& s = open();
    standardSettingsSuite()->remove(GuideCopyExport::lastFolderKey);
    s.commands().exportGuide(GuideRenderer::Format::pdf, &s);
    ASSERT_EQ(folders.size(), 1);
    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    ASSERT_FALSE(documents.isEmpty());
    EXPECT_EQ(QDir(folders[0]), QDir(documents.front())) << "made if missing";
    EXPECT_NE(QDir(folders[0]), QDir(QDir::currentPath()));

    answers << QStringLiteral("guide.pdf");
    s.commands().exportGuide(GuideRenderer::Format::pdf, &s);
    s.commands().exportGuide(GuideRenderer::Format::html, &s);
    ASSERT_EQ(folders.size(), 3);
    EXPECT_EQ(QDir(folders[2]), QDir(output.path()));
}

TEST_F(GuideEditorSheetTest, WithoutAGuideTheBarWaitsAndTypingATitleMakesOne) {
    model->document().edit(QStringLiteral("Drop guide"), [](Project& p) { p.guide.reset(); });
    const std::size_t base = model->document().undoStack().size();
    GuideEditorSheet& s = open();
    EXPECT_FALSE(s.bar()->isEnabled());
    EXPECT_TRUE(s.titleField()->text().isEmpty());
    s.commands().copyMarkdown();
    EXPECT_FALSE(model->session().message()) << "no guide: nothing is copied";
    QTest::keyClicks(s.titleField(), QStringLiteral("How to share"));
    ASSERT_TRUE(model->document().project().guide);
    EXPECT_EQ(guide().title, QStringLiteral("How to share"));
    EXPECT_TRUE(guide().steps.empty());
    EXPECT_TRUE(s.bar()->isEnabled());
    s.commands().addStepAtPlayhead();
    s.commands().addStepAtPlayhead();
    EXPECT_EQ(guide().steps.size(), 2u);
    EXPECT_EQ(model->document().undoStack().size(), base + 3) << "the title, and one step per added step";
}

// A take without clicks offers no build from clicks: the page says why there are none (a desktop
// that let no input device be read, or none made) and makes steps from shots.
TEST_F(GuideEditorSheetTest, ATakeWithoutClicksSaysWhyAndMakesStepsFromShots) {
    const struct {
        const char* name;
        bool unreadable;
        QString title;
        QString says;
    } cases[] = {
        {"the desktop hid the input devices", true, QStringLiteral("This recording has no clicks"),
         QStringLiteral("sudo usermod -aG input $USER")},
        {"no clicks were made", false, QStringLiteral("No clicks in this recording"),
         QStringLiteral("this one has none")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sheet.reset();
        model->close();
        const ProjectPackage package(fixture.package);
        Project project = package.load();
        project.guide.reset();
        InputLog log = package.loadInputLog(project);
        log.clicks.clear();
        log.keys.clear();
        log.pressesUnreadable = c.unreadable;
        package.saveInputLog(log, project);
        package.save(project);
        model = std::make_unique<EditorModel>(fixture.package);
        ASSERT_EQ(model->document().log().pressesUnreadable, c.unreadable) << "the log keeps why it has no clicks";
        GuideEditorSheet& s = open();
        auto* title = s.findChild<VLabel*>(QStringLiteral("guide.emptyTitle"));
        auto* text = s.findChild<VLabel*>(QStringLiteral("guide.emptyText"));
        auto* build = s.findChild<QAbstractButton*>(QStringLiteral("guide.build"));
        auto* add = s.findChild<QAbstractButton*>(QStringLiteral("guide.addFromShot"));
        ASSERT_TRUE(title && text && build && add);
        EXPECT_EQ(title->text(), c.title);
        EXPECT_TRUE(text->text().contains(c.says)) << text->text().toStdString();
        EXPECT_TRUE(text->text().contains(QStringLiteral("Add step at playhead"))) << text->text().toStdString();
        EXPECT_FALSE(build->isVisibleTo(&s)) << "no build that would make nothing";
        ASSERT_TRUE(add->isVisibleTo(&s));
        EXPECT_TRUE(SheetTestSupport::saveInTwoThemes(
            &s, c.unreadable ? QStringLiteral("guide-editor-unreadable-presses") : QStringLiteral("guide-editor-no-clicks"),
            1060));
        add->click();
        ASSERT_TRUE(model->document().project().guide);
        EXPECT_EQ(guide().steps.size(), 1u);
        EXPECT_EQ(s.stepList()->count(), 1);
    }
}

TEST_F(GuideEditorSheetTest, CopiesMarkdownAndExportsPagesAndAPdfThatOpen) {
    GuideEditorSheet& s = open();
    const QString title = guide().title;
    s.commands().copyMarkdown();
    const QString markdown = QApplication::clipboard()->text();
    EXPECT_TRUE(markdown.startsWith(QStringLiteral("# ") + title)) << markdown.toStdString();
    EXPECT_FALSE(markdown.contains(QStringLiteral("](images/")));
    EXPECT_EQ(model->session().message(),
              QStringLiteral("Guide copied as Markdown (without images — export a folder to include them)."));

    s.commands().copyRichHTML();
    ASSERT_TRUE(pumpUntil([] { return QApplication::clipboard()->mimeData()->hasHtml(); }, 60000));
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->html().contains(QStringLiteral("data:image/jpeg;base64,")));
    EXPECT_EQ(QApplication::clipboard()->text(), markdown);

    using Format = GuideRenderer::Format;
    answers << QStringLiteral("guide.html") << QStringLiteral("demo.html") << QStringLiteral("guide.pdf")
            << QStringLiteral("folder.md");
    for (const Format format : {Format::html, Format::interactive, Format::pdf, Format::markdown})
        s.commands().exportGuide(format, &s);
    EXPECT_EQ(proposed, (QStringList{title + ".html", title + " demo.html", title + ".pdf", title}));
    ASSERT_EQ(queue.jobs().size(), 4u);
    auto* exports = s.findChild<QWidget*>(QStringLiteral("exports.panel"));
    ASSERT_TRUE(exports);
    EXPECT_TRUE(pumpUntil([&] { return exports->isVisible(); }, 5000)) << "the export list shows over the sheet";
    EXPECT_EQ(queue.jobs().back().title, QStringLiteral("Guide — %1 (HTML)").arg(title));
    EXPECT_EQ(queue.jobs().front().title, QStringLiteral("Guide — %1 (MARKDOWN)").arg(title));
    ASSERT_TRUE(pumpUntil([&] { return queue.running().empty(); }, 180000));
    for (const ExportQueue::Job& job : queue.jobs())
        ASSERT_EQ(job.status, ExportQueue::Job::Status::done) << job.title.toStdString() << job.failure.toStdString();

    const QDir out(output.path());
    QFile html(out.filePath("guide.html"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    EXPECT_TRUE(html.readAll().contains("<img"));
    EXPECT_TRUE(QFile::exists(out.filePath("folder/guide.md")));
    EXPECT_TRUE(QFile::exists(out.filePath("folder/images/step-01.png")));

    if (const auto pdf = SheetTestSupport::runIfInstalled({"pdfinfo"}, {out.filePath("guide.pdf")})) {
        EXPECT_EQ(pdf->exitCode, 0) << pdf->output.toStdString();
        EXPECT_TRUE(pdf->output.contains(QStringLiteral("Pages:"))) << pdf->output.toStdString();
    } else {
        ADD_FAILURE() << "pdfinfo (poppler-utils) is missing: run make deps";
    }

    // The interactive guide loads in a headless browser without script errors. The browser is kept
    // off the network and from a profile of its own; its sandbox cannot start as root.
    QTemporaryDir profile;
    QStringList arguments = {"--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                             "--disable-background-networking", "--disable-component-update", "--disable-sync",
                             "--user-data-dir=" + profile.path(), "--enable-logging=stderr", "--v=0", "--dump-dom",
                             QUrl::fromLocalFile(out.filePath("demo.html")).toString()};
    if (::geteuid() == 0) arguments.prepend(QStringLiteral("--no-sandbox"));
    const auto browser =
        SheetTestSupport::runIfInstalled({"chromium", "chromium-browser", "google-chrome"}, arguments);
    if (!browser) {
        std::cout << "[ SKIPPED  ] the interactive guide's browser check: no Chromium on this computer\n";
    } else {
        EXPECT_EQ(browser->exitCode, 0) << browser->output.toStdString();
        EXPECT_FALSE(browser->output.contains(QStringLiteral("Uncaught"))) << browser->output.toStdString();
    }
}

TEST_F(GuideEditorSheetTest, PicturesInTwoThemes) {
    GuideEditorSheet& s = open();
    ASSERT_TRUE(shotShown(s));
    ASSERT_TRUE(pumpUntil([&] { return !s.shots().busy(); }, 60000));
    QApplication::processEvents();
    EXPECT_TRUE(SheetTestSupport::saveInTwoThemes(&s, QStringLiteral("guide-editor"), 1060));
    s.detail()->setRedacting(true);
    EXPECT_TRUE(SheetTestSupport::saveInTwoThemes(&s, QStringLiteral("guide-editor-redacting"), 1060));

    model->document().edit(QStringLiteral("Empty guide"), [](Project& p) { p.guide->steps.clear(); });
    EXPECT_TRUE(SheetTestSupport::saveInTwoThemes(&s, QStringLiteral("guide-editor-empty"), 1060));
}

} // namespace
} // namespace vistrel
