#include "Vistrel/design/controls/WrappedLines.h"

#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace vistrel::WrappedLines {
namespace {

// The characters a last line holds, closing punctuation aside (it never starts a line).
qsizetype shownCharacters(const QString& line) {
    qsizetype count = 0;
    for (const QChar c : line)
        if (!c.isSpace() && c.category() != QChar::Punctuation_Other &&
            c.category() != QChar::Punctuation_Close)
            ++count;
    return count;
}

// Whether the text breaks between two characters of a script written without spaces there.
bool breaksInsideWords(const QString& text, qsizetype at) {
    if (at <= 0 || at >= text.size()) return false;
    const QChar before = text.at(at - 1);
    return !before.isSpace() && before.unicode() >= 0x2E80 && text.at(at).unicode() >= 0x2E80;
}

double place(QTextLayout& layout, const std::vector<double>& widths, double width, double lineSpacing,
             std::vector<std::pair<qsizetype, qsizetype>>* spans) {
    layout.beginLayout();
    double y = 0;
    int lines = 0;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(
            std::max(1.0, std::size_t(lines) < widths.size() ? widths[std::size_t(lines)] : width));
        line.setPosition({0, y});
        if (spans) spans->emplace_back(line.textStart(), line.textLength());
        y += line.height() + lineSpacing;
        ++lines;
    }
    layout.endLayout();
    return lines == 0 ? -1 : y - lineSpacing;
}

} // namespace

double layOut(QTextLayout& layout, double width, double lineSpacing) {
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    const double height = place(layout, {}, width, lineSpacing, &spans);
    if (spans.size() < 2) return height;
    const QString& text = layout.text();
    const auto [lastStart, lastLength] = spans.back();
    constexpr qsizetype kShortest = 3;
    if (shownCharacters(text.mid(lastStart, lastLength)) >= kShortest || !breaksInsideWords(text, lastStart))
        return height;
    // The line before ends that much sooner, so the last line holds a few characters.
    const auto [beforeStart, beforeLength] = spans[spans.size() - 2];
    const qsizetype handed =
        std::min(kShortest - shownCharacters(text.mid(lastStart, lastLength)), beforeLength - 1);
    if (handed <= 0) return height;
    const QTextLine before = layout.lineAt(int(spans.size()) - 2);
    const double shorter =
        before.cursorToX(int(beforeStart + beforeLength - handed)) - before.cursorToX(int(beforeStart));
    std::vector<double> widths(spans.size() - 1, width);
    widths.back() = std::max(1.0, shorter + 0.5);
    return place(layout, widths, width, lineSpacing, nullptr);
}

} // namespace vistrel::WrappedLines
