#include "Vistrel/shots/ShotSelector.h"

#include "Vistrel/platform/DesktopCompositing.h"
#include "Vistrel/recording/overlays/DisplayScreens.h"
#include "Vistrel/recording/overlays/OverlaySession.h"
#include "Vistrel/shots/ShotSnapper.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace vistrel {
namespace {

const QImage* pictureOf(const std::vector<ShotGrabber::DisplayImage>& pictures, const QRect& bounds) {
    for (const ShotGrabber::DisplayImage& picture : pictures)
        if (picture.bounds == bounds) return &picture.image;
    return nullptr;
}

} // namespace

ShotSelector::ShotSelector(Completion completion) : completion_(std::move(completion)) {
    snapTimer_.setSingleShot(true);
    snapTimer_.setInterval(kSnapIntervalMs);
    connect(&snapTimer_, &QTimer::timeout, this, [this] {
        if (model_) model_->refreshSnap();
    });
}

ShotSelector::~ShotSelector() = default;

ShotSelector* ShotSelector::select(Inputs inputs, Completion completion) {
    auto* selector = new ShotSelector(std::move(completion));
    selector->begin(std::move(inputs));
    return selector;
}

void ShotSelector::begin(Inputs inputs) {
    OverlaySession::begin(this, [self = QPointer<ShotSelector>(this)] {
        if (self && self->model_) self->model_->close();
    });
    std::vector<ScreenWindow> listed;
    if (inputs.grabber) {
        try {
            listed = inputs.grabber->screens().windows();
        } catch (const std::exception&) {
            // No window list: nothing to snap to, dragging still works.
        }
    }
    snapper_ = std::make_unique<ShotSnapper>(listed, inputs.elements);

    std::vector<ShotSelectionModel::Display> displays;
    for (QScreen* screen : QGuiApplication::screens())
        displays.push_back({inputs.screens.displayID(screen), screen->geometry()});
    const bool composites = inputs.compositing.isCompositing();
    const bool frozen = !inputs.frozen.empty();
    // Without a compositor the layers show a picture of the screen; it feeds the loupe as well.
    std::vector<ShotGrabber::DisplayImage> stills;
    if (!frozen && !composites && inputs.grabber) {
        try {
            stills = inputs.grabber->grabAllDisplays(inputs.grabbing);
        } catch (const std::exception&) {
            // The layers then show the screen as Qt reads it, and there is no loupe.
        }
    }
    model_ = std::make_unique<ShotSelectionModel>(
        displays, std::move(inputs.frozen),
        [snapper = snapper_.get()](QPoint pointer, const QRect& display) { return snapper->snap(pointer, display); });
    if (!stills.empty()) model_->setLoupeImages(stills);
    model_->onChanged = [this] {
        for (const QPointer<ShotSelectionView>& window : windows_)
            if (window) window->update();
    };
    model_->onFinished = [this](std::optional<ShotSelectionModel::Choice> choice) { finish(choice); };

    QPointer<ShotSelectionView> keyboardLayer;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect geometry = screen->geometry();
        QImage backdrop;
        if (frozen || !composites) {
            const QImage* still = pictureOf(frozen ? model_->frozen() : model_->loupeImages(), geometry);
            backdrop = still ? *still : screen->grabWindow(0).toImage();
        }
        auto* view = new ShotSelectionView(*model_, geometry, std::move(backdrop), [this] {
            if (!snapTimer_.isActive()) snapTimer_.start();
        });
        view->cover(*screen);
        view->raise();
        windows_.push_back(view);
        if (!keyboardLayer || geometry.contains(QCursor::pos())) keyboardLayer = view;
    }
    if (windows_.empty()) return model_->close();
    model_->hover(QCursor::pos());
    model_->refreshSnap();
    if (keyboardLayer) OverlaySession::takeKeyboard(keyboardLayer);
    // Over a live screen the loupe reads a picture taken once the layers show.
    if (!frozen && composites && inputs.grabber) {
        QTimer::singleShot(0, this, [self = QPointer<ShotSelector>(this), grabber = inputs.grabber,
                                     options = inputs.grabbing] {
            if (!self || !self->model_ || self->model_->isFinished()) return;
            try {
                self->model_->setLoupeImages(grabber->grabAllDisplays(options));
            } catch (const std::exception&) {
                // No loupe this time.
            }
        });
    }
}

void ShotSelector::finish(std::optional<ShotSelectionModel::Choice> choice) {
    OverlaySession::end(this);
    snapTimer_.stop();
    OverlaySession::closeLayers(windows_);
    Completion completion = std::exchange(completion_, nullptr);
    if (!completion) return;
    deleteLater();
    completion(choice);
}

} // namespace vistrel
