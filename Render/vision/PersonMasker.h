#pragma once

#include "Render/platform/FaceDetector.h"
#include "Render/platform/ForegroundSegmenter.h"

#include <QImage>
#include <QRectF>

#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

// Finds the person in the pictures of a camera, one after another, as a soft mask that moves
// smoothly with them. Each picture: the face is found (and its box eased from the one before,
// so the detector's jitter does not show), a head-and-shoulders guess is drawn around it
// (PersonGuess), and a colour cut at a small size follows the person's outline from there; the
// mask then eases towards that cut, so a pixel the cut flips for one picture hardly shows. When
// the face is no longer found (a turned head), its last place is kept for a while; after that
// the mask fades to the whole picture, and the camera shows as recorded, without a jump.
//
// Not thread-safe: one stream's pictures come from one thread, in order.
class PersonMasker {
public:
    struct Backends {
        std::shared_ptr<FaceDetector> faces;
        std::shared_ptr<ForegroundSegmenter> segmenter;
    };
    // The system's face detector and segmenter; either may be null when OpenCV is missing.
    static Backends systemBackends();

    // Faces are looked for with the picture's longer side this long, and the cut is made at
    // this size; masks come at the face search's size.
    static constexpr int kDetectionSide = 320;
    static constexpr int kCutSide = 128;
    // While a face is followed it is looked for around its last place in every picture, and in
    // the whole picture this often (seconds), in case it is someone else's now.
    static constexpr double kLookEvery = 0.2;
    // A picture more than this many seconds after the one before starts afresh (a seek).
    static constexpr double kLongestGap = 0.5;
    // How long the last face is kept once it is no longer found, and how quickly the mask then
    // fades to the whole picture (seconds, the time constant).
    static constexpr double kFaceHold = 2.0;
    static constexpr double kFadeOut = 0.3;

    explicit PersonMasker(Backends backends = systemBackends());

    // The mask of the stream's picture at `seconds` (pictures in order; the same time again
    // gives the same mask): Grayscale8 of the picture's shape, at most kDetectionSide pixels on
    // its longer side, white on the person. Null while no person is found, for a picture too small
    // to hold a face, and without the backends.
    QImage next(const QImage& picture, double seconds);
    // Forgets the stream: the next picture is looked at on its own.
    void restart();

    // The mask of one picture on its own.
    static QImage single(const QImage& picture, const Backends& backends = systemBackends());

private:
    enum class Search { everywhere, aroundFace };
    std::optional<QRectF> findFace(const QImage& picture, QSize cutSize, Search search) const;
    void followFace(const QRectF& found, double dt);
    // The cut of the picture from the face (0...1 a pixel), or the guess itself when the cut
    // fails; empty when the face gives no guess.
    std::vector<float> cut(const QImage& small) const;
    QImage maskImage(QSize size) const;

    Backends backends_;
    QSize cutSize_;
    std::optional<QRectF> face_; // eased, in cut pixels
    double lastSeen_ = 0;        // when the face was last found
    double lastLooked_ = 0;      // when it was last looked for
    QRectF found_;               // where it was last found, in cut pixels
    std::optional<double> lastTime_;
    std::vector<float> mask_; // eased, 0...1 a pixel of the cut; empty before the first cut
    QImage lastMask_;
};

} // namespace vistrel
