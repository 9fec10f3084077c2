#pragma once

// Puts a shot on the desktop's clipboard: the picture as PNG for applications that paste images,
// and, when the shot's file or package is given, its address as a URI list for file managers.
// X11 keeps the clipboard in the application that set it: without a clipboard manager the copy
// goes when Vistrel quits.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace vistrel {

class ShotClipboard {
public:
    // Answers whether the clipboard took the copy (false for an empty picture or when the image
    // cannot be encoded; the clipboard is then left as it was).
    static bool copy(const QImage& image, const QString& packageOrFilePath = {});
    // The same for a picture already encoded as PNG (a new shot's file), without encoding it again.
    static bool copyPNG(const QByteArray& png, const QString& packageOrFilePath = {});
    // Whether the clipboard still holds the last copy made here: nothing, here or in another
    // program, was copied since.
    static bool holdsLastCopy();
};

} // namespace vistrel
