#pragma once

#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shots/ShotPackage.h"

#include <QString>

#include <optional>

namespace vistrel {

// One package of the Shots folder: its shot, or why it could not be read.
struct ShotListing {
    ShotPackage package;
    std::optional<Shot> shot; // none when damaged
    QString reason;           // why the package is damaged

    bool isDamaged() const { return !shot.has_value(); }
};

} // namespace vistrel
