#pragma once

#include <QAbstractButton>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class QToolButton;

namespace vistrel {

class VLabel;

// A card of the shot editor's panel that takes something over from a recording (its look, its
// angle) or sends the shot to one (its guide): the card's main part is one button with a symbol,
// a title and a detail that wraps onto as many lines as it needs; beside it, outside the button,
// a menu of other recordings may follow. It keeps no state of its own: the tab using it sets the
// texts and the menu's choices from its model.
class ShotMatchCard final : public QWidget {
    Q_OBJECT
public:
    struct Choice {
        QString title;
        QString key; // the same for the same choice, so an unchanged menu is kept as it is
        std::function<void()> chosen;
    };

    // `id` names the main button for tests and assistive technologies.
    ShotMatchCard(const QString& symbol, const QString& id, QWidget* parent = nullptr);

    void setTexts(const QString& title, const QString& detail);
    // The menu beside the button, shown while it has choices; `label` is its accessible name and
    // help.
    void setChoices(const std::vector<Choice>& choices, const QString& label);

    QAbstractButton* button() const { return button_; }
    // The chevron that opens the menu; hidden without choices.
    QToolButton* menuButton() const { return menu_; }
    QString title() const;
    QString detail() const;

signals:
    void activated();

protected:
    void changeEvent(QEvent* event) override;

private:
    QAbstractButton* button_;
    VLabel* title_;
    VLabel* detail_;
    QToolButton* menu_;
    QStringList keys_;
};

} // namespace vistrel
