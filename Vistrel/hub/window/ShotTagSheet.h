#pragma once

#include <QDialog>

class QLineEdit;

namespace vistrel {

class HubModel;
class VButton;

// Adds tags to a shot: one or more, separated by commas. It shows while the shot library's
// `tagging` holds a listing and edits the library's `newTag`; Add tag (Return) is enabled once
// the text holds more than spaces and tabs.
class ShotTagSheet : public QDialog {
    Q_OBJECT
public:
    explicit ShotTagSheet(HubModel& hub, QWidget* parent = nullptr);

    QLineEdit* field() const { return field_; }
    VButton* confirmButton() const { return confirm_; }
    void accept() override;
    void reject() override;

private:
    void follow();

    HubModel& hub_;
    QLineEdit* field_;
    VButton* confirm_;
};

} // namespace vistrel
