#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/exporting/ExportAllBatch.h"
#include "Vistrel/exporting/ExportAllSheet.h"
#include "Vistrel/exporting/ExportBranding.h"
#include "Vistrel/exporting/ExportJobs.h"
#include "Vistrel/exporting/ExportKit.h"
#include "Vistrel/exporting/ExportNaming.h"
#include "Vistrel/exporting/ExportPreview.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/exporting/ExportQueue.h"
#include "Vistrel/exporting/ExportQueueView.h"
#include "Vistrel/exporting/ExportSettingsColumn.h"
#include "Vistrel/exporting/ExportSheet.h"
#include "Vistrel/exporting/ExportTexts.h"
#include "Vistrel/platform/testing/FakeFileReveal.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/window/StudioWindow.h"
#include "Render/export/ExportDestination.h"
#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/project/ProjectPackage.h"

#include "HeldWork.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/StudioFixture.h"
#include "tests/app/studio/StudioScreens.h"
#include "tests/support/MediaProbe.h"
#include "tests/support/QStringPrinter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QJsonObject>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// The sample project in a package, opened in an editor model, with a queue and a folder for the
// exported files. The sheets' dialogs answer from `answers`.
class ExportSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Project project = ProjectPackage(fixture.package).load();
        project.captionTranslations = std::vector<CaptionTranslation>{
            {QStringLiteral("fr"), {{0.5, 2, QStringLiteral("Bonjour")}, {2.5, 4, QStringLiteral("Et voilà")}}}};
        ProjectPackage(fixture.package).save(project);
        model = std::make_unique<EditorModel>(fixture.package);
        ASSERT_FALSE(model->document().loadError());
    }
    void TearDown() override {
        queue.cancelAll();
        pumpUntil([&] { return queue.running().empty(); }, 60000);
        if (model) model->close();
    }

    ExportSheet::Dialogs dialogs() {
        ExportSheet::Dialogs d;
        d.chooseFile = [this](QWidget*, const ExportSheet::Dialogs::Save& save) -> std::optional<QString> {
            proposed << save.proposedName;
            folders << save.folder;
            if (answers.isEmpty()) return std::nullopt;
            return QDir(output.path()).filePath(answers.takeFirst());
        };
        d.confirmReplace = [this](QWidget*, const QString& question, const QStringList& names) {
            questions << question + u'|' + names.join(u',');
            return replace;
        };
        return d;
    }

    std::unique_ptr<ExportSheet> sheet(ExportChoice::Start start = ExportChoice::Start::standard) {
        auto made = std::make_unique<ExportSheet>(*model, queue, start, nullptr, dialogs());
        made->setAttribute(Qt::WA_DontShowOnScreen);
        made->show();
        QApplication::processEvents();
        return made;
    }

    static ExportSettings small(ExportSettings::Format format = ExportSettings::Format::mp4) {
        ExportSettings settings(format, ExportSettings::Codec::h264, 144, 30);
        settings.gifWidth = 160;
        settings.gifFrameRate = 10;
        return settings;
    }

    QStringList outputFiles() const {
        return QDir(output.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    StudioFixture fixture;
    std::unique_ptr<EditorModel> model;
    ExportQueue queue;
    QTemporaryDir output;
    QStringList answers;
    QStringList proposed;
    QStringList folders;
    QStringList questions;
    bool replace = true;
};

// The save panel opens where the last export went, or in the Videos folder (never the home folder
// unless there is none) when there was no export yet or that folder is gone.
TEST_F(ExportSheetTest, TheSavePanelOpensInTheExportFolder) {
    const std::optional<QString> saved = standardSettingsSuite()->text(ExportSheet::lastDirectoryKey);
    const QStringList movies = QStandardPaths::standardLocations(QStandardPaths::MoviesLocation);
    const QString videos = movies.isEmpty() ? QDir::homePath() : movies.front();
    const QString gone = QDir(output.path()).filePath(QStringLiteral("removed"));
    const struct {
        const char* what;
        std::optional<QString> last;
        QString opened;
    } cases[] = {{"no export yet", std::nullopt, videos},
                 {"the last export's folder", output.path(), output.path()},
                 {"that folder was removed", gone, videos}};
    auto export_ = sheet();
    export_->choice().setSettings(small());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.last) standardSettingsSuite()->setText(ExportSheet::lastDirectoryKey, *c.last);
        else standardSettingsSuite()->remove(ExportSheet::lastDirectoryKey);
        folders.clear();
        export_->startExport(); // the panel is cancelled
        EXPECT_EQ(folders, QStringList{c.opened});
    }
    if (saved) standardSettingsSuite()->setText(ExportSheet::lastDirectoryKey, *saved);
    else standardSettingsSuite()->remove(ExportSheet::lastDirectoryKey);
}

