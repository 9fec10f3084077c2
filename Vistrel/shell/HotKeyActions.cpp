#include "Vistrel/shell/HotKeyActions.h"

namespace vistrel {

AppDelegate::HotKey delegateHotKey(HotKeys::Action action) {
    using Action = HotKeys::Action;
    using Key = AppDelegate::HotKey;
    switch (action) {
    case Action::toggleRecording:
        return Key::toggleRecording;
    case Action::togglePause:
        return Key::togglePause;
    case Action::discard:
        return Key::discard;
    case Action::showHUD:
        return Key::showHUD;
    case Action::shotDisplay:
        return Key::shotDisplay;
    case Action::shotArea:
        return Key::shotArea;
    case Action::shotWindow:
        return Key::shotWindow;
    case Action::shotScrolling:
        return Key::shotScrolling;
    case Action::captureText:
        return Key::captureText;
    }
    return Key::toggleRecording;
}

void registerHotKeyActions(HotKeys& hotKeys, AppDelegate& delegate) {
    std::map<HotKeys::Action, HotKeys::Handler> handlers;
    for (const HotKeys::Action action : HotKeys::allActions)
        handlers[action] = [&delegate, key = delegateHotKey(action)] { delegate.handleHotKey(key); };
    hotKeys.registerActions(std::move(handlers));
}

} // namespace vistrel
