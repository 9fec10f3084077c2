#pragma once

// Appends a take's input records to its journal (InputLogJournal). A failed append is an error,
// and what it could not write is not lost: the file is cut back to its last whole record, and the
// records go first with the next append.
//
// An append is not synced to the disk. The journal is there for an app that ends mid-take, and
// what it handed the kernel outlives it. Against a power cut a sync would buy nothing: the take's
// picture and sound, which the journal's records are read with, are not synced while they record
// either. Each sync rewrote the journal's last page and its inode, about 100 KB a recorded minute.
//
// One thread at a time.

#include "VistrelCore/inputs/InputLogJournal.h"

#include <QByteArray>
#include <QString>

namespace vistrel {

class InputLogJournalWriter {
public:
    // The journal at `path` is made (or emptied) by the first append. A link, a folder or any
    // other special item there is refused then, as every writer refuses one.
    explicit InputLogJournalWriter(QString path);
    ~InputLogJournalWriter();
    InputLogJournalWriter(const InputLogJournalWriter&) = delete;
    InputLogJournalWriter& operator=(const InputLogJournalWriter&) = delete;

    // Throws FileSystemError with the system's reason when the records could not all be written;
    // they are kept for the next append.
    void append(const InputLogJournal::Entries& entries);

    const QString& path() const { return path_; }
    // Bytes of whole records written.
    qint64 size() const { return written_; }
    // Bytes waiting for an append that succeeds.
    qint64 pending() const { return pending_.size(); }

private:
    void open();

    QString path_;
    int descriptor_ = -1;
    qint64 written_ = 0;
    QByteArray pending_;
};

} // namespace vistrel
