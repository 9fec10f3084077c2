#include "Vistrel/platform/linux/inotify/InotifyInstance.h"

#include "Vistrel/platform/linux/inotify/InotifyFolderWatch.h"

#include <QFile>
#include <QSocketNotifier>

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <set>

namespace vistrel {

InotifyInstance::InotifyInstance() : descriptor_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (descriptor_ < 0) return;
    notifier_ = new QSocketNotifier(descriptor_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &InotifyInstance::readEvents);
}

InotifyInstance::~InotifyInstance() {
    if (descriptor_ >= 0) ::close(descriptor_); // also drops every watch
}

int InotifyInstance::add(const QString& folderPath) {
    if (descriptor_ < 0) return -1;
    constexpr uint32_t events = IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_CREATE | IN_DELETE |
                                IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
    return inotify_add_watch(descriptor_, QFile::encodeName(folderPath).constData(), events);
}

void InotifyInstance::attach(InotifyFolderWatch* watch) { watches_[watch->watchDescriptor()].push_back(watch); }

void InotifyInstance::remove(InotifyFolderWatch* watch) {
    const auto found = watches_.find(watch->watchDescriptor());
    if (found == watches_.end()) return;
    std::erase(found->second, watch);
    if (!found->second.empty()) return;
    watches_.erase(found);
    inotify_rm_watch(descriptor_, watch->watchDescriptor());
}

void InotifyInstance::readEvents() {
    alignas(inotify_event) std::array<char, 16384> buffer{};
    std::set<int> touched;
    std::set<int> gone;
    ssize_t length = 0;
    while ((length = ::read(descriptor_, buffer.data(), buffer.size())) > 0) {
        for (ssize_t offset = 0; offset + ssize_t(sizeof(inotify_event)) <= length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + offset);
            touched.insert(event->wd);
            // The kernel has dropped a watch whose folder went away: its descriptor is no longer ours to remove.
            if (event->mask & IN_IGNORED) gone.insert(event->wd);
            offset += ssize_t(sizeof(inotify_event)) + ssize_t(event->len);
        }
    }
    for (const int wd : touched) {
        const auto found = watches_.find(wd);
        if (found == watches_.end()) continue;
        // A receiver may destroy watches (its own or others'): signal from a copy, checking each is still here.
        const std::vector<InotifyFolderWatch*> receivers = found->second;
        for (InotifyFolderWatch* watch : receivers) {
            const auto still = watches_.find(wd);
            if (still != watches_.end() && std::ranges::find(still->second, watch) != still->second.end())
                emit watch->changed();
        }
    }
    for (const int wd : gone) watches_.erase(wd);
}

} // namespace vistrel
