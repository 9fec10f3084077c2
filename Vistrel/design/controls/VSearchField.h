#pragma once

// The search field of the Hub's pages: a magnifier, the text and, while there is text, a
// clear button ("Clear search"), on a card. The field's objectName is its identifier; the clear
// button's is the identifier followed by ".clear" (empty without an identifier).

#include <QWidget>

class QLineEdit;

namespace vistrel {

class VSearchClearButton;

class VSearchField : public QWidget {
    Q_OBJECT
public:
    VSearchField(const QString& prompt, const QString& label = {}, const QString& identifier = {},
                 QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    QLineEdit* lineEdit() const { return edit_; }
    QWidget* clearButton() const;

signals:
    void textChanged(const QString& text);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    QLineEdit* edit_;
    VSearchClearButton* clear_;
};

} // namespace vistrel
