#pragma once

#include "VistrelCore/assistant/NiloContext.h"
#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloToolError.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/tools/NiloTools.h"

#include <gtest/gtest.h>

#include <QString>

#include <map>
#include <optional>

#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace vistrel::testing {

// Runs every test in the language given, English by default, and restores English after.
struct LanguageScope {
    explicit LanguageScope(const char* code = "en") { NiloL10n::setLanguage(QString::fromLatin1(code)); }
    ~LanguageScope() { NiloL10n::setLanguage(QStringLiteral("en")); }
};

inline ClickEvent clickAt(double t, const char* label = nullptr, MouseButton button = MouseButton::left) {
    ClickEvent click;
    click.t = t;
    click.x = 0.4;
    click.y = 0.3;
    click.button = button;
    if (label) {
        UIElementInfo element;
        element.label = QString::fromUtf8(label);
        element.frame = NRect{0.3, 0.2, 0.2, 0.1};
        click.element = element;
    }
    return click;
}

// A 60 s recording without edits.
inline Project fixtureProject(double duration = 60) {
    Project project;
    project.sourceDuration = duration;
    return project;
}

inline Transcript transcriptOf(std::initializer_list<std::tuple<const char*, double, double>> words) {
    Transcript transcript;
    transcript.language = QStringLiteral("en-US");
    for (const auto& [text, start, end] : words) transcript.words.emplace_back(QString::fromUtf8(text), start, end);
    return transcript;
}

// The outcome of one step the way the plan runner records it: the result, or the error's kind
// and text with the project put back.
struct Outcome {
    std::optional<NiloStepResult> result;
    std::optional<NiloToolError::Kind> error;
    QString text; // the summary or the error's description
};

inline Outcome runCall(const NiloCall& call, Project& project, const NiloContext& context) {
    const Project before = project;
    try {
        const auto tool = NiloTools::makeTool(call);
        NiloStepResult result = tool->run(project, context);
        return {result, std::nullopt, result.summary};
    } catch (const NiloToolError& error) {
        project = before;
        return {std::nullopt, error.kind(), error.description()};
    }
}

// The error of making the tool, or none when the call makes a tool.
inline std::optional<QString> makeError(const NiloCall& call) {
    try {
        NiloTools::makeTool(call);
        return std::nullopt;
    } catch (const NiloToolError& error) {
        return error.description();
    }
}

inline NiloCall call(const char* tool, std::map<QString, NiloValue> arguments = {}) {
    return NiloCall{QString::fromLatin1(tool), std::move(arguments)};
}

} // namespace vistrel::testing
