#pragma once

#include <QWidget>

#include <utility>

namespace vistrel {

// A lane drawn from one value: a new value that equals the shown one changes nothing, so the lane
// repaints only when what it shows changes (never for the playhead alone).
template <typename Value>
class TimelineLane : public QWidget {
public:
    using QWidget::QWidget;

    const Value& value() const { return value_; }
    // Answers whether the value changed.
    bool setValue(Value value) {
        if (value == value_) return false;
        value_ = std::move(value);
        valueChanged();
        update();
        return true;
    }

    // The theme changed (its density sets the lane's height): lays out and paints again.
    void restyle() {
        valueChanged();
        update();
    }

protected:
    // Lets a lane update its children before it repaints.
    virtual void valueChanged() {}

    Value value_;
};

} // namespace vistrel
