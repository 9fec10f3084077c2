#pragma once

#include <QWidget>

namespace vistrel {

class StudioState;

// The side panel's area, until its tabs arrive: the open tool's symbol, title and description.
class StudioPanelArea final : public QWidget {
    Q_OBJECT
public:
    static constexpr int panelWidth = 340;
    explicit StudioPanelArea(StudioState& studio, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StudioState& studio_;
};

} // namespace vistrel
