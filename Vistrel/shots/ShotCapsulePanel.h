#pragma once

// The floating panel the capsule lives in: 480 × 360 in the bottom-right corner of the screen under
// the pointer, 14 from its edges, above other windows and out of every shot and recording. It
// shows itself for each new shot, counts the shots down ten times a second while the pointer is
// not over the card, fades out over 0.3 s when every shot has expired, and lets clicks through
// where it shows nothing.

#include "Vistrel/recording/overlays/FloatingPanel.h"
#include "Vistrel/shots/ShotCapsuleView.h"

#include <QPointer>
#include <QTimer>

class QPropertyAnimation;

namespace vistrel {

class ShotCapsulePanel : public FloatingPanel {
    Q_OBJECT
public:
    static constexpr int kMargin = 14;
    static constexpr int kFadeMs = 300;

    ShotCapsulePanel(ShotCapsuleController& controller, ShotCapsuleView::Actions actions);

    ShotCapsuleView& view() { return *view_; }
    // Where the panel goes on a screen's available area.
    static QRect placement(const QRect& available);

private:
    void present();
    void step();
    void fadeOut();

    ShotCapsuleController& controller_;
    ShotCapsuleView* view_ = nullptr;
    QTimer ticker_;
    QPointer<QPropertyAnimation> fade_;
};

} // namespace vistrel
