#include "Vistrel/services/PackageManagedUpdater.h"
#include "Vistrel/services/TakeActivity.h"
#include "Vistrel/services/Updater.h"
#include "tests/app/services/ScriptedUpdateSource.h"

#include <QAction>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class FakeTakeActivity final : public TakeActivity {
public:
    bool isTakeRunning() const override { return running_; }
    void setRunning(bool running) {
        running_ = running;
        emit takeRunningChanged(running);
    }

private:
    bool running_ = false;
};

TEST(UpdaterTest, PackageManagedUpdaterCannotCheckAndItsCommandIsDisabled) {
    FakeTakeActivity activity;
    Updater updater(std::make_unique<PackageManagedUpdater>(), &activity);
    QObject owner;
    QAction* action = updater.makeCheckForUpdatesAction(&owner);

    EXPECT_FALSE(updater.canCheckForUpdates());
    EXPECT_FALSE(updater.automaticallyChecks());
    EXPECT_EQ(action->text(), QStringLiteral("Check for Updates…"));
    EXPECT_FALSE(action->isEnabled());
    action->trigger();
}

TEST(UpdaterTest, CheckCommandFollowsTheSourceAndTogglesReachIt) {
    FakeTakeActivity activity;
    auto source = std::make_unique<ScriptedUpdateSource>();
    ScriptedUpdateSource* scripted = source.get();
    Updater updater(std::move(source), &activity);
    QObject owner;
    QAction* action = updater.makeCheckForUpdatesAction(&owner);
    EXPECT_TRUE(updater.automaticallyChecks()) << "read from the source when made";

    action->trigger();
    EXPECT_EQ(scripted->checks, 0);

    scripted->canCheck = true;
    updater.refresh();
    EXPECT_TRUE(action->isEnabled());
    action->trigger();
    EXPECT_EQ(scripted->checks, 1);

    updater.setAutomaticallyChecks(false);
    updater.setAutomaticallyDownloads(true);
    EXPECT_FALSE(scripted->checksAutomatically);
    EXPECT_TRUE(scripted->downloadsAutomatically) << "the download choice keeps its own value";
}

TEST(UpdaterTest, RelaunchGoesAheadWhenNothingIsRecorded) {
    FakeTakeActivity activity;
    RelaunchGate gate(&activity);
    int relaunches = 0;
    EXPECT_FALSE(gate.shouldPostponeRelaunch([&] { ++relaunches; }));
    EXPECT_FALSE(gate.hasPendingRelaunch());
    activity.setRunning(true);
    activity.setRunning(false);
    EXPECT_EQ(relaunches, 0) << "the caller relaunches; nothing was kept";
}

TEST(UpdaterTest, RelaunchDuringATakeRunsOnceWhenItEndsAndOnlyTheLatest) {
    FakeTakeActivity activity;
    activity.setRunning(true);
    RelaunchGate gate(&activity);
    int first = 0;
    int latest = 0;
    EXPECT_TRUE(gate.shouldPostponeRelaunch([&] { ++first; }));
    EXPECT_TRUE(gate.shouldPostponeRelaunch([&] { ++latest; }));

    activity.setRunning(true);
    EXPECT_EQ(latest, 0) << "still busy";
    activity.setRunning(false);
    activity.setRunning(true);
    activity.setRunning(false);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(latest, 1);
    EXPECT_FALSE(gate.hasPendingRelaunch());
}

} // namespace
} // namespace vistrel
