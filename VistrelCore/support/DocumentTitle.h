#pragma once

#include <QString>

#include <optional>

namespace vistrel {

// The title of the page or document a window shows, from the window's title: the part before
// the application's own name ("Acme account | Dana Reyes - Chromium" in Chromium gives "Acme
// account | Dana Reyes"), without separators left dangling at either end, control characters or
// runs of spaces, and at most 120 characters. None when nothing but the application's name or
// separators is left.
std::optional<QString> documentTitle(const QString& windowTitle, const QString& appName);

// `text` without spaces and title separators ("|", "-", "–", "—", "·", ":", "•") at either end,
// so a title cut at a separator reads as a title.
QString withoutDanglingSeparators(const QString& text);

} // namespace vistrel
