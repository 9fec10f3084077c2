#pragma once

#include <QString>

// Whether an item still has the name the system gave it, so that the organiser may replace it.
namespace vistrel::OrganizeNames {

// "Recording " followed by a text that starts with a digit, holds at least 4 digits and
// fewer than 7 letters.
bool isDefaultName(const QString& name);
// "Shot yyyy-MM-dd at HH.mm.ss", optionally followed by " <number>".
bool isDefaultShotName(const QString& name);

} // namespace vistrel::OrganizeNames
