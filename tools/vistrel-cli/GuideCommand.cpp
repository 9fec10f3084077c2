// vistrel guide PACKAGE [--format md|html|interactive|pdf] [--out PATH] [--quiet]

#include "CommandLine.h"
#include "Commands.h"
#include "Exports.h"

#include "VistrelCore/project/ExportFileNames.h"

#include <QCoreApplication>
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

// The format an output's extension names; none for a name without one of ours.
std::optional<Format> formatOfExtension(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"md") return Format::markdown;
    if (suffix == u"pdf") return Format::pdf;
    if (suffix == u"html" || suffix == u"htm") return Format::html;
    return std::nullopt;
}

// The extension a guide file takes; a Markdown guide is a folder and takes none.
QString extensionOf(Format format) {
    switch (format) {
    case Format::markdown: return {};
    case Format::pdf: return QStringLiteral(".pdf");
    case Format::html:
    case Format::interactive: return QStringLiteral(".html");
    }
    return {};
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
    parser.addOptions({format, out, quietOption()});
    const QStringList positional = parseArguments(parser, QStringLiteral("guide"), arguments, 1);

    const QString requested = parser.value(out);
    const std::optional<Format> named = formatOfExtension(requested);
    const std::optional<Format> chosen =
        parser.isSet(format) ? formatNamed(parser.value(format)) : named.value_or(Format::html);
    if (!chosen)
        throw CommandError(
            QCoreApplication::translate("CommandLine", "--format must be md, html, interactive or pdf."),
            CommandError::usageExitCode);
    // A Markdown guide is a folder (guide.md and its images); a path naming a file would
    // otherwise become a folder of that name without its extension.
    if (*chosen == Format::markdown && named)
        throw CommandError(QCoreApplication::translate(
                               "CommandLine",
                               "A Markdown guide is a folder holding guide.md and its images: give --out "
                               "the folder to write, such as --out \"%1\".")
                               .arg(QFileInfo(requested).completeBaseName()),
                           CommandError::usageExitCode);
    // The extension says what the file holds: one naming another format is refused.
    if (named && extensionOf(*named) != extensionOf(*chosen))
        throw CommandError(
            QCoreApplication::translate(
                "CommandLine", "--out names a .%1 file, but a guide in %2 is a %3 file: give --out that "
                               "extension or leave out --format.")
                .arg(QFileInfo(requested).suffix(), parser.value(format), extensionOf(*chosen)),
            CommandError::usageExitCode);

    const OpenedPackage opened = openPackage(positional.first());
    const QString extension = extensionOf(*chosen);
    // Without --out the guide is named by the export file-name rules in the current folder; a
    // file name without one of ours takes the format's extension.
    QString path = requested;
    if (!parser.isSet(out))
        path = QDir::current().filePath(exportTitle(opened.project.meta.title, opened.project.name) +
                                        QStringLiteral(" guide") + extension);
    else if (!named && !QFileInfo(requested).fileName().isEmpty())
        path += extension;
    const QString written = exportProjectGuide(opened, *chosen, path, progressChosen(parser));
    QTextStream(stdout) << QFileInfo(written).absoluteFilePath() << '\n';
    return 0;
}

} // namespace vistrel::cli
