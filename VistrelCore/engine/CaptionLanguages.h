#pragma once

// The languages captions can be translated into, and how a translation's lines are put
// together from the answers of a translation engine.

#include "VistrelCore/engine/Captions.h"
#include "VistrelCore/project/CaptionTranslation.h"

#include <QString>

#include <optional>
#include <vector>

namespace vistrel::CaptionLanguages {

struct Language {
    QString code;
    QString name; // English, for a translation engine's prompt; the interface names it itself
};

// The seventeen target languages, every language the application ships in among them, in the
// order the Translate menu lists them.
const std::vector<Language>& all();

// One answer of a translation engine: the client id it was asked with (when it kept one) and
// the translated text.
struct Answer {
    std::optional<QString> clientID;
    QString text;
};

struct Merged {
    std::vector<CaptionTranslation::Line> lines;
    // Lines no answer was found for: they keep their own text.
    int untranslated = 0;
};

// The translation's lines: one per source line, in order, timed as the source line, with the
// text of the answer whose client id is the line's index in decimal ("0" for the first line).
// Answers without an id, with an id that is not a whole number or with one outside the lines
// are ignored.
Merged merge(const std::vector<Captions::SourceLine>& source, const std::vector<Answer>& answers);

} // namespace vistrel::CaptionLanguages
