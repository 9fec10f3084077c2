#pragma once

// Chromium-based browsers publish what their pages hold only when started with
// --force-renderer-accessibility: without it a click on a page names the browser's window at
// best. This tells which browser of a take was read so, for the note that says how to fix it.

#include "VistrelCore/inputs/ClickEvent.h"

#include <QString>

#include <optional>
#include <vector>

namespace vistrel::BrowserAccessibility {

// The name of the first Chromium-based browser (as the clicks name its application) that had
// clicks on no control of a page and none on a page's field, box, list or link; none when there
// is no such browser.
std::optional<QString> unreadBrowser(const std::vector<ClickEvent>& clicks);

// The note for the guide: how to start that browser so that its pages are read.
QString note(const QString& browser);

} // namespace vistrel::BrowserAccessibility
