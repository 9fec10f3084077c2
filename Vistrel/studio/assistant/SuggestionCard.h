#pragma once

#include "Vistrel/studio/assistant/StudioSuggestion.h"

#include <QWidget>

#include <optional>

namespace vistrel {

class EditorModel;
class StudioState;
class VButton;
class VLabel;

// The stage's offer of a next step: the suggestion's sentence, its button (which asks the
// assistant for a preview) and "Not now". Hidden while there is nothing to offer, a request is
// worked on or a proposal waits.
class SuggestionCard final : public QWidget {
    Q_OBJECT
public:
    SuggestionCard(EditorModel& model, StudioState& studio, QWidget* parent = nullptr);

    const std::optional<StudioSuggestion>& suggestion() const { return suggestion_; }
    void refresh();

signals:
    // The card appeared, went or changed its size.
    void resized();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    EditorModel& model_;
    StudioState& studio_;
    std::optional<StudioSuggestion> suggestion_;
    VLabel* text_;
    VButton* action_;
};

} // namespace vistrel
