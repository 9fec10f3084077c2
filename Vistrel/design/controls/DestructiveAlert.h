#pragma once

#include <QString>

class QWidget;

namespace vistrel {

// Asks before something that cannot be undone: a modal alert with `title`, `message`, a
// destructive `button` and Cancel. Every text shows as plain text (titles of videos and names
// come from outside). True only for the destructive button.
bool askDestructive(QWidget* owner, const QString& title, const QString& message, const QString& button);

} // namespace vistrel
