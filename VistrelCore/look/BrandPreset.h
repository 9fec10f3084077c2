#pragma once

#include "VistrelCore/look/AspectRatio.h"
#include "VistrelCore/look/CardFont.h"
#include "VistrelCore/look/CardStyles.h"
#include "VistrelCore/project/RGBAColor.h"
#include "VistrelCore/support/ClosedRange.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

struct CardDesign;
struct VideoCards;

// A saved brand kit: logo, colours, card typeface and styles, end-card texts, card lengths and
// the output formats videos of this brand are made in. Lists of kits are keyed by `id`.
struct BrandPreset {
    static constexpr qsizetype kMaxNameLength = 80;          // characters
    static constexpr qsizetype kMaxEndTextLength = 300;      // headline and subline, characters
    static constexpr qsizetype kMaxEndHandleLength = 200;    // characters
    static constexpr ClosedRange introDurationRange{1, 10};  // seconds
    static constexpr ClosedRange outroDurationRange{1, 15};  // seconds
    static constexpr ClosedRange chapterDurationRange{1, 8}; // seconds

    static QString builtInID() { return QStringLiteral("vistrel"); }
    // The kit every installation has, also without a brands file.
    static BrandPreset builtInDefault();

    QString id;
    QString name;
    // Absolute path of the logo picture in the brand logos folder.
    std::optional<QString> logo;
    bool logoOnVideo = false; // also show the logo in a corner of the video
    RGBAColor primary = RGBAColor::violet();
    RGBAColor secondary = RGBAColor::coral();
    CardFont font;
    TitleCardStyle titleStyle = TitleCardStyle::bold;
    ChapterCardStyle chapterStyle = ChapterCardStyle::lowerThird;
    ChapterCardMode chapterMode = ChapterCardMode::overlay;
    QString endHeadline = QStringLiteral("Thanks for watching");
    QString endSubline;
    QString endHandle;
    bool endShowLogo = true;
    double introDuration = 3.0;   // seconds
    double outroDuration = 4.0;   // seconds
    double chapterDuration = 2.5; // seconds
    // Never `source`, no repeats; may be empty.
    std::vector<AspectRatio> formats{AspectRatio::r16x9, AspectRatio::r9x16};
    // New shots carry this kit's watermark while it is the default kit. Only true is kept.
    std::optional<bool> watermarkShotsOn;

    // A kit with every field but these at its default.
    BrandPreset(QString id, QString name, RGBAColor primary = RGBAColor::violet(),
                RGBAColor secondary = RGBAColor::coral());
    // A new kit (fresh id, no logo) holding the style of a video's cards.
    BrandPreset(const QString& name, const CardDesign& design, const VideoCards& cards);

    bool isBuiltIn() const { return id == builtInID(); }

    // The card design of this kit. `logo` is the reference that suits the project (a copy in its
    // package, say), not the kit's own logo path; absent gives a design without a logo.
    CardDesign cardDesign(const std::optional<QString>& logo) const;

    bool operator==(const BrandPreset&) const = default;

    // Fails when `value` is not an object, or when its name is missing, not text or blank
    // ("A brand kit needs a name.", given through `error`). Everything else is repaired.
    static std::optional<BrandPreset> fromJson(const QJsonValue& value, QString* error = nullptr);
    // Every key; "logo" and "watermarkShots" only when set.
    QJsonObject toJson() const;
};

} // namespace vistrel
