#pragma once

#include "VistrelCore/look/props/PropKind.h"
#include "VistrelCore/project/RGBAColor.h"

#include <QAbstractButton>
#include <QImage>
#include <QTimer>

namespace vistrel {

// One prop of the gallery: its preview in the project's prop colour, looping its first two
// seconds while the pointer is over it (still when the desktop asks for less motion), and its
// name on a rounded tile. A click adds it at the playhead; dragging it carries "vistrel-prop:<id>" for the
// stage to drop onto the video.
class PropTile final : public QAbstractButton {
    Q_OBJECT
public:
    PropTile(const PropKind& kind, const RGBAColor& color, QWidget* parent = nullptr);

    const PropKind& kind() const { return kind_; }
    // The side of its picture, in points, and of the picture a drag carries.
    static constexpr double pictureSide = 64;
    static constexpr int dragSide = 56;

    // Drags kind `id` from `source` with the payload the stage drops: "vistrel-prop:<id>", with
    // the prop's still picture in `color` under the pointer, or none.
    enum class DragPicture { none, still };
    static void startDrag(QWidget* source, const QString& id, const RGBAColor& color, DragPicture picture);

    // Whether the picture is looping now.
    bool animating() const { return animation_.isActive(); }
    QSize sizeHint() const override { return {72, 72}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void setHover(bool hover);

    PropKind kind_;
    RGBAColor color_;
    bool hover_ = false;
    QPoint pressedAt_;
    QTimer animation_;
};

} // namespace vistrel
