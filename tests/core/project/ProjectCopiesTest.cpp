#include "StoreTestEnvironment.h"
#include "core/platform/ZipTestArchives.h"

#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/support/DecodingError.h"
#include "VistrelCore/support/VistrelError.h"

#include <QFileInfo>

using namespace vistrel;
using ziptest::ZipEntry;

namespace {

class ProjectCopiesTest : public storetest::StoreTest {
protected:
    // A package "Demo" in the projects folder, saved twice (so it has a backup), with an input
    // log, a media file and the organiser's sidecar.
    ProjectPackage makeDemo() {
        const ProjectPackage package(ProjectStore::createPackage("Demo", projectsFolder()));
        Project project("Demo");
        project.createdAt = QDateTime(QDate(2023, 1, 2), QTime(3, 4, 5), Qt::UTC);
        package.save(project);
        package.save(project);
        writeBytes(package.fileURL("input.json"), R"({"cursor": [], "clicks": [], "keys": [], "cursorShapes": []})");
        writeBytes(package.fileURL("screen.mov"), QByteArray(4096, 'v'));
        writeBytes(package.fileURL("organize.json"), "{}");
        return package;
    }

    QString temporaryFolder() const { return path("tmp"); }
};

} // namespace

TEST_F(ProjectCopiesTest, DuplicateTakesTheNextNameAFreshIdAndNoBackup) {
    const ProjectPackage source = makeDemo();
    const Project original = source.load();
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);

    const ProjectPackage copy = ProjectStore::duplicate(source, "Demo");
    EXPECT_EQ(copy.url, projectsFolder() + "/Demo 2.vistrel");
    const Project duplicated = copy.load();
    EXPECT_NE(duplicated.id, original.id);
    EXPECT_EQ(duplicated.name, "Demo");
    EXPECT_EQ(duplicated.createdAt, original.createdAt);
    EXPECT_GE(duplicated.modifiedAt, before);
    EXPECT_FALSE(copy.hasBackup());
    EXPECT_EQ(readBytes(copy.fileURL("screen.mov")), readBytes(source.fileURL("screen.mov")));
    EXPECT_EQ(entries(projectsFolder()), (QStringList{"Demo 2.vistrel", "Demo.vistrel"})) << "no temporary copy left";

    QDir().mkpath(path("elsewhere"));
    const ProjectPackage elsewhere = ProjectStore::duplicate(source, "Other: take", path("elsewhere"));
    EXPECT_EQ(elsewhere.url, path("elsewhere/Other. take.vistrel"));
    EXPECT_EQ(elsewhere.load().name, "Other: take");
}

TEST_F(ProjectCopiesTest, FailedDuplicateRemovesOnlyItsOwnCopy) {
    const ProjectPackage source = makeDemo();
    writeBytes(source.projectFile(), "damaged");
    const QStringList before = entries(projectsFolder());
    EXPECT_THROW(ProjectStore::duplicate(source, "Copy"), DecodingError);
    EXPECT_EQ(entries(projectsFolder()), before);
}

TEST_F(ProjectCopiesTest, ArchivesLeaveTheSidecarOutAndImportTwiceAsNewProjects) {
    const ProjectPackage source = makeDemo();
    const Project original = source.load();
    const QString archive = path("Demo.vistrelproj");
    ProjectStore::exportArchive(source, archive);

    const auto names = ziptest::zipEntryNames(archive);
    ASSERT_TRUE(names);
    EXPECT_TRUE(std::all_of(names->begin(), names->end(), [](const QString& n) { return n.startsWith("Demo.vistrel/"); }));
    EXPECT_EQ(std::count(names->begin(), names->end(), "Demo.vistrel/organize.json"), 0);
    EXPECT_EQ(std::count(names->begin(), names->end(), "Demo.vistrel/input.json"), 1);
    EXPECT_TRUE(QFileInfo::exists(source.fileURL("organize.json"))) << "the source keeps its sidecar";

    const QString destination = path("imported");
    const ProjectPackage first = ProjectStore::importArchive(archive, destination);
    const ProjectPackage second = ProjectStore::importArchive(archive, destination);
    EXPECT_EQ(first.url, destination + "/Demo.vistrel");
    EXPECT_EQ(second.url, destination + "/Demo 2.vistrel");
    const Project a = first.load();
    const Project b = second.load();
    EXPECT_NE(a.id, original.id);
    EXPECT_NE(b.id, original.id);
    EXPECT_NE(a.id, b.id);
    EXPECT_EQ(a.name, "Demo");
    EXPECT_FALSE(first.hasBackup());
    EXPECT_EQ(readBytes(second.fileURL("screen.mov")), readBytes(source.fileURL("screen.mov")));
    EXPECT_TRUE(entries(temporaryFolder()).isEmpty());

    // Without a sidecar the package is packed as it is.
    QFile::remove(source.fileURL("organize.json"));
    ProjectStore::exportArchive(source, path("plain.vistrelproj"));
    const auto plainNames = ziptest::zipEntryNames(path("plain.vistrelproj"));
    ASSERT_TRUE(plainNames);
    EXPECT_EQ(std::count(plainNames->begin(), plainNames->end(), "Demo.vistrel/project.json.bak"), 1);
}

