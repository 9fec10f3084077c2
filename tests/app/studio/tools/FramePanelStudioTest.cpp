// The frame panel in a real Studio window on the sample, used as a user would: each change made
// through the panel (a wallpaper found by search, padding, corners, a shadow, a device frame, a
// preset, the crop) shows at once in the preview and in the frame the export writes at the same
// time, and the two pictures are written side by side for review by eye.

#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/StudioFixture.h"

#include "Vistrel/design/controls/VChip.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VSearchField.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/PlayerPreview.h"
#include "Vistrel/looks/BackgroundPresetGrid.h"
#include "Vistrel/looks/WallpaperPicker.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/CropEditor.h"
#include "Vistrel/studio/tools/FramePanel.h"
#include "Vistrel/studio/tools/ToolsTab.h"
#include "Vistrel/studio/window/StudioBody.h"
#include "Vistrel/studio/window/StudioPanelArea.h"
#include "Vistrel/studio/window/StudioWindow.h"

#include "Render/export/FrameImages.h"

#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// The mean difference of grey levels (0...255) between two pictures of one size, probed on a grid.
double meanDifference(const QImage& a, const QImage& b) {
    double total = 0;
    int count = 0;
    for (int y = 2; y < a.height() - 2; y += 5)
        for (int x = 2; x < a.width() - 2; x += 5) {
            total += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
            ++count;
        }
    return count ? total / count : 255;
}

// How many probes on a 3-pixel grid differ clearly: a change of the corners alone touches only a
// few hundred of them.
int changedProbes(const QImage& a, const QImage& b) {
    int changed = 0;
    for (int y = 1; y < a.height() - 1; y += 3)
        for (int x = 1; x < a.width() - 1; x += 3)
            if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 24) ++changed;
    return changed;
}

class FramePanelStudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = new StudioWindow(fixture.package);
        window->resize(1440, 900);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_FALSE(window->model().document().loadError());
        ASSERT_TRUE(pumpUntil([&] { return window->preview().previewScene() != nullptr; }, 20000));
        // Near the end, where the sample shows its screen unzoomed.
        model().playback().seek(model().playback().playbackDuration() - 1);
        QCoreApplication::processEvents();
        window->studio().open(StudioTool::frame);
        auto* tab = qobject_cast<ToolsTab*>(window->body()->panel()->currentPage());
        panel = tab ? qobject_cast<FramePanel*>(tab->content()) : nullptr;
        ASSERT_TRUE(panel) << "the frame tool opens the frame panel";
    }
    void TearDown() override {
        window->close();
        delete window;
    }

    EditorModel& model() { return window->model(); }
    QImage previewFrame() { return window->preview().player().currentFrame().image; }
    QImage exportedFrame(int height) {
        const Project& project = model().document().project();
        return Exporter::frameImage(project.withVersion(project.currentVersion()), ProjectPackage(fixture.package), height,
                                    model().playback().playhead());
    }
    static void choose(VChipGrid* chips, const QVariant& value) {
        for (VGridChip* chip : chips->chips())
            if (chip->value() == value) return QTest::mouseClick(chip, Qt::LeftButton);
        ADD_FAILURE() << "no chip " << value.toString().toStdString();
    }

    StudioFixture fixture;
    StudioWindow* window = nullptr;
    FramePanel* panel = nullptr;
};

TEST_F(FramePanelStudioTest, EachChangeShowsInThePreviewAndTheExportedFrameAlike) {
    const std::vector<std::pair<QString, std::function<void()>>> changes = {
        {QStringLiteral("wallpaper-by-search"), [&] {
             panel->background()->kinds()->chips().front()->click();
             WallpaperPicker* picker = panel->background()->wallpapers();
             QTest::keyClicks(picker->search()->lineEdit(), QStringLiteral("tangerine"));
             ASSERT_EQ(picker->shown().size(), 1u);
             ASSERT_EQ(picker->shown().front().second, QStringList{QStringLiteral("tangerine")});
             QTest::mouseClick(picker->tile(QStringLiteral("tangerine")), Qt::LeftButton);
             EXPECT_EQ(model().document().project().look().background, Background::wallpaper(QStringLiteral("tangerine")));
         }},
        {QStringLiteral("padding"), [&] { emit panel->padding()->valueEdited(0.22); }},
        {QStringLiteral("corners"), [&] { emit panel->cornerRadius()->valueEdited(0.06); }},
        {QStringLiteral("shadow"), [&] {
             choose(panel->shadows(), int(ShadowStyle::hard));
             emit panel->strength()->valueEdited(1);
         }},
        {QStringLiteral("device"), [&] { choose(panel->deviceFrames(), int(DeviceFrame::browser)); }},
        {QStringLiteral("preset"), [&] {
             choose(panel->background()->kinds(), int(FrameBackgroundCard::Kind::gradient));
             for (BackgroundPresetSwatch* swatch : panel->background()->presets()->swatches())
                 if (swatch->preset().name == QStringLiteral("Paper")) QTest::mouseClick(swatch, Qt::LeftButton);
         }},
        {QStringLiteral("crop"), [&] {
             emit panel->crop()->slider(CropEdges::Edge::left)->valueEdited(0.3);
             emit panel->crop()->slider(CropEdges::Edge::bottom)->valueEdited(0.25);
         }},
    };
    ASSERT_TRUE(pumpUntil([&] { return !previewFrame().isNull(); }, 15000)) << "the preview shows no frame";
    pumpUntil([] { return false; }, 300);
    QImage shown = previewFrame();
    QImage exported = exportedFrame(shown.height());
    ASSERT_EQ(exported.size(), shown.size());
    ASSERT_LT(meanDifference(shown, exported), 4.0) << "the preview starts as the export";
    for (const auto& [name, change] : changes) {
        const QImage shownBefore = shown;
        const QImage exportedBefore = exported;
        const Look lookBefore = model().document().project().look();
        change();
        EXPECT_FALSE(model().document().project().look() == lookBefore) << name.toStdString();
        ASSERT_TRUE(pumpUntil([&] { return changedProbes(previewFrame(), shownBefore) > 20; }, 15000))
            << name.toStdString() << ": the preview did not change";
        pumpUntil([] { return false; }, 300); // a style change may take a second render
        shown = previewFrame();
        exported = exportedFrame(shown.height());
        EXPECT_GT(changedProbes(exported, exportedBefore), 20) << name.toStdString() << ": the export did not change";
        EXPECT_LT(meanDifference(shown, exported), 4.0) << name.toStdString() << ": the preview and the export differ";

        QImage pair(shown.width() * 2 + 12, shown.height(), QImage::Format_RGB32);
        pair.fill(Qt::white);
        QPainter painter(&pair);
        painter.drawImage(0, 0, shown);
        painter.drawImage(shown.width() + 12, 0, exported);
        painter.end();
        EXPECT_TRUE(pair.save(studioScreenshotFolder() + QStringLiteral("/frame-pair-%1.png").arg(name)));
    }
    EXPECT_TRUE(window->grab().save(studioScreenshotFolder() + QStringLiteral("/frame-window.png")));
}

} // namespace
} // namespace vistrel
