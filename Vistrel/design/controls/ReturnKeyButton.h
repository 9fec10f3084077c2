#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;
class QWidget;

namespace vistrel {

// Makes Return (and Enter) that no control of `sheet` used press `button` while it is shown and
// enabled: the default action of a sheet built on kit buttons, which are no push buttons.
class ReturnKeyButton final : public QObject {
public:
    ReturnKeyButton(QWidget* sheet, QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QAbstractButton> button_;
};

} // namespace vistrel
