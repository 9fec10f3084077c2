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
    // A badge that does something: pressed with the pointer, Space or Return, it sends
    // `pressed`, and the keyboard can reach it.
    void setPressable(bool on);
    bool isPressable() const { return pressable_; }
    // The tint plate's opacity: the theme's badge tint, 0.04 more for the shared tone.
    static double tintOpacity(Tone tone, const ResolvedTheme& theme);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString text_;
    Tone tone_;
    bool pressable_ = false;
};

} // namespace vistrel
