#pragma once

// The recording pill: the glass capsule that runs a take once the HUD has collapsed into it. It
// shows the pulsing record dot, "● REC" (or "● GIF" for a GIF take) and the time (counting down
// for a take with a limit), the microphone's level, and pause or resume, notes, discard (after "DISCARD?",
// which closes by itself after 4 s) and STOP; while the take is saved, only
// "SAVING YOUR RECORDING…". Below its row, when there is something to say, it grows the take's
// notes: the warning that the take could not keep up, and the running script with STOP SCRIPT.
// Its context menu restarts the take. It reads everything from the
// recorder and acts only through the take commands.

#include "Vistrel/recording/RecordingController.h"
#include "Vistrel/recording/overlays/TakeNotes.h"
#include "Vistrel/services/HotKeys.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class QStackedLayout;

namespace vistrel {

class HUDButton;
class LevelArc;
class MiniReactor;
class ScriptRunner;
class VLabel;

class RecordingPill : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kSize{440, 56};
    static constexpr int kConfirmMs = 4000;
    // The notes' texts start under the status block's.
    static constexpr int kNotesInset = 68;
    using ShortcutLabel = std::function<QString(HotKeys::Action)>;

    // `scripts` may be none (no script ever drives a take).
    RecordingPill(RecordingController& recorder, ShortcutLabel shortcutLabel, ScriptRunner* scripts = nullptr,
                  QWidget* parent = nullptr);

    // "00:59", "59:59", "1:00:00": negative reads 0, the fraction is dropped.
    static QString timeText(double seconds);

    HUDButton* pauseButton() const { return pause_; }
    HUDButton* notesButton() const { return notes_; }
    HUDButton* discardButton() const { return discard_; }
    HUDButton* stopButton() const { return stop_; }
    HUDButton* confirmYes() const { return yes_; }
    HUDButton* confirmNo() const { return no_; }
    bool confirmsDiscard() const { return confirming_; }
    bool showsSavingRow() const;
    // Whether the part below the row shows (a keep-up warning or a running script).
    bool showsNotes() const;
    // The keep-up warning as shown; empty without one.
    QString warningText() const;
    HUDButton* stopScriptButton() const { return stopScript_; }
    QString stateText() const;
    QString time() const;

signals:
    // The part below the row appeared, changed or went: the pill's height follows.
    void notesChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void refresh();
    void buildNotes();
    void refreshNotes();
    void askDiscard();
    void setConfirming(bool confirming);
    QString label(HotKeys::Action action) const;

    RecordingController& recorder_;
    ShortcutLabel shortcutLabel_;
    QStackedLayout* rows_;
    MiniReactor* dot_;
    VLabel* state_;
    VLabel* time_;
    LevelArc* meter_;
    QWidget* controls_;
    QWidget* confirm_;
    HUDButton* pause_;
    HUDButton* notes_;
    HUDButton* discard_;
    HUDButton* stop_;
    HUDButton* yes_;
    HUDButton* no_;
    QPointer<ScriptRunner> scripts_;
    QWidget* notesPart_ = nullptr;
    VLabel* warning_ = nullptr;
    QWidget* scriptRow_ = nullptr;
    VLabel* scriptName_ = nullptr;
    HUDButton* stopScript_ = nullptr;
    std::optional<TakeNotes> shownNotes_;
    bool confirming_ = false;
    QTimer meterClock_;
};

} // namespace vistrel