TEST_F(ProjectCopiesTest, ArchivesWithoutAReadablePackageAreRefusedAndLeaveNothing) {
    const QByteArray project = R"({"name": "Zipped", "id": "5B1C3D0E-9F6A-4D57-8E21-3C4B5A697887"})";
    const QString notAnArchive = QStringLiteral("The file is not a Vistrel project archive.");
    const struct {
        const char* label;
        std::vector<ZipEntry> entries;
        QString refusal;
    } cases[] = {
        {"no package", {{"Demo/project.json", project}}, notAnArchive},
        {"damaged document", {{"Demo.vistrel/project.json", "garbage"}}, notAnArchive},
        {"package one level down", {{"outer/Demo.vistrel/project.json", project}}, notAnArchive},
        {"climbs out", {{"Demo.vistrel/project.json", project}, {"../x", "escaped"}, {"../../x", "escaped"}}, notAnArchive},
        {"link inside",
         {{"Demo.vistrel/project.json", project}, {"Demo.vistrel/screen.mov", "/etc/passwd", S_IFLNK | 0777}},
         QStringLiteral("The file is not a Vistrel project archive: it holds a link, “Demo.vistrel/screen.mov”.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString archive = path("case.zip");
        ASSERT_TRUE(ziptest::writeZip(archive, c.entries));
        try {
            ProjectStore::importArchive(archive, projectsFolder());
            FAIL() << "imported";
        } catch (const VistrelError& error) {
            EXPECT_EQ(error.description(), c.refusal);
        }
        EXPECT_FALSE(QFileInfo::exists(projectsFolder()));
        EXPECT_TRUE(entries(temporaryFolder()).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(path("x")));
    }

    writeBytes(path("not-a-zip.vistrelproj"), "hello");
    EXPECT_THROW(ProjectStore::importArchive(path("not-a-zip.vistrelproj"), projectsFolder()), VistrelError);
    EXPECT_TRUE(entries(temporaryFolder()).isEmpty());
}

// An archive comes from elsewhere: the pictures its project names by a path of this computer are
// dropped on the way in; those inside the package stay. Duplicating on this computer keeps all.
TEST_F(ProjectCopiesTest, ImportedArchivesDropPicturesNamedOutsideThePackage) {
    const ProjectPackage source = makeDemo();
    Project project = source.load();
    project.updateLook([](Look& look) {
        look.background = Background::image("/home/someone/.ssh/backdrop.png");
        look.brand.logo = "/etc/vistrel-logo.png";
    });
    project.editCards([](VideoCards& cards) { cards.design.logo = "/home/someone/card.png"; });
    project.timeline.looks = {LookSegment({1, 2}, Background::image("/tmp/segment.png")),
                              LookSegment({3, 4}, Background::image("inside.png"))};
    source.save(project);
    ProjectStore::exportArchive(source, path("Demo.vistrelproj"));

    const Project imported = ProjectStore::importArchive(path("Demo.vistrelproj"), path("imported")).load();
    EXPECT_EQ(imported.look().background, Look().background);
    EXPECT_FALSE(imported.look().brand.logo);
    ASSERT_TRUE(imported.cards);
    EXPECT_FALSE(imported.cards->design.logo);
    ASSERT_EQ(imported.timeline.looks.size(), 2u);
    EXPECT_FALSE(imported.timeline.looks[0].background);
    EXPECT_EQ(imported.timeline.looks[1].background, Background::image("inside.png"));

    const Project copied = ProjectStore::duplicate(source, "Demo").load();
    EXPECT_EQ(copied.look().brand.logo, project.look().brand.logo);
    EXPECT_EQ(copied.look().background, project.look().background);
}
