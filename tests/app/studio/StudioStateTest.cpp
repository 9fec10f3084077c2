#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/editor/EditorModel.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(StudioStateTest, OpeningAToolShowsTheToolsTabAndOnlyShareToolsPresentTheirSheet) {
    for (StudioTool tool : {StudioTool::frame, StudioTool::cut, StudioTool::guide, StudioTool::privacy,
                            StudioTool::clips, StudioTool::project}) {
        StudioState studio;
        studio.open(tool);
        EXPECT_EQ(studio.tab(), StudioTab::tools);
        EXPECT_EQ(studio.tool(), tool);
        EXPECT_EQ(studio.sheet(), StudioTools::sheet(tool)) << StudioTools::rawValue(tool).toStdString();
    }
    StudioState studio;
    studio.open(StudioTool::guide);
    studio.setSheet(std::nullopt);
    studio.open(StudioTool::guide);
    EXPECT_EQ(studio.sheet(), StudioSheet::guide)
        << "opening the selected tool again presents its sheet again";
}

TEST(StudioStateTest, TheSelectionMovesTheSidePanel) {
    const QUuid id = QUuid::createUuid();
    const struct {
        std::optional<Selection> selection;
        bool isProp;
        StudioTab tab;
        std::optional<StudioTool> tool;
    } cases[] = {
        {std::nullopt, false, StudioTab::story, StudioTool::audio},
        {Selection::zoom(id), false, StudioTab::tools, StudioTool::zoom},
        {Selection::mask(id), false, StudioTab::tools, StudioTool::overlays},
        {Selection::annotation(id), true, StudioTab::props, StudioTool::audio},
        {Selection::annotation(id), false, StudioTab::tools, StudioTool::overlays},
        {Selection{Selection::Kind::layout, id}, false, StudioTab::tools, StudioTool::layout},
        {Selection{Selection::Kind::cut, id}, false, StudioTab::tools, StudioTool::cut},
        {Selection{Selection::Kind::speed, id}, false, StudioTab::tools, StudioTool::cut},
    };
    for (const auto& c : cases) {
        StudioState studio;
        studio.open(StudioTool::audio);
        studio.setTab(StudioTab::story);
        studio.showPanel(c.selection, c.isProp);
        EXPECT_EQ(studio.tab(), c.tab);
        EXPECT_EQ(studio.tool(), c.tool);
    }
}

TEST(StudioStateTest, AddingAVersionSaysSoAndItsToastUndoesExactlyThatStep) {
    EditorFixture fixture;
    auto model = fixture.open();
    StudioState studio;
    const QString before = model->document().project().currentVersion().displayName();

    const std::optional<QUuid> added = studio.addVersion(AspectRatio::r9x16, *model);
    ASSERT_TRUE(added);
    EXPECT_EQ(model->document().project().currentVersionID(), *added);
    EXPECT_EQ(model->document().lastUndoName(), "Add 9:16 version");
    ASSERT_TRUE(studio.toast());
    EXPECT_EQ(studio.toast()->text, QStringLiteral("Vertical ready. %1 is kept as it was.").arg(before));

    const std::optional<QUuid> second = studio.addVersion(AspectRatio::r9x16, *model);
    ASSERT_TRUE(second);
    EXPECT_NE(model->document().project().versionWithID(*second)->displayName(), "9:16")
        << "a second 9:16 gets its own name";
    EXPECT_EQ(studio.toast()->text, "Vertical ready. 9:16 is kept as it was.");

    const StudioToast toast = *studio.toast();
    EXPECT_TRUE(studio.undo(toast, *model));
    EXPECT_FALSE(studio.toast());
    EXPECT_EQ(model->document().project().currentVersionID(), *added);
    EXPECT_FALSE(studio.undo(toast, *model)) << "a toast undoes its own step only once";
    EXPECT_EQ(model->document().project().versions().size(), 2u);
}

} // namespace
} // namespace vistrel
