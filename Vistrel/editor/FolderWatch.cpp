#include "Vistrel/editor/FolderWatch.h"

#include <QFile>
#include <QSocketNotifier>

#include <sys/inotify.h>
#include <unistd.h>

#include <array>

namespace vistrel {

FolderWatch::FolderWatch(const QString& folderPath, QObject* parent) : QObject(parent) {
    descriptor_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (descriptor_ < 0) return;
    constexpr uint32_t events = IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                                IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
    watch_ = inotify_add_watch(descriptor_, QFile::encodeName(folderPath).constData(), events);
    if (watch_ < 0) {
        ::close(descriptor_);
        descriptor_ = -1;
        return;
    }
    notifier_ = new QSocketNotifier(descriptor_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &FolderWatch::readEvents);
}

FolderWatch::~FolderWatch() {
    if (descriptor_ >= 0) ::close(descriptor_); // also drops the watch
}

void FolderWatch::readEvents() {
    // The events only say that something happened; the owner looks at the folder itself.
    alignas(inotify_event) std::array<char, 4096> buffer{};
    bool any = false;
    while (::read(descriptor_, buffer.data(), buffer.size()) > 0) any = true;
    if (any) emit changed();
}

} // namespace vistrel
