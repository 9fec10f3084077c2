#include "Vistrel/recording/overlays/RecordingControlBar.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/recording/overlays/PanelPlacement.h"

#include <QScreen>
#include <QVBoxLayout>

namespace vistrel {

RecordingControlBar::RecordingControlBar(const DisplayScreens& screens, const DesktopCompositing& compositing,
                                         RecordingControlBarView::ShortcutLabel shortcutLabel)
    : m_screens(screens), m_compositing(compositing), m_shortcutLabel(std::move(shortcutLabel)) {}

RecordingControlBar::~RecordingControlBar() {
    hide();
}

void RecordingControlBar::show(RecordingController& recorder, std::optional<std::uint32_t> displayID) {
    if (m_panel) return;
    QScreen* screen = m_screens.screen(displayID);
    auto* panel = new FloatingPanel(FloatingPanel::Level::status);
    panel->setObjectName(QStringLiteral("controlBarPanel"));
    panel->setWindowTitle(QStringLiteral("Recording controls"));
    panel->setShape(FloatingPanel::Shape::capsule, m_compositing);
    panel->setMovableByBackground(true);
    panel->setGeometry(PanelPlacement::controlBar(screen ? screen->availableGeometry() : QRect(), kSize));
    ThemeContext::follow(panel, ThemeScope::matched);
    panel->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new RecordingControlBarView(recorder, m_shortcutLabel, panel));
    panel->show();
    panel->raise();
    m_panel = panel;
}

void RecordingControlBar::hide() {
    if (!m_panel) return;
    m_panel->hide();
    delete m_panel.data();
    m_panel.clear();
}

} // namespace vistrel
