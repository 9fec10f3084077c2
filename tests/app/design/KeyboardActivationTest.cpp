// Return and Enter press the focused control as Space does, for every kind of button the kit
// has, and a sheet's default button answers Return only while no other button has the focus.

#include "Vistrel/design/controls/KeyboardActivation.h"
#include "Vistrel/design/controls/ReturnKeyButton.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCardButton.h"
#include "Vistrel/design/controls/VChip.h"
#include "Vistrel/design/controls/VToggle.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

struct Window {
    QWidget window;
    QVBoxLayout* layout = new QVBoxLayout(&window);

    Window() {
        KeyboardActivation::install(*QCoreApplication::instance());
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    template <typename W> W* add(W* widget) {
        layout->addWidget(widget);
        widget->show();
        QApplication::processEvents();
        return widget;
    }
};

TEST(KeyboardActivation, ReturnAndEnterPressEveryKindOfButton) {
    Window host;
    QList<QAbstractButton*> buttons = {host.add(new VButton(QStringLiteral("Export"), VButton::Kind::ghost)),
                                       host.add(new VCardButton)};
    for (QAbstractButton* button : buttons) {
        int clicks = 0;
        QObject::connect(button, &QAbstractButton::clicked, button, [&clicks] { ++clicks; });
        button->setFocus();
        const char* kind = button->metaObject()->className();
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_EQ(clicks, 1) << kind << ": Return";
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(clicks, 2) << kind << ": Enter";
        QTest::keyClick(button, Qt::Key_Return, Qt::ShiftModifier);
        EXPECT_EQ(clicks, 2) << kind << ": Shift+Return is no press";
        QTest::keyEvent(QTest::Press, button, Qt::Key_Return, Qt::NoModifier);
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(button, &repeat);
        QTest::keyEvent(QTest::Release, button, Qt::Key_Return, Qt::NoModifier);
        EXPECT_EQ(clicks, 3) << kind << ": a held key presses once";
        button->setEnabled(false);
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_EQ(clicks, 3) << kind << ": a disabled button stays";
        button->setEnabled(true);
        QObject::disconnect(button, &QAbstractButton::clicked, button, nullptr);
    }
    // What toggles keeps to Space: Return there is the window's default action.
    for (QAbstractButton* toggle : {static_cast<QAbstractButton*>(host.add(new VChip(QStringLiteral("Chip")))),
                                    static_cast<QAbstractButton*>(host.add(new VToggle(QStringLiteral("Crop"))))}) {
        toggle->setCheckable(true);
        toggle->setFocus();
        const bool before = toggle->isChecked();
        QTest::keyClick(toggle, Qt::Key_Return);
        EXPECT_EQ(toggle->isChecked(), before) << toggle->metaObject()->className();
    }
}

TEST(KeyboardActivation, TheDefaultButtonTakesReturnOnlyWhenNoOtherButtonHasTheFocus) {
    QWidget sheet;
    sheet.setAttribute(Qt::WA_DontShowOnScreen);
    auto* column = new QVBoxLayout(&sheet);
    auto* field = new QLineEdit(&sheet);
    auto* other = new VButton(QStringLiteral("Export"), VButton::Kind::ghost, &sheet);
    auto* done = new VButton(QStringLiteral("Done"), VButton::Kind::primary, &sheet);
    column->addWidget(field);
    column->addWidget(other);
    column->addWidget(done);
    new ReturnKeyButton(&sheet, done);
    sheet.show();
    QApplication::setActiveWindow(&sheet);
    int doneClicks = 0, otherClicks = 0;
    QObject::connect(done, &QAbstractButton::clicked, [&doneClicks] { ++doneClicks; });
    QObject::connect(other, &QAbstractButton::clicked, [&otherClicks] { ++otherClicks; });

    // The sheet's own default never steals the key from a button the keyboard focused.
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(doneClicks, 0) << "Return on Export pressed Done";
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(doneClicks, 1) << "Return in a field is the sheet's default";
    EXPECT_EQ(otherClicks, 1);
    auto* toggle = new VToggle(QStringLiteral("Crop"), &sheet);
    column->addWidget(toggle);
    toggle->show();
    toggle->setFocus();
    QTest::keyClick(toggle, Qt::Key_Return);
    EXPECT_EQ(doneClicks, 2) << "Return on a toggle is the sheet's default";

    // A button the pointer clicked keeps the focus but leaves Return to the default.
    QTest::mouseClick(other, Qt::LeftButton);
    ASSERT_EQ(sheet.focusWidget(), other);
    ASSERT_EQ(otherClicks, 2);
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(otherClicks, 2);
    EXPECT_EQ(doneClicks, 3) << "Return after a click is the sheet's default";
}

} // namespace
} // namespace vistrel
