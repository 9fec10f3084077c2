#pragma once

// The settings window: one tab per area; Appearance for now.

#include <QWidget>

class QTabWidget;

namespace vistrel {

class ThemeStore;

class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    explicit SettingsWindow(ThemeStore& store, QWidget* parent = nullptr);

    QTabWidget* tabs() const { return m_tabs; }

private:
    QTabWidget* m_tabs;
};

} // namespace vistrel
