#include "Render/platform/linux/pocketsphinx/PocketSphinxStream.h"

#include <QFileInfo>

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

void PocketSphinxStream::begin() {
    if (inUtterance_) ps_end_utt(decoder_.get());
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
