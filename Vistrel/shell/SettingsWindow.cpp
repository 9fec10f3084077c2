#include "Vistrel/shell/SettingsWindow.h"

#include "Vistrel/brands/BrandSettings.h"
#include "Vistrel/design/symbols/SymbolIconEngine.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/editor/writing/ModelProbe.h"
#include "Vistrel/platform/LanguageModel.h"
#include "Vistrel/services/Diagnostics.h"
#include "Vistrel/settings/AppearanceSettings.h"
#include "Vistrel/settings/AssistantSettings.h"
#include "Vistrel/settings/GeneralSettings.h"
#include "Vistrel/settings/OrganizeSettings.h"
#include "Vistrel/settings/PermissionsSettings.h"
#include "Vistrel/settings/PresetsSettings.h"
#include "Vistrel/settings/PrivacySettings.h"
#include "Vistrel/settings/SharingSettings.h"
#include "Vistrel/settings/account/AccountSettings.h"
#include "Vistrel/settings/ShotsSettings.h"
#include "VistrelCore/platform/SettingsSuite.h"

#include <QApplication>
#include <QProxyStyle>
#include <QScrollArea>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vistrel {

namespace {

QScrollArea* scrolling(QWidget* page, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(page);
    return scroll;
}

// The style's tabs with half the space beside each title, so all eleven fit the window's width,
// in English and in Japanese alike.
class CompactTabStyle : public QProxyStyle {
public:
    CompactTabStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_TabBarTabHSpace ? value / 2 : value;
    }
};

} // namespace

SettingsWindow::SettingsWindow(ThemeStore& store, Parts parts, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("Settings"));
    setObjectName(QStringLiteral("settings"));
    // One size whatever the tab, so switching tabs never moves the window's edges.
    setFixedSize(kWidth, kHeight);
    if (!parts.settings) parts.settings = standardSettingsSuite();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);
    tabs_ = new QTabWidget(this);
    tabs_->setDocumentMode(true);
    // Small symbols and close spacing, so every tab fits the window's width without scroll arrows.
    tabs_->setIconSize(QSize(12, 12));
    auto* tabStyle = new CompactTabStyle;
    tabStyle->setParent(tabs_->tabBar());
    tabs_->tabBar()->setStyle(tabStyle);
    general_ = new GeneralSettings({.settings = parts.settings,
                                    .updater = parts.updater,
                                    .hotKeys = parts.hotKeys,
                                    .language = {.settings = parts.settings,
                                                 .recorderIdle = parts.recorderIdle,
                                                 .relaunch = parts.relaunch},
                                    .chooseFolder = {},
                                    .libraryChanged = parts.libraryChanged,
                                    .toolPath = {},
                                    .linkPath = {}});
    const auto add = [this](QWidget* page, const char* symbol, const QString& title) {
        tabs_->addTab(scrolling(page, tabs_), SymbolIconEngine::icon(QLatin1String(symbol), VColor::text, tabs_),
                      title);
    };
    add(general_, "gearshape", tr("General"));
    add(new AppearanceSettings(store), "circle.lefthalf.filled", tr("Appearance"));
    add(new ShotsSettings({.settings = parts.settings, .hotKeys = parts.hotKeys, .revealFolder = parts.revealFolder}),
        "camera.viewfinder", tr("Shots"));
    if (parts.presets)
        add(new PresetsSettings(*parts.presets, {.revealFolder = parts.revealFolder}), "rectangle.stack",
            tr("Presets"));
    if (parts.brands) add(new BrandSettings(*parts.brands), "paintpalette", tr("Brand"));
    tabs_->addTab(scrolling(new OrganizeSettings(parts.organize), tabs_),
                  SymbolIconEngine::icon(QStringLiteral("sparkles"), VColor::gold, tabs_), tr("Organise"));
    if (parts.permissions) add(new PermissionsSettings(*parts.permissions), "lock.shield", tr("Permissions"));
    Diagnostics& diagnostics = parts.diagnostics ? *parts.diagnostics : Diagnostics::shared();
    add(new PrivacySettings(
            {.diagnostics = diagnostics,
             .revealFolder = parts.revealFolder,
             .writingEngine = answeringModelName(parts.languageModel.get()).value_or(QString()),
             .writingHost = parts.languageModel ? parts.languageModel->remoteHost() : QString()}),
        "hand.raised", tr("Privacy"));
    if (parts.cloud) add(new AccountSettings(*parts.cloud, {}, tabs_), "person.crop.circle", tr("Account"));
    if (parts.keychain)
        add(new SharingSettings(parts.settings, parts.keychain), "externaldrive.connected.to.line.below",
            tr("Storage"));
    // The model server that writes for the assistant, which this build asks for by address.
    add(new AssistantSettings({.settings = parts.settings, .model = parts.languageModel, .confirmRemote = {}}),
        "text.bubble", tr("Assistant"));
    layout->addWidget(tabs_);
    // Settings follow the user's theme like the Hub does.
    ThemeContext::follow(this, ThemeScope::hub, store);
}

bool SettingsWindow::showTab(const QString& pageName) {
    for (int i = 0; i < tabs_->count(); ++i) {
        const auto* scroll = qobject_cast<QScrollArea*>(tabs_->widget(i));
        if (scroll && scroll->widget() && scroll->widget()->objectName() == pageName) {
            tabs_->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

} // namespace vistrel
