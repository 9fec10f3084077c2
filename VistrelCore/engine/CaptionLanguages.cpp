#include "VistrelCore/engine/CaptionLanguages.h"

#include <QRegularExpression>

namespace vistrel::CaptionLanguages {

const std::vector<Language>& all() {
    static const std::vector<Language> languages{
        {QStringLiteral("es"), QStringLiteral("Spanish")},
        {QStringLiteral("fr"), QStringLiteral("French")},
        {QStringLiteral("de"), QStringLiteral("German")},
        {QStringLiteral("pt-BR"), QStringLiteral("Portuguese (Brazil)")},
        {QStringLiteral("it"), QStringLiteral("Italian")},
        {QStringLiteral("nl"), QStringLiteral("Dutch")},
        {QStringLiteral("ja"), QStringLiteral("Japanese")},
        {QStringLiteral("ko"), QStringLiteral("Korean")},
        {QStringLiteral("zh-Hans"), QStringLiteral("Chinese (Simplified)")},
        {QStringLiteral("zh-Hant"), QStringLiteral("Chinese (Traditional)")},
        {QStringLiteral("hi"), QStringLiteral("Hindi")},
        {QStringLiteral("ar"), QStringLiteral("Arabic")},
        {QStringLiteral("ru"), QStringLiteral("Russian")},
        {QStringLiteral("tr"), QStringLiteral("Turkish")},
        {QStringLiteral("pl"), QStringLiteral("Polish")},
        {QStringLiteral("id"), QStringLiteral("Indonesian")},
        {QStringLiteral("vi"), QStringLiteral("Vietnamese")},
    };
    return languages;
}

Merged merge(const std::vector<Captions::SourceLine>& source, const std::vector<Answer>& answers) {
    std::vector<std::optional<QString>> texts(source.size());
    static const QRegularExpression wholeNumber(QStringLiteral("^[0-9]{1,9}$"));
    for (const Answer& answer : answers) {
        if (!answer.clientID || !wholeNumber.match(*answer.clientID).hasMatch()) continue;
        const qsizetype index = answer.clientID->toLongLong();
        if (index < qsizetype(source.size())) texts[size_t(index)] = answer.text;
    }
    Merged merged;
    for (size_t i = 0; i < source.size(); ++i) {
        if (!texts[i]) ++merged.untranslated;
        merged.lines.push_back({source[i].range.start, source[i].range.end, texts[i].value_or(source[i].text)});
    }
    return merged;
}

} // namespace vistrel::CaptionLanguages
