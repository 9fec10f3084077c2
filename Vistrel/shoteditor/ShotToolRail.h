#pragma once

#include <QWidget>

#include <map>

class QAbstractButton;

namespace vistrel {

class ShotEditorModel;
class ShotSwatches;
enum class ShotTool;

// The narrow column of tools at the window's left edge: the marking tools, a short rule, the
// blur, spotlight, crop and copy-text tools, and the mark colours at its foot. Exactly one
// button, the model's tool, is drawn as chosen, whichever way the tool was chosen.
class ShotToolRail final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 58;

    explicit ShotToolRail(ShotEditorModel& model, QWidget* parent = nullptr);

    QAbstractButton* button(ShotTool tool) const { return buttons_.at(tool); }
    ShotSwatches* swatches() const { return swatches_; }

private:
    void refresh();

    ShotEditorModel& model_;
    std::map<ShotTool, QAbstractButton*> buttons_;
    ShotSwatches* swatches_ = nullptr;
};

} // namespace vistrel
