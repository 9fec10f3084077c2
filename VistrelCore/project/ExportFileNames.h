#pragma once

// Texts that become parts of exported file names: "<title> – <suffix>.<extension>".

#include <QString>
#include <QStringView>

namespace vistrel {

namespace ExportFileNames {
// The longest file name common Linux file systems accept.
inline constexpr qsizetype kMaxNameBytes = 255;
inline constexpr qsizetype kMaxTitleBytes = 150;
// Room kept for the extension when a version suffix is cut to size.
inline constexpr qsizetype kMaxExtensionBytes = 16;
inline constexpr QStringView kSeparator = u" \u2013 ";
inline constexpr qsizetype kSeparatorBytes = 5;
// What a suffix may take so that the longest title and extension still fit.
inline constexpr qsizetype kMaxSuffixBytes =
    kMaxNameBytes - kMaxTitleBytes - kSeparatorBytes - 1 - kMaxExtensionBytes;
} // namespace ExportFileNames

// `text` cleaned as outside text is (OutsideText::clean: escape sequences and bidirectional
// controls gone, controls and breaks as single blanks, trimmed), with "/", ":" and "\" as "-".
QString fileNameSafeText(const QString& text);

// The title part of export file names: `title` trimmed (else `name`) made safe for a file name,
// without leading or trailing blanks and dots, cut to `maxBytes` of UTF-8 at whole characters;
// "Vistrel export" when nothing is left. Never a path: no "/", never "." or "..".
QString exportTitle(const QString& title, const QString& name,
                    qsizetype maxBytes = ExportFileNames::kMaxTitleBytes);

// A name the user knows as the name of a file or folder of the library (a project's package, a
// shot's files): cleaned as fileNameSafeText does with ":" as ".", cut to kMaxTitleBytes at whole
// characters and without leading dots or blanks, which would hide it. Empty when nothing is left.
QString libraryFileTitle(const QString& name);

// A version's name as a file-name suffix: ":" as "x", "/" as "-", control characters, line or
// paragraph breaks and bidirectional controls removed.
QString fileNameSuffixText(const QString& name);

} // namespace vistrel
