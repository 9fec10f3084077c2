#include "Vistrel/shotlibrary/ShotPrivacyCache.h"

#include "VistrelCore/support/FileOperations.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <exception>
#include <optional>

namespace vistrel {

namespace {

constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;
constexpr double kTolerance = 0.002;

std::optional<ShotPrivacyCache::Entry> entryFrom(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    if (!object.value(QStringLiteral("key")).isString() || !object.value(QStringLiteral("items")).isArray())
        return std::nullopt;
    ShotPrivacyCache::Entry entry{object.value(QStringLiteral("key")).toString(), {}};
    for (const QJsonValue& element : object.value(QStringLiteral("items")).toArray()) {
        const QJsonObject item = element.toObject();
        const std::optional<PIIDetector::Kind> kind = PIIDetector::kindFromRawValue(item.value(QStringLiteral("kind")).toString());
        const QJsonObject rect = item.value(QStringLiteral("rect")).toObject();
        if (!kind || !item.value(QStringLiteral("text")).isString()) return std::nullopt;
        for (const char* side : {"x", "y", "width", "height"})
            if (!rect.value(QLatin1String(side)).isDouble()) return std::nullopt;
        entry.items.push_back({*kind, item.value(QStringLiteral("text")).toString(),
                               NRect{rect.value(QStringLiteral("x")).toDouble(), rect.value(QStringLiteral("y")).toDouble(),
                                     rect.value(QStringLiteral("width")).toDouble(),
                                     rect.value(QStringLiteral("height")).toDouble()},
                               1});
    }
    return entry;
}

bool covers(const NRect& mark, const NRect& item) {
    return mark.x <= item.x + kTolerance && mark.y <= item.y + kTolerance &&
           item.x + item.width - kTolerance <= mark.x + mark.width && item.y + item.height - kTolerance <= mark.y + mark.height;
}

} // namespace

ShotPrivacyCache::ShotPrivacyCache(QString file) : file_(std::move(file)) {
    QByteArray bytes;
    try {
        bytes = FileOperations::readFile(file_, kMaxFileBytes);
    } catch (const std::exception&) {
        return;
    }
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    QHash<QUuid, Entry> read;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QUuid id(it.key());
        const std::optional<Entry> entry = entryFrom(it.value());
        if (id.isNull() || !entry) return; // one bad record: the whole file is scanned again
        read.insert(id, *entry);
    }
    entries_ = std::move(read);
}

QString ShotPrivacyCache::key(const ShotPackage& package, const Shot& shot) {
    const QDateTime written = QFileInfo(package.originalURL()).lastModified();
    const qint64 seconds = written.isValid() ? written.toSecsSinceEpoch() : 0;
    return QStringLiteral("%1x%2-%3").arg(shot.capture.pixelWidth).arg(shot.capture.pixelHeight).arg(seconds);
}

bool ShotPrivacyCache::needsScan(const ShotPackage& package, const Shot& shot) const {
    const auto found = entries_.constFind(shot.id);
    return found == entries_.cend() || found->key != key(package, shot);
}

void ShotPrivacyCache::store(const QUuid& shotID, Entry entry) {
    for (ImageFinding& item : entry.items)
        item.text = item.maskedText();
    entries_.insert(shotID, std::move(entry));
}

void ShotPrivacyCache::prune(const QSet<QUuid>& listed) {
    for (auto it = entries_.begin(); it != entries_.end();)
        it = listed.contains(it.key()) ? std::next(it) : entries_.erase(it);
}

std::vector<ImageFinding> ShotPrivacyCache::visibleItems(const ShotPackage& package, const Shot& shot) const {
    const auto found = entries_.constFind(shot.id);
    if (found == entries_.cend() || found->key != key(package, shot)) return {};
    std::vector<NRect> marks;
    for (const ShotAnnotation& annotation : shot.annotations)
        if (annotation.kind.isRedaction()) marks.push_back(annotation.rect);
    std::vector<ImageFinding> visible;
    for (const ImageFinding& item : found->items)
        if (std::none_of(marks.cbegin(), marks.cend(), [&item](const NRect& mark) { return covers(mark, item.rect); }))
            visible.push_back(item);
    return visible;
}

void ShotPrivacyCache::save() const {
    QJsonObject object;
    for (auto it = entries_.cbegin(); it != entries_.cend(); ++it) {
        QJsonArray items;
        for (const ImageFinding& item : it->items)
            items.append(QJsonObject{{QStringLiteral("kind"), PIIDetector::rawValue(item.kind)},
                                     {QStringLiteral("text"), item.text},
                                     {QStringLiteral("rect"), QJsonObject{{QStringLiteral("x"), item.rect.x},
                                                                          {QStringLiteral("y"), item.rect.y},
                                                                          {QStringLiteral("width"), item.rect.width},
                                                                          {QStringLiteral("height"), item.rect.height}}}});
        object.insert(it.key().toString(QUuid::WithoutBraces).toUpper(),
                      QJsonObject{{QStringLiteral("key"), it->key}, {QStringLiteral("items"), items}});
    }
    try {
        FileOperations::createFolders(QFileInfo(file_).absolutePath());
        FileOperations::writeFileAtomically(file_, QJsonDocument(object).toJson(QJsonDocument::Compact));
    } catch (const std::exception&) {
    }
}

} // namespace vistrel
