#pragma once

// A hint under a Studio setting: 12-point muted text that wraps onto as many lines as it needs,
// two points apart, and is never cut off vertically.

#include "Vistrel/design/controls/StudioText.h"

namespace vistrel {

class StudioHint : public StudioText {
    Q_OBJECT
public:
    explicit StudioHint(const QString& text, QWidget* parent = nullptr);
};

} // namespace vistrel
