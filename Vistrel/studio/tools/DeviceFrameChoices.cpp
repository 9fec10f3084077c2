#include "Vistrel/studio/tools/DeviceFrameChoices.h"

#include "Vistrel/brands/CatalogNames.h"
#include "VistrelCore/look/DeviceFrame.h"

namespace vistrel {

QList<VChipGrid::Option> deviceFrameChoices() {
    return {{int(DeviceFrame::none), CatalogNames::localizedName(DeviceFrame::none),
             QStringLiteral("rectangle.dashed")},
            {int(DeviceFrame::macBook), CatalogNames::localizedName(DeviceFrame::macBook),
             QStringLiteral("laptopcomputer")},
            {int(DeviceFrame::browser), CatalogNames::localizedName(DeviceFrame::browser),
             QStringLiteral("macwindow")}};
}

} // namespace vistrel
