#include "Render/platform/linux/pocketsphinx/PocketSphinxPhrases.h"
#include "VistrelCore/lazy/LibraryCheck.h"

#include "Render/platform/linux/pocketsphinx/PocketSphinxSetup.h"

#include <pocketsphinx/ps_search.h>
#include <sphinxbase/fsg_model.h>
#include <sphinxbase/jsgf.h>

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

// The grammar as the decoder's search. Parsed here rather than by ps_set_jsgf_string, which in
// this PocketSphinx never frees the parsed grammar: one leak per utterance.
bool setGrammar(ps_decoder_t* decoder, const QByteArray& grammar) {
    const std::unique_ptr<jsgf_t, void (*)(jsgf_t*)> parsed(jsgf_parse_string(grammar.constData(), nullptr),
                                                           jsgf_grammar_free);
    if (!parsed) return false;
    jsgf_rule_t* rule = jsgf_get_public_rule(parsed.get());
    if (!rule) return false;
    fsg_model_t* fsg = jsgf_build_fsg(parsed.get(), rule, ps_get_logmath(decoder),
                                      cmd_ln_float32_r(ps_get_config(decoder), "-lw"));
    if (!fsg) return false;
    // The search keeps its own reference.
    const bool set = ps_set_fsg(decoder, "phrases", fsg) >= 0;
    fsg_model_free(fsg);
    return set;
}

bool wellFormed(const QString& phrase) {
    static const QRegularExpression words(QStringLiteral("^[a-z]+( [a-z]+)*$"));
    return words.match(phrase).hasMatch();
}

} // namespace

std::shared_ptr<PhraseRecognizer> PhraseRecognizer::system(const QStringList& phrases) {
    return PocketSphinxPhrases::make(phrases);
}

const QStringList& PocketSphinxPhrases::garbageSounds() {
    static const QStringList sounds = QStringLiteral("AA AE AH AO AW AY B CH D DH EH ER EY F G HH IH IY JH K L M N NG "
                                                     "OW OY P R S SH T TH UH UW V W Y Z ZH")
                                          .split(u' ');
    return sounds;
}

QString PocketSphinxPhrases::garbageWord(const QString& sound) {
    // Letters only, and no English word.
    return QStringLiteral("zzgarbage") + sound.toLower();
}

QByteArray PocketSphinxPhrases::grammar(const QStringList& phrases) {
    QStringList garbage;
    for (const QString& sound : garbageSounds())
        garbage << QStringLiteral("/%1/ %2").arg(QLatin1String(kGarbageWeight), garbageWord(sound));
    return "#JSGF V1.0;\ngrammar phrases;\npublic <phrase> = <command> | <garbage>+;\n<command> = " +
           phrases.join(QStringLiteral(" | ")).toUtf8() + ";\n<garbage> = " + garbage.join(QStringLiteral(" | ")).toUtf8() +
           ";\n";
}

std::shared_ptr<PocketSphinxPhrases> PocketSphinxPhrases::make(const QStringList& phrases, const QString& modelFolder) {
    if (phrases.isEmpty() || !std::all_of(phrases.begin(), phrases.end(), wellFormed)) return nullptr;
    if (!QFileInfo(acousticModel(modelFolder)).isDir() || !QFileInfo::exists(dictionary(modelFolder))) return nullptr;
    return std::shared_ptr<PocketSphinxPhrases>(new PocketSphinxPhrases(modelFolder, phrases));
}

ps_decoder_t* PocketSphinxPhrases::decoder() {
    if (decoder_) return decoder_.get();
    // Checked here, on the listening thread, rather than when made: opening the library and
    // binding its functions would hold up the application's first window. A missing library is
    // reported by the check after the first window, and nothing is heard.
    if (!libraryProblemsFor(LibraryUse::speechRecognition).empty()) return nullptr;
    const std::lock_guard lock(PocketSphinxSetup::mutex());
    const QByteArray hmm = acousticModel(modelFolder_).toLocal8Bit();
    const QByteArray dict = dictionary(modelFolder_).toLocal8Bit();
    cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-dict", dict.constData(),
                                   "-logfn", "/dev/null", nullptr);
    if (!config) return nullptr;
    PocketSphinxSetup::Decoder made(ps_init(config));
    cmd_ln_free_r(config);
    if (!made) return nullptr;
    // The garbage words join the dictionary before the grammar names them; the last one rebuilds it.
    const QStringList& sounds = garbageSounds();
    for (qsizetype i = 0; i < sounds.size(); ++i) {
        const QByteArray word = garbageWord(sounds[i]).toLatin1();
        const QByteArray sound = sounds[i].toLatin1();
        if (ps_add_word(made.get(), word.constData(), sound.constData(), i + 1 == sounds.size()) < 0) return nullptr;
    }
    if (!setGrammar(made.get(), grammar_) || ps_set_search(made.get(), "phrases") < 0) return nullptr;
    decoder_ = std::move(made);
    return decoder_.get();
}

std::optional<QString> PocketSphinxPhrases::recognize(std::span<const float> samples) {
    if (samples.empty()) return std::nullopt;
    const std::lock_guard lock(mutex_);
    ps_decoder_t* const decoding = decoder();
    if (!decoding) return std::nullopt;
    const std::vector<std::int16_t> pcm = PocketSphinxSetup::pcm(samples);
    if (ps_start_utt(decoding) < 0) return std::nullopt;
    ps_process_raw(decoding, pcm.data(), pcm.size(), FALSE, TRUE);
    ps_end_utt(decoding);
    int32 score = 0;
    const char* heard = ps_get_hyp(decoding, &score);
    if (!heard || !*heard) return std::nullopt;
    // Garbage, or anything that is not wholly one of the phrases, is nothing heard.
    const QString phrase = QString::fromUtf8(heard).simplified();
    if (!phrases_.contains(phrase)) return std::nullopt;
    return phrase;
}

} // namespace vistrel
