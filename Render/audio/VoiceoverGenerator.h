#pragma once

#include "Render/platform/SpeechSynthesizer.h"
#include "VistrelCore/project/VoiceoverScript.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

// Speaks a voiceover script into one 48 kHz mono float .caf file: each line's speech laid at the
// line's start on an otherwise silent track, padded to the video's duration. The composition
// plays that file as narration. Every operation runs on the caller's thread and may take long;
// run it off the interface thread.
namespace vistrel::VoiceoverGenerator {

// An installed voice as the voiceover sheet lists it.
struct Voice {
    QString id;
    QString name;
    QString language;
    QString quality; // "Premium", "Enhanced" or "Standard"

    bool operator==(const Voice&) const = default;
};

inline size_t qHash(const Voice& voice, size_t seed = 0) {
    return qHashMulti(seed, voice.id, voice.name, voice.language, voice.quality);
}

// The engine stopped delivering speech for a line.
class Failure : public std::exception {
public:
    static Failure timedOut(const QString& lineText) { return Failure(lineText); }

    const QString& lineText() const { return lineText_; }
    // Quotes the first 60 characters of the line.
    QString description() const;
    const char* what() const noexcept override { return what_.constData(); }

private:
    explicit Failure(QString lineText);

    QString lineText_;
    QByteArray what_;
};

using Progress = std::function<void(double fraction)>;

// The voices whose language starts with the first two characters of `language` ("en-US" gives
// every English voice; an empty code gives all), best quality first, the engine's order kept
// among equals.
std::vector<Voice> voices(const QString& language, SpeechSynthesizer& synthesizer);

// Speaks the script's lines that hold more than spaces and tabs, in order of start, and installs
// the file at `destinationPath` only once it is complete. A line that overruns the time until
// the next line by more than 2% is spoken once more, faster. Speech that runs into the next
// line's time pushes that line back; the file is never cut short. A line without a finite start
// is left out, and with a known duration a start past it counts as the duration, so no line can
// ask for hours of silence. `progress` receives (i + 1) / n after each of the n lines.
// Throws CancellationError (checked between lines and while speaking), Failure,
// SpeechSynthesizer::Failure, AudioError and FileSystemError; the destination is untouched then.
void render(const VoiceoverScript& script, double durationSeconds, const QString& destinationPath,
            SpeechSynthesizer& synthesizer, const Progress& progress = {}, std::stop_token stop = {});

// The speech of one line at 48 kHz, mono. Throws CancellationError, Failure::timedOut when the
// engine has not finished after `timeout` seconds (none: timeoutSeconds of the line),
// SpeechSynthesizer::Failure or AudioError. The engine speaks on a thread of its own, so a stop
// or the deadline ends the call even when the engine hangs; the abandoned speech then ends at
// the next stretch the engine delivers, so the synthesizer must outlive it (backends live for
// the whole process).
std::vector<float> speak(const QString& text, const std::optional<QString>& voiceIdentifier,
                         double wordsPerMinute, SpeechSynthesizer& synthesizer, std::stop_token stop = {},
                         std::optional<double> timeout = std::nullopt);

// How long a line may take: 3 × its reading time at 15 characters a second, scaled by the speed
// (`rateFactor`, 1 at the engine's default rate, taken as at least 0.1), and at least 10 s.
double timeoutSeconds(const QString& text, double rateFactor);

} // namespace vistrel::VoiceoverGenerator
