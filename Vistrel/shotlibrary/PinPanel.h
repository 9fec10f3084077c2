#pragma once

#include "Vistrel/shotlibrary/ShotPin.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shots/ShotPackage.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <optional>

namespace vistrel {

class VButton;
class VSlider;

// One pinned shot: a frameless tool window above all others that shows the shot's finished
// picture at whatever size it is dragged to, keeping its proportions; translucent (15 to 100 per
// cent) or click-through on demand. Like every window of ours it is kept out of Vistrel's
// recordings by the own-window registry. Dragging moves it, the corner grip resizes it, a
// Ctrl-click makes it click-through and Escape unpins it; the bar that shows under the pointer
// holds the opacity, click-through and unpin. Every change of its record is reported, a move or
// resize by the window manager (by keyboard, snapping) as much as a drag.
class PinPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kDefaultSize{420, 280};
    static constexpr QSize kMinimumSize{80, 60};

    explicit PinPanel(ShotPin record, QWidget* parent = nullptr);

    const ShotPin& record() const { return record_; }
    const QImage& image() const { return image_; }
    // Sets the title at once and the picture once it is drawn (off this thread); a pin without a
    // frame of its own is then fitted to the picture and placed in the middle of the screen.
    void load(const ShotPackage& package, const Shot& shot);
    void setOpacity(double opacity);
    void setClickThrough(bool on);
    // Whether a Ctrl-click on the pin is heard while it lets clicks through; the pin's help
    // says how else to take its clicks back where it is not.
    void setCtrlClickHeard(bool heard);
    VSlider* opacitySlider() const { return opacity_; }

    // A frame of the record that is big enough and on a screen, else none.
    static std::optional<QRect> usableFrame(const std::optional<QRectF>& frame);
    // The frame a new pin takes inside `visible`: its natural width in points (at least 160, at
    // most half the screen's), at most 0.6 of the screen high, in the picture's `ratio`.
    static QRect fittedFrame(double naturalWidth, double ratio, const QRect& visible);

signals:
    void recordChanged(const ShotPin& record);
    void closeRequested();
    // The picture arrived (tests wait for it).
    void loaded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void showPicture(const QImage& image, const Shot& shot);
    void report();
    void applyClickThrough();

    ShotPin record_;
    QImage image_;
    QString title_;
    QWidget* bar_;
    VSlider* opacity_;
    QWidget* through_;
    std::optional<QPoint> dragOffset_;
    bool placed_ = false;
    quint64 loads_ = 0;
};

} // namespace vistrel
