#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace vistrel {

// An error whose description is meant for the user, as it stands.
class UserFacingError : public std::exception {
public:
    explicit UserFacingError(QString description)
        : description_(std::move(description)), what_(description_.toUtf8()) {}

    const QString& description() const { return description_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    QString description_;
    QByteArray what_;
};

// What to tell the user about a failure: a user-facing error's own description, else the
// exception's text.
inline QString describe(const std::exception& error) {
    if (const auto* userFacing = dynamic_cast<const UserFacingError*>(&error)) return userFacing->description();
    return QString::fromUtf8(error.what());
}

} // namespace vistrel
