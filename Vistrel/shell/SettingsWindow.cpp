#include "Vistrel/shell/SettingsWindow.h"

#include "Vistrel/design/ThemeContext.h"
#include "Vistrel/settings/AppearanceSettings.h"

#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vistrel {

SettingsWindow::SettingsWindow(ThemeStore& store, QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("Settings"));
    setObjectName(QStringLiteral("settings"));
    resize(560, 760);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);
    m_tabs = new QTabWidget(this);
    m_tabs->setDocumentMode(true);
    auto* scroll = new QScrollArea(m_tabs);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(new AppearanceSettings(store));
    m_tabs->addTab(scroll, tr("Appearance"));
    layout->addWidget(m_tabs);
    // Settings follow the user's theme like the Hub does.
    ThemeContext::follow(this, ThemeScope::hub, store);
}

} // namespace vistrel
