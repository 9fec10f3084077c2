#include "support/TestPaths.h"

namespace vistrel::testpaths {

QString fixtures(QStringView tail) { return QStringLiteral(VISTREL_FIXTURES_DIR).append(tail); }
QString build(QStringView tail) { return QStringLiteral(VISTREL_BUILD_DIR).append(tail); }
QString app() { return QStringLiteral(VISTREL_APP_EXECUTABLE); }
QString cli() { return QStringLiteral(VISTREL_CLI_EXECUTABLE); }

} // namespace vistrel::testpaths
