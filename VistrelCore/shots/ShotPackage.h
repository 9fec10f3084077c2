#pragma once

#include <QString>

namespace vistrel {

// A shot package folder "<name>.vistrelshot": the document, its backup, the captured picture,
// and the render cache (render.png, .render-key, thumb.jpg) the imaging layer keeps in it.
struct ShotPackage {
    static inline const QString extension = QStringLiteral("vistrelshot");
    static inline const QString shotFileName = QStringLiteral("shot.json");
    static inline const QString backupFileName = QStringLiteral("shot.json.bak");
    static inline const QString originalFileName = QStringLiteral("original.png");
    static inline const QString renderFileName = QStringLiteral("render.png");
    static inline const QString renderKeyFileName = QStringLiteral(".render-key");
    static inline const QString thumbnailFileName = QStringLiteral("thumb.jpg");
    static inline const QString organizeFileName = QStringLiteral("organize.json");

    QString url; // absolute path of the folder

    explicit ShotPackage(QString url) : url(std::move(url)) {}

    QString fileURL(const QString& name) const { return url + u'/' + name; }
    QString shotJSONURL() const { return fileURL(shotFileName); }
    QString backupURL() const { return fileURL(backupFileName); }
    QString originalURL() const { return fileURL(originalFileName); }
    QString renderURL() const { return fileURL(renderFileName); }
    QString renderKeyURL() const { return fileURL(renderKeyFileName); }
    QString thumbnailURL() const { return fileURL(thumbnailFileName); }

    bool operator==(const ShotPackage&) const = default;
};

} // namespace vistrel
