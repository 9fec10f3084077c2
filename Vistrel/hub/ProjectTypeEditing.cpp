#include "Vistrel/hub/ProjectTypeEditing.h"

#include "VistrelCore/project/RGBAColor.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <algorithm>
#include <cmath>

namespace vistrel::ProjectTypeEditing {

QString ratioLabel(ProjectType::Output output) { return enumText(output); }

ProjectType::Output mainFormat(const ProjectType& type) {
    return type.outputs.empty() ? ProjectType::Output::landscape : type.outputs.front();
}

void setMainFormat(ProjectType& type, ProjectType::Output output) {
    std::vector<ProjectType::Output> outputs{output};
    for (size_t i = 1; i < type.outputs.size(); ++i)
        if (type.outputs[i] != output) outputs.push_back(type.outputs[i]);
    type.outputs = outputs;
}

std::vector<ProjectType::Output> extraFormats(const ProjectType& type) {
    std::vector<ProjectType::Output> extras;
    for (const ProjectType::Output output : ProjectType::kAllOutputs)
        if (type.outputs.empty() || output != type.outputs.front()) extras.push_back(output);
    return extras;
}

bool isExtra(const ProjectType& type, ProjectType::Output output) {
    return type.outputs.size() > 1 && std::find(type.outputs.begin() + 1, type.outputs.end(), output) != type.outputs.end();
}

void setExtra(ProjectType& type, ProjectType::Output output, bool on) {
    std::vector<ProjectType::Output> outputs{mainFormat(type)};
    for (size_t i = 1; i < type.outputs.size(); ++i)
        if (type.outputs[i] != output) outputs.push_back(type.outputs[i]);
    if (on && output != outputs.front()) outputs.push_back(output);
    type.outputs = outputs;
}

QColor color(const ProjectType& type, int index) {
    const QString hex = index >= 0 && index < type.colors.size() ? type.colors[index] : QString::fromLatin1(kFallbackColor);
    const RGBAColor rgba = RGBAColor::parse(hex);
    return QColor::fromRgbF(float(rgba.r), float(rgba.g), float(rgba.b), float(rgba.a));
}

void setColor(ProjectType& type, const QColor& color, int index) {
    if (index < 0 || index > 1 || !color.isValid()) return;
    while (type.colors.size() < 2)
        type.colors.append(QString::fromLatin1(kFallbackColor));
    const QColor rgb = color.toRgb();
    type.colors[index] = RGBAColor{rgb.redF(), rgb.greenF(), rgb.blueF(), 1}.hexString();
}

QStringList builtInSymbols() {
    return {QStringLiteral("video"),     QStringLiteral("sparkles.rectangle.stack"), QStringLiteral("graduationcap"),
            QStringLiteral("iphone"),    QStringLiteral("ladybug"),                  QStringLiteral("person.wave.2"),
            QStringLiteral("hand.wave"), QStringLiteral("megaphone"),                QStringLiteral("doc.text"),
            QStringLiteral("lightbulb"), QStringLiteral("star"),                     QStringLiteral("bolt"),
            QStringLiteral("chart.bar"), QStringLiteral("paintbrush"),               QStringLiteral("gamecontroller"),
            QStringLiteral("cart")};
}

QStringList symbolChoices(const ProjectType& type) {
    QStringList choices = builtInSymbols();
    if (!type.symbol.isEmpty() && !choices.contains(type.symbol)) choices.append(type.symbol);
    choices.sort();
    return choices;
}

double steppedLimit(double seconds) {
    if (!std::isfinite(seconds)) return kLimitOnSeconds;
    const double stepped = std::round(seconds / kLimitStepSeconds) * kLimitStepSeconds;
    return std::clamp(stepped, kLimitMinSeconds, kLimitMaxSeconds);
}

} // namespace vistrel::ProjectTypeEditing
