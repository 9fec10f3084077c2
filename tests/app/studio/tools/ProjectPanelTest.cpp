// The project panel over an editor model on the sample: the name committed trimmed (on Return,
// on leaving the field, on closing), the title and description merging a typing run into one
// step, the chapters (added, retitled, removed, copied, in stored order), the title writer, the
// details and the presets (applied, saved, imported, a damaged presets file left alone).

#include "Vistrel/design/controls/ClockText.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VListRow.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/platform/testing/FakeFileReveal.h"
#include "Vistrel/settings/PresetTile.h"
#include "Vistrel/studio/tools/ChapterRow.h"
#include "Vistrel/studio/tools/ChaptersCard.h"
#include "Vistrel/studio/tools/ListRowButton.h"
#include "Vistrel/studio/tools/ProjectDetailsCard.h"
#include "Vistrel/studio/tools/ProjectNameCard.h"
#include "Vistrel/studio/tools/ProjectPanel.h"
#include "Vistrel/studio/tools/ProjectPresetsCard.h"
#include "Vistrel/studio/tools/TitleWriter.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/support/QStringPrinter.h"

#include "VistrelCore/guides/MetaGenerator.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class ProjectPanelTest : public ::testing::Test {
protected:
    ProjectPanelTest() {
        fixture.reveal = reveal;
        model = fixture.open();
        panel = std::make_unique<ProjectPanel>(*model, PresetStore(presetsFolder.path()));
        panel->resize(316, 1000);
        panel->show();
        QApplication::setActiveWindow(panel.get());
    }
    const Project& project() const { return model->document().project(); }
    std::size_t steps() const { return model->document().undoStack().size(); }
    QLineEdit* name() const { return panel->nameCard()->nameField(); }
    QLineEdit* title() const { return panel->nameCard()->titleField(); }
    const std::vector<ChapterRow*>& rows() const { return panel->chaptersCard()->rows(); }
    // The project as the package on disk holds it, once the autosave has run.
    Project saved() {
        fixture.clock->advance(1);
        return ProjectPackage(fixture.folder).load();
    }
    void type(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    void setChapters(std::vector<Chapter> chapters) {
        model->document().edit(QStringLiteral("Set up"),
                               [&chapters](Project& p) { p.meta.chapters = std::move(chapters); });
    }

    std::shared_ptr<FakeFileReveal> reveal = std::make_shared<FakeFileReveal>();
    QTemporaryDir presetsFolder;
    EditorFixture fixture;
    std::unique_ptr<EditorModel> model;
    std::unique_ptr<ProjectPanel> panel;
};

TEST_F(ProjectPanelTest, ReturnStoresTheTrimmedNameAsOneSavedRenameStep) {
    const QString original = project().name;
    EXPECT_EQ(name()->text(), original) << "the field starts with the project's name";
    const std::size_t before = steps();
    type(name(), QStringLiteral("  Demo  "));
    EXPECT_EQ(project().name, original) << "typing alone renames nothing";
    QTest::keyClick(name(), Qt::Key_Return);
    EXPECT_EQ(project().name, QStringLiteral("Demo"));
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Rename"));
    EXPECT_EQ(name()->text(), QStringLiteral("  Demo  ")) << "the focused field keeps what was typed";
    EXPECT_EQ(saved().name, QStringLiteral("Demo"));

    type(name(), QStringLiteral(" Demo"));
    QTest::keyClick(name(), Qt::Key_Return);
    EXPECT_EQ(steps(), before + 1) << "the same name after trimming makes no step";
    type(name(), QStringLiteral("   "));
    QTest::keyClick(name(), Qt::Key_Return);
    EXPECT_EQ(name()->text(), QStringLiteral("Demo")) << "an empty name gives the field the stored one back";
    EXPECT_EQ(steps(), before + 1);

    name()->clearFocus();
    EXPECT_EQ(steps(), before + 1) << "leaving the field with the stored name makes no step";
    model->document().undo();
    EXPECT_EQ(name()->text(), original) << "an unfocused field follows undo";
}

