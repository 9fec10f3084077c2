#pragma once

// The motion and zoom blurs as they were before they were rewritten to run without transposing
// the image and with fused resampling passes: kept only here, as the reference the benchmark
// measures the current ones against and from which the tests' expected images were made.

#include "Render/imageops/EdgeMode.h"

#include <QImage>
#include <QPointF>

namespace vistrel::bench {

QImage motionBlurBefore(const QImage& image, double angleRadians, double radius,
                        imageops::EdgeMode edges = imageops::EdgeMode::Clamp);
QImage zoomBlurBefore(const QImage& image, QPointF center, double amount,
                      imageops::EdgeMode edges = imageops::EdgeMode::Clamp);

} // namespace vistrel::bench
