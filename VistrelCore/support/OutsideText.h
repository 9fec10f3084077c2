#pragma once

// The one cleaning of text that comes from outside the user's own typing (a language model's
// answer, a web page, text read off the screen) before it becomes a name, title, tag, summary or
// script. Such text may carry characters that do harm where it lands: a NUL ends a path early,
// BEL and ESC sequences reach terminals and logs, a carriage return splits a log line, and
// bidirectional overrides and isolates show one name as another ("Invoice\u202Egpj.exe" reads as
// "Invoiceexe.jpg"). Markup (HTML tags, Markdown signs) is left as the characters it is: these
// texts are stored and shown as plain text, never interpreted. Pure; any thread.

#include <QString>
#include <QStringView>

namespace vistrel::OutsideText {

enum class Lines {
    one,        // a name or title: every line break becomes a space
    paragraphs, // a summary or script: line breaks stay (as "\n"), at most one blank line in a row
};

struct Options {
    Lines lines = Lines::one;
    // The most user-visible characters (grapheme clusters) kept; 0 keeps all.
    qsizetype maxCharacters = 0;
};

// `text` with terminal escape sequences (control sequences and operating system commands whole,
// in their ESC and their one-character C1 forms) and bidirectional embeddings, overrides and
// isolates removed, control characters as blanks, tabs and runs of white space as one space, lines
// trimmed, broken as `options.lines` says, and cut to `options.maxCharacters` at whole
// characters (trailing white space dropped).
QString clean(QStringView text, Options options = {});

// The embeddings, overrides and isolates that reorder text as it is shown (U+202A...U+202E,
// U+2066...U+2069). Marks (U+200E, U+200F, U+061C) reorder nothing on their own and are not among them.
bool isBidiControl(char32_t scalar);

// Control characters in the Unicode sense (which holds the ASCII line breaks) and the line and
// paragraph separators.
bool isControlOrBreak(char32_t scalar);

} // namespace vistrel::OutsideText
