// Saving and outside changes, with real folder events: another program's rewrite adopted, a
// conflict with unsaved edits, a folder followed after a move, a folder in the Trash, a backup
// restored.

#include "EditorFixture.h"

#include "VistrelCore/support/FileOperations.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

void setPadding(EditorModel& model, double padding) {
    model.edits().editLook("Change look", [padding](Look& look) { look.padding = padding; });
}

// Writes `project` as another program would: a temporary file moved over project.json.
void rewriteOutside(const EditorFixture& fixture, const QString& folder, Project project) {
    const QByteArray bytes = ProjectPackage::encodeSanitized(project);
    const QString temporary = fixture.temp.path() + QStringLiteral("/outside.json");
    QFile file(temporary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    ASSERT_EQ(runShell(QStringLiteral("mv '%1' project.json").arg(temporary), folder), 0);
}

// Waits for the folder events, then lets the settle time pass.
void settle(EditorFixture& fixture, const std::function<bool()>& done) {
    pumpUntil([&] {
        fixture.clock->advance(PackageSync::settleDelaySeconds);
        return done();
    });
}

TEST(EditorSaving, ABurstOfEditsSavesOnceAfterTheLast) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    const QByteArray original = FileOperations::readFile(fixture.projectFile());
    // Each write is announced, so the Hub shows what the Studio saved.
    int saves = 0;
    QObject::connect(&model->sync(), &PackageSync::saved, [&saves] { ++saves; });
    for (int i = 1; i <= 10; ++i) {
        setPadding(*model, 0.01 * i);
        fixture.clock->advance(0.5);
        EXPECT_EQ(FileOperations::readFile(fixture.projectFile()), original) << "edit " << i;
    }
    EXPECT_EQ(saves, 0);
    fixture.clock->advance(0.3);
    EXPECT_FALSE(model->sync().isDirty());
    EXPECT_EQ(saves, 1);
    EXPECT_DOUBLE_EQ(ProjectPackage(fixture.folder).load().look().padding, 0.1);
    // The model's own save leaves a check that finds nothing new.
    settle(fixture, [] { return true; });
    EXPECT_FALSE(model->session().message().has_value());
    EXPECT_TRUE(model->sync().save());   // clean: nothing to write
    EXPECT_EQ(saves, 1);
}

// The file's bytes hold the time of its last write, so an edit undone before or after its
// autosave must leave them exactly as they were, however long the steps took.
TEST(EditorSaving, AnEditUndoneLeavesTheFileAsItWas) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    const QByteArray original = FileOperations::readFile(fixture.projectFile());
    int saves = 0;
    QObject::connect(&model->sync(), &PackageSync::saved, [&saves] { ++saves; });
    setPadding(*model, 0.2);
    model->document().undo();
    fixture.clock->advance(PackageSync::autosaveDelaySeconds);
    EXPECT_FALSE(model->sync().isDirty());
    EXPECT_TRUE(model->sync().save(true));
    EXPECT_EQ(saves, 0) << "nothing to save";
    EXPECT_EQ(FileOperations::readFile(fixture.projectFile()), original);

    setPadding(*model, 0.2);
    fixture.clock->advance(PackageSync::autosaveDelaySeconds);
    ASSERT_EQ(saves, 1);
    model->document().undo(); // now the file holds the edit: undoing it is a change to save
    fixture.clock->advance(PackageSync::autosaveDelaySeconds);
    EXPECT_EQ(saves, 2);
    EXPECT_FALSE(model->sync().isDirty());
    EXPECT_DOUBLE_EQ(ProjectPackage(fixture.folder).load().look().padding, fixture.project.look().padding);
}

TEST(EditorSaving, AFailedSaveReportsAndKeepsTheEdits) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    setPadding(*model, 0.2);
    QFile::remove(fixture.projectFile());
    QDir(fixture.folder).mkdir("project.json"); // a folder where the file should go
    EXPECT_FALSE(model->sync().save());
    EXPECT_TRUE(model->sync().saveError().value_or("").startsWith("Couldn't save your changes: "));
    EXPECT_TRUE(model->sync().isDirty());
    QDir(fixture.folder).rmdir("project.json");
    EXPECT_TRUE(model->sync().save());
    EXPECT_FALSE(model->sync().saveError().has_value());
    EXPECT_FALSE(model->sync().isDirty());
}

TEST(EditorSaving, AnotherProgramsRewriteIsAdoptedWhenClean) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    const Project before = model->document().project();
    Project theirs = fixture.project;
    theirs.name = QStringLiteral("Renamed by the command line");
    rewriteOutside(fixture, fixture.folder, theirs);
    settle(fixture, [&] { return model->document().project().name == theirs.name; });
    EXPECT_EQ(model->document().project().name, theirs.name);
    EXPECT_EQ(model->session().message().value_or(""), "Updated with changes made outside the editor.");
    EXPECT_FALSE(model->sync().isDirty());
    model->document().undo();
    EXPECT_EQ(model->document().project(), before);
}

