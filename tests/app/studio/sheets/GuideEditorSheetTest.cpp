// The guide editor on the sample project: editing a step's text, crop and redactions as undoable
// edits, the list's merge and delete, the bar without a guide, the copies and the exports (which
// must open), and pictures of the sheet.

#include "SheetTestSupport.h"

#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/exporting/ExportQueue.h"
#include "Vistrel/studio/sheets/GuideCopyExport.h"
#include "Vistrel/studio/sheets/GuideEditorSheet.h"
#include "Vistrel/studio/sheets/GuideShotView.h"
#include "Vistrel/studio/sheets/GuideShots.h"
#include "Vistrel/studio/sheets/GuideStepDetail.h"
#include "Vistrel/studio/sheets/GuideSteps.h"

#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/StudioFixture.h"
#include "tests/support/QStringPrinter.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include <QTemporaryDir>

#include <gtest/gtest.h>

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
            if (answers.isEmpty()) return std::nullopt;
            return QDir(output.path()).filePath(answers.takeFirst());
        };
        sheet = std::make_unique<GuideEditorSheet>(*model, &queue, nullptr, dialogs);
        sheet->setAttribute(Qt::WA_DontShowOnScreen);
        sheet->show();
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
    std::unique_ptr<GuideEditorSheet> sheet;
};

TEST_F(GuideEditorSheetTest, EditsAStepsTextCropAndRedactionsAsUndoableSteps) {
    GuideEditorSheet& s = open();
    ASSERT_EQ(s.stepList()->currentRow(), 0) << "the first step is selected when the list comes on screen";
    ASSERT_EQ(s.detail()->step(), guide().steps[0].id);
    const std::size_t steps = model->document().undoStack().size();

    QPlainTextEdit* instruction = s.detail()->instructionField();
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

TEST_F(GuideEditorSheetTest, MergeAndDeleteFromTheListAndTheSelectionThatIsGone) {
    GuideEditorSheet& s = open();
    const int count = int(guide().steps.size());
    const QString nextTitle = guide().steps[1].title;
    s.mergeWithNext(0);
    ASSERT_EQ(int(guide().steps.size()), count - 1);
    EXPECT_TRUE(guide().steps[0].detail.endsWith(QString(nextTitle).remove(QStringLiteral("**"))));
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