// Captions are documents: their save dialog starts in the documents folder (made if missing),
// then where the last document went, while videos keep to their own last folder.
TEST_F(ExportSheetTest, EachKindOfFileStartsInItsOwnFolder) {
    const std::optional<QString> videosSaved = standardSettingsSuite()->text(ExportSheet::lastDirectoryKey);
    const std::optional<QString> documentsSaved = standardSettingsSuite()->text(ExportAllBatch::lastDocumentsKey);
    standardSettingsSuite()->remove(ExportAllBatch::lastDocumentsKey);
    const QStringList documents = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    ASSERT_FALSE(documents.isEmpty());
    const QString videos = QDir(output.path()).filePath(QStringLiteral("clips"));
    ASSERT_TRUE(QDir().mkpath(videos));
    standardSettingsSuite()->setText(ExportSheet::lastDirectoryKey, videos);
    auto export_ = sheet();
    export_->choice().setSettings(small());

    folders.clear();
    export_->saveCaptions(false, std::nullopt); // cancelled
    ASSERT_EQ(folders.size(), 1);
    EXPECT_EQ(QDir(folders[0]), QDir(documents.front()));
    EXPECT_TRUE(QFileInfo(documents.front()).isDir()) << "the documents folder was not made";

    answers << QStringLiteral("Sample.srt");
    export_->saveCaptions(false, std::nullopt);
    export_->saveCaptions(false, std::nullopt);
    export_->startExport();
    ASSERT_EQ(folders.size(), 4);
    EXPECT_EQ(QDir(folders[2]), QDir(output.path())) << "the next document starts where the last one went";
    EXPECT_EQ(QDir(folders[3]), QDir(videos)) << "a video starts in the videos' own last folder";

    for (const auto& [key, saved] : {std::pair{ExportSheet::lastDirectoryKey, videosSaved},
                                     std::pair{ExportAllBatch::lastDocumentsKey, documentsSaved}}) {
        if (saved) standardSettingsSuite()->setText(key, *saved);
        else standardSettingsSuite()->remove(key);
    }
}

TEST_F(ExportSheetTest, StartingAskForTheFileQueuesTheExportAndRemembersTheFolder) {
    auto export_ = sheet();
    export_->choice().setSettings(small());
    answers << QStringLiteral("Sample clip.mp4");
    export_->startExport();
    EXPECT_EQ(proposed, QStringList{ExportNaming::proposedName(model->document().project(), model->document().project().currentVersion(),
                                                                ExportSettings::Format::mp4)});
    ASSERT_EQ(queue.jobs().size(), 1u);
    EXPECT_EQ(queue.jobs().front().title, QStringLiteral("Sample clip.mp4"));
    EXPECT_FALSE(queue.jobs().front().batch);
    EXPECT_EQ(standardSettingsSuite()->text(ExportSheet::lastDirectoryKey), QDir::cleanPath(output.path()));
    ASSERT_TRUE(pumpUntil([&] { return queue.running().empty(); }, 120000));
    ASSERT_EQ(queue.jobs().front().status, ExportQueue::Job::Status::done) << queue.jobs().front().failure.toStdString();
    EXPECT_EQ(outputFiles(), QStringList{QStringLiteral("Sample clip.mp4")});
    if (const std::optional<MediaProbe> probe = MediaProbe::read(QDir(output.path()).filePath("Sample clip.mp4"))) {
        ASSERT_TRUE(probe->stream(QStringLiteral("video")));
        EXPECT_EQ(probe->stream(QStringLiteral("video"))->codecName, QStringLiteral("h264"));
        EXPECT_EQ(probe->stream(QStringLiteral("video"))->height, 144);
        EXPECT_NEAR(probe->durationSeconds, export_->choice().outputDuration(), 0.1);
    }
}

TEST_F(ExportSheetTest, ACancelledDialogQueuesNothingAndKeepsTheSheetOpen) {
    auto export_ = sheet();
    export_->startExport();
    EXPECT_TRUE(queue.jobs().empty());
    EXPECT_TRUE(export_->isVisible());
}

TEST_F(ExportSheetTest, APresetForAnotherShapeProposesThatShapesName) {
    model->document().edit(QStringLiteral("Add version"), EditorDocument::noFlags,
                [](Project& p) { p.addVersion(AspectRatio::r9x16, Project::VersionSelection::keepCurrent); });
    auto export_ = sheet();
    export_->choice().choosePreset(QStringLiteral("LinkedIn")); // 1:1, and the project has no 1:1 version
    export_->startExport();                                      // the panel is cancelled
    const QString base = ExportNaming::baseName(model->document().project());
    EXPECT_EQ(proposed, QStringList{base + QStringLiteral(" 1x1.mp4")});
}

