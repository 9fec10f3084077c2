#pragma once

#include "Render/platform/TextRecognizer.h"

#include <mutex>

namespace vistrel {

// Answers every picture with the scripted lines and counts the calls.
class FakeTextRecognizer : public TextRecognizer {
public:
    explicit FakeTextRecognizer(std::vector<Line> lines = {}) : m_lines(std::move(lines)) {}

    std::vector<Line> recognize(const QImage& image) override {
        std::lock_guard lock(m_mutex);
        ++m_calls;
        m_lastSize = image.size();
        return m_lines;
    }

    int calls() const { return m_calls; }
    QSize lastSize() const { return m_lastSize; }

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
    std::mutex m_mutex;
    std::vector<Line> m_lines;
    int m_calls = 0;
    QSize m_lastSize;
};

} // namespace vistrel
