#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace vistrel {

// Reads the times a request names (0:10, 1:21.5, two minutes, the last 30 seconds, from 0:10 to
// 0:14) and writes times back as m:ss. All values are seconds.
namespace NiloTime {

inline constexpr double maxSeconds = 3'600'000;

struct Token {
    double value = 0;
    qsizetype start = 0; // UTF-16 positions in the searched text
    qsizetype end = 0;
    bool bare = false; // a plain number without unit or clock form
    bool operator==(const Token&) const = default;
};

// The fixed patterns, for checking that each compiles.
QStringList patterns();

// Every time-like piece of a lower-cased text, in position order.
std::vector<Token> tokens(const QString& text);
// A text that is a single time ("90", "at 1:21", "2 minutes"), else none.
std::optional<double> seconds(const QString& text);
// The range a request names within a video of `duration` seconds.
std::optional<std::pair<double, double>> range(const QString& request, double duration);
// The one moment a request names.
std::optional<double> moment(const QString& request);
// 1:15, 1:02:05.3, 0:00.3.
QString text(double seconds);

} // namespace NiloTime

} // namespace vistrel
