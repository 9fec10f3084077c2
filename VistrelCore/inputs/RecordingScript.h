#pragma once

// A recording script: a small JSON document, written by hand, that describes a walkthrough to
// record hands-free (the app to bring forward, the preset to record with, and the steps).
//
// Unlike every other document of the core, a script is read strictly: one bad value fails the
// whole script with a message that names the step or key at fault, because a runner that
// guessed would click and type things the author never meant.

#include "VistrelCore/support/StrictJsonReader.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <exception>
#include <optional>
#include <variant>
#include <vector>

namespace vistrel {

struct RecordingScript {
    struct Step {
        struct Open {
            QString target; // an app name or path; the runner resolves it
            bool operator==(const Open&) const = default;
        };
        struct Wait {
            double seconds = 0; // 0...60
            bool operator==(const Wait&) const = default;
        };
        struct Click {
            QString target; // the title or value of a user-interface element
            bool operator==(const Click&) const = default;
        };
        // The payload of a click at a point: fractions 0...1 of the screen.
        struct Point {
            double x = 0;
            double y = 0;
            bool operator==(const Point&) const = default;
        };
        struct Hover {
            QString target;
            bool operator==(const Hover&) const = default;
        };
        struct Type {
            QString text;
            bool operator==(const Type&) const = default;
        };
        struct Key {
            QString chord; // as written; KeyChord::parse reads it
            bool operator==(const Key&) const = default;
        };
        struct Scroll {
            std::int64_t amount = 0;
            bool operator==(const Scroll&) const = default;
        };

        // A Point is a click at that point (the clickAt step).
        std::variant<Open, Wait, Click, Point, Hover, Type, Key, Scroll> action;

        static Step open(QString target) { return {Open{std::move(target)}}; }
        static Step wait(double seconds) { return {Wait{seconds}}; }
        static Step click(QString target) { return {Click{std::move(target)}}; }
        static Step clickAt(double x, double y) { return {Point{x, y}}; }
        static Step hover(QString target) { return {Hover{std::move(target)}}; }
        static Step type(QString text) { return {Type{std::move(text)}}; }
        static Step key(QString chord) { return {Key{std::move(chord)}}; }
        static Step scroll(std::int64_t amount) { return {Scroll{amount}}; }

        bool operator==(const Step&) const = default;

        // One line for listing the step to the user, e.g. "Click “Save”" or "Wait 1.5 s".
        QString summary() const;
        // The one-key object of the step ("click" with an object of "x" and "y" for a point).
        QJsonObject toJson() const;
    };

    // Why a script was refused. The message names the step or key at fault.
    class ScriptError : public std::exception {
    public:
        explicit ScriptError(QString message);
        const QString& message() const { return message_; }
        // "Invalid script: " and the message: what the user sees.
        QString description() const;
        const char* what() const noexcept override { return what_.constData(); }

    private:
        QString message_;
        QByteArray what_;
    };

    QString name = QStringLiteral("Scripted recording");
    std::optional<QString> preset; // id of the recording preset to record with
    std::optional<QString> app;    // the app to bring forward before recording
    std::vector<Step> steps;
    double padding = 1.0; // seconds held once recording runs, before the first step

    bool operator==(const RecordingScript&) const = default;

    // Reads and checks a script document; the script is returned exactly as written.
    // Throws ScriptError for a script that is not JSON, has a value of the wrong kind, misses a
    // required key, or breaks a rule of its steps. Null where a value is required is passed on
    // as the reader's own StrictJsonReader::Error.
    static RecordingScript parse(const QByteArray& data);

    QJsonObject toJson() const;
};

} // namespace vistrel