TEST_F(ExportSheetTest, AllVersionsAskBeforeReplacingAndQueueOneFilePerVersion) {
    model->document().edit(QStringLiteral("Add version"), EditorDocument::noFlags,
                [](Project& p) { p.addVersion(AspectRatio::r9x16, Project::VersionSelection::keepCurrent); });
    auto export_ = sheet();
    export_->choice().chooseAllVersions();
    export_->choice().setSettings(small(ExportSettings::Format::gif));
    QFile(QDir(output.path()).filePath(QStringLiteral("Launch 9x16.gif"))).open(QIODevice::WriteOnly);
    replace = false;
    answers << QStringLiteral("Launch.GIF");
    export_->startExport();
    EXPECT_EQ(questions, QStringList{QStringLiteral("Replace 1 existing file?|Launch 9x16.gif")});
    EXPECT_TRUE(queue.jobs().empty());

    replace = true;
    answers << QStringLiteral("Launch.GIF");
    export_->startExport();
    ASSERT_EQ(queue.jobs().size(), 2u);
    EXPECT_EQ(queue.jobs()[1].title, QStringLiteral("Launch 16x9.gif"));
    EXPECT_EQ(queue.jobs()[0].title, QStringLiteral("Launch 9x16.gif"));
    ASSERT_TRUE(pumpUntil([&] { return queue.running().empty(); }, 120000));
    for (const ExportQueue::Job& job : queue.jobs())
        EXPECT_EQ(job.status, ExportQueue::Job::Status::done) << job.failure.toStdString();
    EXPECT_EQ(outputFiles(), (QStringList{"Launch 16x9.gif", "Launch 9x16.gif"}));
}

TEST_F(ExportSheetTest, BrandingTheExportAllCopiesAddsCardsToTheFilesButNotToTheProject) {
    ExportAllSheet::Dialogs none;
    ExportAllSheet all(*model, queue, nullptr, false, nullptr, none);
    const double plain = all.planDuration();
    const QJsonObject before = model->document().project().toJson();
    all.setBrandIt(true);
    // The title and end cards' holds lengthen every file.
    EXPECT_GT(all.planDuration(), plain + 1);
    const std::vector<Exporter::VersionExport> rows = all.planRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_TRUE(ExportBranding::projectHasCards(rows.front().project));
    EXPECT_EQ(model->document().project().toJson(), before);

    // A project with a card of its own is exported as it stands, and the option is no longer shown.
    model->document().edit(QStringLiteral("Title card"), EditorDocument::noFlags,
                           [](Project& p) { p.editCards([](VideoCards& cards) { cards.title.enabled = true; }); });
    EXPECT_FALSE(all.findChild<QWidget*>(QStringLiteral("exportAll.brandIt"))->isVisibleTo(&all));
    EXPECT_EQ(all.planRows().front().project.cards, model->document().project().cards);
}

TEST_F(ExportSheetTest, CancellingOneOfTwoExportsLeavesNoPartialFileWhileTheOtherCompletes) {
    const QString kept = QDir(output.path()).filePath(QStringLiteral("kept.mp4"));
    const QString stopped = QDir(output.path()).filePath(QStringLiteral("stopped.mp4"));
    ExportSettings larger = small();
    larger.height = 720;
    ExportJobs::enqueue(queue, {model->document().project(), model->document().package(), small(), kept, std::nullopt, {}});
    const QUuid victim = ExportJobs::enqueue(queue, {model->document().project(), model->document().package(), larger, stopped, std::nullopt, {}});
    ASSERT_TRUE(pumpUntil([&] { return queue.job(victim)->progress > 0; }, 60000));
    queue.cancel(victim);
    ASSERT_TRUE(pumpUntil([&] { return queue.running().empty(); }, 120000));
    EXPECT_EQ(queue.job(victim)->status, ExportQueue::Job::Status::cancelled);
    EXPECT_EQ(outputFiles(), QStringList{QStringLiteral("kept.mp4")});
}

TEST_F(ExportSheetTest, CaptionButtonsWriteEachFileAndReportInTheMessageLine) {
    auto export_ = sheet(ExportChoice::Start::captions);
    const struct {
        bool vtt;
        std::optional<QString> language;
        const char* file;
        const char* proposed;
        const char* begins;
        const char* contains;
    } cases[] = {
        {false, std::nullopt, "a.srt", "Sample.srt", "1\n00:00:", " --> "},
        {true, std::nullopt, "a.vtt", "Sample.vtt", "WEBVTT", " --> "},
        {false, QStringLiteral("fr"), "a.fr.srt", "Sample.fr.srt", "1\n00:00:00,", "\nBonjour\n\n2\n"},
        {true, QStringLiteral("fr"), "a.fr.vtt", "Sample.fr.vtt", "WEBVTT", "\nEt voilà"},
    };
    for (const auto& c : cases) {
        proposed.clear();
        answers << QString::fromUtf8(c.file);
        export_->saveCaptions(c.vtt, c.language);
        EXPECT_EQ(proposed.value(0).section(u'.', 1), QString::fromUtf8(c.proposed).section(u'.', 1)) << c.file;
        QFile file(QDir(output.path()).filePath(QString::fromUtf8(c.file)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.begins))) << c.file << ": " << text.left(80).toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.contains))) << c.file;
        EXPECT_EQ(model->session().message(), QStringLiteral("Captions saved."));
    }
    answers << QStringLiteral("b.srt");
    export_->saveCaptions(false, QStringLiteral("de"));
    EXPECT_EQ(model->session().message(), QStringLiteral("A de translation was not found."));
    EXPECT_TRUE(export_->isVisible());
}

