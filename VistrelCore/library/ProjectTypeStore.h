#pragma once

// The project types: the seven built in, followed by the user's own from "project-types.json"
// in the support folder. Every operation reads the file afresh.
//
// A store file that exists but cannot be decoded reads as empty and is copied aside once per
// distinct content; it is never overwritten. Entries that cannot be read are skipped, and the
// file is copied aside before a write leaves them out.

#include "VistrelCore/library/ProjectType.h"
#include "VistrelCore/support/StoreFile.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>
#include <vector>

namespace vistrel {

class ProjectTypeStore {
public:
    class StoreError : public UserFacingError {
    public:
        enum class Kind { unreadable, builtIn };
        explicit StoreError(Kind kind);
        Kind kind() const { return kind_; }

    private:
        static QString describe(Kind kind);

        Kind kind_;
    };

    // A store over "project-types.json" in `supportFolder`.
    // The store in the application's support folder.
    ProjectTypeStore();
    explicit ProjectTypeStore(QString supportFolder);

    QString filePath() const;

    std::vector<ProjectType> storedTypes() const;
    // The built-in types followed by the stored ones; equal ids are not merged.
    std::vector<ProjectType> allTypes() const;
    // The first type of allTypes() with the id: a built-in one wins.
    std::optional<ProjectType> type(const QString& id) const;

    // Replaces the stored type with the same id (it moves to the end) or adds it.
    // Throws StoreError (builtIn, unreadable) or FileSystemError.
    void save(const ProjectType& type) const;
    // Removes every stored type with the id. Throws StoreError (unreadable) or FileSystemError.
    void remove(const QString& id) const;
    // Saves and returns a custom copy under a fresh id, named "<name> copy". Throws as save does.
    ProjectType duplicate(const ProjectType& type) const;

private:
    using Decoded = StoreFile::DecodedList<ProjectType>;
    Decoded decodeFile() const;
    void write(const std::vector<ProjectType>& types) const;

    QString folder_;
};

} // namespace vistrel
