#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace vistrel {

// A document that cannot be read at all: not JSON, the wrong kind of value, or not the kind of
// document asked for. The description is what the user is told.
class DecodingError : public std::exception {
public:
    explicit DecodingError(QString description)
        : description_(std::move(description)), what_(description_.toUtf8()) {}

    const QString& description() const { return description_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    QString description_;
    QByteArray what_;
};

} // namespace vistrel
