#include "VistrelCore/inputs/ChordLabel.h"

#include <QStringList>

#include <array>
#include <utility>

namespace vistrel {
namespace {

constexpr std::array<std::pair<char16_t, const char*>, 4> kModifiers = {{
    {u'⌃', "Ctrl"},
    {u'⌥', "Alt"},
    {u'⇧', "Shift"},
    {u'⌘', "Super"},
}};

constexpr std::array<std::pair<char16_t, const char*>, 5> kKeys = {{
    {u'↩', "Enter"},
    {u'⇥', "Tab"},
    {u'⌫', "Backspace"},
    {u'⎋', "Esc"},
    {u'⌦', "Delete"},
}};

} // namespace

QString chordLabel(const QString& stored) {
    QStringList parts;
    qsizetype at = 0;
    for (const auto& [mark, word] : kModifiers)
        if (at < stored.size() && stored.at(at) == QChar(mark)) {
            parts << QString::fromLatin1(word);
            ++at;
        }
    QString key = stored.mid(at);
    for (const auto& [mark, word] : kKeys)
        if (key == QString(QChar(mark))) key = QString::fromLatin1(word);
    if (parts.isEmpty() && key == stored) return stored;
    parts << key;
    return parts.join(u'+');
}

} // namespace vistrel
