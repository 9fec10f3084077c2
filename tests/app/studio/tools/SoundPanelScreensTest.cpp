// Pictures of the audio and captions panels in their forms, in a dark and a light theme at the
// side panel's width, written for review by eye.

#include "../StudioFixture.h"
#include "../StudioScreens.h"

#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/AudioPanel.h"
#include "Vistrel/studio/tools/AudioTracksStatus.h"
#include "Vistrel/studio/tools/CaptionsPanel.h"
#include "Vistrel/studio/window/StudioPanelArea.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/studio/tools/PanelHost.h"

#include <QFile>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Everything the audio panel can show at once: narration with its clean-up, music, a
// voiceover, click and typing sounds.
void fillAudio(Project& project) {
    project.media.microphone = QStringLiteral("mic.m4a");
    project.media.microphoneEnhanced = QStringLiteral("mic-enhanced.m4a");
    project.media.music = QStringLiteral("music-3F2A9C1B.m4a");
    project.media.voiceover = QStringLiteral("voiceover.m4a");
    project.audio.typingSounds = true;
    Look look = project.look();
    look.cursor.clickSound = true;
    project.setLook(look);
}

void addTranscript(Project& project) {
    Transcript transcript;
    transcript.language = QStringLiteral("en-US");
    transcript.words = {Transcript::Word(QStringLiteral("Hello"), 0.5, 0.9)};
    project.transcript = transcript;
    project.captions.burnIn = true;
    project.captions.style = CaptionSettings::Style::karaoke;
}

TEST(SoundPanelScreensTest, AudioAndCaptionsPanelsInADarkAndALightTheme) {
    EditorFixture fixture;
    std::unique_ptr<EditorModel> model = fixture.open();
    ASSERT_TRUE(model);
    // The recorder's log, which the panel offers when there is no microphone track.
    QFile log(model->document().package().fileURL(AudioTracksStatus::recordingLogName));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.close();
    const auto set = [&](const std::function<void(Project&)>& change) {
        model->document().edit(QStringLiteral("Screens"), change);
        fixture.clock->advance(2);
    };
    const auto audio = [&] {
        auto* panel = new AudioPanel(*model);
        pumpUntil([panel] { return panel->tracksStatus()->hasSystemAudio().has_value(); });
        return panel;
    };
    const auto captions = [&] { return new CaptionsPanel(*model); };
    const std::vector<std::tuple<QString, std::function<void(Project&)>, std::function<QWidget*()>>> shots = {
        {QStringLiteral("audio"), [](Project& project) { project.media.microphone.reset(); }, audio},
        {QStringLiteral("audio-filled"), fillAudio, audio},
        {QStringLiteral("captions"), [](Project& project) { project.transcript.reset(); }, captions},
        {QStringLiteral("captions-transcribed"), addTranscript, captions},
    };
    for (const auto& [look, theme] : StudioScreens::looks()) {
        if (look != QStringLiteral("midnight") && look != QStringLiteral("mono_white")) continue;
        for (const auto& [name, change, make] : shots) {
            set(change);
            PanelHost host(make());
            const QImage image = StudioScreens::render(&host, theme, StudioPanelArea::panelWidth);
            EXPECT_FALSE(image.isNull());
            EXPECT_TRUE(image.save(studioScreenshotFolder() + QStringLiteral("/tools-%1-%2.png").arg(name, look)))
                << name.toStdString();
            model->document().undo();
        }
    }
}

} // namespace
} // namespace vistrel
