#pragma once

#include <QImage>

#include <optional>

namespace vistrel {

// A camera frame as the renderer draws it, with the person mask a reader of the whole stream
// made for it (PersonMasker): masks made picture after picture move smoothly, which a mask made
// from one picture alone cannot promise.
struct CameraPicture {
    CameraPicture(QImage picture, std::optional<QImage> mask = std::nullopt)
        : image(std::move(picture)), personMask(std::move(mask)) {}

    QImage image;
    // Nothing when no one looked for the person (the renderer then looks in this picture alone,
    // if its background effect needs it); a null image when no person was found. Any size: it is
    // stretched over the picture.
    std::optional<QImage> personMask;
};

} // namespace vistrel
