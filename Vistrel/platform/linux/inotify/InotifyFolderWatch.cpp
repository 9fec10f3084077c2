#include "Vistrel/platform/linux/inotify/InotifyFolderWatch.h"

#include <QFile>
#include <QSocketNotifier>

#include <sys/inotify.h>
#include <unistd.h>

#include <array>

namespace vistrel {

std::unique_ptr<InotifyFolderWatch> InotifyFolderWatch::start(const QString& folderPath) {
    const int descriptor = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (descriptor < 0) return nullptr;
    constexpr uint32_t events = IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_CREATE | IN_DELETE |
                                IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
    if (inotify_add_watch(descriptor, QFile::encodeName(folderPath).constData(), events) < 0) {
        ::close(descriptor);
        return nullptr;
    }
    return std::unique_ptr<InotifyFolderWatch>(new InotifyFolderWatch(descriptor));
}

InotifyFolderWatch::InotifyFolderWatch(int descriptor) : descriptor_(descriptor) {
    notifier_ = new QSocketNotifier(descriptor_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &InotifyFolderWatch::readEvents);
}

InotifyFolderWatch::~InotifyFolderWatch() {
    ::close(descriptor_); // also drops the watch
}

void InotifyFolderWatch::readEvents() {
    alignas(inotify_event) std::array<char, 4096> buffer{};
    bool any = false;
    while (::read(descriptor_, buffer.data(), buffer.size()) > 0)
        any = true;
    if (any) emit changed();
}

} // namespace vistrel
