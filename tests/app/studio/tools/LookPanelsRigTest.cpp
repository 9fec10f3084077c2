// The camera, brand and layout panels in a real Studio window on the sample project: a change
// made through each panel reaches the preview and an exported frame alike, a logo is imported
// and placed, and a layout template is applied and undone with Ctrl+Z.

#include "../StudioFixture.h"

#include "Vistrel/design/controls/AnchorGrid.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/PlayerPreview.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/BrandLogoCard.h"
#include "Vistrel/studio/tools/BrandPanel.h"
#include "Vistrel/studio/tools/CameraPanel.h"
#include "Vistrel/studio/tools/LayoutTemplateRow.h"
#include "Vistrel/studio/tools/ToolsTab.h"
#include "Vistrel/studio/window/StudioBody.h"
#include "Vistrel/studio/window/StudioPanelArea.h"
#include "Vistrel/studio/window/StudioWindow.h"
#include "tests/app/editor/EditorFixture.h"

#include "Render/export/FrameImages.h"
#include "Render/playback/Player.h"
#include "VistrelCore/project/ProjectPackage.h"

#include <QTest>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// The mean difference of grey levels (0...255) between two pictures of one size, on a grid.
double meanDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 255;
    double total = 0;
    int count = 0;
    for (int y = 0; y < a.height(); y += 4)
        for (int x = 0; x < a.width(); x += 4) {
            total += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
            ++count;
        }
    return count ? total / count : 255;
}

// The share of probes (0...1) where a colour channel moved by more than 24 between two pictures
// (a logo can be as grey as the backdrop it covers).
double changedShare(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 1;
    int changed = 0;
    int count = 0;
    for (int y = 0; y < a.height(); y += 2)
        for (int x = 0; x < a.width(); x += 2) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            changed += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                 std::abs(qBlue(p) - qBlue(q))}) > 24;
            ++count;
        }
    return count ? double(changed) / count : 1;
}

class LookPanelsRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = new StudioWindow(fixture.package);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_FALSE(window->model().document().loadError());
        QApplication::setActiveWindow(window);
        model().playback().seek(6.0);
        ASSERT_TRUE(pumpUntil([&] { return !shown().isNull(); }, 20000)) << "no preview frame";
    }
    void TearDown() override {
        window->close();
        delete window;
    }

    EditorModel& model() { return window->model(); }
    const Project& project() { return model().document().project(); }
    QImage shown() { return window->preview().player().currentFrame().image; }
    // The frame the current version exports at the playhead, at the preview's size.
    QImage exported() {
        const Project current = project().withVersion(project().currentVersion());
        const QImage preview = shown();
        const QImage frame = Exporter::frameImage(current, ProjectPackage(fixture.package),
                                                  std::min(preview.width(), preview.height()),
                                                  model().playback().playhead());
        return frame.convertToFormat(preview.format());
    }
    // Waits until the preview differs from `before`, then for it to settle.
    QImage changedFrom(const QImage& before) {
        // A logo covers under 1 % of the frame.
        EXPECT_TRUE(pumpUntil([&] { return changedShare(shown(), before) > 0.002; }, 20000)) << "the preview did not change";
        pumpUntil([] { return false; }, 400);
        return shown();
    }
    QWidget* open(StudioTool tool) {
        window->studio().open(tool);
        window->studio().setSheet(std::nullopt);
        auto* tab = qobject_cast<ToolsTab*>(window->body()->panel()->currentPage());
        return tab ? tab->content() : nullptr;
    }
    // The recording's own screen serves as its camera, so the bubble shows moving pictures.
    void giveTheRecordingACamera() {
        const QImage before = shown();
        model().document().edit(QStringLiteral("Set up"), EditorDocument::retime,
                                [](Project& p) { p.media.camera = p.media.screen; });
        changedFrom(before);
    }
    // The preview and the export agree and both differ from `before`.
    // Also writes the pair for review by eye.
    void expectPreviewAndExportShowTheChange(const QImage& before, const char* what) {
        const QImage preview = changedFrom(before);
        const QImage frame = exported();
        const QString name = studioScreenshotFolder() + QStringLiteral("/look-%1-%2.png").arg(QLatin1String(what));
        EXPECT_TRUE(preview.save(name.arg(QStringLiteral("preview"))));
        EXPECT_TRUE(frame.save(name.arg(QStringLiteral("export"))));
        EXPECT_LT(meanDifference(preview, frame), 4.0) << what << ": the preview and the export differ";
        EXPECT_GT(changedShare(frame, before), 0.002) << what << ": the export does not show the change";
    }

    StudioFixture fixture;
    StudioWindow* window = nullptr;
};

