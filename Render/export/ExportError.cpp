#include "Render/export/ExportError.h"

#include <cmath>

namespace vistrel {
namespace {

// Whole numbers printed without going through an integer type, so no value can overflow one.
QString wholeNumberText(double value) {
    return QString::number(value, 'f', 0);
}

QString message(ExportError::Kind kind, const QString& subject, double seconds, double limit) {
    using Kind = ExportError::Kind;
    switch (kind) {
    case Kind::destinationIsFolder:
        return QStringLiteral("\u201C") + subject +
               QStringLiteral("\u201D is a folder. Choose a file name to export to.");
    case Kind::destinationNotAFile:
        return QStringLiteral("\u201C") + subject +
               QStringLiteral("\u201D isn't a regular file, so Vistrel won't replace it.");
    case Kind::folderMissing:
        return QStringLiteral("The folder \u201C") + subject + QStringLiteral("\u201D doesn't exist.");
    case Kind::alreadyExporting:
        return QStringLiteral("Already exporting to \u201C") + subject +
               QStringLiteral("\u201D. Wait for that export to finish or choose another name.");
    case Kind::gifTooLong:
        return QStringLiteral("GIFs are limited to ") + wholeNumberText(std::trunc(limit)) +
               QStringLiteral(" seconds and this edit is ") + wholeNumberText(std::round(seconds)) +
               QStringLiteral(" seconds. Export MP4 instead, or trim the video.");
    case Kind::emptyEdit:
        return QStringLiteral("Nothing to export \u2014 the edit is empty.");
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
