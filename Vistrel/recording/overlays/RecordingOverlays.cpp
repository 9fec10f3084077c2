#include "Vistrel/recording/overlays/RecordingOverlays.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/recording/overlays/CameraBubbleView.h"
#include "Vistrel/recording/overlays/CountdownView.h"
#include "Vistrel/recording/overlays/PanelPlacement.h"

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
    : m_screens(screens), m_compositing(compositing) {}

RecordingOverlays::~RecordingOverlays() {
    drop(m_countdownPanel);
    drop(m_cameraPanel);
}

void RecordingOverlays::showCountdown(int number, std::optional<std::uint32_t> displayID) {
    QScreen* screen = m_screens.screen(displayID);
    const QRect frame = PanelPlacement::countdown(screen ? screen->geometry() : QRect());
    if (!m_countdownPanel) {
        m_countdownPanel = new FloatingPanel(FloatingPanel::Level::screenSaver);
        m_countdownPanel->setObjectName(QStringLiteral("countdownPanel"));
        m_countdownPanel->setShape(FloatingPanel::Shape::circle, m_compositing, int(CountdownView::kPadding));
        m_countdownPanel->setIgnoresMouseEvents(true);
        ThemeContext::follow(m_countdownPanel, ThemeScope::matched);
        m_countdownPanel->setAutoFillBackground(false);
    }
    m_countdownPanel->setGeometry(frame);
    // A fresh badge every second.
    setContent(*m_countdownPanel, new CountdownView(number));
    m_countdownPanel->setWindowTitle(QStringLiteral("Recording starts in %1").arg(number));
    m_countdownPanel->show();
    m_countdownPanel->raise();
}

void RecordingOverlays::hideCountdown() {
    drop(m_countdownPanel);
}

void RecordingOverlays::showCamera(std::shared_ptr<CameraPreviewFeed> camera) {
    if (!camera) return;
    QScreen* main = QGuiApplication::primaryScreen();
    if (!main) return;
    drop(m_cameraPanel);
    m_cameraPanel = new FloatingPanel(FloatingPanel::Level::screenSaver);
    m_cameraPanel->setObjectName(QStringLiteral("cameraPanel"));
    m_cameraPanel->setWindowTitle(QStringLiteral("Camera preview"));
    m_cameraPanel->setShape(FloatingPanel::Shape::circle, m_compositing);
    m_cameraPanel->setMovableByBackground(true);
    m_cameraPanel->setGeometry(PanelPlacement::cameraBubble(main->availableGeometry()));
    auto* view = new CameraBubbleView(std::move(camera));
    // Drags on the picture move the bubble.
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    setContent(*m_cameraPanel, view);
    m_cameraPanel->show();
    m_cameraPanel->raise();
}

void RecordingOverlays::hideCamera() {
    drop(m_cameraPanel);
}

} // namespace vistrel
