#pragma once

#include "Render/audio/ClickSound.h"

#include <QWidget>

namespace vistrel {

class EditorModel;
class Project;
class VButton;
class VChipGrid;
class VSlider;
class VToggle;

// The audio panel's "Sound effects" card: click sounds (the look's switch, shared with the
// cursor panel) in a style, typing sounds, their volume in the mix and a preview of how they
// sound. Each change is one undo step; a quick run of audio changes is one.
class SoundEffectsCard final : public QWidget {
    Q_OBJECT
public:
    explicit SoundEffectsCard(EditorModel& model, QWidget* parent = nullptr);

    // Plays the click sound of the stored style while click sounds are on, else the key sound,
    // as loud as the video mixes it, through the application's preview player.
    void preview();
    // The effect a preview plays: the click of the project's style while click sounds are on,
    // else the first key sound.
    static ClickSound::Effect previewedEffect(const Project& project);

private:
    void refresh();

    EditorModel& model_;
    VToggle* clickSounds_;
    VChipGrid* clickStyle_;
    VToggle* typingSounds_;
    QWidget* volumeRow_;
    VSlider* volume_;
    VButton* preview_;
};

} // namespace vistrel
