#include "CommandLine.h"
#include "Commands.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <map>

namespace {

const char* const kUsage = R"(Usage: vistrel <command> [options]

Vistrel turns recordings of software walkthroughs into videos, guides and
screenshots. This tool works headless on project packages.

Commands:
  info PACKAGE                                A JSON summary of a project.
  captions PACKAGE --format srt|vtt [--out FILE]
                                              The project's captions as a file.
  help                                        Show this text.

PACKAGE is a package folder, or a project's name or id in the projects folder.

Options:
  -h, --help  Show this text.
)";

using Command = std::function<int(const QStringList&)>;

const std::map<QString, Command>& commands() {
    static const std::map<QString, Command> table{
        {QStringLiteral("info"), vistrel::cli::info},
        {QStringLiteral("captions"), vistrel::cli::captions},
    };
    return table;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vistrel"));
    const QStringList args = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.isEmpty() || args.first() == u"help" || args.first() == u"--help" || args.first() == u"-h") {
        out << kUsage;
        return args.isEmpty() ? vistrel::cli::CommandError::usageExitCode : 0;
    }
    const auto command = commands().find(args.first());
    if (command == commands().end()) {
        err << "Unknown command \"" << args.first() << "\". Run \"vistrel --help\" for the list of commands.\n";
        return vistrel::cli::CommandError::usageExitCode;
    }
    try {
        return command->second(args.mid(1));
    } catch (const vistrel::UserFacingError& error) {
        err << error.description() << '\n';
        const auto* commandError = dynamic_cast<const vistrel::cli::CommandError*>(&error);
        return commandError ? commandError->exitCode() : vistrel::cli::CommandError::failureExitCode;
    }
}
