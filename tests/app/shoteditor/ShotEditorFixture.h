#pragma once

#include "app/editor/EditorFixture.h"
#include "app/editor/ManualEditorClock.h"

#include "Vistrel/shoteditor/ShotEditorModel.h"

#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include <QImage>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace vistrel {

// A shot package in a temporary folder (a drawn 400 × 250 picture at scale 1) and models opened
// on it with a manual clock, real folder events, in-memory settings, a private-data finder that
// answers `findings`, text readers that answer `text` and `textLines`, and a clipboard and
// export folder kept here.
struct ShotEditorFixture {
    explicit ShotEditorFixture(QImage picture = {});
    // Waits for the renders a closed model left on the pool, so none writes into the package while
    // its folder is being removed.
    ~ShotEditorFixture();
    ShotEditorFixture(const ShotEditorFixture&) = delete;
    ShotEditorFixture& operator=(const ShotEditorFixture&) = delete;

    // Opens a model and waits until its picture and first preview are in.
    std::unique_ptr<ShotEditorModel> open(const QString& packagePath = {});
    ShotEditorServices services();
    QByteArray shotBytes() const;
    QString shotFile() const { return package + QStringLiteral("/shot.json"); }

    QTemporaryDir temp;
    QString package;
    QImage picture;
    std::shared_ptr<ManualEditorClock> clock = std::make_shared<ManualEditorClock>();
    std::shared_ptr<InMemorySettingsSuite> settings = std::make_shared<InMemorySettingsSuite>();
    std::vector<ImageFinding> findings;
    QString text;
    std::vector<ShotTextLine> textLines;
    std::vector<QImage> copiedImages;
    QStringList copiedTexts;
    QString exportFolder;
    // The preset looks a lookID names; none: the installed ones.
    Shot::LookLookup presetLooks;
    // The brand kits of watermarks; none: watermarks draw their own text only.
    std::shared_ptr<const BrandStore> brands;
    // Where the model lists the user's recordings (empty unless a test puts some there).
    QString projectsFolder;
};

// A picture with a title bar, some text-like bars and a coloured panel, so crops and marks show.
QImage drawnScreen(QSize size);

} // namespace vistrel
