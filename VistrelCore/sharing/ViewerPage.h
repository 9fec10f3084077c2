#pragma once

#include "VistrelCore/project/Project.h"

#include <QString>

// The web page a video shared to the user's own storage is watched on: "index.html" beside the
// video, with its title, description and chapter links that seek. Self-contained: it loads
// nothing but the video. Pure; any thread.
namespace vistrel::ViewerPage {

// The page for `project`, whose video is `videoFileName` (relative to the page's folder).
QString html(const Project& project, const QString& videoFileName);

// The text of a chapter's output time the page seeks to: the shortest decimal that reads back
// as the same number, always with a fraction or an exponent ("0.0", "12.5", "65.0"). A time
// that is not finite or below 0 is written as 0.0.
QString secondsText(double seconds);
// The chapter's label, whole seconds as minutes and two-digit seconds ("1:05", "62:05").
QString label(double seconds);

} // namespace vistrel::ViewerPage
