#include "Vistrel/recording/hud/VoiceCommands.h"

#include "Vistrel/capture/MonoDownmix.h"
#include "Vistrel/support/LanguageNameText.h"

#include "Render/platform/PhraseRecognizer.h"
#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QThreadPool>

namespace vistrel {

const QStringList& VoiceCommands::phrases() {
    static const QStringList list{QStringLiteral("start recording"), QStringLiteral("start the recording"),
                                  QStringLiteral("stop recording"),  QStringLiteral("stop the recording"),
                                  QStringLiteral("pause"),           QStringLiteral("resume")};
    return list;
}

VoiceCommands::VoiceCommands(Services services, QObject* parent) : QObject(parent), s_(std::move(services)) {
    if (!s_.languageKnown)
        s_.languageKnown = [] {
            const QLocale::Language language = QLocale().language();
            return language == QLocale::English || language == QLocale::C;
        };
    enabled_ = s_.settings && s_.settings->flag(enabledKey) && s_.recognizer && s_.languageKnown();
    listenTimer_.setInterval(kListenEveryMs);
    connect(&listenTimer_, &QTimer::timeout, this, &VoiceCommands::listen);
}

VoiceCommands::~VoiceCommands() {
    if (stream_) stream_->stop();
}

void VoiceCommands::setProblem(std::optional<QString> problem) {
    problem_ = std::move(problem);
    emit changed();
}

void VoiceCommands::setEnabled(bool on) {
    problem_.reset();
    if (on && !s_.languageKnown())
        return setProblem(tr("Voice commands in %1 aren't available on this computer; they understand English only.")
                              .arg(languageNameText(QLocale().bcp47Name())));
    if (on && !s_.recognizer)
        return setProblem(tr("Voice commands need the English speech model (the “pocketsphinx-en-us” package)."));
    enabled_ = on;
    if (s_.settings) s_.settings->setText(enabledKey, on ? QStringLiteral("true") : QStringLiteral("false"));
    update();
    emit changed();
}

void VoiceCommands::setWanted(bool wanted) {
    if (wanted == wanted_) return;
    wanted_ = wanted;
    update();
}

void VoiceCommands::update() {
    if (wanted_ && enabled_) {
        if (!listening()) startListening();
    } else if (listening()) {
        stopListening();
    }
}

void VoiceCommands::startListening() {
    if (!s_.devices) return setProblem(tr("No microphone is available for voice commands."));
    std::optional<CaptureDeviceInfo> microphone;
    const std::optional<QString> chosen = s_.microphone ? s_.microphone() : std::nullopt;
    for (const CaptureDeviceInfo& device : s_.devices->devices(CaptureKind::microphone))
        if (chosen && device.id == *chosen) microphone = device;
    if (!microphone) microphone = s_.devices->defaultDevice(CaptureKind::microphone);
    if (!microphone) return setProblem(tr("No microphone is available for voice commands."));
    std::unique_ptr<CaptureStream> stream;
    try {
        stream = s_.devices->open(CaptureKind::microphone, *microphone);
    } catch (const UserFacingError& error) {
        return setProblem(tr("Couldn't listen: %1").arg(error.description()));
    }
    heard_ = std::make_shared<Heard>();
    CaptureStream::Callbacks callbacks;
    callbacks.audio = [heard = heard_](AudioSample sound) {
        const std::lock_guard lock(heard->mutex);
        appendMonoDownmix(sound, PhraseRecognizer::kSampleRate, heard->samples);
    };
    QPointer<VoiceCommands> self(this);
    const auto stopLater = [self] {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self] {
                if (self && self->listening()) self->stopListening();
            },
            Qt::QueuedConnection);
    };
    callbacks.failed = [stopLater](const QString&) { stopLater(); };
    callbacks.disconnected = stopLater;
    stream->start(std::move(callbacks));
    stream_ = std::move(stream);
    cutter_ = UtteranceCutter();
    ++generation_;
    problem_.reset();
    listenTimer_.start();
    emit changed();
}

void VoiceCommands::stopListening() {
    ++generation_;
    listenTimer_.stop();
    if (stream_) stream_->stop();
    stream_.reset();
    heard_.reset();
    emit changed();
}

void VoiceCommands::listen() {
    if (!heard_) return;
    std::vector<float> samples;
    {
        const std::lock_guard lock(heard_->mutex);
        samples.swap(heard_->samples);
    }
    for (std::vector<float>& utterance : cutter_.feed(samples)) recognize(std::move(utterance));
}

void VoiceCommands::recognize(std::vector<float> utterance) {
    QPointer<VoiceCommands> self(this);
    const std::int64_t generation = generation_;
    QThreadPool::globalInstance()->start(
        [self, generation, recognizer = s_.recognizer, utterance = std::move(utterance)] {
            const std::optional<QString> phrase = recognizer->recognize(utterance);
            if (!phrase) return;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, generation, text = *phrase] {
                    if (self && generation == self->generation_) self->hear(text);
                },
                Qt::QueuedConnection);
        });
}

std::optional<VoiceCommands::Command> VoiceCommands::match(const QString& transcript, int consumedWords) {
    static const QRegularExpression separators(QStringLiteral("[^\\p{L}]+"));
    const QStringList words = transcript.toLower().split(separators, Qt::SkipEmptyParts);
    if (consumedWords >= words.size()) return std::nullopt;
    const QString fresh = words.mid(consumedWords).join(u' ');
    const auto has = [&fresh](const char* phrase) { return fresh.contains(QLatin1String(phrase)); };
    if (has("start recording") || has("start the recording")) return Command::start;
    if (has("stop recording") || has("stop the recording")) return Command::stop;
    if (has("resume")) return Command::resume;
    if (has("pause")) return Command::pause;
    return std::nullopt;
}

void VoiceCommands::hear(const QString& transcript, const QDateTime& now) {
    const std::optional<Command> heard = match(transcript);
    if (!heard) return;
    if (lastCommand_ && lastCommand_->msecsTo(now) <= kDebounceMs) return;
    lastCommand_ = now;
    emit command(*heard);
}

} // namespace vistrel
