#include "Vistrel/recording/overlays/AreaSelector.h"

#include "Vistrel/platform/DesktopCompositing.h"
#include "Vistrel/recording/overlays/AreaSelection.h"
#include "Vistrel/recording/overlays/OverlaySession.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace vistrel {

AreaSelector::AreaSelector(Completion completion) : completion_(std::move(completion)) {}

AreaSelector* AreaSelector::select(const DisplayScreens& screens, const DesktopCompositing& compositing,
                                   Completion completion) {
    auto* selector = new AreaSelector(std::move(completion));
    selector->begin(screens, compositing);
    return selector;
}

void AreaSelector::begin(const DisplayScreens& screens, const DesktopCompositing& compositing) {
    OverlaySession::begin(this, [self = QPointer<AreaSelector>(this)] {
        if (self) self->finish(std::nullopt);
    });
    const bool composites = compositing.isCompositing();
    QPointer<AreaSelectionView> keyboardLayer;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect geometry = screen->geometry();
        const std::uint32_t displayID = screens.displayID(screen);
        QImage backdrop;
        if (!composites) backdrop = screen->grabWindow(0).toImage();
        QPointer<AreaSelector> self(this);
        auto* view = new AreaSelectionView(
            [self, geometry, displayID](std::optional<QRectF> rect) {
                if (!self) return;
                if (!rect) return self->finish(std::nullopt);
                self->finish(Answer{displayID, AreaSelection::toDesktop(*rect, geometry)});
            },
            std::move(backdrop));
        view->cover(*screen);
        view->raise();
        windows_.push_back(view);
        if (!keyboardLayer || screen->geometry().contains(QCursor::pos())) keyboardLayer = view;
    }
    if (keyboardLayer) OverlaySession::takeKeyboard(keyboardLayer);
    if (windows_.empty()) finish(std::nullopt);
}

void AreaSelector::finish(std::optional<Answer> answer) {
    OverlaySession::end(this);
    OverlaySession::closeLayers(windows_);
    // A second answer, from another screen's layer, finds no completion.
    Completion completion = std::exchange(completion_, nullptr);
    if (!completion) return;
    deleteLater();
    completion(answer);
}

} // namespace vistrel
