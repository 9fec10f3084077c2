#include "Render/platform/linux/opencv/PhaseImageRegistration.h"
#include "VistrelCore/lazy/LibraryCheck.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

constexpr int kMaxWidth = 640;

cv::Mat floatGray(const QImage& image, double scale) {
    QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    if (scale < 1)
        gray = gray.scaled(
            QSize(std::max(1, int(gray.width() * scale)), std::max(1, int(gray.height() * scale))),
            Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    cv::Mat result;
    cv::Mat(gray.height(), gray.width(), CV_8UC1, const_cast<uchar*>(gray.constBits()),
            size_t(gray.bytesPerLine()))
        .convertTo(result, CV_64F);
    return result;
}

} // namespace

std::unique_ptr<ImageRegistration> ImageRegistration::make() {
    if (!libraryProblemsFor(LibraryUse::imageAnalysis).empty()) return nullptr;
    return std::make_unique<PhaseImageRegistration>();
}

std::optional<double> PhaseImageRegistration::verticalShift(const QImage& reference, const QImage& moved) {
    if (reference.isNull() || moved.isNull() || reference.size() != moved.size()) return std::nullopt;
    if (reference.width() < 8 || reference.height() < 8) return std::nullopt;
    const double scale = std::min(1.0, double(kMaxWidth) / reference.width());
    const cv::Mat a = floatGray(reference, scale), b = floatGray(moved, scale);
    cv::Mat window;
    cv::createHanningWindow(window, a.size(), CV_64F);
    const cv::Point2d shift = cv::phaseCorrelate(a, b, window);
    if (!std::isfinite(shift.y)) return std::nullopt;
    return shift.y / scale;
}

} // namespace vistrel
