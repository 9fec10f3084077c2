#include "VistrelCore/assistant/NiloParameter.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloTime.h"
#include "VistrelCore/assistant/NiloToolError.h"

#include <cmath>

namespace vistrel {

namespace {

QString trimmedOf(QString text, const QString& characters) {
    while (!text.isEmpty() && characters.contains(text.front())) text.remove(0, 1);
    while (!text.isEmpty() && characters.contains(text.back())) text.chop(1);
    return text;
}

// Lower case, letters, digits and ":" only: "Side by side" and "side-by-side" both give "sidebyside".
QString choiceKey(const QString& text) {
    QString key;
    for (const QChar c : text.toLower())
        if (c.isLetterOrNumber() || c == QLatin1Char(':')) key.append(c);
    return key;
}

std::optional<double> strictNumber(const QString& text) {
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace()) return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

NiloValue NiloParameter::value(const NiloValue& raw, const QString& tool) const {
    const QString shown = raw.description();
    const auto refusal = [&] {
        return NiloToolError::badArgument(NiloL10n::text("“%1” of %2 can't be “%3”.").arg(name, tool, shown));
    };
    const auto outOfRange = [&] {
        return NiloToolError::badArgument(NiloL10n::text("“%1” of %2 must be from %3 to %4 (got “%5”).")
                                              .arg(name, tool, NiloL10n::decimal(kind.lower),
                                                   NiloL10n::decimal(kind.upper), shown));
    };
    switch (kind.type) {
    case Kind::Type::number: {
        std::optional<double> number = raw.number();
        if (const auto text = raw.text())
            number = strictNumber(trimmedOf(trimmedOf(*text, QStringLiteral(" \t")), QStringLiteral("x×%")));
        if (number && std::isfinite(*number) && kind.lower <= *number && *number <= kind.upper) return *number;
        throw outOfRange();
    }
    case Kind::Type::choice: {
        const auto text = raw.text();
        if (!text) throw refusal();
        const QString key = choiceKey(*text);
        for (const QString& option : kind.options)
            if (choiceKey(option) == key) return option;
        throw NiloToolError::badArgument(NiloL10n::text("“%1” of %2 must be one of %3 (got “%4”).")
                                             .arg(name, tool, kind.options.join(QStringLiteral(", ")), *text));
    }
    case Kind::Type::time:
    case Kind::Type::seconds: {
        std::optional<double> seconds = raw.number();
        if (const auto text = raw.text()) seconds = NiloTime::seconds(*text);
        if (seconds && std::isfinite(*seconds) && *seconds >= 0 && *seconds <= maxSeconds) return *seconds;
        throw refusal();
    }
    case Kind::Type::text: {
        const auto text = raw.text();
        if (!text || trimmedOf(*text, QStringLiteral(" \t")).isEmpty()) throw refusal();
        return text->trimmed();
    }
    case Kind::Type::flag: {
        if (const auto flag = raw.flag()) return *flag;
        if (const auto number = raw.number()) return *number != 0;
        const QString lower = raw.text()->toLower();
        for (const char* yes : {"true", "yes", "on", "1"})
            if (lower == QLatin1String(yes)) return true;
        for (const char* no : {"false", "no", "off", "0"})
            if (lower == QLatin1String(no)) return false;
        throw refusal();
    }
    }
    throw refusal();
}

} // namespace vistrel
