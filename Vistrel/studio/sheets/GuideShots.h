#pragma once

#include "VistrelCore/guides/GuideStep.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QTimer>
#include <QUuid>

namespace vistrel {

class EditorModel;

// The guide editor's step screenshots, drawn by the guide export's own step renderer so a step
// looks here as it will in an exported guide. A screenshot is drawn again only when what it shows
// changes (time, marker, highlight, redactions, crop, picture or number; never the texts), on the
// pool, and a step that already has one waits a moment first, so a burst of changes draws once.
// A failed drawing keeps the previous picture. Main thread only.
class GuideShots final : public QObject {
    Q_OBJECT
public:
    static constexpr int maxWidth = 900;
    static constexpr int settleMs = 200;

    explicit GuideShots(EditorModel& model, QObject* parent = nullptr);

    // Asks for the screenshot of `step` shown as number `number` (from 1).
    void request(const GuideStep& step, int number);
    // The newest screenshot of the step; null while none was drawn.
    QImage image(const QUuid& step) const { return images_.value(step); }
    // Whether a drawing is wanted or under way.
    bool busy() const { return !waiting_.isEmpty() || running_ > 0; }

signals:
    void shotChanged(const QUuid& step);

private:
    struct Key {
        GuideStep step; // its texts cleared
        int number = 0;
        bool operator==(const Key&) const = default;
    };
    void start(const QUuid& id);
    void startWaiting();

    EditorModel& model_;
    QHash<QUuid, QImage> images_;
    QHash<QUuid, Key> wanted_;
    QHash<QUuid, Key> drawn_;
    QList<QUuid> waiting_;
    QTimer settle_;
    int running_ = 0;
};

} // namespace vistrel
