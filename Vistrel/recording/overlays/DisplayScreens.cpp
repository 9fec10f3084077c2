#include "Vistrel/recording/overlays/DisplayScreens.h"

#include <QGuiApplication>
#include <QScreen>

namespace vistrel {

DisplayScreens::DisplayScreens(DisplayList displays) : displays_(std::move(displays)) {}

std::vector<ScreenDisplay> DisplayScreens::displays() const {
    if (!displays_) return {};
    try {
        return displays_();
    } catch (const std::exception&) {
        return {};
    }
}

QScreen* DisplayScreens::screen(std::optional<std::uint32_t> displayID) const {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (displayID) {
        for (const ScreenDisplay& display : displays()) {
            if (display.id != *displayID) continue;
            // A name match wins over a frame match, so mirrored outputs resolve to their own screen.
            for (QScreen* screen : screens)
                if (screen->name() == display.name) return screen;
            for (QScreen* screen : screens)
                if (screen->geometry() == display.frame) return screen;
        }
    }
    if (QScreen* main = QGuiApplication::primaryScreen()) return main;
    return screens.isEmpty() ? nullptr : screens.front();
}

std::uint32_t DisplayScreens::displayID(const QScreen* screen) const {
    const std::vector<ScreenDisplay> all = displays();
    if (screen) {
        for (const ScreenDisplay& display : all)
            if (screen->name() == display.name) return display.id;
        for (const ScreenDisplay& display : all)
            if (screen->geometry() == display.frame) return display.id;
    }
    for (const ScreenDisplay& display : all)
        if (display.isMain) return display.id;
    return all.empty() ? 0 : all.front().id;
}

} // namespace vistrel
