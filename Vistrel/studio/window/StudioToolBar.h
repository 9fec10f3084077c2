#pragma once

#include "Vistrel/studio/state/StudioTool.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace vistrel {

class StudioState;
class StudioToolButton;

// The strip of tool buttons under the top bar: four titled groups and the Project button. Of four
// ever more compact layouts it shows the first that fits: with group titles, without them, with
// tighter padding, and icons only. Each tool also has a focusable button of its own laid over it,
// for the keyboard and assistive technologies, at every layout.
class StudioToolBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int stripHeight = 48;
    static constexpr int levels = 4;

    explicit StudioToolBar(StudioState& studio, QWidget* parent = nullptr);

    // The layout shown now: 0 (roomiest) to 3 (icons only).
    int level() const { return level_; }
    // The natural width of the layout at `level`, padding included.
    double idealWidth(int level) const;
    // The first level whose width fits in `available`; 3 when none does.
    int levelFor(double available) const;
    // Where a tool's button lies at the current level.
    QRectF buttonRect(StudioTool tool) const;
    // The accessibility identifier of a tool's button.
    static QString identifier(StudioTool tool);
    bool isSelected(StudioTool tool) const;
    // The focusable, accessible button laid over a tool.
    StudioToolButton* button(StudioTool tool) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    struct Item {
        enum class Kind { title, separator, tool } kind;
        QRectF rect;
        StudioTool tool = StudioTool::frame;
        QString text;
    };
    std::vector<Item> layout(int level) const;
    std::optional<StudioTool> toolAt(QPointF point) const;
    void relayout();

    StudioState& studio_;
    int level_ = 0;
    std::vector<Item> items_;
    std::optional<StudioTool> hovered_;
    std::vector<StudioToolButton*> buttons_;
};

} // namespace vistrel
