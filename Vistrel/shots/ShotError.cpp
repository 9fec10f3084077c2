#include "Vistrel/shots/ShotError.h"

namespace vistrel {

ShotError ShotError::noDisplay() { return {Kind::noDisplay, tr("That display isn't available any more.")}; }

ShotError ShotError::windowGone() { return {Kind::windowGone, tr("That window closed before the shot was taken.")}; }

ShotError ShotError::failed(const QString& reason) {
    return {Kind::failed, tr("The shot couldn't be taken: %1").arg(reason)};
}

} // namespace vistrel
