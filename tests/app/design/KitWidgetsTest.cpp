// Behaviour of the kit's controls: layouts, chips, tags, search field, section header, switch,
// buttons, cards, badges, themed previews and the measures labels keep.

#include "Vistrel/design/controls/VBadge.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VCard.h"
#include "Vistrel/design/controls/VCardButton.h"
#include "Vistrel/design/controls/VChip.h"
#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/design/controls/ShowWithWindow.h"
#include "Vistrel/design/controls/VColumns.h"
#include "Vistrel/design/controls/VFlowLayout.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VLinkButton.h"
#include "Vistrel/design/controls/VReactorButton.h"
#include "Vistrel/design/controls/VSearchField.h"
#include "Vistrel/design/controls/VSectionHeader.h"
#include "Vistrel/design/controls/VTag.h"
#include "Vistrel/design/controls/VTagFlow.h"
#include "Vistrel/design/controls/VThemedPreview.h"
#include "Vistrel/design/controls/VToggle.h"
#include <cmath>
#include "Vistrel/design/controls/WrappedLines.h"
#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/AnimationClock.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"

#include <QAccessible>
#include <QApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTextLayout>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

ResolvedTheme themed(AppTheme theme, ThemeDensity density = ThemeDensity::comfortable) {
    ThemeOptions options;
    options.theme = theme;
    options.density = density;
    return ResolvedTheme(options, false);
}

void hover(QWidget* widget, bool inside) {
    QEvent event(inside ? QEvent::HoverEnter : QEvent::HoverLeave);
    QApplication::sendEvent(widget, &event);
}

// Japanese breaks between any two characters; a paragraph does not end on a line of one.
TEST(WrappedLines, NoLastLineOfOneCharacterInJapaneseOrChinese) {
    const QFont font = ThemeFonts::font(ThemeFonts::Family::system, 13, QFont::Normal);
    const QFontMetricsF metrics(font);
    for (const QString& text :
         {QStringLiteral("このショットには顔が写っています。共有する前にぼかしてください。"),
          QStringLiteral("此截图中可能有人脸。分享之前请先模糊处理一下。")}) {
        SCOPED_TRACE(text.toStdString());
        // Wide enough for all but its last character and stop.
        const double width = metrics.horizontalAdvance(text.chopped(2)) + 1;
        QTextLayout layout(text, font);
        const double height = WrappedLines::layOut(layout, width);
        EXPECT_GT(height, 0);
        ASSERT_EQ(layout.lineCount(), 2);
        const QTextLine last = layout.lineAt(1);
        EXPECT_GE(last.textLength(), 4) << text.mid(last.textStart()).toStdString();
        EXPECT_EQ(layout.lineAt(0).textLength() + last.textLength(), text.size());
        EXPECT_LE(layout.lineAt(0).naturalTextWidth(), width);
    }
    // Words keep their breaks: an English paragraph ends on its last word.
    const QString english = QStringLiteral("Blur it before sharing it with a friend.");
    QTextLayout layout(english, font);
    WrappedLines::layOut(layout, metrics.horizontalAdvance(english.chopped(7)) + 1);
    ASSERT_EQ(layout.lineCount(), 2);
    EXPECT_EQ(english.mid(layout.lineAt(1).textStart()), QStringLiteral("friend."));
}

