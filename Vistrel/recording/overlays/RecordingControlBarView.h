#pragma once

// The classic control bar's content: while a take records, a red dot (amber while paused), the
// elapsed time, and buttons to pause or resume, restart, discard and stop; while it is being
// saved, a spinner and "Saving your recording…". Below that row, when there is something to say,
// the bar grows a second part: the warning that the take could not keep up, and the script that
// drives the take with its Stop script button. It follows the recorder's published state and
// acts on it only through its commands.

#include "Vistrel/recording/RecordingController.h"
#include "Vistrel/recording/overlays/FloatingPanel.h"
#include "Vistrel/recording/overlays/TakeNotes.h"
#include "Vistrel/services/HotKeys.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QStackedLayout;

namespace vistrel {

class ScriptRunner;
class VLabel;

class RecordingControlBarView : public QWidget {
    Q_OBJECT
public:
    // The display text of a hot key's binding, "—" when it has none.
    using ShortcutLabel = std::function<QString(HotKeys::Action)>;

    // The height of the controls' row; the bar is this tall while it has nothing more to say.
    static constexpr int kHeight = int(FloatingPanel::kCapsuleHeight);

    // `scripts` may be none (no script ever drives a take).
    RecordingControlBarView(RecordingController& recorder, ShortcutLabel shortcutLabel, ScriptRunner* scripts,
                            QWidget* parent = nullptr);

    // Whether the part below the controls shows (a warning or a running script).
    bool showsNotes() const;
    // The height the bar needs at `width`.
    int heightFor(int width) const;

    QAbstractButton* pauseButton() const { return pause_; }
    QAbstractButton* restartButton() const { return restart_; }
    QAbstractButton* discardButton() const { return discard_; }
    QAbstractButton* stopButton() const { return stop_; }
    QWidget* timeLabel() const { return time_; }
    bool showsSavingRow() const;
    // The keep-up warning as shown; empty without one.
    QString warningText() const;
    QAbstractButton* stopScriptButton() const { return stopScript_; }

signals:
    // The notes part appeared, changed or went: the bar's size follows.
    void notesChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void refreshNotes();

    RecordingController& recorder_;
    ShortcutLabel shortcutLabel_;
    QStackedLayout* rows_;
    QWidget* dot_;
    QWidget* time_;
    QAbstractButton* pause_;
    QAbstractButton* restart_;
    QAbstractButton* discard_;
    QAbstractButton* stop_;
    QPointer<ScriptRunner> scripts_;
    QWidget* notes_;
    VLabel* warning_;
    QWidget* scriptRow_;
    VLabel* scriptName_;
    QAbstractButton* stopScript_;
    // What the notes show; the first refresh shows them as they are.
    std::optional<TakeNotes> shownNotes_;
};

} // namespace vistrel
