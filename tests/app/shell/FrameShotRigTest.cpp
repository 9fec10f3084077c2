// A shot from a video and the way back, as a user goes: a real take recorded on a private desktop
// is offered by the "From video" menu; choosing it opens its Studio, which says how to keep a
// frame; the frame saved there becomes a shot that remembers the moment; and the Hub's shot card
// opens the recording at that moment again, in the open Studio at once and in a new one once its
// preview is built.

#include "tests/app/editor/EditorFixture.h"
#include "tests/app/recording/RigTake.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/TestPaths.h"

#include "Vistrel/design/controls/VBadge.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/window/HubView.h"
#include "Vistrel/hub/window/ShotCard.h"
#include "Vistrel/hub/window/ShotsPage.h"
#include "Vistrel/shell/HubWindow.h"
#include "Vistrel/shell/ShellApplication.h"
#include "Vistrel/studio/sheets/FrameShot.h"
#include "Vistrel/studio/sheets/FrameShotRoutes.h"
#include "Vistrel/studio/window/StudioWindow.h"
#include "VistrelCore/shots/ShotStore.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace vistrel {
namespace {

class FrameShotRigTest : public storetest::StoreTest {
protected:
    // The menu popped up by the "From video" mode.
    static QMenu* shownMenu() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(widget); menu && menu->isVisible()) return menu;
        return nullptr;
    }

    // The Studio's playhead as a recording time.
    static double recordingTime(EditorModel& model) { return model.document().sourceTime(model.playback().playhead()); }

    DesktopRig rig{DesktopRig::Options{.sound = false, .windowManager = true}};
};

TEST_F(FrameShotRigTest, AFrameShotFromAVideoLeadsBackToItsRecordingAtTheSameTime) {
    const std::optional<ProjectPackage> take = recordRigTake(rig, {.seconds = 5, .microphone = false, .title = QStringLiteral("Checkout walk")});
    ASSERT_TRUE(take) << "the take was not recorded";
    ShellApplication shell(true);

    // From video: the menu offers the take; choosing it opens the Studio with the hint.
    shell.offerFramesFromVideo();
    QMenu* menu = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (menu = shownMenu()) != nullptr; }));
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QStringLiteral("Checkout walk · "))) chosen = action;
    ASSERT_TRUE(chosen) << "the menu does not offer the take";
    // For review by eye.
    QDir().mkpath(testpaths::build(u"/screenshots/shots"));
    EXPECT_TRUE(menu->grab().toImage().save(testpaths::build(u"/screenshots/shots/from-video-menu.png")));
    chosen->trigger();
    menu->close();
    StudioWindow* studio = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (studio = shell.editorFor(take->url)) != nullptr; }));
    EditorModel& model = studio->model();
    EXPECT_EQ(model.session().message().value_or(QString()), FrameShotRoutes::pickHint());
    ASSERT_TRUE(pumpUntil([&] { return FrameShotRoutes::isBuilt(model); }, 30000)) << "the preview was not built";

    // S at 2.5 s keeps the frame as a shot that knows where it came from.
    model.playback().seek(2.5);
    const double frameTime = recordingTime(model);
    FrameShot::save(model, FrameShot::Mode::screenOnly);
    ASSERT_TRUE(pumpUntil([&] { return model.session().message().value_or(QString()).startsWith(QStringLiteral("Saved the frame at")); },
                          30000));
    std::vector<ShotListing> shots;
    ASSERT_TRUE(pumpUntil([&] {
        shots = ShotStore::listings(ShotStore::folderURL());
        return shots.size() == 1 && shots.front().shot;
    }));
    const Shot shot = *shots.front().shot;
    ASSERT_TRUE(shot.source);
    EXPECT_TRUE(shot.isFromVideo());
    EXPECT_NEAR(shot.source->time, frameTime, 1e-6);

    // The Hub's card leads back: the badge to the open Studio at once.
    HubModel& hub = shell.hub().view().hub();
    hub.shots().reload();
    hub.setPage(HubModel::Page::shots);
    shell.hub().show();
    ShotCard* card = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        const QList<ShotCard*> cards = shell.hub().view().shotsPage()->cards();
        card = cards.isEmpty() ? nullptr : cards.front();
        return card != nullptr;
    }, 10000));
    ASSERT_TRUE(card->sourceBadge());
    EXPECT_TRUE(card->grab().toImage().save(testpaths::build(u"/screenshots/shots/frame-shot-card.png")));
    EXPECT_EQ(card->sourceBadge()->toolTip(), QStringLiteral("Open “%1” at %2").arg(shot.source->projectName.value_or(""), shot.source->timeText()));
    model.playback().seek(0);
    QTest::mouseClick(card->sourceBadge(), Qt::LeftButton);
    ASSERT_TRUE(pumpUntil([&] { return std::abs(recordingTime(model) - frameTime) < 0.05; }))
        << "the open Studio stayed at " << recordingTime(model);

    // With the Studio closed, its menu item opens a new one that moves there once built.
    studio->close();
    ASSERT_TRUE(pumpUntil([&] { return shell.editorFor(take->url) == nullptr; }));
    std::unique_ptr<QMenu> cardMenu(card->makeMenu(nullptr));
    QAction* back = cardMenu->findChild<QAction*>(QStringLiteral("hub.shot.openSource"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->text(), QStringLiteral("Open “%1” at %2").arg(shot.source->projectName.value_or(""), shot.source->timeText()));
    back->trigger();
    StudioWindow* reopened = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (reopened = shell.editorFor(take->url)) != nullptr; }));
    EditorModel& again = reopened->model();
    ASSERT_TRUE(pumpUntil([&] { return FrameShotRoutes::isBuilt(again) && std::abs(recordingTime(again) - frameTime) < 0.05; },
                          30000))
        << "the new Studio stayed at " << recordingTime(again);
    EXPECT_FALSE(again.session().message().value_or(QString()).startsWith(QStringLiteral("Move to the moment")));
}

} // namespace
} // namespace vistrel
