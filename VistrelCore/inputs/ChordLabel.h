#pragma once

// A shortcut of the input log as people read it here. The log stores a chord as its modifier
// marks in a fixed order ("⌃⌥⇧⌘", Control, Alt, Shift, Super) and the key's name, which may be a
// mark too ("⎋", "↩"); shown, it reads "Ctrl+Alt+Shift+Super+Esc". A text without the marks
// (a chord written in words already) is given back as it is.

#include <QString>

namespace vistrel {

QString chordLabel(const QString& stored);

} // namespace vistrel
