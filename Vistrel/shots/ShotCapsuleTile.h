#pragma once

// One of the capsule's action tiles: a symbol over a short title on a rounded face. The prominent
// tile (Mark up) is gold; the others sit on the card colour with a line around them.

#include "Vistrel/design/accessibility/AccessibleHost.h"

#include <QAbstractButton>

namespace vistrel {

class ShotCapsuleTile : public QAbstractButton, public AccessibleHost {
    Q_OBJECT
public:
    enum class Face { prominent, plain };

    ShotCapsuleTile(const QString& symbol, const QString& title, Face face, QWidget* parent = nullptr);
    void setSymbol(const QString& symbol);
    // What assistive technologies read as the tile's state ("Pinned"); none at first.
    void setAccessibleValue(const QString& value) { value_ = value; }

    QAccessible::Role accessibleRole() const override { return QAccessible::Button; }
    QString accessibleValue() const override { return value_; }
    QStringList accessibleActionNames() const override;
    void doAccessibleAction(const QString& name) override;

    QSize sizeHint() const override { return {72, 54}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString symbol_;
    QString value_;
    Face face_;
    bool hover_ = false;
};

} // namespace vistrel
