#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace vistrel {

// Watches one folder with inotify: changes of its entries (files written, created, deleted or
// renamed inside it) and the folder itself being deleted or moved. The watch follows the folder
// across a rename and never keeps it from being moved or deleted. Events arrive on the thread
// that made the watch, as `changed()`.
class FolderWatch final : public QObject {
    Q_OBJECT
public:
    // Starts watching `folderPath`; isWatching() is false when the folder cannot be watched
    // (missing, for instance).
    explicit FolderWatch(const QString& folderPath, QObject* parent = nullptr);
    ~FolderWatch() override;

    bool isWatching() const { return descriptor_ >= 0 && watch_ >= 0; }

signals:
    void changed();

private:
    void readEvents();

    int descriptor_ = -1;
    int watch_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace vistrel
