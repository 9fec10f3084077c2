#pragma once

// A borderless floating window around a take (countdown, camera bubble, area selection, control
// bar): stays above other windows, never takes focus unless it must, and registers its window
// id with OwnWindows while shown, so the screen grabber paints it out of every recording.
//
// The screen-saver level (countdown, bubble, area selection) bypasses the window manager so
// nothing, full-screen windows and docks included, covers it; the status level stays a managed,
// stay-on-top tool window. Without a compositor translucent pixels cannot show what lies
// behind, so the panel's shape becomes a window mask (aliased edges) instead.
//
// On Wayland no client places its windows and none of those flags is read: a panel is a window
// of fixed size, which compositors float (a tiling one tiles any other), and a layer over a whole
// screen is that output's full-screen window.

#include <QPoint>
#include <QWidget>

#include <optional>

class QScreen;

namespace vistrel {

class DesktopCompositing;

class FloatingPanel : public QWidget {
    Q_OBJECT
public:
    enum class Level { status, screenSaver };
    enum class Shape { rectangle, circle, capsule };
    // Panels refuse the keyboard unless they must have it (the HUD's keys, an overlay's Escape).
    enum class Keyboard { refused, accepted };
    // A capsule taller than this (a bar with notes below its row) keeps the round corners of one
    // this tall.
    static constexpr double kCapsuleHeight = 46;

    explicit FloatingPanel(Level level, QWidget* parent = nullptr);
    ~FloatingPanel() override;

    // `inset` keeps the mask inside the panel's edge, where the drawing leaves a margin;
    // `compositing` says whether translucency can draw the shape, else a mask cuts it.
    void setShape(Shape shape, const DesktopCompositing& compositing, int inset = 0);
    Shape shape() const { return shape_; }
    // Dragging the background moves the panel; the position is not remembered.
    void setMovableByBackground(bool movable) { movable_ = movable; }
    bool isMovableByBackground() const { return movable_; }
    void setKeyboard(Keyboard keyboard);
    // Clicks pass through to the windows below.
    void setIgnoresMouseEvents(bool ignores);

    // QWidget's, keeping the size fixed on Wayland (see above).
    void setGeometry(const QRect& frame);
    void setGeometry(int x, int y, int width, int height) { setGeometry(QRect(x, y, width, height)); }
    void resize(const QSize& size);
    void resize(int width, int height) { resize(QSize(width, height)); }
    // Shows the panel over the whole of `screen`: at its geometry, or on Wayland as its output's
    // full-screen window, where panel coordinates are that output's.
    void cover(QScreen& screen);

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
    void fixSizeOnWayland(const QRect& frame);

    Shape shape_ = Shape::rectangle;
    int shapeInset_ = 0;
    const DesktopCompositing* compositing_ = nullptr; // set with every shape but the rectangle
    bool movable_ = false;
    std::optional<QPoint> dragOffset_;
    quint64 registeredID_ = 0;
};

} // namespace vistrel
