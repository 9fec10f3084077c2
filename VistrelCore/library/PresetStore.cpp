#include "VistrelCore/library/PresetStore.h"

#include "VistrelCore/project/ProjectStore.h"

#include "VistrelCore/look/LayoutTemplate.h"
#include "VistrelCore/look/LookPreset.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/JsonCoding.h"
#include "VistrelCore/support/StoreFile.h"
#include "VistrelCore/support/TextUnits.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <algorithm>

namespace vistrel {
namespace {

const QString kPresetsFile = QStringLiteral("presets.json");
const QString kDefaultFile = QStringLiteral("default-preset.txt");
const QString kLegacyFile = QStringLiteral("looks.json");
const QString kMigratedLegacyFile = QStringLiteral("looks.json.migrated");
// The legacy store's own fallback look; it has a built-in counterpart and is not carried over.
const QString kLegacyDefaultName = QStringLiteral("Vistrel default");

bool hasID(const std::vector<RecordingPreset>& presets, const QString& id) {
    return std::any_of(presets.begin(), presets.end(), [&](const RecordingPreset& p) { return p.id == id; });
}

} // namespace

const std::vector<RecordingPreset>& PresetStore::builtInPresets() {
    static const std::vector<RecordingPreset> presets = [] {
        std::vector<RecordingPreset> list;
        for (const LayoutTemplate& layoutTemplate : LayoutTemplate::builtIn())
            list.push_back(RecordingPreset::fromTemplate(layoutTemplate));
        return list;
    }();
    return presets;
}

const std::vector<std::pair<QString, QString>>& PresetStore::templateWallpapers() {
    static const std::vector<std::pair<QString, QString>> pairs = {
        {QStringLiteral("youtube-tutorial"), QStringLiteral("reactor")},
        {QStringLiteral("reels-camera-top"), QStringLiteral("golden-hour")},
        {QStringLiteral("reels-camera-bottom"), QStringLiteral("lagoon")},
        {QStringLiteral("shorts-bubble"), QStringLiteral("cotton-candy")},
        {QStringLiteral("linkedin-split"), QStringLiteral("sea-breeze")},
        {QStringLiteral("talking-head-intro"), QStringLiteral("ember")},
        {QStringLiteral("product-demo"), QStringLiteral("graph-paper")},
    };
    return pairs;
}

std::optional<QString> PresetStore::templateWallpaper(const QString& templateID) {
    for (const auto& [id, wallpaper] : templateWallpapers())
        if (id == templateID) return wallpaper;
    return std::nullopt;
}

PresetStore::PresetStore() : PresetStore(ProjectStore::supportFolder()) {}

PresetStore::PresetStore(QString supportFolder) : folder_(std::move(supportFolder)) {}

QString PresetStore::filePath(const QString& name) const {
    return QDir(folder_).filePath(name);
}

QString PresetStore::presetsPath() const {
    return filePath(kPresetsFile);
}

PresetStore::Decoded PresetStore::decodeFile() const {
    return StoreFile::decodeList<RecordingPreset>(presetsPath());
}

std::vector<RecordingPreset> PresetStore::customPresets() const {
    Decoded decoded = decodeFile();
    switch (decoded.status) {
    case Decoded::Status::missing:
        return migrateIfNeeded();
    case Decoded::Status::unreadable:
    case Decoded::Status::undecodable:
        StoreFile::backUpCurrentFile(presetsPath());
        return {};
    case Decoded::Status::decoded:
        break;
    }
    if (decoded.list.dropped > 0) StoreFile::backUpCurrentFile(presetsPath());
    return std::move(decoded.list.items);
}

std::vector<RecordingPreset> PresetStore::allPresets() const {
    std::vector<RecordingPreset> presets = builtInPresets();
    std::vector<RecordingPreset> custom = customPresets();
    presets.insert(presets.end(), std::make_move_iterator(custom.begin()),
                   std::make_move_iterator(custom.end()));
    return presets;
}

std::optional<RecordingPreset> PresetStore::preset(const QString& id) const {
    for (RecordingPreset& preset : allPresets())
        if (preset.id == id) return std::move(preset);
    return std::nullopt;
}

void PresetStore::write(const std::vector<RecordingPreset>& presets) const {
    const Decoded current = decodeFile();
    const bool unreadable = current.isDamaged();
    // Entries that could not be read are left out of the new list: replace the file only
    // once its bytes are safe in a backup.
    const bool droppedWithoutBackup =
        current.list.dropped > 0 && !StoreFile::backUpCurrentFile(presetsPath());
    if (unreadable) StoreFile::backUpCurrentFile(presetsPath());
    if (unreadable || droppedWithoutBackup) throw PresetFileError(PresetFileError::Kind::unreadableStore);

    QJsonArray array;
    for (const RecordingPreset& preset : presets)
        if (!preset.builtIn) array.append(preset.toJson());
    StoreFile::writeJsonAtomically(presetsPath(), array);
}

void PresetStore::save(const RecordingPreset& preset) const {
    if (preset.builtIn) return;
    RecordingPreset stored = preset;
    stored.name = graphemePrefix(stored.name, RecordingPreset::kMaxNameLength);
    std::vector<RecordingPreset> presets = customPresets();
    const auto existing = std::find_if(presets.begin(), presets.end(),
                                       [&](const RecordingPreset& p) { return p.id == stored.id; });
    if (existing != presets.end())
        *existing = std::move(stored);
    else
        presets.push_back(std::move(stored));
    write(presets);
}

void PresetStore::remove(const QString& id) const {
    std::vector<RecordingPreset> presets = customPresets();
    std::erase_if(presets, [&](const RecordingPreset& p) { return p.id == id; });
    write(presets);
    if (storedDefaultID() == id) writeDefaultID(std::nullopt);
}

RecordingPreset PresetStore::duplicate(const RecordingPreset& preset) const {
    RecordingPreset copy = preset;
    copy.id = uuidText(newId());
    copy.builtIn = false;
    copy.name = graphemePrefix(copy.name + QStringLiteral(" copy"), RecordingPreset::kMaxNameLength);
    save(copy);
    return copy;
}

void PresetStore::exportPreset(const RecordingPreset& preset, const QString& path) {
    StoreFile::writeJsonAtomically(path, preset.toJson());
}

RecordingPreset PresetStore::importPreset(const QString& path) const {
    const StoreFile::ReadResult file = StoreFile::read(path);
    if (file.status != StoreFile::ReadResult::Status::read)
        throw FileSystemError(
            QStringLiteral("Couldn't open “%1”: %2")
                .arg(QFileInfo(path).fileName(), file.status == StoreFile::ReadResult::Status::missing
                                                     ? QStringLiteral("the file doesn't exist.")
                                                     : file.error));
    const JsonCoding::DecodeResult json = JsonCoding::decode(file.data);
    if (!json.value || !json.value->isObject()) throw PresetFileError(PresetFileError::Kind::notAPreset);
    const QJsonObject object = json.value->toObject();
    const QJsonValue name = object.value(u"name");
    if (!object.value(u"formatVersion").isDouble() || !name.isString() || name.toString().trimmed().isEmpty())
        throw PresetFileError(PresetFileError::Kind::notAPreset);

    RecordingPreset preset = *RecordingPreset::fromJson(object);
    if (hasID(allPresets(), preset.id)) preset.id = uuidText(newId());
    save(preset);
    return preset;
}

std::optional<QString> PresetStore::loadProblem() const {
    const Decoded decoded = decodeFile();
    switch (decoded.status) {
    case Decoded::Status::missing:
        return std::nullopt;
    case Decoded::Status::unreadable:
    case Decoded::Status::undecodable:
        return QStringLiteral(
                   "Your custom presets file couldn't be read, so custom presets can't be changed. A "
                   "copy was saved as presets.json.corrupt-… in ") +
               QDir::toNativeSeparators(folder_) + u'.';
    case Decoded::Status::decoded:
        break;
    }
    const int n = decoded.list.dropped;
    if (n < 1) return std::nullopt;
    return QString::number(n) + QStringLiteral(" custom preset") +
           (n == 1 ? QString() : QStringLiteral("s")) + QStringLiteral(" couldn't be read and ") +
           (n == 1 ? QStringLiteral("was") : QStringLiteral("were")) +
           QStringLiteral(" skipped. The original file was backed up next to presets.json.");
}

std::vector<RecordingPreset> PresetStore::migrateIfNeeded() const {
    // Only ever into an empty place: an existing presets.json is never replaced by the migration.
    if (QFileInfo::exists(presetsPath())) return {};
    const StoreFile::ReadResult file = StoreFile::read(filePath(kLegacyFile));
    if (file.status != StoreFile::ReadResult::Status::read) return {};
    const JsonCoding::DecodeResult json = JsonCoding::decode(file.data);
    if (!json.value || !json.value->isArray()) return {};
    std::vector<LookPreset> legacy;
    for (const QJsonValue& element : json.value->toArray()) {
        std::optional<LookPreset> entry = LookPreset::fromJson(element);
        if (!entry) return {};
        legacy.push_back(std::move(*entry));
    }

    std::vector<RecordingPreset> presets;
    for (const LookPreset& old : legacy) {
        if (old.name == kLegacyDefaultName) continue;
        const bool camera = old.look.camera.visible;
        presets.emplace_back(uuidText(newId()), old.name, RecordingPreset::summaryText(old.look, camera),
                             false, camera, true, true, old.look, old.autoZoom, CaptionSettings(), 0);
    }
    try {
        write(presets);
    } catch (const PresetFileError&) {
        return presets; // looks.json stays, so the migration runs again next time
    } catch (const FileSystemError&) {
        return presets;
    }

    const auto oldDefault =
        std::find_if(legacy.begin(), legacy.end(), [](const LookPreset& p) { return p.isDefault; });
    if (oldDefault != legacy.end()) {
        const auto match = std::find_if(presets.begin(), presets.end(),
                                        [&](const RecordingPreset& p) { return p.name == oldDefault->name; });
        if (match != presets.end()) writeDefaultID(match->id);
    }
    QFile::remove(filePath(kMigratedLegacyFile));
    QFile::rename(filePath(kLegacyFile), filePath(kMigratedLegacyFile));
    return presets;
}

std::optional<QString> PresetStore::storedDefaultID() const {
    const StoreFile::ReadResult file = StoreFile::read(filePath(kDefaultFile));
    if (file.status != StoreFile::ReadResult::Status::read) return std::nullopt;
    return QString::fromUtf8(file.data).trimmed();
}

void PresetStore::writeDefaultID(const std::optional<QString>& id) const {
    if (id)
        StoreFile::tryWriteAtomically(filePath(kDefaultFile), id->toUtf8());
    else
        QFile::remove(filePath(kDefaultFile));
}

QString PresetStore::defaultPresetID() const {
    const QString id = storedDefaultID().value_or(builtInDefaultID);
    return preset(id) ? id : builtInDefaultID;
}

void PresetStore::setDefaultPresetID(const QString& id) const {
    StoreFile::writeAtomically(filePath(kDefaultFile), id.toUtf8());
}

RecordingPreset PresetStore::defaultPreset() const {
    return preset(defaultPresetID()).value_or(builtInPresets().front());
}

} // namespace vistrel
