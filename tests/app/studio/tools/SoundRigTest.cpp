// The audio and captions panels on a real take, as a user uses them: the recorder records the
// rig's display and microphone, the narration is then spoken words (espeak-ng), the captions
// panel transcribes them with the desktop's recogniser, burned-in captions show in the preview
// and in an exported frame, and a built-in track chosen in the audio panel is heard in the
// exported video where the narration is silent.

#include "../StudioFixture.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/PlayerLayerView.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/AudioPanel.h"
#include "Vistrel/studio/tools/BuiltInTracksMenu.h"
#include "Vistrel/studio/tools/CaptionsPanel.h"
#include "Vistrel/studio/tools/ToolsTab.h"
#include "Vistrel/studio/window/StudioBody.h"
#include "Vistrel/studio/window/StudioPanelArea.h"
#include "Vistrel/studio/window/StudioStageArea.h"
#include "Vistrel/studio/window/StudioWindow.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/editor/JobMedia.h"
#include "tests/app/recording/RigTake.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/QStringPrinter.h"

#include "Render/export/ExportProgress.h"
#include "Render/export/ExportSettings.h"
#include "Render/export/Exporter.h"
#include "Render/export/FrameImages.h"
#include "Render/media/AudioDecoder.h"

#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace vistrel {
namespace {

constexpr double kSpeechEnds = 3.2; // seconds; the narration is silent from here on

// "Open the settings" and more, spoken, from half a second in.
std::vector<float> narration(double seconds) {
    std::vector<float> samples(std::size_t(0.5 * JobMedia::kSampleRate), 0.0f);
    for (const char* word : {"hello", "open", "the", "settings", "window"}) {
        const std::vector<float> spoken = JobMedia::spokenWord(QString::fromLatin1(word));
        samples.insert(samples.end(), spoken.begin(), spoken.end());
        samples.insert(samples.end(), std::size_t(0.12 * JobMedia::kSampleRate), 0.0f);
    }
    EXPECT_LT(double(samples.size()) / JobMedia::kSampleRate, kSpeechEnds);
    samples.resize(std::size_t(seconds * JobMedia::kSampleRate), 0.0f);
    return samples;
}

// The loudness (root mean square of the samples) of `path`'s sound from `from` to `to` seconds.
double rms(const QString& path, double from, double to) {
    AudioDecoder decoder(path, -1, 1);
    const std::vector<float> samples =
        decoder.read(*MediaTime::fromSeconds(from), std::int64_t((to - from) * AudioDecoder::kSampleRate));
    double sum = 0;
    for (float s : samples)
        sum += double(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

// How many pixels of the lower third differ clearly between two pictures of one size.
int changedBelow(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int changed = 0;
    for (int y = a.height() * 2 / 3; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 60)
                ++changed;
        }
    return changed;
}

void say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

class SoundRigTest : public storetest::StoreTest {
protected:
    template <typename Panel> Panel* open(StudioWindow& window, StudioTool tool) {
        window.studio().open(tool);
        auto* tab = qobject_cast<ToolsTab*>(window.body()->panel()->currentPage());
        return tab ? qobject_cast<Panel*>(tab->content()) : nullptr;
    }

    DesktopRig rig{DesktopRig::Options{.sound = true}};
};

TEST_F(SoundRigTest, SpokenNarrationIsCaptionedAndABuiltInTrackIsHeardInTheExport) {
    const std::optional<ProjectPackage> take = recordRigTake(rig, {.seconds = 5, .microphone = true});
    ASSERT_TRUE(take) << "the take did not record";
    Project recorded = take->load();
    ASSERT_TRUE(recorded.media.microphone) << "the take has no microphone track";
    // The rig's microphone is a sine tone: the narration becomes spoken words of the same length.
    JobMedia::writeNarration(take->fileURL(*recorded.media.microphone), narration(recorded.sourceDuration));
    recorded.media.microphoneEnhanced.reset();
    recorded.media.enhancePending.reset();
    recorded.audio.useEnhancedMic = false;
    take->save(recorded);

    StudioWindow window(take->url);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EditorModel& model = window.model();
    ASSERT_FALSE(model.document().loadError());

    // Captions: transcribed from the panel with the desktop's recogniser.
    auto* captions = open<CaptionsPanel>(window, StudioTool::captions);
    ASSERT_TRUE(captions);
    ASSERT_TRUE(pumpUntil([&] { return captions->transcribeButton()->isEnabled(); }, 30000));
    QTest::mouseClick(captions->transcribeButton(), Qt::LeftButton, {}, captions->transcribeButton()->rect().center());
    ASSERT_TRUE(pumpUntil([&] { return model.document().project().transcript.has_value(); }, 120000))
        << model.session().message().value_or(QString()).toStdString();
    const Transcript& transcript = *model.document().project().transcript;
    ASSERT_FALSE(transcript.words.empty());
    QStringList heard;
    for (const Transcript::Word& word : transcript.words)
        heard.append(word.text);
    say(QStringLiteral("heard: ") + heard.join(u' ') + QStringLiteral(" (") + transcript.engine + u')');
    EXPECT_EQ(model.document().lastUndoName(), QStringLiteral("Transcribe"));

    const double at = model.document().timeMap().outputTime((transcript.words.front().start + transcript.words.back().end) / 2);
    PlayerLayerView* preview = window.body()->stage()->playerView();
    const auto previewAt = [&] {
        model.playback().seek(at);
        QTest::qWait(1500);
        return preview->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto exportedFrame = [&] { return Exporter::frameImage(model.document().project(), *take, 360, at); };
    const QImage previewBefore = previewAt();
    const QImage frameBefore = exportedFrame();
    // The header's switch appeared with the transcript.
    captions = open<CaptionsPanel>(window, StudioTool::captions);
    ASSERT_TRUE(captions && captions->burnIn());
    QTest::mouseClick(captions->burnIn(), Qt::LeftButton);
    ASSERT_TRUE(model.document().project().captions.burnIn);
    const QImage previewAfter = previewAt();
    const QImage frameAfter = exportedFrame();
    const QString folder = studioScreenshotFolder();
    previewAfter.save(folder + QStringLiteral("/sound-rig-preview-captions.png"));
    frameAfter.save(folder + QStringLiteral("/sound-rig-export-captions.png"));
    EXPECT_GT(changedBelow(previewBefore, previewAfter), 200) << "the preview shows no captions";
    EXPECT_GT(changedBelow(frameBefore, frameAfter), 200) << "the exported frame shows no captions";

    // Music: a built-in track, heard in the export where the narration is silent.
    const ExportSettings settings(ExportSettings::Format::mp4, ExportSettings::Codec::h264, 144, 30);
    const auto exportVideo = [&](const QString& name) {
        const QString path = QDir(take->url).filePath(QStringLiteral("../") + name);
        ExportProgress progress([](double) {});
        Exporter::exportProject(model.document().project(), *take, settings, path, progress);
        return path;
    };
    const double end = model.document().timeMap().outputDuration();
    ASSERT_GT(end, kSpeechEnds + 1);
    const QString silent = exportVideo(QStringLiteral("without-music.mp4"));
    auto* audio = open<AudioPanel>(window, StudioTool::audio);
    ASSERT_TRUE(audio && audio->builtInTracks()) << "no built-in tracks were built";
    audio->builtInTracks()->findChild<QMenu*>()->actions().front()->trigger();
    ASSERT_TRUE(pumpUntil([&] { return model.document().project().media.music.has_value(); }, 10000));
    const QString withMusic = exportVideo(QStringLiteral("with-music.mp4"));
    const double quiet = rms(silent, kSpeechEnds, end - 0.3);
    const double music = rms(withMusic, kSpeechEnds, end - 0.3);
    say(QStringLiteral("RMS after the speech: %1 without music, %2 with \"%3\" at %4%")
            .arg(quiet, 0, 'f', 4)
            .arg(music, 0, 'f', 4)
            .arg(BuiltInTracksMenu::title(audio->builtInTracks()->offered().front()))
            .arg(model.document().project().audio.musicVolume * 100));
    EXPECT_LT(quiet, 0.003);
    EXPECT_GT(music, 0.01);
    window.close();
}

} // namespace
} // namespace vistrel
