#pragma once

// Hands the nine global hot keys to the delegate's actions and grabs them. Called once at launch,
// never under user-interface tests.

namespace vistrel {

class AppDelegate;
class HotKeys;

void registerHotKeyActions(HotKeys& hotKeys, AppDelegate& delegate);

} // namespace vistrel
