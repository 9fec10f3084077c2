#pragma once

// The options of vistrel shot: a screen shot's, and a web page's (--url). Each kind parses its
// own; the command's help lists both.

#include <QCommandLineOption>
#include <QList>

namespace vistrel::cli {

struct ScreenShotOptions {
    QCommandLineOption display{
        QStringLiteral("display"),
        QStringLiteral("The display to take, by its number in the system's order (1 is the "
                       "first) or its output name (HDMI-1)."),
        QStringLiteral("display")};
    QCommandLineOption window{QStringLiteral("window"),
                              QStringLiteral("The window to take, by its title or application."),
                              QStringLiteral("name")};
    QCommandLineOption area{QStringLiteral("area"),
                            QStringLiteral("The area to take: X,Y,WxH in screen pixels."),
                            QStringLiteral("geometry")};
    QCommandLineOption into{QStringLiteral("into"),
                            QStringLiteral("The folder the package goes into (the Shots folder by default)."),
                            QStringLiteral("folder")};
    QCommandLineOption desktopIcons{QStringLiteral("desktop-icons"),
                                    QStringLiteral("Keep the desktop's icons in the shot.")};

    QList<QCommandLineOption> all() const { return {display, window, area, into, desktopIcons}; }
};

struct WebShotOptions {
    QCommandLineOption url{QStringLiteral("url"), QStringLiteral("The web address or HTML file to capture."),
                           QStringLiteral("url")};
    QCommandLineOption out{
        QStringLiteral("out"),
        QStringLiteral("With --url: write the picture as this PNG file instead of saving a shot."),
        QStringLiteral("file")};
    QCommandLineOption width{
        QStringLiteral("width"),
        QStringLiteral("With --url: mobile, tablet, desktop (the default) or 320 to 3840 CSS pixels."),
        QStringLiteral("width"), QStringLiteral("desktop")};
    QCommandLineOption dark{QStringLiteral("dark"),
                            QStringLiteral("With --url: render with the dark appearance.")};
    QCommandLineOption viewport{QStringLiteral("viewport"),
                                QStringLiteral("With --url: only the first screen, not the whole page.")};
    QCommandLineOption scale{QStringLiteral("scale"),
                             QStringLiteral("With --url: pixels per CSS pixel, 1 to 3 (2)."),
                             QStringLiteral("scale"), QStringLiteral("2")};
    QCommandLineOption timeout{QStringLiteral("timeout"),
                               QStringLiteral("With --url: seconds the page may take (30)."),
                               QStringLiteral("seconds"), QStringLiteral("30")};
    QCommandLineOption allowLocal{
        QStringLiteral("allow-local"),
        QStringLiteral("With --url: let the page reach this computer and the local network.")};

    QList<QCommandLineOption> all() const {
        return {url, out, width, dark, viewport, scale, timeout, allowLocal};
    }
};

// The help of vistrel shot: both kinds' options.
QString shotUsage();

} // namespace vistrel::cli
