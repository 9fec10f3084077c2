#include "CommandLine.h"
#include "Commands.h"
#include "ShotOptions.h"
#include "Vistrel/services/AppLanguage.h"
#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/platform/SettingsSuite.h"
#include "VistrelCore/support/BackgroundWork.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace {

const char* const kUsage = QT_TRANSLATE_NOOP("CommandLine", R"(Usage: vistrel <command> [options]

Vistrel turns recordings of software walkthroughs into videos, guides and
screenshots. This tool works headless on project packages.

Commands:
  sample [--into DIR]                         Create the built-in sample project; print its path.
  demo [--into DIR] [--quiet]                 The sample exported to MP4, GIF, SRT and an HTML
                                              guide in one folder (./vistrel-demo by default).
  export PACKAGE [--format mp4|mov|gif] [--codec h264|hevc] [--height N] [--fps N]
                 [--version NAME] [--out FILE] [--quiet]
                                              Export the edited video. Ctrl-C cancels and
                                              leaves no partial file.
  guide PACKAGE [--format md|html|interactive|pdf] [--out PATH] [--quiet]
                                              The step-by-step guide of the recording; the
                                              format defaults to the --out extension, else
                                              html, and a file named without one takes the
                                              format's. A Markdown guide is a folder.
  info PACKAGE                                A JSON summary of a project.
  captions PACKAGE --format srt|vtt [--out FILE]
                                              The project's captions as a file. A
                                              project without a transcript has its
                                              narration transcribed on this computer
                                              first, and keeps the transcript.
  frame PACKAGE --time SECONDS --out FILE.png [--height N]
                                              One frame of the edited video.
  ask PACKAGE "REQUEST" [--apply]             The built-in assistant's plan for a request in
                                              English, Japanese or Chinese, and what it would
                                              change; --apply saves the edited project.
  shot --url URL|FILE [--out FILE.png] [--width mobile|tablet|desktop|N]
       [--dark] [--viewport] [--scale N] [--timeout SECONDS] [--allow-local]
                                              A web page (or HTML file) as one tall
                                              picture, saved as a shot (its path is
                                              printed) or written with --out. The page
                                              cannot reach this computer or the local
                                              network unless --allow-local is given.
  shot --display N|NAME | --window NAME | --area X,Y,WxH [--into DIR] [--desktop-icons]
                                              A shot of this computer's screen saved as a
                                              shot package (in Shots by default); prints
                                              its path. Needs DISPLAY; copies nothing.
  help                                        Show this text.

PACKAGE is a package folder, or a project's name or id in the projects folder.

Options:
  -h, --help   Show this text.
  -q, --quiet  With demo, export and guide: print no progress lines.
)");

using Command = std::function<int(const QStringList&)>;

QtMessageHandler qtHandler = nullptr;

// Qt warns on every start where XDG_RUNTIME_DIR is unset (over ssh, in cron, in containers),
// though the tool keeps nothing in a runtime folder: that one line is dropped. So are the web
// page engine's notes as it starts without a display (it then draws in software, which is all a
// page shot needs) or without its sandbox (as root): the terminal shows the tool's own words.
bool isStartUpNote(QtMsgType type, const QString& message) {
    if (type != QtWarningMsg && type != QtInfoMsg) return false;
    static const QString notes[] = {
        QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"),
        QStringLiteral("No suitable graphics backend found"),
        QStringLiteral("WebEngineContext used before QtWebEngineCore::initialize() or OpenGL context creation failed."),
        QStringLiteral("Sandboxing disabled by user."),
    };
    return std::any_of(std::begin(notes), std::end(notes), [&](const QString& note) { return message.startsWith(note); });
}

void withoutStartUpNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (isStartUpNote(type, message)) return;
    if (qtHandler) qtHandler(type, context, message);
}

