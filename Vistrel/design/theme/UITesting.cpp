#include "Vistrel/design/theme/UITesting.h"

#include "VistrelCore/platform/SettingsSuite.h"

#include <QString>
#include <QtGlobal>

namespace vistrel {

bool isUITesting() {
    if (qEnvironmentVariable("VISTREL_UI_TESTING") == QLatin1String("1")) return true;
    return standardSettingsSuite()->flag(QStringLiteral("VistrelUITesting"));
}

} // namespace vistrel
