#include "Render/vision/PIIScanner.h"

#include <algorithm>

namespace vistrel::PIIScanner {
namespace {

NRect toNRect(const QRectF& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// The box of the words of `line` that the characters [start, end) of its text touch; the
// line's box when its words do not add up to its text.
QRectF boxOf(const TextRecognizer::Line& line, qsizetype start, qsizetype end) {
    QRectF box;
    qsizetype offset = 0;
    for (const TextRecognizer::Word& word : line.words) {
        const qsizetype at = line.text.indexOf(word.text, offset);
        if (at < 0) return line.box;
        const qsizetype wordEnd = at + word.text.size();
        if (at < end && start < wordEnd) box = box.isNull() ? word.box : box.united(word.box);
        offset = wordEnd;
    }
    return box.isNull() ? line.box : box;
}

} // namespace

std::vector<ImageFinding> textFindings(const std::vector<TextRecognizer::Line>& lines, const PIIDetector::Kinds& kinds) {
    std::vector<ImageFinding> findings;
    for (const TextRecognizer::Line& line : lines) {
        if (line.box.height() < kMinTextHeight) continue;
        for (const PIIDetector::Match& match : PIIDetector::findings(line.text, kinds))
            findings.push_back({match.kind, match.text, toNRect(boxOf(line, match.start, match.end)), line.confidence});
    }
    return findings;
}

std::vector<ImageFinding> scan(const QImage& image, const PIIDetector::Kinds& kinds, TextRecognizer* text,
                               FaceDetector* faces) {
    if (image.isNull()) return {};
    QImage picture = image;
    if (std::max(picture.width(), picture.height()) > kMaxSide)
        picture = picture.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    std::vector<ImageFinding> findings;
    const bool wantsText =
        std::any_of(kinds.begin(), kinds.end(), [](PIIDetector::Kind k) { return k != PIIDetector::Kind::face; });
    if (text && wantsText) findings = textFindings(text->recognize(picture), kinds);
    if (faces && kinds.count(PIIDetector::Kind::face)) {
        int number = 0;
        for (const FaceDetector::Face& face : faces->detect(picture)) {
            if (face.confidence <= kMinFaceConfidence) continue;
            findings.push_back({PIIDetector::Kind::face, QStringLiteral("face %1").arg(++number), toNRect(face.box),
                                face.confidence});
        }
    }
    return findings;
}

} // namespace vistrel::PIIScanner
