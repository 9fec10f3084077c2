#pragma once

#include <QString>

#include <optional>

namespace vistrel {

// Requests the built-in rules recognise as beyond them. A clause that asks for one is answered
// with a sentence saying what it needs, never with a nearby change a word rule would read into
// it ("polish the captions" is no request to cut pauses).
namespace PlannerLimits {

// The sentence for a cleaned clause the rules must not plan, in the assistant's language, or
// none when the rules may read it.
std::optional<QString> declined(const QString& clause);

} // namespace PlannerLimits

} // namespace vistrel
