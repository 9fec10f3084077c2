#pragma once

// Finds a user-interface element of an application by its label, the way a person reads the
// screen: a text equal to the label (ignoring case) wins at once, else one that begins with it,
// else one that contains it; among equals the element nearest the application, then the earliest
// sibling. Only an element with a visible frame can win.

#include "Vistrel/platform/AccessibleTree.h"

#include <QPointF>
#include <QString>

#include <atomic>
#include <optional>

namespace vistrel::ElementSearch {

inline constexpr int kMaxVisited = 5000;

// 3 equal, 2 begins with, 1 contains, 0 otherwise; both already lower-case.
int score(const QString& text, const QString& needle);

// The centre of the best element under `application` (walked breadth-first, at most kMaxVisited
// elements); none when nothing matches or `cancelled` turns true.
std::optional<QPointF> find(AccessibleTree::Node& application, const QString& label,
                            const std::atomic<bool>& cancelled);

} // namespace vistrel::ElementSearch
