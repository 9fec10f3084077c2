#include "Render/vision/ImageFinding.h"

#include "VistrelCore/privacy/PIIFinding.h"

namespace vistrel {

QString ImageFinding::maskedText() const { return PIIFinding::maskedText(kind, text); }

} // namespace vistrel
