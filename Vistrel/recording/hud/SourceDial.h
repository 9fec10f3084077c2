#pragma once

// The HUD's dial: the reactor record button in the centre over the reactor's rings, and the
// source options around it (1 display at the top, 2 window at the right, 3 area at the bottom,
// 4 the attached device at the left where there can be one). The button runs the controller's
// primary action, the options choose the source; both are disabled while a take runs.

#include "Vistrel/design/art/ReactorArt.h"
#include "Vistrel/recording/hud/HUDModel.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace vistrel {

class ArcReactor;
class HUDController;
class ReactorCore;

class SourceDial : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSide = 250;
    // The rings grow and fade in this long each time the console opens.
    static constexpr int kBootMs = 400;

    explicit SourceDial(HUDController& controller, QWidget* parent = nullptr);

    // The reactor's phase for a recorder state.
    static ReactorPhase phase(const RecordingController::State& state);
    // The reactor button's accessible name for the state.
    static QString actionName(const RecordingController::State& state, bool needsWindowPick);

    QAbstractButton* reactorButton() const { return reactor_; }
    QAbstractButton* option(HUDModel::Mode mode) const;

    QSize sizeHint() const override { return {kSide, kSide}; }

private:
    void refresh();
    void boot();

    HUDController& controller_;
    ArcReactor* art_;
    QAbstractButton* reactor_;
    ReactorCore* core_;
    std::vector<std::pair<HUDModel::Mode, QAbstractButton*>> options_;
    bool wasVisible_ = false;
    QElapsedTimer bootClock_;
    QTimer bootFrames_;
};

} // namespace vistrel
