#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

namespace vistrel {

// How long ago a moment was, as the Hub's cards, the tray and the settings say it.
class RelativeDateText {
    Q_DECLARE_TR_FUNCTIONS(RelativeDateText)
public:
    // "now", "5 minutes ago", "yesterday", "last week", …
    static QString of(const QDateTime& then, const QDateTime& now);
};

} // namespace vistrel
