#include "Vistrel/shell/AppIdentity.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    vistrel::AppIdentity::apply(app);
    QLabel window(QStringLiteral("Vistrel"));
    window.resize(1240, 860);
    window.show();
    return QApplication::exec();
}
