#pragma once

// Pieces shared by the video and GIF plans.

#include "Render/export/ExporterLimits.h"

#include <QSizeF>
#include <QString>

#include <algorithm>

namespace vistrel::Exporter {

// The requested short side kept within 144...2160 pixels.
inline double plannedShortSide(int requestedHeight) {
    return std::clamp(requestedHeight, minShortSide, maxShortSide);
}

// "3840×2160": whole numbers around the multiplication sign.
inline QString sizeText(QSizeF size) {
    return QString::number(size.width(), 'f', 0) + u'\u00D7' + QString::number(size.height(), 'f', 0);
}

} // namespace vistrel::Exporter
