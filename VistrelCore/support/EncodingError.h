#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace vistrel {

// A document that cannot be written: it holds a value JSON cannot express (an infinite or NaN
// number). The description is what the user is told.
class EncodingError : public std::exception {
public:
    EncodingError() = default;

    QString description() const {
        return QStringLiteral("The data couldn’t be written because it isn’t in the correct format.");
    }
    const char* what() const noexcept override {
        return "The data couldn't be written because it isn't in the correct format.";
    }
};

} // namespace vistrel
