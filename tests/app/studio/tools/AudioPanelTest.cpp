// The audio panel and its sound-effects card on an editor model: which controls each state of
// the project shows, that each control writes its field as one named step (one for a quick run
// of audio changes), the built-in tracks list, and the shared preview player.

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/AudioPanel.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/AudioTracksStatus.h"
#include "Vistrel/studio/tools/BuiltInTracksMenu.h"
#include "Vistrel/studio/tools/SoundEffectsCard.h"
#include "Vistrel/studio/tools/SoundPreviewPlayer.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/support/QStringPrinter.h"

#include "Render/audio/ClickSound.h"
#include "Render/media/SoundClip.h"
#include "Render/playback/PacedAudioOutput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

namespace vistrel {
namespace {

using namespace std::chrono_literals;

// A user's drag of `slider` to `value`.
void drag(VSlider* slider, double value) {
    const double fraction = (value - slider->minimum()) / (slider->maximum() - slider->minimum());
    emit slider->slider()->sliderMoved(int(std::lround(fraction * VSlider::kSteps)));
}

QString lastStep(const EditorModel& model) { return model.document().lastUndoName(); }

// Counts the streams opened and keeps the loudest sample of each.
struct Heard {
    std::mutex mutex;
    std::vector<float> peaks;

    SoundPreviewPlayer::OutputFactory factory() {
        return [this] {
            std::size_t stream = 0;
            {
                std::lock_guard lock(mutex);
                stream = peaks.size();
                peaks.push_back(0);
            }
            return std::make_shared<PacedAudioOutput>([this, stream](std::span<const float> data, int) {
                std::lock_guard lock(mutex);
                for (float s : data)
                    peaks[stream] = std::max(peaks[stream], std::abs(s));
            });
        };
    }
    std::vector<float> snapshot() {
        std::lock_guard lock(mutex);
        return peaks;
    }
};

bool waitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 800 && !done(); ++i)
        std::this_thread::sleep_for(10ms);
    return done();
}

class AudioPanelTest : public ::testing::Test {
protected:
    AudioPanelTest() : model(fixture.open()) {}
    void editMedia(const std::function<void(MediaFiles&)>& change) {
        model->document().edit(QStringLiteral("Set up"), [&change](Project& project) { change(project.media); });
        fixture.clock->advance(2); // the panel's next change is a step of its own
    }
    std::size_t steps() const { return model->document().undoStack().size(); }
    const AudioSettings& audio() const { return model->document().project().audio; }

    EditorFixture fixture;
    std::unique_ptr<EditorModel> model;
};

TEST_F(AudioPanelTest, AQuickRunOfAudioChangesIsOneStepAndClickSoundsAreStepsOfTheirOwn) {
    SoundEffectsCard card(*model);
    card.show();
    auto* volume = card.findChild<VSlider*>(QStringLiteral("studio.audio.effectsVolume"));
    auto* clicks = card.findChild<VToggle*>(QStringLiteral("studio.audio.clickSounds"));
    auto* typing = card.findChild<VToggle*>(QStringLiteral("studio.audio.typingSounds"));
    auto* styles = card.findChild<VChipGrid*>(QStringLiteral("studio.audio.clickStyle"));
    ASSERT_TRUE(volume && clicks && typing && styles);

    // Off and off: only the two switches.
    model->edits().setCursorClickSound(false);
    fixture.clock->advance(2);
    EXPECT_FALSE(styles->isVisibleTo(&card));
    EXPECT_FALSE(volume->isVisibleTo(&card));
    QTest::mouseClick(typing, Qt::LeftButton, {}, typing->rect().center());
    EXPECT_TRUE(audio().typingSounds);
    EXPECT_TRUE(volume->isVisibleTo(&card)) << "typing sounds alone show the volume";
    EXPECT_FALSE(styles->isVisibleTo(&card)) << "but not the click styles";
    EXPECT_EQ(SoundEffectsCard::previewedEffect(model->document().project()), ClickSound::Effect::key(0));

    // Two seconds of dragging, each move less than a second after the one before.
    const std::size_t before = steps();
    for (double value : {0.6, 0.8, 1.0, 1.2, 1.4}) {
        fixture.clock->advance(0.4);
        drag(volume, value);
    }
    EXPECT_NEAR(audio().effectsVolume, 1.4, 1e-3);
    EXPECT_EQ(steps(), before) << "joined the typing switch's step, less than 1 s before";
    EXPECT_EQ(lastStep(*model), QStringLiteral("Audio"));
    EXPECT_EQ(volume->valueText(), QStringLiteral("140%"));

    fixture.clock->advance(2);
    QTest::mouseClick(clicks, Qt::LeftButton, {}, clicks->rect().center());
    EXPECT_TRUE(model->document().project().look().cursor.clickSound);
    EXPECT_TRUE(styles->isVisibleTo(&card));
    EXPECT_EQ(styles->selection().toInt(), int(ClickSoundStyle::soft));
    EXPECT_EQ(SoundEffectsCard::previewedEffect(model->document().project()),
              ClickSound::Effect::click(ClickSoundStyle::soft));
    QTest::mouseClick(clicks, Qt::LeftButton, {}, clicks->rect().center());
    EXPECT_EQ(steps(), before + 2) << "each click-sound switch is its own step";
    EXPECT_EQ(lastStep(*model), QStringLiteral("Click sounds"));
}