TEST_F(ExportSheetTest, TheQueueViewCancelsShowsCopiesAndClears) {
    QWidget window;
    window.resize(900, 600);
    auto reveal = std::make_shared<FakeFileReveal>();
    auto* view = new ExportQueueView(queue, reveal, &window, ExportQueueView::hubInsets);
    EXPECT_FALSE(view->isVisibleTo(&window));
    const QString path = QDir(output.path()).filePath(QStringLiteral("clip.mp4"));
    queue.enqueueFile({QStringLiteral("clip.mp4")}, [path](const ExportQueue::Progress&, std::stop_token) { return path; });
    ASSERT_TRUE(pumpUntil([&] { return queue.running().empty() && view->isVisibleTo(&window); }));
    ASSERT_TRUE(pumpUntil([&] { return view->findChild<QAbstractButton*>(QStringLiteral("exports.show")) != nullptr; }));
    EXPECT_TRUE(view->clearButton()->isEnabled());
    auto* show = view->findChild<QAbstractButton*>(QStringLiteral("exports.show"));
    ASSERT_TRUE(show);
    show->click();
    EXPECT_EQ(reveal->revealed, QStringList{path});
    view->findChild<QAbstractButton*>(QStringLiteral("exports.copy"))->click();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->urls(), QList<QUrl>{QUrl::fromLocalFile(path)});
    view->clearButton()->click();
    EXPECT_TRUE(queue.jobs().empty());
    EXPECT_TRUE(pumpUntil([&] { return !view->isVisibleTo(&window); }));

    // A waiting job's own cancel button ends it at once, and the row follows.
    HeldWork first, second;
    queue.enqueueFile({QStringLiteral("a")}, first.work());
    queue.enqueueFile({QStringLiteral("b")}, second.work());
    const QUuid waiting = queue.enqueueFile({QStringLiteral("c")}, first.work());
    ASSERT_TRUE(pumpUntil([&] { return view->findChildren<QAbstractButton*>(QStringLiteral("exports.cancel")).size() == 3; }));
    // Rows are newest first: the first cancel button is the waiting job's.
    view->findChildren<QAbstractButton*>(QStringLiteral("exports.cancel")).front()->click();
    EXPECT_EQ(queue.job(waiting)->status, ExportQueue::Job::Status::cancelled);
    first.open();
    second.open();
    ASSERT_TRUE(pumpUntil([&] { return queue.running().empty(); }));
}

// The panel covers the corner of the stage and of the Hub: once every job has ended it lingers,
// then steps aside; the finished rows stay in the queue and come back with the next export.
TEST_F(ExportSheetTest, TheQueueViewStepsAsideOnceEveryJobHasEnded) {
    QWidget window;
    window.resize(900, 600);
    auto* view = new ExportQueueView(queue, nullptr, &window, ExportQueueView::hubInsets);
    view->setLingerMs(100);
    HeldWork held;
    queue.enqueueFile({QStringLiteral("a.mp4")}, held.work());
    ASSERT_TRUE(pumpUntil([&] { return view->isVisibleTo(&window) && held.reported(); }));
    QTest::qWait(300);
    EXPECT_TRUE(view->isVisibleTo(&window)) << "stepped aside while a job still ran";

    held.open();
    ASSERT_TRUE(pumpUntil([&] { return queue.running().empty(); }));
    ASSERT_TRUE(pumpUntil([&] { return !view->isVisibleTo(&window); })) << "the panel never stepped aside";
    EXPECT_EQ(queue.jobs().size(), 1u) << "stepping aside cleared the queue";
    // A window opened afterwards (a new Studio) does not bring the ended exports back over it.
    QWidget later;
    later.resize(900, 600);
    auto* laterView = new ExportQueueView(queue, nullptr, &later, ExportQueueView::editorInsets);
    QApplication::processEvents();
    EXPECT_FALSE(laterView->isVisibleTo(&later));

    // The next export brings the panel back with both rows, in every window.
    const QString path = QDir(output.path()).filePath(QStringLiteral("b.mp4"));
    queue.enqueueFile({QStringLiteral("b.mp4")}, [path](const ExportQueue::Progress&, std::stop_token) { return path; });
    ASSERT_TRUE(pumpUntil([&] { return view->isVisibleTo(&window); }));
    EXPECT_EQ(view->findChildren<QWidget*>(QStringLiteral("exports.row")).size(), 2);
    ASSERT_TRUE(pumpUntil([&] { return laterView->isVisibleTo(&later); }));
    ASSERT_TRUE(pumpUntil([&] { return !view->isVisibleTo(&window); }));
}

