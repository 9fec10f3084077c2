#include "Render/platform/linux/opencv/OpenCVFaceDetector.h"
#include "VistrelCore/lazy/LibraryCheck.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include <algorithm>

namespace vistrel {
namespace {

// Pictures are searched with their longer side at most this long; faces smaller than 2 % of
// the shorter side are not looked for.
constexpr int kMaxSide = 1600;
constexpr double kMinFace = 0.02;
// This many agreeing neighbours count as full confidence; the minimum the search accepts
// gives a confidence just above one half.
constexpr int kFullNeighbours = 24;
constexpr int kMinNeighbours = 4;

} // namespace

// OpenCV's errors are caught as std::exception, which cv::Exception derives from: OpenCV is opened
// on first use, and naming its exception type would tie the program to its typeinfo at start.

std::shared_ptr<FaceDetector> FaceDetector::system() {
    static const std::shared_ptr<FaceDetector> shared = OpenCVFaceDetector::make();
    return shared;
}

std::shared_ptr<OpenCVFaceDetector> OpenCVFaceDetector::make(const QString& cascadePath) {
    if (!libraryProblemsFor(LibraryUse::imageAnalysis).empty()) return nullptr;
    auto cascade = std::make_unique<cv::CascadeClassifier>();
    try {
        if (!cascade->load(cascadePath.toStdString())) return nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
    return std::shared_ptr<OpenCVFaceDetector>(new OpenCVFaceDetector(std::move(cascade)));
}

OpenCVFaceDetector::OpenCVFaceDetector(std::unique_ptr<cv::CascadeClassifier> cascade) : cascade_(std::move(cascade)) {}

OpenCVFaceDetector::~OpenCVFaceDetector() = default;

std::vector<FaceDetector::Face> OpenCVFaceDetector::detect(const QImage& image) {
    if (image.isNull()) return {};
    QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    if (std::max(gray.width(), gray.height()) > kMaxSide)
        gray = gray.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const cv::Mat view(gray.height(), gray.width(), CV_8UC1, const_cast<uchar*>(gray.constBits()), size_t(gray.bytesPerLine()));
    cv::Mat equalized;
    cv::equalizeHist(view, equalized);
    const int minSide = std::max(12, int(kMinFace * std::min(gray.width(), gray.height())));

    std::vector<cv::Rect> boxes;
    std::vector<int> neighbours;
    try {
        std::lock_guard lock(mutex_);
        cascade_->detectMultiScale(equalized, boxes, neighbours, 1.1, kMinNeighbours, 0, cv::Size(minSide, minSide));
    } catch (const std::exception&) {
        return {};
    }
    std::vector<Face> faces;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const cv::Rect& b = boxes[i];
        const int agreeing = i < neighbours.size() ? neighbours[i] : kMinNeighbours;
        const double confidence = std::clamp(0.5 + 0.5 * double(agreeing - kMinNeighbours + 1) / (kFullNeighbours - kMinNeighbours + 1), 0.0, 1.0);
        faces.push_back({QRectF(double(b.x) / gray.width(), double(b.y) / gray.height(), double(b.width) / gray.width(),
                                double(b.height) / gray.height()),
                         confidence});
    }
    return faces;
}

} // namespace vistrel
