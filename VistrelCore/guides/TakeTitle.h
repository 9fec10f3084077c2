#pragma once

#include "VistrelCore/inputs/ClickEvent.h"
#include "VistrelCore/project/CaptureInfo.h"

#include <QString>

#include <optional>
#include <vector>

// What a take was about, as its windows name it, never as text read off its pictures (a misread
// word makes a worse title than a plain one). Pure; any thread.
namespace vistrel::TakeTitle {

// The page's or document's title the take showed: the recorded window's own (a window take
// notes it as it starts), else that of the window on top at the first click on a window whose
// title says more than its application's name ("Acme account" of "Acme account - Chromium").
std::optional<QString> document(const CaptureInfo& capture, const std::vector<ClickEvent>& clicks);

} // namespace vistrel::TakeTitle
