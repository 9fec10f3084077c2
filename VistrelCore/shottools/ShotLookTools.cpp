#include "VistrelCore/shottools/ShotLookTools.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloToolError.h"
#include "VistrelCore/library/Wallpaper.h"
#include "VistrelCore/shottools/ShotElementFinder.h"
#include "VistrelCore/shottools/ShotToolSupport.h"
#include "VistrelCore/support/EnumCases.h"
#include "VistrelCore/tools/NiloTools.h"

#include <QRegularExpression>

#include <cmath>

namespace vistrel {

using namespace ShotToolSupport;

namespace {

using Kind = NiloParameter::Kind;

ShotLook currentLook(const Shot& shot) {
    return shot.effectiveLook().value_or(ShotLook{});
}

bool isNone(const QString& wallpaper) {
    return wallpaper.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0;
}

// The look a shot gets when it gains a backdrop: some room, rounded corners and a shadow.
void addBackdropRoom(ShotLook& look, const ShotLook& from) {
    look.cornerRadius = std::max(0.018, from.cornerRadius);
    look.shadow = std::max(0.45, from.shadow);
}

QStringList sizeOptions(bool withAuto) {
    QStringList options;
    for (const ShotSize size : enumCases<ShotSize>())
        if (withAuto || size != ShotSize::automatic) options << enumText(size);
    return options;
}

} // namespace

// ---- set_look ---------------------------------------------------------------------------------

QString SetShotLookTool::summary() {
    static const QString text = [] {
        QStringList presets;
        for (const NamedBackground& preset : Background::presets())
            presets << preset.name;
        return QStringLiteral("Change what surrounds the shot: a wallpaper or background by name (") +
               Wallpaper::catalogueSummary() + QStringLiteral(", a preset like ") +
               presets.join(QStringLiteral(", ")) +
               QStringLiteral(
                   ", or none), padding (0–0.4), a frame (window, macBook, browser, none) and shadow (0–1).");
    }();
    return text;
}

const std::vector<NiloParameter>& SetShotLookTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("wallpaper"), Kind::text(), false,
         QStringLiteral("A wallpaper or background name, or none")},
        {QStringLiteral("padding"), Kind::number(0, 0.4), false,
         QStringLiteral("Room round the shot, a fraction of the shorter side")},
        {QStringLiteral("frame"), Kind::choice(choiceOptions<ShotFrame>()), false,
         QStringLiteral("window, macBook, browser or none")},
        {QStringLiteral("shadow"), Kind::number(0, 1), false, QStringLiteral("Shadow strength")},
    };
    return list;
}

SetShotLookTool::SetShotLookTool(const NiloArguments& arguments)
    : wallpaper_(arguments.text(QStringLiteral("wallpaper"))),
      padding_(arguments.number(QStringLiteral("padding"))),
      frame_(arguments.choice<ShotFrame>(QStringLiteral("frame"))),
      shadow_(arguments.number(QStringLiteral("shadow"))) {
    if (wallpaper_ && !isNone(*wallpaper_) && !NiloTools::background(*wallpaper_))
        throw NiloToolError::badArgument(
            NiloL10n::text("There's no wallpaper called “%1”.").arg(*wallpaper_));
    if (!wallpaper_ && !padding_ && !frame_ && !shadow_)
        throw NiloToolError::badArgument(
            NiloL10n::text("set_look needs a wallpaper, padding, frame or shadow."));
}

QString SetShotLookTool::title() const {
    QStringList parts;
    if (wallpaper_) {
        if (isNone(*wallpaper_)) {
            parts << NiloL10n::text("no background");
        } else {
            const auto found = NiloTools::background(*wallpaper_);
            parts
                << NiloL10n::text("the %1 wallpaper").arg(NiloL10n::term(found ? found->name : *wallpaper_));
        }
    }
    if (frame_) {
        if (*frame_ == ShotFrame::none) {
            parts << NiloL10n::text("no frame");
        } else {
            const QString frame = NiloL10n::shotFrameName(*frame_);
            parts << NiloL10n::text("a %1 frame")
                         .arg(*frame_ == ShotFrame::macBook ? frame : NiloL10n::inSentence(frame));
        }
    }
    if (padding_) parts << NiloL10n::text("%1% padding").arg(QString::number(std::llround(*padding_ * 100)));
    if (shadow_) parts << (*shadow_ == 0 ? NiloL10n::text("no shadow") : NiloL10n::text("a shadow"));
    return NiloL10n::text("Use %1").arg(NiloL10n::andList(parts));
}

