#include "Vistrel/recording/panel/ScreenAreaChoice.h"

#include "Vistrel/recording/overlays/AreaSelector.h"

#include <utility>

namespace vistrel {

RecordPanelModel::AreaSelection screenAreaChoice(const DisplayScreens& screens, const DesktopCompositing& compositing) {
    return [&screens, &compositing](std::function<void(std::optional<CaptureTarget>)> done) {
        AreaSelector::select(screens, compositing, [done = std::move(done)](std::optional<AreaSelector::Answer> answer) {
            if (!answer) return done(std::nullopt);
            done(CaptureTarget::area(answer->displayID, answer->rect));
        });
    };
}

} // namespace vistrel