TEST(EditorSaving, AnUndecodableRewriteChangesNothing) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    ASSERT_EQ(runShell("printf 'not json' > tmp && mv tmp project.json", fixture.folder), 0);
    pumpUntil([&] { return false; }, 300);
    fixture.clock->advance(1);
    EXPECT_FALSE(model->session().message().has_value());
    EXPECT_FALSE(model->document().canUndo());
}

TEST(EditorSaving, ARewriteWhileDirtyIsAConflictSettledEitherWay) {
    for (const bool keepMine : {true, false}) {
        SCOPED_TRACE(keepMine ? "Keep mine" : "Load their version");
        EditorFixture fixture;
        const std::unique_ptr<EditorModel> model = fixture.open();
        setPadding(*model, 0.3);
        Project theirs = fixture.project;
        theirs.name = QStringLiteral("Theirs");
        rewriteOutside(fixture, fixture.folder, theirs);
        pumpUntil([&] {
            fixture.clock->advance(PackageSync::settleDelaySeconds);
            return model->sync().externalConflict();
        });
        ASSERT_TRUE(model->sync().externalConflict());
        fixture.clock->advance(2); // autosave pauses
        EXPECT_EQ(ProjectPackage(fixture.folder).load().name, "Theirs");
        EXPECT_TRUE(model->sync().isDirty());
        if (keepMine) {
            model->sync().keepMine();
            EXPECT_DOUBLE_EQ(ProjectPackage(fixture.folder).load().look().padding, 0.3);
            EXPECT_EQ(ProjectPackage(fixture.folder).load().name, fixture.project.name);
        } else {
            model->sync().loadTheirVersion();
            EXPECT_EQ(model->document().project().name, "Theirs");
            model->document().undo(); // the dropped edits are one undo away
            EXPECT_DOUBLE_EQ(model->document().project().look().padding, 0.3);
        }
        EXPECT_FALSE(model->sync().externalConflict());
    }
}

TEST(EditorSaving, TheirVersionThatCannotBeReadKeepsTheConflictAndTheEdits) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    setPadding(*model, 0.3);
    ASSERT_EQ(runShell("printf '{broken' > tmp && mv tmp project.json", fixture.folder), 0);
    pumpUntil([&] {
        fixture.clock->advance(PackageSync::settleDelaySeconds);
        return model->sync().externalConflict();
    });
    ASSERT_TRUE(model->sync().externalConflict());
    model->sync().loadTheirVersion();
    EXPECT_TRUE(model->sync().externalConflict());
    EXPECT_TRUE(model->sync().isDirty());
    EXPECT_TRUE(model->session().message().value_or("").startsWith("Couldn't load their version"));
    model->close(); // closing saves the window's version
    EXPECT_DOUBLE_EQ(ProjectPackage(fixture.folder).load().look().padding, 0.3);
}

TEST(EditorSaving, AMovedFolderIsFollowed) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    const QString moved = fixture.temp.path() + QStringLiteral("/Moved/Renamed.vistrel");
    QDir().mkpath(fixture.temp.path() + QStringLiteral("/Moved"));
    ASSERT_EQ(runShell(QStringLiteral("mv '%1' '%2'").arg(fixture.folder, moved), fixture.temp.path()), 0);
    settle(fixture, [&] { return model->document().package().url == PackageSync::canonicalFolder(moved); });
    EXPECT_EQ(model->document().package().url, PackageSync::canonicalFolder(moved));
    EXPECT_FALSE(model->document().packageGone());
    EXPECT_EQ(EditorModel::openModel(moved), model.get());
    EXPECT_EQ(EditorModel::openModel(fixture.folder), nullptr);
    setPadding(*model, 0.25);
    fixture.clock->advance(1);
    EXPECT_DOUBLE_EQ(ProjectPackage(moved).load().look().padding, 0.25);
    // The watch moved with it: another program's rewrite there is adopted.
    Project theirs = fixture.project;
    theirs.name = QStringLiteral("Still watched");
    rewriteOutside(fixture, moved, theirs);
    settle(fixture, [&] { return model->document().project().name == theirs.name; });
    EXPECT_EQ(model->document().project().name, theirs.name);
}

