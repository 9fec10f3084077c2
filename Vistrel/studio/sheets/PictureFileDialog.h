#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace vistrel {

// The patterns of every picture type this computer's image readers take ("*.png", "*.webp", …).
QStringList readablePicturePatterns();

// Asks for one picture through Qt's file dialog (the desktop portal's where there is one),
// titled `title`, offering the types that can be read here; nothing when the user cancels.
std::optional<QString> choosePictureFile(QWidget* parent, const QString& title);

} // namespace vistrel
