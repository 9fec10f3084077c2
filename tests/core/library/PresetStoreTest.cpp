#include "VistrelCore/library/PresetStore.h"
#include "VistrelCore/look/LookPreset.h"
#include "VistrelCore/support/FileSystemError.h"

#include "StoreFolder.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

const QString kPresets = QStringLiteral("presets.json");
const QString kBackupPrefix = QStringLiteral("presets.json.corrupt-");

RecordingPreset custom(const QString& name) {
    RecordingPreset preset;
    preset.name = name;
    return preset;
}

QStringList names(const std::vector<RecordingPreset>& presets) {
    QStringList list;
    for (const RecordingPreset& preset : presets)
        list << preset.name;
    return list;
}

std::optional<PresetFileError::Kind> failureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const PresetFileError& error) {
        return error.kind();
    }
    return std::nullopt;
}

class PresetStoreTest : public testing::Test {
protected:
    StoreFolder folder;
    PresetStore store{folder.path()};
};

} // namespace

TEST_F(PresetStoreTest, SavesReplacesAndDeletesCustomPresets) {
    EXPECT_EQ(store.allPresets(), PresetStore::builtInPresets());

    RecordingPreset a = custom("A");
    store.save(a);
    store.save(custom("B"));
    a.name = "A2";
    store.save(a);
    EXPECT_EQ(names(store.customPresets()), (QStringList{"A2", "B"})) << "replaced in place";

    const QJsonArray stored = QJsonDocument::fromJson(folder.read(kPresets)).array();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0]["formatVersion"], 1);
    EXPECT_FALSE(stored[0].toObject().contains("builtIn"));

    const RecordingPreset copy = store.duplicate(PresetStore::builtInPresets().front());
    EXPECT_EQ(copy.name, "YouTube tutorial copy");
    EXPECT_FALSE(copy.builtIn);
    EXPECT_NE(copy.id, PresetStore::builtInPresets().front().id);
    EXPECT_EQ(store.preset(copy.id), copy);

    store.remove(a.id);
    EXPECT_EQ(names(store.customPresets()), (QStringList{"B", "YouTube tutorial copy"}));
}

TEST_F(PresetStoreTest, LeavesBuiltInPresetsAlone) {
    RecordingPreset changed = PresetStore::builtInPresets()[2];
    changed.name = "Mine";
    store.save(changed);
    EXPECT_FALSE(folder.exists(kPresets));

    // A stored preset with a built-in id is listed but never found by id.
    changed.builtIn = false;
    store.save(changed);
    EXPECT_EQ(store.customPresets().size(), 1u);
    EXPECT_EQ(store.preset(changed.id)->name, "Reels · camera bottom");
}

TEST_F(PresetStoreTest, DefaultPreset) {
    EXPECT_EQ(store.defaultPresetID(), "builtin.youtube-tutorial");
    EXPECT_EQ(store.defaultPreset(), PresetStore::builtInPresets().front());

    folder.write("default-preset.txt", "  builtin.shorts-bubble\n");
    EXPECT_EQ(store.defaultPresetID(), "builtin.shorts-bubble");

    store.setDefaultPresetID("missing");
    EXPECT_EQ(folder.read("default-preset.txt"), "missing") << "stored unchecked";
    EXPECT_EQ(store.defaultPresetID(), "builtin.youtube-tutorial");

    const RecordingPreset mine = custom("Mine");
    store.save(mine);
    store.setDefaultPresetID(mine.id);
    EXPECT_EQ(store.defaultPreset(), mine);
    store.remove(mine.id);
    EXPECT_FALSE(folder.exists("default-preset.txt"));
    EXPECT_EQ(store.defaultPresetID(), "builtin.youtube-tutorial");
}

TEST_F(PresetStoreTest, KeepsTheReadableEntriesOfADamagedFileAndOneBackup) {
    QJsonArray entries;
    for (const char* name : {"A", "B"})
        entries.append(custom(name).toJson());
    entries.append("not a preset");
    entries.append(custom("C").toJson());
    const QByteArray damaged = QJsonDocument(entries).toJson();
    folder.write(kPresets, damaged);

    EXPECT_EQ(names(store.customPresets()), (QStringList{"A", "B", "C"}));
    QStringList backups = folder.filesStartingWith(kBackupPrefix);
    ASSERT_EQ(backups.size(), 1);
    EXPECT_EQ(folder.read(backups.front()), damaged);
    EXPECT_EQ(store.loadProblem(), "1 custom preset couldn't be read and was skipped. The original file was "
                                   "backed up next to presets.json.");

    store.allPresets();
    EXPECT_EQ(folder.filesStartingWith(kBackupPrefix), backups) << "the same bytes are kept once";

    store.save(custom("D"));
    EXPECT_EQ(names(store.customPresets()), (QStringList{"A", "B", "C", "D"}));
    EXPECT_EQ(store.loadProblem(), std::nullopt);
    EXPECT_EQ(folder.read(backups.front()), damaged);
}