ShotNiloStepResult SetShotLookTool::run(ShotNiloWork& work, const ShotNiloContext&) const {
    const ShotLook current = currentLook(work.shot);
    ShotLook look = current;
    if (wallpaper_) {
        look.background =
            isNone(*wallpaper_) ? Background::none() : NiloTools::background(*wallpaper_)->background;
        // A first backdrop brings room round the shot, unless the step sets the room itself.
        if (!(look.background == Background::none()) && current.background == Background::none() &&
            current.padding == 0 && !padding_) {
            look.padding = 0.07;
            addBackdropRoom(look, current);
        }
    }
    if (padding_) look.padding = *padding_;
    if (frame_) look.frame = *frame_;
    if (shadow_) look.shadow = *shadow_;
    if (look == current)
        throw NiloToolError::nothingToDo(NiloL10n::text("The shot already looks like that."));
    work.shot.look = look;
    return ShotNiloStepResult::changed(title() + NiloL10n::fullStop());
}

// ---- copy_look_from ---------------------------------------------------------------------------

QString CopyLookFromTool::summary() {
    return QStringLiteral(
        "Use the look of a video (its wallpaper, padding, corners, shadow, frame and 3D angle) so the shot "
        "matches it: the one named, else the video the shot came from or the most recent.");
}

const std::vector<NiloParameter>& CopyLookFromTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("project"), Kind::text(), false,
         QStringLiteral("The video's name; default the shot's own video or the most recent")},
    };
    return list;
}

CopyLookFromTool::CopyLookFromTool(const NiloArguments& arguments)
    : project_(arguments.text(QStringLiteral("project"))) {}

QString CopyLookFromTool::title() const {
    if (project_) return NiloL10n::text("Match the look of “%1”").arg(*project_);
    return NiloL10n::text("Match your video's look");
}

ShotNiloStepResult CopyLookFromTool::run(ShotNiloWork& work, const ShotNiloContext& context) const {
    const ShotLookSource* source = nullptr;
    if (project_) {
        const QString wanted = project_->toLower();
        for (const ShotLookSource& look : context.looks)
            if (!source && look.name.toLower() == wanted) source = &look;
        for (const ShotLookSource& look : context.looks)
            if (!source && look.name.toLower().contains(wanted)) source = &look;
    } else if (!context.looks.empty()) {
        source = &context.looks.front();
    }
    if (!source) {
        if (project_)
            throw NiloToolError::unavailable(NiloL10n::text("There's no video called “%1”.").arg(*project_));
        throw NiloToolError::unavailable(NiloL10n::text("There's no video to copy a look from yet."));
    }
    const std::optional<ShotLook> current = work.shot.effectiveLook();
    ShotLook look = source->look;
    look.size = current ? current->size : ShotSize::automatic;
    look.watermark = current ? current->watermark : std::nullopt;
    const std::optional<ZoomAngle>& angle = source->angle;
    if (angle && angle->position != AnglePosition::flat && !(angle->depth < 0.001)) {
        const bool reflection = current && current->tilt && current->tilt->reflection;
        look.tilt =
            ShotTilt(angle->position, std::isfinite(angle->depth) ? angle->depth : ShotTilt::kDefaultDepth, 0,
                     reflection, true);
    } else {
        look.tilt = current ? current->tilt : std::nullopt;
    }
    if (work.shot.look == look)
        throw NiloToolError::nothingToDo(
            NiloL10n::text("It already has the look of “%1”.").arg(source->name));
    work.shot.look = look;
    return ShotNiloStepResult::changed(NiloL10n::text("Uses the look of “%1”.").arg(source->name));
}

// ---- set_size ---------------------------------------------------------------------------------

QString SetShotSizeTool::summary() {
    return QStringLiteral(
        "Give the exported image a shape: auto (the shot plus padding), 16:9 (social, slides), 1:1 "
        "(square), 4:5 (feed) or 9:16 (stories).");
}

const std::vector<NiloParameter>& SetShotSizeTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("aspect"), Kind::choice(sizeOptions(true)), true,
         QStringLiteral("auto, 16:9, 1:1, 4:5 or 9:16")},
    };
    return list;
}

SetShotSizeTool::SetShotSizeTool(const NiloArguments& arguments)
    : size_(arguments.choice<ShotSize>(QStringLiteral("aspect")).value_or(ShotSize::automatic)) {}

QString SetShotSizeTool::title() const {
    if (size_ == ShotSize::automatic) return NiloL10n::text("Fit the image to the shot");
    return NiloL10n::text("Make it %1").arg(enumText(size_));
}