TEST_F(AudioPanelTest, WithoutNarrationTheCleanUpIsHiddenAndTheRecordersLogExplains) {
    editMedia([](MediaFiles& media) { media.microphone.reset(); });
    QFile log(model->document().package().fileURL(AudioTracksStatus::recordingLogName));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("no microphone was chosen\n");
    log.close();
    AudioPanel panel(*model);
    panel.show();
    AudioTracksStatus* status = panel.tracksStatus();
    EXPECT_EQ(status->microphoneStatus(), QStringLiteral("Not recorded"));
    EXPECT_EQ(status->systemAudioStatus(), QStringLiteral("\u2026")) << "the check runs off the main thread";
    EXPECT_TRUE(pumpUntil([&] { return status->hasSystemAudio().has_value(); }));
    EXPECT_EQ(status->systemAudioStatus(), QStringLiteral("Not recorded")) << "the placeholder screen file is no movie";
    EXPECT_TRUE(status->logLink()->isVisibleTo(&panel));
    EXPECT_FALSE(panel.cleanUpButton()->isVisibleTo(&panel));
    EXPECT_FALSE(panel.cleanUpToggle()->isVisibleTo(&panel));
}

// The voiceover card is always there; with a transcript its button opens the voiceover sheet,
// named for what it does: making the first voiceover or editing the one there is.
TEST_F(AudioPanelTest, TheVoiceoverCardOpensTheSheet) {
    struct Case {
        bool transcript;
        bool voiceover;
        const char* button; // nullptr: no button
    };
    const Case cases[] = {
        {false, false, nullptr},
        {true, false, "Edit script and generate…"},
        {true, true, "Edit voiceover…"},
    };
    for (const Case& c : cases) {
        model->document().edit(QStringLiteral("Set up"), [&c](Project& project) {
            if (!c.transcript) project.transcript.reset();
            if (c.voiceover) project.media.voiceover = QStringLiteral("voiceover.m4a");
        });
        fixture.clock->advance(2);
        StudioState studio;
        AudioPanel panel(*model, &studio);
        panel.show();
        SCOPED_TRACE(c.button ? c.button : "no transcript");
        EXPECT_TRUE(panel.voiceoverCardWidget()->isVisibleTo(&panel));
        VButton* button = panel.voiceoverButton();
        EXPECT_EQ(button->isVisibleTo(&panel), c.button != nullptr);
        if (c.button) {
            EXPECT_EQ(button->text(), QString::fromUtf8(c.button));
            ASSERT_TRUE(button->isEnabled());
            button->click();
            EXPECT_EQ(studio.sheet(), StudioSheet::voiceover);
        }
        EXPECT_EQ(panel.findChild<VToggle*>(QStringLiteral("studio.audio.useVoiceover"))->isVisibleTo(&panel),
                  c.voiceover);
        model->document().undo();
    }
}

