#include "Render/platform/linux/opencv/TemplateObjectTracker.h"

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

std::unique_ptr<ObjectTracker> ObjectTracker::make() { return std::make_unique<TemplateObjectTracker>(); }

bool TemplateObjectTracker::start(const QImage& frame, const QRectF& box) {
    if (frame.isNull()) return false;
    m_scale = std::min(1.0, double(kMaxWidth) / frame.width());
    const cv::Mat gray = grayOf(frame, m_scale);
    const cv::Rect rect(int(box.x() * gray.cols), int(box.y() * gray.rows), int(box.width() * gray.cols),
                        int(box.height() * gray.rows));
    m_last = rect & cv::Rect(0, 0, gray.cols, gray.rows);
    if (m_last.width < 4 || m_last.height < 4) return false;
    m_template = gray(m_last).clone();
    return true;
}

std::optional<ObjectTracker::Observation> TemplateObjectTracker::update(const QImage& frame) {
    if (m_template.empty() || frame.isNull()) return std::nullopt;
    const cv::Mat gray = grayOf(frame, m_scale);
    const int reachX = int(m_last.width * kSearchReach), reachY = int(m_last.height * kSearchReach);
    const cv::Rect window = cv::Rect(m_last.x - reachX, m_last.y - reachY, m_last.width + 2 * reachX, m_last.height + 2 * reachY) &
                            cv::Rect(0, 0, gray.cols, gray.rows);
    if (window.width < m_template.cols || window.height < m_template.rows) return std::nullopt;
    cv::Mat scores;
    cv::matchTemplate(gray(window), m_template, scores, cv::TM_CCOEFF_NORMED);
    double best = 0;
    cv::Point at;
    cv::minMaxLoc(scores, nullptr, &best, nullptr, &at);
    m_last = cv::Rect(window.x + at.x, window.y + at.y, m_template.cols, m_template.rows);
    return Observation{QRectF(double(m_last.x) / gray.cols, double(m_last.y) / gray.rows, double(m_last.width) / gray.cols,
                              double(m_last.height) / gray.rows),
                       std::clamp(best, 0.0, 1.0)};
}

} // namespace vistrel
