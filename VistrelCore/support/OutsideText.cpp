#include "VistrelCore/support/OutsideText.h"

#include "VistrelCore/support/TextUnits.h"
#include "VistrelCore/support/UnicodeScalars.h"

#include <QStringList>

namespace vistrel::OutsideText {
namespace {

constexpr char16_t kEscape = 0x1B;
// The one-unit C1 forms of "ESC [", "ESC ]" and "ESC \".
constexpr char16_t kControlSequence = 0x9B;
constexpr char16_t kOperatingSystemCommand = 0x9D;
constexpr char16_t kStringTerminator = 0x9C;

bool isLineBreak(char32_t c) {
    return c == u'\n' || c == u'\r' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool startsEscape(QChar c) {
    return c == kEscape || c == kControlSequence || c == kOperatingSystemCommand;
}

// How many units the escape sequence at `at` takes: a control sequence ("ESC [" or its C1 form,
// parameters, a final letter) or an operating system command ("ESC ]" or its C1 form, up to BEL
// or a string terminator) whole, any other escape as the ESC alone, so no visible letter after it
// is lost.
qsizetype escapeLength(QStringView text, qsizetype at) {
    QChar kind = text[at] == kControlSequence ? u'[' : u']';
    qsizetype next = at + 1;
    if (text[at] == kEscape) {
        if (next >= text.size()) return 1;
        kind = text[next++];
    }
    if (kind == u'[') {
        while (next < text.size() && text[next] >= u'\x20' && text[next] <= u'\x3F') ++next;
        if (next < text.size() && text[next] >= u'\x40' && text[next] <= u'\x7E') ++next;
        return next - at;
    }
    if (kind == u']') {
        for (qsizetype i = next; i < text.size(); ++i) {
            if (text[i] == u'\a' || text[i] == kStringTerminator) return i + 1 - at;
            if (text[i] == kEscape) return (i + 1 < text.size() && text[i + 1] == u'\\' ? i + 2 : i) - at;
        }
    }
    return 1;
}

QString withoutEscapes(QStringView text) {
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (!startsEscape(text[i])) {
            kept.append(text[i++]);
            continue;
        }
        i += escapeLength(text, i);
    }
    return kept;
}

// Every line break as "\n" (a CR LF pair as one), every other white space and control character
// as a blank (so words a control stood between stay apart), and what must not pass dropped:
// bidirectional controls, byte order marks and lone surrogates.
QString normalized(QStringView text) {
    QString out;
    out.reserve(text.size());
    char32_t previous = 0;
    forEachCodePoint(text, [&](char32_t c, QStringView units) {
        const bool pairedFeed = c == u'\n' && previous == u'\r';
        previous = c;
        if (pairedFeed) return true;
        if (isLineBreak(c))
            out.append(u'\n');
        else if (QChar::isSpace(c) || isControlOrBreak(c))
            out.append(u' ');
        else if (!isBidiControl(c) && c != 0xFEFF && QChar::category(c) != QChar::Other_Surrogate)
            out.append(units);
        return true;
    });
    return out;
}

QString joined(const QStringList& lines, Lines mode) {
    QStringList kept;
    for (const QString& line : lines) {
        if (mode == Lines::one) {
            if (!line.isEmpty()) kept.append(line);
        } else if (!line.isEmpty() || (!kept.isEmpty() && !kept.back().isEmpty())) {
            kept.append(line); // one blank line at most between paragraphs
        }
    }
    while (!kept.isEmpty() && kept.back().isEmpty()) kept.removeLast();
    return kept.join(mode == Lines::one ? u' ' : u'\n');
}

} // namespace

QString clean(QStringView text, Options options) {
    QStringList lines = normalized(withoutEscapes(text)).split(u'\n');
    for (QString& line : lines) line = line.simplified();
    QString result = joined(lines, options.lines);
    if (options.maxCharacters > 0 && result.size() > options.maxCharacters &&
        graphemeCount(result) > options.maxCharacters) {
        result = graphemePrefix(result, options.maxCharacters);
        while (!result.isEmpty() && (result.back() == u' ' || result.back() == u'\n')) result.chop(1);
    }
    return result;
}

bool isBidiControl(char32_t scalar) {
    return (scalar >= 0x202A && scalar <= 0x202E) || (scalar >= 0x2066 && scalar <= 0x2069);
}

bool isControlOrBreak(char32_t scalar) {
    const auto category = QChar::category(scalar);
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

} // namespace vistrel::OutsideText
