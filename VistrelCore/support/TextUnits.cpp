#include "VistrelCore/support/TextUnits.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace vistrel {

// Below U+0300 nothing extends or joins a character except CR before LF.
bool isOneUnitPerCharacter(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x300 && c != u'\r'; });
}

std::vector<QStringView> graphemeClusters(QStringView text) {
    std::vector<QStringView> clusters;
    if (isOneUnitPerCharacter(text)) {
        clusters.reserve(static_cast<size_t>(text.size()));
        for (qsizetype i = 0; i < text.size(); ++i) clusters.push_back(text.sliced(i, 1));
        return clusters;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        if (end > start) clusters.push_back(text.sliced(start, end - start));
        start = end;
    }
    return clusters;
}

qsizetype graphemeCount(QStringView text) {
    if (isOneUnitPerCharacter(text)) return text.size();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1) ++count;
    return count;
}

QString graphemePrefix(const QString& text, qsizetype count) {
    if (count <= 0) return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype taken = 0;
    qsizetype position = 0;
    while (taken < count) {
        const qsizetype next = finder.toNextBoundary();
        if (next == -1) return text;
        position = next;
        ++taken;
    }
    return text.left(position);
}

QString foldedForMatching(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString kept;
    kept.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const auto category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing)
            continue;
        kept.append(c);
    }
    return kept.toCaseFolded();
}

QString trimmedSpacesAndTabs(QStringView text) {
    const auto isSpaceOrTab = [](QChar c) { return c == u' ' || c == u'\t'; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSpaceOrTab(text[begin])) ++begin;
    while (end > begin && isSpaceOrTab(text[end - 1])) --end;
    return text.sliced(begin, end - begin).toString();
}

} // namespace vistrel
