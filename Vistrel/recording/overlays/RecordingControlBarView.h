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

    QAbstractButton* pauseButton() const { return m_pause; }
    QAbstractButton* restartButton() const { return m_restart; }
    QAbstractButton* discardButton() const { return m_discard; }
    QAbstractButton* stopButton() const { return m_stop; }
    QWidget* timeLabel() const { return m_time; }
    bool showsSavingRow() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    RecordingController& m_recorder;
    ShortcutLabel m_shortcutLabel;
    QStackedLayout* m_rows;
    QWidget* m_dot;
    QWidget* m_time;
    QAbstractButton* m_pause;
    QAbstractButton* m_restart;
    QAbstractButton* m_discard;
    QAbstractButton* m_stop;
};

} // namespace vistrel
