#include "VistrelCore/organize/OrganizeNames.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace vistrel::OrganizeNames {

namespace {

const char* const kRecording = QT_TRANSLATE_NOOP("OrganizeNames", "Recording %1");
//: A screen shot's name: its date and time, as a recording's name has them
const char* const kShot = QT_TRANSLATE_NOOP("OrganizeNames", "Shot %1");
//: A screen shot's name as earlier versions gave it: its date, then its time
const char* const kEarlierShot = QT_TRANSLATE_NOOP("OrganizeNames", "Shot %1 at %2");

// The English template and, when the interface speaks another language, its own.
QStringList templates(const char* text) {
    QStringList both{QString::fromUtf8(text)};
    const QString translated = QCoreApplication::translate("OrganizeNames", text);
    if (translated != both.front()) both << translated;
    return both;
}

bool isDefaultIn(const QString& pattern, const QString& name) {
    const qsizetype at = pattern.indexOf(QStringLiteral("%1"));
    const QString before = pattern.left(at), after = pattern.mid(at + 2);
    if (at < 0 || name.size() < before.size() + after.size() || !name.startsWith(before) || !name.endsWith(after))
        return false;
    const QStringView rest = QStringView(name).mid(before.size(), name.size() - before.size() - after.size());
    if (rest.isEmpty() || !rest.front().isDigit()) return false;
    const auto letters = std::count_if(rest.begin(), rest.end(), [](QChar c) { return c.isLetter(); });
    const auto digits = std::count_if(rest.begin(), rest.end(), [](QChar c) { return c.isDigit(); });
    return letters < 7 && digits >= 4;
}

} // namespace

QString recordingName(const QString& when) {
    return QCoreApplication::translate("OrganizeNames", kRecording).arg(when);
}

QString shotName(const QString& when) {
    return QCoreApplication::translate("OrganizeNames", kShot).arg(when);
}

bool isDefaultName(const QString& name) {
    const QStringList patterns = templates(kRecording);
    return std::any_of(patterns.begin(), patterns.end(), [&](const QString& p) { return isDefaultIn(p, name); });
}

bool isDefaultShotName(const QString& name) {
    // A time with its seconds has two colons, whatever the language writes around it.
    for (const QString& pattern : templates(kShot))
        if (isDefaultIn(pattern, name) && name.mid(pattern.indexOf(QStringLiteral("%1"))).count(u':') >= 2) return true;
    for (QString pattern : templates(kEarlierShot)) {
        pattern = QRegularExpression::escape(pattern)
                      .replace(QStringLiteral("\\%1"), QStringLiteral("\\d{4}-\\d{2}-\\d{2}"))
                      .replace(QStringLiteral("\\%2"), QStringLiteral("\\d{2}\\.\\d{2}\\.\\d{2}"));
        if (QRegularExpression(u'^' + pattern + QStringLiteral("( \\d+)?$")).match(name).hasMatch()) return true;
    }
    return false;
}

QString uniqueName(const QString& wanted, const QStringList& taken) {
    const auto isTaken = [&taken](const QString& name) { return taken.contains(name, Qt::CaseInsensitive); };
    if (!isTaken(wanted)) return wanted;
    for (int number = 2;; ++number)
        if (const QString candidate = wanted + u' ' + QString::number(number); !isTaken(candidate)) return candidate;
}

} // namespace vistrel::OrganizeNames
