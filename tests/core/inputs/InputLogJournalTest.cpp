// The input journal of a take still recording: what its flushes append rebuilds the log they
// came from, exactly; a line cut off by a kill or damaged costs that record alone; an append that
// the disk refuses is an error, leaves the journal at its last whole record and goes again with
// the next append.

#include "VistrelCore/inputs/InputLogJournal.h"
#include "VistrelCore/inputs/InputLogJournalWriter.h"
#include "VistrelCore/support/FileSystemError.h"

#include "core/support/FullDisk.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace vistrel;
using vistrel::testing::FullDisk;

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Two flushes of a take: the second reads the first click's element and counts a double click on
// it, finds where the first key's typing went and adds records of every kind.
struct TwoFlushes {
    InputLogJournal::Entries first;
    InputLogJournal::Entries second;
    InputLog expected;

    TwoFlushes() {
        const ClickEvent pressed{1.5, 0.25, 0.75, MouseButton::left, 1, std::nullopt};
        ClickEvent read = pressed;
        read.clickCount = 2;
        read.element = UIElementInfo{QStringLiteral("AXButton"), std::nullopt, QStringLiteral("Save \"all\"\n\t✓"),
                                     QStringLiteral("Editor"), NRect{0.1, 0.2, 0.3, 0.4}};
        read.window = ClickWindow{QStringLiteral("Notes — draft"), std::nullopt, NRect{0, 0, 1, 1}};
        const KeyEvent typed{2.0, true, std::nullopt};
        KeyEvent placed = typed;
        placed.textFocus = NPoint{0.5, 0.125};
        const KeyEvent chord{2.5, false, QStringLiteral("Ctrl+\\")};
        const ClickEvent secondClick{6.0, -0.005, 1.005, MouseButton::right, 1, std::nullopt};

        // Numbers whose written form changes with their size: each must read back exactly.
        for (const double value : {0.0, 1e-5, 0.1 + 0.2, 1.0 / 3, -2.5e-7, 1e15, 123456.789, 5e-324})
            first.cursor.push_back({value + first.cursor.size(), value, -value, int(first.cursor.size())});
        first.clicks = {{0, pressed}};
        first.keys = {{0, typed}, {1, chord}};
        first.cursorShapes = {{0, QStringLiteral("cursor-0.png"), 1, 1, 16, 24}};
        first.pressesUnreadable = true;

        second.cursor = {{8.0, 0.5, 0.5, 1}, {8.25, 0.5, 0.5, 1}};
        second.clicks = {{0, read}, {1, secondClick}};
        second.keys = {{0, placed}};
        second.scrolls = {{7.0, 0.4, 0.6, 0, -1.5}};
        second.cursorShapes = {{1, QStringLiteral("cursor-1.png"), 5, 0, 20, 20}};
        second.pressesUnreadable = false;

        expected.cursor = first.cursor;
        expected.cursor.insert(expected.cursor.end(), second.cursor.begin(), second.cursor.end());
        expected.clicks = {read, secondClick};
        expected.keys = {placed, chord};
        expected.scrolls = second.scrolls;
        expected.cursorShapes = {first.cursorShapes[0], second.cursorShapes[0]};
        expected.pressesUnreadable = false;
        // Read back as every log is: what lies beyond reach (1e15) clamped.
        expected.keepInRange();
    }

    QByteArray journal() const { return InputLogJournal::encode(first) + InputLogJournal::encode(second); }
};

TEST(InputLogJournalTest, TheAppendedRecordsRebuildTheLogExactly) {
    const TwoFlushes flushes;
    EXPECT_EQ(InputLogJournal::rebuild(flushes.journal()), flushes.expected);
    EXPECT_EQ(InputLogJournal::rebuild(InputLogJournal::encode(flushes.first)).pressesUnreadable, true);
    EXPECT_TRUE(InputLogJournal::encode({}).isEmpty());
    EXPECT_EQ(InputLogJournal::rebuild(QByteArray()), InputLog::empty);
}

