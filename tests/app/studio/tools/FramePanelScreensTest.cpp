// Pictures of the frame panel with each kind of background, of the edge-to-edge notice, of the
// wallpaper picker after a search and of the screen framing card, in a dark and a light theme at
// the side panel's width, written for review by eye.

#include "../StudioFixture.h"
#include "../StudioScreens.h"

#include "Vistrel/design/art/ImageThumbnailCache.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/looks/WallpaperPicker.h"
#include "Vistrel/studio/tools/FramePanel.h"
#include "Vistrel/studio/tools/ScreenFramingCard.h"
#include "Vistrel/studio/window/StudioPanelArea.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/tools/PanelHost.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Renders once so the thumbnails on show start, waits for them, and renders again.
QImage renderWithThumbnails(QWidget* host, const ResolvedTheme& theme) {
    StudioScreens::render(host, theme, StudioPanelArea::panelWidth);
    ImageThumbnailCache::shared().waitForWork();
    pumpUntil([] { return false; }, 100);
    return StudioScreens::render(host, theme, StudioPanelArea::panelWidth);
}

TEST(FramePanelScreensTest, EveryBackgroundKindThePickerAndTheScreenCardInADarkAndALightTheme) {
    EditorFixture fixture;
    std::unique_ptr<EditorModel> model = fixture.open();
    ASSERT_TRUE(model);
    const QString picture = fixture.temp.filePath(QStringLiteral("backdrop.png"));
    QImage art(640, 400, QImage::Format_RGB32);
    art.fill(QColor(0x2C, 0x6B, 0xE0));
    ASSERT_TRUE(art.save(picture));
    const auto withLook = [&](const std::function<void(Look&)>& change) {
        return [&, change] {
            model->edits().editLook(QStringLiteral("Screens"), [&change](Look& look) {
                look = Look();
                change(look);
            });
            return new FramePanel(*model, [](QWidget*) { return std::nullopt; });
        };
    };
    const std::vector<std::pair<QString, std::function<QWidget*()>>> shots = {
        {QStringLiteral("wallpaper"), withLook([](Look& l) { l.background = Background::wallpaper(QStringLiteral("lagoon")); })},
        {QStringLiteral("gradient"), withLook([](Look& l) { l.background = Background::presets().at(1).background; })},
        {QStringLiteral("colour"), withLook([](Look& l) {
             l.background = Background::solid(RGBAColor{0.1, 0.6, 0.5, 0.6});
             l.shadowStyle = ShadowStyle::none;
             l.crop = {0.1, 0.05, 0.8, 0.9};
         })},
        {QStringLiteral("image"), withLook([&picture](Look& l) { l.background = Background::image(picture); })},
        {QStringLiteral("none"), withLook([](Look& l) {
             l.background = Background::none();
             l.deviceFrame = DeviceFrame::browser;
         })},
        {QStringLiteral("edge"), withLook([](Look& l) { l.edgeToEdge = true; })},
        {QStringLiteral("picker-search"), [] {
             auto* picker = new WallpaperPicker({.selected = QStringLiteral("malibu"), .idPrefix = QStringLiteral("shot"), .columns = 4});
             picker->setQuery(QStringLiteral("sunset"));
             return picker;
         }},
        {QStringLiteral("picker-empty"), [] {
             auto* picker = new WallpaperPicker({.idPrefix = QStringLiteral("shot"), .columns = 4});
             picker->setQuery(QStringLiteral("violet dreams"));
             picker->setFamily(Wallpaper::Family::pastel);
             return picker;
         }},
        {QStringLiteral("screen-card"), [&] { return new ScreenFramingCard(*model); }},
    };
    for (const auto& [look, theme] : StudioScreens::looks()) {
        if (look != QStringLiteral("midnight") && look != QStringLiteral("mono_white")) continue;
        for (const auto& [name, make] : shots) {
            PanelHost host(make());
            const QImage image = renderWithThumbnails(&host, theme);
            EXPECT_FALSE(image.isNull());
            EXPECT_TRUE(image.save(studioScreenshotFolder() + QStringLiteral("/frame-%1-%2.png").arg(name, look)))
                << name.toStdString();
        }
    }
}

} // namespace
} // namespace vistrel
