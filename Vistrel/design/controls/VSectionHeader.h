#pragma once

// The heading row above a section: the title (a heading, in the theme's display face), an
// optional muted subtitle, optional trailing content, and an optional link action (shown only
// when it has both a title and a callback; objectName "section.action" unless given).

#include <QWidget>

#include <functional>

namespace vistrel {

class VLabel;
class VLinkButton;

class VSectionHeader : public QWidget {
    Q_OBJECT
public:
    struct Action {
        QString title;
        std::function<void()> run;
        QString identifier; // "section.action" when empty
    };

    VSectionHeader(const QString& title, const QString& subtitle = {}, const Action& action = {},
                   QWidget* trailing = nullptr, QWidget* parent = nullptr);

    VLabel* titleLabel() const { return title_; }
    // Changes the muted subtitle in place (none when empty).
    void setSubtitle(const QString& subtitle);
    VLinkButton* actionButton() const { return action_; }

private:
    VLabel* title_;
    VLabel* subtitle_ = nullptr;
    VLinkButton* action_ = nullptr;
};

} // namespace vistrel
