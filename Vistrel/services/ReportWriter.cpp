#include "Vistrel/services/ReportWriter.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace vistrel::ReportWriter {
namespace {

// The length of the UTF-8 sequence that starts at `bytes`, or 0 when it is not one (overlong
// forms, surrogates and values past U+10FFFF included), so a reader of the report never meets
// broken text even where a line was cut or torn.
std::size_t sequenceLength(const unsigned char* bytes, std::size_t left) {
    const unsigned char lead = bytes[0];
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else return 0;
    if (left < length) return 0;
    if (bytes[1] < low || bytes[1] > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (bytes[i] < 0x80 || bytes[i] > 0xBF) return 0;
    return length;
}

void writeAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        bytes += written;
        size -= std::size_t(written);
    }
}

// `value` in decimal into `text` (at least 21 bytes); answers the length.
std::size_t decimal(long long value, char* text) {
    char digits[24];
    std::size_t count = 0;
    unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    do {
        digits[count++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    std::size_t length = 0;
    if (value < 0) text[length++] = '-';
    while (count > 0) text[length++] = digits[--count];
    return length;
}

} // namespace

Out& Out::raw(const char* bytes, std::size_t size) {
    while (size > 0) {
        if (used_ == sizeof buffer_) flush();
        const std::size_t room = sizeof buffer_ - used_;
        const std::size_t part = size < room ? size : room;
        std::memcpy(buffer_ + used_, bytes, part);
        used_ += part;
        bytes += part;
        size -= part;
    }
    return *this;
}

Out& Out::raw(const char* text) {
    return raw(text, std::strlen(text));
}

Out& Out::string(const char* bytes, std::size_t size) {
    static constexpr char hexDigits[] = "0123456789abcdef";
    const auto* text = reinterpret_cast<const unsigned char*>(bytes);
    raw("\"");
    std::size_t i = 0;
    while (i < size) {
        const unsigned char c = text[i];
        if (c == '"' || c == '\\') {
            const char escaped[2] = {'\\', char(c)};
            raw(escaped, 2);
            ++i;
        } else if (c < 0x20 || c == 0x7F) {
            const char escaped[6] = {'\\', 'u', '0', '0', hexDigits[c >> 4], hexDigits[c & 0xF]};
            raw(escaped, 6);
            ++i;
        } else if (const std::size_t length = sequenceLength(text + i, size - i); length > 0) {
            raw(bytes + i, length);
            i += length;
        } else {
            raw("\\ufffd");
            ++i;
        }
    }
    return raw("\"");
}

Out& Out::string(const char* text) {
    return string(text, std::strlen(text));
}

Out& Out::number(long long value) {
    char text[24];
    return raw(text, decimal(value, text));
}

Out& Out::hex(std::uintptr_t value) {
    char text[2 + 2 * sizeof value];
    std::size_t length = 0;
    text[length++] = '0';
    text[length++] = 'x';
    bool started = false;
    for (int shift = int(8 * sizeof value) - 4; shift >= 0; shift -= 4) {
        const unsigned digit = unsigned(value >> shift) & 0xF;
        if (!digit && !started && shift > 0) continue;
        started = true;
        text[length++] = "0123456789abcdef"[digit];
    }
    return raw(text, length);
}

void Out::flush() {
    writeAll(fd_, buffer_, used_);
    used_ = 0;
}

bool SymbolPipe::open() {
    if (isOpen()) return true;
    // backtrace() loads the unwinder the first time it runs, which allocates: done here.
    void* warmUp[2];
    [[maybe_unused]] const int frames = ::backtrace(warmUp, 2);
    if (::pipe2(fds_, O_CLOEXEC | O_NONBLOCK) == 0) return true;
    fds_[0] = fds_[1] = -1;
    return false;
}

void SymbolPipe::close() {
    for (int& fd : fds_) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

void SymbolPipe::writeFrames(Out& out, void* const* frames, int count) const {
    if (count > kMaxFrames) count = kMaxFrames;
    out.raw("[");
    if (!isOpen()) {
        for (int i = 0; i < count; ++i) {
            if (i) out.raw(",");
            out.raw("\"").hex(reinterpret_cast<std::uintptr_t>(frames[i])).raw("\"");
        }
        out.raw("]");
        return;
    }
    // Whatever an earlier report left unread is not this report's.
    char line[512];
    while (::read(fds_[0], line, sizeof line) > 0) {
    }
    ::backtrace_symbols_fd(frames, count, fds_[1]);
    // One JSON string per line; a line longer than the buffer is cut.
    std::size_t length = 0;
    bool first = true;
    const auto endLine = [&] {
        if (!first) out.raw(",");
        out.string(line, length);
        first = false;
        length = 0;
    };
    char chunk[512];
    for (;;) {
        const ssize_t got = ::read(fds_[0], chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        for (ssize_t i = 0; i < got; ++i) {
            if (chunk[i] == '\n') endLine();
            else if (length < sizeof line) line[length++] = chunk[i];
        }
    }
    if (length > 0) endLine();
    out.raw("]");
}

int create(const char* folder, const char* id, long long seconds) {
    static constexpr char prefix[] = "/diagnostic-";
    static constexpr char suffix[] = ".json";
    char path[kMaxPath + 64];
    const std::size_t folderLength = std::strlen(folder);
    const std::size_t idLength = std::strlen(id);
    if (folderLength == 0 || folderLength > kMaxPath || idLength > 16) return -1;
    std::size_t length = 0;
    std::memcpy(path + length, folder, folderLength);
    length += folderLength;
    std::memcpy(path + length, prefix, sizeof prefix - 1);
    length += sizeof prefix - 1;
    length += decimal(seconds, path + length);
    path[length++] = '-';
    std::memcpy(path + length, id, idLength);
    length += idLength;
    std::memcpy(path + length, suffix, sizeof suffix);
    int fd;
    do fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    while (fd < 0 && errno == EINTR);
    return fd;
}

long long nowSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec;
}

const char* signalName(int signal) {
    switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    case SIGTRAP: return "SIGTRAP";
    case SIGSYS: return "SIGSYS";
    default: return "signal";
    }
}

} // namespace vistrel::ReportWriter
