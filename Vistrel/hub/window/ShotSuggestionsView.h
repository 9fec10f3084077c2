#pragma once

#include "Vistrel/shotlibrary/ShotSuggestions.h"

#include <QWidget>

class QVBoxLayout;

namespace vistrel {

class HubModel;
class VButton;
class VLabel;

// The "Nilo suggests" strip of the Shots page: one card per suggestion with the button that
// carries it out (for a guide, the menu of projects whose guide takes the steps), and a line with the outcome of the last action, Undo while it can be undone
// and a button that dismisses the line. Nothing shows (and no room is taken) while there is
// neither a suggestion nor a message.
class ShotSuggestionsView : public QWidget {
    Q_OBJECT
public:
    explicit ShotSuggestionsView(HubModel& hub, QWidget* parent = nullptr);

    VLabel* message() const { return message_; }
    VButton* undoButton() const { return undo_; }

private:
    VButton* actionButton(const ShotSuggestions::Suggestion& suggestion, QWidget* card);
    void refresh();

    HubModel& hub_;
    QWidget* cards_;
    QWidget* messageRow_;
    VLabel* message_;
    VButton* undo_;
};

} // namespace vistrel
