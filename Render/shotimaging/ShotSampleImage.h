#pragma once

#include <QImage>
#include <QSize>
#include <QStringList>

namespace vistrel::ShotSampleImage {

inline constexpr QSize kSize{1280, 800};

// The lines of text the sample page shows, in reading order.
const QStringList& lines();

// A legible, deterministic picture of an account settings window (title bar, side bar, form
// lines with sample contact details), the same pixels on every machine with the project's fonts,
// drawn at `size` pixels (the page laid out at kSize and scaled to fit). Stands in for a real
// screenshot in tests and first-run previews; needs a QGuiApplication.
QImage make(QSize size = kSize);

} // namespace vistrel::ShotSampleImage