TEST(VFlowLayout, BreaksRows) {
    using Sizes = std::vector<QSizeF>;
    EXPECT_EQ(VFlowLayout::size({}, std::nullopt, 4), QSizeF(0, 0));
    EXPECT_EQ(VFlowLayout::size({}, 300.0, 4), QSizeF(300, 0));

    const auto rows = VFlowLayout::rows(Sizes(3, QSizeF(100, 20)), 300, 4);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].indices, (std::vector<int>{0, 1}));
    EXPECT_DOUBLE_EQ(rows[0].width, 204);
    EXPECT_DOUBLE_EQ(rows[1].y, 24);
    EXPECT_EQ(VFlowLayout::size(Sizes(3, QSizeF(100, 20)), 300.0, 4), QSizeF(300, 44));

    // An exact fit stays on the row; a lone item wider than the row stays and overflows.
    EXPECT_EQ(VFlowLayout::rows(Sizes(3, QSizeF(100, 20)), 308, 4).size(), 1u);
    const auto wide = VFlowLayout::rows({QSizeF(500, 10), QSizeF(10, 10)}, 300, 4);
    ASSERT_EQ(wide.size(), 2u);
    EXPECT_EQ(wide[0].indices, std::vector<int>{0});
    EXPECT_EQ(VFlowLayout::size({QSizeF(500, 10)}, 300.0, 4).width(), 300);
    EXPECT_EQ(VFlowLayout::size(Sizes(3, QSizeF(100, 20)), std::nullopt, 4), QSizeF(308, 20));

    // Placed widgets land where the rows say.
    QWidget host;
    auto* layout = new VFlowLayout(4, &host);
    for (const char* text : {"alpha", "beta", "gamma", "delta"}) layout->addWidget(new VTag(QString::fromLatin1(text)));
    const int width = layout->itemAt(0)->sizeHint().width() + layout->itemAt(1)->sizeHint().width() + 4;
    layout->setGeometry(QRect(0, 0, width, 200));
    EXPECT_EQ(layout->itemAt(1)->geometry().left(), layout->itemAt(0)->sizeHint().width() + 4);
    EXPECT_EQ(layout->itemAt(2)->geometry().topLeft(), QPoint(0, layout->itemAt(0)->sizeHint().height() + 4));
}

TEST(VColumns, FillsTheLastRowWithClearFillers) {
    VColumns grid(3, 8);
    QList<QWidget*> cells;
    for (int i = 0; i < 5; ++i) cells << new QWidget;
    grid.setCells(cells);
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.findChildren<QWidget*>(QStringLiteral("columns.filler")).size(), 1);
    grid.resize(308, 100);
    grid.show();
    QApplication::processEvents();
    EXPECT_EQ(cells[3]->width(), cells[0]->width());
    VColumns none(0, 8);
    none.setCells({new QWidget, new QWidget});
    EXPECT_EQ(none.rowCount(), 0);
}

// Results that grow batch by batch: the cells already in place are neither hidden nor laid out
// again, and earlier cells left out are deleted or handed back hidden, as asked.
TEST(VColumns, KeepsTheCellsInPlaceAndLetsGoOfTheRest) {
    VColumns grid(2, 8);
    grid.resize(208, 400);
    grid.show();
    QList<QWidget*> cells;
    for (int i = 0; i < 3; ++i) cells << new QWidget;
    grid.setCells(cells, VColumns::Earlier::keptHidden);
    QApplication::processEvents();
    int hides = 0;
    struct HideCounter : QObject {
        int& count;
        explicit HideCounter(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Hide) ++count;
            return false;
        }
    } counter(hides);
    for (QWidget* cell : cells) cell->installEventFilter(&counter);
    const QList<QWidget*> grown = cells + QList<QWidget*>{new QWidget, new QWidget};
    grid.setCells(grown, VColumns::Earlier::keptHidden);
    EXPECT_EQ(hides, 0) << "a cell in its place was taken out and shown again";
    EXPECT_EQ(grid.rowCount(), 3);

    QPointer<QWidget> dropped = grown[4];
    grid.setCells({grown[0], grown[2]}, VColumns::Earlier::keptHidden);
    ASSERT_TRUE(dropped);
    EXPECT_TRUE(dropped->isHidden());
    EXPECT_EQ(dropped->parentWidget(), &grid);
    EXPECT_FALSE(grown[2]->isHidden());

    const QPointer<QWidget> second = grown[2];
    grid.setCells({grown[0]});
    EXPECT_FALSE(grown[0]->isHidden());
    EXPECT_TRUE(second.isNull()) << "an earlier cell left out is deleted by default";
}

