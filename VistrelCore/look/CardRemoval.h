#pragma once

#include "VistrelCore/look/VideoCards.h"

namespace vistrel {

// Which cards a removal turns off.
enum class CardRemoval { title, chapters, end, all };

// Turns the chosen cards off. Their texts, durations and the design stay, so turning a card
// back on brings it back as it was.
inline void applyRemoval(CardRemoval which, VideoCards& cards) {
    if (which == CardRemoval::title || which == CardRemoval::all) cards.title.enabled = false;
    if (which == CardRemoval::chapters || which == CardRemoval::all) cards.chapters.enabled = false;
    if (which == CardRemoval::end || which == CardRemoval::all) cards.end.enabled = false;
}

} // namespace vistrel
