// The Studio's shared controls: cards, headers, hints, list rows, buttons, the reactor dot, the
// value controls, the anchor grid and the layout glyph, and a sheet of all of them per theme
// written to pictures for review.

#include "StudioScreens.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/design/controls/AnchorGrid.h"
#include "Vistrel/design/controls/LayoutGlyph.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VListRow.h"
#include "Vistrel/design/controls/VPanelHeader.h"
#include "Vistrel/design/art/StudioReactorDot.h"
#include "Vistrel/design/controls/VSlider.h"

#include <QAccessible>
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

ResolvedTheme themed(AppTheme theme, ThemeDensity density = ThemeDensity::comfortable,
                     bool contrast = false) {
    ThemeOptions options;
    options.theme = theme;
    options.density = density;
    return ResolvedTheme(options, contrast);
}

// A shown, themed host for one control.
struct Host {
    QWidget window;
    QVBoxLayout* layout = new QVBoxLayout(&window);

    explicit Host(const ResolvedTheme& theme = themed(AppTheme::midnight), int width = 320) {
        ThemeContext::fix(&window, theme);
        window.setAttribute(Qt::WA_DontShowOnScreen);
        window.resize(width, 200);
        QApplication::setActiveWindow(&window);
        layout->setAlignment(Qt::AlignTop);
    }
    template <typename W> W* add(W* widget) {
        layout->addWidget(widget);
        window.show();
        layout->activate();
        QApplication::processEvents();
        return widget;
    }
};

