#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLineEdit;

namespace vistrel {

class HubModel;

// The sheet that gives a project or a shot a new name. It shows while its library's `renaming`
// holds an item and edits that library's `newName`; Rename (Return) renames to the trimmed text,
// Cancel (Escape) or closing the sheet changes nothing.
class RenameSheet : public QDialog {
    Q_OBJECT
public:
    // What is renamed, through its library.
    struct Subject {
        QString title;       // "Rename project"
        QString objectName;  // of the sheet; its field and buttons add ".field", ".cancel", ".confirm"
        std::function<bool()> renaming;
        std::function<QString()> newName;
        std::function<void(const QString&)> setNewName;
        std::function<void()> commit;
        std::function<void()> cancel;
        // Connects the sheet to the library's signal that `renaming` changed.
        std::function<void(RenameSheet&, std::function<void()>)> followRenaming;
    };

    static RenameSheet* forProjects(HubModel& hub, QWidget* parent);
    static RenameSheet* forShots(HubModel& hub, QWidget* parent);

    RenameSheet(Subject subject, QWidget* parent = nullptr);

    QLineEdit* field() const { return field_; }
    // Accepting renames; rejecting (Cancel, Escape, closing) only closes.
    void accept() override;
    void reject() override;

private:
    void follow();

    Subject subject_;
    QLineEdit* field_;
};

} // namespace vistrel
