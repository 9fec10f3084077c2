#include "VistrelCore/inputs/InputLogFile.h"
#include "VistrelCore/inputs/InputLogFileLayout.h"

#include "VistrelCore/support/EncodingError.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/JsonCoding.h"
#include "VistrelCore/support/JsonNumberText.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vistrel::InputLogFile {
namespace {

using namespace InputLogFileLayout;

constexpr std::size_t kPieceBytes = 1 << 20;

void appendNumber(std::string& text, double value) {
    char number[kJsonNumberTextCapacity];
    text.append(number, writeJsonNumber(number, value));
}

void appendSample(std::string& text, const CursorSample& sample, bool first) {
    text += first ? kFirstSampleOpening : kNextSampleOpening;
    appendNumber(text, sample.shape);
    text += kTimeKey;
    appendNumber(text, sample.t);
    text += kXKey;
    appendNumber(text, sample.x);
    text += kYKey;
    appendNumber(text, sample.y);
    text += kSampleClosing;
}

} // namespace

bool encode(const InputLog& log, const std::function<void(std::string_view)>& write) {
    for (const CursorSample& sample : log.cursor)
        if (!std::isfinite(sample.t) || !std::isfinite(sample.x) || !std::isfinite(sample.y)) return false;
    // Everything but the cursor samples is small: the JSON writer lays it out, and the samples
    // are spliced into its empty cursor list.
    InputLog rest;
    rest.clicks = log.clicks;
    rest.keys = log.keys;
    rest.scrolls = log.scrolls;
    rest.pictureChanges = log.pictureChanges;
    rest.cursorShapes = log.cursorShapes;
    rest.pressesUnreadable = log.pressesUnreadable;
    const std::optional<QByteArray> frame = JsonCoding::encode(rest.toJson());
    if (!frame) return false;
    const std::string_view whole(frame->constData(), std::size_t(frame->size()));
    const std::size_t body = whole.find(kCursorOpening) + kCursorOpening.size();

    write(whole.substr(0, body));
    std::string text;
    text.reserve(kPieceBytes + 256);
    for (std::size_t i = 0; i < log.cursor.size(); ++i) {
        appendSample(text, log.cursor[i], i == 0);
        if (text.size() >= kPieceBytes) {
            write(text);
            text.clear();
        }
    }
    if (!text.empty()) write(text);
    write(whole.substr(body));
    return true;
}

std::optional<QByteArray> encode(const InputLog& log) {
    QByteArray bytes;
    const auto append = [&](std::string_view piece) {
        // A QByteArray grown past a reserved capacity grows by just what is appended, so it is
        // grown here, by doubling.
        const qsizetype needed = bytes.size() + qsizetype(piece.size());
        if (needed > bytes.capacity()) bytes.reserve(std::max(needed, 2 * bytes.capacity()));
        bytes.append(piece.data(), qsizetype(piece.size()));
    };
    bytes.reserve(qsizetype(log.cursor.size()) * 160 + (1 << 16));
    if (!encode(log, append)) return std::nullopt;
    return bytes;
}

void write(const InputLog& log, const QString& path) {
    const std::optional<QByteArray> bytes = encode(log);
    if (!bytes) throw EncodingError();
    FileOperations::writeFileAtomically(path, *bytes);
}

} // namespace vistrel::InputLogFile
