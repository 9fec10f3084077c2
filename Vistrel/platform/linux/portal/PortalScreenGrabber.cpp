#include "Vistrel/platform/linux/portal/PortalScreenGrabber.h"

#include "Vistrel/capture/ScreenCaptureError.h"
#include "Vistrel/platform/linux/portal/PortalGrabStream.h"

#include <QGuiApplication>
#include <QScreen>

namespace vistrel {

PortalScreenGrabber::PortalScreenGrabber(SettingsSuite* settings, StreamPointer& pointer, DisplayLister listDisplays,
                                         const OwnWindows* ownWindows)
    : settings_(settings), pointer_(pointer),
      listDisplays_(listDisplays ? std::move(listDisplays) : DisplayLister(&PortalScreenGrabber::toolkitDisplays)),
      ownWindows_(ownWindows) {}

std::vector<ScreenDisplay> PortalScreenGrabber::toolkitDisplays() {
    std::vector<ScreenDisplay> displays;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return displays;
    const QScreen* primary = QGuiApplication::primaryScreen();
    std::uint32_t id = 1;
    for (const QScreen* screen : QGuiApplication::screens())
        displays.push_back({id++, screen->name(), screen->geometry(), screen == primary});
    return displays;
}

std::vector<ScreenDisplay> PortalScreenGrabber::displays() { return listDisplays_(); }

std::vector<ScreenWindow> PortalScreenGrabber::windows() { return {}; }

QRect PortalScreenGrabber::screenFrame() {
    QRect frame;
    for (const ScreenDisplay& display : displays()) frame |= display.frame;
    return frame;
}

std::unique_ptr<ScreenGrabStream> PortalScreenGrabber::open(const Request& request) {
    std::optional<QRect> display;
    if (request.kind == Request::Kind::rectangle) {
        for (const ScreenDisplay& candidate : displays())
            if (candidate.frame.contains(request.rect)) display = candidate.frame;
        if (!display) throw ScreenCaptureError(ScreenCaptureError::Kind::displayGone);
    }
    return std::make_unique<PortalGrabStream>(request, display, settings_, pointer_, ownWindows_);
}

} // namespace vistrel
