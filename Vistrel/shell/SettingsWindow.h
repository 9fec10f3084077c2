#pragma once

// The settings window: one tab per area — General (updates) when an updater is given, and Appearance.

#include <QWidget>

class QTabWidget;

namespace vistrel {

class ThemeStore;
class Updater;

class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    explicit SettingsWindow(ThemeStore& store, Updater* updater = nullptr, QWidget* parent = nullptr);

    QTabWidget* tabs() const { return tabs_; }

private:
    QTabWidget* tabs_;
};

} // namespace vistrel
