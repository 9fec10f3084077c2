#include "VistrelCore/support/GraphemeClusters.h"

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

} // namespace vistrel
