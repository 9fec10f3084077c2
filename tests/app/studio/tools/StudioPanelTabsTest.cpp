// The side panel's tabs and the Tools tab in a real Studio window on the sample project: tabs
// follow the Studio state, Props loses its badge for good once seen, owners mount their pages,
// every tool opens from the tool strip (also by keyboard) and from the home, and the back link
// returns home.

#include "../StudioFixture.h"
#include "../StudioScreens.h"

#include "Vistrel/design/controls/VChip.h"
#include "Vistrel/design/controls/VSearchField.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/PlayerPreview.h"
#include "Vistrel/studio/props/PropTile.h"
#include "Vistrel/studio/props/PropsTab.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/PresetCard.h"
#include "Vistrel/studio/tools/ToolTile.h"
#include "Vistrel/studio/tools/ToolsBackLink.h"
#include "Vistrel/studio/tools/ToolsHome.h"
#include "Vistrel/studio/tools/ToolsTab.h"
#include "Vistrel/studio/window/StudioBody.h"
#include "Vistrel/studio/window/StudioPanelArea.h"
#include "Vistrel/studio/window/StudioTabButton.h"
#include "Vistrel/studio/window/StudioToolBar.h"
#include "Vistrel/studio/window/StudioToolButton.h"
#include "Vistrel/studio/window/StudioWindow.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/support/QStringPrinter.h"

#include "VistrelCore/library/PresetStore.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// The strip's tools: overlays opens from the timeline and the selection, not from the strip.
constexpr std::array stripTools = {StudioTool::frame, StudioTool::cursor,   StudioTool::keys,  StudioTool::brand,
                                   StudioTool::cut,   StudioTool::zoom,     StudioTool::layout, StudioTool::camera,
                                   StudioTool::audio, StudioTool::captions, StudioTool::guide, StudioTool::privacy,
                                   StudioTool::clips, StudioTool::project};

class StudioPanelTabsTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = new StudioWindow(fixture.package);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_FALSE(window->model().document().loadError());
    }
    void TearDown() override {
        window->close();
        delete window;
    }

    StudioPanelArea& panel() { return *window->body()->panel(); }
    StudioState& studio() { return window->studio(); }
    ToolsTab* toolsTab() { return qobject_cast<ToolsTab*>(panel().currentPage()); }
    // The visible child of that name: pages left behind are hidden until they are deleted.
    template <typename T> T* shown(const QString& name) {
        for (T* child : toolsTab()->findChildren<T*>(name))
            if (child->isVisibleTo(toolsTab())) return child;
        return nullptr;
    }

    StudioFixture fixture;
    StudioWindow* window = nullptr;
};

TEST_F(StudioPanelTabsTest, TheTabsFollowTheStudioStateAndCarryTheirIdentifiers) {
    EXPECT_EQ(studio().tab(), StudioTab::nilo) << "a new window opens on Nilo";
    EXPECT_TRUE(panel().tabButton(StudioTab::nilo)->isChecked());
    const struct {
        StudioTab tab;
        const char* identifier;
        const char* title;
    } cases[] = {{StudioTab::nilo, "studio.tab.nilo", "Nilo"},
                 {StudioTab::story, "editor.transcript", "Story"},
                 {StudioTab::tools, "studio.tab.tools", "Tools"},
                 {StudioTab::props, "studio.tab.props", "Props"}};
    for (const auto& c : cases) {
        StudioTabButton* button = panel().tabButton(c.tab);
        EXPECT_EQ(button->objectName(), QString::fromLatin1(c.identifier));
        EXPECT_EQ(button->accessibleName(), QString::fromLatin1(c.title));
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(studio().tab(), c.tab);
        for (const auto& other : cases)
            EXPECT_EQ(panel().tabButton(other.tab)->isChecked(), other.tab == c.tab) << c.identifier;
        EXPECT_TRUE(panel().currentPage()->isVisible());
    }
}

TEST_F(StudioPanelTabsTest, PropsLosesItsBadgeForGoodOnceShownInAnyWay) {
    EXPECT_TRUE(panel().tabButton(StudioTab::props)->showsBadge());
    studio().setTab(StudioTab::story);
    EXPECT_TRUE(panel().tabButton(StudioTab::props)->showsBadge()) << "other tabs leave it";
    // Brought forward by another part of the Studio, not by its button.
    studio().setTab(StudioTab::props);
    EXPECT_FALSE(panel().tabButton(StudioTab::props)->showsBadge());
    EXPECT_TRUE(fixture.settings->flag(StudioPanelArea::propsSeenKey));

    // Another window's panel, made later.
    StudioState fresh;
    StudioPanelArea other(window->model(), fresh);
    EXPECT_EQ(fresh.tab(), StudioTab::nilo);
    EXPECT_FALSE(other.tabButton(StudioTab::props)->showsBadge());
}

