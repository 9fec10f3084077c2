<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
    <name>vistrel::ZoomListCard</name>
    <message numerus="yes">
        <source>%n zooms</source>
        <translation>
            <numerusform>%n zoom</numerusform>
            <numerusform>%n zooms</numerusform>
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
    <name>NiloQuickRequests</name>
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
</TS>
