#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace vistrel {

// A file that could not be read or written. The description names the file and the reason.
class FileSystemError : public std::exception {
public:
    explicit FileSystemError(QString description)
        : description_(std::move(description)), what_(description_.toUtf8()) {}

    const QString& description() const { return description_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    QString description_;
    QByteArray what_;
};

} // namespace vistrel
