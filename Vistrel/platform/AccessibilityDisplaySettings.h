#pragma once

// Where the desktop's accessibility display settings go when a desktop watcher reads them:
// stronger contrast and still instead of moving art. The design kit's flags take them. Main
// thread only.

namespace vistrel {

class AccessibilityDisplaySettings {
public:
    virtual ~AccessibilityDisplaySettings() = default;
    virtual void setIncreaseContrast(bool on) = 0;
    virtual void setReduceMotion(bool on) = 0;
};

} // namespace vistrel
