#include "VistrelCore/support/PartialFile.h"

#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/Utf8Length.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vistrel::PartialFile {
namespace {

constexpr QStringView kMark = u".vistrel-partial";
constexpr qsizetype kMaxNameBytes = 255;
// A name taken on each of this many fresh tokens means something other than chance is at work.
constexpr int kAttempts = 8;

QString randomToken() {
    QString token;
    QRandomGenerator& random = *QRandomGenerator::system();
    for (qsizetype i = 0; i < kTokenLength; ++i)
        token += QChar(u"0123456789abcdef"[random.bounded(16)]);
    return token;
}

bool isToken(QStringView text) {
    if (text.size() != kTokenLength) return false;
    for (const QChar c : text)
        if (!c.isDigit() && (c < u'a' || c > u'f')) return false;
    return true;
}

} // namespace

QString name(const QString& fileName, const QString& token) {
    // A name's leading dot starts no extension.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const bool hasExtension = dot > 0 && dot < fileName.size() - 1;
    QString stem = hasExtension ? fileName.left(dot) : fileName;
    const QString tail = kMark.toString() + (token.isEmpty() ? QString() : u'-' + token) +
                         (hasExtension ? fileName.mid(dot) : QString());

    // A name near the file system's limit would leave no room for the mark. The stem is then
    // cut, and a digest of the whole name keeps partial files of names that share the cut stem
    // apart.
    if (1 + utf8Length(stem) + utf8Length(tail) > kMaxNameBytes) {
        const QString digest =
            QCryptographicHash::hash(fileName.toUtf8(), QCryptographicHash::Sha256).toHex().left(12);
        const qsizetype room = kMaxNameBytes - 1 - utf8Length(tail) - 1 - digest.size();
        stem = prefixWithinUtf8Bytes(stem, room) + u'~' + digest;
    }
    return u'.' + stem + tail;
}

bool isNameOf(const QString& entry, const QString& fileName) {
    if (entry.compare(name(fileName), Qt::CaseInsensitive) == 0) return true;
    const QString pattern = name(fileName, QString(kTokenLength, u'0'));
    const qsizetype tokenAt = pattern.lastIndexOf(kMark) + kMark.size() + 1;
    if (entry.size() != pattern.size()) return false;
    return entry.left(tokenAt).compare(pattern.left(tokenAt), Qt::CaseInsensitive) == 0 &&
           entry.mid(tokenAt + kTokenLength).compare(pattern.mid(tokenAt + kTokenLength), Qt::CaseInsensitive) == 0 &&
           isToken(QStringView(entry).mid(tokenAt, kTokenLength));
}

bool isAnyPartialName(const QString& entry) {
    if (!entry.startsWith(u'.')) return false;
    const qsizetype mark = entry.lastIndexOf(kMark, -1, Qt::CaseInsensitive);
    if (mark <= 1) return false;
    QStringView rest = QStringView(entry).mid(mark + kMark.size());
    if (rest.startsWith(u'-')) {
        if (!isToken(rest.mid(1, kTokenLength))) return false;
        rest = rest.mid(1 + kTokenLength);
    }
    // What is left is the extension moved to the end, if any.
    return rest.isEmpty() || (rest.startsWith(u'.') && rest.size() > 1 && !rest.mid(1).contains(u'.'));
}

Created create(const QString& path) {
    const QFileInfo info(path);
    const QDir folder = info.dir();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QString candidate = folder.filePath(name(info.fileName(), randomToken()));
        const int descriptor = ::open(QFile::encodeName(candidate).constData(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            ::flock(descriptor, LOCK_SH);
            return {candidate, descriptor};
        }
        // Named as the file the user asked for: the partial file's name is no name of theirs.
        const int error = errno;
        if (error != EEXIST) throw FileSystemError::writing(path, error);
    }
    throw FileSystemError::alreadyExists(folder.filePath(name(info.fileName())));
}

QString createBeside(const QString& path) {
    const Created created = create(path);
    ::close(created.descriptor);
    return created.path;
}

// A duplicate shares the open file, and with it the lock, until the last of them is closed.
Hold::Hold(int descriptor) : descriptor_(::fcntl(descriptor, F_DUPFD_CLOEXEC, 0)) {}

Hold& Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

Hold::~Hold() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

void removeAbandoned(const QString& folder, const QStringList& fileNames) {
    // Between a new partial file's creation and its lock lies a moment; an empty file younger
    // than this may be in it.
    constexpr time_t kLockGraceSeconds = 60;
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    const time_t now = ::time(nullptr);
    for (const QString& entry : entries) {
        if (!std::any_of(fileNames.begin(), fileNames.end(),
                         [&](const QString& name) { return isNameOf(entry, name); }))
            continue;
        const QByteArray path = QFile::encodeName(QDir(folder).filePath(entry));
        const int descriptor = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0) continue;
        struct stat status {};
        struct stat named {};
        // Held while it is removed, so no writer can take it up meanwhile.
        const bool abandoned = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                               ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 &&
                               (status.st_nlink > 1 ? now - status.st_ctime > kStagedLinkSeconds
                                                    : status.st_size > 0 || now - status.st_ctime > kLockGraceSeconds);
        if (abandoned && ::lstat(path.constData(), &named) == 0 && named.st_ino == status.st_ino &&
            named.st_dev == status.st_dev)
            ::unlink(path.constData());
        ::close(descriptor);
    }
}

} // namespace vistrel::PartialFile
