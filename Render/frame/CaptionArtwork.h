#pragma once

// The burnt-in caption of one caption line as a transparent image: the text wrapped to a
// maximum width in one of the caption styles and typefaces, with the spoken word marked in the
// karaoke and highlight styles and a typing reveal in the typewriter style. Images are kept in
// the shared art cache, so a line is drawn once for all the frames that show it unchanged.
//
// Images are premultiplied ARGB, top-left origin, one pixel per canvas pixel. Thread-safe.

#include "Render/frame/ArtKey.h"
#include "VistrelCore/project/CaptionFont.h"
#include "VistrelCore/project/CaptionSettings.h"
#include "VistrelCore/project/RGBAColor.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <optional>

namespace vistrel {

namespace CaptionArtwork {

struct Request {
    QString text;
    CaptionSettings::Style style = CaptionSettings::Style::pill;
    CaptionFont font = CaptionFont::sfPro;
    double fontSize = 0; // canvas pixels
    RGBAColor textColor = RGBAColor::white;
    // The marked word, the highlight box, the gradient bar and the typing caret.
    RGBAColor accent = RGBAColor::white;
    double maxWidth = 0;
    std::optional<QString> word; // being spoken
    std::optional<int> reveal;   // characters typed so far; absent shows all

    bool operator==(const Request&) const = default;

    ArtKey cacheKey() const;
};

// The caption, from the art cache; none for blank text or when it cannot be drawn.
std::optional<QImage> image(const Request& request);
// Draws without the cache.
std::optional<QImage> draw(const Request& request);

QFont font(CaptionFont font, double size, QFont::Weight weight);

// How many characters of `text` a typewriter caption shows at `now` (output seconds) when the
// line is shown from `start` to `end`: at least 18 a second, done by 70 % of the line's time.
int revealCount(const QString& text, double start, double end, double now);

} // namespace CaptionArtwork

} // namespace vistrel
