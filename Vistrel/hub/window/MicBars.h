#pragma once

#include <QWidget>

namespace vistrel {

class MicLevelMonitor;

// The microphone's level as twelve bars sharing the widget's width, lit in gold from the left
// while the level is above each bar's twelfth; all dim while the monitor is not running.
class MicBars : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBars = 12;

    explicit MicBars(MicLevelMonitor& monitor, QWidget* parent = nullptr);

    // How many bars a level lights: level 0 none, any level above 0 the first, 1 all of them.
    static int litBars(double level);
    double shownLevel() const;

    QSize sizeHint() const override { return {70, 14}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    MicLevelMonitor& monitor_;
    int shownBars_ = -1;
};

} // namespace vistrel