// At the panel's fixed width, with Props still carrying its badge, each tab gets the width its
// symbol, title and badge need; the others share what is left.
TEST_F(StudioPanelTabsTest, EveryTabFitsAtThePanelsWidth) {
    ASSERT_TRUE(panel().tabButton(StudioTab::props)->showsBadge());
    for (StudioTab tab : {StudioTab::nilo, StudioTab::story, StudioTab::tools, StudioTab::props}) {
        const StudioTabButton* button = panel().tabButton(tab);
        EXPECT_GE(button->width(), button->sizeHint().width()) << StudioTabButton::title(tab).toStdString();
    }
}

TEST_F(StudioPanelTabsTest, AMountedPageTakesThePlaceOfTheEmptyState) {
    // A panel of its own: the window's panel has the assistant's pages mounted already.
    StudioState state;
    StudioPanelArea bare(window->model(), state);
    bare.show();
    EXPECT_EQ(bare.currentPage()->objectName(), QStringLiteral("studio.panel.empty"));
    auto* nilo = new QWidget;
    bare.setTabPage(StudioTab::nilo, nilo);
    EXPECT_EQ(bare.currentPage(), nilo);
    EXPECT_TRUE(nilo->isVisible());
    state.setTab(StudioTab::tools);
    EXPECT_FALSE(nilo->isVisible());
    state.setTab(StudioTab::nilo);
    EXPECT_EQ(bare.currentPage(), nilo) << "a mounted page is kept while other tabs show";
}

