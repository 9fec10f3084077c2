#include "Render/export/GIFWriter.h"

#include <cerrno>

#include <algorithm>

namespace vistrel {

GIFWriter::GIFWriter(QIODevice& device, int width, int height)
    : device_(device) {
    write("GIF89a", 6);
    writeWord(std::clamp(width, 1, 65535));
    writeWord(std::clamp(height, 1, 65535));
    writeByte(0); // no global colour table
    writeByte(0); // background colour index
    writeByte(0); // square pixels
    // Application extension: loop forever (a loop count of 0).
    writeByte(0x21);
    writeByte(0xFF);
    writeByte(11);
    write("NETSCAPE2.0", 11);
    writeByte(3);
    writeByte(1);
    writeWord(0);
    writeByte(0);
}

bool GIFWriter::addFrame(const QByteArray& encodedFrame) {
    if (encodedFrame.isEmpty()) return false;
    write(encodedFrame.constData(), encodedFrame.size());
    return ok_;
}

bool GIFWriter::finish() {
    writeByte(0x3B);
    return ok_;
}

void GIFWriter::write(const char* data, qint64 size) {
    if (!ok_) return;
    errno = 0;
    if (device_.write(data, size) == size) return;
    ok_ = false;
    writeError_ = errno != 0 ? errno : EIO;
}

void GIFWriter::writeByte(int value) {
    const char byte = char(value & 0xFF);
    write(&byte, 1);
}

void GIFWriter::writeWord(int value) {
    writeByte(value & 0xFF);
    writeByte((value >> 8) & 0xFF);
}

} // namespace vistrel
