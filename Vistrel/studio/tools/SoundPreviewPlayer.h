#pragma once

// The one player of the application's short sound previews (click and typing sounds): each
// preview takes the place of the one before, which stops at once. Played through the app's
// audio output on a thread of its own, like the export's finish chime. A sound that cannot be
// made or read stays silent and reports nothing. play() and previewEffect() are thread-safe.

#include "Render/audio/ClickSound.h"

#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace vistrel {

class AudioOutput;

class SoundPreviewPlayer {
public:
    using OutputFactory = std::function<std::shared_ptr<AudioOutput>()>;

    // The longest sound played; a longer file is cut there.
    static constexpr double longestSeconds = 5;
    // The effects volume that plays a preview at the player's full level.
    static constexpr double fullEffectsVolume = 1.5;

    explicit SoundPreviewPlayer(OutputFactory makeOutput);
    ~SoundPreviewPlayer();
    SoundPreviewPlayer(const SoundPreviewPlayer&) = delete;
    SoundPreviewPlayer& operator=(const SoundPreviewPlayer&) = delete;

    // The application's player, set once at start-up; null before (previews are then silent).
    static SoundPreviewPlayer* shared();
    static void setShared(SoundPreviewPlayer* player);

    // The level (0 to 1) a preview of effects at `effectsVolume` plays at: 0 at 0 or below,
    // full from 1.5 up, in proportion between.
    static double previewGain(double effectsVolume);

    // Plays `file` at `gain` (0 to 1) in place of what plays now.
    void play(const QString& file, double gain);
    // Plays the synthesized sound of `effect` as loud as the video mixes it at `effectsVolume`.
    void previewEffect(const ClickSound::Effect& effect, double effectsVolume);

    // How many previews have started sounding; for tests.
    int startedCount() const;

private:
    struct Request {
        QString file;
        double gain = 1;
    };

    void run(std::stop_token stop);
    void playOne(const Request& request, const std::stop_token& stop);

    OutputFactory makeOutput_;
    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::optional<Request> pending_;
    std::shared_ptr<AudioOutput> output_; // the one playing, stopped when a newer preview comes
    int started_ = 0;
    std::jthread worker_;
};

} // namespace vistrel
