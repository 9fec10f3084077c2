#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace vistrel {

// A prop's words: a borderless text box on an ink surface that grows downward from one line to
// `maxLines` as the text wraps. Shows a text set from outside without reporting it as an edit.
class PropTextField final : public QWidget {
    Q_OBJECT
public:
    PropTextField(int maxLines, QWidget* parent = nullptr);

    QPlainTextEdit* editor() const { return editor_; }
    QString text() const;
    void setText(const QString& text);

signals:
    // Every change the user types.
    void edited(const QString& text);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitHeight();
    void applyTheme();

    int maxLines_;
    QPlainTextEdit* editor_;
    bool settingText_ = false;
};

} // namespace vistrel
