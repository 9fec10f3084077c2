#include "VistrelCore/library/ProjectTypeStore.h"

#include "VistrelCore/project/ProjectStore.h"

#include "VistrelCore/support/JsonCoding.h"
#include "VistrelCore/support/StoreFile.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QDir>
#include <QJsonArray>

#include <algorithm>

namespace vistrel {

ProjectTypeStore::StoreError::StoreError(Kind kind) : UserFacingError(describe(kind)), kind_(kind) {}

QString ProjectTypeStore::StoreError::describe(Kind kind) {
    switch (kind) {
    case Kind::unreadable:
        return QStringLiteral(
            "Your saved project types couldn't be read, so Vistrel won't overwrite them. A backup "
            "copy was kept next to the file.");
    case Kind::builtIn:
        return QStringLiteral("Built-in project types can't be changed. Duplicate it to make your own.");
    }
    return {};
}

ProjectTypeStore::ProjectTypeStore() : ProjectTypeStore(ProjectStore::supportFolder()) {}

ProjectTypeStore::ProjectTypeStore(QString supportFolder) : folder_(std::move(supportFolder)) {}

QString ProjectTypeStore::filePath() const {
    return QDir(folder_).filePath(QStringLiteral("project-types.json"));
}

ProjectTypeStore::Decoded ProjectTypeStore::decodeFile() const {
    return StoreFile::decodeList<ProjectType>(filePath());
}

std::vector<ProjectType> ProjectTypeStore::storedTypes() const {
    Decoded decoded = decodeFile();
    if (decoded.status == Decoded::Status::undecodable) StoreFile::backUpCurrentFile(filePath());
    return std::move(decoded.list.items);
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
    const bool unreadable = current.isDamaged();
    // The new list leaves out the entries that could not be read: replace the file only once
    // its bytes are safe in a backup.
    const bool droppedWithoutBackup = current.list.dropped > 0 && !StoreFile::backUpCurrentFile(filePath());
    if (unreadable) StoreFile::backUpCurrentFile(filePath());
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
