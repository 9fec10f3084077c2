// Duplicating packages, and packing them into archives and out again.

#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/project/PackageBuilder.h"

#include "VistrelCore/platform/ArchiveTool.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/VistrelError.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include <algorithm>

namespace vistrel::ProjectStore {
namespace {

// Another process can take the free name between our look and our move; give up after this
// many tries rather than loop for ever.
constexpr int kMaxMoveAttempts = 100;

QString freshUuidText() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

// A folder this operation created, removed on every way out of the scope. After a successful
// move nothing is left at its path, so the removal finds nothing.
class TemporaryFolder {
public:
    explicit TemporaryFolder(QString path) : path_(std::move(path)) {}
    ~TemporaryFolder() { FileOperations::removeQuietly(path_); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

private:
    QString path_;
};

// A fresh folder in the temporary folder, which may lie on another file system than the
// projects.
QString makeTemporaryFolder() {
    const QString path = QDir::cleanPath(QDir::tempPath()) + u'/' + freshUuidText();
    FileOperations::createFolders(QDir::tempPath());
    if (!FileOperations::createFolderIfFree(path)) throw FileSystemError::alreadyExists(path);
    return path;
}

// Moves the finished package `built` under a free name for `name` in `folder`; when a name is
// taken in the meantime the next one is tried. Nothing at a taken name is touched.
ProjectPackage moveIntoFreeName(const QString& built, const QString& name, const QString& folder) {
    for (int attempt = 0; attempt < kMaxMoveAttempts; ++attempt) {
        const QString target = uniquePackageURL(name, folder);
        if (FileOperations::moveFolderIfFree(built, target)) return ProjectPackage(target);
    }
    throw FileSystemError::alreadyExists(uniquePackageURL(name, folder));
}

// Saves `project` into the copied package under a fresh id, leaving no backup behind: the copy
// starts its own history.
void saveAsNewProject(const ProjectPackage& package, Project project) {
    project.id = QUuid::createUuid();
    FileOperations::removeQuietly(package.backupFile());
    package.save(project);
    FileOperations::removeQuietly(package.backupFile());
}

} // namespace

const QSet<QString>& archiveExcludedFiles() {
    static const QSet<QString> names{QStringLiteral("organize.json")};
    return names;
}

ProjectPackage duplicate(const ProjectPackage& source, const QString& name, const std::optional<QString>& into) {
    const QString folder = into ? QDir::cleanPath(*into) : QFileInfo(source.url).absolutePath();
    const QString copyPath = folder + QStringLiteral("/.") + freshUuidText() + QStringLiteral(".vistrel-copy");
    FileOperations::copyItem(source.url, copyPath);
    const TemporaryFolder cleanup(copyPath);

    const ProjectPackage copy(copyPath);
    Project project = copy.load();
    // The copy's one name: its video title follows, as a rename has it.
    project.rename(name);
    saveAsNewProject(copy, project);
    copy.load(); // the copy must read before it gets a name
    return moveIntoFreeName(copyPath, name, folder);
}

ProjectPackage createPackageFrom(const QString& name, const QString& folder,
                                 const std::function<void(const ProjectPackage& building)>& build) {
    const QString cleanFolder = QDir::cleanPath(folder);
    FileOperations::createFolders(cleanFolder);
    const QString buildPath = cleanFolder + QStringLiteral("/.") + freshUuidText() + QStringLiteral(".vistrel-new");
    if (!FileOperations::createFolderIfFree(buildPath)) throw FileSystemError::alreadyExists(buildPath);
    const TemporaryFolder cleanup(buildPath);
    build(ProjectPackage(buildPath));
    return moveIntoFreeName(buildPath, name, cleanFolder);
}

// The organiser's files are left out as the package is listed, so one it writes meanwhile stays
// out too.
void exportArchive(const ProjectPackage& package, const QString& archivePath) {
    archiveTool()->pack(package.url, archivePath, archiveExcludedFiles());
}

ProjectPackage importArchive(const QString& archivePath, const QString& destinationFolder) {
    const QString temporary = makeTemporaryFolder();
    const TemporaryFolder cleanup(temporary);
    archiveTool()->unpack(archivePath, temporary);

    const QStringList names =
        QDir(temporary).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    const auto found = std::find_if(names.begin(), names.end(), hasPackageExtension);
    if (found == names.end()) throw VistrelError::invalidArchive();

    const ProjectPackage unpacked(temporary + u'/' + *found);
    for (const QString& name : archiveExcludedFiles()) FileOperations::removeQuietly(unpacked.fileURL(name));
    std::optional<Project> project;
    try {
        project = unpacked.load();
    } catch (const std::exception&) {
        throw VistrelError::invalidArchive();
    }
    // An archive comes from elsewhere: nothing it names may lead to a file of this computer.
    saveAsNewProject(unpacked, project->droppingOutsidePictures());

    FileOperations::createFolders(destinationFolder);
    return moveIntoFreeName(unpacked.url, found->chopped(packageExtension.size() + 1), destinationFolder);
}

} // namespace vistrel::ProjectStore
