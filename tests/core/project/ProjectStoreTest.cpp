#include "StoreTestEnvironment.h"

#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QFileInfo>

#include <sys/time.h>

using namespace vistrel;

namespace {

class ProjectStoreTest : public storetest::StoreTest {
protected:
    QString makePackage(const QString& fileName, qint64 modifiedSecs) {
        const QString folder = projectsFolder() + u'/' + fileName;
        EXPECT_TRUE(QDir().mkpath(folder));
        const timeval times[2] = {{modifiedSecs, 0}, {modifiedSecs, 0}};
        ::utimes(QFile::encodeName(folder).constData(), times);
        return folder;
    }

    QStringList listedNames(const QString& folder) {
        QStringList names;
        for (const ProjectPackage& package : ProjectStore::listProjects(folder))
            names.append(QFileInfo(package.url).fileName());
        return names;
    }
};

} // namespace

TEST_F(ProjectStoreTest, FoldersComeFromTheEnvironmentThenTheSharedSuite) {
    EXPECT_EQ(ProjectStore::projectsRoot(), projectsFolder());
    EXPECT_TRUE(ProjectStore::isProjectsRootCustom());
    EXPECT_EQ(ProjectStore::supportFolder(), path("support"));
    EXPECT_TRUE(QFileInfo(path("support")).isDir()) << "the support folder is made on demand";
    EXPECT_FALSE(QFileInfo::exists(projectsFolder())) << "the projects root is not";

    qputenv("VISTREL_PROJECTS", "~/Somewhere/Projects");
    EXPECT_EQ(ProjectStore::projectsRoot(), QDir::homePath() + "/Somewhere/Projects");

    qputenv("VISTREL_PROJECTS", "");
    ProjectStore::setProjectsRoot(path("chosen"));
    EXPECT_EQ(settings_->text("projectsRoot"), path("chosen"));
    EXPECT_EQ(ProjectStore::projectsRoot(), path("chosen"));
    EXPECT_TRUE(ProjectStore::isProjectsRootCustom());

    ProjectStore::setProjectsRoot(std::nullopt);
    EXPECT_FALSE(ProjectStore::isProjectsRootCustom());
    const QString fallback = ProjectStore::projectsRoot();
    EXPECT_TRUE(fallback.endsWith("/Vistrel")) << fallback.toStdString();
    EXPECT_TRUE(QFileInfo(fallback).isAbsolute());
}

TEST_F(ProjectStoreTest, PackageNamesAreSafeAndFree) {
    const QString folder = projectsFolder();
    QDir().mkpath(folder);
    EXPECT_EQ(ProjectStore::uniquePackageURL("Q3 review/draft: take 1", folder),
              folder + "/Q3 review-draft. take 1.vistrel");

    QDir().mkpath(folder + "/Demo.vistrel");
    QDir().mkpath(folder + "/Demo 2.vistrel");
    EXPECT_EQ(ProjectStore::uniquePackageURL("Demo", folder), folder + "/Demo 3.vistrel");

    writeBytes(folder + "/File.vistrel", "a plain file takes the name too");
    EXPECT_EQ(ProjectStore::uniquePackageURL("File", folder), folder + "/File 2.vistrel");
    QFile::link(folder + "/gone", folder + "/Link.vistrel");
    EXPECT_EQ(ProjectStore::uniquePackageURL("Link", folder), folder + "/Link 2.vistrel");

    // Creating makes the missing parent and never reuses a name.
    const QString nested = path("new/projects");
    const QString first = ProjectStore::createPackage("a:b", nested);
    const QString second = ProjectStore::createPackage("a:b", nested);
    EXPECT_EQ(first, nested + "/a.b.vistrel");
    EXPECT_EQ(second, nested + "/a.b 2.vistrel");
    EXPECT_TRUE(QFileInfo(second).isDir());
}

