#include "Vistrel/platform/linux/pipewire/DmaBufPlane.h"

#include <linux/dma-buf.h>
#include <sys/ioctl.h>
#include <sys/mman.h>

#include <cerrno>

namespace vistrel {
namespace {

void sync(int fd, std::uint64_t flags) {
    dma_buf_sync request{};
    request.flags = flags;
    // Interrupted syncs are retried, as the kernel asks.
    while (::ioctl(fd, DMA_BUF_IOCTL_SYNC, &request) < 0 && (errno == EINTR || errno == EAGAIN)) {}
}

} // namespace

DmaBufPlane::DmaBufPlane(int fd, std::size_t length) {
    if (fd < 0 || length == 0) return;
    void* mapped = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
    if (mapped == MAP_FAILED) return;
    data_ = static_cast<const std::uint8_t*>(mapped);
    length_ = length;
}

DmaBufPlane::~DmaBufPlane() {
    if (data_) ::munmap(const_cast<std::uint8_t*>(data_), length_);
}

DmaBufPlane::Read::Read(int fd) : fd_(fd) { sync(fd_, DMA_BUF_SYNC_START | DMA_BUF_SYNC_READ); }

DmaBufPlane::Read::~Read() { sync(fd_, DMA_BUF_SYNC_END | DMA_BUF_SYNC_READ); }

} // namespace vistrel
