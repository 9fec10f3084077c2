#pragma once

// A titled Studio slider: the title and the value's text (muted, monospaced digits) above a
// small accent-tinted slider that moves continuously over a range of doubles. The value row is
// decoration; assistive technologies read the slider itself, named by the title, whose value is
// the same text as the row shows. By default the value shows as a whole percentage.

#include <QSlider>
#include <QWidget>

#include <functional>

namespace vistrel {

class VLabel;

class VSlider : public QWidget {
    Q_OBJECT
public:
    using Format = std::function<QString(double)>;

    // 0.5 → "50%".
    static QString percent(double value);

    VSlider(const QString& title, double value, double minimum, double maximum, Format format = percent,
                 QWidget* parent = nullptr);

    double value() const { return value_; }
    // Shows a value changed elsewhere (clamped to the range); emits nothing.
    void setValue(double value);
    double minimum() const { return minimum_; }
    double maximum() const { return maximum_; }
    QString valueText() const;
    QSlider* slider() const { return slider_; }
    VLabel* valueLabel() const { return valueText_; }

    // Positions of the underlying slider: the range is divided this finely.
    static constexpr int kSteps = 10000;

signals:
    // Every move by the user, while dragging or by keys.
    void valueEdited(double value);

private:
    void sliderMoved(int position);
    int positionOf(double value) const;

    double value_;
    double minimum_;
    double maximum_;
    Format format_;
    QSlider* slider_;
    VLabel* valueText_;
};

} // namespace vistrel
