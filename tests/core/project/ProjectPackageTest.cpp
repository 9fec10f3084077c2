#include "StoreTestEnvironment.h"

#include "VistrelCore/project/ProjectFileError.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/support/DecodingError.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/PartialFile.h"

#include <QDir>
#include <QJsonDocument>

#include <limits>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vistrel;

namespace {

class ProjectPackageTest : public storetest::StoreTest {
protected:
    ProjectPackage newPackage(const QString& name = QStringLiteral("Demo")) {
        return ProjectPackage(ProjectStore::createPackage(name, projectsFolder()));
    }

    // Names in the package that start with the damaged-file prefix.
    static QStringList damagedFiles(const ProjectPackage& package) {
        return entries(package.url).filter(ProjectPackage::damagedFilePrefix);
    }
};

Project namedProject(const QString& name) {
    Project project(name);
    project.sourceDuration = 12.5;
    return project;
}

} // namespace

TEST_F(ProjectPackageTest, SavesLoadsAndKeepsThePreviousDocumentAsBackup) {
    const ProjectPackage package = newPackage();
    const Project first = namedProject("First");

    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    const QByteArray firstBytes = package.save(first);
    EXPECT_EQ(readBytes(package.projectFile()), firstBytes);
    EXPECT_FALSE(package.hasBackup()) << "the first save into an empty package has nothing to back up";

    const Project loaded = package.load();
    EXPECT_EQ(loaded.id, first.id);
    EXPECT_EQ(loaded.name, "First");
    EXPECT_EQ(loaded.sourceDuration, 12.5);
    EXPECT_GE(loaded.modifiedAt, before) << "saving stamps the written copy";
    EXPECT_TRUE(package.modifiedDate().has_value());

    Project second = loaded;
    second.name = QStringLiteral("Second");
    const QByteArray secondBytes = package.save(second);
    EXPECT_EQ(readBytes(package.backupFile()), firstBytes);
    EXPECT_EQ(readBytes(package.projectFile()), secondBytes);
    EXPECT_EQ(package.loadBackup().name, "First");
    EXPECT_EQ(package.load().name, "Second");
}

TEST_F(ProjectPackageTest, ASaveThatRequiresTheBackupStopsWithoutOne) {
    const ProjectPackage package = newPackage();
    const QByteArray firstBytes = package.save(namedProject("First"));
    // Something that is no file stands where the backup goes.
    ASSERT_TRUE(QDir().mkpath(package.backupFile() + QStringLiteral("/inside")));
    try {
        package.save(namedProject("Second"), ProjectPackage::Backup::required);
        ADD_FAILURE() << "saved without a backup";
    } catch (const FileSystemError& error) {
        EXPECT_EQ(error.path(), package.backupFile());
    }
    EXPECT_EQ(readBytes(package.projectFile()), firstBytes);
    // An ordinary save still goes ahead.
    package.save(namedProject("Third"));
    EXPECT_EQ(package.load().name, "Third");
}

TEST_F(ProjectPackageTest, DamagedDocumentIsKeptAsideAndTheBackupRestoresIt) {
    const ProjectPackage package = newPackage();
    const QByteArray firstBytes = package.save(namedProject("First"));
    package.save(namedProject("Second"));
    const QByteArray garbage("\x89PNG not a project {{{", 22);
    writeBytes(package.projectFile(), garbage);

    EXPECT_THROW(package.load(), DecodingError);
    const Project restored = package.restoreFromBackup();
    EXPECT_EQ(restored.name, "First");
    EXPECT_EQ(package.load().name, "First");
    EXPECT_EQ(readBytes(package.projectFile()), firstBytes);
    EXPECT_EQ(readBytes(package.backupFile()), firstBytes) << "the backup stays";

    const QStringList damaged = damagedFiles(package);
    ASSERT_EQ(damaged.size(), 1);
    EXPECT_EQ(readBytes(package.fileURL(damaged.first())), garbage);
    EXPECT_TRUE(QRegularExpression("^project\\.json\\.damaged-\\d{8}-\\d{6}$").match(damaged.first()).hasMatch());

    // A second restore in the same second must not overwrite the first damaged file.
    writeBytes(package.projectFile(), "more garbage");
    package.restoreFromBackup();
    EXPECT_EQ(damagedFiles(package).size(), 2);
    EXPECT_EQ(readBytes(package.fileURL(damaged.first())), garbage);
}

