#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace vistrel {

// Why the brand store could not change its files. The description is what the user is told.
class BrandStoreError : public std::exception {
public:
    enum class Kind {
        unreadable,  // the brands file exists but cannot be read or decoded, so it was left alone
        notAPicture, // a logo to import is not a picture
        encoding,    // a kit holds a value JSON cannot store (a number that is not finite)
        file,        // the file system refused; the description is the system's message
    };

    BrandStoreError(Kind kind, QString fileMessage = {});

    Kind kind() const { return kind_; }
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    Kind kind_;
    QString description_;
    QByteArray what_;
};

} // namespace vistrel
