#pragma once

#include "VistrelCore/platform/SettingsSuite.h"

#include <QString>

#include <memory>

namespace vistrel {

// Whether assistants connected through the command-line tool may search the library. Kept in the
// shared settings suite, which the tool reads too.
namespace LibrarySearchAccess {

inline const QString kKey = QStringLiteral("organize.assistantsMaySearch");

// True when nothing is stored (or the suite can't be opened), and for "true", "yes" and "1".
// Any other stored value reads as false: a value we can't read must not grant access.
bool assistantsMaySearch(const std::shared_ptr<SettingsSuite>& suite = sharedSettingsSuite());
// Does nothing when the suite can't be opened.
void setAssistantsMaySearch(bool allowed,
                            const std::shared_ptr<SettingsSuite>& suite = sharedSettingsSuite());

} // namespace LibrarySearchAccess
} // namespace vistrel
