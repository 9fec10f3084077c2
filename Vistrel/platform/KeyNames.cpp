#include "Vistrel/platform/KeyNames.h"

#include "VistrelCore/inputs/ChordLabel.h"

#include <array>
#include <utility>

namespace vistrel::KeyNames {

namespace {

// The keysyms named here (X11/keysymdef.h).
constexpr std::uint32_t kReturn = 0xff0d, kKeypadEnter = 0xff8d, kTab = 0xff09, kLeftTab = 0xfe20, kSpace = 0x20,
                        kBackSpace = 0xff08, kEscape = 0xff1b, kDelete = 0xffff, kLeft = 0xff51, kUp = 0xff52,
                        kRight = 0xff53, kDown = 0xff54, kF1 = 0xffbe, kF12 = 0xffc9;

// Stored spellings: saved input logs hold these marks; people read them through chordLabel
// ("Enter", "Tab", "Backspace", "Esc", "Delete").
constexpr std::array<std::pair<std::uint32_t, const char16_t*>, 11> kNamed = {{
    {kReturn, u"↩"},
    {kKeypadEnter, u"↩"},
    {kTab, u"⇥"},
    {kLeftTab, u"⇥"},
    {kSpace, u"Space"},
    {kBackSpace, u"\u232b"},
    {kEscape, u"⎋"},
    {kDelete, u"⌦"},
    {kLeft, u"←"},
    {kRight, u"→"},
    {kDown, u"↓"},
}};

// The modifier marks of the input log's stored chords (U+2303, U+2325, U+21E7, U+2318). Saved
// projects hold them, so they stay as they are; people read chords through chordLabel.
constexpr char16_t kStoredControl = 0x2303, kStoredAlt = 0x2325, kStoredShift = 0x21e7, kStoredSuper = 0x2318;

} // namespace

QString name(std::uint32_t keysym) {
    if (keysym == kUp) return QStringLiteral("↑");
    for (const auto& [symbol, text] : kNamed)
        if (symbol == keysym) return QString::fromUtf16(text);
    if (keysym >= kF1 && keysym <= kF12) return QStringLiteral("F%1").arg(keysym - kF1 + 1);
    // Latin-1 keysyms are their code points; Unicode keysyms carry theirs under 0x01000000.
    char32_t codePoint = 0;
    if ((keysym >= 0x21 && keysym <= 0x7e) || (keysym >= 0xa0 && keysym <= 0xff)) codePoint = keysym;
    else if ((keysym & 0xff000000) == 0x01000000) codePoint = keysym & 0x00ffffff;
    if (codePoint == 0 || codePoint > 0x10ffff) return {};
    return QString::fromUcs4(&codePoint, 1).toUpper();
}

bool isModifier(std::uint32_t keysym) {
    // Shift_L … Hyper_R, and the ISO level and group shifts.
    return (keysym >= 0xffe1 && keysym <= 0xffee) || (keysym >= 0xfe01 && keysym <= 0xfe13) || keysym == 0xff7e;
}

QString chordText(Modifiers modifiers, std::uint32_t keysym) {
    QString text;
    if (modifiers.control) text += QChar(kStoredControl);
    if (modifiers.alt) text += QChar(kStoredAlt);
    if (modifiers.shift) text += QChar(kStoredShift);
    if (modifiers.super) text += QChar(kStoredSuper);
    return text + name(keysym);
}

QString chordLabel(Modifiers modifiers, std::uint32_t keysym) {
    // One reading of chords for people, the recorded ones' and the hot keys' alike.
    return vistrel::chordLabel(chordText(modifiers, keysym));
}

} // namespace vistrel::KeyNames
