#pragma once

#include "Vistrel/studio/assistant/NiloAlwaysRule.h"

#include <QObject>
#include <QPointer>

#include <vector>

namespace vistrel {

class EditorModel;
class NiloAssistant;
class StudioState;

// Runs the enabled standing rules once on a take that was just recorded: it waits (up to 120 s)
// until the editor has no job and the assistant no request, then applies each rule without a
// preview as its own tagged undo step with its own history entry, and shows the assistant tab.
// Owned by the assistant, so a closing window stops it. Main thread only.
class NiloAlwaysRun final : public QObject {
    Q_OBJECT
public:
    static constexpr int idleChecks = 600;
    static constexpr int idleCheckMs = 200;

    // Starts the run; nothing happens when no rule is enabled or the editor refuses edits.
    static void start(StudioState& studio, EditorModel& model);

private:
    NiloAlwaysRun(StudioState& studio, EditorModel& model, std::vector<NiloAlwaysRule> rules);
    void waitForIdle(int checksLeft);
    bool idle() const;
    void runNext();
    void finish();

    StudioState& studio_;
    QPointer<EditorModel> model_;
    std::vector<NiloAlwaysRule> rules_;
    std::size_t next_ = 0;
};

} // namespace vistrel
