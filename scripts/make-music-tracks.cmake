# Makes the application's built-in music tracks from formulas, so the tree holds no recordings:
# a soft chord pad under a plucked arpeggio, four chords of `CHORD` seconds each, looped.
# Run as: cmake -DFFMPEG=<ffmpeg> -DOUTPUT=<folder> -P make-music-tracks.cmake

# Makes `file` from four chord roots (Hz), `chord` seconds a chord and `note` seconds a note.
function(make_track file roots chord note)
    list(GET roots 0 r0)
    list(GET roots 1 r1)
    list(GET roots 2 r2)
    list(GET roots 3 r3)
    set(step "mod(floor(t/${chord}),4)")
    set(root "(${r0}*eq(${step},0)+${r1}*eq(${step},1)+${r2}*eq(${step},2)+${r3}*eq(${step},3))")
    # Each chord and each note starts at phase 0 and fades in and out, so changes never click.
    set(inChord "mod(t,${chord})")
    set(padShape "min(1,min(${inChord}*3,(${chord}-${inChord})*3))")
    set(pad "0.055*${padShape}*(sin(2*PI*${root}*${inChord})+sin(2*PI*${root}*1.2599*${inChord})+sin(2*PI*${root}*1.4983*${inChord}))")
    set(inNote "mod(t,${note})")
    set(degree "mod(floor(t/${note}),4)")
    set(ratio "(eq(${degree},0)+1.2599*eq(${degree},1)+1.4983*eq(${degree},2)+2*eq(${degree},3))")
    set(pluck "0.15*(1-exp(-300*${inNote}))*exp(-6*${inNote})*sin(2*PI*${root}*2*${ratio}*${inNote})")
    execute_process(
        COMMAND "${FFMPEG}" -hide_banner -loglevel error -y -f lavfi
                -i "aevalsrc=exprs='${pad}+${pluck}':s=48000:d=32"
                -af "afade=t=in:d=1,afade=t=out:st=30:d=2" -ac 1 -c:a aac -b:a 96k "${OUTPUT}/${file}.partial.m4a"
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "ffmpeg could not make ${file}")
    endif()
    file(RENAME "${OUTPUT}/${file}.partial.m4a" "${OUTPUT}/${file}")
endfunction()

file(MAKE_DIRECTORY "${OUTPUT}")
make_track("Calm-morning.m4a" "261.63;220;174.61;196" 4 0.5)
make_track("bright_steps.m4a" "293.66;246.94;196;220" 2 0.25)
