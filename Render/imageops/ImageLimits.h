#pragma once

#include <QImage>
#include <QSize>

#include <optional>

namespace vistrel::imageops {

// Bounds for images an operation allocates from caller-given sizes. The pixel limit admits the
// largest background the renderer makes (8640 x 8640) and caps one image at 512 MiB.
inline constexpr int kMaxImageSide = 16384;
inline constexpr qint64 kMaxImagePixels = qint64(1) << 27;

// `size` when both sides are positive and within the limits above, otherwise nothing.
std::optional<QSize> boundedImageSize(QSize size);

// The image in Format_ARGB32_Premultiplied, shared (not copied) when it already is.
QImage toPremultiplied(const QImage& image);

} // namespace vistrel::imageops
