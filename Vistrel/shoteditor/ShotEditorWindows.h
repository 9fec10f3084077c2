#pragma once

#include "Vistrel/shoteditor/ShotEditorContext.h"
#include "Vistrel/shoteditor/ShotEditorModel.h"

#include <QString>

namespace vistrel {

class ShotEditorWindow;

// Opens shots for editing, one window per package (by its canonical path): a second open of
// the same package brings its window to the front. A window is found under the shot it shows
// now: after the filmstrip switched it to another shot, or the shot's folder moved.
class ShotEditorWindows {
public:
    // Opens or raises the shot's window.
    static void open(const QString& packagePath);
    // Opens or raises the shot's window and gives Nilo the request there.
    static void openAsking(const QString& packagePath, const QString& request);
    static bool isOpen(const QString& packagePath);
    // Gives an open shot a title from outside (the organiser renames a shot through its open
    // window rather than behind it); answers whether a window had the shot.
    static bool retitle(const QString& packagePath, const QString& title, ShotEditorModel::OutsideTitle kind);
    static ShotEditorWindow* window(const QString& packagePath);
    // What the windows reach in the application (the Hub, pins, the shot library, the folder
    // watch); windows opened before keep theirs.
    static void setContext(ShotEditorContext context);
};

} // namespace vistrel