QSize SetShotSizeTool::outputSize(const Shot& shot, const ShotPixelSize& pixelSize) {
    const double s = pointScale(shot);
    const NRect area = visibleArea(shot);
    double w = pixelSize.width * area.width / s, h = pixelSize.height * area.height / s;
    const std::optional<ShotLook> look = shot.effectiveLook();
    const double p = !look || look->background == Background::none() ? 0 : std::min(0.4, look->padding);
    const double grown = 2 * std::min(w, h) * p / std::max(0.2, 1 - 2 * p);
    w += grown;
    h += grown;
    if (const auto aspect = look ? shotSizeAspect(look->size) : std::nullopt) {
        if (w / h < *aspect)
            w = h * *aspect;
        else
            h = w / *aspect;
    }
    return {static_cast<int>(std::llround(w)), static_cast<int>(std::llround(h))};
}

ShotNiloStepResult SetShotSizeTool::run(ShotNiloWork& work, const ShotNiloContext& context) const {
    ShotLook look = currentLook(work.shot);
    if (look.size == size_)
        throw NiloToolError::nothingToDo(NiloL10n::text("It's %1 already.").arg(NiloL10n::aspectName(size_)));
    look.size = size_;
    work.shot.look = look;
    const QSize points = outputSize(work.shot, context.pixelSize);
    return ShotNiloStepResult::changed(NiloL10n::text("Makes the image %1 (%2 × %3 pt).")
                                           .arg(NiloL10n::aspectName(size_), QString::number(points.width()),
                                                QString::number(points.height())));
}

// ---- crop_to_element --------------------------------------------------------------------------

QString CropToElementTool::summary() {
    return QStringLiteral(
        "Crop the shot round a button or element named by its text, with some room round it.");
}

const std::vector<NiloParameter>& CropToElementTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("target"), Kind::text(), true, QStringLiteral("The element's text")},
        {QStringLiteral("padding"), Kind::number(0, 600), false,
         QStringLiteral("Room round it in points; default 60")},
    };
    return list;
}

CropToElementTool::CropToElementTool(const NiloArguments& arguments)
    : target_(textArgument(arguments, "target")),
      padding_(arguments.number(QStringLiteral("padding")).value_or(60)) {}

QString CropToElementTool::title() const {
    return NiloL10n::text("Crop to %1").arg(NiloTools::cleanTarget(target_));
}

std::optional<ShotNiloService> CropToElementTool::neededService(const ShotNiloContext& context) const {
    return needsText(context);
}

ShotNiloStepResult CropToElementTool::run(ShotNiloWork& work, const ShotNiloContext& context) const {
    // The whole image is searched, so that a crop can move to an element outside the current one.
    const auto found = ShotElementFinder::find(target_, textLines(context), NRect::unit);
    if (!found)
        throw NiloToolError::nothingToDo(
            NiloL10n::text("“%1” isn't on this shot.").arg(NiloTools::cleanTarget(target_)));
    const NRect& e = found->rect;
    const double room = pointScale(work.shot) * padding_;
    const double gx = room / context.pixelSize.width, gy = room / context.pixelSize.height;
    const auto clampUnit = [](double v) { return v > 0 ? std::min(v, 1.0) : 0.0; };
    const double x0 = clampUnit(e.x - gx), y0 = clampUnit(e.y - gy);
    const double w = std::min(e.width + 2 * gx, 1 - x0), h = std::min(e.height + 2 * gy, 1 - y0);
    const NRect rect = NRect{x0, y0, w, h}.clampedCrop();
    if (work.shot.crop && work.shot.crop->rect == rect && work.shot.crop->unknownKeys.isEmpty())
        throw NiloToolError::nothingToDo(NiloL10n::text("It's cropped to that already."));
    work.shot.crop = ShotCrop(rect);
    return ShotNiloStepResult::changed(
        NiloL10n::text("Crops to “%1” with %2 pt round it.")
            .arg(found->label, QString::number(static_cast<qint64>(padding_))));
}

// ---- copy_text --------------------------------------------------------------------------------

QString CopyTextTool::summary() {
    return QStringLiteral("Copy all the text on the shot (inside its crop) to the clipboard, line by line.");
}

const std::vector<NiloParameter>& CopyTextTool::parameters() {
    return noParameters();
}

QString CopyTextTool::title() const {
    return NiloL10n::text("Copy all the text");
}

std::optional<ShotNiloService> CopyTextTool::neededService(const ShotNiloContext& context) const {
    return needsText(context);
}