TEST_F(PresetStoreTest, RefusesToDropEntriesItCannotBackUp) {
    folder.write(kPresets, QJsonDocument(QJsonArray{custom("A").toJson(), 5, 6}).toJson());
    // Every backup name of the next seconds is taken by other bytes.
    const QDateTime now = QDateTime::currentDateTime();
    for (int second = 0; second < 10; ++second)
        folder.write(kBackupPrefix + now.addSecs(second).toString("yyyyMMdd-HHmmss"), "other");
    const QByteArray before = folder.read(kPresets);

    EXPECT_EQ(failureOf([&] { store.save(custom("B")); }), PresetFileError::Kind::unreadableStore);
    EXPECT_EQ(folder.read(kPresets), before);
    EXPECT_EQ(store.loadProblem(),
              "2 custom presets couldn't be read and were skipped. The original file was backed up next to "
              "presets.json.");
}

TEST_F(PresetStoreTest, NeverOverwritesAFileItCannotRead) {
    for (const QByteArray& damaged : {QByteArray("{not json"), QByteArray(R"({"name": "an object"})")}) {
        StoreFolder folder;
        PresetStore store(folder.path());
        folder.write(kPresets, damaged);

        EXPECT_EQ(store.allPresets(), PresetStore::builtInPresets());
        EXPECT_EQ(failureOf([&] { store.save(custom("A")); }), PresetFileError::Kind::unreadableStore);
        EXPECT_EQ(failureOf([&] { store.remove("x"); }), PresetFileError::Kind::unreadableStore);
        EXPECT_EQ(folder.read(kPresets), damaged);
        const QStringList backups = folder.filesStartingWith(kBackupPrefix);
        ASSERT_EQ(backups.size(), 1);
        EXPECT_EQ(folder.read(backups.front()), damaged);
        EXPECT_EQ(
            store.loadProblem(),
            "Your custom presets file couldn't be read, so custom presets can't be changed. A copy was saved "
            "as presets.json.corrupt-… in " +
                QDir::toNativeSeparators(folder.path()) + ".");
    }
    EXPECT_EQ(
        PresetFileError(PresetFileError::Kind::unreadableStore).description(),
        "Your custom presets file couldn't be read, so it wasn't changed. A backup copy is in the Vistrel "
        "support folder.");
}

TEST_F(PresetStoreTest, ExportsAndImportsPresetFiles) {
    const QString file = folder.file("Shorts.vistrelpreset");
    PresetStore::exportPreset(PresetStore::builtInPresets()[3], file);
    const QJsonObject exported = QJsonDocument::fromJson(folder.read("Shorts.vistrelpreset")).object();
    EXPECT_EQ(exported["id"], "builtin.shorts-bubble");
    EXPECT_FALSE(exported.contains("builtIn"));

    const RecordingPreset first = store.importPreset(file);
    EXPECT_NE(first.id, "builtin.shorts-bubble") << "a taken id is replaced";
    EXPECT_FALSE(first.builtIn);
    EXPECT_EQ(first.look, PresetStore::builtInPresets()[3].look);

    QJsonObject later = first.toJson();
    later["formatVersion"] = 7;
    folder.write("later.vistrelpreset", QJsonDocument(later).toJson());
    const RecordingPreset second = store.importPreset(folder.file("later.vistrelpreset"));
    EXPECT_NE(second.id, first.id);
    EXPECT_EQ(second.name, first.name);
    EXPECT_EQ(names(store.customPresets()), (QStringList{"Shorts · bubble", "Shorts · bubble"}));

    QJsonObject fresh = custom("Fresh").toJson();
    folder.write("fresh.vistrelpreset", QJsonDocument(fresh).toJson());
    EXPECT_EQ(store.importPreset(folder.file("fresh.vistrelpreset")).id, fresh["id"].toString())
        << "a free id stays";
}

TEST_F(PresetStoreTest, RefusesFilesThatAreNotPresets) {
    const QByteArray files[] = {
        R"({"name": "No version"})",
        R"({"formatVersion": "1", "name": "Text version"})",
        R"({"formatVersion": 1, "name": " \n"})",
        R"({"formatVersion": 1, "name": 5})",
        R"([{"formatVersion": 1, "name": "In a list"}])",
        "plain text",
    };
    for (const QByteArray& data : files) {
        folder.write("bad.vistrelpreset", data);
        EXPECT_EQ(failureOf([&] { store.importPreset(folder.file("bad.vistrelpreset")); }),
                  PresetFileError::Kind::notAPreset)
            << data.constData();
    }
    EXPECT_FALSE(folder.exists(kPresets));
    EXPECT_EQ(PresetFileError(PresetFileError::Kind::notAPreset).description(),
              "This file isn't a Vistrel preset.");
    EXPECT_THROW(store.importPreset(folder.file("missing.vistrelpreset")), FileSystemError);
}

