#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

namespace vistrel {

// Reads the printed text of a picture. Boxes are normalised over the picture (0...1, origin at
// the top left); confidences are 0...1. Implementations are thread-safe.
class TextRecognizer {
public:
    struct Word {
        QString text;
        QRectF box;
        bool operator==(const Word&) const = default;
    };
    struct Line {
        QString text; // the words joined by single spaces
        QRectF box;
        double confidence = 0;
        std::vector<Word> words;
        bool operator==(const Line&) const = default;
    };

    virtual ~TextRecognizer() = default;

    // The lines of text in reading order; none for a null picture or when the engine fails.
    virtual std::vector<Line> recognize(const QImage& image) = 0;

    // The system's recognizer (Tesseract with its English data), or nullptr when it cannot start.
    // One is shared by all who hold it at once; once none does, its memory goes, and the next
    // call starts a new one. Hold it for a batch of readings, not for good.
    static std::shared_ptr<TextRecognizer> system();
};

} // namespace vistrel
