#include "VistrelCore/shots/ShotBrandKits.h"

#include <mutex>

namespace vistrel {

namespace {
std::mutex installedLock;
ShotBrandKits& installedKits() {
    static ShotBrandKits kits;
    return kits;
}
} // namespace

void ShotBrandKits::install(ShotBrandKits kits) {
    std::lock_guard lock(installedLock);
    installedKits() = std::move(kits);
}

ShotBrandKits ShotBrandKits::installed() {
    std::lock_guard lock(installedLock);
    return installedKits();
}

} // namespace vistrel
