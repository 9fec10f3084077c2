#pragma once

#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QDateTime>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

// The folders of the application's files and the project packages in them. Every operation is a
// synchronous file operation on the caller's thread; nothing is cached, so each call sees the
// environment, the shared settings and the disk as they are now. Paths are absolute local paths.
// Failures are thrown as in ProjectPackage.h; copies and archives add VistrelError.
namespace vistrel::ProjectStore {

inline const QString packageExtension = QStringLiteral("vistrel");
inline const QString archiveExtension = QStringLiteral("vistrelproj");
inline const QString supportFolderName = QStringLiteral("Vistrel");
inline const QString supportFolderVariable = QStringLiteral("VISTREL_SUPPORT_DIR");
inline const QString projectsRootVariable = QStringLiteral("VISTREL_PROJECTS");
// Key of a chosen projects root in the shared settings suite.
inline const QString projectsRootKey = QStringLiteral("projectsRoot");

// ---- Folders -------------------------------------------------------------------------------

// The folder of every store file: $VISTREL_SUPPORT_DIR taken literally, else "Vistrel" in the
// user's data folder ($XDG_DATA_HOME, usually ~/.local/share). Created when missing; a failure
// to create it is ignored.
QString supportFolder();

// The folder that holds the packages: $VISTREL_PROJECTS with a leading "~" expanded, else the
// shared suite's "projectsRoot", else "Vistrel" in the user's videos folder (~/Videos unless
// the desktop names another). Never created here.
QString projectsRoot();
// Whether the root comes from the environment or the shared suite rather than the default.
bool isProjectsRootCustom();
// Stores the chosen root in the shared suite, or clears the choice when given nothing.
void setProjectsRoot(const std::optional<QString>& folder);

// ---- Packages ------------------------------------------------------------------------------

// Whether a file name is a package's: "<something>.vistrel", exactly in that letter case.
bool hasPackageExtension(const QString& fileName);

// A free path "<name>.vistrel" in `folder`, else "<name> 2.vistrel", "<name> 3.vistrel" and so
// on; "/" in the name becomes "-" and ":" becomes ".". Any item, even a dangling link, takes a
// name.
QString uniquePackageURL(const QString& name, const QString& folder);

// Creates an empty package folder under a free name in `folder` (made when missing).
QString createPackage(const QString& name, const QString& folder);

// The packages of a folder (entries ending in ".vistrel"), newest first; a package whose date
// cannot be read comes last. A missing folder gives none, except a missing custom projects
// root, which is an error to show the user.
std::vector<ProjectPackage> listProjects(const QString& folder);
std::vector<ProjectPackage> listProjectsOrEmpty(const QString& folder);

// A project that loads, with the date it last changed.
struct DatedProject {
    ProjectPackage package;
    Project project;
    QDateTime date; // its project.json's, else the project's creation
};
// Every project of `folder` that loads, the most recently changed first (equal dates keep the
// listing's order); those that do not load are left out.
std::vector<DatedProject> projectsByDate(const QString& folder);

// A package named by a path, a package folder name, a project name or a project id (the exact
// upper-case text), tried in that order over the projects root, newest first.
std::optional<ProjectPackage> findPackage(const QString& reference);

// "yyyyMMdd-HHmmss" in local time, for names of files kept aside.
QString fileStamp(const QDateTime& date);

// The path made absolute and clean, with symbolic links resolved as far as the path exists.
QString canonicalURL(const QString& path);

// `project` written with the sanitising encoder and read back: non-finite numbers come back as
// their fields' defaults.
Project sanitizingCoders(const Project& project);

// ---- Copies and archives -------------------------------------------------------------------
// Each builds its result in a temporary folder and moves it under a free name only when every
// step succeeded; a failure removes what the operation made and nothing else.

// Names never carried into an archive or out of one.
const QSet<QString>& archiveExcludedFiles();

// A copy of `source` named `name` with a fresh id, in `into` (default: the source's folder),
// without a backup.
ProjectPackage duplicate(const ProjectPackage& source, const QString& name,
                         const std::optional<QString>& into = std::nullopt);

// Packs the package into a zip file at `archivePath` whose one top-level entry is the package
// folder.
void exportArchive(const ProjectPackage& package, const QString& archivePath);

// Unpacks an archive into a new package with a fresh id in `destinationFolder` (made when
// missing). An archive without a readable package is a VistrelError::invalidArchive.
ProjectPackage importArchive(const QString& archivePath, const QString& destinationFolder);

} // namespace vistrel::ProjectStore
