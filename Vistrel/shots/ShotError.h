#pragma once

// Why a shot could not be taken, in the words the user reads.

#include "VistrelCore/support/UserFacingError.h"

#include <QCoreApplication>

namespace vistrel {

class ShotError : public UserFacingError {
    Q_DECLARE_TR_FUNCTIONS(ShotError)
public:
    enum class Kind { failed, noDisplay, windowGone };

    // "That display isn't available any more."
    static ShotError noDisplay();
    // "That window closed before the shot was taken."
    static ShotError windowGone();
    // "The shot couldn't be taken: <reason>"
    static ShotError failed(const QString& reason);

    Kind kind() const { return kind_; }

private:
    ShotError(Kind kind, QString description) : UserFacingError(std::move(description)), kind_(kind) {}
    Kind kind_;
};

} // namespace vistrel
