#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/project/ExportFileNames.h"

#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/support/DecodingError.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/JsonCoding.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <limits>

namespace vistrel::ProjectStore {
namespace {

// Races with other processes can take a free name between our look and our claim; give up
// after this many tries rather than loop for ever.
constexpr int kMaxClaimAttempts = 100;

QString environmentPath(const QString& variable) { return qEnvironmentVariable(variable.toLatin1().constData()); }

QString absoluteClean(const QString& path) { return QDir::cleanPath(QDir().absoluteFilePath(path)); }

QString expandTilde(const QString& path) {
    if (path == u"~") return QDir::homePath();
    if (path.startsWith(u"~/")) return QDir::homePath() + path.mid(1);
    return path;
}

std::optional<QString> chosenProjectsRoot() {
    const QString fromEnvironment = environmentPath(projectsRootVariable);
    if (!fromEnvironment.isEmpty()) return absoluteClean(expandTilde(fromEnvironment));
    const std::optional<QString> stored = sharedSettingsSuite()->text(projectsRootKey);
    if (stored && !stored->isEmpty()) return absoluteClean(*stored);
    return std::nullopt;
}

bool isTaken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString packageFileName(const QString& name, int number) {
    // Cut as the library's file names are, so a number and the extension always fit.
    QString safe = libraryFileTitle(name);
    if (safe.isEmpty()) safe = QStringLiteral("Untitled");
    if (number > 1) safe += u' ' + QString::number(number);
    return safe + u'.' + packageExtension;
}

QString packageBaseName(const ProjectPackage& package) {
    return QFileInfo(package.url).fileName().chopped(packageExtension.size() + 1);
}

} // namespace

QString supportFolder() {
    QString folder = environmentPath(supportFolderVariable);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' + supportFolderName;
    folder = absoluteClean(folder);
    QDir().mkpath(folder);
    return folder;
}

QString projectsRoot() {
    if (const std::optional<QString> chosen = chosenProjectsRoot()) return *chosen;
    QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    if (videos.isEmpty()) videos = QDir::homePath() + QStringLiteral("/Videos");
    return absoluteClean(videos + u'/' + supportFolderName);
}

bool isProjectsRootCustom() { return chosenProjectsRoot().has_value(); }

void setProjectsRoot(const std::optional<QString>& folder) {
    // The suite has no removal; an empty text reads as no choice.
    sharedSettingsSuite()->setText(projectsRootKey, folder ? QDir::cleanPath(*folder) : QString());
}

bool hasPackageExtension(const QString& fileName) {
    return fileName.size() > packageExtension.size() + 1 && fileName.endsWith(u'.' + packageExtension);
}

QString uniquePackageURL(const QString& name, const QString& folder) {
    const QString base = QDir::cleanPath(folder) + u'/';
    for (int number = 1;; ++number) {
        const QString candidate = base + packageFileName(name, number);
        if (!isTaken(candidate)) return candidate;
    }
}

QString createPackage(const QString& name, const QString& folder) {
    FileOperations::createFolders(folder);
    for (int attempt = 0; attempt < kMaxClaimAttempts; ++attempt) {
        const QString url = uniquePackageURL(name, folder);
        if (FileOperations::createFolderIfFree(url)) return url;
    }
    throw FileSystemError::alreadyExists(uniquePackageURL(name, folder));
}

std::vector<ProjectPackage> listProjects(const QString& folder) {
    const QFileInfo folderInfo(folder);
    if (!isTaken(folder)) {
        const bool isCustomRoot = absoluteClean(folder) == projectsRoot() && isProjectsRootCustom();
        if (!isCustomRoot) return {};
    }
    if (!folderInfo.isDir() || !folderInfo.isReadable()) throw FileSystemError::listing(folder);

    struct Entry {
        ProjectPackage package;
        qint64 modifiedMs;
    };
    std::vector<Entry> entries;
    const QFileInfoList found = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& info : found) {
        if (!hasPackageExtension(info.fileName())) continue;
        const QDateTime modified = info.lastModified();
        entries.push_back({ProjectPackage(QDir::cleanPath(info.absoluteFilePath())),
                           modified.isValid() ? modified.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min()});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.modifiedMs > b.modifiedMs; });

    std::vector<ProjectPackage> packages;
    packages.reserve(entries.size());
    for (Entry& entry : entries) packages.push_back(std::move(entry.package));
    return packages;
}

std::vector<ProjectPackage> listProjectsOrEmpty(const QString& folder) {
    try {
        return listProjects(folder);
    } catch (const FileSystemError&) {
        return {};
    }
}

std::vector<DatedProject> projectsByDate(const QString& folder) {
    std::vector<DatedProject> dated;
    for (const ProjectPackage& package : listProjectsOrEmpty(folder)) {
        try {
            Project project = package.load();
            const QDateTime date = package.modifiedDate().value_or(project.createdAt);
            dated.push_back({package, std::move(project), date});
        } catch (const std::exception&) {
            // A damaged project, or one of a newer version, is passed over.
        }
    }
    std::stable_sort(dated.begin(), dated.end(), [](const DatedProject& a, const DatedProject& b) { return a.date > b.date; });
    return dated;
}

std::optional<ProjectPackage> findPackage(const QString& reference) {
    const QString expanded = expandTilde(reference);
    if (!expanded.isEmpty() && isTaken(expanded)) return ProjectPackage(absoluteClean(expanded));

    const std::vector<ProjectPackage> packages = listProjectsOrEmpty(projectsRoot());
    for (const ProjectPackage& package : packages)
        if (packageBaseName(package) == reference) return package;

    std::vector<std::optional<Project>> projects;
    projects.reserve(packages.size());
    for (const ProjectPackage& package : packages) {
        try {
            projects.push_back(package.load());
        } catch (const std::exception&) {
            projects.push_back(std::nullopt); // unreadable documents match nothing
        }
    }
    for (std::size_t k = 0; k < packages.size(); ++k)
        if (projects[k] && projects[k]->name == reference) return packages[k];
    for (std::size_t k = 0; k < packages.size(); ++k)
        if (projects[k] && uuidText(projects[k]->id) == reference) return packages[k];
    return std::nullopt;
}

QString fileStamp(const QDateTime& date) { return date.toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss")); }

QString canonicalURL(const QString& path) {
    const QString absolute = absoluteClean(path);
    const QString canonical = QFileInfo(absolute).canonicalFilePath();
    if (!canonical.isEmpty()) return canonical;
    // Resolve the part that exists and keep the rest as written.
    const QFileInfo info(absolute);
    if (info.fileName().isEmpty()) return absolute;
    return QDir::cleanPath(canonicalURL(info.absolutePath()) + u'/' + info.fileName());
}

Project sanitizingCoders(const Project& project) {
    const JsonCoding::DecodeResult decoded = JsonCoding::decode(JsonCoding::encodeSanitized(project.toJson()));
    if (!decoded.value) throw DecodingError(QStringLiteral("The data isn't in the correct format."));
    return Project::fromJson(*decoded.value);
}

} // namespace vistrel::ProjectStore
