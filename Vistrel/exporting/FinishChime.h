#pragma once

// The short sound after each finished export: the desktop sound theme's "complete" sound, played
// through the app's audio output on a thread of its own. Every play() is heard, one after the
// other, so two exports finishing together chime twice. Without the sound file or an output it
// stays silent.

#include <QString>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace vistrel {

class AudioOutput;

class FinishChime {
public:
    using OutputFactory = std::function<std::shared_ptr<AudioOutput>()>;

    // The longest sound played; a longer file is cut there.
    static constexpr double longestSeconds = 3;

    FinishChime(QString soundFile, OutputFactory makeOutput);
    ~FinishChime();
    FinishChime(const FinishChime&) = delete;
    FinishChime& operator=(const FinishChime&) = delete;

    // The sound theme's file for `name` ("complete") in the XDG data folders; empty when no
    // theme has it.
    static QString themeSound(const QString& name);

    void play();

private:
    void run(std::stop_token stop);
    // Decodes the file once; an unreadable file gives no samples.
    const std::vector<float>& samples();

    QString soundFile_;
    OutputFactory makeOutput_;
    std::vector<float> samples_;
    bool decoded_ = false;

    std::mutex mutex_;
    std::condition_variable_any wake_;
    int pending_ = 0;
    std::shared_ptr<AudioOutput> output_; // the one playing, for stopping it on destruction
    std::jthread worker_;
};

} // namespace vistrel
