#pragma once

// What the capsule shows: the newest shot as a card (its picture, a SHOT badge with the size, a
// COPIED badge when it went to the clipboard, a PRIVATE? badge when the scan after the shot saw
// private data, the Mark up, Save as…, Pin and Close tiles, the Ask Nilo field and the bar of its
// remaining time), and up to two earlier shots to its left that come back to the card when
// clicked. The card's picture and the earlier shots drag out to other programs as a PNG file and
// its address. Every control calls the controller or a service; the view keeps no state beyond a
// press that may become a drag.

#include "Vistrel/design/accessibility/AccessibleHost.h"
#include "Vistrel/shots/ShotCapsuleController.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;

namespace vistrel {

class ShotCapsuleBadge;
class ShotCapsuleTile;

class ShotCapsuleView : public QWidget, public AccessibleHost {
    Q_OBJECT
public:
    static constexpr QSize kPanelSize{480, 360};
    static constexpr int kCardWidth = 330;

    struct Actions {
        std::function<void(const ShotCapsuleEntry&)> markUp;
        std::function<void(const ShotCapsuleEntry&)> saveCopy;
        // None leaves the Pin tile out.
        std::function<void(const ShotCapsuleEntry&)> togglePin;
        std::function<bool(const ShotCapsuleEntry&)> isPinned;
        // Opens the shot with a request for Nilo (trimmed, never empty); none leaves the field out.
        std::function<void(const ShotCapsuleEntry&, const QString& request)> ask;
    };

    ShotCapsuleView(ShotCapsuleController& controller, Actions actions, QWidget* parent = nullptr);

    // The card's frame and the earlier shots' frames, in the view.
    QRect cardFrame() const;
    std::vector<QRect> earlierFrames() const;
    // The part of the view that holds something (the rest lets clicks through to the desktop).
    QRegion occupied() const;

    ShotCapsuleTile* markUpTile() const { return markUp_; }
    ShotCapsuleTile* saveTile() const { return save_; }
    ShotCapsuleTile* pinTile() const { return pin_; }
    ShotCapsuleTile* closeTile() const { return close_; }
    QLineEdit* askField() const { return ask_; }
    ShotCapsuleBadge* privateBadge() const { return private_; }
    ShotCapsuleBadge* copiedBadge() const { return copied_; }
    // "a card number and an email": the kinds as the private badge names them.
    static QString privateList(const PIIDetector::Kinds& kinds);
    // The picture's help: it drags out to other programs.
    static QString dragHelp();

    // The card offers the newest shot's Mark up and Close to assistive technologies; its picture
    // and each earlier shot are elements of their own, an earlier shot with its click, Mark up and
    // Close.
    QStringList accessibleActionNames() const override;
    void doAccessibleAction(const QString& name) override;
    std::vector<PaintedElement> paintedElements() const override;
    void doPaintedAction(const QString& key, const QString& action) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void placeTiles();
    QRect thumbnailFrame() const;
    QRect askFrame() const;
    // The entry whose picture is at `point`: 0 the card's, then the earlier shots'.
    std::optional<std::size_t> entryAt(const QPoint& point) const;

    ShotCapsuleController& controller_;
    Actions actions_;
    ShotCapsuleTile* markUp_ = nullptr;
    ShotCapsuleTile* save_ = nullptr;
    ShotCapsuleTile* pin_ = nullptr;
    ShotCapsuleTile* close_ = nullptr;
    QLineEdit* ask_ = nullptr;
    ShotCapsuleBadge* private_ = nullptr;
    ShotCapsuleBadge* copied_ = nullptr;
    struct Press {
        QUuid entry;
        QPoint at;
    };
    std::optional<Press> pressed_;
};

} // namespace vistrel
