#pragma once

#include <QImage>
#include <QString>
#include <QUrl>

namespace vistrel {

// One rendered web page: the whole page (or its first screen) as one image.
struct WebPage {
    QImage image;       // cssWidth × scale by cssHeight × scale pixels
    QString title;      // empty when the page has none
    QUrl url;           // the address at the end of the render, after redirects
    double scale = 1;   // pixels per CSS pixel actually used
    int cssWidth = 0;
    int cssHeight = 0;
    bool truncated = false; // the page was taller than the height limit and was cut
};

} // namespace vistrel
