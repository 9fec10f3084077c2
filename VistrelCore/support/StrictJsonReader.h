#pragma once

// A reader for documents that people write by hand and that must be read exactly: every value
// has to be present and of the expected kind, and a failure says where it happened, as the path
// of keys from the top of the document down to the value. The tolerant readers of the stored
// documents are the other way round (TolerantDecoding.h).

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

namespace vistrel {

class StrictJsonReader {
public:
    class Error : public std::exception {
    public:
        enum class Kind {
            wrongType,     // a value of the wrong JSON kind, or a number its type cannot hold
            missingKey,    // a required key is absent
            missingValue,  // null where a value is required
            damaged,       // not JSON at all, or a rule of the document's shape is broken
        };

        // `detail` is the key for missingKey and the description for damaged.
        Error(Kind kind, QStringList path, QString detail = {});

        Kind kind() const { return kind_; }
        const QStringList& path() const { return path_; }
        const QString& detail() const { return detail_; }
        // The keys joined by "."; a list position is spelled as its number counted from 1.
        QString pathText() const { return path_.join(QLatin1Char('.')); }

        QString description() const;
        const char* what() const noexcept override { return what_.constData(); }

    private:
        Kind kind_;
        QStringList path_;
        QString detail_;
        QByteArray what_;
    };

    explicit StrictJsonReader(QJsonValue value, QStringList path = {});

    // The top of a JSON document; damaged when `data` is not JSON.
    static StrictJsonReader parse(const QByteArray& data);

    const QJsonValue& value() const { return value_; }
    const QStringList& path() const { return path_; }

    // The keys of an object.
    QStringList keys() const;
    // The value under a required key (which may still be null).
    StrictJsonReader member(const QString& key) const;
    // The value under an optional key; absent when the key is missing or null.
    std::optional<StrictJsonReader> optionalMember(const QString& key) const;
    std::vector<StrictJsonReader> elements() const;

    QString string() const;
    double number() const;
    // A whole number that fits in 64 bits; a fraction is the wrong type.
    std::int64_t integer() const;

    [[noreturn]] void fail(Error::Kind kind, const QString& detail = {}) const;

private:
    // Fails unless the value is of `type`; null fails as a missing value.
    void expect(QJsonValue::Type type) const;

    QJsonValue value_;
    QStringList path_;
};

} // namespace vistrel
