#pragma once

// Area selection: a dimmed layer over every screen on which the user drags the rectangle to
// record. It answers once, with the display and the rectangle in desktop coordinates (origin at
// the top left of the whole desktop, what area targets use), or with nothing when the user
// presses Escape; then every layer goes. The selector keeps itself alive until it has answered.
// Main thread only.

#include "Vistrel/recording/overlays/AreaSelectionView.h"
#include "Vistrel/recording/overlays/DisplayScreens.h"

#include <QObject>
#include <QPointer>
#include <QRectF>

#include <functional>
#include <optional>
#include <vector>

namespace vistrel {

class DesktopCompositing;

class AreaSelector : public QObject {
    Q_OBJECT
public:
    struct Answer {
        std::uint32_t displayID = 0;
        QRectF rect;
        bool operator==(const Answer&) const = default;
    };
    using Completion = std::function<void(std::optional<Answer>)>;

    // Opens the layers and answers through `completion`. The answer is the selector's last act;
    // the pointer it gives stays valid until then (tests look at its windows). Without a
    // compositor each layer shows a still picture of its screen.
    static AreaSelector* select(const DisplayScreens& screens, const DesktopCompositing& compositing,
                                Completion completion);

    const std::vector<QPointer<AreaSelectionView>>& windows() const { return windows_; }

private:
    explicit AreaSelector(Completion completion);
    void begin(const DisplayScreens& screens, const DesktopCompositing& compositing);
    void finish(std::optional<Answer> answer);

    Completion completion_;
    std::vector<QPointer<AreaSelectionView>> windows_;
};

} // namespace vistrel
