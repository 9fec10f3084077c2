#pragma once

// The teleprompter's scripts as the Hub lists them (its Scripts page and the search results):
// the Markdown scripts of the notes folder, which one the teleprompter shows, and what the Hub
// may do with them. The teleprompter lies outside the Hub; the shell answers for it. Main thread.

#include <QObject>
#include <QString>

#include <vector>

namespace vistrel {

class NotesScripts : public QObject {
    Q_OBJECT
public:
    struct Entry {
        QString url;
        QString title;
        bool operator==(const Entry&) const = default;
    };

    using QObject::QObject;

    // In the teleprompter's order.
    virtual std::vector<Entry> scripts() const = 0;
    // The file the teleprompter shows.
    virtual QString currentFile() const = 0;
    // Opens the script in the teleprompter and shows its panel.
    virtual void open(const QString& url) = 0;
    // A new empty script, current and shown for writing.
    virtual void create() = 0;
    // Moves the script to the Trash ("notes.md" is emptied instead).
    virtual void moveToTrash(const QString& url) = 0;

    // The entries whose title holds `search`, ignoring letter case; every entry for none.
    std::vector<Entry> matching(const QString& search) const {
        std::vector<Entry> shown;
        for (const Entry& entry : scripts())
            if (search.isEmpty() || entry.title.contains(search, Qt::CaseInsensitive)) shown.push_back(entry);
        return shown;
    }

signals:
    // The list or the current script changed.
    void changed();
};

} // namespace vistrel