TEST_F(ProjectStoreTest, ListingKeepsPackagesNewestFirst) {
    makePackage("Old.vistrel", 1'600'000'000);
    makePackage("New.vistrel", 1'700'000'000);
    makePackage(".Hidden.vistrel", 1'650'000'000);
    makePackage("Same date B.vistrel", 1'600'000'000);
    makePackage("Archive.vistrelproj", 1'800'000'000);
    makePackage("Upper.VISTREL", 1'800'000'000);
    writeBytes(projectsFolder() + "/notes.txt", "x");
    QFile::link(projectsFolder() + "/missing", projectsFolder() + "/Dangling.vistrel");

    EXPECT_EQ(listedNames(projectsFolder()),
              (QStringList{"New.vistrel", ".Hidden.vistrel", "Old.vistrel", "Same date B.vistrel", "Dangling.vistrel"}));
}

TEST_F(ProjectStoreTest, MissingFoldersListAsEmptyUnlessTheyAreTheChosenRoot) {
    EXPECT_TRUE(ProjectStore::listProjects(path("elsewhere")).empty());
    try {
        ProjectStore::listProjects(projectsFolder());
        FAIL() << "a missing custom projects root listed as empty";
    } catch (const FileSystemError& error) {
        EXPECT_EQ(error.kind(), FileSystemError::Kind::noSuchFile);
        EXPECT_EQ(error.description(), "The folder “projects” doesn’t exist.");
    }
    EXPECT_TRUE(ProjectStore::listProjectsOrEmpty(projectsFolder()).empty());
}

TEST_F(ProjectStoreTest, FindsPackagesByPathFolderNameProjectNameAndId) {
    const ProjectPackage older(ProjectStore::createPackage("Folder A", projectsFolder()));
    Project a("Project A");
    older.save(a);
    const ProjectPackage newer(ProjectStore::createPackage("Folder B", projectsFolder()));
    Project b("Folder A"); // a project named like the other package's folder
    newer.save(b);
    ProjectStore::createPackage("Empty", projectsFolder());

    const struct {
        QString reference;
        std::optional<QString> found;
    } cases[] = {
        {older.url, older.url},
        {"Folder A", older.url}, // folder names win over project names
        {"Project A", older.url},
        {uuidText(b.id), newer.url},
        {uuidText(b.id).toLower(), std::nullopt},
        {"Nothing", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<ProjectPackage> found = ProjectStore::findPackage(c.reference);
        EXPECT_EQ(found ? std::optional(found->url) : std::nullopt, c.found) << c.reference.toStdString();
    }
}

TEST_F(ProjectStoreTest, ProjectsByDateLeaveOutWhatDoesNotLoadNewestFirst) {
    const ProjectPackage first(ProjectStore::createPackage("First", projectsFolder()));
    first.save(Project("First"));
    const ProjectPackage second(ProjectStore::createPackage("Second", projectsFolder()));
    second.save(Project("Second"));
    const ProjectPackage broken(ProjectStore::createPackage("Broken", projectsFolder()));
    writeBytes(broken.url + "/project.json", "{ not json");
    // The first one changed last.
    QFile file(first.url + "/project.json");
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    QStringList names;
    for (const ProjectStore::DatedProject& dated : ProjectStore::projectsByDate(projectsFolder())) names << dated.project.name;
    EXPECT_EQ(names, QStringList({"First", "Second"}));
    EXPECT_TRUE(ProjectStore::projectsByDate(path("elsewhere")).empty());
}

TEST_F(ProjectStoreTest, StampsAndCanonicalPaths) {
    EXPECT_EQ(ProjectStore::fileStamp(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9), Qt::LocalTime)), "20240305-070809");

    QDir().mkpath(path("real/inner"));
    QFile::link(path("real"), path("alias"));
    EXPECT_EQ(ProjectStore::canonicalURL(path("alias/inner/../inner")), QFileInfo(path("real/inner")).canonicalFilePath());
    EXPECT_EQ(ProjectStore::canonicalURL(path("alias/not yet/x.vistrel")),
              QFileInfo(path("real")).canonicalFilePath() + "/not yet/x.vistrel");
}
