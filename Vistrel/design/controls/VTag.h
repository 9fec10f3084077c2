#pragma once

// An outlined one-line text tag in muted small type.

#include <QWidget>

namespace vistrel {

class VTag : public QWidget {
    Q_OBJECT
public:
    explicit VTag(const QString& text, QWidget* parent = nullptr);

    QString text() const { return text_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

} // namespace vistrel
