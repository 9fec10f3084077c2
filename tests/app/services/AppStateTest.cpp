#include "Vistrel/services/AppState.h"

#include "Vistrel/services/HubWindowFlags.h"
#include "Vistrel/services/TakeActivity.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/support/UserFacingError.h"
#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace vistrel {
namespace {

class FakeRecorder final : public TakeActivity {
public:
    bool isTakeRunning() const override { return false; }
    void finish(const QString& packagePath) { emit takeFinished(packagePath); }
};

class FakeHubWindow final : public HubWindowFlags {
public:
    bool minimized = false;
    std::optional<bool> takeSaved;
    bool minimizedForHUD() const override { return minimized; }
    void setTakeSaved(bool saved) override { takeSaved = saved; }
};

// Counts the announcements the windows watch.
struct Watcher {
    int editorChanges = 0;
    int activations = 0;
    int notices = 0;
    explicit Watcher(AppState& state) {
        QObject::connect(&state, &AppState::editorToOpenChanged, [this] { ++editorChanges; });
        QObject::connect(&state, &AppState::activationRequested, [this] { ++activations; });
        QObject::connect(&state, &AppState::noticeChanged, [this] { ++notices; });
    }
};

template <typename Done>
bool runEventsUntil(Done done) {
    const QDeadlineTimer deadline(10000);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

TEST(AppStateTest, OnboardingShowsUntilDoneAndNeverUnderUITests) {
    struct Case {
        const char* name;
        std::optional<QString> done;
        bool uiTesting;
        bool expected;
    };
    const Case cases[] = {
        {"missing", std::nullopt, false, true},
        {"false", QStringLiteral("false"), false, true},
        {"done", QStringLiteral("true"), false, false},
        {"done as 1", QStringLiteral("1"), false, false},
        {"missing under UI tests", std::nullopt, true, false},
    };
    for (const Case& c : cases) {
        auto settings = std::make_shared<InMemorySettingsSuite>();
        if (c.done) settings->setText(AppState::onboardingDoneKey, *c.done);
        AppState state(settings, c.uiTesting, nullptr, {});
        EXPECT_EQ(state.showOnboarding(), c.expected) << c.name;
        EXPECT_EQ(state.libraryVersion(), 0);
        EXPECT_FALSE(state.editorToOpen());
        EXPECT_FALSE(state.notice());
    }
}

TEST(AppStateTest, FinishedTakesAreClaimedOnceUnderAnySpellingOfTheirFolder) {
    QTemporaryDir root;
    const QString projects = root.filePath(QStringLiteral("Projects"));
    ASSERT_TRUE(QDir().mkpath(projects + QStringLiteral("/One.vistrel")));
    ASSERT_TRUE(QDir().mkpath(projects + QStringLiteral("/Two.vistrel")));
    const QString linked = root.filePath(QStringLiteral("Linked"));
    ASSERT_TRUE(QFile::link(projects, linked));

    FakeRecorder recorder;
    AppState state(std::make_shared<InMemorySettingsSuite>(), false, &recorder, {});
    FakeHubWindow hub;
    state.setHubWindow(&hub);
    Watcher watcher(state);

    recorder.finish(projects + QStringLiteral("/One.vistrel"));
    EXPECT_FALSE(hub.takeSaved) << "the Hub was not minimised for the HUD";
    hub.minimized = true;
    recorder.finish(linked + QStringLiteral("/./Two.vistrel"));
    EXPECT_EQ(hub.takeSaved, true);

    EXPECT_EQ(state.justRecorded().size(), 2);
    EXPECT_EQ(state.editorToOpen(), projects + QStringLiteral("/Two.vistrel")) << "the second, normalised";
    EXPECT_EQ(state.libraryVersion(), 2);
    EXPECT_EQ(watcher.activations, 2);
    EXPECT_EQ(watcher.editorChanges, 2);

    struct Case {
        QString spelling;
        bool expected;
    };
    const Case cases[] = {
        {projects + QStringLiteral("/Two.vistrel/../One.vistrel"), true},
        {projects + QStringLiteral("/One.vistrel"), false},
        {linked + QStringLiteral("/Two.vistrel/"), true},
        {projects + QStringLiteral("/./Two.vistrel"), false},
        {projects + QStringLiteral("/Three.vistrel"), false},
    };
    for (const Case& c : cases) EXPECT_EQ(state.consumeJustRecorded(c.spelling), c.expected) << c.spelling.toStdString();

    state.setEditorToOpen(state.editorToOpen());
    EXPECT_EQ(watcher.editorChanges, 3) << "the same value is announced again";
}

TEST(AppStateTest, TheSampleProjectIsMadeOffTheMainThreadAndOpened) {
    std::atomic<bool> offMainThread = false;
    std::atomic<bool> fail = false;
    AppState::Operations operations;
    operations.createSampleProject = [&] {
        offMainThread = QThread::currentThread() != QCoreApplication::instance()->thread();
        if (fail) throw UserFacingError(QStringLiteral("The disk is full."));
        return QStringLiteral("/tmp/../tmp/Sample.vistrel");
    };
    AppState state(std::make_shared<InMemorySettingsSuite>(), false, nullptr, operations);
    Watcher watcher(state);

    state.openSampleProject();
    EXPECT_EQ(watcher.editorChanges, 0) << "the answer comes later";
    ASSERT_TRUE(runEventsUntil([&] { return watcher.editorChanges > 0; }));
    EXPECT_TRUE(offMainThread);
    EXPECT_EQ(state.editorToOpen(), ProjectStore::canonicalURL(QStringLiteral("/tmp/Sample.vistrel")));
    EXPECT_EQ(state.libraryVersion(), 1);
    EXPECT_EQ(watcher.activations, 1);
    EXPECT_FALSE(state.justRecorded().contains(*state.editorToOpen())) << "not a finished take";

    fail = true;
    state.openSampleProject();
    ASSERT_TRUE(runEventsUntil([&] { return watcher.notices > 0; }));
    EXPECT_EQ(state.notice(), QStringLiteral("Couldn't create the sample project: The disk is full."));
    EXPECT_EQ(state.libraryVersion(), 1);
    EXPECT_EQ(watcher.editorChanges, 1);
}

TEST(AppStateTest, ArchivesAreImportedIntoTheProjectsFolderAndDamagedOnesOnlySetTheNotice) {
    QTemporaryDir root;
    const QString projects = root.filePath(QStringLiteral("Projects"));
    const QByteArray previousRoot = qgetenv("VISTREL_PROJECTS");
    qputenv("VISTREL_PROJECTS", projects.toUtf8());

    const ProjectPackage source(ProjectStore::createPackage(QStringLiteral("Demo"), root.filePath(QStringLiteral("src"))));
    source.save(Project(QStringLiteral("Demo")));
    const QString archive = root.filePath(QStringLiteral("Demo.vistrelproj"));
    ProjectStore::exportArchive(source, archive);
    const QString damaged = root.filePath(QStringLiteral("Broken.vistrelproj"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PK\x03\x04 not really a zip file");
    file.close();

    AppState state(std::make_shared<InMemorySettingsSuite>(), false, nullptr);
    Watcher watcher(state);
    state.openArchive(damaged);
    ASSERT_TRUE(runEventsUntil([&] { return watcher.notices > 0; }));
    EXPECT_EQ(state.notice(),
              QStringLiteral("Couldn't import “Broken.vistrelproj”: The file is not a Vistrel project archive."));
    EXPECT_EQ(state.libraryVersion(), 0);
    EXPECT_FALSE(state.editorToOpen());
    EXPECT_TRUE(QFile::exists(damaged)) << "the damaged archive is left alone";

    state.openArchive(archive);
    ASSERT_TRUE(runEventsUntil([&] { return watcher.editorChanges > 0; }));
    EXPECT_EQ(state.editorToOpen(), ProjectStore::canonicalURL(projects + QStringLiteral("/Demo.vistrel")));
    EXPECT_EQ(ProjectPackage(*state.editorToOpen()).load().name, QStringLiteral("Demo"));
    EXPECT_EQ(state.libraryVersion(), 1);
    EXPECT_EQ(watcher.activations, 1);

    if (previousRoot.isNull()) qunsetenv("VISTREL_PROJECTS");
    else qputenv("VISTREL_PROJECTS", previousRoot);
}

} // namespace
} // namespace vistrel
