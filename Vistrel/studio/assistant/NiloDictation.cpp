#include "Vistrel/studio/assistant/NiloDictation.h"

#include "Vistrel/capture/MonoDownmix.h"
#include "Vistrel/platform/CaptureDevices.h"
#include "Vistrel/support/LanguageNameText.h"

#include "Render/platform/Transcriber.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QThreadPool>


namespace vistrel {
NiloDictation::NiloDictation(QObject* parent) : QObject(parent) {
    silence_.setSingleShot(true);
    silence_.setInterval(silenceMs);
    connect(&silence_, &QTimer::timeout, this, &NiloDictation::stop);
    tick_.setInterval(recognizeEveryMs);
    connect(&tick_, &QTimer::timeout, this, &NiloDictation::recognizeSoFar);
    longest_.setSingleShot(true);
    longest_.setInterval(longestMs);
    connect(&longest_, &QTimer::timeout, this, &NiloDictation::stop);
}

NiloDictation::~NiloDictation() {
    if (stream_) stream_->stop();
}

void NiloDictation::setSources(CaptureDevices* devices, std::shared_ptr<Transcriber> transcriber) {
    devices_ = devices;
    transcriber_ = std::move(transcriber);
}

void NiloDictation::fail(const QString& notice) {
    notice_ = notice;
    emit stateChanged();
}

void NiloDictation::start(Field field, const QString& text) {
    if (listening_) return;
    notice_.reset();
    // The recogniser on this computer knows English only.
    if (QLocale().language() != QLocale::English && QLocale().language() != QLocale::C)
        return fail(tr("Dictation in %1 isn't available on this computer; it understands English only. Type your request instead.")
                        .arg(languageNameText(QLocale().bcp47Name())));
    if (!transcriber_)
        return fail(tr("On-device dictation isn't available on this computer. Install the English speech model "
                       "(pocketsphinx-en-us)."));
    const std::optional<CaptureDeviceInfo> microphone =
        devices_ ? devices_->defaultDevice(CaptureKind::microphone) : std::nullopt;
    if (!microphone) return fail(tr("No microphone is available."));
    std::unique_ptr<CaptureStream> stream;
    try {
        stream = devices_->open(CaptureKind::microphone, *microphone);
    } catch (const UserFacingError& error) {
        return fail(tr("The microphone couldn't start: %1").arg(error.description()));
    }
    heard_ = std::make_shared<Heard>();
    std::shared_ptr<Heard> heard = heard_;
    CaptureStream::Callbacks callbacks;
    callbacks.audio = [heard](AudioSample sound) {
        const std::lock_guard lock(heard->mutex);
        appendMonoDownmix(sound, Transcriber::kSampleRate, heard->samples);
    };
    // A microphone that fails or goes away ends listening.
    QPointer<NiloDictation> self(this);
    const auto stopLater = [self] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self] { if (self) self->stop(); }, Qt::QueuedConnection);
    };
    callbacks.failed = [stopLater](const QString&) { stopLater(); };
    callbacks.disconnected = stopLater;
    stream->start(std::move(callbacks));
    stream_ = std::move(stream);
    ++generation_;
    base_ = text.trimmed();
    recognizedFrames_ = 0;
    listening_ = field;
    armSilence();
    tick_.start();
    longest_.start();
    emit stateChanged();
}

void NiloDictation::stop() {
    ++generation_;
    silence_.stop();
    tick_.stop();
    longest_.stop();
    if (stream_) stream_->stop();
    stream_.reset();
    heard_.reset();
    recognizing_ = false;
    if (!listening_) return;
    listening_.reset();
    emit stateChanged();
}

void NiloDictation::armSilence() {
    silence_.start();
}

// Recognises everything heard so far on the pool; one recognition at a time.
void NiloDictation::recognizeSoFar() {
    if (!listening_ || recognizing_ || !heard_) return;
    std::vector<float> samples;
    {
        const std::lock_guard lock(heard_->mutex);
        if (heard_->samples.size() == recognizedFrames_) return;
        samples = heard_->samples;
    }
    recognizedFrames_ = samples.size();
    recognizing_ = true;
    QPointer<NiloDictation> self(this);
    const std::int64_t generation = generation_;
    std::shared_ptr<Transcriber> transcriber = transcriber_;
    QThreadPool::globalInstance()->start([self, generation, transcriber, samples = std::move(samples)] {
        QString text;
        bool failed = false;
        try {
            QStringList words;
            for (const Transcript::Word& word : transcriber->recognize(samples, QStringLiteral("en-US"), {}, {}))
                words << word.text;
            text = words.join(u' ');
        } catch (const std::exception&) {
            failed = true;
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, text, failed] {
                if (!self) return;
                if (generation == self->generation_) self->recognizing_ = false;
                self->handleResult(text, failed, generation);
            },
            Qt::QueuedConnection);
    });
}

void NiloDictation::handleResult(const QString& text, bool isFinal, std::int64_t generation) {
    if (generation != generation_ || !listening_) return;
    if (!text.isEmpty()) {
        emit textChanged(*listening_, base_.isEmpty() ? text : base_ + u' ' + text);
        armSilence();
    }
    if (isFinal) stop();
}

} // namespace vistrel
