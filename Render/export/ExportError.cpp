#include "Render/export/ExportError.h"

#include <QCoreApplication>

#include <cmath>

namespace vistrel {
namespace {

// Whole numbers printed without going through an integer type, so no value can overflow one.
QString wholeNumberText(double value) {
    return QString::number(value, 'f', 0);
}

// The sentence in the interface's language; the English one is kept word for word.
QString text(const char* english) { return QCoreApplication::translate("ExportError", english); }

QString message(ExportError::Kind kind, const QString& subject, double seconds, double limit) {
    using Kind = ExportError::Kind;
    switch (kind) {
    case Kind::destinationIsFolder:
        return text(QT_TRANSLATE_NOOP("ExportError", "“%1” is a folder. Choose a file name to export to.")).arg(subject);
    case Kind::destinationNotAFile:
        return text(QT_TRANSLATE_NOOP("ExportError", "“%1” isn't a regular file, so Vistrel won't replace it."))
            .arg(subject);
    case Kind::folderMissing:
        return text(QT_TRANSLATE_NOOP("ExportError", "The folder “%1” doesn't exist.")).arg(subject);
    case Kind::alreadyExporting:
        return text(QT_TRANSLATE_NOOP("ExportError",
                                      "Already exporting to “%1”. Wait for that export to finish or choose another name."))
            .arg(subject);
    case Kind::gifTooLong:
        return text(QT_TRANSLATE_NOOP("ExportError", "GIFs are limited to %1 seconds and this edit is %2 seconds. "
                                                     "Export MP4 instead, or trim the video."))
            .arg(wholeNumberText(std::trunc(limit)), wholeNumberText(std::round(seconds)));
    case Kind::emptyEdit:
        return text(QT_TRANSLATE_NOOP("ExportError", "Nothing to export — the edit is empty."));
    }
    return {};
}

} // namespace

ExportError::ExportError(Kind kind, QString subject, double seconds, double limit)
    : UserFacingError(message(kind, subject, seconds, limit)), kind_(kind), subject_(std::move(subject)),
      seconds_(seconds), limit_(limit) {}

ExportError ExportError::destinationIsFolder(const QString& path) {
    return {Kind::destinationIsFolder, path};
}

ExportError ExportError::destinationNotAFile(const QString& path) {
    return {Kind::destinationNotAFile, path};
}

ExportError ExportError::folderMissing(const QString& folderPath) {
    return {Kind::folderMissing, folderPath};
}

ExportError ExportError::alreadyExporting(const QString& fileName) {
    return {Kind::alreadyExporting, fileName};
}

ExportError ExportError::gifTooLong(double seconds, double limit) {
    return {Kind::gifTooLong, {}, seconds, limit};
}

ExportError ExportError::emptyEdit() {
    return {Kind::emptyEdit, {}};
}

} // namespace vistrel
