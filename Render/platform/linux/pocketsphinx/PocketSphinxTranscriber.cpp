#include "Render/platform/linux/pocketsphinx/PocketSphinxTranscriber.h"
#include "VistrelCore/lazy/LibraryCheck.h"

#include "Render/platform/linux/pocketsphinx/PocketSphinxSetup.h"
#include "Render/platform/linux/pocketsphinx/SpeechStretches.h"
#include "VistrelCore/support/CancellationError.h"

#include <pocketsphinx.h>

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace vistrel {
namespace {

constexpr int framesPerSecond = 100; // the model's feature rate
constexpr std::size_t chunkSamples = Transcriber::kSampleRate / 4;

using PocketSphinxSetup::acousticModel;
using PocketSphinxSetup::Decoder;
using PocketSphinxSetup::dictionary;

QString languageModel(const QString& folder) {
    return folder + QStringLiteral("/en-us.lm.bin");
}

Decoder makeDecoder(const QString& folder) {
    const std::lock_guard lock(PocketSphinxSetup::mutex());
    const QByteArray hmm = acousticModel(folder).toLocal8Bit();
    const QByteArray lm = languageModel(folder).toLocal8Bit();
    const QByteArray dict = dictionary(folder).toLocal8Bit();
    cmd_ln_t* config =
        cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-lm", lm.constData(), "-dict",
                    dict.constData(), "-logfn", "/dev/null", "-remove_silence", "no", nullptr);
    if (!config) throw Transcriber::Failure::unavailable();
    Decoder decoder(ps_init(config));
    cmd_ln_free_r(config); // the decoder keeps its own reference
    if (!decoder) throw Transcriber::Failure::unavailable();
    return decoder;
}

// The recogniser's spelling of a word without its pronunciation variant ("read(2)" → "read");
// nothing for silence, sentence marks and noise fillers.
std::optional<QString> spokenWord(const char* text) {
    if (!text || !*text || text[0] == '<' || text[0] == '[') return std::nullopt;
    QString word = QString::fromUtf8(text);
    const qsizetype variant = word.indexOf(u'(');
    if (variant > 0) word.truncate(variant);
    return word;
}

} // namespace

std::shared_ptr<Transcriber> Transcriber::system() {
    return PocketSphinxTranscriber::make();
}

std::shared_ptr<PocketSphinxTranscriber> PocketSphinxTranscriber::make(const QString& modelFolder) {
    if (!libraryProblemsFor(LibraryUse::speechRecognition).empty()) return nullptr;
    const bool complete = QFileInfo(acousticModel(modelFolder)).isDir() &&
                          QFileInfo::exists(languageModel(modelFolder)) &&
                          QFileInfo::exists(dictionary(modelFolder));
    if (!complete) return nullptr;
    return std::shared_ptr<PocketSphinxTranscriber>(new PocketSphinxTranscriber(modelFolder));
}

QString PocketSphinxTranscriber::engine() const {
    return QStringLiteral("PocketSphinx");
}

QString PocketSphinxTranscriber::language(const QLocale&) const {
    return QStringLiteral("en-US");
}

std::vector<Transcript::Word> PocketSphinxTranscriber::recognize(std::span<const float> samples,
                                                                 const QString&, const Progress& progress,
                                                                 std::stop_token stop) {
    const std::vector<SpeechStretches::Stretch> stretches = SpeechStretches::find(samples, kSampleRate);
    std::size_t total = 0;
    for (const auto& stretch : stretches)
        total += stretch.end - stretch.begin;
    std::vector<Transcript::Word> words;
    if (total == 0) return words;

    const Decoder decoder = makeDecoder(modelFolder_);
    logmath_t* logmath = ps_get_logmath(decoder.get());
    std::size_t done = 0;
    for (const auto& stretch : stretches) {
        const std::vector<std::int16_t> pcm =
            PocketSphinxSetup::pcm(samples.subspan(stretch.begin, stretch.end - stretch.begin));
        // Each stretch is a stream of its own: word frames then count from the stretch's start,
        // not on from the stretch before.
        ps_start_stream(decoder.get());
        if (ps_start_utt(decoder.get()) < 0) throw Transcriber::Failure::unavailable();
        for (std::size_t at = 0; at < pcm.size(); at += chunkSamples) {
            if (stop.stop_requested()) throw CancellationError();
            const std::size_t count = std::min(chunkSamples, pcm.size() - at);
            ps_process_raw(decoder.get(), pcm.data() + at, count, FALSE, FALSE);
            done += count;
            if (progress) progress(double(done) / double(total));
        }
        ps_end_utt(decoder.get());

        const double offset = double(stretch.begin) / kSampleRate;
        for (ps_seg_t* segment = ps_seg_iter(decoder.get()); segment; segment = ps_seg_next(segment)) {
            const std::optional<QString> text = spokenWord(ps_seg_word(segment));
            if (!text) continue;
            int first = 0;
            int last = 0;
            ps_seg_frames(segment, &first, &last);
            int32 acoustic = 0;
            int32 language = 0;
            int32 backoff = 0;
            const double posterior =
                logmath_exp(logmath, ps_seg_prob(segment, &acoustic, &language, &backoff));
            const double confidence = std::isfinite(posterior) ? std::clamp(posterior, 0.0, 1.0) : 0.0;
            words.emplace_back(*text, offset + double(first) / framesPerSecond,
                               offset + double(last + 1) / framesPerSecond, confidence);
        }
    }
    return words;
}

} // namespace vistrel
