#pragma once

#include "VistrelCore/assistant/NiloToolError.h"
#include "VistrelCore/shots/Shot.h"
#include "VistrelCore/shottools/ShotNiloTools.h"
#include "core/tools/ToolTestSupport.h"

#include <optional>

namespace vistrel::testing {

// A shot of the given pixel size and scale, without crop, look or marks.
inline Shot shotOf(int width = 2000, int height = 1000, double scale = 2) {
    Shot shot;
    shot.title = QStringLiteral("Settings");
    shot.created = QDateTime(QDate(2026, 5, 4), QTime(10, 0), QTimeZone::utc());
    shot.capture.scale = scale;
    shot.capture.pixelWidth = width;
    shot.capture.pixelHeight = height;
    return shot;
}

// A line whose words share its box in proportion to their lengths.
inline ShotTextLine lineOf(const char* text, NRect rect) {
    ShotTextLine line{QString::fromUtf8(text), rect, {}};
    double x = rect.x;
    for (const QString& word : line.text.split(u' ')) {
        const double width = rect.width * word.size() / line.text.size();
        line.words.push_back({word, {x, rect.y, width, rect.height}});
        x += width;
    }
    return line;
}

inline ShotPrivateItem itemOf(PIIDetector::Kind kind, const char* text, NRect rect) {
    return {kind, QString::fromUtf8(text), rect};
}

inline void expectNear(const NRect& a, const NRect& b, double tolerance = 1e-9) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.width, b.width, tolerance);
    EXPECT_NEAR(a.height, b.height, tolerance);
}

// One step run the way the preview runs it: the result, or the error with the work put back.
struct ShotOutcome {
    std::optional<ShotNiloStepResult> result;
    std::optional<NiloToolError::Kind> error;
    QString text; // the summary or the error's description
};

inline ShotOutcome runShotCall(const NiloCall& call, ShotNiloWork& work, const ShotNiloContext& context) {
    const ShotNiloWork before = work;
    try {
        const ShotNiloStepResult result = ShotNiloTools::tool(call)->run(work, context);
        return {result, std::nullopt, result.summary};
    } catch (const NiloToolError& error) {
        work = before;
        return {std::nullopt, error.kind(), error.description()};
    }
}

// The error of making the shot tool, or none.
inline std::optional<QString> shotMakeError(const NiloCall& call) {
    try {
        ShotNiloTools::tool(call);
        return std::nullopt;
    } catch (const NiloToolError& error) {
        return error.description();
    }
}

} // namespace vistrel::testing
