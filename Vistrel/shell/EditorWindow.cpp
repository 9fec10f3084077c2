#include "Vistrel/shell/EditorWindow.h"

#include "Vistrel/design/ThemeContext.h"
#include "Vistrel/design/ThemeFonts.h"
#include "Vistrel/design/VLabel.h"

#include <QFileInfo>
#include <QVBoxLayout>

namespace vistrel {

EditorWindow::EditorWindow(const QString& packagePath, QWidget* parent)
    : QMainWindow(parent), m_packagePath(packagePath) {
    setWindowTitle(tr("Editor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(kMinimumSize);
    resize(kDefaultSize);
    auto* root = new QWidget(this);
    auto* column = new QVBoxLayout(root);
    column->addStretch();
    auto* name = new VLabel(QFileInfo(packagePath).completeBaseName(), [](const ResolvedTheme& theme) {
        return ThemeFonts::labelFont(theme, 20, QFont::Bold);
    }, VColor::text, root);
    name->setHeading(true);
    column->addWidget(name, 0, Qt::AlignHCenter);
    column->addWidget(new VLabel(packagePath, [](const ResolvedTheme& theme) { return ThemeFonts::labelFont(theme, 12); },
                                 VColor::muted, root),
                      0, Qt::AlignHCenter);
    column->addStretch();
    setCentralWidget(root);
    ThemeContext::follow(this, ThemeScope::matched);
}

} // namespace vistrel
