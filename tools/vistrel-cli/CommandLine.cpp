#include "CommandLine.h"

#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/support/DecodingError.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace vistrel::cli {

QStringList parseArguments(QCommandLineParser& parser, const QString& command, const QStringList& arguments,
                           int positionalCount) {
    const QCommandLineOption help = helpOption();
    parser.addOption(help);
    if (!parser.parse(QStringList{command} + arguments)) {
        QString error = parser.errorText();
        // Qt's own sentence, in the language: a full stop where it has none of its own.
        if (!error.endsWith(u'.') && !error.endsWith(u'\u3002')) error += u'.';
        throw CommandError(error, CommandError::usageExitCode);
    }
    if (parser.isSet(help)) throw HelpRequested{usageText(parser, command)};
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != positionalCount)
        throw CommandError(
            QCoreApplication::translate("CommandLine",
                                        "\"vistrel %1\" expects %2 argument(s); see \"vistrel --help\".")
                .arg(command)
                .arg(positionalCount),
            CommandError::usageExitCode);
    return positional;
}

QCommandLineOption helpOption() {
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                              QStringLiteral("Show this text."));
}

QString usageText(const QCommandLineParser& parser, const QString& command) {
    // The parser's usage line names the program as it was started; ours names the command.
    QString usage = parser.helpText();
    const QString started = QStringLiteral("Usage: ") + QCoreApplication::arguments().value(0) + u' ';
    if (usage.startsWith(started))
        usage.replace(0, started.size(), QStringLiteral("Usage: vistrel ") + command + u' ');
    return usage;
}

QCommandLineOption quietOption() {
    return QCommandLineOption({QStringLiteral("q"), QStringLiteral("quiet")},
                              QStringLiteral("Print no progress lines."));
}

Progress progressChosen(const QCommandLineParser& parser) {
    return parser.isSet(QStringLiteral("quiet")) ? Progress::quiet : Progress::shown;
}

OpenedPackage openPackage(const QString& reference) {
    std::optional<ProjectPackage> package;
    if (QFileInfo(reference).isDir())
        package = ProjectPackage(QFileInfo(reference).absoluteFilePath());
    else
        package = ProjectStore::findPackage(reference);
    if (!package)
        throw CommandError(
            QCoreApplication::translate("CommandLine", "No project \"%1\" was found.").arg(reference));
    try {
        return {*package, package->load()};
    } catch (const UserFacingError& error) {
        throw CommandError(QCoreApplication::translate("CommandLine", "%1 could not be opened: %2")
                               .arg(QFileInfo(package->url).fileName(), error.description()));
    }
}

void writeOutput(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) {
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
        std::fflush(stdout);
        return;
    }
    try {
        FileOperations::writeFileAtomically(path, bytes);
    } catch (const FileSystemError& error) {
        throw CommandError(error.description());
    }
}

} // namespace vistrel::cli
