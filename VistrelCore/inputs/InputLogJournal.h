#pragma once

// The input log of a take that is still recording, kept as a journal beside its log file: every
// flush appends what the take recorded since the one before, so a take writes about the size of
// its log however long it runs, and one that ends without its stop loses only what never reached
// the disk. The log file itself is written once, whole, when the take is finished (or recovered),
// and then the journal goes.
//
// The journal is text, one record a line, each line ending in the CRC-32 of what comes before it:
// a line cut off by a kill, or damaged, is left out when the log is rebuilt, and the lines after
// it still count. Clicks and keys carry their number in the take: a later record of the same
// number (its element read, a double click counted) replaces the earlier one.

#include "VistrelCore/inputs/InputLog.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace vistrel::InputLogJournal {

// What one flush appends: records new since the last, and clicks and keys changed since.
struct Entries {
    std::vector<CursorSample> cursor;
    std::vector<std::pair<std::size_t, ClickEvent>> clicks;
    std::vector<std::pair<std::size_t, KeyEvent>> keys;
    std::vector<ScrollEvent> scrolls;
    std::vector<CursorShape> cursorShapes;
    // Set when it changed since the last flush.
    std::optional<bool> pressesUnreadable;

    bool empty() const;
    bool operator==(const Entries&) const = default;
};

// The journal beside the log file at `logPath`.
QString pathBeside(const QString& logPath);

// The lines of `entries`. A record holding a number JSON cannot express (infinite or NaN) is
// left out, as the log file could never hold it.
QByteArray encode(const Entries& entries);

// The log the journal's lines build, in the order they were appended; lines that fail their
// check are skipped.
InputLog rebuild(QByteArrayView journal);

// The log the journal file at `path` builds. Throws FileSystemError when it cannot be read.
InputLog read(const QString& path);

} // namespace vistrel::InputLogJournal
