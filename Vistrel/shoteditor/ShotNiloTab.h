#pragma once

#include <QString>
#include <QWidget>

#include <vector>

class QAbstractButton;
class QVBoxLayout;

namespace vistrel {

class ShotEditorModel;
class ShotPrivacyKinds;
class VLabel;
class VSpinner;
struct Shot;

// Nilo on this shot: what the privacy check found (and Blur all), what it looks for, request
// suggestions, the status while a request is planned, Nilo's reply, the proposed plan with
// Apply and Cancel, and the confirmation with Undo once a plan was applied.
class ShotNiloTab final : public QWidget {
    Q_OBJECT
public:
    struct Suggestion {
        QString key;
        QString request; // always English: the rules plan from it
        QString title;
    };

    explicit ShotNiloTab(ShotEditorModel& model, QWidget* parent = nullptr);

    // The four always offered, and the slides one when the visible part is over 1.6 times as
    // tall as wide.
    static std::vector<Suggestion> suggestions(const Shot& shot);
    static QString stepSymbol(const QString& tool);
    QString privacyText() const;
    QWidget* section(const QString& objectName) const;

private:
    void refresh();
    void rebuildChips();
    void rebuildPlan();

    ShotEditorModel& model_;
    VLabel* privacy_ = nullptr;
    VSpinner* scanning_ = nullptr;
    ShotPrivacyKinds* kinds_ = nullptr;
    QWidget* blurAll_ = nullptr;
    QWidget* chips_ = nullptr;
    QWidget* busy_ = nullptr;
    VLabel* busyText_ = nullptr;
    QWidget* reply_ = nullptr;
    VLabel* replyText_ = nullptr;
    QWidget* plan_ = nullptr;
    QWidget* applied_ = nullptr;
    VLabel* appliedText_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    int chipCount_ = -1;
    QString shownPlan_; // what the plan card was built for
};

} // namespace vistrel
