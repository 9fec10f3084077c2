#include "Render/platform/linux/opencv/GrabCutSegmenter.h"
#include "VistrelCore/lazy/LibraryCheck.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdint>

namespace vistrel {
namespace {

constexpr std::uint64_t kSeed = 0x5EED;

} // namespace

// OpenCV's errors are caught as std::exception, which cv::Exception derives from (see
// OpenCVFaceDetector.cpp for why its own type is not named).

std::shared_ptr<ForegroundSegmenter> ForegroundSegmenter::system() {
    static const std::shared_ptr<ForegroundSegmenter> shared =
        libraryProblemsFor(LibraryUse::imageAnalysis).empty() ? std::make_shared<GrabCutSegmenter>() : nullptr;
    return shared;
}

QImage GrabCutSegmenter::segment(const QImage& picture, const QImage& guess, int rounds) {
    if (picture.isNull() || guess.size() != picture.size() || guess.format() != QImage::Format_Grayscale8)
        return {};
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    // GrabCut wants blue, green, red; the colour models do not care about the order of the
    // channels, so the picture goes in as it is.
    const cv::Mat colours(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar*>(rgb.constBits()),
                          size_t(rgb.bytesPerLine()));
    cv::Mat labels;
    cv::Mat(guess.height(), guess.width(), CV_8UC1, const_cast<uchar*>(guess.constBits()),
            size_t(guess.bytesPerLine()))
        .copyTo(labels);
    // GrabCut learns both colour models from the guess and fails without samples of each.
    const auto isBackground = [](uchar v) { return v == cv::GC_BGD || v == cv::GC_PR_BGD; };
    const auto isForeground = [](uchar v) { return v == cv::GC_FGD || v == cv::GC_PR_FGD; };
    bool anyBackground = false, anyForeground = false;
    for (int y = 0; y < labels.rows && !(anyBackground && anyForeground); ++y) {
        const uchar* row = labels.ptr<uchar>(y);
        anyBackground = anyBackground || std::any_of(row, row + labels.cols, isBackground);
        anyForeground = anyForeground || std::any_of(row, row + labels.cols, isForeground);
    }
    if (!anyBackground || !anyForeground) return {};

    cv::Mat backgroundModel, foregroundModel;
    // The colour models start from a k-means clustering seeded by the thread's random numbers:
    // a seed of its own makes the same picture and guess give the same cut whatever ran before.
    const cv::RNG outside = cv::theRNG();
    cv::theRNG() = cv::RNG(kSeed);
    bool cut = true;
    try {
        cv::grabCut(colours, labels, cv::Rect(), backgroundModel, foregroundModel, std::max(1, rounds),
                    cv::GC_INIT_WITH_MASK);
    } catch (const std::exception&) {
        cut = false;
    }
    cv::theRNG() = outside;
    if (!cut) return {};
    QImage answer(picture.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < labels.rows; ++y) {
        const uchar* row = labels.ptr<uchar>(y);
        uchar* out = answer.scanLine(y);
        for (int x = 0; x < labels.cols; ++x) out[x] = isForeground(row[x]) ? 255 : 0;
    }
    return answer;
}

} // namespace vistrel
