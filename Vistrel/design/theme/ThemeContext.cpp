#include "Vistrel/design/theme/ThemeContext.h"

#include "Vistrel/design/theme/ThemeStore.h"
#include "Vistrel/design/theme/VColor.h"

#include <QCoreApplication>
#include <QPalette>
#include <QWidget>

namespace vistrel {

QPalette ThemeContext::textFieldPalette(QPalette palette, const ResolvedTheme& theme) {
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, Qt::transparent);
        palette.setColor(group, QPalette::Text, VColor::text.color(theme.palette));
        palette.setColor(group, QPalette::PlaceholderText, VColor::faint.color(theme.palette));
        palette.setColor(group, QPalette::Highlight, VColor::gold.opacity(0.45).color(theme.palette));
        palette.setColor(group, QPalette::HighlightedText, VColor::text.color(theme.palette));
    }
    return palette;
}

QPalette ThemeContext::palette(const ResolvedTheme& theme) {
    const ThemePalette& p = theme.palette;
    QPalette palette;
    const QColor window = ThemeContext::windowBackground(theme);
    const QColor text = VColor::text.color(p);
    const QColor card = VColor::card.color(p);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, group == QPalette::Disabled ? VColor::faint.color(p) : text);
        palette.setColor(group, QPalette::Base, card.alpha() == 255 ? card : window);
        palette.setColor(group, QPalette::AlternateBase, VColor::card2.color(p));
        palette.setColor(group, QPalette::Text, group == QPalette::Disabled ? VColor::faint.color(p) : text);
        palette.setColor(group, QPalette::Button, card.alpha() == 255 ? card : window);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::BrightText, VColor::onCoral.color(p));
        palette.setColor(group, QPalette::Highlight, VColor::gold.color(p));
        palette.setColor(group, QPalette::HighlightedText, VColor::onGold.color(p));
        palette.setColor(group, QPalette::PlaceholderText, VColor::faint.color(p));
        palette.setColor(group, QPalette::Link, VColor::gold.color(p));
        palette.setColor(group, QPalette::ToolTipBase, VColor::panel.color(p));
        palette.setColor(group, QPalette::ToolTipText, text);
        palette.setColor(group, QPalette::Mid, VColor::lineStrong.color(p));
        palette.setColor(group, QPalette::Dark, VColor::line.color(p));
    }
    return palette;
}

ThemeContext::ThemeContext(QWidget* root, const ResolvedTheme& theme) : QObject(root), root_(root), theme_(theme) {
    setObjectName(QStringLiteral("vistrel.themeContext"));
}

ThemeContext* ThemeContext::follow(QWidget* root, ThemeScope scope, ThemeStore& store) {
    delete root->findChild<ThemeContext*>(QString(), Qt::FindDirectChildrenOnly);
    auto* context = new ThemeContext(root, store.resolved(scope));
    context->scope_ = scope;
    context->store_ = &store;
    connect(&store, &ThemeStore::changed, context, &ThemeContext::refreshFromStore);
    context->apply(store.resolved(scope), store.reduceTransparency(), true);
    return context;
}

ThemeContext* ThemeContext::follow(QWidget* root, ThemeScope scope) {
    return follow(root, scope, ThemeStore::shared());
}

ThemeContext* ThemeContext::fix(QWidget* root, const ResolvedTheme& theme, bool reduceTransparency) {
    delete root->findChild<ThemeContext*>(QString(), Qt::FindDirectChildrenOnly);
    auto* context = new ThemeContext(root, theme);
    context->apply(theme, reduceTransparency, true);
    return context;
}

ThemeContext* ThemeContext::find(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (auto* context = w->findChild<ThemeContext*>(QString(), Qt::FindDirectChildrenOnly)) return context;
    return nullptr;
}

const ResolvedTheme& ThemeContext::of(const QWidget* widget) {
    if (const ThemeContext* context = find(widget)) return context->theme_;
    return ResolvedTheme::defaultTheme();
}

bool ThemeContext::reduceTransparency(const QWidget* widget) {
    const ThemeContext* context = find(widget);
    return context && context->reduceTransparency_;
}

QColor ThemeContext::color(const QWidget* widget, const VColor& color) {
    return color.color(of(widget).palette);
}

QEvent::Type ThemeContext::themeChangedEvent() {
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void ThemeContext::setTheme(const ResolvedTheme& theme, bool reduceTransparency) {
    if (store_) disconnect(store_, nullptr, this, nullptr);
    store_ = nullptr;
    scope_.reset();
    apply(theme, reduceTransparency, false);
}

QColor ThemeContext::windowBackground(const ResolvedTheme& theme) {
    const RGBAColor window = RGBAColor::parse(theme.palette.window);
    const RGBAColor under =
        theme.style.usesMaterial ? RGBAColor::parse(theme.style.backdropTint) : RGBAColor{0, 0, 0, 1};
    const double wa = window.a;
    return toQColor({window.r * wa + under.r * (1 - wa), window.g * wa + under.g * (1 - wa),
                     window.b * wa + under.b * (1 - wa), 1});
}

void ThemeContext::refreshFromStore() {
    if (!store_ || !scope_) return;
    apply(store_->resolved(*scope_), store_->reduceTransparency(), false);
}

void ThemeContext::apply(const ResolvedTheme& theme, bool reduceTransparency, bool force) {
    if (!force && theme == theme_ && reduceTransparency == reduceTransparency_) return;
    theme_ = theme;
    reduceTransparency_ = reduceTransparency;
    if (!root_) return;
    root_->setPalette(palette(theme));
    root_->setAutoFillBackground(root_->isWindow() || root_->autoFillBackground());
    QList<QWidget*> tree = root_->findChildren<QWidget*>();
    tree.prepend(root_);
    for (QWidget* widget : tree) {
        QEvent event(themeChangedEvent());
        QCoreApplication::sendEvent(widget, &event);
        widget->updateGeometry();
        widget->update();
    }
    emit themeChanged();
}

} // namespace vistrel
