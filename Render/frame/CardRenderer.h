#pragma once

// The cards of a video: full-screen title, chapter and end cards (a coloured background with an
// eyebrow label, a title, a subtitle, the logo and a handle pill, in three title styles) and
// chapter cards over the video as a panel (a lower third or a top banner). Also the opacity of a
// full-screen card over time, the room kept free for burnt-in captions and where a panel lies.
//
// Geometry is in canvas pixels, y up (CanvasSpace.h); images are premultiplied ARGB with the
// origin at the top left. Card text is set as blocks of runs (CardText.cpp) and, like the panel
// art, kept in the shared art cache; everything else is composed per frame. Stateless and safe on
// any thread.

#include "VistrelCore/look/CardDesign.h"
#include "VistrelCore/look/CardFont.h"
#include "VistrelCore/look/CardSpan.h"
#include "VistrelCore/project/RGBAColor.h"

#include "Render/frame/ArtKey.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QPainter;

namespace vistrel {

class Project;
class RenderScene;

class CardRenderer {
public:
    // What every card needs besides its span.
    struct Context {
        QSize canvas;
        CardDesign design;
        std::optional<QImage> logo;
        double captionBand = 0; // pixels kept free above the bottom edge for burnt-in captions
        double videoEnd = 0;    // output seconds
        bool endShowsLogo = true;

        // The context of `scene`'s project on `canvas`.
        static Context of(const RenderScene& scene, QSize canvas);
    };

    // One block of text with its own font, colour, line limit and room below it.
    struct Run {
        QString text;
        QFont font;
        RGBAColor color;
        double gapAfter = 0; // pixels
        int maxLines = 1;    // at least 1
    };

    struct LaidOutRun {
        Run run;
        QStringList lines;
        std::vector<double> widths;
        double lineHeight = 0; // 1.18 x the font size
    };

    // A full-screen card and the rectangle (y up) its content covers; null when nothing was placed.
    struct CardImage {
        QImage image;
        QRectF content;
    };

    static const RGBAColor ink;   // #0F1222
    static const RGBAColor paper; // #F5F6FA
    static constexpr double kLineHeight = 1.18;

    // ---- Text blocks (CardText.cpp) ----------------------------------------------------------
    static QFont font(const CardFont& font, bool bold, double size);
    // Whether a family of that name (any letter case) is installed.
    static bool fontExists(const QString& name);
    // Blank runs are dropped; a run with more lines than its limit keeps the limit, the last
    // kept line ending in "…".
    static std::vector<LaidOutRun> layout(const std::vector<Run>& runs, double maxWidth);
    static QSize blockSize(const std::vector<LaidOutRun>& runs);
    // Draws the runs downwards from `top` (image coordinates, y down) in a block `width` wide;
    // returns the y below the last run.
    static double drawRuns(const std::vector<LaidOutRun>& runs, QPainter& painter, bool alignLeft,
                           double width, double top);
    static std::vector<ArtKey::Field> runKey(const LaidOutRun& run);
    // The runs set at `maxWidth`, cached; none when nothing is left to draw.
    static std::optional<QImage> textBlock(const std::vector<Run>& runs, bool alignLeft, double maxWidth);

    // ---- Geometry and colours (CardRenderer.cpp) ---------------------------------------------
    static bool isTall(QSizeF canvas);
    // The safe region chapter panels are placed in.
    static QRectF cardBox(QSizeF canvas);
    // The text area of a full-screen card: the card box made symmetric.
    static QRectF safeArea(QSizeF canvas);
    static double captionBand(const Project& project, QSizeF canvas);
    static RGBAColor inkColor(const CardDesign& design);
    static RGBAColor accentColor(const CardDesign& design);
    // Lightened towards white until its luminance is at least 0.45.
    static RGBAColor readable(const RGBAColor& color);
    static QImage gradientBackground(const CardDesign& design, QSize canvas);

    // The whole canvas of a full-screen card; `progress` 0...1 is its entrance.
    static CardImage cardImage(const CardSpan& span, const Context& context, double progress);
    static double fullScreenOpacity(const CardSpan& span, double outputSeconds, double videoEnd);

    // ---- Chapter panels (CardPanel.cpp) --------------------------------------------------------
    static std::optional<QImage> panel(const CardSpan& span, const Context& context);
    // The placed panel (y up); none for a full-screen span or when no panel can be drawn.
    static std::optional<QRectF> panelFrame(const CardSpan& span, const Context& context);
    static QPointF lowerThirdOrigin(const Context& context, double height);
    static QPointF bannerOrigin(const Context& context, QSizeF size);
    // Draws the span onto `frame` as it shows at `outputSeconds`.
    static void composite(const CardSpan& span, QImage& frame, const Context& context, double outputSeconds);

    // Shared by the card drawers.
    static double luminance(const RGBAColor& color);
    // The entrance of a card at `outputSeconds`: eased over its first half second.
    static double entrance(const CardSpan& span, double outputSeconds);
    // 1 for a span that ends the video, else falling to 0 over the last 0.35 s.
    static double exit(const CardSpan& span, double outputSeconds, double videoEnd);
};

} // namespace vistrel
