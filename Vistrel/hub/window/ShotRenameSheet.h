#pragma once

#include <QDialog>

class QLineEdit;

namespace vistrel {

class HubModel;

// Gives a shot a new title. It shows while the shot library's `renaming` holds a listing and
// edits the library's `newName`; Rename (Return) stores the trimmed text, Cancel (Escape) or
// closing the sheet changes nothing.
class ShotRenameSheet : public QDialog {
    Q_OBJECT
public:
    explicit ShotRenameSheet(HubModel& hub, QWidget* parent = nullptr);

    QLineEdit* field() const { return field_; }
    void accept() override;
    void reject() override;

private:
    void follow();

    HubModel& hub_;
    QLineEdit* field_;
};

} // namespace vistrel
