#pragma once

#include "VistrelCore/look/LayoutTemplate.h"

#include <QAbstractButton>

namespace vistrel {

class VLabel;

// One built-in layout template in the layout panel: its name over its summary, and a check mark
// with a violet outline while the project shows the template.
class LayoutTemplateRow final : public QAbstractButton {
    Q_OBJECT
public:
    explicit LayoutTemplateRow(const LayoutTemplate& layoutTemplate, QWidget* parent = nullptr);

    const QString& templateID() const { return id_; }
    bool matches() const { return matches_; }
    void setMatches(bool matches);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // The project decides the check, never the click.
    void nextCheckState() override {}
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int kInset = 8;
    static constexpr int kCheck = 14;

    QString id_;
    bool matches_ = false;
    VLabel* name_;
    VLabel* summary_;
};

} // namespace vistrel
