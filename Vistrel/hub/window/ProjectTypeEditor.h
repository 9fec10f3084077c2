#pragma once

#include "VistrelCore/library/ProjectType.h"

#include <QDialog>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace vistrel {

class HubModel;
class VButton;
class VLabel;
class VToggle;

// The sheet that makes a new project type, edits one of the user's own, or shows a built-in one
// read-only with Duplicate to edit. It works on its own copy: nothing reaches the Hub's types
// until Create, Save, Duplicate to edit or Delete. It shows while the Hub's `editingType` holds a
// type; closing it clears that.
class ProjectTypeEditor : public QDialog {
    Q_OBJECT
public:
    static constexpr QSize kSize{560, 640};

    explicit ProjectTypeEditor(HubModel& hub, QWidget* parent = nullptr);

    const ProjectType& workingCopy() const { return type_; }
    bool isNew() const;
    QLineEdit* nameField() const { return name_; }
    QLineEdit* summaryField() const { return summary_; }
    QComboBox* presetPicker() const { return preset_; }
    QComboBox* capturePicker() const { return capture_; }
    QComboBox* mainFormatPicker() const { return mainFormat_; }
    QComboBox* scriptPicker() const { return script_; }
    QCheckBox* extraBox(ProjectType::Output output) const;
    VToggle* limitToggle() const { return limit_; }
    QSpinBox* limitStepper() const { return limitSeconds_; }
    VButton* saveButton() const { return save_; }
    VButton* duplicateButton() const { return duplicate_; }
    VButton* deleteButton() const { return delete_; }

    // Create or Save: closes when the Hub could store it, else stays open as it was.
    void save();
    void duplicateToEdit();
    void deleteType();
    void accept() override;
    void reject() override;

protected:
    // Return and Enter run the footer's default action wherever the focus is, also while the
    // form of a built-in type is disabled and no field takes them.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void follow();
    void load(const ProjectType& type);
    void refresh();
    QWidget* makeForm();
    void pickColor(int index);

    HubModel& hub_;
    ProjectType type_;
    bool loading_ = false;
    QWidget* art_ = nullptr;
    VLabel* title_ = nullptr;
    VLabel* subtitle_ = nullptr;
    QWidget* form_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* summary_ = nullptr;
    QComboBox* symbol_ = nullptr;
    QAbstractButton* colors_[2] = {nullptr, nullptr};
    QComboBox* preset_ = nullptr;
    QComboBox* brand_ = nullptr;
    QComboBox* capture_ = nullptr;
    QComboBox* mainFormat_ = nullptr;
    QCheckBox* extras_[4] = {nullptr, nullptr, nullptr, nullptr};
    VToggle* captions_ = nullptr;
    VToggle* guide_ = nullptr;
    VToggle* privacy_ = nullptr;
    VToggle* limit_ = nullptr;
    QSpinBox* limitSeconds_ = nullptr;
    QComboBox* script_ = nullptr;
    VButton* delete_ = nullptr;
    VButton* save_ = nullptr;
    VButton* duplicate_ = nullptr;
};

} // namespace vistrel
