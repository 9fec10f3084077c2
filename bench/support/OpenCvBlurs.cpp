#include "bench/support/OpenCvBlurs.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace vistrel::bench {
namespace {

cv::Mat viewOf(const QImage& image) {
    return cv::Mat(image.height(), image.width(), CV_8UC4, const_cast<uchar*>(image.constBits()),
                   size_t(image.bytesPerLine()));
}

// A segment 2 x radius long through the kernel's centre, its samples spread bilinearly over the
// kernel's cells; only the rows and columns it reaches.
cv::Mat lineKernel(double angleRadians, double radius) {
    const double dx = std::cos(angleRadians) * radius, dy = std::sin(angleRadians) * radius;
    const int halfWidth = int(std::ceil(std::abs(dx))) + 1, halfHeight = int(std::ceil(std::abs(dy))) + 1;
    cv::Mat kernel = cv::Mat::zeros(2 * halfHeight + 1, 2 * halfWidth + 1, CV_32F);
    const int samples = int(std::ceil(8 * radius)) + 1;
    for (int i = 0; i < samples; ++i) {
        const double t = samples == 1 ? 0 : 2.0 * i / (samples - 1) - 1;
        const double x = halfWidth + t * dx, y = halfHeight + t * dy;
        const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
        const float fx = float(x - x0), fy = float(y - y0);
        kernel.at<float>(y0, x0) += (1 - fx) * (1 - fy);
        kernel.at<float>(y0, x0 + 1) += fx * (1 - fy);
        kernel.at<float>(y0 + 1, x0) += (1 - fx) * fy;
        kernel.at<float>(y0 + 1, x0 + 1) += fx * fy;
    }
    return kernel / cv::sum(kernel)[0];
}

} // namespace

void useOneOpenCvThread() {
    cv::setNumThreads(1);
}

QImage openCvMotionBlur(const QImage& image, double angleRadians, double radius) {
    const QImage input = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(input.size(), input.format());
    const cv::Mat source = viewOf(input);
    cv::Mat target = viewOf(out);
    const double dx = std::abs(std::cos(angleRadians)), dy = std::abs(std::sin(angleRadians));
    const int length = 2 * int(std::lround(radius)) + 1;
    if (dy < 1e-9)
        cv::blur(source, target, cv::Size(length, 1), cv::Point(-1, -1), cv::BORDER_REPLICATE);
    else if (dx < 1e-9)
        cv::blur(source, target, cv::Size(1, length), cv::Point(-1, -1), cv::BORDER_REPLICATE);
    else
        cv::filter2D(source, target, -1, lineKernel(angleRadians, radius), cv::Point(-1, -1), 0,
                     cv::BORDER_REPLICATE);
    return out;
}

QImage openCvZoomBlur(const QImage& image, QPointF center, double amount) {
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied).copy();
    cv::Mat level = viewOf(out);
    // The passes of ours: each the mean of two copies scaled by 1 - d and 1 + d, d halving from a
    // quarter of the smear, until the samples lie at most two pixels apart.
    const double spread = std::min(amount, 100.0) / 200;
    double farthest = 0;
    for (const QPointF corner : {QPointF(0, 0), QPointF(image.width(), 0), QPointF(0, image.height()),
                                 QPointF(image.width(), image.height())})
        farthest = std::max(farthest, std::hypot(corner.x() - center.x(), corner.y() - center.y()));
    const double longest = 2 * spread * farthest;
    if (longest < 2) return out;
    const int passes = std::min(16, int(std::ceil(std::log2(longest / 2))));
    cv::Mat inward, outward;
    for (int k = 1; k <= passes; ++k) {
        const double d = spread / double(1 << k);
        const auto scaled = [&](double scale, cv::Mat& to) {
            // Output p reads centre + (p - centre) * scale.
            const cv::Matx23d map(scale, 0, center.x() * (1 - scale), 0, scale, center.y() * (1 - scale));
            cv::warpAffine(level, to, map, level.size(), cv::INTER_LINEAR | cv::WARP_INVERSE_MAP,
                           cv::BORDER_REPLICATE);
        };
        scaled(1 - d, inward);
        scaled(1 + d, outward);
        cv::addWeighted(inward, 0.5, outward, 0.5, 0, level);
    }
    return out;
}

} // namespace vistrel::bench
