#pragma once

// What the props catalogue and prop annotations are called on screen, in the user's language:
// the kinds, the gallery groups and the animations, the text a new prop starts with, and the
// one-line label of a prop annotation.

#include "VistrelCore/look/PropStyle.h"
#include "VistrelCore/look/props/PropKind.h"

#include <QString>

#include <optional>

namespace vistrel {

struct Annotation;

namespace PropNames {

// The kind's title; a kind the table does not know keeps its catalogue name as stored.
QString title(const PropKind& kind);
QString title(PropGroup group);
QString title(PropEnter enter);
QString title(PropExit exit);
QString title(PropEmphasis emphasis);

// The text a new prop of the kind starts with; the catalogue's sample text (or none) for kinds
// the table does not know.
std::optional<QString> defaultText(const PropKind& kind);

// "<title> “<text>”" for a prop of a kind that shows text (not a QR code) with some text left
// once the accent stars and line breaks are taken out, else the title; none for anything that
// is not a catalogue prop.
std::optional<QString> label(const Annotation& annotation);

} // namespace PropNames
} // namespace vistrel
