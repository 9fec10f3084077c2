#include "Vistrel/design/controls/DestructiveAlert.h"

#include <QMessageBox>
#include <QPushButton>

namespace vistrel {

bool askDestructive(QWidget* owner, const QString& title, const QString& message, const QString& button) {
    QMessageBox box(owner);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::Warning);
    box.setText(title);
    box.setInformativeText(message);
    QPushButton* first = box.addButton(button, QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == static_cast<QAbstractButton*>(first);
}

} // namespace vistrel