TEST_F(ProjectPanelTest, AFocusedNameIgnoresRenamesElsewhereAndIsCommittedWhenFocusOrThePanelGoes) {
    type(name(), QStringLiteral("Mine"));
    model->edits().setProjectName(QStringLiteral("From the Hub"));
    EXPECT_EQ(name()->text(), QStringLiteral("Mine"));
    name()->clearFocus();
    EXPECT_EQ(project().name, QStringLiteral("Mine")) << "leaving the field commits its text";

    model->edits().setProjectName(QStringLiteral("From the Hub"));
    EXPECT_EQ(name()->text(), QStringLiteral("From the Hub")) << "an unfocused field follows the project";
    type(name(), QStringLiteral("Closing"));
    panel->hide();
    EXPECT_EQ(project().name, QStringLiteral("Closing")) << "closing the panel keeps the typed name";
}

TEST_F(ProjectPanelTest, TypingATitleIsOneStepUntilAPauseOfASecond) {
    const std::size_t before = steps();
    type(title(), QStringLiteral("Tutorials"));
    EXPECT_EQ(project().meta.title, QStringLiteral("Tutorials"));
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Title"));
    fixture.clock->advance(0.6);
    QTest::keyClick(title(), Qt::Key_S);
    EXPECT_EQ(steps(), before + 1) << "0.6 s after the last letter still merges";
    fixture.clock->advance(1.0);
    QTest::keyClick(title(), Qt::Key_X);
    EXPECT_EQ(steps(), before + 2) << "a pause of a second starts a new step";

    QPlainTextEdit* description = panel->nameCard()->descriptionEditor();
    const QString written = project().meta.description;
    description->setFocus();
    description->selectAll();
    QTest::keyClicks(description, QStringLiteral("How to"));
    EXPECT_EQ(project().meta.description, QStringLiteral("How to"));
    EXPECT_EQ(steps(), before + 3);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Description"));
    model->document().undo();
    EXPECT_EQ(description->toPlainText(), written) << "the editor follows undo";
}

TEST_F(ProjectPanelTest, WithEditingBlockedTheFieldsShowTheStoredTextAgain) {
    const QString stored = project().meta.title;
    model->document().setPackageGone(true);
    ASSERT_TRUE(model->document().editingBlocked());
    type(title(), QStringLiteral("Nope"));
    EXPECT_EQ(project().meta.title, stored);
    EXPECT_EQ(title()->text(), stored);
    EXPECT_TRUE(model->session().message().has_value()) << "the model says why";
}

TEST_F(ProjectPanelTest, AddAtPlayheadIsOneSavedStepAndSortsTheList) {
    setChapters({Chapter(30, QStringLiteral("Late")), Chapter(2, QStringLiteral("Early"))});
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows()[0]->titleField()->text(), QStringLiteral("Late")) << "shown in stored order";
    EXPECT_FALSE(panel->chaptersCard()->emptyText()->isVisibleTo(panel.get()));
    model->playback().seek(model->document().timeMap().outputTime(10));
    const std::size_t before = steps();
    QTest::mouseClick(panel->chaptersCard()->addButton(), Qt::LeftButton);
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Add chapter"));
    QStringList titles;
    for (ChapterRow* row : rows())
        titles.append(row->titleField()->text());
    EXPECT_EQ(titles, (QStringList{"Early", "New scene", "Late"})) << "adding sorts the whole list by start";
    const Project onDisk = saved();
    ASSERT_EQ(onDisk.meta.chapters.size(), 3u);
    EXPECT_EQ(onDisk.meta.chapters[1].title, QStringLiteral("New scene"));
}

