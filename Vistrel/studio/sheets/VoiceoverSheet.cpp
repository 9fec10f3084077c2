#include "Vistrel/studio/sheets/VoiceoverSheet.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/exporting/ExportKit.h"
#include "Vistrel/shotlibrary/PrivateTempFolder.h"
#include "Vistrel/studio/tools/SoundPreviewPlayer.h"

#include "Render/platform/SpeechSynthesizer.h"
#include "VistrelCore/support/CancellationError.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDataStream>
#include <QFileInfo>
#include <QLocale>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSlider>
#include <QThreadPool>
#include <QUuid>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr int kSpeedSteps = 100;

// 16-bit mono WAV of 48 kHz samples, for the sample player.
QByteArray wav(const std::vector<float>& samples) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 data = quint32(samples.size() * 2);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + data);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(48000) << quint32(96000) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << data;
    for (const float s : samples) out << qint16(std::lround(std::clamp(std::isfinite(s) ? s : 0.0f, -1.0f, 1.0f) * 32767));
    return bytes;
}

QString failureText(const std::exception& error) {
    if (const auto* failure = dynamic_cast<const VoiceoverGenerator::Failure*>(&error)) return failure->description();
    return describe(error);
}

} // namespace

QString VoiceoverSheet::timeText(double seconds) {
    const qint64 s = std::isfinite(seconds) ? qint64(std::max(0.0, seconds)) : 0;
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString VoiceoverSheet::newFileName() {
    return QStringLiteral("voiceover-") + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8).toUpper() +
           QStringLiteral(".caf");
}

