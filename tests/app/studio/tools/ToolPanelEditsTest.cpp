// The tool panels on the sample project in a real Studio window, used as a user would: each
// change made through a panel is one named undo step, reaches project.json by autosave and goes
// away again with Ctrl+Z; and a frame exported after a change shows it.

#include "../StudioFixture.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChip.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/looks/AnglePad.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/ToolsTab.h"
#include "Vistrel/studio/window/StudioBody.h"
#include "Vistrel/studio/window/StudioPanelArea.h"
#include "Vistrel/studio/window/StudioWindow.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/support/QStringPrinter.h"

#include "Render/export/FrameImages.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class ToolPanelEditsTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = new StudioWindow(fixture.package);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_FALSE(window->model().document().loadError());
        QApplication::setActiveWindow(window);
    }
    void TearDown() override {
        window->close();
        delete window;
    }

    EditorModel& model() { return window->model(); }
    Project saved() const { return ProjectPackage(fixture.package).load(); }
    // Opens the tool's panel from the tool strip's state, as its button does.
    QWidget* open(StudioTool tool) {
        window->studio().open(tool);
        window->studio().setSheet(std::nullopt);
        auto* tab = qobject_cast<ToolsTab*>(window->body()->panel()->currentPage());
        return tab ? tab->content() : nullptr;
    }
    template <typename T = QAbstractButton> T* find(QWidget* panel, const char* name) {
        T* found = panel->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    static void choose(VChipGrid* chips, const QVariant& value) {
        for (VGridChip* chip : chips->chips())
            if (chip->value() == value) return QTest::mouseClick(chip, Qt::LeftButton);
        ADD_FAILURE() << "no chip for " << value.toString().toStdString();
    }
    // The saved project comes to pass `holds` by autosave; Ctrl+Z then takes the step back and
    // the saved project no longer holds it.
    void expectSavedThenUndone(const QString& undoName, const std::function<bool(const Project&)>& holds) {
        EXPECT_EQ(model().document().lastUndoName(), undoName);
        EXPECT_TRUE(holds(model().document().project())) << undoName.toStdString();
        EXPECT_TRUE(pumpUntil([&] { return holds(saved()); }, 10000)) << undoName.toStdString() << " was not saved";
        QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_FALSE(holds(model().document().project())) << undoName.toStdString() << " was not undone";
        EXPECT_TRUE(pumpUntil([&] { return !holds(saved()); }, 10000)) << "the undo was not saved";
    }

    StudioFixture fixture;
    StudioWindow* window = nullptr;
};

// The list is rebuilt on each change; only the rows it shows stay in the panel.
TEST_F(ToolPanelEditsTest, RemovingPausesThenRestoringOneCut) {
    QWidget* cut = open(StudioTool::cut);
    ASSERT_TRUE(cut);
    QTest::mouseClick(find(cut, "cut.findPauses"), Qt::LeftButton);
    ASSERT_TRUE(pumpUntil([&] { return model().session().pauseProposal().has_value(); }, 20000)) << "no pauses found";
    EXPECT_TRUE(find<QWidget>(cut, "cut.pauseSummary")->isVisible());
    const std::size_t found = model().session().pauseProposal()->ranges.size();
    QTest::mouseClick(find(cut, "cut.removePauses"), Qt::LeftButton);
    const auto pauses = [](const Project& p) {
        return std::count_if(p.timeline.cuts.begin(), p.timeline.cuts.end(),
                             [](const Cut& c) { return c.reason == Cut::Reason::silence; });
    };
    ASSERT_EQ(static_cast<std::size_t>(pauses(model().document().project())), found);
    ASSERT_TRUE(pumpUntil([&] { return pauses(saved()) == pauses(model().document().project()); }, 10000));

    QList<QAbstractButton*> restores = cut->findChildren<QAbstractButton*>(QStringLiteral("cut.restore"));
    ASSERT_EQ(static_cast<std::size_t>(restores.size()), model().document().project().timeline.cuts.size());
    const long before = pauses(model().document().project());
    QTest::mouseClick(restores.front(), Qt::LeftButton);
    expectSavedThenUndone(QStringLiteral("Restore cut"), [before, pauses](const Project& p) { return pauses(p) == before - 1; });
}

TEST_F(ToolPanelEditsTest, SettingAClipTo2x) {
    QWidget* cut = open(StudioTool::cut);
    ASSERT_TRUE(cut);
    // As the card's hint says: B splits at the playhead, then a click on the video lane selects a
    // clip (an unsplit video has no clip to select).
    model().playback().seek(4.0);
    QTest::keyClick(window, Qt::Key_B);
    ASSERT_EQ(model().document().project().timeline.splits.size(), 1u);
    model().timeline().selectClip(1.0);
    ASSERT_TRUE(model().session().rangeSelection());
    const double outputLength = model().session().rangeSelection()->duration();
    auto* chips = find<VChipGrid>(cut, "cut.clipSpeed");
    ASSERT_TRUE(chips->isVisible());
    choose(chips, 2.0);
    ASSERT_TRUE(model().session().rangeSelection());
    EXPECT_NEAR(model().session().rangeSelection()->duration(), outputLength / 2, 0.05)
        << "the selection follows the retimed clip";
    EXPECT_EQ(chips->selection().toDouble(), 2.0);
    expectSavedThenUndone(QStringLiteral("Change speed"), [](const Project& p) {
        return std::any_of(p.timeline.speeds.begin(), p.timeline.speeds.end(),
                           [](const SpeedRange& s) { return s.speed == 2.0; });
    });
}

