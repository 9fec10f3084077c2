#pragma once

#include <QString>

namespace vistrel {

class EditorModel;

// The texts the top bar hands to the editor title: the duration and save state line, its longer
// tooltip, and the save state that colours the title's dot.
namespace TopBarTexts {

enum class SaveState { saved, saving, failed, readOnly };

// What the texts are made from, read from the editor model on every redraw.
struct Inputs {
    double durationSeconds = 0;
    bool editingBlocked = false;
    bool saveFailed = false;
    bool dirty = false;
    bool recovered = false;
    QString projectName;
    QString displayName;
    QString sourceDescription;
};

Inputs read(EditorModel& model);
// Whole minutes and seconds, "%d:%02d", no hours field; not finite or negative counts as 0.
QString durationText(double seconds);
SaveState saveState(const Inputs& inputs);
QString saveText(SaveState state);
// Duration · save text [· "Recovered after a crash"] [· project name when the title differs].
QString subtitle(const Inputs& inputs);
// The subtitle and what the project captured, leaving out whichever is empty.
QString detail(const Inputs& inputs);

} // namespace TopBarTexts

} // namespace vistrel
