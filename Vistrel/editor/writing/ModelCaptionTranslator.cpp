#include "Vistrel/editor/writing/ModelCaptionTranslator.h"

#include "Vistrel/editor/writing/AIWriter.h"
#include "Vistrel/platform/LanguageModel.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>

namespace vistrel {
namespace {

// The language's English name for the prompt ("en-US" is English); the code when Qt knows none.
QString languageName(const QString& code) {
    const CaptionLanguages::Language* known = nullptr;
    for (const CaptionLanguages::Language& language : CaptionLanguages::all())
        if (language.code == code) known = &language;
    if (known) return known->name;
    const QLocale locale(code);
    return locale.language() == QLocale::C ? code : QLocale::languageToString(locale.language());
}

// {"lines": [exactly `count` strings]}
QJsonObject linesSchema(qsizetype count) {
    return QJsonObject{
        {QStringLiteral("type"), QStringLiteral("object")},
        {QStringLiteral("properties"),
         QJsonObject{{QStringLiteral("lines"),
                      QJsonObject{{QStringLiteral("type"), QStringLiteral("array")},
                                  {QStringLiteral("items"),
                                   QJsonObject{{QStringLiteral("type"), QStringLiteral("string")}}},
                                  {QStringLiteral("minItems"), count},
                                  {QStringLiteral("maxItems"), count}}}}},
        {QStringLiteral("required"), QJsonArray{QStringLiteral("lines")}},
    };
}

// A caption line is one short line: longer answers are the model talking, not translating.
constexpr qsizetype kLineCharacters = 300;

} // namespace

ModelCaptionTranslator::ModelCaptionTranslator(std::shared_ptr<LanguageModel> model)
    : model_(std::move(model)) {}

std::optional<QString> ModelCaptionTranslator::unavailableReason() const {
    if (model_ && model_->available()) return std::nullopt;
    const QString needed = tr("Translating captions needs a language model server running on this computer: "
                              "start one, then check its address in Settings › Assistant.");
    const QString problem = model_ ? model_->models().problem : QString();
    return problem.isEmpty() ? needed : problem + u' ' + needed;
}

std::optional<QStringList> ModelCaptionTranslator::ask(const QString& source, const QString& target,
                                                       const QStringList& lines) const {
    QStringList numbered;
    for (qsizetype i = 0; i < lines.size(); ++i)
        numbered << QStringLiteral("%1. %2").arg(i + 1).arg(QString(lines[i]).replace(u'\n', u' '));
    LanguageModel::Request request;
    request.instructions = QStringLiteral(
        "You translate the captions of a video. Translate each numbered line on its own, keeping its "
        "meaning, tone "
        "and any names, numbers and keyboard keys. Never join, split, drop or add lines, and add no notes.");
    request.prompt =
        QStringLiteral("Translate these %1 caption lines from %2 into %3. Answer with JSON: "
                       "{\"lines\": [...]}, exactly %1 strings, the translation of line 1 first.\n\n%4")
            .arg(lines.size())
            .arg(languageName(source), languageName(target), numbered.join(u'\n'));
    request.schema = linesSchema(lines.size());
    request.temperature = 0.1;
    // A local model on an ordinary computer writes a few words a second.
    request.timeout = std::chrono::milliseconds(20'000 + 8'000 * lines.size());
    const LanguageModel::Reply reply = model_->respond(request);
    if (reply.kind == LanguageModel::Reply::Kind::none) throw UserFacingError(*unavailableReason());
    if (reply.kind != LanguageModel::Reply::Kind::answer) return std::nullopt;
    const QJsonArray answered =
        QJsonDocument::fromJson(reply.text.toUtf8()).object().value(QStringLiteral("lines")).toArray();
    if (answered.size() != lines.size()) return std::nullopt;
    QStringList texts;
    for (const QJsonValue& value : answered) {
        const QString raw = value.toString().trimmed();
        // A line break inside one line's answer is two lines where one was asked for.
        if (raw.isEmpty() || raw.contains(u'\n') || raw.size() > kLineCharacters) return std::nullopt;
        const QString text = AIWriter::cleaned(raw);
        if (text.trimmed().isEmpty()) return std::nullopt;
        texts << text;
    }
    return texts;
}

std::vector<CaptionLanguages::Answer>
ModelCaptionTranslator::translate(const QString& source, const QString& target,
                                  const std::vector<Request>& requests) {
    if (const std::optional<QString> reason = unavailableReason()) throw UserFacingError(*reason);
    std::vector<CaptionLanguages::Answer> answers;
    for (std::size_t first = 0; first < requests.size(); first += kLinesPerQuestion) {
        const std::size_t end = std::min(requests.size(), first + kLinesPerQuestion);
        QStringList lines;
        for (std::size_t i = first; i < end; ++i)
            lines << requests[i].text;
        if (const std::optional<QStringList> texts = ask(source, target, lines)) {
            for (std::size_t i = first; i < end; ++i)
                answers.push_back({requests[i].clientID, (*texts)[qsizetype(i - first)]});
            continue;
        }
        // Refused: each line on its own, so one bad line costs only itself.
        if (lines.size() > 1)
            for (std::size_t i = first; i < end; ++i)
                if (const std::optional<QStringList> text = ask(source, target, {requests[i].text}))
                    answers.push_back({requests[i].clientID, text->front()});
    }
    return answers;
}

} // namespace vistrel
