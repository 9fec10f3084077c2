#pragma once

// The console's opening: for 0.4 s a gold scan line sweeps once from the top of the console to
// its bottom while its texts type themselves in. It lies over the console, takes no clicks and
// hides once done; with reduced motion the console opens at once. Main thread only.

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace vistrel {

class HUDBootSweep : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBootMs = 400;

    explicit HUDBootSweep(QWidget* parent);

    // Starts the opening from nothing shown.
    void start();
    // 0 (nothing typed, the line at the top) to 1 (all shown, no line).
    double progress() const { return progress_; }
    void setProgress(double progress);

signals:
    void progressed(double progress);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QElapsedTimer clock_;
    QTimer frames_;
    double progress_ = 1;
};

} // namespace vistrel
