#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace vistrel {

// 64-bit FNV-1a over bytes and texts, for the organiser's change stamps and content hashes.
class OrganizeHasher {
public:
    static constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325ull;
    static constexpr std::uint64_t kPrime = 0x100000001b3ull;
    // The shot analysis reads at most this much of a file.
    static constexpr qint64 kShotContentLimit = 268'435'456;

    void combine(QByteArrayView bytes);
    // The text's UTF-8 bytes, then one zero byte.
    void combine(const QString& text);
    std::uint64_t value() const { return value_; }
    // Exactly 16 lower-case hexadecimal digits.
    QString hex() const;

    // The hash of at most `maxBytes` (read in 1 MiB chunks, so up to a chunk more) followed by the
    // decimal count of bytes read; nothing when the file cannot be opened.
    static std::optional<QString> contentHash(const QString& path, qint64 maxBytes = kShotContentLimit);
    // "<size>-<modified ms>", "-1-0" for a file that cannot be read.
    static QString fileStamp(const QString& path);
    // The files' stamps joined with "|".
    static QString stamp(const QStringList& paths);

private:
    std::uint64_t value_ = kOffsetBasis;
};

} // namespace vistrel
