#pragma once

class QCoreApplication;

namespace vistrel {

// Installs the application's own texts: today the English plural forms of counted texts
// ("1 pause", "2 pauses"), which Qt takes from a translation even in the source language.
void installAppTranslations(QCoreApplication& app);

} // namespace vistrel
