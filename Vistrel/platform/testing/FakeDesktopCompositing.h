#pragma once

#include "Vistrel/platform/DesktopCompositing.h"

namespace vistrel {

// Answers what the test sets; no compositor by default, as on the test displays.
class FakeDesktopCompositing final : public DesktopCompositing {
public:
    bool isCompositing() const override { return compositing; }

    bool compositing = false;
};

} // namespace vistrel
