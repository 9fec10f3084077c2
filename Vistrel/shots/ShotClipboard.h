#pragma once

// Puts a shot on the desktop's clipboard, or into a drag to another program: the picture as PNG
// for applications that take images, and, when the shot's file or package is given, its address
// as a URI list for file managers.
// X11 keeps the clipboard in the application that set it: without a clipboard manager the copy
// goes when Vistrel quits.

#include <QByteArray>
#include <QImage>
#include <QString>

class QMimeData;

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
    // What the clipboard and a drag carry; the caller owns it.
    static QMimeData* mimeData(const QByteArray& png, const QString& packageOrFilePath);
    // A PNG file's bytes as the image and its address, for a drag; none when it cannot be read.
    static QMimeData* fileMimeData(const QString& pngPath);
};

} // namespace vistrel
