// vistrel shot --display N | --window NAME | --area X,Y,WxH [--into DIR]: a shot of the screen
// saved as a shot package, without the application or any window of its own; prints the package's
// path. For scripts: nothing is copied, shown or sounded.

#include "CommandLine.h"
#include "Commands.h"
#include "ShotOptions.h"

#include "Vistrel/platform/ScreenGrabber.h"
#include "Vistrel/platform/SessionScreenGrabber.h"
#include "Vistrel/shots/ShotCapturer.h"
#include "VistrelCore/shots/ShotStore.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>

namespace vistrel::cli {
namespace {

// "X,Y,WxH" in screen pixels.
std::optional<QRect> parseArea(const QString& text) {
    static const QRegularExpression form(QStringLiteral(R"(^\s*(-?\d{1,6})\s*,\s*(-?\d{1,6})\s*,\s*(\d{1,6})\s*[xX×]\s*(\d{1,6})\s*$)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) return std::nullopt;
    return QRect(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                 match.captured(4).toInt());
}

} // namespace

QString shotUsage() {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A shot of this computer's screen (--display, --window or --area), "
                       "or with --url of a web page or HTML file."));
    parser.addOptions(ScreenShotOptions().all());
    parser.addOptions(WebShotOptions().all());
    parser.addOption(helpOption());
    return usageText(parser, QStringLiteral("shot"));
}

int shot(const QStringList& arguments) {
    QCommandLineParser parser;
    const ScreenShotOptions options;
    const auto& [display, window, area, into, desktopIcons] = options;
    parser.addOptions(options.all());
    parseArguments(parser, QStringLiteral("shot"), arguments, 0);

    const int chosen = int(parser.isSet(display)) + int(parser.isSet(window)) + int(parser.isSet(area));
    if (chosen != 1)
        throw CommandError(
            QCoreApplication::translate("CommandLine", "Name one of --display, --window or --area."),
            CommandError::usageExitCode);

    SessionScreenGrabber session;
    ScreenGrabber& screens = session.grabber();
    std::vector<ScreenDisplay> displays;
    try {
        displays = screens.displays();
    } catch (const std::exception& error) {
        throw CommandError(
            QCoreApplication::translate("CommandLine", "The screen can't be read: %1").arg(describe(error)));
    }
    if (displays.empty())
        throw CommandError(
            QCoreApplication::translate("CommandLine", "No display is connected (is DISPLAY set?)."));

    ShotRequest request;
    if (parser.isSet(display)) {
        request.mode = ShotCaptureMode::display;
        const QString wanted = parser.value(display).trimmed();
        bool isNumber = false;
        const int number = wanted.toInt(&isNumber);
        for (std::size_t i = 0; i < displays.size(); ++i)
            if ((isNumber && number == int(i) + 1) || (!isNumber && displays[i].name.compare(wanted, Qt::CaseInsensitive) == 0))
                request.displayID = displays[i].id;
        if (!request.displayID)
            throw CommandError(QCoreApplication::translate(
                                   "CommandLine", "There is no display \"%1\"; this computer has %2.")
                                   .arg(wanted)
                                   .arg(displays.size()));
    } else if (parser.isSet(window)) {
        request.mode = ShotCaptureMode::window;
        request.windowName = parser.value(window);
    } else {
        request.mode = ShotCaptureMode::area;
        request.area = parseArea(parser.value(area));
        if (!request.area)
            throw CommandError(QCoreApplication::translate(
                                   "CommandLine", "--area takes X,Y,WxH in screen pixels, e.g. 0,0,800x600."),
                               CommandError::usageExitCode);
    }

    ShotSettings settings;
    settings.showsDesktopIcons = parser.isSet(desktopIcons);
    settings.copyToClipboard = false;
    settings.shutterSound = false;
    ShotGrabber grabber(screens);
    ShotCapturer capturer(grabber, ShotFinisher({.folder = parser.value(into)}), {});
    ShotGrab grab;
    try {
        grab = capturer.grabNow(request, settings);
    } catch (const UserFacingError& error) {
        throw CommandError(error.description());
    }
    const ShotFinisher::Result result = ShotFinisher({.folder = parser.value(into)}).finish(grab, settings);
    if (!result.finished) throw CommandError(result.problem);
    QTextStream(stdout) << result.finished->package.url << '\n';
    return 0;
}

} // namespace vistrel::cli
