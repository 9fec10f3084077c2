#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace vistrel {

// A media file that could not be opened, read, decoded or written. The description is one
// sentence for the user, naming the file and the reason.
class MediaError : public std::exception {
public:
    explicit MediaError(QString description)
        : description_(std::move(description)), what_(description_.toUtf8()) {}

    // "<action> <file name> failed: <FFmpeg's text for the error code>."
    static MediaError fromCode(const QString& action, const QString& filePath, int errorCode);

    const QString& description() const { return description_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    QString description_;
    QByteArray what_;
};

} // namespace vistrel
