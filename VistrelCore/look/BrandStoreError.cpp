#include "VistrelCore/look/BrandStoreError.h"

namespace vistrel {
namespace {

QString descriptionOf(BrandStoreError::Kind kind) {
    switch (kind) {
    case BrandStoreError::Kind::unreadable:
        return QStringLiteral("Your brand kits file couldn't be read, so it wasn't changed. Fix or remove "
                              "brands.json in the Vistrel support folder.");
    case BrandStoreError::Kind::notAPicture:
        return QStringLiteral("A logo must be a picture (PNG, JPEG, HEIC, TIFF, GIF, WebP or BMP).");
    }
    return {};
}

} // namespace

BrandStoreError::BrandStoreError(Kind kind)
    : UserFacingError(descriptionOf(kind)), kind_(kind) {}

} // namespace vistrel
