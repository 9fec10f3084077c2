#include "VistrelCore/tools/CardTools.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloToolError.h"
#include "VistrelCore/guides/MetaGenerator.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/tools/NiloTools.h"

#include <cmath>

namespace vistrel {

namespace {

using Kind = NiloParameter::Kind;

double limited(double value, double upper) { return std::isfinite(value) ? std::min(std::max(1.0, value), upper) : 1.0; }

QString seconds(double value) { return NiloTools::durationText(value); }

// The system families by the open fonts the font map draws them with (packaged with the app).
QString fontName(const CardFont& font) {
    switch (font.kind()) {
    case CardFont::Kind::named: return font.name();
    case CardFont::Kind::sfPro: return QStringLiteral("Inter");
    case CardFont::Kind::newYork: return QStringLiteral("Noto Serif");
    case CardFont::Kind::sfMono: return QStringLiteral("DejaVu Sans Mono");
    }
    return {};
}

std::optional<CardRemoval> removalFromText(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    static constexpr std::array<std::pair<const char*, CardRemoval>, 4> cases = {{
        {"title", CardRemoval::title}, {"chapters", CardRemoval::chapters}, {"end", CardRemoval::end}, {"all", CardRemoval::all},
    }};
    for (const auto& [raw, which] : cases)
        if (*text == QLatin1String(raw)) return which;
    return std::nullopt;
}

} // namespace

void ensureCards(Project& project, const NiloContext& context) {
    if (project.cards) return;
    const BrandPreset kit = context.defaultBrandKit();
    VideoCards cards = VideoCards::defaults();
    cards.design = kit.cardDesign(context.logo(kit));
    cards.title.duration = limited(kit.introDuration, 10);
    cards.chapters.duration = limited(kit.chapterDuration, 8);
    cards.chapters.mode = kit.chapterMode;
    cards.end.duration = limited(kit.outroDuration, 15);
    cards.end.headline = kit.endHeadline;
    cards.end.subline = kit.endSubline;
    cards.end.handle = kit.endHandle;
    cards.end.showLogo = kit.endShowLogo;
    project.cards = cards;
}

// ---- apply_brand ------------------------------------------------------------------------------

QString ApplyBrandTool::summary() {
    return QStringLiteral("Apply a brand kit (the default one unless named): brand colours, typeface, logo and the style of "
                          "the title, chapter and end cards.");
}

const std::vector<NiloParameter>& ApplyBrandTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("name"), Kind::text(), false, QStringLiteral("The brand kit's name (default: the default kit)")},
    };
    return list;
}

ApplyBrandTool::ApplyBrandTool(const NiloArguments& arguments) : name_(arguments.text(QStringLiteral("name"))) {}

QString ApplyBrandTool::title() const {
    if (!name_) return NiloL10n::text("Apply your brand kit");
    return NiloL10n::text("Use the “%1” brand kit").arg(*name_);
}

NiloStepResult ApplyBrandTool::run(Project& project, const NiloContext& context) const {
    std::optional<BrandPreset> kit = name_ ? context.brandKit(*name_) : std::optional(context.defaultBrandKit());
    if (!kit) {
        QStringList names;
        for (const BrandPreset& each : context.brandKits()) names.append(each.name);
        throw NiloToolError::badArgument(
            NiloL10n::text("There's no brand kit called “%1”. Kits: %2.").arg(*name_, NiloL10n::andList(names)));
    }
    const Project before = project;
    const std::optional<QString> logo = context.logo(*kit);
    project.applyBrand(*kit, logo);
    if (project == before)
        throw NiloToolError::nothingToDo(NiloL10n::text("This video already uses the “%1” brand kit.").arg(kit->name));
    const QString style = NiloL10n::inSentence(NiloL10n::titleCardStyleName(kit->titleStyle));
    const QString sentence = logo ? NiloL10n::text("Uses your “%1” brand kit: colours, %2 type, %3 cards and the logo.")
                                  : NiloL10n::text("Uses your “%1” brand kit: colours, %2 type, %3 cards.");
    return NiloStepResult::changed(sentence.arg(kit->name, fontName(kit->font), style));
}

// ---- add_title_card ---------------------------------------------------------------------------

QString AddTitleCardTool::summary() {
    return QStringLiteral("Add a title card at the start (an intro): the video's title, or the text given, with an optional "
                          "subtitle. Adds a few seconds before the video.");
}

