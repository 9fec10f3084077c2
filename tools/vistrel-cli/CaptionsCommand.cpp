// vistrel captions PACKAGE --format srt|vtt [--out FILE]: the project's captions as a file.

#include "CommandLine.h"
#include "Commands.h"

#include "VistrelCore/engine/Captions.h"

namespace vistrel::cli {

int captions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("package"), QStringLiteral("The project package."));
    const QCommandLineOption format(QStringLiteral("format"), QStringLiteral("srt or vtt."), QStringLiteral("format"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The file to write."), QStringLiteral("file"));
    parser.addOptions({format, out});
    const QStringList positional = parseArguments(parser, QStringLiteral("captions"), arguments, 1);

    const QString kind = parser.value(format);
    if (kind != u"srt" && kind != u"vtt")
        throw CommandError(QStringLiteral("--format must be srt or vtt."), CommandError::usageExitCode);
    const OpenedPackage opened = openPackage(positional.first());
    const std::vector<CaptionLine> lines = Captions::lines(opened.project);
    if (lines.empty()) throw CommandError(QStringLiteral("The project has no captions: it has no transcript yet."));
    const QString text = kind == u"srt" ? Captions::srt(lines) : Captions::webVTT(lines);
    writeOutput(parser.value(out), text.toUtf8());
    return 0;
}

} // namespace vistrel::cli
