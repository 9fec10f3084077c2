#pragma once

#include "Vistrel/studio/assistant/StudioSuggestion.h"

#include <QWidget>

#include <optional>

namespace vistrel {

class EditorModel;
class NiloCard;
class StudioState;
class VButton;

// The stage's offer of a next step, on the stage's dark card with the reactor dot: the
// suggestion's sentence, its button (which asks the assistant for a preview) and "Not now". It
// has a suggestion only while there is one to offer and the assistant is free (no request worked
// on, no proposal waiting, the project editable); the stage shows it when it has one and nothing
// else holds the slot.
class SuggestionCard final : public QWidget {
    Q_OBJECT
public:
    SuggestionCard(EditorModel& model, StudioState& studio, QWidget* parent = nullptr);

    const std::optional<StudioSuggestion>& suggestion() const { return suggestion_; }
    NiloCard* card() const { return card_; }
    void refresh();

signals:
    // The suggestion came, went or changed (and with it the card's size).
    void resized();

private:
    EditorModel& model_;
    StudioState& studio_;
    std::optional<StudioSuggestion> suggestion_;
    NiloCard* card_;
    VButton* action_;
};

} // namespace vistrel