TEST(EditorSaving, AFolderInTheTrashIsGoneAndComesBack) {
    EditorFixture fixture;
    const QString dataHome = fixture.temp.path() + QStringLiteral("/data");
    QDir().mkpath(dataHome + QStringLiteral("/Trash/files"));
    qputenv("XDG_DATA_HOME", dataHome.toUtf8());
    const std::unique_ptr<EditorModel> model = fixture.open();
    setPadding(*model, 0.2);
    const QString trashed = dataHome + QStringLiteral("/Trash/files/Fixture.vistrel");
    ASSERT_EQ(runShell(QStringLiteral("mv '%1' '%2'").arg(fixture.folder, trashed), fixture.temp.path()), 0);
    settle(fixture, [&] { return model->document().packageGone(); });
    ASSERT_TRUE(model->document().packageGone());
    EXPECT_EQ(model->sync().saveError().value_or(""),
              "This project was moved to the Trash or deleted. Your latest changes couldn't be saved.");
    EXPECT_GE(fixture.preview->pauses, 1);
    EXPECT_TRUE(model->document().editingBlocked());
    setPadding(*model, 0.4);
    EXPECT_EQ(model->session().message().value_or(""), "This project was moved to the Trash or deleted, so changes can't be saved.");
    EXPECT_FALSE(model->sync().save());

    // Put back where it was: the next forced save finds it and writes the kept edits.
    ASSERT_EQ(runShell(QStringLiteral("mv '%1' '%2'").arg(trashed, fixture.folder), fixture.temp.path()), 0);
    EXPECT_TRUE(model->sync().save(true));
    EXPECT_FALSE(model->document().packageGone());
    EXPECT_DOUBLE_EQ(ProjectPackage(fixture.folder).load().look().padding, 0.2);
    qunsetenv("XDG_DATA_HOME");
}

TEST(EditorSaving, ADeletedFolderWithoutEditsIsGoneQuietly) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    ASSERT_EQ(runShell(QStringLiteral("rm -rf '%1'").arg(fixture.folder), fixture.temp.path()), 0);
    settle(fixture, [&] { return model->document().packageGone(); });
    EXPECT_TRUE(model->document().packageGone());
    EXPECT_FALSE(model->sync().saveError().has_value());
}

TEST(EditorSaving, ADamagedProjectOpensBlockedAndItsBackupRestores) {
    EditorFixture fixture;
    const ProjectPackage package(fixture.folder);
    Project older = fixture.project;
    older.name = QStringLiteral("Older");
    package.save(older); // the fixture's version becomes the backup
    ASSERT_EQ(runShell("printf '{damaged' > project.json", fixture.folder), 0);
    const std::unique_ptr<EditorModel> model = fixture.open();
    EXPECT_EQ(model->document().loadError().value_or(""), "project.json is damaged and can't be read.");
    EXPECT_EQ(model->document().project().name, "Fixture");
    EXPECT_EQ(model->document().revision(), 1);
    EXPECT_TRUE(model->sync().hasBackup());
    model->restoreBackup();
    EXPECT_FALSE(model->document().loadError().has_value());
    EXPECT_EQ(model->document().project().name, fixture.project.name);
    EXPECT_EQ(model->session().message().value_or(""), "Restored the previous version of this project.");
    EXPECT_FALSE(model->sync().hasBackup()); // loaded fine: no offer
    EXPECT_FALSE(QDir(fixture.folder).entryList({"project.json.damaged-*"}).isEmpty());
}

TEST(EditorSaving, AFolderWithoutAProjectOpensWithTheMissingMessage) {
    EditorFixture fixture;
    QFile::remove(fixture.projectFile());
    const std::unique_ptr<EditorModel> model = fixture.open();
    EXPECT_EQ(model->document().loadError().value_or(""), "project.json is missing from this project folder.");
    EXPECT_EQ(fixture.preview->fullBuilds, 0);
}

TEST(EditorSaving, TheRegistryFindsAModelThroughAnySpelling) {
    EditorFixture fixture;
    const QString link = fixture.temp.path() + QStringLiteral("/link");
    ASSERT_TRUE(QFile::link(fixture.folder, link));
    const std::unique_ptr<EditorModel> first = fixture.open();
    const std::unique_ptr<EditorModel> second = fixture.open(fixture.folder + QStringLiteral("/"));
    for (const QString& spelling : {fixture.folder, fixture.folder + QStringLiteral("/"),
                                    fixture.folder + QStringLiteral("/../Fixture.vistrel"), link})
        EXPECT_EQ(EditorModel::openModel(spelling), second.get()) << spelling.toStdString();
    second->close();
    second->close();
    EXPECT_EQ(EditorModel::openModel(fixture.folder), nullptr);
    EXPECT_FALSE(EditorModel::openModels().values().contains(second.get()));
}

} // namespace
} // namespace vistrel
