#pragma once

#include <QByteArray>
#include <QIODevice>

namespace vistrel {

// Writes an animated GIF89a that loops forever out of frames encoded by encodeGIFFrame. Nothing
// is buffered; the device is written as frames arrive. Not thread-safe.
class GIFWriter {
public:
    // Writes the header, the screen descriptor and the endless-loop block to `device`, which must
    // be open for writing and outlive the writer. `width` and `height` are 1...65535.
    GIFWriter(QIODevice& device, int width, int height);

    // Appends one encoded frame. False when it is empty (a frame that did not fit) or a write
    // failed.
    bool addFrame(const QByteArray& encodedFrame);

    // Writes the trailer. False when any write of the file failed.
    bool finish();

    // The system's reason (errno) for the first write that failed, EIO when it gave none; 0 while
    // every write went through. A frame refused for being empty is no failed write.
    int writeError() const { return writeError_; }

private:
    void writeByte(int value);
    void writeWord(int value);

    QIODevice& device_;
    bool ok_ = true;
    int writeError_ = 0;

    // Writes `size` bytes, noting the first failure.
    void write(const char* data, qint64 size);
};

} // namespace vistrel
