#pragma once

// The screen area picker: freezes the screen under the pointer, dims it, and lets the user drag a
// rectangle (Escape or a right click cancels); the picked part of the frozen picture is the area.

#include "Vistrel/shell/ScreenAreaSource.h"

#include <QPointer>

namespace vistrel {

class ScreenAreaOverlay;

class ScreenAreaSelector final : public ScreenAreaSource {
public:
    ~ScreenAreaSelector() override;
    bool isBusy() const override { return !overlay_.isNull(); }
    void pickArea(std::function<void(Outcome)> done) override;

private:
    QPointer<ScreenAreaOverlay> overlay_;
};

} // namespace vistrel
