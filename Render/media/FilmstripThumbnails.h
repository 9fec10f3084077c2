#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <stop_token>
#include <utility>
#include <vector>

namespace vistrel {

// Small pictures of a recording's first video track at chosen times, upright (the file's
// rotation applied) and fitted inside `kMaxSize` keeping their shape. Each picture is the key
// frame before its time when that lies less than half-way back to the time before it (a strip
// of a long recording then decodes one frame a picture, as a key-frame pass would), and the
// frame at its time otherwise.
class FilmstripThumbnails {
public:
    static constexpr QSize kMaxSize{160, 90};

    using Thumbnail = std::pair<double, QImage>; // source seconds, picture

    // One picture per time of `ascendingTimes` that decodes; a time that fails leaves a gap and
    // a file that does not open gives none. A requested `stop` ends early with the pictures made
    // so far. Safe on any thread; touches no shared state.
    static std::vector<Thumbnail> make(const QString& path, const std::vector<double>& ascendingTimes,
                                       std::stop_token stop = {});
};

} // namespace vistrel
