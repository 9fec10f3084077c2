#pragma once

// One accent colour as a 24-point circle with a ring that is strong when selected.

#include "VistrelCore/look/theme/ThemeAccent.h"

#include <QAbstractButton>

namespace vistrel {

class AccentSwatch : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kDiameter = 24;

    AccentSwatch(ThemeAccent accent, bool glass, QWidget* parent = nullptr);

    ThemeAccent accent() const { return accent_; }
    QColor color() const;
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

    QSize sizeHint() const override { return {kDiameter + 12, kDiameter + 12}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    ThemeAccent accent_;
    bool glass_;
    bool selected_ = false;
};

} // namespace vistrel