// A sheet over the Studio shows the exports in its own panel: the Studio's gives way while the
// sheet is open, so the list is never drawn twice; a long title wraps inside the card.
TEST_F(ExportSheetTest, OnePanelShowsAtATimeAndLongTitlesWrapInsideIt) {
    QWidget window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.resize(1200, 800);
    auto* under = new ExportQueueView(queue, nullptr, &window, ExportQueueView::editorInsets);
    window.show();
    QDialog sheet(&window);
    sheet.setAttribute(Qt::WA_DontShowOnScreen);
    sheet.resize(1000, 700);
    auto* over = new ExportQueueView(queue, nullptr, &sheet, ExportQueueView::Insets{16, 84});
    HeldWork held;
    const QString title = QStringLiteral("Sign up for the monthly newsletter and confirm the address - Interactive guide.html");
    queue.enqueueFile({title}, held.work());
    ASSERT_TRUE(pumpUntil([&] { return under->isVisible(); }));
    sheet.show();
    ASSERT_TRUE(pumpUntil([&] { return over->isVisible() && !under->isVisible(); })) << "both panels show";
    auto* label = over->findChild<QLabel*>(QStringLiteral("exports.title"));
    ASSERT_TRUE(label);
    const QRect shown(label->mapTo(over, QPoint(0, 0)), label->size());
    EXPECT_TRUE(QRect(over->rect()).adjusted(24, 24, -24, -24).contains(shown)) << "the title leaves the card";
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "the title is cut off";
    EXPECT_GE(label->width(), 200);
    sheet.hide();
    EXPECT_TRUE(pumpUntil([&] { return under->isVisible(); })) << "the Studio's panel stayed away";
    held.open();
    ASSERT_TRUE(pumpUntil([&] { return queue.running().empty(); }));
}

TEST(ExportEntries, TheStudiosExportEntriesOpenTheRealSheets) {
    StudioFixture fixture;
    ExportQueue queue;
    StudioWindow::Options options;
    options.exports = &queue;
    options.reveal = std::make_shared<FakeFileReveal>();
    auto* window = new StudioWindow(fixture.package, std::move(options));
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->show();
    const struct {
        StudioSheet sheet;
        const char* objectName;
    } cases[] = {{StudioSheet::exportVideo, "studio.sheet.exportVideo"},
                 {StudioSheet::exportGIF, "studio.sheet.exportGIF"},
                 {StudioSheet::exportCaptions, "studio.sheet.exportCaptions"},
                 {StudioSheet::exportAll, "studio.sheet.exportAll"}};
    for (const auto& c : cases) {
        window->studio().setSheet(c.sheet);
        QDialog* dialog = window->sheets().current();
        ASSERT_TRUE(dialog) << c.objectName;
        EXPECT_TRUE(qobject_cast<ExportSheet*>(dialog) || qobject_cast<ExportAllSheet*>(dialog)) << c.objectName;
        if (auto* sheet = qobject_cast<ExportSheet*>(dialog)) {
            EXPECT_EQ(sheet->choice().start() == ExportChoice::Start::gif, c.sheet == StudioSheet::exportGIF);
        }
        window->studio().setSheet(std::nullopt);
    }
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ExportSheetTest, ExportAllShowsEveryWrittenFileAndItsSummaryReadsWithoutMarks) {
    model->document().edit(QStringLiteral("Add versions"), EditorDocument::noFlags, [](Project& p) {
        p.addVersion(AspectRatio::r9x16, Project::VersionSelection::keepCurrent);
        p.addVersion(AspectRatio::r1x1, Project::VersionSelection::keepCurrent);
    });
    auto reveal = std::make_shared<FakeFileReveal>();
    ExportAllSheet::Dialogs none;
    none.chooseFolder = [](QWidget*, const QString&) { return std::nullopt; };
    none.confirmReplace = [](QWidget*, const QString&, const QStringList&) { return true; };
    ExportAllSheet all(*model, queue, reveal, false, nullptr, none);
    all.setFolder(output.path());
    all.findChild<QAbstractButton*>(QStringLiteral("exportAll.height.720"))->click();
    all.start();
    ASSERT_TRUE(all.batch());
    std::vector<ExportQueue::Job> jobs = queue.jobsInBatch(*all.batch());
    ASSERT_EQ(jobs.size(), 3u);
    queue.cancel(jobs.back().id);
    ASSERT_TRUE(pumpUntil([&] { return queue.running().empty(); }, 240000));
    jobs = queue.jobsInBatch(*all.batch());
    const QStringList written = ExportAllBatch::donePaths(jobs);
    ASSERT_EQ(written.size(), 2) << "two of three files finish";
    QApplication::processEvents();

    all.findChild<QAbstractButton*>(QStringLiteral("exportAll.reveal"))->click();
    EXPECT_EQ(reveal->requests, QList<QStringList>{written}) << "one window with every written file selected";

    const auto* summary = all.findChild<ExportText*>(QStringLiteral("exportAll.summary"));
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->text(), ExportAllBatch::summary(jobs));
    EXPECT_EQ(summary->accessibleName(), ExportAllBatch::summary(jobs));
    for (const QString& mark : {QStringLiteral("✓"), QStringLiteral("⚠")})
        EXPECT_FALSE(summary->text().contains(mark) || summary->accessibleName().contains(mark));
}

