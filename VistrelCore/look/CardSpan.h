#pragma once

#include "VistrelCore/project/TimeRange.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QString>
#include <QUuid>

namespace vistrel {

// One card placed on the output timeline, ready to draw.
struct CardSpan {
    struct Kind {
        enum class Type { chapter, title, end };
        Type type = Type::title;
        QUuid chapterId; // only for chapter cards

        bool isChapter() const { return type == Type::chapter; }
        // "chapter-<UUID>", "title" or "end": stable across rebuilds.
        QString identifier() const {
            switch (type) {
            case Type::chapter:
                return QStringLiteral("chapter-") + uuidText(chapterId);
            case Type::title:
                return QStringLiteral("title");
            case Type::end:
                break;
            }
            return QStringLiteral("end");
        }
        bool operator==(const Kind& other) const {
            return type == other.type && (type != Type::chapter || chapterId == other.chapterId);
        }
    };

    Kind kind;
    TimeRange range;         // output time during which the card shows
    bool fullScreen = false; // covers the frame instead of lying over the video
    bool addsTime = false;   // the video pauses for it
    QString label;           // "Chapter n" in the editor's lane; empty for title and end
    QString text;
    QString subtitle;
    QString handle; // the end card's handle

    QString id() const { return kind.identifier(); }
    bool operator==(const CardSpan&) const = default;
};

} // namespace vistrel