TEST_F(ToolPanelEditsTest, ChoosingACursorTheme) {
    QWidget* cursor = open(StudioTool::cursor);
    ASSERT_TRUE(cursor);
    QTest::mouseClick(find(cursor, "cursor.theme.neon"), Qt::LeftButton);
    expectSavedThenUndone(QStringLiteral("Change look"),
                          [](const Project& p) { return p.look().cursor.theme == CursorTheme::neon; });
}

TEST_F(ToolPanelEditsTest, SwitchingTheZoomStyle) {
    QWidget* zoom = open(StudioTool::zoom);
    ASSERT_TRUE(zoom);
    choose(find<VChipGrid>(zoom, "zoom.style"), static_cast<int>(ZoomStyle::tight));
    expectSavedThenUndone(QStringLiteral("Zoom style"), [](const Project& p) {
        return p.autoZoom.scale == 2.2 && p.autoZoom.leadIn == 0.35 && p.autoZoom.hold == 1.0 && p.autoZoom.mergeGap == 0.8;
    });
}

TEST_F(ToolPanelEditsTest, TurningAutoZoomOffAndOn) {
    QWidget* zoom = open(StudioTool::zoom);
    ASSERT_TRUE(zoom);
    auto* onClicks = find<VToggle>(zoom, "zoom.onClicks");
    ASSERT_TRUE(onClicks->isChecked());
    QTest::mouseClick(onClicks, Qt::LeftButton, {}, onClicks->rect().center() + QPoint(onClicks->width() / 2 - 12, 0));
    EXPECT_FALSE(onClicks->isChecked());
    expectSavedThenUndone(QStringLiteral("Auto-zoom"), [](const Project& p) { return !p.autoZoom.enabled; });
    EXPECT_TRUE(onClicks->isChecked()) << "the switch shows the undone value";

    QTest::mouseClick(onClicks, Qt::LeftButton, {}, onClicks->rect().center() + QPoint(onClicks->width() / 2 - 12, 0));
    QTest::mouseClick(onClicks, Qt::LeftButton, {}, onClicks->rect().center() + QPoint(onClicks->width() / 2 - 12, 0));
    EXPECT_TRUE(model().document().project().autoZoom.enabled);
}

TEST_F(ToolPanelEditsTest, ChangingAZoomAngle) {
    QWidget* zoom = open(StudioTool::zoom);
    ASSERT_TRUE(zoom);
    auto* pad = find<AnglePad>(zoom, "zoom.angle.pad");
    QTest::mouseClick(pad->cell(AnglePosition::highLeft), Qt::LeftButton);
    EXPECT_EQ(pad->selected(), AnglePosition::highLeft);
    expectSavedThenUndone(QStringLiteral("Zoom angles"), [](const Project& p) {
        const std::optional<ZoomAngle>& angle = p.look().angles.angle;
        return angle && angle->position == AnglePosition::highLeft;
    });
    EXPECT_EQ(pad->selected(), AnglePosition::flat);
}

// The frame is rendered from the project as saved, so it shows what reached project.json.
TEST_F(ToolPanelEditsTest, AnExportedFrameShowsAChangedAngle) {
    const Project& project = model().document().project();
    ASSERT_FALSE(project.timeline.zooms.empty()) << "the sample has automatic zooms";
    const ZoomSegment& zoom = project.timeline.zooms.front();
    const double at = model().document().timeMap().outputTime((zoom.range.start + zoom.range.end) / 2);
    const ProjectPackage package(fixture.package);
    const auto savedFrame = [&] { return Exporter::frameImage(saved(), package, 360, at); };
    ASSERT_FALSE(saved().look().angles.angle) << "the sample's zooms are flat";
    const QImage before = savedFrame();

    QWidget* panel = open(StudioTool::zoom);
    ASSERT_TRUE(panel);
    QTest::mouseClick(find<AnglePad>(panel, "zoom.angle.pad")->cell(AnglePosition::lowRight), Qt::LeftButton);
    ASSERT_TRUE(pumpUntil([&] { return saved().look().angles.angle.has_value(); }, 10000)) << "the angle was not saved";
    const QImage after = savedFrame();
    ASSERT_EQ(before.size(), after.size());
    // The tilt moves the edges of the recorded screen; the sample's flat areas stay alike, so a
    // few percent of the probes change, and none would without the angle.
    int changed = 0;
    for (int y = 0; y < before.height(); y += 4)
        for (int x = 0; x < before.width(); x += 4)
            if (qAbs(qGray(before.pixel(x, y)) - qGray(after.pixel(x, y))) > 24) ++changed;
    EXPECT_GT(changed, before.width() * before.height() / 16 / 100) << "under 1 % of the probes changed";

    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(pumpUntil([&] { return !saved().look().angles.angle.has_value(); }, 10000)) << "the undo was not saved";
    EXPECT_TRUE(savedFrame() == before) << "the undone frame differs from the first";
}

} // namespace
} // namespace vistrel