TEST_F(LookPanelsRigTest, TheCameraPanelsSizeReachesThePreviewAndTheExport) {
    giveTheRecordingACamera();
    auto* panel = qobject_cast<CameraPanel*>(open(StudioTool::camera));
    ASSERT_TRUE(panel);
    const QImage before = shown();
    EXPECT_LT(meanDifference(before, exported()), 4.0) << "the preview and the export differ before the change";
    emit panel->size()->valueEdited(0.45);
    QTest::mouseClick(panel->position()->cell(CameraStyle::Anchor::topLeft), Qt::LeftButton);
    expectPreviewAndExportShowTheChange(before, "camera");
}

TEST_F(LookPanelsRigTest, ALogoImportedAndPlacedShowsInThePreviewAndTheExport) {
    auto* panel = qobject_cast<BrandPanel*>(open(StudioTool::brand));
    ASSERT_TRUE(panel);
    const QString logo = fixture.temp.filePath(QStringLiteral("mark.png"));
    QImage picture(200, 100, QImage::Format_ARGB32);
    picture.fill(QColor(255, 40, 160));
    ASSERT_TRUE(picture.save(logo));
    const QImage before = shown();
    panel->logoCard()->import(logo);
    ASSERT_TRUE(pumpUntil([&] { return project().look().brand.logo.has_value(); }, 10000)) << "the logo was not imported";
    QTest::mouseClick(panel->logoCard()->position()->cell(CameraStyle::Anchor::bottomLeft), Qt::LeftButton);
    EXPECT_EQ(project().look().brand.logoAnchor, CameraStyle::Anchor::bottomLeft);
    expectPreviewAndExportShowTheChange(before, "logo");
    // The logo's colour is drawn in the bottom-left corner of the export.
    const QImage frame = exported();
    bool pink = false;
    for (int y = frame.height() / 2; y < frame.height() && !pink; y += 2)
        for (int x = 0; x < frame.width() / 2 && !pink; x += 2) {
            const QColor c = frame.pixelColor(x, y);
            pink = c.red() > 200 && c.green() < 100 && c.blue() > 120;
        }
    EXPECT_TRUE(pink) << "no logo in the bottom-left quarter";
}

TEST_F(LookPanelsRigTest, ALayoutTemplateIsAppliedToThePreviewAndTheExportAndUndone) {
    giveTheRecordingACamera();
    QWidget* panel = open(StudioTool::layout);
    ASSERT_TRUE(panel);
    const QImage before = shown();
    auto* split = panel->findChild<LayoutTemplateRow*>(QStringLiteral("layout.template.linkedin-split"));
    ASSERT_TRUE(split);
    QTest::mouseClick(split, Qt::LeftButton);
    EXPECT_EQ(project().look().aspect, AspectRatio::r1x1);
    ASSERT_TRUE(pumpUntil([&] { return shown().width() == shown().height(); }, 20000)) << "the preview stayed wide";
    pumpUntil([] { return false; }, 400);
    const QImage square = shown();
    const QImage squareExport = exported();
    EXPECT_LT(meanDifference(square, squareExport), 4.0) << "the square preview and export differ";
    EXPECT_TRUE(square.save(studioScreenshotFolder() + QStringLiteral("/look-template-preview.png")));
    EXPECT_TRUE(squareExport.save(studioScreenshotFolder() + QStringLiteral("/look-template-export.png")));
    EXPECT_TRUE(split->matches());

    QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(project().look().aspect, AspectRatio::r16x9);
    ASSERT_TRUE(pumpUntil([&] { return shown().size() == before.size(); }, 20000)) << "the undo did not reach the preview";
    pumpUntil([] { return false; }, 400);
    EXPECT_LT(meanDifference(shown(), before), 4.0);
    EXPECT_FALSE(split->matches());
}

} // namespace
} // namespace vistrel
