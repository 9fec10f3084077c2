#pragma once

class QCoreApplication;

namespace vistrel {

// Names the running application so settings, runtime folders and desktop integration agree
// on who we are.
namespace AppIdentity {
void apply(QCoreApplication& app);
}

} // namespace vistrel
