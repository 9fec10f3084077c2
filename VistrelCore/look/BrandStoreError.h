#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace vistrel {

// Why the brand store refused a change. The description is what the user is told. Failures of
// the file system itself come as FileSystemError, and kits that JSON cannot hold as EncodingError.
class BrandStoreError : public std::exception {
public:
    enum class Kind {
        unreadable,  // the brands file exists but cannot be read or decoded, so it was left alone
        notAPicture, // a logo to import is not a picture
    };

    explicit BrandStoreError(Kind kind);

    Kind kind() const { return kind_; }
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    Kind kind_;
    QString description_;
    QByteArray what_;
};

} // namespace vistrel
