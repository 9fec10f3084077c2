#pragma once

#include <QImage>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace vistrel {

class HubModel;
class VLinkButton;
class VReactorButton;
class VLabel;

// The card at the top of the home page: the record button that opens the HUD straight away, the
// greeting, what the app does, and the ask box, which answers a take request with a reply card
// (the type, look and outputs it would use, and a way to record with them) and a search with a
// find card (the best matching projects and a way to all results). A row of shortcut hints
// closes it.
class HubHero : public QWidget {
    Q_OBJECT
public:
    struct Shortcuts {
        QString hud;    // "—" when unbound
        QString record; // "—" when unbound
    };
    static constexpr int kReactorFrame = 300;
    static constexpr int kFindResults = 5;

    HubHero(HubModel& hub, Shortcuts shortcuts, QWidget* parent = nullptr);

    void setShortcuts(const Shortcuts& shortcuts);
    // The record button moves while the home page is on screen.
    void setReactorRunning(bool running);
    QLineEdit* askField() const { return ask_; }
    VReactorButton* reactor() const { return reactor_; }
    QWidget* replyCard() const { return reply_; }
    QLabel* replyText() const { return replyText_; }
    VLinkButton* replyRecordButton() const { return go_; }
    VLinkButton* draftButton() const { return draft_; }
    QWidget* findCard() const { return find_; }
    VLabel* greetingLabel() const { return greeting_; }
    // The reactor's size for the theme's density.
    static int reactorSide(const QWidget* themed);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The card under the hero's contents, drawn once for the size and theme: the record button
    // over it moves 20 times a second, and each of its frames is drawn over the card again.
    void paintCard(QPainter& painter) const;
    void makeReactor();
    QWidget* makeAskBox();
    QWidget* makeHints(const Shortcuts& shortcuts);
    void refresh();
    void refreshGreeting();
    void refreshReply();
    void refreshFind();

    HubModel& hub_;
    QImage card_;
    bool cardReducesTransparency_ = false;
    QWidget* reactorFrame_ = nullptr;
    VReactorButton* reactor_ = nullptr;
    bool reactorRunning_ = true;
    VLabel* greeting_ = nullptr;
    VLabel* title_ = nullptr;
    QLineEdit* ask_ = nullptr;
    QWidget* reply_ = nullptr;
    QLabel* replyText_ = nullptr;
    VLinkButton* go_ = nullptr;
    VLinkButton* draft_ = nullptr;
    QWidget* find_ = nullptr;
    QWidget* findRows_ = nullptr;
    VLabel* hudCap_ = nullptr;
    VLabel* recordCap_ = nullptr;
};

} // namespace vistrel
