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

// "/", ":" and "\" become "-"; control characters and line or paragraph breaks become blanks.
QString fileNameSafeText(const QString& text);

// A version's name as a file-name suffix: ":" as "x", "/" as "-", control characters and line
// or paragraph breaks removed.
QString fileNameSuffixText(const QString& name);

} // namespace vistrel
