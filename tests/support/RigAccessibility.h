#pragma once

namespace vistrel {

class DesktopRig;
class ElementLocator;

// Switches the rig's desktop accessibility on, as a screen reader would, and waits until
// `locator` can read the accessibility bus (5 s at most). The rig needs its accessibility bus.
void switchAccessibilityOn(const DesktopRig& rig, ElementLocator& locator);

} // namespace vistrel
