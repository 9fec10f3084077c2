#pragma once

#include <QDialog>

class QLineEdit;

namespace vistrel {

class HubModel;

// The sheet that gives a project a new name. It shows while the library's `renaming` holds a
// project and edits the library's `newName`; Rename (Return) renames to the trimmed text, Cancel
// (Escape) or closing the sheet changes nothing.
class RenameSheet : public QDialog {
    Q_OBJECT
public:
    explicit RenameSheet(HubModel& hub, QWidget* parent = nullptr);

    QLineEdit* field() const { return field_; }
    // Accepting renames; rejecting (Cancel, Escape, closing) only closes.
    void accept() override;
    void reject() override;

private:
    void follow();

    HubModel& hub_;
    QLineEdit* field_;
};

} // namespace vistrel
