#pragma once

#include <QWidget>

class QLineEdit;

namespace vistrel {

// The assistant's request field in the top bar: a dot, the single-line field and its Ctrl+K hint
// on a rounded box. Return submits the text.
class AskBox final : public QWidget {
    Q_OBJECT
public:
    static constexpr int narrowest = 160;
    static constexpr int widest = 520;

    explicit AskBox(QWidget* parent = nullptr);

    QLineEdit* field() const { return field_; }
    // The long placeholder needs a centre area at least 520 wide.
    void setLongPlaceholder(bool longPlaceholder);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void submitted(const QString& text);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyTheme();

    QLineEdit* field_;
};

} // namespace vistrel
