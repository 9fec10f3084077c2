#pragma once

#include <QWidget>

#include <optional>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QSlider;

namespace vistrel {

class ShotEditorModel;
struct ShotLayout;

// The three bars floating over the canvas: the tool's options at the top (its hint, the
// Pixelate switch of the blur tool, the line width of arrows and boxes), the crop bar while
// cropping (Reset, Cancel, Apply crop) and the zoom bar (out, fit, in, the shot's size). They
// keep no state: every control reads and writes the model.
class ShotCanvasBars final : public QObject {
    Q_OBJECT
public:
    enum class Step { in, out };
    static constexpr double kZoomLevels[] = {0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4};

    ShotCanvasBars(ShotEditorModel& model, QWidget* canvas);

    // Places the bars over the canvas's current size.
    void place();
    // The tool options bar across the top, which badges at the top keep clear of.
    QRect toolBarGeometry() const;
    // The zoom one step from the current one (or from a 900-point-wide fit when fitted).
    static double steppedZoom(std::optional<double> zoom, const std::optional<ShotLayout>& layout, Step step);

private:
    void refresh();

    ShotEditorModel& model_;
    QWidget* canvas_;
    QWidget* toolBar_;
    QLabel* hint_;
    QCheckBox* pixelate_;
    QWidget* width_;
    QSlider* widthSlider_;
    QLabel* widthValue_;
    QWidget* cropBar_;
    QWidget* zoomBar_;
    QAbstractButton* fit_;
    QLabel* size_;
};

} // namespace vistrel
