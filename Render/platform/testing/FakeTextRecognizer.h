#pragma once

#include "Render/platform/TextRecognizer.h"

#include <mutex>

namespace vistrel {

// Answers every picture with the scripted lines and counts the calls.
class FakeTextRecognizer : public TextRecognizer {
public:
    explicit FakeTextRecognizer(std::vector<Line> lines = {}) : lines_(std::move(lines)) {}

    std::vector<Line> recognize(const QImage& image) override {
        std::lock_guard lock(mutex_);
        ++calls_;
        lastSize_ = image.size();
        return lines_;
    }

    int calls() const { return calls_; }
    QSize lastSize() const { return lastSize_; }

    // A line of words laid out left to right in `box`, each word as wide as its share of letters.
    static Line line(const QString& text, const QRectF& box, double confidence = 0.9) {
        Line line{text, box, confidence, {}};
        const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
        double x = box.left();
        const double unit = box.width() / std::max<qsizetype>(1, text.size());
        for (const QString& word : words) {
            line.words.push_back({word, QRectF(x, box.top(), unit * word.size(), box.height())});
            x += unit * (word.size() + 1);
        }
        return line;
    }

private:
    std::mutex mutex_;
    std::vector<Line> lines_;
    int calls_ = 0;
    QSize lastSize_;
};

} // namespace vistrel
