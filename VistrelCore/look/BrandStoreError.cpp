#include "VistrelCore/look/BrandStoreError.h"

namespace vistrel {
namespace {

QString descriptionOf(BrandStoreError::Kind kind, const QString& fileMessage) {
    switch (kind) {
    case BrandStoreError::Kind::unreadable:
        return QStringLiteral("Your brand kits file couldn't be read, so it wasn't changed. Fix or remove "
                              "brands.json in the Vistrel support folder.");
    case BrandStoreError::Kind::notAPicture:
        return QStringLiteral("A logo must be a picture (PNG, JPEG, HEIC, TIFF, GIF, WebP or BMP).");
    case BrandStoreError::Kind::encoding:
        return QStringLiteral("Your brand kits couldn't be saved because one of them holds a number that "
                              "isn't valid.");
    case BrandStoreError::Kind::file:
        return fileMessage;
    }
    return fileMessage;
}

} // namespace

BrandStoreError::BrandStoreError(Kind kind, QString fileMessage)
    : kind_(kind), description_(descriptionOf(kind, fileMessage)), what_(description_.toUtf8()) {}

} // namespace vistrel
