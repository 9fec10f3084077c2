#include "Render/platform/linux/pocketsphinx/PocketSphinxPhrases.h"

#include "Render/platform/linux/pocketsphinx/PocketSphinxSetup.h"

#include <pocketsphinx.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace vistrel {
namespace {

QString hmmFolder(const QString& folder) {
    return folder + QStringLiteral("/en-us");
}
QString dictionary(const QString& folder) {
    return folder + QStringLiteral("/cmudict-en-us.dict");
}

struct DecoderDeleter {
    void operator()(ps_decoder_t* decoder) const { ps_free(decoder); }
};
using Decoder = std::unique_ptr<ps_decoder_t, DecoderDeleter>;

bool wellFormed(const QString& phrase) {
    static const QRegularExpression words(QStringLiteral("^[a-z]+( [a-z]+)*$"));
    return words.match(phrase).hasMatch();
}

// Whether every word of the phrases has a pronunciation in the dictionary.
bool pronounceable(const QStringList& phrases, const QString& dictionaryPath) {
    QSet<QString> wanted;
    for (const QString& phrase : phrases)
        for (const QString& word : phrase.split(u' ')) wanted.insert(word);
    QFile file(dictionaryPath);
    if (!file.open(QIODevice::ReadOnly)) return false;
    while (!file.atEnd() && !wanted.isEmpty()) {
        const QByteArray line = file.readLine();
        const qsizetype space = line.indexOf(' ');
        if (space > 0) wanted.remove(QString::fromUtf8(line.left(space)));
    }
    return wanted.isEmpty();
}

std::vector<std::int16_t> toPcm(std::span<const float> samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        const float clamped = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        return std::int16_t(std::lround(clamped * 32767.0f));
    });
    return pcm;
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
    if (!QFileInfo(hmmFolder(modelFolder)).isDir() || !pronounceable(phrases, dictionary(modelFolder)))
        return nullptr;
    return std::shared_ptr<PocketSphinxPhrases>(new PocketSphinxPhrases(modelFolder, grammar(phrases)));
}

std::optional<QString> PocketSphinxPhrases::recognize(std::span<const float> samples) {
    if (samples.empty()) return std::nullopt;
    Decoder decoder;
    {
        const std::lock_guard lock(pocketSphinxSetupMutex());
        const QByteArray hmm = hmmFolder(modelFolder_).toLocal8Bit();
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
    const std::vector<std::int16_t> pcm = toPcm(samples);
    if (ps_start_utt(decoder.get()) < 0) return std::nullopt;
    ps_process_raw(decoder.get(), pcm.data(), pcm.size(), FALSE, TRUE);
    ps_end_utt(decoder.get());
    int32 score = 0;
    const char* heard = ps_get_hyp(decoder.get(), &score);
    if (!heard || !*heard) return std::nullopt;
    return QString::fromUtf8(heard).simplified();
}

} // namespace vistrel
