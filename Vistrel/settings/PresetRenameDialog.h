#pragma once

// "Rename preset": a name field that starts with the preset's stored name; Rename (Return) stays
// off while the name is empty after trimming, Cancel (Escape) keeps the old name. The name is
// answered as typed.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace vistrel {

class PresetRenameDialog : public QDialog {
    Q_OBJECT
public:
    PresetRenameDialog(const QString& name, QWidget* parent = nullptr);

    QString name() const;
    QLineEdit* field() const { return field_; }
    QPushButton* renameButton() const { return rename_; }

private:
    QLineEdit* field_;
    QPushButton* rename_;
};

} // namespace vistrel