ShotNiloStepResult CopyTextTool::run(ShotNiloWork& work, const ShotNiloContext& context) const {
    const NRect area = visibleArea(work.shot);
    QStringList lines;
    for (const ShotTextLine& line : textLines(context))
        if (ShotElementFinder::contains(area, line.rect.center())) lines << line.text;
    const QString text = lines.join(u'\n').trimmed();
    if (text.isEmpty()) throw NiloToolError::nothingToDo(NiloL10n::text("There's no text on this shot."));
    work.copiedText = text;
    static const QRegularExpression whitespace(QStringLiteral(R"(\s+)"));
    const auto words = text.split(whitespace, Qt::SkipEmptyParts).size();
    const QString linesPart = NiloL10n::counted("%n lines", static_cast<qint64>(lines.size()));
    return ShotNiloStepResult::changed(
        NiloL10n::counted("Copies %n words (%1) as text.", static_cast<qint64>(words)).arg(linesPart));
}

// ---- make_slides ------------------------------------------------------------------------------

QString MakeSlidesTool::summary() {
    return QStringLiteral(
        "Split a tall (or wide) shot into several new shots of the same look, each in a shape: 1:1, 4:5, "
        "16:9 or 9:16. The shot itself doesn't change.");
}

const std::vector<NiloParameter>& MakeSlidesTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("count"), Kind::number(2, 10), true, QStringLiteral("How many images, 2 to 10")},
        {QStringLiteral("aspect"), Kind::choice(sizeOptions(false)), false,
         QStringLiteral("1:1, 4:5, 16:9 or 9:16; default 1:1")},
    };
    return list;
}

MakeSlidesTool::MakeSlidesTool(const NiloArguments& arguments)
    : count_(static_cast<int>(
          std::lround(std::clamp(arguments.number(QStringLiteral("count")).value_or(3), 2.0, 10.0)))),
      size_(arguments.choice<ShotSize>(QStringLiteral("aspect")).value_or(ShotSize::r1x1)) {}

QString MakeSlidesTool::title() const {
    if (size_ == ShotSize::r1x1)
        return NiloL10n::counted("Make %n square images from it", count_);
    return NiloL10n::counted("Make %n %1 images from it", count_).arg(enumText(size_));
}

ShotNiloStepResult MakeSlidesTool::run(ShotNiloWork& work, const ShotNiloContext& context) const {
    const Shot& shot = work.shot;
    ShotLook look = currentLook(shot);
    if (look.background == Background::none()) {
        const ShotLook bare = look;
        look.background = Background::wallpaper(Wallpaper::all().front().id);
        look.padding = std::max(0.07, bare.padding);
        addBackdropRoom(look, bare);
    }
    look.size = size_;

    const NRect area = visibleArea(shot);
    const bool downward = context.pixelSize.height * area.height >= context.pixelSize.width * area.width;
    const int n = count_;
    std::vector<Shot> slides;
    for (int i = 0; i < n; ++i) {
        const double from = static_cast<double>(i) / n, part = 1.0 / n;
        const NRect slice = downward
                                ? NRect{area.x, area.y + from * area.height, area.width, area.height * part}
                                : NRect{area.x + from * area.width, area.y, area.width * part, area.height};
        Shot slide = shot;
        slide.id = newId();
        slide.title =
            NiloL10n::text("%1 · %2 of %3").arg(shot.title, QString::number(i + 1), QString::number(n));
        slide.created = shot.created.addMSecs(i + 1);
        slide.crop = ShotCrop(slice.clampedCrop());
        slide.look = look;
        slide.pinned = false;
        slide.annotations.clear();
        for (const ShotAnnotation& mark : shot.annotations) {
            // Redactions and spotlights belong on every slide; other marks on the slice they sit in.
            const bool everywhere =
                mark.kind.isRedaction() || mark.kind == ShotAnnotation::Kind::Known::spotlight;
            const NPoint centre = mark.kind == ShotAnnotation::Kind::Known::arrow
                                      ? NPoint{(mark.from.x + mark.to.x) / 2, (mark.from.y + mark.to.y) / 2}
                                      : mark.rect.center();
            if (everywhere || ShotElementFinder::contains(slice, centre)) slide.annotations.push_back(mark);
        }
        slides.push_back(std::move(slide));
    }
    for (Shot& slide : slides)
        work.newShots.push_back(std::move(slide));
    const char* sentence =
        downward ? NiloL10n::marked("Makes %1 new %2 shots, top to bottom, each with the same look.")
                 : NiloL10n::marked("Makes %1 new %2 shots, left to right, each with the same look.");
    return ShotNiloStepResult::changed(
        NiloL10n::text(sentence).arg(QString::number(n), NiloL10n::aspectName(size_)));
}

} // namespace vistrel