VoiceoverSheet::VoiceoverSheet(EditorModel& model, std::shared_ptr<SpeechSynthesizer> speech, QWidget* parent)
    : QDialog(parent), model_(model), speech_(std::move(speech)) {
    setObjectName(QStringLiteral("voiceover.sheet"));
    setWindowTitle(tr("AI voiceover"));
    setFixedWidth(640);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(22, 22, 22, 22);
    column->setSpacing(12);

    auto* header = new QWidget(this);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(8);
    auto* title = new VLabel(tr("AI voiceover"), {.size = 20, .weight = QFont::DemiBold}, header);
    title->setHeading(true);
    headerRow->addWidget(new SymbolView(QStringLiteral("waveform.badge.mic"), 18, VColor::text, header));
    headerRow->addWidget(title, 1);
    column->addWidget(header);
    column->addWidget(new VLabel(tr("Fix stumbles or reword lines, then a voice of this computer reads the script — "
                                    "each line at the moment you said it, sped up slightly if a line gets longer. Runs "
                                    "on this computer."),
                                 {.size = 13, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, this));

    auto* voiceRow = new QHBoxLayout();
    voiceRow->setSpacing(8);
    voiceRow->addWidget(new VLabel(tr("Voice"), {.size = 13}, this));
    voice_ = new QComboBox(this);
    voice_->setMaximumWidth(300);
    voice_->setAccessibleName(tr("Voice"));
    connect(voice_, &QComboBox::activated, this, [this](int index) { setVoice(voice_->itemData(index).toString()); });
    voiceRow->addWidget(voice_, 1);
    auto* hear = new VButton(QString(), VButton::Options{.kind = VButton::Kind::ghost, .size = VButton::Size::compact,
                                                          .symbol = QStringLiteral("speaker.wave.2")},
                             this);
    hear->setToolTip(tr("Hear this voice"));
    hear->setAccessibleName(tr("Hear this voice"));
    connect(hear, &QAbstractButton::clicked, this, &VoiceoverSheet::previewVoice);
    voiceRow->addWidget(hear);
    voiceRow->addStretch(1);
    voiceRow->addWidget(new VLabel(tr("Speed"), {.size = 13}, this));
    speed_ = new QSlider(Qt::Horizontal, this);
    speed_->setRange(int(kMinimumSpeed * kSpeedSteps), int(kMaximumSpeed * kSpeedSteps));
    speed_->setFixedWidth(120);
    speed_->setAccessibleName(tr("Speed"));
    connect(speed_, &QSlider::valueChanged, this, [this](int v) { setSpeed(double(v) / kSpeedSteps); });
    voiceRow->addWidget(speed_);
    column->addLayout(voiceRow);

    tip_ = new VLabel(tr("Tip: the voices of this computer come from espeak-ng and sound synthetic; short, plain lines "
                         "read best."),
                      {.size = 11, .color = VColor::muted, .overflow = VLabel::Overflow::wrap}, this);
    column->addWidget(tip_);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setMinimumHeight(280);
    scroll->setFrameShape(QFrame::NoFrame);
    lines_ = new QWidget(scroll);
    linesLayout_ = new QVBoxLayout(lines_);
    linesLayout_->setContentsMargins(0, 0, 0, 0);
    linesLayout_->setSpacing(6);
    scroll->setWidget(lines_);
    column->addWidget(scroll, 1);

    progressBox_ = new QWidget(this);
    auto* progressColumn = new QVBoxLayout(progressBox_);
    progressColumn->setContentsMargins(0, 0, 0, 0);
    progressColumn->setSpacing(6);
    progressColumn->addWidget(new VLabel(tr("Speaking the script…"), {.size = 13}, progressBox_));
    progress_ = new ExportProgressBar(0, progressBox_);
    progressColumn->addWidget(progress_);
    column->addWidget(progressBox_);

    auto* buttons = new QHBoxLayout();
    auto* reset = new VButton(tr("Reset to transcript"), VButton::Kind::ghost, this);
    connect(reset, &QAbstractButton::clicked, this, &VoiceoverSheet::resetToTranscript);
    buttons->addWidget(reset);
    buttons->addStretch(1);
    auto* cancelButton = new VButton(tr("Cancel"), VButton::Kind::ghost, this);
    connect(cancelButton, &QAbstractButton::clicked, this, &VoiceoverSheet::cancel);
    buttons->addWidget(cancelButton);
    generate_ = new VButton(tr("Generate voiceover"), VButton::Kind::primary, this);
    generate_->setObjectName(QStringLiteral("voiceover.generate"));
    connect(generate_, &QAbstractButton::clicked, this, &VoiceoverSheet::generate);
    buttons->addWidget(generate_);
    column->addLayout(buttons);

    loadScript();
}

VoiceoverSheet::~VoiceoverSheet() { stopGeneration(); }

void VoiceoverSheet::loadScript() {
    const Project& project = model_.document().project();
    if (project.voiceover)
        script_ = *project.voiceover;
    else if (project.transcript)
        script_ = VoiceoverScript(*project.transcript);
    loadVoices();
    rebuildLines();
}

void VoiceoverSheet::resetToTranscript() {
    const Project& project = model_.document().project();
    if (!project.transcript) return;
    script_ = VoiceoverScript(*project.transcript);
    loadVoices();
    rebuildLines();
}

void VoiceoverSheet::loadVoices() {
    voices_ = speech_ ? VoiceoverGenerator::voices(script_.language, *speech_) : std::vector<VoiceoverGenerator::Voice>{};
    const bool known = script_.voiceID && std::any_of(voices_.begin(), voices_.end(), [this](const auto& v) {
                           return v.id == *script_.voiceID;
                       });
    if (!known) script_.voiceID = voices_.empty() ? std::nullopt : std::optional(voices_.front().id);
    voice_->clear();
    for (const VoiceoverGenerator::Voice& v : voices_) voice_->addItem(v.name + QStringLiteral(" · ") + v.quality, v.id);
    refresh();
}

void VoiceoverSheet::setVoice(const QString& id) {
    script_.voiceID = id;
    refresh();
}

void VoiceoverSheet::setSpeed(double speed) {
    script_.speed = std::clamp(speed, kMinimumSpeed, kMaximumSpeed);
    speed_->setAccessibleDescription(QLocale().toString(script_.speed, 'f', 2) + QStringLiteral("×"));
}

void VoiceoverSheet::removeLine(qsizetype index) {
    if (index < 0 || index >= qsizetype(script_.lines.size())) return;
    script_.lines.erase(script_.lines.begin() + index);
    rebuildLines();
}

void VoiceoverSheet::setLineText(qsizetype index, const QString& text) {
    if (index < 0 || index >= qsizetype(script_.lines.size())) return;
    script_.lines[size_t(index)].text = text;
}

QStringList VoiceoverSheet::lineTimes() {
    const TimeMap map = model_.document().timeMap();
    QStringList out;
    for (const VoiceoverScript::Line& line : script_.lines) out.append(timeText(map.outputTime(line.start)));
    return out;
}

void VoiceoverSheet::rebuildLines() {
    while (QLayoutItem* item = linesLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QStringList times = lineTimes();
    for (qsizetype i = 0; i < qsizetype(script_.lines.size()); ++i) {
        auto* row = new QWidget(lines_);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        auto* time = new VLabel(times[i], {.size = 11, .color = VColor::muted, .family = ThemeFonts::Family::mono}, row);
        time->setFixedWidth(40);
        layout->addWidget(time, 0, Qt::AlignTop);
        auto* text = new QLineEdit(script_.lines[size_t(i)].text, row);
        text->setPlaceholderText(tr("Line"));
        text->setAccessibleName(tr("Line at %1").arg(times[i]));
        connect(text, &QLineEdit::textEdited, this, [this, i](const QString& t) { setLineText(i, t); });
        layout->addWidget(text, 1);
        auto* jumpButton = new VButton(QString(), VButton::Options{.kind = VButton::Kind::ghost, .size = VButton::Size::compact,
                                                                    .symbol = QStringLiteral("play.circle")},
                                       row);
        jumpButton->setToolTip(tr("Jump to this line"));
        jumpButton->setAccessibleName(tr("Jump to this line"));
        connect(jumpButton, &QAbstractButton::clicked, this, [this, i] { jump(i); });
        layout->addWidget(jumpButton, 0, Qt::AlignTop);
        auto* remove = new VButton(QString(), VButton::Options{.kind = VButton::Kind::ghost, .size = VButton::Size::compact,
                                                                .symbol = QStringLiteral("trash")},
                                   row);
        remove->setToolTip(tr("Delete this line"));
        remove->setAccessibleName(tr("Delete this line"));
        connect(remove, &QAbstractButton::clicked, this, [this, i] { removeLine(i); });
        layout->addWidget(remove, 0, Qt::AlignTop);
        linesLayout_->addWidget(row);
    }
    linesLayout_->addStretch(1);
    refresh();
}

void VoiceoverSheet::refresh() {
    const int index = script_.voiceID ? voice_->findData(*script_.voiceID) : -1;
    voice_->setCurrentIndex(index);
    const QSignalBlocker block(speed_);
    speed_->setValue(int(std::lround(script_.speed * kSpeedSteps)));
    speed_->setAccessibleDescription(QLocale().toString(script_.speed, 'f', 2) + QStringLiteral("×"));
    tip_->setVisible(std::all_of(voices_.begin(), voices_.end(),
                                 [](const VoiceoverGenerator::Voice& v) { return v.quality == QStringLiteral("Standard"); }));
    progressBox_->setVisible(generating());
    generate_->setEnabled(!generating() && !script_.lines.empty());
}

void VoiceoverSheet::jump(qsizetype index) {
    if (index < 0 || index >= qsizetype(script_.lines.size())) return;
    model_.playback().seek(model_.document().timeMap().outputTime(script_.lines[size_t(index)].start));
}

void VoiceoverSheet::previewVoice() {
    SoundPreviewPlayer* player = SoundPreviewPlayer::shared();
    if (!speech_ || !player) return;
    const QString text = script_.lines.empty() ? sampleText : script_.lines.front().text;
    const double wpm = speech_->defaultWordsPerMinute() * script_.speed;
    QPointer<VoiceoverSheet> self(this);
    QThreadPool::globalInstance()->start([self, text, voice = script_.voiceID, wpm, speech = speech_] {
        std::vector<float> samples;
        try {
            samples = VoiceoverGenerator::speak(text, voice, wpm, *speech);
        } catch (const std::exception&) {
            return; // no sample: the voice stays as it is
        }
        const QString file = PrivateTempFolder::writeFile(PrivateTempFolder::folder(QStringLiteral("voice-sample")),
                                                          QStringLiteral("sample.wav"), wav(samples));
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, file] {
                if (self && !file.isEmpty())
                    if (SoundPreviewPlayer* p = SoundPreviewPlayer::shared()) p->play(file, 1);
            },
            Qt::QueuedConnection);
    });
}

