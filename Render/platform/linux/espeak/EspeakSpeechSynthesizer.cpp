#include "Render/platform/linux/espeak/EspeakSpeechSynthesizer.h"

#include "VistrelCore/lazy/LibraryCheck.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <mutex>
#include <utility>

namespace vistrel {

namespace {

// Everything below is guarded by engineLock().
std::mutex& engineLock() {
    static std::mutex lock;
    return lock;
}

struct Engine {
    int sampleRate = 0; // 0 when the engine could not start
    const SpeechSynthesizer::AudioSink* sink = nullptr;
    std::exception_ptr sinkError;
    std::vector<float> buffer;
};

Engine& engine() {
    static Engine shared;
    return shared;
}

// Called by espeak_Synth on the speaking thread, with the lock held by speak().
int deliver(short* wav, int count, espeak_EVENT*) {
    Engine& state = engine();
    if (!wav || count <= 0 || !state.sink) return 0;
    state.buffer.resize(std::size_t(count));
    std::transform(wav, wav + count, state.buffer.begin(), [](short s) { return float(s) / 32768.0f; });
    // No exception may cross espeak's C frames: keep it and rethrow once the engine returns.
    try {
        return (*state.sink)({state.sampleRate, state.buffer}) ? 0 : 1;
    } catch (...) {
        state.sinkError = std::current_exception();
        return 1;
    }
}

// Starts the engine once; its sample rate, or 0 when the library or its data is missing.
int startedEngine() {
    static bool tried = false;
    if (!tried) {
        tried = true;
        // The library opens on first use (cmake/LazyLibraries.cmake).
        if (!libraryProblemsFor(LibraryUse::speech).empty()) return 0;
        // DONT_EXIT: without it a missing data folder ends the whole process.
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate > 0) {
            engine().sampleRate = rate;
            espeak_SetSynthCallback(&deliver);
        }
    }
    return engine().sampleRate;
}

bool isUsable(const espeak_VOICE& voice) {
    const QByteArray identifier(voice.identifier ? voice.identifier : "");
    return !identifier.isEmpty() && !identifier.startsWith("mb/") && !identifier.startsWith("!v/");
}

// The list of languages starts with a priority byte before the first language's name.
SpeechSynthesizer::Voice voiceOf(const espeak_VOICE& voice) {
    const char* languages = voice.languages;
    return {QString::fromUtf8(voice.identifier), QString::fromUtf8(voice.name ? voice.name : ""),
            languages && languages[0] ? QString::fromUtf8(languages + 1) : QString(),
            SpeechSynthesizer::VoiceQuality::standard};
}

std::vector<SpeechSynthesizer::Voice> usableVoices(const espeak_VOICE** list, std::size_t limit) {
    std::vector<SpeechSynthesizer::Voice> result;
    for (; list && *list && result.size() < limit; ++list)
        if (isUsable(**list)) result.push_back(voiceOf(**list));
    return result;
}

} // namespace

std::shared_ptr<SpeechSynthesizer> SpeechSynthesizer::system() {
    static const std::shared_ptr<SpeechSynthesizer> engine = std::make_shared<EspeakSpeechSynthesizer>();
    return engine;
}

std::vector<SpeechSynthesizer::Voice> EspeakSpeechSynthesizer::voices() {
    const std::scoped_lock held(engineLock());
    if (!startedEngine()) return {};
    return usableVoices(espeak_ListVoices(nullptr), SIZE_MAX);
}

std::optional<SpeechSynthesizer::Voice> EspeakSpeechSynthesizer::voice(const QString& language) {
    const std::scoped_lock held(engineLock());
    if (!startedEngine() || language.isEmpty()) return std::nullopt;
    // espeak-ng names languages in lower case and lists the best match first.
    const QByteArray code = language.toLower().toUtf8();
    espeak_VOICE wanted{};
    wanted.languages = code.constData();
    const auto found = usableVoices(espeak_ListVoices(&wanted), 1);
    if (found.empty()) return std::nullopt;
    return found.front();
}

double EspeakSpeechSynthesizer::defaultWordsPerMinute() const {
    return espeakRATE_NORMAL;
}

double EspeakSpeechSynthesizer::maximumWordsPerMinute() const {
    return espeakRATE_MAXIMUM;
}

void EspeakSpeechSynthesizer::speak(const QString& text, const std::optional<QString>& voiceIdentifier,
                                    double wordsPerMinute, const AudioSink& sink) {
    const std::scoped_lock held(engineLock());
    if (!startedEngine()) {
        if (const std::optional<std::string> missing = libraryUnavailableMessage(LibraryUse::speech))
            throw Failure(QString::fromStdString(*missing));
        throw Failure(
            QStringLiteral("Speech is not available: the espeak-ng voice data could not be loaded."));
    }

    // "en" is the engine's own default voice; naming it undoes the voice of an earlier call.
    const QByteArray voiceName = voiceIdentifier ? voiceIdentifier->toUtf8() : QByteArray("en");
    if (espeak_SetVoiceByName(voiceName.constData()) != EE_OK)
        throw Failure(QStringLiteral("The voice %1 could not be loaded.").arg(QString::fromUtf8(voiceName)));
    const double rate = std::isfinite(wordsPerMinute) ? wordsPerMinute : defaultWordsPerMinute();
    espeak_SetParameter(
        espeakRATE,
        int(std::lround(std::clamp(rate, double(espeakRATE_MINIMUM), double(espeakRATE_MAXIMUM)))), 0);

    Engine& state = engine();
    state.sink = &sink;
    state.sinkError = nullptr;
    // Plain text: markup in a script line is read out, never interpreted.
    const QByteArray utf8 = text.toUtf8();
    const espeak_ERROR result = espeak_Synth(utf8.constData(), std::size_t(utf8.size()) + 1, 0, POS_CHARACTER,
                                             0, espeakCHARS_UTF8, nullptr, nullptr);
    state.sink = nullptr;
    if (const std::exception_ptr error = std::exchange(state.sinkError, nullptr))
        std::rethrow_exception(error);
    if (result != EE_OK) throw Failure(QStringLiteral("The speech engine failed to speak a line."));
}

} // namespace vistrel
