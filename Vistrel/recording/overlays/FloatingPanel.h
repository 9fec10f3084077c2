#pragma once

// A borderless floating window around a take (countdown, camera bubble, area selection, control
// bar): stays above other windows, never takes focus unless it must, and registers its window
// id with OwnWindows while shown, so the screen grabber paints it out of every recording.
//
// The screen-saver level (countdown, bubble, area selection) bypasses the window manager so
// nothing, full-screen windows and docks included, covers it; the status level stays a managed,
// stay-on-top tool window. Without a compositor translucent pixels cannot show what lies
// behind, so the panel's shape becomes a window mask (aliased edges) instead.

#include <QPoint>
#include <QWidget>

#include <optional>

namespace vistrel {

class DesktopCompositing;

class FloatingPanel : public QWidget {
    Q_OBJECT
public:
    enum class Level { status, screenSaver };
    enum class Shape { rectangle, circle, capsule };

    explicit FloatingPanel(Level level, QWidget* parent = nullptr);
    ~FloatingPanel() override;

    // `inset` keeps the mask inside the panel's edge, where the drawing leaves a margin;
    // `compositing` says whether translucency can draw the shape, else a mask cuts it.
    void setShape(Shape shape, const DesktopCompositing& compositing, int inset = 0);
    Shape shape() const { return m_shape; }
    // Dragging the background moves the panel; the position is not remembered.
    void setMovableByBackground(bool movable) { m_movable = movable; }
    bool isMovableByBackground() const { return m_movable; }
    // Clicks pass through to the windows below.
    void setIgnoresMouseEvents(bool ignores);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void updateMask();
    void unregister();

    Shape m_shape = Shape::rectangle;
    int m_shapeInset = 0;
    const DesktopCompositing* m_compositing = nullptr; // set with every shape but the rectangle
    bool m_movable = false;
    std::optional<QPoint> m_dragOffset;
    quint64 m_registeredID = 0;
};

} // namespace vistrel
