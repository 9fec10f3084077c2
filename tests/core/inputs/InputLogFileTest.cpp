// The input log's file reader and writer against the JSON tree they replace: every document reads
// as InputLog::fromJson reads it, and every log is written byte for byte as JsonCoding::encode
// writes toJson().

#include "VistrelCore/inputs/InputLogFile.h"
#include "VistrelCore/support/DecodingError.h"
#include "VistrelCore/support/EncodingError.h"
#include "VistrelCore/support/JsonCoding.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using namespace vistrel;

namespace {

std::optional<InputLog> readThroughTree(const QByteArray& text) {
    const JsonCoding::DecodeResult decoded = JsonCoding::decode(text);
    if (!decoded.value) return std::nullopt;
    return InputLog::fromJson(*decoded.value);
}

// Numbers of every magnitude, whole and not, and the edges where their written form changes.
InputLog variedLog() {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> unit(0, 1);
    InputLog log;
    for (int i = 0; i < 5000; ++i) {
        const double magnitude = std::pow(10.0, int(random() % 40) - 20);
        double value = unit(random) * magnitude;
        if (i % 3 == 0) value = std::round(value * 1000) / 1000;
        if (i % 2 == 0) value = -value;
        log.cursor.push_back({i / 120.0, value, unit(random), int(random() % 7) - 3});
    }
    for (const double edge : {0.0, -0.0, 1e-4, 1e-5, 0.001, 1e15, 9007199254740992.0, 9007199254740994.0, 1e16, 1e21,
                              123456789012345680.0, 5e-324, 1.7976931348623157e308})
        log.cursor.push_back({edge, -edge, edge / 3, CursorShape::kIdLimit});
    log.clicks = {ClickEvent{2, 0.3, 0.4, MouseButton::right, 2, std::nullopt},
                  ClickEvent{3, 0.5, 0.6, MouseButton::other, 1,
                             UIElementInfo{QStringLiteral("AXButton"), std::nullopt, QStringLiteral("Save \"all\"\n\t✓"),
                                           QStringLiteral("Editor"), NRect{0.1, 0.2, 0.3, 0.4}}}};
    log.keys = {KeyEvent{4, true, std::nullopt}, KeyEvent{5, false, QStringLiteral("Ctrl+\\")}};
    log.scrolls = {ScrollEvent{6, 0.7, 0.2, 0, -1}, ScrollEvent{6.1, 0.7, 0.2, 0.5, 3}};
    log.pictureChanges = {PictureChange{7}, PictureChange{7.25}};
    log.cursorShapes = {CursorShape{3, QStringLiteral("cursor-3.png"), 4, 5, 32, 32}};
    log.pressesUnreadable = true;
    return log;
}

// `log` as every reader hands it out: values beyond reach clamped.
InputLog inRange(InputLog log) {
    log.keepInRange();
    return log;
}

// The file reader's verdict on `text`: the log, or nothing when it throws DecodingError.
std::optional<InputLog> readAsFile(const QByteArray& text) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("input.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return std::nullopt;
    file.close();
    try {
        return InputLogFile::read(path);
    } catch (const DecodingError&) {
        return std::nullopt;
    }
}

std::optional<InputLog> streamed(QByteArray text, std::size_t pieceBytes) {
    QBuffer buffer(&text);
    buffer.open(QIODevice::ReadOnly);
    return InputLogFile::readWriterLayout(buffer, pieceBytes);
}

} // namespace

