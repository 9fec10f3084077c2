#pragma once

#include <QWidget>

class QHBoxLayout;

namespace vistrel {

class VButton;
class VLabel;

// The stage's floating card for a notice or a suggestion: the reactor dot, a text of at most two
// lines and the card's buttons, on the HUD's dark ink.
class NiloCard final : public QWidget {
    Q_OBJECT
public:
    // `go` marks the button that carries the card's main action.
    enum class Role { go, dismiss };

    explicit NiloCard(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    VButton* addButton(const QString& title, Role role, const QString& objectName);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QHBoxLayout* row_;
    VLabel* text_;
};

} // namespace vistrel
