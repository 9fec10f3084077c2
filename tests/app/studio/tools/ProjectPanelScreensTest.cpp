// Pictures of the guide, privacy, clips and project panels, filled as a user would have them,
// in a dark and a light theme at the side panel's width, for review by eye.

#include "../StudioScreens.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/platform/testing/FakeFileReveal.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/ClipsPanel.h"
#include "Vistrel/studio/tools/GuidePanel.h"
#include "Vistrel/studio/tools/PrivacyPanel.h"
#include "Vistrel/studio/tools/ProjectDetailsCard.h"
#include "Vistrel/studio/tools/ProjectPanel.h"
#include "Vistrel/studio/tools/ProjectPresetsCard.h"
#include "Vistrel/studio/window/StudioPanelArea.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/tools/PanelHost.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

void fill(EditorModel& model) {
    model.document().edit(QStringLiteral("Screens"), [](Project& p) {
        Guide guide;
        for (const char* title : {"Open Settings", "Pick Privacy", "Turn on Camera", "Close the window"}) {
            GuideStep step;
            step.title = QString::fromUtf8(title);
            guide.steps.push_back(step);
        }
        p.guide = guide;
        PrivacyMask email(TimeRange(4, 8), NRect{0.1, 0.1, 0.3, 0.05}, PrivacyMask::Style::blur, QStringLiteral("Email"));
        email.track = std::vector<MaskKeyframe>{};
        p.timeline.masks = {PrivacyMask(TimeRange(12, 14), NRect{0.5, 0.5, 0.2, 0.05}, PrivacyMask::Style::blur), email};
        p.meta.title = QStringLiteral("Set up the camera in two minutes");
        p.meta.description = QStringLiteral("In this video: open settings, pick privacy and turn on the camera.");
        p.meta.chapters = {Chapter(0, QStringLiteral("Introduction")), Chapter(6, QStringLiteral("Privacy settings")),
                           Chapter(14, QStringLiteral("Turning the camera on"))};
    });
    model.session().setSelection(Selection::mask(model.document().project().timeline.masks[1].id));
}

TEST(ProjectPanelScreensTest, TheGuidePrivacyClipsAndProjectPanelsInADarkAndALightTheme) {
    EditorFixture fixture;
    fixture.reveal = std::make_shared<FakeFileReveal>();
    std::unique_ptr<EditorModel> model = fixture.open();
    ASSERT_TRUE(model);
    StudioState studio;
    const std::vector<std::pair<QString, std::function<QWidget*()>>> panels = {
        {QStringLiteral("guide-empty"), [&] { return new GuidePanel(*model, studio); }},
        {QStringLiteral("project-empty"), [&] { return new ProjectPanel(*model); }},
        {QStringLiteral("clips"), [&] { return new ClipsPanel(studio); }},
        {QStringLiteral("guide"), [&] { return new GuidePanel(*model, studio); }},
        {QStringLiteral("privacy"), [&] { return new PrivacyPanel(*model, studio); }},
        {QStringLiteral("project"), [&] { return new ProjectPanel(*model); }},
    };
    for (const auto& [look, theme] : StudioScreens::looks()) {
        if (look != QStringLiteral("midnight") && look != QStringLiteral("mono_white")) continue;
        for (const auto& [name, make] : panels) {
            if (name == QStringLiteral("guide")) fill(*model);
            QWidget* panel = make();
            // The size on disk is measured off the main thread.
            if (auto* project = qobject_cast<ProjectPanel*>(panel)) {
                EXPECT_TRUE(pumpUntil([project] { return !project->detailsCard()->size()->text().isEmpty(); }));
            }
            PanelHost host(panel);
            const QImage image = StudioScreens::render(&host, theme, StudioPanelArea::panelWidth);
            EXPECT_FALSE(image.isNull());
            EXPECT_TRUE(StudioScreens::save(image, QStringLiteral("tools-%1-%2").arg(name, look))) << name.toStdString();
        }
        model->document().undo();
        model->session().setSelection(std::nullopt);
    }
}

// No chapters yet, and the form that saves the setup as a preset open.
TEST(ProjectPanelScreensTest, TheProjectPanelWithoutChaptersAndWithTheSaveFormOpen) {
    EditorFixture fixture;
    std::unique_ptr<EditorModel> model = fixture.open();
    ASSERT_TRUE(model);
    model->document().edit(QStringLiteral("Screens"), [](Project& p) { p.meta = VideoMeta(); });
    QTemporaryDir presets;
    for (const auto& [look, theme] : StudioScreens::looks()) {
        if (look != QStringLiteral("midnight") && look != QStringLiteral("mono_white")) continue;
        auto* panel = new ProjectPanel(*model, PresetStore(presets.path()));
        panel->presetsCard()->saveSetupButton()->click();
        PanelHost host(panel);
        const QImage image = StudioScreens::render(&host, theme, StudioPanelArea::panelWidth);
        EXPECT_TRUE(StudioScreens::save(image, QStringLiteral("tools-project-saving-%1").arg(look)));
    }
}

} // namespace
} // namespace vistrel
