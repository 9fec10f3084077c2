#pragma once

#include "Vistrel/shoteditor/ShotEditorModel.h"
#include "VistrelCore/shots/ShotWatermark.h"

#include <QWidget>

#include <map>
#include <memory>

class QAbstractButton;
class QComboBox;
class QLineEdit;

namespace vistrel {

class BrandStore;
class VChipGroup;
class VLabel;
class VSlider;
class VToggle;

// The user's own mark on one shot: a brand kit's logo or a line of text in one of five spots,
// with its opacity and size. It is part of the look; turning it off keeps its settings, so
// turning it on again brings the same mark back. Every change is one named undo step.
class ShotWatermarkSection final : public QWidget {
    Q_OBJECT
public:
    ShotWatermarkSection(ShotEditorModel& model, std::shared_ptr<const BrandStore> brands, QWidget* parent = nullptr);

    static QString positionTitle(ShotWatermark::Position position);
    // Turns the watermark on (made from the default kit when the shot has none) or off.
    void setOn(bool on);
    VToggle* toggle() const { return toggle_; }
    VChipGroup* kinds() const { return kinds_; }
    QLineEdit* textField() const { return text_; }
    QAbstractButton* position(ShotWatermark::Position position) const { return positions_.at(position); }
    VSlider* opacity() const { return opacity_; }
    VSlider* size() const { return size_; }
    QWidget* controls() const { return controls_; }

private:
    // Changes the watermark of the shown look, made from the default kit when there is none.
    void change(const QString& name, ShotEditorModel::Merge merge, const std::function<void(ShotWatermark&)>& edit);
    ShotWatermark made() const;
    void refresh();

    ShotEditorModel& model_;
    std::shared_ptr<const BrandStore> brands_;
    VToggle* toggle_ = nullptr;
    QWidget* controls_ = nullptr;
    VChipGroup* kinds_ = nullptr;
    QLineEdit* text_ = nullptr;
    QWidget* textCard_ = nullptr;
    VLabel* logoNote_ = nullptr;
    QComboBox* kit_ = nullptr;
    std::map<ShotWatermark::Position, QAbstractButton*> positions_;
    VSlider* opacity_ = nullptr;
    VSlider* size_ = nullptr;
};

} // namespace vistrel
