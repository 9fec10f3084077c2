#pragma once

#include "VistrelCore/platform/SettingsSuite.h"

#include <QString>

#include <utility>
#include <vector>

namespace vistrel {

// Moves the settings kept under the assistant's former name to their new keys, once, at start.
namespace NiloDefaultsMigration {

// (old key, new key), in the order they are moved.
const std::vector<std::pair<QString, QString>>& keyPairs();

// For each pair whose old key holds a value: the value moves to the new key, as it is, unless
// the new key holds one already (which then wins); the old key is removed only once its value is
// safe, so a failed write loses nothing and the next start tries again. Without old keys nothing
// changes.
void run(SettingsSuite& settings);

} // namespace NiloDefaultsMigration
} // namespace vistrel
