#pragma once

#include <QDialog>
#include <QString>

#include <vector>

namespace vistrel {

class SymbolView;
class VButton;
class VLabel;

// The editor tour: five cards about the Studio, one after another, with page dots, "Skip tour",
// "Back" and "Next" ("Start editing" on the last). Showing it records that it was seen, so the
// Studio opens it by itself only once.
class EditorTour final : public QDialog {
    Q_OBJECT
public:
    struct Card {
        QString icon;
        QString title;
        QString text;
    };
    static std::vector<Card> cards();
    // The standard setting that holds "true" once the tour was shown.
    static inline const QString doneKey = QStringLiteral("tour.editor.done");
    // Whether a Studio that opens now shows the tour by itself.
    static bool opensByItself();

    explicit EditorTour(QWidget* parent = nullptr);

    int page() const { return page_; }
    void next();
    void back();
    void skip();
    VButton* forwardButton() const { return forward_; }
    VButton* backButton() const { return back_; }
    QWidget* dots() const { return dots_; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showPage();
    void fitText();
    static void markDone();

    int page_ = 0;
    SymbolView* icon_;
    VLabel* title_;
    VLabel* text_;
    QWidget* dots_;
    VButton* back_;
    VButton* forward_;
};

} // namespace vistrel
