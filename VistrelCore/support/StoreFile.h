#pragma once

// Whole-file access for the small list files of the support folder. Each operation of a store
// reads its file afresh and writes the whole list back with an atomic replace, so a crash or a
// full disk never leaves half a file behind.

#include "VistrelCore/support/JsonCoding.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace vistrel::StoreFile {

struct ReadResult {
    enum class Status { missing, unreadable, read };
    Status status = Status::missing;
    QByteArray data;
    QString error; // why an existing file could not be read
};

ReadResult read(const QString& path);

// A store's list file, read as a lossy list of records.
template <typename T> struct DecodedList {
    enum class Status { missing, unreadable, undecodable, decoded };
    Status status = Status::missing;
    LossyList<T> list;

    bool isDamaged() const { return status == Status::unreadable || status == Status::undecodable; }
};

template <typename T> DecodedList<T> decodeList(const QString& path) {
    using Status = typename DecodedList<T>::Status;
    const ReadResult file = read(path);
    switch (file.status) {
    case ReadResult::Status::missing:
        return {};
    case ReadResult::Status::unreadable:
        return {Status::unreadable, {}};
    case ReadResult::Status::read:
        break;
    }
    const JsonCoding::DecodeResult json = JsonCoding::decode(file.data);
    auto list = json.value ? decodeLossyList<T>(*json.value) : std::nullopt;
    if (!list) return {Status::undecodable, {}};
    return {Status::decoded, std::move(*list)};
}

// Copies the current bytes of the file at `path` aside (see keepBackup); false when the file
// cannot be read or the copy failed.
bool backUpCurrentFile(const QString& path);

// Replaces the file with `data` in one step, creating its folder when needed.
// Throws FileSystemError.
void writeAtomically(const QString& path, const QByteArray& data);

// Writes `value` with the shared JSON encoder (indented, keys sorted) by an atomic replace.
// Throws FileSystemError, also when the value holds a number that is not finite.
void writeJsonAtomically(const QString& path, const QJsonValue& value);

// Like writeAtomically, but reports failure instead of throwing.
bool tryWriteAtomically(const QString& path, const QByteArray& data);

// The name a damaged file is copied aside under: path + ".corrupt-" + local "yyyyMMdd-HHmmss".
QString backupPath(const QString& path);

// Keeps `data`, the bytes of the store file at `path` that could not be (wholly) read, as a
// backup next to it: nothing is written when a backup of that file with the same bytes already
// exists, so a damaged file is copied once however often it is read. An existing backup is
// never replaced. True when such a backup exists afterwards.
bool keepBackup(const QString& path, const QByteArray& data);

} // namespace vistrel::StoreFile
