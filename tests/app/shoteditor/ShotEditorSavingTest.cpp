// Saving and outside changes of the shot editor model, with real folder events: the delayed
// save, another program's rewrite adopted, conflicts settled either way, a half-written file
// that keeps the conflict, a moved and a trashed package, a damaged shot.json left alone, and
// hostile numbers in shot.json.

#include "ShotEditorFixture.h"

#include "core/support/FullDisk.h"

#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/support/FileOperations.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Merge = ShotEditorModel::Merge;

void rename(ShotEditorModel& model, const QString& title) {
    model.edit("Rename", Merge::never, [&title](Shot& shot) { shot.title = title; });
}

// Writes `shot` as another program would: a temporary file moved over shot.json.
void rewriteOutside(const ShotEditorFixture& fixture, const Shot& shot) {
    FileOperations::writeFileAtomically(fixture.temp.path() + "/outside.json", QJsonDocument(shot.toJson()).toJson());
    ASSERT_EQ(runShell(QStringLiteral("mv '%1/outside.json' shot.json").arg(fixture.temp.path()), fixture.package), 0);
}

// Waits for the folder events, letting the settle time pass, until `done` holds.
bool settle(ShotEditorFixture& fixture, const std::function<bool()>& done) {
    return pumpUntil([&] {
        fixture.clock->advance(ShotEditorModel::settleDelaySeconds);
        return done();
    });
}

TEST(ShotEditorSaving, ABurstOfEditsSavesOnce0Point6SecondsAfterTheLast) {
    ShotEditorFixture fixture;
    std::unique_ptr<ShotEditorModel> model = fixture.open();
    const QByteArray original = fixture.shotBytes();
    for (int i = 0; i < 5; ++i) {
        rename(*model, QString("Edit %1").arg(i));
        fixture.clock->advance(0.2);
        EXPECT_EQ(fixture.shotBytes(), original) << i;
    }
    fixture.clock->advance(0.35);
    EXPECT_EQ(fixture.shotBytes(), original);
    EXPECT_TRUE(model->isDirty());
    fixture.clock->advance(0.05);
    EXPECT_FALSE(model->isDirty());
    EXPECT_EQ(ShotStore::read(ShotPackage(fixture.package)).title, "Edit 4");
    // Our own write comes back as a folder event and changes nothing.
    settle(fixture, [] { return true; });
    pumpUntil([] { return false; }, 200);
    fixture.clock->advance(1);
    EXPECT_FALSE(model->message());
    EXPECT_TRUE(model->save(ShotEditorModel::Force::no)); // clean: nothing to write
}

