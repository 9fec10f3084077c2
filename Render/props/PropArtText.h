#pragma once

// The text toolkit of prop art: styled runs, their fonts, lines of runs measured and revealed
// character by character, a line fitted into a rectangle (with rounded highlights behind
// accented runs), a wrapped block fitted by bisection, a prop's own text and emoji. Sizes are
// pixels of the art (FontMap::kTextDpi); every routine draws in the art's y-down space and
// nothing when its rectangle is too small to hold text.

#include "Render/props/PropArtParams.h"
#include "Render/props/PropCanvas.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel::PropArt {

// One styled run of prop text.
struct Segment {
    struct Accent {
        std::optional<QColor> text;      // the run's text colour in place of the base colour
        std::optional<QColor> highlight; // a rounded highlight drawn behind the run

        static Accent none() { return {}; }
        static Accent color(const QColor& text) { return {text, std::nullopt}; }
        static Accent background(const QColor& highlight, const QColor& text) { return {text, highlight}; }
        bool operator==(const Accent&) const = default;
    };

    QString text;
    double weight = 0.5; // heaviness 0...1
    Accent accent;
    bool mono = false;

    bool operator==(const Segment&) const = default;
};

// How many of `total` characters a reveal fraction shows: floor(total × reveal), the fraction
// clamped to 0...1 (NaN shows none).
qsizetype revealedCount(qsizetype total, double reveal);

// The font weight trait of a segment weight: 0 below 0.42, then 0.23, 0.3, 0.4, 0.56 from 0.42,
// 0.5, 0.6 and 0.72, and 0.62 from 0.9 on.
double weightTrait(double segmentWeight);
// The proportional face at the mapped trait, or the monospaced face at the weight as given.
QFont font(double size, double weight, bool mono);

// A line of runs in their fonts and colours, measured.
struct StyledLine {
    struct Run {
        QString text;
        QFont font;
        QColor color;
        std::optional<QColor> highlight;
        std::size_t segment = 0; // the index of the segment it shows (part of)
        double x = 0;            // from the line's start
        double width = 0;
    };

    std::vector<Run> runs;
    double width = 0;
    double ascent = 0;
    double descent = 0;

    // Draws the runs with the line's baseline starting at `baselineOrigin`.
    void draw(QPainter& painter, QPointF baselineOrigin) const;
};

// Draws the line on the canvas (with its shadow and clip) from `baselineOrigin`.
void drawStyledLine(PropCanvas& canvas, const StyledLine& line, QPointF baselineOrigin);

// The first floor(total × reveal) characters of the segments, in runs of the segments' fonts at
// `size` with `tracking` × size of extra advance after each character; characters that ask for
// emoji presentation get a run in the emoji face. Segments after the reveal point are left out.
StyledLine attributed(const std::vector<Segment>& segments, const QColor& color, double size, double tracking,
                      double reveal);

// The segments as one line fitted into `rect`: at most rect.height / 1.22 high, shrunk until it
// fits the width, at the left edge or centred, revealed by `reveal` from where the whole line
// sits (typing never moves it), with the highlights of background accents behind it.
void drawSegments(PropCanvas& canvas, const std::vector<Segment>& segments, const QColor& color, bool centred,
                  const QRectF& rect, double reveal, double tracking);
// The font size at which drawSegments sets the whole line into `rect`; nothing when the
// rectangle is 1 pixel or less either way.
std::optional<double> fittedSize(const std::vector<Segment>& segments, const QRectF& rect, double tracking);
// The size at which the segments fill `width`, at most `maxSize` and at least 1.
double fittedSize(const std::vector<Segment>& segments, double width, double maxSize, double tracking);

// Text wrapped into at most `maxLines` lines at the largest size that fits (found by bisection
// between size 1 and rect.height / lineHeight; line breaks start paragraphs, blank ones
// included), centred vertically, revealed by `typed`. A text that fits at no size is drawn at
// size 1 with all its lines.
void drawTextBlock(PropCanvas& canvas, const QString& text, const QColor& color, int maxLines, bool centred,
                   const QRectF& rect, double weight, double typed, double lineHeight);

// The prop's own text (trimmed) after `prefix`: one fitted line when maxLines is 1 or less
// (line breaks become spaces), else a text block; revealed by the request's `typed`.
void drawText(PropCanvas& canvas, const Params& params, const QColor& color, int maxLines, const QString& prefix,
              const QRectF& rect, double weight, double tracking, bool centred);

// An emoji at 0.86 of the rectangle's shorter side, centred.
void drawEmoji(PropCanvas& canvas, const QString& emoji, const QRectF& rect);

// The text split at "*": the pieces between pairs of asterisks carry `accent`, the others none;
// empty pieces are dropped. A text with fewer than two asterisks is one plain segment.
std::vector<Segment> markedSegments(const QString& text, double weight, const Segment::Accent& accent);

} // namespace vistrel::PropArt
