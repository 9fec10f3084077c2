#include "Render/platform/linux/opencv/TemplateObjectTracker.h"
#include "VistrelCore/lazy/LibraryCheck.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace vistrel {
namespace {

// Frames are searched at most this wide; the search window reaches this many box sizes out.
constexpr int kMaxWidth = 960;
constexpr double kSearchReach = 1.0;

cv::Mat grayOf(const QImage& frame, double scale) {
    QImage gray = frame.convertToFormat(QImage::Format_Grayscale8);
    if (scale < 1) gray = gray.scaled(QSize(int(gray.width() * scale), int(gray.height() * scale)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return cv::Mat(gray.height(), gray.width(), CV_8UC1, const_cast<uchar*>(gray.constBits()), size_t(gray.bytesPerLine())).clone();
}

} // namespace

std::unique_ptr<ObjectTracker> ObjectTracker::make() {
    if (!libraryProblemsFor(LibraryUse::imageAnalysis).empty()) return nullptr;
    return std::make_unique<TemplateObjectTracker>();
}

bool TemplateObjectTracker::start(const QImage& frame, const QRectF& box) {
    if (frame.isNull()) return false;
    scale_ = std::min(1.0, double(kMaxWidth) / frame.width());
    const cv::Mat gray = grayOf(frame, scale_);
    const cv::Rect rect(int(box.x() * gray.cols), int(box.y() * gray.rows), int(box.width() * gray.cols),
                        int(box.height() * gray.rows));
    last_ = rect & cv::Rect(0, 0, gray.cols, gray.rows);
    if (last_.width < 4 || last_.height < 4) return false;
    template_ = gray(last_).clone();
    return true;
}

std::optional<ObjectTracker::Observation> TemplateObjectTracker::update(const QImage& frame) {
    if (template_.empty() || frame.isNull()) return std::nullopt;
    const cv::Mat gray = grayOf(frame, scale_);
    const int reachX = int(last_.width * kSearchReach), reachY = int(last_.height * kSearchReach);
    const cv::Rect window = cv::Rect(last_.x - reachX, last_.y - reachY, last_.width + 2 * reachX, last_.height + 2 * reachY) &
                            cv::Rect(0, 0, gray.cols, gray.rows);
    if (window.width < template_.cols || window.height < template_.rows) return std::nullopt;
    cv::Mat scores;
    cv::matchTemplate(gray(window), template_, scores, cv::TM_CCOEFF_NORMED);
    double best = 0;
    cv::Point at;
    cv::minMaxLoc(scores, nullptr, &best, nullptr, &at);
    last_ = cv::Rect(window.x + at.x, window.y + at.y, template_.cols, template_.rows);
    return Observation{QRectF(double(last_.x) / gray.cols, double(last_.y) / gray.rows, double(last_.width) / gray.cols,
                              double(last_.height) / gray.rows),
                       std::clamp(best, 0.0, 1.0)};
}

} // namespace vistrel
