#pragma once

// The classic control bar's content: while a take records, a red dot (amber while paused), the
// elapsed time, and buttons to pause or resume, restart, discard and stop; while it is being
// saved, a spinner and "Saving your recording…". It follows the recorder's published state and
// acts on it only through its commands.

#include "Vistrel/recording/RecordingController.h"
#include "Vistrel/services/HotKeys.h"

#include <QWidget>

#include <functional>

class QAbstractButton;
class QStackedLayout;

namespace vistrel {

class RecordingControlBarView : public QWidget {
    Q_OBJECT
public:
    // The display text of a hot key's binding, "—" when it has none.
    using ShortcutLabel = std::function<QString(HotKeys::Action)>;

    static constexpr int kHeight = 46;

    RecordingControlBarView(RecordingController& recorder, ShortcutLabel shortcutLabel,
                            QWidget* parent = nullptr);

    QAbstractButton* pauseButton() const { return pause_; }
    QAbstractButton* restartButton() const { return restart_; }
    QAbstractButton* discardButton() const { return discard_; }
    QAbstractButton* stopButton() const { return stop_; }
    QWidget* timeLabel() const { return time_; }
    bool showsSavingRow() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    RecordingController& recorder_;
    ShortcutLabel shortcutLabel_;
    QStackedLayout* rows_;
    QWidget* dot_;
    QWidget* time_;
    QAbstractButton* pause_;
    QAbstractButton* restart_;
    QAbstractButton* discard_;
    QAbstractButton* stop_;
};

} // namespace vistrel
