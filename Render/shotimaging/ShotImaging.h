#pragma once

#include "Render/platform/FaceDetector.h"
#include "Render/platform/TextRecognizer.h"
#include "Render/vision/ImageFinding.h"
#include "VistrelCore/privacy/PIIDetector.h"
#include "VistrelCore/project/NRect.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shots/ShotPackage.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel::ShotImaging {

// The path of `relativePath` inside `folder`, or nothing when it would lead out of the folder:
// an empty path, an absolute path, one that climbs out with "..", or one that resolves through a
// symbolic link to a place outside. Both the folder and the result are resolved (links followed
// as far as they exist) before they are compared.
std::optional<QString> fileURL(const QString& relativePath, const QString& folder);

// Pictures larger than this are refused rather than decoded.
inline constexpr int kMaxImageSide = 16384;
inline constexpr qint64 kMaxImagePixels = qint64(1) << 27;

// The first image of the file, decoded at once as premultiplied ARGB32; nothing when the file
// cannot be opened, holds no image, or declares a picture beyond the limits above.
std::optional<QImage> loadImage(const QString& path);
inline std::optional<QImage> image(const QString& path) { return loadImage(path); }
// The pixel size the file declares, without decoding it; nothing when it cannot be read.
std::optional<QSize> pixelSize(const QString& path);
// The picture with its longer side at most `longestSide` pixels (the same picture when it fits).
QImage downscaled(const QImage& image, int longestSide);

// ---- Encoding --------------------------------------------------------------------------------

enum class Format { png, jpeg };
// The picture as PNG (always losslessly, quickly compressed) or JPEG (quality 0...100), marked 72 x max(scale, 1) dots per inch so that
// a 2x picture shows at its point size. Nothing when encoding fails.
std::optional<QByteArray> encode(const QImage& image, Format format, double scale, int quality = 90);

enum class ExportFormat { png, jpeg, pdf, webp };
QString rawValue(ExportFormat format); // "png", "jpeg", "pdf", "webp"
std::optional<ExportFormat> exportFormat(const QString& rawValue);
// The media type of the format ("image/png", …, "application/pdf").
QString mediaType(ExportFormat format);
QString fileExtension(ExportFormat format);
bool canWriteWebP();
// The formats this system can write, in menu order.
std::vector<ExportFormat> availableFormats();
// The picture in an export format; a PDF holds one page of the picture's point size.
std::optional<QByteArray> exportImage(const QImage& image, ExportFormat format, double scale);

// ---- Render cache ----------------------------------------------------------------------------

// Longest side of thumb.jpg unless a caller asks for another.
inline constexpr int kThumbnailSide = 640;

// A text that changes whenever anything that shows in the shot's render changes.
QString renderKey(const Shot& shot, const Shot::LookLookup& presetLook = {});
// The path of an up-to-date render.png: made (with .render-key and a thumbnail of
// `thumbnailSide` at JPEG quality 80) when missing or stale, a copy of the original when the
// shot needs no render. Calls for one package wait for each other. Nothing when the original
// cannot be read or the render cannot be written.
std::optional<QString> cachedRender(const ShotPackage& package, const Shot& shot, int thumbnailSide = kThumbnailSide,
                                    const Shot::LookLookup& presetLook = {});
// Writes `render` as render.png with its key and thumbnail; false when a write failed.
bool writeRender(const ShotPackage& package, const Shot& shot, const QImage& render,
                 int thumbnailSide = kThumbnailSide, const Shot::LookLookup& presetLook = {});

// ---- Reading ---------------------------------------------------------------------------------

// The text lines of the picture, or of the part `region` (normalised) of it, with boxes over
// the whole picture. None without a recognizer (the system's by default).
std::vector<TextRecognizer::Line> recognizeText(const QImage& image, const std::optional<NRect>& region = std::nullopt,
                                                TextRecognizer* recognizer = nullptr);
// The private items of `kinds` in the picture (text and faces); none when the services are
// missing or fail.
std::vector<ImageFinding> detectPrivateData(const QImage& image,
                                            const PIIDetector::Kinds& kinds = PIIDetector::defaultKinds(),
                                            TextRecognizer* recognizer = nullptr, FaceDetector* faces = nullptr);

} // namespace vistrel::ShotImaging
