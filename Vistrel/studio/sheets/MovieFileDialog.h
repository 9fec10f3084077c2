#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace vistrel {

// Asks for one movie file through Qt's file dialog (the desktop portal's where there is one),
// titled `title`; nothing when the user cancels.
std::optional<QString> chooseMovieFile(QWidget* parent, const QString& title);

} // namespace vistrel
