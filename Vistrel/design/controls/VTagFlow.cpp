#include "Vistrel/design/controls/VTagFlow.h"

#include "Vistrel/design/controls/VFlowLayout.h"
#include "Vistrel/design/controls/VTag.h"

namespace vistrel {

VTagFlow::VTagFlow(const QStringList& tags, const QStringList& suggested, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tag.flow"));
    new VFlowLayout(4, this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setTags(tags, suggested);
}

void VTagFlow::setTags(const QStringList& tags, const QStringList& suggested) {
    QStringList own = tags;
    own.removeDuplicates();
    QStringList offered;
    for (const QString& tag : suggested)
        if (!own.contains(tag, Qt::CaseInsensitive) && !offered.contains(tag, Qt::CaseInsensitive))
            offered << tag;
    if (own == tags_ && offered == suggested_) return;
    tags_ = own;
    suggested_ = offered;
    qDeleteAll(findChildren<VTag*>(QString(), Qt::FindDirectChildrenOnly));
    for (const QString& tag : tags_)
        layout()->addWidget(new VTag(tag, this));
    for (const QString& tag : suggested_)
        layout()->addWidget(new VTag(tag, VTag::Kind::suggested, this));
}

} // namespace vistrel
