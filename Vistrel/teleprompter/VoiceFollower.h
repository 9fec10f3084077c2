#pragma once

// Follows the speaker through the teleprompter's script: live speech recognition on this
// computer, fed either by the recorder's microphone during a take (append()) or by a microphone
// stream of its own during a rehearsal, hands every guess of the words so far to a ScriptAligner
// and tells its owner, on the main thread, which script word was just read and whether the
// speaker left the script. An utterance ends at a pause, after a final result, or once it is 50 s
// old; restarts that crowd (5 within 5 s) wait a second. The recogniser is made on first use on
// the follower's own thread, never on the main thread.
//
// Threads: the main thread calls setScript, start, stop and reset; the recorder's audio thread
// calls append; recognition runs on one worker thread. Two locks, never held together: one for
// the audio and the recognition state, one for the aligner.

#include "Render/platform/SpeechStream.h"
#include "VistrelCore/engine/PromptScript.h"
#include "VistrelCore/engine/ScriptAligner.h"

#include <QDateTime>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

namespace vistrel {

class CaptureDevices;
class CaptureStream;

class VoiceFollower {
public:
    enum class Source { none, recorder, engine };

    static constexpr double kRequestAgeLimit = 50;  // seconds
    static constexpr double kRestartWindow = 5;     // seconds
    static constexpr int kRestartsInWindow = 5;
    static constexpr int kRestartDelayMs = 1000;
    static constexpr int kMaxHints = 100;
    static constexpr int kHintLength = 5;

    struct Services {
        // Makes the recogniser; called on the worker thread. None: the system's.
        std::function<std::unique_ptr<SpeechStream>()> recognizer;
        // Whether a recogniser can be made at all (a cheap check on the main thread).
        std::function<bool()> installed;
        CaptureDevices* devices = nullptr; // none: no rehearsal microphone
        std::function<std::optional<QString>()> microphone; // the chosen one; none: the default
    };

    explicit VoiceFollower(Services services);
    ~VoiceFollower();

    // Main thread, with every change of the reading position or the off-script state.
    std::function<void(qsizetype word, bool offScript)> onUpdate;

    // The long words of the script, each once, at most 100.
    static QStringList hints(const PromptScript& script);

    void setScript(const PromptScript& script, qsizetype position);
    // Stops, then listens to `source`; a message for the user when it cannot.
    std::optional<QString> start(Source source);
    void stop();
    void reset(qsizetype position);
    // 16 kHz mono from the recorder's microphone; dropped unless the source is the recorder.
    void append(std::span<const float> samples);
    Source source() const;
    QStringList currentHints() const;
    // How many utterances have begun (each stop, restart and replacement begins one).
    std::int64_t generation() const;

private:
    void work(std::stop_token stop);
    void feed(std::vector<float> samples, std::int64_t generation);
    // The restart after an utterance ended; answers how long to wait first.
    int noteRestart(const QDateTime& now);
    void deliver(qsizetype word, bool offScript, std::int64_t generation);

    Services s_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    mutable std::mutex audioMutex_;
    std::condition_variable_any wake_;
    Source source_ = Source::none;
    std::int64_t generation_ = 0;
    std::vector<float> pending_;
    QStringList hints_;
    // The script's words in order, for the recogniser to lean toward, and which of their
    // versions it was given (worker thread's count, under the same lock).
    QStringList expected_;
    std::int64_t expectedVersion_ = 0;
    std::int64_t appliedVersion_ = 0;
    std::deque<QDateTime> recentRestarts_;
    std::unique_ptr<CaptureStream> stream_;

    std::mutex alignMutex_;
    ScriptAligner aligner_{std::vector<QString>{}};

    // Worker thread only.
    std::unique_ptr<SpeechStream> recognizer_;
    std::int64_t utteranceGeneration_ = -1;
    QDateTime utteranceStarted_;
    std::jthread worker_;
};

} // namespace vistrel