TEST_F(StudioPanelTabsTest, PropsStartsAfreshEachTimeItsTabIsShown) {
    studio().setTab(StudioTab::props);
    auto* props = qobject_cast<PropsTab*>(panel().currentPage());
    ASSERT_TRUE(props);
    QTest::keyClicks(props->search()->lineEdit(), QStringLiteral("arrow"));
    QTest::mouseClick(props->findChild<VChip*>(QStringLiteral("studio.props.group.text")), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the chips made before
    ASSERT_FALSE(props->findChild<VChip*>(QStringLiteral("studio.props.group.all"))->isSelected());

    studio().setTab(StudioTab::story);
    studio().setTab(StudioTab::props);
    props = qobject_cast<PropsTab*>(panel().currentPage());
    ASSERT_TRUE(props);
    EXPECT_TRUE(props->search()->text().isEmpty());
    EXPECT_TRUE(props->findChild<VChip*>(QStringLiteral("studio.props.group.all"))->isSelected());
    EXPECT_FALSE(props->findChild<VChip*>(QStringLiteral("studio.props.group.text"))->isSelected());
    EXPECT_TRUE(props->findChild<QWidget*>(QStringLiteral("studio.props.numberClicks"))->isVisibleTo(props))
        << "the clicks card shows again with no search and every group";
}

// With the package's folder deleted under the open window, nothing offers an edit it would refuse.
TEST_F(StudioPanelTabsTest, AFolderDeletedWhileOpenTurnsOffTheGalleryNumberingAndQuickChips) {
    studio().setTab(StudioTab::props);
    auto* props = qobject_cast<PropsTab*>(panel().currentPage());
    ASSERT_TRUE(props);
    const QList<PropTile*> tiles = props->findChildren<PropTile*>();
    ASSERT_FALSE(tiles.isEmpty());
    auto* number = props->findChild<QWidget*>(QStringLiteral("studio.props.numberClicks"));
    auto* ring = props->findChild<QWidget*>(QStringLiteral("studio.props.ringClicks"));
    ASSERT_TRUE(number->isEnabled()) << "the sample has clicks to number";

    ASSERT_TRUE(QDir(fixture.package).removeRecursively());
    window->model().sync().checkPackageStillThere();
    ASSERT_TRUE(window->model().document().editingBlocked());
    for (PropTile* tile : tiles) EXPECT_FALSE(tile->isEnabled()) << tile->objectName().toStdString();
    EXPECT_FALSE(number->isEnabled());
    EXPECT_FALSE(ring->isEnabled());

    studio().setTab(StudioTab::nilo);
    QList<QAbstractButton*> chips;
    for (QAbstractButton* button : panel().currentPage()->findChildren<QAbstractButton*>())
        if (button->objectName().startsWith(QStringLiteral("studio.nilo.quick."))) chips << button;
    ASSERT_FALSE(chips.isEmpty());
    for (QAbstractButton* chip : chips) EXPECT_FALSE(chip->isEnabled()) << chip->objectName().toStdString();
}

TEST_F(StudioPanelTabsTest, EveryToolOpensFromTheStripAndFromTheHomeAndTheLinkGoesBack) {
    StudioToolBar& strip = *window->toolBar();
    bool space = true;
    for (StudioTool tool : stripTools) {
        SCOPED_TRACE(StudioTools::rawValue(tool).toStdString());
        studio().setSheet(std::nullopt);
        studio().closeTool();
        studio().setTab(StudioTab::nilo);
        QApplication::setActiveWindow(window); // back from the sheet, if any
        // From the strip, by keyboard: the tool's own focusable button, reached with Tab, takes
        // Space (not the player's) and Return, in turn.
        StudioToolButton* button = strip.button(tool);
        ASSERT_TRUE(button);
        button->setFocus(Qt::TabFocusReason);
        if (tool == stripTools.front()) {
            QCoreApplication::processEvents();
            StudioScreens::save(strip.grab().toImage(), QStringLiteral("tool-strip-keyboard-focus"));
        }
        QTest::keyClick(button, std::exchange(space, !space) ? Qt::Key_Space : Qt::Key_Return);
        EXPECT_FALSE(window->model().playback().isPlaying());
        EXPECT_EQ(studio().tab(), StudioTab::tools);
        EXPECT_EQ(studio().tool(), tool);
        ASSERT_TRUE(toolsTab());
        EXPECT_EQ(toolsTab()->content()->objectName(), QStringLiteral("studio.tool.panel.") + StudioTools::rawValue(tool));

        // Back home, then from the home's tile.
        // Widgets added to a shown layout show at the next turn of the event loop.
        ToolsBackLink* back = nullptr;
        ASSERT_TRUE(pumpUntil([&] { return (back = shown<ToolsBackLink>(QStringLiteral("studio.tools.home"))); }));
        QTest::mouseClick(back, Qt::LeftButton);
        EXPECT_FALSE(studio().tool());
        EXPECT_EQ(studio().tab(), StudioTab::tools);
        ASSERT_TRUE(pumpUntil([&] { return qobject_cast<ToolsHome*>(toolsTab()->content()) != nullptr; }));
        EXPECT_FALSE(shown<ToolsBackLink>(QStringLiteral("studio.tools.home"))) << "no back link on the home";
        ToolTile* tile = nullptr;
        ASSERT_TRUE(pumpUntil([&] { return (tile = shown<ToolTile>(QStringLiteral("studio.home.") + StudioTools::rawValue(tool))); }));
        QTest::mouseClick(tile, Qt::LeftButton);
        EXPECT_EQ(studio().tool(), tool);
        EXPECT_EQ(studio().sheet().has_value(), StudioTools::sheet(tool).has_value());
    }
}

TEST_F(StudioPanelTabsTest, TheStripsToolsAreNamedAndFocusableAtEveryWidth) {
    StudioToolBar& strip = *window->toolBar();
    for (int width : {1600, 1240, 900, 600}) {
        strip.resize(width, strip.height());
        for (StudioTool tool : stripTools) {
            StudioToolButton* button = strip.button(tool);
            ASSERT_TRUE(button);
            EXPECT_EQ(button->objectName(), StudioToolBar::identifier(tool));
            EXPECT_EQ(button->accessibleName(), StudioTools::title(tool));
            EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
            EXPECT_TRUE(button->geometry() == strip.buttonRect(tool).toAlignedRect()) << width;
        }
    }
    EXPECT_EQ(strip.button(StudioTool::frame)->objectName(), QStringLiteral("studio.tool.frame"));
}

TEST_F(StudioPanelTabsTest, ThePresetCardNamesTheFirstMatchingPresetOrTheUsersOwnLook) {
    std::vector<RecordingPreset> presets = PresetStore::builtInPresets();
    Project project = window->model().document().project();
    const RecordingPreset& first = presets.front();
    first.apply(project);
    EXPECT_EQ(PresetCard::presetName(project, presets), first.displayName());
    RecordingPreset copy = first;
    copy.id = QStringLiteral("mine");
    copy.name = QStringLiteral("Mine");
    presets.insert(presets.begin(), copy);
    EXPECT_EQ(PresetCard::presetName(project, presets), QStringLiteral("Mine")) << "the earlier preset wins";
    Look look = project.look();
    look.padding += 0.037;
    project.setLook(look);
    EXPECT_EQ(PresetCard::presetName(project, presets), QStringLiteral("Your own look"));
}

} // namespace
} // namespace vistrel
