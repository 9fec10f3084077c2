#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace vistrel {

// Failures shared by several areas of the application. The description is what the user is told.
class VistrelError : public std::exception {
public:
    enum class Kind { toolFailed, missingMedia, exportFailed, notFound, invalidArchive };

    static VistrelError toolFailed(const QString& toolPath, int exitStatus);
    static VistrelError missingMedia(const QString& fileName);
    static VistrelError exportFailed(const QString& message);
    static VistrelError notFound(const QString& name);
    static VistrelError invalidArchive();

    Kind kind() const { return kind_; }
    // The tool path, file name, message or name the error carries; empty for invalidArchive.
    const QString& subject() const { return subject_; }
    // Only for toolFailed.
    int exitStatus() const { return exitStatus_; }

    QString description() const;
    const char* what() const noexcept override { return what_.constData(); }

    bool operator==(const VistrelError& other) const {
        return kind_ == other.kind_ && subject_ == other.subject_ && exitStatus_ == other.exitStatus_;
    }

private:
    VistrelError(Kind kind, QString subject, int exitStatus = 0);

    Kind kind_;
    QString subject_;
    int exitStatus_;
    QByteArray what_;
};

} // namespace vistrel
