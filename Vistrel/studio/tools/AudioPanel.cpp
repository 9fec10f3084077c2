#include "Vistrel/studio/tools/AudioPanel.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VPanelHeader.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/design/symbols/SymbolView.h"
#include "Vistrel/design/theme/ThemedFileDialog.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/jobs/VoiceEnhancementJob.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/state/StudioTool.h"
#include "Vistrel/studio/tools/AudioTracksStatus.h"
#include "Vistrel/studio/tools/BuiltInTracksMenu.h"
#include "Vistrel/studio/tools/FollowEditor.h"
#include "Vistrel/studio/tools/SoundEffectsCard.h"

#include <QHBoxLayout>

namespace vistrel {
namespace {

VToggle* rowToggle(const QString& title, const char* name, QWidget* parent) {
    auto* toggle = new VToggle(title, {.label = VToggle::Label::row}, parent);
    toggle->setObjectName(QString::fromLatin1(name));
    return toggle;
}

VButton* panelButton(const QString& title, const char* symbol, const char* name, QWidget* parent) {
    VButton::Options look = VButton::panel();
    look.symbol = QString::fromLatin1(symbol);
    auto* button = new VButton(title, look, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

AudioPanel::AudioPanel(EditorModel& model, StudioState* studio, QWidget* parent)
    : QWidget(parent), model_(model), studio_(studio) {
    setObjectName(QStringLiteral("studio.tool.panel.audio"));
    auto* column = PanelParts::column(this, 10);
    column->addWidget(new VPanelHeader(StudioTools::title(StudioTool::audio), StudioTools::icon(StudioTool::audio),
                                       nullptr, this));
    status_ = new AudioTracksStatus(model_);
    column->addWidget(PanelParts::card(std::nullopt, status_, this));
    column->addWidget(microphoneCard());

    systemVolume_ = new VSlider(tr("Volume"), 1, 0, 2, VSlider::percent);
    systemVolume_->setObjectName(QStringLiteral("studio.audio.systemVolume"));
    connect(systemVolume_, &VSlider::valueEdited, this, [this](double volume) {
        model_.edits().editAudio(tr("Audio"), [volume](AudioSettings& audio) { audio.systemVolume = volume; });
    });
    column->addWidget(PanelParts::card(tr("System audio"), systemVolume_, this));

    column->addWidget(new SoundEffectsCard(model_, this));
    column->addWidget(musicCard());
    column->addWidget(voiceoverCard());

    followEditor(this, model_, [this] { refresh(); });
    connect(&model_.jobs(), &JobManager::busyChanged, this, &AudioPanel::refresh);
}

QWidget* AudioPanel::microphoneCard() {
    auto* content = new QWidget;
    auto* column = PanelParts::column(content, 10);
    micVolume_ = new VSlider(tr("Volume"), 1, 0, 2, VSlider::percent, content);
    micVolume_->setObjectName(QStringLiteral("studio.audio.micVolume"));
    column->addWidget(micVolume_);
    useEnhanced_ = rowToggle(tr("Clean up and level voice"), "studio.audio.useEnhancedMic", content);
    column->addWidget(useEnhanced_);
    cleanUp_ = panelButton(tr("Clean up and level voice"), "wand.and.stars", "studio.audio.enhanceVoice", content);
    column->addWidget(cleanUp_, 0, Qt::AlignLeft);
    cleanUpHint_ = PanelParts::hint(tr("Removes rumble, evens out volume and adds clarity, on this computer."), content);
    column->addWidget(cleanUpHint_);

    connect(micVolume_, &VSlider::valueEdited, this, [this](double volume) {
        model_.edits().editAudio(tr("Audio"), [volume](AudioSettings& audio) { audio.micVolume = volume; });
    });
    connect(useEnhanced_, &QAbstractButton::clicked, this, [this](bool on) {
        model_.edits().editAudio(tr("Audio"), [on](AudioSettings& audio) { audio.useEnhancedMic = on; });
    });
    connect(cleanUp_, &QAbstractButton::clicked, this,
            [this] { VoiceEnhancementJob::start(model_, VoiceEnhancementJob::Run::requested); });
    return PanelParts::card(tr("Microphone"), content, this);
}

QWidget* AudioPanel::musicCard() {
    auto* content = new QWidget;
    auto* column = PanelParts::column(content, 10);
    musicRow_ = new QWidget(content);
    auto* row = new QHBoxLayout(musicRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(new SymbolView(QStringLiteral("music.note"), 14, VColor::muted, musicRow_), 0, Qt::AlignVCenter);
    musicName_ = new VLabel(QString(), {.size = 12}, musicRow_);
    musicName_->setObjectName(QStringLiteral("studio.audio.musicName"));
    row->addWidget(musicName_, 1, Qt::AlignVCenter);
    removeMusic_ = new VButton(tr("Remove"), VButton::panel(), musicRow_);
    removeMusic_->setObjectName(QStringLiteral("studio.audio.removeMusic"));
    row->addWidget(removeMusic_);
    column->addWidget(musicRow_);
    musicVolume_ = new VSlider(tr("Music volume"), 0.25, 0, 1, VSlider::percent, content);
    musicVolume_->setObjectName(QStringLiteral("studio.audio.musicVolume"));
    column->addWidget(musicVolume_);
    duck_ = rowToggle(tr("Lower music under voice"), "studio.audio.duckMusic", content);
    column->addWidget(duck_);
    // A file of the user's and the tracks that ship side by side; the menu stays once there is music.
    auto* sources = new QHBoxLayout;
    sources->setSpacing(6);
    chooseMusic_ = panelButton(tr("Choose a track\u2026"), "music.note.list", "studio.audio.chooseMusic", content);
    sources->addWidget(chooseMusic_);
    sources->addStretch(1);
    column->addLayout(sources);
    if (const std::vector<QString> tracks = BuiltInTracksMenu::tracks(); !tracks.empty()) {
        builtInTracks_ = new BuiltInTracksMenu(tracks, content);
        sources->insertWidget(1, builtInTracks_);
        connect(builtInTracks_, &BuiltInTracksMenu::picked, this,
                [this](const QString& track) { model_.media().setMusic(track); });
    }

    connect(removeMusic_, &QAbstractButton::clicked, this, [this] { model_.media().setMusic(std::nullopt); });
    connect(musicVolume_, &VSlider::valueEdited, this, [this](double volume) {
        model_.edits().editAudio(tr("Audio"), [volume](AudioSettings& audio) { audio.musicVolume = volume; });
    });
    connect(duck_, &QAbstractButton::clicked, this, [this](bool on) {
        model_.edits().editAudio(tr("Audio"), [on](AudioSettings& audio) { audio.duckMusic = on; });
    });
    connect(chooseMusic_, &QAbstractButton::clicked, this, &AudioPanel::chooseMusic);
    return PanelParts::card(tr("Music"), content, this);
}

// The card is always there, with the switch between a voiceover already made and the microphone,
// and the button to the voiceover sheet once there is a transcript to make its script from.
QWidget* AudioPanel::voiceoverCard() {
    auto* content = new QWidget;
    auto* column = PanelParts::column(content, 10);
    useVoiceover_ = rowToggle(tr("Use the AI voiceover"), "studio.audio.useVoiceover", content);
    column->addWidget(useVoiceover_);
    transcribeFirst_ = PanelParts::hint(
        tr("Transcribe first (Captions), then edit the script and generate a clean voiceover."), content);
    column->addWidget(transcribeFirst_);
    revoiceHint_ = PanelParts::hint(tr("Re-voice from an edited script, on this computer."), content);
    column->addWidget(revoiceHint_);
    generateVoiceover_ = panelButton(QString(), "waveform.badge.mic", "studio.audio.voiceover", content);
    column->addWidget(generateVoiceover_, 0, Qt::AlignLeft);
    connect(generateVoiceover_, &QAbstractButton::clicked, this, [this] {
        if (studio_) studio_->setSheet(StudioSheet::voiceover);
    });
    connect(useVoiceover_, &QAbstractButton::clicked, this, [this](bool on) {
        model_.edits().editAudio(tr("Audio"), [on](AudioSettings& audio) { audio.useVoiceover = on; });
    });
    voiceover_ = PanelParts::card(tr("AI voiceover"), content, this);
    return voiceover_;
}

void AudioPanel::chooseMusic() {
    const QString file = ThemedFileDialog::openFileName(
        this, tr("Choose a track"), QString(),
        tr("Audio files (*.m4a *.mp3 *.aac *.caf *.wav *.aif *.aiff *.flac *.ogg *.oga *.opus)"));
    if (!file.isEmpty()) model_.media().setMusic(file);
}

void AudioPanel::refresh() {
    const Project& project = model_.document().project();
    const AudioSettings& audio = project.audio;
    const bool busy = model_.jobs().busy().has_value();
    micVolume_->setValue(audio.micVolume);
    const bool microphone = project.media.microphone.has_value();
    const bool enhanced = project.media.microphoneEnhanced.has_value();
    useEnhanced_->setVisible(microphone && enhanced);
    useEnhanced_->setChecked(audio.useEnhancedMic);
    cleanUp_->setVisible(microphone && !enhanced);
    cleanUp_->setEnabled(!busy);
    cleanUpHint_->setVisible(microphone && !enhanced);
    systemVolume_->setValue(audio.systemVolume);

    const bool music = project.media.music.has_value();
    musicRow_->setVisible(music);
    musicName_->setText(project.media.music.value_or(QString()));
    musicVolume_->setVisible(music);
    musicVolume_->setValue(audio.musicVolume);
    duck_->setVisible(music);
    duck_->setChecked(audio.duckMusic);
    chooseMusic_->setVisible(!music);

    const bool voiceover = project.media.voiceover.has_value();
    useVoiceover_->setVisible(voiceover);
    useVoiceover_->setChecked(audio.useVoiceover);
    const bool transcribed = project.transcript.has_value();
    transcribeFirst_->setVisible(!transcribed);
    revoiceHint_->setVisible(transcribed);
    const QString generate = voiceover ? tr("Edit voiceover…") : tr("Edit script and generate…");
    generateVoiceover_->setText(generate);
    generateVoiceover_->setAccessibleName(generate);
    generateVoiceover_->setToolTip(tr("Edit the script from the transcript and speak it with a voice of this computer"));
    generateVoiceover_->setVisible(transcribed && studio_ != nullptr);
}

} // namespace vistrel
