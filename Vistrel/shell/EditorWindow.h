#pragma once

// An editor window for one project package, titled "Editor". Until the studio lands it shows
// which project it holds.

#include <QMainWindow>

namespace vistrel {

class EditorWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr QSize kMinimumSize{1240, 820};
    static constexpr QSize kDefaultSize{1440, 900};

    explicit EditorWindow(const QString& packagePath, QWidget* parent = nullptr);

    const QString& packagePath() const { return m_packagePath; }

private:
    QString m_packagePath;
};

} // namespace vistrel