// A failed save says why in one sentence that names the shot, keeps the edits, and a close that
// cannot save says so, so that the window can ask before the edits go.
TEST(ShotEditorSaving, AFailedSaveSaysWhyOnceAndKeepsTheEdits) {
    const testing::FullDisk disk;
    const struct {
        const char* label;
        bool onTheSmallDisk;
        std::function<void(const QString& package)> spoil;
        QString told;
    } cases[] = {
        {"a folder where shot.json goes", false,
         [](const QString& package) {
             QFile::remove(package + "/shot.json");
             QDir(package).mkdir("shot.json");
         },
         "Saving “Mine” failed: The file “shot.json” couldn’t be opened because it isn’t a regular file."},
        {"a full disk", true, [&disk](const QString&) { disk.fill(); },
         "Saving “Mine” failed: No space left on device."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ShotEditorFixture fixture;
        QString package = fixture.package;
        if (c.onTheSmallDisk) {
            if (!disk.isMounted()) GTEST_SKIP() << "no right to mount a small file system here";
            package = disk.filePath("Settings page.vistrelshot");
            FileOperations::copyItem(fixture.package, package);
        }
        std::unique_ptr<ShotEditorModel> model = fixture.open(package);
        rename(*model, "Mine");
        const QByteArray before = FileOperations::readFile(package + "/shot.json", 1 << 20);
        c.spoil(package);
        EXPECT_FALSE(model->save(ShotEditorModel::Force::no));
        EXPECT_EQ(model->saveError().value_or(""), c.told) << model->saveError().value_or("").toStdString();
        EXPECT_TRUE(model->isDirty());
        EXPECT_EQ(model->shot().title, "Mine");
        if (c.onTheSmallDisk) {
            EXPECT_EQ(FileOperations::readFile(package + "/shot.json"), before);
        }
        EXPECT_FALSE(model->close());
    }
}

TEST(ShotEditorSaving, AnotherProgramsRewriteIsAdoptedWhenClean) {
    ShotEditorFixture fixture;
    std::unique_ptr<ShotEditorModel> model = fixture.open();
    const Shot before = model->shot();
    Shot theirs = before;
    theirs.title = "Renamed in the File Manager";
    rewriteOutside(fixture, theirs);
    ASSERT_TRUE(settle(fixture, [&] { return model->shot().title == theirs.title; }));
    EXPECT_EQ(model->message().value_or(""), "Updated with changes made outside the editor.");
    EXPECT_FALSE(model->isDirty());
    model->undo();
    EXPECT_EQ(model->shot(), before);
}

TEST(ShotEditorSaving, ARewriteWhileDirtyIsAConflictSettledEitherWay) {
    for (const bool keepMine : {true, false}) {
        SCOPED_TRACE(keepMine ? "Keep mine" : "Load theirs");
        ShotEditorFixture fixture;
        std::unique_ptr<ShotEditorModel> model = fixture.open();
        Shot theirs = model->shot();
        theirs.title = "Theirs";
        rename(*model, "Mine");
        rewriteOutside(fixture, theirs);
        // The folder's events come in; the settle time passes before the delayed save is due.
        pumpUntil([] { return false; }, 300);
        fixture.clock->advance(ShotEditorModel::settleDelaySeconds);
        ASSERT_TRUE(model->externalConflict());
        fixture.clock->advance(2); // the delayed save waits for an answer
        EXPECT_EQ(ShotStore::read(ShotPackage(fixture.package)).title, "Theirs");
        if (keepMine) {
            model->keepMine();
            EXPECT_EQ(ShotStore::read(ShotPackage(fixture.package)).title, "Mine");
        } else {
            model->loadTheirs();
            EXPECT_EQ(model->shot().title, "Theirs");
            EXPECT_FALSE(model->isDirty());
            model->undo(); // the dropped edits are one undo away
            EXPECT_EQ(model->shot().title, "Mine");
        }
        EXPECT_FALSE(model->externalConflict());
    }
}

TEST(ShotEditorSaving, TheirVersionHalfWrittenKeepsTheConflictAndTheEdits) {
    ShotEditorFixture fixture;
    std::unique_ptr<ShotEditorModel> model = fixture.open();
    rename(*model, "Mine");
    ASSERT_EQ(runShell("printf '{\"title\": \"Th' > tmp && mv tmp shot.json", fixture.package), 0);
    pumpUntil([] { return false; }, 300);
    fixture.clock->advance(ShotEditorModel::settleDelaySeconds);
    ASSERT_TRUE(model->externalConflict());
    model->loadTheirs();
    EXPECT_TRUE(model->externalConflict());
    EXPECT_TRUE(model->isDirty());
    EXPECT_EQ(model->shot().title, "Mine");
    EXPECT_TRUE(model->message().value_or("").startsWith("Couldn't load their version"));
}

TEST(ShotEditorSaving, AMovedPackageIsFollowedAndSavedThere) {
    ShotEditorFixture fixture;
    std::unique_ptr<ShotEditorModel> model = fixture.open();
    const QString moved = fixture.temp.path() + "/Elsewhere/Moved.vistrelshot";
    QDir().mkpath(fixture.temp.path() + "/Elsewhere");
    ASSERT_TRUE(QDir().rename(fixture.package, moved));
    rename(*model, "After the move");
    fixture.clock->advance(ShotEditorModel::autosaveDelaySeconds);
    EXPECT_FALSE(model->packageGone());
    EXPECT_FALSE(model->isDirty());
    EXPECT_EQ(model->package().url, QFileInfo(moved).canonicalFilePath());
    EXPECT_EQ(ShotStore::read(ShotPackage(moved)).title, "After the move");
}

TEST(ShotEditorSaving, APackageInTheTrashTurnsReadOnly) {
    ShotEditorFixture fixture;
    qputenv("XDG_DATA_HOME", (fixture.temp.path() + "/data").toUtf8());
    std::unique_ptr<ShotEditorModel> model = fixture.open();
    rename(*model, "Unsaved");
    const QString trash = fixture.temp.path() + "/data/Trash/files";
    QDir().mkpath(trash);
    ASSERT_TRUE(QDir().rename(fixture.package, trash + "/Settings page.vistrelshot"));
    ASSERT_TRUE(settle(fixture, [&] { return model->packageGone(); }));
    EXPECT_TRUE(model->isReadOnly());
    EXPECT_EQ(model->saveError().value_or(""),
              "This shot was moved to the Trash or deleted. Your latest changes couldn't be saved.");
    rename(*model, "Refused");
    EXPECT_EQ(model->shot().title, "Unsaved");
    EXPECT_TRUE(model->message().value_or("").contains("moved to the Trash"));
    qunsetenv("XDG_DATA_HOME");
}

TEST(ShotEditorSaving, ADamagedShotJsonIsLeftAsItIs) {
    ShotEditorFixture fixture;
    const QByteArray damaged = "{\"title\": \"Half";
    FileOperations::writeFileAtomically(fixture.shotFile(), damaged);
    std::unique_ptr<ShotEditorModel> model = fixture.open();
    ASSERT_TRUE(model->loadError());
    EXPECT_EQ(*model->loadError(), "shot.json is damaged. Vistrel won't change it.");
    EXPECT_EQ(model->shot().title, "Settings page"); // the folder's name
    EXPECT_TRUE(model->isReadOnly());
    rename(*model, "Mine");
    model->add(ShotAnnotation::mark(ShotAnnotation::Kind::Known::box, {0.1, 0.1, 0.2, 0.2}), ShotEditorModel::Select::no);
    fixture.clock->advance(5);
    EXPECT_FALSE(model->save(ShotEditorModel::Force::yes));
    model->close();
    EXPECT_EQ(fixture.shotBytes(), damaged);
    EXPECT_FALSE(QFile::exists(fixture.package + "/shot.json.bak"));
}

TEST(ShotEditorSaving, HostileNumbersInShotJsonAreClampedWhereTheyAreUsed) {
    ShotEditorFixture fixture;
    QJsonObject stored = QJsonDocument::fromJson(fixture.shotBytes()).object();
    QJsonObject capture = stored["capture"].toObject();
    capture["scale"] = "nan";
    capture["pixelWidth"] = 2000000000;
    capture["pixelHeight"] = -5;
    stored["capture"] = capture;
    const auto mark = [](const char* kind, QJsonValue size) {
        return QJsonObject{{"kind", kind},     {"id", QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()},
                           {"rect", QJsonObject{{"x", "nan"}, {"y", 0.1}, {"width", size}, {"height", size}}},
                           {"from", QJsonObject{{"x", "+inf"}, {"y", 0}}},
                           {"to", QJsonObject{{"x", 0.5}, {"y", "-inf"}}},
                           {"strokeWidth", 1e300},  {"fontSize", "+inf"}, {"text", "Huge"}};
    };
    stored["annotations"] = QJsonArray{mark("box", 1e12), mark("text", "nan"), mark("step", 1e9), mark("arrow", 0),
                                       mark("blur", 1e12), mark("spotlight", "+inf")};
    stored["crop"] = QJsonObject{{"rect", QJsonObject{{"x", "nan"}, {"y", -3}, {"width", 1e30}, {"height", "nan"}}}};
    FileOperations::writeFileAtomically(fixture.shotFile(), QJsonDocument(stored).toJson());
    std::unique_ptr<ShotEditorModel> model = fixture.open();
    ASSERT_FALSE(model->loadError()) << model->loadError()->toStdString();
    // The preview is drawn from the real picture, whatever the capture claims.
    ASSERT_TRUE(model->preview());
    EXPECT_LE(std::max(model->preview()->width(), model->preview()->height()), 2400);
    const QString size = model->sizeLabel();
    EXPECT_FALSE(size.contains("nan") || size.contains("inf") || size.contains('-')) << size.toStdString();
    const QSizeF n = model->normalizedSize({16, 16});
    EXPECT_TRUE(std::isfinite(n.width()) && std::isfinite(n.height()));
    model->setSelection(model->shot().annotations[0].id);
    model->duplicateSelection();
    model->nudgeSelection({1, 1});
    model->copyShot();
    pumpUntil([&] { return !fixture.copiedImages.empty(); });
    ASSERT_EQ(fixture.copiedImages.size(), 1u);
    EXPECT_LE(fixture.copiedImages.front().width(), 2 * 400);
}

} // namespace
} // namespace vistrel