TEST_F(ProjectPackageTest, SavingOverGarbageKeepsTheGoodBackup) {
    const ProjectPackage package = newPackage();
    const QByteArray firstBytes = package.save(namedProject("First"));
    package.save(namedProject("Second"));
    writeBytes(package.projectFile(), "garbage");

    const QByteArray thirdBytes = package.save(namedProject("Third"));
    EXPECT_EQ(readBytes(package.projectFile()), thirdBytes);
    EXPECT_EQ(readBytes(package.backupFile()), firstBytes) << "garbage never replaces a readable backup";
    const QStringList damaged = damagedFiles(package);
    ASSERT_EQ(damaged.size(), 1);
    EXPECT_EQ(readBytes(package.fileURL(damaged.first())), "garbage");
}

TEST_F(ProjectPackageTest, NewerFormatIsNeverWritten) {
    const ProjectPackage package = newPackage();
    const QString newerMessage = "This project was saved by a newer version of Vistrel. Update Vistrel to edit it.";

    Project newer = namedProject("Newer");
    newer.version = 2;
    try {
        package.save(newer);
        FAIL() << "a version 2 project was saved";
    } catch (const ProjectFileError& error) {
        EXPECT_EQ(error, ProjectFileError::newerVersion());
        EXPECT_EQ(error.description(), newerMessage);
    }
    EXPECT_TRUE(entries(package.url).isEmpty());

    // A version 2 file on disk opens, but nothing replaces it.
    const QByteArray stored = R"({"id": "5B1C3D0E-9F6A-4D57-8E21-3C4B5A697887", "name": "From the future",
                                 "version": 2, "futureKey": [1, 2]})";
    writeBytes(package.projectFile(), stored);
    EXPECT_EQ(package.load().version, 2);
    EXPECT_THROW(package.save(namedProject("Older")), ProjectFileError);
    EXPECT_EQ(readBytes(package.projectFile()), stored);
    EXPECT_EQ(entries(package.url), QStringList{"project.json"});
}

TEST_F(ProjectPackageTest, SavingIntoADeletedPackageNamesIt) {
    const ProjectPackage package = newPackage("My Demo");
    ASSERT_TRUE(QDir(package.url).removeRecursively());
    try {
        package.save(namedProject("Demo"));
        FAIL() << "saved into a missing folder";
    } catch (const ProjectFileError& error) {
        EXPECT_EQ(error, ProjectFileError::packageMissing(package.url));
        EXPECT_NE(error, ProjectFileError::packageMissing(package.url + "x"));
        EXPECT_EQ(error.description(), "The project My Demo was moved or deleted.");
    }
    EXPECT_FALSE(QFileInfo::exists(package.url));
}

TEST_F(ProjectPackageTest, NonFiniteNumbersAreSavedAsTheirDefaults) {
    const ProjectPackage package = newPackage();
    Project project = namedProject("Odd");
    project.sourceDuration = std::numeric_limits<double>::infinity();
    project.capture.scale = std::numeric_limits<double>::quiet_NaN();

    const QByteArray bytes = package.save(project);
    const QJsonObject written = QJsonDocument::fromJson(bytes).object();
    EXPECT_EQ(written.value("sourceDuration").toDouble(-1), 0);
    EXPECT_EQ(written.value("capture").toObject().value("scale").toDouble(), 2);
    EXPECT_EQ(package.load().name, "Odd");

    // A finite project is written by the shared encoder unchanged: indented, keys sorted.
    const QByteArray plain = ProjectPackage::encodeSanitized(namedProject("Plain"));
    EXPECT_TRUE(plain.startsWith("{\n    \"audio\""));
}

