#include "render/support/GIFFileInfo.h"

namespace vistrel::testing {

namespace {

class Reader {
public:
    explicit Reader(const QByteArray& bytes) : bytes_(bytes) {}
    bool has(qsizetype n) const { return position_ + n <= bytes_.size(); }
    int byte() { return has(1) ? quint8(bytes_[position_++]) : -1; }
    int word() {
        const int low = byte();
        const int high = byte();
        return low < 0 || high < 0 ? -1 : low | (high << 8);
    }
    QByteArray take(qsizetype n) {
        const QByteArray part = bytes_.mid(position_, n);
        position_ += n;
        return part;
    }
    // Data sub-blocks up to their terminator; false when they run past the end.
    bool skipSubBlocks() {
        for (int size = byte(); size != 0; size = byte()) {
            if (size < 0 || !has(size)) return false;
            position_ += size;
        }
        return true;
    }
    bool skip(qsizetype n) {
        position_ += n;
        return position_ <= bytes_.size();
    }

private:
    const QByteArray& bytes_;
    qsizetype position_ = 0;
};

} // namespace

std::optional<GIFFileInfo> readGIFFileInfo(const QByteArray& bytes) {
    Reader reader(bytes);
    if (reader.take(6) != "GIF89a") return std::nullopt;
    GIFFileInfo info;
    info.width = reader.word();
    info.height = reader.word();
    const int flags = reader.byte();
    if (!reader.skip(2)) return std::nullopt;
    if (flags & 0x80 && !reader.skip(3 * (1 << ((flags & 7) + 1)))) return std::nullopt;
    for (;;) {
        const int introducer = reader.byte();
        if (introducer == 0x3B) {
            info.complete = true;
            return info;
        }
        if (introducer == 0x21) {
            const int label = reader.byte();
            if (label == 0xF9) {
                if (reader.byte() != 4) return std::nullopt;
                reader.byte();
                info.delays.push_back(reader.word());
                if (!reader.skip(1) || !reader.skipSubBlocks()) return std::nullopt;
            } else if (label == 0xFF) {
                if (reader.byte() != 11) return std::nullopt;
                const QByteArray application = reader.take(11);
                if (application == "NETSCAPE2.0" && reader.byte() == 3 && reader.byte() == 1) {
                    info.loopCount = reader.word();
                }
                if (!reader.skipSubBlocks()) return std::nullopt;
            } else if (!reader.skipSubBlocks()) {
                return std::nullopt;
            }
        } else if (introducer == 0x2C) {
            if (!reader.skip(8)) return std::nullopt;
            const int imageFlags = reader.byte();
            if (imageFlags & 0x80 && !reader.skip(3 * (1 << ((imageFlags & 7) + 1)))) return std::nullopt;
            if (reader.byte() < 0 || !reader.skipSubBlocks()) return std::nullopt;
            ++info.images;
        } else {
            return std::nullopt;
        }
    }
}

} // namespace vistrel::testing
