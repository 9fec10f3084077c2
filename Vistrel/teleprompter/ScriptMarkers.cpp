#include "Vistrel/teleprompter/ScriptMarkers.h"

#include <algorithm>

namespace vistrel::ScriptMarkers {
namespace {

bool isWordCharacter(QChar c) { return c.isLetterOrNumber() || c == u'\''; }

} // namespace

Edit toggle(const QString& text, qsizetype selectionStart, qsizetype selectionEnd, const QString& marker) {
    qsizetype from = std::clamp<qsizetype>(std::min(selectionStart, selectionEnd), 0, text.size());
    qsizetype to = std::clamp<qsizetype>(std::max(selectionStart, selectionEnd), 0, text.size());
    if (from == to) {
        qsizetype start = from;
        qsizetype end = from;
        while (start > 0 && isWordCharacter(text[start - 1])) --start;
        while (end < text.size() && isWordCharacter(text[end])) ++end;
        const QStringView word = QStringView(text).mid(start, end - start);
        if (std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); })) {
            from = start;
            to = end;
        }
    }
    const qsizetype k = marker.size();
    const QString selected = text.mid(from, to - from);
    Edit edit;
    if (selected.size() >= 2 * k && selected.startsWith(marker) && selected.endsWith(marker)) {
        edit = {from, to, selected.mid(k, selected.size() - 2 * k)};
    } else if (from >= k && to + k <= text.size() && QStringView(text).mid(from - k, k) == marker &&
               QStringView(text).mid(to, k) == marker) {
        edit = {from - k, to + k, selected};
    } else {
        edit = {from, to, marker + selected + marker};
    }
    const bool wrapped = edit.replacement.size() > selected.size();
    if (!selected.isEmpty()) {
        edit.selectionStart = edit.from;
        edit.selectionEnd = edit.from + edit.replacement.size();
    } else {
        edit.selectionStart = edit.selectionEnd = edit.from + (wrapped ? k : 0);
    }
    return edit;
}

std::optional<Edit> clear(const QString& text, qsizetype selectionStart, qsizetype selectionEnd) {
    const qsizetype from = std::clamp<qsizetype>(std::min(selectionStart, selectionEnd), 0, text.size());
    const qsizetype to = std::clamp<qsizetype>(std::max(selectionStart, selectionEnd), 0, text.size());
    if (from == to) return std::nullopt;
    QString cleaned = text.mid(from, to - from);
    cleaned.remove(QStringLiteral("**")).remove(QStringLiteral("=="));
    return Edit{from, to, cleaned, from, from + cleaned.size()};
}

} // namespace vistrel::ScriptMarkers
