#pragma once

// The one JSON encoder and decoder of every file the application keeps on disk.
//
// `encode` writes indented JSON with sorted keys (QJsonObject keeps its keys sorted) and fails
// on a non-finite number, where QJsonDocument would silently write null. `encodeSanitized` is
// the fallback of the project store: non-finite numbers become the strings "+inf", "-inf" and
// "nan". Reading needs no sanitising twin: every tolerant number reader treats those strings
// like any other non-number, i.e. as the field's default, which is what a non-finite value
// read back would become anyway.

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace vistrel::JsonCoding {

std::optional<QByteArray> encode(const QJsonValue& value);
QByteArray encodeSanitized(const QJsonValue& value);

// True when the value holds no infinite or NaN number anywhere.
bool isFinite(const QJsonValue& value);

struct DecodeResult {
    std::optional<QJsonValue> value;
    QString error;
};

// Parses an object or array document; `error` describes why parsing failed.
DecodeResult decode(const QByteArray& data);

} // namespace vistrel::JsonCoding
