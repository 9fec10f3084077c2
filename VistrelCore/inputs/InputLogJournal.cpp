#include "VistrelCore/inputs/InputLogJournal.h"

#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/JsonCoding.h"
#include "VistrelCore/support/JsonNumberText.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <string_view>

namespace vistrel::InputLogJournal {
namespace {

// Cursor samples are nearly all of a journal: they get a line of plain numbers, the rest JSON.
constexpr std::string_view kCursorTag = "c ";
constexpr char kCheckSeparator = '\t';
constexpr int kCheckDigits = 8;

constexpr std::array<std::uint32_t, 256> crcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

std::uint32_t crc32(std::string_view bytes) {
    static constexpr std::array<std::uint32_t, 256> table = crcTable();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char byte : bytes) c = table[(c ^ std::uint8_t(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void appendLine(QByteArray& out, std::string_view body) {
    char check[kCheckDigits + 1];
    const auto [end, error] = std::to_chars(check, check + kCheckDigits, crc32(body), 16);
    out.append(body.data(), qsizetype(body.size()));
    out.append(kCheckSeparator);
    // Fixed width, so a cut-off check never reads as a shorter one.
    out.append(QByteArray(kCheckDigits - int(end - check), '0'));
    out.append(check, qsizetype(end - check));
    out.append('\n');
}

void appendNumber(std::string& text, double value) {
    char number[kJsonNumberTextCapacity];
    text.append(number, writeJsonNumber(number, value));
}

void appendJson(QByteArray& out, const QJsonObject& record) {
    if (!JsonCoding::isFinite(record)) return;
    const QByteArray body = QJsonDocument(record).toJson(QJsonDocument::Compact);
    appendLine(out, std::string_view(body.constData(), std::size_t(body.size())));
}

QJsonObject numbered(const char* kind, std::size_t number, const QJsonObject& event) {
    return {{QLatin1String(kind), qint64(number)}, {QStringLiteral("event"), event}};
}

// The body of a line whose check holds; none for one cut off or damaged.
std::optional<std::string_view> checkedBody(std::string_view line) {
    const std::size_t separator = line.rfind(kCheckSeparator);
    if (separator == std::string_view::npos || line.size() - separator - 1 != kCheckDigits) return std::nullopt;
    std::uint32_t check = 0;
    const char* digits = line.data() + separator + 1;
    const auto [end, error] = std::from_chars(digits, digits + kCheckDigits, check, 16);
    if (error != std::errc() || end != digits + kCheckDigits) return std::nullopt;
    const std::string_view body = line.substr(0, separator);
    if (crc32(body) != check) return std::nullopt;
    return body;
}

std::optional<CursorSample> cursorSample(std::string_view numbers) {
    double values[3];
    const char* at = numbers.data();
    const char* const end = numbers.data() + numbers.size();
    for (double& value : values) {
        const auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc() || next == end || *next != ' ') return std::nullopt;
        at = next + 1;
    }
    int shape = 0;
    const auto [next, error] = std::from_chars(at, end, shape);
    if (error != std::errc() || next != end) return std::nullopt;
    return CursorSample{values[0], values[1], values[2], shape};
}

struct Rebuilding {
    InputLog log;
    std::map<std::size_t, ClickEvent> clicks;
    std::map<std::size_t, KeyEvent> keys;

    void add(std::string_view body) {
        if (body.starts_with(kCursorTag)) {
            if (const std::optional<CursorSample> sample = cursorSample(body.substr(kCursorTag.size())))
                log.cursor.push_back(*sample);
            return;
        }
        const QJsonObject record =
            QJsonDocument::fromJson(QByteArray::fromRawData(body.data(), qsizetype(body.size()))).object();
        const auto number = [&](const QString& key) -> std::optional<std::size_t> {
            const qint64 value = record.value(key).toInteger(-1);
            return value >= 0 ? std::optional(std::size_t(value)) : std::nullopt;
        };
        if (const std::optional<std::size_t> click = number(QStringLiteral("click"))) {
            if (std::optional<ClickEvent> event = ClickEvent::fromJson(record.value(QStringLiteral("event"))))
                clicks.insert_or_assign(*click, std::move(*event));
        } else if (const std::optional<std::size_t> key = number(QStringLiteral("key"))) {
            if (std::optional<KeyEvent> event = KeyEvent::fromJson(record.value(QStringLiteral("event"))))
                keys.insert_or_assign(*key, std::move(*event));
        } else if (record.contains(QStringLiteral("scroll"))) {
            if (const std::optional<ScrollEvent> event = ScrollEvent::fromJson(record.value(QStringLiteral("scroll"))))
                log.scrolls.push_back(*event);
        } else if (record.contains(QStringLiteral("shape"))) {
            if (std::optional<CursorShape> shape = CursorShape::fromJson(record.value(QStringLiteral("shape"))))
                log.cursorShapes.push_back(std::move(*shape));
        } else if (const QJsonValue unreadable = record.value(QStringLiteral("pressesUnreadable")); unreadable.isBool()) {
            log.pressesUnreadable = unreadable.toBool();
        }
    }

    InputLog finish() && {
        for (auto& [number, click] : clicks) log.clicks.push_back(std::move(click));
        for (auto& [number, key] : keys) log.keys.push_back(std::move(key));
        log.keepInRange();
        return std::move(log);
    }
};

} // namespace

bool Entries::empty() const {
    return cursor.empty() && clicks.empty() && keys.empty() && scrolls.empty() && cursorShapes.empty() &&
           !pressesUnreadable;
}

QString pathBeside(const QString& logPath) { return logPath + QStringLiteral(".journal"); }

QByteArray encode(const Entries& entries) {
    QByteArray out;
    out.reserve(qsizetype(entries.cursor.size()) * 48 + 256);
    std::string body;
    for (const CursorSample& sample : entries.cursor) {
        if (!std::isfinite(sample.t) || !std::isfinite(sample.x) || !std::isfinite(sample.y)) continue;
        body.assign(kCursorTag);
        appendNumber(body, sample.t);
        body += ' ';
        appendNumber(body, sample.x);
        body += ' ';
        appendNumber(body, sample.y);
        body += ' ';
        body += std::to_string(sample.shape);
        appendLine(out, body);
    }
    for (const auto& [number, click] : entries.clicks) appendJson(out, numbered("click", number, click.toJson()));
    for (const auto& [number, key] : entries.keys) appendJson(out, numbered("key", number, key.toJson()));
    for (const ScrollEvent& scroll : entries.scrolls) appendJson(out, {{QStringLiteral("scroll"), scroll.toJson()}});
    for (const CursorShape& shape : entries.cursorShapes)
        appendJson(out, {{QStringLiteral("shape"), shape.toJson()}});
    if (entries.pressesUnreadable) appendJson(out, {{QStringLiteral("pressesUnreadable"), *entries.pressesUnreadable}});
    return out;
}

InputLog rebuild(QByteArrayView journal) {
    Rebuilding rebuilding;
    const std::string_view text(journal.data(), std::size_t(journal.size()));
    std::size_t at = 0;
    // The last line without its end was cut off by the kill: it is not counted.
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', at)) {
        if (const std::optional<std::string_view> body = checkedBody(text.substr(at, end - at)))
            rebuilding.add(*body);
        at = end + 1;
    }
    return std::move(rebuilding).finish();
}

InputLog read(const QString& path) { return rebuild(FileOperations::readFile(path)); }

} // namespace vistrel::InputLogJournal
