// vistrel guide PACKAGE [--format md|html|interactive|pdf] [--out PATH]

#include "CommandLine.h"
#include "Commands.h"
#include "Exports.h"

#include "VistrelCore/project/ExportFileNames.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace vistrel::cli {

namespace {

using Format = GuideRenderer::Format;

std::optional<Format> formatNamed(const QString& name) {
    if (name == u"md") return Format::markdown;
    if (name == u"html") return Format::html;
    if (name == u"interactive") return Format::interactive;
    if (name == u"pdf") return Format::pdf;
    return std::nullopt;
}

// Without --format: the kind the output's extension names, else one HTML page.
Format formatForPath(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"md") return Format::markdown;
    if (suffix == u"pdf") return Format::pdf;
    return Format::html;
}

} // namespace

int guide(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("package"), QStringLiteral("The project package."));
    const QCommandLineOption format(QStringLiteral("format"),
                                    QStringLiteral("md, html, interactive or pdf (by default the --out file's "
                                                   "extension, else html)."),
                                    QStringLiteral("format"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The file (or, for md, the folder) to write."),
                                 QStringLiteral("path"));
    parser.addOptions({format, out});
    const QStringList positional = parseArguments(parser, QStringLiteral("guide"), arguments, 1);

    const std::optional<Format> chosen =
        parser.isSet(format) ? formatNamed(parser.value(format)) : formatForPath(parser.value(out));
    if (!chosen)
        throw CommandError(QStringLiteral("--format must be md, html, interactive or pdf."), CommandError::usageExitCode);
    // A Markdown guide is a folder (guide.md and its images); a path naming the text file
    // would otherwise become a folder of that name without ".md".
    if (*chosen == Format::markdown && QFileInfo(parser.value(out)).suffix().compare(QLatin1String("md"), Qt::CaseInsensitive) == 0)
        throw CommandError(QStringLiteral("A Markdown guide is a folder holding guide.md and its images: give --out "
                                          "the folder to write, such as --out \"%1\".")
                               .arg(QFileInfo(parser.value(out)).completeBaseName()),
                           CommandError::usageExitCode);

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
