// Pictures of the camera, brand and layout panels in a dark and a light theme at the side
// panel's fixed width, each bare and with its optional parts showing, written for review by eye.

#include "../StudioFixture.h"
#include "../StudioScreens.h"

#include "Vistrel/brands/BrandLibrary.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/BrandPanel.h"
#include "Vistrel/studio/tools/CameraPanel.h"
#include "Vistrel/studio/tools/LayoutPanel.h"
#include "Vistrel/studio/window/StudioPanelArea.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/tools/PanelHost.h"

#include <QImage>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(LookPanelScreensTest, TheLookPanelsInADarkAndALightTheme) {
    EditorFixture fixture;
    std::unique_ptr<EditorModel> model = fixture.open();
    ASSERT_TRUE(model);
    QTemporaryDir support;
    BrandLibrary brands{BrandStore(support.path())};
    StudioState studio;
    // The sample has no camera: the bare panels come first. A logo in the package and two brand
    // colours then give the brand panel all its rows.
    QImage logo(64, 32, QImage::Format_ARGB32);
    logo.fill(Qt::white);
    ASSERT_TRUE(logo.save(fixture.folder + QStringLiteral("/logo-1A2B3C4D.png")));
    const auto withCamera = [&](const std::function<void(Project&)>& change) {
        model->document().edit(QStringLiteral("Screens"), [&change](Project& project) {
            project.media.camera = QStringLiteral("camera.mov");
            change(project);
        });
    };
    const std::vector<std::pair<QString, std::function<QWidget*()>>> panels = {
        {QStringLiteral("camera-none"), [&] { return new CameraPanel(*model, studio); }},
        {QStringLiteral("layout-none"), [&] { return new LayoutPanel(*model); }},
        {QStringLiteral("camera"),
         [&] {
             withCamera([](Project& p) {
                 Look look = p.look();
                 look.camera.shape = CameraStyle::Shape::roundedRect;
                 look.camera.customCenter = NPoint{0.3, 0.7};
                 look.camera.backgroundEffect = CameraStyle::BackgroundEffect::color;
                 p.setLook(look);
             });
             return new CameraPanel(*model, studio);
         }},
        {QStringLiteral("brand"), [&] { return new BrandPanel(*model, studio, brands); }},
        {QStringLiteral("brand-filled"),
         [&] {
             model->edits().editLook(QStringLiteral("Screens"), [](Look& look) {
                 look.brand.logo = QStringLiteral("logo-1A2B3C4D.png");
                 look.brand.colors = {RGBAColor::violet(), RGBAColor::parse(QStringLiteral("#FFC24B"))};
             });
             return new BrandPanel(*model, studio, brands);
         }},
        {QStringLiteral("layout"),
         [&] {
             withCamera([](Project& p) {
                 Look look = p.look();
                 look.camera.defaultLayout = LayoutSegment::Layout::sideBySide;
                 p.setLook(look);
                 p.timeline.layouts = {LayoutSegment(TimeRange(2, 7), LayoutSegment::Layout::cameraOnly,
                                                     LayoutSegment::Transition::morph),
                                       LayoutSegment(TimeRange(8, 11), LayoutSegment::Layout::screenOnly,
                                                     LayoutSegment::Transition::fade)};
             });
             return new LayoutPanel(*model);
         }},
    };
    for (const auto& [look, theme] : StudioScreens::looks()) {
        if (look != QStringLiteral("midnight") && look != QStringLiteral("mono_white")) continue;
        for (const auto& [name, make] : panels) {
            PanelHost host(make());
            const QImage image = StudioScreens::render(&host, theme, StudioPanelArea::panelWidth);
            EXPECT_FALSE(image.isNull());
            EXPECT_TRUE(image.save(studioScreenshotFolder() + QStringLiteral("/tools-%1-%2.png").arg(name, look)))
                << name.toStdString();
        }
        while (model->document().canUndo())
            model->document().undo();
    }
}

} // namespace
} // namespace vistrel
