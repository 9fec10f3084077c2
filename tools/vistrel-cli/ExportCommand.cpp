// vistrel export PACKAGE [--format mp4|mov|gif] [--codec h264|hevc] [--height N] [--fps N]
//                        [--version NAME] [--out FILE] [--quiet]

#include "CommandLine.h"
#include "Commands.h"
#include "Exports.h"

#include "Render/export/ExporterLimits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace vistrel::cli {
namespace {

// A whole number within what the exporter honours, refused before any work starts.
int intOption(const QCommandLineParser& parser, const QCommandLineOption& option, int fallback, int lowest,
              int highest) {
    if (!parser.isSet(option)) return fallback;
    bool ok = false;
    const int value = parser.value(option).toInt(&ok);
    if (!ok || value < lowest || value > highest)
        throw CommandError(
            QCoreApplication::translate("CommandLine", "--%1 must be a whole number between %2 and %3.")
                .arg(option.names().first())
                .arg(lowest)
                .arg(highest),
            CommandError::usageExitCode);
    return value;
}

} // namespace

int exportVideo(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("package"), QStringLiteral("The project package."));
    const QCommandLineOption format(QStringLiteral("format"), QStringLiteral("mp4, mov or gif."), QStringLiteral("format"),
                                    QStringLiteral("mp4"));
    const QCommandLineOption codec(QStringLiteral("codec"), QStringLiteral("h264 or hevc."), QStringLiteral("codec"),
                                   QStringLiteral("h264"));
    const QCommandLineOption height(QStringLiteral("height"), QStringLiteral("Short side in pixels."), QStringLiteral("n"));
    const QCommandLineOption fps(QStringLiteral("fps"), QStringLiteral("Frames per second."), QStringLiteral("n"));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("The output version to export."),
                                     QStringLiteral("name"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The file to write."), QStringLiteral("file"));
    parser.addOptions({format, codec, height, fps, version, out, quietOption()});
    const QStringList positional = parseArguments(parser, QStringLiteral("export"), arguments, 1);

    const auto chosenFormat = enumFromText<ExportSettings::Format>(parser.value(format));
    const auto chosenCodec = enumFromText<ExportSettings::Codec>(parser.value(codec));
    if (!chosenFormat)
        throw CommandError(QCoreApplication::translate("CommandLine", "--format must be mp4, mov or gif."),
                           CommandError::usageExitCode);
    if (!chosenCodec)
        throw CommandError(QCoreApplication::translate("CommandLine", "--codec must be h264 or hevc."),
                           CommandError::usageExitCode);
    ExportSettings settings;
    settings.format = *chosenFormat;
    settings.codec = *chosenCodec;
    settings.height = intOption(parser, height, settings.height, Exporter::minShortSide, Exporter::maxShortSide);
    const int maxFrameRate =
        settings.format == ExportSettings::Format::gif ? Exporter::maxGIFFrameRate : Exporter::maxVideoFrameRate;
    settings.frameRate = intOption(parser, fps, settings.frameRate, 1, maxFrameRate);
    settings.gifFrameRate = intOption(parser, fps, settings.gifFrameRate, 1, maxFrameRate);

    OpenedPackage opened = openPackage(positional.first());
    if (parser.isSet(version)) {
        const std::vector<OutputVersion> matches = opened.project.versionsMatching(parser.value(version));
        if (matches.size() != 1)
            throw CommandError(
                QCoreApplication::translate("CommandLine", "The project has no version \"%1\".")
                    .arg(parser.value(version)));
        opened.project = opened.project.withVersion(matches.front());
    }
    // Without --out the file takes the export file name of the version in the current folder: a
    // project's name never steers where it is written.
    const QString path =
        parser.isSet(out) ? parser.value(out)
                          : QDir::current().filePath(opened.project.exportFileName(opened.project.currentVersion(),
                                                                                   fileExtension(settings.format)));
    QTextStream err(stderr);
    for (const QString& warning : exportMedia(opened, settings, path, progressChosen(parser)))
        err << warning << '\n';
    QTextStream(stdout) << QFileInfo(path).absoluteFilePath() << '\n';
    return 0;
}

} // namespace vistrel::cli
