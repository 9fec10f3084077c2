#pragma once

// A DMA-BUF plane of a screen stream read by the processor: the desktop's graphics memory mapped
// read-only, and each read bracketed with DMA_BUF_IOCTL_SYNC so the device's writes are flushed
// before the picture is copied. Only linear layouts are read this way; a tiled one would come out
// scrambled. Not thread-safe; one mapping per stream buffer, kept while the buffer lives.

#include <cstddef>
#include <cstdint>

namespace vistrel {

class DmaBufPlane {
public:
    // The DRM format modifier of a plain row-by-row layout.
    static constexpr std::uint64_t kLinearModifier = 0;

    // Maps `length` bytes of `fd` from its start; invalid when the kernel refuses.
    DmaBufPlane(int fd, std::size_t length);
    ~DmaBufPlane();
    DmaBufPlane(const DmaBufPlane&) = delete;
    DmaBufPlane& operator=(const DmaBufPlane&) = delete;

    bool isValid() const { return data_ != nullptr; }
    const std::uint8_t* data() const { return data_; }
    std::size_t sizeBytes() const { return length_; }

    // Holds a read of the buffer behind `fd` open from construction to destruction. Memory that
    // is no DMA-BUF answers ENOTTY and needs no bracket, so failures are ignored.
    class Read {
    public:
        explicit Read(int fd);
        ~Read();
        Read(const Read&) = delete;
        Read& operator=(const Read&) = delete;

    private:
        int fd_;
    };

private:
    const std::uint8_t* data_ = nullptr;
    std::size_t length_ = 0;
};

} // namespace vistrel
