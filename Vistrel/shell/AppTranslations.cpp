#include "Vistrel/shell/AppTranslations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace vistrel {

void installAppTranslations(QCoreApplication& app) {
    auto* english = new QTranslator(&app);
    if (english->load(QStringLiteral(":/vistrel/i18n/vistrel_en.qm")))
        QCoreApplication::installTranslator(english);
    else
        qWarning("vistrel: the English texts' plural forms are missing from the build");
}

} // namespace vistrel
