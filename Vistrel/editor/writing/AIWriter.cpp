#include "Vistrel/editor/writing/AIWriter.h"

#include "Vistrel/platform/LanguageModel.h"

#include "VistrelCore/guides/MetaGenerator.h"
#include "VistrelCore/project/Project.h"

#include <algorithm>

namespace vistrel::AIWriter {
namespace {

constexpr int summarySteps = 25;
constexpr int summaryNarrationLimit = 4000;
constexpr int stepsPerPrompt = 20;
constexpr int narrationLimit = 1500;
constexpr int bulletLimit = 3000;
// Caps on what an answer may add, in characters as the user sees them.
constexpr qsizetype titleCharacters = 120;
constexpr qsizetype descriptionCharacters = 2000;
constexpr qsizetype itemCharacters = 300;
constexpr qsizetype scriptCharacters = 20000;
// Writing takes longer than planning: a local model rewords twenty steps in well under this.
constexpr std::chrono::seconds writingTimeout{60};

const QString guidePrompt = QStringLiteral(
    "These are steps from a how-to guide generated from clicks. Rewrite each as a short, clear instruction in the "
    "imperative. Keep UI labels wrapped in **double asterisks**. Keep exactly the same number of lines, in the form "
    "\"N. Instruction\".\n\nSteps:\n");
const QString titlePrompt = QStringLiteral(
    "Write a clear, specific video title of at most 70 characters for this walkthrough. Reply with the title only.\n\n");
const QString descriptionPrompt = QStringLiteral(
    "Write a 2-sentence description of this walkthrough for a video page. Plain text, no hashtags.\n\n");
const QString chaptersPrompt = QStringLiteral(
    "Rename each chapter of this walkthrough with a short title (2\u20136 words). Keep the same number of lines, one per "
    "line, in the form \"N. Title\".\n\nChapters:\n");
const QString scriptPrompt = QStringLiteral(
    "Turn these bullet points into a natural script to read aloud while recording a screen walkthrough. Write in the "
    "first person, in short spoken sentences, one paragraph per bullet, with a blank line between paragraphs. Keep "
    "product names and UI labels exactly as written. Reply with the script only, no headings or bullets.\n\n"
    "Bullet points:\n");

bool isWholeNumber(QStringView text) {
    text = text.trimmed();
    if (text.startsWith(u'+') || text.startsWith(u'-')) text = text.mid(1);
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

LanguageModel::Request writingRequest(const QString& prompt) {
    LanguageModel::Request request;
    request.instructions = instructions();
    request.prompt = prompt;
    request.timeout = writingTimeout;
    return request;
}

} // namespace

QString instructions() {
    return QStringLiteral("You help write concise documentation for software walkthrough videos.");
}

QString cleaned(const QString& answer, OutsideText::Options options) {
    static const QString quotes = QStringLiteral("\"\u201C\u201D");
    const QString text = OutsideText::clean(answer, options);
    qsizetype start = 0, end = text.size();
    while (start < end && quotes.contains(text[start])) ++start;
    while (end > start && quotes.contains(text[end - 1])) --end;
    return text.mid(start, end - start);
}

QStringList numberedItems(const QString& answer, bool numbered) {
    QStringList items;
    for (const QString& line : answer.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype dot = line.indexOf(u'.');
        // One split at the first full stop; an empty piece before it does not count.
        if (dot <= 0 || dot == line.size() - 1) continue;
        const QString first = line.left(dot);
        if (numbered && !isWholeNumber(first)) continue;
        items.append(cleaned(line.mid(dot + 1), {.maxCharacters = itemCharacters}));
    }
    return items;
}

std::optional<QString> generate(const QString& prompt, LanguageModel* model) {
    if (!model) return std::nullopt;
    const LanguageModel::Reply reply = model->respond(writingRequest(prompt));
    if (reply.kind != LanguageModel::Reply::Kind::answer) return std::nullopt;
    return reply.text;
}

QString summary(const Project& project) {
    QStringList actions;
    if (project.guide)
        for (std::size_t i = 0; i < project.guide->steps.size() && i < summarySteps; ++i)
            actions.append(QStringLiteral("- ") + QString(project.guide->steps[i].title).remove(QStringLiteral("**")));
    const QString narration = project.transcript ? project.transcript->text().left(summaryNarrationLimit) : QString();
    return QStringLiteral("Screen recording of a software walkthrough.\nActions performed:\n") +
           (actions.isEmpty() ? QStringLiteral("(none recorded)") : actions.join(u'\n')) + QStringLiteral("\nNarration:\n") +
           (narration.isEmpty() ? QStringLiteral("(no narration)") : narration);
}

std::vector<Chapter> retitled(const std::vector<Chapter>& chapters, const QStringList& titles) {
    std::vector<Chapter> renamed;
    for (std::size_t i = 0; i < chapters.size() && i < static_cast<std::size_t>(titles.size()); ++i)
        renamed.emplace_back(chapters[i].start, titles[static_cast<qsizetype>(i)]);
    return renamed;
}

VideoMeta meta(const Project& project, const InputLog& log, LanguageModel* model) {
    VideoMeta meta;
    meta.title = MetaGenerator::title(log, project.transcript, project.name, project.capture.documentTitle);
    meta.description = MetaGenerator::description(project.transcript, project.guide);
    meta.chapters = MetaGenerator::meta(log, project.transcript, project.guide, project.sourceDuration);
    if (!model || !model->available()) return meta;
    const QString about = summary(project);
    // An empty answer would leave the video untitled: the built-in text is better than none.
    const OutsideText::Options titleText{.maxCharacters = titleCharacters};
    const OutsideText::Options descriptionText{.lines = OutsideText::Lines::paragraphs,
                                               .maxCharacters = descriptionCharacters};
    if (const std::optional<QString> title = generate(titlePrompt + about, model);
        title && !cleaned(*title, titleText).isEmpty())
        meta.title = cleaned(*title, titleText);
    if (const std::optional<QString> text = generate(descriptionPrompt + about, model);
        text && !cleaned(*text, descriptionText).isEmpty())
        meta.description = cleaned(*text, descriptionText);
    if (meta.chapters.empty()) return meta;
    QStringList lines;
    for (std::size_t i = 0; i < meta.chapters.size(); ++i)
        lines.append(QString::number(i + 1) + QStringLiteral(". ") + meta.chapters[i].title);
    if (const std::optional<QString> answer =
            generate(chaptersPrompt + lines.join(u'\n') + QStringLiteral("\n\n") + about, model)) {
        const QStringList titles = numberedItems(*answer, false);
        if (titles.size() == static_cast<qsizetype>(meta.chapters.size())) meta.chapters = retitled(meta.chapters, titles);
    }
    return meta;
}

Polished polish(Guide guide, const std::optional<Transcript>& transcript, LanguageModel* model,
                const std::function<bool()>& cancelled) {
    const int count = static_cast<int>(guide.steps.size());
    if (count == 0) return {std::move(guide), 0};
    if (!model || !model->available()) return {std::move(guide), count};
    const QString narration = transcript ? transcript->text().left(narrationLimit) : QString();
    int kept = 0;
    for (int first = 0; first < count; first += stepsPerPrompt) {
        const int size = std::min(stepsPerPrompt, count - first);
        if (cancelled && cancelled()) {
            kept += count - first;
            break;
        }
        QStringList lines;
        for (int i = 0; i < size; ++i)
            lines.append(QString::number(i + 1) + QStringLiteral(". ") + guide.steps[first + i].title);
        const std::optional<QString> answer =
            generate(guidePrompt + lines.join(u'\n') + QStringLiteral("\n\nNarration for context:\n") +
                         (narration.isEmpty() ? QStringLiteral("(none)") : narration),
                     model);
        const QStringList items = answer ? numberedItems(*answer, true) : QStringList();
        if (items.size() != size || std::any_of(items.begin(), items.end(), [](const QString& item) { return item.isEmpty(); })) {
            kept += size;
            continue;
        }
        for (int i = 0; i < size; ++i) guide.steps[first + i].title = items[i];
    }
    return {std::move(guide), kept};
}

std::optional<QString> script(const QString& bullets, LanguageModel* model) {
    if (!model || !model->available()) return std::nullopt;
    const std::optional<QString> answer = generate(scriptPrompt + bullets.left(bulletLimit), model);
    if (!answer) return std::nullopt;
    const QString text =
        cleaned(*answer, {.lines = OutsideText::Lines::paragraphs, .maxCharacters = scriptCharacters});
    if (text.isEmpty()) return std::nullopt;
    return text;
}

} // namespace vistrel::AIWriter
