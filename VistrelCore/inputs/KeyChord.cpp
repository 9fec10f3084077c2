#include "VistrelCore/inputs/KeyChord.h"

#include <QList>

#include <utility>

namespace vistrel {
namespace {

QStringView trimmedOfSpacesAndTabs(QStringView piece) {
    const auto isBlank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (!piece.isEmpty() && isBlank(piece.front())) piece = piece.sliced(1);
    while (!piece.isEmpty() && isBlank(piece.back())) piece.chop(1);
    return piece;
}

// Sets the modifier that `word` names; false when it names none.
bool applyModifier(QStringView word, KeyChord& chord) {
    const auto is = [word](std::initializer_list<const char16_t*> words) {
        for (const char16_t* candidate : words)
            if (word == QStringView(candidate)) return true;
        return false;
    };
    if (is({u"cmd", u"command", u"⌘"}))
        chord.command = true;
    else if (is({u"shift", u"⇧"}))
        chord.shift = true;
    else if (is({u"opt", u"option", u"alt", u"⌥"}))
        chord.option = true;
    else if (is({u"ctrl", u"control", u"⌃"}))
        chord.control = true;
    else
        return false;
    return true;
}

} // namespace

const QHash<QString, std::uint16_t>& KeyChord::keyCodes() {
    static const QHash<QString, std::uint16_t> table = [] {
        const std::pair<const char*, std::uint16_t> rows[] = {
            // Letters.
            {"a", 0}, {"s", 1}, {"d", 2}, {"f", 3}, {"h", 4}, {"g", 5}, {"z", 6}, {"x", 7}, {"c", 8},
            {"v", 9}, {"b", 11}, {"q", 12}, {"w", 13}, {"e", 14}, {"r", 15}, {"y", 16}, {"t", 17},
            {"o", 31}, {"u", 32}, {"i", 34}, {"p", 35}, {"l", 37}, {"j", 38}, {"k", 40}, {"n", 45},
            {"m", 46},
            // Digits.
            {"1", 18}, {"2", 19}, {"3", 20}, {"4", 21}, {"6", 22}, {"5", 23}, {"9", 25}, {"7", 26},
            {"8", 28}, {"0", 29},
            // Punctuation.
            {"=", 24}, {"-", 27}, {"]", 30}, {"[", 33}, {"'", 39}, {";", 41}, {"\\", 42}, {",", 43},
            {"/", 44}, {".", 47}, {"`", 50},
            // Named keys.
            {"return", 36}, {"enter", 36}, {"tab", 48}, {"space", 49}, {"delete", 51}, {"backspace", 51},
            {"escape", 53}, {"esc", 53}, {"left", 123}, {"right", 124}, {"down", 125}, {"up", 126},
            {"home", 115}, {"end", 119}, {"pageup", 116}, {"pagedown", 121}, {"forwarddelete", 117},
            // Function keys.
            {"f1", 122}, {"f2", 120}, {"f3", 99}, {"f4", 118}, {"f5", 96}, {"f6", 97}, {"f7", 98},
            {"f8", 100}, {"f9", 101}, {"f10", 109}, {"f11", 103}, {"f12", 111},
        };
        QHash<QString, std::uint16_t> codes;
        for (const auto& [name, code] : rows) codes.insert(QString::fromLatin1(name), code);
        return codes;
    }();
    return table;
}

std::optional<KeyChord> KeyChord::parse(QStringView text) {
    const QString lowered = text.toString().toLower();
    const QList<QStringView> pieces = QStringView(lowered).split(QLatin1Char('+'), Qt::SkipEmptyParts);
    if (pieces.isEmpty()) return std::nullopt;

    const auto code = keyCodes().constFind(trimmedOfSpacesAndTabs(pieces.back()).toString());
    if (code == keyCodes().constEnd()) return std::nullopt;

    KeyChord chord;
    chord.keyCode = code.value();
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i)
        if (!applyModifier(trimmedOfSpacesAndTabs(pieces[i]), chord)) return std::nullopt;
    return chord;
}

} // namespace vistrel
