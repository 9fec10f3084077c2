#pragma once

// The recording scripts the Hub lists: the ".json" files of the "Scripts" folder beside the
// projects, each read and checked on the thread pool (a file larger than kMaxBytes or that is no
// regular file is not read), newest change first. New scripts start from a small example. Only
// the latest listing publishes, so a slow one never brings back a script removed since. Main
// thread only.

#include "VistrelCore/inputs/RecordingScript.h"

#include <QDateTime>
#include <QObject>

#include <optional>
#include <vector>

namespace vistrel {

class ScriptLibrary : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kMaxBytes = 1024 * 1024;

    struct Entry {
        QString path;
        QString fileName;
        // The script as checked, or why it cannot run.
        std::optional<RecordingScript> script;
        QString problem;
        QDateTime changedAt;
        // The script's name, else the file's name without ".json".
        QString title() const;
    };

    explicit ScriptLibrary(QObject* parent = nullptr);

    // "Scripts" in the projects root, as named at each call.
    static QString folder();
    // Reads one file (any thread).
    static Entry read(const QString& path);
    // The entries whose title contains `search`, ignoring case; all of them for an empty search.
    std::vector<Entry> matching(const QString& search) const;

    const std::vector<Entry>& entries() const { return entries_; }
    bool loaded() const { return loaded_; }
    void reload();
    // Writes an example script under a free name ("script.json", "script-2.json", …), lists the
    // folder again and answers its path; none when it could not be written (the reason in `error`).
    std::optional<QString> create(QString* error = nullptr);
    // The desktop's trash; answers the reason when that failed.
    std::optional<QString> moveToTrash(const Entry& entry);

signals:
    void listed();

private:
    std::vector<Entry> entries_;
    bool loaded_ = false;
    int generation_ = 0;
};

} // namespace vistrel
