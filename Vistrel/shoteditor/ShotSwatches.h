#pragma once

#include "VistrelCore/project/RGBAColor.h"

#include <QWidget>

#include <vector>

class QAbstractButton;

namespace vistrel {

class ShotEditorModel;

// The mark colours: four preset swatches and a custom colour well, in a row or a column. A pick
// goes to the model (the colour of new marks, and of the selected mark when it has one); the
// swatch equal to the shown colour wears the accent ring.
class ShotSwatches final : public QWidget {
    Q_OBJECT
public:
    ShotSwatches(ShotEditorModel& model, Qt::Orientation axis, QWidget* parent = nullptr);

    static QString name(int index);
    // Shows `current` as chosen.
    void setCurrent(const RGBAColor& current);
    const RGBAColor& current() const { return current_; }
    QAbstractButton* swatch(int index) const { return swatches_.at(std::size_t(index)); }
    QAbstractButton* well() const { return well_; }

private:
    ShotEditorModel& model_;
    RGBAColor current_;
    std::vector<QAbstractButton*> swatches_;
    QAbstractButton* well_ = nullptr;
};

} // namespace vistrel
