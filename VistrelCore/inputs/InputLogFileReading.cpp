#include "VistrelCore/inputs/InputLogFile.h"
#include "VistrelCore/inputs/InputLogFileFrame.h"
#include "VistrelCore/inputs/InputLogFileLayout.h"

#include "VistrelCore/support/DecodingError.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/JsonCoding.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <simdjson.h>

#include <algorithm>
#include <memory>


namespace vistrel::InputLogFile {
namespace {

namespace json = simdjson::ondemand;

Q_LOGGING_CATEGORY(inputsLog, "vistrel.inputs", QtWarningMsg)

// Thrown where the fast reader meets text it does not take (not JSON, or numbers out of range);
// the document is then read through the JSON tree, whose verdict stands.
struct NotFastReadable {};

template <typename T>
T take(simdjson::simdjson_result<T>&& result) {
    T value;
    if (std::move(result).get(value) != simdjson::SUCCESS) throw NotFastReadable{};
    return value;
}

// A number's value; nothing for any other kind of value, as the tolerant readers have it.
std::optional<double> numberOf(json::value value) {
    if (take(value.type()) != json::json_type::number) return std::nullopt;
    return take(value.get_double());
}

std::optional<int> shapeOf(std::optional<double> number) {
    if (!number) return std::nullopt;
    return InputLogFileLayout::shapeIdOf(*number);
}

// A sample needs all four fields (the last of each key counts); anything else is skipped.
std::optional<CursorSample> readSample(json::value element) {
    if (take(element.type()) != json::json_type::object) return std::nullopt;
    std::optional<double> t, x, y;
    std::optional<int> shape;
    for (auto entry : take(element.get_object())) {
        json::field field = take(std::move(entry));
        const std::string_view key = take(field.unescaped_key());
        if (key == "t")
            t = numberOf(field.value());
        else if (key == "x")
            x = numberOf(field.value());
        else if (key == "y")
            y = numberOf(field.value());
        else if (key == "shape")
            shape = shapeOf(numberOf(field.value()));
    }
    if (!t || !x || !y || !shape) return std::nullopt;
    return CursorSample{*t, *x, *y, *shape};
}

std::vector<CursorSample> readCursor(json::array array) {
    std::vector<CursorSample> samples;
    samples.reserve(take(array.count_elements()));
    for (auto element : array)
        if (auto sample = readSample(take(std::move(element)))) samples.push_back(*sample);
    return samples;
}

// The few clicks, keys and shapes go through the JSON tree and the records' own readers.
template <typename T>
std::vector<T> readThroughTree(json::array array) {
    const std::string_view text = take(array.raw_json());
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(text.data(), qsizetype(text.size())), &error);
    if (error.error != QJsonParseError::NoError) throw NotFastReadable{};
    return decodeLossyArray<T>(document.array(), [](const QJsonValue& v) { return T::fromJson(v); }).items;
}

template <typename T>
std::vector<T> readList(json::value value, std::vector<T> (*read)(json::array)) {
    if (take(value.type()) != json::json_type::array) return {};
    return read(take(value.get_array()));
}

// With `cursorList`, also nothing unless the object has one cursor list and it starts there.
std::optional<InputLog> readFast(const simdjson::padded_string_view text, const char* cursorList = nullptr) {
    json::parser parser;
    json::document document = take(parser.iterate(text));
    if (take(document.type()) != json::json_type::object) return std::nullopt;
    InputLog log;
    int cursorLists = 0;
    for (auto entry : take(document.get_object())) {
        json::field field = take(std::move(entry));
        const std::string_view key = take(field.unescaped_key());
        if (key == "cursor") {
            json::value value = field.value();
            if (cursorList && (++cursorLists > 1 || value.raw_json_token().data() != cursorList))
                return std::nullopt;
            log.cursor = readList(std::move(value), &readCursor);
        } else if (key == "clicks")
            log.clicks = readList(field.value(), &readThroughTree<ClickEvent>);
        else if (key == "keys")
            log.keys = readList(field.value(), &readThroughTree<KeyEvent>);
        else if (key == "scrolls")
            log.scrolls = readList(field.value(), &readThroughTree<ScrollEvent>);
        else if (key == "pictureChanges")
            log.pictureChanges = readList(field.value(), &readThroughTree<PictureChange>);
        else if (key == "cursorShapes")
            log.cursorShapes = readList(field.value(), &readThroughTree<CursorShape>);
        else if (key == "pressesUnreadable") {
            json::value value = field.value();
            log.pressesUnreadable = take(value.type()) == json::json_type::boolean && take(value.get_bool());
        }
    }
    // Past the object lies only the end of the text: anything else is not JSON.
    if (document.current_location().error() != simdjson::OUT_OF_BOUNDS) throw NotFastReadable{};
    if (cursorList && cursorLists != 1) return std::nullopt;
    keepInRange(log);
    return log;
}

// The text with room for the parser's padding after it.
simdjson::padded_string_view padded(QByteArray& json) {
    if (json.capacity() - json.size() < qsizetype(simdjson::SIMDJSON_PADDING))
        json.reserve(json.size() + qsizetype(simdjson::SIMDJSON_PADDING));
    return simdjson::padded_string_view(json.constData(), std::size_t(json.size()), std::size_t(json.capacity()));
}

} // namespace

void keepInRange(InputLog& log) {
    if (const std::size_t kept = log.keepInRange())
        qCWarning(inputsLog).noquote() << "The input log held" << kept
                                       << "positions, times or sizes out of reach; they were clamped.";
}

std::optional<InputLog> decodeWithCursorListAt(QByteArray json, std::size_t cursorListOffset) {
    try {
        const simdjson::padded_string_view text = padded(json);
        return readFast(text, json.constData() + cursorListOffset);
    } catch (const NotFastReadable&) {
        return std::nullopt;
    }
}

std::optional<InputLog> decode(QByteArray json) {
    try {
        return readFast(padded(json));
    } catch (const NotFastReadable&) {
        const JsonCoding::DecodeResult tree = JsonCoding::decode(json);
        if (!tree.value) return std::nullopt;
        // The tree's reader brings the values within reach as well.
        return InputLog::fromJson(*tree.value);
    }
}

InputLog read(const QString& path) {
    // Only a regular file of bounded size: a pipe or a device would never end.
    {
        const std::unique_ptr<QFile> file = FileOperations::openRegularFile(path);
        if (std::optional<InputLog> log = readWriterLayout(*file)) return std::move(*log);
    }
    // Laid out otherwise (older or edited by hand): the whole text through the general reader,
    // whose verdict stands.
    const std::unique_ptr<QFile> file = FileOperations::openRegularFile(path);
    // Read straight into a buffer with room for the parser's padding, so it is never copied.
    const qint64 size = std::min(file->size(), FileOperations::kMaxDocumentBytes);
    QByteArray bytes(qsizetype(size) + qsizetype(simdjson::SIMDJSON_PADDING), Qt::Uninitialized);
    const qint64 count = file->read(bytes.data(), size);
    if (count < 0 || file->error() != QFileDevice::NoError) throw FileSystemError::reading(path);
    bytes.resize(qsizetype(count));
    std::optional<InputLog> log = decode(std::move(bytes));
    if (!log) throw DecodingError(QStringLiteral("The data isn't in the correct format."));
    return std::move(*log);
}

} // namespace vistrel::InputLogFile
