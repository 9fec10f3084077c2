#pragma once

#include "VistrelCore/guides/Guide.h"
#include "VistrelCore/project/Transcript.h"
#include "VistrelCore/project/VideoMeta.h"
#include "VistrelCore/support/OutsideText.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vistrel {

class LanguageModel;
class Project;
struct InputLog;

// Writing with the language model: a title, description and chapter names for a recording,
// clearer wording for the steps of a guide built from clicks, and a narration script from
// bullet points. Plain-text prompts, one fresh question each, whose
// answers are cleaned and, where a list is expected, used only when every line fits. Without a
// model, or when it fails, the guide stays as it was and no script is written. Never throws;
// blocks the calling thread, so it runs on workers.
namespace AIWriter {

// What every conversation starts with.
QString instructions();

// An answer made safe as outside text (control characters, escapes and bidirectional controls
// gone; one line unless `options` keep paragraphs; capped), without the quotation marks around
// it (white space inside them stays).
QString cleaned(const QString& answer, OutsideText::Options options = {});

// The items of a numbered answer, one per "N. text" line, in line order. With `numbered`, a line
// whose first part is not a whole number is dropped; otherwise any first part counts.
QStringList numberedItems(const QString& answer, bool numbered);

// The model's answer to one plain-text prompt; none without a model or when it fails.
std::optional<QString> generate(const QString& prompt, LanguageModel* model);

// The recording in a few lines for the prompts: its first 25 guide steps and up to 4,000
// characters of narration.
QString summary(const Project& project);

// The chapters with new titles by position (as many as the shorter list has): new ids, the old
// starts, no card setting.
std::vector<Chapter> retitled(const std::vector<Chapter>& chapters, const QStringList& titles);

// The built-in title, description and chapters, each replaced by the model's when it gives one
// (an empty title or description keeps the built-in one; chapters only when every line fits).
VideoMeta meta(const Project& project, const InputLog& log, LanguageModel* model);

struct Polished {
    Guide guide;
    int kept = 0; // the steps whose wording stayed
};

// The guide with its step titles reworded 20 at a time, with up to 1,500 characters of the
// narration as context. A chunk keeps its wording when the model fails or its answer does not
// fit; `cancelled` is asked before each chunk, and the steps left count as kept.
Polished polish(Guide guide, const std::optional<Transcript>& transcript, LanguageModel* model,
                const std::function<bool()>& cancelled = {});

// A script to read aloud from the first 3,000 characters of the bullet points; none without a
// model or when its answer is empty.
std::optional<QString> script(const QString& bullets, LanguageModel* model);

} // namespace AIWriter

} // namespace vistrel
