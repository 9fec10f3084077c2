#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>
#include <span>

namespace vistrel {

// Live speech recognition of one utterance at a time: audio goes in as it arrives and the best
// guess of the words so far comes out after every piece. Not thread-safe: its owner feeds it on
// one thread.
class SpeechStream {
public:
    // One channel of floats in -1...1 at this rate.
    static constexpr int kSampleRate = 16'000;

    virtual ~SpeechStream() = default;

    // Ends any utterance and starts a new, empty one.
    virtual void begin() = 0;
    // Feeds the next samples and answers the words heard in this utterance so far.
    virtual QString feed(std::span<const float> samples) = 0;
    // Whether the utterance holds speech that was followed by a long enough silence to end it.
    virtual bool utteranceEnded() const = 0;
    // Leans recognition toward these words said in this order (a script being read), from the
    // next utterance on; no words leans toward nothing. A recogniser that cannot lean ignores it.
    virtual void expect(const QStringList& words) { static_cast<void>(words); }

    // The system's English recogniser, or nullptr when its model is missing. Loading the model
    // takes a moment: make it off the main thread.
    static std::unique_ptr<SpeechStream> system();
    // Whether the system's recogniser has its model files, without loading them.
    static bool systemInstalled();
    // The language the system's recogniser hears.
    static QLocale::Language systemLanguage();
};

} // namespace vistrel
