#pragma once

#include "VistrelCore/shots/ShotAnnotation.h"

#include <QHash>
#include <QString>
#include <QUuid>

#include <vector>

namespace vistrel::StepNumbering {

// The step marks among `marks`, in list order.
std::vector<ShotAnnotation> steps(const std::vector<ShotAnnotation>& marks);

// Each step mark's label: its 1-based place among the steps, in its own style.
QHash<QUuid, QString> numbers(const std::vector<ShotAnnotation>& marks);

// The label of a 1-based place: "1", "2", …; "A" … "Z", "AA", …; "I" … "MMMCMXCIX", then
// decimal. A place below 1 counts as 0, which reads "0" in every style.
QString label(int place, ShotAnnotation::StepStyle style);

} // namespace vistrel::StepNumbering
