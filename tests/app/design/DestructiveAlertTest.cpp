// The alert that asks before deleting shows outside text as it is written.

#include "Vistrel/design/controls/DestructiveAlert.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(DestructiveAlertTest, ShowsATitleFromOutsideAsPlainTextAndTakesOnlyItsButtonAsYes) {
    for (const bool pressDelete : {false, true}) {
        std::optional<Qt::TextFormat> format;
        QString shown;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            poll.stop();
            format = box->textFormat();
            shown = box->text();
            for (QAbstractButton* button : box->buttons())
                if ((box->buttonRole(button) == QMessageBox::DestructiveRole) == pressDelete) return button->click();
        });
        poll.start(10);
        const bool answer = askDestructive(nullptr, QStringLiteral("Delete “<a href='file:///etc'>x</a>”?"),
                                           QStringLiteral("It goes for good."), QStringLiteral("Delete"));
        EXPECT_EQ(answer, pressDelete);
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_EQ(shown, QStringLiteral("Delete “<a href='file:///etc'>x</a>”?"));
    }
}

} // namespace
} // namespace vistrel