TEST_F(ProjectPackageTest, RestoringWithoutBackupChangesNothing) {
    const ProjectPackage package = newPackage();
    const QByteArray bytes = package.save(namedProject("Only"));
    try {
        package.restoreFromBackup();
        FAIL() << "restored without a backup";
    } catch (const FileSystemError& error) {
        EXPECT_EQ(error.kind(), FileSystemError::Kind::noSuchFile);
        EXPECT_EQ(error.description(), "The file “project.json.bak” couldn’t be opened because there is no such file.");
    }
    EXPECT_EQ(readBytes(package.projectFile()), bytes);
    EXPECT_TRUE(damagedFiles(package).isEmpty());

    writeBytes(package.backupFile(), "not json");
    EXPECT_THROW(package.restoreFromBackup(), DecodingError);
    EXPECT_EQ(readBytes(package.projectFile()), bytes);
}

TEST_F(ProjectPackageTest, InputLogRoundTripsAndAMissingOneIsEmpty) {
    const ProjectPackage package = newPackage();
    Project project = namedProject("Take");

    EXPECT_EQ(package.loadInputLog(project), InputLog::empty);
    EXPECT_THROW(package.readInputLog(project), FileSystemError);

    InputLog log;
    log.cursor = {{0, 0.1, 0.2, 0}, {0.5, 0.3, 0.4, 1}};
    log.clicks = {ClickEvent{0.25, 0.3, 0.4, MouseButton::left, 2, std::nullopt}};
    log.keys = {KeyEvent{0.4, false, QStringLiteral("Ctrl+S")}};
    package.saveInputLog(log, project);
    EXPECT_TRUE(QFileInfo::exists(package.fileURL("input.json")));
    EXPECT_EQ(package.readInputLog(project), log);

    writeBytes(package.fileURL("input.json"), "[1, 2]");
    EXPECT_THROW(package.readInputLog(project), DecodingError);
    EXPECT_EQ(package.loadInputLog(project), InputLog::empty);

    // A name that leaves the package is refused, whoever built the project.
    project.media.inputLog = QStringLiteral("../input.json");
    EXPECT_THROW(package.saveInputLog(log, project), FileSystemError);
    EXPECT_FALSE(QFileInfo::exists(projectsFolder() + "/input.json"));
}

TEST_F(ProjectPackageTest, DiskSizeCountsEveryRegularFile) {
    const ProjectPackage package = newPackage();
    EXPECT_EQ(package.diskSize(), 0);
    QDir(package.url).mkdir("media");
    writeBytes(package.fileURL("media/.hidden"), QByteArray(10000, 'x'));
    const qint64 withHidden = package.diskSize();
    EXPECT_GE(withHidden, 10000);
    writeBytes(package.fileURL("screen.mov"), QByteArray(50000, 'y'));
    EXPECT_GE(package.diskSize(), withHidden + 50000);
    EXPECT_EQ(ProjectPackage(path("nowhere")).diskSize(), 0);
    EXPECT_FALSE(ProjectPackage(path("nowhere")).modifiedDate().has_value());
}

