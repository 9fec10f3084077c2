// vistrel export PACKAGE [--format mp4|mov|gif] [--codec h264|hevc] [--height N] [--fps N]
//                        [--version NAME] [--out FILE]

#include "CommandLine.h"
#include "Commands.h"
#include "Exports.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace vistrel::cli {
namespace {

int intOption(const QCommandLineParser& parser, const QCommandLineOption& option, int fallback) {
    if (!parser.isSet(option)) return fallback;
    bool ok = false;
    const int value = parser.value(option).toInt(&ok);
    if (!ok || value <= 0)
        throw CommandError(QStringLiteral("--%1 must be a positive whole number.").arg(option.names().first()),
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
    parser.addOptions({format, codec, height, fps, version, out});
    const QStringList positional = parseArguments(parser, QStringLiteral("export"), arguments, 1);

    const auto chosenFormat = enumFromText<ExportSettings::Format>(parser.value(format));
    const auto chosenCodec = enumFromText<ExportSettings::Codec>(parser.value(codec));
    if (!chosenFormat) throw CommandError(QStringLiteral("--format must be mp4, mov or gif."), CommandError::usageExitCode);
    if (!chosenCodec) throw CommandError(QStringLiteral("--codec must be h264 or hevc."), CommandError::usageExitCode);
    ExportSettings settings;
    settings.format = *chosenFormat;
    settings.codec = *chosenCodec;
    settings.height = intOption(parser, height, settings.height);
    settings.frameRate = intOption(parser, fps, settings.frameRate);
    settings.gifFrameRate = intOption(parser, fps, settings.gifFrameRate);

    OpenedPackage opened = openPackage(positional.first());
    if (parser.isSet(version)) {
        const std::vector<OutputVersion> matches = opened.project.versionsMatching(parser.value(version));
        if (matches.size() != 1)
            throw CommandError(QStringLiteral("The project has no version \"%1\".").arg(parser.value(version)));
        opened.project = opened.project.withVersion(matches.front());
    }
    // Without --out the file takes the export file name of the version in the current folder: a
    // project's name never steers where it is written.
    const QString path =
        parser.isSet(out) ? parser.value(out)
                          : QDir::current().filePath(opened.project.exportFileName(opened.project.currentVersion(),
                                                                                   fileExtension(settings.format)));
    QTextStream err(stderr);
    for (const QString& warning : exportMedia(opened, settings, path)) err << warning << '\n';
    QTextStream(stdout) << QFileInfo(path).absoluteFilePath() << '\n';
    return 0;
}

} // namespace vistrel::cli
