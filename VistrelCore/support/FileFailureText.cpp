#include "VistrelCore/support/FileFailureText.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>

namespace vistrel {

QString fileFailureText(const QString& action, const QString& path, const QString& reason) {
    return failureText(action, QFileInfo(path).fileName(), reason);
}

QString failureText(const QString& action, const QString& name, const QString& reason) {
    // Whole sentences, so that each language puts the file and the reason where it needs them.
    const auto sentence = [&](const char* text) { return QCoreApplication::translate("FileFailureText", text).arg(name, reason); };
    if (action == u"Saving") return sentence(QT_TRANSLATE_NOOP("FileFailureText", "Saving “%1” failed: %2."));
    if (action == u"Writing") return sentence(QT_TRANSLATE_NOOP("FileFailureText", "Writing “%1” failed: %2."));
    if (action == u"Opening") return sentence(QT_TRANSLATE_NOOP("FileFailureText", "Opening “%1” failed: %2."));
    if (action == u"Reading") return sentence(QT_TRANSLATE_NOOP("FileFailureText", "Reading “%1” failed: %2."));
    if (action == u"Decoding") return sentence(QT_TRANSLATE_NOOP("FileFailureText", "Decoding “%1” failed: %2."));
    if (action == u"Resampling") return sentence(QT_TRANSLATE_NOOP("FileFailureText", "Resampling “%1” failed: %2."));
    if (action == u"Seeking in") return sentence(QT_TRANSLATE_NOOP("FileFailureText", "Seeking in “%1” failed: %2."));
    if (action == u"Finding a stream in") return sentence(QT_TRANSLATE_NOOP("FileFailureText", "Finding a stream in “%1” failed: %2."));
    if (action == u"Finding a decoder for") return sentence(QT_TRANSLATE_NOOP("FileFailureText", "Finding a decoder for “%1” failed: %2."));
    return QStringLiteral("%1 “%2” failed: %3.").arg(action, name, reason);
}

QString errorReason(int errorNumber) {
    // The English words are the system's own, so English readers see what they always saw; each
    // language has its own sentence for them.
    const auto reason = [](const char* text) { return QCoreApplication::translate("FileFailureText", text); };
    switch (errorNumber) {
    case ENOSPC: return reason(QT_TRANSLATE_NOOP("FileFailureText", "No space left on device"));
    case EDQUOT: return reason(QT_TRANSLATE_NOOP("FileFailureText", "Disk quota exceeded"));
    case EACCES: return reason(QT_TRANSLATE_NOOP("FileFailureText", "Permission denied"));
    case EPERM: return reason(QT_TRANSLATE_NOOP("FileFailureText", "Operation not permitted"));
    case EROFS: return reason(QT_TRANSLATE_NOOP("FileFailureText", "Read-only file system"));
    case ENOENT: return reason(QT_TRANSLATE_NOOP("FileFailureText", "No such file or directory"));
    case ENOTDIR: return reason(QT_TRANSLATE_NOOP("FileFailureText", "Not a directory"));
    case ENAMETOOLONG: return reason(QT_TRANSLATE_NOOP("FileFailureText", "File name too long"));
    case EISDIR: return reason(QT_TRANSLATE_NOOP("FileFailureText", "Is a directory"));
    case EEXIST: return reason(QT_TRANSLATE_NOOP("FileFailureText", "File exists"));
    case EFBIG: return reason(QT_TRANSLATE_NOOP("FileFailureText", "File too large"));
    case EMFILE:
    case ENFILE: return reason(QT_TRANSLATE_NOOP("FileFailureText", "Too many open files"));
    case ENOMEM: return reason(QT_TRANSLATE_NOOP("FileFailureText", "Cannot allocate memory"));
    case EIO: return reason(QT_TRANSLATE_NOOP("FileFailureText", "Input/output error"));
    default: return QCoreApplication::translate("FileFailureText", "The system couldn’t do it (error %1)").arg(errorNumber);
    }
}

} // namespace vistrel
