// vistrel frame PACKAGE --time SECONDS --out FILE.png: one frame of the edited video.

#include "CommandLine.h"
#include "Commands.h"

#include "Render/export/FrameImages.h"

#include <QBuffer>
#include <QCoreApplication>

#include <cmath>

namespace vistrel::cli {

int frame(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("package"), QStringLiteral("The project package."));
    const QCommandLineOption time(QStringLiteral("time"), QStringLiteral("Output time in seconds."),
                                  QStringLiteral("seconds"));
    const QCommandLineOption height(QStringLiteral("height"), QStringLiteral("Short side in pixels (1080)."),
                                    QStringLiteral("pixels"), QStringLiteral("1080"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The PNG file to write."),
                                 QStringLiteral("file"));
    parser.addOptions({time, height, out});
    const QStringList positional = parseArguments(parser, QStringLiteral("frame"), arguments, 1);

    bool timeOk = false;
    const double seconds = parser.value(time).toDouble(&timeOk);
    if (!timeOk || !std::isfinite(seconds))
        throw CommandError(QCoreApplication::translate("CommandLine", "--time must be a number of seconds."),
                           CommandError::usageExitCode);
    bool heightOk = false;
    const int pixels = parser.value(height).toInt(&heightOk);
    if (!heightOk || pixels < 16 || pixels > 4320)
        throw CommandError(
            QCoreApplication::translate("CommandLine", "--height must be between 16 and 4320."),
            CommandError::usageExitCode);
    if (parser.value(out).isEmpty())
        throw CommandError(QCoreApplication::translate("CommandLine", "--out names the PNG file to write."),
                           CommandError::usageExitCode);

    const OpenedPackage opened = openPackage(positional.first());
    const QImage image = Exporter::frameImage(opened.project, opened.package, pixels, seconds);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        throw CommandError(QCoreApplication::translate("CommandLine", "The frame could not be drawn."));
    writeOutput(parser.value(out), png);
    return 0;
}

} // namespace vistrel::cli
