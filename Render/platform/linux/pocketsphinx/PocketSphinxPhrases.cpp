#include "Render/platform/linux/pocketsphinx/PocketSphinxPhrases.h"

#include "Render/platform/linux/pocketsphinx/PocketSphinxSetup.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace vistrel {
namespace {

using PocketSphinxSetup::acousticModel;
using PocketSphinxSetup::dictionary;

bool wellFormed(const QString& phrase) {
    static const QRegularExpression words(QStringLiteral("^[a-z]+( [a-z]+)*$"));
    return words.match(phrase).hasMatch();
}

} // namespace

std::shared_ptr<PhraseRecognizer> PhraseRecognizer::system(const QStringList& phrases) {
    return PocketSphinxPhrases::make(phrases);
}

QByteArray PocketSphinxPhrases::grammar(const QStringList& phrases) {
    return "#JSGF V1.0;\ngrammar phrases;\npublic <phrase> = " + phrases.join(QStringLiteral(" | ")).toUtf8() + ";\n";
}

std::shared_ptr<PocketSphinxPhrases> PocketSphinxPhrases::make(const QStringList& phrases, const QString& modelFolder) {
    if (phrases.isEmpty() || !std::all_of(phrases.begin(), phrases.end(), wellFormed)) return nullptr;
    if (!QFileInfo(acousticModel(modelFolder)).isDir() || !QFileInfo::exists(dictionary(modelFolder))) return nullptr;
    return std::shared_ptr<PocketSphinxPhrases>(new PocketSphinxPhrases(modelFolder, grammar(phrases)));
}

std::optional<QString> PocketSphinxPhrases::recognize(std::span<const float> samples) {
    if (samples.empty()) return std::nullopt;
    PocketSphinxSetup::Decoder decoder;
    {
        const std::lock_guard lock(PocketSphinxSetup::mutex());
        const QByteArray hmm = acousticModel(modelFolder_).toLocal8Bit();
        const QByteArray dict = dictionary(modelFolder_).toLocal8Bit();
        cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-dict", dict.constData(),
                                       "-logfn", "/dev/null", nullptr);
        if (!config) return std::nullopt;
        decoder.reset(ps_init(config));
        cmd_ln_free_r(config);
        if (!decoder) return std::nullopt;
        if (ps_set_jsgf_string(decoder.get(), "phrases", grammar_.constData()) < 0 ||
            ps_set_search(decoder.get(), "phrases") < 0)
            return std::nullopt;
    }
    const std::vector<std::int16_t> pcm = PocketSphinxSetup::pcm(samples);
    if (ps_start_utt(decoder.get()) < 0) return std::nullopt;
    ps_process_raw(decoder.get(), pcm.data(), pcm.size(), FALSE, TRUE);
    ps_end_utt(decoder.get());
    int32 score = 0;
    const char* heard = ps_get_hyp(decoder.get(), &score);
    if (!heard || !*heard) return std::nullopt;
    return QString::fromUtf8(heard).simplified();
}

} // namespace vistrel
