#pragma once

// The names the user reads for the card styles and the chapter card modes, in the user's
// language: the one place the brand views and the cards card take them from. The core's own
// texts stay English for documents and the assistant.

#include "VistrelCore/look/CardStyles.h"

#include <QString>

namespace vistrel::CardStyleNames {

QString localizedName(TitleCardStyle style);
QString localizedName(ChapterCardStyle style);
QString localizedName(ChapterCardMode mode);

} // namespace vistrel::CardStyleNames
