<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Nilo</name>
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
</context>
</TS>
