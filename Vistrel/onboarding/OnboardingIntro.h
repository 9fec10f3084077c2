#pragma once

// The welcome tour's first step: the record button's reactor charges and boots, then the
// wordmark, the tagline and four feature lines appear one after another (about 2.2 s; with
// reduced motion everything fades in together). A click anywhere moves on. Leaving the step
// stops the sequence where it is.

#include <QWidget>

#include <functional>
#include <vector>

namespace vistrel {

class ArcReactor;
class ReactorCore;

class OnboardingIntro final : public QWidget {
    Q_OBJECT
public:
    enum class Motion { full, reduced };

    OnboardingIntro(Motion motion, QWidget* parent = nullptr);

    // Whether the opening sequence has run to its end.
    bool isFinished() const { return finished_; }

signals:
    // The opening sequence ran to its end.
    void finished();
    // The step was clicked.
    void tapped();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Sets a part's opacity, 0 to 1.
    using Fade = std::function<void(double opacity)>;

    void start();
    void reveal(const Fade& fade, int durationMs);
    void finish();

    Motion motion_;
    bool finished_ = false;
    ArcReactor* reactor_;
    ReactorCore* core_;
    Fade wordmark_;
    Fade tagline_;
    Fade features_;
};

} // namespace vistrel
