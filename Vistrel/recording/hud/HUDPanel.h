#pragma once

// The HUD console's window: a floating panel above other windows that takes the keyboard (the
// HUD's keys), is dragged by its background, hosts the console view and is left out of every
// recording.

#include "Vistrel/recording/overlays/FloatingPanel.h"

namespace vistrel {

class HUDController;
class HUDView;

class HUDPanel : public FloatingPanel {
    Q_OBJECT
public:
    explicit HUDPanel(HUDController& controller, QWidget* parent = nullptr);

    HUDView* view() const { return view_; }

signals:
    void moved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    HUDController& controller_;
    HUDView* view_;
};

} // namespace vistrel
