#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vistrel"));
    QApplication::setOrganizationDomain(QStringLiteral("vistrel.com"));
    QLabel window(QStringLiteral("Vistrel"));
    window.resize(1240, 860);
    window.show();
    return QApplication::exec();
}