// The texts of the settings column a user sees now, in its order.
QStringList shownTexts(const ExportSettingsColumn& column) {
    QStringList texts;
    for (const ExportText* text : column.widget()->findChildren<ExportText*>())
        if (text->isVisibleTo(column.widget()) && !text->text().isEmpty()) texts << text->text();
    return texts;
}

// The sections of the column shown now, each with its place in the content.
std::vector<std::pair<QString, QRect>> shownSections(const ExportSettingsColumn& column) {
    std::vector<std::pair<QString, QRect>> sections;
    for (const QWidget* section : column.widget()->findChildren<QWidget*>())
        if ((section->objectName().startsWith(QStringLiteral("export.section.")) ||
             section->objectName() == QStringLiteral("export.version") ||
             section->objectName() == QStringLiteral("export.captionsGroup")) &&
            section->isVisibleTo(column.widget()))
            sections.emplace_back(section->objectName(),
                                  QRect(section->mapTo(column.widget(), QPoint(0, 0)), section->size()));
    return sections;
}

TEST_F(ExportSheetTest, EachFormatShowsExactlyItsSectionsLaidOutAtOnce) {
    model->document().edit(QStringLiteral("Add version"), EditorDocument::noFlags,
                           [](Project& p) { p.addVersion(AspectRatio::r9x16, Project::VersionSelection::keepCurrent); });
    auto export_ = sheet();
    const ExportSettingsColumn& column = *export_->settingsColumn();
    const struct {
        ExportSettings::Format format;
        QString own;      // the section only this format shows
        QString other;    // the section it never shows
        QString detail;
    } cases[] = {
        {ExportSettings::Format::gif, QStringLiteral("export.section.gif"), QStringLiteral("export.section.quality"),
         QStringLiteral("Short silent loops for docs, chat and READMEs.")},
        {ExportSettings::Format::mp4, QStringLiteral("export.section.quality"), QStringLiteral("export.section.gif"),
         QStringLiteral("Plays everywhere. Best for sharing.")},
        {ExportSettings::Format::mov, QStringLiteral("export.section.quality"), QStringLiteral("export.section.gif"),
         QStringLiteral("For editing in other video editors.")},
        {ExportSettings::Format::gif, QStringLiteral("export.section.gif"), QStringLiteral("export.section.quality"),
         QStringLiteral("Short silent loops for docs, chat and READMEs.")},
    };
    for (const auto& c : cases) {
        ExportSettings settings = export_->choice().settings();
        settings.format = c.format;
        export_->choice().setSettings(settings);
        // No event is processed: the column is laid out in the same turn as the change.
        const auto sections = shownSections(column);
        QStringList names;
        for (const auto& [name, place] : sections)
            names << name;
        EXPECT_TRUE(names.contains(c.own)) << names.join(u',').toStdString();
        EXPECT_FALSE(names.contains(c.other)) << names.join(u',').toStdString();
        for (const QString& each : {QStringLiteral("export.section.presets"), QStringLiteral("export.section.format"),
                                    QStringLiteral("export.section.aspect"), QStringLiteral("export.version"),
                                    QStringLiteral("export.captionsGroup")})
            EXPECT_TRUE(names.contains(each)) << each.toStdString();
        for (std::size_t i = 0; i < sections.size(); ++i) {
            for (std::size_t j = i + 1; j < sections.size(); ++j)
                EXPECT_FALSE(sections[i].second.intersects(sections[j].second))
                    << sections[i].first.toStdString() << " overlaps " << sections[j].first.toStdString();
        }
        // Every heading and caption once: one "Frame rate", one "Captions", one description.
        const QStringList texts = shownTexts(column);
        for (const QString& text : texts)
            EXPECT_EQ(texts.count(text), 1) << text.toStdString();
        EXPECT_TRUE(texts.contains(c.detail));
        EXPECT_EQ(texts.contains(QStringLiteral("Width")), c.format == ExportSettings::Format::gif);
        EXPECT_EQ(texts.contains(QStringLiteral("Resolution")), c.format != ExportSettings::Format::gif);
        // Settled, no section has less room than it needs at its width (wrapping texts need less
        // the wider they are).
        QApplication::processEvents();
        for (const auto& [name, place] : shownSections(column)) {
            const QWidget* section = column.widget()->findChild<QWidget*>(name);
            const int needed = section->hasHeightForWidth() ? section->heightForWidth(section->width())
                                                             : section->minimumSizeHint().height();
            EXPECT_GE(place.height(), needed) << name.toStdString() << " is squeezed";
        }
    }
}

