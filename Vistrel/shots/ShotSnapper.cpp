#include "Vistrel/shots/ShotSnapper.h"

#include "VistrelCore/shots/ShotGeometry.h"

#include <QCoreApplication>

namespace vistrel {

ShotSnapper::ShotSnapper(const std::vector<ScreenWindow>& windows, ElementLocator* locator)
    : locator_(locator), trusted_(locator && locator->isAvailable()) {
    for (const ScreenWindow& window : windows) {
        // Nearly invisible windows are not what the user sees there.
        if (window.opacity <= 0.05) continue;
        if (window.frame.width() < kLeastWindowWidth || window.frame.height() < kLeastWindowHeight) continue;
        const QString app = window.appName.trimmed().isEmpty()
                                ? QCoreApplication::translate("ShotSnapper", "Window")
                                : window.appName;
        windows_.push_back({window.pid, window.frame, app});
    }
}

std::optional<ShotSnapper::Snap> ShotSnapper::snap(QPoint pointer, const QRect& display) const {
    for (const Window& window : windows_) {
        if (!window.frame.contains(pointer)) continue;
        if (trusted_)
            if (std::optional<Snap> element = elementSnap(window, pointer, display)) return element;
        const QRect visible = window.frame.intersected(display);
        if (visible.isEmpty()) return std::nullopt;
        return Snap{visible, window.app};
    }
    return std::nullopt;
}

std::optional<ShotSnapper::Snap> ShotSnapper::elementSnap(const Window& window, QPoint pointer,
                                                          const QRect& display) const {
    if (!locator_ || window.pid <= 0) return std::nullopt;
    const std::vector<ElementLocator::Element> chain = locator_->elementsAt(pointer, window.pid, kElementsExamined);
    for (const ElementLocator::Element& element : chain) {
        if (!element.frame) continue;
        const QRectF frame = *element.frame;
        if (frame.width() < kLeastElementWidth || frame.height() < kLeastElementHeight) continue;
        if (frame.width() > window.frame.width() + 2 || frame.height() > window.frame.height() + 2) continue;
        if (!ShotGeometry::isPickable(frame, pointer, display)) continue;
        const QRect pixels = frame.toAlignedRect().intersected(display);
        if (pixels.isEmpty()) continue;
        return Snap{pixels, label(element.label, window.app)};
    }
    return std::nullopt;
}

QString ShotSnapper::label(const std::optional<QString>& text, const QString& fallback) {
    if (!text || text->trimmed().isEmpty()) return fallback;
    return text->left(kLabelLength);
}

} // namespace vistrel