TEST_F(AudioPanelTest, CleanUpIsAButtonUntilTheVoiceIsEnhancedAndWaitsForARunningJob) {
    editMedia([](MediaFiles& media) {
        media.microphone = QStringLiteral("mic.m4a");
        media.microphoneEnhanced.reset();
    });
    AudioPanel panel(*model);
    panel.show();
    EXPECT_EQ(panel.tracksStatus()->microphoneStatus(), QStringLiteral("Recorded"));
    EXPECT_FALSE(panel.tracksStatus()->logLink()->isVisibleTo(&panel));
    EXPECT_TRUE(panel.cleanUpButton()->isVisibleTo(&panel));
    EXPECT_TRUE(panel.cleanUpButton()->isEnabled());
    model->jobs().showBusy(QStringLiteral("Transcribing on this computer\u2026"));
    EXPECT_FALSE(panel.cleanUpButton()->isEnabled());
    model->jobs().clearBusy();
    EXPECT_TRUE(panel.cleanUpButton()->isEnabled());

    editMedia([](MediaFiles& media) { media.microphoneEnhanced = QStringLiteral("mic-enhanced.m4a"); });
    EXPECT_FALSE(panel.cleanUpButton()->isVisibleTo(&panel));
    ASSERT_TRUE(panel.cleanUpToggle()->isVisibleTo(&panel));
    const std::size_t before = steps();
    QTest::mouseClick(panel.cleanUpToggle(), Qt::LeftButton, {},
                      panel.cleanUpToggle()->rect().center() + QPoint(panel.cleanUpToggle()->width() / 2 - 10, 0));
    QTest::mouseClick(panel.cleanUpToggle(), Qt::LeftButton, {},
                      panel.cleanUpToggle()->rect().center() + QPoint(panel.cleanUpToggle()->width() / 2 - 10, 0));
    EXPECT_EQ(steps(), before + 1) << "two switches within a second are one step";
    EXPECT_EQ(lastStep(*model), QStringLiteral("Audio"));
}

TEST_F(AudioPanelTest, VolumesRangeAsTheMixDoesAndABuiltInTrackBecomesTheMusic) {
    AudioPanel panel(*model);
    panel.show();
    drag(panel.micVolume(), 2);
    EXPECT_EQ(panel.micVolume()->valueText(), QStringLiteral("200%"));
    drag(panel.systemVolume(), 0);
    EXPECT_EQ(panel.systemVolume()->valueText(), QStringLiteral("0%"));
    EXPECT_DOUBLE_EQ(audio().micVolume, 2);
    EXPECT_DOUBLE_EQ(audio().systemVolume, 0);
    EXPECT_EQ(panel.musicVolume()->maximum(), 1);

    ASSERT_FALSE(model->document().project().media.music);
    EXPECT_TRUE(panel.chooseMusicButton()->isVisibleTo(&panel));
    EXPECT_FALSE(panel.musicVolume()->isVisibleTo(&panel));
    ASSERT_TRUE(panel.builtInTracks()) << "the build makes the tracks in share/vistrel/Music";
    const QString track = panel.builtInTracks()->offered().front();
    panel.builtInTracks()->findChild<QMenu*>()->actions().front()->trigger();
    ASSERT_TRUE(pumpUntil([&] { return model->document().project().media.music.has_value(); }));
    EXPECT_EQ(lastStep(*model), QStringLiteral("Add music"));
    const QString copied = *model->document().project().media.music;
    EXPECT_EQ(QFileInfo(copied).suffix(), QFileInfo(track).suffix());
    EXPECT_TRUE(QFileInfo::exists(model->document().package().fileURL(copied)));
    EXPECT_FALSE(panel.chooseMusicButton()->isVisibleTo(&panel));
    EXPECT_TRUE(panel.musicVolume()->isVisibleTo(&panel));
    EXPECT_TRUE(panel.duckMusic()->isVisibleTo(&panel));
    EXPECT_TRUE(panel.builtInTracks()->isVisibleTo(&panel)) << "offered in both forms";

    QTest::mouseClick(panel.removeMusicButton(), Qt::LeftButton, {}, panel.removeMusicButton()->rect().center());
    EXPECT_FALSE(model->document().project().media.music);
    EXPECT_EQ(lastStep(*model), QStringLiteral("Remove music"));
}