QImage picture(QWidget* widget) {
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    widget->render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

TEST(PanelCard, HeadingPaddingAndSpacingFollowTheDensity) {
    struct Case {
        ThemeDensity density;
        bool titled;
        int contentTop;
    };
    // Padding 11 (9 compact); a heading row adds its height and 9 (8 compact) of spacing.
    for (const Case& c : {Case{ThemeDensity::comfortable, false, 11}, Case{ThemeDensity::compact, false, 9},
                          Case{ThemeDensity::comfortable, true, -1}, Case{ThemeDensity::compact, true, -1}}) {
        Host host(themed(AppTheme::midnight, c.density));
        auto* card = new VCard(VCard::panelLook(),
                               c.titled ? std::optional(VCardHeading{QStringLiteral("Camera"), QStringLiteral("person.fill")})
                                        : std::nullopt);
        auto* content = new QLabel(QStringLiteral("Body"));
        card->setContent(content);
        host.add(card);
        const int padding = c.density == ThemeDensity::compact ? 9 : 11;
        const int spacing = c.density == ThemeDensity::compact ? 8 : 9;
        EXPECT_EQ(card->width(), 320 - 2 * host.layout->contentsMargins().left());
        if (c.titled) {
            ASSERT_NE(card->heading(), nullptr);
            EXPECT_EQ(card->heading()->geometry().top(), padding);
            EXPECT_EQ(content->geometry().top(), card->heading()->geometry().bottom() + 1 + spacing);
        } else {
            EXPECT_EQ(card->heading(), nullptr);
            EXPECT_EQ(content->geometry().top(), c.contentTop);
        }
        EXPECT_EQ(content->geometry().left(), padding);
    }
}

TEST(PanelCard, IncreasedContrastDrawsTheStrongLine) {
    const auto borderOf = [](bool contrast) {
        Host host(themed(AppTheme::midnight, ThemeDensity::comfortable, contrast));
        auto* card = host.add(new VCard(VCard::panelLook(), std::nullopt));
        card->setFixedHeight(60);
        host.layout->activate();
        return picture(card).pixelColor(card->width() / 2, 0);
    };
    const ResolvedTheme normal = themed(AppTheme::midnight);
    const ResolvedTheme strong = themed(AppTheme::midnight, ThemeDensity::comfortable, true);
    ASSERT_NE(VColor::line.color(normal.palette), VColor::lineStrong.color(strong.palette));
    EXPECT_NE(borderOf(false), borderOf(true));
}

TEST(VListRow, LongTextEndsInAnEllipsisAndTheTrailingViewStaysWhole) {
    Host host(themed(AppTheme::midnight), 200);
    auto* trailing = new QLabel(QStringLiteral("12:34"));
    auto* row = host.add(new VListRow(
        QStringLiteral("film"), VColor::violet,
        QStringLiteral("A very long recording name that cannot fit in the row"), true, trailing));
    EXPECT_TRUE(row->textView()->shownText().endsWith(QChar(0x2026)));
    EXPECT_EQ(trailing->width(), trailing->sizeHint().width());
    EXPECT_LE(trailing->geometry().right(), row->width() - 8);
    EXPECT_EQ(row->textView()->height(), row->textView()->sizeHint().height());
}

TEST(VLabelHint, WrapsInsteadOfCutting) {
    VLabel hint(QStringLiteral("Zooms follow your clicks and keys; turn them off for a steady picture."),
                VLabel::hint());
    const int oneLine = hint.heightForWidth(2000);
    EXPECT_GT(hint.heightForWidth(120), 2 * oneLine);
}

TEST(PanelButton, StatesOpacityRingAndHitArea) {
    Host host;
    auto* plain = host.add(new VButton(QStringLiteral("Apply"), VButton::panel()));
    auto* prominent = host.add(new VButton(QStringLiteral("Export"), VButton::panel(VButton::Kind::prominent)));
    const QSize size = plain->size();

    // A prominent button keeps its fill under the pointer; a plain one lightens.
    const auto centre = [](QWidget* w) { return picture(w).pixelColor(w->width() / 2, 4); };
    const QColor prominentIdle = centre(prominent);
    QEvent enter(QEvent::HoverEnter);
    QApplication::sendEvent(prominent, &enter);
    EXPECT_EQ(centre(prominent), prominentIdle);
    const QColor plainIdle = centre(plain);
    QApplication::sendEvent(plain, &enter);
    EXPECT_TRUE(plain->isHovered());
    EXPECT_NE(centre(plain), plainIdle);

    // Disabled wins over pressed.
    plain->setDown(true);
    EXPECT_DOUBLE_EQ(plain->drawnOpacity(), 0.8);
    plain->setEnabled(false);
    EXPECT_DOUBLE_EQ(plain->drawnOpacity(), 0.45);
    plain->setDown(false);
    EXPECT_DOUBLE_EQ(plain->drawnOpacity(), 0.45);
    plain->setEnabled(true);

    // Focus draws a ring inside the face, as the chips do, and changes no size.
    plain->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(plain->size(), size);
    const QImage focused = picture(plain);
    EXPECT_EQ(focused.pixelColor(plain->width() / 2, VButton::kPanelFocusGutter).rgb(),
              VColor::gold.color(ThemeContext::of(plain).palette).rgb());

    // The rounded corner outside the face takes no click.
    QSignalSpy clicks(plain, &QAbstractButton::clicked);
    QTest::mouseClick(plain, Qt::LeftButton, {}, QPoint(VButton::kPanelFocusGutter, VButton::kPanelFocusGutter));
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseClick(plain, Qt::LeftButton, {}, plain->rect().center());
    EXPECT_EQ(clicks.count(), 1);
}

TEST(StudioReactorDot, GreyInMonoColouredElsewhere) {
    const auto saturationOf = [](AppTheme theme) {
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        StudioReactorDot::paint(painter, {20, 20}, 20, themed(theme));
        painter.end();
        int most = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() > 0)
                    most = std::max(most, std::max({c.red(), c.green(), c.blue()}) -
                                              std::min({c.red(), c.green(), c.blue()}));
            }
        return most;
    };
    EXPECT_LE(saturationOf(AppTheme::mono), 2);
    EXPECT_GT(saturationOf(AppTheme::midnight), 60);
}

