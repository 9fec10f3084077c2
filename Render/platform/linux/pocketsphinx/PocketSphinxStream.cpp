#include "Render/platform/linux/pocketsphinx/PocketSphinxStream.h"

#include "Render/platform/linux/pocketsphinx/ScriptLanguageModel.h"

#include <pocketsphinx/ps_search.h>
#include <sphinxbase/ckd_alloc.h>
#include <sphinxbase/ngram_model.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <utility>

namespace vistrel {

std::unique_ptr<SpeechStream> SpeechStream::system() {
    return PocketSphinxStream::make();
}

namespace {

QString languageModel(const QString& folder) {
    return folder + QStringLiteral("/en-us.lm.bin");
}

bool complete(const QString& folder) {
    return QFileInfo(PocketSphinxSetup::acousticModel(folder)).isDir() && QFileInfo::exists(languageModel(folder)) &&
           QFileInfo::exists(PocketSphinxSetup::dictionary(folder));
}

} // namespace

bool SpeechStream::systemInstalled() {
    return complete(PocketSphinxStream::kModelFolder);
}

QLocale::Language SpeechStream::systemLanguage() {
    return QLocale::English;
}

std::unique_ptr<PocketSphinxStream> PocketSphinxStream::make(const QString& modelFolder) {
    if (!complete(modelFolder)) return nullptr;
    const QString lm = languageModel(modelFolder);
    const std::lock_guard lock(PocketSphinxSetup::mutex());
    const QByteArray hmm = PocketSphinxSetup::acousticModel(modelFolder).toLocal8Bit();
    const QByteArray lmPath = lm.toLocal8Bit();
    const QByteArray dict = PocketSphinxSetup::dictionary(modelFolder).toLocal8Bit();
    cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-lm", lmPath.constData(),
                                   "-dict", dict.constData(), "-logfn", "/dev/null", nullptr);
    if (!config) return nullptr;
    PocketSphinxSetup::Decoder decoder(ps_init(config));
    cmd_ln_free_r(config); // the decoder keeps its own reference
    if (!decoder) return nullptr;
    return std::unique_ptr<PocketSphinxStream>(new PocketSphinxStream(std::move(decoder)));
}

PocketSphinxStream::~PocketSphinxStream() {
    if (inUtterance_) ps_end_utt(decoder_.get());
}

void PocketSphinxStream::expect(const QStringList& words) {
    expected_ = words;
}

void PocketSphinxStream::applyExpected() {
    if (!expected_) return;
    const QStringList words = *std::exchange(expected_, std::nullopt);
    ps_decoder_t* decoder = decoder_.get();
    // The search the decoder was made with. Named rather than asked for: ps_get_search leaks the
    // iterator it walks the searches with.
    static constexpr const char* generalSearch = "_default";
    static constexpr const char* kScript = "script";
    // Reading a model logs through the library's process-wide state.
    const std::lock_guard lock(PocketSphinxSetup::mutex());
    // Only words the dictionary can say; the others are left to the general model.
    QStringList known;
    for (const QString& word : words) {
        const QByteArray spelled = word.toUtf8();
        if (char* phones = ps_lookup_word(decoder, spelled.constData())) {
            ckd_free(phones);
            known << word;
        }
    }
    if (known.isEmpty()) {
        ps_set_search(decoder, generalSearch);
        return;
    }
    // Read through a private temporary file: the library reads models from files only.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/vistrel-script-XXXXXX.lm"));
    if (!file.open() || file.write(ScriptLanguageModel::arpa(known)) < 0 || !file.flush()) return;
    const QByteArray path = QFile::encodeName(file.fileName());
    cmd_ln_t* config = ps_get_config(decoder);
    ngram_model_t* script = ngram_model_read(config, path.constData(), NGRAM_ARPA, ps_get_logmath(decoder));
    ngram_model_t* general = ps_get_lm(decoder, generalSearch);
    if (!script || !general) {
        if (script) ngram_model_free(script);
        return;
    }
    // The set takes its own reference to each model it mixes: the script's model is ours to let go.
    ngram_model_t* models[] = {general, script};
    char generalName[] = "general", scriptName[] = "script";
    char* names[] = {generalName, scriptName};
    const float32 weights[] = {0.5f, 0.5f};
    ngram_model_t* mixed = ngram_model_set_init(config, models, names, weights, 2);
    ngram_model_free(script);
    if (!mixed) return;
    // The search keeps its own reference.
    if (ps_set_lm(decoder, kScript, mixed) >= 0) ps_set_search(decoder, kScript);
    ngram_model_free(mixed);
}

void PocketSphinxStream::begin() {
    if (inUtterance_) ps_end_utt(decoder_.get());
    inUtterance_ = false;
    applyExpected();
    inUtterance_ = ps_start_utt(decoder_.get()) >= 0;
    heardSpeech_ = false;
    ended_ = false;
}

QString PocketSphinxStream::feed(std::span<const float> samples) {
    if (!inUtterance_) begin();
    if (!inUtterance_) return {};
    const std::vector<std::int16_t> pcm = PocketSphinxSetup::pcm(samples);
    ps_process_raw(decoder_.get(), pcm.data(), pcm.size(), FALSE, FALSE);
    const bool inSpeech = ps_get_in_speech(decoder_.get()) != 0;
    if (inSpeech) heardSpeech_ = true;
    ended_ = heardSpeech_ && !inSpeech;
    int32 score = 0;
    const char* hypothesis = ps_get_hyp(decoder_.get(), &score);
    return hypothesis ? QString::fromUtf8(hypothesis) : QString();
}

bool PocketSphinxStream::utteranceEnded() const {
    return ended_;
}

} // namespace vistrel
