#pragma once

// Applications' elements read over AT-SPI. Trust is the desktop's accessibility switch
// (org.a11y.Status IsEnabled): without it applications publish nothing to read. Every call holds
// the process's AT-SPI lock and is limited by the session's time-out.

#include "Vistrel/platform/AccessibleTree.h"

namespace vistrel {

class AtspiAccessibleTree final : public AccessibleTree {
public:
    bool isTrusted() override;
    std::unique_ptr<Node> application(qint64 processID) override;
};

} // namespace vistrel
