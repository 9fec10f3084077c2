#pragma once

#include <QString>

namespace vistrel {

// The one sentence for an operation on a file that failed for a reason the system or a library
// gave: "Writing “out.gif” failed: the disk is full." `action` starts the sentence ("Writing",
// "Opening"), one of the actions the sentence is translated for; the file is named by its file
// name alone, as the user knows it. The reason is ours (errorReason), never the system's text,
// which goes to the log.
QString fileFailureText(const QString& action, const QString& path, const QString& reason);

// The same sentence naming what the user knows instead of a file (a shot's title, a kit's name):
// "Saving “Login page” failed: the disk is full."
QString failureText(const QString& action, const QString& name, const QString& reason);

// Our own words, in the interface's language, for a system error number (an errno) as the end of
// such a sentence: "the disk is full", "you don't have permission".
QString errorReason(int errorNumber);

} // namespace vistrel
