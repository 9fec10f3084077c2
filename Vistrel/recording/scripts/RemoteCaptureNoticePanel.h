#pragma once

// The remote capture notice's window: a capsule with the kind's symbol and the one-line sentence,
// sized to fit them, in the theme of windows outside the main one. A frameless tool window that
// never takes focus, and lets clicks through to whatever is beneath it.

#include <QWidget>

namespace vistrel {

class RemoteCaptureNoticePanel : public QWidget {
    Q_OBJECT
public:
    enum class Symbol { viewfinder, record, terminal };

    RemoteCaptureNoticePanel();

    // Sets the content and resizes the window to fit it.
    void setContent(Symbol symbol, const QString& sentence);
    const QString& sentence() const { return m_sentence; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont textFont() const;

    Symbol m_symbol = Symbol::record;
    QString m_sentence;
};

} // namespace vistrel