// A child shown before its window is on screen does no work then (no polish, no layout at a size
// that is not its last) and still shows with the window; everything else is as setVisible.
TEST(ShowWithWindow, LeavesANeverHiddenChildToItsWindow) {
    struct Case {
        const char* name;
        bool windowOnScreen;
        std::optional<bool> earlier; // the child's setVisible before, if any
        bool shown;
        bool polishedAtOnce;
        bool visibleWithTheWindow;
    };
    const Case cases[] = {
        {"never hidden, shown before its window", false, std::nullopt, true, false, true},
        {"hidden earlier, shown before its window", false, false, true, true, true},
        {"hidden before its window", false, std::nullopt, false, false, false},
        {"shown before its window, then hidden", false, true, false, true, false},
        {"shown in a window on screen", true, std::nullopt, true, true, true},
        {"hidden in a window on screen", true, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(200, 100);
        if (c.windowOnScreen) window.show();
        auto* child = new QWidget(&window);
        new QGridLayout(child);
        if (c.earlier) child->setVisible(*c.earlier);
        setShownWithWindow(*child, c.shown);
        EXPECT_EQ(child->testAttribute(Qt::WA_WState_Polished), c.polishedAtOnce);
        window.show();
        QApplication::processEvents();
        EXPECT_EQ(child->isVisible(), c.visibleWithTheWindow);
    }
}

TEST(VTagFlow, RepeatedTagsShowOnce) {
    VTagFlow flow({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a")});
    EXPECT_EQ(flow.tags(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(flow.findChildren<VTag*>().size(), 2);
}

TEST(VChipGroup, SelectsOneValue) {
    const QList<VChipGroup::Option> options = {{1, QStringLiteral("One")}, {2, QStringLiteral("Two")}};
    VChipGroup group(options, 7, [](const QVariant& v) { return QStringLiteral("choice.") + v.toString(); });
    for (VChip* chip : group.chips()) EXPECT_FALSE(chip->isSelected()) << "no option holds 7";
    EXPECT_EQ(group.chips()[1]->objectName(), QStringLiteral("choice.2"));
    QVariant chosen;
    QObject::connect(&group, &VChipGroup::selectionChanged, [&](const QVariant& v) { chosen = v; });
    group.chips()[1]->click();
    EXPECT_EQ(chosen, QVariant(2));
    EXPECT_TRUE(group.chips()[1]->isSelected());
    EXPECT_FALSE(group.chips()[0]->isSelected());
    // Clicking the selected chip keeps it selected.
    group.chips()[1]->click();
    EXPECT_TRUE(group.chips()[1]->isSelected());
}

TEST(VSearchField, ClearButtonAndIdentifiers) {
    VSearchField field(QStringLiteral("Search projects"), {}, QStringLiteral("hub.search"));
    field.show();
    EXPECT_EQ(field.lineEdit()->objectName(), QStringLiteral("hub.search"));
    EXPECT_EQ(field.lineEdit()->accessibleName(), QStringLiteral("Search projects"));
    EXPECT_EQ(field.clearButton()->objectName(), QStringLiteral("hub.search.clear"));
    EXPECT_EQ(field.clearButton()->accessibleName(), QStringLiteral("Clear search"));
    EXPECT_FALSE(field.clearButton()->isVisible());
    field.lineEdit()->insert(QStringLiteral("a"));
    EXPECT_TRUE(field.clearButton()->isVisible());
    static_cast<QAbstractButton*>(field.clearButton())->click();
    EXPECT_EQ(field.text(), QString());
    EXPECT_FALSE(field.clearButton()->isVisible());

    VSearchField anonymous(QStringLiteral("Search"), QStringLiteral("Find a shot"));
    EXPECT_EQ(anonymous.clearButton()->objectName(), QString());
    EXPECT_EQ(anonymous.lineEdit()->accessibleName(), QStringLiteral("Find a shot"));
}

TEST(VSectionHeader, LinkOnlyWithTitleAndAction) {
    int runs = 0;
    VSectionHeader noAction(QStringLiteral("Recent"), {}, {QStringLiteral("See all"), nullptr, {}});
    EXPECT_EQ(noAction.actionButton(), nullptr);
    VSectionHeader plain(QStringLiteral("Recent"), {}, {QStringLiteral("See all"), [&] { ++runs; }, {}});
    ASSERT_NE(plain.actionButton(), nullptr);
    EXPECT_EQ(plain.actionButton()->objectName(), QStringLiteral("section.action"));
    plain.actionButton()->click();
    EXPECT_EQ(runs, 1);
    VSectionHeader named(QStringLiteral("Recent"), {}, {QStringLiteral("See all"), [] {}, QStringLiteral("hub.recent.all")});
    EXPECT_EQ(named.actionButton()->objectName(), QStringLiteral("hub.recent.all"));
}

TEST(VToggle, IsACheckBoxAndSlidesOnTheClock) {
    VToggle toggle(QStringLiteral("Show clicks"));
    ManualAnimationClock clock(10);
    toggle.setClock(&clock);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&toggle);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::CheckBox);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Show clicks"));
    EXPECT_EQ(toggle.toolTip(), QStringLiteral("Show clicks"));
    EXPECT_FALSE(accessible->state().checked);

    toggle.click();
    EXPECT_TRUE(toggle.isChecked());
    EXPECT_TRUE(accessible->state().checked);
    EXPECT_DOUBLE_EQ(toggle.knobPosition(), 0);
    clock.advance(VToggle::kSlideSeconds / 2);
    EXPECT_NEAR(toggle.knobPosition(), 0.75, 1e-9); // ease-out: three quarters at half time
    clock.advance(VToggle::kSlideSeconds);
    EXPECT_DOUBLE_EQ(toggle.knobPosition(), 1);

    AccessibilityFlags::shared().setReduceMotion(true);
    toggle.click();
    EXPECT_DOUBLE_EQ(toggle.knobPosition(), 0);
    AccessibilityFlags::shared().setReduceMotion(false);
}

// Every switch shows its knob against its track, on and off, in every theme.
TEST(VToggle, TheKnobShowsInEveryTheme) {
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const auto contrast = [&](QColor a, QColor b) {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    for (const AppTheme theme : {AppTheme::midnight, AppTheme::mono, AppTheme::retro, AppTheme::glass}) {
        for (const bool on : {false, true}) {
            VToggle toggle(QStringLiteral("Show clicks"), {.label = VToggle::Label::hidden});
            toggle.setChecked(on);
            AccessibilityFlags::shared().setReduceMotion(true);
            toggle.setChecked(!on);
            toggle.setChecked(on);
            AccessibilityFlags::shared().setReduceMotion(false);
            ThemeContext::fix(&toggle, themed(theme));
            toggle.resize(toggle.sizeHint());
            QImage image(toggle.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(ThemeContext::windowBackground(themed(theme)));
            toggle.render(&image);
            const int y = image.height() / 2;
            // The knob's centre, and the track at the other end.
            const QPoint knob(on ? image.width() - 3 - 6 : 3 + 6, y);
            const QPoint track(on ? 4 : image.width() - 4, y);
            EXPECT_GE(contrast(image.pixelColor(knob), image.pixelColor(track)), 3)
                << int(theme) << (on ? " on " : " off ") << image.pixelColor(knob).name().toStdString() << " on "
                << image.pixelColor(track).name().toStdString();
        }
    }
}

TEST(VButton, PaddingColoursAndStates) {
    struct Case {
        ThemeDensity density;
        bool compact;
        QSizeF padding;
    };
    for (const Case c : {Case{ThemeDensity::compact, true, {6.8, 5}}, Case{ThemeDensity::comfortable, false, {12, 7}},
                         Case{ThemeDensity::compact, false, {10.2, 6}}}) {
        const QSizeF padding = VButton::padding(themed(AppTheme::midnight, c.density), c.compact);
        EXPECT_NEAR(padding.width(), c.padding.width(), 1e-9);
        EXPECT_EQ(padding.height(), c.padding.height());
    }
    const ResolvedTheme retro = themed(AppTheme::retro);
    const ResolvedTheme midnight = themed(AppTheme::midnight);
    EXPECT_EQ(VButton::colors(VButton::Kind::primary, false, retro).border, VColor::line.color(retro.palette));
    EXPECT_EQ(VButton::colors(VButton::Kind::record, false, retro).border, VColor::line.color(retro.palette));
    EXPECT_EQ(VButton::colors(VButton::Kind::primary, false, midnight).border, VColor::gold.color(midnight.palette));
    EXPECT_FALSE(VButton::colors(VButton::Kind::ghost, false, midnight).hardShadow);
    EXPECT_EQ(VButton::colors(VButton::Kind::ghost, true, midnight).background, VColor::card2.color(midnight.palette));

    // A disabled button is drawn at 45 % and does not brighten under the pointer.
    QWidget host;
    ThemeContext::fix(&host, midnight);
    auto* button = new VButton(QStringLiteral("Export"), VButton::Kind::primary, &host);
    button->resize(button->sizeHint());
    const auto centreOf = [&] {
        const QImage image = button->grab().toImage();
        return image.pixelColor(image.width() / 2, 5 * int(image.devicePixelRatio()));
    };
    const QColor normal = centreOf();
    hover(button, true);
    const QColor hovered = centreOf();
    EXPECT_GT(hovered.lightness(), normal.lightness());
    button->setEnabled(false);
    const QColor disabled = centreOf();
    hover(button, true);
    EXPECT_EQ(centreOf(), disabled);
    // 45 % of the button over the window behind it.
    const QColor ground = ThemeContext::windowBackground(midnight);
    EXPECT_NEAR(disabled.red(), 0.45 * normal.red() + 0.55 * ground.red(), 3);
    EXPECT_NEAR(disabled.green(), 0.45 * normal.green() + 0.55 * ground.green(), 3);
}

TEST(VCard, OutlineRules) {
    ThemeOptions thick;
    thick.theme = AppTheme::retro;
    const ResolvedTheme retro(thick, false);
    const ResolvedTheme midnight = themed(AppTheme::midnight);
    ASSERT_EQ(midnight.style.outlineWidth, 1);
    EXPECT_EQ(VCard::outlinePen({true}, midnight).widthF(), 2);
    EXPECT_EQ(VCard::outlinePen({true}, midnight).color(), VColor::gold.color(midnight.palette));
    EXPECT_EQ(VCard::outlinePen({true}, retro).widthF(), std::max(2.0, retro.style.outlineWidth));
    const QPen dashed = VCard::outlinePen({true, VColor::card, 10, true}, midnight);
    EXPECT_EQ(dashed.style(), Qt::CustomDashLine);
    EXPECT_EQ(dashed.color(), VColor::line.color(midnight.palette));

    // A focused card button draws the selected outline even when not selected.
    QWidget host;
    ThemeContext::fix(&host, midnight);
    auto* card = new VCardButton(&host);
    host.show();
    EXPECT_FALSE(card->currentLook().selected);
    card->setFocus();
    QApplication::processEvents();
    // Offscreen windows may not take focus; check the rule whenever focus arrived.
    if (card->hasFocus()) {
        EXPECT_TRUE(card->currentLook().selected);
    }
    hover(card, true);
    EXPECT_EQ(card->currentLook().fill, VColor::card2);
}

TEST(VBadge, SharedToneIsSlightlyMoreOpaque) {
    const ResolvedTheme theme = themed(AppTheme::midnight);
    EXPECT_DOUBLE_EQ(VBadge::tintOpacity(VBadge::Tone::shared, theme), theme.palette.badgeTintOpacity + 0.04);
    EXPECT_DOUBLE_EQ(VBadge::tintOpacity(VBadge::Tone::ready, theme), theme.palette.badgeTintOpacity);
}

TEST(VThemedPreview, GreysOnlyInMonoUntilItMatters) {
    for (const AppTheme t : AppThemes::allCases) {
        SCOPED_TRACE(enumText(t).toStdString());
        QWidget host;
        ThemeContext::fix(&host, themed(t));
        auto* preview = new VThemedPreview([](QPainter& painter, const QRectF& rect, const QWidget*) {
            painter.fillRect(rect, Qt::red);
        }, &host);
        const bool mono = t == AppTheme::mono;
        EXPECT_EQ(preview->isGrey(), mono);
        hover(preview, true);
        EXPECT_FALSE(preview->isGrey());
        hover(preview, false);
        EXPECT_EQ(preview->isGrey(), mono);
        preview->setActive(true);
        EXPECT_FALSE(preview->isGrey());
        preview->setActive(false);
        preview->setHighlighted(true);
        EXPECT_FALSE(preview->isGrey());
        preview->setHighlighted(false);
        preview->resize(20, 20);
        const QColor drawn = preview->grab().toImage().pixelColor(10, 10);
        if (mono) {
            EXPECT_EQ(drawn.red(), drawn.green());
        } else {
            EXPECT_EQ(drawn.rgb(), QColor(Qt::red).rgb());
        }
    }
}

TEST(VReactorButton, GlowsOnlyUnderThePointerAndHitsItsCircle) {
    QWidget host;
    ThemeContext::fix(&host, themed(AppTheme::midnight));
    ManualAnimationClock clock(2);
    auto* button = new VReactorButton(200, QStringLiteral("REC"), &host);
    button->setClock(&clock);
    button->setRunning(false);
    button->resize(200, 200);
    EXPECT_EQ(button->accessibleName(), QStringLiteral("REC"));
    // Just outside the disc, inside the orbit arcs' radius.
    const auto glowAt = [&] { return button->grab().toImage().pixelColor(100 + 52, 100); };
    const QColor still = glowAt();
    hover(button, true);
    const QColor glowing = glowAt();
    EXPECT_GT(glowing.alpha() + glowing.red() + glowing.green(), still.alpha() + still.red() + still.green() + 20);
    hover(button, false);
    EXPECT_EQ(glowAt(), still);

    int clicks = 0;
    QObject::connect(button, &QAbstractButton::clicked, [&] { ++clicks; });
    struct Probe {
        QPoint at;
        bool hits;
    };
    for (const Probe p : {Probe{{100, 100}, true}, Probe{{100, 2}, true}, Probe{{4, 4}, false}}) {
        const int before = clicks;
        QMouseEvent press(QEvent::MouseButtonPress, p.at, button->mapToGlobal(p.at), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(button, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, p.at, button->mapToGlobal(p.at), Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(button, &release);
        EXPECT_EQ(clicks - before, p.hits ? 1 : 0) << p.at.x() << "," << p.at.y();
    }
}

// Rings stopped for a while go on from where they stood: starting again shows the picture they
// stopped on, not a jump to where the clock has got to.
TEST(VReactorButton, MovesOnFromWhereItStoodStill) {
    QWidget host;
    ThemeContext::fix(&host, themed(AppTheme::midnight));
    ManualAnimationClock clock(2);
    auto* button = new VReactorButton(200, QStringLiteral("REC"), &host);
    button->setClock(&clock);
    button->resize(200, 200);
    ASSERT_TRUE(button->isMoving());
    const QImage stopped = button->grab().toImage();
    button->setRunning(false);
    clock.advance(5);
    EXPECT_EQ(button->grab().toImage(), stopped) << "a still button keeps its picture";
    button->setRunning(true);
    EXPECT_EQ(button->grab().toImage(), stopped);
    clock.advance(0.5);
    EXPECT_NE(button->grab().toImage(), stopped) << "and then moves on";
}

// A label keeps its measures; after each change they must be what a new label measures.
TEST(KitWidgets, LabelMeasuresFollowTextFontAndWidth) {
    double size = 13;
    const VLabel::FontRule rule = [&size](const ResolvedTheme&) {
        return ThemeFonts::font(ThemeFonts::Family::system, size);
    };
    const VLabel::Options wrap = VLabel::hint();
    VLabel elided(QStringLiteral("Record"), rule);
    VLabel kept(QStringLiteral("Record a walkthrough"), wrap);
    const auto expectSameAsNew = [&](const char* step) {
        SCOPED_TRACE(step);
        const VLabel fresh(kept.text(), wrap);
        EXPECT_EQ(kept.sizeHint(), fresh.sizeHint());
        // More widths than the label keeps, some asked twice.
        for (const int width : {40, 90, 160, 90, 400, 61, 40})
            EXPECT_EQ(kept.heightForWidth(width), fresh.heightForWidth(width)) << width;
        EXPECT_EQ(elided.sizeHint(), VLabel(elided.text(), rule).sizeHint());
    };
    expectSameAsNew("first measures");
    expectSameAsNew("measured again");
    const int oneLine = kept.heightForWidth(400);
    kept.setText(QStringLiteral("Record a walkthrough of the settings, then turn it into a guide with steps"));
    elided.setText(QStringLiteral("Record a walkthrough"));
    expectSameAsNew("longer text");
    EXPECT_GT(kept.heightForWidth(90), oneLine);
    // The font rule gives another font (as a theme change would): the old measures are not used.
    const QSize before = elided.sizeHint();
    size = 20;
    EXPECT_GT(elided.sizeHint().width(), before.width());
    expectSameAsNew("larger font");
}

// A label keeps its text shaped and laid out between paints; after each change it must paint as a
// new label would.
TEST(KitWidgets, LabelPaintsAsNewAfterEachChange) {
    double size = 13;
    const VLabel::FontRule rule = [&size](const ResolvedTheme&) {
        return ThemeFonts::font(ThemeFonts::Family::system, size);
    };
    const auto wrapping = [&](const QString& text) {
        auto label = std::make_unique<VLabel>(text, rule);
        label->setWrapping(3);
        return label;
    };
    const QString longer = QStringLiteral("Record a walkthrough of the settings, then turn it into a guide with steps");
    int lines = 3;
    auto wrapped = wrapping(QStringLiteral("Record a walkthrough"));
    VLabel elided(QStringLiteral("Record a walkthrough"), rule);
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<Step> steps = {
        {"first paint", [] {}},
        {"painted again", [] {}},
        {"narrower", [&] { wrapped->resize(90, 60); elided.resize(60, 20); }},
        {"measured at other widths", [&] { (void)wrapped->heightForWidth(300); (void)wrapped->heightForWidth(41); }},
        {"longer text", [&] { wrapped->setText(longer); elided.setText(longer); }},
        {"wider", [&] { wrapped->resize(260, 60); elided.resize(900, 20); }},
        {"centred", [&] { wrapped->setAlignment(Qt::AlignHCenter); elided.setAlignment(Qt::AlignHCenter); }},
        {"larger font", [&] { size = 17; }},
        {"more lines", [&] { lines = 5; wrapped->setWrapping(lines); }},
    };
    wrapped->resize(160, 60);
    elided.resize(200, 20);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        auto fresh = wrapping(wrapped->text());
        fresh->setWrapping(lines);
        fresh->setAlignment(wrapped->alignment());
        fresh->resize(wrapped->size());
        VLabel freshElided(elided.text(), rule);
        freshElided.setAlignment(elided.alignment());
        freshElided.resize(elided.size());
        EXPECT_EQ(wrapped->heightForWidth(wrapped->width()), fresh->heightForWidth(fresh->width()));
        EXPECT_EQ(wrapped->grab().toImage(), fresh->grab().toImage());
        EXPECT_EQ(elided.shownText(), freshElided.shownText());
        EXPECT_EQ(elided.grab().toImage(), freshElided.grab().toImage());
    }
}

} // namespace
} // namespace vistrel
