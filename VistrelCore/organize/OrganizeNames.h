#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// Whether an item still has the name the system gave it, so that the organiser may replace it.
namespace vistrel::OrganizeNames {

// The name a take is given: "Recording <when>" in the interface's language.
QString recordingName(const QString& when);
// The name a shot is given: "Shot <when>" in the interface's language, `when` written as a
// take's is, with its seconds.
QString shotName(const QString& when);

// "Recording " (in English or the interface's language) followed by a text that starts with a
// digit, holds at least 4 digits and fewer than 7 letters.
bool isDefaultName(const QString& name);
// A shot's name as shotName gives it (a time with its seconds), or as earlier versions gave it
// ("Shot <yyyy-MM-dd> at <HH.mm.ss>"), in English or the interface's language, optionally
// followed by " <number>".
bool isDefaultShotName(const QString& name);
// `wanted` when no name in `taken` is the same (ignoring case), else the first free of
// "wanted 2", "wanted 3", …, so that a name the organiser gives is the only one of its kind.
QString uniqueName(const QString& wanted, const QStringList& taken);

} // namespace vistrel::OrganizeNames
