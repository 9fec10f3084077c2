#include "Render/audio/VoiceoverGenerator.h"

#include "Render/audio/AudioFileInstall.h"
#include "Render/audio/AudioFormat.h"
#include "Render/audio/CafAudioWriter.h"
#include "Render/audio/SampleCollector.h"
#include "VistrelCore/support/CancellationError.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/TextUnits.h"

#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace vistrel::VoiceoverGenerator {

namespace {

QString qualityText(SpeechSynthesizer::VoiceQuality quality) {
    switch (quality) {
    case SpeechSynthesizer::VoiceQuality::premium:
        return QStringLiteral("Premium");
    case SpeechSynthesizer::VoiceQuality::enhanced:
        return QStringLiteral("Enhanced");
    case SpeechSynthesizer::VoiceQuality::standard:
        break;
    }
    return QStringLiteral("Standard");
}

// The script's voice when it is installed, else the engine's voice for the script's language,
// else its voice for American English, else the engine's default.
std::optional<QString> chosenVoice(const VoiceoverScript& script, SpeechSynthesizer& synthesizer) {
    if (script.voiceID) {
        const std::vector<SpeechSynthesizer::Voice> installed = synthesizer.voices();
        const bool found = std::any_of(installed.begin(), installed.end(), [&](const auto& voice) {
            return voice.identifier == *script.voiceID;
        });
        if (found) return script.voiceID;
    }
    for (const QString& language : {script.language, QStringLiteral("en-US")})
        if (const auto voice = synthesizer.voice(language)) return voice->identifier;
    return std::nullopt;
}

bool hasWords(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c != u' ' && c != u'\t'; });
}

struct SpokenLine {
    double start = 0;
    QString text;
};

// The lines to speak, in order of start. A line without a finite start has no place on the
// track; with a known duration, a later start is taken as the duration.
std::vector<SpokenLine> spokenLines(const VoiceoverScript& script, double durationSeconds) {
    std::vector<SpokenLine> lines;
    for (const VoiceoverScript::Line& line : script.lines) {
        if (!std::isfinite(line.start) || !hasWords(line.text)) continue;
        const double start = durationSeconds > 0 ? std::min(line.start, durationSeconds) : line.start;
        lines.push_back({start, line.text});
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a.start < b.start; });
    return lines;
}

double speedFactor(double speed) {
    return std::isfinite(speed) ? std::clamp(speed, 0.8, 1.3) : 1.0;
}

} // namespace

Failure::Failure(QString lineText) : lineText_(std::move(lineText)), what_(description().toUtf8()) {}

QString Failure::description() const {
    return QStringLiteral("The voice stopped responding while speaking “") + graphemePrefix(lineText_, 60) +
           QStringLiteral("”. Try another voice.");
}

std::vector<Voice> voices(const QString& language, SpeechSynthesizer& synthesizer) {
    const QString prefix = language.left(2);
    std::vector<SpeechSynthesizer::Voice> matching;
    for (SpeechSynthesizer::Voice& voice : synthesizer.voices())
        if (voice.language.startsWith(prefix, Qt::CaseInsensitive)) matching.push_back(std::move(voice));
    std::stable_sort(matching.begin(), matching.end(),
                     [](const auto& a, const auto& b) { return a.quality > b.quality; });

    std::vector<Voice> result;
    result.reserve(matching.size());
    for (const auto& voice : matching)
        result.push_back({voice.identifier, voice.name, voice.language, qualityText(voice.quality)});
    return result;
}

double timeoutSeconds(const QString& text, double rateFactor) {
    const double readingSeconds = double(graphemeCount(text)) / 15.0;
    return std::max(10.0, readingSeconds / std::max(0.1, rateFactor) * 3.0);
}

namespace {

// One line's speech, shared by the caller and the thread the engine speaks on: the caller may
// give up on it (a stop, the deadline) while the engine is still inside its call.
struct SpeechSession {
    std::mutex mutex;
    std::condition_variable changed;
    SampleCollector collector;
    std::exception_ptr error;
    bool finished = false;
    bool abandoned = false;
};

} // namespace

