#include "VistrelCore/search/LibrarySearchLoader.h"
#include "VistrelCore/organize/OrganizeStore.h"
#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/search/LibrarySearchAccess.h"
#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/support/FileOperations.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace vistrel {
namespace {

OrganizeInfo record(QStringList apps) {
    OrganizeInfo info;
    info.appNames = std::move(apps);
    return info;
}

TEST(LibrarySearchLoader, ShotDocumentsJoinTitlesAndApps) {
    Shot shot;
    shot.title = "Invoice";
    const struct {
        std::optional<QString> window;
        const char* title;
    } titles[] = {{"Invoice", "Invoice"},
                  {"Billing – Settings", "Invoice · Billing – Settings"},
                  {"", "Invoice"},
                  {std::nullopt, "Invoice"}};
    for (const auto& c : titles) {
        shot.capture.windowTitle = c.window;
        EXPECT_EQ(LibrarySearchLoader::documentForShot("/tmp/a", shot, std::nullopt).title,
                  QString::fromUtf8(c.title));
    }

    shot.capture.appName = "Notes";
    const struct {
        std::optional<OrganizeInfo> info;
        QStringList apps;
    } apps[] = {
        {record({"Mail", "Notes"}), {"Mail", "Notes"}},
        {record({"Mail"}), {"Notes", "Mail"}},
        {std::nullopt, {"Notes"}},
        {record({"notes"}), {"Notes", "notes"}},
    };
    for (const auto& c : apps)
        EXPECT_EQ(LibrarySearchLoader::documentForShot("/tmp/a", shot, c.info).appNames, c.apps);

    OrganizeInfo info;
    info.autoTags = {"Billing", "Chart", "Email"};
    info.dismissedTags = {"chart"};
    info.summary = "A billing page";
    shot.tags = {"billing"};
    const SearchDocument document =
        LibrarySearchLoader::documentForShot("/tmp/x/../a.vistrelshot", shot, info);
    EXPECT_EQ(document.autoTags, QStringList{"Email"});
    EXPECT_EQ(document.summary, "A billing page");
    EXPECT_EQ(document.id, "/tmp/a.vistrelshot");
    EXPECT_EQ(document.kind, SearchDocument::Kind::shot);
}

TEST(LibrarySearchLoader, ProjectDocumentsTitleSummaryAndSpokenText) {
    Project project("Recording 3");
    const struct {
        const char* videoTitle;
        const char* title;
    } titles[] = {{"Quarterly review", "Quarterly review · Recording 3"},
                  {"", "Recording 3"},
                  {"Recording 3", "Recording 3"}};
    for (const auto& c : titles) {
        project.meta.title = c.videoTitle;
        EXPECT_EQ(LibrarySearchLoader::documentForProject("/p", project, std::nullopt).title,
                  QString::fromUtf8(c.title));
    }

    project.meta.description = "How we close the books";
    EXPECT_EQ(LibrarySearchLoader::documentForProject("/p", project, std::nullopt).summary,
              "How we close the books");
    OrganizeInfo emptySummary;
    emptySummary.summary = QString();
    EXPECT_EQ(LibrarySearchLoader::documentForProject("/p", project, emptySummary).summary, "");
    EXPECT_EQ(LibrarySearchLoader::documentForProject("/p", project, OrganizeInfo{}).summary,
              "How we close the books");

    Transcript transcript;
    Transcript::Word gone("secret", 0, 1);
    gone.deleted = true;
    transcript.words.push_back(gone);
    for (int i = 0; i < 2500; ++i)
        transcript.words.emplace_back(QStringLiteral("wordé%1").arg(i % 10, 3, 10, QChar('0')), i, i + 1);
    project.transcript = transcript;
    const QString spoken = LibrarySearchLoader::documentForProject("/p", project, std::nullopt).spoken;
    EXPECT_EQ(spoken.size(), LibrarySearchLoader::kSpokenLimit);
    EXPECT_TRUE(spoken.startsWith("wordé000 wordé001"));
    EXPECT_FALSE(spoken.contains("secret"));
}

TEST(LibrarySearchLoader, LoadsEveryReadablePackage) {
    QTemporaryDir root;
    const QString shots = root.filePath("Shots"), projects = root.filePath("Projects");
    QDir().mkpath(projects);
    EXPECT_TRUE(LibrarySearchLoader::load(shots, projects).empty()); // neither folder holds anything

    Project good("Good");
    const ProjectPackage package(ProjectStore::createPackage("Good", projects));
    package.save(good);
    OrganizeInfo info;
    info.autoTags = {"Spreadsheet"};
    OrganizeStore::write(info, package.url);
    const ProjectPackage broken(ProjectStore::createPackage("Broken", projects));
    FileOperations::writeFileAtomically(broken.projectFile(), "{ not json");

    // No Shots folder yet: the projects still load.
    auto documents = LibrarySearchLoader::load(shots, projects);
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_EQ(documents[0].title, "Good");
    EXPECT_EQ(documents[0].autoTags, QStringList{"Spreadsheet"});

    Shot shot;
    shot.title = "Dashboard";
    ShotStore::create(QByteArray("png"), shot, shots);
    const ShotPackage damaged = ShotStore::create(QByteArray("png"), shot, shots);
    FileOperations::writeFileAtomically(damaged.shotJSONURL(), "[");
    documents = LibrarySearchLoader::load(shots, projects);
    ASSERT_EQ(documents.size(), 2u);
    EXPECT_EQ(documents[0].kind, SearchDocument::Kind::shot);
    EXPECT_EQ(documents[0].title, "Dashboard");
    EXPECT_EQ(documents[1].kind, SearchDocument::Kind::recording);
}

TEST(LibrarySearchAccess, OnlyAMissingValueGrantsByDefault) {
    const auto suite = std::make_shared<InMemorySettingsSuite>();
    EXPECT_TRUE(LibrarySearchAccess::assistantsMaySearch(suite));
    LibrarySearchAccess::setAssistantsMaySearch(false, suite);
    EXPECT_EQ(suite->text(LibrarySearchAccess::kKey), "false");
    EXPECT_FALSE(LibrarySearchAccess::assistantsMaySearch(suite));
    LibrarySearchAccess::setAssistantsMaySearch(true, suite);
    EXPECT_TRUE(LibrarySearchAccess::assistantsMaySearch(suite));
    for (const char* stored : {"no", "0", "FALSE", "2026-01-01", "maybe", ""}) {
        suite->setText(LibrarySearchAccess::kKey, stored);
        EXPECT_FALSE(LibrarySearchAccess::assistantsMaySearch(suite)) << stored;
    }
    for (const char* stored : {"yes", "1", "True"}) {
        suite->setText(LibrarySearchAccess::kKey, stored);
        EXPECT_TRUE(LibrarySearchAccess::assistantsMaySearch(suite)) << stored;
    }
    const auto closed = std::make_shared<InMemorySettingsSuite>(false);
    LibrarySearchAccess::setAssistantsMaySearch(false, closed);
    EXPECT_TRUE(LibrarySearchAccess::assistantsMaySearch(closed));
}

TEST(LibrarySearchAccess, AStoredValueThatIsNotTextRefuses) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("com.vistrel.shared.ini"));
    // As a hand edit or another program may leave the file: a list and bytes, not text.
    for (const char* line : {"false, really", "@ByteArray(false)", "@ByteArray(true)", "yes, please"}) {
        QFile ini(file);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QByteArray("[General]\norganize.assistantsMaySearch=") + line + '\n');
        ini.close();
        const auto suite = std::make_shared<IniSettingsSuite>(file);
        EXPECT_FALSE(LibrarySearchAccess::assistantsMaySearch(suite)) << line;
    }
    QFile::remove(file);
    EXPECT_TRUE(LibrarySearchAccess::assistantsMaySearch(std::make_shared<IniSettingsSuite>(file)));
}

} // namespace
} // namespace vistrel
