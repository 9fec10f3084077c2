#include "VistrelCore/library/ProjectTypeStore.h"

#include "VistrelCore/support/JsonCoding.h"
#include "VistrelCore/support/StoreFile.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QDir>
#include <QJsonArray>

#include <algorithm>

namespace vistrel {

ProjectTypeStore::StoreError::StoreError(Kind kind) : kind_(kind), what_(description().toUtf8()) {}

QString ProjectTypeStore::StoreError::description() const {
    switch (kind_) {
    case Kind::unreadable:
        return QStringLiteral(
            "Your saved project types couldn't be read, so Vistrel won't overwrite them. A backup "
            "copy was kept next to the file.");
    case Kind::builtIn:
        return QStringLiteral("Built-in project types can't be changed. Duplicate it to make your own.");
    }
    return {};
}

struct ProjectTypeStore::Decoded {
    enum class Status { missing, unreadable, undecodable, decoded };
    Status status = Status::missing;
    LossyList<ProjectType> types;
};

ProjectTypeStore::ProjectTypeStore(QString supportFolder) : folder_(std::move(supportFolder)) {}

QString ProjectTypeStore::filePath() const {
    return QDir(folder_).filePath(QStringLiteral("project-types.json"));
}

ProjectTypeStore::Decoded ProjectTypeStore::decodeFile() const {
    const StoreFile::ReadResult file = StoreFile::read(filePath());
    switch (file.status) {
    case StoreFile::ReadResult::Status::missing:
        return {};
    case StoreFile::ReadResult::Status::unreadable:
        return {Decoded::Status::unreadable, {}};
    case StoreFile::ReadResult::Status::read:
        break;
    }
    const JsonCoding::DecodeResult json = JsonCoding::decode(file.data);
    auto list = json.value ? decodeLossyList<ProjectType>(*json.value) : std::nullopt;
    if (!list) return {Decoded::Status::undecodable, {}};
    return {Decoded::Status::decoded, std::move(*list)};
}

bool ProjectTypeStore::backUpUnreadableFile() const {
    const StoreFile::ReadResult file = StoreFile::read(filePath());
    if (file.status != StoreFile::ReadResult::Status::read) return false;
    return StoreFile::keepBackup(filePath(), file.data);
}

std::vector<ProjectType> ProjectTypeStore::storedTypes() const {
    Decoded decoded = decodeFile();
    if (decoded.status == Decoded::Status::undecodable) backUpUnreadableFile();
    return std::move(decoded.types.items);
}

std::vector<ProjectType> ProjectTypeStore::allTypes() const {
    std::vector<ProjectType> types = ProjectType::builtIns();
    std::vector<ProjectType> stored = storedTypes();
    types.insert(types.end(), std::make_move_iterator(stored.begin()), std::make_move_iterator(stored.end()));
    return types;
}

std::optional<ProjectType> ProjectTypeStore::type(const QString& id) const {
    for (ProjectType& type : allTypes())
        if (type.id == id) return std::move(type);
    return std::nullopt;
}

void ProjectTypeStore::write(const std::vector<ProjectType>& types) const {
    const Decoded current = decodeFile();
    const bool unreadable =
        current.status == Decoded::Status::unreadable || current.status == Decoded::Status::undecodable;
    // The new list leaves out the entries that could not be read: replace the file only once
    // its bytes are safe in a backup.
    const bool droppedWithoutBackup = current.types.dropped > 0 && !backUpUnreadableFile();
    if (unreadable) backUpUnreadableFile();
    if (unreadable || droppedWithoutBackup) throw StoreError(StoreError::Kind::unreadable);

    QJsonArray array;
    for (const ProjectType& type : types)
        array.append(type.toJson());
    StoreFile::writeJsonAtomically(filePath(), array);
}

void ProjectTypeStore::save(const ProjectType& type) const {
    if (type.builtIn) throw StoreError(StoreError::Kind::builtIn);
    std::vector<ProjectType> types = storedTypes();
    std::erase_if(types, [&](const ProjectType& t) { return t.id == type.id; });
    types.push_back(type);
    write(types);
}

void ProjectTypeStore::remove(const QString& id) const {
    std::vector<ProjectType> types = storedTypes();
    std::erase_if(types, [&](const ProjectType& t) { return t.id == id; });
    write(types);
}

ProjectType ProjectTypeStore::duplicate(const ProjectType& type) const {
    ProjectType copy = type;
    copy.id = uuidText(newId());
    copy.builtIn = false;
    copy.name += QStringLiteral(" copy");
    save(copy);
    return copy;
}

} // namespace vistrel