TEST(VSlider, FormatsTheValueForTheRowAndForAssistiveTechnologies) {
    Host host;
    auto* slider = host.add(new VSlider(QStringLiteral("Zoom"), 0.5, 0, 1));
    EXPECT_EQ(slider->valueText(), QStringLiteral("50%"));
    EXPECT_EQ(slider->valueLabel()->text(), QStringLiteral("50%"));
    slider->setValue(1);
    EXPECT_EQ(slider->valueText(), QStringLiteral("100%"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(slider->slider());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Zoom"));
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("100%"));

    // The user's moves reach the owner; a value set from outside emits nothing and is clamped.
    auto* seconds = host.add(new VSlider(QStringLiteral("Hold"), 2, 0.5, 4,
                                              [](double v) { return QString::asprintf("%.1f s", v); }));
    QSignalSpy edits(seconds, &VSlider::valueEdited);
    seconds->setValue(9);
    EXPECT_EQ(seconds->valueText(), QStringLiteral("4.0 s"));
    EXPECT_EQ(edits.count(), 0);
    seconds->slider()->setFocus();
    QTest::keyClick(seconds->slider(), Qt::Key_Left);
    ASSERT_EQ(edits.count(), 1);
    EXPECT_NEAR(edits.at(0).at(0).toDouble(), 3.965, 1e-9);
    EXPECT_EQ(seconds->valueLabel()->text(), QStringLiteral("4.0 s"));
    QTest::mouseClick(seconds->slider(), Qt::LeftButton, {}, QPoint(7, seconds->slider()->height() / 2));
    EXPECT_NEAR(seconds->value(), 0.5, 1e-9);
    EXPECT_EQ(seconds->valueLabel()->text(), QStringLiteral("0.5 s"));
}

TEST(ToggleRow, TooltipAndSwitch) {
    Host host;
    auto* plain = host.add(new VToggle(QStringLiteral("Show clicks"), {.label = VToggle::Label::row}));
    auto* helped = host.add(
        new VToggle(QStringLiteral("Blur"), {.label = VToggle::Label::row, .help = QStringLiteral("Hides faces")}));
    helped->setChecked(true);
    EXPECT_EQ(plain->toolTip(), QStringLiteral("Show clicks"));
    EXPECT_EQ(helped->toolTip(), QStringLiteral("Hides faces"));
    EXPECT_EQ(plain->accessibleName(), QStringLiteral("Show clicks"));
    EXPECT_TRUE(helped->isChecked());
    QSignalSpy toggled(plain, &QAbstractButton::toggled);
    // The title takes no click; the switch at the far end does.
    QTest::mouseClick(plain, Qt::LeftButton, {}, QPoint(4, plain->height() / 2));
    EXPECT_EQ(toggled.count(), 0);
    QTest::mouseClick(plain, Qt::LeftButton, {}, QPoint(plain->width() - 8, plain->height() / 2));
    ASSERT_EQ(toggled.count(), 1);
    EXPECT_TRUE(toggled.at(0).at(0).toBool());
}

TEST(VChipGrid, GridSelectionSizesAndNames) {
    Host host(themed(AppTheme::midnight), 300);
    QList<VChipGrid::Option> options;
    for (int i = 0; i < 5; ++i)
        options.append({i, QStringLiteral("Chip %1").arg(i), std::nullopt});
    options[0].icon = QStringLiteral("sparkles");
    auto* chips = host.add(new VChipGrid(options, 2, 3, QStringLiteral("Style")));
    const auto& all = chips->chips();
    // Five in three columns: the second row holds two chips in the first two columns.
    EXPECT_EQ(all[3]->x(), all[0]->x());
    EXPECT_EQ(all[4]->x(), all[1]->x());
    EXPECT_GT(all[3]->y(), all[0]->y());
    EXPECT_EQ(all[0]->width(), all[2]->width());
    EXPECT_EQ(all[0]->sizeHint().height() - all[1]->sizeHint().height(), 16 + 4 + 6);
    EXPECT_EQ(all[1]->accessibleName(), QStringLiteral("Style: Chip 1"));
    EXPECT_TRUE(all[2]->isSelected());

    // Pressing the chosen chip chooses it again and keeps it chosen.
    QSignalSpy chosen(chips, &VChipGrid::chosen);
    QTest::mouseClick(all[2], Qt::LeftButton);
    QTest::mouseClick(all[4], Qt::LeftButton);
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 2);
    EXPECT_EQ(chosen.at(1).at(0).toInt(), 4);
    EXPECT_FALSE(all[2]->isSelected());
    EXPECT_TRUE(all[4]->isSelected());

    // Without a label each chip is read by its title alone.
    auto* unlabelled = host.add(new VChipGrid({{1, QStringLiteral("One"), std::nullopt}}, 1, 1, QString()));
    EXPECT_EQ(unlabelled->chips()[0]->accessibleName(), QStringLiteral("One"));
    EXPECT_TRUE(unlabelled->accessibleName().isEmpty());
}

