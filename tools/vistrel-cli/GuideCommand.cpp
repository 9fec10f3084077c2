// vistrel guide PACKAGE --format md|html|interactive|pdf [--out PATH]

#include "CommandLine.h"
#include "Commands.h"
#include "Exports.h"

#include "VistrelCore/project/ExportFileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace vistrel::cli {

int guide(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("package"), QStringLiteral("The project package."));
    const QCommandLineOption format(QStringLiteral("format"), QStringLiteral("md, html, interactive or pdf."),
                                    QStringLiteral("format"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The file or folder to write."),
                                 QStringLiteral("path"));
    parser.addOptions({format, out});
    const QStringList positional = parseArguments(parser, QStringLiteral("guide"), arguments, 1);

    using Format = GuideRenderer::Format;
    const QString kind = parser.value(format);
    std::optional<Format> chosen;
    if (kind == u"md") chosen = Format::markdown;
    else if (kind == u"html") chosen = Format::html;
    else if (kind == u"interactive") chosen = Format::interactive;
    else if (kind == u"pdf") chosen = Format::pdf;
    if (!chosen)
        throw CommandError(QStringLiteral("--format must be md, html, interactive or pdf."), CommandError::usageExitCode);

    const OpenedPackage opened = openPackage(positional.first());
    const QString suffix = *chosen == Format::markdown ? QString() : (*chosen == Format::pdf ? ".pdf" : ".html");
    // Without --out the guide is named by the export file-name rules in the current folder.
    const QString path = parser.isSet(out) ? parser.value(out)
                                           : QDir::current().filePath(exportTitle(opened.project.meta.title, opened.project.name) +
                                                                      QStringLiteral(" guide") + suffix);
    const QString written = exportProjectGuide(opened, *chosen, path);
    QTextStream(stdout) << QFileInfo(written).absoluteFilePath() << '\n';
    return 0;
}

} // namespace vistrel::cli
