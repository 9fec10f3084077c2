#pragma once

// A recogniser that hears what the test says it hears: each piece of audio fed in reveals the
// next of its scripted guesses; a guess of "<end>" ends the utterance.

#include "Render/platform/SpeechStream.h"

#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>

namespace vistrel {

struct FakeSpeech {
    std::mutex mutex;
    QStringList guesses;  // taken one per feed
    int begun = 0;        // utterances begun
    int fed = 0;          // pieces fed
    QStringList expected; // each list of words the recogniser was told to lean toward, joined
};

class FakeSpeechStream final : public SpeechStream {
public:
    explicit FakeSpeechStream(std::shared_ptr<FakeSpeech> speech) : speech_(std::move(speech)) {}
    void begin() override {
        const std::lock_guard lock(speech_->mutex);
        ++speech_->begun;
        heard_.clear();
        ended_ = false;
    }
    QString feed(std::span<const float>) override {
        const std::lock_guard lock(speech_->mutex);
        ++speech_->fed;
        if (!speech_->guesses.isEmpty()) {
            const QString next = speech_->guesses.takeFirst();
            if (next == QStringLiteral("<end>"))
                ended_ = true;
            else
                heard_ = next;
        }
        return heard_;
    }
    bool utteranceEnded() const override { return ended_; }
    void expect(const QStringList& words) override {
        const std::lock_guard lock(speech_->mutex);
        speech_->expected << words.join(u' ');
    }

private:
    std::shared_ptr<FakeSpeech> speech_;
    QString heard_;
    bool ended_ = false;
};

} // namespace vistrel
