#pragma once

#include "VistrelCore/look/AnglePosition.h"

#include <QWidget>

#include <array>

class QAbstractButton;

namespace vistrel {

// The 3 by 3 picker of where the viewer stands in front of the recorded screen: nine tilted
// tiles as buttons, the selected one lit in gold. Arrow keys step from the selected position
// (no wrap-around). It writes nothing: a pick is reported to the owner, which shows the result.
class AnglePad final : public QWidget {
    Q_OBJECT
public:
    static constexpr int side = 132;

    explicit AnglePad(AnglePosition selected, QWidget* parent = nullptr);

    AnglePosition selected() const { return selected_; }
    // Shows a position chosen elsewhere; emits nothing.
    void setSelected(AnglePosition position);
    QAbstractButton* cell(AnglePosition position) const;

    // The case name that ends a tile's identifier ("highLeft", "flat", …).
    static QString caseName(AnglePosition position);

    QSize sizeHint() const override { return QSize(side, side); }

signals:
    // A tile was pressed (also the selected one), or an arrow key stepped to another position.
    void picked(AnglePosition position);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class Cell;
    AnglePosition selected_;
    std::array<Cell*, 9> cells_{};
};

} // namespace vistrel
