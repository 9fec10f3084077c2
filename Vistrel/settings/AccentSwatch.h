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

    ThemeAccent accent() const { return m_accent; }
    QColor color() const;
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

    QSize sizeHint() const override { return {kDiameter + 12, kDiameter + 12}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    ThemeAccent m_accent;
    bool m_glass;
    bool m_selected = false;
};

} // namespace vistrel