// --url and --out belong to web page shots only.
bool isWebShot(const QStringList& arguments) {
    return std::any_of(arguments.begin(), arguments.end(), [](const QString& argument) {
        return argument.startsWith(QStringLiteral("--url")) || argument.startsWith(QStringLiteral("--out"));
    });
}

const std::map<QString, Command>& commands() {
    static const std::map<QString, Command> table{
        {QStringLiteral("info"), vistrel::cli::info},
        {QStringLiteral("captions"), vistrel::cli::captions},
        {QStringLiteral("frame"), vistrel::cli::frame},
        {QStringLiteral("export"), vistrel::cli::exportVideo},
        {QStringLiteral("guide"), vistrel::cli::guide},
        {QStringLiteral("sample"), vistrel::cli::sample},
        {QStringLiteral("demo"), vistrel::cli::demo},
        {QStringLiteral("ask"), vistrel::cli::ask},
        {QStringLiteral("shot"),
         [](const QStringList& arguments) {
             try {
                 return isWebShot(arguments) ? vistrel::cli::shotFromURL(arguments)
                                             : vistrel::cli::shot(arguments);
             } catch (const vistrel::cli::HelpRequested&) {
                 throw vistrel::cli::HelpRequested{vistrel::cli::shotUsage()};
             }
         }},
    };
    return table;
}

} // namespace

int main(int argc, char* argv[]) {
    // Drawing text needs a GUI application; the offscreen platform needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(withoutStartUpNotes);
    // The arguments are the tool's own: Qt sees only the program's name, or it would take options
    // such as --display (the xcb platform's) for itself.
    QStringList args;
    for (int index = 1; index < argc; ++index)
        args << QString::fromLocal8Bit(argv[index]);
    static int qtArgumentCount = 1;
    // A web page is drawn by the web page engine, which needs a widgets application; the other
    // commands need only a GUI one.
    const bool drawsWebPages = !args.isEmpty() && args.first() == u"shot" && isWebShot(args.mid(1));
    // The engine shares its drawing context with the application's, which must be asked for
    // before the application is made (else the engine warns on the terminal).
    if (drawsWebPages) QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    std::unique_ptr<QGuiApplication> application =
        drawsWebPages ? std::make_unique<QApplication>(qtArgumentCount, argv)
                      : std::make_unique<QGuiApplication>(qtArgumentCount, argv);
    QGuiApplication& app = *application;
    vistrel::BackgroundWork backgroundWork(app); // destroyed before the application: drains its pools
    QGuiApplication::setApplicationName(QStringLiteral("vistrel"));
    // The application's language (the one chosen in its settings, else the desktop's) for the
    // tool's own texts and the errors it reports. The assistant keeps answering in the language
    // of each request.
    const std::optional<QString> assistantLanguage = vistrel::NiloL10n::language();
    vistrel::AppLanguage::apply(app, *vistrel::standardSettingsSuite());
    vistrel::NiloL10n::setLanguage(assistantLanguage);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.isEmpty() || args.first() == u"help" || args.first() == u"--help" || args.first() == u"-h") {
        out << QCoreApplication::translate("CommandLine", kUsage);
        return args.isEmpty() ? vistrel::cli::CommandError::usageExitCode : 0;
    }
    const auto command = commands().find(args.first());
    if (command == commands().end()) {
        err << QCoreApplication::translate("CommandLine", "Unknown command “%1”. Run “vistrel --help” for the list of commands.")
                   .arg(args.first())
            << '\n';
        return vistrel::cli::CommandError::usageExitCode;
    }
    try {
        return command->second(args.mid(1));
    } catch (const vistrel::cli::HelpRequested& help) {
        out << help.usage;
        return 0;
    } catch (const vistrel::UserFacingError& error) {
        err << error.description() << '\n';
        const auto* commandError = dynamic_cast<const vistrel::cli::CommandError*>(&error);
        return commandError ? commandError->exitCode() : vistrel::cli::CommandError::failureExitCode;
    }
}
