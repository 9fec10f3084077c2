// The application style: pop-up windows (combo lists, menus, message boxes) take the theme of
// the window they open from, or the application's theme without one, and follow changes while
// open. Writes pictures of each in a dark theme (kit-gallery/popup-*.png) for review by eye.
// The standard icons it draws itself (menu-bar overflow, a field's clear button) are written in
// the light and dark themes (kit-gallery/style-icons-*.png).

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
#include <QLineEdit>
#include <QMenuBar>
#include <QToolButton>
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
             menu->addAction(QStringLiteral("Export Guide…"))->setEnabled(false);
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

// The most opaque pixel's colour, unpremultiplied: the ink an icon is drawn in.
QColor inkOf(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QColor ink = Qt::transparent;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (const QColor pixel = argb.pixelColor(x, y); pixel.alpha() > ink.alpha()) ink = pixel;
    return ink;
}

bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
           std::abs(a.blue() - b.blue()) <= 8;
}

TEST_F(AppStyleTest, StandardIconsAreSymbolsInTheThemeOfTheirWidget) {
    struct Case {
        QStyle::StandardPixmap icon;
        VColor ink;
    };
    const Case cases[] = {{QStyle::SP_ToolBarHorizontalExtensionButton, VColor::text},
                          {QStyle::SP_ToolBarVerticalExtensionButton, VColor::text},
                          {QStyle::SP_LineEditClearButton, VColor::muted}};
    for (const ResolvedTheme& theme : {themed(AppTheme::midnight), themed(AppTheme::mono, MonoStyle::white)}) {
        QWidget widget;
        ThemeContext* context = ThemeContext::fix(&widget, theme);
        for (const Case& c : cases) {
            SCOPED_TRACE(int(c.icon));
            const QIcon icon = QApplication::style()->standardIcon(c.icon, nullptr, &widget);
            ASSERT_FALSE(icon.isNull());
            const QImage normal = icon.pixmap(QSize(16, 16), 2.0).toImage();
            EXPECT_EQ(normal.size(), QSize(32, 32));
            EXPECT_GT(inkOf(normal).alpha(), 200);
            EXPECT_TRUE(near(inkOf(normal), c.ink.color(theme.palette)));
            // Disabled is the same ink, fainter.
            const QImage disabled = icon.pixmap(QSize(16, 16), 2.0, QIcon::Disabled).toImage();
            EXPECT_LT(inkOf(disabled).alpha(), inkOf(normal).alpha());
        }
        // The icon reads the widget's theme when it paints, so it follows a later change.
        const QIcon clear = QApplication::style()->standardIcon(QStyle::SP_LineEditClearButton, nullptr, &widget);
        const ResolvedTheme other = theme.palette.muted == themed(AppTheme::midnight).palette.muted
                                        ? themed(AppTheme::mono, MonoStyle::white)
                                        : themed(AppTheme::midnight);
        context->setTheme(other);
        EXPECT_TRUE(near(inkOf(clear.pixmap(QSize(16, 16)).toImage()), VColor::muted.color(other.palette)));
    }
    // Other icons are still the base style's.
    EXPECT_FALSE(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).isNull());
}

TEST_F(AppStyleTest, PicturesOfTheStandardIcons) {
    for (const auto& [name, theme] : {std::pair{"dark", themed(AppTheme::midnight)},
                                      std::pair{"light", themed(AppTheme::mono, MonoStyle::white)}}) {
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        // Too narrow for its menus: the overflow button shows.
        auto* bar = new QMenuBar(&window);
        for (const char* title : {"Vistrel", "File", "Edit", "View", "Window", "Help"})
            bar->addMenu(QString::fromLatin1(title));
        column->setMenuBar(bar);
        auto* field = new QLineEdit(QStringLiteral("walkthrough"), &window);
        field->setClearButtonEnabled(true);
        column->addWidget(field);
        ThemeContext::fix(&window, theme);
        window.resize(180, 90);
        window.show();
        QApplication::processEvents();
        const auto* overflow = bar->findChild<QToolButton*>();
        ASSERT_NE(overflow, nullptr);
        EXPECT_TRUE(overflow->isVisible());
        const QDir folder(QDir::current().filePath(QStringLiteral("kit-gallery")));
        ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
        QPixmap picture = window.grab();
        EXPECT_TRUE(picture.save(folder.filePath(QStringLiteral("style-icons-%1.png").arg(QLatin1String(name)))));
    }
}

// Fusion etches disabled text with a light copy one pixel down and right; on flat themed menus that
// reads as blurred. The style draws it plain in the palette's dimmed text colour instead.
TEST_F(AppStyleTest, DisabledMenuItemsArePlainDimmedTextNeverEtched) {
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_EtchDisabledText), 0);
    const QColor etch(255, 0, 255); // no theme colour comes near it
    for (const ResolvedTheme& theme : {themed(AppTheme::midnight), themed(AppTheme::mono, MonoStyle::white)}) {
        QWidget window;
        ThemeContext::fix(&window, theme);
        QMenu menu(&window);
        menu.addAction(QStringLiteral("Export Guide…"))->setEnabled(false);
        menu.ensurePolished(); // takes the window's theme
        QPalette palette = menu.palette();
        palette.setColor(QPalette::Disabled, QPalette::Light, etch);
        menu.setPalette(palette);
        menu.adjustSize();
        const QImage picture = menu.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QColor dimmed = ThemeContext::palette(theme).color(QPalette::Disabled, QPalette::Text);
        const QColor surface = picture.pixelColor(2, picture.height() / 2);
        int etched = 0, text = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                etched += pixel.red() > 200 && pixel.blue() > 200 && pixel.green() < 90;
                text += near(pixel, dimmed) && !near(pixel, surface);
            }
        EXPECT_EQ(etched, 0) << "disabled text drawn etched";
        EXPECT_GT(text, 8) << "disabled text not drawn in the dimmed colour";
    }
}

} // namespace
} // namespace vistrel
