#pragma once

#include <QString>

#include <exception>

namespace vistrel {

// What a tool or the registry throws; the message is already in the assistant's language.
class NiloToolError : public std::exception {
public:
    enum class Kind { unknownTool, badArgument, nothingToDo, unavailable };

    static NiloToolError unknownTool(const QString& name) { return {Kind::unknownTool, name}; }
    static NiloToolError badArgument(const QString& message) { return {Kind::badArgument, message}; }
    static NiloToolError nothingToDo(const QString& message) { return {Kind::nothingToDo, message}; }
    static NiloToolError unavailable(const QString& message) { return {Kind::unavailable, message}; }

    Kind kind() const { return kind_; }
    // The tool name for unknownTool, else the message.
    const QString& payload() const { return payload_; }
    // The text shown to the user.
    QString description() const;
    const char* what() const noexcept override { return "NiloToolError"; }

    bool operator==(const NiloToolError& other) const {
        return kind_ == other.kind_ && payload_ == other.payload_;
    }

private:
    NiloToolError(Kind kind, QString payload) : kind_(kind), payload_(std::move(payload)) {}
    Kind kind_;
    QString payload_;
};

} // namespace vistrel