const std::vector<NiloParameter>& AddTitleCardTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("text"), Kind::text(), false, QStringLiteral("The title (default: the video's title)")},
        {QStringLiteral("subtitle"), Kind::text(), false, QStringLiteral("A line under the title")},
        {QStringLiteral("duration"), Kind::number(1, 10), false,
         QStringLiteral("Seconds (default the brand kit's intro length, 3)")},
    };
    return list;
}

AddTitleCardTool::AddTitleCardTool(const NiloArguments& arguments)
    : text_(arguments.text(QStringLiteral("text"))), subtitle_(arguments.text(QStringLiteral("subtitle"))),
      duration_(arguments.number(QStringLiteral("duration"))) {}

QString AddTitleCardTool::title() const {
    if (!text_) return NiloL10n::text("Add a title card");
    return NiloL10n::text("Add a title card: “%1”").arg(*text_);
}

NiloStepResult AddTitleCardTool::run(Project& project, const NiloContext& context) const {
    const Project before = project;
    ensureCards(project, context);
    project.editCards([&](VideoCards& cards) {
        cards.title.enabled = true;
        if (text_) cards.title.text = *text_;
        if (subtitle_) cards.title.subtitle = *subtitle_;
        if (duration_) cards.title.duration = *duration_;
    });
    if (project == before) {
        project = before;
        if (text_) throw NiloToolError::nothingToDo(NiloL10n::text("The title card already says “%1”.").arg(*text_));
        throw NiloToolError::nothingToDo(NiloL10n::text("The title card is already on."));
    }
    return NiloStepResult::changed(NiloL10n::text("Opens with a %1 title card: “%2”.")
                                       .arg(seconds(project.cards->title.duration), project.titleCardText()));
}

// ---- add_chapter_cards ------------------------------------------------------------------------

QString AddChapterCardsTool::summary() {
    return QStringLiteral("Add a card at the start of each chapter (scene), over the video or pausing it. Uses the video's "
                          "chapters, or makes them from the clicks and narration.");
}

const std::vector<NiloParameter>& AddChapterCardsTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("mode"), Kind::choice({QStringLiteral("overlay"), QStringLiteral("pause")}), false,
         QStringLiteral("overlay (over the playing video, default) or pause (the video waits)")},
        {QStringLiteral("duration"), Kind::number(1, 8), false, QStringLiteral("Seconds each card shows (default 2.5)")},
    };
    return list;
}

AddChapterCardsTool::AddChapterCardsTool(const NiloArguments& arguments)
    : mode_(arguments.choice<ChapterCardMode>(QStringLiteral("mode"))), duration_(arguments.number(QStringLiteral("duration"))) {}

QString AddChapterCardsTool::title() const {
    if (mode_ == ChapterCardMode::pause) return NiloL10n::text("Add chapter cards that pause the video");
    return NiloL10n::text("Add chapter cards");
}

NiloStepResult AddChapterCardsTool::run(Project& project, const NiloContext& context) const {
    const Project before = project;
    std::optional<qint64> found;
    if (project.meta.chapters.empty()) {
        if (context.meta && !context.meta->chapters.empty()) {
            project.meta.chapters = context.meta->chapters;
            found = static_cast<qint64>(project.meta.chapters.size());
        } else {
            const std::optional<Transcript>& transcript = project.transcript ? project.transcript : context.transcript;
            std::vector<Chapter> made =
                MetaGenerator::generate(context.log.clicks, transcript, project.guide, project.sourceDuration);
            if (made.size() >= 2) {
                project.meta.chapters = std::move(made);
                found = static_cast<qint64>(project.meta.chapters.size());
            }
        }
    }
    ensureCards(project, context);
    project.editCards([&](VideoCards& cards) {
        cards.chapters.enabled = true;
        if (mode_) cards.chapters.mode = *mode_;
        if (duration_) cards.chapters.duration = *duration_;
    });
    const auto count = static_cast<qint64>(project.chaptersWithCards().size());
    if (count == 0) {
        project = before;
        throw NiloToolError::nothingToDo(
            project.meta.chapters.empty()
                ? NiloL10n::text("This video has no chapters to show yet. Add scenes on the timeline, or ask me to write "
                                 "the title and scenes.")
                : NiloL10n::text("The only chapter starts the video, so there's nothing to put a card on."));
    }
    if (project == before) throw NiloToolError::nothingToDo(NiloL10n::text("The chapter cards are already on."));
    const ChapterCards& chapters = project.cards->chapters;
    const QString phrase =
        chapters.mode == ChapterCardMode::pause
            ? NiloL10n::counted("%n chapter cards, each pausing the video %1", count).arg(seconds(chapters.duration))
            : NiloL10n::counted("%n chapter cards, over the video for %1 each", count).arg(seconds(chapters.duration));
    if (found) return NiloStepResult::changed(NiloL10n::counted("Finds %n chapters and adds %1.", *found).arg(phrase));
    return NiloStepResult::changed(NiloL10n::text("Adds %1.").arg(phrase));
}

