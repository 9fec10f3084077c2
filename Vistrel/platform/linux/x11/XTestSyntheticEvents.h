#pragma once

// Synthetic input through XTest on the X display. Characters the keyboard map lacks are typed by
// lending them a spare key code for the moment of the key press. The connection is opened on
// first use, on the thread that uses the object; without a display nothing is posted.

#include "Vistrel/platform/SyntheticEvents.h"

#include <memory>

namespace vistrel {

class XTestSyntheticEvents final : public SyntheticEvents {
public:
    // Wheel clicks posted for one scroll at most: far more than any page needs, and a bound on
    // the time one step can take.
    static constexpr std::int32_t kMaxWheelClicks = 1000;

    // `display` as in DISPLAY; empty takes DISPLAY.
    explicit XTestSyntheticEvents(QString display = {});
    ~XTestSyntheticEvents() override;

    std::optional<QPointF> pointerLocation() override;
    void movePointer(QPointF point) override;
    void pressLeftButton(QPointF point) override;
    void releaseLeftButton(QPointF point) override;
    void typeCharacter(const QString& character) override;
    void pressChord(const KeyChord& chord) override;
    void scroll(std::int32_t lines) override;

    // The keysym that types a Unicode code point.
    static std::uint32_t keysym(char32_t codePoint);

private:
    struct State;
    State* state();

    QString display_;
    std::unique_ptr<State> state_;
    bool tried_ = false;
};

} // namespace vistrel
