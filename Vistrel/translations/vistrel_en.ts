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
</TS>