// ---- add_end_card -----------------------------------------------------------------------------

QString AddEndCardTool::summary() {
    return QStringLiteral("Add an end card (an outro) after the video: a headline, a line under it, a URL or @handle and "
                          "the logo.");
}

const std::vector<NiloParameter>& AddEndCardTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("headline"), Kind::text(), false,
         QStringLiteral("The big line (default the brand kit's, “Thanks for watching”)")},
        {QStringLiteral("subline"), Kind::text(), false, QStringLiteral("A line under it")},
        {QStringLiteral("handle"), Kind::text(), false, QStringLiteral("A web address or @handle")},
        {QStringLiteral("duration"), Kind::number(1, 15), false,
         QStringLiteral("Seconds (default the brand kit's outro length, 4)")},
    };
    return list;
}

AddEndCardTool::AddEndCardTool(const NiloArguments& arguments)
    : headline_(arguments.text(QStringLiteral("headline"))), subline_(arguments.text(QStringLiteral("subline"))),
      handle_(arguments.text(QStringLiteral("handle"))), duration_(arguments.number(QStringLiteral("duration"))) {}

QString AddEndCardTool::title() const { return NiloL10n::text("Add an end card"); }

NiloStepResult AddEndCardTool::run(Project& project, const NiloContext& context) const {
    const Project before = project;
    ensureCards(project, context);
    project.editCards([&](VideoCards& cards) {
        cards.end.enabled = true;
        if (headline_) cards.end.headline = *headline_;
        if (subline_) cards.end.subline = *subline_;
        if (handle_) cards.end.handle = *handle_;
        if (duration_) cards.end.duration = *duration_;
    });
    if (project == before) {
        project = before;
        if (headline_)
            throw NiloToolError::nothingToDo(NiloL10n::text("The end card already says “%1”.").arg(*headline_));
        throw NiloToolError::nothingToDo(NiloL10n::text("The end card is already on."));
    }
    const EndCard& end = project.cards->end;
    const QString headline = end.headline.isEmpty() ? NiloL10n::text("Thanks for watching") : end.headline;
    if (!end.handle.isEmpty())
        return NiloStepResult::changed(
            NiloL10n::text("Ends with a %1 card: “%2” and %3.").arg(seconds(end.duration), headline, end.handle));
    return NiloStepResult::changed(NiloL10n::text("Ends with a %1 card: “%2”.").arg(seconds(end.duration), headline));
}

// ---- remove_cards -----------------------------------------------------------------------------

QString RemoveCardsTool::summary() {
    return QStringLiteral("Take cards off: the title card, the chapter cards, the end card, or all of them.");
}

const std::vector<NiloParameter>& RemoveCardsTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("which"),
         Kind::choice({QStringLiteral("title"), QStringLiteral("chapters"), QStringLiteral("end"), QStringLiteral("all")}),
         false, QStringLiteral("title, chapters, end or all (default all)")},
    };
    return list;
}

RemoveCardsTool::RemoveCardsTool(const NiloArguments& arguments)
    : which_(removalFromText(arguments.text(QStringLiteral("which"))).value_or(CardRemoval::all)) {}

QString RemoveCardsTool::title() const {
    switch (which_) {
    case CardRemoval::title: return NiloL10n::text("Remove the title card");
    case CardRemoval::chapters: return NiloL10n::text("Remove the chapter cards");
    case CardRemoval::end: return NiloL10n::text("Remove the end card");
    case CardRemoval::all: break;
    }
    return NiloL10n::text("Remove the cards");
}

NiloStepResult RemoveCardsTool::run(Project& project, const NiloContext&) const {
    if (!project.cards) throw NiloToolError::nothingToDo(NiloL10n::text("This video has no cards."));
    const Project before = project;
    VideoCards cards = *project.cards;
    applyRemoval(which_, cards);
    project.cards = cards;
    if (project == before) throw NiloToolError::nothingToDo(NiloL10n::text("Those cards are already off."));
    return NiloStepResult::changed(title() + NiloL10n::fullStop());
}

} // namespace vistrel
