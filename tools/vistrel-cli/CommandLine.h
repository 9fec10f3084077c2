#pragma once

// What every command of the tool shares: its error type, opening a package, writing output.

#include "VistrelCore/project/Project.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QCommandLineParser>
#include <QStringList>

namespace vistrel::cli {

// One sentence for stderr; the tool exits with `exitCode`.
class CommandError : public UserFacingError {
public:
    static constexpr int usageExitCode = 2;
    static constexpr int failureExitCode = 1;

    explicit CommandError(QString description, int exitCode = failureExitCode)
        : UserFacingError(std::move(description)), exitCode_(exitCode) {}

    int exitCode() const { return exitCode_; }

private:
    int exitCode_;
};

// Asked for with -h or --help after a command: the tool prints `usage` and exits with 0.
struct HelpRequested {
    QString usage;
};

// Parses `arguments` (the command's own, without the tool and command names) and answers the
// positional arguments; throws a usage error when their count is not `positionalCount`, and
// HelpRequested when the arguments ask for the command's usage.
QStringList parseArguments(QCommandLineParser& parser, const QString& command, const QStringList& arguments,
                           int positionalCount);

// -h, --help, which every command takes.
QCommandLineOption helpOption();

// The command's usage as the parser words it, its usage line naming the command.
QString usageText(const QCommandLineParser& parser, const QString& command);

// Whether a command that works for a while shows its progress on stderr.
enum class Progress { shown, quiet };

// -q, --quiet: no progress lines (errors and warnings still show).
QCommandLineOption quietOption();
Progress progressChosen(const QCommandLineParser& parser);

struct OpenedPackage {
    ProjectPackage package;
    Project project;
};

// A package named by a path, or by a project's name or id in the projects folder. Reading never
// changes the package; a damaged one is reported with the store's message.
OpenedPackage openPackage(const QString& reference);

// Writes `bytes` atomically to `path`, or to stdout when `path` is empty.
void writeOutput(const QString& path, const QByteArray& bytes);

} // namespace vistrel::cli
