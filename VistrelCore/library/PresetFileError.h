#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace vistrel {

// Why a preset file or the custom presets file was refused.
class PresetFileError : public std::exception {
public:
    enum class Kind { notAPreset, unreadableStore };

    explicit PresetFileError(Kind kind) : kind_(kind), what_(description().toUtf8()) {}

    Kind kind() const { return kind_; }
    QString description() const {
        switch (kind_) {
        case Kind::notAPreset:
            return QStringLiteral("This file isn't a Vistrel preset.");
        case Kind::unreadableStore:
            return QStringLiteral(
                "Your custom presets file couldn't be read, so it wasn't changed. A backup copy is "
                "in the Vistrel support folder.");
        }
        return {};
    }
    const char* what() const noexcept override { return what_.constData(); }

private:
    Kind kind_;
    QByteArray what_;
};

} // namespace vistrel
