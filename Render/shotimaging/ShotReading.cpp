#include "Render/shotimaging/ShotImaging.h"

#include "Render/vision/PIIScanner.h"

#include <algorithm>

namespace vistrel::ShotImaging {

std::vector<TextRecognizer::Line> recognizeText(const QImage& image, const std::optional<NRect>& region,
                                                TextRecognizer* recognizer) {
    const std::shared_ptr<TextRecognizer> system = recognizer ? nullptr : TextRecognizer::system();
    TextRecognizer* reader = recognizer ? recognizer : system.get();
    if (!reader || image.isNull()) return {};
    QRect part = image.rect();
    if (region) {
        part = QRectF(region->x * image.width(), region->y * image.height(), region->width * image.width(),
                      region->height * image.height())
                   .toAlignedRect()
                   .intersected(image.rect());
        if (part.isEmpty()) return {};
    }
    std::vector<TextRecognizer::Line> lines = reader->recognize(part == image.rect() ? image : image.copy(part));
    if (part == image.rect()) return lines;
    // Boxes of the part back over the whole picture.
    const auto whole = [&](const QRectF& box) {
        return QRectF((part.x() + box.x() * part.width()) / image.width(), (part.y() + box.y() * part.height()) / image.height(),
                      box.width() * part.width() / image.width(), box.height() * part.height() / image.height());
    };
    for (TextRecognizer::Line& line : lines) {
        line.box = whole(line.box);
        for (TextRecognizer::Word& word : line.words) word.box = whole(word.box);
    }
    return lines;
}

std::vector<ImageFinding> detectPrivateData(const QImage& image, const PIIDetector::Kinds& kinds,
                                            TextRecognizer* recognizer, FaceDetector* faces) {
    const std::shared_ptr<TextRecognizer> systemText = recognizer ? nullptr : TextRecognizer::system();
    const std::shared_ptr<FaceDetector> systemFaces = faces ? nullptr : FaceDetector::system();
    return PIIScanner::scan(image, kinds, recognizer ? recognizer : systemText.get(), faces ? faces : systemFaces.get());
}

} // namespace vistrel::ShotImaging