std::vector<float> speak(const QString& text, const std::optional<QString>& voiceIdentifier,
                         double wordsPerMinute, SpeechSynthesizer& synthesizer, std::stop_token stop,
                         std::optional<double> timeout) {
    using Clock = std::chrono::steady_clock;
    const double seconds =
        timeout.value_or(timeoutSeconds(text, wordsPerMinute / synthesizer.defaultWordsPerMinute()));
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));

    // The engine speaks on a thread of its own, so that a call that never returns can be left
    // behind at the deadline; once abandoned, the next stretch it delivers stops it.
    const auto session = std::make_shared<SpeechSession>();
    std::thread([session, text, voiceIdentifier, wordsPerMinute, &synthesizer, stop] {
        std::exception_ptr error;
        try {
            synthesizer.speak(text, voiceIdentifier, wordsPerMinute, [&](const SpeechSynthesizer::Audio& audio) {
                const std::scoped_lock held(session->mutex);
                if (session->abandoned || session->error || stop.stop_requested()) return false;
                try {
                    session->collector.append(audio);
                } catch (...) {
                    session->error = std::current_exception();
                    return false;
                }
                return true;
            });
        } catch (...) {
            error = std::current_exception();
        }
        {
            const std::scoped_lock held(session->mutex);
            if (error && !session->error) session->error = error;
            session->finished = true;
        }
        session->changed.notify_all();
    }).detach();

    // Stops are polled: a stop token cannot wake a condition variable of the standard library
    // that is waited on with a deadline of its own. A stop abandons the speech, which an engine
    // that still delivers ends at once; only a hung engine is left behind, at the deadline.
    constexpr auto kStopPoll = std::chrono::milliseconds(20);
    std::unique_lock held(session->mutex);
    while (!session->finished && Clock::now() < deadline) {
        if (stop.stop_requested()) session->abandoned = true;
        session->changed.wait_until(held, std::min(deadline, Clock::now() + kStopPoll));
    }
    session->abandoned = true;
    if (stop.stop_requested()) throw CancellationError();
    if (!session->finished) throw Failure::timedOut(text);
    if (session->error) std::rethrow_exception(session->error);
    session->collector.flush();
    return session->collector.takeSamples();
}

void render(const VoiceoverScript& script, double durationSeconds, const QString& destinationPath,
            SpeechSynthesizer& synthesizer, const Progress& progress, std::stop_token stop) {
    const QFileInfo destination(destinationPath);
    const std::optional<QString> voice = chosenVoice(script, synthesizer);
    const double duration = std::isfinite(durationSeconds) && durationSeconds > 0 ? durationSeconds : 0;
    const std::vector<SpokenLine> lines = spokenLines(script, duration);
    const double baseRate = speedFactor(script.speed) * synthesizer.defaultWordsPerMinute();
    const double fastestRetryRate = 0.75 * synthesizer.maximumWordsPerMinute();

    const QString temporary = AudioFileInstall::temporaryFor(destination.absoluteFilePath());
    try {
        CafAudioWriter writer(temporary);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (stop.stop_requested()) throw CancellationError();
            const SpokenLine& line = lines[i];
            const double nextStart = i + 1 < lines.size() ? lines[i + 1].start : duration;

            std::vector<float> samples = speak(line.text, voice, baseRate, synthesizer, stop);
            // A line that overruns its slot is spoken once more, faster; the second take stays
            // whatever its length.
            const double window = nextStart - line.start;
            const double spokenSeconds = double(samples.size()) / AudioFormat::sampleRate;
            if (window > 0.5 && spokenSeconds > 1.02 * window) {
                const double rate =
                    std::min(fastestRetryRate, baseRate * std::min(spokenSeconds / window, 1.35));
                samples = speak(line.text, voice, rate, synthesizer, stop);
            }

            // Speech of the previous line that ran into this slot pushes this line back.
            writer.writeSilence(AudioFormat::framesTruncated(line.start) - writer.framesWritten());
            writer.write(samples);
            if (progress) progress(double(i + 1) / double(lines.size()));
        }
        writer.writeSilence(AudioFormat::framesTruncated(duration) - writer.framesWritten());
        writer.finish();
        if (stop.stop_requested()) throw CancellationError();
    } catch (...) {
        FileOperations::removeQuietly(temporary);
        throw;
    }
    AudioFileInstall::install(temporary, destinationPath);
}

} // namespace vistrel::VoiceoverGenerator