TEST_F(PresetStoreTest, MigratesTheLegacyLooksOnce) {
    Look vertical;
    vertical.aspect = AspectRatio::r9x16;
    vertical.camera.visible = false;
    AutoZoomConfig zoom;
    zoom.scale = 3;
    const QJsonArray legacy = {LookPreset("Vistrel default", Look(), AutoZoomConfig(), true).toJson(),
                               LookPreset("Vertical", vertical, zoom, false).toJson()};
    folder.write("looks.json", QJsonDocument(legacy).toJson());

    const std::vector<RecordingPreset> presets = store.customPresets();
    ASSERT_EQ(presets.size(), 1u);
    const RecordingPreset& migrated = presets.front();
    EXPECT_EQ(migrated.name, "Vertical");
    EXPECT_EQ(migrated.summary, "9:16 · no camera");
    EXPECT_FALSE(migrated.useCamera);
    EXPECT_EQ(migrated.look, vertical);
    EXPECT_EQ(migrated.autoZoom, zoom);
    EXPECT_EQ(migrated.captions, CaptionSettings());
    EXPECT_EQ(migrated.cameraIntro, 0);
    EXPECT_EQ(QJsonDocument::fromJson(folder.read(kPresets)).array().size(), 1);
    EXPECT_FALSE(folder.exists("default-preset.txt")) << "the skipped legacy default names no new preset";
    EXPECT_FALSE(folder.exists("looks.json"));
    EXPECT_TRUE(folder.exists("looks.json.migrated"));
    EXPECT_EQ(store.customPresets(), presets);
}

TEST_F(PresetStoreTest, MigrationCarriesTheDefaultOver) {
    const QJsonArray legacy = {LookPreset("Plain", Look(), AutoZoomConfig(), false).toJson(),
                               LookPreset("Chosen", Look(), AutoZoomConfig(), true).toJson()};
    folder.write("looks.json", QJsonDocument(legacy).toJson());
    folder.write("looks.json.migrated", "older");

    EXPECT_EQ(names(store.customPresets()), (QStringList{"Plain", "Chosen"}));
    EXPECT_EQ(store.defaultPreset().name, "Chosen");
    EXPECT_EQ(folder.read("looks.json.migrated"), QJsonDocument(legacy).toJson());
}

TEST_F(PresetStoreTest, LeavesALegacyFileWithABadEntryInPlace) {
    QJsonObject broken = LookPreset("Broken", Look(), AutoZoomConfig(), false).toJson();
    broken.remove("isDefault");
    const QByteArray legacy =
        QJsonDocument(QJsonArray{LookPreset("Fine", Look(), AutoZoomConfig(), false).toJson(), broken})
            .toJson();
    folder.write("looks.json", legacy);

    EXPECT_TRUE(store.customPresets().empty());
    EXPECT_FALSE(folder.exists(kPresets));
    EXPECT_EQ(folder.read("looks.json"), legacy);
}

TEST_F(PresetStoreTest, NeverMigratesOverExistingPresets) {
    store.save(custom("Kept"));
    folder.write("looks.json",
                 QJsonDocument(QJsonArray{LookPreset("Old", Look(), {}, false).toJson()}).toJson());
    EXPECT_TRUE(store.migrateIfNeeded().empty());
    EXPECT_EQ(names(store.customPresets()), QStringList{"Kept"});
    EXPECT_TRUE(folder.exists("looks.json"));
}

// Names are capped as brand kits' are, whether they are saved here or read from a file another
// program wrote (a preset named with megabytes of text made every picker slow to build).
TEST_F(PresetStoreTest, NamesAreCappedAtEightyCharacters) {
    const QString huge(1 << 20, QLatin1Char('n'));
    RecordingPreset saved = custom(huge);
    store.save(saved);
    EXPECT_EQ(store.preset(saved.id)->name, huge.left(RecordingPreset::kMaxNameLength));
    EXPECT_EQ(store.duplicate(saved).name.size(), RecordingPreset::kMaxNameLength);

    const QString family = QStringLiteral("👩‍👩‍👧");
    QJsonObject written = custom("x").toJson();
    written["name"] = QString(79, QLatin1Char('a')) + family + family;
    folder.write(kPresets, QJsonDocument(QJsonArray{written}).toJson());
    ASSERT_EQ(store.customPresets().size(), 1u);
    EXPECT_EQ(store.customPresets().front().name, QString(79, QLatin1Char('a')) + family)
        << "cut between characters, never inside one";
}