void VoiceoverSheet::generate() {
    if (generating() || script_.lines.empty()) return;
    if (const std::optional<QString> reason = model_.document().editingBlockedReason()) {
        model_.session().setMessage(reason);
        return;
    }
    stop_ = std::make_shared<std::stop_source>();
    progress_->setValue(0);
    refresh();
    const QString file = model_.document().package().fileURL(newFileName());
    QPointer<VoiceoverSheet> self(this);
    QThreadPool::globalInstance()->start([self, file, script = script_, duration = model_.document().project().sourceDuration,
                                          speech = speech_, stop = stop_] {
        std::optional<QString> failure;
        bool cancelled = false;
        try {
            if (!speech) throw SpeechSynthesizer::Failure(tr("Speech isn't installed on this computer."));
            VoiceoverGenerator::render(
                script, duration, file, *speech,
                [self](double v) {
                    QMetaObject::invokeMethod(
                        QCoreApplication::instance(),
                        [self, v] {
                            if (self && self->progress_) self->progress_->setValue(v);
                        },
                        Qt::QueuedConnection);
                },
                stop->get_token());
            cancelled = stop->stop_requested();
        } catch (const CancellationError&) {
            cancelled = true;
        } catch (const std::exception& error) {
            failure = failureText(error);
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, file, failure, cancelled] {
                if (!self) {
                    QFile::remove(file); // the sheet closed: nothing takes the file
                    return;
                }
                self->finish(file, failure, cancelled);
            },
            Qt::QueuedConnection);
    });
}

