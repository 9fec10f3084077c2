#include "VistrelCore/inputs/InputLogFile.h"
#include "VistrelCore/inputs/InputLogFileFrame.h"
#include "VistrelCore/inputs/InputLogFileLayout.h"

#include <sys/mman.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace vistrel::InputLogFile {
namespace {

using namespace InputLogFileLayout;

// The fewest bytes a sample takes in the writer's layout, to reserve room for every sample a file
// of a given size can hold (room never written takes no memory).
constexpr qint64 kLeastSampleBytes =
    qint64(kNextSampleOpening.size() + kTimeKey.size() + kXKey.size() + kYKey.size() + kSampleClosing.size() + 4);

// How far a piece of text matched: wholly, up to the end of what has been read, or not.
enum class Match { whole, needsMore, no };

[[gnu::always_inline]] inline Match literal(const char*& at, const char* end, std::string_view text) {
    const std::size_t available = std::min(std::size_t(end - at), text.size());
    if (std::memcmp(at, text.data(), available) != 0) return Match::no;
    if (available < text.size()) return Match::needsMore;
    at += available;
    return Match::whole;
}

[[gnu::always_inline]] inline bool isDigit(const char* at, const char* end) { return at < end && unsigned(*at - '0') < 10; }

// A number in JSON's grammar. One that reaches the end of what has been read may go on in the
// next piece, and one out of double's range is left to the general reader.
[[gnu::always_inline]] inline Match number(const char*& at, const char* end, double& value) {
    const char* next = at;
    if (next < end && *next == '-') ++next;
    if (next < end && *next == '0')
        ++next;
    else if (isDigit(next, end))
        while (isDigit(next, end)) ++next;
    else
        return next == end ? Match::needsMore : Match::no;
    for (const char mark : {'.', 'e'}) {
        if (next == end) return Match::needsMore;
        if (mark == '.' ? *next != '.' : (*next | 0x20) != 'e') continue;
        ++next;
        if (mark == 'e' && next < end && (*next == '+' || *next == '-')) ++next;
        if (!isDigit(next, end)) return next == end ? Match::needsMore : Match::no;
        while (isDigit(next, end)) ++next;
    }
    if (next == end) return Match::needsMore;
    const auto [stop, error] = std::from_chars(at, next, value);
    if (error != std::errc{} || stop != next) return Match::no;
    at = next;
    return Match::whole;
}

// One sample laid out as the writer lays it out; `at` moves past it only when it matched whole.
Match sample(const char*& at, const char* end, bool first, CursorSample& result) {
    const char* next = at;
    double shape = 0;
    Match match = literal(next, end, first ? kFirstSampleOpening : kNextSampleOpening);
    const auto then = [&](auto&& step) {
        if (match == Match::whole) match = step();
    };
    then([&] { return number(next, end, shape); });
    then([&] { return literal(next, end, kTimeKey); });
    then([&] { return number(next, end, result.t); });
    then([&] { return literal(next, end, kXKey); });
    then([&] { return number(next, end, result.x); });
    then([&] { return literal(next, end, kYKey); });
    then([&] { return number(next, end, result.y); });
    then([&] { return literal(next, end, kSampleClosing); });
    if (match != Match::whole) return match;
    const std::optional<int> id = shapeIdOf(shape);
    if (!id) return Match::no;
    result.shape = *id;
    at = next;
    return Match::whole;
}

// Appends up to `count` bytes from the device; false on a read error.
bool readInto(QIODevice& device, QByteArray& bytes, std::size_t count, bool& ended) {
    const qsizetype size = bytes.size();
    if (bytes.capacity() < size + qsizetype(count)) bytes.reserve(std::max(size + qsizetype(count), 2 * size));
    bytes.resize(size + qsizetype(count));
    const qint64 read = device.read(bytes.data() + size, qint64(count));
    bytes.resize(size + std::max<qsizetype>(read, 0));
    ended = read == 0;
    return read >= 0;
}

// Asks for the samples' room in huge pages: each first touch of a page costs a fault, and the
// samples of a long take fill tens of megabytes.
void preferHugePages(const std::vector<CursorSample>& samples) {
    constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
    const auto start = (reinterpret_cast<std::uintptr_t>(samples.data()) + kHugePage - 1) & ~(kHugePage - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(samples.data() + samples.capacity()) & ~(kHugePage - 1);
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

// Drops the bytes before `at`, keeping the buffer (moving the few unread bytes to its front).
void dropBefore(QByteArray& bytes, const char* at) {
    const qsizetype used = at - bytes.constData();
    std::memmove(bytes.data(), at, std::size_t(bytes.size() - used));
    bytes.resize(bytes.size() - used);
}

} // namespace

std::optional<InputLog> readWriterLayout(QIODevice& device, std::size_t pieceBytes) {
    pieceBytes = std::max<std::size_t>(pieceBytes, 1);
    bool ended = false;

    // One buffer, read into again for every piece (so that its memory is touched once); of the
    // text up to and with the cursor list's opening bracket, and after its closing, the frame
    // keeps a copy.
    QByteArray pending;
    pending.reserve(2 * qsizetype(pieceBytes));
    QByteArray frame;
    const qsizetype overlap = qsizetype(kCursorOpening.size()) - 1;
    qsizetype opening = -1;
    for (;;) {
        const qsizetype searched = std::max<qsizetype>(0, pending.size() - overlap);
        if (!readInto(device, pending, pieceBytes, ended)) return std::nullopt;
        opening = pending.indexOf(QByteArrayView(kCursorOpening.data(), qsizetype(kCursorOpening.size())), searched);
        if (opening >= 0) break;
        if (ended) return std::nullopt;
        const qsizetype searchedAll = std::max<qsizetype>(0, pending.size() - overlap);
        frame.append(pending.constData(), searchedAll);
        dropBefore(pending, pending.constData() + searchedAll);
    }
    const qsizetype body = opening + qsizetype(kCursorOpening.size());
    frame.append(pending.constData(), body);
    dropBefore(pending, pending.constData() + body);

    // The samples are read piece by piece until the list's closing.
    std::vector<CursorSample> samples;
    if (!device.isSequential()) samples.reserve(std::size_t(device.size() / kLeastSampleBytes));
    preferHugePages(samples);
    for (;;) {
        const char* at = pending.constData();
        const char* const end = at + pending.size();
        Match match;
        CursorSample next;
        while ((match = sample(at, end, samples.empty(), next)) == Match::whole) samples.push_back(next);
        if (match == Match::no) {
            const char* closing = at;
            match = literal(closing, end, kCursorClosing);
            if (match == Match::no) return std::nullopt;
            if (match == Match::whole) {
                dropBefore(pending, at);
                break;
            }
        }
        if (ended) return std::nullopt;
        dropBefore(pending, at);
        if (!readInto(device, pending, pieceBytes, ended)) return std::nullopt;
    }

    // The rest, from the list's closing on, is kept whole again.
    const std::size_t cursorList = std::size_t(frame.size()) - 1;
    frame.append(pending);
    pending = QByteArray();
    while (!ended)
        if (!readInto(device, frame, pieceBytes, ended)) return std::nullopt;
    std::optional<InputLog> log = decodeWithCursorListAt(std::move(frame), cursorList);
    if (log) {
        log->cursor = std::move(samples);
        keepInRange(*log);
    }
    return log;
}

} // namespace vistrel::InputLogFile
