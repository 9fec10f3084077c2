#pragma once

#include <QString>
#include <QStringList>

// Whether an item still has the name the system gave it, so that the organiser may replace it.
namespace vistrel::OrganizeNames {

// "Recording " followed by a text that starts with a digit, holds at least 4 digits and
// fewer than 7 letters.
bool isDefaultName(const QString& name);
// "Shot yyyy-MM-dd at HH.mm.ss", optionally followed by " <number>".
bool isDefaultShotName(const QString& name);
// `wanted` when no name in `taken` is the same (ignoring case), else the first free of
// "wanted 2", "wanted 3", …, so that a name the organiser gives is the only one of its kind.
QString uniqueName(const QString& wanted, const QStringList& taken);

} // namespace vistrel::OrganizeNames
