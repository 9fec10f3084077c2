#pragma once

// Synthetic input written down instead of posted, as lines a test compares ("move 10,20",
// "down 10,20", "up 10,20", "type a", "chord ctrl+s", "scroll -3"). Thread-safe.

#include "Vistrel/platform/SyntheticEvents.h"

#include <QStringList>

#include <mutex>

namespace vistrel {

class FakeSyntheticEvents final : public SyntheticEvents {
public:
    std::optional<QPointF> pointerLocation() override;
    void movePointer(QPointF point) override;
    void pressLeftButton(QPointF point) override;
    void releaseLeftButton(QPointF point) override;
    void typeCharacter(const QString& character) override;
    void pressChord(const KeyChord& chord) override;
    void scroll(std::int32_t lines) override;

    QStringList log() const;
    // The pointer's position, as moves and clicks left it.
    void setPointer(QPointF point);

private:
    void write(const QString& line);

    mutable std::mutex mutex_;
    QStringList log_;
    QPointF pointer_;
};

} // namespace vistrel
