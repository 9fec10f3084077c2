#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;

namespace vistrel {

class HubModel;
class VLabel;

// The sheet that gives a project or a shot a new name. It shows while its library's `renaming`
// holds an item and edits that library's `newName`; Rename (Return) renames to the trimmed text,
// Cancel (Escape) or closing the sheet changes nothing. A rename that fails keeps the sheet open
// with the text typed and says why under the field.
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
        // Renames and closes the sheet through `renaming`; else why the rename failed.
        std::function<std::optional<QString>()> commit;
        std::function<void()> cancel;
        // Connects the sheet to the library's signal that `renaming` changed.
        std::function<void(RenameSheet&, std::function<void()>)> followRenaming;
    };

    static RenameSheet* forProjects(HubModel& hub, QWidget* parent);
    static RenameSheet* forShots(HubModel& hub, QWidget* parent);

    RenameSheet(Subject subject, QWidget* parent = nullptr);

    QLineEdit* field() const { return field_; }
    // Why the last rename failed; empty while none did since the sheet opened.
    QString failureText() const;
    // Accepting renames; rejecting (Cancel, Escape, closing) only closes.
    void accept() override;
    void reject() override;

private:
    void follow();

    Subject subject_;
    QLineEdit* field_;
    VLabel* failure_;
};

} // namespace vistrel
