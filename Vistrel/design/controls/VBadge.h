#pragma once

// A status label in one of three tones: ready (green), shared (violet tint, shared text) and
// alert (coral), on a small tinted plate over an ink backing.

#include "VistrelCore/look/theme/ResolvedTheme.h"

#include <QWidget>

namespace vistrel {

class VBadge : public QWidget {
    Q_OBJECT
public:
    enum class Tone { ready, shared, alert };

    VBadge(const QString& text, Tone tone, QWidget* parent = nullptr);

    Tone tone() const { return tone_; }
    // The tint plate's opacity: the theme's badge tint, 0.04 more for the shared tone.
    static double tintOpacity(Tone tone, const ResolvedTheme& theme);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    Tone tone_;
};

} // namespace vistrel