TEST(VChipGrid, LongTitlesShrinkBeforeTheyTruncate) {
    VGridChip chip(1, QStringLiteral("Wide"), std::nullopt);
    const double natural = chip.sizeHint().width();
    chip.resize(int(natural), 30);
    EXPECT_DOUBLE_EQ(chip.titleSize(), VGridChip::kTitleSize);
    chip.resize(int(natural * 0.88), 30);
    EXPECT_LT(chip.titleSize(), VGridChip::kTitleSize);
    EXPECT_GE(chip.titleSize(), VGridChip::kTitleSize * 0.8);
    chip.resize(10, 30);
    EXPECT_DOUBLE_EQ(chip.titleSize(), VGridChip::kTitleSize * 0.8);
}

TEST(AnchorGrid, ChoosesPositionsAndNamesThem) {
    Host host;
    auto* grid = host.add(new AnchorGrid(std::nullopt));
    for (const CameraStyle::Anchor anchor : CameraStyle::kAllAnchors)
        EXPECT_FALSE(grid->cell(anchor)->isChecked());
    QAbstractButton* topCentre = grid->cell(CameraStyle::Anchor::topCenter);
    EXPECT_EQ(topCentre->toolTip(), QStringLiteral("Top centre"));
    EXPECT_EQ(topCentre->accessibleName(), QStringLiteral("Position: Top centre"));
    EXPECT_EQ(topCentre->size(), QSize(24, 24));
    EXPECT_EQ(grid->cell(CameraStyle::Anchor::topRight)->x() - topCentre->x(), 28);
    EXPECT_EQ(grid->cell(CameraStyle::Anchor::center)->y() - topCentre->y(), 28);

    QSignalSpy chosen(grid, &AnchorGrid::anchorChosen);
    QTest::mouseClick(topCentre, Qt::LeftButton);
    QTest::mouseClick(topCentre, Qt::LeftButton);
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen.at(1).at(0).value<CameraStyle::Anchor>(), CameraStyle::Anchor::topCenter);
    EXPECT_TRUE(topCentre->isChecked());
}

TEST(LayoutGlyph, BlocksOfEachLayout) {
    using L = LayoutSegment::Layout;
    const LayoutGlyph::Blocks pip = LayoutGlyph::blocks(L::pictureInPicture, false, false);
    EXPECT_EQ(pip.screen, QRectF(4, 4, 28, 16));
    EXPECT_EQ(pip.camera, QRectF(26, 14, 8, 8));
    EXPECT_TRUE(pip.camera.contains(pip.screen.bottomRight() - QPointF(0.5, 0.5)));

    struct Case {
        bool cameraFirst;
        bool vertical;
        QRectF camera;
        QRectF screen;
    };
    for (const Case& c :
         {Case{true, false, {3, 3, 9, 18}, {14, 3, 19, 18}},
          Case{false, false, {24, 3, 9, 18}, {3, 3, 19, 18}}, Case{true, true, {3, 3, 30, 7}, {3, 12, 30, 9}},
          Case{false, true, {3, 14, 30, 7}, {3, 3, 30, 9}}}) {
        const LayoutGlyph::Blocks b = LayoutGlyph::blocks(L::sideBySide, c.cameraFirst, c.vertical);
        EXPECT_EQ(b.camera, c.camera) << c.cameraFirst << c.vertical;
        EXPECT_EQ(b.screen, c.screen) << c.cameraFirst << c.vertical;
    }
    EXPECT_TRUE(LayoutGlyph::blocks(L::cameraOnly, false, false).screen.isEmpty());
}

