#pragma once

// The pointer's picture and place read through XFixes, on a connection of its own per reading
// (a shot reads it once). Any thread.

#include "Vistrel/platform/PointerSnapshot.h"

#include <QString>

namespace vistrel {

class XcbPointerSnapshot final : public PointerSnapshot {
public:
    explicit XcbPointerSnapshot(QString display) : display_(std::move(display)) {}
    std::optional<PointerPicture> current() override;

private:
    QString display_;
};

} // namespace vistrel
