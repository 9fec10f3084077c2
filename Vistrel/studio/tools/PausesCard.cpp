#include "Vistrel/studio/tools/FollowEditor.h"
#include "Vistrel/studio/tools/PausesCard.h"

#include "Vistrel/brands/CatalogNames.h"

#include "Vistrel/design/controls/PanelParts.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/editor/DurationLabel.h"
#include "Vistrel/editor/EditorModel.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

namespace vistrel {
namespace {

constexpr std::array allPresets = {PausePreset::gentle, PausePreset::normal, PausePreset::tight};

QList<VChipGrid::Option> presetOptions() {
    QList<VChipGrid::Option> options;
    for (PausePreset preset : allPresets)
        options.append({static_cast<int>(preset), CatalogNames::localizedName(preset), std::nullopt});
    return options;
}

} // namespace

PausesCard::PausesCard(EditorModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    auto* content = new QWidget;
    auto* column = PanelParts::column(content, 8);
    presets_ = new VChipGrid(presetOptions(), static_cast<int>(preset_), 3, tr("Pauses"), content);
    presets_->setObjectName(QStringLiteral("cut.pausePreset"));
    column->addWidget(presets_);
    presetHint_ = PanelParts::hint({}, content);
    column->addWidget(presetHint_);
    summary_ = new VLabel({}, {.size = 13, .weight = QFont::DemiBold, .color = VColor::coral}, content);
    summary_->setObjectName(QStringLiteral("cut.pauseSummary"));
    column->addWidget(summary_);
    skipped_ = PanelParts::hint({}, content);
    skipped_->setObjectName(QStringLiteral("cut.pausesSkipped"));
    column->addWidget(skipped_);
    fromAudio_ = PanelParts::hint(tr("Found in the narration's audio levels (there's no transcript)."), content);
    column->addWidget(fromAudio_);
    proposalButtons_ = new QWidget(content);
    auto* row = new QHBoxLayout(proposalButtons_);
    row->setContentsMargins(0, 0, 0, 0);
    remove_ = new VButton(tr("Remove"), VButton::panel(VButton::Kind::prominent, VButton::Width::full), proposalButtons_);
    remove_->setObjectName(QStringLiteral("cut.removePauses"));
    cancel_ = new VButton(tr("Cancel"), VButton::panel(VButton::Kind::ghost, VButton::Width::full), proposalButtons_);
    cancel_->setObjectName(QStringLiteral("cut.cancelPauses"));
    row->addWidget(remove_);
    row->addWidget(cancel_);
    column->addWidget(proposalButtons_);
    find_ = new VButton(tr("Find pauses"), VButton::panel(VButton::Kind::ghost, VButton::Width::full), content);
    find_->setObjectName(QStringLiteral("cut.findPauses"));
    column->addWidget(find_);
    PanelParts::column(this)->addWidget(PanelParts::card(tr("Pauses"), content, this));

    connect(presets_, &VChipGrid::chosen, this, [this](const QVariant& value) {
        preset_ = static_cast<PausePreset>(value.toInt());
        presets_->setSelection(value);
        if (model_.session().pauseProposal())
            model_.timeline().findPauses(preset_);
        else
            refresh();
    });
    connect(find_, &QAbstractButton::clicked, this, [this] { model_.timeline().findPauses(preset_); });
    connect(remove_, &QAbstractButton::clicked, this, [this] { model_.timeline().removePauses(); });
    connect(cancel_, &QAbstractButton::clicked, this, [this] { model_.session().setPauseProposal(std::nullopt); });
    followEditor(this, model_, [this] { refresh(); });
}

void PausesCard::refresh() {
    const auto seconds = [](double value) { return secondsText(value); };
    presetHint_->setText(
        tr("%1 removes pauses over %2 and keeps %3. You see them in red before anything is removed.")
            .arg(CatalogNames::localizedName(preset_), seconds(minimumPause(preset_)),
                 seconds(margin(preset_))));
    const std::optional<PauseProposal>& proposal = model_.session().pauseProposal();
    const bool shown = proposal.has_value();
    summary_->setVisible(shown);
    proposalButtons_->setVisible(shown);
    find_->setVisible(!shown);
    skipped_->setVisible(shown && proposal->skippedForActivity > 0);
    fromAudio_->setVisible(shown && !proposal->fromTranscript);
    if (!shown) return;
    double total = 0;
    for (const TimeRange& range : proposal->ranges)
        total += range.end - range.start;
    summary_->setText(tr("%n pauses", nullptr, static_cast<int>(proposal->ranges.size())) + QStringLiteral(" · ") +
                      tr("%1 in total").arg(durationLabel(total)));
    skipped_->setText(tr("Skipped %1 where you were clicking or typing.").arg(proposal->skippedForActivity));
}

} // namespace vistrel
