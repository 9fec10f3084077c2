#pragma once

#include "Vistrel/hub/HubCapture.h"

namespace vistrel {

// The Hub's source menus (a window, a device) as a pop-up menu at the pointer: a section header,
// then the items, a check mark on the chosen one. It deletes itself once closed.
void popUpChooserMenu(const QString& header, const std::vector<HubCapture::MenuItem>& items,
                      std::function<void(int index)> chosen);

} // namespace vistrel
