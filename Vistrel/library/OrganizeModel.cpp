#include "Vistrel/library/OrganizeModel.h"

#include "Vistrel/platform/LanguageModel.h"
#include "VistrelCore/organize/OrganizeHeuristics.h"
#include "VistrelCore/organize/OrganizeNames.h"
#include "VistrelCore/organize/OrganizeText.h"
#include "VistrelCore/privacy/PIIDetector.h"
#include "VistrelCore/support/OutsideText.h"

#include <QUrl>

#include <cmath>

namespace vistrel::OrganizeModel {
namespace {

constexpr int kScreenLines = 40;
constexpr int kTextLimit = 1500;
constexpr int kTitleLimit = 60;

// Every kind a text can show, but money and names, which make no title unsafe on their own.
const PIIDetector::Kinds& textKinds() {
    static const PIIDetector::Kinds kinds = [] {
        PIIDetector::Kinds all(PIIDetector::kAllKinds.begin(), PIIDetector::kAllKinds.end());
        all.erase(PIIDetector::Kind::money);
        all.erase(PIIDetector::Kind::name);
        return all;
    }();
    return kinds;
}

QStringList vocabulary() {
    QStringList tags;
    for (const OrganizeHeuristics::Topic& topic : OrganizeHeuristics::topicKeywords())
        tags << topic.tag;
    return tags;
}

// A web address says where, not who: its query and fragment may carry a token, so they go.
QString pageAddress(const QString& url) {
    QUrl parsed(url);
    if (!parsed.isValid()) return OrganizeText::redact(url);
    parsed.setQuery(QString());
    parsed.setFragment(QString());
    parsed.setUserInfo(QString());
    return OrganizeText::redact(parsed.toString());
}

bool isPrivate(const QString& text) {
    return !PIIDetector::findings(text, textKinds()).empty() || OrganizeText::redact(text) != text;
}

QString trimmedOf(const QString& text, QStringView characters) {
    qsizetype start = 0, end = text.size();
    while (start < end && characters.contains(text[start]))
        ++start;
    while (end > start && characters.contains(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

std::optional<QString> checkedTitle(const QString& raw) {
    const QString title = OrganizeText::clean(raw, kTitleLimit);
    if (title.size() < 3 || isPrivate(title) || OrganizeNames::isDefaultShotName(title)) return std::nullopt;
    return title;
}

std::optional<QString> checkedSummary(const QString& raw) {
    const QString summary = trimmedOf(OutsideText::clean(raw), u"\"\u201C\u201D");
    if (summary.size() < 12 || summary.size() > 400 || isPrivate(summary)) return std::nullopt;
    return summary;
}

} // namespace

const QString& instructions() {
    static const QString text = QStringLiteral("You name and summarise screenshots and screen recordings for "
                                               "the user's own library. Be brief and factual.");
    return text;
}

QString prompt(const OrganizeInput& input, bool wantsTitle) {
    QStringList lines;
    lines << (input.kind == OrganizeInput::Kind::shot ? QStringLiteral("Item: a screenshot")
                                                      : QStringLiteral("Item: a screen recording"));
    if (!input.appNames.isEmpty())
        lines << QStringLiteral("App: ") + input.appNames.mid(0, 3).join(QStringLiteral(", "));
    if (input.windowTitle && !input.windowTitle->isEmpty())
        lines << QStringLiteral("Window: ") + OrganizeText::redact(*input.windowTitle);
    if (input.url) lines << QStringLiteral("Web page: ") + pageAddress(*input.url);
    if (input.duration && std::isfinite(*input.duration))
        lines << QStringLiteral("Length: %1 seconds").arg(qint64(std::round(*input.duration)));
    if (!input.labels.empty()) {
        QStringList names;
        for (size_t i = 0; i < input.labels.size() && i < 4; ++i)
            names << input.labels[i].first;
        lines << QStringLiteral("Looks like: ") + names.join(QStringLiteral(", "));
    }
    QStringList screen;
    for (size_t i = 0; i < input.lines.size() && i < size_t(kScreenLines); ++i)
        screen << input.lines[i].text;
    if (const QString text = OrganizeText::redactedPrefix(screen.join(u'\n'), kTextLimit); !text.isEmpty())
        lines << QStringLiteral("Text on screen:\n") + text;
    if (input.transcript && !input.transcript->isEmpty())
        lines << QStringLiteral("Spoken:\n") + OrganizeText::redactedPrefix(*input.transcript, kTextLimit);
    if (!input.clickedLabels.isEmpty()) {
        QStringList clicked;
        for (const QString& label : input.clickedLabels)
            clicked << OrganizeText::redact(label);
        lines << QStringLiteral("Clicked: ") + clicked.join(QStringLiteral(", "));
    }

    QString request =
        QStringLiteral("Describe this item for a personal library. Never repeat email addresses, phone "
                       "numbers, card numbers, keys or passwords.\nAnswer in exactly this format:");
    if (wantsTitle)
        request += QStringLiteral("\nTitle: <a short descriptive name, 2 to 6 words, no quotes, no date>");
    request += QStringLiteral("\nSummary: <one or two short sentences saying what it shows>");
    request += QStringLiteral("\nTags: <up to 3 of: ") + vocabulary().join(QStringLiteral(", ")) +
               QStringLiteral("; or none>");
    return lines.join(u'\n') + QStringLiteral("\n\n") + request;
}

std::optional<Reply> parseReply(const QString& answer, bool wantsTitle) {
    const QStringList known = vocabulary();
    std::optional<QString> title, summary;
    QStringList tags;
    for (QString line : answer.split(u'\n', Qt::SkipEmptyParts)) {
        line = trimmedOf(line, u" \t\r").remove(QStringLiteral("**"));
        const QString lower = line.toLower();
        const auto rest = [&line](qsizetype prefix) { return trimmedOf(line.mid(prefix), u" \t"); };
        if (lower.startsWith(u"title:")) {
            if (wantsTitle) title = rest(6);
        } else if (lower.startsWith(u"summary:")) {
            summary = rest(8);
        } else if (lower.startsWith(u"tags:")) {
            tags.clear();
            for (const QString& piece : rest(5).split(u',', Qt::SkipEmptyParts)) {
                const QString word = piece.trimmed();
                if (word.isEmpty()) continue;
                const QString tag = word.left(1).toUpper() + word.mid(1).toLower();
                if (known.contains(tag)) tags << tag;
            }
        }
    }
    Reply reply;
    if (title) reply.title = checkedTitle(*title);
    if (summary) reply.summary = checkedSummary(*summary);
    if (!reply.title && !reply.summary) return std::nullopt;
    reply.tags = tags.mid(0, 3);
    return reply;
}

std::optional<Reply> ask(LanguageModel& model, const OrganizeInput& input, bool wantsTitle) {
    if (!model.available()) return std::nullopt;
    LanguageModel::Request request;
    request.instructions = instructions();
    request.prompt = prompt(input, wantsTitle);
    request.timeout = kTimeout;
    const LanguageModel::Reply answer = model.respond(request);
    if (answer.kind != LanguageModel::Reply::Kind::answer) return std::nullopt;
    return parseReply(answer.text, wantsTitle);
}

} // namespace vistrel::OrganizeModel