TEST(InputLogFile, ReadsEveryDocumentAsTheJsonTreeDoes) {
    const char* const documents[] = {
        // Damaged records are skipped, the rest kept.
        R"({"cursor": [{"t": 1, "x": 0.1, "y": 0.1, "shape": 0}, {"t": 2, "x": 0.2, "y": 0.2},
                       {"t": 3, "x": 0.3, "y": 0.3, "shape": 1.5}, {"t": 4, "x": "0.4", "y": 0.4, "shape": 0},
                       {"t": 5, "x": 0.5, "y": 0.5, "shape": 2.0}, 7, null, [1, 2],
                       {"t": 6, "x": 0.6, "y": 0.6, "shape": 99999999999999999999},
                       {"t": 7, "x": 0.7, "y": 0.7, "shape": -9223372036854775807},
                       {"t": 8, "x": 0.8, "y": 0.8, "shape": -0, "extra": {"nested": [true]}},
                       {"t": null, "x": 0.9, "y": 0.9, "shape": 0}, {"t": 9, "x": 1e-7, "y": -2.5e3, "shape": 1e3}],
            "clicks": [{"t": 1, "x": "a", "button": "right", "clickCount": 2.9, "element": {"label": "OK"}}, {"x": 1}],
            "keys": [{"t": 1}, {"t": 2, "isTyping": true, "shortcut": "Ctrl+C"}, {"isTyping": true}],
            "scrolls": [{"t": 1, "x": 0.5, "y": 0.5, "dx": 0, "dy": 1}, {"t": 2, "dy": "down"}, {"dy": 1}],
            "pictureChanges": [{"t": 3}, {"t": "later"}, {}, 4, {"t": 3.25, "extra": 1}],
            "cursorShapes": [{"id": 0, "imageFile": "cursor-0.png", "hotspotX": 1, "hotspotY": 2, "width": 16},
                             {"id": 1, "imageFile": "c.png", "hotspotX": 1, "hotspotY": 2, "width": 16, "height": 24}]})",
        // Lists of the wrong kind read as empty; unknown keys are ignored.
        R"({"cursor": null, "clicks": "x", "keys": 3, "cursorShapes": {}, "version": 2})",
        "{}",
        // Why a log has no clicks: only a true value says the devices were unreadable.
        R"({"pressesUnreadable": true})", R"({"pressesUnreadable": 1})", R"({"pressesUnreadable": "yes"})",
        // The last of repeated keys counts, in records and at the top.
        R"({"cursor": [{"t": 1, "x": 0.1, "y": 0.1, "shape": 0, "t": 2, "x": "no"}], "cursor": [{"t": 3, "x": 0.3, "y": 0.3, "shape": 1, "shape": 2}]})",
        // Escaped keys and text.
        R"({"\u0063ursor": [{"\u0074": 1, "x": 0.5, "y": 0.5, "shape": 0}], "keys": [{"t": 1, "shortcut": "Ctrl+\u00e9\n"}]})",
        // Not a log: another kind of document, or not JSON at all.
        "[]", "null", "3", "", "{", R"({"cursor": [}])", R"({"cursor": []} trailing)",
        R"({"cursor": [{"t": 1e400, "x": 0, "y": 0, "shape": 0}]})", R"({"cursor": [{"t": 01, "x": 0, "y": 0, "shape": 0}]})",
        "{\"keys\": [{\"t\": 1, \"shortcut\": \"\xff\"}]}",
    };
    for (const char* document : documents) {
        const QByteArray text(document);
        EXPECT_EQ(InputLogFile::decode(text), readThroughTree(text)) << document;
        EXPECT_EQ(readAsFile(text), readThroughTree(text)) << document;
    }
}

// Files of the writer's own layout are streamed, in pieces of any size; anything else, however
// close, reads as the general reader reads it, errors included.
TEST(InputLogFile, StreamsTheWritersLayoutAndReadsEveryOtherFileAsBefore) {
    const InputLog log = variedLog();
    const QByteArray written = InputLogFile::encode(log).value();
    for (const std::size_t piece : {std::size_t(1), std::size_t(7), std::size_t(100), std::size_t(8) << 20})
        EXPECT_EQ(streamed(written, piece), inRange(log)) << piece;
    const QByteArray empty = InputLogFile::encode(InputLog::empty).value();
    EXPECT_EQ(streamed(empty, 3), InputLog::empty);
    EXPECT_EQ(readAsFile(written), inRange(log));

    InputLog small;
    small.cursor = {{0.5, 0.25, 0.75, 1}, {1, 0.125, -3, 0}, {1.5, 1e-7, 2e21, -2}};
    small.clicks = log.clicks;
    small.keys = log.keys;
    small.cursorShapes = log.cursorShapes;
    const QByteArray base = InputLogFile::encode(small).value();
    const auto edited = [&](const char* from, const char* to) {
        QByteArray text = base;
        EXPECT_TRUE(text.contains(from)) << from;
        return text.replace(text.indexOf(from), qsizetype(std::strlen(from)), to);
    };
    const QByteArray variants[] = {
        // Samples in another key order, with an unknown key, damaged, or numbers JSON does not allow.
        edited("\"shape\": 1,\n            \"t\": 0.5", "\"t\": 0.5,\n            \"shape\": 1"),
        edited("\"y\": 0.75", "\"y\": 0.75,\n            \"z\": 1"),
        edited("\"x\": 0.125", "\"x\": \"0.125\""),
        edited("\"shape\": 0", "\"shape\": 0.5"),
        edited("\"shape\": 0", "\"shape\": 1e400"),
        edited("\"y\": -3", "\"y\": -03"),
        edited("\"y\": -3", "\"y\": -3."),
        edited("\"y\": -3", "\"y\": 1e-400"),
        edited("\"t\": 1.5", "\"t\": 15E-1"),
        edited("\"t\": 1.5", "\"\\u0074\": 1.5"),
        // Another cursor list after this one, one nested in a record, unknown keys, trailing text.
        edited("\n    \"keys\": [", "\n    \"cursor\": 3,\n    \"keys\": ["),
        edited("\n    \"keys\": [", "\n    \"\\u0063ursor\": [],\n    \"keys\": ["),
        edited("\n    \"clicks\": [", "\n    \"clicks\": [\n    \"cursor\": [\n    ]\n    ],\n    \"old\": ["),
        edited("\n    \"keys\": [", "\n    \"version\": 2,\n    \"keys\": ["),
        base + "x",
        // Cut short anywhere, or the samples' list left open.
        base.left(base.indexOf("\"x\": 0.125") + 7), base.left(base.size() - 3),
        edited("\n        }\n    ]", "\n        }\n    "),
        edited("\n        }\n    ]", "\n        },\n    ]"),
    };
    for (const QByteArray& text : variants) {
        EXPECT_EQ(readAsFile(text), InputLogFile::decode(text)) << text.toStdString();
        for (const std::size_t piece : {std::size_t(5), std::size_t(8) << 20})
            if (const std::optional<InputLog> read = streamed(text, piece)) {
                EXPECT_EQ(read, InputLogFile::decode(text));
            }
    }
}

