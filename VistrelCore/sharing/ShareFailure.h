#pragma once

#include "VistrelCore/support/UserFacingError.h"

namespace vistrel {

// Why an upload to the user's own storage failed, with the one line the user is shown.
class ShareFailure final : public UserFacingError {
public:
    enum class Kind {
        uploadFailed,     // the storage answered with an error (status 0: not an HTTP reply)
        notConfigured,    // the storage settings or the secret key are missing
        badEndpoint,      // the endpoint is not an address requests can go to
        insecureEndpoint, // plain http to anything but this computer
        offline,          // the storage could not be reached (or did not answer in time)
    };

    explicit ShareFailure(Kind kind, int status = 0, QString body = {});

    Kind kind() const { return kind_; }
    int status() const { return status_; }
    const QString& body() const { return body_; }

private:
    Kind kind_;
    int status_;
    QString body_;
};

} // namespace vistrel
