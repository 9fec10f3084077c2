#pragma once

#include <QLocale>
#include <QStringList>

namespace vistrel {

// The parts as one list in a sentence in the locale's own style ("a, b and c"), through ICU's
// list formatting; the parts joined by ", " when ICU has no formatter for the locale.
QString conjunctionList(const QStringList& parts, const QLocale& locale = QLocale());

} // namespace vistrel
