#pragma once

#include <QString>

// The organiser's switches in the application's preferences. Read at the moment of use, never
// cached; a key never written, or one that holds something other than a yes or no, counts as its
// default. Any thread.
namespace vistrel::OrganizerSettings {

inline const QString enabledKey = QStringLiteral("organize.enabled");
inline const QString smartNamesKey = QStringLiteral("organize.smartNames");
inline const QString autoTagsKey = QStringLiteral("organize.autoTags");
inline const QString summariesKey = QStringLiteral("organize.summaries");
inline const QString onBatteryKey = QStringLiteral("organize.onBattery");

bool enabled();    // default on
bool smartNames(); // default on
bool autoTags();   // default on
bool summaries();  // default on
bool onBattery();  // default off

void set(const QString& key, bool on);

} // namespace vistrel::OrganizerSettings
