#include "Vistrel/teleprompter/VoiceFollower.h"

#include "Vistrel/capture/MonoDownmix.h"
#include "Vistrel/platform/CaptureDevices.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSet>

#include <algorithm>

namespace vistrel {

VoiceFollower::VoiceFollower(Services services) : s_(std::move(services)) {
    if (!s_.recognizer) s_.recognizer = [] { return SpeechStream::system(); };
}

VoiceFollower::~VoiceFollower() {
    *alive_ = false;
    stop();
    if (worker_.joinable()) {
        worker_.request_stop();
        wake_.notify_all();
        worker_.join();
    }
}

QStringList VoiceFollower::hints(const PromptScript& script) {
    QStringList out;
    QSet<QString> seen;
    for (const PromptScript::Token& token : script.tokens)
        for (const QString& word : token.words) {
            if (out.size() >= kMaxHints) return out;
            if (word.size() < kHintLength || seen.contains(word)) continue;
            seen.insert(word);
            out.append(word);
        }
    return out;
}

void VoiceFollower::setScript(const PromptScript& script, qsizetype position) {
    const QStringList hints = VoiceFollower::hints(script);
    const QStringList words(script.words.begin(), script.words.end());
    {
        const std::lock_guard lock(alignMutex_);
        aligner_ = ScriptAligner(script);
        aligner_.jump(position);
    }
    const std::lock_guard lock(audioMutex_);
    hints_ = hints;
    // The recogniser leans toward the script from its next utterance on.
    expected_ = words;
    ++expectedVersion_;
}

std::optional<QString> VoiceFollower::start(Source source) {
    stop();
    if (source == Source::none) return std::nullopt;
    if (s_.installed && !s_.installed())
        return QCoreApplication::translate("VoiceFollower", "Speech recognition isn't installed on this computer, so "
                                                            "the Notes can't follow your voice.");
    std::unique_ptr<CaptureStream> stream;
    if (source == Source::engine) {
        std::optional<CaptureDeviceInfo> microphone;
        if (s_.devices) {
            const std::optional<QString> chosen = s_.microphone ? s_.microphone() : std::nullopt;
            for (const CaptureDeviceInfo& device : s_.devices->devices(CaptureKind::microphone))
                if (chosen && device.id == *chosen) microphone = device;
            if (!microphone) microphone = s_.devices->defaultDevice(CaptureKind::microphone);
        }
        if (!microphone)
            return QCoreApplication::translate("VoiceFollower", "No microphone input is available for rehearsing.");
        try {
            stream = s_.devices->open(CaptureKind::microphone, *microphone);
        } catch (const UserFacingError& error) {
            return QCoreApplication::translate("VoiceFollower", "The microphone couldn't start: %1")
                .arg(error.description());
        }
    }
    {
        const std::lock_guard lock(audioMutex_);
        source_ = source;
        ++generation_;
        pending_.clear();
    }
    if (!worker_.joinable()) worker_ = std::jthread([this](std::stop_token stop) { work(stop); });
    if (stream) {
        CaptureStream::Callbacks callbacks;
        callbacks.audio = [this](AudioSample sound) {
            std::vector<float> mono;
            appendMonoDownmix(sound, SpeechStream::kSampleRate, mono);
            const std::lock_guard lock(audioMutex_);
            if (source_ != Source::engine) return;
            pending_.insert(pending_.end(), mono.begin(), mono.end());
            wake_.notify_all();
        };
        try {
            stream->start(std::move(callbacks));
        } catch (const UserFacingError& error) {
            stop();
            return QCoreApplication::translate("VoiceFollower", "The microphone couldn't start: %1")
                .arg(error.description());
        }
        const std::lock_guard lock(audioMutex_);
        stream_ = std::move(stream);
    }
    return std::nullopt;
}

void VoiceFollower::stop() {
    std::unique_ptr<CaptureStream> stream;
    {
        const std::lock_guard lock(audioMutex_);
        source_ = Source::none;
        ++generation_;
        pending_.clear();
        stream = std::move(stream_);
    }
    // Outside the lock: the stream's last callbacks take it.
    if (stream) stream->stop();
    const std::lock_guard lock(alignMutex_);
    aligner_.resetHeard();
}

void VoiceFollower::reset(qsizetype position) {
    const std::lock_guard lock(alignMutex_);
    aligner_.jump(position);
}

void VoiceFollower::append(std::span<const float> samples) {
    const std::lock_guard lock(audioMutex_);
    if (source_ != Source::recorder) return;
    pending_.insert(pending_.end(), samples.begin(), samples.end());
    wake_.notify_all();
}

VoiceFollower::Source VoiceFollower::source() const {
    const std::lock_guard lock(audioMutex_);
    return source_;
}

QStringList VoiceFollower::currentHints() const {
    const std::lock_guard lock(audioMutex_);
    return hints_;
}

std::int64_t VoiceFollower::generation() const {
    const std::lock_guard lock(audioMutex_);
    return generation_;
}

void VoiceFollower::work(std::stop_token stop) {
    // The model loads here, once, while the speaker gets ready.
    recognizer_ = s_.recognizer();
    while (!stop.stop_requested()) {
        std::vector<float> samples;
        std::int64_t generation = 0;
        std::optional<QStringList> expected;
        {
            std::unique_lock lock(audioMutex_);
            wake_.wait(lock, stop, [this] { return !pending_.empty() && source_ != Source::none; });
            if (stop.stop_requested()) return;
            samples.swap(pending_);
            generation = generation_;
            if (expectedVersion_ != appliedVersion_) {
                expected = expected_;
                appliedVersion_ = expectedVersion_;
            }
        }
        if (expected && recognizer_) recognizer_->expect(*expected);
        feed(std::move(samples), generation);
    }
}

void VoiceFollower::feed(std::vector<float> samples, std::int64_t generation) {
    if (!recognizer_) return;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (generation != utteranceGeneration_) {
        // A stop, a new start or a replacement since the last piece: a fresh utterance.
        recognizer_->begin();
        utteranceGeneration_ = generation;
        utteranceStarted_ = now;
    }
    const QString text = recognizer_->feed(samples);
    std::optional<std::pair<qsizetype, bool>> changed;
    {
        const std::lock_guard lock(alignMutex_);
        if (aligner_.hear(PromptScript::normalizedWords(text))) changed = {aligner_.position(), aligner_.isOffScript()};
    }
    if (changed) deliver(changed->first, changed->second, generation);

    const bool ended = recognizer_->utteranceEnded();
    const bool old = utteranceStarted_.msecsTo(now) > qint64(kRequestAgeLimit * 1000);
    if (!ended && !old) return;
    {
        const std::lock_guard lock(alignMutex_);
        aligner_.resetHeard();
    }
    const int wait = ended ? noteRestart(now) : 0;
    if (wait > 0) std::this_thread::sleep_for(std::chrono::milliseconds(wait));
    recognizer_->begin();
    utteranceStarted_ = QDateTime::currentDateTimeUtc();
}

int VoiceFollower::noteRestart(const QDateTime& now) {
    const std::lock_guard lock(audioMutex_);
    while (!recentRestarts_.empty() && recentRestarts_.front().msecsTo(now) >= qint64(kRestartWindow * 1000))
        recentRestarts_.pop_front();
    recentRestarts_.push_back(now);
    return int(recentRestarts_.size()) >= kRestartsInWindow ? kRestartDelayMs : 0;
}

void VoiceFollower::deliver(qsizetype word, bool offScript, std::int64_t generation) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, alive = alive_, word, offScript, generation] {
            if (!*alive || !onUpdate) return;
            {
                const std::lock_guard lock(audioMutex_);
                if (generation != generation_) return; // a stopped or replaced utterance
            }
            onUpdate(word, offScript);
        },
        Qt::QueuedConnection);
}

} // namespace vistrel
