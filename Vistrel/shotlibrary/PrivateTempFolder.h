#pragma once

#include <QByteArray>
#include <QString>

namespace vistrel {

// The one folder of this user for files the shot library hands to others or builds on the way
// (pictures dragged out, archives being packed, videos being made): "$XDG_RUNTIME_DIR/vistrel",
// or "vistrel-<uid>" in the system's temporary folder when the session has no runtime folder.
// The system's temporary folder is shared by every user, so a fixed name there could be
// planted as a symbolic link or read by others: every folder here is made 0700 and refused
// when it is a link, someone else's or open to others, and files are made afresh with O_EXCL
// and O_NOFOLLOW. Failures throw FileSystemError. Any thread.
namespace PrivateTempFolder {

// The folder, made when missing.
QString root();
// The folder `name` (a single path component) inside the root, made when missing.
QString folder(const QString& name);
// Writes `bytes` as a new file `name` (a single path component, 0600) inside `folder`, which
// must be one of this namespace's folders; a file of that name is replaced. Answers its path.
QString writeFile(const QString& folder, const QString& name, const QByteArray& bytes);

} // namespace PrivateTempFolder
} // namespace vistrel
