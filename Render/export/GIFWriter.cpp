#include "Render/export/GIFWriter.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cstdint>

namespace vistrel {

namespace {

constexpr int kMaxCode = 4095;

// Packs variable-width codes least significant bit first into data sub-blocks of 255 bytes.
class CodeOutput {
public:
    void write(int code, int width) {
        bits_ |= std::uint32_t(code) << count_;
        count_ += width;
        while (count_ >= 8) {
            push(std::uint8_t(bits_ & 0xFF));
            bits_ >>= 8;
            count_ -= 8;
        }
    }
    QByteArray finish() {
        if (count_ > 0) push(std::uint8_t(bits_ & 0xFF));
        flushBlock();
        data_.append('\0'); // block terminator
        return data_;
    }

private:
    void push(std::uint8_t byte) {
        block_[std::size_t(blockSize_++)] = byte;
        if (blockSize_ == 255) flushBlock();
    }
    void flushBlock() {
        if (blockSize_ == 0) return;
        data_.append(char(blockSize_));
        data_.append(reinterpret_cast<const char*>(block_.data()), blockSize_);
        blockSize_ = 0;
    }

    std::uint32_t bits_ = 0;
    int count_ = 0;
    std::array<std::uint8_t, 255> block_{};
    int blockSize_ = 0;
    QByteArray data_;
};

// The string table of the LZW coder: an open-addressed hash from (prefix code, next index) to
// the code of that string. Small enough to clear cheaply whenever the codes run out.
class StringTable {
public:
    void clear() { keys_.fill(-1); }
    int find(int prefix, int index) const {
        for (std::size_t slot = hash(prefix, index);; slot = (slot + 1) % kSlots) {
            if (keys_[slot] == -1) return -1;
            if (keys_[slot] == key(prefix, index)) return codes_[slot];
        }
    }
    void insert(int prefix, int index, int code) {
        std::size_t slot = hash(prefix, index);
        while (keys_[slot] != -1) slot = (slot + 1) % kSlots;
        keys_[slot] = key(prefix, index);
        codes_[slot] = std::int16_t(code);
    }

private:
    static constexpr std::size_t kSlots = 8191; // prime, about twice the codes
    static std::int32_t key(int prefix, int index) { return (prefix << 8) | index; }
    static std::size_t hash(int prefix, int index) { return std::size_t((index << 12) ^ prefix) % kSlots; }

    std::array<std::int32_t, kSlots> keys_{};
    std::array<std::int16_t, kSlots> codes_{};
};

QByteArray lzwCompress(const std::vector<std::uint8_t>& indices, int minCodeSize) {
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    CodeOutput out;
    StringTable table;
    table.clear();
    int codeSize = minCodeSize + 1;
    int lastCode = endCode; // the highest code in use
    out.write(clearCode, codeSize);
    if (indices.empty()) {
        out.write(endCode, codeSize);
        return out.finish();
    }
    int current = indices.front();
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const int next = indices[i];
        const int found = table.find(current, next);
        if (found >= 0) {
            current = found;
            continue;
        }
        out.write(current, codeSize);
        table.insert(current, next, ++lastCode);
        if (lastCode >= (1 << codeSize)) ++codeSize;
        if (lastCode == kMaxCode) {
            out.write(clearCode, codeSize);
            table.clear();
            codeSize = minCodeSize + 1;
            lastCode = endCode;
        }
        current = next;
    }
    out.write(current, codeSize);
    out.write(endCode, codeSize);
    return out.finish();
}

// Bits of the colour table size: the table holds 2^(bits) entries, 2...256.
int tableBits(std::size_t colours) {
    int bits = 1;
    while ((std::size_t(1) << bits) < colours) ++bits;
    return bits;
}

} // namespace

GIFWriter::GIFWriter(QIODevice& device, int width, int height)
    : device_(device), width_(std::clamp(width, 1, 65535)), height_(std::clamp(height, 1, 65535)) {
    ok_ = device_.write("GIF89a", 6) == 6;
    writeWord(width_);
    writeWord(height_);
    writeByte(0); // no global colour table
    writeByte(0); // background colour index
    writeByte(0); // square pixels
    // Application extension: loop forever (a loop count of 0).
    writeByte(0x21);
    writeByte(0xFF);
    writeByte(11);
    ok_ = ok_ && device_.write("NETSCAPE2.0", 11) == 11;
    writeByte(3);
    writeByte(1);
    writeWord(0);
    writeByte(0);
}

bool GIFWriter::addFrame(const imageops::IndexedImage& image, int delayHundredths) {
    if (image.width != width_ || image.height != height_ || image.palette.empty() || image.palette.size() > 256 ||
        image.indices.size() != std::size_t(width_) * std::size_t(height_))
        return false;
    const int bits = tableBits(image.palette.size());

    // Graphic control: full frames replace each other, no transparency.
    writeByte(0x21);
    writeByte(0xF9);
    writeByte(4);
    writeByte(1 << 2); // disposal: leave in place
    writeWord(std::clamp(delayHundredths, 0, 65535));
    writeByte(0);
    writeByte(0);

    writeByte(0x2C);
    writeWord(0);
    writeWord(0);
    writeWord(width_);
    writeWord(height_);
    writeByte(0x80 | (bits - 1)); // local colour table, not interlaced
    for (std::size_t i = 0; i < (std::size_t(1) << bits); ++i) {
        const QRgb colour = i < image.palette.size() ? image.palette[i] : 0;
        writeByte(qRed(colour));
        writeByte(qGreen(colour));
        writeByte(qBlue(colour));
    }
    const int minCodeSize = std::max(2, bits);
    writeByte(minCodeSize);
    const QByteArray data = lzwCompress(image.indices, minCodeSize);
    ok_ = ok_ && device_.write(data) == data.size();
    return ok_;
}

bool GIFWriter::finish() {
    writeByte(0x3B);
    return ok_;
}

void GIFWriter::writeByte(int value) {
    const char byte = char(value & 0xFF);
    ok_ = ok_ && device_.write(&byte, 1) == 1;
}

void GIFWriter::writeWord(int value) {
    writeByte(value & 0xFF);
    writeByte((value >> 8) & 0xFF);
}

} // namespace vistrel
