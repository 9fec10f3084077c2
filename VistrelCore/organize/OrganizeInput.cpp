#include "VistrelCore/organize/OrganizeInput.h"

namespace vistrel {

QString OrganizeInput::text() const {
    QStringList texts;
    texts.reserve(qsizetype(lines.size()));
    for (const OrganizeTextLine& line : lines)
        texts.append(line.text);
    return texts.join(u'\n');
}

std::optional<OrganizeInput::Kind> OrganizeInput::kindFromRawValue(const QString& text) {
    if (text == QLatin1String("shot")) return Kind::shot;
    if (text == QLatin1String("recording")) return Kind::recording;
    return std::nullopt;
}

QString OrganizeInput::rawValue(Kind kind) {
    return kind == Kind::shot ? QStringLiteral("shot") : QStringLiteral("recording");
}

} // namespace vistrel
