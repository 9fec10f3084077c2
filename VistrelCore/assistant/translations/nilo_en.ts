<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Nilo</name>
    <message numerus="yes">
        <source>%n steps need the Vistrel app: open the project there to finish them.</source>
        <translation>
            <numerusform>%n step needs the Vistrel app: open the project there to finish it.</numerusform>
            <numerusform>%n steps need the Vistrel app: open the project there to finish them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already blurred.</source>
        <translation>
            <numerusform>%n already blurred.</numerusform>
            <numerusform>%n already blurred.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter cards, each pausing the video %1</source>
        <translation>
            <numerusform>%n chapter card, pausing the video %1</numerusform>
            <numerusform>%n chapter cards, each pausing the video %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter cards, over the video for %1 each</source>
        <translation>
            <numerusform>%n chapter card, over the video for %1</numerusform>
            <numerusform>%n chapter cards, over the video for %1 each</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zooms in all</source>
        <translation>
            <numerusform>%n zoom in all</numerusform>
            <numerusform>%n zooms in all</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Angles: %n zooms</source>
        <translation>
            <numerusform>Angles: %n zoom</numerusform>
            <numerusform>Angles: %n zooms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blur: %n new</source>
        <translation>
            <numerusform>Blur: %n new</numerusform>
            <numerusform>Blur: %n new</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scenes: %n</source>
        <translation>
            <numerusform>Scenes: %n</numerusform>
            <numerusform>Scenes: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcript: %n words</source>
        <translation>
            <numerusform>Transcript: %n word</numerusform>
            <numerusform>Transcript: %n words</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chapter cards: %n</source>
        <translation>
            <numerusform>Chapter cards: %n</numerusform>
            <numerusform>Chapter cards: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n line</numerusform>
            <numerusform>%n lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copies %n words (%1) as text.</source>
        <translation>
            <numerusform>Copies %n word (%1) as text.</numerusform>
            <numerusform>Copies %n words (%1) as text.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Make %n square images from it</source>
        <translation>
            <numerusform>Make %n square image from it</numerusform>
            <numerusform>Make %n square images from it</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Make %n %1 images from it</source>
        <translation>
            <numerusform>Make %n %1 image from it</numerusform>
            <numerusform>Make %n %1 images from it</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Only the first %n steps were kept.</source>
        <translation>
            <numerusform>Only the first %n step was kept.</numerusform>
            <numerusform>Only the first %n steps were kept.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %1 and %n more.</source>
        <translation>
            <numerusform>Found %1 and %n more.</numerusform>
            <numerusform>Found %1 and %n more.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcribes %n words on this computer.</source>
        <translation>
            <numerusform>Transcribes %n word on this computer.</numerusform>
            <numerusform>Transcribes %n words on this computer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Titles it “%1” with %n scenes.</source>
        <translation>
            <numerusform>Titles it “%1” with %n scene.</numerusform>
            <numerusform>Titles it “%1” with %n scenes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rewrites the guide's %n steps as clear instructions.</source>
        <translation>
            <numerusform>Rewrites the guide's %n step as a clear instruction.</numerusform>
            <numerusform>Rewrites the guide's %n steps as clear instructions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Finds %n chapters and adds %1.</source>
        <translation>
            <numerusform>Finds %n chapter and adds %1.</numerusform>
            <numerusform>Finds %n chapters and adds %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It replaces %n zooms there.</source>
        <translation>
            <numerusform>It replaces %n zoom there.</numerusform>
            <numerusform>It replaces %n zooms there.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It shortens %n zooms next to it.</source>
        <translation>
            <numerusform>It shortens %n zoom next to it.</numerusform>
            <numerusform>It shortens %n zooms next to it.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Adds %n zooms on clicks that had none.</source>
        <translation>
            <numerusform>Adds %n zoom on a click that had none.</numerusform>
            <numerusform>Adds %n zooms on clicks that had none.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removes %n zooms.</source>
        <translation>
            <numerusform>Removes %n zoom.</numerusform>
            <numerusform>Removes %n zooms.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removes all %n zooms.</source>
        <translation>
            <numerusform>Removes the %n zoom.</numerusform>
            <numerusform>Removes all %n zooms.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rebuilds the zooms from your %n clicks: %1.</source>
        <translation>
            <numerusform>Rebuilds the zooms from your %n click: %1.</numerusform>
            <numerusform>Rebuilds the zooms from your %n clicks: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rebuilds the zooms from your %n clicks (%1): %2.</source>
        <translation>
            <numerusform>Rebuilds the zooms from your %n click (%1): %2.</numerusform>
            <numerusform>Rebuilds the zooms from your %n clicks (%1): %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Gives each of the %n zooms its own nearby 3D angle, starting %1</source>
        <translation>
            <numerusform>Gives the %n zoom its own nearby 3D angle, starting %1</numerusform>
            <numerusform>Gives each of the %n zooms its own nearby 3D angle, starting %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tilts all %n zooms %1</source>
        <translation>
            <numerusform>Tilts the %n zoom %1</numerusform>
            <numerusform>Tilts all %n zooms %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n where you were clicking or typing.</source>
        <translation>
            <numerusform>Skipped %n where you were clicking or typing.</numerusform>
            <numerusform>Skipped %n where you were clicking or typing.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n pauses over %1 s (%2 in total), keeping %3 s at each cut so speech sounds natural.</source>
        <translation>
            <numerusform>Found %n pause over %1 s (%2 in total), keeping %3 s at the cut so speech sounds natural.</numerusform>
            <numerusform>Found %n pauses over %1 s (%2 in total), keeping %3 s at each cut so speech sounds natural.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n filler words (%1) and cuts each one.</source>
        <translation>
            <numerusform>Found %n filler word (%1) and cuts it.</numerusform>
            <numerusform>Found %n filler words (%1) and cuts each one.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This video has %n clicks.</source>
        <translation>
            <numerusform>This video has %n click.</numerusform>
            <numerusform>This video has %n clicks.</numerusform>
        </translation>
    </message>
</context>
</TS>
