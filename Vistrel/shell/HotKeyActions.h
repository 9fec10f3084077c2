#pragma once

// Hands the nine global hot keys to the delegate's actions and grabs them. Called once at launch,
// never under user-interface tests.

#include "Vistrel/services/HotKeys.h"
#include "Vistrel/shell/AppDelegate.h"

namespace vistrel {

// The delegate's action of a hot key, whether its chord or its desktop shortcut's command ran it.
AppDelegate::HotKey delegateHotKey(HotKeys::Action action);

void registerHotKeyActions(HotKeys& hotKeys, AppDelegate& delegate);

} // namespace vistrel
