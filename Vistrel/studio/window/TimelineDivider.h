#pragma once

#include <QWidget>

#include <functional>
#include <optional>

namespace vistrel {

// The line between the stage and the timeline, with a 9-point grip centred on it: dragging
// resizes the timeline (up makes it taller), a double click fits it to its lanes again.
class TimelineDivider final : public QWidget {
    Q_OBJECT
public:
    static constexpr int gripHeight = 9;

    // `displayed` answers the timeline's shown height, `fitted` its fitted height.
    TimelineDivider(std::function<double()> displayed, std::function<double()> fitted,
                    QWidget* parent = nullptr);

signals:
    // The height to store: 0 means "fit the lanes".
    void heightChosen(double stored);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::function<double()> displayed_;
    std::function<double()> fitted_;
    std::optional<double> pressY_;
    std::optional<double> dragBase_;
};

} // namespace vistrel
