#pragma once

#include "Vistrel/studio/assistant/NiloEntry.h"

#include <QWidget>

namespace vistrel {

class EditorModel;
class NiloAssistant;

// One request of the assistant's history: the user's words on the right, and under them a card
// that follows the request through its life (making a plan, the steps revealed with a status
// each, notes, the preview legend, the result) with the actions that fit the moment: Apply,
// Adjust, Cancel and "Always do this after recording" for a proposal, Undo while its edit is the
// newest one. It keeps no state: setEntry() redraws it from the entry.
class NiloEntryView final : public QWidget {
    Q_OBJECT
public:
    NiloEntryView(const NiloEntry& entry, EditorModel& model, NiloAssistant& assistant, QWidget* parent = nullptr);

    const NiloEntry& entry() const { return entry_; }
    void setEntry(const NiloEntry& entry);

    // The header of the card, before it is shown in capitals.
    static QString header(const NiloEntry& entry);
    // The symbol and words of a step's status icon.
    struct StatusMark {
        QString symbol;
        QString text;
        enum class Tone { muted, gold, coral } tone = Tone::muted;
    };
    static StatusMark statusMark(const NiloEntry& entry, std::size_t step);
    // Who planned it, as the card's badge says: "Planned by <model> on this computer" or
    // "Nilo's built-in rules".
    static QString plannerText(const NiloEntry& entry);

private:
    void rebuild();

    NiloEntry entry_;
    EditorModel& model_;
    NiloAssistant& assistant_;
};

} // namespace vistrel
