#include "Vistrel/design/UITesting.h"

#include "VistrelCore/platform/SettingsSuite.h"

#include <QString>
#include <QtGlobal>

namespace vistrel {

bool isUITesting() {
    if (qEnvironmentVariable("VISTREL_UI_TESTING") == QLatin1String("1")) return true;
    const std::optional<QString> stored = standardSettingsSuite()->text(QStringLiteral("VistrelUITesting"));
    return stored && (*stored == QLatin1String("1") || stored->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                      *stored == QLatin1String("YES"));
}

} // namespace vistrel