// Every control in one sheet, for review by eye.
QWidget* controlSheet() {
    auto* sheet = new QWidget;
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);
    auto* headerButton = new VButton(QStringLiteral("Reset"), VButton::panel());
    column->addWidget(
        new VPanelHeader(QStringLiteral("Look"), QStringLiteral("sparkles"), headerButton));

    auto* card = new VCard(VCard::panelLook(), VCardHeading{QStringLiteral("Camera"), QStringLiteral("person.fill")});
    auto* body = new QWidget;
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->setSpacing(10);
    bodyColumn->addWidget(new VSlider(QStringLiteral("Size"), 0.42, 0, 1));
    auto* mirror = new VToggle(QStringLiteral("Mirror the camera"), {.label = VToggle::Label::row});
    mirror->setChecked(true);
    bodyColumn->addWidget(mirror);
    bodyColumn->addWidget(new VToggle(QStringLiteral("Hide while typing"), {.label = VToggle::Label::row}));
    bodyColumn->addWidget(
        new VChipGrid({{0, QStringLiteral("Circle"), QStringLiteral("person.fill")},
                         {1, QStringLiteral("Rounded"), QStringLiteral("film")},
                         {2, QStringLiteral("Square"), QStringLiteral("keyboard")},
                         {3, QStringLiteral("Picture in picture"), QStringLiteral("sparkles")}},
                        1, 4, QStringLiteral("Shape")));
    bodyColumn->addWidget(new VChipGrid({{0, QStringLiteral("16:9"), std::nullopt},
                                           {1, QStringLiteral("9:16"), std::nullopt},
                                           {2, QStringLiteral("1:1"), std::nullopt},
                                           {3, QStringLiteral("4:5"), std::nullopt},
                                           {4, QStringLiteral("4:3"), std::nullopt}},
                                          0, 3, QStringLiteral("Format")));
    auto* pickers = new QHBoxLayout;
    pickers->setSpacing(12);
    pickers->addWidget(new AnchorGrid(CameraStyle::Anchor::bottomRight));
    auto* glyphs = new QGridLayout;
    glyphs->setSpacing(8);
    using L = LayoutSegment::Layout;
    glyphs->addWidget(new LayoutGlyph(L::pictureInPicture), 0, 0);
    glyphs->addWidget(new LayoutGlyph(L::screenOnly), 0, 1);
    glyphs->addWidget(new LayoutGlyph(L::cameraOnly), 0, 2);
    glyphs->addWidget(new LayoutGlyph(L::sideBySide, true, false), 1, 0);
    glyphs->addWidget(new LayoutGlyph(L::sideBySide, false, false), 1, 1);
    glyphs->addWidget(new LayoutGlyph(L::sideBySide, true, true), 1, 2);
    pickers->addLayout(glyphs);
    pickers->addStretch(1);
    pickers->addWidget(new StudioReactorDot(12), 0, Qt::AlignVCenter);
    bodyColumn->addLayout(pickers);
    bodyColumn->addWidget(new VLabel(
        QStringLiteral("The camera bubble stays clear of the clicks it would cover; pick a corner to start from."),
        VLabel::hint()));
    card->setContent(body);
    column->addWidget(card);

    auto* rows = new VCard(VCard::panelLook(VColor::card), std::nullopt);
    auto* list = new QWidget;
    auto* listColumn = new QVBoxLayout(list);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(6);
    listColumn->addWidget(new VListRow(QStringLiteral("film"), VColor::violet,
                                            QStringLiteral("Screen recording"), true,
                                            new QLabel(QStringLiteral("2:41"))));
    listColumn->addWidget(
        new VListRow(QStringLiteral("person.fill"), VColor::muted,
                          QStringLiteral("Camera recording with a name far too long to fit here"), false,
                          new QLabel(QStringLiteral("2:41"))));
    rows->setContent(list);
    column->addWidget(rows);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(new VButton(QStringLiteral("Apply"), VButton::panel(VButton::Kind::prominent)));
    buttons->addWidget(new VButton(QStringLiteral("Cancel"), VButton::panel()));
    auto* disabled = new VButton(QStringLiteral("Disabled"), VButton::panel());
    disabled->setEnabled(false);
    buttons->addWidget(disabled);
    auto* focused = new VButton(QStringLiteral("Focused"), VButton::panel());
    focused->setObjectName(QStringLiteral("focused"));
    buttons->addWidget(focused);
    buttons->addStretch(1);
    column->addLayout(buttons);
    column->addWidget(new VButton(QStringLiteral("Full width"), VButton::panel(VButton::Kind::ghost, VButton::Width::full)));
    return sheet;
}

TEST(StudioControls, SheetOfEveryControlInEachLook) {
    for (const auto& [name, theme] : StudioScreens::looks()) {
        SCOPED_TRACE(name.toStdString());
        std::unique_ptr<QWidget> sheet(controlSheet());
        sheet->findChild<QWidget*>(QStringLiteral("focused"))->setFocus();
        const QImage image = StudioScreens::render(sheet.get(), theme, 380);
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(StudioScreens::save(image, QStringLiteral("controls-") + name));
    }
}

} // namespace
} // namespace vistrel
