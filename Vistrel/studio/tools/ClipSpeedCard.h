#pragma once

#include "VistrelCore/project/Project.h"

#include <QWidget>

#include <array>

class QVBoxLayout;

namespace vistrel {

class EditorModel;
class VCard;
class VChipGrid;
class VLabel;

// The cut panel's card of the selected clip or range: its speed, and every speed change with a
// button that sets it back to normal.
class ClipSpeedCard final : public QWidget {
    Q_OBJECT
public:
    static constexpr std::array speeds = {0.5, 1.0, 1.5, 2.0, 4.0, 8.0};

    explicit ClipSpeedCard(EditorModel& model, QWidget* parent = nullptr);

    // "2×", "0.5×" in the user's locale.
    static QString speedText(double speed);

    VChipGrid* chips() const { return chips_; }
    QWidget* rows() const { return rows_; }

private:
    void refresh();

    EditorModel& model_;
    VCard* card_;
    VLabel* hint_;
    VChipGrid* chips_;
    QWidget* rows_;
    QVBoxLayout* rowList_;
};

} // namespace vistrel
