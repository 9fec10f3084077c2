#pragma once

#include <QWidget>

class QAbstractButton;

namespace vistrel {

class VLabel;

// The Hub's one-line notice: a warning symbol, the text as it was given (wrapping rather than
// cut) and a dismiss button, on a gold-tinted plate. Dismissing asks the owner to clear it.
class NoticeBanner : public QWidget {
    Q_OBJECT
public:
    explicit NoticeBanner(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    QAbstractButton* dismissButton() const { return dismiss_; }

signals:
    void dismissed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    VLabel* text_;
    QAbstractButton* dismiss_;
};

} // namespace vistrel
