#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace vistrel {

// A sound that could not be written to its file or converted to the 48 kHz format. The
// description says what failed and the reason FFmpeg gave.
class AudioError : public std::exception {
public:
    static AudioError writing(const QString& path, const QString& reason) {
        return AudioError(QStringLiteral("The audio file %1 could not be written: %2").arg(path, reason));
    }
    static AudioError converting(const QString& reason) {
        return AudioError(QStringLiteral("The audio could not be converted: %1").arg(reason));
    }

    const QString& description() const { return description_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    explicit AudioError(QString description)
        : description_(std::move(description)), what_(description_.toUtf8()) {}

    QString description_;
    QByteArray what_;
};

} // namespace vistrel