void VoiceoverSheet::finish(const QString& file, std::optional<QString> failure, bool cancelled) {
    const VoiceoverScript rendered = script_;
    const bool wasCancelled = cancelled || !stop_ || stop_->stop_requested();
    stop_.reset();
    bool applied = false;
    if (!failure && !wasCancelled) {
        if (const std::optional<QString> reason = model_.document().editingBlockedReason()) {
            // The project could not take the voiceover (moved to the Trash, opened elsewhere):
            // its reason stays, and the file nothing points at goes.
            model_.session().setMessage(reason);
        } else {
            const QString name = QFileInfo(file).fileName();
            applied = model_.document().edit(tr("AI voiceover"), [&](Project& project) {
                project.voiceover = rendered;
                project.media.voiceover = name;
                project.audio.useVoiceover = true;
            });
            if (applied)
                model_.session().setMessage(
                    tr("Voiceover ready — it now replaces your microphone. Switch back in the Audio tab."));
        }
    } else if (failure) {
        model_.session().setMessage(tr("Couldn't create the voiceover: %1").arg(*failure));
    }
    if (!applied) QFile::remove(file);
    refresh();
    emit generationEnded(applied);
    if (applied) accept();
}

void VoiceoverSheet::stopGeneration() {
    if (stop_) stop_->request_stop();
}

void VoiceoverSheet::cancel() {
    stopGeneration();
    reject();
}

void VoiceoverSheet::reject() {
    stopGeneration();
    QDialog::reject();
}

void VoiceoverSheet::closeEvent(QCloseEvent* event) {
    stopGeneration();
    QDialog::closeEvent(event);
}

} // namespace vistrel
