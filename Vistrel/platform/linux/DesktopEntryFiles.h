#pragma once

// Applications' desktop entries ("*.desktop" files) in the "applications" folders of the XDG data
// folders. They are outside files: each is read only when it is a regular file of at most
// kMaxEntryBytes, and its values are the caller's to clean where they are shown. Any thread.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace vistrel::DesktopEntryFiles {

inline constexpr qint64 kMaxEntryBytes = 256 * 1024;

// The keys of an entry's [Desktop Entry] group ("Name", "Name[ja]", "Exec", …) with their values,
// the first of a key given twice.
QHash<QString, QString> parse(const QByteArray& bytes);
// The same of a file; none for a file that cannot be read.
QHash<QString, QString> read(const QString& path);

// Each entry's desktop file id (its name without ".desktop", a subfolder joined by "-") and its
// keys, in folder order; the first folder wins for an id, as the XDG menu rules have it.
void forEach(const QStringList& dataFolders,
             const std::function<void(const QString& id, const QHash<QString, QString>& keys)>& visit);

} // namespace vistrel::DesktopEntryFiles
