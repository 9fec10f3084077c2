// The guide, privacy, clips and project panels in a real Studio window on the sample: each
// panel's button presents its Studio sheet again after it was closed, and a rename and an added
// chapter from the project panel are one undo step each and reach the package on disk.

#include "../StudioFixture.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/ChaptersCard.h"
#include "Vistrel/studio/tools/ClipsPanel.h"
#include "Vistrel/studio/tools/GuidePanel.h"
#include "Vistrel/studio/tools/PrivacyPanel.h"
#include "Vistrel/studio/tools/ProjectNameCard.h"
#include "Vistrel/studio/tools/ProjectPanel.h"
#include "Vistrel/studio/tools/ToolsTab.h"
#include "Vistrel/studio/window/StudioBody.h"
#include "Vistrel/studio/window/StudioPanelArea.h"
#include "Vistrel/studio/window/StudioWindow.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/support/QStringPrinter.h"

#include "VistrelCore/project/ProjectPackage.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class SheetAndProjectPanelsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<StudioWindow>(fixture.package);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_FALSE(window->model().document().loadError());
    }
    void TearDown() override { window->close(); }

    StudioState& studio() { return window->studio(); }
    template <typename Panel> Panel* open(StudioTool tool) {
        studio().open(tool);
        auto* tab = qobject_cast<ToolsTab*>(window->body()->panel()->currentPage());
        return tab ? qobject_cast<Panel*>(tab->content()) : nullptr;
    }
    QDialog* shownSheet(const QString& name) {
        for (QDialog* dialog : window->findChildren<QDialog*>(name))
            if (dialog->isVisible()) return dialog;
        return nullptr;
    }

    StudioFixture fixture;
    std::unique_ptr<StudioWindow> window;
};

TEST_F(SheetAndProjectPanelsWindowTest, EachPanelPresentsItsSheetAgainAfterItWasClosed) {
    // The Studio's own sheet, never a stand-in.
    const auto reopen = [this](StudioSheet sheet, const char* sheetClass, QAbstractButton* button) {
        SCOPED_TRACE(sheetClass);
        const QString name = QStringLiteral("studio.sheet.") + StudioSheets::rawValue(sheet);
        ASSERT_TRUE(button);
        ASSERT_TRUE(pumpUntil([&] { return shownSheet(name) != nullptr; })) << "opening the tool presents the sheet";
        studio().setSheet(std::nullopt);
        ASSERT_TRUE(pumpUntil([&] { return shownSheet(name) == nullptr; }));
        QApplication::setActiveWindow(window.get());
        button->click();
        EXPECT_EQ(studio().sheet(), sheet);
        ASSERT_TRUE(pumpUntil([&] { return shownSheet(name) != nullptr; }));
        EXPECT_STREQ(shownSheet(name)->metaObject()->className(), sheetClass);
        studio().setSheet(std::nullopt);
        ASSERT_TRUE(pumpUntil([&] { return shownSheet(name) == nullptr; }));
    };
    GuidePanel* guide = open<GuidePanel>(StudioTool::guide);
    reopen(StudioSheet::guide, "vistrel::GuideEditorSheet", guide ? guide->openButton() : nullptr);
    PrivacyPanel* privacy = open<PrivacyPanel>(StudioTool::privacy);
    reopen(StudioSheet::privacy, "vistrel::PrivacyScanSheet", privacy ? privacy->scanButton() : nullptr);
    ClipsPanel* clips = open<ClipsPanel>(StudioTool::clips);
    reopen(StudioSheet::clips, "vistrel::ShortClipsSheet", clips ? clips->findButton() : nullptr);
}

TEST_F(SheetAndProjectPanelsWindowTest, ARenameAndAnAddedChapterAreOneStepEachAndSaved) {
    ProjectPanel* panel = open<ProjectPanel>(StudioTool::project);
    ASSERT_TRUE(panel);
    EditorDocument& document = window->model().document();
    const std::size_t before = document.undoStack().size();
    const std::size_t chapters = document.project().meta.chapters.size();
    QApplication::setActiveWindow(window.get());
    QLineEdit* name = panel->nameCard()->nameField();
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("  Onboarding walkthrough "));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(document.undoStack().size(), before + 1);
    EXPECT_EQ(document.lastUndoName(), QStringLiteral("Rename"));
    QTest::mouseClick(panel->chaptersCard()->addButton(), Qt::LeftButton);
    EXPECT_EQ(document.undoStack().size(), before + 2);
    EXPECT_EQ(document.lastUndoName(), QStringLiteral("Add chapter"));

    const ProjectPackage package(fixture.package);
    EXPECT_TRUE(pumpUntil([&] {
        const Project saved = package.load();
        return saved.name == QStringLiteral("Onboarding walkthrough") && saved.meta.chapters.size() == chapters + 1;
    })) << "the autosave writes both";
    document.undo();
    document.undo();
    EXPECT_EQ(document.project().meta.chapters.size(), chapters);
    EXPECT_NE(document.project().name, QStringLiteral("Onboarding walkthrough"));
}

} // namespace
} // namespace vistrel