TEST(InputLogFile, WritesWhatTheJsonWriterWritesAndReadsItBack) {
    for (const InputLog& log : {InputLog::empty, variedLog()}) {
        const std::optional<QByteArray> written = InputLogFile::encode(log);
        ASSERT_TRUE(written);
        EXPECT_EQ(*written, JsonCoding::encode(log.toJson()).value());
        EXPECT_EQ(InputLogFile::decode(*written), inRange(log));
    }
}

TEST(InputLogFile, ANumberJsonCannotHoldFailsTheWriteAndKeepsTheFile) {
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("input.json"));
    const InputLog saved = variedLog();
    InputLogFile::write(saved, path);
    EXPECT_EQ(InputLogFile::read(path), inRange(saved));

    for (const double bad : {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        InputLog log = saved;
        log.cursor[10].x = bad;
        EXPECT_FALSE(InputLogFile::encode(log));
        EXPECT_THROW(InputLogFile::write(log, path), EncodingError);
        log = saved;
        log.clicks[0].y = bad;
        EXPECT_THROW(InputLogFile::write(log, path), EncodingError);
    }
    EXPECT_EQ(InputLogFile::read(path), inRange(saved));
}

TEST(InputLogFile, EveryReaderBringsFarValuesWithinReach) {
    // A received log's finite but absurd numbers, through the streaming reader, the fast whole
    // reader and the tree: each hands out the same clamped log.
    InputLog far;
    far.cursor = {{-1e308, 1e308, -1e308, 0}, {0.5, 5e-324, 1e300, 1}, {1e308, 0.5, 0.5, 0}};
    far.clicks = {ClickEvent{1, 1e308, -1e308, MouseButton::left, 1, std::nullopt}};
    far.scrolls = {ScrollEvent{1e308, 1e308, 0, -1e308, 0}};
    far.cursorShapes = {CursorShape{1, QStringLiteral("c.png"), 1e308, -1e308, 1e308, 1e308}};
    const QByteArray written = InputLogFile::encode(far).value();
    const std::optional<InputLog> read = readAsFile(written);
    ASSERT_TRUE(read);
    EXPECT_EQ(read, InputLogFile::decode(written));
    EXPECT_EQ(read, readThroughTree(written));
    EXPECT_EQ(read->cursor[0].t, -InputLog::kLatestSeconds);
    EXPECT_EQ(read->cursor[0].x, InputLog::kFarthestPosition);
    EXPECT_EQ(read->cursor[1].x, 5e-324) << "a tiny value is in reach";
    EXPECT_EQ(read->cursor[1].y, InputLog::kFarthestPosition);
    EXPECT_EQ(read->clicks[0].y, -InputLog::kFarthestPosition);
    EXPECT_EQ(read->scrolls[0].dx, -InputLog::kFarthestPosition);
    EXPECT_EQ(read->cursorShapes[0].width, InputLog::kLargestCursorPoints);
}
