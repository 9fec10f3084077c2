#pragma once

// Compositing on X11: a compositing manager owns the _NET_WM_CM_S0 selection of the display the
// application's windows are on (Qt's own connection). Without an X11 connection (another Qt
// platform, no display) nothing composites.

#include "Vistrel/platform/DesktopCompositing.h"

namespace vistrel {

class XcbDesktopCompositing final : public DesktopCompositing {
public:
    bool isCompositing() const override;
};

} // namespace vistrel
