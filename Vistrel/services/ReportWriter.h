#pragma once

// Writes one diagnostic report file with nothing but write(2) on memory made beforehand, so a
// handler of a fatal signal can use it as well as an ordinary thread: JSON text into a small
// buffer of its own, stack frames named by the C library, and the report file created
// exclusively in the diagnostics folder. Every function here is async-signal-safe.

#include <cstddef>
#include <cstdint>

namespace vistrel::ReportWriter {

// Folder paths longer than this are not written to.
inline constexpr std::size_t kMaxPath = 1024;
// Frames beyond this many are left out of a report.
inline constexpr int kMaxFrames = 64;

// JSON text for one file descriptor, buffered on the stack of the caller.
class Out {
public:
    explicit Out(int fd) : fd_(fd) {}
    ~Out() { flush(); }
    Out(const Out&) = delete;
    Out& operator=(const Out&) = delete;

    // Bytes as they are (JSON punctuation and names).
    Out& raw(const char* text);
    Out& raw(const char* bytes, std::size_t size);
    // A JSON string: quoted and escaped; bytes that are not UTF-8 become U+FFFD.
    Out& string(const char* bytes, std::size_t size);
    Out& string(const char* text);
    Out& number(long long value);
    Out& hex(std::uintptr_t value);
    void flush();

private:
    int fd_;
    char buffer_[1024];
    std::size_t used_ = 0;
};

// Turns stack addresses into the C library's lines ("file(symbol+offset) [address]") through a
// pipe made beforehand; backtrace_symbols_fd is the one naming that needs no memory of its own.
class SymbolPipe {
public:
    // Makes the pipe and loads what backtrace() loads on its first call. Not async-signal-safe.
    bool open();
    void close();
    bool isOpen() const { return fds_[0] >= 0; }
    // Writes a JSON array of the frames' lines; raw addresses when the pipe is not open.
    void writeFrames(Out& out, void* const* frames, int count) const;

private:
    int fds_[2] = {-1, -1};
};

// Creates "<folder>/diagnostic-<seconds>-<id>.json" exclusively, for writing only by this user,
// never through a link. -1 when it cannot (the folder path too long, the file already there).
int create(const char* folder, const char* id, long long seconds);

// Seconds since 1970 as the clock says now.
long long nowSeconds();

// The signal's name ("SIGSEGV"), or "signal" for one not named here.
const char* signalName(int signal);

} // namespace vistrel::ReportWriter
