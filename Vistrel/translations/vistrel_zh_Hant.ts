<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AngleEditing</name>
    <message>
        <location filename="../editor/editing/AngleEditing.cpp" line="10"/>
        <source>This zoom</source>
        <translation>此縮放</translation>
    </message>
    <message>
        <location filename="../editor/editing/AngleEditing.cpp" line="12"/>
        <source>All zooms</source>
        <translation>所有縮放</translation>
    </message>
    <message>
        <location filename="../editor/editing/AngleEditing.cpp" line="14"/>
        <source>Whole video</source>
        <translation>整部影片</translation>
    </message>
    <message>
        <location filename="../editor/editing/AngleEditing.cpp" line="81"/>
        <source>Whole video angle</source>
        <translation>整部影片的角度</translation>
    </message>
    <message>
        <location filename="../editor/editing/AngleEditing.cpp" line="81"/>
        <source>Zoom angles</source>
        <translation>縮放角度</translation>
    </message>
</context>
<context>
    <name>AngleMotions</name>
    <message>
        <location filename="../../VistrelCore/look/ZoomAngle.cpp" line="11"/>
        <source>Settle</source>
        <translation>穩定</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/ZoomAngle.cpp" line="13"/>
        <source>Hold</source>
        <translation>保持</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/ZoomAngle.cpp" line="15"/>
        <source>Float</source>
        <translation>漂浮</translation>
    </message>
</context>
<context>
    <name>AnglePositions</name>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="38"/>
        <source>High left</source>
        <translation>左上</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="40"/>
        <source>High</source>
        <translation>上方</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="42"/>
        <source>High right</source>
        <translation>右上</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="44"/>
        <source>Left</source>
        <translation>左側</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="46"/>
        <source>Flat</source>
        <translation>平視</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="48"/>
        <source>Right</source>
        <translation>右側</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="50"/>
        <source>Low left</source>
        <translation>左下</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="52"/>
        <source>Low</source>
        <translation>下方</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="54"/>
        <source>Low right</source>
        <translation>右下</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="62"/>
        <source>Seen from above and to the left. The top leans back, the right edge comes forward.</source>
        <translation>從左上方俯視。頂部向後傾，右邊緣向前。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="64"/>
        <source>Seen from above. A hero angle for dashboards.</source>
        <translation>從上方俯視。適合展示儀表板的主角視角。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="66"/>
        <source>Seen from above and to the right.</source>
        <translation>從右上方俯視。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="68"/>
        <source>Seen from the left. Good when the action is on the right.</source>
        <translation>從左側看。適合操作在右側時使用。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="70"/>
        <source>Straight on, no tilt. The classic zoom.</source>
        <translation>正面平視，不傾斜。經典縮放。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="72"/>
        <source>Seen from the right. Good when the action is on the left.</source>
        <translation>從右側看。適合操作在左側時使用。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="74"/>
        <source>Seen from below and to the left. Dramatic, use sparingly.</source>
        <translation>從左下方仰視。很有衝擊力，請適度使用。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="76"/>
        <source>Seen from below. Makes a screen feel big.</source>
        <translation>從下方仰視。讓螢幕顯得很大。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="78"/>
        <source>Seen from below and to the right.</source>
        <translation>從右下方仰視。</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message>
        <location filename="../services/AppState.cpp" line="27"/>
        <source>An unknown error occurred.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <location filename="../services/AppState.cpp" line="110"/>
        <source>Couldn&apos;t create the sample project: %1</source>
        <translation>無法建立範例專案：%1</translation>
    </message>
    <message>
        <location filename="../services/AppState.cpp" line="120"/>
        <source>Couldn&apos;t import “%1”: %2</source>
        <translation>無法匯入「%1」：%2</translation>
    </message>
</context>
<context>
    <name>BlockEditing</name>
    <message>
        <location filename="../editor/editing/BlockEditing.cpp" line="90"/>
        <source>Edit zoom</source>
        <translation>編輯縮放</translation>
    </message>
    <message>
        <location filename="../editor/editing/BlockEditing.cpp" line="92"/>
        <source>Edit layout</source>
        <translation>編輯版面</translation>
    </message>
    <message>
        <location filename="../editor/editing/BlockEditing.cpp" line="94"/>
        <source>Edit blur</source>
        <translation>編輯模糊</translation>
    </message>
    <message>
        <location filename="../editor/editing/BlockEditing.cpp" line="100"/>
        <source>Edit annotation</source>
        <translation>編輯註解</translation>
    </message>
    <message>
        <location filename="../editor/editing/BlockEditing.cpp" line="106"/>
        <source>Delete zoom</source>
        <translation>刪除縮放</translation>
    </message>
    <message>
        <location filename="../editor/editing/BlockEditing.cpp" line="108"/>
        <source>Delete layout</source>
        <translation>刪除版面</translation>
    </message>
    <message>
        <location filename="../editor/editing/BlockEditing.cpp" line="110"/>
        <source>Delete blur</source>
        <translation>刪除模糊</translation>
    </message>
    <message>
        <location filename="../editor/editing/BlockEditing.cpp" line="116"/>
        <source>Delete overlay</source>
        <translation>刪除疊加層</translation>
    </message>
</context>
<context>
    <name>BlockLane</name>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="49"/>
        <source>+ Camera only</source>
        <translation>+ 僅攝影機</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="52"/>
        <source>+ Side by side</source>
        <translation>+ 並排</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="56"/>
        <source>Text, arrows, boxes, spotlight or blur, on top for a set time</source>
        <translation>在指定時間內疊加文字、箭頭、方框、聚光燈或模糊</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="57"/>
        <source>+ Text</source>
        <translation>+ 文字</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="58"/>
        <source>+ Arrow</source>
        <translation>+ 箭頭</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="59"/>
        <source>+ Blur</source>
        <translation>+ 模糊</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="61"/>
        <source>+ Prop</source>
        <translation>+ 道具</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="69"/>
        <source>Zoom track, paused</source>
        <translation>縮放軌，已暫停</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="69"/>
        <source>Zoom track</source>
        <translation>縮放軌</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="72"/>
        <source>Layout track, empty</source>
        <translation>版面軌，空白</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="72"/>
        <source>Layout track</source>
        <translation>版面軌</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="75"/>
        <source>Overlays track, empty</source>
        <translation>疊加層軌，空白</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="75"/>
        <source>Overlays track</source>
        <translation>疊加層軌</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="82"/>
        <location filename="../studio/timeline/BlockLane.cpp" line="86"/>
        <source>Add a zoom at the playhead</source>
        <translation>在播放頭處加入縮放</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="91"/>
        <source>Switch between camera and screen over time</source>
        <translation>隨時間在攝影機與螢幕之間切換</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="92"/>
        <source>Switch between camera and screen over time · record with a camera to use it</source>
        <translation>隨時間在攝影機與螢幕之間切換 · 需以攝影機錄製才能使用</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="106"/>
        <source>Zooms are paused: none shows in the video. Resume them in the Zoom tool.</source>
        <translation>縮放已暫停：影片中不會顯示任何縮放。請在縮放工具中繼續。</translation>
    </message>
</context>
<context>
    <name>BlurEditing</name>
    <message>
        <location filename="../editor/editing/BlurEditing.cpp" line="43"/>
        <source>Stop following</source>
        <translation>停止追蹤</translation>
    </message>
    <message>
        <location filename="../editor/editing/BlurEditing.cpp" line="54"/>
        <source>Blur sensitive info</source>
        <translation>模糊敏感資訊</translation>
    </message>
    <message numerus="yes">
        <location filename="../editor/editing/BlurEditing.cpp" line="56"/>
        <source>%n items blurred</source>
        <translation>
            <numerusform>已模糊 %n 個項目</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../editor/editing/BlurEditing.cpp" line="57"/>
        <source>They&apos;re on the Overlays track — select one to adjust it.</source>
        <translation>它們位於疊加層軌上，選取其中一個即可調整。</translation>
    </message>
</context>
<context>
    <name>BlurTrackingJob</name>
    <message>
        <location filename="../editor/jobs/BlurTrackingJob.cpp" line="23"/>
        <source>Following the blurred area…</source>
        <translation>正在追蹤模糊區域…</translation>
    </message>
    <message>
        <location filename="../editor/jobs/BlurTrackingJob.cpp" line="28"/>
        <source>Following faces…</source>
        <translation>正在追蹤臉部…</translation>
    </message>
    <message>
        <location filename="../editor/jobs/BlurTrackingJob.cpp" line="48"/>
        <location filename="../editor/jobs/BlurTrackingJob.cpp" line="76"/>
        <source>Track blur</source>
        <translation>追蹤模糊</translation>
    </message>
    <message numerus="yes">
        <location filename="../editor/jobs/BlurTrackingJob.cpp" line="51"/>
        <source>The blur now follows the content (%n positions).</source>
        <translation>
            <numerusform>模糊現在會跟隨內容移動（%n 個位置）。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../editor/jobs/BlurTrackingJob.cpp" line="82"/>
        <source>The face blurs now follow the faces.</source>
        <translation>臉部模糊現在會跟隨臉部移動。</translation>
    </message>
</context>
<context>
    <name>BrowserAccessibility</name>
    <message>
        <location filename="../../VistrelCore/guides/BrowserAccessibility.cpp" line="65"/>
        <source>%1 didn’t say what was clicked on its pages, so those steps aren’t named. Quit %1, start it with --force-renderer-accessibility and record again.</source>
        <translation>%1 沒有告知在其頁面上點擊了什麼，因此這些步驟沒有名稱。請結束 %1，以 --force-renderer-accessibility 啟動它，然後重新錄製。</translation>
    </message>
</context>
<context>
    <name>CameraDragOverlay</name>
    <message>
        <location filename="../studio/stage/CameraDragOverlay.cpp" line="95"/>
        <location filename="../studio/stage/CameraDragOverlay.cpp" line="111"/>
        <source>Change look</source>
        <translation>變更外觀</translation>
    </message>
    <message>
        <location filename="../studio/stage/CameraDragOverlay.cpp" line="131"/>
        <source>Drag to move</source>
        <translation>拖曳以移動</translation>
    </message>
</context>
<context>
    <name>CaptionsLane</name>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="30"/>
        <source>Pill</source>
        <translation>膠囊</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="32"/>
        <source>Outline</source>
        <translation>外框</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="34"/>
        <source>word by word</source>
        <translation>逐字</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="36"/>
        <source>Box</source>
        <translation>方框</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="38"/>
        <source>Highlight</source>
        <translation>醒目標示</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="40"/>
        <source>Gradient bar</source>
        <translation>漸層條</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="42"/>
        <source>Typewriter</source>
        <translation>打字機</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="46"/>
        <source>Minimal</source>
        <translation>極簡</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="51"/>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="61"/>
        <source>Captions track</source>
        <translation>字幕軌</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="62"/>
        <source>Opens the Captions tool</source>
        <translation>開啟字幕工具</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="63"/>
        <source>Click to style the captions</source>
        <translation>點擊以設定字幕樣式</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="65"/>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="135"/>
        <source>Captions come from a transcript of your narration</source>
        <translation>字幕來自你旁白的逐字稿</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="67"/>
        <source>Transcribe</source>
        <translation>轉錄</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="75"/>
        <source>Captions off · click to turn them on</source>
        <translation>字幕已關閉 · 點擊以開啟</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="78"/>
        <source>Captions · %1 · %2</source>
        <translation>字幕 · %1 · %2</translation>
    </message>
</context>
<context>
    <name>CardsLane</name>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="54"/>
        <location filename="../studio/timeline/CardsLane.cpp" line="117"/>
        <source>Cards track, empty</source>
        <translation>卡片軌，空白</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="55"/>
        <source>No cards: a title, chapter and end card make it look finished</source>
        <translation>沒有卡片：加上標題卡、章節卡和結尾卡，影片更完整</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="57"/>
        <location filename="../studio/timeline/CardsLane.cpp" line="70"/>
        <location filename="../studio/timeline/CardsLane.cpp" line="72"/>
        <source>Add title and end cards</source>
        <translation>加入標題卡和結尾卡</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="60"/>
        <source>Brand it</source>
        <translation>套用品牌</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="60"/>
        <source>brand it</source>
        <translation>套用品牌</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="78"/>
        <source>End: </source>
        <translation>結尾： </translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="84"/>
        <source>Title card</source>
        <translation>標題卡</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="86"/>
        <source>End card</source>
        <translation>結尾卡</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="90"/>
        <source>Chapter card (pauses the video)</source>
        <translation>章節卡（會暫停影片）</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="90"/>
        <source>Chapter card</source>
        <translation>章節卡</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="96"/>
        <source>Remove title card</source>
        <translation>移除標題卡</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="99"/>
        <source>Remove end card</source>
        <translation>移除結尾卡</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="104"/>
        <source>Hide chapter card</source>
        <translation>隱藏章節卡</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/CardsLane.cpp" line="118"/>
        <source>Cards track, %n cards</source>
        <translation>
            <numerusform>卡片軌，%n 張卡片</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="194"/>
        <source>Opens the Brand tool</source>
        <translation>開啟品牌工具</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="199"/>
        <location filename="../studio/timeline/CardsLane.cpp" line="209"/>
        <location filename="../studio/timeline/CardsLane.cpp" line="218"/>
        <source>Edit in Brand</source>
        <translation>在品牌中編輯</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="199"/>
        <location filename="../studio/timeline/CardsLane.cpp" line="210"/>
        <location filename="../studio/timeline/CardsLane.cpp" line="219"/>
        <source>Turn this card off</source>
        <translation>關閉此卡片</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="229"/>
        <source> · adds </source>
        <translation> · 增加 </translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="230"/>
        <source> · click to edit</source>
        <translation> · 點擊以編輯</translation>
    </message>
</context>
<context>
    <name>CloudTexts</name>
    <message numerus="yes">
        <location filename="../cloud/CloudTexts.cpp" line="30"/>
        <source>%n views</source>
        <translation>
            <numerusform>%n 次觀看</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLineLink</name>
    <message>
        <location filename="../services/CommandLineLink.cpp" line="28"/>
        <source>Not installed. You can run %1 directly.</source>
        <translation>尚未安裝。你可以直接執行 %1。</translation>
    </message>
    <message>
        <location filename="../services/CommandLineLink.cpp" line="61"/>
        <source>Installed: %1</source>
        <translation>已安裝：%1</translation>
    </message>
</context>
<context>
    <name>CropOverlay</name>
    <message>
        <location filename="../studio/stage/CropOverlay.cpp" line="101"/>
        <location filename="../studio/stage/CropOverlay.cpp" line="113"/>
        <location filename="../studio/stage/CropOverlay.cpp" line="117"/>
        <source>Change look</source>
        <translation>變更外觀</translation>
    </message>
    <message>
        <location filename="../studio/stage/CropOverlay.cpp" line="126"/>
        <source>Left %1, top %2, width %3, height %4</source>
        <translation>左 %1，上 %2，寬 %3，高 %4</translation>
    </message>
</context>
<context>
    <name>CursorStyle</name>
    <message>
        <location filename="../../VistrelCore/look/CursorStyle.cpp" line="33"/>
        <source>Responsive</source>
        <translation>靈敏</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/CursorStyle.cpp" line="35"/>
        <source>Balanced</source>
        <translation>均衡</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/CursorStyle.cpp" line="37"/>
        <source>Steady</source>
        <translation>平穩</translation>
    </message>
</context>
<context>
    <name>EngineRuntime</name>
    <message>
        <location filename="../../Render/web/engine/EngineRuntime.cpp" line="21"/>
        <source>the web page engine needs a graphical application</source>
        <translation>網頁引擎需要圖形介面應用程式</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/EngineRuntime.cpp" line="26"/>
        <source>the local-network filter couldn&apos;t be set up</source>
        <translation>無法設定區域網路過濾器</translation>
    </message>
</context>
<context>
    <name>ExportAllBatch</name>
    <message numerus="yes">
        <location filename="../exporting/ExportAllBatch.cpp" line="42"/>
        <source>Exported %n files.</source>
        <translation>
            <numerusform>已匯出 %n 個檔案。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exporting/ExportAllBatch.cpp" line="43"/>
        <source>Exported %1 of %n files.</source>
        <translation>
            <numerusform>已匯出 %1 個檔案（共 %n 個）。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportChoice</name>
    <message>
        <location filename="../exporting/ExportChoice.cpp" line="145"/>
        <source>All versions</source>
        <translation>所有版本</translation>
    </message>
    <message>
        <location filename="../exporting/ExportChoice.cpp" line="239"/>
        <source>The recording is %1, so this resolution is upscaled and won&apos;t add detail.</source>
        <translation>錄影為 %1，因此此解析度是放大的，不會增加細節。</translation>
    </message>
    <message>
        <location filename="../exporting/ExportChoice.cpp" line="253"/>
        <source>One file per version, each in its own format: %1.</source>
        <translation>每個版本一個檔案，各用自己的格式：%1。</translation>
    </message>
    <message>
        <location filename="../exporting/ExportChoice.cpp" line="258"/>
        <source>Current version</source>
        <translation>目前版本</translation>
    </message>
    <message>
        <location filename="../exporting/ExportChoice.cpp" line="259"/>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <location filename="../exporting/ExportChoice.cpp" line="262"/>
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
</context>
<context>
    <name>ExportNaming</name>
    <message numerus="yes">
        <location filename="../exporting/ExportNaming.cpp" line="48"/>
        <source>Replace %n existing files?</source>
        <translation>
            <numerusform>要取代 %n 個現有檔案嗎？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportQueue</name>
    <message>
        <location filename="../exporting/ExportQueue.cpp" line="26"/>
        <source>The export failed for an unknown reason.</source>
        <translation>匯出因未知原因失敗。</translation>
    </message>
</context>
<context>
    <name>ExportTexts</name>
    <message>
        <location filename="../exporting/ExportTexts.cpp" line="36"/>
        <source>~%1 s</source>
        <translation>~%1 秒</translation>
    </message>
    <message>
        <location filename="../exporting/ExportTexts.cpp" line="37"/>
        <source>~%1 min</source>
        <translation>~%1 分鐘</translation>
    </message>
    <message>
        <location filename="../exporting/ExportTexts.cpp" line="53"/>
        <source>up to %1</source>
        <translation>最多 %1</translation>
    </message>
    <message>
        <location filename="../exporting/ExportTexts.cpp" line="73"/>
        <source>%1 px · %2 fps</source>
        <translation>%1 px · %2 fps</translation>
    </message>
    <message numerus="yes">
        <location filename="../exporting/ExportTexts.cpp" line="84"/>
        <source>%n versions</source>
        <translation>
            <numerusform>%n 個版本</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FrameShot</name>
    <message>
        <location filename="../studio/sheets/FrameShot.cpp" line="61"/>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShot.cpp" line="65"/>
        <source>As the video shows it: wallpaper, zoom, camera and captions.</source>
        <translation>與影片中顯示的一樣：桌布、縮放、攝影機和字幕。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShot.cpp" line="66"/>
        <source>Just the recorded screen, at the recording&apos;s own resolution.</source>
        <translation>只有錄製的螢幕，使用錄影本身的解析度。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShot.cpp" line="88"/>
        <source>Saving the frame at %1…</source>
        <translation>正在儲存 %1 處的影格…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShot.cpp" line="99"/>
        <source>Couldn&apos;t draw the frame at %1.</source>
        <translation>無法繪製 %1 處的影格。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShot.cpp" line="101"/>
        <source>%1 at %2</source>
        <translation>%1，位於 %2</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShot.cpp" line="110"/>
        <source>Saved the frame at %1 to Shots (%2 × %3).</source>
        <translation>已將 %1 處的影格儲存到截圖（%2 × %3）。</translation>
    </message>
</context>
<context>
    <name>FrameShotRoutes</name>
    <message>
        <location filename="../studio/sheets/FrameShotRoutes.cpp" line="69"/>
        <source>Move to the moment you want, then press S (or Save frame) to keep it as a shot.</source>
        <translation>移到你要的時間點，然後按 S（或「儲存影格」）將它保留為截圖。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotRoutes.cpp" line="73"/>
        <source>Record a video first: “From video” saves a frame of a recording as a shot.</source>
        <translation>請先錄製影片：「從影片」可將錄影中的影格儲存為截圖。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotRoutes.cpp" line="91"/>
        <source>a project</source>
        <translation>某個專案</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotRoutes.cpp" line="92"/>
        <source>The recording this frame came from (“%1”) isn&apos;t in your library any more.</source>
        <translation>此影格的來源錄影（「%1」）已不在你的媒體庫中。</translation>
    </message>
</context>
<context>
    <name>FromVideoMenu</name>
    <message>
        <location filename="../shell/FromVideoMenu.cpp" line="7"/>
        <source>Save a frame from…</source>
        <translation>儲存影格來源…</translation>
    </message>
    <message>
        <location filename="../shell/FromVideoMenu.cpp" line="13"/>
        <source>Then move to the moment and press S</source>
        <translation>然後移到該時間點並按 S</translation>
    </message>
</context>
<context>
    <name>GuideCopyExport</name>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="41"/>
        <source>Edit guide</source>
        <translation>編輯指南</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="48"/>
        <source>Guide copied as Markdown (without images — export a folder to include them).</source>
        <translation>已將指南複製為 Markdown（不含圖片，匯出資料夾才會包含圖片）。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="68"/>
        <source>Guide copied as rich HTML with images.</source>
        <translation>已將指南複製為含圖片的格式化 HTML。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="101"/>
        <source>%1 demo</source>
        <translation>%1 示範</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="107"/>
        <source>Guide — %1 (%2)</source>
        <translation>指南 — %1（%2）</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="128"/>
        <source>Vistrel creates a folder with guide.md and images.</source>
        <translation>Vistrel 會建立一個含有 guide.md 和圖片的資料夾。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="131"/>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="137"/>
        <source>HTML page (*.html *.htm)</source>
        <translation>HTML 網頁 (*.html *.htm)</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="134"/>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="138"/>
        <source>A click-through demo in one HTML file — embed it or send it to anyone.</source>
        <translation>單一 HTML 檔案的點擊式示範，可嵌入網頁或傳給任何人。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="151"/>
        <source>Exporting the guide in the background.</source>
        <translation>正在背景匯出指南。</translation>
    </message>
</context>
<context>
    <name>GuideJob</name>
    <message>
        <location filename="../editor/jobs/GuideJob.cpp" line="12"/>
        <source>Building the guide…</source>
        <translation>正在建立指南…</translation>
    </message>
    <message>
        <location filename="../editor/jobs/GuideJob.cpp" line="32"/>
        <source>Build guide</source>
        <translation>建立指南</translation>
    </message>
    <message numerus="yes">
        <location filename="../editor/jobs/GuideJob.cpp" line="41"/>
        <source>Polished the guide. %n steps kept their original wording.</source>
        <translation>
            <numerusform>已潤飾指南。有 %n 個步驟保留了原本的文字。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../editor/jobs/GuideJob.cpp" line="43"/>
        <source>Built the guide; the steps kept their original wording.</source>
        <translation>已建立指南；步驟保留了原本的文字。</translation>
    </message>
</context>
<context>
    <name>GuideSteps</name>
    <message>
        <location filename="../studio/sheets/GuideSteps.cpp" line="56"/>
        <source>Then</source>
        <extracomment>Joins two merged guide steps: &quot;…. Then click Save&quot;</extracomment>
        <translation>然後</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideSteps.cpp" line="87"/>
        <source>New step</source>
        <translation>新步驟</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideSteps.cpp" line="103"/>
        <source>From a shot</source>
        <translation>從截圖</translation>
    </message>
</context>
<context>
    <name>HelpSite</name>
    <message>
        <location filename="../shell/HelpSite.cpp" line="23"/>
        <source>No web browser started for Vistrel Help. Open %1 in your browser.</source>
        <translation>無法為 Vistrel 說明啟動網頁瀏覽器。請在瀏覽器中開啟 %1。</translation>
    </message>
</context>
<context>
    <name>HotKeys</name>
    <message>
        <location filename="../services/HotKeys.cpp" line="50"/>
        <source>Start / stop recording</source>
        <translation>開始 / 停止錄製</translation>
    </message>
    <message>
        <location filename="../services/HotKeys.cpp" line="51"/>
        <source>Pause / resume</source>
        <translation>暫停 / 繼續</translation>
    </message>
    <message>
        <location filename="../services/HotKeys.cpp" line="52"/>
        <source>Discard current take</source>
        <translation>放棄本次錄製</translation>
    </message>
    <message>
        <location filename="../services/HotKeys.cpp" line="53"/>
        <source>Show / hide the recorder HUD</source>
        <translation>顯示 / 隱藏錄製 HUD</translation>
    </message>
    <message>
        <location filename="../services/HotKeys.cpp" line="54"/>
        <source>Shot of a display</source>
        <translation>螢幕截圖</translation>
    </message>
    <message>
        <location filename="../services/HotKeys.cpp" line="55"/>
        <source>Shot of an area</source>
        <translation>區域截圖</translation>
    </message>
    <message>
        <location filename="../services/HotKeys.cpp" line="56"/>
        <source>Shot of a window</source>
        <translation>視窗截圖</translation>
    </message>
    <message>
        <location filename="../services/HotKeys.cpp" line="57"/>
        <source>Scrolling shot</source>
        <translation>捲動截圖</translation>
    </message>
    <message>
        <location filename="../services/HotKeys.cpp" line="58"/>
        <source>Capture text</source>
        <translation>擷取文字</translation>
    </message>
</context>
<context>
    <name>HubReply</name>
    <message>
        <location filename="../hub/HubReply.cpp" line="18"/>
        <source>a %1 video</source>
        <translation>%1 影片</translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="23"/>
        <source>%1 with a %2 version</source>
        <translation>%1，附 %2 版本</translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="30"/>
        <source>I couldn&apos;t find a project type for that.</source>
        <translation>我找不到適合的專案類型。</translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="32"/>
        <source>I&apos;d use </source>
        <translation>我會使用 </translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="33"/>
        <source>, the </source>
        <translation>，搭配 </translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="34"/>
        <source> with your camera, the </source>
        <translation> 並使用攝影機，搭配 </translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="35"/>
        <source> without the camera, the </source>
        <translation> 不使用攝影機，搭配 </translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="37"/>
        <source> look and %1.</source>
        <translation> 外觀和 %1。</translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="40"/>
        <source>It&apos;s set up as 16:9; change it with Preset if you want 9:16.</source>
        <translation>目前設為 16:9；如需 9:16，可用「預設」變更。</translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="41"/>
        <source>I&apos;ll call it “%1”.</source>
        <translation>我會將它命名為「%1」。</translation>
    </message>
</context>
<context>
    <name>IssueReport</name>
    <message>
        <location filename="../shell/IssueReport.cpp" line="32"/>
        <source>No mail application opened the report. Write to %1 and say what happened.</source>
        <translation>沒有郵件應用程式開啟此報告。請寫信至 %1 並說明發生了什麼事。</translation>
    </message>
</context>
<context>
    <name>ItemAdding</name>
    <message>
        <location filename="../editor/editing/ItemAdding.cpp" line="64"/>
        <source>Add zoom</source>
        <translation>加入縮放</translation>
    </message>
    <message>
        <location filename="../editor/editing/ItemAdding.cpp" line="74"/>
        <source>Add blur</source>
        <translation>加入模糊</translation>
    </message>
    <message>
        <location filename="../editor/editing/ItemAdding.cpp" line="84"/>
        <source>New label</source>
        <translation>新標籤</translation>
    </message>
    <message>
        <location filename="../editor/editing/ItemAdding.cpp" line="93"/>
        <source>Add %1</source>
        <translation>加入%1</translation>
    </message>
    <message>
        <location filename="../editor/editing/ItemAdding.cpp" line="101"/>
        <source>Add layout</source>
        <translation>加入版面</translation>
    </message>
</context>
<context>
    <name>JoiningJob</name>
    <message>
        <location filename="../editor/jobs/JoiningJob.cpp" line="43"/>
        <source>Joining the recordings…</source>
        <translation>正在合併錄影…</translation>
    </message>
    <message>
        <location filename="../editor/jobs/JoiningJob.cpp" line="53"/>
        <source>This project&apos;s clicks and cursor (%1) couldn&apos;t be read, so nothing was added. Reopen the project and try again.</source>
        <translation>無法讀取此專案的點擊與游標資料（%1），因此未加入任何內容。請重新開啟專案後再試一次。</translation>
    </message>
    <message>
        <location filename="../editor/jobs/JoiningJob.cpp" line="74"/>
        <source>The project changed while the recordings were being joined, so nothing was added. Try again.</source>
        <translation>合併錄影時專案已變更，因此未加入任何內容。請再試一次。</translation>
    </message>
    <message>
        <location filename="../editor/jobs/JoiningJob.cpp" line="79"/>
        <source>Add recording</source>
        <translation>加入錄影</translation>
    </message>
    <message>
        <location filename="../editor/jobs/JoiningJob.cpp" line="84"/>
        <source>Added “%1” before this recording. One Undo takes it out again.</source>
        <translation>已在此錄影之前加入「%1」。復原一次即可移除。</translation>
    </message>
    <message>
        <location filename="../editor/jobs/JoiningJob.cpp" line="85"/>
        <source>Added “%1” after this recording. One Undo takes it out again.</source>
        <translation>已在此錄影之後加入「%1」。復原一次即可移除。</translation>
    </message>
</context>
<context>
    <name>KeyOverlayStyle</name>
    <message>
        <location filename="../../VistrelCore/look/KeyOverlayStyle.cpp" line="12"/>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/KeyOverlayStyle.cpp" line="14"/>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/KeyOverlayStyle.cpp" line="16"/>
        <source>Brand</source>
        <translation>品牌</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/KeyOverlayStyle.cpp" line="24"/>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/KeyOverlayStyle.cpp" line="26"/>
        <source>Top</source>
        <translation>頂部</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/KeyOverlayStyle.cpp" line="28"/>
        <source>Centre</source>
        <translation>置中</translation>
    </message>
</context>
<context>
    <name>Keychain</name>
    <message>
        <location filename="../platform/Keychain.cpp" line="8"/>
        <source>Couldn&apos;t save to the keyring (%1). Unlock your login keyring in Passwords and Keys and try again.</source>
        <translation>無法儲存到金鑰圈（%1）。請在「密碼與金鑰」中解鎖登入金鑰圈，然後再試一次。</translation>
    </message>
</context>
<context>
    <name>LaneHeaders</name>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="35"/>
        <source>Scenes</source>
        <translation>場景</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="36"/>
        <source>Your chapters, with the words spoken in each. Click one to jump there.</source>
        <translation>你的章節，以及每章說的話。點擊即可跳到該處。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="37"/>
        <source>Cards</source>
        <translation>卡片</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="38"/>
        <source>Title, chapter and end cards. Click one to edit it in Brand; right-click to turn it off.</source>
        <translation>標題卡、章節卡和結尾卡。點擊可在品牌中編輯；按右鍵可關閉。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="40"/>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="41"/>
        <source>Your recording and its narration. Drag across it to select a range, then Delete it or change its speed.</source>
        <translation>你的錄影和旁白。拖曳選取範圍，再刪除或變更速度。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="43"/>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="44"/>
        <source>Zooms into what you clicked. Drag a block to move it, drag its edges to resize, press Z to add one.</source>
        <translation>放大你點擊的地方。拖曳區塊可移動，拖曳邊緣可調整大小，按 Z 可新增。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="46"/>
        <source>Layout</source>
        <translation>版面</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="47"/>
        <source>Switches between screen, camera and side by side over time.</source>
        <translation>隨時間在螢幕、攝影機和並排之間切換。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="48"/>
        <source>Overlays</source>
        <translation>疊加層</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="49"/>
        <source>Text, arrows, boxes, spotlights and blurs drawn on top of the video for a set time.</source>
        <translation>在指定時間內畫在影片上方的文字、箭頭、方框、聚光燈和模糊。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="51"/>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="52"/>
        <source>Caption lines from your transcript. Click to style them.</source>
        <translation>來自逐字稿的字幕行。點擊可設定樣式。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="83"/>
        <source>Remove silences &amp; fillers</source>
        <translation>移除靜音與贅字</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="88"/>
        <source>Cut pauses and fillers: Nilo shows “um”, “uh” and long pauses in red first</source>
        <translation>剪掉停頓和贅字：Nilo 會先用紅色標出「嗯」、「呃」和長停頓</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="89"/>
        <source>Cut the pauses: Nilo finds them in your narration and shows them in red first</source>
        <translation>剪掉停頓：Nilo 會找出旁白中的停頓，並先用紅色標出</translation>
    </message>
</context>
<context>
    <name>LanePainting</name>
    <message>
        <location filename="../studio/timeline/LanePainting.cpp" line="51"/>
        <source>Proposed cut, </source>
        <translation>建議剪掉， </translation>
    </message>
</context>
<context>
    <name>LibraryListing</name>
    <message>
        <location filename="../hub/LibraryListing.cpp" line="47"/>
        <source>This project folder can&apos;t be read: you don&apos;t have permission to open it.</source>
        <translation>無法讀取此專案資料夾：你沒有開啟它的權限。</translation>
    </message>
    <message>
        <location filename="../hub/LibraryListing.cpp" line="49"/>
        <source>project.json is missing from this project folder.</source>
        <translation>此專案資料夾中缺少 project.json。</translation>
    </message>
    <message>
        <location filename="../hub/LibraryListing.cpp" line="52"/>
        <source>project.json is damaged and can&apos;t be read.</source>
        <translation>project.json 已損毀，無法讀取。</translation>
    </message>
</context>
<context>
    <name>MediaEditing</name>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="38"/>
        <source>The file “%1” can&apos;t be read.</source>
        <translation>無法讀取檔案「%1」。</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="58"/>
        <source>Remove music</source>
        <translation>移除音樂</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="66"/>
        <source>Couldn&apos;t add the music: %1</source>
        <translation>無法加入音樂：%1</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="69"/>
        <source>Add music</source>
        <translation>加入音樂</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="79"/>
        <source>Couldn&apos;t use that image: %1</source>
        <translation>無法使用該圖片：%1</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="82"/>
        <location filename="../editor/editing/MediaEditing.cpp" line="105"/>
        <source>Change look</source>
        <translation>變更外觀</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="94"/>
        <source>“%1” isn&apos;t a picture that can be read here.</source>
        <translation>「%1」不是可在此讀取的圖片。</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="102"/>
        <source>Couldn&apos;t use that logo: %1</source>
        <translation>無法使用該標誌：%1</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="132"/>
        <source>Applied the “%1” brand kit.</source>
        <translation>已套用「%1」品牌套件。</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="156"/>
        <location filename="../editor/editing/MediaEditing.cpp" line="164"/>
        <source>Locate recording</source>
        <translation>尋找錄影檔</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="160"/>
        <source>Copying the recording…</source>
        <translation>正在複製錄影檔…</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="167"/>
        <source>Couldn&apos;t use that file: %1</source>
        <translation>無法使用該檔案：%1</translation>
    </message>
</context>
<context>
    <name>MetaGenerator</name>
    <message>
        <location filename="../../VistrelCore/guides/MetaGenerator.cpp" line="103"/>
        <source>Introduction</source>
        <translation>簡介</translation>
    </message>
</context>
<context>
    <name>ModelCaptionTranslator</name>
    <message>
        <location filename="../editor/writing/ModelCaptionTranslator.cpp" line="52"/>
        <source>Translating captions needs a language model server running on this computer: start one, then check its address in Settings › Assistant.</source>
        <translation>翻譯字幕需要這部電腦上執行語言模型伺服器：請先啟動一個，然後在「設定 › 助理」中檢查其位址。</translation>
    </message>
</context>
<context>
    <name>ModelProbe</name>
    <message>
        <location filename="../editor/writing/ModelProbe.cpp" line="29"/>
        <source>Language model</source>
        <translation>語言模型</translation>
    </message>
    <message>
        <location filename="../editor/writing/ModelProbe.cpp" line="30"/>
        <source>on this computer</source>
        <translation>在這部電腦上</translation>
    </message>
    <message>
        <location filename="../editor/writing/ModelProbe.cpp" line="31"/>
        <source>on %1</source>
        <translation>位於 %1</translation>
    </message>
</context>
<context>
    <name>MovieFileDialog</name>
    <message>
        <location filename="../studio/sheets/MovieFileDialog.cpp" line="15"/>
        <source>Movies (*.mov *.mp4 *.m4v *.mkv *.webm)</source>
        <translation>影片 (*.mov *.mp4 *.m4v *.mkv *.webm)</translation>
    </message>
</context>
<context>
    <name>NetworkModule</name>
    <message>
        <location filename="../platform/NetworkModule.cpp" line="55"/>
        <source>the network library isn&apos;t installed</source>
        <translation>未安裝網路程式庫</translation>
    </message>
</context>
<context>
    <name>NiloAlwaysRule</name>
    <message>
        <location filename="../studio/assistant/NiloAlwaysRule.cpp" line="69"/>
        <source>%1 after recording</source>
        <translation>錄製後%1</translation>
    </message>
</context>
<context>
    <name>NiloCardPreviews</name>
    <message>
        <location filename="../studio/assistant/NiloCardPreviews.cpp" line="113"/>
        <source>New title card · adds %1 s before the video</source>
        <translation>新標題卡 · 在影片前增加 %1 秒</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloCardPreviews.cpp" line="114"/>
        <source>New end card · adds %1 s after the video</source>
        <translation>新結尾卡 · 在影片後增加 %1 秒</translation>
    </message>
</context>
<context>
    <name>NotesStore</name>
    <message>
        <location filename="../teleprompter/NotesStore.cpp" line="138"/>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
</context>
<context>
    <name>OrganizeNames</name>
    <message>
        <source>Shot %1</source>
        <translation>截圖 %1</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/organize/OrganizeNames.cpp" line="13"/>
        <source>Recording %1</source>
        <translation>錄影 %1</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/organize/OrganizeNames.cpp" line="15"/>
        <source>Shot %1 at %2</source>
        <extracomment>A screen shot&apos;s name: its date, then its time</extracomment>
        <translation>截圖 %1 %2</translation>
    </message>
</context>
<context>
    <name>OverlayDrag</name>
    <message>
        <location filename="../studio/stage/OverlayDrag.cpp" line="46"/>
        <source>Detached from the click. It now stays where you put it.</source>
        <translation>已與點擊分離，現在會停留在你放置的位置。</translation>
    </message>
    <message>
        <location filename="../studio/stage/OverlayDrag.cpp" line="112"/>
        <source>Resize overlay</source>
        <translation>調整疊加層大小</translation>
    </message>
    <message>
        <location filename="../studio/stage/OverlayDrag.cpp" line="151"/>
        <location filename="../studio/stage/OverlayDrag.cpp" line="236"/>
        <source>Move overlay</source>
        <translation>移動疊加層</translation>
    </message>
    <message>
        <location filename="../studio/stage/OverlayDrag.cpp" line="195"/>
        <source>Move arrow</source>
        <translation>移動箭頭</translation>
    </message>
    <message>
        <location filename="../studio/stage/OverlayDrag.cpp" line="214"/>
        <source>Turn prop</source>
        <translation>旋轉道具</translation>
    </message>
</context>
<context>
    <name>OverlayEditing</name>
    <message>
        <location filename="../editor/editing/OverlayEditing.cpp" line="143"/>
        <source>Nudge overlay</source>
        <translation>微調疊加層</translation>
    </message>
</context>
<context>
    <name>PictureFileDialog</name>
    <message>
        <location filename="../studio/sheets/PictureFileDialog.cpp" line="22"/>
        <source>Pictures (%1)</source>
        <translation>圖片 (%1)</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PictureFileDialog.cpp" line="24"/>
        <source>All files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
</context>
<context>
    <name>PipeWireStream</name>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="57"/>
        <source>The screen stream from the desktop ended.</source>
        <translation>來自桌面的螢幕串流已結束。</translation>
    </message>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="124"/>
        <source>PipeWire refused the screen stream: %1</source>
        <translation>PipeWire 拒絕了螢幕串流：%1</translation>
    </message>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="130"/>
        <source>The screen stream failed: %1</source>
        <translation>螢幕串流失敗：%1</translation>
    </message>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="130"/>
        <source>unknown error</source>
        <translation>未知的錯誤</translation>
    </message>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="142"/>
        <source>The desktop offered the screen in a picture format Vistrel can&apos;t read.</source>
        <translation>桌面提供的螢幕影像格式 Vistrel 無法讀取。</translation>
    </message>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="148"/>
        <source>The desktop offered the screen in a graphics memory layout Vistrel can&apos;t read.</source>
        <translation>桌面提供的螢幕圖形記憶體配置 Vistrel 無法讀取。</translation>
    </message>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="277"/>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="281"/>
        <source>PipeWire could not be started for the screen stream.</source>
        <translation>無法為螢幕串流啟動 PipeWire。</translation>
    </message>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="293"/>
        <source>PipeWire, which carries the screen on this desktop, doesn&apos;t answer.</source>
        <translation>這個桌面上負責傳送螢幕畫面的 PipeWire 沒有回應。</translation>
    </message>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="328"/>
        <source>The screen stream could not be connected: %1</source>
        <translation>無法連接螢幕串流：%1</translation>
    </message>
</context>
<context>
    <name>Preflight</name>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="112"/>
        <source>✕ FIX</source>
        <translation>✕ 修正</translation>
    </message>
</context>
<context>
    <name>PrivateTempFolder</name>
    <message>
        <location filename="../shotlibrary/PrivateTempFolder.cpp" line="31"/>
        <source>“%1” isn&apos;t a private folder of this user.</source>
        <translation>「%1」不是此使用者的私人資料夾。</translation>
    </message>
</context>
<context>
    <name>ProjectEdits</name>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="56"/>
        <source>Vary zoom angles</source>
        <translation>變換縮放角度</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="56"/>
        <source>Same angle for every zoom</source>
        <translation>所有縮放使用相同角度</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="75"/>
        <source>Pause zooms</source>
        <translation>暫停縮放</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="75"/>
        <source>Resume zooms</source>
        <translation>繼續縮放</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="95"/>
        <source>Caption language</source>
        <translation>字幕語言</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="103"/>
        <source>Translate captions</source>
        <translation>翻譯字幕</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="114"/>
        <source>Add chapter</source>
        <translation>加入章節</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="123"/>
        <source>New scene</source>
        <translation>新場景</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="144"/>
        <source>Trim start</source>
        <translation>修剪開頭</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="149"/>
        <source>Trim end</source>
        <translation>修剪結尾</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="154"/>
        <source>Reset trim</source>
        <translation>重設修剪</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="177"/>
        <location filename="../editor/editing/ProjectEdits.cpp" line="200"/>
        <source>Edit transcript</source>
        <translation>編輯逐字稿</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="178"/>
        <source>Restore cut</source>
        <translation>還原剪掉的部分</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="195"/>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="208"/>
        <source>Delete range</source>
        <translation>刪除範圍</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="219"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="253"/>
        <source>Auto zooms weren&apos;t regenerated: this project&apos;s input log (%1) is missing or damaged, so your existing zooms were kept.</source>
        <translation>未重新產生自動縮放：此專案的輸入記錄（%1）遺失或已損毀，因此保留了現有的縮放。</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="258"/>
        <source>Regenerate zooms</source>
        <translation>重新產生縮放</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="264"/>
        <source>Transcribe first to find filler words.</source>
        <translation>請先轉錄才能找出贅字。</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="269"/>
        <source>Remove fillers</source>
        <translation>移除贅字</translation>
    </message>
    <message numerus="yes">
        <location filename="../editor/editing/ProjectEdits.cpp" line="283"/>
        <source>%n filler words removed</source>
        <translation>
            <numerusform>已移除 %n 個贅字</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="284"/>
        <source>No filler words found.</source>
        <translation>找不到贅字。</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="290"/>
        <source>Apply preset “%1”</source>
        <translation>套用預設「%1」</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="307"/>
        <source>Join transition</source>
        <translation>接合轉場</translation>
    </message>
</context>
<context>
    <name>PropEditing</name>
    <message>
        <location filename="../editor/editing/PropEditing.cpp" line="131"/>
        <source>click</source>
        <translation>點擊</translation>
    </message>
    <message>
        <location filename="../editor/editing/PropEditing.cpp" line="158"/>
        <source>Add %1</source>
        <translation>加入%1</translation>
    </message>
    <message>
        <location filename="../editor/editing/PropEditing.cpp" line="168"/>
        <source>Detach from click</source>
        <translation>與點擊分離</translation>
    </message>
    <message>
        <location filename="../editor/editing/PropEditing.cpp" line="180"/>
        <source>Attach to click</source>
        <translation>附加到點擊</translation>
    </message>
    <message>
        <location filename="../editor/editing/PropEditing.cpp" line="199"/>
        <source>Duplicate prop</source>
        <translation>複製道具</translation>
    </message>
    <message>
        <location filename="../editor/editing/PropEditing.cpp" line="205"/>
        <source>Delete prop</source>
        <translation>刪除道具</translation>
    </message>
    <message>
        <location filename="../editor/editing/PropEditing.cpp" line="220"/>
        <source>Number my clicks</source>
        <translation>為點擊編號</translation>
    </message>
    <message>
        <location filename="../editor/editing/PropEditing.cpp" line="226"/>
        <source>Ring every click</source>
        <translation>每次點擊加上圓圈</translation>
    </message>
</context>
<context>
    <name>PropNames</name>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="18"/>
        <source>Arrow</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="19"/>
        <source>Curved arrow</source>
        <translation>弧形箭頭</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="20"/>
        <source>Hand</source>
        <translation>手形</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="21"/>
        <source>Pulse ring</source>
        <translation>脈衝環</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="22"/>
        <source>Click ripple</source>
        <translation>點擊漣漪</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="23"/>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="100"/>
        <source>Click here</source>
        <translation>點擊這裡</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="24"/>
        <source>Two-way arrow</source>
        <translation>雙向箭頭</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="25"/>
        <source>Finger tap</source>
        <translation>手指輕點</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="26"/>
        <source>Laser dot</source>
        <translation>雷射點</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="27"/>
        <source>Cursor halo</source>
        <translation>游標光暈</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="28"/>
        <source>New badge</source>
        <translation>新標記</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="29"/>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="102"/>
        <source>Look here</source>
        <translation>看這裡</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="30"/>
        <source>Box</source>
        <translation>方框</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="31"/>
        <source>Circle</source>
        <translation>圓形</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="32"/>
        <source>Marker</source>
        <translation>螢光筆</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="33"/>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="34"/>
        <source>Spotlight</source>
        <translation>聚光燈</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="35"/>
        <source>Magnifier</source>
        <translation>放大鏡</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="36"/>
        <source>Focus corners</source>
        <translation>聚焦角標</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="37"/>
        <source>Dashed box</source>
        <translation>虛線框</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="38"/>
        <source>Glow outline</source>
        <translation>發光輪廓</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="39"/>
        <source>Cross out</source>
        <translation>劃掉</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="40"/>
        <source>Squiggle</source>
        <translation>波浪線</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="41"/>
        <source>Soft highlight</source>
        <translation>柔和醒目提示</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="42"/>
        <source>Bracket</source>
        <translation>括號</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="43"/>
        <source>Speech bubble</source>
        <translation>對話泡泡</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="44"/>
        <source>Tooltip</source>
        <translation>工具提示</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="45"/>
        <source>Step badge</source>
        <translation>步驟標記</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="46"/>
        <source>Key caps</source>
        <translation>按鍵帽</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="47"/>
        <source>Name tag</source>
        <translation>名牌</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="48"/>
        <source>Sticky note</source>
        <translation>便利貼</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="49"/>
        <source>Info banner</source>
        <translation>資訊橫幅</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="50"/>
        <source>Warning banner</source>
        <translation>警告橫幅</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="51"/>
        <source>Step tracker</source>
        <translation>步驟進度</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="52"/>
        <source>Checklist</source>
        <translation>檢查清單</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="53"/>
        <source>Quote card</source>
        <translation>引言卡片</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="54"/>
        <source>Countdown</source>
        <translation>倒數</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="55"/>
        <source>Check</source>
        <translation>打勾</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="56"/>
        <source>Cross</source>
        <translation>叉號</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="57"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="58"/>
        <source>Thumbs up</source>
        <translation>讚</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="59"/>
        <source>Party</source>
        <translation>派對</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="60"/>
        <source>Idea</source>
        <translation>點子</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="61"/>
        <source>Confetti</source>
        <translation>彩紙</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="62"/>
        <source>Sparkle</source>
        <translation>閃光</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="63"/>
        <source>Heart</source>
        <translation>愛心</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="64"/>
        <source>Fire</source>
        <translation>火焰</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="65"/>
        <source>Eyes</source>
        <translation>眼睛</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="66"/>
        <source>Rocket</source>
        <translation>火箭</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="67"/>
        <source>Star</source>
        <translation>星星</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="68"/>
        <source>Clock</source>
        <translation>時鐘</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="69"/>
        <source>Thinking</source>
        <translation>思考中</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="70"/>
        <source>Wave</source>
        <translation>揮手</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="71"/>
        <source>Lock</source>
        <translation>鎖</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="72"/>
        <source>Pop title</source>
        <translation>彈出標題</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="73"/>
        <source>Typewriter</source>
        <translation>打字機</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="74"/>
        <source>Chapter card</source>
        <translation>章節卡</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="75"/>
        <source>Kinetic word</source>
        <translation>動態文字</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="76"/>
        <source>Subtitle bar</source>
        <translation>字幕列</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="77"/>
        <source>Highlight word</source>
        <translation>醒目文字</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="78"/>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="79"/>
        <source>Pixelate</source>
        <translation>像素化</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="80"/>
        <source>Redact bar</source>
        <translation>遮蔽條</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="81"/>
        <source>Line</source>
        <translation>線條</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="82"/>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="83"/>
        <source>Pill</source>
        <translation>膠囊</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="84"/>
        <source>Dot</source>
        <translation>圓點</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="85"/>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="86"/>
        <source>Dotted connector</source>
        <translation>虛線連接線</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="87"/>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="117"/>
        <source>Subscribe</source>
        <translation>訂閱</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="88"/>
        <source>Follow</source>
        <translation>追蹤</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="89"/>
        <source>Like burst</source>
        <translation>按讚爆發</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="90"/>
        <source>Comment</source>
        <translation>留言</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="91"/>
        <source>Progress bar</source>
        <translation>進度列</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="92"/>
        <source>Poll</source>
        <translation>投票</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="93"/>
        <source>QR code</source>
        <translation>QR 碼</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="101"/>
        <source>NEW</source>
        <translation>新</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="103"/>
        <source>Name it first</source>
        <translation>先命名</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="104"/>
        <source>Then press Create</source>
        <translation>然後按「建立」</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="105"/>
        <source>Maya · Product lead</source>
        <translation>Maya · 產品負責人</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="106"/>
        <source>Tip: name it before you create</source>
        <translation>提示：先命名再建立</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="107"/>
        <source>Names can be changed later</source>
        <translation>名稱之後可以更改</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="108"/>
        <source>Don’t close this window</source>
        <translation>請勿關閉此視窗</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="109"/>
        <source>Open Planner
Name the project
Press Create</source>
        <translation>開啟 Planner
為專案命名
按「建立」</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="110"/>
        <source>This saved us a week of editing.
— Early tester</source>
        <translation>這幫我們省下了一週的剪輯時間。
— 早期測試者</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="111"/>
        <source>Ship it in *2 clicks*</source>
        <translation>只要 *2 次點擊* 就能發布</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="112"/>
        <source>Q4 product launch</source>
        <translation>第四季產品發表</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="113"/>
        <source>Chapter 2
Create the project</source>
        <translation>第 2 章
建立專案</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="114"/>
        <source>FAST</source>
        <translation>快</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="115"/>
        <source>Then click *Create*, and you’re done.</source>
        <translation>然後點擊 *建立* 就完成了。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="116"/>
        <source>Just *two clicks*</source>
        <translation>只要 *兩次點擊*</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="118"/>
        <source>@maya · Follow</source>
        <translation>@maya · 追蹤</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="119"/>
        <source>Maya
Where is the export button?</source>
        <translation>Maya
匯出按鈕在哪裡？</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="120"/>
        <source>Which plan?
Starter 35%
Team 65%</source>
        <translation>哪個方案？
入門版 35%
團隊版 65%</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="136"/>
        <source>Pointers</source>
        <translation>指標</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="137"/>
        <source>Highlighters</source>
        <translation>醒目提示</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="138"/>
        <source>Callouts</source>
        <translation>標註</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="139"/>
        <source>Stickers</source>
        <translation>貼紙</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="140"/>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="141"/>
        <source>Privacy</source>
        <translation>隱私</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="142"/>
        <source>Shapes</source>
        <translation>形狀</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="143"/>
        <source>Social &amp; progress</source>
        <translation>社群與進度</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="150"/>
        <source>Pop</source>
        <translation>彈出</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="151"/>
        <source>Fade</source>
        <translation>淡化</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="152"/>
        <source>Slide</source>
        <translation>滑入</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="153"/>
        <source>Draw on</source>
        <translation>描繪</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="154"/>
        <source>Type out</source>
        <translation>逐字打出</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="161"/>
        <source>Fade out</source>
        <translation>淡出</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="162"/>
        <source>Shrink</source>
        <translation>縮小</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="169"/>
        <source>Still</source>
        <translation>靜止</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="170"/>
        <source>Pulse</source>
        <translation>脈衝</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="171"/>
        <source>Wiggle</source>
        <translation>搖擺</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="172"/>
        <source>Bounce</source>
        <translation>彈跳</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="173"/>
        <source>Glow</source>
        <translation>發光</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="191"/>
        <source>%1 “%2”</source>
        <translation>%1「%2」</translation>
    </message>
</context>
<context>
    <name>PulseConnection</name>
    <message>
        <location filename="../platform/linux/pulse/PulseConnection.cpp" line="24"/>
        <location filename="../platform/linux/pulse/PulseConnection.cpp" line="58"/>
        <source>The sound server couldn&apos;t be reached.</source>
        <translation>無法連上音效伺服器。</translation>
    </message>
</context>
<context>
    <name>PulseMicrophones</name>
    <message>
        <location filename="../platform/linux/pulse/PulseMicrophones.cpp" line="48"/>
        <source>%1 (the sound this computer plays)</source>
        <translation>%1（這台電腦播放的聲音）</translation>
    </message>
</context>
<context>
    <name>vistrel::ScreenCapture</name>
    <message>
        <location filename="../capture/ScreenCapture.cpp" line="134"/>
        <source>The system sound was lost during the recording.</source>
        <translation>錄製過程中系統聲音中斷了。</translation>
    </message>
    <message>
        <location filename="../capture/ScreenCapture.cpp" line="136"/>
        <source>The system sound stopped during the recording: %1.</source>
        <translation>錄製過程中系統聲音停止了：%1。</translation>
    </message>
    <message>
        <location filename="../capture/ScreenCapture.cpp" line="137"/>
        <source>unknown error</source>
        <translation>未知錯誤</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../recording/scripts/ScriptRunError.cpp" line="10"/>
        <source>Couldn&apos;t find “%1” on screen. Check the label, or add a wait before this step.</source>
        <translation>在螢幕上找不到「%1」。請檢查標籤，或在此步驟前加入等待。</translation>
    </message>
    <message>
        <location filename="../recording/scripts/ScriptRunError.cpp" line="13"/>
        <source>Scripted recordings need Accessibility access. Switch on the desktop&apos;s accessibility support (Settings › Accessibility), then run the script again.</source>
        <translation>腳本錄製需要輔助使用權限。請開啟桌面的輔助使用支援（設定 › 輔助使用），然後再次執行腳本。</translation>
    </message>
    <message>
        <location filename="../recording/scripts/ScriptRunError.cpp" line="17"/>
        <source>A recording is already in progress.</source>
        <translation>已有錄製正在進行。</translation>
    </message>
    <message>
        <location filename="../recording/scripts/ScriptRunError.cpp" line="20"/>
        <source>The recording didn&apos;t start: %1</source>
        <translation>錄製未開始：%1</translation>
    </message>
    <message>
        <location filename="../recording/scripts/ScriptRunError.cpp" line="21"/>
        <source>The recording didn&apos;t start. Check that Vistrel may capture the screen in Settings › Permissions.</source>
        <translation>錄製未開始。請在「設定 › 權限」中確認 Vistrel 可以擷取螢幕。</translation>
    </message>
    <message>
        <location filename="../recording/scripts/ScriptRunError.cpp" line="24"/>
        <source>The script was stopped.</source>
        <translation>腳本已停止。</translation>
    </message>
    <message>
        <location filename="../recording/scripts/ScriptRunError.cpp" line="26"/>
        <source>Scripts don&apos;t start programs or launchers: “%1” wasn&apos;t opened.</source>
        <translation>腳本不會啟動程式或啟動器：未開啟「%1」。</translation>
    </message>
    <message>
        <location filename="../recording/scripts/ScriptRunner.cpp" line="173"/>
        <source>Script “%1” stopped: %2</source>
        <translation>腳本「%1」已停止：%2</translation>
    </message>
    <message>
        <location filename="../shell/AlertConsentPrompt.cpp" line="18"/>
        <source>Allow this request?</source>
        <translation>要允許此要求嗎？</translation>
    </message>
    <message>
        <location filename="../shell/AlertConsentPrompt.cpp" line="23"/>
        <source>Don&apos;t Allow</source>
        <translation>不允許</translation>
    </message>
    <message>
        <location filename="../shell/ScreenAreaSelector.cpp" line="20"/>
        <source>The screen could not be captured.</source>
        <translation>無法擷取螢幕。</translation>
    </message>
    <message>
        <location filename="../shell/ScriptFileReader.cpp" line="18"/>
        <source>The script “%1” couldn&apos;t be read.</source>
        <translation>無法讀取腳本「%1」。</translation>
    </message>
    <message>
        <location filename="../shell/ScriptFileReader.cpp" line="33"/>
        <source>The script “%1” is not a regular file.</source>
        <translation>腳本「%1」不是一般檔案。</translation>
    </message>
    <message>
        <location filename="../shell/ScriptFileReader.cpp" line="37"/>
        <location filename="../shell/ScriptFileReader.cpp" line="51"/>
        <source>The script “%1” is too large to be a recording script.</source>
        <translation>腳本「%1」太大，不能作為錄製腳本。</translation>
    </message>
    <message>
        <location filename="../shell/ShellApplication.cpp" line="117"/>
        <source>Exports in progress will be cancelled and their partial files removed.</source>
        <translation>進行中的匯出將被取消，且其未完成的檔案將被移除。</translation>
    </message>
    <message>
        <location filename="../shell/ShellApplication.cpp" line="118"/>
        <source>Keep Exporting</source>
        <translation>繼續匯出</translation>
    </message>
    <message>
        <location filename="../shell/ShellApplication.cpp" line="119"/>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="88"/>
        <source>Start Recording</source>
        <translation>開始錄製</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="90"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="92"/>
        <source>Discard</source>
        <translation>放棄</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="94"/>
        <source>Take Shot</source>
        <translation>截圖</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="96"/>
        <source>Run Script</source>
        <translation>執行腳本</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="105"/>
        <source>Another app or a web page wants Vistrel to start recording your screen.</source>
        <translation>其他應用程式或網頁想讓 Vistrel 開始錄製你的螢幕。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="108"/>
        <source>It names no window, so nothing would be recorded.</source>
        <translation>它沒有指定視窗，因此不會錄到任何內容。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="109"/>
        <source>It would record the %1 window.</source>
        <translation>它會錄製 %1 視窗。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="111"/>
        <source>Your camera would be turned on.</source>
        <translation>你的攝影機會被開啟。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="112"/>
        <source>Your microphone would be recorded.</source>
        <translation>你的麥克風會被錄音。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="116"/>
        <source>Another app or a web page wants Vistrel to stop the current recording.</source>
        <translation>其他應用程式或網頁想讓 Vistrel 停止目前的錄製。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="118"/>
        <source>Another app or a web page wants Vistrel to discard the current recording. It can&apos;t be recovered.</source>
        <translation>其他應用程式或網頁想讓 Vistrel 放棄目前的錄製。放棄後無法復原。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="123"/>
        <source>Another app or a web page wants Vistrel to take a screenshot of a window you pick.</source>
        <translation>其他應用程式或網頁想讓 Vistrel 擷取你所選視窗的截圖。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="125"/>
        <source>Another app or a web page wants Vistrel to take a screenshot of your display.</source>
        <translation>其他應用程式或網頁想讓 Vistrel 擷取你的螢幕截圖。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="127"/>
        <source>Another app or a web page wants Vistrel to take a scrolling screenshot of an area you pick.</source>
        <translation>其他應用程式或網頁想讓 Vistrel 擷取你所選區域的捲動截圖。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="130"/>
        <source>Another app or a web page wants Vistrel to take a screenshot of an area you pick.</source>
        <translation>其他應用程式或網頁想讓 Vistrel 擷取你所選區域的截圖。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="138"/>
        <source>Another app or a web page wants Vistrel to run the script “%1”. Vistrel will record your screen and control your mouse and keyboard:</source>
        <translation>其他應用程式或網頁想讓 Vistrel 執行腳本「%1」。Vistrel 將錄製你的螢幕並控制你的滑鼠和鍵盤：</translation>
    </message>
    <message numerus="yes">
        <location filename="../shell/UrlRequest.cpp" line="148"/>
        <source>…and %n more steps</source>
        <translation>
            <numerusform>…以及另外 %n 個步驟</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="149"/>
        <source>Only run scripts you trust.</source>
        <translation>只執行你信任的腳本。</translation>
    </message>
    <message>
        <location filename="../studio/banners/EditorBanners.cpp" line="15"/>
        <source>Show in File Manager</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="37"/>
        <source>1 sound buffer</source>
        <translation>1 個音訊緩衝區</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="38"/>
        <source>%1 sound buffers</source>
        <translation>%1 個音訊緩衝區</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="40"/>
        <source>%1% of frames and %2 were dropped.</source>
        <translation>遺失了 %1% 的影格和%2。</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="42"/>
        <source>%1% of frames were dropped.</source>
        <translation>遺失了 %1% 的影格。</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="44"/>
        <source>%1 %2 dropped.</source>
        <translation>%1%2遺失。</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="44"/>
        <source>was</source>
        <translation>已</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="45"/>
        <source>were</source>
        <translation>已</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="48"/>
        <source>30 fps</source>
        <translation>30 fps</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="49"/>
        <source>H.264</source>
        <translation>H.264</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="50"/>
        <source>Close busy programs, or record a smaller area.</source>
        <translation>請關閉佔用資源的程式，或錄製較小的區域。</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="51"/>
        <source>Try %1.</source>
        <translation>請試試 %1。</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="51"/>
        <source> or </source>
        <translation> 或 </translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="52"/>
        <source>Vistrel couldn&apos;t keep up: %1 %2</source>
        <translation>Vistrel 處理不及：%1 %2</translation>
    </message>
    <message>
        <location filename="../platform/linux/XdgApplicationLauncher.cpp" line="146"/>
        <location filename="../platform/linux/XdgApplicationLauncher.cpp" line="148"/>
        <source>“%1” couldn&apos;t be opened.</source>
        <translation>無法開啟「%1」。</translation>
    </message>
</context>
<context>
    <name>Reactions</name>
    <message>
        <location filename="../cloud/CloudRecords.cpp" line="74"/>
        <source>thumbs up</source>
        <comment>Reaction name for a screen reader (👍)</comment>
        <translation>讚</translation>
    </message>
    <message>
        <location filename="../cloud/CloudRecords.cpp" line="75"/>
        <source>heart</source>
        <comment>Reaction name for a screen reader (❤️)</comment>
        <translation>愛心</translation>
    </message>
    <message>
        <location filename="../cloud/CloudRecords.cpp" line="76"/>
        <source>laugh</source>
        <comment>Reaction name for a screen reader (😂)</comment>
        <translation>大笑</translation>
    </message>
    <message>
        <location filename="../cloud/CloudRecords.cpp" line="77"/>
        <source>party</source>
        <comment>Reaction name for a screen reader (🎉)</comment>
        <translation>慶祝</translation>
    </message>
    <message>
        <location filename="../cloud/CloudRecords.cpp" line="78"/>
        <source>wow</source>
        <comment>Reaction name for a screen reader (😮)</comment>
        <translation>哇</translation>
    </message>
    <message>
        <location filename="../cloud/CloudRecords.cpp" line="79"/>
        <source>clap</source>
        <comment>Reaction name for a screen reader (👏)</comment>
        <translation>拍手</translation>
    </message>
</context>
<context>
    <name>ReactorArt</name>
    <message>
        <location filename="../design/art/ReactorArt.cpp" line="141"/>
        <source>REC</source>
        <translation>錄製</translation>
    </message>
    <message>
        <location filename="../design/art/ReactorArt.cpp" line="143"/>
        <source>ARM</source>
        <translation>準備</translation>
    </message>
    <message>
        <location filename="../design/art/ReactorArt.cpp" line="148"/>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>RecordingControlBar</name>
    <message>
        <location filename="../recording/overlays/RecordingControlBar.cpp" line="27"/>
        <source>Recording controls</source>
        <translation>錄製控制</translation>
    </message>
</context>
<context>
    <name>RecordingOverlays</name>
    <message>
        <location filename="../recording/overlays/RecordingOverlays.cpp" line="62"/>
        <source>Recording starts in %1</source>
        <translation>%1 秒後開始錄製</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingOverlays.cpp" line="78"/>
        <source>Camera preview</source>
        <translation>攝影機預覽</translation>
    </message>
</context>
<context>
    <name>RecordingRecovery</name>
    <message numerus="yes">
        <location filename="../capture/RecordingRecovery.cpp" line="123"/>
        <source>Recovered %n recordings after an unexpected quit.</source>
        <translation>
            <numerusform>意外結束後已復原 %n 段錄影。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../capture/RecordingRecovery.cpp" line="126"/>
        <source>%n interrupted recordings couldn&apos;t be recovered. The files were kept in “%1” in your projects folder.</source>
        <translation>
            <numerusform>%n 段中斷的錄影無法復原。檔案已保留在專案資料夾的「%1」中。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../capture/RecordingRecovery.cpp" line="136"/>
        <source>%n interrupted recordings couldn&apos;t be recovered now: %1 They are kept as they were and tried again at the next launch.</source>
        <translation>
            <numerusform>%n 段中斷的錄影暫時無法復原：%1 它們已原樣保留，下次啟動時會再次嘗試。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RelativeDateText</name>
    <message>
        <location filename="../support/RelativeDateText.cpp" line="9"/>
        <source>now</source>
        <translation>剛剛</translation>
    </message>
    <message numerus="yes">
        <location filename="../support/RelativeDateText.cpp" line="10"/>
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n 分鐘前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../support/RelativeDateText.cpp" line="12"/>
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n 小時前</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../support/RelativeDateText.cpp" line="13"/>
        <source>yesterday</source>
        <translation>昨天</translation>
    </message>
    <message numerus="yes">
        <location filename="../support/RelativeDateText.cpp" line="14"/>
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n 天前</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../support/RelativeDateText.cpp" line="15"/>
        <source>last week</source>
        <translation>上週</translation>
    </message>
    <message numerus="yes">
        <location filename="../support/RelativeDateText.cpp" line="16"/>
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>%n 週前</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../support/RelativeDateText.cpp" line="18"/>
        <source>last month</source>
        <translation>上個月</translation>
    </message>
    <message numerus="yes">
        <location filename="../support/RelativeDateText.cpp" line="19"/>
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>%n 個月前</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../support/RelativeDateText.cpp" line="21"/>
        <source>last year</source>
        <translation>去年</translation>
    </message>
    <message numerus="yes">
        <location filename="../support/RelativeDateText.cpp" line="21"/>
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>%n 年前</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScenesLane</name>
    <message>
        <location filename="../studio/timeline/ScenesLane.cpp" line="30"/>
        <location filename="../studio/timeline/ScenesLane.cpp" line="44"/>
        <source>Scenes track, empty</source>
        <translation>場景軌，空白</translation>
    </message>
    <message>
        <location filename="../studio/timeline/ScenesLane.cpp" line="31"/>
        <source>No scenes yet: chapters become scenes, with your words under each</source>
        <translation>尚無場景：章節會變成場景，每個場景下方附上你說的話</translation>
    </message>
    <message>
        <location filename="../studio/timeline/ScenesLane.cpp" line="33"/>
        <source>Write title and scenes</source>
        <translation>撰寫標題和場景</translation>
    </message>
    <message>
        <location filename="../studio/timeline/ScenesLane.cpp" line="34"/>
        <source>+ Scene here</source>
        <translation>+ 在此加入場景</translation>
    </message>
    <message>
        <location filename="../studio/timeline/ScenesLane.cpp" line="44"/>
        <source>Scenes track</source>
        <translation>場景軌</translation>
    </message>
    <message>
        <location filename="../studio/timeline/ScenesLane.cpp" line="112"/>
        <source>Scene </source>
        <translation>場景 </translation>
    </message>
    <message>
        <location filename="../studio/timeline/ScenesLane.cpp" line="115"/>
        <source>Jumps there</source>
        <translation>跳至該處</translation>
    </message>
    <message>
        <location filename="../studio/timeline/ScenesLane.cpp" line="136"/>
        <source>%1 at %2 · click to jump there</source>
        <translation>%1，位於 %2 · 點擊跳至該處</translation>
    </message>
</context>
<context>
    <name>ScreenCastPortal</name>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="31"/>
        <source>The desktop offers no screen recording portal. Install xdg-desktop-portal with the portal of your desktop (for example xdg-desktop-portal-gnome, -kde or -wlr).</source>
        <translation>桌面沒有提供螢幕錄製入口。請安裝 xdg-desktop-portal 以及你桌面的入口（例如 xdg-desktop-portal-gnome、-kde 或 -wlr）。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="82"/>
        <source>The desktop&apos;s screen recording portal failed: %1</source>
        <translation>桌面的螢幕錄製入口失敗：%1</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="91"/>
        <source>The desktop&apos;s screen recording portal didn&apos;t answer.</source>
        <translation>桌面的螢幕錄製入口沒有回應。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="157"/>
        <source>Recording was cancelled in the desktop&apos;s screen sharing dialog.</source>
        <translation>已在桌面的螢幕分享對話框中取消錄製。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="162"/>
        <source>The desktop didn&apos;t allow recording the screen.</source>
        <translation>桌面不允許錄製螢幕。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="184"/>
        <source>This desktop&apos;s screen recording portal can&apos;t record single windows. Record the display or an area instead.</source>
        <translation>這個桌面的螢幕錄製入口無法錄製單一視窗。請改為錄製螢幕或區域。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="186"/>
        <source>This desktop&apos;s screen recording portal can&apos;t record displays.</source>
        <translation>這個桌面的螢幕錄製入口無法錄製螢幕。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="193"/>
        <source>The desktop&apos;s screen recording portal gave no session.</source>
        <translation>桌面的螢幕錄製入口沒有提供工作階段。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="214"/>
        <source>The desktop&apos;s screen recording portal gave no stream.</source>
        <translation>桌面的螢幕錄製入口沒有提供串流。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="230"/>
        <source>The desktop&apos;s screen recording portal gave no PipeWire connection.</source>
        <translation>桌面的螢幕錄製入口沒有提供 PipeWire 連線。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="159"/>
        <source>The desktop&apos;s screen sharing failed, so nothing was recorded. The desktop portal&apos;s log says why (“journalctl --user -u xdg-desktop-portal” and the unit of your desktop&apos;s own portal, such as xdg-desktop-portal-wlr); try again, or sign in to an X11 session.</source>
        <translation>桌面的螢幕分享失敗，因此沒有錄下任何內容。原因記錄在桌面入口的日誌中（「journalctl --user -u xdg-desktop-portal」以及你的桌面自己的入口單元，例如 xdg-desktop-portal-wlr）；請再試一次，或登入 X11 工作階段。</translation>
    </message>
</context>
<context>
    <name>ScrollStitcher</name>
    <message>
        <location filename="../../Render/vision/ScrollStitcher.cpp" line="25"/>
        <source>There&apos;s nothing to line up in this part of the page.</source>
        <translation>頁面的這個部分沒有可對齊的內容。</translation>
    </message>
    <message>
        <location filename="../../Render/vision/ScrollStitcher.cpp" line="30"/>
        <source>This frame didn&apos;t line up with the last one.</source>
        <translation>這一格與上一格無法對齊。</translation>
    </message>
</context>
<context>
    <name>ShareFailure</name>
    <message>
        <location filename="../../VistrelCore/sharing/ShareFailure.cpp" line="14"/>
        <source>Upload failed (HTTP %1). </source>
        <translation>上傳失敗（HTTP %1）。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/sharing/ShareFailure.cpp" line="17"/>
        <source>Set up a storage bucket in Settings › Storage first.</source>
        <translation>請先在「設定 › 儲存空間」中設定儲存貯體。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/sharing/ShareFailure.cpp" line="19"/>
        <source>The storage endpoint URL isn&apos;t valid.</source>
        <translation>儲存空間端點 URL 無效。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/sharing/ShareFailure.cpp" line="21"/>
        <source>The storage endpoint must start with https:// (plain http only reaches this computer).</source>
        <translation>儲存空間端點必須以 https:// 開頭（一般 http 只能連到這部電腦）。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/sharing/ShareFailure.cpp" line="24"/>
        <source>Couldn&apos;t reach your storage. Check your internet connection and try again.</source>
        <translation>無法連線到你的儲存空間。請檢查網路連線後再試一次。</translation>
    </message>
</context>
<context>
    <name>ShotEditor</name>
    <message>
        <location filename="../shoteditor/ShotEditorServices.cpp" line="47"/>
        <source>%1 picture (*.%2)</source>
        <translation>%1 圖片 (*.%2)</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorServices.cpp" line="49"/>
        <source>Export shot</source>
        <translation>匯出截圖</translation>
    </message>
</context>
<context>
    <name>ShotError</name>
    <message>
        <location filename="../shots/ShotError.cpp" line="5"/>
        <source>That display isn&apos;t available any more.</source>
        <translation>該螢幕已無法使用。</translation>
    </message>
    <message>
        <location filename="../shots/ShotError.cpp" line="7"/>
        <source>That window closed before the shot was taken.</source>
        <translation>該視窗在截圖前就已關閉。</translation>
    </message>
    <message>
        <location filename="../shots/ShotError.cpp" line="10"/>
        <source>The shot couldn&apos;t be taken: %1</source>
        <translation>無法擷取截圖：%1</translation>
    </message>
</context>
<context>
    <name>ShotFinisher</name>
    <message>
        <location filename="../shots/ShotFinisher.cpp" line="28"/>
        <source>The shot couldn&apos;t be encoded: the picture is empty.</source>
        <translation>無法編碼截圖：圖片是空的。</translation>
    </message>
    <message>
        <location filename="../shots/ShotFinisher.cpp" line="39"/>
        <source>The shot was copied but couldn&apos;t be saved: %1</source>
        <translation>截圖已複製，但無法儲存：%1</translation>
    </message>
    <message>
        <location filename="../shots/ShotFinisher.cpp" line="40"/>
        <source>The shot couldn&apos;t be saved: %1</source>
        <translation>無法儲存截圖：%1</translation>
    </message>
</context>
<context>
    <name>ShotSettings</name>
    <message>
        <location filename="../shots/ShotSettings.cpp" line="89"/>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location filename="../shots/ShotSettings.cpp" line="90"/>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>ShotSnapper</name>
    <message>
        <location filename="../shots/ShotSnapper.cpp" line="16"/>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
</context>
<context>
    <name>ShotVideo</name>
    <message>
        <location filename="../../Render/shotimaging/ShotVideo.cpp" line="36"/>
        <location filename="../../Render/shotimaging/ShotVideo.cpp" line="37"/>
        <source>Shot video</source>
        <translation>截圖影片</translation>
    </message>
    <message>
        <location filename="../../Render/shotimaging/ShotVideo.cpp" line="71"/>
        <source>append failed</source>
        <translation>附加失敗</translation>
    </message>
    <message>
        <location filename="../../Render/shotimaging/ShotVideo.cpp" line="95"/>
        <source>Couldn&apos;t write the video: %1</source>
        <translation>無法寫入影片：%1</translation>
    </message>
    <message>
        <location filename="../../Render/shotimaging/ShotVideo.cpp" line="99"/>
        <source>Couldn&apos;t draw the shot.</source>
        <translation>無法繪製截圖。</translation>
    </message>
    <message>
        <location filename="../../Render/shotimaging/ShotVideo.cpp" line="155"/>
        <source>Shot</source>
        <translation>截圖</translation>
    </message>
</context>
<context>
    <name>StageAccessibility</name>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="50"/>
        <source>Play or pause</source>
        <translation>播放或暫停</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="51"/>
        <source>Edit the frame</source>
        <translation>編輯畫框</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="52"/>
        <source>Edit the cursor</source>
        <translation>編輯游標</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="53"/>
        <source>Edit the camera</source>
        <translation>編輯攝影機</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="54"/>
        <source>Edit the captions</source>
        <translation>編輯字幕</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="61"/>
        <source>Move to the top left</source>
        <translation>移到左上角</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="62"/>
        <source>Move to the top right</source>
        <translation>移到右上角</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="63"/>
        <source>Move to the bottom left</source>
        <translation>移到左下角</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="64"/>
        <source>Move to the bottom right</source>
        <translation>移到右下角</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="69"/>
        <source>Move left</source>
        <translation>向左移動</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="70"/>
        <source>Move right</source>
        <translation>向右移動</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="71"/>
        <source>Move up</source>
        <translation>向上移動</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="72"/>
        <source>Move down</source>
        <translation>向下移動</translation>
    </message>
</context>
<context>
    <name>StreamInputSource</name>
    <message>
        <location filename="../platform/linux/portal/StreamInputSource.cpp" line="49"/>
        <source>Clicks and keys aren&apos;t recorded on this desktop: Wayland shows them only to the window in front. Add your account to the “input” group (sudo usermod -aG input $USER, then log out and back in) to allow it.</source>
        <translation>這個桌面不會錄製點擊和按鍵：Wayland 只會把它們交給最前方的視窗。若要允許，請將你的帳號加入「input」群組（執行 sudo usermod -aG input $USER，然後登出再重新登入）。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/StreamInputSource.cpp" line="62"/>
        <source>Clicks and keys aren&apos;t recorded in this session: Wayland shows them only to the window in front, and this session has no input devices Vistrel could read instead, as in a remote or virtual session.</source>
        <translation>這個工作階段不會錄製點擊和按鍵：Wayland 只會把它們交給最前方的視窗，而此工作階段中也沒有可讓 Vistrel 改為讀取的輸入裝置（遠端或虛擬工作階段常會如此）。</translation>
    </message>
</context>
<context>
    <name>StudioSheet</name>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="21"/>
        <source>Export video</source>
        <translation>匯出影片</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="23"/>
        <source>Export all versions</source>
        <translation>匯出所有版本</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="25"/>
        <source>Export as GIF</source>
        <translation>匯出為 GIF</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="27"/>
        <source>Caption files</source>
        <translation>字幕檔</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="29"/>
        <source>Share link</source>
        <translation>分享連結</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="31"/>
        <source>Guide</source>
        <translation>指南</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="33"/>
        <source>Privacy scan</source>
        <translation>隱私掃描</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="35"/>
        <source>Short clips</source>
        <translation>短片段</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="37"/>
        <source>Voiceover script</source>
        <translation>配音腳本</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="39"/>
        <source>Keyboard shortcuts</source>
        <translation>鍵盤快速鍵</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="41"/>
        <source>Editor tour</source>
        <translation>編輯器導覽</translation>
    </message>
</context>
<context>
    <name>StudioTool</name>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="17"/>
        <source>Frame</source>
        <translation>畫框</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="18"/>
        <source>Frame: background, padding, corners, shadow and crop</source>
        <translation>畫框：背景、邊距、圓角、陰影和裁切</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="19"/>
        <source>Cursor</source>
        <translation>游標</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="20"/>
        <source>Cursor: size, smoothing, clicks and motion blur</source>
        <translation>游標：大小、平滑、點擊和動態模糊</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="21"/>
        <source>Keys</source>
        <translation>按鍵</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="22"/>
        <source>Keys: show the shortcuts you press</source>
        <translation>按鍵：顯示你按下的快速鍵</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="23"/>
        <source>Brand</source>
        <translation>品牌</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="24"/>
        <source>Brand: brand kit, title, chapter and end cards, logo and colours</source>
        <translation>品牌：品牌套件、標題卡、章節卡、結尾卡、標誌和色彩</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="25"/>
        <source>Cut</source>
        <translation>剪輯</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="26"/>
        <source>Cut: trim, pauses, fillers, removed parts and speed</source>
        <translation>剪輯：修剪、停頓、贅字、移除的部分和速度</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="27"/>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="28"/>
        <source>Zoom: auto-zoom settings and every zoom</source>
        <translation>縮放：自動縮放設定和每個縮放</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="29"/>
        <source>Layout</source>
        <translation>版面</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="30"/>
        <source>Layout: screen and camera arrangements over time</source>
        <translation>版面：隨時間變化的螢幕與攝影機配置</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="31"/>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="32"/>
        <source>Camera: shape, size, position and background</source>
        <translation>攝影機：形狀、大小、位置和背景</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="33"/>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="34"/>
        <source>Audio: volumes, voice clean-up, music and AI voiceover</source>
        <translation>音訊：音量、人聲淨化、音樂和 AI 配音</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="35"/>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="36"/>
        <source>Captions: transcribe, style and translate</source>
        <translation>字幕：轉錄、樣式和翻譯</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="37"/>
        <source>Guide</source>
        <translation>指南</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="38"/>
        <source>Guide: a step-by-step article from your clicks</source>
        <translation>指南：根據你的點擊產生的逐步教學文章</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="39"/>
        <source>Privacy</source>
        <translation>隱私</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="40"/>
        <source>Privacy scan: find and blur emails, keys, card numbers and other sensitive text</source>
        <translation>隱私掃描：找出並模糊電子郵件、金鑰、卡號和其他敏感文字</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="42"/>
        <source>Clips</source>
        <translation>片段</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="43"/>
        <source>Short clips: turn the best moments into vertical clips for Reels, Shorts and TikTok</source>
        <translation>短片段：將精彩時刻製作成適合 Reels、Shorts 和 TikTok 的直式片段</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="46"/>
        <source>Overlays</source>
        <translation>疊加層</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="47"/>
        <source>Overlays: text, arrows, boxes, spotlights and blurs</source>
        <translation>疊加層：文字、箭頭、方框、聚光燈和模糊</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="48"/>
        <source>Project</source>
        <translation>專案</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="49"/>
        <source>Project: presets, name, title, chapters and details</source>
        <translation>專案：預設、名稱、標題、章節和詳細資訊</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="80"/>
        <source>Look</source>
        <translation>外觀</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="82"/>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="84"/>
        <source>Media</source>
        <translation>媒體</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="86"/>
        <source>Share</source>
        <translation>分享</translation>
    </message>
</context>
<context>
    <name>TakeNotes</name>
    <message>
        <location filename="../recording/overlays/TakeNotes.cpp" line="14"/>
        <source>Script “%1” is running</source>
        <translation>腳本「%1」正在執行</translation>
    </message>
</context>
<context>
    <name>TimelineEditing</name>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="46"/>
        <source>This recording has no narration to find pauses in.</source>
        <translation>此錄影沒有可用來尋找停頓的旁白。</translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="59"/>
        <source>No pauses over %1 s left.</source>
        <translation>已沒有超過 %1 秒的停頓。</translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="61"/>
        <source>No pauses over %1 s left. Skipped %2 where you were clicking or typing.</source>
        <translation>已沒有超過 %1 秒的停頓。略過了 %2 處你正在點擊或輸入的地方。</translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="98"/>
        <source>Remove pauses</source>
        <translation>移除停頓</translation>
    </message>
    <message numerus="yes">
        <location filename="../editor/editing/TimelineEditing.cpp" line="105"/>
        <source>%n pauses removed</source>
        <translation>
            <numerusform>已移除 %n 個停頓</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="106"/>
        <source>%1 saved</source>
        <translation>節省 %1</translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="119"/>
        <source>Move the playhead into the video to split it.</source>
        <translation>請將播放頭移到影片內才能分割。</translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="126"/>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="169"/>
        <source>Select a clip or range on the timeline first.</source>
        <translation>請先在時間軸上選取片段或範圍。</translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="175"/>
        <source>Change speed</source>
        <translation>變更速度</translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="184"/>
        <source>Delete all zooms</source>
        <translation>刪除所有縮放</translation>
    </message>
</context>
<context>
    <name>TimelineRuler</name>
    <message>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="46"/>
        <source>Playhead</source>
        <translation>播放頭</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="47"/>
        <source>Drag to move the playhead</source>
        <translation>拖曳以移動播放頭</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="121"/>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="127"/>
        <source>Forward 5 seconds</source>
        <translation>快轉 5 秒</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="121"/>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="128"/>
        <source>Back 5 seconds</source>
        <translation>倒轉 5 秒</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="121"/>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="129"/>
        <source>Go to start</source>
        <translation>跳到開頭</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="121"/>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="130"/>
        <source>Go to end</source>
        <translation>跳到結尾</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="134"/>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>TimelineTexts</name>
    <message>
        <location filename="../studio/timeline/TimelineTexts.cpp" line="19"/>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
</context>
<context>
    <name>TellingSettingsSuite</name>
    <message>
        <location filename="../services/TellingSettingsSuite.cpp" line="9"/>
        <source>Couldn&apos;t save a setting: the settings file can&apos;t be written.</source>
        <translation>無法儲存設定：設定檔無法寫入。</translation>
    </message>
</context>
<context>
    <name>TitleJob</name>
    <message>
        <location filename="../editor/jobs/TitleJob.cpp" line="10"/>
        <source>Writing title and chapters…</source>
        <translation>正在撰寫標題和章節…</translation>
    </message>
    <message>
        <location filename="../editor/jobs/TitleJob.cpp" line="21"/>
        <source>Generate title</source>
        <translation>產生標題</translation>
    </message>
</context>
<context>
    <name>Transcriber</name>
    <message>
        <location filename="../../Render/platform/Transcriber.cpp" line="23"/>
        <source>Speech recognition isn&apos;t installed on this computer.</source>
        <translation>這部電腦未安裝語音辨識。</translation>
    </message>
    <message>
        <location filename="../../Render/platform/Transcriber.cpp" line="27"/>
        <source>Transcription stopped responding. Try again, or restart this computer if it keeps happening.</source>
        <translation>轉錄停止回應。請再試一次；若一再發生，請重新啟動電腦。</translation>
    </message>
    <message>
        <location filename="../../Render/platform/Transcriber.cpp" line="32"/>
        <source>This recording has no narration to transcribe.</source>
        <translation>此錄影沒有可轉錄的旁白。</translation>
    </message>
</context>
<context>
    <name>TranscriptEditing</name>
    <message>
        <location filename="../editor/editing/TranscriptEditing.cpp" line="31"/>
        <source>Transcribe first to find silences.</source>
        <translation>請先轉錄才能找出靜音。</translation>
    </message>
    <message>
        <location filename="../editor/editing/TranscriptEditing.cpp" line="40"/>
        <source>Remove silences</source>
        <translation>移除靜音</translation>
    </message>
    <message numerus="yes">
        <location filename="../editor/editing/TranscriptEditing.cpp" line="46"/>
        <source>%n pauses shortened</source>
        <translation>
            <numerusform>已縮短 %n 個停頓</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../editor/editing/TranscriptEditing.cpp" line="47"/>
        <source>%1 saved</source>
        <translation>節省 %1</translation>
    </message>
</context>
<context>
    <name>TranscriptionJob</name>
    <message>
        <location filename="../editor/jobs/TranscriptionJob.cpp" line="13"/>
        <source>Transcribing on this computer…</source>
        <translation>正在這部電腦上轉錄…</translation>
    </message>
    <message>
        <location filename="../editor/jobs/TranscriptionJob.cpp" line="41"/>
        <source>Transcribe</source>
        <translation>轉錄</translation>
    </message>
    <message numerus="yes">
        <location filename="../editor/jobs/TranscriptionJob.cpp" line="47"/>
        <source>Transcribed %n words with %1.</source>
        <translation>
            <numerusform>已使用 %1 轉錄 %n 個字。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../editor/jobs/TranscriptionJob.cpp" line="48"/>
        <source>No speech was found.</source>
        <translation>找不到語音。</translation>
    </message>
</context>
<context>
    <name>VideoImport</name>
    <message>
        <location filename="../hub/VideoImport.cpp" line="36"/>
        <source>The video&apos;s picture size can&apos;t be read.</source>
        <translation>無法讀取影片的畫面大小。</translation>
    </message>
    <message>
        <location filename="../hub/VideoImport.cpp" line="60"/>
        <source>Imported video</source>
        <translation>匯入的影片</translation>
    </message>
</context>
<context>
    <name>VideoLane</name>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="29"/>
        <source>Video track</source>
        <translation>影片軌</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="30"/>
        <source>Drag to select a range</source>
        <translation>拖曳以選取範圍</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="31"/>
        <source>Click a clip to select it, drag to select a range, then Delete or change its speed · B splits at the playhead</source>
        <translation>點擊片段以選取，拖曳以選取範圍，然後刪除或變更速度 · 按 B 在播放頭處分割</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="141"/>
        <location filename="../studio/timeline/VideoLane.cpp" line="157"/>
        <source>No audio</source>
        <translation>無音訊</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="167"/>
        <source>Speed </source>
        <translation>速度 </translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="175"/>
        <source>Cut at </source>
        <translation>剪輯於 </translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="176"/>
        <source>Cut</source>
        <translation>剪輯</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="183"/>
        <source>No audio in this recording</source>
        <translation>此錄影沒有音訊</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="184"/>
        <source>This recording has no microphone or system audio</source>
        <translation>此錄影沒有麥克風或系統音訊</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="219"/>
        <location filename="../studio/timeline/VideoLane.cpp" line="223"/>
        <source>Split at the playhead</source>
        <translation>在播放頭處分割</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="219"/>
        <location filename="../studio/timeline/VideoLane.cpp" line="224"/>
        <source>Select the clip at the playhead</source>
        <translation>選取播放頭處的片段</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="219"/>
        <location filename="../studio/timeline/VideoLane.cpp" line="226"/>
        <source>Delete the selection</source>
        <translation>刪除選取範圍</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="231"/>
        <source>Clip selected, </source>
        <translation>已選取片段， </translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="231"/>
        <source>Range selected, </source>
        <translation>已選取範圍， </translation>
    </message>
</context>
<context>
    <name>VistrelCloud</name>
    <message>
        <location filename="../cloud/CloudError.cpp" line="39"/>
        <source>The server returned an error (HTTP %1).</source>
        <translation>伺服器傳回錯誤（HTTP %1）。</translation>
    </message>
</context>
<context>
    <name>VoiceEnhancementJob</name>
    <message>
        <location filename="../editor/jobs/VoiceEnhancementJob.cpp" line="17"/>
        <source>This recording has no microphone track.</source>
        <translation>此錄影沒有麥克風音軌。</translation>
    </message>
    <message>
        <location filename="../editor/jobs/VoiceEnhancementJob.cpp" line="23"/>
        <source>Levelling your voice…</source>
        <translation>正在調整你的音量…</translation>
    </message>
    <message>
        <location filename="../editor/jobs/VoiceEnhancementJob.cpp" line="23"/>
        <source>Enhancing voice…</source>
        <translation>正在增強人聲…</translation>
    </message>
    <message>
        <location filename="../editor/jobs/VoiceEnhancementJob.cpp" line="32"/>
        <source>The microphone recording is missing from this project.</source>
        <translation>此專案缺少麥克風錄音。</translation>
    </message>
    <message>
        <location filename="../editor/jobs/VoiceEnhancementJob.cpp" line="39"/>
        <source>Enhance voice</source>
        <translation>增強人聲</translation>
    </message>
</context>
<context>
    <name>VoiceFollower</name>
    <message>
        <location filename="../teleprompter/VoiceFollower.cpp" line="61"/>
        <source>Speech recognition isn&apos;t installed on this computer, so the Notes can&apos;t follow your voice.</source>
        <translation>這部電腦未安裝語音辨識，因此備註無法跟隨你的聲音。</translation>
    </message>
    <message>
        <location filename="../teleprompter/VoiceFollower.cpp" line="73"/>
        <source>No microphone input is available for rehearsing.</source>
        <translation>沒有可用於排練的麥克風輸入。</translation>
    </message>
    <message>
        <location filename="../teleprompter/VoiceFollower.cpp" line="77"/>
        <location filename="../teleprompter/VoiceFollower.cpp" line="102"/>
        <source>The microphone couldn&apos;t start: %1</source>
        <translation>無法啟動麥克風：%1</translation>
    </message>
</context>
<context>
    <name>WebEngineModule</name>
    <message>
        <location filename="../../Render/web/WebEngineModule.cpp" line="52"/>
        <source>the web page engine isn&apos;t installed</source>
        <translation>未安裝網頁引擎</translation>
    </message>
</context>
<context>
    <name>WebRenderError</name>
    <message numerus="yes">
        <location filename="../../Render/web/WebRenderError.cpp" line="17"/>
        <source>The page didn&apos;t finish loading within %n seconds.</source>
        <translation>
            <numerusform>頁面未能在 %n 秒內載入完成。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Render/web/WebRenderError.cpp" line="21"/>
        <source>The page couldn&apos;t be loaded: %1</source>
        <translation>無法載入頁面：%1</translation>
    </message>
    <message>
        <location filename="../../Render/web/WebRenderError.cpp" line="23"/>
        <source>The page redirected to %1, which is on your local network or not a web address. Allow local addresses to capture it.</source>
        <translation>頁面重新導向到 %1，它位於你的區域網路中，或不是網址。若要擷取，請允許本機位址。</translation>
    </message>
    <message>
        <location filename="../../Render/web/WebRenderError.cpp" line="28"/>
        <source>The page couldn&apos;t be drawn: %1</source>
        <translation>無法繪製頁面：%1</translation>
    </message>
    <message>
        <location filename="../../Render/web/WebRenderError.cpp" line="30"/>
        <source>Web pages can&apos;t be rendered here: %1</source>
        <translation>這裡無法轉譯網頁：%1</translation>
    </message>
    <message>
        <location filename="../../Render/web/WebRenderError.cpp" line="32"/>
        <source>%1 points to this computer or your local network. Allow local addresses to capture it.</source>
        <translation>%1 指向這部電腦或你的區域網路。若要擷取，請允許本機位址。</translation>
    </message>
</context>
<context>
    <name>XcbConnection</name>
    <message>
        <location filename="../platform/linux/x11/XcbConnection.cpp" line="15"/>
        <source>The display server can&apos;t be reached.</source>
        <translation>無法連上顯示伺服器。</translation>
    </message>
    <message>
        <location filename="../platform/linux/x11/XcbConnection.cpp" line="21"/>
        <source>The display server has no screen.</source>
        <translation>顯示伺服器沒有螢幕。</translation>
    </message>
</context>
<context>
    <name>XcbGrabStream</name>
    <message>
        <location filename="../platform/linux/x11/XcbGrabStream.cpp" line="34"/>
        <source>The connection to the display server was lost.</source>
        <translation>與顯示伺服器的連線已中斷。</translation>
    </message>
    <message>
        <location filename="../platform/linux/x11/XcbGrabStream.cpp" line="94"/>
        <source>The display server can&apos;t record single windows (no XComposite).</source>
        <translation>顯示伺服器無法錄製單一視窗（沒有 XComposite）。</translation>
    </message>
</context>
<context>
    <name>XcbImageReader</name>
    <message>
        <location filename="../platform/linux/x11/XcbImageReader.cpp" line="32"/>
        <source>The screen&apos;s pixel format can&apos;t be recorded.</source>
        <translation>無法錄製這個螢幕的像素格式。</translation>
    </message>
</context>
<context>
    <name>vistrel</name>
    <message>
        <location filename="../studio/assistant/NiloEntry.cpp" line="53"/>
        <source>%1 cut in red</source>
        <translation>紅色標示 %1 處剪輯</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntry.cpp" line="55"/>
        <source>%n zooms in gold</source>
        <translation>金色標示 %n 個縮放</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntry.cpp" line="56"/>
        <source>%n zooms removed</source>
        <translation>已移除 %n 個縮放</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntry.cpp" line="57"/>
        <source>%n zooms shortened</source>
        <translation>已縮短 %n 個縮放</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntry.cpp" line="58"/>
        <source>%n zoom angles in gold</source>
        <translation>金色標示 %n 個縮放角度</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntry.cpp" line="69"/>
        <source>Nilo: %1</source>
        <translation>Nilo：%1</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="102"/>
        <source> zoom into “</source>
        <translation> 縮放至「</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="102"/>
        <source>” · click to jump to it, drag to move</source>
        <translation>」 · 點擊跳至該處，拖曳可移動</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="103"/>
        <source> zoom · click to jump to it, drag to move</source>
        <translation> 縮放 · 點擊跳至該處，拖曳可移動</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="117"/>
        <source> · drag to move, drag the edges to resize</source>
        <translation> · 拖曳可移動，拖曳邊緣可調整大小</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="125"/>
        <source>Blur </source>
        <translation>模糊 </translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="125"/>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="129"/>
        <source>Blur · drag to move, drag the edges to resize</source>
        <translation>模糊 · 拖曳可移動，拖曳邊緣可調整大小</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="141"/>
        <source>Drag to move, drag the edges to resize</source>
        <translation>拖曳可移動，拖曳邊緣可調整大小</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="146"/>
        <source> · attached to a click · drag to retime, drag the edges to lengthen</source>
        <translation> · 已附加到點擊 · 拖曳可調整時間，拖曳邊緣可延長</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="147"/>
        <source> · drag to retime, drag the edges to lengthen</source>
        <translation> · 拖曳可調整時間，拖曳邊緣可延長</translation>
    </message>
</context>
<context>
    <name>vistrel::AccountModel</name>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="76"/>
        <source>Owner</source>
        <translation>擁有者</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="77"/>
        <source>Admin</source>
        <translation>管理員</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="78"/>
        <source>Member</source>
        <translation>成員</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="153"/>
        <source>Joined.</source>
        <translation>已加入。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="169"/>
        <source>Remove %1?</source>
        <translation>要移除 %1 嗎？</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="169"/>
        <source>They lose access to this workspace&apos;s videos.</source>
        <translation>對方將無法再存取此工作區的影片。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="170"/>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="184"/>
        <source>Invite sent to %1.</source>
        <translation>已傳送邀請給 %1。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="203"/>
        <location filename="../settings/account/AccountModel.cpp" line="244"/>
        <source>Delete “%1”?</source>
        <translation>要刪除「%1」嗎？</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="204"/>
        <source>Members lose access. Videos stay with the people who uploaded them, as personal links.</source>
        <translation>成員將失去存取權。影片會以個人連結的形式保留給上傳者。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="205"/>
        <location filename="../settings/account/AccountModel.cpp" line="247"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="218"/>
        <source>Leave “%1”?</source>
        <translation>要離開「%1」嗎？</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="219"/>
        <source>You lose access to its videos until someone invites you again.</source>
        <translation>在有人再次邀請你之前，你將無法存取其影片。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="220"/>
        <source>Leave</source>
        <translation>離開</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="233"/>
        <source>Link copied.</source>
        <translation>已複製連結。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="245"/>
        <source>The link stops working for everyone and the uploaded video is deleted. Your project on this computer is kept.</source>
        <translation>所有人都將無法使用此連結，且已上傳的影片會被刪除。你在這部電腦上的專案會保留。</translation>
    </message>
</context>
<context>
    <name>vistrel::AccountSettings</name>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="84"/>
        <source>Vistrel account</source>
        <translation>Vistrel 帳號</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="85"/>
        <source>Sign in to create hosted share links (with passwords, expiry and comments) and to work in team workspaces.</source>
        <translation>登入後即可建立託管的分享連結（可設密碼、到期時間和留言），並在團隊工作區中協作。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="145"/>
        <source>Account</source>
        <translation>帳號</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="147"/>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="154"/>
        <source>Display name</source>
        <translation>顯示名稱</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="154"/>
        <source>Shown on your comments</source>
        <translation>顯示在你的留言上</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="157"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="158"/>
        <source>Save display name</source>
        <translation>儲存顯示名稱</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="167"/>
        <source>Sign out</source>
        <translation>登出</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="179"/>
        <source>Workspaces</source>
        <translation>工作區</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="181"/>
        <source>Workspaces let your team watch, comment on and share each other&apos;s videos, with team-only links.</source>
        <translation>工作區讓你的團隊能觀看、留言及分享彼此的影片，並使用僅限團隊的連結。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="186"/>
        <location filename="../settings/account/AccountSettings.cpp" line="197"/>
        <source>Workspace</source>
        <translation>工作區</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="187"/>
        <source>Choose…</source>
        <translation>選擇…</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="205"/>
        <source>New workspace</source>
        <translation>新工作區</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="205"/>
        <source>Design team</source>
        <translation>設計團隊</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="206"/>
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="207"/>
        <source>Create workspace</source>
        <translation>建立工作區</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="219"/>
        <source>Join with invite code or link</source>
        <translation>使用邀請碼或連結加入</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="222"/>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="223"/>
        <source>Join workspace</source>
        <translation>加入工作區</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="239"/>
        <source>%1 — members</source>
        <translation>%1 — 成員</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="257"/>
        <source>Role for %1</source>
        <translation>%1 的角色</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="260"/>
        <location filename="../settings/account/AccountSettings.cpp" line="281"/>
        <source>Admin</source>
        <translation>管理員</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="262"/>
        <location filename="../settings/account/AccountSettings.cpp" line="280"/>
        <source>Member</source>
        <translation>成員</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="265"/>
        <source>Remove from workspace…</source>
        <translation>從工作區移除…</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="276"/>
        <source>Invite by email</source>
        <translation>以電子郵件邀請</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="279"/>
        <source>Role</source>
        <translation>角色</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="285"/>
        <source>Send invite</source>
        <translation>傳送邀請</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="298"/>
        <source> — invited as </source>
        <translation> — 受邀身分為 </translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="302"/>
        <source>Revoke</source>
        <translation>撤銷</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="303"/>
        <source>Revoke the invite for %1</source>
        <translation>撤銷給 %1 的邀請</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="312"/>
        <source>Delete workspace…</source>
        <translation>刪除工作區…</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="312"/>
        <source>Leave workspace…</source>
        <translation>離開工作區…</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="325"/>
        <source>My links</source>
        <translation>我的連結</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="327"/>
        <source>Links you create from Share › Vistrel link appear here.</source>
        <translation>你從「分享 › Vistrel 連結」建立的連結會顯示在這裡。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="335"/>
        <source>Copy link</source>
        <translation>複製連結</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="336"/>
        <source>Copy link to “%1”</source>
        <translation>複製「%1」的連結</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="338"/>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="339"/>
        <source>Open “%1” in your browser</source>
        <translation>在瀏覽器中開啟「%1」</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="341"/>
        <source>Delete link and video</source>
        <translation>刪除連結和影片</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="342"/>
        <source>Delete the link and video “%1”</source>
        <translation>刪除連結和影片「%1」</translation>
    </message>
</context>
<context>
    <name>vistrel::AddRecordingSheet</name>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="46"/>
        <source>Choose a video to add to this recording.</source>
        <translation>選擇要加入此錄影的影片。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="52"/>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="62"/>
        <source>Add recording</source>
        <translation>加入錄影</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="67"/>
        <source>The recording is added to this project&apos;s timeline with its trim, cuts, zooms and blurs, and keeps this project&apos;s look. A recording of another shape is letterboxed.</source>
        <translation>該錄影會連同修剪、剪輯、縮放和模糊一起加入此專案的時間軸，並沿用此專案的外觀。比例不同的錄影會加上黑邊。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="72"/>
        <source>Search recordings</source>
        <translation>搜尋錄影</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="79"/>
        <source>Choose a video file…</source>
        <translation>選擇影片檔…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="89"/>
        <source>After this recording</source>
        <translation>在此錄影之後</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="90"/>
        <source>Before this recording</source>
        <translation>在此錄影之前</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="93"/>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="94"/>
        <source>Put it</source>
        <translation>放置位置</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="95"/>
        <source>Cut</source>
        <translation>硬切</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="95"/>
        <source>Fade through black</source>
        <translation>黑場淡入淡出</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="98"/>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="99"/>
        <source>Transition</source>
        <translation>轉場</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="104"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="107"/>
        <source>Add</source>
        <translation>加入</translation>
    </message>
</context>
<context>
    <name>vistrel::AddTile</name>
    <message>
        <location filename="../shoteditor/ShotFilmstrip.cpp" line="118"/>
        <location filename="../shoteditor/ShotFilmstrip.cpp" line="119"/>
        <source>Take a new shot</source>
        <translation>擷取新截圖</translation>
    </message>
</context>
<context>
    <name>vistrel::AnchorGrid</name>
    <message>
        <location filename="../design/controls/AnchorGrid.cpp" line="46"/>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <location filename="../design/controls/AnchorGrid.cpp" line="52"/>
        <source>Position: </source>
        <translation>位置： </translation>
    </message>
</context>
<context>
    <name>vistrel::AngleCards</name>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="46"/>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="87"/>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="90"/>
        <source>Motion</source>
        <translation>動態</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="93"/>
        <source>Lean into the click</source>
        <translation>傾向點擊處</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="94"/>
        <source>Tilts a little further toward the button you clicked, so the eye lands on it.</source>
        <translation>稍微往你點擊的按鈕多傾斜一點，讓視線落在它上面。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="105"/>
        <location filename="../studio/tools/AngleCards.cpp" line="116"/>
        <source>Apply to</source>
        <translation>套用至</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="108"/>
        <source>Select a zoom on the timeline to give it its own angle.</source>
        <translation>在時間軸上選取縮放，即可為它設定專屬角度。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="112"/>
        <source>Vary between zooms</source>
        <translation>各縮放角度不同</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="113"/>
        <source>Each new zoom picks a different nearby angle, so a long video doesn&apos;t feel repetitive.</source>
        <translation>每個新縮放會選用不同的相近角度，讓長影片不會顯得重複。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="130"/>
        <source>Try “make the zooms feel 3D”, “tilt the zoom on Save from the left” or “flat zooms only”.</source>
        <translation>試試「讓縮放有 3D 感」、「讓儲存處的縮放從左側傾斜」或「只要平面縮放」。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="139"/>
        <source>Angle depth</source>
        <translation>角度深度</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="167"/>
        <source>Zoom · %1 – %2 · %3×</source>
        <translation>縮放 · %1 – %2 · %3×</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="186"/>
        <source>Zoom angle</source>
        <translation>縮放角度</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="193"/>
        <source>Whole video angle</source>
        <translation>整部影片的角度</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="193"/>
        <source>Zoom angles</source>
        <translation>縮放角度</translation>
    </message>
</context>
<context>
    <name>vistrel::AnglePad</name>
    <message>
        <location filename="../looks/AnglePad.cpp" line="81"/>
        <source>Angle pad: where the viewer stands</source>
        <translation>角度板：觀看者所站的位置</translation>
    </message>
</context>
<context>
    <name>vistrel::AnglePill</name>
    <message>
        <location filename="../studio/tools/AnglePill.cpp" line="26"/>
        <source>Angle: %1</source>
        <translation>角度：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::AnnotationSelectionBody</name>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="26"/>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="27"/>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="32"/>
        <source>Colour</source>
        <translation>色彩</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="48"/>
        <source>Tail X</source>
        <translation>尾端 X</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="48"/>
        <source>Tail Y</source>
        <translation>尾端 Y</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="48"/>
        <source>Head ΔX</source>
        <translation>箭頭 ΔX</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="48"/>
        <source>Head ΔY</source>
        <translation>箭頭 ΔY</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="49"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="49"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="49"/>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="49"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="56"/>
        <source>Or drag the label on the video.</source>
        <translation>或在影片上拖曳標籤。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="57"/>
        <source>Or drag it on the video, and its handles to reshape it.</source>
        <translation>或在影片上拖曳它，並拖曳控點來調整形狀。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="63"/>
        <source>Edit annotation</source>
        <translation>編輯註解</translation>
    </message>
</context>
<context>
    <name>vistrel::AppDelegate</name>
    <message numerus="yes">
        <location filename="../shell/AppDelegate.cpp" line="61"/>
        <source>Quit and cancel %n exports?</source>
        <translation>
            <numerusform>要結束並取消 %n 個匯出嗎？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::AppIntents</name>
    <message>
        <location filename="../shell/AppIntents.cpp" line="19"/>
        <source>Vistrel is already recording.</source>
        <translation>Vistrel 已在錄製中。</translation>
    </message>
    <message>
        <location filename="../shell/AppIntents.cpp" line="25"/>
        <source>Vistrel needs screen capture permission. Allow it in the desktop settings, then try again.</source>
        <translation>Vistrel 需要螢幕擷取權限。請在桌面設定中允許，然後再試一次。</translation>
    </message>
    <message>
        <location filename="../shell/AppIntents.cpp" line="26"/>
        <source>Vistrel couldn&apos;t start recording. Open Vistrel to see why.</source>
        <translation>Vistrel 無法開始錄製。請開啟 Vistrel 查看原因。</translation>
    </message>
    <message>
        <location filename="../shell/AppIntents.cpp" line="28"/>
        <source>Recording started.</source>
        <translation>已開始錄製。</translation>
    </message>
    <message>
        <location filename="../shell/AppIntents.cpp" line="37"/>
        <source>Recording cancelled.</source>
        <translation>已取消錄製。</translation>
    </message>
    <message>
        <location filename="../shell/AppIntents.cpp" line="40"/>
        <source>Recording stopped.</source>
        <translation>已停止錄製。</translation>
    </message>
    <message>
        <location filename="../shell/AppIntents.cpp" line="43"/>
        <source>Vistrel isn&apos;t recording.</source>
        <translation>Vistrel 目前沒有在錄製。</translation>
    </message>
    <message>
        <location filename="../shell/AppIntents.h" line="24"/>
        <source>another app</source>
        <translation>其他應用程式</translation>
    </message>
</context>
<context>
    <name>vistrel::AppThemeTexts</name>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="16"/>
        <source>Midnight</source>
        <translation>午夜</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="18"/>
        <source>Mono</source>
        <comment>Theme name: the black-and-white (monochrome) theme, not monospace</comment>
        <translation>黑白</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="20"/>
        <source>Retro</source>
        <translation>復古</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="22"/>
        <source>Glass</source>
        <translation>玻璃</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="30"/>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="32"/>
        <source>Black &amp; white</source>
        <translation>黑白</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="34"/>
        <source>80s</source>
        <translation>80年代</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="36"/>
        <source>Translucent</source>
        <translation>半透明</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="44"/>
        <source>Deep ink with a gold accent and the reactor glow.</source>
        <translation>深墨色搭配金色強調與反應爐光暈。</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="46"/>
        <source>Pure black and white, no colour.</source>
        <translation>純黑白，沒有色彩。</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="48"/>
        <source>Cream panels, ink outlines and pixel labels.</source>
        <translation>奶油色面板、墨色輪廓和像素標籤。</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="50"/>
        <source>Translucent panels over your desktop.</source>
        <translation>覆蓋在桌面上的半透明面板。</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="58"/>
        <source>Gold</source>
        <translation>金色</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="60"/>
        <source>Violet</source>
        <translation>紫羅蘭</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="62"/>
        <source>Coral</source>
        <translation>珊瑚</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="64"/>
        <source>Mint</source>
        <translation>薄荷</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="66"/>
        <location filename="../design/theme/AppThemeTexts.cpp" line="71"/>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="71"/>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="74"/>
        <source>Comfortable</source>
        <translation>舒適</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="74"/>
        <source>Compact</source>
        <translation>緊湊</translation>
    </message>
</context>
<context>
    <name>vistrel::AppearanceSettings</name>
    <message>
        <location filename="../settings/AppearanceSettings.cpp" line="51"/>
        <location filename="../settings/AppearanceSettings.cpp" line="54"/>
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message>
        <location filename="../settings/AppearanceSettings.cpp" line="76"/>
        <source>Mono style</source>
        <translation>黑白樣式</translation>
    </message>
    <message>
        <location filename="../settings/AppearanceSettings.cpp" line="92"/>
        <source>Accent</source>
        <translation>強調色</translation>
    </message>
    <message>
        <location filename="../settings/AppearanceSettings.cpp" line="95"/>
        <source>Accent colour</source>
        <translation>強調色</translation>
    </message>
    <message>
        <location filename="../settings/AppearanceSettings.cpp" line="105"/>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <location filename="../settings/AppearanceSettings.cpp" line="118"/>
        <location filename="../settings/AppearanceSettings.cpp" line="125"/>
        <source>Match the HUD and Studio</source>
        <translation>套用到 HUD 和工作室</translation>
    </message>
    <message>
        <location filename="../settings/AppearanceSettings.cpp" line="126"/>
        <source>Use this theme in every window. Off: only the Hub and Settings use it.</source>
        <translation>所有視窗都使用此主題。關閉時：只有主頁和設定使用。</translation>
    </message>
    <message>
        <location filename="../settings/AppearanceSettings.cpp" line="127"/>
        <location filename="../settings/AppearanceSettings.cpp" line="134"/>
        <source>Follow Increase Contrast</source>
        <translation>跟隨增加對比</translation>
    </message>
    <message>
        <location filename="../settings/AppearanceSettings.cpp" line="135"/>
        <source>Stronger lines and text when high contrast is on in the desktop settings.</source>
        <translation>桌面設定開啟高對比時，使用更明顯的線條和文字。</translation>
    </message>
    <message>
        <location filename="../settings/AppearanceSettings.cpp" line="139"/>
        <source>Themes only change the app&apos;s windows. Your videos and shots keep their own look.</source>
        <translation>主題只會改變應用程式的視窗。你的影片和截圖會保留各自的外觀。</translation>
    </message>
</context>
<context>
    <name>vistrel::AreaSelectionView</name>
    <message>
        <location filename="../recording/overlays/AreaSelectionView.cpp" line="16"/>
        <source>Drag to select an area · Esc to cancel</source>
        <translation>拖曳以選取區域 · 按 Esc 取消</translation>
    </message>
    <message>
        <location filename="../recording/overlays/AreaSelectionView.cpp" line="24"/>
        <source>Select an area to record</source>
        <translation>選擇要錄製的區域</translation>
    </message>
</context>
<context>
    <name>vistrel::AskBox</name>
    <message>
        <location filename="../studio/topbar/AskBox.cpp" line="34"/>
        <source>Tell Nilo what to change, e.g. “cut the pauses and make it vertical” (Ctrl+K). You&apos;ll see a preview first.</source>
        <translation>告訴 Nilo 要修改什麼，例如「剪掉停頓並改成直式」(Ctrl+K)。你會先看到預覽。</translation>
    </message>
    <message>
        <location filename="../studio/topbar/AskBox.cpp" line="40"/>
        <source>Ask Nilo</source>
        <translation>詢問 Nilo</translation>
    </message>
    <message>
        <location filename="../studio/topbar/AskBox.cpp" line="51"/>
        <source>Ask Nilo to edit… “cut the pauses and make it vertical”</source>
        <translation>請 Nilo 編輯…「剪掉停頓並改成直式」</translation>
    </message>
    <message>
        <location filename="../studio/topbar/AskBox.cpp" line="52"/>
        <source>Ask Nilo to edit…</source>
        <translation>請 Nilo 編輯…</translation>
    </message>
</context>
<context>
    <name>vistrel::AssistantSettings</name>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="27"/>
        <source>Send Nilo&apos;s requests to %1?</source>
        <translation>要將 Nilo 的要求傳送到 %1 嗎？</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="29"/>
        <source>%1 is not this computer. Your requests and a short description of each project (its length, versions and clicked buttons) will be sent there. Personal data and secrets are masked first.</source>
        <translation>%1 不是這部電腦。你的要求以及每個專案的簡短描述（長度、版本和點擊過的按鈕）都會傳送到該處。個人資料和機密資訊會先遮蔽。</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="33"/>
        <source>Send to %1</source>
        <translation>傳送到 %1</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="48"/>
        <source>Language model</source>
        <translation>語言模型</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="49"/>
        <source>When Nilo&apos;s built-in rules don&apos;t understand a request, Nilo can ask a language model server you run on this computer, one that answers the OpenAI-style chat API. Without one, the built-in rules plan.</source>
        <translation>當 Nilo 的內建規則無法理解要求時，Nilo 可以詢問你在這部電腦上執行、支援 OpenAI 式聊天 API 的語言模型伺服器。沒有的話，則由內建規則規劃。</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="55"/>
        <location filename="../settings/AssistantSettings.cpp" line="58"/>
        <source>Server address</source>
        <translation>伺服器位址</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="65"/>
        <source>Check</source>
        <translation>檢查</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="66"/>
        <source>Check the server and list its models</source>
        <translation>檢查伺服器並列出其模型</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="72"/>
        <location filename="../settings/AssistantSettings.cpp" line="75"/>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="80"/>
        <location filename="../settings/AssistantSettings.cpp" line="155"/>
        <source>Nilo plans with %1 when its built-in rules don&apos;t understand a request.</source>
        <translation>當內建規則無法理解要求時，Nilo 會使用 %1 規劃。</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="89"/>
        <source>Requests stay on this computer unless you type the address of another one and confirm it.</source>
        <translation>除非你輸入另一部電腦的位址並確認，否則要求會保留在這部電腦上。</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="107"/>
        <source>Type an address like %1.</source>
        <translation>請輸入類似 %1 的位址。</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="118"/>
        <source>Requests stay on this computer.</source>
        <translation>要求會保留在這部電腦上。</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="132"/>
        <source>No language model is set up.</source>
        <translation>尚未設定語言模型。</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="133"/>
        <source>Asking the server for its models…</source>
        <translation>正在向伺服器查詢模型…</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="153"/>
        <source>Nilo&apos;s built-in rules plan meanwhile.</source>
        <translation>在此期間由 Nilo 的內建規則規劃。</translation>
    </message>
</context>
<context>
    <name>vistrel::AudioPanel</name>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="51"/>
        <location filename="../studio/tools/AudioPanel.cpp" line="69"/>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="54"/>
        <location filename="../studio/tools/AudioPanel.cpp" line="80"/>
        <location filename="../studio/tools/AudioPanel.cpp" line="83"/>
        <location filename="../studio/tools/AudioPanel.cpp" line="126"/>
        <location filename="../studio/tools/AudioPanel.cpp" line="129"/>
        <location filename="../studio/tools/AudioPanel.cpp" line="153"/>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="56"/>
        <source>System audio</source>
        <translation>系統音訊</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="72"/>
        <location filename="../studio/tools/AudioPanel.cpp" line="74"/>
        <source>Clean up and level voice</source>
        <translation>淨化並平衡人聲</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="76"/>
        <source>Removes rumble, evens out volume and adds clarity, on this computer.</source>
        <translation>在這部電腦上去除低頻雜音、平衡音量並提升清晰度。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="87"/>
        <source>Microphone</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="101"/>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="105"/>
        <source>Music volume</source>
        <translation>音樂音量</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="108"/>
        <source>Lower music under voice</source>
        <translation>有人聲時降低音樂</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="113"/>
        <source>Choose a track…</source>
        <translation>選擇音軌…</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="132"/>
        <source>Music</source>
        <translation>音樂</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="140"/>
        <source>Use the AI voiceover</source>
        <translation>使用 AI 配音</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="143"/>
        <source>Transcribe first (Captions), then edit the script and generate a clean voiceover.</source>
        <translation>請先轉錄（字幕），再編輯腳本並產生乾淨的配音。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="145"/>
        <source>Re-voice from an edited script, on this computer.</source>
        <translation>在這部電腦上根據編輯後的腳本重新配音。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="155"/>
        <source>AI voiceover</source>
        <translation>AI 配音</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="161"/>
        <source>Choose a track</source>
        <translation>選擇音軌</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="162"/>
        <source>Audio files (*.m4a *.mp3 *.aac *.caf *.wav *.aif *.aiff *.flac *.ogg *.oga *.opus)</source>
        <translation>音訊檔 (*.m4a *.mp3 *.aac *.caf *.wav *.aif *.aiff *.flac *.ogg *.oga *.opus)</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="195"/>
        <source>Edit voiceover…</source>
        <translation>編輯配音…</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="195"/>
        <source>Edit script and generate…</source>
        <translation>編輯腳本並產生…</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="198"/>
        <source>Edit the script from the transcript and speak it with a voice of this computer</source>
        <translation>從逐字稿編輯腳本，並用這部電腦的語音朗讀</translation>
    </message>
</context>
<context>
    <name>vistrel::AudioTracksStatus</name>
    <message>
        <location filename="../studio/tools/AudioTracksStatus.cpp" line="29"/>
        <source>Microphone</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioTracksStatus.cpp" line="30"/>
        <source>System audio</source>
        <translation>系統音訊</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioTracksStatus.cpp" line="31"/>
        <source>Why is there no microphone track?</source>
        <translation>為什麼沒有麥克風音軌？</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioTracksStatus.cpp" line="83"/>
        <source>Recorded</source>
        <translation>已錄製</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioTracksStatus.cpp" line="87"/>
        <source>Not recorded</source>
        <translation>未錄製</translation>
    </message>
</context>
<context>
    <name>vistrel::AutoZoomCard</name>
    <message>
        <location filename="../studio/tools/AutoZoomCard.cpp" line="19"/>
        <source>Zoom on clicks</source>
        <translation>點擊時縮放</translation>
    </message>
    <message>
        <location filename="../studio/tools/AutoZoomCard.cpp" line="23"/>
        <location filename="../studio/tools/AutoZoomCard.cpp" line="26"/>
        <source>Clicks needed to zoom</source>
        <translation>觸發縮放所需的點擊次數</translation>
    </message>
    <message>
        <location filename="../studio/tools/AutoZoomCard.cpp" line="30"/>
        <location filename="../studio/tools/AutoZoomCard.cpp" line="34"/>
        <source>Auto-zoom</source>
        <translation>自動縮放</translation>
    </message>
</context>
<context>
    <name>vistrel::BackgroundPresetGrid</name>
    <message>
        <location filename="../looks/BackgroundPresetGrid.cpp" line="26"/>
        <source>Background: %1</source>
        <translation>背景：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::BlurSelectionBody</name>
    <message>
        <location filename="../studio/tools/BlurSelectionBody.cpp" line="48"/>
        <source>Style</source>
        <translation>樣式</translation>
    </message>
    <message>
        <location filename="../studio/tools/BlurSelectionBody.cpp" line="50"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../studio/tools/BlurSelectionBody.cpp" line="50"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../studio/tools/BlurSelectionBody.cpp" line="50"/>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <location filename="../studio/tools/BlurSelectionBody.cpp" line="50"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <location filename="../studio/tools/BlurSelectionBody.cpp" line="63"/>
        <source>Stop following</source>
        <translation>停止追蹤</translation>
    </message>
    <message>
        <location filename="../studio/tools/BlurSelectionBody.cpp" line="70"/>
        <source>Follow movement</source>
        <translation>追蹤移動</translation>
    </message>
    <message>
        <location filename="../studio/tools/BlurSelectionBody.cpp" line="71"/>
        <source>Keeps the blur on the content as it scrolls or moves. Place the box at the start of the blur first.</source>
        <translation>在內容捲動或移動時讓模糊保持在內容上。請先將方框放在模糊開始處。</translation>
    </message>
    <message>
        <location filename="../studio/tools/BlurSelectionBody.cpp" line="96"/>
        <source>Edit blur</source>
        <translation>編輯模糊</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/BlurSelectionBody.cpp" line="108"/>
        <source>Following movement (%n positions)</source>
        <translation>
            <numerusform>正在追蹤移動（%n 個位置）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::BrandColoursCard</name>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="26"/>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="27"/>
        <source>Add a brand colour</source>
        <translation>加入品牌色彩</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="31"/>
        <source>Used for the Brand shortcut style and the Vistrel spark. The first two colours matter most.</source>
        <translation>用於品牌快速鍵樣式和 Vistrel 火花。前兩個色彩最重要。</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="32"/>
        <source>Use for caption highlights</source>
        <translation>用於字幕醒目標示</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="42"/>
        <source>Caption highlight</source>
        <translation>字幕醒目標示</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="53"/>
        <source>Change look</source>
        <translation>變更外觀</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="70"/>
        <source>Primary</source>
        <translation>主色</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="70"/>
        <source>Colour %1</source>
        <translation>色彩 %1</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="75"/>
        <source>Primary brand colour (right-click to remove)</source>
        <translation>主要品牌色彩（按右鍵移除）</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="76"/>
        <source>Brand colour %1 (right-click to remove)</source>
        <translation>品牌色彩 %1（按右鍵移除）</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="77"/>
        <source>Remove colour</source>
        <translation>移除色彩</translation>
    </message>
</context>
<context>
    <name>vistrel::BrandKitCard</name>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="44"/>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="51"/>
        <source>Edit kits…</source>
        <translation>編輯套件…</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="55"/>
        <source>Save as kit…</source>
        <translation>儲存為套件…</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="67"/>
        <source>Save as brand kit</source>
        <translation>儲存為品牌套件</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="68"/>
        <source>Saves this video&apos;s colours, typeface, card styles, end card and timings as a kit for every video.</source>
        <translation>將此影片的色彩、字體、卡片樣式、結尾卡和時間長度儲存為套件，供所有影片使用。</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="92"/>
        <source>%1 (default)</source>
        <translation>%1（預設）</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="95"/>
        <source>Kit</source>
        <translation>套件</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="111"/>
        <source>My brand</source>
        <translation>我的品牌</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="124"/>
        <source>Saved the “%1” brand kit.</source>
        <translation>已儲存「%1」品牌套件。</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="132"/>
        <source>This video uses “%1”. Changes below are this video&apos;s own; the kit stays as it is.</source>
        <translation>此影片使用「%1」。以下變更僅適用於此影片，套件本身不變。</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="134"/>
        <source>Apply a kit for its colours, typeface, logo and card styles. Edit kits in Settings › Brand.</source>
        <translation>套用套件即可使用其色彩、字體、標誌和卡片樣式。請在「設定 › 品牌」中編輯套件。</translation>
    </message>
</context>
<context>
    <name>vistrel::BrandKitEditor</name>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="102"/>
        <location filename="../brands/BrandKitEditor.cpp" line="103"/>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="114"/>
        <source>Choose your logo (a PNG with a transparent background works best)</source>
        <translation>選擇你的標誌（透明背景的 PNG 效果最好）</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="116"/>
        <source>Pictures (*.png *.jpg *.jpeg *.tif *.tiff *.heic *.heif *.gif *.webp *.bmp);;All files (*)</source>
        <translation>圖片 (*.png *.jpg *.jpeg *.tif *.tiff *.heic *.heif *.gif *.webp *.bmp);;所有檔案 (*)</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="145"/>
        <location filename="../brands/BrandKitEditor.cpp" line="146"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="151"/>
        <source>★ Default</source>
        <translation>★ 預設</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="155"/>
        <source>Make default</source>
        <translation>設為預設</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="197"/>
        <location filename="../brands/BrandKitEditor.cpp" line="210"/>
        <source>Logo</source>
        <translation>標誌</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="200"/>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="201"/>
        <source>Remove logo</source>
        <translation>移除標誌</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="205"/>
        <location filename="../brands/BrandKitEditor.cpp" line="379"/>
        <source>Choose…</source>
        <translation>選擇…</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="212"/>
        <location filename="../brands/BrandKitEditor.cpp" line="216"/>
        <source>Also show the logo in a corner of the video</source>
        <translation>同時在影片角落顯示標誌</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="217"/>
        <location filename="../brands/BrandKitEditor.cpp" line="225"/>
        <source>Watermark shots</source>
        <translation>截圖浮水印</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="226"/>
        <source>New shots get this kit&apos;s logo (or its name) as a watermark while it&apos;s the default kit. Change or remove it on a shot&apos;s Look tab.</source>
        <translation>當此套件為預設套件時，新截圖會加上套件的標誌（或名稱）作為浮水印。可在截圖的「外觀」分頁變更或移除。</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="232"/>
        <source>Primary colour</source>
        <translation>主色</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="233"/>
        <source>Secondary colour</source>
        <translation>輔助色</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="243"/>
        <source>Colours</source>
        <translation>色彩</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="245"/>
        <location filename="../brands/BrandKitEditor.cpp" line="248"/>
        <source>Typeface</source>
        <translation>字體</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="250"/>
        <location filename="../brands/BrandKitEditor.cpp" line="256"/>
        <source>Title and end cards</source>
        <translation>標題卡和結尾卡</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="257"/>
        <location filename="../brands/BrandKitEditor.cpp" line="263"/>
        <location filename="../brands/BrandKitEditor.cpp" line="313"/>
        <source>Chapter cards</source>
        <translation>章節卡</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="264"/>
        <location filename="../brands/BrandKitEditor.cpp" line="270"/>
        <source>Chapter cards play</source>
        <translation>章節卡播放方式</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="271"/>
        <source>Look</source>
        <translation>外觀</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="287"/>
        <source>Headline</source>
        <translation>標題</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="289"/>
        <source>Line under it</source>
        <translation>下方文字</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="291"/>
        <source>Web address or @handle</source>
        <translation>網址或 @帳號</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="293"/>
        <location filename="../brands/BrandKitEditor.cpp" line="296"/>
        <source>Show the logo</source>
        <translation>顯示標誌</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="297"/>
        <location filename="../brands/BrandKitEditor.cpp" line="315"/>
        <source>End card</source>
        <translation>結尾卡</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="311"/>
        <source>Title card</source>
        <translation>標題卡</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="317"/>
        <source>Timing</source>
        <translation>時間長度</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="336"/>
        <source>Versions one-click Polish makes</source>
        <translation>一鍵潤飾產生的版本</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="379"/>
        <source>Replace…</source>
        <translation>取代…</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="380"/>
        <source>Replace the logo</source>
        <translation>取代標誌</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="380"/>
        <source>Choose a logo</source>
        <translation>選擇標誌</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="409"/>
        <source>Your video&apos;s title</source>
        <translation>影片標題</translation>
    </message>
</context>
<context>
    <name>vistrel::BrandKitListModel</name>
    <message>
        <location filename="../brands/BrandKitListModel.cpp" line="30"/>
        <source>%1, default</source>
        <translation>%1，預設</translation>
    </message>
</context>
<context>
    <name>vistrel::BrandKitRowDelegate</name>
    <message>
        <location filename="../brands/BrandKitRowDelegate.cpp" line="112"/>
        <source>Default</source>
        <translation>預設</translation>
    </message>
</context>
<context>
    <name>vistrel::BrandLibrary</name>
    <message>
        <source>Couldn&apos;t use that logo: the picture is too large (%1 × %2 pixels).</source>
        <translation>無法使用該標誌：圖片太大（%1 × %2 像素）。</translation>
    </message>
    <message>
        <source>Couldn&apos;t use that logo: the picture can&apos;t be read.</source>
        <translation>無法使用該標誌：無法讀取圖片。</translation>
    </message>
    <message>
        <location filename="../brands/BrandLibrary.cpp" line="54"/>
        <source>My brand</source>
        <translation>我的品牌</translation>
    </message>
    <message>
        <location filename="../brands/BrandLibrary.cpp" line="55"/>
        <source>%1 copy</source>
        <translation>%1 複本</translation>
    </message>
    <message>
        <location filename="../brands/BrandLibrary.cpp" line="87"/>
        <source>Couldn&apos;t use that logo: %1</source>
        <translation>無法使用該標誌：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::BrandLogoCard</name>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="25"/>
        <source>Put your logo on the video. PNG with a transparent background works best.</source>
        <translation>將你的標誌放到影片上。透明背景的 PNG 效果最好。</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="28"/>
        <source>Choose logo…</source>
        <translation>選擇標誌…</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="40"/>
        <source>Replace…</source>
        <translation>取代…</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="43"/>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="50"/>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="56"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="59"/>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="62"/>
        <source>Margin</source>
        <translation>邊距</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="65"/>
        <source>Fade in and out</source>
        <translation>淡入淡出</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="66"/>
        <source>Fades the logo in at the start and out at the end</source>
        <translation>在開頭淡入標誌，在結尾淡出</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="87"/>
        <source>Choose your logo</source>
        <translation>選擇你的標誌</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="95"/>
        <source>Change look</source>
        <translation>變更外觀</translation>
    </message>
</context>
<context>
    <name>vistrel::BrandPanel</name>
    <message>
        <location filename="../studio/tools/BrandPanel.cpp" line="24"/>
        <source>Brand</source>
        <translation>品牌</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandPanel.cpp" line="25"/>
        <source>Brand kit</source>
        <translation>品牌套件</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandPanel.cpp" line="26"/>
        <source>Cards</source>
        <translation>卡片</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandPanel.cpp" line="27"/>
        <source>Card design</source>
        <translation>卡片設計</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandPanel.cpp" line="28"/>
        <source>Logo on the video</source>
        <translation>影片上的標誌</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandPanel.cpp" line="29"/>
        <source>Brand colours</source>
        <translation>品牌色彩</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandPanel.cpp" line="33"/>
        <source>Save this video&apos;s background, layout, camera, logo and colours as a preset to brand every recording the same way.</source>
        <translation>將此影片的背景、版面、攝影機、標誌和色彩儲存為預設，讓每次錄製都套用相同的品牌風格。</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandPanel.cpp" line="36"/>
        <source>Presets…</source>
        <translation>預設…</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandPanel.cpp" line="39"/>
        <source>Your look</source>
        <translation>你的外觀</translation>
    </message>
</context>
<context>
    <name>vistrel::BrandSettings</name>
    <message>
        <location filename="../brands/BrandSettings.cpp" line="52"/>
        <source>Brand kits</source>
        <translation>品牌套件</translation>
    </message>
    <message>
        <location filename="../brands/BrandSettings.cpp" line="62"/>
        <source>New brand kit</source>
        <translation>新增品牌套件</translation>
    </message>
    <message>
        <location filename="../brands/BrandSettings.cpp" line="64"/>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../brands/BrandSettings.cpp" line="65"/>
        <source>Duplicate brand kit</source>
        <translation>複製品牌套件</translation>
    </message>
    <message>
        <location filename="../brands/BrandSettings.cpp" line="66"/>
        <location filename="../brands/BrandSettings.cpp" line="167"/>
        <source>Delete brand kit</source>
        <translation>刪除品牌套件</translation>
    </message>
    <message>
        <location filename="../brands/BrandSettings.cpp" line="167"/>
        <source>Reset Vistrel&apos;s kit</source>
        <translation>重設 Vistrel 套件</translation>
    </message>
    <message>
        <location filename="../brands/BrandSettings.cpp" line="192"/>
        <source>Choose a brand kit, or add one with +.</source>
        <translation>選擇品牌套件，或按 + 新增。</translation>
    </message>
</context>
<context>
    <name>vistrel::BrokenProjectCard</name>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="37"/>
        <source>Can&apos;t open %1</source>
        <translation>無法開啟 %1</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="49"/>
        <source>Can&apos;t open</source>
        <translation>無法開啟</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="62"/>
        <source>Reveal</source>
        <translation>顯示位置</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="66"/>
        <source>Open…</source>
        <translation>開啟…</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="77"/>
        <source>Move to Trash</source>
        <translation>移到垃圾桶</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="90"/>
        <source>Shows the problem and offers to restore the previous version</source>
        <translation>顯示問題並提供還原至上一個版本</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="91"/>
        <source>Shows the problem</source>
        <translation>顯示問題</translation>
    </message>
</context>
<context>
    <name>vistrel::BuiltInTracksMenu</name>
    <message>
        <location filename="../studio/tools/BuiltInTracksMenu.cpp" line="84"/>
        <source>Built-in tracks</source>
        <translation>內建音軌</translation>
    </message>
</context>
<context>
    <name>vistrel::CameraBubbleView</name>
    <message>
        <location filename="../recording/overlays/CameraBubbleView.cpp" line="13"/>
        <source>Camera preview</source>
        <translation>攝影機預覽</translation>
    </message>
</context>
<context>
    <name>vistrel::CameraPanel</name>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="36"/>
        <source>Circle</source>
        <translation>圓形</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="38"/>
        <source>Rounded</source>
        <translation>圓角</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="62"/>
        <source>Show camera</source>
        <translation>顯示攝影機</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="63"/>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="66"/>
        <source>This recording has no camera track. Choose a camera (or a preset with camera) before recording to add one.</source>
        <translation>此錄影沒有攝影機軌。請在錄製前選擇攝影機（或含攝影機的預設）以加入。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="75"/>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="80"/>
        <location filename="../studio/tools/CameraPanel.cpp" line="100"/>
        <source>Shape</source>
        <translation>形狀</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="82"/>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="105"/>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="116"/>
        <source>Custom position</source>
        <translation>自訂位置</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="117"/>
        <source>Snap to nearest</source>
        <translation>貼齊最近位置</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="120"/>
        <source>Or drag the camera on the video.</source>
        <translation>或在影片上拖曳攝影機。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="122"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="124"/>
        <source>Padding</source>
        <translation>邊距</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="127"/>
        <source>Roundness</source>
        <translation>圓角程度</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="165"/>
        <source>Camera background</source>
        <translation>攝影機背景</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="171"/>
        <location filename="../studio/tools/CameraPanel.cpp" line="172"/>
        <source>Background colour</source>
        <translation>背景色彩</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="179"/>
        <source>Blur, Colour and Remove find you by your face: they work best while you face the camera.</source>
        <translation>模糊、色彩和移除會依臉部辨識你：面向攝影機時效果最好。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="184"/>
        <source>Mirror</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="187"/>
        <source>Border</source>
        <translation>邊框</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="213"/>
        <source>Change look</source>
        <translation>變更外觀</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="230"/>
        <source>Layout: %1</source>
        <translation>版面：%1</translation>
    </message>
    <message>
        <source>Blur, recolour or remove what&apos;s behind you, on this computer.</source>
        <translation>模糊、改色或移除你身後的背景，全部在這部電腦上處理。</translation>
    </message>
</context>
<context>
    <name>vistrel::CaptionLanguagesCard</name>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="26"/>
        <source>Languages</source>
        <translation>語言</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="29"/>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="134"/>
        <source>Show captions in</source>
        <translation>字幕顯示語言</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="36"/>
        <source>Translating captions isn&apos;t set up in this window.</source>
        <translation>此視窗未設定字幕翻譯。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="44"/>
        <source>Translate to</source>
        <translation>翻譯成</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="53"/>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="145"/>
        <source>Translate</source>
        <translation>翻譯</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="58"/>
        <source>Translated on this computer.</source>
        <translation>已在這部電腦上翻譯。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="66"/>
        <source>Check again</source>
        <translation>重新檢查</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="122"/>
        <source>Original</source>
        <translation>原文</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="145"/>
        <source>Translating…</source>
        <translation>正在翻譯…</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="171"/>
        <source>An unknown error occurred.</source>
        <translation>發生未知的錯誤。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="179"/>
        <source>No line came back translated.</source>
        <translation>沒有任何一行被翻譯回來。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="191"/>
        <source>Captions translated to %1. Export them as SRT/VTT from Export › Captions.</source>
        <translation>字幕已翻譯成%1。可從「匯出 › 字幕」匯出為 SRT/VTT。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="194"/>
        <source>%n lines kept the original text.</source>
        <translation>
            <numerusform>有 %n 行保留原文。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="201"/>
        <source>Couldn&apos;t translate: %1</source>
        <translation>無法翻譯：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::CaptionsPanel</name>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="61"/>
        <source>Pill</source>
        <translation>膠囊</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="63"/>
        <source>Outline</source>
        <translation>外框</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="65"/>
        <source>Word by word</source>
        <translation>逐字</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="67"/>
        <source>Box</source>
        <translation>方框</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="69"/>
        <source>Highlight</source>
        <translation>醒目標示</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="71"/>
        <source>Gradient bar</source>
        <translation>漸層條</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="73"/>
        <source>Typewriter</source>
        <translation>打字機</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="77"/>
        <source>Minimal</source>
        <translation>極簡</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="104"/>
        <source>Captions come from an on-device transcript of your narration.</source>
        <translation>字幕來自裝置上為你的旁白產生的逐字稿。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="105"/>
        <source>Transcribe narration</source>
        <translation>轉錄旁白</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="112"/>
        <source>Burn captions into the video</source>
        <translation>將字幕燒錄到影片中</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="120"/>
        <source>Captions export as SRT or VTT from Export.</source>
        <translation>字幕可從「匯出」匯出為 SRT 或 VTT。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="128"/>
        <source>Caption style</source>
        <translation>字幕樣式</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="136"/>
        <source>Caption font</source>
        <translation>字幕字型</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="139"/>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="140"/>
        <source>Top</source>
        <translation>頂部</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="141"/>
        <source>Caption position</source>
        <translation>字幕位置</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="145"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="160"/>
        <source>Highlight colour</source>
        <translation>醒目標示色彩</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="163"/>
        <source>Transcribe again</source>
        <translation>重新轉錄</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="191"/>
        <source>Style</source>
        <translation>樣式</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="195"/>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/CaptionsPanel.cpp" line="215"/>
        <source>At most %n words a line</source>
        <translation>
            <numerusform>每行最多 %n 個字</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::CardDesignCard</name>
    <message>
        <location filename="../studio/tools/CardDesignCard.cpp" line="33"/>
        <source>Primary</source>
        <translation>主色</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardDesignCard.cpp" line="34"/>
        <source>Secondary</source>
        <translation>輔助色</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardDesignCard.cpp" line="43"/>
        <source>Card colour</source>
        <translation>卡片色彩</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardDesignCard.cpp" line="52"/>
        <location filename="../studio/tools/CardDesignCard.cpp" line="53"/>
        <source>Typeface</source>
        <translation>字體</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardDesignCard.cpp" line="57"/>
        <source>Card typeface</source>
        <translation>卡片字體</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardDesignCard.cpp" line="60"/>
        <source>Title and end card style</source>
        <translation>標題卡和結尾卡樣式</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardDesignCard.cpp" line="63"/>
        <source>Card style</source>
        <translation>卡片樣式</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardDesignCard.cpp" line="67"/>
        <location filename="../studio/tools/CardDesignCard.cpp" line="70"/>
        <source>Chapter card style</source>
        <translation>章節卡樣式</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardDesignCard.cpp" line="75"/>
        <source>This video&apos;s own design. It starts from the brand kit you apply.</source>
        <translation>此影片專屬的設計，以你套用的品牌套件為起點。</translation>
    </message>
</context>
<context>
    <name>vistrel::CardStyleNames</name>
    <message>
        <location filename="../brands/CardStyleNames.cpp" line="11"/>
        <source>Bold</source>
        <comment>Title card style</comment>
        <translation>粗體</translation>
    </message>
    <message>
        <location filename="../brands/CardStyleNames.cpp" line="13"/>
        <source>Minimal</source>
        <comment>Title card style</comment>
        <translation>極簡</translation>
    </message>
    <message>
        <location filename="../brands/CardStyleNames.cpp" line="17"/>
        <source>Light</source>
        <comment>Title card style</comment>
        <translation>淺色</translation>
    </message>
    <message>
        <location filename="../brands/CardStyleNames.cpp" line="23"/>
        <source>Lower third</source>
        <comment>Chapter card style: a strip in the lower third of the video</comment>
        <translation>下方三分之一</translation>
    </message>
    <message>
        <location filename="../brands/CardStyleNames.cpp" line="26"/>
        <source>Banner</source>
        <comment>Chapter card style</comment>
        <translation>橫幅</translation>
    </message>
    <message>
        <location filename="../brands/CardStyleNames.cpp" line="30"/>
        <source>Full screen</source>
        <comment>Chapter card style</comment>
        <translation>全螢幕</translation>
    </message>
    <message>
        <location filename="../brands/CardStyleNames.cpp" line="36"/>
        <source>Over the video</source>
        <comment>Chapter cards play over the running video</comment>
        <translation>疊在影片上</translation>
    </message>
    <message>
        <location filename="../brands/CardStyleNames.cpp" line="41"/>
        <source>Pause the video</source>
        <comment>Chapter cards hold the video while they show</comment>
        <translation>暫停影片</translation>
    </message>
</context>
<context>
    <name>vistrel::CardsCard</name>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="32"/>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="33"/>
        <source>Chapter</source>
        <translation>章節</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="34"/>
        <source>End</source>
        <translation>結尾</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="35"/>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="42"/>
        <source>Drawn into every version and format. The title and end cards add their time to the video; so do chapter cards set to pause it.</source>
        <translation>會繪製到每個版本和格式中。標題卡和結尾卡會增加影片的時間；設為暫停影片的章節卡也一樣。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="54"/>
        <location filename="../studio/tools/CardsCard.cpp" line="58"/>
        <location filename="../studio/tools/CardsCard.cpp" line="61"/>
        <source>Title card</source>
        <translation>標題卡</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="54"/>
        <source>A card with the video&apos;s title before it starts</source>
        <translation>影片開始前顯示影片標題的卡片</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="58"/>
        <source>Title card text</source>
        <translation>標題卡文字</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="61"/>
        <source>Subtitle (optional)</source>
        <translation>副標題（選用）</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="61"/>
        <source>Title card subtitle</source>
        <translation>標題卡副標題</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="63"/>
        <source>Title card length</source>
        <translation>標題卡長度</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="71"/>
        <location filename="../studio/tools/CardsCard.cpp" line="80"/>
        <source>Chapter cards</source>
        <translation>章節卡</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="71"/>
        <source>A card at the start of each chapter (scene)</source>
        <translation>每個章節（場景）開頭的卡片</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="78"/>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="84"/>
        <source>Chapter card length</source>
        <translation>章節卡長度</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="93"/>
        <location filename="../studio/tools/CardsCard.cpp" line="97"/>
        <location filename="../studio/tools/CardsCard.cpp" line="99"/>
        <location filename="../studio/tools/CardsCard.cpp" line="101"/>
        <location filename="../studio/tools/CardsCard.cpp" line="108"/>
        <source>End card</source>
        <translation>結尾卡</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="93"/>
        <source>A closing card after the video</source>
        <translation>影片結束後的收尾卡片</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="97"/>
        <source>Thanks for watching</source>
        <translation>感謝收看</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="97"/>
        <source>End card headline</source>
        <translation>結尾卡標題</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="99"/>
        <source>Line under it</source>
        <translation>下方文字</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="99"/>
        <source>End card line</source>
        <translation>結尾卡文字</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="101"/>
        <source>Web address or @handle</source>
        <translation>網址或 @帳號</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="101"/>
        <source>End card handle</source>
        <translation>結尾卡帳號</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="106"/>
        <source>Show the logo</source>
        <translation>顯示標誌</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="110"/>
        <source>End card length</source>
        <translation>結尾卡長度</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="116"/>
        <source>Add title card</source>
        <translation>加入標題卡</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="116"/>
        <source>Remove title card</source>
        <translation>移除標題卡</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="120"/>
        <source>Add chapter cards</source>
        <translation>加入章節卡</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="120"/>
        <source>Remove chapter cards</source>
        <translation>移除章節卡</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="124"/>
        <source>Add end card</source>
        <translation>加入結尾卡</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="124"/>
        <source>Remove end card</source>
        <translation>移除結尾卡</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="133"/>
        <source>Length</source>
        <translation>長度</translation>
    </message>
</context>
<context>
    <name>vistrel::CatalogNames</name>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="39"/>
        <source>Reactor</source>
        <comment>Built-in wallpaper name</comment>
        <translation>反應爐</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="40"/>
        <source>Nightfall</source>
        <comment>Built-in wallpaper name</comment>
        <translation>夜幕</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="41"/>
        <source>Borealis</source>
        <comment>Built-in wallpaper name</comment>
        <translation>北極光</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="42"/>
        <source>Ember</source>
        <comment>Built-in wallpaper name</comment>
        <translation>餘燼</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="43"/>
        <source>Deep sea</source>
        <comment>Built-in wallpaper name</comment>
        <translation>深海</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="44"/>
        <source>Lagoon</source>
        <comment>Built-in wallpaper name</comment>
        <translation>潟湖</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="45"/>
        <source>Peach fizz</source>
        <comment>Built-in wallpaper name</comment>
        <translation>蜜桃氣泡</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="46"/>
        <source>Lavender haze</source>
        <comment>Built-in wallpaper name</comment>
        <translation>薰衣草霧</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="47"/>
        <source>Citrus</source>
        <comment>Built-in wallpaper name</comment>
        <translation>柑橘</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="48"/>
        <source>Sandstone</source>
        <comment>Built-in wallpaper name</comment>
        <translation>砂岩</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="49"/>
        <source>Dusk</source>
        <comment>Built-in wallpaper name</comment>
        <translation>黃昏</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="50"/>
        <source>Graphite</source>
        <comment>Built-in wallpaper name</comment>
        <translation>石墨</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="51"/>
        <source>Paper mist</source>
        <comment>Built-in wallpaper name</comment>
        <translation>紙霧</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="52"/>
        <source>Rosewater</source>
        <comment>Built-in wallpaper name</comment>
        <translation>玫瑰露</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="53"/>
        <source>Moss</source>
        <comment>Built-in wallpaper name</comment>
        <translation>苔蘚</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="54"/>
        <source>Cobalt</source>
        <comment>Built-in wallpaper name</comment>
        <translation>鈷藍</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="55"/>
        <source>Polar</source>
        <comment>Built-in wallpaper name</comment>
        <translation>極地</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="57"/>
        <source>Northern lights</source>
        <comment>Built-in wallpaper name</comment>
        <translation>極光</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="58"/>
        <source>Nebula</source>
        <comment>Built-in wallpaper name</comment>
        <translation>星雲</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="59"/>
        <source>Solstice</source>
        <comment>Built-in wallpaper name</comment>
        <translation>至日</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="60"/>
        <source>Cyberglow</source>
        <comment>Built-in wallpaper name</comment>
        <translation>賽博光</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="61"/>
        <source>Glacier</source>
        <comment>Built-in wallpaper name</comment>
        <translation>冰河</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="62"/>
        <source>Orchid night</source>
        <comment>Built-in wallpaper name</comment>
        <translation>蘭花夜</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="63"/>
        <source>Emerald sky</source>
        <comment>Built-in wallpaper name</comment>
        <translation>翡翠天空</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="64"/>
        <source>Indigo dawn</source>
        <comment>Built-in wallpaper name</comment>
        <translation>靛藍黎明</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="65"/>
        <source>Sea breeze</source>
        <comment>Built-in wallpaper name</comment>
        <translation>海風</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="66"/>
        <source>Lime soda</source>
        <comment>Built-in wallpaper name</comment>
        <translation>萊姆汽水</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="67"/>
        <source>Royal</source>
        <comment>Built-in wallpaper name</comment>
        <translation>皇家</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="68"/>
        <source>Flamingo</source>
        <comment>Built-in wallpaper name</comment>
        <translation>紅鶴</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="69"/>
        <source>Arctic</source>
        <comment>Built-in wallpaper name</comment>
        <translation>北極</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="70"/>
        <source>Plum</source>
        <comment>Built-in wallpaper name</comment>
        <translation>梅紫</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="71"/>
        <source>Teal night</source>
        <comment>Built-in wallpaper name</comment>
        <translation>藍綠夜</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="73"/>
        <source>Spotlight blue</source>
        <comment>Built-in wallpaper name</comment>
        <translation>聚光藍</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="74"/>
        <source>Ruby glow</source>
        <comment>Built-in wallpaper name</comment>
        <translation>紅寶石光</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="75"/>
        <source>Tropical</source>
        <comment>Built-in wallpaper name</comment>
        <translation>熱帶</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="76"/>
        <source>Berry</source>
        <comment>Built-in wallpaper name</comment>
        <translation>莓果</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="77"/>
        <source>Seafoam</source>
        <comment>Built-in wallpaper name</comment>
        <translation>海沫</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="78"/>
        <source>Ultraviolet</source>
        <comment>Built-in wallpaper name</comment>
        <translation>紫外光</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="79"/>
        <source>Mango</source>
        <comment>Built-in wallpaper name</comment>
        <translation>芒果</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="80"/>
        <source>Iris</source>
        <comment>Built-in wallpaper name</comment>
        <translation>鳶尾</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="81"/>
        <source>Snow</source>
        <comment>Built-in wallpaper name</comment>
        <translation>雪白</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="82"/>
        <source>Charcoal</source>
        <comment>Built-in wallpaper name</comment>
        <translation>炭黑</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="84"/>
        <source>Midnight blue</source>
        <comment>Built-in wallpaper name</comment>
        <translation>午夜藍</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="85"/>
        <source>Forest</source>
        <comment>Built-in wallpaper name</comment>
        <translation>森林</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="86"/>
        <source>Brick</source>
        <comment>Built-in wallpaper name</comment>
        <translation>磚紅</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="87"/>
        <source>Mustard</source>
        <comment>Built-in wallpaper name</comment>
        <translation>芥末黃</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="88"/>
        <source>Sky</source>
        <comment>Built-in wallpaper name</comment>
        <translation>天空</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="89"/>
        <source>Blush</source>
        <comment>Built-in wallpaper name</comment>
        <translation>腮紅</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="90"/>
        <source>Sage</source>
        <comment>Built-in wallpaper name</comment>
        <translation>鼠尾草</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="92"/>
        <source>Vistrel violet</source>
        <comment>Built-in wallpaper name</comment>
        <translation>Vistrel 紫</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="93"/>
        <source>Coral</source>
        <comment>Built-in wallpaper name</comment>
        <translation>珊瑚</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="94"/>
        <source>Inkwell</source>
        <comment>Built-in wallpaper name</comment>
        <translation>墨水瓶</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="95"/>
        <source>Cotton candy</source>
        <comment>Built-in wallpaper name</comment>
        <translation>棉花糖</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="96"/>
        <source>Mint cream</source>
        <comment>Built-in wallpaper name</comment>
        <translation>薄荷奶霜</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="97"/>
        <source>Baby blue</source>
        <comment>Built-in wallpaper name</comment>
        <translation>嬰兒藍</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="98"/>
        <source>Lilac</source>
        <comment>Built-in wallpaper name</comment>
        <translation>丁香紫</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="99"/>
        <source>Butter</source>
        <comment>Built-in wallpaper name</comment>
        <translation>奶油</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="100"/>
        <source>Peach</source>
        <comment>Built-in wallpaper name</comment>
        <translation>蜜桃</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="102"/>
        <source>Lavender mist</source>
        <comment>Built-in wallpaper name</comment>
        <translation>薰衣草薄霧</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="103"/>
        <source>Seashell</source>
        <comment>Built-in wallpaper name</comment>
        <translation>貝殼</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="104"/>
        <source>Pistachio</source>
        <comment>Built-in wallpaper name</comment>
        <translation>開心果</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="105"/>
        <source>Cloud</source>
        <comment>Built-in wallpaper name</comment>
        <translation>雲朵</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="106"/>
        <source>Obsidian</source>
        <comment>Built-in wallpaper name</comment>
        <translation>黑曜石</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="107"/>
        <source>Onyx</source>
        <comment>Built-in wallpaper name</comment>
        <translation>縞瑪瑙</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="108"/>
        <source>Abyss</source>
        <comment>Built-in wallpaper name</comment>
        <translation>深淵</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="109"/>
        <source>Eclipse</source>
        <comment>Built-in wallpaper name</comment>
        <translation>日蝕</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="110"/>
        <source>Carbon</source>
        <comment>Built-in wallpaper name</comment>
        <translation>碳黑</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="112"/>
        <source>Midnight bloom</source>
        <comment>Built-in wallpaper name</comment>
        <translation>午夜花開</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="113"/>
        <source>Smoke</source>
        <comment>Built-in wallpaper name</comment>
        <translation>煙霧</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="114"/>
        <source>Ink wash</source>
        <comment>Built-in wallpaper name</comment>
        <translation>水墨</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="115"/>
        <source>Linen</source>
        <comment>Built-in wallpaper name</comment>
        <translation>亞麻</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="116"/>
        <source>Kraft</source>
        <comment>Built-in wallpaper name</comment>
        <translation>牛皮紙</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="117"/>
        <source>Newsprint</source>
        <comment>Built-in wallpaper name</comment>
        <translation>新聞紙</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="118"/>
        <source>Rice paper</source>
        <comment>Built-in wallpaper name</comment>
        <translation>宣紙</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="119"/>
        <source>Slate</source>
        <comment>Built-in wallpaper name</comment>
        <translation>石板</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="120"/>
        <source>Blueprint</source>
        <comment>Built-in wallpaper name</comment>
        <translation>藍圖</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="121"/>
        <source>Parchment</source>
        <comment>Built-in wallpaper name</comment>
        <translation>羊皮紙</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="122"/>
        <source>Felt green</source>
        <comment>Built-in wallpaper name</comment>
        <translation>絨布綠</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="123"/>
        <source>Concrete</source>
        <comment>Built-in wallpaper name</comment>
        <translation>水泥</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="124"/>
        <source>Canvas</source>
        <comment>Built-in wallpaper name</comment>
        <translation>畫布</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="125"/>
        <source>Golden hour</source>
        <comment>Built-in wallpaper name</comment>
        <translation>黃金時刻</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="126"/>
        <source>Malibu</source>
        <comment>Built-in wallpaper name</comment>
        <translation>馬里布</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="127"/>
        <source>Desert</source>
        <comment>Built-in wallpaper name</comment>
        <translation>沙漠</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="128"/>
        <source>Tangerine</source>
        <comment>Built-in wallpaper name</comment>
        <translation>橘子</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="129"/>
        <source>Lava</source>
        <comment>Built-in wallpaper name</comment>
        <translation>熔岩</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="130"/>
        <source>Afterglow</source>
        <comment>Built-in wallpaper name</comment>
        <translation>餘暉</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="131"/>
        <source>Coral reef</source>
        <comment>Built-in wallpaper name</comment>
        <translation>珊瑚礁</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="132"/>
        <source>Harvest</source>
        <comment>Built-in wallpaper name</comment>
        <translation>豐收</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="133"/>
        <source>Rosé</source>
        <comment>Built-in wallpaper name</comment>
        <translation>粉紅酒</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="134"/>
        <source>Tropic dusk</source>
        <comment>Built-in wallpaper name</comment>
        <translation>熱帶黃昏</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="135"/>
        <source>Pinstripe</source>
        <comment>Built-in wallpaper name</comment>
        <translation>細條紋</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="136"/>
        <source>Polka</source>
        <comment>Built-in wallpaper name</comment>
        <translation>圓點</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="137"/>
        <source>Checkers</source>
        <comment>Built-in wallpaper name</comment>
        <translation>棋盤格</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="138"/>
        <source>Prism</source>
        <comment>Built-in wallpaper name</comment>
        <translation>稜鏡</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="139"/>
        <source>Ripple</source>
        <comment>Built-in wallpaper name</comment>
        <translation>漣漪</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="140"/>
        <source>Graph paper</source>
        <comment>Built-in wallpaper name</comment>
        <translation>方格紙</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="141"/>
        <source>Halo</source>
        <comment>Built-in wallpaper name</comment>
        <translation>光環</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="142"/>
        <source>Chevron</source>
        <comment>Built-in wallpaper name</comment>
        <translation>人字紋</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="143"/>
        <source>Honeycomb</source>
        <comment>Built-in wallpaper name</comment>
        <translation>蜂巢</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="144"/>
        <source>Argyle</source>
        <comment>Built-in wallpaper name</comment>
        <translation>菱格紋</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="145"/>
        <source>Plus</source>
        <comment>Built-in wallpaper name</comment>
        <translation>加號</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="146"/>
        <source>Confetti</source>
        <comment>Built-in wallpaper name</comment>
        <translation>彩紙</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="150"/>
        <source>Product demo</source>
        <comment>Built-in project type</comment>
        <translation>產品示範</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="152"/>
        <source>Tutorial + guide</source>
        <comment>Built-in project type</comment>
        <translation>教學 + 指南</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="153"/>
        <source>Social clip</source>
        <comment>Built-in project type</comment>
        <translation>社群短片</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="154"/>
        <source>Bug report</source>
        <comment>Built-in project type</comment>
        <translation>錯誤回報</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="155"/>
        <source>Sales outreach</source>
        <comment>Built-in project type</comment>
        <translation>銷售簡報</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="156"/>
        <source>Onboarding</source>
        <comment>Built-in project type</comment>
        <translation>新手導覽</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="157"/>
        <source>Team update</source>
        <comment>Built-in project type</comment>
        <translation>團隊近況</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="162"/>
        <source>Polished walkthrough for your site or a launch.</source>
        <comment>Built-in project type description</comment>
        <translation>適合網站或產品發表的精緻操作導覽。</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="165"/>
        <source>Step-by-step video plus a written guide with screenshots.</source>
        <comment>Built-in project type description</comment>
        <translation>逐步教學影片，加上附截圖的文字指南。</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="167"/>
        <source>Vertical 9:16 for Reels, Shorts and TikTok.</source>
        <comment>Built-in project type description</comment>
        <translation>適合 Reels、Shorts 和 TikTok 的 9:16 直式影片。</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="170"/>
        <source>Fast capture with clicks, keys and a share link.</source>
        <comment>Built-in project type description</comment>
        <translation>快速擷取點擊和按鍵，並附分享連結。</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="173"/>
        <source>Personal video with you large beside the screen.</source>
        <comment>Built-in project type description</comment>
        <translation>個人化影片，你會以大畫面出現在螢幕旁。</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="176"/>
        <source>Welcome series with chapters and an interactive demo.</source>
        <comment>Built-in project type description</comment>
        <translation>含章節和互動示範的歡迎系列。</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="179"/>
        <source>Async update for your workspace, camera first.</source>
        <comment>Built-in project type description</comment>
        <translation>給工作區的非同步近況更新，以攝影機為主。</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="184"/>
        <source>YouTube tutorial</source>
        <comment>Built-in look: YouTube is a product name</comment>
        <translation>YouTube 教學</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="186"/>
        <source>Reels · camera top</source>
        <comment>Built-in look: Reels is a product name</comment>
        <translation>Reels · 攝影機在上</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="188"/>
        <source>Reels · camera bottom</source>
        <comment>Built-in look: Reels is a product name</comment>
        <translation>Reels · 攝影機在下</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="190"/>
        <source>Shorts · bubble</source>
        <comment>Built-in look: Shorts is a product name; bubble = round camera</comment>
        <translation>Shorts · 圓形鏡頭</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="192"/>
        <source>LinkedIn split</source>
        <comment>Built-in look: LinkedIn is a product name; split screen</comment>
        <translation>LinkedIn 分割畫面</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="194"/>
        <source>Talking-head intro</source>
        <comment>Built-in look: opens on the speaker&apos;s camera</comment>
        <translation>真人開場</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="196"/>
        <source>Product demo</source>
        <comment>Built-in look</comment>
        <translation>產品示範</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="200"/>
        <source>round camera bottom-right</source>
        <comment>Built-in look description, after the aspect ratio</comment>
        <translation>圓形攝影機在右下</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="202"/>
        <source>camera above the screen</source>
        <comment>Built-in look description, after the aspect ratio</comment>
        <translation>攝影機在螢幕上方</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="204"/>
        <source>screen above the camera</source>
        <comment>Built-in look description, after the aspect ratio</comment>
        <translation>螢幕在攝影機上方</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="206"/>
        <source>round camera top-centre</source>
        <comment>Built-in look description, after the aspect ratio</comment>
        <translation>圓形攝影機在上方中央</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="208"/>
        <source>screen left, camera right</source>
        <comment>Built-in look description, after the aspect ratio</comment>
        <translation>螢幕在左，攝影機在右</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="210"/>
        <source>screen only, no camera</source>
        <comment>Built-in look description, after the aspect ratio</comment>
        <translation>僅螢幕，無攝影機</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="227"/>
        <source>≤ %1 s</source>
        <comment>Project type chip: suggested maximum length in seconds</comment>
        <translation>≤ %1 秒</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="252"/>
        <source>System</source>
        <comment>Cursor style: the recorded system cursor</comment>
        <translation>系統</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="256"/>
        <source>Classic</source>
        <comment>Cursor style</comment>
        <translation>經典</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="258"/>
        <source>Outline</source>
        <translation>外框</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="260"/>
        <source>Bold</source>
        <comment>Cursor style</comment>
        <translation>粗體</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="262"/>
        <source>Dot</source>
        <comment>Cursor style</comment>
        <translation>圓點</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="264"/>
        <source>Hand</source>
        <comment>Cursor style</comment>
        <translation>手形</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="266"/>
        <source>Laser</source>
        <comment>Cursor style</comment>
        <translation>雷射</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="268"/>
        <source>Neon</source>
        <comment>Cursor style</comment>
        <translation>霓虹</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="272"/>
        <source>Retro</source>
        <translation>復古</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="279"/>
        <location filename="../brands/CatalogNames.cpp" line="359"/>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="281"/>
        <source>Ripple</source>
        <comment>Click effect</comment>
        <translation>漣漪</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="283"/>
        <source>Highlight</source>
        <translation>醒目標示</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="285"/>
        <source>Pulse</source>
        <comment>Click effect</comment>
        <translation>脈衝</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="287"/>
        <source>Ring</source>
        <comment>Click effect</comment>
        <translation>圓環</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="289"/>
        <source>Press</source>
        <comment>Click effect</comment>
        <translation>按壓</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="293"/>
        <source>Vistrel spark</source>
        <comment>Click effect</comment>
        <translation>Vistrel 火花</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="300"/>
        <location filename="../brands/CatalogNames.cpp" line="339"/>
        <source>Top left</source>
        <translation>左上</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="302"/>
        <source>Top centre</source>
        <translation>上方中央</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="304"/>
        <location filename="../brands/CatalogNames.cpp" line="343"/>
        <source>Top right</source>
        <translation>右上</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="306"/>
        <source>Middle left</source>
        <translation>左側中央</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="308"/>
        <location filename="../brands/CatalogNames.cpp" line="345"/>
        <source>Centre</source>
        <translation>中央</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="310"/>
        <source>Middle right</source>
        <translation>右側中央</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="312"/>
        <source>Bottom left</source>
        <translation>左下</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="314"/>
        <source>Bottom centre</source>
        <translation>下方中央</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="318"/>
        <location filename="../brands/CatalogNames.cpp" line="353"/>
        <source>Bottom right</source>
        <translation>右下</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="325"/>
        <source>Picture in picture</source>
        <translation>子母畫面</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="327"/>
        <source>Screen only</source>
        <translation>僅螢幕</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="329"/>
        <source>Camera only</source>
        <translation>僅攝影機</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="333"/>
        <source>Split screen</source>
        <translation>分割畫面</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="341"/>
        <source>Top</source>
        <translation>頂部</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="347"/>
        <source>Lower third left</source>
        <comment>Text label position</comment>
        <translation>下方三分之一靠左</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="349"/>
        <source>Lower third centre</source>
        <comment>Text label position</comment>
        <translation>下方三分之一置中</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="365"/>
        <source>Browser</source>
        <comment>Device frame: a browser window around the recording</comment>
        <translation>瀏覽器</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="371"/>
        <source>Gentle</source>
        <comment>How hard the pause finder cuts</comment>
        <translation>輕柔</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="373"/>
        <source>Normal</source>
        <comment>How hard the pause finder cuts</comment>
        <translation>一般</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="377"/>
        <source>Tight</source>
        <comment>How hard the pause finder cuts</comment>
        <translation>緊密</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="382"/>
        <source>Built-in</source>
        <comment>Nilo planner: the keyword planner</comment>
        <translation>內建</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="383"/>
        <source>On-device model</source>
        <comment>Nilo planner: a language model on this computer</comment>
        <translation>裝置上的模型</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="389"/>
        <source>Area</source>
        <comment>Shot capture mode: part of the screen</comment>
        <translation>區域</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="391"/>
        <source>Window</source>
        <comment>Shot capture mode: one window</comment>
        <translation>視窗</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="393"/>
        <source>Display</source>
        <comment>Shot capture mode: a whole display</comment>
        <translation>螢幕</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="395"/>
        <source>Scrolling</source>
        <comment>Shot capture mode: a scrolling shot</comment>
        <translation>捲動</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="397"/>
        <source>From video</source>
        <comment>Shot capture mode: a frame of a recording</comment>
        <translation>從影片</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="401"/>
        <source>Web page</source>
        <comment>Shot capture mode: a page from the web</comment>
        <translation>網頁</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="409"/>
        <source>email addresses</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="411"/>
        <source>phone numbers</source>
        <translation>電話號碼</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="413"/>
        <source>card numbers</source>
        <translation>卡號</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="415"/>
        <source>API keys or secrets</source>
        <translation>API 金鑰或機密資訊</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="417"/>
        <source>bank account numbers</source>
        <translation>銀行帳號</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="419"/>
        <source>IP addresses</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="421"/>
        <source>money amounts</source>
        <translation>金額</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="423"/>
        <source>faces</source>
        <translation>臉部</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="427"/>
        <source>people&apos;s names</source>
        <translation>人名</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="445"/>
        <source>Source</source>
        <comment>Aspect ratio: follow the recording</comment>
        <translation>來源</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="460"/>
        <source>%1 s full camera, then bubble</source>
        <comment>Built-in look description, after the aspect ratio: seconds of full-screen camera, then a round camera</comment>
        <translation>%1 秒全螢幕攝影機，然後改為圓形鏡頭</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="518"/>
        <source>Display</source>
        <comment>Project type chip: records a display</comment>
        <translation>螢幕</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="521"/>
        <location filename="../brands/CatalogNames.cpp" line="542"/>
        <source>Window</source>
        <comment>Project type chip: records a window</comment>
        <translation>視窗</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="524"/>
        <source>Area</source>
        <comment>Project type chip: records an area</comment>
        <translation>區域</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="530"/>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="530"/>
        <source>No camera</source>
        <translation>無攝影機</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="531"/>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="532"/>
        <source>Guide</source>
        <translation>指南</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="533"/>
        <source>Privacy scan</source>
        <translation>隱私掃描</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="546"/>
        <source>guide</source>
        <comment>Part of a short summary: makes a step-by-step guide</comment>
        <translation>指南</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="549"/>
        <source>word captions</source>
        <comment>Part of a short summary: word-by-word captions</comment>
        <translation>逐字字幕</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="550"/>
        <source>captions</source>
        <comment>Part of a short summary: adds captions</comment>
        <translation>字幕</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="552"/>
        <source>privacy scan</source>
        <comment>Part of a short summary: scans for private details</comment>
        <translation>隱私掃描</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="561"/>
        <source>%1 copy</source>
        <comment>Name of a copied project type</comment>
        <translation>%1 複本</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="574"/>
        <source>no camera</source>
        <translation>無攝影機</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="578"/>
        <source>screen only</source>
        <translation>僅螢幕</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="581"/>
        <source>camera only</source>
        <translation>僅攝影機</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="587"/>
        <source>split, camera top</source>
        <translation>分割，攝影機在上</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="588"/>
        <source>split, camera bottom</source>
        <translation>分割，攝影機在下</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="590"/>
        <source>split, camera left</source>
        <translation>分割，攝影機在左</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="591"/>
        <source>split, camera right</source>
        <translation>分割，攝影機在右</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="597"/>
        <source>camera top left</source>
        <translation>攝影機在左上</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="600"/>
        <source>camera top centre</source>
        <translation>攝影機在上方中央</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="603"/>
        <source>camera top right</source>
        <translation>攝影機在右上</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="606"/>
        <source>camera middle left</source>
        <translation>攝影機在左側中央</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="609"/>
        <source>camera centre</source>
        <translation>攝影機在中央</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="612"/>
        <source>camera middle right</source>
        <translation>攝影機在右側中央</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="615"/>
        <source>camera bottom left</source>
        <translation>攝影機在左下</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="618"/>
        <source>camera bottom centre</source>
        <translation>攝影機在下方中央</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="621"/>
        <source>camera bottom right</source>
        <translation>攝影機在右下</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="632"/>
        <source>Sample</source>
        <comment>Tag on the sample project</comment>
        <translation>範例</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="642"/>
        <source>Sample recording</source>
        <comment>What the sample project captured</comment>
        <translation>範例錄影</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="644"/>
        <source>Imported video</source>
        <comment>What an imported project captured</comment>
        <translation>匯入的影片</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="645"/>
        <source>Display</source>
        <comment>What was captured: a display</comment>
        <translation>螢幕</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="647"/>
        <source>Display %1×%2</source>
        <comment>What was captured: a display of this size</comment>
        <translation>螢幕 %1×%2</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="650"/>
        <source>Area of %1×%2 display</source>
        <comment>What was captured: part of a display of this size</comment>
        <translation>%1×%2 螢幕的區域</translation>
    </message>
</context>
<context>
    <name>vistrel::ChapterList</name>
    <message>
        <location filename="../studio/tools/ChapterList.cpp" line="19"/>
        <source>No chapters yet. Add one at the playhead, or ask Nilo to “add chapter cards”.</source>
        <translation>尚無章節。請在播放頭處加入，或請 Nilo「加入章節卡」。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterList.cpp" line="23"/>
        <source>Add chapter at playhead</source>
        <translation>在播放頭處加入章節</translation>
    </message>
</context>
<context>
    <name>vistrel::ChapterRow</name>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="95"/>
        <source>Chapter title</source>
        <translation>章節標題</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="100"/>
        <source>Show a card for this chapter</source>
        <translation>為此章節顯示卡片</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="104"/>
        <source>Show chapter card</source>
        <translation>顯示章節卡</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="104"/>
        <source>Hide chapter card</source>
        <translation>隱藏章節卡</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="113"/>
        <location filename="../studio/tools/ChapterRow.cpp" line="132"/>
        <source>Remove chapter</source>
        <translation>移除章節</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="118"/>
        <source>Chapter</source>
        <translation>章節</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="167"/>
        <source>Untitled chapter</source>
        <translation>未命名章節</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="168"/>
        <source>Go to %1, %2</source>
        <translation>前往 %1，%2</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="171"/>
        <source>Show a card for %1</source>
        <translation>為 %1 顯示卡片</translation>
    </message>
</context>
<context>
    <name>vistrel::ChaptersCard</name>
    <message>
        <location filename="../studio/tools/ChaptersCard.cpp" line="20"/>
        <source>No chapters yet. They become the Scenes lane on the timeline.</source>
        <translation>尚無章節。章節會成為時間軸上的場景軌。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChaptersCard.cpp" line="26"/>
        <source>Add at playhead</source>
        <translation>在播放頭處加入</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChaptersCard.cpp" line="28"/>
        <source>Copy for YouTube</source>
        <translation>複製給 YouTube</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChaptersCard.cpp" line="53"/>
        <source>No chapters to copy.</source>
        <translation>沒有可複製的章節。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChaptersCard.cpp" line="57"/>
        <source>Chapters copied.</source>
        <translation>已複製章節。</translation>
    </message>
</context>
<context>
    <name>vistrel::ChatCompletions</name>
    <message>
        <location filename="../platform/linux/localmodel/ChatCompletions.cpp" line="13"/>
        <source>its answer wasn&apos;t understood</source>
        <translation>無法理解它的回答</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/ChatCompletions.cpp" line="14"/>
        <source>it tried to run a tool of its own</source>
        <translation>它試圖執行自己的工具</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/ChatCompletions.cpp" line="27"/>
        <source>its answer was empty</source>
        <translation>它的回答是空的</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/ChatCompletions.cpp" line="144"/>
        <source>its answer was cut off</source>
        <translation>它的回答被截斷了</translation>
    </message>
</context>
<context>
    <name>vistrel::ClipLookCard</name>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="29"/>
        <source>Circle</source>
        <translation>圓形</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="30"/>
        <source>Rounded</source>
        <translation>圓角</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="42"/>
        <source>Split the video into clips (B) to give a clip its own wallpaper, padding, frame or camera shape.</source>
        <translation>將影片分割成片段 (B)，即可為片段設定專屬的桌布、邊距、外框或攝影機形狀。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="49"/>
        <source>Different look for this clip</source>
        <translation>此片段使用不同外觀</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="50"/>
        <source>Cross-fades to this look while the clip plays, then back</source>
        <translation>片段播放時交叉淡入此外觀，結束後再切回</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="58"/>
        <source>Padding</source>
        <translation>邊距</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="61"/>
        <source>Device frame</source>
        <translation>裝置外框</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="64"/>
        <source>Camera shape</source>
        <translation>攝影機形狀</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="73"/>
        <source>This clip&apos;s look</source>
        <translation>此片段的外觀</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="105"/>
        <source>Clip look</source>
        <translation>片段外觀</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="113"/>
        <source>Remove clip look</source>
        <translation>移除片段外觀</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="144"/>
        <source>Use the project&apos;s look again here</source>
        <translation>在此處重新使用專案的外觀</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="145"/>
        <source>Remove this clip&apos;s look</source>
        <translation>移除此片段的外觀</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="147"/>
        <source>Clip look %1–%2</source>
        <translation>片段外觀 %1–%2</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="150"/>
        <source>Jump to this clip</source>
        <translation>跳至此片段</translation>
    </message>
</context>
<context>
    <name>vistrel::ClipSpeedCard</name>
    <message>
        <location filename="../studio/tools/ClipSpeedCard.cpp" line="37"/>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipSpeedCard.cpp" line="43"/>
        <location filename="../studio/tools/ClipSpeedCard.cpp" line="59"/>
        <source>Selected clip</source>
        <translation>選取的片段</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipSpeedCard.cpp" line="59"/>
        <source>Selected range</source>
        <translation>選取的範圍</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipSpeedCard.cpp" line="61"/>
        <source>%1–%2 of the video.</source>
        <translation>影片的 %1–%2。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipSpeedCard.cpp" line="63"/>
        <source>Press B to split at the playhead, then click a clip on the Video lane to change its speed or delete it.</source>
        <translation>按 B 在播放頭處分割，然後在影片軌上點擊片段，即可變更其速度或刪除。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipSpeedCard.cpp" line="76"/>
        <source>%1 of recording</source>
        <translation>錄影的 %1</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipSpeedCard.cpp" line="77"/>
        <source>Normal</source>
        <translation>一般</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipSpeedCard.cpp" line="83"/>
        <source>Remove speed</source>
        <translation>移除速度</translation>
    </message>
</context>
<context>
    <name>vistrel::ClipsPanel</name>
    <message>
        <location filename="../studio/tools/ClipsPanel.cpp" line="16"/>
        <source>Short clips</source>
        <translation>短片段</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipsPanel.cpp" line="20"/>
        <source>Picks the best moments and makes vertical clips with captions for Reels, Shorts and TikTok.</source>
        <translation>挑出精彩時刻，製作附字幕的直式片段，適合 Reels、Shorts 和 TikTok。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipsPanel.cpp" line="21"/>
        <source>Find clips</source>
        <translation>尋找片段</translation>
    </message>
</context>
<context>
    <name>vistrel::CloudSignInView</name>
    <message>
        <location filename="../sharing/CloudSignInView.cpp" line="31"/>
        <source>Email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <location filename="../sharing/CloudSignInView.cpp" line="35"/>
        <source>Email me a code</source>
        <translation>寄驗證碼給我</translation>
    </message>
    <message>
        <location filename="../sharing/CloudSignInView.cpp" line="49"/>
        <source>Code</source>
        <translation>驗證碼</translation>
    </message>
    <message>
        <location filename="../sharing/CloudSignInView.cpp" line="54"/>
        <source>Sign in</source>
        <translation>登入</translation>
    </message>
    <message>
        <location filename="../sharing/CloudSignInView.cpp" line="57"/>
        <source>Use another email</source>
        <translation>使用其他電子郵件</translation>
    </message>
    <message>
        <location filename="../sharing/CloudSignInView.cpp" line="66"/>
        <source>Working…</source>
        <translation>處理中…</translation>
    </message>
    <message>
        <location filename="../sharing/CloudSignInView.cpp" line="124"/>
        <source>Enter the 6-digit code sent to %1.</source>
        <translation>請輸入寄到 %1 的 6 位數驗證碼。</translation>
    </message>
</context>
<context>
    <name>vistrel::CloudUpload</name>
    <message>
        <location filename="../cloud/CloudUpload.cpp" line="24"/>
        <source>Couldn&apos;t read the video file (%1).</source>
        <translation>無法讀取影片檔案（%1）。</translation>
    </message>
    <message>
        <location filename="../cloud/CloudUpload.cpp" line="98"/>
        <source>The video file is missing.</source>
        <translation>影片檔遺失。</translation>
    </message>
    <message>
        <location filename="../cloud/CloudUpload.cpp" line="192"/>
        <source>The video file changed while it was uploading. Share it again.</source>
        <translation>影片檔在上傳期間已變更。請重新分享。</translation>
    </message>
</context>
<context>
    <name>vistrel::CountdownView</name>
    <message>
        <location filename="../recording/overlays/CountdownView.cpp" line="37"/>
        <source>Recording starts in %1</source>
        <translation>%1 秒後開始錄製</translation>
    </message>
</context>
<context>
    <name>vistrel::CropEditor</name>
    <message>
        <location filename="../studio/tools/CropEditor.cpp" line="25"/>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <location filename="../studio/tools/CropEditor.cpp" line="25"/>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <location filename="../studio/tools/CropEditor.cpp" line="25"/>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <location filename="../studio/tools/CropEditor.cpp" line="25"/>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <location filename="../studio/tools/CropEditor.cpp" line="37"/>
        <source>Reset crop</source>
        <translation>重設裁切</translation>
    </message>
</context>
<context>
    <name>vistrel::CropToolbar</name>
    <message>
        <location filename="../studio/stage/CropToolbar.cpp" line="18"/>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <location filename="../studio/stage/CropToolbar.cpp" line="20"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>vistrel::CursorPanel</name>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="41"/>
        <source>Show cursor</source>
        <translation>顯示游標</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="43"/>
        <source>Cursor</source>
        <translation>游標</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="63"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="67"/>
        <source>Style</source>
        <translation>樣式</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="73"/>
        <source>A gold and violet burst at every click, in your brand colours when you set them.</source>
        <translation>每次點擊都會迸出金色與紫色的火花，設定品牌色彩後則使用品牌色彩。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="76"/>
        <source>Click sound</source>
        <translation>點擊音效</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="76"/>
        <source>Adds a soft click at every click in the video</source>
        <translation>在影片中每次點擊時加入輕柔的點擊聲</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="79"/>
        <source>Clicks</source>
        <translation>點擊</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="83"/>
        <source>Pointer response</source>
        <translation>指標反應</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="86"/>
        <source>Smoothing</source>
        <translation>平滑</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="89"/>
        <source>Pointer motion blur</source>
        <translation>指標動態模糊</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="89"/>
        <source>A light blur on the pointer when it moves fast</source>
        <translation>指標快速移動時加上輕微模糊</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="92"/>
        <source>Zoom and pan blur</source>
        <translation>縮放與平移模糊</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="92"/>
        <source>Subtle blur on fast zooms and pans, like a real camera</source>
        <translation>快速縮放和平移時加上細微模糊，如同真實攝影機</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="95"/>
        <source>Hide when still</source>
        <translation>靜止時隱藏</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="97"/>
        <source>Hide pointer</source>
        <translation>隱藏指標</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="97"/>
        <source>Removes the pointer from the whole video</source>
        <translation>從整部影片中移除指標</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="100"/>
        <source>Movement</source>
        <translation>移動</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="112"/>
        <source>Click sounds</source>
        <translation>點擊音效</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="136"/>
        <source>Change look</source>
        <translation>變更外觀</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="148"/>
        <source>Click effect</source>
        <translation>點擊效果</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="167"/>
        <source>System keeps the pointer as it was recorded.</source>
        <translation>「系統」會保留錄製時的指標。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="168"/>
        <source>Restyles the pointer. Text and resize cursors stay as recorded.</source>
        <translation>重新設計指標樣式。文字和調整大小游標會保持錄製時的樣子。</translation>
    </message>
</context>
<context>
    <name>vistrel::CursorThemeChip</name>
    <message>
        <location filename="../studio/tools/CursorThemeChip.cpp" line="38"/>
        <source>Cursor style: %1</source>
        <translation>游標樣式：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::CutPanel</name>
    <message>
        <location filename="../studio/tools/CutPanel.cpp" line="24"/>
        <source>Cut</source>
        <translation>剪輯</translation>
    </message>
</context>
<context>
    <name>vistrel::DamagedShotCard</name>
    <message>
        <location filename="../hub/window/DamagedShotCard.cpp" line="22"/>
        <source>Can&apos;t open %1</source>
        <translation>無法開啟 %1</translation>
    </message>
    <message>
        <location filename="../hub/window/DamagedShotCard.cpp" line="34"/>
        <source>Can&apos;t open</source>
        <translation>無法開啟</translation>
    </message>
    <message>
        <location filename="../hub/window/DamagedShotCard.cpp" line="50"/>
        <source>Reveal</source>
        <translation>顯示位置</translation>
    </message>
    <message>
        <location filename="../hub/window/DamagedShotCard.cpp" line="57"/>
        <source>Move to Trash</source>
        <translation>移到垃圾桶</translation>
    </message>
</context>
<context>
    <name>vistrel::DesktopShortcutRow</name>
    <message>
        <location filename="../settings/DesktopShortcutRow.cpp" line="36"/>
        <source>Copy command</source>
        <translation>複製指令</translation>
    </message>
    <message>
        <location filename="../settings/DesktopShortcutRow.cpp" line="37"/>
        <source>Copy the command for “%1”</source>
        <translation>複製「%1」的指令</translation>
    </message>
</context>
<context>
    <name>vistrel::DialOption</name>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="30"/>
        <source>Press %1</source>
        <translation>按 %1</translation>
    </message>
</context>
<context>
    <name>vistrel::EditorBanners</name>
    <message>
        <location filename="../studio/banners/EditorBanners.cpp" line="24"/>
        <source>Load their version</source>
        <translation>載入對方的版本</translation>
    </message>
    <message>
        <location filename="../studio/banners/EditorBanners.cpp" line="24"/>
        <source>Keep mine</source>
        <translation>保留我的</translation>
    </message>
    <message>
        <location filename="../studio/banners/EditorBanners.cpp" line="26"/>
        <source>Try again</source>
        <translation>再試一次</translation>
    </message>
    <message>
        <location filename="../studio/banners/EditorBanners.cpp" line="27"/>
        <source>Locate file…</source>
        <translation>尋找檔案…</translation>
    </message>
    <message>
        <location filename="../studio/banners/EditorBanners.cpp" line="65"/>
        <source>Choose the screen recording for this project</source>
        <translation>選擇此專案的螢幕錄影檔</translation>
    </message>
    <message>
        <location filename="../studio/banners/EditorBanners.cpp" line="69"/>
        <source>This project was changed by another app (or the CLI) while you had unsaved edits. Autosave is paused.</source>
        <translation>在你有未儲存的編輯時，此專案已被其他應用程式（或 CLI）變更。自動儲存已暫停。</translation>
    </message>
    <message>
        <location filename="../studio/banners/EditorBanners.cpp" line="91"/>
        <source> Your edits are kept in this window.</source>
        <translation> 你的編輯會保留在此視窗中。</translation>
    </message>
</context>
<context>
    <name>vistrel::EditorDocument</name>
    <message>
        <location filename="../editor/document/EditorDocument.cpp" line="88"/>
        <source>project.json is missing from this project folder.</source>
        <translation>此專案資料夾中缺少 project.json。</translation>
    </message>
    <message>
        <location filename="../editor/document/EditorDocument.cpp" line="89"/>
        <source>project.json is damaged and can&apos;t be read.</source>
        <translation>project.json 已損毀，無法讀取。</translation>
    </message>
    <message>
        <location filename="../editor/document/EditorDocument.cpp" line="125"/>
        <source>This project couldn&apos;t be opened, so it can&apos;t be edited.</source>
        <translation>無法開啟此專案，因此無法編輯。</translation>
    </message>
    <message>
        <location filename="../editor/document/EditorDocument.cpp" line="127"/>
        <source>This project was made by a newer version of Vistrel. You can look at it here, but update Vistrel to edit it.</source>
        <translation>此專案是由較新版本的 Vistrel 建立。你可以在這裡檢視，但需更新 Vistrel 才能編輯。</translation>
    </message>
    <message>
        <location filename="../editor/document/EditorDocument.cpp" line="129"/>
        <source>This project was moved to the Trash or deleted, so changes can&apos;t be saved.</source>
        <translation>此專案已移到垃圾桶或已刪除，因此無法儲存變更。</translation>
    </message>
</context>
<context>
    <name>vistrel::EditorModel</name>
    <message>
        <location filename="../editor/EditorModel.cpp" line="73"/>
        <source>Restored the previous version of this project.</source>
        <translation>已還原此專案的上一個版本。</translation>
    </message>
</context>
<context>
    <name>vistrel::EditorPlayback</name>
    <message>
        <location filename="../editor/playback/EditorPlayback.cpp" line="74"/>
        <source>The screen recording (%1) is missing from this project.</source>
        <translation>此專案缺少螢幕錄影檔（%1）。</translation>
    </message>
</context>
<context>
    <name>vistrel::EditorTitle</name>
    <message>
        <location filename="../studio/topbar/EditorTitle.cpp" line="42"/>
        <location filename="../studio/topbar/EditorTitle.cpp" line="47"/>
        <location filename="../studio/topbar/EditorTitle.cpp" line="48"/>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <location filename="../studio/topbar/EditorTitle.cpp" line="140"/>
        <source>Click to rename</source>
        <translation>點擊以重新命名</translation>
    </message>
</context>
<context>
    <name>vistrel::EditorTour</name>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="56"/>
        <source>Nilo is open first</source>
        <translation>Nilo 會最先開啟</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="57"/>
        <source>The Nilo tab sums up what&apos;s in this take and fixes common things in one click: pauses and fillers, zooms, captions, privacy blurs. Or just tell it what to change (Ctrl+K).</source>
        <translation>Nilo 分頁會總結這次錄製的內容，並一鍵修正常見問題：停頓和贅字、縮放、字幕、隱私模糊。你也可以直接告訴它要修改什麼 (Ctrl+K)。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="59"/>
        <source>Click the video to edit it</source>
        <translation>點擊影片即可編輯</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="60"/>
        <source>Click the background or screen for Frame, the cursor for Cursor, the camera for Camera and the captions for Captions. Every tool is also in the bar along the top.</source>
        <translation>點擊背景或螢幕可開啟畫框，按游標開啟游標，按攝影機開啟攝影機，按字幕開啟字幕。所有工具也都在頂端的工具列中。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="62"/>
        <source>Cut, split and speed up</source>
        <translation>剪掉、分割和加速</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="63"/>
        <source>Drag across the Video lane to select a range, then press Delete to cut it or pick a speed. B splits the clip at the playhead; click a clip to select it. Scenes along the top show your words.</source>
        <translation>在影片軌上拖曳選取範圍，然後按 Delete 剪掉或選擇速度。按 B 在播放頭處分割片段；點擊片段即可選取。頂端的場景會顯示你說的話。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="65"/>
        <source>Edit by editing words</source>
        <translation>編輯文字即可剪輯</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="66"/>
        <source>Story shows your narration by scene, with pauses and filler words marked. Delete words to cut the video; one click cuts every pause, another removes every filler.</source>
        <translation>「故事」會依場景顯示你的旁白，並標出停頓和贅字。刪除文字即可剪掉影片；點擊可剪掉所有停頓，再點擊可移除所有贅字。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="68"/>
        <source>Versions, guide and export</source>
        <translation>版本、指南和匯出</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="69"/>
        <source>Switch between 16:9, 9:16 and 1:1 at the top. Guide turns your clicks into a step-by-step article; Export makes the video, GIF or captions.</source>
        <translation>在頂端切換 16:9、9:16 和 1:1。「指南」會將你的點擊變成逐步教學文章；「匯出」可製作影片、GIF 或字幕。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="84"/>
        <source>Editor tour</source>
        <translation>編輯器導覽</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="103"/>
        <source>Skip tour</source>
        <translation>略過導覽</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="108"/>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="112"/>
        <location filename="../studio/sheets/EditorTour.cpp" line="175"/>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="172"/>
        <source>Page %1 of %2</source>
        <translation>第 %1 頁，共 %2 頁</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="175"/>
        <source>Start editing</source>
        <translation>開始編輯</translation>
    </message>
</context>
<context>
    <name>vistrel::EngineRenderer</name>
    <message>
        <location filename="../../Render/web/engine/EngineRenderer.cpp" line="75"/>
        <source>another page is being rendered</source>
        <translation>正在轉譯另一個頁面</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/EngineRenderer.cpp" line="132"/>
        <source>the address is a file to download, not a web page.</source>
        <translation>這個網址是要下載的檔案，而不是網頁。</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/EngineRenderer.cpp" line="172"/>
        <source>the page stopped responding (its web process ended).</source>
        <translation>頁面停止回應（其網頁處理程序已結束）。</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/EngineRenderer.cpp" line="349"/>
        <source>out of memory for a %1 × %2 image</source>
        <translation>記憶體不足，無法產生 %1 × %2 的影像</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/EngineRenderer.cpp" line="368"/>
        <location filename="../../Render/web/engine/EngineRenderer.cpp" line="393"/>
        <source>no bitmap</source>
        <translation>沒有點陣圖</translation>
    </message>
</context>
<context>
    <name>vistrel::ExportAllSheet</name>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="65"/>
        <source>Exporting</source>
        <translation>正在匯出</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="102"/>
        <source>Choose</source>
        <translation>選擇</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="115"/>
        <location filename="../exporting/ExportAllSheet.cpp" line="121"/>
        <source>Export all versions</source>
        <translation>匯出所有版本</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="184"/>
        <source>Files to export</source>
        <translation>要匯出的檔案</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="193"/>
        <source>H.264 (most compatible)</source>
        <translation>H.264（相容性最佳）</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="194"/>
        <source>HEVC (smaller files)</source>
        <translation>HEVC（檔案較小）</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="197"/>
        <source>30 fps</source>
        <translation>30 fps</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="197"/>
        <source>60 fps</source>
        <translation>60 fps</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="199"/>
        <location filename="../exporting/ExportAllSheet.cpp" line="211"/>
        <source>Also a GIF of each version</source>
        <translation>同時為每個版本製作 GIF</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="203"/>
        <source>Adds your default brand kit&apos;s cards to these files only; the project doesn&apos;t change.</source>
        <translation>只在這些檔案中加入預設品牌套件的卡片；專案本身不會變更。</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="208"/>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="209"/>
        <source>Codec</source>
        <translation>編碼器</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="210"/>
        <source>Frame rate</source>
        <translation>影格率</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="213"/>
        <source>Brand it with “%1” (title, chapter and end cards)</source>
        <translation>套用「%1」品牌（標題卡、章節卡和結尾卡）</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="224"/>
        <source>Choose…</source>
        <translation>選擇…</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="226"/>
        <source>Choose the export folder</source>
        <translation>選擇匯出資料夾</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="231"/>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="236"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="276"/>
        <source>Two render at a time; the rest wait their turn.</source>
        <translation>一次轉譯兩個，其餘依序等候。</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="279"/>
        <source>Cancel all</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="283"/>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="284"/>
        <source>Keep exporting in the background</source>
        <translation>在背景繼續匯出</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="293"/>
        <source>Show in File Manager</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="297"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="324"/>
        <source>A looping GIF next to each MP4</source>
        <translation>每個 MP4 旁附一個循環播放的 GIF</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="325"/>
        <source>GIFs are limited to %1 seconds.</source>
        <translation>GIF 最長 %1 秒。</translation>
    </message>
    <message numerus="yes">
        <location filename="../exporting/ExportAllSheet.cpp" line="344"/>
        <source>%n files · %1 each</source>
        <translation>
            <numerusform>%n 個檔案 · 每個 %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="345"/>
        <source>Export %1</source>
        <translation>匯出 %1 項</translation>
    </message>
    <message numerus="yes">
        <location filename="../exporting/ExportAllSheet.cpp" line="392"/>
        <source>Exporting %n files · %1 done</source>
        <translation>
            <numerusform>正在匯出 %n 個檔案 · 已完成 %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::ExportNotifier</name>
    <message>
        <location filename="../exporting/ExportNotifier.cpp" line="23"/>
        <source>Export finished</source>
        <translation>匯出完成</translation>
    </message>
    <message>
        <location filename="../exporting/ExportNotifier.cpp" line="25"/>
        <source>Export failed</source>
        <translation>匯出失敗</translation>
    </message>
</context>
<context>
    <name>vistrel::ExportPresetLook</name>
    <message>
        <location filename="../exporting/ExportPresetLook.cpp" line="15"/>
        <source>Shorts, Reels</source>
        <translation>Shorts、Reels</translation>
    </message>
    <message>
        <location filename="../exporting/ExportPresetLook.cpp" line="21"/>
        <source>GIF for docs</source>
        <translation>文件用 GIF</translation>
    </message>
    <message>
        <location filename="../exporting/ExportPresetLook.cpp" line="24"/>
        <source>Master file</source>
        <translation>母版檔案</translation>
    </message>
</context>
<context>
    <name>vistrel::ExportPreview</name>
    <message>
        <location filename="../exporting/ExportPreview.cpp" line="20"/>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
</context>
<context>
    <name>vistrel::ExportQueueView</name>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="61"/>
        <source>Drag the file into another app</source>
        <translation>將檔案拖曳到其他應用程式</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="95"/>
        <source>Exporting %1</source>
        <translation>正在匯出 %1</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="103"/>
        <source>Cancel export</source>
        <translation>取消匯出</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="104"/>
        <source>Cancel exporting %1</source>
        <translation>取消匯出 %1</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="111"/>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="113"/>
        <source>Show in File Manager</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="115"/>
        <source>Show %1 in File Manager</source>
        <translation>在檔案管理員中顯示 %1</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="120"/>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="122"/>
        <source>Copy %1</source>
        <translation>複製 %1</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="123"/>
        <source>Copies the file so you can paste it into another app</source>
        <translation>複製檔案，以便貼到其他應用程式</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="136"/>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="145"/>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="158"/>
        <location filename="../exporting/ExportQueueView.cpp" line="165"/>
        <source>Exports</source>
        <translation>匯出</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="168"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="171"/>
        <source>Removes finished exports from the list</source>
        <translation>從清單中移除已完成的匯出</translation>
    </message>
</context>
<context>
    <name>vistrel::ExportSettingsColumn</name>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="75"/>
        <source>Plays everywhere. Best for sharing.</source>
        <translation>到處都能播放。最適合分享。</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="77"/>
        <source>For editing in other video editors.</source>
        <translation>用於在其他影片編輯器中編輯。</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="79"/>
        <source>Short silent loops for docs, chat and READMEs.</source>
        <translation>適合文件、聊天和 README 的無聲短循環。</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="127"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="144"/>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="149"/>
        <source>Transcribe the video in the Studio to export caption files.</source>
        <translation>請在工作室中轉錄影片，才能匯出字幕檔。</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="162"/>
        <source>Custom settings</source>
        <translation>自訂設定</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="164"/>
        <source>Where is it going?</source>
        <translation>要用在哪裡？</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="166"/>
        <source>Destination presets</source>
        <translation>預設集</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="189"/>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="214"/>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="216"/>
        <source>Aspect ratio</source>
        <translation>長寬比</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="250"/>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="253"/>
        <source>Resolution</source>
        <translation>解析度</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="257"/>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="293"/>
        <source>Frame rate</source>
        <translation>影格率</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="257"/>
        <source>30 fps</source>
        <translation>30 fps</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="257"/>
        <source>60 fps</source>
        <translation>60 fps</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="263"/>
        <source>Codec</source>
        <translation>編碼器</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="267"/>
        <source>Most compatible</source>
        <translation>相容性最佳</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="269"/>
        <source>About half the size</source>
        <translation>約一半大小</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="286"/>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="289"/>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="293"/>
        <source>10 fps</source>
        <translation>10 fps</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="293"/>
        <source>15 fps</source>
        <translation>15 fps</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="293"/>
        <source>24 fps</source>
        <translation>24 fps</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="317"/>
        <source> (current)</source>
        <translation> （目前）</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="324"/>
        <source>All versions (%1)</source>
        <translation>所有版本（%1）</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="355"/>
        <source>Export SRT…</source>
        <translation>匯出 SRT…</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="356"/>
        <source>Export VTT…</source>
        <translation>匯出 VTT…</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="358"/>
        <source>%1 SRT…</source>
        <translation>%1 SRT…</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="359"/>
        <source>%1 VTT…</source>
        <translation>%1 VTT…</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="401"/>
        <source>GIFs are limited to 60 seconds and 1500 frames; longer edits export best as MP4.</source>
        <translation>GIF 最長 60 秒、1500 個影格；較長的剪輯最好匯出為 MP4。</translation>
    </message>
</context>
<context>
    <name>vistrel::ExportSheet</name>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="120"/>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="135"/>
        <location filename="../exporting/ExportSheet.cpp" line="177"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="189"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="190"/>
        <source>Close (Esc)</source>
        <translation>關閉 (Esc)</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="211"/>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="213"/>
        <source>File size</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="215"/>
        <source>Frame size</source>
        <translation>畫面大小</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="217"/>
        <source>Time to export</source>
        <translation>匯出時間</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="246"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="250"/>
        <source>Export…</source>
        <translation>匯出…</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="252"/>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Enter</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="254"/>
        <source>Export (Enter or Ctrl+Enter)</source>
        <translation>匯出（Enter 或 Ctrl+Enter）</translation>
    </message>
    <message numerus="yes">
        <location filename="../exporting/ExportSheet.cpp" line="299"/>
        <source>%n files</source>
        <translation>
            <numerusform>%n 個檔案</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="304"/>
        <source>Measuring…</source>
        <translation>正在計算…</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="381"/>
        <source>Each version gets its format added to the name, like “%1 16x9.%2”.</source>
        <translation>每個版本的名稱會加上其格式，例如「%1 16x9.%2」。</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="382"/>
        <source>Export %1</source>
        <translation>匯出 %1 項</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="385"/>
        <source>%1 files (*.%2)</source>
        <translation>%1 檔案 (*.%2)</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="424"/>
        <source>Captions saved.</source>
        <translation>已儲存字幕。</translation>
    </message>
</context>
<context>
    <name>vistrel::ExportSplitButton</name>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="98"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="100"/>
        <source>Export video or GIF (Ctrl+E)</source>
        <translation>匯出影片或 GIF (Ctrl+E)</translation>
    </message>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="101"/>
        <source>More export options</source>
        <translation>更多匯出選項</translation>
    </message>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="104"/>
        <source>More ways to export: every version at once (Shift+Ctrl+E), a GIF or caption files</source>
        <translation>更多匯出方式：一次匯出所有版本 (Shift+Ctrl+E)、GIF 或字幕檔</translation>
    </message>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="117"/>
        <source>Export this version…</source>
        <translation>匯出此版本…</translation>
    </message>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="119"/>
        <source>Export all versions…</source>
        <translation>匯出所有版本…</translation>
    </message>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="121"/>
        <source>Export all versions at once, with your cards and brand (Shift+Ctrl+E)</source>
        <translation>一次匯出所有版本，並附上你的卡片和品牌 (Shift+Ctrl+E)</translation>
    </message>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="123"/>
        <source>Export as GIF…</source>
        <translation>匯出為 GIF…</translation>
    </message>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="124"/>
        <source>Caption files (SRT, VTT)…</source>
        <translation>字幕檔（SRT、VTT）…</translation>
    </message>
</context>
<context>
    <name>vistrel::FillersCard</name>
    <message>
        <location filename="../studio/tools/FillersCard.cpp" line="22"/>
        <source>Remove filler words</source>
        <translation>移除贅字</translation>
    </message>
    <message>
        <location filename="../studio/tools/FillersCard.cpp" line="25"/>
        <source>Filler words</source>
        <translation>贅字</translation>
    </message>
    <message>
        <location filename="../studio/tools/FillersCard.cpp" line="44"/>
        <source>Transcribe first to find “um” and “uh”.</source>
        <translation>請先轉錄才能找出「嗯」和「呃」。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/FillersCard.cpp" line="46"/>
        <source>%n filler words like “um” and “uh”.</source>
        <translation>
            <numerusform>%n 個「嗯」、「呃」之類的贅字。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/tools/FillersCard.cpp" line="48"/>
        <source>No filler words left.</source>
        <translation>已沒有贅字。</translation>
    </message>
</context>
<context>
    <name>vistrel::FrameBackgroundCard</name>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="30"/>
        <source>Wallpaper</source>
        <translation>桌布</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="31"/>
        <source>Gradient</source>
        <translation>漸層</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="32"/>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="76"/>
        <source>Colour</source>
        <translation>色彩</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="33"/>
        <source>Image</source>
        <translation>圖片</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="34"/>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="48"/>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="93"/>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="62"/>
        <source>From</source>
        <translation>起始</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="64"/>
        <source>To</source>
        <translation>結束</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="71"/>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="86"/>
        <source>Replace…</source>
        <translation>取代…</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="91"/>
        <source>No background: the recording fills the frame edge to edge.</source>
        <translation>無背景：錄影畫面會填滿整個畫框。</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="125"/>
        <source>Choose a background image</source>
        <translation>選擇背景圖片</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="142"/>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="163"/>
        <source>Change look</source>
        <translation>變更外觀</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="156"/>
        <source>Couldn&apos;t use that image: %1</source>
        <translation>無法使用該圖片：%1</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="156"/>
        <source>this computer can&apos;t read it as a picture.</source>
        <translation>這部電腦無法將它讀取為圖片。</translation>
    </message>
</context>
<context>
    <name>vistrel::FramePanel</name>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="25"/>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="26"/>
        <source>Soft</source>
        <comment>Shadow style</comment>
        <translation>柔和</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="27"/>
        <source>Floating</source>
        <comment>Shadow style</comment>
        <translation>浮起</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="28"/>
        <source>Hard</source>
        <comment>Shadow style</comment>
        <translation>硬邊</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="41"/>
        <source>Frame</source>
        <translation>畫框</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="46"/>
        <source>Edge to edge is on, so the screen fills the frame with no background, padding or shadow.</source>
        <translation>已開啟「滿版」，因此螢幕會填滿畫框，不含背景、邊距或陰影。</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="47"/>
        <source>Put the screen on a background</source>
        <translation>將螢幕放在背景上</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="59"/>
        <source>Padding</source>
        <translation>邊距</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="62"/>
        <source>Corner radius</source>
        <translation>圓角半徑</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="70"/>
        <location filename="../studio/tools/FramePanel.cpp" line="76"/>
        <source>Shadow</source>
        <translation>陰影</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="73"/>
        <source>Strength</source>
        <translation>強度</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="80"/>
        <location filename="../studio/tools/FramePanel.cpp" line="83"/>
        <source>Device frame</source>
        <translation>裝置外框</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="93"/>
        <source>Crop on the video</source>
        <translation>在影片上裁切</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="93"/>
        <source>Shows handles on the video to drag the crop</source>
        <translation>在影片上顯示控點，拖曳即可裁切</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="97"/>
        <source>Crop</source>
        <translation>裁切</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="99"/>
        <location filename="../studio/tools/FramePanel.cpp" line="122"/>
        <source>Change look</source>
        <translation>變更外觀</translation>
    </message>
</context>
<context>
    <name>vistrel::FrameShotPopover</name>
    <message>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="26"/>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="34"/>
        <source>Save frame as shot</source>
        <translation>將影格儲存為截圖</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="41"/>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="53"/>
        <source>Frame</source>
        <translation>影格</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="42"/>
        <source>Screen only</source>
        <translation>僅螢幕</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="43"/>
        <source>With look</source>
        <translation>含外觀</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="67"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="69"/>
        <source>Cancel (Esc)</source>
        <translation>取消 (Esc)</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="72"/>
        <source>Save frame</source>
        <translation>儲存影格</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="74"/>
        <source>Save frame (Enter)</source>
        <translation>儲存影格 (Enter)</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="121"/>
        <source>The frame at %1, drawn from the recording.</source>
        <translation>%1 處的影格，取自錄影。</translation>
    </message>
</context>
<context>
    <name>vistrel::GIFCapture</name>
    <message>
        <location filename="../recording/gif/GIFCapture.cpp" line="117"/>
        <source>Making your GIF…</source>
        <translation>正在製作 GIF…</translation>
    </message>
    <message>
        <location filename="../recording/gif/GIFCapture.cpp" line="128"/>
        <source>The folder “%1” couldn&apos;t be made.</source>
        <translation>無法建立資料夾「%1」。</translation>
    </message>
    <message>
        <location filename="../recording/gif/GIFCapture.cpp" line="142"/>
        <source>The GIF couldn&apos;t be made: %1</source>
        <translation>無法製作 GIF：%1</translation>
    </message>
    <message>
        <location filename="../recording/gif/GIFCapture.cpp" line="150"/>
        <source>GIF copied to the clipboard</source>
        <translation>已將 GIF 複製到剪貼簿</translation>
    </message>
</context>
<context>
    <name>vistrel::GeneralSettings</name>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="67"/>
        <source>Couldn&apos;t save this setting: the settings file can&apos;t be written.</source>
        <translation>無法儲存此設定：設定檔無法寫入。</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="35"/>
        <location filename="../settings/GeneralSettings.cpp" line="57"/>
        <source>Projects folder</source>
        <translation>專案資料夾</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="62"/>
        <source>Change…</source>
        <translation>變更…</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="63"/>
        <source>Change the projects folder</source>
        <translation>變更專案資料夾</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="72"/>
        <source>Recorder</source>
        <translation>錄製器</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="74"/>
        <location filename="../settings/GeneralSettings.cpp" line="83"/>
        <source>Recorder style</source>
        <translation>錄製器樣式</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="76"/>
        <source>HUD</source>
        <translation>HUD</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="76"/>
        <source>Classic</source>
        <translation>經典</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="89"/>
        <location filename="../settings/GeneralSettings.cpp" line="95"/>
        <source>Play a boot sound when the HUD opens</source>
        <translation>開啟 HUD 時播放開機音效</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="107"/>
        <source>Keyboard shortcuts</source>
        <translation>鍵盤快速鍵</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="116"/>
        <source>Command line &amp; AI agents</source>
        <translation>命令列與 AI 代理</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="118"/>
        <source>The vistrel command lets scripts and AI agents (via MCP) record, edit and export.</source>
        <translation>vistrel 指令可讓腳本和 AI 代理（透過 MCP）錄製、編輯和匯出。</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="123"/>
        <source>Install vistrel command</source>
        <translation>安裝 vistrel 指令</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="125"/>
        <source>Adds the command to %1</source>
        <translation>將指令加入 %1</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="128"/>
        <source>Copy MCP config</source>
        <translation>複製 MCP 設定</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="129"/>
        <source>Copies the MCP server settings to the clipboard</source>
        <translation>將 MCP 伺服器設定複製到剪貼簿</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="138"/>
        <location filename="../settings/GeneralSettings.cpp" line="146"/>
        <source>Show when another app takes a shot or starts a recording</source>
        <translation>其他應用程式截圖或開始錄製時顯示通知</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="148"/>
        <source>The command line, AI agents and signed links don&apos;t ask first. With this on, a short notice names who took the shot or started the recording.</source>
        <translation>命令列、AI 代理和簽署連結不會事先詢問。開啟此選項後，會顯示簡短通知，說明是誰擷取了截圖或開始了錄製。</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="181"/>
        <source>MCP server config copied. Paste it into your agent&apos;s MCP settings.</source>
        <translation>已複製 MCP 伺服器設定。請貼到你的代理的 MCP 設定中。</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="188"/>
        <source>HUD shows a combat-mode pill while you record. Classic keeps the plain control bar.</source>
        <translation>錄製時 HUD 會顯示精簡的狀態膠囊。「經典」則保留簡單的控制列。</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="194"/>
        <source>HUD shows a combat-mode pill while you record. Classic keeps the plain control bar. Open the HUD any time with %1.</source>
        <translation>錄製時 HUD 會顯示精簡的狀態膠囊。「經典」則保留簡單的控制列。隨時可用 %1 開啟 HUD。</translation>
    </message>
</context>
<context>
    <name>vistrel::GuideEditorSheet</name>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="116"/>
        <source>Guide</source>
        <translation>指南</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="142"/>
        <source>Built-in heuristics</source>
        <translation>內建啟發式規則</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="151"/>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="152"/>
        <source>Guide title</source>
        <translation>指南標題</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="153"/>
        <source>Introduction (optional)</source>
        <translation>簡介（選用）</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="154"/>
        <source>Introduction</source>
        <translation>簡介</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="163"/>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="356"/>
        <source>Rebuild</source>
        <translation>重新建立</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="167"/>
        <source>Rebuild guide</source>
        <translation>重新建立指南</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="169"/>
        <source>Rebuild from clicks</source>
        <translation>從點擊重新建立</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="171"/>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="175"/>
        <source>Rebuild and polish wording (%1)</source>
        <translation>重新建立並潤飾文字（%1）</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="189"/>
        <source>No steps yet</source>
        <translation>尚無步驟</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="193"/>
        <source>Vistrel turns each click in your recording into a step with a screenshot.
Recordings made with Accessibility permission get named steps like “Click Save”.</source>
        <translation>Vistrel 會將錄影中的每次點擊變成一個附截圖的步驟。
在具有輔助使用權限時錄製的錄影，會產生有名稱的步驟，例如「點擊儲存」。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="198"/>
        <source>Build guide from clicks</source>
        <translation>從點擊建立指南</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="215"/>
        <source>Steps</source>
        <translation>步驟</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="235"/>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="347"/>
        <source>Delete step</source>
        <translation>刪除步驟</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="241"/>
        <source>Step actions</source>
        <translation>步驟動作</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="261"/>
        <source>Add step at playhead</source>
        <translation>在播放頭處加入步驟</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="273"/>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="275"/>
        <source>Markdown (Notion, GitHub)</source>
        <translation>Markdown（Notion、GitHub）</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="276"/>
        <source>Rich HTML (Confluence, Google Docs)</source>
        <translation>格式化 HTML（Confluence、Google 文件）</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="278"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="282"/>
        <source>Markdown folder…</source>
        <translation>Markdown 資料夾…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="283"/>
        <source>HTML page…</source>
        <translation>HTML 網頁…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="284"/>
        <source>PDF…</source>
        <translation>PDF…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="286"/>
        <source>Interactive demo (HTML)…</source>
        <translation>互動示範 (HTML)…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="287"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="323"/>
        <source>Step %1</source>
        <translation>步驟 %1</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="345"/>
        <source>Merge with next</source>
        <translation>與下一步合併</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="355"/>
        <source>Rebuild the guide from the clicks?</source>
        <translation>要從點擊重新建立指南嗎？</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="356"/>
        <source>Your %n changes to the steps will be replaced.</source>
        <translation>
            <numerusform>你對步驟的 %n 處更改將被取代。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="380"/>
        <source>Edit guide</source>
        <translation>編輯指南</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="231"/>
        <source>Make the steps from shots instead: move the playhead to each moment to show and choose Add step at playhead.</source>
        <translation>改用截圖製作步驟：將播放頭移到要展示的每個時刻，然後選擇「在播放頭處加入步驟」。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="234"/>
        <source>This recording has no clicks</source>
        <translation>此錄影中沒有點擊</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="235"/>
        <source>This desktop didn&apos;t let Vistrel read the mouse and keyboard while you recorded, so no clicks were saved to make steps from.</source>
        <translation>錄製時，這個桌面不允許 Vistrel 讀取滑鼠和鍵盤，因此沒有保存可用來製作步驟的點擊。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="238"/>
        <source>To record clicks in your next takes, add your account to the “input” group (sudo usermod -aG input $USER), then log out and back in.</source>
        <translation>若要在之後的錄製中記錄點擊，請將你的帳號加入「input」群組（sudo usermod -aG input $USER），然後登出再重新登入。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="241"/>
        <source>No clicks in this recording</source>
        <translation>此錄影中沒有點擊</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="242"/>
        <source>Steps are made from the clicks in a recording, and this one has none.</source>
        <translation>步驟由錄影中的點擊產生，而此錄影中沒有點擊。</translation>
    </message>
</context>
<context>
    <name>vistrel::GuidePanel</name>
    <message>
        <location filename="../studio/tools/GuidePanel.cpp" line="24"/>
        <source>Guide</source>
        <translation>指南</translation>
    </message>
    <message>
        <location filename="../studio/tools/GuidePanel.cpp" line="30"/>
        <source>Open guide</source>
        <translation>開啟指南</translation>
    </message>
    <message>
        <location filename="../studio/tools/GuidePanel.cpp" line="35"/>
        <location filename="../studio/tools/GuidePanel.cpp" line="37"/>
        <source>Polish the wording</source>
        <translation>潤飾文字</translation>
    </message>
    <message>
        <location filename="../studio/tools/GuidePanel.cpp" line="50"/>
        <source>A step-by-step article with screenshots from your clicks, ready for Notion or your help centre.</source>
        <translation>根據你的點擊產生附截圖的逐步教學文章，可直接用於 Notion 或你的說明中心。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/GuidePanel.cpp" line="51"/>
        <source>%n clicks</source>
        <translation>
            <numerusform>%n 次點擊</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/GuidePanel.cpp" line="57"/>
        <source>%n steps</source>
        <translation>
            <numerusform>%n 個步驟</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::GuideShotView</name>
    <message>
        <location filename="../studio/sheets/GuideShotView.cpp" line="21"/>
        <location filename="../studio/sheets/GuideShotView.cpp" line="27"/>
        <source>Loading screenshot</source>
        <translation>正在載入截圖</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideShotView.cpp" line="68"/>
        <source>Loading screenshot…</source>
        <translation>正在載入截圖…</translation>
    </message>
</context>
<context>
    <name>vistrel::GuideStepDetail</name>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="56"/>
        <source>Select a step</source>
        <translation>選取步驟</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="79"/>
        <source>Instruction</source>
        <translation>操作說明</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="81"/>
        <source>Extra detail (optional)</source>
        <translation>補充說明（選用）</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="106"/>
        <source>Crop around the action</source>
        <translation>裁切到動作周圍</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="112"/>
        <source>Redact</source>
        <translation>遮蔽</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="116"/>
        <source>Drag over the screenshot to blur sensitive information</source>
        <translation>在截圖上拖曳以模糊敏感資訊</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="117"/>
        <source>Then drag over the screenshot to blur sensitive information</source>
        <translation>然後在截圖上拖曳以模糊敏感資訊</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="124"/>
        <source>Clear redactions</source>
        <translation>清除遮蔽</translation>
    </message>
    <message>
        <source>Remove highlight</source>
        <translation>移除醒目提示</translation>
    </message>
    <message>
        <source>Takes the outline of the control off this step's screenshot</source>
        <translation>從此步驟的截圖中移除控制項的外框</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="132"/>
        <source>Use frame at playhead</source>
        <translation>使用播放頭處的影格</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="143"/>
        <source>Jump to step</source>
        <translation>跳至步驟</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="194"/>
        <source>Step %1</source>
        <translation>步驟 %1</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="195"/>
        <source>Screenshot for step %1</source>
        <translation>步驟 %1 的截圖</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="217"/>
        <source>Edit guide</source>
        <translation>編輯指南</translation>
    </message>
</context>
<context>
    <name>vistrel::HUDController</name>
    <message>
        <location filename="../recording/hud/HUDController.cpp" line="63"/>
        <source>Look for new shots</source>
        <translation>新截圖的外觀</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDController.cpp" line="64"/>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDController.cpp" line="73"/>
        <source>The editor applies it to the shot</source>
        <translation>編輯器會將它套用到截圖</translation>
    </message>
</context>
<context>
    <name>vistrel::HUDMenus</name>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="30"/>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="31"/>
        <source>Camera off</source>
        <translation>關閉攝影機</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="40"/>
        <source>Allow camera access…</source>
        <translation>允許存取攝影機…</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="48"/>
        <source>Microphone</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="54"/>
        <source>Mute (record without narration)</source>
        <translation>靜音（錄製時不含旁白）</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="54"/>
        <source>Unmute</source>
        <translation>取消靜音</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="59"/>
        <source>Allow microphone access…</source>
        <translation>允許存取麥克風…</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="70"/>
        <source>%1 — default</source>
        <translation>%1 — 預設</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="77"/>
        <source>Built-in</source>
        <translation>內建</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="82"/>
        <source>Your presets</source>
        <translation>你的預設</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="88"/>
        <source>Manage presets…</source>
        <translation>管理預設…</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="94"/>
        <location filename="../recording/hud/HUDMenus.cpp" line="100"/>
        <source>Look for next recording</source>
        <translation>下次錄製的外觀</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="102"/>
        <source>Capture</source>
        <translation>擷取</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="104"/>
        <source>Use my last camera at launch</source>
        <translation>啟動時使用上次的攝影機</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="107"/>
        <source>Shortcuts shown on screen</source>
        <translation>在螢幕上顯示快速鍵</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="108"/>
        <source>Typing is detected, never the keys you press</source>
        <translation>只偵測正在輸入，絕不記錄你按下的按鍵</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="109"/>
        <source>Record a GIF of an area…</source>
        <translation>錄製區域 GIF…</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="111"/>
        <source>Frame rate, countdown, take limit…</source>
        <translation>影格率、倒數、單次錄製長度上限…</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="114"/>
        <source>Nilo voice commands (beta)</source>
        <translation>Nilo 語音指令（測試版）</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="119"/>
        <source>Boot sound</source>
        <translation>開機音效</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="123"/>
        <source>App</source>
        <translation>程式</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="124"/>
        <source>Updates come from the package manager</source>
        <translation>更新由套件管理員提供</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="125"/>
        <source>Report an Issue…</source>
        <translation>回報問題…</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="126"/>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
</context>
<context>
    <name>vistrel::HUDModel</name>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="229"/>
        <source>Display %1 · </source>
        <translation>螢幕 %1 · </translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="230"/>
        <source>Display %1 · %2×%3</source>
        <translation>螢幕 %1 · %2×%3</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="236"/>
        <source>Window #%1</source>
        <translation>視窗 #%1</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="240"/>
        <source>Area · %1×%2</source>
        <translation>區域 · %1×%2</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="245"/>
        <source>iPhone</source>
        <translation>iPhone</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="253"/>
        <source>Muted</source>
        <translation>靜音</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="254"/>
        <source>Microphone</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="259"/>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="260"/>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="301"/>
        <source>Storage unknown</source>
        <translation>儲存空間不明</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="305"/>
        <location filename="../recording/hud/HUDModel.cpp" line="306"/>
        <source>~%1 h left at 1080p</source>
        <translation>以 1080p 約剩 %1 小時</translation>
    </message>
</context>
<context>
    <name>vistrel::HUDPanel</name>
    <message>
        <location filename="../recording/hud/HUDPanel.cpp" line="18"/>
        <location filename="../recording/hud/HUDPanel.cpp" line="19"/>
        <source>Vistrel HUD</source>
        <translation>Vistrel HUD</translation>
    </message>
</context>
<context>
    <name>vistrel::HUDView</name>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="182"/>
        <source>target</source>
        <translation>目標</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="183"/>
        <source>shoot</source>
        <translation>拍攝</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="184"/>
        <source>timer</source>
        <translation>計時</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="185"/>
        <source>freeze</source>
        <translation>凍結</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="186"/>
        <source>video</source>
        <translation>影片</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="187"/>
        <source>area anywhere</source>
        <translation>隨處擷取區域</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="222"/>
        <source>VISTREL · HUD</source>
        <translation>VISTREL · HUD</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="238"/>
        <source>Capture text (%1)</source>
        <translation>擷取文字 (%1)</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="248"/>
        <source>Record GIF (area, up to 30 s)</source>
        <translation>錄製 GIF（區域，最長 30 秒）</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="258"/>
        <source>Settings menu</source>
        <translation>設定選單</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="263"/>
        <source>Close HUD (Esc)</source>
        <translation>關閉 HUD (Esc)</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="276"/>
        <source>source</source>
        <translation>來源</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="277"/>
        <source>start</source>
        <translation>開始</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="278"/>
        <source>notes</source>
        <translation>備註</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="279"/>
        <source>mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="280"/>
        <source>close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="281"/>
        <source>summon anywhere</source>
        <translation>隨處呼叫</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="311"/>
        <source>FAULT · %1</source>
        <translation>故障 · %1</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="315"/>
        <source>T-MINUS %1</source>
        <translation>倒數 %1</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="316"/>
        <source>ARMING</source>
        <translation>準備中</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="317"/>
        <source>LIVE</source>
        <translation>錄製中</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="318"/>
        <source>PAUSED</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="319"/>
        <source>SAVING</source>
        <translation>儲存中</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="324"/>
        <source>SCREEN ACCESS NEEDED</source>
        <translation>需要螢幕存取權</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="326"/>
        <source>PHOTO · %1</source>
        <translation>截圖 · %1</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="328"/>
        <source>AWAITING TARGET</source>
        <translation>等待目標</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="329"/>
        <source>SYS NOMINAL</source>
        <translation>系統正常</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="348"/>
        <source>Hide notes (teleprompter)</source>
        <translation>隱藏備註（提詞器）</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="348"/>
        <source>Show notes (teleprompter)</source>
        <translation>顯示備註（提詞器）</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="351"/>
        <source>MUTED</source>
        <translation>已靜音</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="352"/>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="354"/>
        <source>MIC</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="360"/>
        <source>Choose a microphone or mute. Press M to mute</source>
        <translation>選擇麥克風或靜音。按 M 靜音</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="361"/>
        <source>SYSTEM AUDIO</source>
        <translation>系統音訊</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="362"/>
        <source>Apps and alerts</source>
        <translation>應用程式和提示音</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="362"/>
        <source>Not recorded</source>
        <translation>未錄製</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="365"/>
        <location filename="../recording/hud/HUDView.cpp" line="471"/>
        <source>ON</source>
        <translation>開</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="365"/>
        <location filename="../recording/hud/HUDView.cpp" line="471"/>
        <source>OFF</source>
        <translation>關</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="366"/>
        <source>Press A to toggle</source>
        <translation>按 A 切換</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="367"/>
        <location filename="../recording/hud/HUDView.cpp" line="486"/>
        <source>LOOK</source>
        <translation>外觀</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="368"/>
        <source>Press L to choose</source>
        <translation>按 L 選擇</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="369"/>
        <source>CAMERA</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="373"/>
        <source>Press C to choose a camera or turn it off</source>
        <translation>按 C 選擇攝影機或關閉</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="375"/>
        <location filename="../recording/hud/HUDView.cpp" line="494"/>
        <source>TARGET</source>
        <translation>目標</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="376"/>
        <source>Press 2 to lock a window</source>
        <translation>按 2 鎖定視窗</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="383"/>
        <source>No window locked. Press 2 to lock a window</source>
        <translation>未鎖定視窗。按 2 鎖定視窗</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="386"/>
        <source>STORAGE</source>
        <translation>儲存空間</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="391"/>
        <source>Storage: %1 free, %2</source>
        <translation>儲存空間：可用 %1，%2</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="436"/>
        <source>SCROLL</source>
        <translation>捲動</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="437"/>
        <source>WEB</source>
        <translation>網頁</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="442"/>
        <source>Press %1</source>
        <translation>按 %1</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="472"/>
        <source>Press %1 to change</source>
        <translation>按 %1 變更</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="474"/>
        <source>TIMER</source>
        <translation>計時器</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="476"/>
        <source>POINTER</source>
        <translation>指標</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="476"/>
        <location filename="../recording/hud/HUDView.cpp" line="480"/>
        <source>Shown</source>
        <translation>顯示</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="476"/>
        <location filename="../recording/hud/HUDView.cpp" line="480"/>
        <source>Hidden</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="478"/>
        <source>FREEZE</source>
        <translation>凍結</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="478"/>
        <source>Frozen to select</source>
        <translation>凍結畫面以選取</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="478"/>
        <source>Live screen</source>
        <translation>即時畫面</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="480"/>
        <source>DESKTOP ICONS</source>
        <translation>桌面圖示</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="482"/>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="488"/>
        <source>Opens a menu. Press L</source>
        <translation>開啟選單。按 L</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="499"/>
        <source>Shot target: %1</source>
        <translation>截圖目標：%1</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="241"/>
        <source>Capture text</source>
        <translation>擷取文字</translation>
    </message>
</context>
<context>
    <name>vistrel::HeadsUpAlert</name>
    <message>
        <location filename="../studio/banners/HeadsUpAlert.cpp" line="40"/>
        <location filename="../studio/banners/HeadsUpAlert.cpp" line="41"/>
        <source>Heads up</source>
        <translation>注意</translation>
    </message>
    <message>
        <location filename="../studio/banners/HeadsUpAlert.cpp" line="46"/>
        <source>Open recording log</source>
        <translation>開啟錄製記錄</translation>
    </message>
    <message>
        <location filename="../studio/banners/HeadsUpAlert.cpp" line="47"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>vistrel::HotKeySettings</name>
    <message>
        <location filename="../settings/HotKeySettings.cpp" line="28"/>
        <source>Another app already uses this shortcut. Pick a different one.</source>
        <translation>其他應用程式已在使用此快速鍵。請選擇其他快速鍵。</translation>
    </message>
    <message>
        <location filename="../settings/HotKeySettings.cpp" line="45"/>
        <source>Restore defaults</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <location filename="../settings/HotKeySettings.cpp" line="46"/>
        <source>Restore default shortcuts</source>
        <translation>還原預設快速鍵</translation>
    </message>
    <message>
        <location filename="../settings/HotKeySettings.cpp" line="51"/>
        <source>Shortcuts work in any app. Your desktop may ask you to confirm them, and you can change them in its keyboard settings. Vistrel&apos;s own shortcuts are never shown in your videos or guides.</source>
        <translation>快速鍵在任何應用程式中都能使用。桌面可能會要求你確認，你也可以在桌面的鍵盤設定中變更。Vistrel 自己的快速鍵絕不會出現在你的影片或指南中。</translation>
    </message>
    <message>
        <location filename="../settings/HotKeySettings.cpp" line="54"/>
        <source>Shortcuts work in any app. Vistrel&apos;s own shortcuts are never shown in your videos or guides.</source>
        <translation>快速鍵在任何應用程式中都能使用。Vistrel 自己的快速鍵絕不會出現在你的影片或指南中。</translation>
    </message>
    <message>
        <location filename="../settings/HotKeySettings.cpp" line="64"/>
        <source>This desktop doesn&apos;t let apps set shortcuts of their own. To use one, add a custom shortcut in your desktop&apos;s keyboard settings and give it the command below.</source>
        <translation>此桌面不允許應用程式自行設定快速鍵。若要使用，請在桌面的鍵盤設定中新增自訂快速鍵，並指定下方的指令。</translation>
    </message>
</context>
<context>
    <name>vistrel::HubAsk</name>
    <message>
        <location filename="../hub/HubAsk.cpp" line="136"/>
        <source>Drafted a %1-line script in Notes.</source>
        <translation>已在備註中草擬 %1 行的腳本。</translation>
    </message>
    <message>
        <location filename="../hub/HubAsk.cpp" line="138"/>
        <source>Couldn&apos;t draft a script this time.</source>
        <translation>這次無法草擬腳本。</translation>
    </message>
</context>
<context>
    <name>vistrel::HubCapture</name>
    <message>
        <location filename="../hub/HubCapture.cpp" line="90"/>
        <source>This desktop shares no window list with apps, so a single window can&apos;t be recorded here. Record the display or an area instead.</source>
        <translation>此桌面不會向應用程式提供視窗清單，因此無法在此錄製單一視窗。請改為錄製螢幕或區域。</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="98"/>
        <source>No windows to record. Open the app you want to record, then try again.</source>
        <translation>沒有可錄製的視窗。請開啟你要錄製的應用程式，然後再試一次。</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="108"/>
        <source>Record a window</source>
        <translation>錄製視窗</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="121"/>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="171"/>
        <source>Recording an iPhone or iPad isn&apos;t available on this system.</source>
        <translation>此系統無法錄製 iPhone 或 iPad。</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="177"/>
        <source>Connect your iPhone or iPad with a cable, unlock it and tap Trust. It appears after a few seconds.</source>
        <translation>請用傳輸線連接你的 iPhone 或 iPad，解鎖後點一下「信任」。幾秒後就會出現。</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="188"/>
        <source>Record a device</source>
        <translation>錄製裝置</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="216"/>
        <source>Pick a window</source>
        <translation>選擇視窗</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="217"/>
        <location filename="../hub/HubCapture.cpp" line="220"/>
        <source>Chosen</source>
        <translation>已選擇</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="219"/>
        <source>Drag to pick</source>
        <translation>拖曳以選擇</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="222"/>
        <source>Not connected</source>
        <translation>未連接</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="222"/>
        <source>Connected</source>
        <translation>已連接</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="229"/>
        <source>Display</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="230"/>
        <source>Display %1</source>
        <translation>螢幕 %1</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="250"/>
        <source>Microphone off</source>
        <translation>麥克風已關閉</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="251"/>
        <source>Microphone</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="255"/>
        <source>Camera off</source>
        <translation>攝影機已關閉</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="255"/>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
</context>
<context>
    <name>vistrel::HubCaptureStrip</name>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="45"/>
        <source>Display</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="46"/>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="47"/>
        <source>Area</source>
        <translation>區域</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="48"/>
        <source>iPhone</source>
        <translation>iPhone</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="60"/>
        <source>Notes and teleprompter</source>
        <translation>備註和提詞器</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="62"/>
        <source>Record GIF</source>
        <translation>錄製 GIF</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="64"/>
        <source>Record an area for up to 30 seconds and copy it as a GIF</source>
        <translation>錄製區域最長 30 秒，並複製為 GIF</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="74"/>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="77"/>
        <source>Video records the screen</source>
        <translation>「影片」會錄製螢幕</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="78"/>
        <source>Photo</source>
        <translation>相片</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="81"/>
        <source>Photo takes shots: click a source to take it</source>
        <translation>「相片」會擷取截圖：點擊來源即可擷取</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="88"/>
        <source>Capture</source>
        <translation>擷取</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="88"/>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="285"/>
        <source>Used by the next recording</source>
        <translation>用於下一次錄製</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="113"/>
        <source>%1 (key %2)</source>
        <translation>%1（按鍵 %2）</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="114"/>
        <source>Records a display. Press again to switch displays</source>
        <translation>錄製螢幕。再按一次可切換螢幕</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="115"/>
        <source>Chooses what to record</source>
        <translation>選擇要錄製的內容</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="285"/>
        <source>Choose what to capture, then take the shot</source>
        <translation>選擇要擷取的內容，然後拍攝截圖</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="205"/>
        <source>Microphone</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="219"/>
        <source>Clean up and level voice after recording</source>
        <translation>錄製後淨化並平衡人聲</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="226"/>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="233"/>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="242"/>
        <source>System audio</source>
        <translation>系統音訊</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="243"/>
        <source>Apps and alerts</source>
        <translation>應用程式和提示音</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="301"/>
        <source>Microphone: %1</source>
        <translation>麥克風：%1</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="303"/>
        <source>Camera: %1</source>
        <translation>攝影機：%1</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="307"/>
        <source>Shown as the look&apos;s camera</source>
        <translation>以外觀的攝影機樣式顯示</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="307"/>
        <source>Off for the next take</source>
        <translation>下次錄製時關閉</translation>
    </message>
</context>
<context>
    <name>vistrel::HubDialogs</name>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="30"/>
        <location filename="../hub/window/HubDialogs.cpp" line="42"/>
        <source>Export as archive</source>
        <translation>匯出為封存檔</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="34"/>
        <source>PNG image (*.png)</source>
        <translation>PNG 圖片 (*.png)</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="35"/>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>JPEG 圖片 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="37"/>
        <source>Save a copy of the shot</source>
        <translation>儲存截圖複本</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="43"/>
        <source>Zip archives (*.zip)</source>
        <translation>Zip 封存檔 (*.zip)</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="46"/>
        <source>Import video file</source>
        <translation>匯入影片檔</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="47"/>
        <source>Videos (*.mp4 *.mov *.m4v *.mkv *.webm *.avi);;All files (*)</source>
        <translation>影片 (*.mp4 *.mov *.m4v *.mkv *.webm *.avi);;所有檔案 (*)</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="51"/>
        <source>Open project archive</source>
        <translation>開啟專案封存檔</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="52"/>
        <source>Project archives (*.%1);;Zip archives (*.zip)</source>
        <translation>專案封存檔 (*.%1);;Zip 封存檔 (*.zip)</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="55"/>
        <source>Import a look</source>
        <translation>匯入外觀</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="56"/>
        <source>Presets (*.%1)</source>
        <translation>預設 (*.%1)</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="59"/>
        <source>Export look</source>
        <translation>匯出外觀</translation>
    </message>
</context>
<context>
    <name>vistrel::HubHero</name>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="96"/>
        <source>What are we making today?</source>
        <translation>今天要做什麼？</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="102"/>
        <source>Tell Nilo, pick a project type below, or press the reactor to open the HUD and record straight away. Vistrel zooms, captions and writes the guide for you.</source>
        <translation>告訴 Nilo、從下方選擇專案類型，或按下錄製按鈕開啟 HUD 立即錄製。Vistrel 會幫你縮放、上字幕並撰寫指南。</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="124"/>
        <source>Open HUD and record</source>
        <translation>開啟 HUD 並錄製</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="131"/>
        <location filename="../hub/window/HubHero.cpp" line="359"/>
        <source>Draft a script</source>
        <translation>草擬腳本</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="156"/>
        <source>See all results</source>
        <translation>查看所有結果</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="185"/>
        <source>HUD</source>
        <translation>HUD</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="187"/>
        <source>Open the HUD and start recording</source>
        <translation>開啟 HUD 並開始錄製</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="188"/>
        <source>Open the HUD (the Hub steps out of the way)</source>
        <translation>開啟 HUD（主頁會讓開）</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="208"/>
        <source>Ask Nilo</source>
        <translation>詢問 Nilo</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="209"/>
        <source>“A 2-minute demo of the new billing page, with my camera”</source>
        <translation>「新帳單頁面的 2 分鐘示範，要有我的攝影機畫面」</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="244"/>
        <source>HUD anywhere</source>
        <translation>隨處開啟 HUD</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="245"/>
        <source>record now</source>
        <translation>立即錄製</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="246"/>
        <source>ask Nilo</source>
        <translation>詢問 Nilo</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="359"/>
        <source>Drafting…</source>
        <translation>草擬中…</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="379"/>
        <source>Nothing matches “%1”.</source>
        <translation>沒有符合「%1」的項目。</translation>
    </message>
</context>
<context>
    <name>vistrel::HubHomePage</name>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="101"/>
        <source>Manage types</source>
        <translation>管理類型</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="103"/>
        <source>Edit, duplicate or add project types</source>
        <translation>編輯、複製或新增專案類型</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="109"/>
        <source>Start a project</source>
        <translation>開始專案</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="110"/>
        <source>Each type has its own preset; press Record and go</source>
        <translation>每種類型都有自己的預設；按下錄製即可開始</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="122"/>
        <source>%1 (built-in)</source>
        <translation>%1（內建）</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="125"/>
        <source>New project type…</source>
        <translation>新增專案類型…</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="150"/>
        <location filename="../hub/window/HubHomePage.cpp" line="158"/>
        <source>New project type</source>
        <translation>新增專案類型</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="151"/>
        <source>Save capture, look and output as one</source>
        <translation>將擷取、外觀和輸出儲存為一組</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="161"/>
        <source>Save capture + look + output as one</source>
        <translation>將擷取 + 外觀 + 輸出儲存為一組</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="187"/>
        <source>Looks</source>
        <translation>外觀</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="187"/>
        <source>Background, cursor, zoom style and captions</source>
        <translation>背景、游標、縮放樣式和字幕</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="188"/>
        <source>Import a look</source>
        <translation>匯入外觀</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="208"/>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="247"/>
        <source>Nothing %1 yet.</source>
        <translation>尚無%1。</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="252"/>
        <source>Recent projects</source>
        <translation>最近的專案</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="279"/>
        <source>No shots yet. Press %1 anywhere to take one.</source>
        <translation>尚無截圖。在任何地方按 %1 即可截圖。</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="280"/>
        <source>Loading shots…</source>
        <translation>正在載入截圖…</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="282"/>
        <source>Recent shots</source>
        <translation>最近的截圖</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="290"/>
        <source>No shots yet. Take one from the Shots page.</source>
        <translation>尚無截圖。可在「截圖」頁面拍攝。</translation>
    </message>
</context>
<context>
    <name>vistrel::HubLinks</name>
    <message>
        <location filename="../hub/HubLinks.cpp" line="11"/>
        <source>Newest first</source>
        <translation>最新的在前</translation>
    </message>
    <message>
        <location filename="../hub/HubLinks.cpp" line="11"/>
        <source>Largest first</source>
        <translation>最大的在前</translation>
    </message>
</context>
<context>
    <name>vistrel::HubModel</name>
    <message>
        <location filename="../hub/HubModel.cpp" line="37"/>
        <source>Hub</source>
        <translation>主頁</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="38"/>
        <source>Projects</source>
        <translation>專案</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="39"/>
        <location filename="../hub/HubModel.cpp" line="60"/>
        <source>Shots</source>
        <translation>截圖</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="40"/>
        <source>Presets</source>
        <translation>預設集</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="41"/>
        <source>Scripts</source>
        <translation>腳本</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="42"/>
        <source>Shared links</source>
        <translation>分享的連結</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="43"/>
        <source>Team</source>
        <translation>團隊</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="44"/>
        <source>Trash</source>
        <translation>垃圾桶</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="56"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="57"/>
        <source>Videos</source>
        <translation>影片</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="58"/>
        <source>Guides</source>
        <translation>指南</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="59"/>
        <source>Clips</source>
        <translation>片段</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="61"/>
        <source>Shared</source>
        <translation>已分享</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="68"/>
        <source>Good morning</source>
        <translation>早安</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="69"/>
        <source>Good afternoon</source>
        <translation>午安</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="70"/>
        <source>Good evening</source>
        <translation>晚安</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="73"/>
        <source>%1, %2</source>
        <extracomment>Greeting, then the user&apos;s first name</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="75"/>
        <source>systems ready</source>
        <translation>系統就緒</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="75"/>
        <source>screen recording needs permission</source>
        <translation>螢幕錄製需要權限</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="79"/>
        <source>Storage unknown</source>
        <translation>儲存空間不明</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="83"/>
        <source>%1 h</source>
        <extracomment>Hours of recording, as &quot;3.5 h&quot;</extracomment>
        <translation>%1 小時</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="84"/>
        <source>%1 free of %2</source>
        <translation>可用 %1，共 %2</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="86"/>
        <source>%1 of recording left</source>
        <translation>剩餘可錄製 %1</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="226"/>
        <source>New project type</source>
        <translation>新增專案類型</translation>
    </message>
</context>
<context>
    <name>vistrel::HubNavRow</name>
    <message numerus="yes">
        <location filename="../hub/window/HubSidebar.cpp" line="92"/>
        <source>%n items</source>
        <translation>
            <numerusform>%n 個項目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::HubSearchResults</name>
    <message>
        <location filename="../hub/window/HubSearchResults.cpp" line="47"/>
        <source>Matching projects</source>
        <translation>符合的專案</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSearchResults.cpp" line="39"/>
        <source>Projects</source>
        <translation>專案</translation>
    </message>
    <message numerus="yes">
        <location filename="../hub/window/HubSearchResults.cpp" line="191"/>
        <source>%n found</source>
        <translation>
            <numerusform>找到 %n 個</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../hub/window/HubSearchResults.cpp" line="193"/>
        <source>No projects match “%1”.</source>
        <translation>沒有符合「%1」的專案。</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSearchResults.cpp" line="208"/>
        <source>Scripts</source>
        <translation>腳本</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSearchResults.cpp" line="222"/>
        <source>Recording scripts</source>
        <translation>錄製腳本</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSearchResults.cpp" line="244"/>
        <source>Looks</source>
        <translation>外觀</translation>
    </message>
</context>
<context>
    <name>vistrel::HubSidebar</name>
    <message>
        <location filename="../hub/window/HubSidebar.cpp" line="236"/>
        <source>Team · %1</source>
        <translation>團隊 · %1</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSidebar.cpp" line="165"/>
        <source>Sections</source>
        <translation>區段</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSidebar.cpp" line="172"/>
        <source>Vistrel Hub</source>
        <translation>Vistrel 主頁</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSidebar.cpp" line="177"/>
        <source>HUB</source>
        <translation>主頁</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSidebar.cpp" line="206"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSidebar.cpp" line="236"/>
        <source>%1 percent of the disk used</source>
        <translation>已使用 %1% 的磁碟空間</translation>
    </message>
</context>
<context>
    <name>vistrel::HubView</name>
    <message>
        <location filename="../hub/window/HubView.cpp" line="188"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../hub/window/HubView.cpp" line="234"/>
        <source>Search shots, recordings and what&apos;s in them</source>
        <translation>搜尋截圖、錄影及其中的內容</translation>
    </message>
    <message>
        <location filename="../hub/window/HubView.cpp" line="234"/>
        <source>Search projects</source>
        <translation>搜尋專案</translation>
    </message>
    <message>
        <location filename="../hub/window/HubView.cpp" line="258"/>
        <source>Import video</source>
        <translation>匯入影片</translation>
    </message>
    <message>
        <location filename="../hub/window/HubView.cpp" line="260"/>
        <source>Bring in a video file or a .%1</source>
        <translation>匯入影片檔或 .%1 檔</translation>
    </message>
    <message>
        <location filename="../hub/window/HubView.cpp" line="263"/>
        <source>Import video file…</source>
        <translation>匯入影片檔…</translation>
    </message>
    <message>
        <location filename="../hub/window/HubView.cpp" line="264"/>
        <source>Open project archive…</source>
        <translation>開啟專案封存檔…</translation>
    </message>
    <message>
        <location filename="../hub/window/HubView.cpp" line="269"/>
        <source>New recording</source>
        <translation>新錄製</translation>
    </message>
    <message>
        <location filename="../hub/window/HubView.cpp" line="271"/>
        <source>Open the HUD to record (Ctrl+N)</source>
        <translation>開啟 HUD 以錄製 (Ctrl+N)</translation>
    </message>
</context>
<context>
    <name>vistrel::JobManager</name>
    <message>
        <location filename="../editor/jobs/JobManager.cpp" line="44"/>
        <source>Wait for “%1” to finish, or cancel it first.</source>
        <translation>請等待「%1」完成，或先取消它。</translation>
    </message>
    <message>
        <location filename="../editor/jobs/JobManager.cpp" line="142"/>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
</context>
<context>
    <name>vistrel::JoinCard</name>
    <message>
        <location filename="../studio/tools/JoinCard.cpp" line="22"/>
        <source>Add another recording or a video file before or after this one. Its edits come along, and one Undo takes it out again.</source>
        <translation>在此錄影之前或之後加入另一段錄影或影片檔。其編輯會一併帶入，復原一次即可移除。</translation>
    </message>
    <message>
        <location filename="../studio/tools/JoinCard.cpp" line="27"/>
        <source>Add recording…</source>
        <translation>加入錄影…</translation>
    </message>
    <message>
        <location filename="../studio/tools/JoinCard.cpp" line="34"/>
        <source>Join recordings</source>
        <translation>合併錄影</translation>
    </message>
    <message>
        <location filename="../studio/tools/JoinCard.cpp" line="55"/>
        <source>Cut</source>
        <translation>硬切</translation>
    </message>
    <message>
        <location filename="../studio/tools/JoinCard.cpp" line="55"/>
        <source>Fade</source>
        <translation>淡化</translation>
    </message>
    <message>
        <location filename="../studio/tools/JoinCard.cpp" line="58"/>
        <source>Transition</source>
        <translation>轉場</translation>
    </message>
    <message>
        <location filename="../studio/tools/JoinCard.cpp" line="59"/>
        <source>Join at %1</source>
        <translation>在 %1 處接合</translation>
    </message>
    <message>
        <location filename="../studio/tools/JoinCard.cpp" line="62"/>
        <source>Jump to where the recordings meet</source>
        <translation>跳至兩段錄影的接合處</translation>
    </message>
</context>
<context>
    <name>vistrel::KeyboardShortcutsSheet</name>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="108"/>
        <source>Playback</source>
        <translation>播放</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="109"/>
        <source>Play / pause</source>
        <translation>播放 / 暫停</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="109"/>
        <source>Back 5 seconds</source>
        <translation>倒轉 5 秒</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="109"/>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="110"/>
        <source>Forward 5 seconds</source>
        <translation>快轉 5 秒</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="111"/>
        <source>One frame back / forward</source>
        <translation>上一格 / 下一格</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="111"/>
        <source>Left or right arrow</source>
        <translation>向左或向右鍵</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="112"/>
        <source>5 seconds back / forward</source>
        <translation>倒轉 / 快轉 5 秒</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="112"/>
        <source>Shift left or right arrow</source>
        <translation>Shift 加向左或向右鍵</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="113"/>
        <source>Editing</source>
        <translation>編輯</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="114"/>
        <source>Split the clip at the playhead</source>
        <translation>在播放頭處分割片段</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="114"/>
        <source>Save the frame as a shot</source>
        <translation>將影格儲存為截圖</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="115"/>
        <source>Delete the selected range or item</source>
        <translation>刪除選取的範圍或項目</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="115"/>
        <source>Delete</source>
        <translation>Delete 鍵</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="115"/>
        <source>Zoom here</source>
        <translation>在此縮放</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="116"/>
        <source>Add a zoom on the Zoom lane</source>
        <translation>在縮放軌上加入縮放</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="116"/>
        <source>Double-click</source>
        <translation>按兩下</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="117"/>
        <source>Undo / redo</source>
        <translation>復原 / 重做</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="117"/>
        <source>Control Z, or Shift Control Z</source>
        <translation>Control Z，或 Shift Control Z</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="118"/>
        <source>Overlays on the video</source>
        <translation>影片上的疊加層</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="119"/>
        <source>Move; drag a handle to resize</source>
        <translation>移動；拖曳控點可調整大小</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="119"/>
        <source>Drag</source>
        <translation>拖曳</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="120"/>
        <source>Nudge the overlay you clicked (Shift = 10×)</source>
        <translation>微調你點擊的疊加層（Shift = 10 倍）</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="120"/>
        <source>Arrow keys</source>
        <translation>方向鍵</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="121"/>
        <source>Turn off snapping</source>
        <translation>關閉貼齊</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="121"/>
        <source>Control while dragging</source>
        <translation>拖曳時按住 Control</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="121"/>
        <source>Ctrl while dragging</source>
        <translation>拖曳時按 Ctrl</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="122"/>
        <source>Nilo</source>
        <translation>Nilo</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="123"/>
        <source>Ask Nilo</source>
        <translation>詢問 Nilo</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="123"/>
        <source>Control K</source>
        <translation>Ctrl + K</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="123"/>
        <source>Send your request</source>
        <translation>送出你的要求</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="124"/>
        <source>Apply the plan that&apos;s previewed</source>
        <translation>套用預覽中的計畫</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="124"/>
        <source>Control Return</source>
        <translation>Ctrl + Enter</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="125"/>
        <source>Project</source>
        <translation>專案</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="126"/>
        <source>Save now</source>
        <translation>立即儲存</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="126"/>
        <source>Control S</source>
        <translation>Ctrl + S</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="126"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="126"/>
        <source>Control E</source>
        <translation>Ctrl + E</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="127"/>
        <source>Export all versions</source>
        <translation>匯出所有版本</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="127"/>
        <source>Shift Control E</source>
        <translation>Shift + Ctrl + E</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="128"/>
        <source>Back to the Hub</source>
        <translation>回到主頁</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="128"/>
        <source>Control L</source>
        <translation>Ctrl + L</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="129"/>
        <source>Show these shortcuts</source>
        <translation>顯示這些快速鍵</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="129"/>
        <source>Control slash</source>
        <translation>Control 斜線</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="130"/>
        <source>Close a sheet, finish cropping or cancel renaming</source>
        <translation>關閉面板、完成裁切或取消重新命名</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="130"/>
        <source>Escape</source>
        <translation>Esc 鍵</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="136"/>
        <source>Anywhere on your computer (change them in Settings)</source>
        <translation>在電腦上任何地方（可在設定中變更）</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="147"/>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="149"/>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="156"/>
        <source>Keyboard shortcuts</source>
        <translation>鍵盤快速鍵</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="195"/>
        <source>Single-key shortcuts don&apos;t fire while you&apos;re typing in a text field.</source>
        <translation>在文字欄位中輸入時，單鍵快速鍵不會觸發。</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="198"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>vistrel::KeysPanel</name>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="37"/>
        <source>Show shortcuts</source>
        <translation>顯示快速鍵</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="39"/>
        <source>Keys</source>
        <translation>按鍵</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="45"/>
        <source>Shortcut style</source>
        <translation>快速鍵樣式</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="48"/>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="49"/>
        <source>Shortcut position</source>
        <translation>快速鍵位置</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="52"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="56"/>
        <source>Brand uses your first brand colour (Brand tool), violet until you set one.</source>
        <translation>「品牌」使用你的第一個品牌色彩（品牌工具），設定前為紫色。</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="58"/>
        <source>Style</source>
        <translation>樣式</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="67"/>
        <source>Only shortcuts like Ctrl+S are shown. Ordinary typing never appears on the video.</source>
        <translation>只會顯示 Ctrl+S 之類的快速鍵。一般輸入的文字絕不會出現在影片上。</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="71"/>
        <source>Change look</source>
        <translation>變更外觀</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="98"/>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="106"/>
        <source>Example shortcut</source>
        <translation>快速鍵範例</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="106"/>
        <source>First shortcut: %1</source>
        <translation>第一個快速鍵：%1</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="113"/>
        <source>No shortcuts were pressed in this take.</source>
        <translation>這次錄製中沒有按下任何快速鍵。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/KeysPanel.cpp" line="114"/>
        <source>%n shortcuts in this take appear on the video as you press them.</source>
        <translation>
            <numerusform>這次錄製中的 %n 個快速鍵會在你按下時顯示在影片上。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::LabelPlacement</name>
    <message>
        <location filename="../studio/tools/LabelPlacement.cpp" line="38"/>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <location filename="../studio/tools/LabelPlacement.cpp" line="38"/>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <location filename="../studio/tools/LabelPlacement.cpp" line="38"/>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <location filename="../studio/tools/LabelPlacement.cpp" line="79"/>
        <source>Label size</source>
        <translation>標籤大小</translation>
    </message>
    <message>
        <location filename="../studio/tools/LabelPlacement.cpp" line="83"/>
        <source>Place label</source>
        <translation>放置標籤</translation>
    </message>
    <message>
        <location filename="../studio/tools/LabelPlacement.cpp" line="87"/>
        <source>Move label</source>
        <translation>移動標籤</translation>
    </message>
</context>
<context>
    <name>vistrel::LabelPlacementEditor</name>
    <message>
        <location filename="../studio/tools/LabelPlacementEditor.cpp" line="39"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location filename="../studio/tools/LabelPlacementEditor.cpp" line="41"/>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <location filename="../studio/tools/LabelPlacementEditor.cpp" line="50"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../studio/tools/LabelPlacementEditor.cpp" line="52"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>vistrel::LanguageModel</name>
    <message>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="34"/>
        <source>No model server answers at %1.</source>
        <translation>%1 沒有模型伺服器回應。</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="35"/>
        <source>The model server at %1 didn&apos;t answer in time.</source>
        <translation>%1 的模型伺服器未及時回應。</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="37"/>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="42"/>
        <source>The model server&apos;s list of models wasn&apos;t understood.</source>
        <translation>無法理解模型伺服器的模型清單。</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="40"/>
        <source>The model server answered with error %1.</source>
        <translation>模型伺服器回傳錯誤 %1。</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="43"/>
        <source>The model server has no models yet.</source>
        <translation>模型伺服器還沒有模型。</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="111"/>
        <source>Requests to this address need your confirmation in Settings › Assistant.</source>
        <translation>向此位址傳送要求需要先在「設定 › 助理」中確認。</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="140"/>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="141"/>
        <source>its answer was too long</source>
        <translation>它的回答太長</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="146"/>
        <source>the server answered with error %1</source>
        <translation>伺服器回傳錯誤 %1</translation>
    </message>
</context>
<context>
    <name>vistrel::LanguageSettings</name>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="24"/>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="26"/>
        <location filename="../settings/LanguageSettings.cpp" line="29"/>
        <source>App language</source>
        <translation>應用程式語言</translation>
    </message>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="30"/>
        <source>Same as this computer</source>
        <translation>與這部電腦相同</translation>
    </message>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="39"/>
        <source>Vistrel follows this computer&apos;s language unless you pick one here. Changing it needs a quick relaunch.</source>
        <translation>除非你在此選擇語言，否則 Vistrel 會跟隨這部電腦的語言。變更後需要快速重新啟動。</translation>
    </message>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="59"/>
        <source>Relaunch Vistrel to change the language?</source>
        <translation>要重新啟動 Vistrel 以變更語言嗎？</translation>
    </message>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="62"/>
        <source>Relaunch Now</source>
        <translation>立即重新啟動</translation>
    </message>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="64"/>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="74"/>
        <source>Your edits are already saved. Vistrel reopens in the new language.</source>
        <translation>你的編輯已儲存。Vistrel 將以新語言重新開啟。</translation>
    </message>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="75"/>
        <source>Finish the recording first. The new language is used the next time Vistrel opens.</source>
        <translation>請先完成錄製。下次開啟 Vistrel 時會使用新語言。</translation>
    </message>
</context>
<context>
    <name>vistrel::LayoutAddButton</name>
    <message>
        <location filename="../studio/tools/LayoutAddButton.cpp" line="29"/>
        <source>Add “%1” for 5 s at the playhead</source>
        <translation>在播放頭處加入 5 秒的「%1」</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutAddButton.cpp" line="30"/>
        <source>Add %1 at the playhead</source>
        <translation>在播放頭處加入%1</translation>
    </message>
</context>
<context>
    <name>vistrel::LayoutPanel</name>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="54"/>
        <location filename="../studio/tools/LayoutPanel.cpp" line="77"/>
        <source>Layout</source>
        <translation>版面</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="56"/>
        <source>This recording has no camera, so the screen fills the frame. Record with a camera to use these layouts.</source>
        <translation>此錄影沒有攝影機，因此螢幕會填滿畫框。請以攝影機錄製才能使用這些版面。</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="59"/>
        <source>Whole video</source>
        <translation>整部影片</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="61"/>
        <source>Change layout from the playhead</source>
        <translation>從播放頭處變更版面</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="63"/>
        <source>Templates</source>
        <translation>範本</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="82"/>
        <source>Camera on top</source>
        <translation>攝影機在上</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="82"/>
        <source>Camera left</source>
        <translation>攝影機在左</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="83"/>
        <source>Camera at bottom</source>
        <translation>攝影機在下</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="83"/>
        <source>Camera right</source>
        <translation>攝影機在右</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="84"/>
        <source>Camera side</source>
        <translation>攝影機在側邊</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="96"/>
        <source>Camera share</source>
        <translation>攝影機分享</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="99"/>
        <source>Used everywhere except where the Layout lane says otherwise.</source>
        <translation>除版面軌另有指定外，全片皆使用。</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="143"/>
        <source>Apply “%1”</source>
        <translation>套用「%1」</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="150"/>
        <source>A template sets the format, layout and camera together and clears the Layout lane.</source>
        <translation>範本會同時設定格式、版面和攝影機，並清空版面軌。</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="156"/>
        <source>Change look</source>
        <translation>變更外觀</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="161"/>
        <source>from %1</source>
        <translation>從 %1 起</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="162"/>
        <source>From the playhead, %1</source>
        <translation>從播放頭處起，%1</translation>
    </message>
</context>
<context>
    <name>vistrel::LayoutSelectionBody</name>
    <message>
        <location filename="../studio/tools/LayoutSelectionBody.cpp" line="25"/>
        <source>Edit layout</source>
        <translation>編輯版面</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutSelectionBody.cpp" line="42"/>
        <source>Layout</source>
        <translation>版面</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutSelectionBody.cpp" line="44"/>
        <source>Transition</source>
        <translation>轉場</translation>
    </message>
</context>
<context>
    <name>vistrel::LibraryActions</name>
    <message>
        <source>Couldn&apos;t change “%1”: its open editor couldn&apos;t save it.</source>
        <translation>無法變更「%1」：開啟它的編輯器無法儲存。</translation>
    </message>
    <message>
        <location filename="../hub/LibraryActions.cpp" line="55"/>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <location filename="../hub/LibraryActions.cpp" line="59"/>
        <source>Tags</source>
        <translation>標籤</translation>
    </message>
    <message>
        <location filename="../hub/LibraryActions.cpp" line="80"/>
        <source>Couldn&apos;t change “%1”: %2</source>
        <translation>無法變更「%1」：%2</translation>
    </message>
    <message>
        <location filename="../hub/LibraryActions.cpp" line="94"/>
        <source>%1 copy</source>
        <comment>Name of a duplicated project</comment>
        <translation>%1 複本</translation>
    </message>
    <message>
        <location filename="../hub/LibraryActions.cpp" line="101"/>
        <source>Couldn&apos;t duplicate “%1”: %2</source>
        <translation>無法複製「%1」：%2</translation>
    </message>
    <message>
        <location filename="../hub/LibraryActions.cpp" line="110"/>
        <source>Couldn&apos;t move it to the Trash: %1</source>
        <translation>無法移到垃圾桶：%1</translation>
    </message>
    <message>
        <location filename="../hub/LibraryActions.cpp" line="120"/>
        <source>Couldn&apos;t put it back: %1</source>
        <translation>無法放回原處：%1</translation>
    </message>
    <message>
        <location filename="../hub/LibraryActions.cpp" line="140"/>
        <source>Couldn&apos;t import: %1</source>
        <translation>無法匯入：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::LibraryEmptyView</name>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="105"/>
        <source>Record your first take</source>
        <translation>開始你的第一次錄製</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="109"/>
        <source>Vistrel zooms into every click automatically, then turns the same recording
into a polished video, a step-by-step guide and captions.</source>
        <translation>Vistrel 會自動放大每次點擊，並將同一段錄影
製作成精緻的影片、逐步指南和字幕。</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="112"/>
        <source>Record screen</source>
        <translation>錄製螢幕</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="119"/>
        <source>or press %1 anywhere</source>
        <translation>或在任何地方按 %1</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="120"/>
        <source>Explore a sample project</source>
        <translation>探索範例專案</translation>
    </message>
</context>
<context>
    <name>vistrel::LibraryTexts</name>
    <message>
        <location filename="../hub/LibraryTexts.cpp" line="41"/>
        <source>Recovered</source>
        <translation>已復原</translation>
    </message>
    <message>
        <location filename="../hub/LibraryTexts.cpp" line="43"/>
        <source>Ready · guide</source>
        <translation>就緒 · 指南</translation>
    </message>
    <message>
        <location filename="../hub/LibraryTexts.cpp" line="44"/>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <location filename="../hub/LibraryTexts.cpp" line="61"/>
        <source>Duration %1</source>
        <translation>長度 %1</translation>
    </message>
    <message>
        <location filename="../hub/LibraryTexts.cpp" line="63"/>
        <source>%n steps</source>
        <translation>%n 個步驟</translation>
    </message>
    <message>
        <location filename="../hub/LibraryTexts.cpp" line="64"/>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message>
        <location filename="../hub/LibraryTexts.cpp" line="65"/>
        <source>Tags: %1</source>
        <translation>標籤：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::LibraryUnavailableView</name>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="134"/>
        <source>Library folder unavailable</source>
        <translation>無法使用媒體庫資料夾</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="144"/>
        <source>If it&apos;s on an external drive, connect the drive and try again.</source>
        <translation>如果它位於外接磁碟，請連接磁碟後再試一次。</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="148"/>
        <source>Try again</source>
        <translation>再試一次</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="152"/>
        <source>Use the default folder</source>
        <translation>使用預設資料夾</translation>
    </message>
</context>
<context>
    <name>vistrel::LoadErrorView</name>
    <message>
        <location filename="../studio/banners/LoadErrorView.cpp" line="20"/>
        <source>Show in File Manager</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <location filename="../studio/banners/LoadErrorView.cpp" line="21"/>
        <source>Try again</source>
        <translation>再試一次</translation>
    </message>
    <message>
        <location filename="../studio/banners/LoadErrorView.cpp" line="22"/>
        <source>Restore previous version</source>
        <translation>還原上一個版本</translation>
    </message>
    <message>
        <location filename="../studio/banners/LoadErrorView.cpp" line="30"/>
        <source>Couldn&apos;t open this project</source>
        <translation>無法開啟此專案</translation>
    </message>
    <message>
        <location filename="../studio/banners/LoadErrorView.cpp" line="37"/>
        <source>Vistrel won&apos;t change anything in this project folder until it can be read.</source>
        <translation>在能夠讀取此專案資料夾之前，Vistrel 不會變更其中任何內容。</translation>
    </message>
    <message>
        <location filename="../studio/banners/LoadErrorView.cpp" line="53"/>
        <source>Puts back project.json.bak, the version saved before the last change. The damaged file is kept.</source>
        <translation>放回 project.json.bak，也就是上次變更前儲存的版本。損毀的檔案會保留。</translation>
    </message>
</context>
<context>
    <name>vistrel::LoadFailureText</name>
    <message>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="44"/>
        <source>the name %1 wasn&apos;t found. Check the address.</source>
        <translation>找不到名稱 %1。請檢查網址。</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="53"/>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="64"/>
        <source>the server at %1 refused the connection.</source>
        <translation>%1 的伺服器拒絕了連線。</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="54"/>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="66"/>
        <source>the server at %1 didn&apos;t answer in time.</source>
        <translation>%1 的伺服器未及時回應。</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="55"/>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="78"/>
        <source>couldn&apos;t connect to %1.</source>
        <translation>無法連線到 %1。</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="60"/>
        <source>the security certificate of %1 isn&apos;t valid.</source>
        <translation>%1 的安全性憑證無效。</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="68"/>
        <source>web pages can&apos;t be opened on port %1 (%2).</source>
        <translation>無法在連接埠 %1 上開啟網頁（%2）。</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="81"/>
        <source>error %1</source>
        <translation>錯誤 %1</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="82"/>
        <source>%1 couldn&apos;t be opened (%2).</source>
        <translation>無法開啟 %1（%2）。</translation>
    </message>
</context>
<context>
    <name>vistrel::LookCard</name>
    <message>
        <location filename="../hub/window/LookCard.cpp" line="35"/>
        <source>%1 look, default</source>
        <translation>%1 外觀，預設</translation>
    </message>
    <message>
        <location filename="../hub/window/LookCard.cpp" line="35"/>
        <source>%1 look</source>
        <translation>%1 外觀</translation>
    </message>
    <message>
        <location filename="../hub/window/LookCard.cpp" line="61"/>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <location filename="../hub/window/LookCard.cpp" line="65"/>
        <source>Default for new projects</source>
        <translation>新專案的預設外觀</translation>
    </message>
    <message>
        <location filename="../hub/window/LookCard.cpp" line="76"/>
        <location filename="../hub/window/LookCard.cpp" line="87"/>
        <source>Use for all new recordings</source>
        <translation>用於之後的所有錄製</translation>
    </message>
    <message>
        <location filename="../hub/window/LookCard.cpp" line="77"/>
        <location filename="../hub/window/LookCard.cpp" line="89"/>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../hub/window/LookCard.cpp" line="78"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <location filename="../hub/window/LookCard.cpp" line="90"/>
        <source>Export…</source>
        <translation>匯出…</translation>
    </message>
    <message>
        <location filename="../hub/window/LookCard.cpp" line="96"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>vistrel::MicBars</name>
    <message>
        <location filename="../hub/window/MicBars.cpp" line="15"/>
        <source>Microphone level</source>
        <translation>麥克風音量</translation>
    </message>
    <message>
        <location filename="../hub/window/MicBars.cpp" line="33"/>
        <source>%1 percent</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>vistrel::MicMeter</name>
    <message>
        <location filename="../recording/panel/MicMeter.cpp" line="58"/>
        <source>Hearing you</source>
        <translation>聽得到你</translation>
    </message>
    <message>
        <location filename="../recording/panel/MicMeter.cpp" line="58"/>
        <source>Speak to test</source>
        <translation>說話以測試</translation>
    </message>
    <message>
        <location filename="../recording/panel/MicMeter.cpp" line="62"/>
        <location filename="../recording/panel/MicMeter.cpp" line="63"/>
        <source>Live microphone level</source>
        <translation>即時麥克風音量</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloAlwaysRun</name>
    <message>
        <location filename="../studio/assistant/NiloAlwaysRun.cpp" line="68"/>
        <source>Always do: %1. Applied without a preview, as you asked; one Undo reverses it.</source>
        <translation>一律執行：%1。已依你的要求直接套用，未先預覽；復原一次即可還原。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAlwaysRun.cpp" line="75"/>
        <source>Always do: %1</source>
        <translation>一律執行：%1</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAlwaysRun.cpp" line="75"/>
        <source>Always do: nothing to change in this take.</source>
        <translation>一律執行：這次錄製沒有需要變更的地方。</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloAlwaysSettings</name>
    <message>
        <location filename="../settings/NiloAlwaysSettings.cpp" line="31"/>
        <source>Nilo</source>
        <translation>Nilo</translation>
    </message>
    <message>
        <location filename="../settings/NiloAlwaysSettings.cpp" line="33"/>
        <source>Tick “Always do this after recording” on a Nilo plan to have it applied by itself after every take. It shows in the Nilo history with Undo.</source>
        <translation>在 Nilo 計畫上勾選「每次錄製後都執行」，它就會在每次錄製後自動套用，並顯示在 Nilo 記錄中，可復原。</translation>
    </message>
    <message>
        <location filename="../settings/NiloAlwaysSettings.cpp" line="100"/>
        <source>Forget this rule</source>
        <translation>忘記此規則</translation>
    </message>
    <message>
        <location filename="../settings/NiloAlwaysSettings.cpp" line="101"/>
        <source>Remove “%1”</source>
        <translation>移除「%1」</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloAssistant</name>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="109"/>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="234"/>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="354"/>
        <source>Cancelled. Nothing changed.</source>
        <translation>已取消，未做任何變更。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="115"/>
        <source>Undid the last change.</source>
        <translation>已復原上一次變更。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="115"/>
        <source>There&apos;s nothing to undo.</source>
        <translation>沒有可復原的項目。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="123"/>
        <source>Nilo is still working on the last request.</source>
        <translation>Nilo 仍在處理上一個要求。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="126"/>
        <source>Replaced by your next request. Nothing changed.</source>
        <translation>已由你的下一個要求取代，未做任何變更。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="212"/>
        <source>Opened the voiceover script.</source>
        <translation>已開啟配音腳本。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="212"/>
        <source>Opened short clips.</source>
        <translation>已開啟短片段。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="234"/>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="235"/>
        <source>%1 Nothing changed.</source>
        <translation>%1 未做任何變更。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="256"/>
        <source>Nothing to change.</source>
        <translation>沒有需要變更的地方。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="295"/>
        <source>Stopped. Nothing changed.</source>
        <translation>已停止，未做任何變更。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="306"/>
        <source>Nothing changed.</source>
        <translation>未做任何變更。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="314"/>
        <source>The project changed since this preview, so I updated it. Check it, then Apply again.</source>
        <translation>自此預覽後專案已變更，因此我更新了預覽。請檢查後再按一次「套用」。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="330"/>
        <source>Done. I&apos;ll do this after every recording too (turn it off in Settings › General).</source>
        <translation>完成。之後每次錄製我也會這樣做（可在「設定 › 一般」中關閉）。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="331"/>
        <source>Applied. One Undo reverses it. I&apos;ll do this after every recording too (turn it off in Settings › General).</source>
        <translation>已套用，復原一次即可還原。之後每次錄製我也會這樣做（可在「設定 › 一般」中關閉）。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="334"/>
        <source>Done.</source>
        <translation>完成。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="334"/>
        <source>Applied. One Undo reverses it.</source>
        <translation>已套用，復原一次即可還原。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="346"/>
        <source>Tell me what to change.</source>
        <translation>告訴我要修改什麼。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="383"/>
        <source>Closed. Nothing changed.</source>
        <translation>已關閉，未做任何變更。</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloDictation</name>
    <message>
        <location filename="../studio/assistant/NiloDictation.cpp" line="47"/>
        <source>Dictation in %1 isn&apos;t available on this computer; it understands English only. Type your request instead.</source>
        <translation>這部電腦無法使用%1聽寫；它只懂英文。請改為輸入你的要求。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloDictation.cpp" line="50"/>
        <source>On-device dictation isn&apos;t available on this computer. Install the English speech model (pocketsphinx-en-us).</source>
        <translation>這部電腦無法使用裝置上的聽寫。請安裝英文語音模型 (pocketsphinx-en-us)。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloDictation.cpp" line="54"/>
        <source>No microphone is available.</source>
        <translation>沒有可用的麥克風。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloDictation.cpp" line="59"/>
        <source>The microphone couldn&apos;t start: %1</source>
        <translation>無法啟動麥克風：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloEntryView</name>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="31"/>
        <source>You: %1</source>
        <translation>你：%1</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="99"/>
        <source>Nilo&apos;s built-in rules</source>
        <translation>Nilo 的內建規則</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="100"/>
        <source>a language model</source>
        <translation>語言模型</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="101"/>
        <source>Planned by %1 on %2</source>
        <translation>由 %2 上的%1規劃</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="102"/>
        <source>Planned by %1 on this computer</source>
        <translation>由這部電腦上的%1規劃</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="111"/>
        <source>Plan</source>
        <translation>計畫</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/assistant/NiloEntryView.cpp" line="111"/>
        <source>%n steps</source>
        <translation>
            <numerusform>%n 個步驟</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="113"/>
        <source>Done after recording</source>
        <translation>錄製後已完成</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="113"/>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="137"/>
        <source>Done</source>
        <translation>已完成</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="114"/>
        <source>Couldn&apos;t do that</source>
        <translation>無法執行</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="115"/>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="124"/>
        <source>Undone</source>
        <translation>已復原</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="116"/>
        <source>Not applied</source>
        <translation>未套用</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="128"/>
        <source>Skipped</source>
        <translation>已略過</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="129"/>
        <source>Waiting</source>
        <translation>等候中</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="132"/>
        <source>Will run</source>
        <translation>將執行</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="133"/>
        <source>Couldn&apos;t do this step</source>
        <translation>無法執行此步驟</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="134"/>
        <source>Nothing to change</source>
        <translation>沒有需要變更的地方</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="137"/>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="170"/>
        <source>Always do</source>
        <translation>一律執行</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="171"/>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="179"/>
        <source>Planner: %1</source>
        <translation>規劃者：%1</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="181"/>
        <source>The model could use only Nilo&apos;s tools</source>
        <translation>模型只能使用 Nilo 的工具</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="182"/>
        <source>Planned by Nilo&apos;s built-in rules, on this computer</source>
        <translation>由 Nilo 的內建規則在這部電腦上規劃</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="187"/>
        <source>Making a plan…</source>
        <translation>正在擬定計畫…</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="231"/>
        <source>Always do this after recording</source>
        <translation>每次錄製後都執行</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="240"/>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="242"/>
        <source>Make these changes (Ctrl+Return). One Undo reverses them.</source>
        <translation>進行這些變更 (Ctrl+Return)。復原一次即可還原。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="246"/>
        <source>Adjust</source>
        <translation>調整</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="248"/>
        <source>Put the request back in the field to change it</source>
        <translation>將要求放回輸入欄以修改</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="249"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="251"/>
        <source>Throw the preview away; nothing changes</source>
        <translation>捨棄預覽；不做任何變更</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="261"/>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="263"/>
        <source>Undo everything this request changed</source>
        <translation>復原此要求所做的所有變更</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="271"/>
        <source>Undone.</source>
        <translation>已復原。</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloMicButton</name>
    <message>
        <location filename="../studio/assistant/NiloMicButton.cpp" line="31"/>
        <source>Stop listening</source>
        <translation>停止聆聽</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloMicButton.cpp" line="31"/>
        <source>Speak your request</source>
        <translation>說出你的要求</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloMicButton.cpp" line="33"/>
        <source>Listening</source>
        <translation>聆聽中</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloMicButton.cpp" line="34"/>
        <source>Speak your request (on this computer, in English)</source>
        <translation>說出你的要求（在這部電腦上，使用英文）</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloModelPlanner</name>
    <message>
        <location filename="../studio/assistant/NiloModelPlanner.cpp" line="58"/>
        <source>The on-device model isn&apos;t available, so I used the built-in planner.</source>
        <translation>無法使用裝置上的模型，因此我改用內建規劃器。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloModelPlanner.cpp" line="60"/>
        <source>The on-device model took too long, so I used the built-in planner.</source>
        <translation>裝置上的模型花費太久，因此我改用內建規劃器。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloModelPlanner.cpp" line="62"/>
        <location filename="../studio/assistant/NiloModelPlanner.cpp" line="67"/>
        <source>The on-device model couldn&apos;t plan this (%1), so I used the built-in planner.</source>
        <translation>裝置上的模型無法規劃此要求（%1），因此我改用內建規劃器。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloModelPlanner.cpp" line="68"/>
        <source>its answer wasn&apos;t a plan</source>
        <translation>它的回答不是計畫</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloModelPlanner.cpp" line="71"/>
        <source>The on-device model had no plan, so I used the built-in planner.</source>
        <translation>裝置上的模型沒有計畫，因此我改用內建規劃器。</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloQuickRequests</name>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="27"/>
        <source>Cut pauses and fillers</source>
        <translation>剪掉停頓和贅字</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="29"/>
        <source>Trim start and end</source>
        <translation>修剪開頭和結尾</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="31"/>
        <source>Rebuild zooms</source>
        <translation>重建縮放</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="33"/>
        <source>Make it vertical</source>
        <translation>改成直式</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="35"/>
        <source>Transcribe again</source>
        <translation>重新轉錄</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="35"/>
        <source>Transcribe</source>
        <translation>轉錄</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="37"/>
        <source>Captions off</source>
        <translation>關閉字幕</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="37"/>
        <source>Captions on</source>
        <translation>開啟字幕</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="39"/>
        <source>Blur anything private</source>
        <translation>模糊所有隱私內容</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="41"/>
        <source>Polish this video</source>
        <translation>潤飾這部影片</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="43"/>
        <source>Short clips</source>
        <translation>短片段</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="45"/>
        <source>AI voiceover</source>
        <translation>AI 配音</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="46"/>
        <source>Write title and scenes</source>
        <translation>撰寫標題和場景</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="48"/>
        <source>Polish the guide wording</source>
        <translation>潤飾指南文字</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="63"/>
        <source>%n zooms on your clicks</source>
        <translation>%n 個點擊縮放</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="64"/>
        <source>%n zooms</source>
        <translation>%n 個縮放</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="66"/>
        <source>the title “%1”</source>
        <translation>標題「%1」</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="68"/>
        <source>%n scenes</source>
        <translation>%n 個場景</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="73"/>
        <source>a blur</source>
        <translation>一個模糊</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="75"/>
        <source>a blur over the %1 at %2</source>
        <translation>%2 處覆蓋%1的模糊</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="79"/>
        <source>%n privacy blurs</source>
        <translation>%n 個隱私模糊</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="84"/>
        <source>%n transcribed words</source>
        <translation>%n 個轉錄的字</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="87"/>
        <source>Nothing&apos;s been added to this take yet. Pick a quick request below, or tell me what to change.</source>
        <translation>這次錄製尚未加入任何內容。請從下方選擇快速要求，或告訴我要修改什麼。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="88"/>
        <source>This take has %1.</source>
        <translation>這次錄製有%1。</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloServiceRun::Run</name>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="39"/>
        <source>Closed.</source>
        <translation>已關閉。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="88"/>
        <source>Transcribing on this computer…</source>
        <translation>正在這部電腦上轉錄…</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="96"/>
        <source>Transcription stopped.</source>
        <translation>轉錄已停止。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="105"/>
        <source>This recording has no narration to find pauses in.</source>
        <translation>此錄影沒有可用來尋找停頓的旁白。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="116"/>
        <source>Scanning the screen for private info…</source>
        <translation>正在掃描螢幕上的隱私資訊…</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="123"/>
        <source>The privacy scan stopped.</source>
        <translation>隱私掃描已停止。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="135"/>
        <source>Looking for “%1” on screen…</source>
        <translation>正在螢幕上尋找「%1」…</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="144"/>
        <source>The search stopped.</source>
        <translation>搜尋已停止。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="157"/>
        <source>Writing the title and scenes…</source>
        <translation>正在撰寫標題和場景…</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="163"/>
        <source>Writing stopped.</source>
        <translation>撰寫已停止。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="173"/>
        <source>Polishing the guide…</source>
        <translation>正在潤飾指南…</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="183"/>
        <source>Polishing stopped.</source>
        <translation>潤飾已停止。</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloTab</name>
    <message>
        <location filename="../studio/assistant/NiloTab.cpp" line="55"/>
        <source>After recording</source>
        <translation>錄製後</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloTab.cpp" line="66"/>
        <source>Quick requests</source>
        <translation>快速要求</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloTab.cpp" line="84"/>
        <source>Message Nilo</source>
        <translation>傳訊息給 Nilo</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloTab.cpp" line="85"/>
        <source>Tell Nilo what to change</source>
        <translation>告訴 Nilo 要修改什麼</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloTab.cpp" line="94"/>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloTab.cpp" line="97"/>
        <source>Send to Nilo (Return)</source>
        <translation>傳送給 Nilo (Return)</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloTab.cpp" line="108"/>
        <source>Nilo previews every change before it&apos;s made, and never exports, uploads or shares by itself.</source>
        <translation>Nilo 會在每次變更前先預覽，絕不會自行匯出、上傳或分享。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloTab.cpp" line="147"/>
        <source>Ask Nilo: “%1”</source>
        <translation>詢問 Nilo：「%1」</translation>
    </message>
</context>
<context>
    <name>vistrel::NotesPanelView</name>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="96"/>
        <source>%1 points</source>
        <translation>%1 點</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="99"/>
        <source>%1 percent</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="139"/>
        <source>Notes</source>
        <translation>備註</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="145"/>
        <source>· Saved on this computer</source>
        <translation>· 已儲存在這部電腦上</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="155"/>
        <source>Switch between scripts</source>
        <translation>切換腳本</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="170"/>
        <source>Prompt</source>
        <translation>提詞</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="171"/>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="183"/>
        <source>Your script and this panel stay out of Vistrel&apos;s recordings.</source>
        <translation>你的腳本和此面板不會出現在 Vistrel 的錄影中。</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="207"/>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="208"/>
        <source>Import Text or Markdown File…</source>
        <translation>匯入文字或 Markdown 檔…</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="209"/>
        <source>From a Previous Recording</source>
        <translation>從先前的錄影</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="217"/>
        <source>B  Emphasis</source>
        <translation>B  強調</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="219"/>
        <source>Bold or highlight the selection (**bold**, ==highlight==). [Cues in brackets] are shown but not read.</source>
        <translation>將選取的文字設為粗體或醒目標示（**粗體**、==醒目標示==）。[方括號中的提示] 會顯示但不朗讀。</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="221"/>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="223"/>
        <source>Highlight</source>
        <translation>醒目標示</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="230"/>
        <source>Highlight Colour</source>
        <translation>醒目標示色彩</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="232"/>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="233"/>
        <source>Coral</source>
        <translation>珊瑚色</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="234"/>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="235"/>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="236"/>
        <source>Violet</source>
        <translation>紫色</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="246"/>
        <source>Clear Emphasis</source>
        <translation>清除強調</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="271"/>
        <source>Back to the Start</source>
        <translation>回到開頭</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="275"/>
        <location filename="../teleprompter/NotesPanelView.cpp" line="276"/>
        <source>Scroll speed</source>
        <translation>捲動速度</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="284"/>
        <location filename="../teleprompter/NotesPanelView.cpp" line="294"/>
        <source>Text size</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="304"/>
        <source>Mirror the text for a beam-splitter teleprompter</source>
        <translation>為分光鏡提詞器鏡像文字</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="305"/>
        <source>Mirror text</source>
        <translation>鏡像文字</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="310"/>
        <location filename="../teleprompter/NotesPanelView.cpp" line="317"/>
        <source>Background opacity</source>
        <translation>背景不透明度</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="325"/>
        <source>Place under camera</source>
        <translation>放在攝影機下方</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="326"/>
        <source>Place under camera: move the Notes to the top centre of the recorded display, so your eyes stay near the camera</source>
        <translation>放在攝影機下方：將備註移到錄製螢幕的上方中央，讓你的視線保持在攝影機附近</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="351"/>
        <source>Paste your script or notes here. Blank lines separate paragraphs you can step through.</source>
        <translation>在此貼上你的腳本或備註。空白行會分隔段落，方便逐段切換。</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="374"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="374"/>
        <source>Rehearse</source>
        <translation>排練</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="377"/>
        <source>Rehearsal is off while recording; the Notes follow the recording&apos;s microphone.</source>
        <translation>錄製時無法排練；備註會跟隨錄製所用的麥克風。</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="378"/>
        <source>Practise with the Notes following your voice. Nothing is recorded.</source>
        <translation>讓備註跟隨你的聲音來練習。不會錄製任何內容。</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="384"/>
        <source>Drafting…</source>
        <translation>草擬中…</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="384"/>
        <source>Get script</source>
        <translation>取得腳本</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="407"/>
        <source>New Script</source>
        <translation>新腳本</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="409"/>
        <source>Move Script to Trash</source>
        <translation>將腳本移到垃圾桶</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="409"/>
        <source>Clear Script</source>
        <translation>清除腳本</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="417"/>
        <source>No transcribed recordings yet</source>
        <translation>尚無已轉錄的錄影</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="426"/>
        <source>Draft from Bullet Points</source>
        <translation>從重點草擬</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="427"/>
        <source>Write the selected bullets (or the whole script) out as a script to read aloud, on this computer&apos;s language model</source>
        <translation>使用這部電腦的語言模型，將選取的重點（或整份腳本）寫成可朗讀的腳本</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="431"/>
        <source>Draft from Bullet Points (needs a language model)</source>
        <translation>從重點草擬（需要語言模型）</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="432"/>
        <source>Needs a language model server on this computer (Settings, Assistant)</source>
        <translation>需要在這部電腦上執行語言模型伺服器（設定，助理）</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="186"/>
        <source>This panel hides while a display or an area is recorded, so your script stays out of the video.</source>
        <translation>錄製顯示器或區域時此面板會隱藏，因此你的腳本不會出現在影片中。</translation>
    </message>
</context>
<context>
    <name>vistrel::NotesPanelWindow</name>
    <message>
        <location filename="../teleprompter/NotesPanelWindow.cpp" line="31"/>
        <source>Notes</source>
        <translation>備註</translation>
    </message>
</context>
<context>
    <name>vistrel::NotesScriptRow</name>
    <message>
        <location filename="../hub/window/NotesScriptRow.cpp" line="33"/>
        <source>%1 · in the teleprompter</source>
        <translation>%1 · 在提詞器中</translation>
    </message>
    <message>
        <location filename="../hub/window/NotesScriptRow.cpp" line="38"/>
        <source>Open in teleprompter</source>
        <translation>在提詞器中開啟</translation>
    </message>
    <message>
        <location filename="../hub/window/NotesScriptRow.cpp" line="49"/>
        <source>Show in File Manager</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <location filename="../hub/window/NotesScriptRow.cpp" line="51"/>
        <source>Move to Trash</source>
        <translation>移到垃圾桶</translation>
    </message>
</context>
<context>
    <name>vistrel::NoticeBanner</name>
    <message>
        <location filename="../hub/window/NoticeBanner.cpp" line="48"/>
        <source>Dismiss</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>vistrel::OnboardingIntro</name>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="121"/>
        <source>One take. Every format.</source>
        <translation>錄製一次，各種格式都有。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="137"/>
        <source>Auto-zoom</source>
        <translation>自動縮放</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="138"/>
        <source>Zooms into every click and follows your cursor — no editing.</source>
        <translation>放大每次點擊並跟隨你的游標，完全不需編輯。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="139"/>
        <source>Step-by-step guides</source>
        <translation>逐步指南</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="140"/>
        <source>Each click becomes a guide step with a screenshot, ready for your help centre.</source>
        <translation>每次點擊都會成為附截圖的指南步驟，可直接用於你的說明中心。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="142"/>
        <source>Captions &amp; transcript editing</source>
        <translation>字幕與逐字稿編輯</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="143"/>
        <source>Transcribed on this computer. Delete words to cut the video.</source>
        <translation>在這部電腦上轉錄。刪除文字即可剪掉影片。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="144"/>
        <source>Private by default</source>
        <translation>預設保護隱私</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="145"/>
        <source>Recordings stay on this computer unless you share a link.</source>
        <translation>除非你分享連結，否則錄影都會保留在這部電腦上。</translation>
    </message>
</context>
<context>
    <name>vistrel::OnboardingPermissions</name>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="64"/>
        <source>Permissions</source>
        <translation>權限</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="67"/>
        <source>Only screen capture is required. The others unlock smarter zooms, named guide steps, narration and captions.</source>
        <translation>只有螢幕擷取是必要的。其他權限可啟用更聰明的縮放、有名稱的指南步驟、旁白和字幕。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="84"/>
        <source>%1 (required)</source>
        <translation>%1（必要）</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="91"/>
        <source>Allowed</source>
        <translation>已允許</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="132"/>
        <source>%1 allowed</source>
        <translation>已允許%1</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="144"/>
        <source>: allowed</source>
        <translation>：已允許</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="144"/>
        <source>: not allowed yet</source>
        <translation>：尚未允許</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="152"/>
        <source>Check again</source>
        <translation>重新檢查</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="152"/>
        <source>Turn on</source>
        <translation>開啟</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="152"/>
        <source>Check</source>
        <translation>檢查</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="154"/>
        <source>Check %1 again</source>
        <translation>重新檢查%1</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="155"/>
        <source>Turn on the %1</source>
        <translation>開啟%1</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="156"/>
        <source>Check %1</source>
        <translation>檢查%1</translation>
    </message>
</context>
<context>
    <name>vistrel::OnboardingProgress</name>
    <message>
        <location filename="../onboarding/OnboardingProgress.cpp" line="28"/>
        <source>Step %1 of %2</source>
        <translation>第 %1 步，共 %2 步</translation>
    </message>
</context>
<context>
    <name>vistrel::OnboardingSheet</name>
    <message>
        <location filename="../onboarding/OnboardingSheet.cpp" line="25"/>
        <source>Welcome to Vistrel</source>
        <translation>歡迎使用 Vistrel</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingSheet.cpp" line="122"/>
        <location filename="../onboarding/OnboardingSheet.cpp" line="130"/>
        <source>Skip for now</source>
        <translation>暫時略過</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingSheet.cpp" line="123"/>
        <location filename="../onboarding/OnboardingSheet.cpp" line="132"/>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingSheet.cpp" line="129"/>
        <location filename="../onboarding/OnboardingSheet.cpp" line="140"/>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingSheet.cpp" line="141"/>
        <source>I&apos;ll explore myself</source>
        <translation>我自己探索</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingSheet.cpp" line="143"/>
        <source>Skip the try-it step and start using Vistrel</source>
        <translation>略過試用步驟，開始使用 Vistrel</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingSheet.cpp" line="144"/>
        <source>Start using Vistrel</source>
        <translation>開始使用 Vistrel</translation>
    </message>
</context>
<context>
    <name>vistrel::OnboardingTrial</name>
    <message>
        <location filename="../onboarding/OnboardingTrial.cpp" line="39"/>
        <source>Shot taken. Find it in Shots.</source>
        <translation>已截圖。可在「截圖」中找到。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTrial.cpp" line="76"/>
        <source>Your first take is saved in Projects.</source>
        <translation>你的第一次錄製已儲存在「專案」中。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTrial.cpp" line="106"/>
        <source>Nilo would set this up as %1, with %2.</source>
        <translation>Nilo 會將它設定為%1，並加上%2。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTrial.cpp" line="108"/>
        <source>Nilo couldn&apos;t match that to a project type yet. Try mentioning a demo, a tutorial or a bug report.</source>
        <translation>Nilo 還無法將它對應到專案類型。試著提到示範、教學或錯誤回報。</translation>
    </message>
</context>
<context>
    <name>vistrel::OnboardingTryIt</name>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="89"/>
        <source>A 2-minute demo of the new billing page, with my camera</source>
        <translation>新帳單頁面的 2 分鐘示範，要有我的攝影機畫面</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="129"/>
        <source>Try it</source>
        <translation>試試看</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="146"/>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="149"/>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="256"/>
        <source>Take a shot</source>
        <translation>截圖</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="150"/>
        <source>Captures your display, copies it and saves it to Shots.</source>
        <translation>擷取你的螢幕、複製並儲存到「截圖」。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="150"/>
        <source>Shot taken</source>
        <translation>已截圖</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="156"/>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="159"/>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="265"/>
        <source>Record 5 seconds</source>
        <translation>錄製 5 秒</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="160"/>
        <source>A short take after the countdown. Auto-zoom follows your clicks.</source>
        <translation>倒數後錄製一小段。自動縮放會跟隨你的點擊。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="160"/>
        <source>Saved to Projects</source>
        <translation>已儲存到「專案」</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="174"/>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="185"/>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="189"/>
        <source>Ask Nilo</source>
        <translation>詢問 Nilo</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="175"/>
        <source>Request for Nilo</source>
        <translation>給 Nilo 的要求</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="190"/>
        <source>Say what you&apos;re making; Nilo picks the project type and format.</source>
        <translation>說出你要製作什麼；Nilo 會挑選專案類型和格式。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="190"/>
        <source>Nilo answered</source>
        <translation>Nilo 已回答</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="195"/>
        <source>Three quick wins. Each one does the real thing, so you&apos;ll know where everything lives.</source>
        <translation>三個快速體驗。每一個都是實際操作，讓你知道各項功能在哪裡。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="196"/>
        <source>Two quick wins. Each one does the real thing, so you&apos;ll know where everything lives.</source>
        <translation>兩個快速體驗。每一個都是實際操作，讓你知道各項功能在哪裡。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="197"/>
        <source>A quick win. It does the real thing, so you&apos;ll know where it lives.</source>
        <translation>一個快速體驗。這是實際操作，讓你知道功能在哪裡。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="209"/>
        <source>Or explore a sample project</source>
        <translation>或探索範例專案</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="255"/>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="261"/>
        <source>Log in to an X11 session first.</source>
        <translation>請先登入 X11 工作階段。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="256"/>
        <source>Taking…</source>
        <translation>擷取中…</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="262"/>
        <source>A recording is already running.</source>
        <translation>已有錄製正在進行。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="265"/>
        <source>Recording…</source>
        <translation>錄製中…</translation>
    </message>
</context>
<context>
    <name>vistrel::OrganizeDetail</name>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="66"/>
        <source>Summary and suggested tags</source>
        <translation>摘要和建議標籤</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="97"/>
        <source>Organised on this computer</source>
        <translation>已在這部電腦上整理</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="116"/>
        <source>No summary yet.</source>
        <translation>尚無摘要。</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="128"/>
        <source>Suggested name</source>
        <translation>建議名稱</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="135"/>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="137"/>
        <source>Rename to %1</source>
        <translation>重新命名為 %1</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="148"/>
        <source>Suggested tags</source>
        <translation>建議標籤</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="160"/>
        <source>Keep as a tag</source>
        <translation>保留為標籤</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="161"/>
        <source>Keep the tag %1</source>
        <translation>保留標籤 %1</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="170"/>
        <source>Remove this suggestion</source>
        <translation>移除此建議</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="171"/>
        <source>Remove the suggested tag %1</source>
        <translation>移除建議標籤 %1</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="185"/>
        <source>Apps: %1</source>
        <translation>應用程式：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::OrganizeDetailButton</name>
    <message>
        <location filename="../hub/window/OrganizeDetailButton.cpp" line="16"/>
        <location filename="../hub/window/OrganizeDetailButton.cpp" line="49"/>
        <source>Summary and suggested tags</source>
        <translation>摘要和建議標籤</translation>
    </message>
</context>
<context>
    <name>vistrel::OrganizeMenuItems</name>
    <message>
        <location filename="../hub/window/OrganizeMenuItems.cpp" line="26"/>
        <source>Suggested tags</source>
        <translation>建議標籤</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeMenuItems.cpp" line="29"/>
        <source>Keep “%1”</source>
        <translation>保留「%1」</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeMenuItems.cpp" line="32"/>
        <source>Remove “%1”</source>
        <translation>移除「%1」</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeMenuItems.cpp" line="38"/>
        <source>Rename to “%1”</source>
        <translation>重新命名為「%1」</translation>
    </message>
</context>
<context>
    <name>vistrel::OrganizeSettings</name>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="30"/>
        <source>Organise shots and recordings in the background</source>
        <translation>在背景整理截圖和錄影</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="32"/>
        <source>Smart names for new shots and recordings</source>
        <translation>為新截圖和錄影取智慧名稱</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="34"/>
        <source>Suggest tags</source>
        <translation>建議標籤</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="36"/>
        <source>Write short summaries</source>
        <translation>撰寫簡短摘要</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="38"/>
        <source>Keep organising on battery</source>
        <translation>使用電池時繼續整理</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="59"/>
        <source>Reads the text and apps in each shot and recording on this computer to name, tag and summarise it, and to make search find what&apos;s inside. Smart names only replace the date-based names Vistrel gives new items, never a name you chose. Nothing is uploaded.</source>
        <translation>在這部電腦上讀取每個截圖和錄影中的文字與應用程式，以便命名、加上標籤和摘要，並讓搜尋能找到其中的內容。智慧名稱只會取代 Vistrel 為新項目產生的日期名稱，絕不會取代你自己取的名稱。不會上傳任何內容。</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="65"/>
        <source>Assistants</source>
        <translation>助理</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="66"/>
        <location filename="../settings/OrganizeSettings.cpp" line="72"/>
        <source>Let AI assistants search my library</source>
        <translation>允許 AI 助理搜尋我的媒體庫</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="74"/>
        <source>AI assistants connected to Vistrel (MCP) can find shots and recordings by their titles, tags, summaries, text on screen and what was said, and see a short excerpt of each match. Private details are masked in the excerpts. Turn this off to keep library search to yourself; assistants can still open an item you name.</source>
        <translation>連接到 Vistrel 的 AI 助理 (MCP) 可以依標題、標籤、摘要、螢幕上的文字和說過的話找到截圖和錄影，並看到每個符合項目的簡短摘錄。摘錄中的隱私資訊會被遮蔽。關閉此選項可讓媒體庫搜尋只供你自己使用；助理仍可開啟你指名的項目。</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="80"/>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="84"/>
        <source>Engine</source>
        <translation>引擎</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="89"/>
        <source>Organised</source>
        <translation>已整理</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="96"/>
        <source>Organise everything again</source>
        <translation>全部重新整理</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="107"/>
        <source>The language model on this computer</source>
        <translation>這部電腦上的語言模型</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="108"/>
        <source>Built-in rules (no language model is set up on this computer)</source>
        <translation>內建規則（這部電腦未設定語言模型）</translation>
    </message>
    <message numerus="yes">
        <location filename="../settings/OrganizeSettings.cpp" line="122"/>
        <source>%n items</source>
        <translation>
            <numerusform>%n 個項目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::OrganizeStatusPill</name>
    <message>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="74"/>
        <source>Vistrel names, tags and summarises your shots and recordings on this computer, so search can find what&apos;s in them.</source>
        <translation>Vistrel 會在這部電腦上為你的截圖和錄影命名、加上標籤和摘要，讓搜尋能找到其中的內容。</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="90"/>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="94"/>
        <source>Run now</source>
        <translation>立即執行</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="96"/>
        <source>Organise on battery too (Settings › Organise)</source>
        <translation>使用電池時也整理（設定 › 整理）</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="101"/>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="102"/>
        <source>Pause organising</source>
        <translation>暫停整理</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="120"/>
        <source>Organising waits for power</source>
        <translation>整理會等待接上電源</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="122"/>
        <source>Organising waits while Vistrel records or exports</source>
        <translation>Vistrel 錄製或匯出時，整理會等待</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="124"/>
        <source>Organising paused · %1 of %2</source>
        <translation>整理已暫停 · %1 / %2</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="126"/>
        <source>Organising %1 of %2…</source>
        <translation>正在整理 %1 / %2…</translation>
    </message>
</context>
<context>
    <name>vistrel::Organizer</name>
    <message>
        <location filename="../library/Organizer.cpp" line="257"/>
        <source>Smart name</source>
        <translation>智慧名稱</translation>
    </message>
</context>
<context>
    <name>vistrel::OverlaysPanel</name>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="65"/>
        <source>Blur · %1</source>
        <translation>模糊 · %1</translation>
    </message>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="65"/>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="102"/>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/OverlaysPanel.cpp" line="82"/>
        <source>overlaps %n</source>
        <translation>
            <numerusform>與 %n 個重疊</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/OverlaysPanel.cpp" line="84"/>
        <source>Shown at the same time as %n other overlays</source>
        <translation>
            <numerusform>與其他 %n 個疊加層同時顯示</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="94"/>
        <source>Overlays</source>
        <translation>疊加層</translation>
    </message>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="98"/>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="99"/>
        <source>Arrow</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="100"/>
        <source>Box</source>
        <translation>方框</translation>
    </message>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="101"/>
        <source>Spotlight</source>
        <translation>聚光燈</translation>
    </message>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="118"/>
        <source>Add at the playhead</source>
        <translation>在播放頭處加入</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/OverlaysPanel.cpp" line="169"/>
        <source>%n on this video</source>
        <translation>
            <numerusform>此影片上有 %n 個</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="170"/>
        <source>Nothing yet. They also appear on the Overlays lane, where you can drag them.</source>
        <translation>尚無內容。它們也會出現在疊加層軌上，你可以在那裡拖曳它們。</translation>
    </message>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="171"/>
        <source>Click one on the video to drag it into place.</source>
        <translation>在影片上點擊其中一個，即可拖曳到定位。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/OverlaysPanel.cpp" line="191"/>
        <source>overlaps %n other overlays</source>
        <translation>
            <numerusform>與其他 %n 個疊加層重疊</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::PIIDetector</name>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="209"/>
        <source>Email address</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="210"/>
        <source>Phone number</source>
        <translation>電話號碼</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="211"/>
        <source>Card number</source>
        <translation>卡號</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="212"/>
        <source>API key or secret</source>
        <translation>API 金鑰或密碼</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="213"/>
        <source>Bank account (IBAN)</source>
        <translation>銀行帳戶（IBAN）</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="214"/>
        <source>IP address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="215"/>
        <source>Money amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="216"/>
        <source>Face</source>
        <translation>臉孔</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="217"/>
        <source>Person&apos;s name</source>
        <translation>人名</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="231"/>
        <source>an email</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="232"/>
        <source>a phone number</source>
        <translation>電話號碼</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="233"/>
        <source>a card number</source>
        <translation>卡號</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="234"/>
        <source>an API key</source>
        <translation>API 金鑰</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="235"/>
        <source>a bank account number</source>
        <translation>銀行帳號</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="236"/>
        <source>an IP address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="237"/>
        <source>a money amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="238"/>
        <source>a face</source>
        <translation>臉孔</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="239"/>
        <source>a person&apos;s name</source>
        <translation>人名</translation>
    </message>
</context>
<context>
    <name>vistrel::PackageSync</name>
    <message>
        <location filename="../editor/sync/PackageSync.cpp" line="62"/>
        <source>Couldn&apos;t save your changes: </source>
        <translation>無法儲存你的變更： </translation>
    </message>
    <message>
        <location filename="../editor/sync/PackageSync.cpp" line="124"/>
        <source>Updated with changes made outside the editor.</source>
        <translation>已更新為在編輯器外所做的變更。</translation>
    </message>
    <message>
        <location filename="../editor/sync/PackageSync.cpp" line="139"/>
        <source>Couldn&apos;t load their version: </source>
        <translation>無法載入對方的版本： </translation>
    </message>
    <message>
        <location filename="../editor/sync/PackageSync.cpp" line="140"/>
        <source>project.json is damaged and can&apos;t be read.</source>
        <translation>project.json 已損毀，無法讀取。</translation>
    </message>
    <message>
        <location filename="../editor/sync/PackageSync.cpp" line="173"/>
        <source>This project was moved to the Trash or deleted. Your latest changes couldn&apos;t be saved.</source>
        <translation>此專案已移到垃圾桶或已刪除。無法儲存你最近的變更。</translation>
    </message>
    <message>
        <location filename="../editor/sync/PackageSync.cpp" line="194"/>
        <source>Couldn&apos;t restore the backup: </source>
        <translation>無法還原備份： </translation>
    </message>
</context>
<context>
    <name>vistrel::PausesCard</name>
    <message>
        <location filename="../studio/tools/PausesCard.cpp" line="34"/>
        <location filename="../studio/tools/PausesCard.cpp" line="60"/>
        <source>Pauses</source>
        <translation>停頓</translation>
    </message>
    <message>
        <location filename="../studio/tools/PausesCard.cpp" line="45"/>
        <source>Found in the narration&apos;s audio levels (there&apos;s no transcript).</source>
        <translation>從旁白的音量找出（沒有逐字稿）。</translation>
    </message>
    <message>
        <location filename="../studio/tools/PausesCard.cpp" line="50"/>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <location filename="../studio/tools/PausesCard.cpp" line="52"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../studio/tools/PausesCard.cpp" line="57"/>
        <source>Find pauses</source>
        <translation>尋找停頓</translation>
    </message>
    <message>
        <location filename="../studio/tools/PausesCard.cpp" line="81"/>
        <source>%1 removes pauses over %2 and keeps %3. You see them in red before anything is removed.</source>
        <translation>「%1」會移除超過 %2 的停頓並保留 %3。移除前你會先看到以紅色標出的停頓。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/PausesCard.cpp" line="95"/>
        <source>%n pauses</source>
        <translation>
            <numerusform>%n 個停頓</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/tools/PausesCard.cpp" line="96"/>
        <source>%1 in total</source>
        <translation>共 %1</translation>
    </message>
    <message>
        <location filename="../studio/tools/PausesCard.cpp" line="97"/>
        <source>Skipped %1 where you were clicking or typing.</source>
        <translation>略過了 %1 處你正在點擊或輸入的地方。</translation>
    </message>
</context>
<context>
    <name>vistrel::Permissions</name>
    <message>
        <location filename="../services/Permissions.cpp" line="36"/>
        <source>Screen sharing (desktop portal)</source>
        <translation>螢幕分享（桌面入口）</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="36"/>
        <source>Screen capture on X11</source>
        <translation>X11 螢幕擷取</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="37"/>
        <source>Accessibility bus</source>
        <translation>輔助使用匯流排</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="39"/>
        <source>Clicks and keys (input devices)</source>
        <translation>點擊和按鍵（輸入裝置）</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="39"/>
        <source>Keyboard and mouse (X Input)</source>
        <translation>鍵盤和滑鼠 (X Input)</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="40"/>
        <source>Microphone</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="41"/>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="42"/>
        <source>Speech model</source>
        <translation>語音模型</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="49"/>
        <source>Required to capture your screen.</source>
        <translation>擷取螢幕時必須使用。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="51"/>
        <source>Lets auto-zoom see which button or field you clicked, and names guide steps.</source>
        <translation>讓自動縮放能看到你點擊了哪個按鈕或欄位，並為指南步驟命名。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="53"/>
        <source>Detects typing and shortcuts for typing-aware zoom. Typed characters are never stored.</source>
        <translation>偵測輸入和快速鍵，以進行感知輸入的縮放。絕不儲存輸入的字元。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="54"/>
        <source>Records your narration.</source>
        <translation>錄製你的旁白。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="55"/>
        <source>Records your camera bubble.</source>
        <translation>錄製你的攝影機畫面。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="56"/>
        <source>Transcribes narration on this computer for captions and transcript editing.</source>
        <translation>在這部電腦上轉錄旁白，用於字幕和逐字稿編輯。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="65"/>
        <source>Vistrel records Wayland sessions through the desktop portal&apos;s screen sharing and PipeWire. Install xdg-desktop-portal with your desktop&apos;s portal (xdg-desktop-portal-gnome, -kde or -wlr) and PipeWire, then try again. The desktop asks once which screen to share.</source>
        <translation>Vistrel 會透過桌面入口的螢幕分享和 PipeWire 錄製 Wayland 工作階段。請安裝 xdg-desktop-portal 以及你桌面的入口（xdg-desktop-portal-gnome、-kde 或 -wlr）和 PipeWire，然後再試一次。桌面會詢問一次要分享哪個螢幕。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="68"/>
        <source>Vistrel records X11 sessions with the Composite and MIT-SHM extensions. Log in to an X11 (Xorg) session to record your screen.</source>
        <translation>Vistrel 使用 Composite 和 MIT-SHM 擴充功能錄製 X11 工作階段。請登入 X11 (Xorg) 工作階段以錄製螢幕。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="71"/>
        <source>Turn on assistive technologies in your desktop&apos;s accessibility settings, then try again.</source>
        <translation>請在桌面的輔助使用設定中開啟輔助技術，然後再試一次。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="74"/>
        <source>On Wayland only the window in front sees clicks and keys; Vistrel reads them from the input devices. An administrator adds you to the “input” group with “sudo usermod -aG input $USER”; log out and back in afterwards.</source>
        <translation>在 Wayland 上只有最前方的視窗能收到點擊和按鍵；Vistrel 會從輸入裝置讀取它們。請由管理員使用「sudo usermod -aG input $USER」將你加入「input」群組；之後請登出再重新登入。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="77"/>
        <source>Vistrel needs the X Input extension 2.2 or later. Log in to an X11 (Xorg) session.</source>
        <translation>Vistrel 需要 X Input 擴充功能 2.2 或更新版本。請登入 X11 (Xorg) 工作階段。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="79"/>
        <source>No microphone was found. Connect one and check it in your desktop&apos;s sound settings.</source>
        <translation>找不到麥克風。請連接麥克風，並在桌面的音效設定中檢查。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="81"/>
        <source>No camera can be read. Connect one and make sure your account may use video devices (usually the “video” group).</source>
        <translation>無法讀取任何攝影機。請連接攝影機，並確認你的帳號可以使用視訊裝置（通常是「video」群組）。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="84"/>
        <source>Install the English speech model (the “pocketsphinx-en-us” package) with your package manager.</source>
        <translation>請用套件管理員安裝英文語音模型（「pocketsphinx-en-us」套件）。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="93"/>
        <source>The desktop portal offers screen sharing.</source>
        <translation>桌面入口提供螢幕分享。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="94"/>
        <source>No desktop portal offers screen sharing in this session.</source>
        <translation>此工作階段中沒有桌面入口提供螢幕分享。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="95"/>
        <source>This display offers the Composite and MIT-SHM extensions.</source>
        <translation>此顯示伺服器提供 Composite 和 MIT-SHM 擴充功能。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="96"/>
        <source>This display lacks the Composite or MIT-SHM extension, or this is not an X11 session.</source>
        <translation>此顯示伺服器缺少 Composite 或 MIT-SHM 擴充功能，或這不是 X11 工作階段。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="98"/>
        <source>Assistive technologies are on: the accessibility bus answers.</source>
        <translation>輔助技術已開啟：輔助使用匯流排有回應。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="99"/>
        <source>Assistive technologies are off, or no accessibility bus runs in this session.</source>
        <translation>輔助技術已關閉，或此工作階段中沒有執行輔助使用匯流排。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="102"/>
        <source>Your account may read the input devices.</source>
        <translation>你的帳號可以讀取輸入裝置。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="104"/>
        <source>This display offers X Input 2.2 or later.</source>
        <translation>此顯示伺服器提供 X Input 2.2 或更新版本。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="105"/>
        <source>This display lacks X Input 2.2, or this is not an X11 session.</source>
        <translation>此顯示伺服器缺少 X Input 2.2，或這不是 X11 工作階段。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="107"/>
        <source>The sound server lists a microphone.</source>
        <translation>音效伺服器列出了麥克風。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="107"/>
        <source>The sound server lists no microphone.</source>
        <translation>音效伺服器沒有列出麥克風。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="109"/>
        <source>A video device in /dev can be read.</source>
        <translation>可以讀取 /dev 中的視訊裝置。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="109"/>
        <source>No video device in /dev can be read.</source>
        <translation>無法讀取 /dev 中的任何視訊裝置。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="111"/>
        <source>The English speech model is installed.</source>
        <translation>已安裝英文語音模型。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="111"/>
        <source>The English speech model is not installed.</source>
        <translation>未安裝英文語音模型。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="128"/>
        <source>Input devices</source>
        <translation>輸入裝置</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="129"/>
        <source>Keyring (secret service)</source>
        <translation>金鑰圈（機密服務）</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="131"/>
        <source>Sound server</source>
        <translation>音效伺服器</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="139"/>
        <source>Lets typing-aware zoom read the keyboard directly where X Input is not offered.</source>
        <translation>在未提供 X Input 的環境中，讓感知輸入的縮放直接讀取鍵盤。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="140"/>
        <source>Keeps the secret key of your own storage for share links.</source>
        <translation>保存你自有儲存空間的金鑰，用於分享連結。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="142"/>
        <source>Records your narration and the sound this computer plays.</source>
        <translation>錄製你的旁白和這部電腦播放的聲音。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="152"/>
        <source>A secret service answers on the session bus.</source>
        <translation>工作階段匯流排上有機密服務回應。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="153"/>
        <source>No secret service answers on the session bus.</source>
        <translation>工作階段匯流排上沒有機密服務回應。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="155"/>
        <source>A PulseAudio sound server answers.</source>
        <translation>PulseAudio 音效伺服器有回應。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="156"/>
        <source>No sound server is running: no microphone can be recorded.</source>
        <translation>沒有執行音效伺服器：無法錄製麥克風。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="164"/>
        <source>Needed on Wayland for clicks and keys. An administrator adds you with “sudo usermod -aG input $USER”; log out and back in afterwards.</source>
        <translation>在 Wayland 上需要此權限才能取得點擊和按鍵。請由管理員使用「sudo usermod -aG input $USER」將你加入；之後請登出再重新登入。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="166"/>
        <source>Only needed outside X11 sessions. An administrator adds you with “sudo usermod -aG input $USER”; log out and back in afterwards.</source>
        <translation>只有在 X11 工作階段以外才需要。請由管理員使用「sudo usermod -aG input $USER」將你加入；之後請登出再重新登入。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="169"/>
        <source>Install and start a keyring such as GNOME Keyring (the “gnome-keyring” package) or KWallet with its secret service turned on, then check again.</source>
        <translation>請安裝並啟動金鑰圈，例如 GNOME Keyring（「gnome-keyring」套件）或已開啟機密服務的 KWallet，然後重新檢查。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="172"/>
        <source>Start PulseAudio, or PipeWire with its PulseAudio service (the “pipewire-pulse” package), then check again.</source>
        <translation>請啟動 PulseAudio，或啟動含 PulseAudio 服務的 PipeWire（「pipewire-pulse」套件），然後重新檢查。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="182"/>
        <source>This session shows no input devices at all (nothing in /dev/input), as in a remote or virtual session.</source>
        <translation>此工作階段中完全沒有輸入裝置（/dev/input 中什麼也沒有），遠端或虛擬工作階段常會如此。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="185"/>
        <source>The input devices can&apos;t be read: your account isn&apos;t in the “input” group.</source>
        <translation>無法讀取輸入裝置：你的帳號不在「input」群組中。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="187"/>
        <source>Your account was added to the “input” group after this session began, so it can&apos;t read the input devices yet.</source>
        <translation>你的帳號是在此工作階段開始後才加入「input」群組的，因此暫時還無法讀取輸入裝置。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="190"/>
        <source>The input devices can&apos;t be read, though your account is in the “input” group.</source>
        <translation>你的帳號在「input」群組中，但仍無法讀取輸入裝置。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="199"/>
        <source>Clicks and keys can&apos;t be recorded in this session; takes still record the screen and the pointer. For guide steps, add them from shots in the Guide.</source>
        <translation>此工作階段中無法錄製點擊和按鍵；錄製仍會記錄螢幕和指標。指南的步驟可在指南中用截圖加入。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="202"/>
        <source>Log out and back in, then check again.</source>
        <translation>請登出再重新登入，然後再檢查一次。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="204"/>
        <source>This system keeps its input devices even from the “input” group. Ask your administrator who may read them.</source>
        <translation>這個系統連「input」群組也不允許讀取輸入裝置。請詢問管理員誰可以讀取它們。</translation>
    </message>
</context>
<context>
    <name>vistrel::PermissionsSettings</name>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="20"/>
        <source>What Vistrel can use on this computer</source>
        <translation>Vistrel 可在這部電腦上使用的項目</translation>
    </message>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="28"/>
        <source>Check Again</source>
        <translation>重新檢查</translation>
    </message>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="29"/>
        <source>Check permissions again</source>
        <translation>重新檢查權限</translation>
    </message>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="66"/>
        <source>Turn On</source>
        <translation>開啟</translation>
    </message>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="68"/>
        <source>Turn on %1</source>
        <translation>開啟%1</translation>
    </message>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="97"/>
        <source>Allowed</source>
        <translation>已允許</translation>
    </message>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="98"/>
        <source>Not allowed, required</source>
        <translation>未允許，必要</translation>
    </message>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="99"/>
        <source>Not allowed</source>
        <translation>未允許</translation>
    </message>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="108"/>
        <source>See Input devices below.</source>
        <translation>請參閱下方的「輸入裝置」。</translation>
    </message>
</context>
<context>
    <name>vistrel::PinPanel</name>
    <message>
        <location filename="../shotlibrary/PinPanel.cpp" line="47"/>
        <source>Pinned shot</source>
        <translation>釘選的截圖</translation>
    </message>
    <message>
        <location filename="../shotlibrary/PinPanel.cpp" line="48"/>
        <source>Kept out of Vistrel&apos;s recordings</source>
        <translation>不會出現在 Vistrel 的錄影中</translation>
    </message>
    <message>
        <location filename="../shotlibrary/PinPanel.cpp" line="73"/>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <location filename="../shotlibrary/PinPanel.cpp" line="82"/>
        <source>Let clicks pass through</source>
        <translation>讓點擊穿透</translation>
    </message>
    <message>
        <location filename="../shotlibrary/PinPanel.cpp" line="166"/>
        <source>Let clicks pass through (Ctrl-click the pin to do it, Ctrl-click again to undo)</source>
        <translation>讓點擊穿透（按住 Ctrl 點擊釘選截圖即可，再按一次可取消）</translation>
    </message>
    <message>
        <location filename="../shotlibrary/PinPanel.cpp" line="167"/>
        <source>Let clicks pass through (Ctrl-click the pin to do it). This desktop doesn&apos;t pass a Ctrl-click back to the pin: to take its clicks back, unpin the shot in the Hub&apos;s Shots page and pin it again</source>
        <translation>讓點擊穿透（按住 Ctrl 點擊釘選截圖即可）。此桌面不會將 Ctrl 點擊傳回釘選截圖：若要恢復接收點擊，請在主頁的「截圖」頁面取消釘選後再重新釘選</translation>
    </message>
    <message>
        <location filename="../shotlibrary/PinPanel.cpp" line="90"/>
        <source>Unpin</source>
        <translation>取消釘選</translation>
    </message>
    <message>
        <location filename="../shotlibrary/PinPanel.cpp" line="91"/>
        <source>Unpin (Esc)</source>
        <translation>取消釘選 (Esc)</translation>
    </message>
</context>
<context>
    <name>vistrel::PlayerPreview</name>
    <message>
        <location filename="../editor/PlayerPreview.cpp" line="69"/>
        <source>The preview couldn&apos;t be built: %1</source>
        <translation>無法建立預覽：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::Preflight</name>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="43"/>
        <source>SCREEN</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="45"/>
        <source>SOUND</source>
        <translation>音效</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="46"/>
        <source>MIC</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="47"/>
        <source>CAMERA</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="48"/>
        <source>INPUT</source>
        <translation>輸入</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="49"/>
        <source>DISK</source>
        <translation>磁碟</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="50"/>
        <source>VOICE</source>
        <translation>語音</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="60"/>
        <source>No sound server is running, so no microphone can be recorded. </source>
        <translation>沒有執行音效伺服器，因此無法錄製麥克風。 </translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="63"/>
        <source>The microphone gives no sound: check that PulseAudio lists it and that it is not muted, or choose another one (M mutes).</source>
        <translation>麥克風沒有聲音：請確認 PulseAudio 有列出它且未靜音，或選擇其他麥克風（按 M 靜音）。</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="66"/>
        <source>The camera does not open: plug it in again or close the application that uses it, or turn the camera off (C).</source>
        <translation>無法開啟攝影機：請重新插入，或關閉正在使用它的應用程式，或關閉攝影機 (C)。</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="70"/>
        <source>Less than 2 GB is free where your projects are kept. Free some space; the File Manager shows the folder.</source>
        <translation>存放專案的位置可用空間不到 2 GB。請釋出一些空間；檔案管理員會顯示該資料夾。</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="73"/>
        <source>Voice commands can&apos;t hear a microphone: check that PulseAudio lists one, or switch them off in the menu (,).</source>
        <translation>語音指令聽不到麥克風：請確認 PulseAudio 有列出麥克風，或在選單中關閉語音指令 (,)。</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="83"/>
        <source>Screen Recording</source>
        <translation>螢幕錄製</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="85"/>
        <source>No sound server is running: the microphone cannot be recorded. Check again</source>
        <translation>沒有執行音效伺服器：無法錄製麥克風。重新檢查</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="86"/>
        <source>Microphone</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="87"/>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="88"/>
        <source>Input Monitoring</source>
        <translation>輸入監控</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="89"/>
        <source>Disk space</source>
        <translation>磁碟空間</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="91"/>
        <source>Nilo voice: listening</source>
        <translation>Nilo 語音：聆聽中</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="91"/>
        <source>Nilo voice: not listening. Check again</source>
        <translation>Nilo 語音：未聆聽。重新檢查</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="94"/>
        <source>: ready</source>
        <translation>：就緒</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="95"/>
        <source>: not in use</source>
        <translation>：未使用</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="98"/>
        <source>: not allowed. Check again</source>
        <translation>：未允許。重新檢查</translation>
    </message>
</context>
<context>
    <name>vistrel::PreflightRow</name>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="126"/>
        <source>Pre-flight checks</source>
        <translation>錄製前檢查</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="126"/>
        <source>Screen check</source>
        <translation>螢幕檢查</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="323"/>
        <source>Check %1 again</source>
        <translation>重新檢查%1</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetCard</name>
    <message>
        <location filename="../studio/tools/PresetCard.cpp" line="28"/>
        <source>Change</source>
        <translation>變更</translation>
    </message>
    <message>
        <location filename="../studio/tools/PresetCard.cpp" line="34"/>
        <source>Edits here stay with this video. Save them as a preset in Project to use them next time.</source>
        <translation>在此所做的編輯只套用於這部影片。請在「專案」中將它們儲存為預設，下次即可使用。</translation>
    </message>
    <message>
        <location filename="../studio/tools/PresetCard.cpp" line="36"/>
        <source>Preset</source>
        <translation>預設集</translation>
    </message>
    <message>
        <location filename="../studio/tools/PresetCard.cpp" line="46"/>
        <source>Your own look</source>
        <translation>你自己的外觀</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetGrid</name>
    <message>
        <location filename="../settings/PresetGrid.cpp" line="22"/>
        <source>Export preset</source>
        <translation>匯出預設</translation>
    </message>
    <message>
        <location filename="../settings/PresetGrid.cpp" line="23"/>
        <source>Vistrel presets (*.%1)</source>
        <translation>Vistrel 預設 (*.%1)</translation>
    </message>
    <message>
        <location filename="../settings/PresetGrid.cpp" line="69"/>
        <source>Built-in</source>
        <translation>內建</translation>
    </message>
    <message>
        <location filename="../settings/PresetGrid.cpp" line="71"/>
        <source>Your presets</source>
        <translation>你的預設</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetLibrary</name>
    <message>
        <location filename="../hub/PresetLibrary.cpp" line="114"/>
        <source>Couldn&apos;t export “%1”: %2</source>
        <translation>無法匯出「%1」：%2</translation>
    </message>
    <message>
        <location filename="../hub/PresetLibrary.cpp" line="126"/>
        <source>Couldn&apos;t import %1: %2</source>
        <translation>無法匯入 %1：%2</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetPicker</name>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="30"/>
        <source>Import presets</source>
        <translation>匯入預設</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="31"/>
        <source>Vistrel presets (*.%1 *.json)</source>
        <translation>Vistrel 預設 (*.%1 *.json)</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="46"/>
        <location filename="../recording/panel/PresetPicker.cpp" line="52"/>
        <source>Preset</source>
        <translation>預設集</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="99"/>
        <location filename="../recording/panel/PresetPicker.cpp" line="100"/>
        <source>%1 (default)</source>
        <translation>%1（預設）</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="112"/>
        <source>%1 — default</source>
        <translation>%1 — 預設</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="122"/>
        <source>Built-in</source>
        <translation>內建</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="126"/>
        <source>Your presets</source>
        <translation>你的預設</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="132"/>
        <source>Make “%1” the default</source>
        <translation>將「%1」設為預設</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="140"/>
        <source>Import preset…</source>
        <translation>匯入預設…</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="153"/>
        <source>Manage presets…</source>
        <translation>管理預設…</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetRenameDialog</name>
    <message>
        <location filename="../settings/PresetRenameDialog.cpp" line="14"/>
        <location filename="../settings/PresetRenameDialog.cpp" line="18"/>
        <source>Rename preset</source>
        <translation>重新命名預設</translation>
    </message>
    <message>
        <location filename="../settings/PresetRenameDialog.cpp" line="21"/>
        <location filename="../settings/PresetRenameDialog.cpp" line="22"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location filename="../settings/PresetRenameDialog.cpp" line="28"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../settings/PresetRenameDialog.cpp" line="32"/>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetTile</name>
    <message>
        <location filename="../settings/PresetTile.cpp" line="70"/>
        <source>DEFAULT</source>
        <translation>預設</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="86"/>
        <location filename="../settings/PresetTile.cpp" line="114"/>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="87"/>
        <location filename="../settings/PresetTile.cpp" line="114"/>
        <source>No camera</source>
        <translation>無攝影機</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="88"/>
        <location filename="../settings/PresetTile.cpp" line="115"/>
        <source>No mic</source>
        <translation>無麥克風</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="101"/>
        <source>Use for all new recordings</source>
        <translation>用於之後的所有錄製</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="103"/>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="104"/>
        <source>Rename…</source>
        <translation>重新命名…</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="105"/>
        <source>Export…</source>
        <translation>匯出…</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="106"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="112"/>
        <source>Selected</source>
        <translation>已選取</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="113"/>
        <source>Default</source>
        <translation>預設</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetsPage</name>
    <message>
        <location filename="../hub/window/PresetsPage.cpp" line="27"/>
        <source>Presets</source>
        <translation>預設集</translation>
    </message>
    <message>
        <location filename="../hub/window/PresetsPage.cpp" line="27"/>
        <source>The look and inputs every recording starts from</source>
        <translation>每次錄製開始時使用的外觀和輸入</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetsSettings</name>
    <message>
        <location filename="../settings/PresetsSettings.cpp" line="29"/>
        <source>Vistrel presets (*.%1 *.json)</source>
        <translation>Vistrel 預設 (*.%1 *.json)</translation>
    </message>
    <message>
        <location filename="../settings/PresetsSettings.cpp" line="40"/>
        <source>Import presets</source>
        <translation>匯入預設</translation>
    </message>
    <message>
        <location filename="../settings/PresetsSettings.cpp" line="52"/>
        <location filename="../settings/PresetsSettings.cpp" line="57"/>
        <source>Default for new recordings</source>
        <translation>之後錄製的預設</translation>
    </message>
    <message>
        <location filename="../settings/PresetsSettings.cpp" line="67"/>
        <source>Import presets…</source>
        <translation>匯入預設…</translation>
    </message>
    <message>
        <location filename="../settings/PresetsSettings.cpp" line="74"/>
        <source>Show presets folder</source>
        <translation>顯示預設資料夾</translation>
    </message>
    <message>
        <location filename="../settings/PresetsSettings.cpp" line="81"/>
        <source>Share a preset with your team: right-click › Export, then they choose Import. Presets are .vistrelpreset files.</source>
        <translation>與團隊分享預設：按右鍵 › 匯出，然後由對方選擇「匯入」。預設是 .vistrelpreset 檔案。</translation>
    </message>
    <message>
        <location filename="../settings/PresetsSettings.cpp" line="122"/>
        <source>Built-in</source>
        <translation>內建</translation>
    </message>
    <message>
        <location filename="../settings/PresetsSettings.cpp" line="126"/>
        <source>Your presets</source>
        <translation>你的預設</translation>
    </message>
</context>
<context>
    <name>vistrel::PrivacyPanel</name>
    <message>
        <location filename="../studio/tools/PrivacyPanel.cpp" line="24"/>
        <source>Privacy</source>
        <translation>隱私</translation>
    </message>
    <message>
        <location filename="../studio/tools/PrivacyPanel.cpp" line="29"/>
        <source>Finds emails, keys, card and phone numbers on screen, blurs them and follows them as they move.</source>
        <translation>找出螢幕上的電子郵件、金鑰、卡號和電話號碼，加以模糊，並在它們移動時跟隨。</translation>
    </message>
    <message>
        <location filename="../studio/tools/PrivacyPanel.cpp" line="30"/>
        <source>Scan the video</source>
        <translation>掃描影片</translation>
    </message>
    <message>
        <location filename="../studio/tools/PrivacyPanel.cpp" line="55"/>
        <source>%1 at %2</source>
        <translation>%1，位於 %2</translation>
    </message>
    <message>
        <location filename="../studio/tools/PrivacyPanel.cpp" line="55"/>
        <source>Blur at %1</source>
        <translation>%1 處的模糊</translation>
    </message>
    <message>
        <location filename="../studio/tools/PrivacyPanel.cpp" line="71"/>
        <source>followed</source>
        <translation>已追蹤</translation>
    </message>
    <message>
        <location filename="../studio/tools/PrivacyPanel.cpp" line="71"/>
        <source>blurred</source>
        <translation>已模糊</translation>
    </message>
</context>
<context>
    <name>vistrel::PrivacyScanSheet</name>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="78"/>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="83"/>
        <source>Privacy scan</source>
        <translation>隱私掃描</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="86"/>
        <source>Vistrel reads the text in your recording and looks for faces, on this computer, to find things you may not want to share. Review the results, then blur them — the blur follows the text or face if it moves.</source>
        <translation>Vistrel 會在這部電腦上讀取錄影中的文字並尋找臉部，找出你可能不想分享的內容。請檢查結果，然後加以模糊；文字或臉部移動時，模糊也會跟著移動。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="97"/>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="99"/>
        <source>Reading the screen…</source>
        <translation>正在讀取螢幕…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="111"/>
        <source>A blur can&apos;t hide what is said: jump to each spoken item and cut it from the recording.</source>
        <translation>模糊無法遮住說出的內容：請跳到每個說出的項目，並將其從錄影中剪掉。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="116"/>
        <source>Nothing sensitive found.</source>
        <translation>未發現敏感內容。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="123"/>
        <source>Scan again</source>
        <translation>重新掃描</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="127"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="130"/>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="348"/>
        <source>Scan recording</source>
        <translation>掃描錄影</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="154"/>
        <source>Look for</source>
        <translation>尋找</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="164"/>
        <source>Off by default: prices and totals are rarely private. Turn on to blur amounts too.</source>
        <translation>預設關閉：價格和總額很少是隱私。開啟後也會模糊金額。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="167"/>
        <source>Off by default: it guesses from the text, so it can mark ordinary words too.</source>
        <translation>預設關閉：它是從文字推測，因此也可能標出一般字詞。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="181"/>
        <source>Names are found where a common first name stands beside a capitalised word, so some names may be missed.</source>
        <translation>名稱的偵測方式是找出常見名字旁邊的大寫開頭單字，因此可能會漏掉部分名稱。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="300"/>
        <source>Said in the narration</source>
        <translation>在旁白中說出</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="305"/>
        <source>Blur %1 %2</source>
        <translation>模糊 %1 %2</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="314"/>
        <source>said at %1</source>
        <translation>於 %1 說出</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="319"/>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="323"/>
        <source>Jump to this moment</source>
        <translation>跳至此時間點</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="342"/>
        <source>%1 found · %2 selected</source>
        <translation>找到 %1 · 已選取 %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="352"/>
        <source>Blur %n items</source>
        <translation>
            <numerusform>模糊 %n 個項目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::PrivacySettings</name>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="22"/>
        <source>Built-in heuristics</source>
        <translation>內建啟發式規則</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="32"/>
        <source>Recording, editing, transcription and AI writing run on this computer.</source>
        <translation>錄製、編輯、轉錄和 AI 撰寫都在這部電腦上執行。</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="33"/>
        <source>Recording, editing and transcription run on this computer; AI writing is sent to %1, as you chose.</source>
        <translation>錄製、編輯和轉錄在這部電腦上執行；AI 撰寫則依你的選擇傳送到 %1。</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="37"/>
        <source>Nothing is uploaded unless you create a share link.</source>
        <translation>除非你建立分享連結，否則不會上傳任何內容。</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="38"/>
        <source>Typed characters are never recorded — only that typing happened, and Ctrl/Alt/Super shortcuts.</source>
        <translation>絕不記錄輸入的字元，只記錄有輸入這件事，以及 Ctrl/Alt/Super 快速鍵。</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="52"/>
        <source>Diagnostics</source>
        <translation>診斷資料</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="53"/>
        <location filename="../settings/PrivacySettings.cpp" line="59"/>
        <source>Keep crash and performance diagnostics on this computer</source>
        <translation>將當機和效能診斷資料保留在這部電腦上</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="61"/>
        <source>Nothing is sent. A crash or a hang writes a report with the version, the kinds of windows open, where the program stopped and its last log lines, which may name a file; each take adds its performance figures. They contain no recordings. If you contact support, you can attach them to your email. Off by default.</source>
        <translation>不會傳送任何資料。發生當機或無回應時，會寫入一份報告，內含版本、開啟的視窗類型、程式停止的位置及最後幾行記錄（可能包含檔案名稱）；每次錄製都會加入其效能數據。報告不含任何錄影。如果你聯絡支援團隊，可以將報告附加到電子郵件中。預設為關閉。</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="66"/>
        <source>Show Diagnostics in File Manager</source>
        <translation>在檔案管理員中顯示診斷資料</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="77"/>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="82"/>
        <source>Transcription</source>
        <translation>轉錄</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="82"/>
        <source>On this computer (PocketSphinx, English)</source>
        <translation>在這部電腦上（PocketSphinx，英文）</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="83"/>
        <source>Titles, chapters, guide wording</source>
        <translation>標題、章節、指南文字</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="84"/>
        <source>AI on another computer</source>
        <translation>其他電腦上的 AI</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="84"/>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>vistrel::ProjectCard</name>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="95"/>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="150"/>
        <source>Opens the project. More actions in the actions menu</source>
        <translation>開啟專案。更多操作在動作選單中</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="154"/>
        <location filename="../hub/window/ProjectCard.cpp" line="161"/>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="154"/>
        <location filename="../hub/window/ProjectCard.cpp" line="162"/>
        <location filename="../hub/window/ProjectCard.cpp" line="226"/>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="154"/>
        <location filename="../hub/window/ProjectCard.cpp" line="163"/>
        <source>Export as archive</source>
        <translation>匯出為封存檔</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="155"/>
        <location filename="../hub/window/ProjectCard.cpp" line="164"/>
        <location filename="../hub/window/ProjectCard.cpp" line="228"/>
        <source>Show in File Manager</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="155"/>
        <location filename="../hub/window/ProjectCard.cpp" line="165"/>
        <location filename="../hub/window/ProjectCard.cpp" line="230"/>
        <source>Move to Trash</source>
        <translation>移到垃圾桶</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="217"/>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="218"/>
        <source>Rename…</source>
        <translation>重新命名…</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="219"/>
        <source>Tags</source>
        <translation>標籤</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="227"/>
        <source>Export as archive…</source>
        <translation>匯出為封存檔…</translation>
    </message>
</context>
<context>
    <name>vistrel::ProjectDetailsCard</name>
    <message>
        <location filename="../studio/tools/ProjectDetailsCard.cpp" line="43"/>
        <source>Recorded</source>
        <translation>錄製時間</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectDetailsCard.cpp" line="44"/>
        <source>Source</source>
        <translation>來源</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectDetailsCard.cpp" line="45"/>
        <source>Clicks logged</source>
        <translation>記錄的點擊</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectDetailsCard.cpp" line="46"/>
        <source>Size on disk</source>
        <translation>磁碟佔用</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectDetailsCard.cpp" line="48"/>
        <source>Show in File Manager</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectDetailsCard.cpp" line="84"/>
        <source>%1×%2 @ %3 fps</source>
        <translation>%1×%2 @ %3 fps</translation>
    </message>
</context>
<context>
    <name>vistrel::ProjectNameCard</name>
    <message>
        <location filename="../studio/tools/ProjectNameCard.cpp" line="33"/>
        <source>Project name</source>
        <translation>專案名稱</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectNameCard.cpp" line="36"/>
        <location filename="../studio/tools/ProjectNameCard.cpp" line="62"/>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectNameCard.cpp" line="41"/>
        <location filename="../studio/tools/ProjectNameCard.cpp" line="42"/>
        <location filename="../studio/tools/ProjectNameCard.cpp" line="68"/>
        <source>Description</source>
        <translation>說明</translation>
    </message>
</context>
<context>
    <name>vistrel::ProjectPanel</name>
    <message>
        <location filename="../studio/tools/ProjectPanel.cpp" line="18"/>
        <source>Project</source>
        <translation>專案</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPanel.cpp" line="20"/>
        <source>Name and title</source>
        <translation>名稱和標題</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPanel.cpp" line="22"/>
        <source>Chapters (scenes)</source>
        <translation>章節（場景）</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPanel.cpp" line="24"/>
        <source>Details</source>
        <translation>詳細資訊</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPanel.cpp" line="26"/>
        <source>Presets</source>
        <translation>預設集</translation>
    </message>
</context>
<context>
    <name>vistrel::ProjectPresetsCard</name>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="25"/>
        <source>A preset sets the layout, camera, format, background and zoom in one click. The default is used for every new recording.</source>
        <translation>預設可一鍵設定版面、攝影機、格式、背景和縮放。之後每次錄製都會使用預設值。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="30"/>
        <source>Save current setup…</source>
        <translation>儲存目前設定…</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="32"/>
        <source>Import…</source>
        <translation>匯入…</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="43"/>
        <source>Save as preset</source>
        <translation>儲存為預設</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="45"/>
        <source>Saves this video&apos;s layout, camera, format, background, cursor, zoom and caption settings.</source>
        <translation>儲存此影片的版面、攝影機、格式、背景、游標、縮放和字幕設定。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="48"/>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="49"/>
        <source>Preset name</source>
        <translation>預設名稱</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="52"/>
        <source>Use for all new recordings</source>
        <translation>用於之後的所有錄製</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="56"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="57"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="74"/>
        <source>Right-click a preset to make it the default, duplicate, rename, export or delete it.</source>
        <translation>在預設上按右鍵，即可設為預設值、複製、重新命名、匯出或刪除。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="94"/>
        <source>Import presets</source>
        <translation>匯入預設</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="95"/>
        <source>Vistrel presets (*.%1)</source>
        <translation>Vistrel 預設 (*.%1)</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="132"/>
        <source>Applied “%1”. This recording has no camera, so the screen fills the frame.</source>
        <translation>已套用「%1」。此錄影沒有攝影機，因此螢幕會填滿畫框。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="133"/>
        <source>Applied “%1”.</source>
        <translation>已套用「%1」。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="145"/>
        <source>Saved “%1” and made it the default.</source>
        <translation>已儲存「%1」並設為預設值。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="146"/>
        <source>Saved “%1”.</source>
        <translation>已儲存「%1」。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="162"/>
        <source>Imported “%1”.</source>
        <translation>已匯入「%1」。</translation>
    </message>
</context>
<context>
    <name>vistrel::ProjectTypeCard</name>
    <message>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="59"/>
        <source>Records with the %1 look</source>
        <translation>使用 %1 外觀錄製</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="73"/>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="100"/>
        <source>Record</source>
        <translation>錄製</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="77"/>
        <source>Record a %1</source>
        <translation>錄製%1</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="80"/>
        <source>Preset</source>
        <translation>預設集</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="84"/>
        <source>Edit the %1 type</source>
        <translation>編輯「%1」類型</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="85"/>
        <source>Edit this type&apos;s preset</source>
        <translation>編輯此類型的預設</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="99"/>
        <source>Select</source>
        <translation>選取</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="101"/>
        <source>Edit preset</source>
        <translation>編輯預設</translation>
    </message>
</context>
<context>
    <name>vistrel::ProjectTypeEditor</name>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="59"/>
        <source>Whatever the Hub has selected</source>
        <translation>主頁目前選取的項目</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="60"/>
        <source>Display</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="61"/>
        <source>Window (target lock)</source>
        <translation>視窗（目標鎖定）</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="62"/>
        <source>Area</source>
        <translation>區域</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="63"/>
        <source>iPhone or iPad</source>
        <translation>iPhone 或 iPad</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="82"/>
        <source>Project type</source>
        <translation>專案類型</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="122"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="127"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="131"/>
        <source>Duplicate to edit</source>
        <translation>複製後編輯</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="135"/>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="368"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="169"/>
        <source>Card</source>
        <translation>卡片</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="172"/>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="174"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="177"/>
        <source>What it&apos;s for</source>
        <translation>用途</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="178"/>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="180"/>
        <source>Summary</source>
        <translation>摘要</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="184"/>
        <source>Symbol</source>
        <translation>符號</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="190"/>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="196"/>
        <source>Colours</source>
        <translation>色彩</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="190"/>
        <source>Second colour</source>
        <translation>第二色彩</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="198"/>
        <source>Look and capture</source>
        <translation>外觀和擷取</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="202"/>
        <source>Preset</source>
        <translation>預設集</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="205"/>
        <source>Applied to every recording of this type when it&apos;s saved: colours, typeface, logo and cards</source>
        <translation>儲存時套用到此類型的每段錄影：色彩、字體、標誌和卡片</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="210"/>
        <source>Brand kit</source>
        <translation>品牌套件</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="217"/>
        <source>Capture</source>
        <translation>擷取</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="219"/>
        <source>Output</source>
        <translation>輸出</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="227"/>
        <source>Main format</source>
        <translation>主要格式</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="232"/>
        <source>Also prepare %1</source>
        <translation>同時準備 %1</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="239"/>
        <source>Also prepare</source>
        <translation>同時準備</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="246"/>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="247"/>
        <source>Step-by-step guide</source>
        <translation>逐步指南</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="248"/>
        <source>Privacy scan before sharing</source>
        <translation>分享前進行隱私掃描</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="249"/>
        <source>Maximum length</source>
        <translation>最長長度</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="260"/>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="264"/>
        <source>Script</source>
        <translation>腳本</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="271"/>
        <source>Teleprompter script</source>
        <translation>提詞器腳本</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="272"/>
        <source>Shown in the teleprompter when you Record with this type.</source>
        <translation>以此類型錄製時顯示在提詞器中。</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="302"/>
        <source>New project type</source>
        <translation>新增專案類型</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="303"/>
        <source>Built-in types can&apos;t be changed. Duplicate it to make your own.</source>
        <translation>內建類型無法變更。請複製一份來自訂。</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="304"/>
        <source>Capture, look and output, saved as one.</source>
        <translation>將擷取、外觀和輸出儲存為一組。</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="325"/>
        <source>Missing preset (uses the default)</source>
        <translation>預設遺失（使用預設值）</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="329"/>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="354"/>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="335"/>
        <source>Missing brand kit (none is applied)</source>
        <translation>品牌套件遺失（不套用任何套件）</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="359"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="362"/>
        <source>Missing script (%1)</source>
        <translation>腳本遺失（%1）</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="368"/>
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="375"/>
        <source>Card colour</source>
        <translation>卡片色彩</translation>
    </message>
</context>
<context>
    <name>vistrel::ProjectsPage</name>
    <message>
        <location filename="../hub/window/ProjectsPage.cpp" line="34"/>
        <source>Filter by tag</source>
        <translation>依標籤篩選</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectsPage.cpp" line="41"/>
        <source>Show folder</source>
        <translation>顯示資料夾</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectsPage.cpp" line="48"/>
        <location filename="../hub/window/ProjectsPage.cpp" line="55"/>
        <source>Projects</source>
        <translation>專案</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectsPage.cpp" line="58"/>
        <source>No projects match.</source>
        <translation>沒有符合的專案。</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectsPage.cpp" line="108"/>
        <source>%1 used</source>
        <translation>已使用 %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../hub/window/ProjectsPage.cpp" line="109"/>
        <source>%n projects</source>
        <translation>
            <numerusform>%n 個專案</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectsPage.cpp" line="110"/>
        <source>Projects folder · %1</source>
        <translation>專案資料夾 · %1</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectsPage.cpp" line="117"/>
        <source>All tags</source>
        <translation>所有標籤</translation>
    </message>
</context>
<context>
    <name>vistrel::PromptView</name>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="45"/>
        <source>Teleprompter</source>
        <translation>提詞器</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="133"/>
        <source>done</source>
        <translation>完成</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="134"/>
        <source>under a minute left</source>
        <translation>剩不到一分鐘</translation>
    </message>
    <message numerus="yes">
        <location filename="../teleprompter/PromptView.cpp" line="135"/>
        <source>about %n min left</source>
        <translation>
            <numerusform>約剩 %n 分鐘</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="180"/>
        <location filename="../teleprompter/PromptView.cpp" line="393"/>
        <location filename="../teleprompter/PromptView.cpp" line="396"/>
        <source>off script</source>
        <translation>脫稿</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="283"/>
        <source>Paragraph %1 of %2</source>
        <translation>第 %1 段，共 %2 段</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="289"/>
        <source>Off script — holding</source>
        <translation>脫稿：暫停中</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="290"/>
        <source>Rehearsing · following your voice</source>
        <translation>排練中 · 跟隨你的聲音</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="290"/>
        <source>Following your voice</source>
        <translation>跟隨你的聲音</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="293"/>
        <source>↓ or Space: next paragraph · ↑: back · click a word to read from there</source>
        <translation>↓ 或 Space：下一段 · ↑：上一段 · 點擊字詞即可從該處開始讀</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="294"/>
        <source>Follows your voice from the first frame</source>
        <translation>從第一個影格開始跟隨你的聲音</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="295"/>
        <source>Press Rehearse to practise, or record to follow your voice</source>
        <translation>按「排練」練習，或開始錄製以跟隨你的聲音</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="303"/>
        <source>Pause scrolling</source>
        <translation>暫停捲動</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="303"/>
        <location filename="../teleprompter/PromptView.cpp" line="304"/>
        <source>Start scrolling</source>
        <translation>開始捲動</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="304"/>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="343"/>
        <source>Nothing to prompt yet. Switch to Edit and paste your script.</source>
        <translation>還沒有可提詞的內容。請切換到「編輯」並貼上你的腳本。</translation>
    </message>
</context>
<context>
    <name>vistrel::PropBar</name>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="39"/>
        <source>Colour %1</source>
        <translation>色彩 %1</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="70"/>
        <location filename="../studio/props/PropBar.cpp" line="71"/>
        <location filename="../studio/props/PropBar.cpp" line="306"/>
        <source>Custom colour</source>
        <translation>自訂色彩</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="135"/>
        <source>In</source>
        <translation>進場</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="136"/>
        <source>Comes in</source>
        <translation>進場</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="138"/>
        <location filename="../studio/props/PropBar.cpp" line="139"/>
        <source>Then</source>
        <translation>然後</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="141"/>
        <source>Goes out</source>
        <translation>離場</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="155"/>
        <location filename="../studio/props/PropBar.cpp" line="240"/>
        <location filename="../studio/props/PropBar.cpp" line="242"/>
        <source>Attach to click</source>
        <translation>附加到點擊</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="160"/>
        <location filename="../studio/props/PropBar.cpp" line="161"/>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="165"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="166"/>
        <source>Delete (Del)</source>
        <translation>刪除 (Del)</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="173"/>
        <source>Prop text</source>
        <translation>道具文字</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="235"/>
        <source>Click %1</source>
        <translation>點擊 %1</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="236"/>
        <source>Attached to click %1 (“%2”). Click to let go of it.</source>
        <translation>已附加到點擊 %1（「%2」）。點擊即可放開。</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="237"/>
        <source>Attached to click %1</source>
        <translation>已附加到點擊 %1</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="241"/>
        <source>Snap it to the nearest click: it lands on what you clicked and appears just before the click</source>
        <translation>貼齊最近的點擊：它會落在你點擊的地方，並在點擊前一刻出現</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="285"/>
        <source>Detached from the click. It now stays where you put it.</source>
        <translation>已與點擊分離，現在會停留在你放置的位置。</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="290"/>
        <source>There are no clicks in this video to attach it to.</source>
        <translation>此影片中沒有可附加的點擊。</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="294"/>
        <source>Snapped to click %1 (“%2”).</source>
        <translation>已貼齊點擊 %1（「%2」）。</translation>
    </message>
</context>
<context>
    <name>vistrel::PropEdits</name>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="39"/>
        <source>Pop</source>
        <translation>彈出</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="40"/>
        <source>Fade</source>
        <translation>淡入淡出</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="41"/>
        <source>Slide</source>
        <translation>滑入</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="42"/>
        <source>Draw on</source>
        <translation>描繪</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="43"/>
        <source>Type out</source>
        <translation>逐字打出</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="50"/>
        <source>Still</source>
        <translation>靜止</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="51"/>
        <source>Pulse</source>
        <translation>脈衝</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="52"/>
        <source>Wiggle</source>
        <translation>搖擺</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="53"/>
        <source>Bounce</source>
        <translation>彈跳</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="54"/>
        <source>Glow</source>
        <translation>發光</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="60"/>
        <source>Fade out</source>
        <translation>淡出</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="60"/>
        <source>Shrink</source>
        <translation>縮小</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="82"/>
        <source>Put *stars* round the words to highlight</source>
        <translation>用 *星號* 框住要醒目標示的字詞</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="82"/>
        <source>The prop&apos;s text</source>
        <translation>道具的文字</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="86"/>
        <source>Prop text</source>
        <translation>道具文字</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="90"/>
        <source>Prop entrance</source>
        <translation>道具進場</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="94"/>
        <source>Prop emphasis</source>
        <translation>道具強調</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="98"/>
        <source>Prop exit</source>
        <translation>道具離場</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="102"/>
        <source>Prop colour</source>
        <translation>道具色彩</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="107"/>
        <source>Turn prop</source>
        <translation>旋轉道具</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="111"/>
        <source>Move prop</source>
        <translation>移動道具</translation>
    </message>
</context>
<context>
    <name>vistrel::PropInspector</name>
    <message>
        <location filename="../studio/props/PropInspector.cpp" line="54"/>
        <source>Prop text</source>
        <translation>道具文字</translation>
    </message>
    <message>
        <location filename="../studio/props/PropInspector.cpp" line="58"/>
        <source>Comes in</source>
        <translation>進場</translation>
    </message>
    <message>
        <location filename="../studio/props/PropInspector.cpp" line="59"/>
        <source>Then</source>
        <translation>然後</translation>
    </message>
    <message>
        <location filename="../studio/props/PropInspector.cpp" line="60"/>
        <source>Goes out</source>
        <translation>離場</translation>
    </message>
    <message>
        <location filename="../studio/props/PropInspector.cpp" line="68"/>
        <source>Turn</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <location filename="../studio/props/PropInspector.cpp" line="73"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location filename="../studio/props/PropInspector.cpp" line="73"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../studio/props/PropInspector.cpp" line="73"/>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <location filename="../studio/props/PropInspector.cpp" line="73"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <location filename="../studio/props/PropInspector.cpp" line="85"/>
        <source>Prop</source>
        <translation>道具</translation>
    </message>
</context>
<context>
    <name>vistrel::PropQuickBar</name>
    <message>
        <location filename="../studio/props/PropQuickBar.cpp" line="42"/>
        <source>Add %1</source>
        <translation>加入%1</translation>
    </message>
    <message>
        <location filename="../studio/props/PropQuickBar.cpp" line="43"/>
        <source>Add %1 at the playhead</source>
        <translation>在播放頭處加入%1</translation>
    </message>
    <message>
        <location filename="../studio/props/PropQuickBar.cpp" line="117"/>
        <source>Quick add</source>
        <translation>快速加入</translation>
    </message>
    <message>
        <location filename="../studio/props/PropQuickBar.cpp" line="122"/>
        <source>QUICK ADD</source>
        <translation>快速加入</translation>
    </message>
</context>
<context>
    <name>vistrel::PropTextField</name>
    <message>
        <location filename="../studio/props/PropTextField.cpp" line="32"/>
        <source>Text</source>
        <translation>文字</translation>
    </message>
</context>
<context>
    <name>vistrel::PropTile</name>
    <message>
        <location filename="../studio/props/PropTile.cpp" line="24"/>
        <source>Adds it at the playhead</source>
        <translation>在播放頭處加入</translation>
    </message>
    <message>
        <location filename="../studio/props/PropTile.cpp" line="25"/>
        <source>%1 · click to add it at the playhead, or drag it onto the video</source>
        <translation>%1 · 點擊即可在播放頭處加入，或拖曳到影片上</translation>
    </message>
</context>
<context>
    <name>vistrel::PropsTab</name>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="35"/>
        <source>Props</source>
        <translation>道具</translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="40"/>
        <source>Search props</source>
        <translation>搜尋道具</translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="45"/>
        <source>Groups</source>
        <translation>群組</translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="60"/>
        <source>From your clicks</source>
        <translation>來自你的點擊</translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="68"/>
        <source>Number my clicks</source>
        <translation>為點擊編號</translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="70"/>
        <source>Ring every click</source>
        <translation>每次點擊加上圓圈</translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="119"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="135"/>
        <source>No props match. Try “arrow”, “box” or “note”.</source>
        <translation>沒有符合的道具。試試「箭頭」、「方框」或「便條」。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/props/PropsTab.cpp" line="171"/>
        <source>Vistrel recorded %n clicks. Props can follow them.</source>
        <translation>
            <numerusform>Vistrel 記錄了 %n 次點擊。道具可以跟隨它們。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="172"/>
        <source>No clicks were recorded in this video, so there&apos;s nothing to follow.</source>
        <translation>此影片沒有記錄任何點擊，因此沒有可跟隨的對象。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/props/PropsTab.cpp" line="195"/>
        <source>Added step badges to %n clicks.</source>
        <translation>
            <numerusform>已為 %n 次點擊加上步驟徽章。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="196"/>
        <source>Every click already has a step badge.</source>
        <translation>每次點擊都已有步驟徽章。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/props/PropsTab.cpp" line="200"/>
        <source>Added a pulse ring to %n clicks.</source>
        <translation>
            <numerusform>已為 %n 次點擊加上脈衝圓圈。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="201"/>
        <source>Every click already has a pulse ring.</source>
        <translation>每次點擊都已有脈衝圓圈。</translation>
    </message>
</context>
<context>
    <name>vistrel::ReactorButton</name>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="81"/>
        <source>Return or Space</source>
        <translation>Return 或 Space</translation>
    </message>
</context>
<context>
    <name>vistrel::RecentRecordingsList</name>
    <message>
        <location filename="../hub/window/RecentRecordingsList.cpp" line="163"/>
        <location filename="../hub/window/RecentRecordingsList.cpp" line="164"/>
        <source>Search recordings and shots</source>
        <translation>搜尋錄影和截圖</translation>
    </message>
    <message>
        <location filename="../hub/window/RecentRecordingsList.cpp" line="171"/>
        <source>RECENT RECORDINGS</source>
        <translation>最近的錄影</translation>
    </message>
    <message>
        <location filename="../hub/window/RecentRecordingsList.cpp" line="177"/>
        <source>RECENT SHOTS</source>
        <translation>最近的截圖</translation>
    </message>
    <message>
        <location filename="../hub/window/RecentRecordingsList.cpp" line="235"/>
        <source>Nothing recorded yet</source>
        <translation>尚未錄製任何內容</translation>
    </message>
    <message>
        <location filename="../hub/window/RecentRecordingsList.cpp" line="235"/>
        <source>No matches</source>
        <translation>沒有符合的項目</translation>
    </message>
</context>
<context>
    <name>vistrel::RecentRow</name>
    <message>
        <location filename="../hub/window/RecentRecordingsList.cpp" line="30"/>
        <source>Opens it. Drag to drop the file somewhere else</source>
        <translation>開啟。拖曳可將檔案放到其他位置</translation>
    </message>
</context>
<context>
    <name>vistrel::RecordPanel</name>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="132"/>
        <source>No limit</source>
        <translation>無限制</translation>
    </message>
    <message numerus="yes">
        <location filename="../recording/panel/RecordPanel.cpp" line="134"/>
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分鐘</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="212"/>
        <source>Open HUD</source>
        <translation>開啟 HUD</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="215"/>
        <source>Open the floating recorder HUD (%1)</source>
        <translation>開啟浮動錄製 HUD (%1)</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="230"/>
        <source>Record</source>
        <translation>錄製</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="252"/>
        <source>Microphone</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="263"/>
        <source>The microphone can&apos;t be reached.</source>
        <translation>無法連接麥克風。</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="266"/>
        <source>Check again</source>
        <translation>重新檢查</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="276"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="280"/>
        <source>Test mic</source>
        <translation>測試麥克風</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="281"/>
        <source>Shows a live level for 15 seconds</source>
        <translation>顯示 15 秒的即時音量</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="292"/>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="294"/>
        <source>System audio</source>
        <translation>系統音訊</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="301"/>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="309"/>
        <source>Options ▾</source>
        <translation>選項 ▾</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="309"/>
        <location filename="../recording/panel/RecordPanel.cpp" line="314"/>
        <source>Options ▸</source>
        <translation>選項 ▸</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="318"/>
        <source>Start recording</source>
        <translation>開始錄製</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="327"/>
        <source>Start/stop anywhere with %1 · pause with %2</source>
        <translation>隨處按 %1 開始/停止 · 按 %2 暫停</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="344"/>
        <source>Display</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="357"/>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="359"/>
        <location filename="../recording/panel/RecordPanel.cpp" line="360"/>
        <source>Refresh the window list</source>
        <translation>重新整理視窗清單</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="370"/>
        <source>Resize to</source>
        <translation>調整大小為</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="377"/>
        <source>Select area…</source>
        <translation>選取區域…</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="393"/>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="395"/>
        <source>Connect your iPhone or iPad with a cable, unlock it and tap Trust. It appears here after a few seconds.</source>
        <translation>請用傳輸線連接你的 iPhone 或 iPad，解鎖後點一下「信任」。幾秒後就會出現在這裡。</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="399"/>
        <source>Refresh devices</source>
        <translation>重新整理裝置</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="415"/>
        <source>30 fps</source>
        <translation>30 fps</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="416"/>
        <source>60 fps</source>
        <translation>60 fps</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="420"/>
        <source>Frame rate</source>
        <translation>影格率</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="423"/>
        <location filename="../recording/panel/RecordPanel.cpp" line="533"/>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="424"/>
        <source>3 seconds</source>
        <translation>3 秒</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="425"/>
        <source>5 seconds</source>
        <translation>5 秒</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="428"/>
        <source>Countdown</source>
        <translation>倒數</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="437"/>
        <source>Stop after</source>
        <translation>自動停止於</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="447"/>
        <source>Hide desktop icons</source>
        <translation>隱藏桌面圖示</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="449"/>
        <source>Hide notifications</source>
        <translation>隱藏通知</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="450"/>
        <source>Use H.264 instead of HEVC</source>
        <translation>使用 H.264 取代 HEVC</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="454"/>
        <source>Show teleprompter</source>
        <translation>顯示提詞器</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="458"/>
        <source>Edit script…</source>
        <translation>編輯腳本…</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="487"/>
        <location filename="../recording/panel/RecordPanel.cpp" line="601"/>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="492"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="523"/>
        <source>Choose a window…</source>
        <translation>選擇視窗…</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="601"/>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="332"/>
        <source>Pause anywhere with %1</source>
        <translation>隨處按 %1 暫停</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="333"/>
        <source>Start/stop anywhere with %1</source>
        <translation>隨處按 %1 開始/停止</translation>
    </message>
</context>
<context>
    <name>vistrel::RecordPanelModel</name>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="16"/>
        <source>Display</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="18"/>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="20"/>
        <source>Area</source>
        <translation>區域</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="22"/>
        <source>iPhone</source>
        <translation>iPhone</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="131"/>
        <source>%1 × %2 at %3, %4</source>
        <translation>%1 × %2，%3，%4</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="257"/>
        <source>Starting in %1…</source>
        <translation>%1 秒後開始…</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="259"/>
        <source>Preparing…</source>
        <translation>準備中…</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="261"/>
        <source>Recording</source>
        <translation>錄製中</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="263"/>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="265"/>
        <source>Saving…</source>
        <translation>儲存中…</translation>
    </message>
</context>
<context>
    <name>vistrel::RecordPanelWindow</name>
    <message>
        <location filename="../recording/panel/RecordPanelWindow.cpp" line="26"/>
        <location filename="../recording/panel/RecordPanelWindow.cpp" line="34"/>
        <source>Record</source>
        <translation>錄製</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelWindow.cpp" line="38"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>vistrel::RecordingControlBarView</name>
    <message>
        <location filename="../recording/overlays/RecordingControlBarView.cpp" line="217"/>
        <location filename="../recording/overlays/RecordingControlBarView.cpp" line="218"/>
        <source>Restart take</source>
        <translation>重新錄製</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingControlBarView.cpp" line="244"/>
        <source>Stop script</source>
        <translation>停止腳本</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingControlBarView.cpp" line="246"/>
        <source>Stop the script and discard its take</source>
        <translation>停止腳本並放棄其錄製</translation>
    </message>
</context>
<context>
    <name>vistrel::RecordingController</name>
    <message>
        <location filename="../recording/RecordingController.cpp" line="31"/>
        <source>Resume from the system tray or the control bar.</source>
        <translation>可從系統匣或控制列繼續。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="34"/>
        <source>Recording paused because the computer went to sleep.</source>
        <translation>電腦已進入睡眠，錄製已暫停。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="36"/>
        <source>Recording paused because the display went to sleep.</source>
        <translation>顯示器已進入睡眠，錄製已暫停。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="38"/>
        <source>Recording paused because you switched user.</source>
        <translation>已切換使用者，錄製已暫停。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="40"/>
        <source>Recording paused because the screen was locked.</source>
        <translation>螢幕已鎖定，錄製已暫停。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="218"/>
        <source>No display is available to record.</source>
        <translation>沒有可錄製的顯示器。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="229"/>
        <source>Recording stopped: %1</source>
        <translation>錄製已停止：%1</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="235"/>
        <source>Recording stopped because the file couldn&apos;t be written: %1</source>
        <translation>無法寫入檔案，錄製已停止：%1</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="279"/>
        <source>Vistrel isn&apos;t allowed to use the microphone. Check that a microphone is connected and enabled in the sound settings.</source>
        <translation>Vistrel 沒有使用麥克風的權限。請確認麥克風已連接，並已在音效設定中啟用。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="281"/>
        <source>Vistrel isn&apos;t allowed to use the camera. Check that a camera is connected and that you may use it (the video group).</source>
        <translation>Vistrel 沒有使用攝影機的權限。請確認攝影機已連接，且你有權使用（video 群組）。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="295"/>
        <source>The microphone couldn&apos;t start: %1</source>
        <translation>麥克風無法啟動：%1</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="295"/>
        <source>The camera couldn&apos;t start: %1</source>
        <translation>攝影機無法啟動：%1</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="299"/>
        <source>Your chosen microphone wasn&apos;t connected, so “%1” was used.</source>
        <translation>你選擇的麥克風未連接，因此改用「%1」。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="300"/>
        <source>Your chosen camera wasn&apos;t connected, so “%1” was used.</source>
        <translation>你選擇的攝影機未連接，因此改用「%1」。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="309"/>
        <source>Narration stopped saving: %1</source>
        <translation>旁白已停止儲存：%1</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="418"/>
        <source>This desktop records Vistrel&apos;s own windows too. The control bar stays on screen and will be in the video, since there&apos;s no tray to hold it; the camera preview and your notes stay hidden while you record.</source>
        <translation>此桌面也會錄到 Vistrel 自己的視窗。由於沒有系統匣可收納控制列，控制列會留在螢幕上並出現在影片中；錄製時攝影機預覽和你的備註會保持隱藏。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="421"/>
        <source>This desktop records Vistrel&apos;s own windows too, so the control bar, the camera preview and your notes stay hidden while you record. Stop from Vistrel&apos;s icon in the tray or with your shortcut.</source>
        <translation>此桌面也會錄到 Vistrel 自己的視窗，因此錄製時控制列、攝影機預覽和你的備註都會保持隱藏。請從系統匣中的 Vistrel 圖示或使用快速鍵停止。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="582"/>
        <source>Recording stopped because the disk is almost full. Everything up to now was saved.</source>
        <translation>磁碟空間即將用盡，錄製已停止。到目前為止的內容都已儲存。</translation>
    </message>
    <message>
        <source>Clicks and keys couldn&apos;t be saved during the take (%1). They&apos;re kept and saved when you stop.</source>
        <translation>錄製期間無法儲存點擊和按鍵（%1）。它們會被保留，並在停止時儲存。</translation>
    </message>
</context>
<context>
    <name>vistrel::RecordingPill</name>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="79"/>
        <source>Mic level</source>
        <translation>麥克風音量</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="90"/>
        <source>NOTES</source>
        <translation>備註</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="94"/>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="108"/>
        <source>DISCARD?</source>
        <translation>放棄？</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="109"/>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="109"/>
        <source>Yes, discard this take</source>
        <translation>是，放棄本次錄製</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="111"/>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="111"/>
        <source>No, keep recording</source>
        <translation>否，繼續錄製</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="124"/>
        <source>SAVING YOUR RECORDING…</source>
        <translation>正在儲存錄影…</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="171"/>
        <source>STOP SCRIPT</source>
        <translation>停止腳本</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="172"/>
        <source>Stop the script and discard its take</source>
        <translation>停止腳本並放棄其錄製</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="174"/>
        <source>Stop script</source>
        <translation>停止腳本</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="234"/>
        <source>❚❚ PAUSED</source>
        <translation>❚❚ 已暫停</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="234"/>
        <source>● GIF</source>
        <translation>● GIF</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="234"/>
        <source>● REC</source>
        <translation>● 錄製</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="239"/>
        <source>Recording a GIF, %1 left</source>
        <translation>正在錄製 GIF，剩餘 %1</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="241"/>
        <source>Recording, %1 left</source>
        <translation>正在錄製，剩餘 %1</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="240"/>
        <source>Paused at %1</source>
        <translation>暫停於 %1</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="240"/>
        <source>Recording, %1</source>
        <translation>錄製中，%1</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="243"/>
        <source>Muted</source>
        <translation>已靜音</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="243"/>
        <source>%1 percent</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="246"/>
        <source>Resume (%1)</source>
        <translation>繼續 (%1)</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="246"/>
        <source>Pause (%1)</source>
        <translation>暫停 (%1)</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="248"/>
        <source>Hide notes</source>
        <translation>隱藏備註</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="248"/>
        <source>Show notes</source>
        <translation>顯示備註</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="249"/>
        <source>Discard take (%1)</source>
        <translation>放棄本次錄製 (%1)</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="250"/>
        <source>Stop and edit (%1)</source>
        <translation>停止並編輯 (%1)</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="251"/>
        <source>Stop and save</source>
        <translation>停止並儲存</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="268"/>
        <source>Restart take</source>
        <translation>重新錄製</translation>
    </message>
</context>
<context>
    <name>vistrel::RecordingStatusItem</name>
    <message>
        <location filename="../recording/overlays/RecordingStatusItem.cpp" line="71"/>
        <source>Click to stop recording · right-click for more</source>
        <translation>點擊停止錄製 · 按右鍵查看更多</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingStatusItem.cpp" line="128"/>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingStatusItem.cpp" line="128"/>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingStatusItem.cpp" line="131"/>
        <source>Stop and edit</source>
        <translation>停止並編輯</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingStatusItem.cpp" line="135"/>
        <source>Restart take</source>
        <translation>重新錄製</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingStatusItem.cpp" line="139"/>
        <source>Discard take</source>
        <translation>放棄本次錄製</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingStatusItem.cpp" line="144"/>
        <source>Stop script</source>
        <translation>停止腳本</translation>
    </message>
</context>
<context>
    <name>vistrel::RemoteCaptureNotice</name>
    <message>
        <location filename="../recording/scripts/RemoteCaptureNotice.cpp" line="48"/>
        <source>Screenshot taken by %1</source>
        <translation>%1 擷取了截圖</translation>
    </message>
    <message>
        <location filename="../recording/scripts/RemoteCaptureNotice.cpp" line="48"/>
        <source>Screenshot taken from the command line</source>
        <translation>已從命令列擷取截圖</translation>
    </message>
    <message>
        <location filename="../recording/scripts/RemoteCaptureNotice.cpp" line="50"/>
        <source>Recording started by %1</source>
        <translation>%1 開始了錄製</translation>
    </message>
    <message>
        <location filename="../recording/scripts/RemoteCaptureNotice.cpp" line="50"/>
        <source>Recording started from the command line</source>
        <translation>已從命令列開始錄製</translation>
    </message>
    <message>
        <location filename="../recording/scripts/RemoteCaptureNotice.cpp" line="52"/>
        <source>Script started by %1</source>
        <translation>%1 啟動了腳本</translation>
    </message>
    <message>
        <location filename="../recording/scripts/RemoteCaptureNotice.cpp" line="52"/>
        <source>Script started from the command line</source>
        <translation>已從命令列啟動腳本</translation>
    </message>
</context>
<context>
    <name>vistrel::RemovedCard</name>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="40"/>
        <source>Nothing removed yet. Drag across the timeline and press Delete, or find pauses.</source>
        <translation>尚未移除任何內容。在時間軸上拖曳並按 Delete，或尋找停頓。</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="46"/>
        <source>Restore all</source>
        <translation>全部還原</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="49"/>
        <location filename="../studio/tools/RemovedCard.cpp" line="62"/>
        <source>Removed</source>
        <translation>已移除</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="66"/>
        <source>Removed · %1</source>
        <translation>已移除 · %1</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="72"/>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="74"/>
        <source>Transcript</source>
        <translation>逐字稿</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="76"/>
        <source>Filler</source>
        <translation>贅字</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="78"/>
        <source>Pause</source>
        <translation>停頓</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="96"/>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="100"/>
        <source>Click to go to where this was removed</source>
        <translation>點擊即可前往移除的位置</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="102"/>
        <source>Go there</source>
        <translation>前往</translation>
    </message>
</context>
<context>
    <name>vistrel::RenameSheet</name>
    <message>
        <location filename="../hub/window/RenameSheet.cpp" line="16"/>
        <source>Rename project</source>
        <translation>重新命名專案</translation>
    </message>
    <message>
        <location filename="../hub/window/RenameSheet.cpp" line="32"/>
        <source>Rename shot</source>
        <translation>重新命名截圖</translation>
    </message>
    <message>
        <location filename="../hub/window/RenameSheet.cpp" line="58"/>
        <location filename="../hub/window/RenameSheet.cpp" line="59"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location filename="../hub/window/RenameSheet.cpp" line="65"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../hub/window/RenameSheet.cpp" line="69"/>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
</context>
<context>
    <name>vistrel::ScreenAreaOverlay</name>
    <message>
        <source>Select an area</source>
        <translation>選取區域</translation>
    </message>
</context>
<context>
    <name>vistrel::ScreenFramingCard</name>
    <message>
        <location filename="../studio/tools/ScreenFramingCard.cpp" line="17"/>
        <source>Screen on background</source>
        <translation>螢幕置於背景上</translation>
    </message>
    <message>
        <location filename="../studio/tools/ScreenFramingCard.cpp" line="18"/>
        <source>Edge to edge</source>
        <translation>滿版</translation>
    </message>
    <message>
        <location filename="../studio/tools/ScreenFramingCard.cpp" line="19"/>
        <location filename="../studio/tools/ScreenFramingCard.cpp" line="24"/>
        <source>Screen</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <location filename="../studio/tools/ScreenFramingCard.cpp" line="27"/>
        <source>Change look</source>
        <translation>變更外觀</translation>
    </message>
    <message>
        <location filename="../studio/tools/ScreenFramingCard.cpp" line="35"/>
        <source>The screen fills the frame: no padding, background, corners or shadow.</source>
        <translation>螢幕填滿畫框：無邊距、背景、圓角或陰影。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ScreenFramingCard.cpp" line="36"/>
        <source>The screen sits on the Frame background with padding, corners and a shadow.</source>
        <translation>螢幕置於畫框背景上，並有邊距、圓角和陰影。</translation>
    </message>
</context>
<context>
    <name>vistrel::ScreenPermissionNotice</name>
    <message>
        <location filename="../recording/panel/ScreenPermissionNotice.cpp" line="27"/>
        <source>Screen sharing needs the desktop portal</source>
        <translation>螢幕分享需要桌面入口</translation>
    </message>
    <message>
        <location filename="../recording/panel/ScreenPermissionNotice.cpp" line="27"/>
        <source>Screen capture needs X11</source>
        <translation>螢幕擷取需要 X11</translation>
    </message>
    <message>
        <location filename="../recording/panel/ScreenPermissionNotice.cpp" line="30"/>
        <source>1. Install &lt;b&gt;xdg-desktop-portal&lt;/b&gt; with your desktop&apos;s portal (gnome, kde or wlr) and &lt;b&gt;PipeWire&lt;/b&gt;: Vistrel records Wayland sessions through them.&lt;br&gt;2. Relaunch Vistrel — it asks the portal again when it starts.</source>
        <translation>1. 安裝 &lt;b&gt;xdg-desktop-portal&lt;/b&gt; 及你桌面的入口（gnome、kde 或 wlr）和 &lt;b&gt;PipeWire&lt;/b&gt;：Vistrel 透過它們錄製 Wayland 工作階段。&lt;br&gt;2. 重新啟動 Vistrel，它會在啟動時再次詢問入口。</translation>
    </message>
    <message>
        <location filename="../recording/panel/ScreenPermissionNotice.cpp" line="33"/>
        <source>1. Log in to an X11 (Xorg) session: &lt;b&gt;Vistrel&lt;/b&gt; records the screen through X11.&lt;br&gt;2. Relaunch Vistrel — it picks up the new session when it starts again.</source>
        <translation>1. 登入 X11 (Xorg) 工作階段：&lt;b&gt;Vistrel&lt;/b&gt; 透過 X11 錄製螢幕。&lt;br&gt;2. 重新啟動 Vistrel，它會在再次啟動時使用新的工作階段。</translation>
    </message>
    <message>
        <location filename="../recording/panel/ScreenPermissionNotice.cpp" line="39"/>
        <source>Relaunch Vistrel</source>
        <translation>重新啟動 Vistrel</translation>
    </message>
</context>
<context>
    <name>vistrel::ScriptEditor</name>
    <message>
        <location filename="../recording/panel/ScriptEditor.cpp" line="58"/>
        <location filename="../recording/panel/ScriptEditor.cpp" line="63"/>
        <source>Teleprompter script</source>
        <translation>提詞器腳本</translation>
    </message>
    <message>
        <location filename="../recording/panel/ScriptEditor.cpp" line="65"/>
        <source>Shown in a floating window while you record. It never appears in the video.</source>
        <translation>錄製時顯示在浮動視窗中，絕不會出現在影片裡。</translation>
    </message>
    <message>
        <location filename="../recording/panel/ScriptEditor.cpp" line="78"/>
        <location filename="../recording/panel/ScriptEditor.cpp" line="80"/>
        <source>Scroll speed</source>
        <translation>捲動速度</translation>
    </message>
    <message>
        <location filename="../recording/panel/ScriptEditor.cpp" line="83"/>
        <location filename="../recording/panel/ScriptEditor.cpp" line="85"/>
        <source>Text size</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <location filename="../recording/panel/ScriptEditor.cpp" line="91"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>vistrel::ScriptLibrary</name>
    <message>
        <location filename="../hub/ScriptLibrary.cpp" line="31"/>
        <source>Not a regular file.</source>
        <translation>不是一般檔案。</translation>
    </message>
    <message>
        <location filename="../hub/ScriptLibrary.cpp" line="35"/>
        <source>The file is too large to be a script.</source>
        <translation>檔案太大，不能作為腳本。</translation>
    </message>
    <message>
        <location filename="../hub/ScriptLibrary.cpp" line="40"/>
        <source>The file can&apos;t be read.</source>
        <translation>無法讀取檔案。</translation>
    </message>
    <message>
        <location filename="../hub/ScriptLibrary.cpp" line="87"/>
        <source>Couldn&apos;t make a new script: the folder %1 can&apos;t be made.</source>
        <translation>無法建立新腳本：無法建立資料夾 %1。</translation>
    </message>
    <message>
        <location filename="../hub/ScriptLibrary.cpp" line="94"/>
        <source>New script</source>
        <translation>新腳本</translation>
    </message>
    <message>
        <location filename="../hub/ScriptLibrary.cpp" line="98"/>
        <source>Couldn&apos;t make a new script: %1</source>
        <translation>無法建立新腳本：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::ScriptRow</name>
    <message numerus="yes">
        <location filename="../hub/window/ScriptRow.cpp" line="30"/>
        <source>%1 · %n steps</source>
        <translation>
            <numerusform>%1 · %n 個步驟</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptRow.cpp" line="31"/>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptRow.cpp" line="36"/>
        <source>Run</source>
        <translation>執行</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptRow.cpp" line="41"/>
        <source>Record while Vistrel performs the steps</source>
        <translation>在 Vistrel 執行步驟時錄製</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptRow.cpp" line="52"/>
        <source>Edit in Text Editor</source>
        <translation>在文字編輯器中編輯</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptRow.cpp" line="53"/>
        <source>Show in File Manager</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptRow.cpp" line="54"/>
        <source>Move to Trash</source>
        <translation>移到垃圾桶</translation>
    </message>
</context>
<context>
    <name>vistrel::ScriptRunner</name>
    <message>
        <location filename="../recording/scripts/ScriptRunner.cpp" line="349"/>
        <source>Script “%1” wasn&apos;t started: another script is still running. Stop it with Stop script in the control bar or the tray, or wait until it ends.</source>
        <translation>未啟動腳本「%1」：另一個腳本仍在執行。請用控制列或系統匣中的「停止腳本」停止它，或等待它結束。</translation>
    </message>
</context>
<context>
    <name>vistrel::ScriptTextView</name>
    <message>
        <location filename="../recording/panel/ScriptTextView.cpp" line="74"/>
        <source>Teleprompter script</source>
        <translation>提詞器腳本</translation>
    </message>
</context>
<context>
    <name>vistrel::ScriptsPage</name>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="36"/>
        <source>Couldn&apos;t move “%1” to the Trash: %2</source>
        <translation>無法將「%1」移到垃圾桶：%2</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="40"/>
        <source>New script</source>
        <translation>新腳本</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="46"/>
        <source>Scripts</source>
        <translation>腳本</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="46"/>
        <source>Read them on the teleprompter while you record; it never appears in the video</source>
        <translation>錄製時在提詞器上閱讀；提詞器不會出現在影片中</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="60"/>
        <source>New recording script</source>
        <translation>新增錄製腳本</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="65"/>
        <source>Recording scripts</source>
        <translation>錄製腳本</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="66"/>
        <source>Steps Vistrel performs while it records: open an app, click, type, scroll</source>
        <translation>Vistrel 錄製時執行的步驟：開啟應用程式、點擊、輸入、捲動</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="109"/>
        <source>No scripts match “%1”.</source>
        <translation>沒有符合「%1」的腳本。</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="126"/>
        <source>No recording scripts match “%1”.</source>
        <translation>沒有符合「%1」的錄製腳本。</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="128"/>
        <source>No recording scripts yet. Press New recording script, or put .json scripts into %1.</source>
        <translation>尚無錄製腳本。請按「新增錄製腳本」，或將 .json 腳本放入 %1。</translation>
    </message>
</context>
<context>
    <name>vistrel::ScrollingCapture</name>
    <message>
        <location filename="../shots/ScrollingCapture.cpp" line="66"/>
        <source>the area couldn&apos;t be grabbed</source>
        <translation>無法擷取該區域</translation>
    </message>
    <message>
        <location filename="../shots/ScrollingCapture.cpp" line="113"/>
        <source>the area changed size while scrolling</source>
        <translation>捲動時區域大小改變了</translation>
    </message>
</context>
<context>
    <name>vistrel::SearchReasonLine</name>
    <message>
        <location filename="../hub/window/SearchReasonLine.cpp" line="50"/>
        <source>Title:</source>
        <translation>標題：</translation>
    </message>
    <message>
        <location filename="../hub/window/SearchReasonLine.cpp" line="52"/>
        <source>Tag:</source>
        <translation>標籤：</translation>
    </message>
    <message>
        <location filename="../hub/window/SearchReasonLine.cpp" line="54"/>
        <source>Suggested tag:</source>
        <translation>建議標籤：</translation>
    </message>
    <message>
        <location filename="../hub/window/SearchReasonLine.cpp" line="56"/>
        <source>App:</source>
        <translation>程式：</translation>
    </message>
    <message>
        <location filename="../hub/window/SearchReasonLine.cpp" line="58"/>
        <source>Summary:</source>
        <translation>摘要：</translation>
    </message>
    <message>
        <location filename="../hub/window/SearchReasonLine.cpp" line="60"/>
        <source>Text:</source>
        <translation>文字：</translation>
    </message>
    <message>
        <location filename="../hub/window/SearchReasonLine.cpp" line="62"/>
        <source>Said:</source>
        <translation>說過：</translation>
    </message>
</context>
<context>
    <name>vistrel::SegmentBlockView</name>
    <message>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="65"/>
        <source>Use the actions to move or delete it</source>
        <translation>使用動作來移動或刪除它</translation>
    </message>
    <message>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="65"/>
        <source>Selects it</source>
        <translation>選取它</translation>
    </message>
    <message>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="186"/>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="195"/>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="211"/>
        <source>Select</source>
        <translation>選取</translation>
    </message>
    <message>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="187"/>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="195"/>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="213"/>
        <source>Jump to start</source>
        <translation>跳到開頭</translation>
    </message>
    <message>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="189"/>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="195"/>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="215"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>vistrel::SelectionCard</name>
    <message>
        <location filename="../studio/tools/SelectionCard.cpp" line="48"/>
        <location filename="../studio/tools/SelectionCard.cpp" line="54"/>
        <source>Selected %1</source>
        <translation>已選取%1</translation>
    </message>
    <message>
        <location filename="../studio/tools/SelectionCard.cpp" line="57"/>
        <source>Delete %1</source>
        <translation>刪除%1</translation>
    </message>
    <message>
        <location filename="../studio/tools/SelectionCard.cpp" line="58"/>
        <source>Deselect</source>
        <translation>取消選取</translation>
    </message>
    <message>
        <location filename="../studio/tools/SelectionCard.cpp" line="75"/>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <location filename="../studio/tools/SelectionCard.cpp" line="77"/>
        <source>Blur area</source>
        <translation>模糊區域</translation>
    </message>
    <message>
        <location filename="../studio/tools/SelectionCard.cpp" line="79"/>
        <source>Annotation</source>
        <translation>註解</translation>
    </message>
    <message>
        <location filename="../studio/tools/SelectionCard.cpp" line="81"/>
        <source>Layout</source>
        <translation>版面</translation>
    </message>
    <message>
        <location filename="../studio/tools/SelectionCard.cpp" line="83"/>
        <source>Cut</source>
        <translation>剪輯</translation>
    </message>
    <message>
        <location filename="../studio/tools/SelectionCard.cpp" line="87"/>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
</context>
<context>
    <name>vistrel::SettingsWindow</name>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="57"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="85"/>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="86"/>
        <source>Appearance</source>
        <translation>外觀</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="88"/>
        <source>Shots</source>
        <translation>截圖</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="91"/>
        <source>Presets</source>
        <translation>預設集</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="92"/>
        <source>Brand</source>
        <translation>品牌</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="94"/>
        <source>Organise</source>
        <translation>整理</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="95"/>
        <source>Permissions</source>
        <translation>權限</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="102"/>
        <source>Privacy</source>
        <translation>隱私</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="103"/>
        <source>Account</source>
        <translation>帳號</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="106"/>
        <source>Storage</source>
        <translation>儲存空間</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="109"/>
        <source>Assistant</source>
        <translation>助理</translation>
    </message>
</context>
<context>
    <name>vistrel::ShareLinkOptionsForm</name>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="25"/>
        <source>Never</source>
        <translation>永不</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="25"/>
        <source>1 day</source>
        <translation>1 天</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="25"/>
        <source>7 days</source>
        <translation>7 天</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="25"/>
        <source>30 days</source>
        <translation>30 天</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="40"/>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="43"/>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="47"/>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="52"/>
        <source>Workspace</source>
        <translation>工作區</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="56"/>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="63"/>
        <source>Who can watch</source>
        <translation>誰可以觀看</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="57"/>
        <source>Anyone with the link</source>
        <translation>任何擁有連結的人</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="58"/>
        <source>Only workspace members</source>
        <translation>僅限工作區成員</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="65"/>
        <source>Require a password</source>
        <translation>需要密碼</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="74"/>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="75"/>
        <source>Password (4+ characters)</source>
        <translation>密碼（4 個字元以上）</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="83"/>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="90"/>
        <source>Link expires</source>
        <translation>連結到期</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="92"/>
        <source>Allow comments</source>
        <translation>允許留言</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="98"/>
        <source>Allow downloads</source>
        <translation>允許下載</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="104"/>
        <source>Include captions (viewers can turn them on)</source>
        <translation>包含字幕（觀看者可開啟）</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="128"/>
        <source>Personal</source>
        <translation>個人</translation>
    </message>
</context>
<context>
    <name>vistrel::ShareRun</name>
    <message>
        <location filename="../sharing/ShareRun.cpp" line="91"/>
        <source>Vistrel link</source>
        <translation>Vistrel 連結</translation>
    </message>
    <message>
        <location filename="../sharing/ShareRun.cpp" line="91"/>
        <source>My storage</source>
        <translation>我的儲存空間</translation>
    </message>
    <message>
        <location filename="../sharing/ShareRun.cpp" line="188"/>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <location filename="../sharing/ShareRun.cpp" line="189"/>
        <source>Create link</source>
        <translation>建立連結</translation>
    </message>
    <message>
        <location filename="../sharing/ShareRun.cpp" line="189"/>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
</context>
<context>
    <name>vistrel::ShareSheet</name>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="52"/>
        <source>1 hour</source>
        <translation>1 小時</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="52"/>
        <source>1 day</source>
        <translation>1 天</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="52"/>
        <source>7 days</source>
        <translation>7 天</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="59"/>
        <location filename="../sharing/ShareSheet.cpp" line="69"/>
        <source>Share a link</source>
        <translation>分享連結</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="83"/>
        <source>Share to</source>
        <translation>分享到</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="106"/>
        <source>Vistrel can upload to your own S3-compatible storage (AWS S3, Cloudflare R2, Backblaze B2…). Add your bucket in Settings › Storage.</source>
        <translation>Vistrel 可上傳到你自己的 S3 相容儲存空間（AWS S3、Cloudflare R2、Backblaze B2…）。請在「設定 › 儲存空間」中加入你的儲存貯體。</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="109"/>
        <source>Open Settings</source>
        <translation>開啟設定</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="132"/>
        <location filename="../sharing/ShareSheet.cpp" line="135"/>
        <source>Link expires after</source>
        <translation>連結到期時間</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="144"/>
        <source>I understand this video will be uploaded to my storage</source>
        <translation>我了解此影片將上傳到我的儲存空間</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="168"/>
        <source>Share link</source>
        <translation>分享連結</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="171"/>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="172"/>
        <source>Copy link</source>
        <translation>複製連結</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="175"/>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="176"/>
        <source>Open link in your browser</source>
        <translation>在瀏覽器中開啟連結</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="182"/>
        <source>Link copied.</source>
        <translation>已複製連結。</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="188"/>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="193"/>
        <source>Cancel upload</source>
        <translation>取消上傳</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="198"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="202"/>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="227"/>
        <source>Get a link with a viewer page, comments, passwords and team-only access.</source>
        <translation>取得附觀看頁面、留言、密碼和僅限團隊存取的連結。</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="242"/>
        <source>I understand this video will be uploaded to Vistrel&apos;s servers</source>
        <translation>我了解此影片將上傳到 Vistrel 的伺服器</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="279"/>
        <source>Shares the %1 version. Pick another version tab to share that one.</source>
        <translation>分享 %1 版本。選擇其他版本分頁即可分享該版本。</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="302"/>
        <source>Signed in as %1</source>
        <translation>已登入為 %1</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="317"/>
        <source>The video is rendered at 1080p and uploaded to “%1”. Nothing is uploaded until you click Upload.</source>
        <translation>影片會以 1080p 轉譯並上傳到「%1」。在你按下「上傳」之前不會上傳任何內容。</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="322"/>
        <source>Public link with a viewer page at %1</source>
        <translation>公開連結，觀看頁面位於 %1</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="331"/>
        <source>Rendering…</source>
        <translation>正在轉譯…</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="331"/>
        <source>Uploading…</source>
        <translation>正在上傳…</translation>
    </message>
</context>
<context>
    <name>vistrel::ShareUpload</name>
    <message>
        <location filename="../sharing/ShareUpload.cpp" line="157"/>
        <location filename="../sharing/ShareUpload.cpp" line="192"/>
        <location filename="../sharing/ShareUpload.cpp" line="204"/>
        <source>Couldn&apos;t read the rendered video (%1).</source>
        <translation>無法讀取轉譯後的影片（%1）。</translation>
    </message>
    <message>
        <location filename="../sharing/ShareUpload.cpp" line="187"/>
        <source>The storage didn&apos;t start a multipart upload.</source>
        <translation>儲存空間未開始分段上傳。</translation>
    </message>
</context>
<context>
    <name>vistrel::SharedLinksPage</name>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="58"/>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="60"/>
        <source>Shared links</source>
        <translation>分享的連結</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="60"/>
        <source>Hosted videos with passwords, expiry and comments</source>
        <translation>託管的影片，可設密碼、到期時間和留言</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="71"/>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="84"/>
        <source>Links you create from Share › Vistrel link appear here.</source>
        <translation>你從「分享 › Vistrel 連結」建立的連結會顯示在這裡。</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="85"/>
        <source>Loading your links…</source>
        <translation>正在載入你的連結…</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="95"/>
        <source>Sign in to share</source>
        <translation>登入以分享</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="96"/>
        <source>Sign in to create hosted share links (with passwords, expiry and comments) and to work in team workspaces.</source>
        <translation>登入後即可建立託管的分享連結（可設密碼、到期時間和留言），並在團隊工作區中協作。</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="131"/>
        <source>Copy link</source>
        <translation>複製連結</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="135"/>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="135"/>
        <source>Open in browser</source>
        <translation>在瀏覽器中開啟</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="139"/>
        <source>Delete link and video</source>
        <translation>刪除連結和影片</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="139"/>
        <source>Delete link</source>
        <translation>刪除連結</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="142"/>
        <source>Delete “%1”?</source>
        <translation>要刪除「%1」嗎？</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="143"/>
        <source>The link stops working for everyone and the uploaded video is deleted. Your project on this computer is kept.</source>
        <translation>所有人都將無法使用此連結，且已上傳的影片會被刪除。你在這部電腦上的專案會保留。</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="157"/>
        <source>Reactions</source>
        <translation>回應</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="164"/>
        <source>%1 %2 reactions</source>
        <extracomment>A screen reader&apos;s name of one kind&apos;s count on a shared link, e.g. 3 party reactions</extracomment>
        <translation>%1 個 %2 回應</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="174"/>
        <source>%1 %2 reactions at %3</source>
        <extracomment>A screen reader&apos;s name of reactions at a moment of a shared video, e.g. 3 party reactions at 0:42</extracomment>
        <translation>%3 處有 %1 個 %2 回應</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="180"/>
        <source>%1 more moments</source>
        <translation>另外 %1 個時間點</translation>
    </message>
</context>
<context>
    <name>vistrel::SharingSettings</name>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="31"/>
        <source>Share links upload to your own S3-compatible storage. Credentials are kept in your keyring.</source>
        <translation>分享連結會上傳到你自己的 S3 相容儲存空間。憑證會保存在你的金鑰圈中。</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="48"/>
        <source>Endpoint</source>
        <translation>端點</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="50"/>
        <source>Region</source>
        <translation>區域</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="52"/>
        <source>Bucket</source>
        <translation>儲存貯體</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="53"/>
        <source>Access key ID</source>
        <translation>存取金鑰 ID</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="56"/>
        <location filename="../settings/SharingSettings.cpp" line="60"/>
        <source>Secret access key</source>
        <translation>私密存取金鑰</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="61"/>
        <location filename="../settings/SharingSettings.cpp" line="65"/>
        <source>Path-style URLs</source>
        <translation>路徑樣式 URL</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="66"/>
        <source>Public base URL (optional)</source>
        <translation>公開基礎 URL（選用）</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="69"/>
        <source>With a public base URL, links are permanent and include a viewer page. Without one, links are signed and expire within 7 days.</source>
        <translation>設定公開基礎 URL 後，連結會永久有效並包含觀看頁面。若未設定，連結會經過簽署並在 7 天內到期。</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="75"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="77"/>
        <source>Save storage settings</source>
        <translation>儲存儲存空間設定</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="80"/>
        <source>Saved</source>
        <translation>已儲存</translation>
    </message>
</context>
<context>
    <name>vistrel::ShellApplication</name>
    <message>
        <source>A link to Vistrel was too long to open (at most %1 KB).</source>
        <translation>指向 Vistrel 的連結太長，無法開啟（最多 %1 KB）。</translation>
    </message>
    <message>
        <location filename="../shell/ShellApplication.cpp" line="372"/>
        <source>Open a recording in the Studio to take the editor tour.</source>
        <translation>請在工作室中開啟錄影，以進行編輯器導覽。</translation>
    </message>
    <message>
        <location filename="../shell/ShellApplication.cpp" line="415"/>
        <source>Choose a Vistrel recording script (.json). Vistrel records while it performs the steps.</source>
        <translation>選擇 Vistrel 錄製腳本 (.json)。Vistrel 會在執行步驟時進行錄製。</translation>
    </message>
    <message>
        <location filename="../shell/ShellApplication.cpp" line="416"/>
        <source>Recording scripts (*.json)</source>
        <translation>錄製腳本 (*.json)</translation>
    </message>
    <message>
        <location filename="../shell/ShellApplication.cpp" line="633"/>
        <source>Saved the web page to Shots.</source>
        <translation>已將網頁儲存到「截圖」。</translation>
    </message>
</context>
<context>
    <name>vistrel::ShellCommands</name>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="23"/>
        <source>Show Hub</source>
        <translation>顯示主頁</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="24"/>
        <source>New Recording</source>
        <translation>新錄製</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="25"/>
        <source>Record Now</source>
        <translation>立即錄製</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="26"/>
        <source>Run Script…</source>
        <translation>執行腳本…</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="27"/>
        <source>Capture a Web Page…</source>
        <translation>擷取網頁…</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="28"/>
        <source>Vistrel Help</source>
        <translation>Vistrel 說明</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="29"/>
        <source>Show Welcome Tour</source>
        <translation>顯示歡迎導覽</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="30"/>
        <source>Editor Tour</source>
        <translation>編輯器導覽</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="31"/>
        <source>Open Sample Project</source>
        <translation>開啟範例專案</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="32"/>
        <source>Report an Issue…</source>
        <translation>回報問題…</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="33"/>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="34"/>
        <source>Check for Updates…</source>
        <translation>檢查更新…</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="35"/>
        <source>Show Tray Panel</source>
        <translation>顯示系統匣面板</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="36"/>
        <source>Quit Vistrel</source>
        <translation>結束 Vistrel</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="49"/>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="56"/>
        <source>&amp;Window</source>
        <translation>視窗(&amp;W)</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="61"/>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
</context>
<context>
    <name>vistrel::ShortClipsSheet</name>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="44"/>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="52"/>
        <source>Short clips</source>
        <translation>短片段</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="56"/>
        <source>Vistrel picks the strongest self-contained moments — dense narration, lots of action, a good opening line — and exports each as a vertical clip with captions.</source>
        <translation>Vistrel 會挑出最精彩且獨立完整的時刻（旁白密集、動作多、開場句有力），並將每個時刻匯出為附字幕的直式片段。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="60"/>
        <source>Tip: transcribe first (Captions tab) for clips that start and end on whole sentences, with captions.</source>
        <translation>提示：先轉錄（字幕分頁），片段就能在完整句子處開始和結束，並附上字幕。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="72"/>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="74"/>
        <source>Style</source>
        <translation>樣式</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="75"/>
        <source>Vertical, screen only</source>
        <translation>直式，僅螢幕</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="84"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="111"/>
        <source> clips</source>
        <translation> 個片段</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="112"/>
        <source>Number of clips</source>
        <translation>片段數量</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="122"/>
        <source>Longest clip</source>
        <translation>最長片段</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="125"/>
        <source>Finding…</source>
        <translation>正在尋找…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="127"/>
        <source>Find clips</source>
        <translation>尋找片段</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="146"/>
        <source>Clip %1</source>
        <translation>片段 %1</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="147"/>
        <source>Short clip</source>
        <translation>短片段</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="164"/>
        <source>Up to %1 s each</source>
        <translation>每個最長 %1 秒</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="165"/>
        <source>%n seconds</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="212"/>
        <source>This recording is too short for clips (needs at least 15 s).</source>
        <translation>此錄影太短，無法製作片段（至少需要 15 秒）。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="213"/>
        <source>No clips found in this recording.</source>
        <translation>此錄影中找不到片段。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="234"/>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="249"/>
        <source>Export “%1”</source>
        <translation>匯出「%1」</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="240"/>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="241"/>
        <source>Clip title</source>
        <translation>片段標題</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="254"/>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="258"/>
        <source>Score</source>
        <translation>分數</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="261"/>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="265"/>
        <source>Preview this moment</source>
        <translation>預覽此時刻</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="281"/>
        <source>Export %n clips…</source>
        <translation>
            <numerusform>匯出 %n 個片段…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="311"/>
        <source>Exporting %n clips in the background.</source>
        <translation>
            <numerusform>正在背景匯出 %n 個片段。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::ShortcutRecorder</name>
    <message>
        <location filename="../settings/ShortcutRecorder.cpp" line="36"/>
        <source>Shortcut for %1</source>
        <translation>%1 的快速鍵</translation>
    </message>
    <message>
        <location filename="../settings/ShortcutRecorder.cpp" line="109"/>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <location filename="../settings/ShortcutRecorder.cpp" line="110"/>
        <source>Type shortcut…</source>
        <translation>輸入快速鍵…</translation>
    </message>
    <message>
        <location filename="../settings/ShortcutRecorder.cpp" line="111"/>
        <source>Recording, type a shortcut</source>
        <translation>錄製中，請輸入快速鍵</translation>
    </message>
    <message>
        <location filename="../settings/ShortcutRecorder.cpp" line="113"/>
        <source>Press a key combination with Ctrl, Alt or Super. Escape cancels, Backspace clears.</source>
        <translation>按下含 Ctrl、Alt 或 Super 的組合鍵。Esc 取消，Backspace 清除。</translation>
    </message>
    <message>
        <location filename="../settings/ShortcutRecorder.cpp" line="114"/>
        <source>Click to record a new shortcut</source>
        <translation>點擊以錄製新的快速鍵</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotCanvas</name>
    <message>
        <location filename="../shoteditor/ShotCanvas.cpp" line="96"/>
        <source>NILO PREVIEW · NOT APPLIED YET</source>
        <translation>NILO 預覽 · 尚未套用</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvas.cpp" line="131"/>
        <source>Canvas</source>
        <translation>畫布</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvas.cpp" line="253"/>
        <source>Can&apos;t open</source>
        <translation>無法開啟</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvas.cpp" line="253"/>
        <source>Loading the shot…</source>
        <translation>正在載入截圖…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvas.cpp" line="684"/>
        <source>Type a label</source>
        <translation>輸入標籤</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvas.cpp" line="745"/>
        <source>Text</source>
        <translation>文字</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotCanvasBars</name>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="47"/>
        <source>Pixelate</source>
        <translation>像素化</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="53"/>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="57"/>
        <source>Line width</source>
        <translation>線條寬度</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="75"/>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="76"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="77"/>
        <source>Apply crop ↩</source>
        <translation>套用裁切 ↩</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="81"/>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="82"/>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="133"/>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="134"/>
        <source>Fit</source>
        <translation>符合</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="82"/>
        <source>Fit the window</source>
        <translation>符合視窗</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="84"/>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="130"/>
        <source>%1 points</source>
        <translation>%1 點</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="134"/>
        <source>%1 percent</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="136"/>
        <source>Size </source>
        <translation>大小 </translation>
    </message>
</context>
<context>
    <name>vistrel::ShotCapsulePanel</name>
    <message>
        <location filename="../shots/ShotCapsulePanel.cpp" line="17"/>
        <location filename="../shots/ShotCapsulePanel.cpp" line="18"/>
        <source>Shot taken</source>
        <translation>已截圖</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotCapsuleView</name>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="60"/>
        <source>Shot taken</source>
        <translation>已截圖</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="62"/>
        <source>Mark up</source>
        <translation>標註</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="63"/>
        <source>Open the shot</source>
        <translation>開啟截圖</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="64"/>
        <source>Save as…</source>
        <translation>另存新檔…</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="65"/>
        <source>Saved to Shots already. Save a copy as a PNG or JPEG file</source>
        <translation>已儲存到「截圖」。另存一份 PNG 或 JPEG 檔</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="67"/>
        <location filename="../shots/ShotCapsuleView.cpp" line="183"/>
        <source>Pin</source>
        <translation>釘選</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="68"/>
        <source>Float the shot over every window as a reference (it&apos;s never in your screenshots or recordings)</source>
        <translation>將截圖浮動在所有視窗上方作為參考（絕不會出現在你的截圖或錄影中）</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="71"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="72"/>
        <location filename="../shots/ShotCapsuleView.cpp" line="73"/>
        <source>Close the capsule</source>
        <translation>關閉膠囊</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="74"/>
        <source>COPIED</source>
        <translation>已複製</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="76"/>
        <source>Copied to the clipboard</source>
        <translation>已複製到剪貼簿</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="77"/>
        <source>PRIVATE?</source>
        <translation>隱私？</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="82"/>
        <source>Ask Nilo: “blur the card and number the Save button”</source>
        <translation>問 Nilo：「模糊卡片，並為儲存按鈕加上編號」</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="83"/>
        <source>Ask Nilo to edit this shot</source>
        <translation>請 Nilo 編輯此截圖</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="178"/>
        <source>Private? This shot may show %1</source>
        <translation>隱私？此截圖可能顯示了%1</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="179"/>
        <source>This shot may show %1. Blur it before sharing.</source>
        <translation>此截圖可能顯示了%1。分享前請先模糊。</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="183"/>
        <source>Unpin</source>
        <translation>取消釘選</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="187"/>
        <source>Copied to the clipboard. Without a clipboard manager the copy goes when Vistrel quits; the shot stays in Shots.</source>
        <translation>已複製到剪貼簿。若沒有剪貼簿管理員，Vistrel 結束時複製的內容會消失；截圖仍會保留在「截圖」中。</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="302"/>
        <source>SHOT</source>
        <translation>截圖</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="351"/>
        <source>Drag into a chat, an e-mail or a document to drop the image</source>
        <translation>拖到聊天、郵件或文件中即可放入圖片</translation>
    </message>
    <message>
        <source>Shot preview</source>
        <translation>截圖預覽</translation>
    </message>
    <message>
        <source>Drag to drop the image as a file</source>
        <translation>拖曳可將圖片作為檔案放入</translation>
    </message>
    <message>
        <source>Earlier shot, %1</source>
        <translation>較早的截圖，%1</translation>
    </message>
    <message>
        <source>Shows it in the capsule. Drag to drop the image as a file.</source>
        <translation>在膠囊中顯示它。拖曳可將圖片作為檔案放入。</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>已釘選</translation>
    </message>
    <message>
        <source>Not pinned</source>
        <translation>未釘選</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotCaptureStrip</name>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="31"/>
        <source>Take a shot</source>
        <translation>拍攝截圖</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="51"/>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="52"/>
        <source>Copy the text in an area (nothing is saved)</source>
        <translation>複製區域中的文字（不會儲存任何內容）</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="67"/>
        <source>Take shot</source>
        <translation>拍攝截圖</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="77"/>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="158"/>
        <source>Pointer</source>
        <translation>指標</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="80"/>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="159"/>
        <source>Freeze</source>
        <translation>凍結</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="81"/>
        <source>Stop the screen while you select an area, so menus stay open</source>
        <translation>選取區域時凍結畫面，讓選單保持開啟</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="84"/>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="160"/>
        <source>Desktop icons</source>
        <translation>桌面圖示</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="113"/>
        <source>Look: %1</source>
        <translation>外觀：%1</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="113"/>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="129"/>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="121"/>
        <source>Look for new shots</source>
        <translation>新截圖的外觀</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="132"/>
        <source>The editor applies it to the shot</source>
        <translation>由編輯器套用到截圖</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="157"/>
        <source>Timer %1</source>
        <translation>計時器 %1</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="162"/>
        <source>Take a %1 shot</source>
        <translation>拍攝%1截圖</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotCapturer</name>
    <message>
        <location filename="../shots/ShotCapturer.cpp" line="70"/>
        <location filename="../shots/ShotCapturer.cpp" line="240"/>
        <source>No open window is called “%1”.</source>
        <translation>沒有名為「%1」的已開啟視窗。</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapturer.cpp" line="83"/>
        <location filename="../shots/ShotCapturer.cpp" line="243"/>
        <source>Name the window to take a shot of.</source>
        <translation>請指定要截圖的視窗名稱。</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapturer.cpp" line="101"/>
        <source>Scrolling shots aren&apos;t available on this desktop.</source>
        <translation>此桌面無法使用捲動截圖。</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapturer.cpp" line="113"/>
        <location filename="../shots/ShotCapturer.cpp" line="247"/>
        <source>Give the area to take a shot of.</source>
        <translation>請指定要截圖的區域。</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapturer.cpp" line="254"/>
        <source>That kind of shot can&apos;t be taken here.</source>
        <translation>無法在此擷取該類型的截圖。</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapturer.cpp" line="287"/>
        <source>the area has no size</source>
        <translation>區域沒有大小</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapturer.cpp" line="317"/>
        <source>nothing could be joined</source>
        <translation>沒有可拼接的內容</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotCard</name>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="52"/>
        <location filename="../hub/window/ShotCard.cpp" line="114"/>
        <source>From %1</source>
        <translation>來自 %1</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="59"/>
        <location filename="../hub/window/ShotCard.cpp" line="115"/>
        <source>Marked up</source>
        <translation>已標註</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="60"/>
        <location filename="../hub/window/ShotCard.cpp" line="120"/>
        <source>Scroll</source>
        <translation>捲動</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="62"/>
        <source>Web</source>
        <translation>網頁</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="63"/>
        <location filename="../hub/window/ShotCard.cpp" line="121"/>
        <source>Pinned</source>
        <translation>已釘選</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="118"/>
        <source>Web page</source>
        <translation>網頁</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="118"/>
        <source>Web page from %1</source>
        <translation>來自 %1 的網頁</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="122"/>
        <source>Tags: %1</source>
        <translation>標籤：%1</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="124"/>
        <source>Selected</source>
        <translation>已選取</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="124"/>
        <source>Not selected</source>
        <translation>未選取</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="193"/>
        <source>Opens the shot. More actions in the actions menu</source>
        <translation>開啟截圖。更多操作在動作選單中</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotDesk</name>
    <message>
        <location filename="../shots/ShotDesk.cpp" line="86"/>
        <source>Click a window to take a shot</source>
        <translation>點擊視窗即可截圖</translation>
    </message>
    <message>
        <location filename="../shots/ShotDesk.cpp" line="170"/>
        <source>Save a copy of the shot</source>
        <translation>儲存截圖複本</translation>
    </message>
    <message>
        <location filename="../shots/ShotDesk.cpp" line="171"/>
        <source>PNG image (*.png);;JPEG image (*.jpg *.jpeg)</source>
        <translation>PNG 圖片 (*.png);;JPEG 圖片 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <location filename="../shots/ShotDesk.cpp" line="180"/>
        <source>the picture can&apos;t be read</source>
        <translation>無法讀取圖片</translation>
    </message>
    <message>
        <location filename="../shots/ShotDesk.cpp" line="183"/>
        <source>Couldn&apos;t save the shot: %1</source>
        <translation>無法儲存截圖：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotEditorModel</name>
    <message>
        <location filename="../shoteditor/ShotEditorModel.cpp" line="62"/>
        <source>Smart name</source>
        <translation>智慧名稱</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModel.cpp" line="62"/>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModel.cpp" line="178"/>
        <source>This shot couldn&apos;t be opened, so it can&apos;t be edited.</source>
        <translation>無法開啟此截圖，因此無法編輯。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModel.cpp" line="180"/>
        <source>This shot was made by a newer version of Vistrel. You can look at it here, but update Vistrel to edit it.</source>
        <translation>此截圖是由較新版本的 Vistrel 建立。你可以在這裡檢視，但需更新 Vistrel 才能編輯。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModel.cpp" line="182"/>
        <source>This shot was moved to the Trash or deleted, so changes can&apos;t be saved.</source>
        <translation>此截圖已移到垃圾桶或已刪除，因此無法儲存變更。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModel.cpp" line="235"/>
        <source>Text: %1</source>
        <translation>文字：%1</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModel.cpp" line="238"/>
        <source>Step %1</source>
        <translation>步驟 %1</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModel.cpp" line="238"/>
        <source>Step %1: %2</source>
        <translation>步驟 %1：%2</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelGuide.cpp" line="13"/>
        <source>Add numbered steps (N) first.</source>
        <translation>請先加入編號步驟 (N)。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelGuide.cpp" line="20"/>
        <source>Couldn&apos;t add the steps: </source>
        <translation>無法加入步驟： </translation>
    </message>
    <message numerus="yes">
        <location filename="../shoteditor/ShotEditorModelGuide.cpp" line="22"/>
        <source>Added %n steps to the guide of “%1”.</source>
        <translation>
            <numerusform>已將 %n 個步驟加入「%1」的指南。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelLooks.cpp" line="44"/>
        <source>The video this shot came from has no angled zooms.</source>
        <translation>此截圖的來源影片沒有傾斜縮放。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelLooks.cpp" line="48"/>
        <source>Match video angle</source>
        <translation>符合影片角度</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelLooks.cpp" line="72"/>
        <source>Using the look of “%1”.</source>
        <translation>使用「%1」的外觀。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelMarks.cpp" line="47"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelMarks.cpp" line="61"/>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelMarks.cpp" line="83"/>
        <source>Crop</source>
        <translation>裁切</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelMarks.cpp" line="98"/>
        <source>Colour</source>
        <translation>色彩</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelMarks.cpp" line="113"/>
        <source>Nudge</source>
        <translation>微調</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelMarks.cpp" line="147"/>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="74"/>
        <source>Planning…</source>
        <translation>規劃中…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="90"/>
        <source>The shot is still loading.</source>
        <translation>截圖仍在載入中。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="111"/>
        <source>Reading the text on the shot…</source>
        <translation>正在讀取截圖上的文字…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="124"/>
        <source>Checking the shot for anything private…</source>
        <translation>正在檢查截圖中是否有隱私內容…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="162"/>
        <source>Applied. One Undo reverses it.</source>
        <translation>已套用，復原一次即可還原。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="168"/>
        <source>the picture couldn&apos;t be encoded</source>
        <translation>無法編碼圖片</translation>
    </message>
    <message numerus="yes">
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="176"/>
        <source>Added %n shots to Shots.</source>
        <translation>
            <numerusform>已將 %n 張截圖加入「截圖」。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="177"/>
        <source>Couldn&apos;t make the new shots: %1</source>
        <translation>無法建立新截圖：%1</translation>
    </message>
    <message numerus="yes">
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="182"/>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="79"/>
        <source>Copied %n words as text.</source>
        <translation>
            <numerusform>已將 %n 個字複製為文字。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="184"/>
        <source>Nothing to change.</source>
        <translation>沒有需要變更的地方。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="40"/>
        <source>Shot</source>
        <translation>截圖</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="59"/>
        <source>Copied the shot.</source>
        <translation>已複製截圖。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="59"/>
        <source>The shot couldn&apos;t be copied.</source>
        <translation>無法複製截圖。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="67"/>
        <source>Reading the text…</source>
        <translation>正在讀取文字…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="75"/>
        <source>No text found there.</source>
        <translation>該處找不到文字。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="75"/>
        <source>No text found in this shot.</source>
        <translation>此截圖中找不到文字。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="91"/>
        <source>Exporting…</source>
        <translation>正在匯出…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="104"/>
        <source>Couldn&apos;t export the shot: </source>
        <translation>無法匯出截圖： </translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="109"/>
        <source>Exported %1.</source>
        <translation>已匯出 %1。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelPrivacy.cpp" line="103"/>
        <source>Blur anything private</source>
        <translation>模糊所有隱私內容</translation>
    </message>
    <message numerus="yes">
        <location filename="../shoteditor/ShotEditorModelPrivacy.cpp" line="106"/>
        <source>Blurred %n items that looked private. One Undo reverses it.</source>
        <translation>
            <numerusform>已模糊 %n 個看似隱私的項目。復原一次即可還原。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelPrivacy.cpp" line="115"/>
        <source>This shot shows %1.</source>
        <translation>此截圖顯示了%1。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelSaving.cpp" line="41"/>
        <source>Couldn&apos;t save your changes: </source>
        <translation>無法儲存你的變更： </translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelSaving.cpp" line="119"/>
        <source>Updated with changes made outside the editor.</source>
        <translation>已更新為在編輯器外所做的變更。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelSaving.cpp" line="134"/>
        <source>Couldn&apos;t load their version: shot.json can&apos;t be read right now. Your changes are kept.</source>
        <translation>無法載入對方的版本：目前無法讀取 shot.json。你的變更會保留。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelSaving.cpp" line="165"/>
        <source>This shot was moved to the Trash or deleted. Your latest changes couldn&apos;t be saved.</source>
        <translation>此截圖已移到垃圾桶或已刪除。無法儲存你最近的變更。</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotEditorPanel</name>
    <message>
        <location filename="../shoteditor/ShotEditorPanel.cpp" line="99"/>
        <source>Look</source>
        <translation>外觀</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorPanel.cpp" line="100"/>
        <source>Item</source>
        <translation>項目</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotEditorToast</name>
    <message>
        <location filename="../shoteditor/ShotEditorToast.cpp" line="40"/>
        <location filename="../shoteditor/ShotEditorToast.cpp" line="41"/>
        <source>Dismiss</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotEditorTopBar</name>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="32"/>
        <source>Read-only</source>
        <translation>唯讀</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="33"/>
        <source>Not saved</source>
        <translation>未儲存</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="34"/>
        <source>Saving…</source>
        <translation>儲存中…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="35"/>
        <source>Saved</source>
        <translation>已儲存</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="41"/>
        <source>Top bar</source>
        <translation>頂端列</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="47"/>
        <source>Hub</source>
        <translation>主頁</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="48"/>
        <source>Back to Vistrel Hub</source>
        <translation>回到 Vistrel 主頁</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="55"/>
        <source>Shots</source>
        <translation>截圖</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="62"/>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="179"/>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="63"/>
        <source>Renames the shot</source>
        <translation>重新命名截圖</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="69"/>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="86"/>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="88"/>
        <source>Undo (Ctrl+Z)</source>
        <translation>復原 (Ctrl+Z)</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="89"/>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="91"/>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>重做 (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="99"/>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="150"/>
        <source>Pin</source>
        <translation>釘選</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="100"/>
        <source>Float the shot over every window as a reference (never in screenshots or recordings)</source>
        <translation>將截圖浮動在所有視窗上方作為參考（絕不會出現在截圖或錄影中）</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="105"/>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="106"/>
        <source>Copy the finished shot (Ctrl+C)</source>
        <translation>複製完成的截圖 (Ctrl+C)</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="109"/>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="110"/>
        <source>Make a 5–15 second video of the shot that zooms into its steps</source>
        <translation>將截圖製作成 5–15 秒、會放大各步驟的影片</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="111"/>
        <source>Make a video…</source>
        <translation>製作影片…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="114"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="117"/>
        <source>Export PNG, JPEG, WebP or PDF at 1× or 2× (Ctrl+E)</source>
        <translation>以 1× 或 2× 匯出 PNG、JPEG、WebP 或 PDF (Ctrl+E)</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="139"/>
        <source>Title: %1</source>
        <translation>標題：%1</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="150"/>
        <source>Unpin</source>
        <translation>取消釘選</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="152"/>
        <source>Pinned</source>
        <translation>已釘選</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="152"/>
        <source>Not pinned</source>
        <translation>未釘選</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotEditorView</name>
    <message>
        <location filename="../shoteditor/ShotEditorView.cpp" line="49"/>
        <location filename="../shoteditor/ShotEditorView.cpp" line="63"/>
        <source>Try again</source>
        <translation>再試一次</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorView.cpp" line="54"/>
        <source>Keep mine</source>
        <translation>保留我的</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorView.cpp" line="54"/>
        <source>Load theirs</source>
        <translation>載入對方的</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorView.cpp" line="56"/>
        <source>shot.json was changed outside the editor while you were editing.</source>
        <translation>你編輯期間，shot.json 已在編輯器外被變更。</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotEditorWindow</name>
    <message>
        <location filename="../shoteditor/ShotEditorWindow.cpp" line="16"/>
        <source>Close without saving?</source>
        <translation>要不儲存就關閉嗎？</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorWindow.cpp" line="17"/>
        <source>Your latest changes to this shot couldn&apos;t be saved. %1</source>
        <translation>無法儲存你對此截圖的最新變更。%1</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotExportPopover</name>
    <message>
        <location filename="../shoteditor/ShotExportPopover.cpp" line="34"/>
        <location filename="../shoteditor/ShotExportPopover.cpp" line="40"/>
        <source>Export shot</source>
        <translation>匯出截圖</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotExportPopover.cpp" line="43"/>
        <location filename="../shoteditor/ShotExportPopover.cpp" line="50"/>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotExportPopover.cpp" line="55"/>
        <source>WebP isn&apos;t offered: this computer can read WebP but not write it.</source>
        <translation>未提供 WebP：這部電腦可以讀取 WebP，但無法寫入。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotExportPopover.cpp" line="57"/>
        <location filename="../shoteditor/ShotExportPopover.cpp" line="61"/>
        <source>Scale</source>
        <translation>縮放比例</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotExportPopover.cpp" line="69"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotExportPopover.cpp" line="71"/>
        <source>Save…</source>
        <translation>儲存…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotExportPopover.cpp" line="113"/>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotFilmstrip</name>
    <message>
        <location filename="../shoteditor/ShotFilmstrip.cpp" line="153"/>
        <source>SHOTS</source>
        <translation>截圖</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotFilmstrip.cpp" line="178"/>
        <source>Open, %1</source>
        <translation>開啟，%1</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotFilmstrip.cpp" line="179"/>
        <source>from a video</source>
        <translation>來自影片</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotFilmstrip.cpp" line="186"/>
        <source>Recent shots</source>
        <translation>最近的截圖</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotGrabber</name>
    <message>
        <location filename="../shots/ShotGrabber.cpp" line="102"/>
        <source>the screen can&apos;t be read</source>
        <translation>無法讀取螢幕</translation>
    </message>
    <message>
        <location filename="../shots/ShotGrabber.cpp" line="111"/>
        <source>the screen gave no picture in time</source>
        <translation>螢幕未及時提供畫面</translation>
    </message>
    <message>
        <location filename="../shots/ShotGrabber.cpp" line="186"/>
        <source>the area has no size</source>
        <translation>區域沒有大小</translation>
    </message>
    <message>
        <location filename="../shots/ShotGrabber.cpp" line="188"/>
        <location filename="../shots/ShotGrabber.cpp" line="192"/>
        <source>the area is off screen</source>
        <translation>區域在螢幕之外</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotGuideSender</name>
    <message>
        <location filename="../library/ShotGuideSender.cpp" line="29"/>
        <source>The shot couldn&apos;t be drawn.</source>
        <translation>無法繪製截圖。</translation>
    </message>
    <message>
        <location filename="../library/ShotGuideSender.cpp" line="34"/>
        <source>The picture couldn&apos;t be encoded.</source>
        <translation>無法編碼圖片。</translation>
    </message>
    <message>
        <location filename="../library/ShotGuideSender.cpp" line="54"/>
        <source>Add steps from a shot</source>
        <translation>從截圖加入步驟</translation>
    </message>
    <message>
        <location filename="../library/ShotGuideSender.cpp" line="54"/>
        <source>Add steps from shots</source>
        <translation>從截圖加入步驟</translation>
    </message>
    <message>
        <location filename="../library/ShotGuideSender.cpp" line="59"/>
        <source>The project can&apos;t be changed right now.</source>
        <translation>目前無法變更專案。</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotItemTab</name>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="35"/>
        <location filename="../shoteditor/ShotItemTab.cpp" line="79"/>
        <source>Selected</source>
        <translation>已選取</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="39"/>
        <source>Steps</source>
        <translation>步驟</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="43"/>
        <source>Step numbers</source>
        <translation>步驟編號</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="47"/>
        <source>“Use in Guide” sends numbered steps to a recording&apos;s guide. Record a video first.</source>
        <translation>「用於指南」會將編號步驟傳送到錄影的指南。請先錄製影片。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="80"/>
        <source>Nothing selected. Click a mark on the canvas, or press Tab to step through them.</source>
        <translation>未選取任何項目。請點擊畫布上的標記，或按 Tab 逐一切換。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="83"/>
        <source>Selected · %1</source>
        <translation>已選取 · %1</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="90"/>
        <source>What to do in this step</source>
        <translation>此步驟要做什麼</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="90"/>
        <location filename="../shoteditor/ShotItemTab.cpp" line="91"/>
        <location filename="../shoteditor/ShotItemTab.cpp" line="96"/>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="91"/>
        <source>Step instruction</source>
        <translation>步驟說明</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="101"/>
        <source>Filled</source>
        <translation>填滿</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="102"/>
        <source>Outline</source>
        <translation>外框</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="103"/>
        <source>Plain</source>
        <translation>純文字</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="104"/>
        <location filename="../shoteditor/ShotItemTab.cpp" line="114"/>
        <source>Style</source>
        <translation>樣式</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="119"/>
        <location filename="../shoteditor/ShotItemTab.cpp" line="122"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="129"/>
        <location filename="../shoteditor/ShotItemTab.cpp" line="132"/>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="139"/>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="139"/>
        <source>Pixelate</source>
        <translation>像素化</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="140"/>
        <location filename="../shoteditor/ShotItemTab.cpp" line="144"/>
        <source>Effect</source>
        <translation>效果</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="149"/>
        <source>The pixels underneath are replaced in every export, so the original can&apos;t be recovered from the file.</source>
        <translation>每次匯出時都會取代下方的像素，因此無法從檔案還原原始內容。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="156"/>
        <source>Colour</source>
        <translation>色彩</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="166"/>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="170"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="188"/>
        <source>Use in Guide</source>
        <translation>用於指南</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="189"/>
        <source>Adds %1 to the guide of “%2”, with this shot.</source>
        <translation>將 %1 連同此截圖加入「%2」的指南。</translation>
    </message>
    <message numerus="yes">
        <location filename="../shoteditor/ShotItemTab.cpp" line="190"/>
        <source>%n steps</source>
        <translation>
            <numerusform>%n 個步驟</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="191"/>
        <source>Add numbered steps (N); they become the guide&apos;s step list, with these titles.</source>
        <translation>加入編號步驟 (N)；它們會以這些標題成為指南的步驟清單。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="196"/>
        <source>Use in another project&apos;s guide</source>
        <translation>用於其他專案的指南</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotLibrary</name>
    <message>
        <location filename="../shotlibrary/ShotLibrary.cpp" line="21"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibrary.cpp" line="22"/>
        <source>Marked up</source>
        <translation>已標註</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibrary.cpp" line="23"/>
        <source>From videos</source>
        <translation>來自影片</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibrary.cpp" line="24"/>
        <source>Scrolling</source>
        <translation>捲動</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibrary.cpp" line="25"/>
        <source>Pinned</source>
        <translation>已釘選</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotLibraryActions</name>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="65"/>
        <source>Shot</source>
        <translation>截圖</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="79"/>
        <source>the picture couldn&apos;t be encoded</source>
        <translation>無法編碼圖片</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="86"/>
        <source>Couldn&apos;t rename “%1”: %2</source>
        <translation>無法重新命名「%1」：%2</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="87"/>
        <source>Couldn&apos;t change the tags of “%1”: %2</source>
        <translation>無法變更「%1」的標籤：%2</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="144"/>
        <source>Couldn&apos;t duplicate the shot: %1</source>
        <translation>無法複製截圖：%1</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="156"/>
        <source>Couldn&apos;t move the shot to the Trash: %1</source>
        <translation>無法將截圖移到垃圾桶：%1</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="173"/>
        <source>The shot couldn&apos;t be copied.</source>
        <translation>無法複製截圖。</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="186"/>
        <source>Couldn&apos;t save the shot: %1</source>
        <translation>無法儲存截圖：%1</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="213"/>
        <source>Couldn&apos;t export the shot: %1</source>
        <translation>無法匯出截圖：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotLookTab</name>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="44"/>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="45"/>
        <location filename="../shoteditor/ShotLookTab.cpp" line="91"/>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="47"/>
        <source>Background: None</source>
        <translation>背景：無</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="53"/>
        <source>Wallpapers</source>
        <translation>桌布</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="62"/>
        <location filename="../shoteditor/ShotLookTab.cpp" line="64"/>
        <source>Padding</source>
        <translation>邊距</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="66"/>
        <location filename="../shoteditor/ShotLookTab.cpp" line="68"/>
        <source>Corners</source>
        <translation>圓角</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="70"/>
        <location filename="../shoteditor/ShotLookTab.cpp" line="73"/>
        <source>Shadow</source>
        <translation>陰影</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="77"/>
        <location filename="../shoteditor/ShotLookTab.cpp" line="81"/>
        <location filename="../shoteditor/ShotLookTab.cpp" line="84"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="80"/>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="87"/>
        <location filename="../shoteditor/ShotLookTab.cpp" line="92"/>
        <location filename="../shoteditor/ShotLookTab.cpp" line="102"/>
        <source>Frame</source>
        <translation>外框</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="88"/>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="90"/>
        <source>Browser</source>
        <translation>瀏覽器</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="109"/>
        <source>Record a video and “Same look as” copies its wallpaper, padding and frame here.</source>
        <translation>錄製影片後，「與…相同外觀」會將其桌布、邊距和外框複製到這裡。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="131"/>
        <source>Room round the shot, in points</source>
        <translation>截圖周圍的空間，以點為單位</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="131"/>
        <source>Pick a background to add padding</source>
        <translation>選擇背景以加入邊距</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="146"/>
        <source>Same look as “%1”</source>
        <translation>與「%1」相同的外觀</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="147"/>
        <source>Uses the video&apos;s wallpaper, padding and frame so the shot matches.</source>
        <translation>使用影片的桌布、邊距和外框，讓截圖與影片一致。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="151"/>
        <source>Same look as another project</source>
        <translation>與其他專案相同的外觀</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotMarkElement</name>
    <message>
        <location filename="../shoteditor/ShotMarkElement.cpp" line="15"/>
        <source>Select to move it with the arrow keys, or delete it</source>
        <translation>選取後可用方向鍵移動或刪除</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotMarkElement.cpp" line="25"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotMarkElement.cpp" line="26"/>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotMarkElement.cpp" line="27"/>
        <source>Edit in the Item panel</source>
        <translation>在項目面板中編輯</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotMenu</name>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="33"/>
        <source>Open “%1” at %2</source>
        <translation>在 %2 開啟「%1」</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="34"/>
        <source>Open recording at %1</source>
        <translation>在 %1 開啟錄影</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="39"/>
        <source>Open the recording at %1</source>
        <translation>在 %1 開啟該錄影</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="55"/>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="56"/>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="57"/>
        <source>Rename…</source>
        <translation>重新命名…</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="58"/>
        <source>Tags</source>
        <translation>標籤</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="66"/>
        <source>New tag…</source>
        <translation>新標籤…</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="77"/>
        <source>Unpin</source>
        <translation>取消釘選</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="77"/>
        <source>Pin</source>
        <translation>釘選</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="85"/>
        <source>Open page in browser</source>
        <translation>在瀏覽器中開啟網頁</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="89"/>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="91"/>
        <source>Export…</source>
        <translation>匯出…</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="100"/>
        <source>Make a video…</source>
        <translation>製作影片…</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="106"/>
        <source>Export as archive…</source>
        <translation>匯出為封存檔…</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="113"/>
        <source>Show in File Manager</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="115"/>
        <source>Move to Trash</source>
        <translation>移到垃圾桶</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotModeLabels</name>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="27"/>
        <source>Area shot</source>
        <translation>區域截圖</translation>
    </message>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="28"/>
        <source>Window shot</source>
        <translation>視窗截圖</translation>
    </message>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="29"/>
        <source>Display shot</source>
        <translation>螢幕截圖</translation>
    </message>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="30"/>
        <source>Scrolling shot</source>
        <translation>捲動截圖</translation>
    </message>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="31"/>
        <source>From video shot</source>
        <translation>影片截圖</translation>
    </message>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="32"/>
        <source>Web page shot</source>
        <translation>網頁截圖</translation>
    </message>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="39"/>
        <source>Scrolling shot: select an area, then scroll (or Auto-scroll)</source>
        <translation>捲動截圖：選取區域，然後捲動（或使用自動捲動）</translation>
    </message>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="40"/>
        <source>Save a frame of a recent recording as a shot</source>
        <translation>將最近錄影中的影格儲存為截圖</translation>
    </message>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="41"/>
        <source>Capture a web page from its address (no screen access needed)</source>
        <translation>從網址擷取網頁（不需要螢幕存取權）</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotNiloInput</name>
    <message>
        <location filename="../shoteditor/ShotNiloInput.cpp" line="53"/>
        <source>Ask Nilo to edit this shot…</source>
        <translation>請 Nilo 編輯此截圖…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloInput.cpp" line="54"/>
        <source>Ask Nilo to edit this shot</source>
        <translation>請 Nilo 編輯此截圖</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloInput.cpp" line="59"/>
        <source>Send to Nilo</source>
        <translation>傳送給 Nilo</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloInput.cpp" line="60"/>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotNiloTab</name>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="43"/>
        <source>Blur anything private</source>
        <translation>模糊所有隱私內容</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="44"/>
        <source>Make it a 16:9 social image</source>
        <translation>做成 16:9 社群圖片</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="45"/>
        <source>Match my video&apos;s look</source>
        <translation>配合我的影片外觀</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="46"/>
        <source>Copy all the text</source>
        <translation>複製所有文字</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="47"/>
        <source>Make 3 square images from this page</source>
        <translation>用這個頁面做 3 張方形圖片</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="94"/>
        <source>Blur all</source>
        <translation>全部模糊</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="96"/>
        <source>Blur everything private</source>
        <translation>模糊所有隱私內容</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="131"/>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="154"/>
        <source>Checking this shot for anything private…</source>
        <translation>正在檢查此截圖中是否有隱私內容…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="156"/>
        <source> Want me to blur it?</source>
        <translation> 要我模糊它嗎？</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="156"/>
        <source> Want me to blur them?</source>
        <translation> 要我模糊它們嗎？</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="158"/>
        <source>Everything private in this shot is blurred.</source>
        <translation>此截圖中的所有隱私內容都已模糊。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="160"/>
        <source>Nothing private spotted in this shot. Use the tools on the left, or drag over anything you&apos;d rather hide with Blur (B).</source>
        <translation>此截圖中沒有發現隱私內容。請使用左側的工具，或用模糊 (B) 拖曳覆蓋你想隱藏的任何內容。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="183"/>
        <source>Ask Nilo: “%1”</source>
        <translation>詢問 Nilo：「%1」</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="184"/>
        <source>Asks Nilo to plan this for the shot</source>
        <translation>請 Nilo 為此截圖規劃</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="205"/>
        <source>Nilo&apos;s plan</source>
        <translation>Nilo 的計畫</translation>
    </message>
    <message numerus="yes">
        <location filename="../shoteditor/ShotNiloTab.cpp" line="218"/>
        <source>Plan · %n steps</source>
        <translation>
            <numerusform>計畫 · %n 個步驟</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="226"/>
        <source>Planned by Nilo&apos;s built-in rules, on this computer.</source>
        <translation>由 Nilo 的內建規則在這部電腦上規劃。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="253"/>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="256"/>
        <source>Apply the plan</source>
        <translation>套用計畫</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="260"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotOutput</name>
    <message>
        <location filename="../shoteditor/ShotOutput.cpp" line="32"/>
        <source>The shot couldn&apos;t be drawn.</source>
        <translation>無法繪製截圖。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotOutput.cpp" line="34"/>
        <source>The picture couldn&apos;t be encoded.</source>
        <translation>無法編碼圖片。</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotPrivacyKinds</name>
    <message>
        <location filename="../shoteditor/ShotPrivacyKinds.cpp" line="23"/>
        <source>What to look for</source>
        <translation>要尋找的內容</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotPrivacyKinds.cpp" line="40"/>
        <source>Off by default: prices and totals are rarely private. Turn on to blur amounts too.</source>
        <translation>預設關閉：價格和總額很少是隱私。開啟後也會模糊金額。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotPrivacyKinds.cpp" line="41"/>
        <source>Off by default: it guesses from the text, so it can mark ordinary words too.</source>
        <translation>預設關閉：它是從文字推測，因此也可能標出一般字詞。</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotSelectionView</name>
    <message>
        <location filename="../shots/ShotSelectionView.cpp" line="30"/>
        <source>Select an area to take a shot of</source>
        <translation>選取要截圖的區域</translation>
    </message>
    <message>
        <location filename="../shots/ShotSelectionView.cpp" line="44"/>
        <source>Drag a corner to resize · Arrows move it, Alt+arrows resize · Return takes the shot · Esc cancels</source>
        <translation>拖曳角落調整大小 · 方向鍵移動，Alt+方向鍵調整大小 · Return 截圖 · Esc 取消</translation>
    </message>
    <message>
        <location filename="../shots/ShotSelectionView.cpp" line="45"/>
        <source>Drag to select an area, or click to take what&apos;s highlighted · Esc cancels</source>
        <translation>拖曳以選取區域，或點擊擷取反白的部分 · Esc 取消</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotSuggestions</name>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="116"/>
        <source>Make a carousel</source>
        <translation>製作輪播</translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="117"/>
        <source>Turn the %n selected shots into matching 1:1 slides.</source>
        <translation>
            <numerusform>將選取的 %n 張截圖製作成風格一致的 1:1 投影片。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="118"/>
        <source>Turn the %n latest shots into matching 1:1 slides.</source>
        <translation>
            <numerusform>將最新的 %n 張截圖製作成風格一致的 1:1 投影片。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="136"/>
        <source>Build a guide</source>
        <translation>建立指南</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="137"/>
        <source>The marked-up shot has numbered steps; make it a guide.</source>
        <translation>已標註的截圖含有編號步驟；將它製作成指南。</translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="138"/>
        <source>The %n marked-up shots have numbered steps; make them a guide.</source>
        <translation>
            <numerusform>這 %n 張已標註的截圖含有編號步驟；將它們製作成指南。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="160"/>
        <source>%n shots look private</source>
        <translation>
            <numerusform>%n 張截圖看似含有隱私內容</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="161"/>
        <source>It shows %1. Blur it before sharing.</source>
        <translation>它顯示了%1。分享前請先模糊。</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="162"/>
        <source>They show %1. Blur them before sharing.</source>
        <translation>它們顯示了%1。分享前請先模糊。</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="231"/>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="239"/>
        <source>Couldn&apos;t build the guide: </source>
        <translation>無法建立指南：</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="231"/>
        <source>None of the shots could be read.</source>
        <translation>所有截圖都無法讀取。</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="241"/>
        <source>Added %1 from %2 to the guide of “%3”.</source>
        <translation>已將 %2 中的 %1 加入「%3」的指南。</translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="242"/>
        <source>%n steps</source>
        <translation>
            <numerusform>%n 個步驟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="243"/>
        <source>%n shots</source>
        <translation>
            <numerusform>%n 張截圖</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="276"/>
        <source>%n couldn&apos;t be changed.</source>
        <translation>
            <numerusform>有 %n 張無法變更。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="301"/>
        <source>Made a matching 1:1 carousel of %n shots.</source>
        <translation>
            <numerusform>已將 %n 張截圖製作成風格一致的 1:1 輪播。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="319"/>
        <source>Blurred what&apos;s private in %n shots.</source>
        <translation>
            <numerusform>已模糊 %n 張截圖中的隱私內容。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="346"/>
        <source>Undone.</source>
        <translation>已復原。</translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="348"/>
        <source>Undone, except %n shots changed since.</source>
        <translation>
            <numerusform>已復原，但有 %n 張截圖在之後已變更。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="350"/>
        <source>Undone for %n shots.</source>
        <translation>
            <numerusform>已復原 %n 張截圖。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="350"/>
        <source>Nothing was undone.</source>
        <translation>未復原任何內容。</translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="351"/>
        <source>%n shots changed since.</source>
        <translation>
            <numerusform>有 %n 張截圖在之後已變更。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="352"/>
        <source>%n couldn&apos;t be restored.</source>
        <translation>
            <numerusform>有 %n 張無法還原。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::ShotSuggestionsView</name>
    <message>
        <location filename="../hub/window/ShotSuggestionsView.cpp" line="26"/>
        <source>NILO SUGGESTS</source>
        <translation>NILO 建議</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotSuggestionsView.cpp" line="43"/>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotSuggestionsView.cpp" line="50"/>
        <source>Dismiss</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotSuggestionsView.cpp" line="86"/>
        <source>Make slides</source>
        <translation>製作投影片</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotSuggestionsView.cpp" line="86"/>
        <source>Blur them</source>
        <translation>模糊它們</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotSuggestionsView.cpp" line="94"/>
        <source>Add to a guide…</source>
        <translation>加入指南…</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotSuggestionsView.cpp" line="97"/>
        <source>Choose the project whose guide gets the steps</source>
        <translation>選擇要接收步驟的專案指南</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotSwatches</name>
    <message>
        <location filename="../shoteditor/ShotSwatches.cpp" line="78"/>
        <source>Coral</source>
        <translation>珊瑚色</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotSwatches.cpp" line="79"/>
        <source>Gold</source>
        <translation>金色</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotSwatches.cpp" line="80"/>
        <source>Violet</source>
        <translation>紫色</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotSwatches.cpp" line="81"/>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotSwatches.cpp" line="95"/>
        <source>Colour: %1</source>
        <translation>色彩：%1</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotSwatches.cpp" line="102"/>
        <location filename="../shoteditor/ShotSwatches.cpp" line="103"/>
        <location filename="../shoteditor/ShotSwatches.cpp" line="106"/>
        <source>Custom colour</source>
        <translation>自訂色彩</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotTagSheet</name>
    <message>
        <location filename="../hub/window/ShotTagSheet.cpp" line="27"/>
        <location filename="../hub/window/ShotTagSheet.cpp" line="32"/>
        <source>New tag</source>
        <translation>新標籤</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotTagSheet.cpp" line="37"/>
        <source>e.g. Onboarding, Release 2.1</source>
        <translation>例如：新手導覽、版本 2.1</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotTagSheet.cpp" line="38"/>
        <source>Tag</source>
        <translation>標籤</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotTagSheet.cpp" line="41"/>
        <source>Separate several tags with commas.</source>
        <translation>多個標籤請以逗號分隔。</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotTagSheet.cpp" line="44"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotTagSheet.cpp" line="48"/>
        <source>Add tag</source>
        <translation>加入標籤</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotTile</name>
    <message>
        <location filename="../shoteditor/ShotFilmstrip.cpp" line="41"/>
        <source>Open in this window</source>
        <translation>在此視窗中開啟</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotFilmstrip.cpp" line="41"/>
        <source>Opens this shot in the editor</source>
        <translation>在編輯器中開啟此截圖</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotTiltSection</name>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="29"/>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="33"/>
        <source>Tilt</source>
        <translation>傾斜</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="31"/>
        <source>Tilt presets</source>
        <translation>傾斜預設</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="41"/>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="44"/>
        <source>Tilt depth</source>
        <translation>傾斜深度</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="51"/>
        <source>Turn</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="55"/>
        <source>Tilt turn</source>
        <translation>傾斜旋轉</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="65"/>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="69"/>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="72"/>
        <source>Floor reflection</source>
        <translation>地面倒影</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="66"/>
        <source>A soft reflection under the tilted shot.</source>
        <translation>在傾斜的截圖下方加上柔和倒影。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="81"/>
        <source>Tilt is part of the look, so PNG, Copy and Share all include it. Marks are edited flat on the other tabs.</source>
        <translation>傾斜屬於外觀的一部分，因此 PNG、複製和分享都會包含它。標記則在其他分頁中以平面方式編輯。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="101"/>
        <source>Match video angle</source>
        <translation>符合影片角度</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="102"/>
        <source>Uses the %1 angle from the video this shot came from.</source>
        <translation>使用此截圖來源影片中的 %1 角度。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="103"/>
        <source>The video this shot came from has no angled zooms yet.</source>
        <translation>此截圖的來源影片尚無傾斜縮放。</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotToolRail</name>
    <message>
        <location filename="../shoteditor/ShotToolRail.cpp" line="67"/>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotToolRail.cpp" line="79"/>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotTools</name>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="29"/>
        <source>Select</source>
        <translation>選取</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="30"/>
        <source>Arrow</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="31"/>
        <source>Box</source>
        <translation>方框</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="32"/>
        <source>Numbered step</source>
        <translation>編號步驟</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="33"/>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="34"/>
        <source>Highlight</source>
        <translation>醒目標示</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="35"/>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="36"/>
        <source>Spotlight</source>
        <translation>聚光燈</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="37"/>
        <source>Crop</source>
        <translation>裁切</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="38"/>
        <source>Copy text</source>
        <translation>複製文字</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="61"/>
        <source>Click to select · drag to move · handles resize · arrow keys nudge (Shift for 10)</source>
        <translation>點擊選取 · 拖曳移動 · 控點調整大小 · 方向鍵微調（Shift 為 10）</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="62"/>
        <source>Drag from the tail to the head</source>
        <translation>從尾端拖曳到箭頭</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="63"/>
        <source>Drag to draw a box</source>
        <translation>拖曳以繪製方框</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="64"/>
        <source>Click to drop the next numbered step</source>
        <translation>點擊以放置下一個編號步驟</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="65"/>
        <source>Click to type a label</source>
        <translation>點擊以輸入標籤</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="66"/>
        <source>Drag over text to highlight it</source>
        <translation>在文字上拖曳即可醒目標示</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="67"/>
        <source>Drag over anything private · its pixels are replaced in every export</source>
        <translation>在任何隱私內容上拖曳 · 每次匯出時都會取代其像素</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="68"/>
        <source>Drag round what matters; the rest dims</source>
        <translation>圈出重點區域；其餘部分會變暗</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="69"/>
        <source>Drag the handles · Return applies · Esc cancels</source>
        <translation>拖曳控點 · Return 套用 · Esc 取消</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="70"/>
        <source>Drag over text to copy it, or click to copy all of it</source>
        <translation>在文字上拖曳即可複製，或點擊複製全部</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotVideoModel</name>
    <message>
        <location filename="../shotlibrary/ShotVideoModel.cpp" line="205"/>
        <source>Couldn&apos;t make the video: </source>
        <translation>無法製作影片： </translation>
    </message>
</context>
<context>
    <name>vistrel::ShotVideoSheet</name>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="48"/>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="93"/>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="102"/>
        <source>Make a video</source>
        <translation>製作影片</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="107"/>
        <source>A short video of the shot with its look, the camera gliding into its steps. Edit it in Studio or export it.</source>
        <translation>以截圖的外觀製作短片，鏡頭會滑向各個步驟。可在工作室中編輯或直接匯出。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="111"/>
        <source>Length</source>
        <translation>長度</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="127"/>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="129"/>
        <source>Motion</source>
        <translation>動態</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="128"/>
        <source>Follow the steps</source>
        <translation>跟隨步驟</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="128"/>
        <source>Pan across</source>
        <translation>橫向平移</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="138"/>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="142"/>
        <source>Shape</source>
        <translation>形狀</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="148"/>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="150"/>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="162"/>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="164"/>
        <source>Making the video…</source>
        <translation>正在製作影片…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="184"/>
        <source>Show in File Manager</source>
        <translation>在檔案管理員中顯示</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="191"/>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="259"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="196"/>
        <source>Save as project</source>
        <translation>儲存為專案</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="198"/>
        <source>Make a new project from the shot and open it in Studio</source>
        <translation>從截圖建立新專案，並在工作室中開啟</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="201"/>
        <source>Export…</source>
        <translation>匯出…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="203"/>
        <source>Export the video as an MP4 or GIF file</source>
        <translation>將影片匯出為 MP4 或 GIF 檔</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="217"/>
        <source>This shot has no steps or marks, so the camera pans across it.</source>
        <translation>此截圖沒有步驟或標記，因此鏡頭會橫向平移。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="219"/>
        <source>The camera visits the first %1 of %2 marks. Make the video longer to see them all.</source>
        <translation>鏡頭會依序造訪 %2 個標記中的前 %1 個。延長影片即可看到全部。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="220"/>
        <source>The camera visits %1 marks, steps first.</source>
        <translation>鏡頭會造訪 %1 個標記，步驟優先。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="236"/>
        <source>Export video</source>
        <translation>匯出影片</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="237"/>
        <source>GIF image (*.gif)</source>
        <translation>GIF 圖片 (*.gif)</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="237"/>
        <source>MPEG-4 video (*.mp4)</source>
        <translation>MPEG-4 影片 (*.mp4)</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="258"/>
        <source>Exported %1.</source>
        <translation>已匯出 %1。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="259"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotWatermarkSection</name>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="59"/>
        <source>Top left</source>
        <translation>左上</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="60"/>
        <source>Top right</source>
        <translation>右上</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="61"/>
        <source>Centre</source>
        <translation>中央</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="62"/>
        <source>Bottom left</source>
        <translation>左下</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="63"/>
        <source>Bottom right</source>
        <translation>右下</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="75"/>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="80"/>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="84"/>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="95"/>
        <source>Watermark</source>
        <translation>浮水印</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="81"/>
        <source>Your brand kit&apos;s logo or a line of text on top of the shot.</source>
        <translation>在截圖上方加上品牌套件的標誌或一行文字。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="94"/>
        <source>Logo</source>
        <translation>標誌</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="94"/>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="100"/>
        <source>Watermark kind</source>
        <translation>浮水印類型</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="105"/>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="109"/>
        <source>Watermark text</source>
        <translation>浮水印文字</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="113"/>
        <source>This brand kit has no logo, so its name is shown. Add a logo in Settings › Brand.</source>
        <translation>此品牌套件沒有標誌，因此會顯示其名稱。請在「設定 › 品牌」中加入標誌。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="117"/>
        <source>Brand kit</source>
        <translation>品牌套件</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="120"/>
        <source>Watermark brand</source>
        <translation>浮水印品牌</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="126"/>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="130"/>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="148"/>
        <source>Watermark position</source>
        <translation>浮水印位置</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="156"/>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="160"/>
        <source>Watermark opacity</source>
        <translation>浮水印不透明度</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="162"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="166"/>
        <source>Watermark size</source>
        <translation>浮水印大小</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="170"/>
        <source>The watermark is part of the look, so PNG, Copy and Share all include it.</source>
        <translation>浮水印屬於外觀的一部分，因此 PNG、複製和分享都會包含它。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="201"/>
        <source>Add watermark</source>
        <translation>加入浮水印</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="201"/>
        <source>Remove watermark</source>
        <translation>移除浮水印</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotsPage</name>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="60"/>
        <location filename="../hub/window/ShotsPage.cpp" line="168"/>
        <source>Select</source>
        <translation>選取</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="65"/>
        <source>Show folder</source>
        <translation>顯示資料夾</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="75"/>
        <location filename="../hub/window/ShotsPage.cpp" line="95"/>
        <source>Shots</source>
        <translation>截圖</translation>
    </message>
    <message numerus="yes">
        <location filename="../hub/window/ShotsPage.cpp" line="165"/>
        <source>%n shots</source>
        <translation>
            <numerusform>%n 張截圖</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../hub/window/ShotsPage.cpp" line="166"/>
        <source>%n selected</source>
        <translation>
            <numerusform>已選取 %n 個</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="168"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="169"/>
        <source>Stop selecting</source>
        <translation>停止選取</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="169"/>
        <source>Select shots for Nilo (a carousel, a guide)</source>
        <translation>選取截圖給 Nilo（輪播、指南）</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="178"/>
        <source>No shots match “%1”</source>
        <translation>沒有符合「%1」的截圖</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="178"/>
        <source>No shots yet</source>
        <translation>尚無截圖</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="179"/>
        <source>Press %1 anywhere to shoot an area, or use Take shot above. Shots are copied to the clipboard and kept here.</source>
        <translation>在任何地方按 %1 即可擷取區域，或使用上方的「拍攝截圖」。截圖會複製到剪貼簿並保存在這裡。</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="182"/>
        <source>No marked-up shots</source>
        <translation>沒有已標註的截圖</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="183"/>
        <source>Shots you crop, annotate or give a look in the Shot editor show up here.</source>
        <translation>你在截圖編輯器中裁切、註解或設定外觀的截圖會顯示在這裡。</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="186"/>
        <source>No frames from videos yet</source>
        <translation>尚無來自影片的影格</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="187"/>
        <source>In Vistrel Studio, press S (or Save frame) to keep the frame at the playhead as a shot. It links back to that moment.</source>
        <translation>在 Vistrel 工作室中按 S（或「儲存影格」），即可將播放頭處的影格保存為截圖。它會連結回該時間點。</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="190"/>
        <source>No scrolling shots yet</source>
        <translation>尚無捲動截圖</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="191"/>
        <source>Press %1 (or pick Scrolling) to capture a whole page by scrolling it.</source>
        <translation>按 %1（或選擇「捲動」）即可透過捲動擷取整個頁面。</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="194"/>
        <source>Nothing pinned</source>
        <translation>沒有釘選的項目</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="195"/>
        <source>Pin a shot (from the capsule, the editor or a card&apos;s menu) to float it over every window.</source>
        <translation>釘選截圖（從膠囊、編輯器或卡片的選單）即可讓它浮動在所有視窗上方。</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="193"/>
        <source>Use Take shot above. Shots are copied to the clipboard and kept here.</source>
        <translation>使用上方的「拍攝截圖」。截圖會複製到剪貼簿並保存在這裡。</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="207"/>
        <source>Pick Scrolling to capture a whole page by scrolling it.</source>
        <translation>選擇「捲動」即可透過捲動擷取整個頁面。</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotsSettings</name>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="49"/>
        <source>Saving</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="51"/>
        <source>Saved in</source>
        <translation>儲存位置</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="57"/>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="58"/>
        <source>Show the Shots folder in the file manager</source>
        <translation>在檔案管理員中顯示截圖資料夾</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="67"/>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="67"/>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="76"/>
        <source>Format for Save as and drag-out</source>
        <translation>「另存新檔」和拖出時的格式</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="77"/>
        <source>Shots live in a Shots folder inside your projects folder (change it under General). Every shot keeps its original as a full-resolution PNG.</source>
        <translation>截圖存放在專案資料夾內的 Shots 資料夾中（可在「一般」中變更）。每張截圖都會以全解析度 PNG 保留原始檔。</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="82"/>
        <source>After a shot</source>
        <translation>截圖後</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="83"/>
        <source>Copy the image to the clipboard</source>
        <translation>將圖片複製到剪貼簿</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="84"/>
        <source>Show the shot capsule</source>
        <translation>顯示截圖膠囊</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="85"/>
        <source>Play the shutter sound</source>
        <translation>播放快門音效</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="88"/>
        <source>Capture</source>
        <translation>擷取</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="100"/>
        <source>Timer</source>
        <translation>計時器</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="101"/>
        <source>Show the pointer</source>
        <translation>顯示指標</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="102"/>
        <source>Freeze the screen while selecting an area</source>
        <translation>選取區域時凍結畫面</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="104"/>
        <source>Show desktop icons</source>
        <translation>顯示桌面圖示</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="105"/>
        <source>Freeze keeps open menus and hover states in the shot. Vistrel&apos;s own windows never appear in shots.</source>
        <translation>凍結可在截圖中保留開啟的選單和滑鼠懸停狀態。Vistrel 自己的視窗絕不會出現在截圖中。</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="113"/>
        <source>Shot shortcuts</source>
        <translation>截圖快速鍵</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="108"/>
        <source>Freeze keeps open menus and hover states in the shot. On this desktop Vistrel&apos;s own open windows can appear in shots of the display or an area.</source>
        <translation>凍結可在截圖中保留開啟的選單和滑鼠懸停狀態。在這個桌面上，Vistrel 自己開啟的視窗可能會出現在顯示器或區域的截圖中。</translation>
    </message>
</context>
<context>
    <name>vistrel::SmartSearchResults</name>
    <message>
        <location filename="../hub/window/SmartSearchResults.cpp" line="19"/>
        <location filename="../hub/window/SmartSearchResults.cpp" line="26"/>
        <source>Best matches</source>
        <translation>最佳符合</translation>
    </message>
    <message>
        <location filename="../hub/window/SmartSearchResults.cpp" line="23"/>
        <source>Still organising your library, so more may turn up.</source>
        <translation>仍在整理你的媒體庫，可能會找到更多結果。</translation>
    </message>
    <message>
        <location filename="../hub/window/SmartSearchResults.cpp" line="34"/>
        <source>See all results</source>
        <translation>查看所有結果</translation>
    </message>
    <message>
        <location filename="../hub/window/SmartSearchResults.cpp" line="56"/>
        <source>Nothing found in shots or recordings</source>
        <translation>截圖或錄影中找不到任何內容</translation>
    </message>
    <message numerus="yes">
        <location filename="../hub/window/SmartSearchResults.cpp" line="57"/>
        <source>%n found</source>
        <translation>
            <numerusform>找到 %n 個</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../hub/window/SmartSearchResults.cpp" line="115"/>
        <source>Opens the recording</source>
        <translation>開啟錄影</translation>
    </message>
    <message>
        <location filename="../hub/window/SmartSearchResults.cpp" line="115"/>
        <source>Opens the shot</source>
        <translation>開啟截圖</translation>
    </message>
</context>
<context>
    <name>vistrel::SoundEffectsCard</name>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="20"/>
        <source>Soft</source>
        <translation>柔和</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="22"/>
        <source>Crisp</source>
        <translation>清脆</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="26"/>
        <source>Mechanical</source>
        <translation>機械式</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="41"/>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="69"/>
        <source>Click sounds</source>
        <translation>點擊音效</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="41"/>
        <source>A click sound at every click in the video</source>
        <translation>影片中每次點擊時的點擊聲</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="45"/>
        <source>Click sound</source>
        <translation>點擊音效</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="49"/>
        <source>Typing sounds</source>
        <translation>打字音效</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="49"/>
        <source>A soft key sound whenever you typed during the recording</source>
        <translation>錄製期間每次打字時的輕柔按鍵聲</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="56"/>
        <source>Effects volume</source>
        <translation>音效音量</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="62"/>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="66"/>
        <source>Sound effects</source>
        <translation>音效</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="72"/>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="75"/>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="78"/>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
</context>
<context>
    <name>vistrel::SourceDial</name>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="130"/>
        <source>Record a display</source>
        <translation>錄製螢幕</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="130"/>
        <source>Record a window (target lock)</source>
        <translation>錄製視窗（目標鎖定）</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="130"/>
        <source>Record an area</source>
        <translation>錄製區域</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="131"/>
        <source>Record an iPhone or iPad</source>
        <translation>錄製 iPhone 或 iPad</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="178"/>
        <source>Starting in %1. Cancel</source>
        <translation>%1 秒後開始。取消</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="179"/>
        <source>Lock a window to record</source>
        <translation>鎖定要錄製的視窗</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="179"/>
        <source>Start recording</source>
        <translation>開始錄製</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="181"/>
        <source>Stop recording</source>
        <translation>停止錄製</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="183"/>
        <source>Recorder busy</source>
        <translation>錄製器忙碌中</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="210"/>
        <source>SHOT</source>
        <translation>截圖</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="211"/>
        <source>Take a shot</source>
        <translation>截圖</translation>
    </message>
</context>
<context>
    <name>vistrel::StageEditSurface</name>
    <message>
        <location filename="../studio/stage/StageEditSurface.cpp" line="239"/>
        <source>Nilo preview · not applied yet</source>
        <translation>Nilo 預覽 · 尚未套用</translation>
    </message>
</context>
<context>
    <name>vistrel::StageHint</name>
    <message>
        <location filename="../studio/stage/StageHint.cpp" line="33"/>
        <source>Drag the corners to crop, or the box to move it</source>
        <translation>拖曳角落以裁切，或拖曳方框以移動</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageHint.cpp" line="35"/>
        <source>Drag to move · arrow keys nudge (Shift ×10) · hold Ctrl to turn off snapping</source>
        <translation>拖曳移動 · 方向鍵微調（Shift ×10）· 按住 Ctrl 關閉貼齊</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageHint.cpp" line="36"/>
        <source>Click anything in the video to edit it</source>
        <translation>點擊影片中的任何項目即可編輯</translation>
    </message>
</context>
<context>
    <name>vistrel::StageItemAccessible</name>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="133"/>
        <source>Video preview</source>
        <translation>影片預覽</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="134"/>
        <source>Crop box</source>
        <translation>裁切框</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="135"/>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="139"/>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="147"/>
        <source>Click the background, screen, cursor, camera or captions to edit them</source>
        <translation>點擊背景、螢幕、游標、攝影機或字幕即可編輯</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="149"/>
        <source>Opens the Camera tool. Use the actions to move it to a corner.</source>
        <translation>開啟攝影機工具。使用動作將它移到角落。</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="150"/>
        <source>Arrow keys nudge it</source>
        <translation>方向鍵可微調</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="150"/>
        <source>Selects it</source>
        <translation>選取它</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="179"/>
        <location filename="../studio/stage/StageAccessibility.cpp" line="210"/>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="179"/>
        <location filename="../studio/stage/StageAccessibility.cpp" line="211"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="180"/>
        <location filename="../studio/stage/StageAccessibility.cpp" line="220"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="202"/>
        <source>Change look</source>
        <translation>變更外觀</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="258"/>
        <source>Arrow</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="260"/>
        <source>Box</source>
        <translation>方框</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="262"/>
        <source>Spotlight</source>
        <translation>聚光燈</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="264"/>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="267"/>
        <source>Prop</source>
        <translation>道具</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="273"/>
        <source>Text label “</source>
        <translation>文字標籤「</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="273"/>
        <source>”</source>
        <translation>」</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="281"/>
        <source>x %1, y %2</source>
        <translation>x %1，y %2</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="288"/>
        <source>Delete blur</source>
        <translation>刪除模糊</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="292"/>
        <source>Delete overlay</source>
        <translation>刪除疊加層</translation>
    </message>
</context>
<context>
    <name>vistrel::StatusOverlay</name>
    <message>
        <location filename="../studio/window/StatusOverlay.cpp" line="57"/>
        <source>Job</source>
        <translation>工作</translation>
    </message>
    <message>
        <location filename="../studio/window/StatusOverlay.cpp" line="63"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>vistrel::StopButton</name>
    <message>
        <location filename="../recording/overlays/RecordingControlBarView.cpp" line="121"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>vistrel::StorySceneView</name>
    <message>
        <location filename="../studio/story/StorySceneView.cpp" line="178"/>
        <source>No words in this scene.</source>
        <translation>此場景中沒有文字。</translation>
    </message>
    <message>
        <location filename="../studio/story/StorySceneView.cpp" line="228"/>
        <source>Add to the selection</source>
        <translation>加入選取範圍</translation>
    </message>
    <message>
        <location filename="../studio/story/StorySceneView.cpp" line="237"/>
        <source>Go to </source>
        <translation>前往 </translation>
    </message>
    <message>
        <location filename="../studio/story/StorySceneView.cpp" line="247"/>
        <source>Pause, shortened</source>
        <translation>停頓，已縮短</translation>
    </message>
    <message>
        <location filename="../studio/story/StorySceneView.cpp" line="248"/>
        <source>Pause, </source>
        <translation>停頓， </translation>
    </message>
    <message>
        <location filename="../studio/story/StorySceneView.cpp" line="248"/>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <location filename="../studio/story/StorySceneView.cpp" line="254"/>
        <source>, cut</source>
        <translation>，已剪掉</translation>
    </message>
    <message>
        <location filename="../studio/story/StorySceneView.cpp" line="255"/>
        <source>, filler</source>
        <translation>，贅字</translation>
    </message>
</context>
<context>
    <name>vistrel::StoryTab</name>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="37"/>
        <source>Story</source>
        <translation>故事</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="41"/>
        <source>delete words to cut</source>
        <translation>刪除文字即可剪掉</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="42"/>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="44"/>
        <source>More transcript actions</source>
        <translation>更多逐字稿動作</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="55"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="57"/>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="77"/>
        <source>Cut all pauses</source>
        <translation>剪掉所有停頓</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="80"/>
        <source>Remove fillers</source>
        <translation>移除贅字</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="87"/>
        <source>Click a word to jump there. Shift+click to select a run, then Delete to cut it from the video.</source>
        <translation>點擊字詞即可跳到該處。按住 Shift 點擊以選取一段，然後按 Delete 從影片中剪掉。</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="96"/>
        <source>Transcribe your narration on this computer, then edit the video like a document.</source>
        <translation>在這部電腦上轉錄你的旁白，然後像編輯文件一樣編輯影片。</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="100"/>
        <source>Transcribe</source>
        <translation>轉錄</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="149"/>
        <location filename="../studio/story/StoryTab.cpp" line="154"/>
        <location filename="../studio/story/StoryTab.cpp" line="232"/>
        <source>Edit transcript</source>
        <translation>編輯逐字稿</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="224"/>
        <source>Shorten pauses longer than…</source>
        <translation>縮短超過以下長度的停頓…</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="226"/>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="229"/>
        <source>Restore all words</source>
        <translation>還原所有文字</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="234"/>
        <source>Copy text</source>
        <translation>複製文字</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="238"/>
        <source>Transcribe again</source>
        <translation>重新轉錄</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/story/StoryTab.cpp" line="248"/>
        <source>%n words selected</source>
        <translation>
            <numerusform>已選取 %n 個字</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::StoryText</name>
    <message>
        <location filename="../studio/story/StoryText.cpp" line="25"/>
        <source>Your words</source>
        <translation>你說的話</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryText.cpp" line="37"/>
        <source>Intro</source>
        <translation>開場</translation>
    </message>
</context>
<context>
    <name>vistrel::StudioFrameButton</name>
    <message>
        <location filename="../studio/sheets/StudioFrameButton.cpp" line="9"/>
        <location filename="../studio/sheets/StudioFrameButton.cpp" line="13"/>
        <source>Save frame</source>
        <translation>儲存影格</translation>
    </message>
    <message>
        <location filename="../studio/sheets/StudioFrameButton.cpp" line="14"/>
        <source>Save the frame at the playhead as a shot (S)</source>
        <translation>將播放頭處的影格儲存為截圖 (S)</translation>
    </message>
</context>
<context>
    <name>vistrel::StudioPanelArea</name>
    <message>
        <location filename="../studio/window/StudioPanelArea.cpp" line="32"/>
        <source>Side panel</source>
        <translation>側邊面板</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioPanelArea.cpp" line="34"/>
        <source>Panel tabs</source>
        <translation>面板分頁</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioPanelArea.cpp" line="86"/>
        <source>Nothing to show here yet.</source>
        <translation>這裡還沒有可顯示的內容。</translation>
    </message>
</context>
<context>
    <name>vistrel::StudioStageArea</name>
    <message>
        <location filename="../studio/window/StudioStageArea.cpp" line="43"/>
        <source>Stage</source>
        <translation>舞台</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioStageArea.cpp" line="51"/>
        <source>Video preview</source>
        <translation>影片預覽</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioStageArea.cpp" line="62"/>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioStageArea.cpp" line="63"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioStageArea.cpp" line="328"/>
        <source>%1 attached to click %2 (“%3”). It appears just before the click.</source>
        <translation>%1 已附加到點擊 %2（「%3」），會在點擊前一刻出現。</translation>
    </message>
</context>
<context>
    <name>vistrel::StudioState</name>
    <message>
        <location filename="../studio/state/StudioState.cpp" line="79"/>
        <source>Add %1 version</source>
        <translation>加入 %1 版本</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioState.cpp" line="84"/>
        <source>%1 ready. %2 is kept as it was.</source>
        <translation>%1 已就緒。%2 保持原樣。</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioState.cpp" line="114"/>
        <source>Landscape 16:9</source>
        <translation>橫向 16:9</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioState.cpp" line="116"/>
        <source>Vertical</source>
        <translation>直式</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioState.cpp" line="118"/>
        <source>Square</source>
        <translation>方形</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioState.cpp" line="120"/>
        <source>Portrait 4:5</source>
        <translation>直向 4:5</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioState.cpp" line="122"/>
        <source>Classic 4:3</source>
        <translation>經典 4:3</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioState.cpp" line="124"/>
        <source>The recording&apos;s own shape</source>
        <translation>錄影的原始比例</translation>
    </message>
</context>
<context>
    <name>vistrel::StudioSuggestions</name>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="31"/>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="66"/>
        <source>Nilo: transcribe your narration to find pauses and filler words?</source>
        <translation>Nilo：要轉錄你的旁白來找出停頓和贅字嗎？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="66"/>
        <source>Transcribe</source>
        <translation>轉錄</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="67"/>
        <source>Transcribe my narration</source>
        <translation>轉錄我的旁白</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="75"/>
        <source>%1 of pauses</source>
        <translation>%1 的停頓</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="76"/>
        <source>%n filler words</source>
        <translation>%n 個贅字</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="77"/>
        <source>Nilo: %1. Tidy them up?</source>
        <translation>Nilo：%1。要整理一下嗎？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="80"/>
        <source>Cut the long pauses and filler words</source>
        <translation>剪掉長停頓和贅字</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="81"/>
        <source>Cut the long pauses</source>
        <translation>剪掉長停頓</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="82"/>
        <source>Cut the filler words</source>
        <translation>剪掉贅字</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="91"/>
        <source>%1 at the start</source>
        <translation>開頭 %1</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="92"/>
        <source>%1 at the end</source>
        <translation>結尾 %1</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="95"/>
        <source>Nilo: a slow start and end. Trim %1?</source>
        <translation>Nilo：開頭和結尾較拖沓。要修剪%1嗎？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="96"/>
        <source>Trim a slow start and end</source>
        <translation>修剪拖沓的開頭和結尾</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="98"/>
        <source>Nilo: a slow end. Trim %1?</source>
        <translation>Nilo：結尾較拖沓。要修剪%1嗎？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="98"/>
        <source>Trim a slow end</source>
        <translation>修剪拖沓的結尾</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="100"/>
        <source>Nilo: a slow start. Trim %1?</source>
        <translation>Nilo：開頭較拖沓。要修剪%1嗎？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="100"/>
        <source>Trim a slow start</source>
        <translation>修剪拖沓的開頭</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="108"/>
        <source>your click</source>
        <translation>你的點擊</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="110"/>
        <source>Nilo: the camera covers %1 at %2.</source>
        <translation>Nilo：攝影機在 %2 處擋住了%1。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="111"/>
        <source>Nilo: the camera covers %1 at %2 and %n more clicks.</source>
        <translation>Nilo：攝影機在 %2 處擋住了%1，另外還有 %n 次點擊。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="115"/>
        <source>Move it to the %1?</source>
        <translation>要將它移到%1嗎？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="116"/>
        <source>Move the camera clear of my clicks</source>
        <translation>將攝影機移開，避免擋住我的點擊</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="139"/>
        <source>Hide it while you click?</source>
        <translation>要在你點擊時隱藏它嗎？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="140"/>
        <source>Hide the camera while I click</source>
        <translation>在我點擊時隱藏攝影機</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="156"/>
        <source>Nilo: your click at %1 has no zoom. Add one?</source>
        <translation>Nilo：你在 %1 處的點擊沒有縮放。要加入嗎？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="157"/>
        <source>Nilo: your click on “%1” at %2 has no zoom. Add one?</source>
        <translation>Nilo：你在 %2 處點擊「%1」時沒有縮放。要加入嗎？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="159"/>
        <source>Nilo: %n clicks have no zoom, the first at %1. Add them?</source>
        <translation>Nilo：有 %n 次點擊沒有縮放，第一次在 %1。要加入嗎？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="160"/>
        <source>Nilo: %n clicks have no zoom, the first on “%1” at %2. Add them?</source>
        <translation>Nilo：有 %n 次點擊沒有縮放，第一次是在 %2 點擊「%1」。要加入嗎？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="162"/>
        <source>Zoom on the clicks with no zoom</source>
        <translation>為沒有縮放的點擊加入縮放</translation>
    </message>
</context>
<context>
    <name>vistrel::StudioTabButton</name>
    <message>
        <location filename="../studio/window/StudioTabButton.cpp" line="44"/>
        <source>Story</source>
        <translation>故事</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioTabButton.cpp" line="46"/>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioTabButton.cpp" line="48"/>
        <source>Props</source>
        <translation>道具</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioTabButton.cpp" line="70"/>
        <source>Nilo: tell it what to change; it previews a plan first</source>
        <translation>Nilo：告訴它要修改什麼；它會先預覽計畫</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioTabButton.cpp" line="72"/>
        <source>Story: your words by scene; delete words to cut the video</source>
        <translation>故事：依場景顯示你說的話；刪除文字即可剪掉影片</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioTabButton.cpp" line="74"/>
        <source>Every editing tool</source>
        <translation>所有編輯工具</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioTabButton.cpp" line="76"/>
        <source>Props: animated pointers, highlights, callouts, stickers and text</source>
        <translation>道具：動畫指標、醒目標示、標註、貼紙和文字</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioTabButton.cpp" line="112"/>
        <location filename="../studio/window/StudioTabButton.cpp" line="139"/>
        <location filename="../studio/window/StudioTabButton.cpp" line="158"/>
        <source>NEW</source>
        <translation>新</translation>
    </message>
</context>
<context>
    <name>vistrel::StudioTimelineArea</name>
    <message>
        <location filename="../studio/window/StudioTimelineArea.cpp" line="12"/>
        <source>Timeline</source>
        <translation>時間軸</translation>
    </message>
</context>
<context>
    <name>vistrel::StudioToolBar</name>
    <message>
        <location filename="../studio/window/StudioToolBar.cpp" line="43"/>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
</context>
<context>
    <name>vistrel::StudioTopBar</name>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="36"/>
        <source>Cut pauses</source>
        <translation>剪掉停頓</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="37"/>
        <source>Make a Short</source>
        <translation>製作短影片</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="47"/>
        <source>Top bar</source>
        <translation>頂端列</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="55"/>
        <source>Hub</source>
        <translation>主頁</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="57"/>
        <source>Back to Vistrel Hub and your projects</source>
        <translation>回到 Vistrel 主頁和你的專案</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="58"/>
        <source>Back to Vistrel Hub and your projects (Ctrl+L)</source>
        <translation>回到 Vistrel 主頁和你的專案 (Ctrl+L)</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="84"/>
        <source>Suggestions</source>
        <translation>建議</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="91"/>
        <source>Ask Nilo: “%1”. You&apos;ll see a preview first.</source>
        <translation>詢問 Nilo：「%1」。你會先看到預覽。</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="92"/>
        <source>Asks Nilo: “%1”</source>
        <translation>詢問 Nilo：「%1」</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="107"/>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="109"/>
        <source>Undo (Ctrl+Z)</source>
        <translation>復原 (Ctrl+Z)</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="110"/>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="112"/>
        <source>Redo (Shift+Ctrl+Z)</source>
        <translation>重做 (Shift+Ctrl+Z)</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="120"/>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="122"/>
        <source>Crop</source>
        <translation>裁切</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="125"/>
        <source>Polish</source>
        <translation>潤飾</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="128"/>
        <source>One-click Polish</source>
        <translation>一鍵潤飾</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="129"/>
        <source>tidy the take, brand it with your default brand kit (title, chapter and end cards) and make every version it lists. You&apos;ll see the plan first; one Undo takes it all back.</source>
        <translation>整理這次錄製、套用預設品牌套件（標題卡、章節卡和結尾卡），並製作列出的每個版本。你會先看到計畫；復原一次即可全部還原。</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="132"/>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="133"/>
        <source>Share link: upload and get a link to send</source>
        <translation>分享連結：上傳並取得可傳送的連結</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="171"/>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="171"/>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="173"/>
        <source>Done cropping: drag the handles on the video, or set exact edges in Frame</source>
        <translation>完成裁切：拖曳影片上的控點，或在畫框中設定精確邊緣</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="174"/>
        <source>Crop the recording: handles appear on the video</source>
        <translation>裁切錄影畫面：影片上會出現控點</translation>
    </message>
</context>
<context>
    <name>vistrel::SuggestionCard</name>
    <message>
        <location filename="../studio/assistant/SuggestionCard.cpp" line="20"/>
        <source>Not now</source>
        <translation>現在不要</translation>
    </message>
    <message>
        <location filename="../studio/assistant/SuggestionCard.cpp" line="46"/>
        <source>Ask Nilo: “%1”. You&apos;ll see a preview first.</source>
        <translation>詢問 Nilo：「%1」。你會先看到預覽。</translation>
    </message>
</context>
<context>
    <name>vistrel::TargetLockLayer</name>
    <message>
        <location filename="../recording/hud/TargetLockLayer.cpp" line="23"/>
        <source>Target lock</source>
        <translation>目標鎖定</translation>
    </message>
    <message>
        <location filename="../recording/hud/TargetLockLayer.cpp" line="27"/>
        <source>Target lock. Move the pointer over a window. %1. Press Escape to cancel.</source>
        <translation>目標鎖定。將指標移到視窗上。%1。按 Esc 取消。</translation>
    </message>
    <message>
        <location filename="../recording/hud/TargetLockLayer.cpp" line="51"/>
        <source>%1 — LOCK</source>
        <translation>%1 — 鎖定</translation>
    </message>
    <message>
        <location filename="../recording/hud/TargetLockLayer.cpp" line="68"/>
        <source>TARGET LOCK</source>
        <translation>目標鎖定</translation>
    </message>
    <message>
        <location filename="../recording/hud/TargetLockLayer.cpp" line="69"/>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>vistrel::TeamPage</name>
    <message>
        <location filename="../hub/window/TeamPage.cpp" line="76"/>
        <source>Manage members…</source>
        <translation>管理成員…</translation>
    </message>
    <message>
        <location filename="../hub/window/TeamPage.cpp" line="79"/>
        <source>Team</source>
        <translation>團隊</translation>
    </message>
    <message>
        <location filename="../hub/window/TeamPage.cpp" line="79"/>
        <source>Watch, comment on and share each other&apos;s videos</source>
        <translation>觀看、留言及分享彼此的影片</translation>
    </message>
    <message>
        <location filename="../hub/window/TeamPage.cpp" line="87"/>
        <source>Sign in under Shared links to see your team.</source>
        <translation>請在「分享的連結」中登入以查看你的團隊。</translation>
    </message>
    <message>
        <location filename="../hub/window/TeamPage.cpp" line="89"/>
        <source>You&apos;re not in a workspace yet. Create one or join with an invite in Settings › Account.</source>
        <translation>你還沒有加入工作區。請在「設定 › 帳號」中建立工作區或使用邀請加入。</translation>
    </message>
    <message>
        <location filename="../hub/window/TeamPage.cpp" line="93"/>
        <source>Workspaces</source>
        <translation>工作區</translation>
    </message>
    <message>
        <location filename="../hub/window/TeamPage.cpp" line="108"/>
        <source>Loading videos</source>
        <translation>正在載入影片</translation>
    </message>
    <message numerus="yes">
        <location filename="../hub/window/TeamPage.cpp" line="117"/>
        <source>%n views</source>
        <translation>
            <numerusform>%n 次觀看</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../hub/window/TeamPage.cpp" line="121"/>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <location filename="../hub/window/TeamPage.cpp" line="130"/>
        <source>No videos in this workspace yet.</source>
        <translation>此工作區尚無影片。</translation>
    </message>
</context>
<context>
    <name>vistrel::Teleprompter</name>
    <message>
        <source>“%1” can&apos;t be read as a script: it isn&apos;t UTF-8 text.</source>
        <translation>無法將「%1」當作腳本讀取：它不是 UTF-8 文字。</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="51"/>
        <source>Follow my voice</source>
        <translation>跟隨我的聲音</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="52"/>
        <source>Step through paragraphs</source>
        <translation>逐段切換</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="53"/>
        <source>Auto-scroll</source>
        <translation>自動捲動</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="398"/>
        <source>Speech recognition on this computer doesn&apos;t know %1, the language of this script, so the Notes can&apos;t follow your voice. Step with ↓ or Space, or use auto-scroll.</source>
        <translation>這部電腦上的語音辨識不懂此腳本的語言（%1），因此備註無法跟隨你的聲音。請用 ↓ 或 Space 逐段切換，或使用自動捲動。</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="401"/>
        <source>Speech recognition isn&apos;t installed on this computer, so the Notes can&apos;t follow your voice. Step with ↓ or Space, or use auto-scroll.</source>
        <translation>這部電腦未安裝語音辨識，因此備註無法跟隨你的聲音。請用 ↓ 或 Space 逐段切換，或使用自動捲動。</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="407"/>
        <source>This take has no microphone, so the Notes can&apos;t hear you. Step with ↓ or Space, or use auto-scroll.</source>
        <translation>這次錄製沒有麥克風，因此備註聽不到你。請用 ↓ 或 Space 逐段切換，或使用自動捲動。</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="413"/>
        <source>Vistrel isn&apos;t allowed to use the microphone, so rehearsal can&apos;t follow your voice.</source>
        <translation>Vistrel 沒有使用麥克風的權限，因此排練無法跟隨你的聲音。</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="565"/>
        <source>Choose a script to import</source>
        <translation>選擇要匯入的腳本</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="566"/>
        <source>Text or Markdown (*.txt *.md *.markdown *.text)</source>
        <translation>文字或 Markdown (*.txt *.md *.markdown *.text)</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="172"/>
        <source>%1 The script stays in the Notes and is saved with your next change.</source>
        <translation>%1 腳本會留在備註中，並在你下次變更時儲存。</translation>
    </message>
</context>
<context>
    <name>vistrel::TextCapture</name>
    <message>
        <location filename="../shell/TextCapture.cpp" line="58"/>
        <source>Vistrel needs screen capture to capture text.</source>
        <translation>Vistrel 需要螢幕擷取權限才能擷取文字。</translation>
    </message>
    <message>
        <location filename="../shell/TextCapture.cpp" line="60"/>
        <source>Capturing text needs screen capture</source>
        <translation>擷取文字需要螢幕擷取權限</translation>
    </message>
    <message>
        <location filename="../shell/TextCapture.cpp" line="69"/>
        <source>The area couldn&apos;t be read: %1</source>
        <translation>無法讀取該區域：%1</translation>
    </message>
    <message>
        <location filename="../shell/TextCapture.cpp" line="87"/>
        <source>No text found in that area</source>
        <translation>該區域中找不到文字</translation>
    </message>
    <message>
        <location filename="../shell/TextCapture.cpp" line="90"/>
        <source>Text copied to the clipboard</source>
        <translation>已將文字複製到剪貼簿</translation>
    </message>
</context>
<context>
    <name>vistrel::TimelineBlock</name>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="188"/>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="190"/>
        <source>Layout</source>
        <translation>版面</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="192"/>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="196"/>
        <source>Overlay</source>
        <translation>疊加層</translation>
    </message>
</context>
<context>
    <name>vistrel::TimelineControls</name>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="41"/>
        <source>Timeline controls</source>
        <translation>時間軸控制項</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="48"/>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="50"/>
        <source>Split the clip at the playhead (B). Click a clip to select it, then Delete it or change its speed in Cut.</source>
        <translation>在播放頭處分割片段 (B)。點擊片段即可選取，然後刪除或在「剪輯」中變更速度。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="55"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="60"/>
        <source>Trim</source>
        <translation>修剪</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="61"/>
        <source>Trim the start or end, or restore everything you cut</source>
        <translation>修剪開頭或結尾，或還原所有剪掉的部分</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="67"/>
        <source>Add</source>
        <translation>加入</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="67"/>
        <source>Add a zoom, overlay, blur, layout change or scene at the playhead</source>
        <translation>在播放頭處加入縮放、疊加層、模糊、版面變更或場景</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="103"/>
        <source>To start</source>
        <translation>到開頭</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="103"/>
        <source>Go to start</source>
        <translation>跳到開頭</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="107"/>
        <location filename="../studio/timeline/TimelineControls.cpp" line="284"/>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="107"/>
        <source>Play / pause (Space)</source>
        <translation>播放 / 暫停 (Space)</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="111"/>
        <source>To end</source>
        <translation>到結尾</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="111"/>
        <source>Go to end</source>
        <translation>跳到結尾</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="124"/>
        <source>Playback speed of the preview (the video itself doesn&apos;t change)</source>
        <translation>預覽的播放速度（影片本身不會改變）</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="133"/>
        <source>Fit</source>
        <translation>符合</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="135"/>
        <source>Fit the whole video in the timeline</source>
        <translation>讓整部影片符合時間軸寬度</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="141"/>
        <location filename="../studio/timeline/TimelineControls.cpp" line="142"/>
        <source>Timeline zoom</source>
        <translation>時間軸縮放</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="149"/>
        <source>Keyboard shortcuts</source>
        <translation>鍵盤快速鍵</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="149"/>
        <source>Keyboard shortcuts (Ctrl+/)</source>
        <translation>鍵盤快速鍵 (Ctrl+/)</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="185"/>
        <source>Trim start to playhead</source>
        <translation>將開頭修剪至播放頭</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="189"/>
        <source>Trim end to playhead</source>
        <translation>將結尾修剪至播放頭</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="192"/>
        <source>Reset trim</source>
        <translation>重設修剪</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="194"/>
        <source>Restore all cuts</source>
        <translation>還原所有剪掉的部分</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="201"/>
        <source>Zoom here (Z)</source>
        <translation>在此縮放 (Z)</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="202"/>
        <source>Regenerate auto-zooms</source>
        <translation>重新產生自動縮放</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="204"/>
        <source>Text label</source>
        <translation>文字標籤</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="205"/>
        <source>Arrow</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="206"/>
        <source>Box</source>
        <translation>方框</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="207"/>
        <source>Spotlight</source>
        <translation>聚光燈</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="208"/>
        <source>Prop…</source>
        <translation>道具…</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="210"/>
        <source>Blur / redact area</source>
        <translation>模糊 / 遮蔽區域</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="214"/>
        <source>Layout: %1</source>
        <translation>版面：%1</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="217"/>
        <source>Scene here</source>
        <translation>在此加入場景</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="234"/>
        <source>Delete the selected range or item (Delete)</source>
        <translation>刪除選取的範圍或項目 (Delete)</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="235"/>
        <source>Nothing selected: click a clip or drag across the Video lane to select a range, or click a block, then Delete (Delete)</source>
        <translation>未選取任何項目：點擊片段或在影片軌上拖曳選取範圍，或點擊區塊，然後刪除 (Delete)</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineControls.cpp" line="248"/>
        <source>%n proposed cuts</source>
        <translation>
            <numerusform>%n 個建議剪掉</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineControls.cpp" line="250"/>
        <source>%n proposed zooms</source>
        <translation>
            <numerusform>%n 個建議縮放</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="251"/>
        <source>Nothing has changed yet. Apply or cancel in the Nilo panel.</source>
        <translation>尚未做任何變更。請在 Nilo 面板中套用或取消。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="254"/>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="255"/>
        <location filename="../studio/timeline/TimelineControls.cpp" line="265"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineControls.cpp" line="261"/>
        <source>%n pauses</source>
        <translation>
            <numerusform>%n 個停頓</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="262"/>
        <source> in red</source>
        <translation> 以紅色標示</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="264"/>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="270"/>
        <source>Clip </source>
        <translation>片段 </translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="270"/>
        <source>Selected </source>
        <translation>已選取 </translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="274"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="277"/>
        <source>Drag across the timeline to select a range</source>
        <translation>在時間軸上拖曳以選取範圍</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="284"/>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="286"/>
        <source>Playback speed</source>
        <translation>播放速度</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="299"/>
        <source>Nilo preview</source>
        <translation>Nilo 預覽</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineControls.cpp" line="303"/>
        <source>%n cuts in red</source>
        <translation>
            <numerusform>紅色標示 %n 處剪輯</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineControls.cpp" line="307"/>
        <source>%n zooms in gold</source>
        <translation>
            <numerusform>金色標示 %n 個縮放</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineControls.cpp" line="308"/>
        <source>%n zooms removed</source>
        <translation>
            <numerusform>已移除 %n 個縮放</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineControls.cpp" line="309"/>
        <source>%n zooms shortened</source>
        <translation>
            <numerusform>已縮短 %n 個縮放</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineControls.cpp" line="311"/>
        <source>%n zoom angles in gold</source>
        <translation>
            <numerusform>金色標示 %n 個縮放角度</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="321"/>
        <source>Playhead</source>
        <translation>播放頭</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="322"/>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="328"/>
        <source>Playhead / length</source>
        <translation>播放頭 / 長度</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineControls.cpp" line="329"/>
        <source>%n cuts</source>
        <translation>
            <numerusform>%n 處剪輯</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="330"/>
        <source>%1 removed</source>
        <translation>已移除 %1</translation>
    </message>
</context>
<context>
    <name>vistrel::TimelineDivider</name>
    <message>
        <location filename="../studio/window/TimelineDivider.cpp" line="18"/>
        <source>Drag to resize the timeline · double-click to fit its lanes</source>
        <translation>拖曳以調整時間軸大小 · 按兩下以符合其軌道</translation>
    </message>
</context>
<context>
    <name>vistrel::TimelineProposalMarks</name>
    <message>
        <location filename="../studio/timeline/ProposalMarks.cpp" line="41"/>
        <source>Zoom Nilo would remove, </source>
        <translation>Nilo 會移除的縮放， </translation>
    </message>
    <message>
        <location filename="../studio/timeline/ProposalMarks.cpp" line="51"/>
        <location filename="../studio/timeline/ProposalMarks.cpp" line="70"/>
        <source>Proposed · </source>
        <translation>建議 · </translation>
    </message>
    <message>
        <location filename="../studio/timeline/ProposalMarks.cpp" line="53"/>
        <source>Proposed zoom, </source>
        <translation>建議的縮放， </translation>
    </message>
    <message>
        <location filename="../studio/timeline/ProposalMarks.cpp" line="63"/>
        <source>Nilo would change this zoom&apos;s angle</source>
        <translation>Nilo 會變更此縮放的角度</translation>
    </message>
    <message>
        <location filename="../studio/timeline/ProposalMarks.cpp" line="70"/>
        <source>: Nilo would add this zoom</source>
        <translation>：Nilo 會加入此縮放</translation>
    </message>
</context>
<context>
    <name>vistrel::TimelineTexts</name>
    <message>
        <location filename="../studio/timeline/TimelineTexts.cpp" line="25"/>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineTexts.cpp" line="27"/>
        <source>Arrow</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineTexts.cpp" line="29"/>
        <source>Box</source>
        <translation>方框</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineTexts.cpp" line="31"/>
        <source>Spotlight</source>
        <translation>聚光燈</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineTexts.cpp" line="35"/>
        <source>Prop</source>
        <translation>道具</translation>
    </message>
</context>
<context>
    <name>vistrel::TimelineZoomSlider</name>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineZoomSlider.cpp" line="13"/>
        <source>%n points a second</source>
        <translation>
            <numerusform>每秒 %n 點</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::TitleWriter</name>
    <message>
        <location filename="../studio/tools/TitleWriter.cpp" line="18"/>
        <source>Write title and chapters</source>
        <translation>撰寫標題和章節</translation>
    </message>
    <message>
        <location filename="../studio/tools/TitleWriter.cpp" line="23"/>
        <location filename="../studio/tools/TitleWriter.cpp" line="27"/>
        <source>Uses %1.</source>
        <translation>使用 %1。</translation>
    </message>
    <message>
        <location filename="../studio/tools/TitleWriter.cpp" line="35"/>
        <source>Built-in heuristics</source>
        <translation>內建啟發式規則</translation>
    </message>
</context>
<context>
    <name>vistrel::ToolsBackLink</name>
    <message>
        <location filename="../studio/tools/ToolsBackLink.cpp" line="24"/>
        <source>All tools</source>
        <translation>所有工具</translation>
    </message>
</context>
<context>
    <name>vistrel::ToolsHome</name>
    <message>
        <location filename="../studio/tools/ToolsHome.cpp" line="33"/>
        <source>or click the video</source>
        <translation>或點擊影片</translation>
    </message>
    <message>
        <location filename="../studio/tools/ToolsHome.cpp" line="34"/>
        <source>All tools</source>
        <translation>所有工具</translation>
    </message>
</context>
<context>
    <name>vistrel::TopBarTexts</name>
    <message>
        <location filename="../studio/topbar/TopBarTexts.cpp" line="65"/>
        <source>Read-only</source>
        <translation>唯讀</translation>
    </message>
    <message>
        <location filename="../studio/topbar/TopBarTexts.cpp" line="67"/>
        <source>Not saved</source>
        <translation>未儲存</translation>
    </message>
    <message>
        <location filename="../studio/topbar/TopBarTexts.cpp" line="69"/>
        <source>Saving…</source>
        <translation>儲存中…</translation>
    </message>
    <message>
        <location filename="../studio/topbar/TopBarTexts.cpp" line="71"/>
        <source>Saved</source>
        <translation>已儲存</translation>
    </message>
    <message>
        <location filename="../studio/topbar/TopBarTexts.cpp" line="78"/>
        <source>Recovered after a crash</source>
        <translation>當機後已復原</translation>
    </message>
</context>
<context>
    <name>vistrel::Transcriber</name>
    <message>
        <location filename="../../Render/platform/Transcriber.cpp" line="41"/>
        <source>On-device transcription doesn&apos;t support %1 on this computer, so %2 was used.</source>
        <translation>這部電腦上的本機轉錄不支援%1，因此改用%2。</translation>
    </message>
</context>
<context>
    <name>vistrel::TrashPage</name>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="26"/>
        <source>Trash</source>
        <translation>垃圾桶</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="26"/>
        <source>Projects you moved to the Trash. Put one back to see it in Projects again.</source>
        <translation>你移到垃圾桶的專案。放回後即可在「專案」中再次看到。</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="29"/>
        <source>The Trash holds no projects.</source>
        <translation>垃圾桶中沒有專案。</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="57"/>
        <source>Vistrel moves deleted projects to the desktop&apos;s Trash. Put one back below, or open the Trash in the file manager and restore it there. It comes back to your projects folder and appears in Projects again.</source>
        <translation>Vistrel 會將刪除的專案移到桌面的垃圾桶。你可以在下方放回，或在檔案管理員中開啟垃圾桶並從那裡還原。專案會回到你的專案資料夾，並再次出現在「專案」中。</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="63"/>
        <source>Open the Trash</source>
        <translation>開啟垃圾桶</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="71"/>
        <source>Show Projects Folder in File Manager</source>
        <translation>在檔案管理員中顯示專案資料夾</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="90"/>
        <source>Projects folder: %1 · %2</source>
        <translation>專案資料夾：%1 · %2</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="121"/>
        <source>some time ago</source>
        <translation>一段時間前</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="122"/>
        <source>%1 · from %2 · trashed %3</source>
        <translation>%1 · 來自 %2 · 於 %3 丟棄</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="127"/>
        <source>Put Back</source>
        <translation>放回</translation>
    </message>
</context>
<context>
    <name>vistrel::TrayPanel</name>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="46"/>
        <source>Vistrel Panel</source>
        <translation>Vistrel 面板</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="62"/>
        <source>Open HUD</source>
        <translation>開啟 HUD</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="63"/>
        <source>Open the recorder HUD (%1)</source>
        <translation>開啟錄製 HUD (%1)</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="70"/>
        <source>Hub</source>
        <translation>主頁</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="71"/>
        <location filename="../shell/TrayPanel.cpp" line="72"/>
        <source>Open Vistrel Hub</source>
        <translation>開啟 Vistrel 主頁</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="81"/>
        <location filename="../shell/TrayPanel.cpp" line="172"/>
        <location filename="../shell/TrayPanel.cpp" line="176"/>
        <source>Start Recording</source>
        <translation>開始錄製</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="85"/>
        <source>Stop script</source>
        <translation>停止腳本</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="86"/>
        <source>Stop the script and discard its take</source>
        <translation>停止腳本並放棄其錄製</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="96"/>
        <source>Take a shot</source>
        <translation>截圖</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="101"/>
        <source>Take a shot: %1</source>
        <translation>截圖：%1</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="128"/>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="135"/>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="161"/>
        <source>Starting in %1</source>
        <translation>%1 秒後開始</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="162"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="166"/>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="166"/>
        <source>Recording</source>
        <translation>錄製中</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="167"/>
        <source>Stop Recording</source>
        <translation>停止錄製</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="171"/>
        <source>Working…</source>
        <translation>處理中…</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="175"/>
        <source>Ready to record</source>
        <translation>準備錄製</translation>
    </message>
</context>
<context>
    <name>vistrel::TrimCard</name>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="24"/>
        <location filename="../studio/tools/TrimCard.cpp" line="44"/>
        <source>Trim start and end</source>
        <translation>修剪開頭和結尾</translation>
    </message>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="29"/>
        <source>Trim start here</source>
        <translation>從這裡修剪開頭</translation>
    </message>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="31"/>
        <source>Trim end here</source>
        <translation>從這裡修剪結尾</translation>
    </message>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="36"/>
        <source>Reset trim</source>
        <translation>重設修剪</translation>
    </message>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="39"/>
        <source>Start and end</source>
        <translation>開頭和結尾</translation>
    </message>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="60"/>
        <source>%1 at the start</source>
        <translation>開頭 %1</translation>
    </message>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="61"/>
        <source>%1 at the end</source>
        <translation>結尾 %1</translation>
    </message>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="76"/>
        <source>Nilo suggests trimming %1.</source>
        <translation>Nilo 建議修剪%1。</translation>
    </message>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="78"/>
        <source>Starts at %1 and ends at %2 of the recording.</source>
        <translation>從錄影的 %1 開始，到 %2 結束。</translation>
    </message>
</context>
<context>
    <name>vistrel::UpdateSettings</name>
    <message>
        <location filename="../settings/UpdateSettings.cpp" line="44"/>
        <source>Updates</source>
        <translation>更新</translation>
    </message>
    <message>
        <location filename="../settings/UpdateSettings.cpp" line="46"/>
        <source>Check for updates automatically</source>
        <translation>自動檢查更新</translation>
    </message>
    <message>
        <location filename="../settings/UpdateSettings.cpp" line="51"/>
        <source>Download and install updates automatically</source>
        <translation>自動下載並安裝更新</translation>
    </message>
    <message>
        <location filename="../settings/UpdateSettings.cpp" line="67"/>
        <source>Check Now</source>
        <translation>立即檢查</translation>
    </message>
    <message>
        <location filename="../settings/UpdateSettings.cpp" line="70"/>
        <source>Check for updates now</source>
        <translation>立即檢查更新</translation>
    </message>
    <message>
        <location filename="../settings/UpdateSettings.cpp" line="90"/>
        <source>Vistrel is installed and updated by your system&apos;s package manager.</source>
        <translation>Vistrel 由你系統的套件管理員安裝和更新。</translation>
    </message>
    <message>
        <location filename="../settings/UpdateSettings.cpp" line="98"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <location filename="../settings/UpdateSettings.cpp" line="115"/>
        <source>Last checked %1</source>
        <translation>上次檢查：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::Updater</name>
    <message>
        <location filename="../services/Updater.cpp" line="50"/>
        <source>Check for Updates…</source>
        <translation>檢查更新…</translation>
    </message>
</context>
<context>
    <name>vistrel::UrlRequestHandler</name>
    <message>
        <location filename="../shell/UrlRequestHandler.cpp" line="107"/>
        <source>Nothing was recorded: the request names no window.</source>
        <translation>未錄製任何內容：要求中沒有指定視窗。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequestHandler.cpp" line="114"/>
        <source>Nothing was recorded: no open window matches “%1”.</source>
        <translation>未錄製任何內容：沒有符合「%1」的已開啟視窗。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequestHandler.cpp" line="164"/>
        <source>That link doesn&apos;t point to a Vistrel project.</source>
        <translation>該連結並未指向 Vistrel 專案。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequestHandler.cpp" line="174"/>
        <source>A link tried to run a recording script that couldn&apos;t be read.</source>
        <translation>有連結嘗試執行無法讀取的錄製腳本。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequestHandler.cpp" line="194"/>
        <source>Imported the preset “%1”. Find it in the record panel and Settings › Presets.</source>
        <translation>已匯入預設「%1」。可在錄製面板和「設定 › 預設」中找到。</translation>
    </message>
</context>
<context>
    <name>vistrel::VChipGrid</name>
    <message>
        <location filename="../design/controls/VChipGrid.cpp" line="106"/>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>vistrel::VChipGroup</name>
    <message>
        <location filename="../design/controls/VChipGroup.cpp" line="16"/>
        <source>Choices</source>
        <translation>選項</translation>
    </message>
</context>
<context>
    <name>vistrel::VSearchClearButton</name>
    <message>
        <location filename="../design/controls/VSearchField.cpp" line="20"/>
        <source>Clear search</source>
        <translation>清除搜尋</translation>
    </message>
</context>
<context>
    <name>vistrel::VTag</name>
    <message>
        <location filename="../design/controls/VTag.cpp" line="31"/>
        <source>Suggested tag %1</source>
        <translation>建議標籤 %1</translation>
    </message>
</context>
<context>
    <name>vistrel::VersionTabs</name>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="23"/>
        <source>Source (the recording&apos;s shape)</source>
        <translation>來源（錄影的原始比例）</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="32"/>
        <source>Versions</source>
        <translation>版本</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="39"/>
        <source>Add a version</source>
        <translation>加入版本</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="43"/>
        <source>Add a version: 9:16, 1:1, 4:5, 4:3 or the recording&apos;s own shape. The edit is shared; each version keeps its own framing.</source>
        <translation>加入版本：9:16、1:1、4:5、4:3 或錄影的原始比例。編輯內容共用；每個版本各自保留取景。</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="104"/>
        <source>%1 version</source>
        <translation>%1 版本</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="108"/>
        <source>The %1 version. Right-click to rename, duplicate or delete it.</source>
        <translation>%1 版本。按右鍵可重新命名、複製或刪除。</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="109"/>
        <source>Show the %1 version</source>
        <translation>顯示 %1 版本</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="135"/>
        <source>Rename…</source>
        <translation>重新命名…</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="137"/>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="139"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="156"/>
        <source>Switch version</source>
        <translation>切換版本</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="169"/>
        <location filename="../studio/topbar/VersionTabs.cpp" line="172"/>
        <location filename="../studio/topbar/VersionTabs.cpp" line="194"/>
        <source>Rename version</source>
        <translation>重新命名版本</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="174"/>
        <source>Leave it empty to name it after its format.</source>
        <translation>留空即以其格式命名。</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="176"/>
        <location filename="../studio/topbar/VersionTabs.cpp" line="177"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="181"/>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="183"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="206"/>
        <source>Duplicate version</source>
        <translation>複製版本</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="213"/>
        <source>Delete version</source>
        <translation>刪除版本</translation>
    </message>
</context>
<context>
    <name>vistrel::VistrelCloud</name>
    <message>
        <location filename="../cloud/VistrelCloud.cpp" line="181"/>
        <source>this computer</source>
        <translation>這部電腦</translation>
    </message>
    <message>
        <location filename="../cloud/VistrelCloud.cpp" line="182"/>
        <source>Vistrel on %1</source>
        <translation>%1 上的 Vistrel</translation>
    </message>
    <message>
        <location filename="../cloud/VistrelCloud.cpp" line="215"/>
        <source>There&apos;s no keyring on this computer to keep your sign-in, so you stay signed out. Start your desktop&apos;s keyring (such as GNOME Keyring) and try again.</source>
        <translation>這部電腦沒有可保存登入資訊的金鑰圈，因此你會維持登出狀態。請啟動桌面的金鑰圈（例如 GNOME Keyring），然後再試一次。</translation>
    </message>
</context>
<context>
    <name>vistrel::VoiceCommands</name>
    <message>
        <location filename="../recording/hud/VoiceCommands.cpp" line="48"/>
        <source>Voice commands in %1 aren&apos;t available on this computer; they understand English only.</source>
        <translation>這部電腦無法使用%1語音指令；它只懂英文。</translation>
    </message>
    <message>
        <location filename="../recording/hud/VoiceCommands.cpp" line="51"/>
        <source>Voice commands need the English speech model (the “pocketsphinx-en-us” package).</source>
        <translation>語音指令需要英文語音模型（「pocketsphinx-en-us」套件）。</translation>
    </message>
    <message>
        <location filename="../recording/hud/VoiceCommands.cpp" line="73"/>
        <location filename="../recording/hud/VoiceCommands.cpp" line="79"/>
        <source>No microphone is available for voice commands.</source>
        <translation>沒有可用於語音指令的麥克風。</translation>
    </message>
    <message>
        <location filename="../recording/hud/VoiceCommands.cpp" line="84"/>
        <source>Couldn&apos;t listen: %1</source>
        <translation>無法聆聽：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::VoiceoverSheet</name>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="75"/>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="85"/>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="361"/>
        <source>AI voiceover</source>
        <translation>AI 配音</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="90"/>
        <source>Fix stumbles or reword lines, then a voice of this computer reads the script — each line at the moment you said it, sped up slightly if a line gets longer. Runs on this computer.</source>
        <translation>修正口誤或改寫句子，然後由這部電腦的語音朗讀腳本：每一行都會在你當初說出的時間點播放，若句子變長則稍微加快。在這部電腦上執行。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="97"/>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="100"/>
        <source>Voice</source>
        <translation>語音</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="106"/>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="107"/>
        <source>Hear this voice</source>
        <translation>試聽此語音</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="111"/>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="115"/>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="120"/>
        <source>Tip: the voices of this computer come from espeak-ng and sound synthetic; short, plain lines read best.</source>
        <translation>提示：這部電腦的語音來自 espeak-ng，聽起來較像合成音；簡短、平實的句子效果最好。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="140"/>
        <source>Speaking the script…</source>
        <translation>正在朗讀腳本…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="146"/>
        <source>Reset to transcript</source>
        <translation>重設為逐字稿</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="150"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="153"/>
        <source>Generate voiceover</source>
        <translation>產生配音</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="236"/>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="237"/>
        <source>Line at %1</source>
        <translation>%1 處的句子</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="243"/>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="244"/>
        <source>Jump to this line</source>
        <translation>跳至此行</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="250"/>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="251"/>
        <source>Delete this line</source>
        <translation>刪除此行</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="318"/>
        <source>Speech isn&apos;t installed on this computer.</source>
        <translation>這部電腦未安裝語音合成。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="368"/>
        <source>Voiceover ready — it now replaces your microphone. Switch back in the Audio tab.</source>
        <translation>配音已就緒，現在會取代你的麥克風。可在「音訊」分頁切換回來。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="371"/>
        <source>Couldn&apos;t create the voiceover: %1</source>
        <translation>無法建立配音：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::WallpaperPicker</name>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="36"/>
        <source>Wallpaper: %1</source>
        <translation>桌布：%1</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="93"/>
        <source>Aurora</source>
        <translation>極光</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="94"/>
        <source>Gradient</source>
        <translation>漸層</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="95"/>
        <source>Mesh</source>
        <translation>網格漸層</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="96"/>
        <source>Solid</source>
        <translation>純色</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="97"/>
        <source>Pastel</source>
        <translation>粉彩</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="98"/>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="99"/>
        <source>Paper &amp; texture</source>
        <translation>紙張與材質</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="100"/>
        <source>Geometric</source>
        <translation>幾何</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="101"/>
        <source>Sunset &amp; warm</source>
        <translation>夕陽與暖色</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="113"/>
        <source>Wallpaper</source>
        <translation>桌布</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="118"/>
        <source>Search wallpapers</source>
        <translation>搜尋桌布</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="121"/>
        <location filename="../looks/WallpaperPicker.cpp" line="122"/>
        <source>Clear the search</source>
        <translation>清除搜尋</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="124"/>
        <location filename="../looks/WallpaperPicker.cpp" line="196"/>
        <location filename="../looks/WallpaperPicker.cpp" line="222"/>
        <source>All families</source>
        <translation>所有系列</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="128"/>
        <source>Wallpaper family</source>
        <translation>桌布系列</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="130"/>
        <source>Show one family of wallpapers</source>
        <translation>只顯示一個桌布系列</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="247"/>
        <source>No wallpapers match “%1”.</source>
        <translation>沒有符合「%1」的桌布。</translation>
    </message>
</context>
<context>
    <name>vistrel::WebCaptureModel</name>
    <message>
        <location filename="../webshot/WebCaptureModel.cpp" line="145"/>
        <source>Enter a web address.</source>
        <translation>請輸入網址。</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureModel.cpp" line="146"/>
        <source>That isn&apos;t a web address.</source>
        <translation>這不是網址。</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureModel.cpp" line="148"/>
        <source>Only http and https pages can be captured (not %1:).</source>
        <translation>只能擷取 http 和 https 網頁（不支援 %1:）。</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureModel.cpp" line="164"/>
        <source>Only web pages (.html files) can be captured.</source>
        <translation>只能擷取網頁（.html 檔案）。</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureModel.cpp" line="234"/>
        <source>The page redirected to %1, which is on your local network. Nothing was captured.</source>
        <translation>網頁重新導向到你區域網路上的 %1。未擷取任何內容。</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureModel.cpp" line="236"/>
        <source>The page couldn&apos;t be captured: %1</source>
        <translation>無法擷取網頁：%1</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureModel.cpp" line="261"/>
        <source>The page is taller than 20,000 pixels, so the shot stops there.</source>
        <translation>網頁高度超過 20,000 像素，因此截圖只到該處為止。</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureModel.cpp" line="286"/>
        <source>The shot couldn&apos;t be saved.</source>
        <translation>無法儲存截圖。</translation>
    </message>
</context>
<context>
    <name>vistrel::WebCaptureSheet</name>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="35"/>
        <source>Loading…</source>
        <translation>載入中…</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="36"/>
        <source>Waiting for the page to finish…</source>
        <translation>正在等待網頁載入完成…</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="37"/>
        <source>Scrolling…</source>
        <translation>捲動中…</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="38"/>
        <source>Snapshotting…</source>
        <translation>正在擷取快照…</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="83"/>
        <location filename="../webshot/WebCaptureSheet.cpp" line="95"/>
        <location filename="../webshot/WebCaptureSheet.cpp" line="258"/>
        <source>Capture a web page</source>
        <translation>擷取網頁</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="99"/>
        <source>Vistrel opens the page in a private window you don&apos;t see and saves it as a shot. Nothing on your screen is captured. You can also drop an HTML file here.</source>
        <translation>Vistrel 會在你看不到的私密視窗中開啟網頁，並將它儲存為截圖。不會擷取你螢幕上的任何內容。你也可以將 HTML 檔案拖放到這裡。</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="103"/>
        <source>Address</source>
        <translation>網址</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="107"/>
        <source>Web address</source>
        <translation>網址</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="116"/>
        <location filename="../webshot/WebCaptureSheet.cpp" line="121"/>
        <source>Page</source>
        <translation>頁面</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="117"/>
        <source>Full page</source>
        <translation>整頁</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="117"/>
        <source>Viewport</source>
        <translation>可視範圍</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="125"/>
        <location filename="../webshot/WebCaptureSheet.cpp" line="130"/>
        <source>Appearance</source>
        <translation>外觀</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="126"/>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="126"/>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="134"/>
        <location filename="../webshot/WebCaptureSheet.cpp" line="142"/>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="137"/>
        <source>Mobile 390</source>
        <translation>手機 390</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="137"/>
        <source>Tablet 820</source>
        <translation>平板 820</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="138"/>
        <source>Desktop 1440</source>
        <translation>桌機 1440</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="138"/>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="155"/>
        <source>Width in pixels</source>
        <translation>寬度（像素）</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="163"/>
        <source>px, 320–3840</source>
        <translation>px，320–3840</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="190"/>
        <location filename="../webshot/WebCaptureSheet.cpp" line="231"/>
        <location filename="../webshot/WebCaptureSheet.cpp" line="265"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="195"/>
        <location filename="../webshot/WebCaptureSheet.cpp" line="263"/>
        <source>Capture</source>
        <translation>擷取</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="197"/>
        <source>Render the page and save it as a shot</source>
        <translation>轉譯網頁並儲存為截圖</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="231"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="259"/>
        <source>This address is on your local network. Capture it anyway?</source>
        <translation>此網址位於你的區域網路上。仍要擷取嗎？</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="261"/>
        <source>Pages on this computer or your network, like localhost or a router, can show private information.</source>
        <translation>這部電腦或你網路上的網頁（例如 localhost 或路由器）可能會顯示隱私資訊。</translation>
    </message>
</context>
<context>
    <name>vistrel::ZoomListCard</name>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="27"/>
        <source>Zooms are paused: they stay here, but none shows in the video.</source>
        <translation>縮放已暫停：它們會保留在這裡，但影片中不會顯示任何縮放。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="33"/>
        <location filename="../studio/tools/ZoomListCard.cpp" line="97"/>
        <source>Pause all</source>
        <translation>全部暫停</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="35"/>
        <location filename="../studio/tools/ZoomListCard.cpp" line="83"/>
        <source>Delete all</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="40"/>
        <source>Rebuild from clicks</source>
        <translation>從點擊重建</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="43"/>
        <source>Rebuilds the automatic zooms from your clicks and typing; zooms you added or changed are kept</source>
        <translation>根據你的點擊和輸入重建自動縮放；你加入或修改過的縮放會保留</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="45"/>
        <source>Add zoom here (Z)</source>
        <translation>在此加入縮放 (Z)</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="49"/>
        <source>On the Zoom lane, drag a zoom to move it or its edges to resize it. Double-click the lane to add one.</source>
        <translation>在縮放軌上，拖曳縮放可移動，拖曳其邊緣可調整大小。按兩下軌道即可加入。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/ZoomListCard.cpp" line="75"/>
        <source>Delete all %n zooms?</source>
        <translation>
            <numerusform>要刪除全部 %n 個縮放嗎？</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="76"/>
        <location filename="../studio/tools/ZoomListCard.cpp" line="81"/>
        <source>Automatic and manual zooms are removed. Rebuild from clicks brings the automatic ones back.</source>
        <translation>自動和手動縮放都會被移除。「從點擊重建」可找回自動縮放。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/ZoomListCard.cpp" line="93"/>
        <source>%n zooms</source>
        <translation>
            <numerusform>%n 個縮放</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="94"/>
        <source>paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="97"/>
        <source>Resume all</source>
        <translation>全部繼續</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="109"/>
        <source>Zoom %1, %2</source>
        <translation>縮放 %1，%2</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="131"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>vistrel::ZoomPanel</name>
    <message>
        <location filename="../studio/tools/ZoomPanel.cpp" line="19"/>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
</context>
<context>
    <name>vistrel::ZoomSelectionBody</name>
    <message>
        <location filename="../studio/tools/ZoomSelectionBody.cpp" line="34"/>
        <source>Angle: %1</source>
        <translation>角度：%1</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomSelectionBody.cpp" line="50"/>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomSelectionBody.cpp" line="72"/>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomSelectionBody.cpp" line="75"/>
        <source>Focus</source>
        <translation>焦點</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomSelectionBody.cpp" line="75"/>
        <source>Follow cursor</source>
        <translation>跟隨游標</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomSelectionBody.cpp" line="75"/>
        <source>Fixed point</source>
        <translation>固定點</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomSelectionBody.cpp" line="78"/>
        <source>Focus X</source>
        <translation>焦點 X</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomSelectionBody.cpp" line="79"/>
        <source>Focus Y</source>
        <translation>焦點 Y</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomSelectionBody.cpp" line="111"/>
        <source>Edit zoom</source>
        <translation>編輯縮放</translation>
    </message>
</context>
<context>
    <name>vistrel::ZoomStyleCard</name>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="28"/>
        <source>Calm</source>
        <translation>平穩</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="29"/>
        <source>Snappy</source>
        <translation>俐落</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="37"/>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="70"/>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="74"/>
        <source>Zoom style</source>
        <translation>縮放樣式</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="44"/>
        <source>Calm glides after the cursor once it nears the edge; Snappy keeps it centred</source>
        <translation>「平穩」會在游標接近邊緣時才滑動跟隨；「俐落」則讓游標保持置中</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="47"/>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="49"/>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="84"/>
        <source>Follow the cursor</source>
        <translation>跟隨游標</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="55"/>
        <source>Zoom on typing</source>
        <translation>輸入時縮放</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="56"/>
        <source>Zoom into the field you type in</source>
        <translation>放大你正在輸入的欄位</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="59"/>
        <source>Zoom blur</source>
        <translation>縮放模糊</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="61"/>
        <source>Blur the frame while it zooms and pans, like a real camera (also blurs fast cursor moves)</source>
        <translation>縮放和平移時模糊畫面，如同真實攝影機（也會模糊快速的游標移動）</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="66"/>
        <source>Hold after a click</source>
        <translation>點擊後停留</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="67"/>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="76"/>
        <source>Saved the zoom style. Auto zooms weren&apos;t rebuilt: this project&apos;s input log is missing or damaged.</source>
        <translation>已儲存縮放樣式。未重建自動縮放：此專案的輸入記錄遺失或已損毀。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="88"/>
        <source>Auto-zoom</source>
        <translation>自動縮放</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="91"/>
        <source>Zoom hold</source>
        <translation>縮放停留</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="94"/>
        <source>Change look</source>
        <translation>變更外觀</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="100"/>
        <source>Roomy 1.5× holds longer, Balanced 1.8×, Tight 2.2× lets go sooner. Your own zooms are kept.</source>
        <translation>寬鬆 1.5× 停留較久，均衡 1.8×，緊密 2.2× 較快放開。你自己的縮放會保留。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="101"/>
        <source>Custom depth: %1×. Pick a style to rebuild the auto zooms with it.</source>
        <translation>自訂深度：%1×。選擇樣式即可用它重建自動縮放。</translation>
    </message>
</context>
<context>
    <name>vistrel::cloud</name>
    <message>
        <location filename="../cloud/CloudTexts.cpp" line="32"/>
        <source>team only</source>
        <translation>僅限團隊</translation>
    </message>
    <message>
        <location filename="../cloud/CloudTexts.cpp" line="33"/>
        <source>password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <location filename="../cloud/CloudTexts.cpp" line="35"/>
        <source>expires %1</source>
        <translation>%1 到期</translation>
    </message>
    <message>
        <location filename="../cloud/CloudTexts.cpp" line="36"/>
        <source>upload incomplete</source>
        <translation>上傳未完成</translation>
    </message>
</context>
<context>
    <name>vistrel::cloud::CloudError</name>
    <message>
        <location filename="../cloud/CloudError.cpp" line="16"/>
        <source>Vistrel&apos;s sharing server isn&apos;t configured in this build.</source>
        <translation>此版本未設定 Vistrel 的分享伺服器。</translation>
    </message>
    <message>
        <location filename="../cloud/CloudError.cpp" line="20"/>
        <source>Unexpected reply from the server. Update Vistrel and try again.</source>
        <translation>伺服器的回應不符預期。請更新 Vistrel 後再試一次。</translation>
    </message>
    <message>
        <location filename="../cloud/CloudError.cpp" line="24"/>
        <source>Vistrel&apos;s server took too long to answer. Try again in a moment.</source>
        <translation>Vistrel 的伺服器回應時間過長。請稍後再試。</translation>
    </message>
    <message>
        <location filename="../cloud/CloudError.cpp" line="28"/>
        <source>Couldn&apos;t reach Vistrel. Check your internet connection and try again.</source>
        <translation>無法連線到 Vistrel。請檢查你的網路連線，然後再試一次。</translation>
    </message>
</context>
<context>
    <name>FFmpegErrorText</name>
    <message>
        <source>End of file</source>
        <translation>檔案提前結束</translation>
    </message>
    <message>
        <source>Internal error in the media library</source>
        <translation>媒體處理時發生內部錯誤</translation>
    </message>
    <message>
        <source>Invalid data found when processing input</source>
        <translation>無法作為影片或音訊讀取，或資料已損毀</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>不支援此格式</translation>
    </message>
    <message>
        <source>Stream not found</source>
        <translation>找不到影片或音訊軌道</translation>
    </message>
</context>
<context>
    <name>FileFailureText</name>
    <message>
        <source>Cannot allocate memory</source>
        <translation>記憶體不足</translation>
    </message>
    <message>
        <source>Decoding “%1” failed: %2.</source>
        <translation>無法解碼「%1」：%2。</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>已超出磁碟配額</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>已有同名項目</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>名稱過長</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>檔案過大</translation>
    </message>
    <message>
        <source>Finding a decoder for “%1” failed: %2.</source>
        <translation>找不到可讀取「%1」的解碼器：%2。</translation>
    </message>
    <message>
        <source>Finding a stream in “%1” failed: %2.</source>
        <translation>在「%1」中找不到影片或音訊軌道：%2。</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>磁碟讀寫出錯</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>已有同名資料夾</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>磁碟空間已滿</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>檔案或資料夾不存在</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>路徑中有一項不是資料夾</translation>
    </message>
    <message>
        <source>Opening “%1” failed: %2.</source>
        <translation>無法開啟「%1」：%2。</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>不允許此操作</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>沒有權限</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>磁碟為唯讀</translation>
    </message>
    <message>
        <source>Reading “%1” failed: %2.</source>
        <translation>無法讀取「%1」：%2。</translation>
    </message>
    <message>
        <source>Resampling “%1” failed: %2.</source>
        <translation>無法轉換「%1」的音訊：%2。</translation>
    </message>
    <message>
        <source>Saving “%1” failed: %2.</source>
        <translation>無法儲存「%1」：%2。</translation>
    </message>
    <message>
        <source>Seeking in “%1” failed: %2.</source>
        <translation>無法在「%1」中跳轉：%2。</translation>
    </message>
    <message>
        <source>The system couldn’t do it (error %1)</source>
        <translation>系統出錯（錯誤 %1）</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開啟的檔案過多</translation>
    </message>
    <message>
        <source>Writing “%1” failed: %2.</source>
        <translation>無法寫入「%1」：%2。</translation>
    </message>
</context>
<context>
    <name>ExportError</name>
    <message>
        <source>“%1” is a folder. Choose a file name to export to.</source>
        <translation>「%1」是資料夾。請選擇要匯出的檔案名稱。</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a regular file, so Vistrel won&apos;t replace it.</source>
        <translation>「%1」不是一般檔案，Vistrel 不會取代它。</translation>
    </message>
    <message>
        <source>The folder “%1” doesn&apos;t exist.</source>
        <translation>資料夾「%1」不存在。</translation>
    </message>
    <message>
        <source>Already exporting to “%1”. Wait for that export to finish or choose another name.</source>
        <translation>已在匯出至「%1」。請等候該匯出完成，或選擇其他名稱。</translation>
    </message>
    <message>
        <source>GIFs are limited to %1 seconds and this edit is %2 seconds. Export MP4 instead, or trim the video.</source>
        <translation>GIF 最長 %1 秒，而這段剪輯長 %2 秒。請改為匯出 MP4，或修剪影片。</translation>
    </message>
    <message>
        <source>Nothing to export — the edit is empty.</source>
        <translation>沒有可匯出的內容：剪輯是空的。</translation>
    </message>
</context>
<context>
    <name>FileSystemError</name>
    <message>
        <source>The file “%1” couldn’t be opened because it is too large.</source>
        <translation>檔案「%1」過大，無法開啟。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because it isn’t a regular file.</source>
        <translation>「%1」不是一般檔案，無法開啟。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>找不到檔案「%1」，無法開啟。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because you don’t have permission to view it.</source>
        <translation>你沒有檢視檔案「%1」的權限，無法開啟。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened.</source>
        <translation>無法開啟檔案「%1」。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved because the folder “%2” doesn’t exist.</source>
        <translation>資料夾「%2」不存在，無法儲存檔案「%1」。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved.</source>
        <translation>無法儲存檔案「%1」。</translation>
    </message>
    <message>
        <source>The folder “%1” couldn’t be opened because you don’t have permission to see its contents.</source>
        <translation>你沒有檢視資料夾「%1」內容的權限，無法開啟。</translation>
    </message>
    <message>
        <source>The folder “%1” couldn’t be opened.</source>
        <translation>無法開啟資料夾「%1」。</translation>
    </message>
    <message>
        <source>The folder “%1” doesn’t exist.</source>
        <translation>資料夾「%1」不存在。</translation>
    </message>
    <message>
        <source>You don’t have permission to save the file “%1” in the folder “%2”.</source>
        <translation>你沒有在資料夾「%2」中儲存檔案「%1」的權限。</translation>
    </message>
    <message>
        <source>“%1” couldn’t be copied to “%2”.</source>
        <translation>無法將「%1」拷貝到「%2」。</translation>
    </message>
    <message>
        <source>“%1” couldn’t be created because an item with the same name already exists.</source>
        <translation>已有同名項目，無法建立「%1」。</translation>
    </message>
    <message>
        <source>“%1” couldn’t be moved to “%2”.</source>
        <translation>無法將「%1」移動到「%2」。</translation>
    </message>
    <message>
        <source>“%1” isn’t a regular file, so Vistrel won’t replace it.</source>
        <translation>「%1」不是一般檔案，Vistrel 不會取代它。</translation>
    </message>
</context>
<context>
    <name>RecordingScript</name>
    <message>
        <source>Each step needs exactly one action: open, wait, click, hover, type, key or scroll</source>
        <translation>每個步驟只能有一個動作（open、wait、click、hover、type、key 或 scroll）</translation>
    </message>
    <message>
        <source>Invalid script: %1</source>
        <translation>腳本無效：%1</translation>
    </message>
    <message>
        <source>Padding must be 0–60 s.</source>
        <translation>前後留白須為 0–60 秒。</translation>
    </message>
    <message>
        <source>Step %1: click positions are 0–1 fractions of the screen.</source>
        <translation>第 %1 步：點擊位置須為螢幕的 0–1 比例。</translation>
    </message>
    <message>
        <source>Step %1: unknown key “%2”.</source>
        <translation>第 %1 步：未知按鍵「%2」。</translation>
    </message>
    <message>
        <source>Step %1: waits must be 0–60 s.</source>
        <translation>第 %1 步：等待時間須為 0–60 秒。</translation>
    </message>
    <message>
        <source>The script has no steps.</source>
        <translation>腳本沒有任何步驟。</translation>
    </message>
</context>
<context>
    <name>StrictJsonReader</name>
    <message>
        <source>Missing value at %1 (null).</source>
        <translation>%1 處缺少值（null）。</translation>
    </message>
    <message>
        <source>Missing “%1”.</source>
        <translation>缺少「%1」。</translation>
    </message>
    <message>
        <source>The text isn’t valid JSON (at character %1).</source>
        <translation>不是有效的 JSON（第 %1 個字元處）。</translation>
    </message>
    <message>
        <source>Wrong value at %1</source>
        <translation>%1 處的值有誤</translation>
    </message>
</context>
<context>
    <name>ClipCandidates</name>
    <message>
        <source>Highlights</source>
        <translation>精彩片段</translation>
    </message>
    <message>
        <source>How to %1</source>
        <translation>如何使用「%1」</translation>
    </message>
</context>
<context>
    <name>ClipFinder</name>
    <message>
        <source>dense narration</source>
        <translation>解說密集</translation>
    </message>
    <message>
        <source>lots of on-screen action</source>
        <translation>螢幕操作豐富</translation>
    </message>
    <message>
        <source>close-up zooms</source>
        <translation>特寫縮放</translation>
    </message>
    <message>
        <source>strong opening line</source>
        <translation>開場白有力</translation>
    </message>
    <message>
        <source>steady walkthrough</source>
        <translation>平穩的操作示範</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>EndCard</name>
    <message>
        <source>Thanks for watching</source>
        <translation>感謝收看</translation>
    </message>
</context>
<context>
    <name>LabelledText</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>DurationLabel</name>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 分 %2 秒</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: vistrel &lt;command&gt; [options]

Vistrel turns recordings of software walkthroughs into videos, guides and
screenshots. This tool works headless on project packages.

Commands:
  sample [--into DIR]                         Create the built-in sample project; print its path.
  demo [--into DIR] [--quiet]                 The sample exported to MP4, GIF, SRT and an HTML
                                              guide in one folder (./vistrel-demo by default).
  export PACKAGE [--format mp4|mov|gif] [--codec h264|hevc] [--height N] [--fps N]
                 [--version NAME] [--out FILE] [--quiet]
                                              Export the edited video. Ctrl-C cancels and
                                              leaves no partial file.
  guide PACKAGE [--format md|html|interactive|pdf] [--out PATH] [--quiet]
                                              The step-by-step guide of the recording; the
                                              format defaults to the --out extension, else
                                              html, and a file named without one takes the
                                              format&apos;s. A Markdown guide is a folder.
  info PACKAGE                                A JSON summary of a project.
  captions PACKAGE --format srt|vtt [--out FILE]
                                              The project&apos;s captions as a file. A
                                              project without a transcript has its
                                              narration transcribed on this computer
                                              first, and keeps the transcript.
  frame PACKAGE --time SECONDS --out FILE.png [--height N]
                                              One frame of the edited video.
  ask PACKAGE &quot;REQUEST&quot; [--apply]             The built-in assistant&apos;s plan for a request in
                                              English, Japanese or Chinese, and what it would
                                              change; --apply saves the edited project.
  shot --url URL|FILE [--out FILE.png] [--width mobile|tablet|desktop|N]
       [--dark] [--viewport] [--scale N] [--timeout SECONDS] [--allow-local]
                                              A web page (or HTML file) as one tall
                                              picture, saved as a shot (its path is
                                              printed) or written with --out. The page
                                              cannot reach this computer or the local
                                              network unless --allow-local is given.
  shot --display N|NAME | --window NAME | --area X,Y,WxH [--into DIR] [--desktop-icons]
                                              A shot of this computer&apos;s screen saved as a
                                              shot package (in Shots by default); prints
                                              its path. Needs DISPLAY; copies nothing.
  help                                        Show this text.

PACKAGE is a package folder, or a project&apos;s name or id in the projects folder.

Options:
  -h, --help   Show this text.
  -q, --quiet  With demo, export and guide: print no progress lines.
</source>
        <translation>用法：vistrel &lt;命令&gt; [選項]

Vistrel 把軟體操作示範的錄影製作成影片、指南和截圖。
此工具不需介面即可處理專案包。

命令：
  sample [--into DIR]                         建立內建的範例專案，並顯示其路徑。
  demo [--into DIR] [--quiet]                 把範例匯出為 MP4、GIF、SRT 和 HTML 指南，
                                              放在同一個資料夾中（預設為 ./vistrel-demo）。
  export PACKAGE [--format mp4|mov|gif] [--codec h264|hevc] [--height N] [--fps N]
                 [--version NAME] [--out FILE] [--quiet]
                                              匯出剪輯後的影片。按 Ctrl-C 取消，
                                              不會留下不完整的檔案。
  guide PACKAGE [--format md|html|interactive|pdf] [--out PATH] [--quiet]
                                              錄影的逐步指南；格式預設取 --out 的副檔名，
                                              沒有則為 html；沒有副檔名的檔名
                                              會加上該格式的副檔名。
                                              Markdown 指南是一個資料夾。
  info PACKAGE                                以 JSON 顯示專案摘要。
  captions PACKAGE --format srt|vtt [--out FILE]
                                              把專案的字幕存為檔案。
                                              沒有逐字稿的專案
                                              會先在這部電腦上轉錄旁白，
                                              並保留逐字稿。
  frame PACKAGE --time SECONDS --out FILE.png [--height N]
                                              剪輯後影片的一個影格。
  ask PACKAGE &quot;REQUEST&quot; [--apply]             內建助理對英文、日文或中文請求的計畫，
                                              以及它會變更的內容；
                                              --apply 儲存編輯後的專案。
  shot --url URL|FILE [--out FILE.png] [--width mobile|tablet|desktop|N]
       [--dark] [--viewport] [--scale N] [--timeout SECONDS] [--allow-local]
                                              把網頁（或 HTML 檔案）擷取成一張長圖，
                                              存為截圖（顯示其路徑）
                                              或用 --out 寫出。
                                              除非指定 --allow-local，
                                              網頁無法存取這部電腦或區域網路。
  shot --display N|NAME | --window NAME | --area X,Y,WxH [--into DIR] [--desktop-icons]
                                              把這部電腦的螢幕截圖存為截圖包
                                              （預設存入「截圖」），並顯示其路徑。
                                              需要 DISPLAY；不會拷貝到剪貼簿。
  help                                        顯示此說明。

PACKAGE 是專案包資料夾，或專案資料夾中專案的名稱或 ID。

選項：
  -h, --help   顯示此說明。
  -q, --quiet  用於 demo、export 和 guide：不顯示進度。
</translation>
    </message>
    <message>
        <source>Unknown command “%1”. Run “vistrel --help” for the list of commands.</source>
        <translation>未知命令「%1」。執行「vistrel --help」查看命令列表。</translation>
    </message>
    <message>
        <source>&quot;vistrel %1&quot; expects %2 argument(s); see &quot;vistrel --help&quot;.</source>
        <translation>「vistrel %1」需要 %2 個引數；請參閱「vistrel --help」。</translation>
    </message>
    <message>
        <source>No project &quot;%1&quot; was found.</source>
        <translation>找不到專案「%1」。</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>無法開啟 %1：%2</translation>
    </message>
    <message>
        <source>--format must be mp4, mov or gif.</source>
        <translation>--format 必須是 mp4、mov 或 gif。</translation>
    </message>
    <message>
        <source>--codec must be h264 or hevc.</source>
        <translation>--codec 必須是 h264 或 hevc。</translation>
    </message>
    <message>
        <source>--%1 must be a whole number between %2 and %3.</source>
        <translation>--%1 必須是 %2 到 %3 之間的整數。</translation>
    </message>
    <message>
        <source>--format must be srt or vtt.</source>
        <translation>--format 必須是 srt 或 vtt。</translation>
    </message>
    <message>
        <source>--format must be md, html, interactive or pdf.</source>
        <translation>--format 必須是 md、html、interactive 或 pdf。</translation>
    </message>
    <message>
        <source>--time must be a number of seconds.</source>
        <translation>--time 必須是秒數。</translation>
    </message>
    <message>
        <source>--height must be between 16 and 4320.</source>
        <translation>--height 必須介於 16 到 4320 之間。</translation>
    </message>
    <message>
        <source>--out names the PNG file to write.</source>
        <translation>請用 --out 指定要寫入的 PNG 檔案。</translation>
    </message>
    <message>
        <source>The export was cancelled; nothing was written.</source>
        <translation>匯出已取消，未寫入任何內容。</translation>
    </message>
    <message>
        <source>The project has no version &quot;%1&quot;.</source>
        <translation>此專案沒有版本「%1」。</translation>
    </message>
    <message>
        <source>Nothing was applied: the previous project could not be kept as %1. %2</source>
        <translation>未套用任何變更：無法將先前的專案保留為 %1。%2</translation>
    </message>
    <message>
        <source>Nothing was applied: the project could not be saved. %1</source>
        <translation>未套用任何變更：無法儲存專案。%1</translation>
    </message>
    <message>
        <source>The project has no transcript yet, and speech recognition isn't installed on this computer: install the pocketsphinx-en-us package, or transcribe it in the Studio's Captions panel.</source>
        <translation>此專案還沒有轉錄，而這部電腦上沒有安裝語音辨識：請安裝 pocketsphinx-en-us 套件，或在工作室的字幕面板中轉錄。</translation>
    </message>
    <message>
        <source>The transcript could not be kept in the project: %1</source>
        <translation>無法將轉錄保存在專案中：%1</translation>
    </message>
    <message>
        <source>The project has no captions: no speech was found in its narration.</source>
        <translation>此專案沒有字幕：旁白中找不到語音。</translation>
    </message>
    <message>
        <source>A Markdown guide is a folder holding guide.md and its images: give --out the folder to write, such as --out &quot;%1&quot;.</source>
        <translation>Markdown 指南是包含 guide.md 及其圖片的資料夾：請用 --out 指定要寫入的資料夾，例如 --out &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>--out names a .%1 file, but a guide in %2 is a %3 file: give --out that extension or leave out --format.</source>
        <translation>--out 指定的是 .%1 檔案，但 %2 格式的指南是 %3 檔案：請讓 --out 使用該副檔名，或省略 --format。</translation>
    </message>
    <message>
        <source>The transcription was cancelled; nothing was written.</source>
        <translation>轉錄已取消，未寫入任何內容。</translation>
    </message>
    <message>
        <source>The project has no transcript yet, and it could not be made: %1</source>
        <translation>此專案還沒有轉錄，也無法產生：%1</translation>
    </message>
    <message>
        <source>The project has no clicks to make a guide from.</source>
        <translation>此專案沒有可用來製作指南的點擊。</translation>
    </message>
    <message>
        <source>The guide export was cancelled; nothing was written.</source>
        <translation>指南匯出已取消，未寫入任何內容。</translation>
    </message>
    <message>
        <source>The frame could not be drawn.</source>
        <translation>無法繪製該影格。</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>無法建立資料夾 %1。</translation>
    </message>
    <message>
        <source>Name one of --display, --window or --area.</source>
        <translation>請指定 --display、--window 或 --area 其中之一。</translation>
    </message>
    <message>
        <source>The screen can't be read: %1</source>
        <translation>無法讀取螢幕：%1</translation>
    </message>
    <message>
        <source>No display is connected (is DISPLAY set?).</source>
        <translation>沒有連接顯示器（是否設定了 DISPLAY？）。</translation>
    </message>
    <message>
        <source>There is no display &quot;%1&quot;; this computer has %2.</source>
        <translation>沒有顯示器「%1」；這部電腦有 %2 台顯示器。</translation>
    </message>
    <message>
        <source>--area takes X,Y,WxH in screen pixels, e.g. 0,0,800x600.</source>
        <translation>--area 接受以螢幕像素表示的 X,Y,WxH，例如 0,0,800x600。</translation>
    </message>
    <message>
        <source>--width must be mobile, tablet, desktop or 320 to 3840 pixels.</source>
        <translation>--width 必須是 mobile、tablet、desktop 或 320 到 3840 像素。</translation>
    </message>
    <message>
        <source>%1 is on this computer or your local network; add --allow-local to capture it.</source>
        <translation>%1 位於這部電腦或你的區域網路上；要擷取它，請加上 --allow-local。</translation>
    </message>
    <message>
        <source>Only http and https pages can be captured (not %1:).</source>
        <translation>只能擷取 http 和 https 網頁（不支援 %1:）。</translation>
    </message>
    <message>
        <source>That isn't a web address or a file: %1</source>
        <translation>這不是網址，也不是檔案：%1</translation>
    </message>
    <message>
        <source>--url names the web page or HTML file to capture.</source>
        <translation>請用 --url 指定要擷取的網頁或 HTML 檔案。</translation>
    </message>
    <message>
        <source>--timeout must be between 0 and 600 seconds.</source>
        <translation>--timeout 必須介於 0 到 600 秒之間。</translation>
    </message>
    <message>
        <source>--scale must be between 1 and 3.</source>
        <translation>--scale 必須介於 1 到 3 之間。</translation>
    </message>
    <message>
        <source>The page could not be encoded.</source>
        <translation>無法編碼該網頁。</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>磁碟機</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>捷徑</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
</TS>