TEST_F(ExportSheetTest, SwitchingFormatsAndScrollingLeaveNoStalePixels) {
    auto export_ = std::make_unique<ExportSheet>(*model, queue, ExportChoice::Start::standard, nullptr, dialogs());
    export_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(export_.get()));
    QApplication::processEvents();
    ExportSettingsColumn& column = *export_->settingsColumn();
    QScrollBar* bar = column.verticalScrollBar();
    // What the window's pixels show against the column drawn afresh.
    const auto stale = [&](const char* step) {
        QApplication::processEvents();
        const QImage shown = export_->screen()->grabWindow(export_->winId()).toImage();
        const QImage fresh = export_->grab().toImage();
        const QRect area(column.mapTo(export_.get(), QPoint(0, 0)), column.viewport()->size());
        const double scale = shown.width() / double(export_->width());
        int differing = 0;
        for (int y = area.top(); y < area.bottom(); y += 2)
            for (int x = area.left(); x < area.right(); x += 2)
                if (shown.pixel(int(x * scale), int(y * scale)) != fresh.pixel(int(x * fresh.devicePixelRatio()), int(y * fresh.devicePixelRatio())))
                    ++differing;
        EXPECT_EQ(differing, 0) << step;
    };
    ExportSettings settings = export_->choice().settings();
    settings.format = ExportSettings::Format::gif;
    export_->choice().setSettings(settings);
    stale("MP4 to GIF");
    bar->setValue(bar->maximum());
    stale("GIF scrolled down");
    settings.format = ExportSettings::Format::mp4;
    export_->choice().setSettings(settings);
    stale("GIF to MP4, scrolled");
    for (int value = bar->maximum(); value >= 0; value -= 37) {
        bar->setValue(value);
        QApplication::processEvents();
    }
    bar->setValue(0);
    stale("MP4 scrolled back up");
}

TEST_F(ExportSheetTest, TheSheetOpensAtItsSizeAndResizesLarger) {
    auto export_ = sheet();
    EXPECT_EQ(export_->size(), ExportSheet::sheetSize);
    EXPECT_EQ(export_->minimumSize(), ExportSheet::sheetSize);
    EXPECT_GT(export_->maximumSize().width(), ExportSheet::sheetSize.width());
    export_->resize(1300, 900);
    QApplication::processEvents();
    EXPECT_EQ(export_->size(), QSize(1300, 900));
    EXPECT_GT(export_->settingsColumn()->width(), 1300 - 400) << "the settings column takes the room";
}

TEST_F(ExportSheetTest, TheSizeIsUpToTheTableUntilMeasuredThenAMeasuredFigureKeptPerSettings) {
    auto export_ = sheet();
    const auto tile = [&](const char* name) {
        return export_->findChild<ExportEstimateTile*>(QLatin1String(name))->value();
    };
    ASSERT_FALSE(export_->choice().measured());
    const std::int64_t table = export_->choice().estimates().front().estimate.bytes;
    EXPECT_EQ(tile("export.estimate.size"), ExportTexts::upToSizeText(table));
    EXPECT_EQ(tile("export.estimate.time"), QStringLiteral("Measuring…"));
    ASSERT_TRUE(pumpUntil([&] { return export_->choice().measured(); }, 240000));
    const ExportChoice::Estimate measured = export_->choice().estimates().front();
    EXPECT_LE(measured.estimate.bytes, table);
    EXPECT_GT(measured.estimate.bytes, 0);
    EXPECT_EQ(tile("export.estimate.size"), ExportTexts::sizeText(measured.estimate.bytes));
    EXPECT_EQ(tile("export.estimate.time"), ExportTexts::exportTimeText(measured.estimate.seconds));

    // Other settings are measured afresh; going back finds the answer kept.
    ExportSettings settings = export_->choice().settings();
    const ExportSettings measuredSettings = settings;
    settings.height = 720;
    export_->choice().setSettings(settings);
    EXPECT_TRUE(tile("export.estimate.size").startsWith(QStringLiteral("up to "))) << tile("export.estimate.size").toStdString();
    export_->choice().setSettings(measuredSettings);
    EXPECT_TRUE(export_->choice().measured());
    EXPECT_EQ(tile("export.estimate.size"), ExportTexts::sizeText(measured.estimate.bytes));

    // An edit is a new revision: measured again.
    model->document().edit(QStringLiteral("Trim"), EditorDocument::noFlags, [](Project& p) { p.timeline.trimEnd = 6; });
    QApplication::processEvents();
    EXPECT_FALSE(export_->choice().measured());
}

