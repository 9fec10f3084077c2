#pragma once

// What the Studio sheet tests share: pictures of a sheet in two themes for review, and running
// a program when it is installed.

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace vistrel::SheetTestSupport {

// Renders `sheet` in a dark and a light theme to "<name>-<theme>.png" in the Studio's screenshot
// folder; answers whether both were written.
bool saveInTwoThemes(QWidget* sheet, const QString& name, int width = 0);

// The program's exit code and output, or none when it is not installed.
struct Run {
    int exitCode = -1;
    QString output;
};
std::optional<Run> runIfInstalled(const QStringList& names, const QStringList& arguments, int timeoutMs = 60000);

} // namespace vistrel::SheetTestSupport
