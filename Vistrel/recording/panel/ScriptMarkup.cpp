#include "Vistrel/recording/panel/ScriptMarkup.h"

#include <QRegularExpression>

namespace vistrel::ScriptMarkup {

namespace {

template <class Apply>
void forEachMatch(const QRegularExpression& expression, const QString& text, Apply apply) {
    QRegularExpressionMatchIterator matches = expression.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        for (qsizetype i = match.capturedStart(); i < match.capturedEnd(); ++i)
            apply(i);
    }
}

} // namespace

std::vector<Run> runs(const QString& text) {
    static const QRegularExpression bold(QStringLiteral("\\*\\*(.+?)\\*\\*"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression highlight(QStringLiteral("==(.+?)=="),
                                              QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cue(QStringLiteral("\\[[^\\]\\n]*\\]"));
    static const QRegularExpression signs(QStringLiteral("\\*\\*|=="));

    std::vector<Style> styles(std::size_t(text.size()));
    forEachMatch(bold, text, [&](qsizetype i) { styles[i].bold = true; });
    forEachMatch(highlight, text, [&](qsizetype i) { styles[i].highlight = true; });
    forEachMatch(cue, text, [&](qsizetype i) { styles[i].textAlpha = kCueAlpha; });
    forEachMatch(signs, text, [&](qsizetype i) { styles[i].textAlpha = kSignAlpha; });

    std::vector<Run> result;
    const Style plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const Style& style = styles[std::size_t(i)];
        if (style == plain) continue;
        if (!result.empty() && result.back().style == style &&
            result.back().start + result.back().length == i)
            ++result.back().length;
        else
            result.push_back({i, 1, style});
    }
    return result;
}

} // namespace vistrel::ScriptMarkup
