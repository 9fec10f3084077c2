#include "VistrelCore/inputs/InputLogJournalWriter.h"

#include "VistrelCore/support/FileSystemError.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel {

InputLogJournalWriter::InputLogJournalWriter(QString path) : path_(std::move(path)) {}

InputLogJournalWriter::~InputLogJournalWriter() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

void InputLogJournalWriter::open() {
    // Never through a link: O_NOFOLLOW fails on one, and what opens must be a regular file.
    const int descriptor =
        ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0666);
    if (descriptor < 0) {
        if (errno == ELOOP) throw FileSystemError::notReplaceable(path_);
        throw FileSystemError::writing(path_);
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        throw FileSystemError::notReplaceable(path_);
    }
    if (::ftruncate(descriptor, 0) != 0 || ::fcntl(descriptor, F_SETFL, 0) != 0) {
        const int error = errno;
        ::close(descriptor);
        throw FileSystemError::writing(path_, error);
    }
    descriptor_ = descriptor;
}

void InputLogJournalWriter::append(const InputLogJournal::Entries& entries) {
    pending_ += InputLogJournal::encode(entries);
    if (pending_.isEmpty()) return;
    if (descriptor_ < 0) open();
    qint64 done = 0;
    int error = 0;
    while (done < pending_.size()) {
        const ssize_t wrote = ::pwrite(descriptor_, pending_.constData() + done, std::size_t(pending_.size() - done),
                                       off_t(written_ + done));
        if (wrote > 0) {
            done += wrote;
        } else if (wrote < 0 && errno == EINTR) {
            continue;
        } else {
            error = wrote < 0 ? errno : ENOSPC;
            break;
        }
    }
    if (error != 0) {
        // What did get written ends in a cut-off line: the next append writes over it.
        ::ftruncate(descriptor_, off_t(written_));
        throw FileSystemError::writing(path_, error);
    }
    written_ += done;
    pending_.clear();
}

} // namespace vistrel
