#pragma once

#include <QWidget>

namespace vistrel {

class AudioTracksStatus;
class BuiltInTracksMenu;
class EditorModel;
class SoundEffectsCard;
class StudioState;
class VButton;
class VLabel;
class VSlider;
class VToggle;

// The Audio tool's panel: which sources the recording holds, the volumes of the narration, the
// system audio and the music, cleaning up the narration, the sound effects, background music
// (a file or a built-in track) and the AI voiceover switch. Every change is one named undo step
// of the model; a quick run of audio changes is one.
class AudioPanel final : public QWidget {
    Q_OBJECT
public:
    // `studio` opens the voiceover sheet; without one the card offers no button to it.
    explicit AudioPanel(EditorModel& model, StudioState* studio = nullptr, QWidget* parent = nullptr);

    VSlider* micVolume() const { return micVolume_; }
    VSlider* systemVolume() const { return systemVolume_; }
    VSlider* musicVolume() const { return musicVolume_; }
    VToggle* duckMusic() const { return duck_; }
    VButton* cleanUpButton() const { return cleanUp_; }
    VToggle* cleanUpToggle() const { return useEnhanced_; }
    VButton* chooseMusicButton() const { return chooseMusic_; }
    VButton* removeMusicButton() const { return removeMusic_; }
    // Null when the application ships no tracks.
    BuiltInTracksMenu* builtInTracks() const { return builtInTracks_; }
    AudioTracksStatus* tracksStatus() const { return status_; }
    QWidget* voiceoverCardWidget() const { return voiceover_; }
    VButton* voiceoverButton() const { return generateVoiceover_; }

private:
    QWidget* microphoneCard();
    QWidget* musicCard();
    QWidget* voiceoverCard();
    void chooseMusic();
    void refresh();

    EditorModel& model_;
    StudioState* studio_ = nullptr;
    AudioTracksStatus* status_;
    VSlider* micVolume_ = nullptr;
    VToggle* useEnhanced_ = nullptr;
    QWidget* useEnhancedRow_ = nullptr;
    VButton* cleanUp_ = nullptr;
    VLabel* cleanUpHint_ = nullptr;
    VSlider* systemVolume_ = nullptr;
    QWidget* musicRow_ = nullptr;
    VLabel* musicName_ = nullptr;
    VButton* removeMusic_ = nullptr;
    VSlider* musicVolume_ = nullptr;
    VToggle* duck_ = nullptr;
    VButton* chooseMusic_ = nullptr;
    BuiltInTracksMenu* builtInTracks_ = nullptr;
    QWidget* voiceover_ = nullptr;
    VToggle* useVoiceover_ = nullptr;
    VLabel* transcribeFirst_ = nullptr;
    VLabel* revoiceHint_ = nullptr;
    VButton* generateVoiceover_ = nullptr;
};

} // namespace vistrel
