#pragma once

// The toast's window: a 420 × 56 transparent tool window holding the capsule with the symbol and
// up to two lines of the message, in the theme of windows outside the main one.

#include <QWidget>

namespace vistrel {

class ToastPanel : public QWidget {
    Q_OBJECT
public:
    enum class Tone { info, success, problem };

    ToastPanel();

    void setContent(const QString& message, Tone tone, const QString& symbol);
    const QString& message() const { return m_message; }
    const QString& symbol() const { return m_symbol; }

    // Draws one of the toast's symbols in `rect`.
    static void paintSymbol(QPainter& painter, const QString& name, const QRectF& rect, const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_message;
    QString m_symbol;
    Tone m_tone = Tone::info;
};

} // namespace vistrel
