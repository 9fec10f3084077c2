<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>vistrel::TimelineZoomSlider</name>
    <message numerus="yes">
        <source>%n points a second</source>
        <translation>
            <numerusform>%n point a second</numerusform>
            <numerusform>%n points a second</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::TimelineControls</name>
    <message numerus="yes">
        <source>%n pauses</source>
        <translation>
            <numerusform>%n pause</numerusform>
            <numerusform>%n pauses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cuts</source>
        <translation>
            <numerusform>%n cut</numerusform>
            <numerusform>%n cuts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cuts in red</source>
        <translation>
            <numerusform>%n cut in red</numerusform>
            <numerusform>%n cuts in red</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zooms in gold</source>
        <translation>
            <numerusform>%n zoom in gold</numerusform>
            <numerusform>%n zooms in gold</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zooms removed</source>
        <translation>
            <numerusform>%n zoom removed</numerusform>
            <numerusform>%n zooms removed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zooms shortened</source>
        <translation>
            <numerusform>%n zoom shortened</numerusform>
            <numerusform>%n zooms shortened</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zoom angles in gold</source>
        <translation>
            <numerusform>%n zoom angle in gold</numerusform>
            <numerusform>%n zoom angles in gold</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n proposed cuts</source>
        <translation>
            <numerusform>%n proposed cut</numerusform>
            <numerusform>%n proposed cuts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n proposed zooms</source>
        <translation>
            <numerusform>%n proposed zoom</numerusform>
            <numerusform>%n proposed zooms</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::ShotEditorModel</name>
    <message numerus="yes">
        <source>Added %n shots to Shots.</source>
        <translation>
            <numerusform>Added %n shot to Shots.</numerusform>
            <numerusform>Added %n shots to Shots.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blurred %n items that looked private. One Undo reverses it.</source>
        <translation>
            <numerusform>Blurred %n item that looked private. One Undo reverses it.</numerusform>
            <numerusform>Blurred %n items that looked private. One Undo reverses it.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n steps to the guide of “%1”.</source>
        <translation>
            <numerusform>Added %n step to the guide of “%1”.</numerusform>
            <numerusform>Added %n steps to the guide of “%1”.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %n words as text.</source>
        <translation>
            <numerusform>Copied %n word as text.</numerusform>
            <numerusform>Copied %n words as text.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::PausesCard</name>
    <message numerus="yes">
        <source>%n pauses</source>
        <translation>
            <numerusform>%n pause</numerusform>
            <numerusform>%n pauses</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::KeysPanel</name>
    <message numerus="yes">
        <source>%n shortcuts in this take appear on the video as you press them.</source>
        <translation>
            <numerusform>%n shortcut in this take appears on the video as you press it.</numerusform>
            <numerusform>%n shortcuts in this take appear on the video as you press them.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::GuidePanel</name>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clicks</source>
        <translation>
            <numerusform>%n click</numerusform>
            <numerusform>%n clicks</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::ZoomListCard</name>
    <message numerus="yes">
        <source>%n zooms</source>
        <translation>
            <numerusform>%n zoom</numerusform>
            <numerusform>%n zooms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete all %n zooms?</source>
        <translation>
            <numerusform>Delete all %n zoom?</numerusform>
            <numerusform>Delete all %n zooms?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::FillersCard</name>
    <message numerus="yes">
        <source>%n filler words like “um” and “uh”.</source>
        <translation>
            <numerusform>%n filler word like “um” or “uh”.</numerusform>
            <numerusform>%n filler words like “um” and “uh”.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WebRenderError</name>
    <message numerus="yes">
        <source>The page didn't finish loading within %n seconds.</source>
        <translation>
            <numerusform>The page didn't finish loading within %n second.</numerusform>
            <numerusform>The page didn't finish loading within %n seconds.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlurEditing</name>
    <message numerus="yes">
        <source>%n items blurred</source>
        <translation>
            <numerusform>%n item blurred</numerusform>
            <numerusform>%n items blurred</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimelineEditing</name>
    <message numerus="yes">
        <source>%n pauses removed</source>
        <translation>
            <numerusform>%n pause removed</numerusform>
            <numerusform>%n pauses removed</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TranscriptEditing</name>
    <message numerus="yes">
        <source>%n pauses shortened</source>
        <translation>
            <numerusform>%n pause shortened</numerusform>
            <numerusform>%n pauses shortened</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::LibraryTexts</name>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::ProjectsPage</name>
    <message numerus="yes">
        <source>%n projects</source>
        <translation>
            <numerusform>%n project</numerusform>
            <numerusform>%n projects</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::HubNavRow</name>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::ExportSheet</name>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::ExportAllSheet</name>
    <message numerus="yes">
        <source>%n files · %1 each</source>
        <translation>
            <numerusform>%n file · %1</numerusform>
            <numerusform>%n files · %1 each</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exporting %n files · %1 done</source>
        <translation>
            <numerusform>Exporting %n file · %1 done</numerusform>
            <numerusform>Exporting %n files · %1 done</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::RecordPanel</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::StoryTab</name>
    <message numerus="yes">
        <source>%n words selected</source>
        <translation>
            <numerusform>%n word selected</numerusform>
            <numerusform>%n words selected</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::NiloEntryView</name>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::ShortClipsSheet</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Export %n clips…</source>
        <translation>
            <numerusform>Export %n clip…</numerusform>
            <numerusform>Export %n clips…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exporting %n clips in the background.</source>
        <translation>
            <numerusform>Exporting %n clip in the background.</numerusform>
            <numerusform>Exporting %n clips in the background.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel</name>
    <message numerus="yes">
        <source>%n zooms in gold</source>
        <translation>
            <numerusform>%n zoom in gold</numerusform>
            <numerusform>%n zooms in gold</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zooms removed</source>
        <translation>
            <numerusform>%n zoom removed</numerusform>
            <numerusform>%n zooms removed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zooms shortened</source>
        <translation>
            <numerusform>%n zoom shortened</numerusform>
            <numerusform>%n zooms shortened</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zoom angles in gold</source>
        <translation>
            <numerusform>%n zoom angle in gold</numerusform>
            <numerusform>%n zoom angles in gold</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::NiloQuickRequests</name>
    <message numerus="yes">
        <source>%n zooms on your clicks</source>
        <translation>
            <numerusform>%n zoom on your clicks</numerusform>
            <numerusform>%n zooms on your clicks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zooms</source>
        <translation>
            <numerusform>%n zoom</numerusform>
            <numerusform>%n zooms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n scenes</source>
        <translation>
            <numerusform>%n scene</numerusform>
            <numerusform>%n scenes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n privacy blurs</source>
        <translation>
            <numerusform>%n privacy blur</numerusform>
            <numerusform>%n privacy blurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transcribed words</source>
        <translation>
            <numerusform>%n transcribed word</numerusform>
            <numerusform>%n transcribed words</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::CaptionsPanel</name>
    <message numerus="yes">
        <source>At most %n words a line</source>
        <translation>
            <numerusform>At most %n word a line</numerusform>
            <numerusform>At most %n words a line</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::BlurSelectionBody</name>
    <message numerus="yes">
        <source>Following movement (%n positions)</source>
        <translation>
            <numerusform>Following movement (%n position)</numerusform>
            <numerusform>Following movement (%n positions)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CloudTexts</name>
    <message numerus="yes">
        <source>%n views</source>
        <translation>
            <numerusform>%n view</numerusform>
            <numerusform>%n views</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::TeamPage</name>
    <message numerus="yes">
        <source>%n views</source>
        <translation>
            <numerusform>%n view</numerusform>
            <numerusform>%n views</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::HubSearchResults</name>
    <message numerus="yes">
        <source>%n found</source>
        <translation>
            <numerusform>%n found</numerusform>
            <numerusform>%n found</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::SmartSearchResults</name>
    <message numerus="yes">
        <source>%n found</source>
        <translation>
            <numerusform>%n found</numerusform>
            <numerusform>%n found</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::ScriptRow</name>
    <message numerus="yes">
        <source>%1 · %n steps</source>
        <translation>
            <numerusform>%1 · %n step</numerusform>
            <numerusform>%1 · %n steps</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::OverlaysPanel</name>
    <message numerus="yes">
        <source>%n on this video</source>
        <translation>
            <numerusform>%n on this video</numerusform>
            <numerusform>%n on this video</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlaps %n</source>
        <translation>
            <numerusform>overlaps %n</numerusform>
            <numerusform>overlaps %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Shown at the same time as %n other overlays</source>
        <translation>
            <numerusform>Shown at the same time as %n other overlay</numerusform>
            <numerusform>Shown at the same time as %n other overlays</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>overlaps %n other overlays</source>
        <translation>
            <numerusform>overlaps %n other overlay</numerusform>
            <numerusform>overlaps %n other overlays</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectEdits</name>
    <message numerus="yes">
        <source>%n filler words removed</source>
        <translation>
            <numerusform>%n filler word removed</numerusform>
            <numerusform>%n filler words removed</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlurTrackingJob</name>
    <message numerus="yes">
        <source>The blur now follows the content (%n positions).</source>
        <translation>
            <numerusform>The blur now follows the content (%n position).</numerusform>
            <numerusform>The blur now follows the content (%n positions).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuideEditorSheet</name>
    <message numerus="yes">
        <source>Your %n changes to the steps will be replaced.</source>
        <translation>
            <numerusform>Your %n change to the steps will be replaced.</numerusform>
            <numerusform>Your %n changes to the steps will be replaced.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GuideJob</name>
    <message numerus="yes">
        <source>Polished the guide. %n steps kept their original wording.</source>
        <translation>
            <numerusform>Polished the guide. %n step kept its original wording.</numerusform>
            <numerusform>Polished the guide. %n steps kept their original wording.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TranscriptionJob</name>
    <message numerus="yes">
        <source>Transcribed %n words with %1.</source>
        <translation>
            <numerusform>Transcribed %n word with %1.</numerusform>
            <numerusform>Transcribed %n words with %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportAllBatch</name>
    <message numerus="yes">
        <source>Exported %n files.</source>
        <translation>
            <numerusform>Exported %n file.</numerusform>
            <numerusform>Exported %n files.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %1 of %n files.</source>
        <translation>
            <numerusform>Exported %1 of %n file.</numerusform>
            <numerusform>Exported %1 of %n files.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportTexts</name>
    <message numerus="yes">
        <source>%n versions</source>
        <translation>
            <numerusform>%n version</numerusform>
            <numerusform>%n versions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>…and %n more steps</source>
        <translation>
            <numerusform>…and %n more step</numerusform>
            <numerusform>…and %n more steps</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::AppDelegate</name>
    <message numerus="yes">
        <source>Quit and cancel %n exports?</source>
        <translation>
            <numerusform>Quit and cancel %n export?</numerusform>
            <numerusform>Quit and cancel %n exports?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordingRecovery</name>
    <message numerus="yes">
        <source>Recovered %n recordings after an unexpected quit.</source>
        <translation>
            <numerusform>Recovered %n recording after an unexpected quit.</numerusform>
            <numerusform>Recovered %n recordings after an unexpected quit.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n interrupted recordings couldn't be recovered. The files were kept in “%1” in your projects folder.</source>
        <translation>
            <numerusform>%n interrupted recording couldn't be recovered. The files were kept in “%1” in your projects folder.</numerusform>
            <numerusform>%n interrupted recordings couldn't be recovered. The files were kept in “%1” in your projects folder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n interrupted recordings couldn't be recovered now: %1 They are kept as they were and tried again at the next launch.</source>
        <translation>
            <numerusform>%n interrupted recording couldn't be recovered now: %1 It is kept as it was and tried again at the next launch.</numerusform>
            <numerusform>%n interrupted recordings couldn't be recovered now: %1 They are kept as they were and tried again at the next launch.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CardsLane</name>
    <message numerus="yes">
        <source>Cards track, %n cards</source>
        <translation>
            <numerusform>Cards track, %n card</numerusform>
            <numerusform>Cards track, %n cards</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::StudioSuggestions</name>
    <message numerus="yes">
        <source>%n filler words</source>
        <translation>
            <numerusform>%n filler word</numerusform>
            <numerusform>%n filler words</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nilo: the camera covers %1 at %2 and %n more clicks.</source>
        <translation>
            <numerusform>Nilo: the camera covers %1 at %2 and %n more click.</numerusform>
            <numerusform>Nilo: the camera covers %1 at %2 and %n more clicks.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nilo: %n clicks have no zoom, the first at %1. Add them?</source>
        <translation>
            <numerusform>Nilo: %n click has no zoom, at %1. Add one?</numerusform>
            <numerusform>Nilo: %n clicks have no zoom, the first at %1. Add them?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nilo: %n clicks have no zoom, the first on “%1” at %2. Add them?</source>
        <translation>
            <numerusform>Nilo: %n click on “%1” at %2 has no zoom. Add one?</numerusform>
            <numerusform>Nilo: %n clicks have no zoom, the first on “%1” at %2. Add them?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::CaptionLanguagesCard</name>
    <message numerus="yes">
        <source>%n lines kept the original text.</source>
        <translation>
            <numerusform>%n line kept the original text.</numerusform>
            <numerusform>%n lines kept the original text.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::PrivacyScanSheet</name>
    <message numerus="yes">
        <source>Blur %n items</source>
        <translation>
            <numerusform>Blur %n item</numerusform>
            <numerusform>Blur %n items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::PropsTab</name>
    <message numerus="yes">
        <source>Vistrel recorded %n clicks. Props can follow them.</source>
        <translation>
            <numerusform>Vistrel recorded %n click. Props can follow it.</numerusform>
            <numerusform>Vistrel recorded %n clicks. Props can follow them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added step badges to %n clicks.</source>
        <translation>
            <numerusform>Added a step badge to %n click.</numerusform>
            <numerusform>Added step badges to %n clicks.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added a pulse ring to %n clicks.</source>
        <translation>
            <numerusform>Added a pulse ring to %n click.</numerusform>
            <numerusform>Added a pulse ring to %n clicks.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportNaming</name>
    <message numerus="yes">
        <source>Replace %n existing files?</source>
        <translation>
            <numerusform>Replace %n existing file?</numerusform>
            <numerusform>Replace %n existing files?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::ShotItemTab</name>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::ShotSuggestions</name>
    <message numerus="yes">
        <source>%n steps</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n shots</source>
        <translation>
            <numerusform>%n shot</numerusform>
            <numerusform>%n shots</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The %n marked-up shots have numbered steps; make them a guide.</source>
        <translation>
            <numerusform>The %n marked-up shot has numbered steps; make it a guide.</numerusform>
            <numerusform>The %n marked-up shots have numbered steps; make them a guide.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Turn the %n selected shots into matching 1:1 slides.</source>
        <translation>
            <numerusform>Turn the %n selected shot into a matching 1:1 slide.</numerusform>
            <numerusform>Turn the %n selected shots into matching 1:1 slides.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Turn the %n latest shots into matching 1:1 slides.</source>
        <translation>
            <numerusform>Turn the %n latest shot into a matching 1:1 slide.</numerusform>
            <numerusform>Turn the %n latest shots into matching 1:1 slides.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Made a matching 1:1 carousel of %n shots.</source>
        <translation>
            <numerusform>Made a matching 1:1 carousel of %n shot.</numerusform>
            <numerusform>Made a matching 1:1 carousel of %n shots.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n shots look private</source>
        <translation>
            <numerusform>%n shot looks private</numerusform>
            <numerusform>%n shots look private</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blurred what&apos;s private in %n shots.</source>
        <translation>
            <numerusform>Blurred what&apos;s private in %n shot.</numerusform>
            <numerusform>Blurred what&apos;s private in %n shots.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n couldn&apos;t be changed.</source>
        <translation>
            <numerusform>%n couldn&apos;t be changed.</numerusform>
            <numerusform>%n couldn&apos;t be changed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone, except %n shots changed since.</source>
        <translation>
            <numerusform>Undone, except %n shot changed since.</numerusform>
            <numerusform>Undone, except %n shots changed since.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone for %n shots.</source>
        <translation>
            <numerusform>Undone for %n shot.</numerusform>
            <numerusform>Undone for %n shots.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n shots changed since.</source>
        <translation>
            <numerusform>%n shot changed since.</numerusform>
            <numerusform>%n shots changed since.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n couldn&apos;t be restored.</source>
        <translation>
            <numerusform>%n couldn&apos;t be restored.</numerusform>
            <numerusform>%n couldn&apos;t be restored.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::ShotsPage</name>
    <message numerus="yes">
        <source>%n shots</source>
        <translation>
            <numerusform>%n shot</numerusform>
            <numerusform>%n shots</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n selected</numerusform>
            <numerusform>%n selected</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::ShotNiloTab</name>
    <message numerus="yes">
        <source>Plan · %n steps</source>
        <translation>
            <numerusform>Plan · %n step</numerusform>
            <numerusform>Plan · %n steps</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::CardStyleNames</name>
    <message>
        <source>Bold</source>
        <comment>Title card style</comment>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Minimal</source>
        <comment>Title card style</comment>
        <translation>Minimal</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>Title card style</comment>
        <translation>Light</translation>
    </message>
    <message>
        <source>Lower third</source>
        <comment>Chapter card style: a strip in the lower third of the video</comment>
        <translation>Lower third</translation>
    </message>
    <message>
        <source>Banner</source>
        <comment>Chapter card style</comment>
        <translation>Banner</translation>
    </message>
    <message>
        <source>Full screen</source>
        <comment>Chapter card style</comment>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Over the video</source>
        <comment>Chapter cards play over the running video</comment>
        <translation>Over the video</translation>
    </message>
    <message>
        <source>Pause the video</source>
        <comment>Chapter cards hold the video while they show</comment>
        <translation>Pause the video</translation>
    </message>
</context>
<context>
    <name>vistrel::OrganizeSettings</name>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::PromptView</name>
    <message numerus="yes">
        <source>about %n min left</source>
        <translation>
            <numerusform>about %n min left</numerusform>
            <numerusform>about %n min left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RelativeDateText</name>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n minute ago</numerusform>
            <numerusform>%n minutes ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n hour ago</numerusform>
            <numerusform>%n hours ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>%n week ago</numerusform>
            <numerusform>%n weeks ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>%n month ago</numerusform>
            <numerusform>%n months ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>%n year ago</numerusform>
            <numerusform>%n years ago</numerusform>
        </translation>
    </message>
</context>
</TS>
