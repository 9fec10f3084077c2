#pragma once

#include "Vistrel/studio/state/StudioState.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>
#include <optional>

namespace vistrel {

class EditorModel;

// The notices that take turns in the stage's one card slot: the Studio's toast (a change with its
// Undo) and the editor's message (a line about what happened), in the order they came. One shows
// at a time; the others wait behind it, and each stays its full time from the moment it shows. A
// newer toast replaces the toast in the line, a newer message the message, where they stand.
// Main thread only.
class StageNotices final : public QObject {
    Q_OBJECT
public:
    static constexpr int toastSeconds = 6;
    static constexpr int messageSeconds = 5;

    struct Notice {
        enum class Kind { toast, message };
        Kind kind = Kind::message;
        QString text;
        // The toast itself, for its Undo; none for a message.
        std::optional<StudioToast> toast;
        bool operator==(const Notice&) const = default;
    };

    StageNotices(EditorModel& model, StudioState& studio, QObject* parent = nullptr);

    // The notice in the slot, if any.
    std::optional<Notice> current() const;
    // How many wait behind it.
    int waiting() const;
    // Puts the shown notice away, as its OK does.
    void dismiss();

signals:
    // Another notice shows, or none.
    void changed();

private:
    void follow();
    void take(Notice::Kind kind, const std::optional<Notice>& notice);

    EditorModel& model_;
    StudioState& studio_;
    std::deque<Notice> line_;
    QTimer expiry_;
};

} // namespace vistrel
