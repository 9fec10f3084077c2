#include "Vistrel/studio/tools/FollowEditor.h"
#include "Vistrel/studio/tools/SoundEffectsCard.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/tools/SoundPreviewPlayer.h"

#include <QHBoxLayout>

namespace vistrel {
namespace {

QString styleTitle(ClickSoundStyle style) {
    switch (style) {
    case ClickSoundStyle::soft:
        return SoundEffectsCard::tr("Soft");
    case ClickSoundStyle::crisp:
        return SoundEffectsCard::tr("Crisp");
    case ClickSoundStyle::mechanical:
        break;
    }
    return SoundEffectsCard::tr("Mechanical");
}

QList<VChipGrid::Option> styleOptions() {
    QList<VChipGrid::Option> options;
    for (const auto& entry : kEnumTexts<ClickSoundStyle>)
        options.append({static_cast<int>(entry.value), styleTitle(entry.value), std::nullopt});
    return options;
}

} // namespace

SoundEffectsCard::SoundEffectsCard(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    auto* content = new QWidget;
    auto* column = PanelParts::column(content, 10);
    QWidget* clicksRow = PanelParts::toggleRow(tr("Click sounds"), tr("A click sound at every click in the video"),
                                               clickSounds_, content);
    clickSounds_->setObjectName(QStringLiteral("studio.audio.clickSounds"));
    column->addWidget(clicksRow);
    clickStyle_ = new VChipGrid(styleOptions(), {}, 3, tr("Click sound"), content);
    clickStyle_->setObjectName(QStringLiteral("studio.audio.clickStyle"));
    column->addWidget(clickStyle_);
    QWidget* typingRow = PanelParts::toggleRow(
        tr("Typing sounds"), tr("A soft key sound whenever you typed during the recording"), typingSounds_, content);
    typingSounds_->setObjectName(QStringLiteral("studio.audio.typingSounds"));
    column->addWidget(typingRow);
    volumeRow_ = new QWidget(content);
    auto* row = new QHBoxLayout(volumeRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    volume_ = new VSlider(tr("Effects volume"), 0.55, 0, SoundPreviewPlayer::fullEffectsVolume, VSlider::percent,
                          volumeRow_);
    volume_->setObjectName(QStringLiteral("studio.audio.effectsVolume"));
    row->addWidget(volume_, 1);
    VButton::Options previewLook = VButton::panel();
    previewLook.symbol = QStringLiteral("speaker.wave.2");
    preview_ = new VButton(tr("Preview"), previewLook, volumeRow_);
    preview_->setObjectName(QStringLiteral("studio.audio.previewEffect"));
    row->addWidget(preview_, 0, Qt::AlignBottom);
    column->addWidget(volumeRow_);
    PanelParts::column(this)->addWidget(PanelParts::card(tr("Sound effects"), content, this));

    connect(clickSounds_, &QAbstractButton::clicked, this,
            [this](bool on) { model_.edits().setCursorClickSound(on, tr("Click sounds")); });
    connect(clickStyle_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        const auto style = static_cast<ClickSoundStyle>(value.toInt());
        model_.edits().editAudio(tr("Audio"), [style](AudioSettings& audio) { audio.clickStyle = style; });
    });
    connect(typingSounds_, &QAbstractButton::clicked, this, [this](bool on) {
        model_.edits().editAudio(tr("Audio"), [on](AudioSettings& audio) { audio.typingSounds = on; });
    });
    connect(volume_, &VSlider::valueEdited, this, [this](double volume) {
        model_.edits().editAudio(tr("Audio"), [volume](AudioSettings& audio) { audio.effectsVolume = volume; });
    });
    connect(preview_, &QAbstractButton::clicked, this, &SoundEffectsCard::preview);
    followEditor(this, model_, [this] { refresh(); });
}

void SoundEffectsCard::preview() {
    SoundPreviewPlayer* player = SoundPreviewPlayer::shared();
    if (!player) return;
    const Project& project = model_.document().project();
    player->previewEffect(previewedEffect(project), project.audio.effectsVolume);
}

ClickSound::Effect SoundEffectsCard::previewedEffect(const Project& project) {
    return project.look().cursor.clickSound ? ClickSound::Effect::click(project.audio.clickStyle)
                                            : ClickSound::Effect::key(0);
}

void SoundEffectsCard::refresh() {
    const Project& project = model_.document().project();
    const bool clicks = project.look().cursor.clickSound;
    clickSounds_->setChecked(clicks);
    clickStyle_->setVisible(clicks);
    clickStyle_->setSelection(static_cast<int>(project.audio.clickStyle));
    typingSounds_->setChecked(project.audio.typingSounds);
    volumeRow_->setVisible(clicks || project.audio.typingSounds);
    volume_->setValue(project.audio.effectsVolume);
}

} // namespace vistrel
