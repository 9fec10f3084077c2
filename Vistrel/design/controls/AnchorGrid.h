#pragma once

// Picks one of the nine positions of the camera bubble from a 3 × 3 grid of 24-point cells,
// 4 points apart. The chosen cell is filled with the accent; a click chooses its position, also
// when it is already chosen. Each cell's tooltip is the position's name, its accessible name
// "Position: " and that name.

#include "VistrelCore/look/CameraStyle.h"

#include <QAbstractButton>
#include <QWidget>

#include <optional>

namespace vistrel {

class AnchorGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCell = 24;
    static constexpr int kGap = 4;
    static constexpr double kRadius = 6;

    explicit AnchorGrid(std::optional<CameraStyle::Anchor> selected, QWidget* parent = nullptr);

    const std::optional<CameraStyle::Anchor>& selected() const { return selected_; }
    // Shows a position chosen elsewhere; emits nothing.
    void setSelected(std::optional<CameraStyle::Anchor> anchor);
    // The cell of `anchor`, row by row from the top left.
    QAbstractButton* cell(CameraStyle::Anchor anchor) const;

signals:
    void anchorChosen(CameraStyle::Anchor anchor);

private:
    std::optional<CameraStyle::Anchor> selected_;
    QList<QAbstractButton*> cells_;
};

} // namespace vistrel