TEST_F(ProjectPanelTest, ARowRetitlesTheFirstChapterWithItsIdRemovesAllOfThemAndSeeks) {
    Chapter twin(5, QStringLiteral("One"));
    Chapter copy = twin;
    copy.title = QStringLiteral("Two");
    copy.start = 20;
    setChapters({twin, copy, Chapter(40, QStringLiteral("Other"))});
    ASSERT_EQ(rows().size(), 3u);
    const std::size_t before = steps();
    type(rows()[1]->titleField(), QStringLiteral("Renamed"));
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Chapter"));
    EXPECT_EQ(project().meta.chapters[0].title, QStringLiteral("Renamed")) << "the first chapter with the id";
    EXPECT_EQ(project().meta.chapters[1].title, QStringLiteral("Two"));

    const TimeMap map = model->document().timeMap();
    const double third = map.chapterStart(project().meta.chapters[2].id, 40);
    EXPECT_EQ(rows()[2]->timeButton()->text(), clockText(third));
    EXPECT_EQ(rows()[2]->timeButton()->accessibleName(), QStringLiteral("Go to Other, ") + clockText(third));
    QTest::mouseClick(rows()[2]->timeButton(), Qt::LeftButton);
    EXPECT_NEAR(model->playback().playhead(), third, 0.01);

    QTest::mouseClick(rows()[0]->removeButton(), Qt::LeftButton);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Remove chapter"));
    ASSERT_EQ(project().meta.chapters.size(), 1u) << "both chapters with the id go";
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(ProjectPanelTest, CopyPutsTheChapterLinesOnTheClipboardAndNeverEmptiesItForNothing) {
    setChapters({});
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    QTest::mouseClick(panel->chaptersCard()->copyButton(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    EXPECT_EQ(model->session().message().value_or(QString()), QStringLiteral("No chapters to copy."));
    EXPECT_TRUE(panel->chaptersCard()->emptyText()->isVisibleTo(panel.get()));

    setChapters({Chapter(30, QStringLiteral("Late")), Chapter(2, QStringLiteral("Early"))});
    QTest::mouseClick(panel->chaptersCard()->copyButton(), Qt::LeftButton);
    const QString lines = MetaGenerator::chapterLines(project().meta.chapters, model->document().timeMap());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), lines);
    EXPECT_TRUE(lines.endsWith(QStringLiteral(" Early"))) << "in stored order";
    EXPECT_EQ(model->session().message().value_or(QString()), QStringLiteral("Chapters copied."));
}

TEST_F(ProjectPanelTest, TheWriterReplacesTitleDescriptionAndChaptersInOneUndoableStep) {
    TitleWriter* writer = panel->nameCard()->writer();
    EXPECT_EQ(writer->engineLine()->text(), QStringLiteral("Uses Built-in heuristics."));
    setChapters({Chapter(3, QStringLiteral("By hand"))});
    const VideoMeta handMade = project().meta;
    QTest::mouseClick(writer->button(), Qt::LeftButton);
    EXPECT_EQ(model->jobs().busy().value_or(QString()), QStringLiteral("Writing title and chapters…"));
    EXPECT_FALSE(writer->button()->isEnabled());
    ASSERT_TRUE(pumpUntil([&] { return !model->jobs().busy(); }));
    EXPECT_TRUE(writer->button()->isEnabled());
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Generate title"));
    ASSERT_FALSE(project().meta.chapters.empty());
    for (const Chapter& chapter : project().meta.chapters)
        EXPECT_NE(chapter.id, handMade.chapters[0].id) << "the list holds the generated chapters only";
    EXPECT_EQ(title()->text(), project().meta.title);
    EXPECT_EQ(rows().size(), project().meta.chapters.size());
    model->document().undo();
    EXPECT_EQ(project().meta, handMade) << "one undo brings the hand-made text back";
}

TEST_F(ProjectPanelTest, ACancelledOrRefusedWriterChangesNothing) {
    TitleWriter* writer = panel->nameCard()->writer();
    const VideoMeta before = project().meta;
    QTest::mouseClick(writer->button(), Qt::LeftButton);
    model->jobs().cancelJob();
    ASSERT_TRUE(pumpUntil([&] { return !model->jobs().busy(); }));
    EXPECT_EQ(project().meta, before);
    EXPECT_NE(model->document().lastUndoName(), QStringLiteral("Generate title"));

    model->document().setPackageGone(true);
    model->session().setMessage(std::nullopt);
    QTest::mouseClick(writer->button(), Qt::LeftButton);
    EXPECT_FALSE(model->jobs().busy()) << "a blocked project starts no job";
    EXPECT_TRUE(model->session().message().has_value());
    EXPECT_EQ(project().meta, before);
}

TEST_F(ProjectPanelTest, TheDetailsDescribeTheRecordingAndShowThePackage) {
    ProjectDetailsCard* details = panel->detailsCard();
    const CaptureInfo& capture = project().capture;
    EXPECT_EQ(details->source()->text(), QStringLiteral("%1×%2 @ %3 fps")
                                             .arg(capture.pixelWidth)
                                             .arg(capture.pixelHeight)
                                             .arg(capture.frameRate));
    EXPECT_EQ(details->clicks()->text(), QString::number(model->document().log().clicks.size()));
    EXPECT_FALSE(details->recorded()->text().isEmpty());
    ASSERT_TRUE(pumpUntil([&] { return !details->size()->text().isEmpty(); }));
    EXPECT_NE(details->size()->text(), QLocale().formattedDataSize(0, 1, QLocale::DataSizeSIFormat));
    QTest::mouseClick(details->revealButton(), Qt::LeftButton);
    EXPECT_EQ(reveal->revealed, QStringList{model->document().package().url});
}

TEST_F(ProjectPanelTest, APresetRowAppliesItsPresetAsOneNamedStepAndIsMarkedWhileTheVideoMatchesIt) {
    ProjectPresetsCard* presets = panel->presetsCard();
    const std::vector<RecordingPreset> all = PresetStore(presetsFolder.path()).allPresets();
    ASSERT_EQ(std::size_t(presets->rows().size()), all.size());
    const RecordingPreset& chosen = all.back();
    const std::size_t before = steps();
    QTest::mouseClick(presets->rows().back(), Qt::LeftButton);
    EXPECT_TRUE(chosen.matches(project()));
    EXPECT_GE(steps(), before + 1) << "the preset, then the zooms it rebuilds when they change";
    EXPECT_LE(steps(), before + 2);
    EXPECT_TRUE(model->session().message().value_or(QString()).startsWith(
        QStringLiteral("Applied “") + chosen.displayName() + QStringLiteral("”.")));
    int marked = 0;
    for (PresetTile* tile : presets->rows())
        marked += tile->isActive() ? 1 : 0;
    EXPECT_EQ(marked, 1) << "only the first matching preset is marked";
    model->edits().editLook(QStringLiteral("Change look"), [](Look& look) { look.padding += 0.137; });
    for (PresetTile* tile : presets->rows())
        EXPECT_FALSE(tile->isActive()) << "a look of its own matches no preset";
}

TEST_F(ProjectPanelTest, APresetIsAnnouncedAsAppliedOnlyWhenItTookAStep) {
    ProjectPresetsCard* presets = panel->presetsCard();
    ASSERT_FALSE(presets->rows().empty());
    model->document().setPackageGone(true);
    const std::size_t before = steps();
    QTest::mouseClick(presets->rows().back(), Qt::LeftButton);
    EXPECT_EQ(steps(), before);
    EXPECT_EQ(model->session().message(), model->document().editingBlockedReason()) << "the reason, not success";

    model->document().setPackageGone(false);
    QTest::mouseClick(presets->rows().back(), Qt::LeftButton);
    ASSERT_GT(steps(), before);
    model->session().setMessage(std::nullopt);
    const std::size_t applied = steps();
    QTest::mouseClick(presets->rows().back(), Qt::LeftButton);
    EXPECT_EQ(steps(), applied) << "the video already follows it";
    EXPECT_FALSE(model->session().message()) << "nothing was applied, so nothing is announced";
}

TEST_F(ProjectPanelTest, SavingTheSetupStoresATrimmedNamedPresetAndCanMakeItTheDefault) {
    ProjectPresetsCard* presets = panel->presetsCard();
    const qsizetype before = presets->rows().size();
    EXPECT_FALSE(presets->saveForm()->isVisibleTo(panel.get()));
    QTest::mouseClick(presets->saveSetupButton(), Qt::LeftButton);
    ASSERT_TRUE(presets->saveForm()->isVisibleTo(panel.get()));
    EXPECT_FALSE(presets->saveSetupButton()->isVisibleTo(panel.get()));
    QTest::keyClicks(presets->presetName(), QStringLiteral("   "));
    EXPECT_FALSE(presets->saveButton()->isEnabled()) << "a name of spaces cannot be saved";
    presets->presetName()->setText(QStringLiteral("  Mine  "));
    presets->makeDefault()->setChecked(true);
    QTest::mouseClick(presets->saveButton(), Qt::LeftButton);
    const PresetStore store(presetsFolder.path());
    ASSERT_EQ(store.customPresets().size(), 1u);
    EXPECT_EQ(store.customPresets()[0].name, QStringLiteral("Mine"));
    EXPECT_EQ(store.defaultPresetID(), store.customPresets()[0].id);
    EXPECT_EQ(model->session().message().value_or(QString()), QStringLiteral("Saved “Mine” and made it the default."));
    EXPECT_EQ(presets->rows().size(), before + 1);
    EXPECT_FALSE(presets->saveForm()->isVisibleTo(panel.get()));
    EXPECT_TRUE(presets->saveSetupButton()->isVisibleTo(panel.get()));
}

TEST_F(ProjectPanelTest, ADamagedPresetsFileIsLeftAsItIsAndTheFormStaysOpen) {
    const PresetStore store(presetsFolder.path());
    QFile damaged(store.presetsPath());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("{ not json");
    damaged.close();
    ProjectPresetsCard* presets = panel->presetsCard();
    QTest::mouseClick(presets->saveSetupButton(), Qt::LeftButton);
    presets->presetName()->setText(QStringLiteral("Mine"));
    QTest::mouseClick(presets->saveButton(), Qt::LeftButton);
    EXPECT_TRUE(presets->errorText()->isVisibleTo(panel.get()));
    EXPECT_FALSE(presets->errorText()->text().isEmpty());
    EXPECT_TRUE(presets->saveForm()->isVisibleTo(panel.get()));
    EXPECT_EQ(presets->presetName()->text(), QStringLiteral("Mine"));
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    EXPECT_EQ(damaged.readAll(), QByteArray("{ not json"));
}

TEST_F(ProjectPanelTest, ImportTakesEveryPresetFileAndNamesTheOnesThatAreNot) {
    QTemporaryDir files;
    RecordingPreset shared = RecordingPreset::fromProject(project(), QStringLiteral("Shared"));
    const QString good = files.filePath(QStringLiteral("shared.vistrelpreset"));
    PresetStore::exportPreset(shared, good);
    const QString bad = files.filePath(QStringLiteral("notes.vistrelpreset"));
    QFile notes(bad);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a preset");
    notes.close();
    ProjectPresetsCard* presets = panel->presetsCard();
    const qsizetype before = presets->rows().size();
    presets->setFileChooser([&](QWidget*) { return QStringList{bad, good}; });
    QTest::mouseClick(presets->importButton(), Qt::LeftButton);
    EXPECT_EQ(presets->rows().size(), before + 1);
    EXPECT_EQ(model->session().message().value_or(QString()), QStringLiteral("Imported “Shared”."));
    EXPECT_TRUE(presets->errorText()->isVisibleTo(panel.get())) << "the file that is not a preset is named";

    model->session().setMessage(std::nullopt);
    presets->setFileChooser([](QWidget*) { return QStringList(); });
    QTest::mouseClick(presets->importButton(), Qt::LeftButton);
    EXPECT_FALSE(model->session().message()) << "choosing nothing imports nothing";
}

TEST(ProjectDetailsCardTest, WithoutAFileManagerToAskTheRevealButtonIsHidden) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    ProjectDetailsCard details(*model);
    details.show();
    EXPECT_FALSE(details.revealButton()->isVisibleTo(&details));
}

} // namespace
} // namespace vistrel
