#pragma once

#include "Vistrel/editor/NiloProposal.h"

#include "VistrelCore/look/CardSpan.h"

#include <QHash>
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

class QVBoxLayout;

namespace vistrel {

class EditorModel;

// Over the stage's bottom-right corner while a proposal waits: a tile for each title or end card
// the proposal switches on, with the card drawn from the proposed project and how much time it
// adds. The pictures are drawn off the main thread, one after another, and kept by card until
// the proposal goes; a change of the proposed cards draws them again, and a run that a newer one
// replaced stores nothing. Clicks pass through to the video. Main thread.
class NiloCardPreviews final : public QWidget {
    Q_OBJECT
public:
    struct NewCard {
        QString key; // "title" or "end"
        CardSpan::Kind::Type kind = CardSpan::Kind::Type::title;
        double duration = 0;
        bool operator==(const NewCard&) const = default;
    };

    static constexpr QSize thumbnailSize{168, 95};
    static constexpr double renderShortSide = 190;

    // The cards that go from off to on: the title card, then the end card. A project without
    // cards compares as every card off; chapter cards never count.
    static std::vector<NewCard> newCards(const std::optional<NiloProposal>& proposal, const Project& current);
    static QString caption(const NewCard& card);

    explicit NiloCardPreviews(EditorModel& model, QWidget* parent = nullptr);

    const std::vector<NewCard>& shown() const { return shown_; }
    const QHash<QString, QImage>& images() const { return images_; }
    // Whether a picture is being drawn now.
    bool rendering() const { return rendering_; }

signals:
    // The tiles appeared, went or changed.
    void resized();

private:
    void refresh();
    void rebuildTiles();
    void render(std::int64_t run, std::size_t next);

    EditorModel& model_;
    std::vector<NewCard> shown_;
    QHash<QString, QImage> images_;
    std::optional<std::optional<VideoCards>> renderedCards_; // the cards record the last run drew
    std::int64_t run_ = 0;
    bool rendering_ = false;
    QVBoxLayout* tiles_;
};

} // namespace vistrel
