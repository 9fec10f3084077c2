#include "Vistrel/studio/tools/DeviceFrameChoices.h"

#include "VistrelCore/look/DeviceFrame.h"

namespace vistrel {

QList<VChipGrid::Option> deviceFrameChoices() {
    return {{int(DeviceFrame::none), DeviceFrames::displayName(DeviceFrame::none), QStringLiteral("rectangle.dashed")},
            {int(DeviceFrame::macBook), DeviceFrames::displayName(DeviceFrame::macBook),
             QStringLiteral("laptopcomputer")},
            {int(DeviceFrame::browser), DeviceFrames::displayName(DeviceFrame::browser), QStringLiteral("macwindow")}};
}

} // namespace vistrel
