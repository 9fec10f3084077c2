// Pictures of the Tools tab's home and of every built panel, in a dark and a light theme at the
// side panel's fixed width, and of the Studio window at its minimum size with the zoom panel
// open, written for review by eye.

#include "../StudioFixture.h"
#include "../StudioScreens.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/CursorPanel.h"
#include "Vistrel/studio/tools/CutPanel.h"
#include "Vistrel/studio/tools/KeysPanel.h"
#include "Vistrel/studio/tools/ToolsHome.h"
#include "Vistrel/studio/tools/ZoomPanel.h"
#include "Vistrel/studio/window/StudioPanelArea.h"
#include "Vistrel/studio/window/StudioWindow.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/tools/PanelHost.h"

#include "VistrelCore/library/PresetStore.h"

#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(ToolPanelScreensTest, EveryPanelInADarkAndALightTheme) {
    EditorFixture fixture;
    std::unique_ptr<EditorModel> model = fixture.open();
    ASSERT_TRUE(model);
    StudioState studio;
    const std::vector<std::pair<QString, std::function<QWidget*()>>> panels = {
        {QStringLiteral("home"), [&] { return new ToolsHome(*model, studio, PresetStore::builtInPresets()); }},
        {QStringLiteral("cut"), [&] { return new CutPanel(*model); }},
        {QStringLiteral("zoom"), [&] { return new ZoomPanel(*model); }},
        {QStringLiteral("keys"), [&] { return new KeysPanel(*model); }},
        {QStringLiteral("cursor"), [&] { return new CursorPanel(*model); }},
    };
    // The cut panel again with its lists filled: two removed parts, a faster stretch and a
    // selected range.
    const auto editedCut = [&] {
        model->document().edit(QStringLiteral("Screens"), EditorDocument::retime, [](Project& project) {
            project.timeline.cuts = {Cut(TimeRange(1.0, 1.8), Cut::Reason::silence),
                                     Cut(TimeRange(5.0, 5.6), Cut::Reason::manual)};
            project.timeline.setSpeed(2, TimeRange(7, 9));
        });
        model->session().setRangeSelection(TimeRange(2.0, 4.0));
        return new CutPanel(*model);
    };
    for (const auto& [look, theme] : StudioScreens::looks()) {
        if (look != QStringLiteral("midnight") && look != QStringLiteral("mono_white")) continue;
        std::vector<std::pair<QString, std::function<QWidget*()>>> shots = panels;
        shots.emplace_back(QStringLiteral("cut-edited"), editedCut);
        for (const auto& [name, make] : shots) {
            PanelHost host(make());
            const QImage image = StudioScreens::render(&host, theme, StudioPanelArea::panelWidth);
            EXPECT_FALSE(image.isNull());
            EXPECT_TRUE(image.save(studioScreenshotFolder() + QStringLiteral("/tools-%1-%2.png").arg(name, look)))
                << name.toStdString();
        }
        model->document().undo();
        model->session().setRangeSelection(std::nullopt);
    }
}

TEST(ToolPanelScreensTest, TheStudioAtItsMinimumSizeWithTheZoomPanelOpen) {
    StudioFixture fixture;
    StudioWindow window(fixture.package);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.resize(window.minimumSize());
    window.studio().open(StudioTool::zoom);
    QTest::qWait(300); // new panels lay out and show at the next turns of the event loop
    EXPECT_TRUE(window.grab().save(studioScreenshotFolder() + QStringLiteral("/tools-window-zoom.png")));
    window.studio().closeTool();
    QTest::qWait(300);
    EXPECT_TRUE(window.grab().save(studioScreenshotFolder() + QStringLiteral("/tools-window-home.png")));
}

} // namespace
} // namespace vistrel
