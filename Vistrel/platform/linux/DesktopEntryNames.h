#pragma once

// The names applications' desktop entries give them, as a desktop's menus show them (its Name,
// in the application's language): "Chromium Web Browser" for the window of class "Chromium".
// Entries are read once, at the first question (DesktopEntryFiles: regular files of a bounded
// size, the first folder winning for an id); a name is outside text, cleaned as such. Any thread.

#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>
#include <vector>

namespace vistrel {

class DesktopEntryNames {
public:
    static constexpr qsizetype kLongestName = 80;

    // The folders holding "applications"; empty takes the XDG data folders.
    explicit DesktopEntryNames(QStringList dataFolders = {});

    // The one reader of the desktop's own folders.
    static DesktopEntryNames& shared();

    // The name of the entry for a window of the WM_CLASS `instance` and `className` drawn by the
    // program `program` (its file name): the entry that says it starts windows of that class
    // (StartupWMClass), else the entry named after the class, else the entry whose command is
    // that program. Empty when none is.
    QString nameFor(const QString& instance, const QString& className, const QString& program,
                    const QLocale& locale = QLocale()) const;

private:
    struct Entry {
        QString id;      // the file's name without ".desktop", folders joined by "-"
        QString wmClass; // StartupWMClass
        QStringList programs; // of Exec and TryExec, file names only
        QHash<QString, QString> names; // "" for Name, "ja" for Name[ja], …
    };
    const std::vector<Entry>& entries() const;
    static QString localName(const Entry& entry, const QLocale& locale);

    QStringList dataFolders_;
    mutable std::once_flag loaded_;
    mutable std::vector<Entry> entries_;
};

} // namespace vistrel