TEST(BuiltInTracksTest, AudioFilesInFileManagerOrderTitledFromTheirNames) {
    QTemporaryDir resources;
    EXPECT_TRUE(BuiltInTracksMenu::tracks(resources.path()).empty()) << "no Music folder";
    const QDir music(resources.filePath(QStringLiteral("Music")));
    ASSERT_TRUE(QDir().mkpath(music.filePath(QStringLiteral("Inner.m4a"))));
    for (const char* name : {"b.mp3", "A.m4a", "c.WAV", "readme.txt", "Track 10.aiff", "Track 2.caf", "noextension"}) {
        QFile file(music.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList names;
    for (const QString& track : BuiltInTracksMenu::tracks(resources.path()))
        names.append(QFileInfo(track).fileName());
    EXPECT_EQ(names, (QStringList{"A.m4a", "b.mp3", "c.WAV", "Track 2.caf", "Track 10.aiff"}));

    const struct {
        const char* file;
        const char* title;
    } titles[] = {{"lo-fi_beat-01.mp3", "Lo fi beat 01"}, {"01-intro.m4a", "01 intro"},
                  {"/music/évening_calm.wav", "Évening calm"}, {"ßig.mp3", "SSig"}, {"x.y.m4a", "X.y"}};
    for (const auto& row : titles)
        EXPECT_EQ(BuiltInTracksMenu::title(QString::fromUtf8(row.file)), QString::fromUtf8(row.title)) << row.file;
}

TEST_F(AudioPanelTest, PreviewPlaysThroughTheApplicationsPlayer) {
    // The synthesized sounds are cached in the support folder: a private one.
    QTemporaryDir support;
    const QByteArray supportBefore = qgetenv("VISTREL_SUPPORT_DIR");
    qputenv("VISTREL_SUPPORT_DIR", QFile::encodeName(support.path()));
    Heard heard;
    SoundPreviewPlayer player(heard.factory());
    SoundPreviewPlayer::setShared(&player);
    model->document().edit(QStringLiteral("Set up"), [](Project& project) { project.audio.typingSounds = true; });
    SoundEffectsCard card(*model);
    card.show();
    auto* preview = card.findChild<VButton*>(QStringLiteral("studio.audio.previewEffect"));
    ASSERT_TRUE(preview && preview->isVisibleTo(&card));
    QTest::mouseClick(preview, Qt::LeftButton, {}, preview->rect().center());
    EXPECT_TRUE(waitFor([&] { return player.startedCount() == 1; }));
    EXPECT_TRUE(QFileInfo::exists(QDir(support.path()).filePath(ClickSound::fileName(ClickSound::Effect::key(0)))))
        << "typing sounds alone preview the key sound";
    SoundPreviewPlayer::setShared(nullptr);
    if (supportBefore.isEmpty())
        qunsetenv("VISTREL_SUPPORT_DIR");
    else
        qputenv("VISTREL_SUPPORT_DIR", supportBefore);
}

TEST(SoundPreviewPlayerTest, PreviewsPlayAsLoudAsTheMixAndEachReplacesTheLast) {
    const struct {
        double volume;
        double gain;
    } gains[] = {{0.75, 0.5}, {1.5, 1}, {3, 1}, {0, 0}, {-1, 0}, {std::nan(""), 0}, {0.55, 0.55 / 1.5}};
    for (const auto& row : gains)
        EXPECT_DOUBLE_EQ(SoundPreviewPlayer::previewGain(row.volume), row.gain) << row.volume;

    QTemporaryDir cache;
    const QString click = ClickSound::fileURL(ClickSound::Effect::click(ClickSoundStyle::mechanical), cache.path());
    const QString key = ClickSound::fileURL(ClickSound::Effect::key(1), cache.path());
    const std::vector<float> clickSamples = SoundClip::readStart(click, SoundPreviewPlayer::longestSeconds);
    ASSERT_FALSE(clickSamples.empty());
    float clickPeak = 0;
    for (float s : clickSamples)
        clickPeak = std::max(clickPeak, std::abs(s));

    Heard heard;
    SoundPreviewPlayer player(heard.factory());
    player.play(click, SoundPreviewPlayer::previewGain(0.75));
    ASSERT_TRUE(waitFor([&] { return player.startedCount() == 1 && heard.snapshot().front() > 0; }));
    player.play(key, 1);
    player.play(QStringLiteral("/no/such/sound.caf"), 1); // silent, and it stops the key too
    player.play(click, 0);
    ASSERT_TRUE(waitFor([&] { return player.startedCount() >= 2; }));
    std::this_thread::sleep_for(300ms);
    const std::vector<float> peaks = heard.snapshot();
    EXPECT_NEAR(peaks.front(), clickPeak * 0.5, 0.01) << "half the player's level at 0.75";
    EXPECT_EQ(peaks.back(), 0) << "the last preview, at 0, is silent";
    EXPECT_LE(player.startedCount(), 3) << "previews that were replaced before they started never sound";
}

} // namespace
} // namespace vistrel
