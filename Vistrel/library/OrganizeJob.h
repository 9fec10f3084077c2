#pragma once

#include "VistrelCore/organize/OrganizeInfo.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

namespace vistrel {

class LanguageModel;
class TextRecognizer;

// One shot or recording for the organiser to work on, and the work itself: read the item, compare
// its content with what was analysed last, analyse what changed (with the language model when
// one is there, the built-in rules otherwise), filter by the settings and store the record in
// the package. Blocking; runs on the organiser's worker thread. The user's own choices already in
// the record (dismissed tags, a name applied) survive the write, however the two interleave:
// OrganizeStore serialises the read-modify-write of each package.
struct OrganizeJob {
    enum class Kind { shot, recording };

    Kind kind = Kind::recording;
    QString packagePath;
    QDateTime date; // when the item was made: newest first in the queue

    // The same item: dates do not count.
    bool operator==(const OrganizeJob& other) const {
        return kind == other.kind && packagePath == other.packagePath;
    }

    struct Context {
        // The recognizer that reads on-screen text, made on first need; none reads no text.
        std::function<TextRecognizer*()> recognizer;
        LanguageModel* model = nullptr; // none or unavailable: the built-in rules alone
        bool smartNames = true;
        bool autoTags = true;
        bool summaries = true;
    };

    struct Outcome {
        std::optional<OrganizeInfo> stored; // none: nothing to analyse, or the write failed
        QString title;                      // the item's name when it was read
        // The suggested title to give the item now: it still had a default name, the smart
        // names are on and it was never smart-named (also when the content was unchanged and
        // only the rename was left to do).
        std::optional<QString> smartName;
        std::optional<QString> failure; // why the record could not be stored
        bool analysed = false;          // the content was read afresh (not the unchanged branch)
    };

    Outcome run(const Context& context) const;

    // Asks the model to sum the item up again when its summary was written by the built-in
    // rules; the frame's text is the one stored, so nothing is read off the screen again. Only
    // the summary of the record changes, and only while no model summary was stored meanwhile.
    // The record as stored; none when nothing changed.
    std::optional<OrganizeInfo> rewriteSummary(LanguageModel& model) const;
};

} // namespace vistrel
