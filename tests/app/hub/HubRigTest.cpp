// The Hub over real takes: two takes recorded through the recorder on a private desktop appear in
// the Hub's Projects page with their rendered pictures, lengths and dates; the search narrows the
// grid; a card's menu moves one to the Trash and the Trash page puts it back; a damaged package
// shows the broken card; and the tray panel lists both takes and opens one.

#include "HubFixture.h"

#include "tests/app/editor/EditorFixture.h"
#include "tests/app/recording/RigTake.h"

#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSearchField.h"
#include "Vistrel/hub/window/LibraryStateViews.h"
#include "Vistrel/hub/window/ProjectCard.h"
#include "Vistrel/hub/window/ProjectThumbnailView.h"
#include "Vistrel/hub/window/ProjectsPage.h"
#include "Vistrel/hub/window/RecentRecordingsList.h"
#include "Vistrel/hub/window/TrashPage.h"
#include "Vistrel/shell/HubWindow.h"
#include "Vistrel/shell/IdleRecorder.h"
#include "Vistrel/shell/TrayPanel.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/PatternWindow.h"
#include "tests/support/QStringPrinter.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class HubRigTest : public ::testing::Test {
protected:
    QStringList cardTitles() const {
        QStringList titles;
        for (ProjectCard* card : hub->view().projectsPage()->cards())
            titles << card->accessibleName();
        return titles;
    }

    ProjectCard* card(const QString& title) const {
        for (ProjectCard* card : hub->view().projectsPage()->cards())
            if (card->accessibleName() == title) return card;
        return nullptr;
    }

    bool relisted(const std::function<void()>& change) {
        bool listed = false;
        LibraryModel& library = hub->view().hub().library();
        const auto connection = QObject::connect(&library, &LibraryModel::listed, [&listed] { listed = true; });
        change();
        const bool done = waitUntil([&] { return listed; });
        QObject::disconnect(connection);
        return done;
    }

    DesktopRig rig{DesktopRig::Options{.sound = true}};
    HubFixture fixture;
    std::unique_ptr<HubWindow> hub;
};

TEST_F(HubRigTest, TwoTakesAreListedSearchedTrashedRestoredAndOpenedFromTheTray) {
    PatternWindow pattern(rig.display(), {.frame = QRect(0, 0, DesktopRig::kWidth, DesktopRig::kHeight)});
    const std::optional<ProjectPackage> billing = recordRigTake(rig, {.seconds = 2, .microphone = false, .title = QStringLiteral("Billing walkthrough")});
    ASSERT_TRUE(billing) << "the first take was not recorded";
    QThread::msleep(1100); // takes are told apart by their creation second
    const std::optional<ProjectPackage> onboarding = recordRigTake(rig, {.seconds = 2, .microphone = false, .title = QStringLiteral("Onboarding tour")});
    ASSERT_TRUE(onboarding) << "the second take was not recorded";
    const QString broken = fixture.makeBroken(QStringLiteral("Damaged take"), QByteArray("{ not a project"));

    HubView::Options options;
    options.dialogs.reveal = [](const QString&) {};
    hub = std::make_unique<HubWindow>(*fixture.state, std::move(options));
    hub->setAttribute(Qt::WA_DontShowOnScreen);
    hub->show();
    HubModel& model = hub->view().hub();
    ASSERT_TRUE(waitUntil([&] { return model.library().loaded(); }));
    model.setPage(HubModel::Page::projects);

    // Both takes, newest first, each with its rendered picture, its length and today's date.
    const QString first = billing->load().displayTitle();
    const QString second = onboarding->load().displayTitle();
    ASSERT_EQ(cardTitles(), (QStringList{second, first}));
    for (ProjectCard* shown : hub->view().projectsPage()->cards()) {
        EXPECT_TRUE(pumpUntil([shown] { return !shown->thumbnail()->image().isNull(); }, 20000))
            << "no picture for " << shown->accessibleName().toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^0:0[1-9]$")).match(shown->thumbnail()->duration()).hasMatch())
            << shown->thumbnail()->duration().toStdString();
        EXPECT_TRUE(shown->findChild<VLabel*>(QStringLiteral("hub.project.meta"))->text().endsWith(QStringLiteral(" · now")));
    }
    ASSERT_EQ(hub->view().projectsPage()->brokenCards().size(), 1);
    EXPECT_EQ(hub->view().projectsPage()->brokenCards().front()->accessibleName(), "Can't open Damaged take");

    // The search narrows the grid; clearing it brings both back.
    typeSearch(hub->view(), QStringLiteral("billing"));
    EXPECT_EQ(cardTitles(), QStringList{first});
    hub->view().searchField()->lineEdit()->clear();
    ASSERT_TRUE(waitUntil([&] { return cardTitles().size() == 2; }));

    // Move to Trash from the card's menu, then Put Back from the Trash page.
    ASSERT_TRUE(relisted([&] {
        std::unique_ptr<QMenu> menu(card(first)->makeMenu(nullptr));
        for (QAction* action : menu->actions())
            if (action->text() == QStringLiteral("Move to Trash")) action->trigger();
    }));
    EXPECT_EQ(cardTitles(), QStringList{second});
    EXPECT_FALSE(QFileInfo::exists(billing->url));
    model.setPage(HubModel::Page::trash);
    TrashPage* trash = hub->view().trashPage();
    ASSERT_TRUE(waitUntil([trash] { return trash->entries().size() == 1; }));
    auto* restore = trash->findChild<QAbstractButton*>(QStringLiteral("hub.trash.restore"));
    ASSERT_TRUE(restore);
    ASSERT_TRUE(relisted([&] { restore->click(); }));
    EXPECT_TRUE(QFileInfo::exists(billing->url));
    model.setPage(HubModel::Page::projects);
    EXPECT_EQ(cardTitles(), (QStringList{second, first}));

    // The tray panel lists the takes, newest first, and opens the one pressed.
    IdleRecorder recorder;
    TrayPanel panel(recorder, *fixture.state, QString());
    RecentRecordingsList* recent = panel.recentList();
    ASSERT_TRUE(waitUntil([&] { return recent->rows().size() == 2; }));
    EXPECT_EQ(recent->rows().front()->accessibleName(), second);
    recent->rows().back()->click();
    ASSERT_TRUE(fixture.state->editorToOpen());
    EXPECT_EQ(QFileInfo(*fixture.state->editorToOpen()).canonicalFilePath(), QFileInfo(billing->url).canonicalFilePath());
    EXPECT_TRUE(QFileInfo::exists(broken)); // the damaged package is kept as it was
}

} // namespace
} // namespace vistrel