TEST(InputLogJournalTest, ACutOffOrDamagedLineCostsThatRecordAlone) {
    InputLogJournal::Entries entries;
    entries.cursor = {{1, 0.1, 0.1, 0}, {2, 0.2, 0.2, 0}, {3, 0.3, 0.3, 0}};
    const QByteArray journal = InputLogJournal::encode(entries);
    const qsizetype lastLine = journal.lastIndexOf('\n', journal.size() - 2) + 1;
    const InputLog withoutLast{.cursor = {entries.cursor[0], entries.cursor[1]}};
    // Killed anywhere within the last record, its end line included.
    for (qsizetype cut = lastLine; cut < journal.size(); ++cut)
        EXPECT_EQ(InputLogJournal::rebuild(journal.left(cut)), withoutLast) << "cut at " << cut;

    const qsizetype secondLine = journal.indexOf('\n') + 1;
    struct Damage {
        const char* name;
        QByteArray journal;
    };
    QByteArray flipped = journal;
    flipped[secondLine + 2] = '7'; // "c 2 …" becomes "c 7 …"
    QByteArray unchecked = journal;
    unchecked.remove(journal.indexOf('\t', secondLine), 9);
    QByteArray garbage = journal;
    garbage.insert(secondLine, "{\"click\":0,\"event\":{\"t\":1}}\t00000000\n\xff\xfe\n\n");
    const InputLog withoutSecond{.cursor = {entries.cursor[0], entries.cursor[2]}};
    for (const Damage& damage : {Damage{"a digit changed", flipped}, Damage{"its check gone", unchecked}})
        EXPECT_EQ(InputLogJournal::rebuild(damage.journal), withoutSecond) << damage.name;
    EXPECT_EQ(InputLogJournal::rebuild(garbage), InputLogJournal::rebuild(journal)) << "lines that fail their check";
}

TEST(InputLogJournalTest, ARecordJsonCannotHoldIsLeftOut) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    InputLogJournal::Entries entries;
    entries.cursor = {{1, 0.5, 0.5, 0}, {2, nan, 0.5, 0}, {std::numeric_limits<double>::infinity(), 0.5, 0.5, 0}};
    entries.clicks = {{0, ClickEvent{3, nan, 0.5, MouseButton::left, 1, std::nullopt}}};
    entries.scrolls = {{4, 0.5, 0.5, 0, 1}};
    EXPECT_EQ(InputLogJournal::rebuild(InputLogJournal::encode(entries)),
              (InputLog{.cursor = {entries.cursor[0]}, .scrolls = entries.scrolls}));
}

TEST(InputLogJournalWriterTest, EachAppendAddsItsRecordsAfterTheLast) {
    QTemporaryDir folder;
    const QString path = InputLogJournal::pathBeside(folder.filePath(QStringLiteral("input.json")));
    EXPECT_TRUE(path.endsWith(QStringLiteral("/input.json.journal")));
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("left by another take\n");
    stale.close();

    const TwoFlushes flushes;
    InputLogJournalWriter writer(path);
    writer.append(flushes.first);
    EXPECT_EQ(bytesOf(path), InputLogJournal::encode(flushes.first)) << "a journal begins empty";
    writer.append({});
    writer.append(flushes.second);
    EXPECT_EQ(bytesOf(path), flushes.journal());
    EXPECT_EQ(writer.size(), flushes.journal().size());
    EXPECT_EQ(InputLogJournal::read(path), flushes.expected);
}

TEST(InputLogJournalWriterTest, AnAppendOntoAFullDiskIsAnErrorAndGoesAgainWithTheNext) {
    const FullDisk disk;
    if (!disk.isMounted()) GTEST_SKIP() << "mounting a small file system needs root";
    const QString path = disk.filePath(QStringLiteral("input.json.journal"));
    const TwoFlushes flushes;
    InputLogJournalWriter writer(path);
    writer.append(flushes.first);

    disk.fill();
    // Larger than what a full disk may still take in a block it had begun.
    InputLogJournal::Entries many;
    for (int i = 0; i < 20000; ++i) many.cursor.push_back({10 + i / 120.0, 0.5, 0.5, 0});
    try {
        writer.append(many);
        FAIL() << "the append reported nothing";
    } catch (const FileSystemError& error) {
        EXPECT_EQ(error.reason(), QStringLiteral("No space left on device"));
    }
    EXPECT_EQ(bytesOf(path), InputLogJournal::encode(flushes.first)) << "cut back to its last whole record";
    EXPECT_GT(writer.pending(), 0);

    disk.empty();
    writer.append(flushes.second);
    InputLog expected = InputLogJournal::rebuild(InputLogJournal::encode(flushes.first) +
                                                 InputLogJournal::encode(many) + InputLogJournal::encode(flushes.second));
    EXPECT_EQ(InputLogJournal::read(path), expected);
    EXPECT_EQ(expected.cursor.size(), flushes.expected.cursor.size() + many.cursor.size());
    EXPECT_EQ(writer.pending(), 0);
}

TEST(InputLogJournalWriterTest, ALinkWhereTheJournalGoesIsRefused) {
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("elsewhere"));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    const QString path = folder.filePath(QStringLiteral("input.json.journal"));
    ASSERT_TRUE(QFile::link(target, path));
    InputLogJournalWriter writer(path);
    EXPECT_THROW(writer.append(TwoFlushes().first), FileSystemError);
    EXPECT_EQ(bytesOf(target), QByteArray("keep me"));
}

} // namespace
