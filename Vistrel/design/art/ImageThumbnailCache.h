#pragma once

// Thumbnails of background image files, at most 320 pixels on the longer side, decoded off the
// main thread and kept by path in a cache bounded in bytes. Only absolute paths to regular
// files are read, so a document naming a device or a pipe cannot stall anything; a file that
// fails to decode is not tried again until its modification time changes. Main thread only;
// the decoding runs on the global thread pool.

#include <QCache>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>

#include <optional>

namespace vistrel {

class ImageThumbnailCache : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxSide = 320;
    static constexpr qint64 kDefaultCostLimitBytes = qint64(64) * 1024 * 1024;

    explicit ImageThumbnailCache(qint64 costLimitBytes = kDefaultCostLimitBytes, QObject* parent = nullptr);

    static ImageThumbnailCache& shared();

    // The thumbnail when it is ready; otherwise none, and a decode is started unless the path is
    // relative, is not a regular file, or failed before at its current modification time.
    // `ready` or `failed` follows a started decode.
    std::optional<QImage> thumbnail(const QString& path);

    // Decodes on the calling thread: the thumbnail of a regular file, or a null image.
    static QImage decode(const QString& path);

signals:
    void ready(const QString& path);
    void failed(const QString& path);

private:
    void finish(const QString& path, const QDateTime& modified, const QImage& image);

    QCache<QString, QImage> images_;
    QHash<QString, QDateTime> failures_;
    QSet<QString> pending_;
};

} // namespace vistrel
