#pragma once

#include <QString>

namespace vistrel {

// The end card's headline where the user wrote none, in the interface's language: what a new
// kit starts with and what a video shows for an empty headline.
QString shownEndHeadline();

} // namespace vistrel
