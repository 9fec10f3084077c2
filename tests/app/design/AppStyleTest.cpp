// The application style: pop-up windows (combo lists, menus, message boxes) take the theme of
// the window they open from, or the application's theme without one, and follow changes while
// open. Writes pictures of each in a dark theme (kit-gallery/popup-*.png) for review by eye.

#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/AppStyle.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeStore.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QStyleFactory>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace vistrel {
namespace {

ResolvedTheme themed(AppTheme theme, MonoStyle mono = MonoStyle::black) {
    ThemeOptions options;
    options.theme = theme;
    options.monoStyle = mono;
    return ResolvedTheme(options, false);
}

class AppStyleTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedStyle_ = QApplication::style()->name();
        savedPalette_ = QApplication::palette();
        AppStyle::install(*static_cast<QApplication*>(QCoreApplication::instance()), store_);
    }
    void TearDown() override {
        QApplication::setStyle(QStyleFactory::create(savedStyle_));
        QApplication::setPalette(savedPalette_);
    }

    AccessibilityFlags flags_;
    ThemeStore store_{std::make_shared<InMemorySettingsSuite>(), false, flags_};
    QString savedStyle_;
    QPalette savedPalette_;
};

// A window of the theme with a combo box and a check box, shown off screen.
struct Window {
    QWidget widget;
    QComboBox* combo;

    explicit Window(const ResolvedTheme& theme) : combo(new QComboBox(&widget)) {
        auto* column = new QVBoxLayout(&widget);
        combo->addItems({QStringLiteral("Built-in Display"), QStringLiteral("Second Display"),
                         QStringLiteral("Projector")});
        column->addWidget(combo);
        auto* box = new QCheckBox(QStringLiteral("Show clicks"), &widget);
        box->setChecked(true);
        column->addWidget(box);
        ThemeContext::fix(&widget, theme);
        widget.resize(320, 120);
        widget.move(40, 40);
        widget.show();
        QApplication::processEvents();
    }
};

QColor windowColor(const QWidget* widget) {
    return widget->palette().color(QPalette::Window);
}

QColor expectedWindow(const ResolvedTheme& theme) {
    return ThemeContext::palette(theme).color(QPalette::Window);
}

// The window with the pop-up drawn where it opened, for review.
void savePicture(Window& window, QWidget* popup, const QString& name) {
    const QRect windowRect = window.widget.geometry();
    const QRect popupRect = popup->geometry();
    const QRect all = windowRect.united(popupRect).adjusted(-12, -12, 12, 12);
    QImage image(all.size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(QColor(90, 96, 110));
    QPainter painter(&image);
    painter.drawPixmap(windowRect.topLeft() - all.topLeft(), window.widget.grab());
    painter.drawPixmap(popupRect.topLeft() - all.topLeft(), popup->grab());
    painter.end();
    const QDir folder(QDir::current().filePath(QStringLiteral("kit-gallery")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    EXPECT_TRUE(image.save(folder.filePath(name + QStringLiteral(".png"))));
}

TEST_F(AppStyleTest, PopupsTakeTheirWindowsThemeAndFollowItsChanges) {
    const ResolvedTheme dark = themed(AppTheme::midnight);
    const ResolvedTheme light = themed(AppTheme::mono, MonoStyle::white);
    ASSERT_NE(expectedWindow(dark), expectedWindow(light));

    struct Case {
        const char* name;
        // Opens the pop-up from the window and returns it.
        std::function<QWidget*(Window&)> open;
    };
    const Case cases[] = {
        {"popup-combo",
         [](Window& w) {
             w.combo->showPopup();
             return w.combo->view()->window();
         }},
        {"popup-menu",
         [](Window& w) {
             auto* menu = new QMenu(&w.widget);
             menu->addAction(QStringLiteral("Export Video…"));
             menu->addAction(QStringLiteral("Export GIF…"));
             menu->addSeparator();
             QAction* checked = menu->addAction(QStringLiteral("Include Captions"));
             checked->setCheckable(true);
             checked->setChecked(true);
             menu->popup(w.widget.mapToGlobal(QPoint(20, 100)));
             return static_cast<QWidget*>(menu);
         }},
        {"popup-messagebox",
         [](Window& w) {
             auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Vistrel"),
                                         QStringLiteral("An export is still running. Quit anyway?"),
                                         QMessageBox::Cancel | QMessageBox::Ok, &w.widget);
             box->show();
             return static_cast<QWidget*>(box);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window window(dark);
        QWidget* popup = c.open(window);
        QApplication::processEvents();
        ASSERT_TRUE(popup->isVisible());
        EXPECT_EQ(windowColor(popup), expectedWindow(dark));
        EXPECT_EQ(popup->palette().color(QPalette::Highlight), ThemeContext::palette(dark).color(QPalette::Highlight));
        savePicture(window, popup, QString::fromLatin1(c.name));

        // A theme change of the window reaches the open pop-up.
        ThemeContext::find(&window.widget)->setTheme(light);
        QApplication::processEvents();
        EXPECT_EQ(windowColor(popup), expectedWindow(light));
        popup->hide();
    }
}

TEST_F(AppStyleTest, WindowlessPopupsTakeTheApplicationsThemeAndFollowTheStore) {
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), expectedWindow(store_.resolved(ThemeScope::matched)));
    QMenu menu; // like the tray's menu: no window to inherit from
    menu.addAction(QStringLiteral("Start Recording"));
    menu.popup(QPoint(10, 10));
    QApplication::processEvents();

    ThemeOptions options;
    options.theme = AppTheme::mono;
    options.monoStyle = MonoStyle::white;
    store_.setOptions(options);
    QApplication::processEvents();
    const QColor expected = expectedWindow(store_.resolved(ThemeScope::matched));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), expected);
    EXPECT_EQ(windowColor(&menu), expected);
}

} // namespace
} // namespace vistrel
