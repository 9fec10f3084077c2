#include "Vistrel/shell/SettingsWindow.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/settings/AppearanceSettings.h"
#include "Vistrel/settings/UpdateSettings.h"

#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vistrel {

namespace {

QScrollArea* scrolling(QWidget* page, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    return scroll;
}

} // namespace

SettingsWindow::SettingsWindow(ThemeStore& store, Updater* updater, QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("Settings"));
    setObjectName(QStringLiteral("settings"));
    resize(560, 760);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);
    tabs_ = new QTabWidget(this);
    tabs_->setDocumentMode(true);
    if (updater)
        tabs_->addTab(scrolling(new UpdateSettings(*updater, UpdateSettings::runningVersion()), tabs_), tr("General"));
    tabs_->addTab(scrolling(new AppearanceSettings(store), tabs_), tr("Appearance"));
    layout->addWidget(tabs_);
    // Settings follow the user's theme like the Hub does.
    ThemeContext::follow(this, ThemeScope::hub, store);
}

} // namespace vistrel