namespace {

// A partial file of `fileName` in `folder` as a writer killed in the middle of its save leaves
// it: made, locked and partly written by a child process that is then killed.
QString partialOfAKilledWriter(const QString& folder, const QString& fileName, const QString& token) {
    const QString path = QDir(folder).filePath(PartialFile::name(fileName, token));
    const QByteArray native = QFile::encodeName(path);
    const pid_t child = ::fork();
    if (child == 0) {
        const int descriptor = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
        if (descriptor < 0) ::_exit(1);
        ::flock(descriptor, LOCK_SH);
        if (::write(descriptor, "{\"name\": \"Half", 14) != 14) ::_exit(1);
        ::kill(::getpid(), SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return path;
}

} // namespace

TEST_F(ProjectPackageTest, AKilledSavesPartialFilesAreGoneAtTheNextOpenAndALiveWritersStay) {
    const ProjectPackage package = newPackage();
    package.save(namedProject("First"));
    const QString document = partialOfAKilledWriter(package.url, ProjectPackage::projectFileName, "0123456789ab");
    const QString backup = partialOfAKilledWriter(package.url, ProjectPackage::backupFileName, "0123456789ac");
    const QString log = partialOfAKilledWriter(package.url, QStringLiteral("input.json"), "0123456789ad");
    ASSERT_TRUE(QFileInfo::exists(document) && QFileInfo::exists(backup) && QFileInfo::exists(log));
    // Another writer's file in flight, of this process (another thread) and locked as every
    // partial file is while its writer lives; and a file of the user's own with a like name.
    const PartialFile::Created live = PartialFile::create(package.projectFile());
    ASSERT_EQ(::write(live.descriptor, "{", 1), 1);
    writeBytes(package.fileURL(QStringLiteral(".project.vistrel-partial-notatoken.json")), "theirs");
    // A save staging the backup as a hard link of the document, just made.
    const QString staged = QDir(package.url).filePath(PartialFile::name(ProjectPackage::backupFileName, "0123456789ae"));
    ASSERT_EQ(::link(QFile::encodeName(package.projectFile()).constData(), QFile::encodeName(staged).constData()), 0);

    EXPECT_EQ(package.load().name, QStringLiteral("First"));
    EXPECT_FALSE(QFileInfo::exists(document));
    EXPECT_FALSE(QFileInfo::exists(backup));
    EXPECT_FALSE(QFileInfo::exists(log));
    EXPECT_TRUE(QFileInfo::exists(live.path)) << "a live writer's file stays";
    EXPECT_TRUE(QFileInfo::exists(staged)) << "a backup being staged stays";
    EXPECT_TRUE(QFileInfo::exists(package.fileURL(QStringLiteral(".project.vistrel-partial-notatoken.json"))));
    ::close(live.descriptor);

    // Once its writer is gone, the next save takes the file away too.
    const QString another = partialOfAKilledWriter(package.url, ProjectPackage::projectFileName, "0123456789af");
    package.save(namedProject("Second"));
    EXPECT_FALSE(QFileInfo::exists(live.path));
    EXPECT_FALSE(QFileInfo::exists(another));
    EXPECT_EQ(package.load().name, QStringLiteral("Second"));
}

TEST_F(ProjectPackageTest, NamesTypedOrReceivedShowAsTheyAreAndFitAFolderName) {
    const QString evil = QStringLiteral("Invoice\u202Egnp.exe\nsecond line\u0007");
    Project received = Project::fromJson(QJsonObject{{QStringLiteral("name"), evil}});
    EXPECT_EQ(received.name, QStringLiteral("Invoicegnp.exe second line"));
    Project typed(QStringLiteral("Plain"));
    typed.rename(evil);
    EXPECT_EQ(typed.name, QStringLiteral("Invoicegnp.exe second line"));

    // A long name is cut for its folder as the library's file names are, and the copy's
    // number still fits.
    const QString longName = QString(200, u'\u00e9');
    const ProjectPackage first = newPackage(longName);
    const ProjectPackage second = newPackage(longName);
    for (const ProjectPackage& package : {first, second}) {
        const QString folder = QFileInfo(package.url).fileName();
        EXPECT_LE(folder.toUtf8().size(), 255);
        EXPECT_TRUE(folder.endsWith(QStringLiteral(".vistrel")));
        EXPECT_TRUE(QFileInfo(package.url).isDir());
    }
    EXPECT_NE(first.url, second.url);
    const ProjectPackage bidi = newPackage(evil);
    EXPECT_EQ(QFileInfo(bidi.url).fileName(), QStringLiteral("Invoicegnp.exe second line.vistrel"));
}
