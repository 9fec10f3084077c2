#pragma once

// The built-in catalogue of prop kinds. It is fixed data, built once on first use (also when
// first touched from several threads) and read-only afterwards, so any thread may read it.

#include "VistrelCore/look/props/PropKind.h"
#include "VistrelCore/project/RGBAColor.h"

#include <QHash>
#include <QString>

#include <array>
#include <vector>

namespace vistrel::PropLibrary {

// Every kind in gallery order.
const std::vector<PropKind>& all();

// Id to kind; where ids repeat, the first kind in gallery order wins. The pointers stay valid
// for the life of the process.
const QHash<QString, const PropKind*>& byID();

// The kind whose id equals `id` exactly (case-sensitive, untrimmed), else nullptr.
const PropKind* kind(const QString& id);

// The kinds of one group, in gallery order.
std::vector<PropKind> kinds(PropGroup group);

// The ids offered in the quick-add row, in order.
inline constexpr std::array<const char*, 6> quickAdd = {"arrow", "box", "ring", "step", "bubble", "blur"};

// The prop colour palette, in order.
const std::vector<RGBAColor>& colors();

// How long a prop placed at a click stays, and how long before the click it appears (seconds).
inline constexpr double defaultDuration = 2.5;
inline constexpr double leadIn = 0.6;

} // namespace vistrel::PropLibrary
