#pragma once

// The welcome tour's step indicator: one capsule per step, the current one long and gold, those
// before it faded gold, those after it in the line colour. Read out as "Step 2 of 3".

#include <QWidget>

namespace vistrel {

class OnboardingProgress final : public QWidget {
    Q_OBJECT
public:
    explicit OnboardingProgress(int count, QWidget* parent = nullptr);

    int current() const { return current_; }
    void setCurrent(int current);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int count_;
    int current_ = 0;
};

} // namespace vistrel
