#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

namespace {

const char* const kUsage = R"(Usage: vistrel <command> [options]

Vistrel turns recordings of software walkthroughs into videos, guides and
screenshots. This tool works headless on project packages.

Commands:
  help        Show this text.

Options:
  -h, --help  Show this text.
)";

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vistrel"));
    const QStringList args = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.isEmpty() || args.first() == QLatin1String("help") || args.first() == QLatin1String("--help") ||
        args.first() == QLatin1String("-h")) {
        out << kUsage;
        return args.isEmpty() ? 1 : 0;
    }
    err << "Unknown command \"" << args.first() << "\". Run \"vistrel --help\" for the list of commands.\n";
    return 2;
}
