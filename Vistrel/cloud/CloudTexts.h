#pragma once

// How hosted videos read in lists: the details line and a moment's clock text.

#include "Vistrel/cloud/CloudRecords.h"

namespace vistrel::cloud {

// "3 views · 12.4 MB · team only · password · expires 5/1/27 · upload incomplete": the views, the
// size (when asked and above 0), then each restriction that applies. An expiry that is not an
// internet date-time with whole seconds is left out.
QString linkDetails(const Video& video, bool withSize);

// "0:42", "59:59", "1:02:05": whole seconds, negative and non-finite ones as 0, too long ones held
// at the largest that fit.
QString clockText(double seconds);

} // namespace vistrel::cloud
