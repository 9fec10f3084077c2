#pragma once

// The record panel's sheet for the teleprompter: the script, the scrolling speed (5 to 120 points
// a second) and the text size (14 to 40 points), all written straight into the shared model, with
// no cancel; Done (or Return) only closes it.

#include <QDialog>

class QSlider;

namespace vistrel {

class ScriptTextView;
class Teleprompter;

class ScriptEditor : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 520;
    static constexpr int kMargin = 20;
    static constexpr int kMinimumTextHeight = 220;
    static constexpr double kMinimumSpeed = 5, kMaximumSpeed = 120;
    static constexpr double kMinimumFontSize = 14, kMaximumFontSize = 40;
    // The sliders move in tenths, so they feel continuous.
    static constexpr int kSliderSteps = 10;

    explicit ScriptEditor(Teleprompter& model, QWidget* parent = nullptr);

    ScriptTextView* textView() const { return text_; }
    QSlider* speedSlider() const { return speed_; }
    QSlider* sizeSlider() const { return size_; }

protected:
    // Return closes the sheet wherever the text editor does not take it.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void follow();

    Teleprompter& model_;
    ScriptTextView* text_;
    QSlider* speed_;
    QSlider* size_;
};

} // namespace vistrel
