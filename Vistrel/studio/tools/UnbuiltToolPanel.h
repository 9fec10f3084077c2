#pragma once

#include "Vistrel/studio/state/StudioTool.h"

#include <QWidget>

namespace vistrel {

// The panel of a tool whose controls are not in the Tools tab yet: its header and what the tool
// is for, so the tab never shows a blank area.
class UnbuiltToolPanel final : public QWidget {
    Q_OBJECT
public:
    explicit UnbuiltToolPanel(StudioTool tool, QWidget* parent = nullptr);
};

} // namespace vistrel
