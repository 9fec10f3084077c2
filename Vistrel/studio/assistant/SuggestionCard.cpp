#include "Vistrel/studio/assistant/SuggestionCard.h"

#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/stage/NiloCard.h"
#include "Vistrel/studio/state/StudioState.h"

#include <QVBoxLayout>

namespace vistrel {

SuggestionCard::SuggestionCard(EditorModel& model, StudioState& studio, QWidget* parent)
    : QWidget(parent), model_(model), studio_(studio) {
    setObjectName(QStringLiteral("studio.suggestion"));
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    card_ = new NiloCard(this);
    fill->addWidget(card_);
    action_ = card_->addButton(QString(), NiloCard::Role::go, QStringLiteral("studio.suggestion.go"));
    VButton* notNow = card_->addButton(tr("Not now"), NiloCard::Role::dismiss, QStringLiteral("studio.suggestion.dismiss"));
    connect(action_, &QAbstractButton::clicked, this, [this] {
        if (suggestion_) studio_.assistant().accept(*suggestion_, model_);
    });
    connect(notNow, &QAbstractButton::clicked, this, [this] {
        if (suggestion_) studio_.assistant().dismissSuggestion(suggestion_->id);
    });
    connect(&model_.document(), &EditorDocument::projectChanged, this, &SuggestionCard::refresh);
    connect(&model_.clearance(), &CameraClearanceCheck::changed, this, &SuggestionCard::refresh);
    connect(&model_.sync(), &PackageSync::stateChanged, this, &SuggestionCard::refresh);
    connect(&studio_.assistant(), &NiloAssistant::changed, this, &SuggestionCard::refresh);
    // Hidden until the stage finds it has something to offer: a child left to show with its
    // parent would show blank.
    hide();
    refresh();
}

void SuggestionCard::refresh() {
    NiloAssistant& assistant = studio_.assistant();
    const bool busy = assistant.working() || assistant.pending() || model_.document().editingBlocked();
    const std::optional<StudioSuggestion> next = busy ? std::nullopt : assistant.currentSuggestion(model_);
    if (next == suggestion_) return;
    suggestion_ = next;
    if (next) {
        card_->setText(next->text);
        action_->setText(next->actionTitle);
        action_->setToolTip(tr("Ask Nilo: “%1”. You'll see a preview first.").arg(next->request));
    }
    emit resized();
}

} // namespace vistrel
