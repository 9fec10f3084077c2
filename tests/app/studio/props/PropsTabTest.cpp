#include "Vistrel/design/controls/VSearchField.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/props/PropDrop.h"
#include "Vistrel/studio/props/PropGallery.h"
#include "Vistrel/studio/props/PropTile.h"
#include "Vistrel/studio/props/PropsTab.h"
#include "Vistrel/studio/state/StudioState.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/StudioScreens.h"
#include "tests/app/studio/assistant/ReducedMotion.h"
#include "tests/support/QStringPrinter.h"

#include "VistrelCore/look/props/PropLibrary.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(PropGalleryTest, ASearchKeepsMatchingPropsOrWholeGroupsAndAChipNarrowsIt) {
    const std::vector<PropGallery::Section> all = PropGallery::sections(QString(), std::nullopt);
    EXPECT_EQ(all.size(), kAllPropGroups.size());
    const std::vector<PropGallery::Section> privacy = PropGallery::sections(QStringLiteral(" Privacy "), std::nullopt);
    ASSERT_EQ(privacy.size(), 1u);
    EXPECT_EQ(privacy.front().kinds.size(), PropLibrary::kinds(PropGroup::privacy).size());
    EXPECT_TRUE(PropGallery::sections(QStringLiteral("zzzz"), std::nullopt).empty());
    for (const PropGallery::Section& section : PropGallery::sections(QStringLiteral("arrow"), std::nullopt))
        for (const PropKind& kind : section.kinds) EXPECT_TRUE(kind.name.toLower().contains(QStringLiteral("arrow")));
    for (const PropGallery::Section& section : PropGallery::sections(QStringLiteral("arrow"), PropGroup::text))
        EXPECT_EQ(section.group, PropGroup::text);
}

TEST(PropGalleryTest, ADropNamesAKnownKind) {
    EXPECT_EQ(PropDrop::kind(QStringLiteral("vistrel-prop:arrow")), "arrow");
    EXPECT_FALSE(PropDrop::kind(QStringLiteral("vistrel-prop:nothing")));
    EXPECT_FALSE(PropDrop::kind(QStringLiteral("arrow")));
}

class PropsTabTest : public ::testing::Test {
protected:
    void SetUp() override {
        model = fixture.open();
        tab = std::make_unique<PropsTab>(*model, studio);
        tab->resize(340, 800);
        tab->show();
    }
    template <typename T> T* child(const QString& name) { return tab->findChild<T*>(name); }

    EditorFixture fixture;
    std::unique_ptr<EditorModel> model;
    StudioState studio;
    std::unique_ptr<PropsTab> tab;
};

TEST_F(PropsTabTest, SearchingAndClickingATileAddsThePropAtThePlayhead) {
    QTest::keyClicks(tab->search()->lineEdit(), QStringLiteral("arrow"));
    QCoreApplication::processEvents();
    PropTile* tile = child<PropTile>(QStringLiteral("studio.props.tile.arrow"));
    ASSERT_TRUE(tile);
    const std::size_t before = model->document().project().timeline.annotations.size();
    QTest::mouseClick(tile, Qt::LeftButton);
    EXPECT_EQ(model->document().project().timeline.annotations.size(), before + 1);
    EXPECT_TRUE(model->document().lastUndoName().startsWith(QStringLiteral("Add ")));
    EXPECT_FALSE(child<QWidget>(QStringLiteral("studio.props.numberClicks"))->isVisible())
        << "the clicks card shows only without a search";
}

TEST_F(PropsTabTest, NumberingEveryClickSaysHowManyAndOffersUndoOnce) {
    tab->numberClicks();
    ASSERT_TRUE(studio.toast());
    EXPECT_TRUE(studio.toast()->text.startsWith(QStringLiteral("Added step badges to "))) << studio.toast()->text.toStdString();
    EXPECT_TRUE(studio.canUndo(*studio.toast(), *model));
    tab->numberClicks();
    EXPECT_EQ(studio.toast()->text, "Every click already has a step badge.");
    EXPECT_FALSE(studio.toast()->undoRevision);
}

TEST_F(PropsTabTest, AHoveredTileLoopsItsPictureUnlessTheDesktopAsksForLessMotion) {
    PropTile* tile = child<PropTile>(QStringLiteral("studio.props.tile.arrow"));
    ASSERT_TRUE(tile);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(tile, &enter);
    EXPECT_TRUE(tile->animating());
    QCoreApplication::sendEvent(tile, &leave);
    EXPECT_FALSE(tile->animating());
    ReducedMotion reduced;
    QCoreApplication::sendEvent(tile, &enter);
    EXPECT_FALSE(tile->animating()) << "a still picture, as when not hovered";
}

TEST_F(PropsTabTest, ScreenshotsInTheLooks) {
    tab->hide();
    for (const auto& [name, theme] : StudioScreens::looks())
        EXPECT_TRUE(StudioScreens::save(StudioScreens::render(tab.get(), theme, 340), QStringLiteral("props-tab-") + name));
}

} // namespace
} // namespace vistrel
