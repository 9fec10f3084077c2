#pragma once

// The Hub: the application's main window, titled "Vistrel", opened at launch. Until the library
// lands it shows the brand, the notice banner and the ways to start. Closing it only hides it.

#include <QMainWindow>

#include <functional>

namespace vistrel {

class VLabel;

class HubWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr QSize kMinimumSize{1100, 720};
    static constexpr QSize kDefaultSize{1240, 860};

    explicit HubWindow(QWidget* parent = nullptr);

    // Shows, restores from minimised and raises the window; in the background it is not activated.
    void showHub(bool inBackground = false);
    // Moves a visible, unminimised Hub out of the way, then runs `action` (at once when there was
    // nothing to move).
    void hideThenRun(std::function<void()> action);

    void setNotice(const QString& text);
    QString notice() const;

signals:
    void newRecordingRequested();
    void sampleProjectRequested();

private:
    VLabel* notice_;
};

} // namespace vistrel
