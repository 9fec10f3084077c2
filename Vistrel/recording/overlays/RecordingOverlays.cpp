#include "Vistrel/recording/overlays/RecordingOverlays.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/recording/overlays/CameraBubbleView.h"
#include "Vistrel/recording/overlays/CountdownView.h"
#include "Vistrel/recording/overlays/PanelPlacement.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace vistrel {

namespace {

// Replaces the panel's content with `view`, filling it.
void setContent(FloatingPanel& panel, QWidget* view) {
    auto* layout = qobject_cast<QVBoxLayout*>(panel.layout());
    if (!layout) {
        layout = new QVBoxLayout(&panel);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    layout->addWidget(view);
}

void drop(QPointer<FloatingPanel>& panel) {
    if (!panel) return;
    panel->hide();
    delete panel.data();
    panel.clear();
}

} // namespace

RecordingOverlays::RecordingOverlays(const DisplayScreens& screens, const DesktopCompositing& compositing)
    : screens_(screens), compositing_(compositing) {}

RecordingOverlays::~RecordingOverlays() {
    drop(countdownPanel_);
    drop(cameraPanel_);
}

void RecordingOverlays::showCountdown(int number, std::optional<std::uint32_t> displayID) {
    QScreen* screen = screens_.screen(displayID);
    const QRect frame = PanelPlacement::countdown(screen ? screen->geometry() : QRect());
    if (!countdownPanel_) {
        countdownPanel_ = new FloatingPanel(FloatingPanel::Level::screenSaver);
        countdownPanel_->setObjectName(QStringLiteral("countdownPanel"));
        countdownPanel_->setShape(FloatingPanel::Shape::circle, compositing_, int(CountdownView::kPadding));
        countdownPanel_->setIgnoresMouseEvents(true);
        ThemeContext::follow(countdownPanel_, ThemeScope::matched);
        countdownPanel_->setAutoFillBackground(false);
    }
    countdownPanel_->setGeometry(frame);
    // A fresh badge every second.
    setContent(*countdownPanel_, new CountdownView(number));
    countdownPanel_->setWindowTitle(QCoreApplication::translate("RecordingOverlays", "Recording starts in %1").arg(number));
    countdownPanel_->show();
    countdownPanel_->raise();
}

void RecordingOverlays::hideCountdown() {
    drop(countdownPanel_);
}

void RecordingOverlays::showCamera(std::shared_ptr<CameraPreviewFeed> camera) {
    if (!camera) return;
    QScreen* main = QGuiApplication::primaryScreen();
    if (!main) return;
    drop(cameraPanel_);
    cameraPanel_ = new FloatingPanel(FloatingPanel::Level::screenSaver);
    cameraPanel_->setObjectName(QStringLiteral("cameraPanel"));
    cameraPanel_->setWindowTitle(QCoreApplication::translate("RecordingOverlays", "Camera preview"));
    cameraPanel_->setShape(FloatingPanel::Shape::circle, compositing_);
    cameraPanel_->setMovableByBackground(true);
    cameraPanel_->setGeometry(PanelPlacement::cameraBubble(main->availableGeometry()));
    auto* view = new CameraBubbleView(std::move(camera));
    // Drags on the picture move the bubble.
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    setContent(*cameraPanel_, view);
    cameraPanel_->show();
    cameraPanel_->raise();
}

void RecordingOverlays::hideCamera() {
    drop(cameraPanel_);
}

} // namespace vistrel
