#pragma once

// The one map from the typefaces the looks name to the open fonts this system ships with. Every
// drawer picks its fonts here, so a video renders with the same faces on every machine that has
// the Debian font packages of scripts/debian-packages.txt installed (Inter, Noto, DejaVu, Noto
// Color Emoji). Each face lists families in order of preference; the first installed one wins,
// and colour emoji and DejaVu stand behind every face for characters it lacks.
//
// Sizes are in points drawn at kTextDpi, where a point is one pixel. Needs a QGuiApplication;
// safe to call from any thread once it exists.

#include "VistrelCore/look/CardFont.h"
#include "VistrelCore/project/CaptionFont.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>

namespace vistrel::FontMap {

enum class Face {
    sans,    // interface text
    display, // large text: titles, pills, captions
    rounded, // friendly captions
    serif,
    mono,
    emoji,
};

inline constexpr int kTextDpi = 72;

// Installed families of `face`, best first, then the CJK face of the application's language
// (Noto Sans CJK JP, SC or TC by QLocale()), then the shared fallbacks; never empty.
const QStringList& families(Face face);

// The face that stands in for a family a document or a look names ("SF Pro Display", "New
// York", "Menlo", …); a family that is installed is used as it is, and anything unknown is sans.
QStringList familiesForName(const QString& family);

Face face(CaptionFont font);
QStringList families(const CardFont& font);

// The family a caption font's Latin text is drawn with here, as the pickers name it ("Inter
// Display", "Noto Serif"): the face's first installed family, or the shared fallback.
QString drawnFamily(CaptionFont font);
// The caption font a picker shows for `font`: fonts drawn with one family share one choice, the
// one whose face asks for that family first (so a face that fell back names no font of its own).
CaptionFont shownChoice(CaptionFont font);

// A weight given as a trait from -1 (thinnest) through 0 (regular) to 1 (heaviest).
QFont::Weight weight(double trait);

QFont font(const QStringList& families, double pointSize, QFont::Weight weight = QFont::Normal);
inline QFont font(Face face, double pointSize, QFont::Weight weight = QFont::Normal) {
    return font(families(face), pointSize, weight);
}

// The font of `face` for a document whose text is read back (a PDF's text layer): each
// character is drawn with the glyph its own code maps to, as contextual forms (an arrow for
// "->", raised dashes and colons between capitals and digits) carry no text to copy.
QFont documentFont(Face face, double pointSize, QFont::Weight weight = QFont::Normal);

// Metrics at kTextDpi, so that widths are in drawn pixels.
QFontMetricsF metrics(const QFont& font);

// Marks `image` as kTextDpi, so that text drawn into it matches metrics().
void prepareForText(QImage& image);

} // namespace vistrel::FontMap
