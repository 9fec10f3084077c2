#pragma once

// Thumbnails made off the main thread and kept in one cache bounded in bytes: pictures of
// background image files, at most 320 pixels on the longer side, and drawn art such as the
// built-in wallpapers. Work runs on the cache's own low-priority pool, so it yields to the
// interface; the pool stores each picture under the cache's lock as soon as it is made, and
// `ready` follows on the main thread.
//
// Image files: only absolute paths to regular files are read, so a document naming a device or a
// pipe cannot stall anything; a file that fails to decode is not tried again until its
// modification time changes. Drawn art that fails is not remembered: the next request tries again.
//
// Requests (thumbnail, drawn) and the signals are for the main thread; cached() may be called
// from any thread. The pool is drained with the application's other background work at quit
// (BackgroundWork), so no picture is still being made while the application object goes.

#include <QCache>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QThreadPool>

#include <functional>
#include <optional>

namespace vistrel {

class ImageThumbnailCache : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxSide = 320;
    static constexpr qint64 kDefaultCostLimitBytes = qint64(64) * 1024 * 1024;

    explicit ImageThumbnailCache(qint64 costLimitBytes = kDefaultCostLimitBytes, QObject* parent = nullptr);
    ~ImageThumbnailCache() override;

    static ImageThumbnailCache& shared();

    // The thumbnail when it is ready; otherwise none, and a decode is started unless the path is
    // relative, is not a regular file, or failed before at its current modification time.
    // `ready` or `failed` follows a started decode.
    std::optional<QImage> thumbnail(const QString& path);

    // The picture `draw` makes, kept under `key` (which must not begin with "/", the mark of a
    // file's path): when it was made before, that picture; otherwise none, and `draw` is run on
    // the pool unless it already runs for `key`. `ready` or `failed` follows. `draw` must be safe
    // to run on another thread.
    std::optional<QImage> drawn(const QString& key, std::function<QImage()> draw);

    // The picture kept under `key` (a path or a drawn key), starting nothing. Any thread.
    std::optional<QImage> cached(const QString& key) const;

    // Blocks until the pool has no work left; the results still arrive through the event loop.
    void waitForWork();

    // Decodes on the calling thread: the thumbnail of a regular file, or a null image.
    static QImage decode(const QString& path);

signals:
    void ready(const QString& key);
    void failed(const QString& key);

private:
    // Runs `make` on the pool, stores its picture under `key` and reports on the main thread;
    // `failure` (main thread) runs when the picture is null.
    void start(const QString& key, std::function<QImage()> make, std::function<void()> failure);
    void finish(const QString& key, bool made, const std::function<void()>& failure);
    bool store(const QString& key, const QImage& image);

    mutable QMutex lock_; // guards images_
    QCache<QString, QImage> images_;
    QHash<QString, QDateTime> failures_;
    QSet<QString> pending_;
    // Last, so it is destroyed first and its running jobs finish while the rest still exists.
    QThreadPool pool_;
};

} // namespace vistrel