// Pictures of the sheets and the queue view for review by eye, written under the build folder:
// the export sheet with every preset (so every format) at its opening size and larger, its
// settings column scrolled to the end for each format, in a dark and a light theme.
TEST_F(ExportSheetTest, Screenshots) {
    const auto looks = StudioScreens::looks();
    for (const auto& [name, theme] : {looks[0], looks[1]}) {
        for (size_t i = 0; i < ExportSettings::presets().size(); ++i) {
            for (const QSize size : {ExportSheet::sheetSize, QSize(1280, 860)}) {
                auto export_ = std::make_unique<ExportSheet>(*model, queue, ExportChoice::Start::standard, nullptr, dialogs());
                export_->choice().setProject(model->document().project(), model->document().timeMap().outputDuration());
                export_->choice().prepare();
                export_->choice().choosePreset(ExportSettings::presets()[i].name);
                pumpUntil([&] { return export_->preview()->hasImage(); }, 20000);
                const bool opening = size == ExportSheet::sheetSize;
                EXPECT_TRUE(StudioScreens::save(StudioScreens::render(export_.get(), theme, size),
                                                QStringLiteral("export-sheet-%1-preset%2-%3")
                                                    .arg(name)
                                                    .arg(i)
                                                    .arg(opening ? QStringLiteral("min") : QStringLiteral("large"))));
                const ExportSettings::Format format = ExportSettings::presets()[i].settings.format;
                if (opening && (i == 0 || format != ExportSettings::Format::mp4)) {
                    QScrollBar* bar = export_->settingsColumn()->verticalScrollBar();
                    bar->setValue(bar->maximum());
                    EXPECT_TRUE(StudioScreens::save(StudioScreens::render(export_.get(), theme, size),
                                                    QStringLiteral("export-sheet-%1-%2-scrolled")
                                                        .arg(name, fileExtension(format))));
                }
            }
        }

        QWidget window;
        window.setMinimumSize(520, 420);
        ExportQueue shown;
        HeldWork running;
        const QString file = QDir(output.path()).filePath(QStringLiteral("Sample 16x9.mp4"));
        shown.enqueueFile({QStringLiteral("Sample 16x9.mp4")}, [file](const ExportQueue::Progress&, std::stop_token) { return file; });
        shown.enqueueFile({QStringLiteral("Sample 9x16.mp4")}, running.work());
        new ExportQueueView(shown, nullptr, &window, ExportQueueView::hubInsets);
        pumpUntil([&] { return shown.running().size() == 1 && running.reported(); });
        QApplication::processEvents();
        EXPECT_TRUE(StudioScreens::save(StudioScreens::render(&window, theme, 520), QStringLiteral("export-queue-%1").arg(name)));
        running.open();
        pumpUntil([&] { return shown.running().empty(); });

        ExportAllSheet::Dialogs none;
        none.chooseFolder = [](QWidget*, const QString&) { return std::nullopt; };
        none.confirmReplace = [](QWidget*, const QString&, const QStringList&) { return true; };
        ExportAllSheet all(*model, queue, nullptr, false, nullptr, none);
        all.setFolder(output.path());
        all.setAlsoGIF(true);
        EXPECT_TRUE(StudioScreens::save(StudioScreens::render(&all, theme), QStringLiteral("export-all-setup-%1").arg(name)));
        all.start();
        pumpUntil([&] { return queue.running().size() < 4 || queue.jobs().front().progress > 0; }, 20000);
        EXPECT_TRUE(StudioScreens::save(StudioScreens::render(&all, theme), QStringLiteral("export-all-progress-%1").arg(name)));
        all.cancelAll();
        ASSERT_TRUE(pumpUntil([&] { return queue.running().empty(); }, 60000));
        EXPECT_TRUE(StudioScreens::save(StudioScreens::render(&all, theme), QStringLiteral("export-all-finished-%1").arg(name)));
        queue.clearFinished();
        for (const QString& file : QDir(output.path()).entryList(QDir::Files))
            QFile::remove(QDir(output.path()).filePath(file));
    }
}

} // namespace
} // namespace vistrel
