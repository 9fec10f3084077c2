#pragma once

#include "VistrelCore/support/UserFacingError.h"

#include <QString>

#include <cstdint>

namespace vistrel::MediaJoiner {

// Why a join was refused before anything was written.
class Failure : public UserFacingError {
public:
    enum class Kind { notEnoughSpace, sameProject, nothingToAdd };

    static Failure notEnoughSpace(std::int64_t neededBytes, std::int64_t availableBytes);
    static Failure sameProject();
    static Failure nothingToAdd();

    // Decimal units, as a file manager shows sizes: 1,700,000,000 bytes is "1.7 GB".
    static QString byteCountText(std::int64_t bytes);

    Kind kind() const { return kind_; }
    std::int64_t neededBytes() const { return needed_; }
    std::int64_t availableBytes() const { return available_; }

    bool operator==(const Failure& other) const {
        return kind_ == other.kind_ && needed_ == other.needed_ && available_ == other.available_;
    }

private:
    Failure(Kind kind, QString description, std::int64_t needed = 0, std::int64_t available = 0)
        : UserFacingError(std::move(description)), kind_(kind), needed_(needed), available_(available) {}

    Kind kind_;
    std::int64_t needed_;
    std::int64_t available_;
};

} // namespace vistrel::MediaJoiner
