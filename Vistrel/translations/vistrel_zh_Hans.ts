<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AngleEditing</name>
    <message>
        <location filename="../editor/editing/AngleEditing.cpp" line="10"/>
        <source>This zoom</source>
        <translation>此缩放</translation>
    </message>
    <message>
        <location filename="../editor/editing/AngleEditing.cpp" line="12"/>
        <source>All zooms</source>
        <translation>所有缩放</translation>
    </message>
    <message>
        <location filename="../editor/editing/AngleEditing.cpp" line="14"/>
        <source>Whole video</source>
        <translation>整个视频</translation>
    </message>
    <message>
        <location filename="../editor/editing/AngleEditing.cpp" line="81"/>
        <source>Whole video angle</source>
        <translation>整个视频的角度</translation>
    </message>
    <message>
        <location filename="../editor/editing/AngleEditing.cpp" line="81"/>
        <source>Zoom angles</source>
        <translation>缩放角度</translation>
    </message>
</context>
<context>
    <name>AngleMotions</name>
    <message>
        <location filename="../../VistrelCore/look/ZoomAngle.cpp" line="11"/>
        <source>Settle</source>
        <translation>稳定</translation>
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
        <translation>左侧</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="46"/>
        <source>Flat</source>
        <translation>平视</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="48"/>
        <source>Right</source>
        <translation>右侧</translation>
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
        <translation>从左上方俯视。顶部向后倾，右边缘向前。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="64"/>
        <source>Seen from above. A hero angle for dashboards.</source>
        <translation>从上方俯视。适合展示仪表板的主角视角。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="66"/>
        <source>Seen from above and to the right.</source>
        <translation>从右上方俯视。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="68"/>
        <source>Seen from the left. Good when the action is on the right.</source>
        <translation>从左侧看。适合操作在右侧时使用。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="70"/>
        <source>Straight on, no tilt. The classic zoom.</source>
        <translation>正面平视，不倾斜。经典缩放。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="72"/>
        <source>Seen from the right. Good when the action is on the left.</source>
        <translation>从右侧看。适合操作在左侧时使用。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="74"/>
        <source>Seen from below and to the left. Dramatic, use sparingly.</source>
        <translation>从左下方仰视。很有冲击力，请适度使用。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="76"/>
        <source>Seen from below. Makes a screen feel big.</source>
        <translation>从下方仰视。让屏幕显得很大。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="78"/>
        <source>Seen from below and to the right.</source>
        <translation>从右下方仰视。</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message>
        <location filename="../services/AppState.cpp" line="27"/>
        <source>An unknown error occurred.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <location filename="../services/AppState.cpp" line="110"/>
        <source>Couldn&apos;t create the sample project: %1</source>
        <translation>无法创建示例项目：%1</translation>
    </message>
    <message>
        <location filename="../services/AppState.cpp" line="120"/>
        <source>Couldn&apos;t import “%1”: %2</source>
        <translation>无法导入“%1”：%2</translation>
    </message>
</context>
<context>
    <name>BlockEditing</name>
    <message>
        <location filename="../editor/editing/BlockEditing.cpp" line="90"/>
        <source>Edit zoom</source>
        <translation>编辑缩放</translation>
    </message>
    <message>
        <location filename="../editor/editing/BlockEditing.cpp" line="92"/>
        <source>Edit layout</source>
        <translation>编辑布局</translation>
    </message>
    <message>
        <location filename="../editor/editing/BlockEditing.cpp" line="94"/>
        <source>Edit blur</source>
        <translation>编辑模糊</translation>
    </message>
    <message>
        <location filename="../editor/editing/BlockEditing.cpp" line="100"/>
        <source>Edit annotation</source>
        <translation>编辑标注</translation>
    </message>
    <message>
        <location filename="../editor/editing/BlockEditing.cpp" line="106"/>
        <source>Delete zoom</source>
        <translation>删除缩放</translation>
    </message>
    <message>
        <location filename="../editor/editing/BlockEditing.cpp" line="108"/>
        <source>Delete layout</source>
        <translation>删除布局</translation>
    </message>
    <message>
        <location filename="../editor/editing/BlockEditing.cpp" line="110"/>
        <source>Delete blur</source>
        <translation>删除模糊</translation>
    </message>
    <message>
        <location filename="../editor/editing/BlockEditing.cpp" line="116"/>
        <source>Delete overlay</source>
        <translation>删除叠加层</translation>
    </message>
</context>
<context>
    <name>BlockLane</name>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="49"/>
        <source>+ Camera only</source>
        <translation>+ 仅摄像头</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="52"/>
        <source>+ Side by side</source>
        <translation>+ 并排</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="56"/>
        <source>Text, arrows, boxes, spotlight or blur, on top for a set time</source>
        <translation>在设定时间内叠加文字、箭头、方框、聚光灯或模糊</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="57"/>
        <source>+ Text</source>
        <translation>+ 文字</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="58"/>
        <source>+ Arrow</source>
        <translation>+ 箭头</translation>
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
        <translation>缩放轨道，已暂停</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="69"/>
        <source>Zoom track</source>
        <translation>缩放轨道</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="72"/>
        <source>Layout track, empty</source>
        <translation>布局轨道，空</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="72"/>
        <source>Layout track</source>
        <translation>布局轨道</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="75"/>
        <source>Overlays track, empty</source>
        <translation>叠加层轨道，空</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="75"/>
        <source>Overlays track</source>
        <translation>叠加层轨道</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="82"/>
        <location filename="../studio/timeline/BlockLane.cpp" line="86"/>
        <source>Add a zoom at the playhead</source>
        <translation>在播放头处添加缩放</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="91"/>
        <source>Switch between camera and screen over time</source>
        <translation>随时间在摄像头和屏幕之间切换</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="92"/>
        <source>Switch between camera and screen over time · record with a camera to use it</source>
        <translation>随时间在摄像头和屏幕之间切换 · 需用摄像头录制才能使用</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="106"/>
        <source>Zooms are paused: none shows in the video. Resume them in the Zoom tool.</source>
        <translation>缩放已暂停：视频中不显示任何缩放。可在缩放工具中恢复。</translation>
    </message>
</context>
<context>
    <name>BlurEditing</name>
    <message>
        <location filename="../editor/editing/BlurEditing.cpp" line="43"/>
        <source>Stop following</source>
        <translation>停止跟随</translation>
    </message>
    <message>
        <location filename="../editor/editing/BlurEditing.cpp" line="54"/>
        <source>Blur sensitive info</source>
        <translation>模糊敏感信息</translation>
    </message>
    <message numerus="yes">
        <location filename="../editor/editing/BlurEditing.cpp" line="56"/>
        <source>%n items blurred</source>
        <translation>
            <numerusform>已模糊 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../editor/editing/BlurEditing.cpp" line="57"/>
        <source>They&apos;re on the Overlays track — select one to adjust it.</source>
        <translation>它们位于叠加层轨道上，选中一项即可调整。</translation>
    </message>
</context>
<context>
    <name>BlurTrackingJob</name>
    <message>
        <location filename="../editor/jobs/BlurTrackingJob.cpp" line="23"/>
        <source>Following the blurred area…</source>
        <translation>正在跟随模糊区域…</translation>
    </message>
    <message>
        <location filename="../editor/jobs/BlurTrackingJob.cpp" line="28"/>
        <source>Following faces…</source>
        <translation>正在跟随人脸…</translation>
    </message>
    <message>
        <location filename="../editor/jobs/BlurTrackingJob.cpp" line="48"/>
        <location filename="../editor/jobs/BlurTrackingJob.cpp" line="76"/>
        <source>Track blur</source>
        <translation>跟踪模糊</translation>
    </message>
    <message numerus="yes">
        <location filename="../editor/jobs/BlurTrackingJob.cpp" line="51"/>
        <source>The blur now follows the content (%n positions).</source>
        <translation>
            <numerusform>模糊现在会跟随内容（%n 个位置）。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../editor/jobs/BlurTrackingJob.cpp" line="82"/>
        <source>The face blurs now follow the faces.</source>
        <translation>人脸模糊现在会跟随人脸。</translation>
    </message>
</context>
<context>
    <name>BrowserAccessibility</name>
    <message>
        <location filename="../../VistrelCore/guides/BrowserAccessibility.cpp" line="65"/>
        <source>%1 didn’t say what was clicked on its pages, so those steps aren’t named. Quit %1, start it with --force-renderer-accessibility and record again.</source>
        <translation>%1 没有告知在其页面上点击了什么，因此这些步骤没有名称。请退出 %1，使用 --force-renderer-accessibility 启动它，然后重新录制。</translation>
    </message>
</context>
<context>
    <name>CameraDragOverlay</name>
    <message>
        <location filename="../studio/stage/CameraDragOverlay.cpp" line="95"/>
        <location filename="../studio/stage/CameraDragOverlay.cpp" line="111"/>
        <source>Change look</source>
        <translation>更改外观</translation>
    </message>
    <message>
        <location filename="../studio/stage/CameraDragOverlay.cpp" line="131"/>
        <source>Drag to move</source>
        <translation>拖动以移动</translation>
    </message>
</context>
<context>
    <name>CaptionsLane</name>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="30"/>
        <source>Pill</source>
        <translation>胶囊</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="32"/>
        <source>Outline</source>
        <translation>描边</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="34"/>
        <source>word by word</source>
        <translation>逐词</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="36"/>
        <source>Box</source>
        <translation>方框</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="38"/>
        <source>Highlight</source>
        <translation>高亮</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="40"/>
        <source>Gradient bar</source>
        <translation>渐变条</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="42"/>
        <source>Typewriter</source>
        <translation>打字机</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="46"/>
        <source>Minimal</source>
        <translation>极简</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="51"/>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="61"/>
        <source>Captions track</source>
        <translation>字幕轨道</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="62"/>
        <source>Opens the Captions tool</source>
        <translation>打开字幕工具</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="63"/>
        <source>Click to style the captions</source>
        <translation>点击设置字幕样式</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="65"/>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="135"/>
        <source>Captions come from a transcript of your narration</source>
        <translation>字幕来自旁白的文字稿</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="67"/>
        <source>Transcribe</source>
        <translation>转写</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="75"/>
        <source>Captions off · click to turn them on</source>
        <translation>字幕已关闭 · 点击开启</translation>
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
        <translation>卡片轨道，空</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="55"/>
        <source>No cards: a title, chapter and end card make it look finished</source>
        <translation>没有卡片：加上标题卡、章节卡和结尾卡，视频会更完整</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="57"/>
        <location filename="../studio/timeline/CardsLane.cpp" line="70"/>
        <location filename="../studio/timeline/CardsLane.cpp" line="72"/>
        <source>Add title and end cards</source>
        <translation>添加标题卡和结尾卡</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="60"/>
        <source>Brand it</source>
        <translation>加上品牌</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="60"/>
        <source>brand it</source>
        <translation>加上品牌</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="78"/>
        <source>End: </source>
        <translation>结尾： </translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="84"/>
        <source>Title card</source>
        <translation>标题卡</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="86"/>
        <source>End card</source>
        <translation>结尾卡</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="90"/>
        <source>Chapter card (pauses the video)</source>
        <translation>章节卡（暂停视频）</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="90"/>
        <source>Chapter card</source>
        <translation>章节卡</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="96"/>
        <source>Remove title card</source>
        <translation>移除标题卡</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="99"/>
        <source>Remove end card</source>
        <translation>移除结尾卡</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="104"/>
        <source>Hide chapter card</source>
        <translation>隐藏章节卡</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/CardsLane.cpp" line="118"/>
        <source>Cards track, %n cards</source>
        <translation>
            <numerusform>卡片轨道，%n 张卡片</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="194"/>
        <source>Opens the Brand tool</source>
        <translation>打开品牌工具</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="199"/>
        <location filename="../studio/timeline/CardsLane.cpp" line="209"/>
        <location filename="../studio/timeline/CardsLane.cpp" line="218"/>
        <source>Edit in Brand</source>
        <translation>在品牌中编辑</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="199"/>
        <location filename="../studio/timeline/CardsLane.cpp" line="210"/>
        <location filename="../studio/timeline/CardsLane.cpp" line="219"/>
        <source>Turn this card off</source>
        <translation>关闭此卡片</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="229"/>
        <source> · adds </source>
        <translation> · 增加 </translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="230"/>
        <source> · click to edit</source>
        <translation> · 点击编辑</translation>
    </message>
</context>
<context>
    <name>CloudTexts</name>
    <message numerus="yes">
        <location filename="../cloud/CloudTexts.cpp" line="30"/>
        <source>%n views</source>
        <translation>
            <numerusform>%n 次观看</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLineLink</name>
    <message>
        <location filename="../services/CommandLineLink.cpp" line="28"/>
        <source>Not installed. You can run %1 directly.</source>
        <translation>未安装。可以直接运行 %1。</translation>
    </message>
    <message>
        <location filename="../services/CommandLineLink.cpp" line="61"/>
        <source>Installed: %1</source>
        <translation>已安装：%1</translation>
    </message>
</context>
<context>
    <name>CropOverlay</name>
    <message>
        <location filename="../studio/stage/CropOverlay.cpp" line="101"/>
        <location filename="../studio/stage/CropOverlay.cpp" line="113"/>
        <location filename="../studio/stage/CropOverlay.cpp" line="117"/>
        <source>Change look</source>
        <translation>更改外观</translation>
    </message>
    <message>
        <location filename="../studio/stage/CropOverlay.cpp" line="126"/>
        <source>Left %1, top %2, width %3, height %4</source>
        <translation>左 %1，上 %2，宽 %3，高 %4</translation>
    </message>
</context>
<context>
    <name>CursorStyle</name>
    <message>
        <location filename="../../VistrelCore/look/CursorStyle.cpp" line="33"/>
        <source>Responsive</source>
        <translation>灵敏</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/CursorStyle.cpp" line="35"/>
        <source>Balanced</source>
        <translation>均衡</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/CursorStyle.cpp" line="37"/>
        <source>Steady</source>
        <translation>平稳</translation>
    </message>
</context>
<context>
    <name>EngineRuntime</name>
    <message>
        <location filename="../../Render/web/engine/EngineRuntime.cpp" line="21"/>
        <source>the web page engine needs a graphical application</source>
        <translation>网页引擎需要图形界面应用程序</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/EngineRuntime.cpp" line="26"/>
        <source>the local-network filter couldn&apos;t be set up</source>
        <translation>无法设置本地网络过滤器</translation>
    </message>
</context>
<context>
    <name>ExportAllBatch</name>
    <message numerus="yes">
        <location filename="../exporting/ExportAllBatch.cpp" line="42"/>
        <source>Exported %n files.</source>
        <translation>
            <numerusform>已导出 %n 个文件。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exporting/ExportAllBatch.cpp" line="43"/>
        <source>Exported %1 of %n files.</source>
        <translation>
            <numerusform>已导出 %1 个文件（共 %n 个）。</numerusform>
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
        <translation>录像为 %1，此分辨率是放大得到的，不会增加细节。</translation>
    </message>
    <message>
        <location filename="../exporting/ExportChoice.cpp" line="253"/>
        <source>One file per version, each in its own format: %1.</source>
        <translation>每个版本一个文件，各用自己的格式：%1。</translation>
    </message>
    <message>
        <location filename="../exporting/ExportChoice.cpp" line="258"/>
        <source>Current version</source>
        <translation>当前版本</translation>
    </message>
    <message>
        <location filename="../exporting/ExportChoice.cpp" line="259"/>
        <source>Output</source>
        <translation>输出</translation>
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
            <numerusform>要替换 %n 个现有文件吗？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportQueue</name>
    <message>
        <location filename="../exporting/ExportQueue.cpp" line="26"/>
        <source>The export failed for an unknown reason.</source>
        <translation>导出因未知原因失败。</translation>
    </message>
</context>
<context>
    <name>ExportTexts</name>
    <message>
        <location filename="../exporting/ExportTexts.cpp" line="36"/>
        <source>~%1 s</source>
        <translation>约 %1 秒</translation>
    </message>
    <message>
        <location filename="../exporting/ExportTexts.cpp" line="37"/>
        <source>~%1 min</source>
        <translation>约 %1 分钟</translation>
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
            <numerusform>%n 个版本</numerusform>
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
        <translation>与视频中显示的一致：壁纸、缩放、摄像头和字幕。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShot.cpp" line="66"/>
        <source>Just the recorded screen, at the recording&apos;s own resolution.</source>
        <translation>仅录制的屏幕，采用录像本身的分辨率。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShot.cpp" line="88"/>
        <source>Saving the frame at %1…</source>
        <translation>正在保存 %1 处的画面…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShot.cpp" line="99"/>
        <source>Couldn&apos;t draw the frame at %1.</source>
        <translation>无法绘制 %1 处的画面。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShot.cpp" line="101"/>
        <source>%1 at %2</source>
        <translation>%1，位于 %2</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShot.cpp" line="110"/>
        <source>Saved the frame at %1 to Shots (%2 × %3).</source>
        <translation>已将 %1 处的画面保存到截图（%2 × %3）。</translation>
    </message>
</context>
<context>
    <name>FrameShotRoutes</name>
    <message>
        <location filename="../studio/sheets/FrameShotRoutes.cpp" line="69"/>
        <source>Move to the moment you want, then press S (or Save frame) to keep it as a shot.</source>
        <translation>移到你想要的时刻，然后按 S（或“保存画面”）将其保存为截图。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotRoutes.cpp" line="73"/>
        <source>Record a video first: “From video” saves a frame of a recording as a shot.</source>
        <translation>请先录制视频：“来自视频”会把录像中的一帧保存为截图。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotRoutes.cpp" line="91"/>
        <source>a project</source>
        <translation>某个项目</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotRoutes.cpp" line="92"/>
        <source>The recording this frame came from (“%1”) isn&apos;t in your library any more.</source>
        <translation>这一帧所属的录像（“%1”）已不在你的库中。</translation>
    </message>
</context>
<context>
    <name>FromVideoMenu</name>
    <message>
        <location filename="../shell/FromVideoMenu.cpp" line="7"/>
        <source>Save a frame from…</source>
        <translation>从以下位置保存画面…</translation>
    </message>
    <message>
        <location filename="../shell/FromVideoMenu.cpp" line="13"/>
        <source>Then move to the moment and press S</source>
        <translation>然后移到该时刻并按 S</translation>
    </message>
</context>
<context>
    <name>GuideCopyExport</name>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="41"/>
        <source>Edit guide</source>
        <translation>编辑指南</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="48"/>
        <source>Guide copied as Markdown (without images — export a folder to include them).</source>
        <translation>指南已复制为 Markdown（不含图片，如需图片请导出为文件夹）。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="68"/>
        <source>Guide copied as rich HTML with images.</source>
        <translation>指南已复制为带图片的富文本 HTML。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="101"/>
        <source>%1 demo</source>
        <translation>%1 演示</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="107"/>
        <source>Guide — %1 (%2)</source>
        <translation>指南 — %1（%2）</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="128"/>
        <source>Vistrel creates a folder with guide.md and images.</source>
        <translation>Vistrel 会创建一个包含 guide.md 和图片的文件夹。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="131"/>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="137"/>
        <source>HTML page (*.html *.htm)</source>
        <translation>HTML 页面 (*.html *.htm)</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="134"/>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="138"/>
        <source>A click-through demo in one HTML file — embed it or send it to anyone.</source>
        <translation>单个 HTML 文件中的点击式演示，可嵌入网页或发送给任何人。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="151"/>
        <source>Exporting the guide in the background.</source>
        <translation>正在后台导出指南。</translation>
    </message>
</context>
<context>
    <name>GuideJob</name>
    <message>
        <location filename="../editor/jobs/GuideJob.cpp" line="12"/>
        <source>Building the guide…</source>
        <translation>正在生成指南…</translation>
    </message>
    <message>
        <location filename="../editor/jobs/GuideJob.cpp" line="32"/>
        <source>Build guide</source>
        <translation>生成指南</translation>
    </message>
    <message numerus="yes">
        <location filename="../editor/jobs/GuideJob.cpp" line="41"/>
        <source>Polished the guide. %n steps kept their original wording.</source>
        <translation>
            <numerusform>已润色指南。%n 个步骤保留了原始措辞。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../editor/jobs/GuideJob.cpp" line="43"/>
        <source>Built the guide; the steps kept their original wording.</source>
        <translation>已生成指南；步骤保留了原始措辞。</translation>
    </message>
</context>
<context>
    <name>GuideSteps</name>
    <message>
        <location filename="../studio/sheets/GuideSteps.cpp" line="56"/>
        <source>Then</source>
        <extracomment>Joins two merged guide steps: &quot;…. Then click Save&quot;</extracomment>
        <translation>然后</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideSteps.cpp" line="87"/>
        <source>New step</source>
        <translation>新步骤</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideSteps.cpp" line="103"/>
        <source>From a shot</source>
        <translation>来自截图</translation>
    </message>
</context>
<context>
    <name>HelpSite</name>
    <message>
        <location filename="../shell/HelpSite.cpp" line="23"/>
        <source>No web browser started for Vistrel Help. Open %1 in your browser.</source>
        <translation>未能启动浏览器打开 Vistrel 帮助。请在浏览器中打开 %1。</translation>
    </message>
</context>
<context>
    <name>HotKeys</name>
    <message>
        <location filename="../services/HotKeys.cpp" line="50"/>
        <source>Start / stop recording</source>
        <translation>开始 / 停止录制</translation>
    </message>
    <message>
        <location filename="../services/HotKeys.cpp" line="51"/>
        <source>Pause / resume</source>
        <translation>暂停 / 继续</translation>
    </message>
    <message>
        <location filename="../services/HotKeys.cpp" line="52"/>
        <source>Discard current take</source>
        <translation>放弃本次录制</translation>
    </message>
    <message>
        <location filename="../services/HotKeys.cpp" line="53"/>
        <source>Show / hide the recorder HUD</source>
        <translation>显示 / 隐藏录制 HUD</translation>
    </message>
    <message>
        <location filename="../services/HotKeys.cpp" line="54"/>
        <source>Shot of a display</source>
        <translation>截取显示器</translation>
    </message>
    <message>
        <location filename="../services/HotKeys.cpp" line="55"/>
        <source>Shot of an area</source>
        <translation>截取区域</translation>
    </message>
    <message>
        <location filename="../services/HotKeys.cpp" line="56"/>
        <source>Shot of a window</source>
        <translation>截取窗口</translation>
    </message>
    <message>
        <location filename="../services/HotKeys.cpp" line="57"/>
        <source>Scrolling shot</source>
        <translation>滚动截图</translation>
    </message>
    <message>
        <location filename="../services/HotKeys.cpp" line="58"/>
        <source>Capture text</source>
        <translation>提取文字</translation>
    </message>
</context>
<context>
    <name>HubReply</name>
    <message>
        <location filename="../hub/HubReply.cpp" line="18"/>
        <source>a %1 video</source>
        <translation>一个%1视频</translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="23"/>
        <source>%1 with a %2 version</source>
        <translation>%1，另附%2版本</translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="30"/>
        <source>I couldn&apos;t find a project type for that.</source>
        <translation>我找不到适合的项目类型。</translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="32"/>
        <source>I&apos;d use </source>
        <translation>我会使用 </translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="33"/>
        <source>, the </source>
        <translation>，搭配 </translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="34"/>
        <source> with your camera, the </source>
        <translation> 并使用摄像头，搭配 </translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="35"/>
        <source> without the camera, the </source>
        <translation> 且不使用摄像头，搭配 </translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="37"/>
        <source> look and %1.</source>
        <translation> 外观，%1。</translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="40"/>
        <source>It&apos;s set up as 16:9; change it with Preset if you want 9:16.</source>
        <translation>已设置为 16:9；如需 9:16，请在预设中更改。</translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="41"/>
        <source>I&apos;ll call it “%1”.</source>
        <translation>我会将它命名为“%1”。</translation>
    </message>
</context>
<context>
    <name>IssueReport</name>
    <message>
        <location filename="../shell/IssueReport.cpp" line="32"/>
        <source>No mail application opened the report. Write to %1 and say what happened.</source>
        <translation>没有邮件应用打开此报告。请发邮件至 %1 并说明发生了什么。</translation>
    </message>
</context>
<context>
    <name>ItemAdding</name>
    <message>
        <location filename="../editor/editing/ItemAdding.cpp" line="64"/>
        <source>Add zoom</source>
        <translation>添加缩放</translation>
    </message>
    <message>
        <location filename="../editor/editing/ItemAdding.cpp" line="74"/>
        <source>Add blur</source>
        <translation>添加模糊</translation>
    </message>
    <message>
        <location filename="../editor/editing/ItemAdding.cpp" line="84"/>
        <source>New label</source>
        <translation>新标签</translation>
    </message>
    <message>
        <location filename="../editor/editing/ItemAdding.cpp" line="93"/>
        <source>Add %1</source>
        <translation>添加%1</translation>
    </message>
    <message>
        <location filename="../editor/editing/ItemAdding.cpp" line="101"/>
        <source>Add layout</source>
        <translation>添加布局</translation>
    </message>
</context>
<context>
    <name>JoiningJob</name>
    <message>
        <location filename="../editor/jobs/JoiningJob.cpp" line="43"/>
        <source>Joining the recordings…</source>
        <translation>正在合并录像…</translation>
    </message>
    <message>
        <location filename="../editor/jobs/JoiningJob.cpp" line="53"/>
        <source>This project&apos;s clicks and cursor (%1) couldn&apos;t be read, so nothing was added. Reopen the project and try again.</source>
        <translation>无法读取此项目的点击和光标数据（%1），因此未添加任何内容。请重新打开项目后再试。</translation>
    </message>
    <message>
        <location filename="../editor/jobs/JoiningJob.cpp" line="74"/>
        <source>The project changed while the recordings were being joined, so nothing was added. Try again.</source>
        <translation>合并录像期间项目发生了变化，因此未添加任何内容。请重试。</translation>
    </message>
    <message>
        <location filename="../editor/jobs/JoiningJob.cpp" line="79"/>
        <source>Add recording</source>
        <translation>添加录像</translation>
    </message>
    <message>
        <location filename="../editor/jobs/JoiningJob.cpp" line="84"/>
        <source>Added “%1” before this recording. One Undo takes it out again.</source>
        <translation>已在此录像之前添加“%1”。撤销一次即可移除。</translation>
    </message>
    <message>
        <location filename="../editor/jobs/JoiningJob.cpp" line="85"/>
        <source>Added “%1” after this recording. One Undo takes it out again.</source>
        <translation>已在此录像之后添加“%1”。撤销一次即可移除。</translation>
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
        <translation>浅色</translation>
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
        <translation>顶部</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/KeyOverlayStyle.cpp" line="28"/>
        <source>Centre</source>
        <translation>居中</translation>
    </message>
</context>
<context>
    <name>Keychain</name>
    <message>
        <location filename="../platform/Keychain.cpp" line="8"/>
        <source>Couldn&apos;t save to the keyring (%1). Unlock your login keyring in Passwords and Keys and try again.</source>
        <translation>无法保存到密钥环（%1）。请在“密码和密钥”中解锁登录密钥环，然后重试。</translation>
    </message>
</context>
<context>
    <name>LaneHeaders</name>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="35"/>
        <source>Scenes</source>
        <translation>场景</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="36"/>
        <source>Your chapters, with the words spoken in each. Click one to jump there.</source>
        <translation>你的章节及每章中说的话。点击一个即可跳转。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="37"/>
        <source>Cards</source>
        <translation>卡片</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="38"/>
        <source>Title, chapter and end cards. Click one to edit it in Brand; right-click to turn it off.</source>
        <translation>标题卡、章节卡和结尾卡。点击可在品牌中编辑；右键点击可关闭。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="40"/>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="41"/>
        <source>Your recording and its narration. Drag across it to select a range, then Delete it or change its speed.</source>
        <translation>你的录像及其旁白。拖动选择一个范围，然后删除或更改速度。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="43"/>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="44"/>
        <source>Zooms into what you clicked. Drag a block to move it, drag its edges to resize, press Z to add one.</source>
        <translation>放大你点击的位置。拖动块可移动，拖动边缘可调整长度，按 Z 添加。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="46"/>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="47"/>
        <source>Switches between screen, camera and side by side over time.</source>
        <translation>随时间在屏幕、摄像头和并排之间切换。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="48"/>
        <source>Overlays</source>
        <translation>叠加层</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="49"/>
        <source>Text, arrows, boxes, spotlights and blurs drawn on top of the video for a set time.</source>
        <translation>在设定时间内绘制在视频上方的文字、箭头、方框、聚光灯和模糊。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="51"/>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="52"/>
        <source>Caption lines from your transcript. Click to style them.</source>
        <translation>来自文字稿的字幕行。点击设置样式。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="83"/>
        <source>Remove silences &amp; fillers</source>
        <translation>移除静音和语气词</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="88"/>
        <source>Cut pauses and fillers: Nilo shows “um”, “uh” and long pauses in red first</source>
        <translation>剪掉停顿和语气词：Nilo 会先用红色标出“嗯”“呃”和长停顿</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="89"/>
        <source>Cut the pauses: Nilo finds them in your narration and shows them in red first</source>
        <translation>剪掉停顿：Nilo 会在旁白中找到停顿，并先用红色标出</translation>
    </message>
</context>
<context>
    <name>LanePainting</name>
    <message>
        <location filename="../studio/timeline/LanePainting.cpp" line="51"/>
        <source>Proposed cut, </source>
        <translation>建议剪掉， </translation>
    </message>
</context>
<context>
    <name>LibraryListing</name>
    <message>
        <location filename="../hub/LibraryListing.cpp" line="47"/>
        <source>This project folder can&apos;t be read: you don&apos;t have permission to open it.</source>
        <translation>无法读取此项目文件夹：你没有打开它的权限。</translation>
    </message>
    <message>
        <location filename="../hub/LibraryListing.cpp" line="49"/>
        <source>project.json is missing from this project folder.</source>
        <translation>此项目文件夹中缺少 project.json。</translation>
    </message>
    <message>
        <location filename="../hub/LibraryListing.cpp" line="52"/>
        <source>project.json is damaged and can&apos;t be read.</source>
        <translation>project.json 已损坏，无法读取。</translation>
    </message>
</context>
<context>
    <name>MediaEditing</name>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="38"/>
        <source>The file “%1” can&apos;t be read.</source>
        <translation>无法读取文件“%1”。</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="58"/>
        <source>Remove music</source>
        <translation>移除音乐</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="66"/>
        <source>Couldn&apos;t add the music: %1</source>
        <translation>无法添加音乐：%1</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="69"/>
        <source>Add music</source>
        <translation>添加音乐</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="79"/>
        <source>Couldn&apos;t use that image: %1</source>
        <translation>无法使用该图片：%1</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="82"/>
        <location filename="../editor/editing/MediaEditing.cpp" line="105"/>
        <source>Change look</source>
        <translation>更改外观</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="94"/>
        <source>“%1” isn&apos;t a picture that can be read here.</source>
        <translation>“%1”不是可在此读取的图片。</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="102"/>
        <source>Couldn&apos;t use that logo: %1</source>
        <translation>无法使用该徽标：%1</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="132"/>
        <source>Applied the “%1” brand kit.</source>
        <translation>已应用“%1”品牌套件。</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="156"/>
        <location filename="../editor/editing/MediaEditing.cpp" line="164"/>
        <source>Locate recording</source>
        <translation>查找录像文件</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="160"/>
        <source>Copying the recording…</source>
        <translation>正在复制录像…</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="167"/>
        <source>Couldn&apos;t use that file: %1</source>
        <translation>无法使用该文件：%1</translation>
    </message>
</context>
<context>
    <name>MetaGenerator</name>
    <message>
        <location filename="../../VistrelCore/guides/MetaGenerator.cpp" line="103"/>
        <source>Introduction</source>
        <translation>简介</translation>
    </message>
</context>
<context>
    <name>ModelCaptionTranslator</name>
    <message>
        <location filename="../editor/writing/ModelCaptionTranslator.cpp" line="52"/>
        <source>Translating captions needs a language model server running on this computer: start one, then check its address in Settings › Assistant.</source>
        <translation>翻译字幕需要此电脑上运行语言模型服务器：请先启动一个，然后在“设置 › 助手”中检查其地址。</translation>
    </message>
</context>
<context>
    <name>ModelProbe</name>
    <message>
        <location filename="../editor/writing/ModelProbe.cpp" line="29"/>
        <source>Language model</source>
        <translation>语言模型</translation>
    </message>
    <message>
        <location filename="../editor/writing/ModelProbe.cpp" line="30"/>
        <source>on this computer</source>
        <translation>在此电脑上</translation>
    </message>
    <message>
        <location filename="../editor/writing/ModelProbe.cpp" line="31"/>
        <source>on %1</source>
        <translation>在 %1 上</translation>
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
        <translation>未安装网络库</translation>
    </message>
</context>
<context>
    <name>NiloAlwaysRule</name>
    <message>
        <location filename="../studio/assistant/NiloAlwaysRule.cpp" line="69"/>
        <source>%1 after recording</source>
        <translation>录制后%1</translation>
    </message>
</context>
<context>
    <name>NiloCardPreviews</name>
    <message>
        <location filename="../studio/assistant/NiloCardPreviews.cpp" line="113"/>
        <source>New title card · adds %1 s before the video</source>
        <translation>新标题卡 · 在视频前增加 %1 秒</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloCardPreviews.cpp" line="114"/>
        <source>New end card · adds %1 s after the video</source>
        <translation>新结尾卡 · 在视频后增加 %1 秒</translation>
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
        <translation>截图 %1</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/organize/OrganizeNames.cpp" line="13"/>
        <source>Recording %1</source>
        <translation>录像 %1</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/organize/OrganizeNames.cpp" line="15"/>
        <source>Shot %1 at %2</source>
        <extracomment>A screen shot&apos;s name: its date, then its time</extracomment>
        <translation>截图 %1 %2</translation>
    </message>
</context>
<context>
    <name>OverlayDrag</name>
    <message>
        <location filename="../studio/stage/OverlayDrag.cpp" line="46"/>
        <source>Detached from the click. It now stays where you put it.</source>
        <translation>已与点击分离。现在它会停留在你放置的位置。</translation>
    </message>
    <message>
        <location filename="../studio/stage/OverlayDrag.cpp" line="112"/>
        <source>Resize overlay</source>
        <translation>调整叠加层大小</translation>
    </message>
    <message>
        <location filename="../studio/stage/OverlayDrag.cpp" line="151"/>
        <location filename="../studio/stage/OverlayDrag.cpp" line="236"/>
        <source>Move overlay</source>
        <translation>移动叠加层</translation>
    </message>
    <message>
        <location filename="../studio/stage/OverlayDrag.cpp" line="195"/>
        <source>Move arrow</source>
        <translation>移动箭头</translation>
    </message>
    <message>
        <location filename="../studio/stage/OverlayDrag.cpp" line="214"/>
        <source>Turn prop</source>
        <translation>旋转道具</translation>
    </message>
</context>
<context>
    <name>OverlayEditing</name>
    <message>
        <location filename="../editor/editing/OverlayEditing.cpp" line="143"/>
        <source>Nudge overlay</source>
        <translation>微调叠加层</translation>
    </message>
</context>
<context>
    <name>PictureFileDialog</name>
    <message>
        <location filename="../studio/sheets/PictureFileDialog.cpp" line="22"/>
        <source>Pictures (%1)</source>
        <translation>图片 (%1)</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PictureFileDialog.cpp" line="24"/>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>PipeWireStream</name>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="57"/>
        <source>The screen stream from the desktop ended.</source>
        <translation>来自桌面的屏幕流已结束。</translation>
    </message>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="124"/>
        <source>PipeWire refused the screen stream: %1</source>
        <translation>PipeWire 拒绝了屏幕流：%1</translation>
    </message>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="130"/>
        <source>The screen stream failed: %1</source>
        <translation>屏幕流出错：%1</translation>
    </message>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="130"/>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="142"/>
        <source>The desktop offered the screen in a picture format Vistrel can&apos;t read.</source>
        <translation>桌面提供的屏幕图像格式 Vistrel 无法读取。</translation>
    </message>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="148"/>
        <source>The desktop offered the screen in a graphics memory layout Vistrel can&apos;t read.</source>
        <translation>桌面提供的屏幕显存布局 Vistrel 无法读取。</translation>
    </message>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="277"/>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="281"/>
        <source>PipeWire could not be started for the screen stream.</source>
        <translation>无法为屏幕流启动 PipeWire。</translation>
    </message>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="293"/>
        <source>PipeWire, which carries the screen on this desktop, doesn&apos;t answer.</source>
        <translation>此桌面上负责传输屏幕画面的 PipeWire 没有响应。</translation>
    </message>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="328"/>
        <source>The screen stream could not be connected: %1</source>
        <translation>无法连接屏幕流：%1</translation>
    </message>
</context>
<context>
    <name>Preflight</name>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="112"/>
        <source>✕ FIX</source>
        <translation>✕ 修复</translation>
    </message>
</context>
<context>
    <name>PrivateTempFolder</name>
    <message>
        <location filename="../shotlibrary/PrivateTempFolder.cpp" line="31"/>
        <source>“%1” isn&apos;t a private folder of this user.</source>
        <translation>“%1”不是此用户的私有文件夹。</translation>
    </message>
</context>
<context>
    <name>ProjectEdits</name>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="56"/>
        <source>Vary zoom angles</source>
        <translation>变换缩放角度</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="56"/>
        <source>Same angle for every zoom</source>
        <translation>所有缩放使用相同角度</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="75"/>
        <source>Pause zooms</source>
        <translation>暂停缩放</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="75"/>
        <source>Resume zooms</source>
        <translation>恢复缩放</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="95"/>
        <source>Caption language</source>
        <translation>字幕语言</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="103"/>
        <source>Translate captions</source>
        <translation>翻译字幕</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="114"/>
        <source>Add chapter</source>
        <translation>添加章节</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="123"/>
        <source>New scene</source>
        <translation>新场景</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="144"/>
        <source>Trim start</source>
        <translation>修剪开头</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="149"/>
        <source>Trim end</source>
        <translation>修剪结尾</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="154"/>
        <source>Reset trim</source>
        <translation>重置修剪</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="177"/>
        <location filename="../editor/editing/ProjectEdits.cpp" line="200"/>
        <source>Edit transcript</source>
        <translation>编辑文字稿</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="178"/>
        <source>Restore cut</source>
        <translation>恢复剪掉的部分</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="195"/>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="208"/>
        <source>Delete range</source>
        <translation>删除范围</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="219"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="253"/>
        <source>Auto zooms weren&apos;t regenerated: this project&apos;s input log (%1) is missing or damaged, so your existing zooms were kept.</source>
        <translation>未重新生成自动缩放：此项目的输入日志（%1）缺失或已损坏，因此保留了现有缩放。</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="258"/>
        <source>Regenerate zooms</source>
        <translation>重新生成缩放</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="264"/>
        <source>Transcribe first to find filler words.</source>
        <translation>请先转写以查找语气词。</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="269"/>
        <source>Remove fillers</source>
        <translation>移除语气词</translation>
    </message>
    <message numerus="yes">
        <location filename="../editor/editing/ProjectEdits.cpp" line="283"/>
        <source>%n filler words removed</source>
        <translation>
            <numerusform>已移除 %n 个语气词</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="284"/>
        <source>No filler words found.</source>
        <translation>未找到语气词。</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="290"/>
        <source>Apply preset “%1”</source>
        <translation>应用预设“%1”</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="307"/>
        <source>Join transition</source>
        <translation>合并转场</translation>
    </message>
</context>
<context>
    <name>PropEditing</name>
    <message>
        <location filename="../editor/editing/PropEditing.cpp" line="131"/>
        <source>click</source>
        <translation>点击</translation>
    </message>
    <message>
        <location filename="../editor/editing/PropEditing.cpp" line="158"/>
        <source>Add %1</source>
        <translation>添加%1</translation>
    </message>
    <message>
        <location filename="../editor/editing/PropEditing.cpp" line="168"/>
        <source>Detach from click</source>
        <translation>与点击分离</translation>
    </message>
    <message>
        <location filename="../editor/editing/PropEditing.cpp" line="180"/>
        <source>Attach to click</source>
        <translation>附加到点击</translation>
    </message>
    <message>
        <location filename="../editor/editing/PropEditing.cpp" line="199"/>
        <source>Duplicate prop</source>
        <translation>复制道具</translation>
    </message>
    <message>
        <location filename="../editor/editing/PropEditing.cpp" line="205"/>
        <source>Delete prop</source>
        <translation>删除道具</translation>
    </message>
    <message>
        <location filename="../editor/editing/PropEditing.cpp" line="220"/>
        <source>Number my clicks</source>
        <translation>为点击编号</translation>
    </message>
    <message>
        <location filename="../editor/editing/PropEditing.cpp" line="226"/>
        <source>Ring every click</source>
        <translation>为每次点击加圆环</translation>
    </message>
</context>
<context>
    <name>PropNames</name>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="18"/>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="19"/>
        <source>Curved arrow</source>
        <translation>弧形箭头</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="20"/>
        <source>Hand</source>
        <translation>手形</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="21"/>
        <source>Pulse ring</source>
        <translation>脉冲环</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="22"/>
        <source>Click ripple</source>
        <translation>点击波纹</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="23"/>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="100"/>
        <source>Click here</source>
        <translation>点击这里</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="24"/>
        <source>Two-way arrow</source>
        <translation>双向箭头</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="25"/>
        <source>Finger tap</source>
        <translation>手指轻点</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="26"/>
        <source>Laser dot</source>
        <translation>激光点</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="27"/>
        <source>Cursor halo</source>
        <translation>光标光晕</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="28"/>
        <source>New badge</source>
        <translation>新标记</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="29"/>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="102"/>
        <source>Look here</source>
        <translation>看这里</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="30"/>
        <source>Box</source>
        <translation>方框</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="31"/>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="32"/>
        <source>Marker</source>
        <translation>记号笔</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="33"/>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="34"/>
        <source>Spotlight</source>
        <translation>聚光灯</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="35"/>
        <source>Magnifier</source>
        <translation>放大镜</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="36"/>
        <source>Focus corners</source>
        <translation>聚焦角标</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="37"/>
        <source>Dashed box</source>
        <translation>虚线框</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="38"/>
        <source>Glow outline</source>
        <translation>发光轮廓</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="39"/>
        <source>Cross out</source>
        <translation>划掉</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="40"/>
        <source>Squiggle</source>
        <translation>波浪线</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="41"/>
        <source>Soft highlight</source>
        <translation>柔和高亮</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="42"/>
        <source>Bracket</source>
        <translation>括号</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="43"/>
        <source>Speech bubble</source>
        <translation>对话气泡</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="44"/>
        <source>Tooltip</source>
        <translation>工具提示</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="45"/>
        <source>Step badge</source>
        <translation>步骤标记</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="46"/>
        <source>Key caps</source>
        <translation>按键帽</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="47"/>
        <source>Name tag</source>
        <translation>名牌</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="48"/>
        <source>Sticky note</source>
        <translation>便签</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="49"/>
        <source>Info banner</source>
        <translation>信息横幅</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="50"/>
        <source>Warning banner</source>
        <translation>警告横幅</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="51"/>
        <source>Step tracker</source>
        <translation>步骤进度</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="52"/>
        <source>Checklist</source>
        <translation>清单</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="53"/>
        <source>Quote card</source>
        <translation>引用卡片</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="54"/>
        <source>Countdown</source>
        <translation>倒计时</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="55"/>
        <source>Check</source>
        <translation>对勾</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="56"/>
        <source>Cross</source>
        <translation>叉号</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="57"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="58"/>
        <source>Thumbs up</source>
        <translation>点赞</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="59"/>
        <source>Party</source>
        <translation>派对</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="60"/>
        <source>Idea</source>
        <translation>灵感</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="61"/>
        <source>Confetti</source>
        <translation>彩纸屑</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="62"/>
        <source>Sparkle</source>
        <translation>闪光</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="63"/>
        <source>Heart</source>
        <translation>爱心</translation>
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
        <translation>时钟</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="69"/>
        <source>Thinking</source>
        <translation>思考</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="70"/>
        <source>Wave</source>
        <translation>挥手</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="71"/>
        <source>Lock</source>
        <translation>锁</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="72"/>
        <source>Pop title</source>
        <translation>弹出标题</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="73"/>
        <source>Typewriter</source>
        <translation>打字机</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="74"/>
        <source>Chapter card</source>
        <translation>章节卡</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="75"/>
        <source>Kinetic word</source>
        <translation>动感文字</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="76"/>
        <source>Subtitle bar</source>
        <translation>字幕条</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="77"/>
        <source>Highlight word</source>
        <translation>高亮词</translation>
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
        <translation>遮挡条</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="81"/>
        <source>Line</source>
        <translation>线条</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="82"/>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="83"/>
        <source>Pill</source>
        <translation>胶囊</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="84"/>
        <source>Dot</source>
        <translation>圆点</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="85"/>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="86"/>
        <source>Dotted connector</source>
        <translation>虚线连接线</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="87"/>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="117"/>
        <source>Subscribe</source>
        <translation>订阅</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="88"/>
        <source>Follow</source>
        <translation>关注</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="89"/>
        <source>Like burst</source>
        <translation>点赞爆发</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="90"/>
        <source>Comment</source>
        <translation>评论</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="91"/>
        <source>Progress bar</source>
        <translation>进度条</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="92"/>
        <source>Poll</source>
        <translation>投票</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="93"/>
        <source>QR code</source>
        <translation>二维码</translation>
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
        <translation>然后点按“创建”</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="105"/>
        <source>Maya · Product lead</source>
        <translation>Maya · 产品负责人</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="106"/>
        <source>Tip: name it before you create</source>
        <translation>提示：先命名再创建</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="107"/>
        <source>Names can be changed later</source>
        <translation>名称之后可以更改</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="108"/>
        <source>Don’t close this window</source>
        <translation>请勿关闭此窗口</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="109"/>
        <source>Open Planner
Name the project
Press Create</source>
        <translation>打开 Planner
为项目命名
点按“创建”</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="110"/>
        <source>This saved us a week of editing.
— Early tester</source>
        <translation>这帮我们省下了一周的剪辑时间。
— 早期测试者</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="111"/>
        <source>Ship it in *2 clicks*</source>
        <translation>只需 *2 次点击* 即可发布</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="112"/>
        <source>Q4 product launch</source>
        <translation>第四季度产品发布</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="113"/>
        <source>Chapter 2
Create the project</source>
        <translation>第 2 章
创建项目</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="114"/>
        <source>FAST</source>
        <translation>快</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="115"/>
        <source>Then click *Create*, and you’re done.</source>
        <translation>然后点击 *创建* 就完成了。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="116"/>
        <source>Just *two clicks*</source>
        <translation>只需 *两次点击*</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="118"/>
        <source>@maya · Follow</source>
        <translation>@maya · 关注</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="119"/>
        <source>Maya
Where is the export button?</source>
        <translation>Maya
导出按钮在哪里？</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="120"/>
        <source>Which plan?
Starter 35%
Team 65%</source>
        <translation>哪个方案？
入门版 35%
团队版 65%</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="136"/>
        <source>Pointers</source>
        <translation>指针</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="137"/>
        <source>Highlighters</source>
        <translation>高亮</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="138"/>
        <source>Callouts</source>
        <translation>标注</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="139"/>
        <source>Stickers</source>
        <translation>贴纸</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="140"/>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="141"/>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="142"/>
        <source>Shapes</source>
        <translation>形状</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="143"/>
        <source>Social &amp; progress</source>
        <translation>社交与进度</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="150"/>
        <source>Pop</source>
        <translation>弹出</translation>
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
        <translation>描绘</translation>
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
        <translation>缩小</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="169"/>
        <source>Still</source>
        <translation>静止</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="170"/>
        <source>Pulse</source>
        <translation>脉冲</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="171"/>
        <source>Wiggle</source>
        <translation>摇摆</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="172"/>
        <source>Bounce</source>
        <translation>弹跳</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="173"/>
        <source>Glow</source>
        <translation>发光</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="191"/>
        <source>%1 “%2”</source>
        <translation>%1“%2”</translation>
    </message>
</context>
<context>
    <name>PulseConnection</name>
    <message>
        <location filename="../platform/linux/pulse/PulseConnection.cpp" line="24"/>
        <location filename="../platform/linux/pulse/PulseConnection.cpp" line="58"/>
        <source>The sound server couldn&apos;t be reached.</source>
        <translation>无法连接声音服务器。</translation>
    </message>
</context>
<context>
    <name>PulseMicrophones</name>
    <message>
        <location filename="../platform/linux/pulse/PulseMicrophones.cpp" line="48"/>
        <source>%1 (the sound this computer plays)</source>
        <translation>%1（这台电脑播放的声音）</translation>
    </message>
</context>
<context>
    <name>vistrel::ScreenCapture</name>
    <message>
        <location filename="../capture/ScreenCapture.cpp" line="134"/>
        <source>The system sound was lost during the recording.</source>
        <translation>录制过程中系统声音中断了。</translation>
    </message>
    <message>
        <location filename="../capture/ScreenCapture.cpp" line="136"/>
        <source>The system sound stopped during the recording: %1.</source>
        <translation>录制过程中系统声音停止了：%1。</translation>
    </message>
    <message>
        <location filename="../capture/ScreenCapture.cpp" line="137"/>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../recording/scripts/ScriptRunError.cpp" line="10"/>
        <source>Couldn&apos;t find “%1” on screen. Check the label, or add a wait before this step.</source>
        <translation>在屏幕上找不到“%1”。请检查标签，或在此步骤前添加等待。</translation>
    </message>
    <message>
        <location filename="../recording/scripts/ScriptRunError.cpp" line="13"/>
        <source>Scripted recordings need Accessibility access. Switch on the desktop&apos;s accessibility support (Settings › Accessibility), then run the script again.</source>
        <translation>脚本录制需要辅助功能权限。请开启桌面的辅助功能支持（设置 › 辅助功能），然后再次运行脚本。</translation>
    </message>
    <message>
        <location filename="../recording/scripts/ScriptRunError.cpp" line="17"/>
        <source>A recording is already in progress.</source>
        <translation>已有录制正在进行。</translation>
    </message>
    <message>
        <location filename="../recording/scripts/ScriptRunError.cpp" line="20"/>
        <source>The recording didn&apos;t start: %1</source>
        <translation>录制未开始：%1</translation>
    </message>
    <message>
        <location filename="../recording/scripts/ScriptRunError.cpp" line="21"/>
        <source>The recording didn&apos;t start. Check that Vistrel may capture the screen in Settings › Permissions.</source>
        <translation>录制未开始。请在设置 › 权限中确认 Vistrel 可以录制屏幕。</translation>
    </message>
    <message>
        <location filename="../recording/scripts/ScriptRunError.cpp" line="24"/>
        <source>The script was stopped.</source>
        <translation>脚本已停止。</translation>
    </message>
    <message>
        <location filename="../recording/scripts/ScriptRunError.cpp" line="26"/>
        <source>Scripts don&apos;t start programs or launchers: “%1” wasn&apos;t opened.</source>
        <translation>脚本不会启动程序或启动器：未打开“%1”。</translation>
    </message>
    <message>
        <location filename="../recording/scripts/ScriptRunner.cpp" line="173"/>
        <source>Script “%1” stopped: %2</source>
        <translation>脚本“%1”已停止：%2</translation>
    </message>
    <message>
        <location filename="../shell/AlertConsentPrompt.cpp" line="18"/>
        <source>Allow this request?</source>
        <translation>允许此请求吗？</translation>
    </message>
    <message>
        <location filename="../shell/AlertConsentPrompt.cpp" line="23"/>
        <source>Don&apos;t Allow</source>
        <translation>不允许</translation>
    </message>
    <message>
        <location filename="../shell/ScreenAreaSelector.cpp" line="20"/>
        <source>The screen could not be captured.</source>
        <translation>无法捕获屏幕。</translation>
    </message>
    <message>
        <location filename="../shell/ScriptFileReader.cpp" line="18"/>
        <source>The script “%1” couldn&apos;t be read.</source>
        <translation>无法读取脚本“%1”。</translation>
    </message>
    <message>
        <location filename="../shell/ScriptFileReader.cpp" line="33"/>
        <source>The script “%1” is not a regular file.</source>
        <translation>脚本“%1”不是常规文件。</translation>
    </message>
    <message>
        <location filename="../shell/ScriptFileReader.cpp" line="37"/>
        <location filename="../shell/ScriptFileReader.cpp" line="51"/>
        <source>The script “%1” is too large to be a recording script.</source>
        <translation>脚本“%1”太大，不像是录制脚本。</translation>
    </message>
    <message>
        <location filename="../shell/ShellApplication.cpp" line="117"/>
        <source>Exports in progress will be cancelled and their partial files removed.</source>
        <translation>正在进行的导出将被取消，并删除已生成的部分文件。</translation>
    </message>
    <message>
        <location filename="../shell/ShellApplication.cpp" line="118"/>
        <source>Keep Exporting</source>
        <translation>继续导出</translation>
    </message>
    <message>
        <location filename="../shell/ShellApplication.cpp" line="119"/>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="88"/>
        <source>Start Recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="90"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="92"/>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="94"/>
        <source>Take Shot</source>
        <translation>截图</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="96"/>
        <source>Run Script</source>
        <translation>运行脚本</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="105"/>
        <source>Another app or a web page wants Vistrel to start recording your screen.</source>
        <translation>另一个应用或网页想让 Vistrel 开始录制你的屏幕。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="108"/>
        <source>It names no window, so nothing would be recorded.</source>
        <translation>它未指定窗口，因此不会录制任何内容。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="109"/>
        <source>It would record the %1 window.</source>
        <translation>它将录制 %1 窗口。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="111"/>
        <source>Your camera would be turned on.</source>
        <translation>你的摄像头将被打开。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="112"/>
        <source>Your microphone would be recorded.</source>
        <translation>你的麦克风将被录音。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="116"/>
        <source>Another app or a web page wants Vistrel to stop the current recording.</source>
        <translation>另一个应用或网页想让 Vistrel 停止当前录制。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="118"/>
        <source>Another app or a web page wants Vistrel to discard the current recording. It can&apos;t be recovered.</source>
        <translation>另一个应用或网页想让 Vistrel 放弃当前录制。放弃后无法恢复。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="123"/>
        <source>Another app or a web page wants Vistrel to take a screenshot of a window you pick.</source>
        <translation>另一个应用或网页想让 Vistrel 截取你选择的窗口。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="125"/>
        <source>Another app or a web page wants Vistrel to take a screenshot of your display.</source>
        <translation>另一个应用或网页想让 Vistrel 截取你的显示器。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="127"/>
        <source>Another app or a web page wants Vistrel to take a scrolling screenshot of an area you pick.</source>
        <translation>另一个应用或网页想让 Vistrel 对你选择的区域进行滚动截图。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="130"/>
        <source>Another app or a web page wants Vistrel to take a screenshot of an area you pick.</source>
        <translation>另一个应用或网页想让 Vistrel 截取你选择的区域。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="138"/>
        <source>Another app or a web page wants Vistrel to run the script “%1”. Vistrel will record your screen and control your mouse and keyboard:</source>
        <translation>另一个应用或网页想让 Vistrel 运行脚本“%1”。Vistrel 将录制你的屏幕并控制你的鼠标和键盘：</translation>
    </message>
    <message numerus="yes">
        <location filename="../shell/UrlRequest.cpp" line="148"/>
        <source>…and %n more steps</source>
        <translation>
            <numerusform>…以及另外 %n 个步骤</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="149"/>
        <source>Only run scripts you trust.</source>
        <translation>请只运行你信任的脚本。</translation>
    </message>
    <message>
        <location filename="../studio/banners/EditorBanners.cpp" line="15"/>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="37"/>
        <source>1 sound buffer</source>
        <translation>1 个音频缓冲区</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="38"/>
        <source>%1 sound buffers</source>
        <translation>%1 个音频缓冲区</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="40"/>
        <source>%1% of frames and %2 were dropped.</source>
        <translation>丢失了 %1% 的帧和%2。</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="42"/>
        <source>%1% of frames were dropped.</source>
        <translation>丢失了 %1% 的帧。</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="44"/>
        <source>%1 %2 dropped.</source>
        <translation>%1%2丢失。</translation>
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
        <translation>请关闭占用资源的程序，或录制更小的区域。</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="51"/>
        <source>Try %1.</source>
        <translation>请尝试 %1。</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="51"/>
        <source> or </source>
        <translation> 或 </translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="52"/>
        <source>Vistrel couldn&apos;t keep up: %1 %2</source>
        <translation>Vistrel 处理不过来：%1 %2</translation>
    </message>
    <message>
        <location filename="../platform/linux/XdgApplicationLauncher.cpp" line="146"/>
        <location filename="../platform/linux/XdgApplicationLauncher.cpp" line="148"/>
        <source>“%1” couldn&apos;t be opened.</source>
        <translation>无法打开“%1”。</translation>
    </message>
</context>
<context>
    <name>Reactions</name>
    <message>
        <location filename="../cloud/CloudRecords.cpp" line="74"/>
        <source>thumbs up</source>
        <comment>Reaction name for a screen reader (👍)</comment>
        <translation>点赞</translation>
    </message>
    <message>
        <location filename="../cloud/CloudRecords.cpp" line="75"/>
        <source>heart</source>
        <comment>Reaction name for a screen reader (❤️)</comment>
        <translation>爱心</translation>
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
        <translation>庆祝</translation>
    </message>
    <message>
        <location filename="../cloud/CloudRecords.cpp" line="78"/>
        <source>wow</source>
        <comment>Reaction name for a screen reader (😮)</comment>
        <translation>惊叹</translation>
    </message>
    <message>
        <location filename="../cloud/CloudRecords.cpp" line="79"/>
        <source>clap</source>
        <comment>Reaction name for a screen reader (👏)</comment>
        <translation>鼓掌</translation>
    </message>
</context>
<context>
    <name>ReactorArt</name>
    <message>
        <location filename="../design/art/ReactorArt.cpp" line="141"/>
        <source>REC</source>
        <translation>录制</translation>
    </message>
    <message>
        <location filename="../design/art/ReactorArt.cpp" line="143"/>
        <source>ARM</source>
        <translation>准备</translation>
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
        <translation>录制控制</translation>
    </message>
</context>
<context>
    <name>RecordingOverlays</name>
    <message>
        <location filename="../recording/overlays/RecordingOverlays.cpp" line="62"/>
        <source>Recording starts in %1</source>
        <translation>%1 秒后开始录制</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingOverlays.cpp" line="78"/>
        <source>Camera preview</source>
        <translation>摄像头预览</translation>
    </message>
</context>
<context>
    <name>RecordingRecovery</name>
    <message numerus="yes">
        <location filename="../capture/RecordingRecovery.cpp" line="123"/>
        <source>Recovered %n recordings after an unexpected quit.</source>
        <translation>
            <numerusform>意外退出后已恢复 %n 段录像。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../capture/RecordingRecovery.cpp" line="126"/>
        <source>%n interrupted recordings couldn&apos;t be recovered. The files were kept in “%1” in your projects folder.</source>
        <translation>
            <numerusform>%n 段中断的录像无法恢复。文件已保留在项目文件夹的“%1”中。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../capture/RecordingRecovery.cpp" line="136"/>
        <source>%n interrupted recordings couldn&apos;t be recovered now: %1 They are kept as they were and tried again at the next launch.</source>
        <translation>
            <numerusform>%n 段中断的录像暂时无法恢复：%1 它们已原样保留，下次启动时会再次尝试。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RelativeDateText</name>
    <message>
        <location filename="../support/RelativeDateText.cpp" line="9"/>
        <source>now</source>
        <translation>刚刚</translation>
    </message>
    <message numerus="yes">
        <location filename="../support/RelativeDateText.cpp" line="10"/>
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n 分钟前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../support/RelativeDateText.cpp" line="12"/>
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n 小时前</numerusform>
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
        <translation>上周</translation>
    </message>
    <message numerus="yes">
        <location filename="../support/RelativeDateText.cpp" line="16"/>
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>%n 周前</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../support/RelativeDateText.cpp" line="18"/>
        <source>last month</source>
        <translation>上个月</translation>
    </message>
    <message numerus="yes">
        <location filename="../support/RelativeDateText.cpp" line="19"/>
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>%n 个月前</numerusform>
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
        <translation>场景轨道，空</translation>
    </message>
    <message>
        <location filename="../studio/timeline/ScenesLane.cpp" line="31"/>
        <source>No scenes yet: chapters become scenes, with your words under each</source>
        <translation>还没有场景：章节会成为场景，每个场景下显示你说的话</translation>
    </message>
    <message>
        <location filename="../studio/timeline/ScenesLane.cpp" line="33"/>
        <source>Write title and scenes</source>
        <translation>撰写标题和场景</translation>
    </message>
    <message>
        <location filename="../studio/timeline/ScenesLane.cpp" line="34"/>
        <source>+ Scene here</source>
        <translation>+ 在此添加场景</translation>
    </message>
    <message>
        <location filename="../studio/timeline/ScenesLane.cpp" line="44"/>
        <source>Scenes track</source>
        <translation>场景轨道</translation>
    </message>
    <message>
        <location filename="../studio/timeline/ScenesLane.cpp" line="112"/>
        <source>Scene </source>
        <translation>场景 </translation>
    </message>
    <message>
        <location filename="../studio/timeline/ScenesLane.cpp" line="115"/>
        <source>Jumps there</source>
        <translation>跳转到此处</translation>
    </message>
    <message>
        <location filename="../studio/timeline/ScenesLane.cpp" line="136"/>
        <source>%1 at %2 · click to jump there</source>
        <translation>%1，位于 %2 · 点击跳转</translation>
    </message>
</context>
<context>
    <name>ScreenCastPortal</name>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="31"/>
        <source>The desktop offers no screen recording portal. Install xdg-desktop-portal with the portal of your desktop (for example xdg-desktop-portal-gnome, -kde or -wlr).</source>
        <translation>桌面未提供屏幕录制门户。请安装 xdg-desktop-portal 及适用于你桌面的门户（例如 xdg-desktop-portal-gnome、-kde 或 -wlr）。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="82"/>
        <source>The desktop&apos;s screen recording portal failed: %1</source>
        <translation>桌面的屏幕录制门户出错：%1</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="91"/>
        <source>The desktop&apos;s screen recording portal didn&apos;t answer.</source>
        <translation>桌面的屏幕录制门户没有响应。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="157"/>
        <source>Recording was cancelled in the desktop&apos;s screen sharing dialog.</source>
        <translation>已在桌面的屏幕共享对话框中取消录制。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="162"/>
        <source>The desktop didn&apos;t allow recording the screen.</source>
        <translation>桌面不允许录制屏幕。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="184"/>
        <source>This desktop&apos;s screen recording portal can&apos;t record single windows. Record the display or an area instead.</source>
        <translation>此桌面的屏幕录制门户无法录制单个窗口。请改为录制显示器或区域。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="186"/>
        <source>This desktop&apos;s screen recording portal can&apos;t record displays.</source>
        <translation>此桌面的屏幕录制门户无法录制显示器。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="193"/>
        <source>The desktop&apos;s screen recording portal gave no session.</source>
        <translation>桌面的屏幕录制门户未提供会话。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="214"/>
        <source>The desktop&apos;s screen recording portal gave no stream.</source>
        <translation>桌面的屏幕录制门户未提供视频流。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="230"/>
        <source>The desktop&apos;s screen recording portal gave no PipeWire connection.</source>
        <translation>桌面的屏幕录制门户未提供 PipeWire 连接。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="159"/>
        <source>The desktop&apos;s screen sharing failed, so nothing was recorded. The desktop portal&apos;s log says why (“journalctl --user -u xdg-desktop-portal” and the unit of your desktop&apos;s own portal, such as xdg-desktop-portal-wlr); try again, or sign in to an X11 session.</source>
        <translation>桌面的屏幕共享失败，因此没有录下任何内容。桌面门户的日志中记录了原因（“journalctl --user -u xdg-desktop-portal”以及你的桌面自己的门户的单元，例如 xdg-desktop-portal-wlr）；请重试，或登录 X11 会话。</translation>
    </message>
</context>
<context>
    <name>ScrollStitcher</name>
    <message>
        <location filename="../../Render/vision/ScrollStitcher.cpp" line="25"/>
        <source>There&apos;s nothing to line up in this part of the page.</source>
        <translation>页面的这一部分没有可对齐的内容。</translation>
    </message>
    <message>
        <location filename="../../Render/vision/ScrollStitcher.cpp" line="30"/>
        <source>This frame didn&apos;t line up with the last one.</source>
        <translation>这一帧与上一帧无法对齐。</translation>
    </message>
</context>
<context>
    <name>ShareFailure</name>
    <message>
        <location filename="../../VistrelCore/sharing/ShareFailure.cpp" line="14"/>
        <source>Upload failed (HTTP %1). </source>
        <translation>上传失败（HTTP %1）。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/sharing/ShareFailure.cpp" line="17"/>
        <source>Set up a storage bucket in Settings › Storage first.</source>
        <translation>请先在“设置 › 存储”中设置存储桶。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/sharing/ShareFailure.cpp" line="19"/>
        <source>The storage endpoint URL isn&apos;t valid.</source>
        <translation>存储端点 URL 无效。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/sharing/ShareFailure.cpp" line="21"/>
        <source>The storage endpoint must start with https:// (plain http only reaches this computer).</source>
        <translation>存储端点必须以 https:// 开头（普通 http 只能连接此电脑）。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/sharing/ShareFailure.cpp" line="24"/>
        <source>Couldn&apos;t reach your storage. Check your internet connection and try again.</source>
        <translation>无法连接到你的存储。请检查网络连接后重试。</translation>
    </message>
</context>
<context>
    <name>ShotEditor</name>
    <message>
        <location filename="../shoteditor/ShotEditorServices.cpp" line="47"/>
        <source>%1 picture (*.%2)</source>
        <translation>%1 图片 (*.%2)</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorServices.cpp" line="49"/>
        <source>Export shot</source>
        <translation>导出截图</translation>
    </message>
</context>
<context>
    <name>ShotError</name>
    <message>
        <location filename="../shots/ShotError.cpp" line="5"/>
        <source>That display isn&apos;t available any more.</source>
        <translation>该显示器已不可用。</translation>
    </message>
    <message>
        <location filename="../shots/ShotError.cpp" line="7"/>
        <source>That window closed before the shot was taken.</source>
        <translation>截图前该窗口已关闭。</translation>
    </message>
    <message>
        <location filename="../shots/ShotError.cpp" line="10"/>
        <source>The shot couldn&apos;t be taken: %1</source>
        <translation>无法截图：%1</translation>
    </message>
</context>
<context>
    <name>ShotFinisher</name>
    <message>
        <location filename="../shots/ShotFinisher.cpp" line="28"/>
        <source>The shot couldn&apos;t be encoded: the picture is empty.</source>
        <translation>无法编码截图：图片为空。</translation>
    </message>
    <message>
        <location filename="../shots/ShotFinisher.cpp" line="39"/>
        <source>The shot was copied but couldn&apos;t be saved: %1</source>
        <translation>截图已复制，但无法保存：%1</translation>
    </message>
    <message>
        <location filename="../shots/ShotFinisher.cpp" line="40"/>
        <source>The shot couldn&apos;t be saved: %1</source>
        <translation>无法保存截图：%1</translation>
    </message>
</context>
<context>
    <name>ShotSettings</name>
    <message>
        <location filename="../shots/ShotSettings.cpp" line="89"/>
        <source>Off</source>
        <translation>关</translation>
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
        <translation>窗口</translation>
    </message>
</context>
<context>
    <name>ShotVideo</name>
    <message>
        <location filename="../../Render/shotimaging/ShotVideo.cpp" line="36"/>
        <location filename="../../Render/shotimaging/ShotVideo.cpp" line="37"/>
        <source>Shot video</source>
        <translation>截图视频</translation>
    </message>
    <message>
        <location filename="../../Render/shotimaging/ShotVideo.cpp" line="71"/>
        <source>append failed</source>
        <translation>追加失败</translation>
    </message>
    <message>
        <location filename="../../Render/shotimaging/ShotVideo.cpp" line="95"/>
        <source>Couldn&apos;t write the video: %1</source>
        <translation>无法写入视频：%1</translation>
    </message>
    <message>
        <location filename="../../Render/shotimaging/ShotVideo.cpp" line="99"/>
        <source>Couldn&apos;t draw the shot.</source>
        <translation>无法绘制截图。</translation>
    </message>
    <message>
        <location filename="../../Render/shotimaging/ShotVideo.cpp" line="155"/>
        <source>Shot</source>
        <translation>截图</translation>
    </message>
</context>
<context>
    <name>StageAccessibility</name>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="50"/>
        <source>Play or pause</source>
        <translation>播放或暂停</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="51"/>
        <source>Edit the frame</source>
        <translation>编辑画框</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="52"/>
        <source>Edit the cursor</source>
        <translation>编辑光标</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="53"/>
        <source>Edit the camera</source>
        <translation>编辑摄像头</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="54"/>
        <source>Edit the captions</source>
        <translation>编辑字幕</translation>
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
        <translation>向左移动</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="70"/>
        <source>Move right</source>
        <translation>向右移动</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="71"/>
        <source>Move up</source>
        <translation>向上移动</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="72"/>
        <source>Move down</source>
        <translation>向下移动</translation>
    </message>
</context>
<context>
    <name>StreamInputSource</name>
    <message>
        <location filename="../platform/linux/portal/StreamInputSource.cpp" line="49"/>
        <source>Clicks and keys aren&apos;t recorded on this desktop: Wayland shows them only to the window in front. Add your account to the “input” group (sudo usermod -aG input $USER, then log out and back in) to allow it.</source>
        <translation>此桌面不会录制点击和按键：Wayland 只把它们交给最前面的窗口。如需允许，请将你的账户加入“input”组（运行 sudo usermod -aG input $USER，然后注销并重新登录）。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/StreamInputSource.cpp" line="62"/>
        <source>Clicks and keys aren&apos;t recorded in this session: Wayland shows them only to the window in front, and this session has no input devices Vistrel could read instead, as in a remote or virtual session.</source>
        <translation>此会话不会录制点击和按键：Wayland 只把它们交给最前面的窗口，而此会话中也没有可供 Vistrel 改为读取的输入设备（远程或虚拟会话常会如此）。</translation>
    </message>
</context>
<context>
    <name>StudioSheet</name>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="21"/>
        <source>Export video</source>
        <translation>导出视频</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="23"/>
        <source>Export all versions</source>
        <translation>导出所有版本</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="25"/>
        <source>Export as GIF</source>
        <translation>导出为 GIF</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="27"/>
        <source>Caption files</source>
        <translation>字幕文件</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="29"/>
        <source>Share link</source>
        <translation>分享链接</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="31"/>
        <source>Guide</source>
        <translation>指南</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="33"/>
        <source>Privacy scan</source>
        <translation>隐私扫描</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="35"/>
        <source>Short clips</source>
        <translation>短片段</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="37"/>
        <source>Voiceover script</source>
        <translation>配音脚本</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="39"/>
        <source>Keyboard shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="41"/>
        <source>Editor tour</source>
        <translation>编辑器导览</translation>
    </message>
</context>
<context>
    <name>StudioTool</name>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="17"/>
        <source>Frame</source>
        <translation>画框</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="18"/>
        <source>Frame: background, padding, corners, shadow and crop</source>
        <translation>画框：背景、内边距、圆角、阴影和裁剪</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="19"/>
        <source>Cursor</source>
        <translation>光标</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="20"/>
        <source>Cursor: size, smoothing, clicks and motion blur</source>
        <translation>光标：大小、平滑、点击和动态模糊</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="21"/>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="22"/>
        <source>Keys: show the shortcuts you press</source>
        <translation>按键：显示你按下的快捷键</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="23"/>
        <source>Brand</source>
        <translation>品牌</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="24"/>
        <source>Brand: brand kit, title, chapter and end cards, logo and colours</source>
        <translation>品牌：品牌套件、标题卡、章节卡、结尾卡、徽标和颜色</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="25"/>
        <source>Cut</source>
        <translation>剪辑</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="26"/>
        <source>Cut: trim, pauses, fillers, removed parts and speed</source>
        <translation>剪辑：修剪、停顿、语气词、已移除部分和速度</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="27"/>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="28"/>
        <source>Zoom: auto-zoom settings and every zoom</source>
        <translation>缩放：自动缩放设置和每个缩放</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="29"/>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="30"/>
        <source>Layout: screen and camera arrangements over time</source>
        <translation>布局：随时间变化的屏幕和摄像头排列</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="31"/>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="32"/>
        <source>Camera: shape, size, position and background</source>
        <translation>摄像头：形状、大小、位置和背景</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="33"/>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="34"/>
        <source>Audio: volumes, voice clean-up, music and AI voiceover</source>
        <translation>音频：音量、人声净化、音乐和 AI 配音</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="35"/>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="36"/>
        <source>Captions: transcribe, style and translate</source>
        <translation>字幕：转写、样式和翻译</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="37"/>
        <source>Guide</source>
        <translation>指南</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="38"/>
        <source>Guide: a step-by-step article from your clicks</source>
        <translation>指南：根据你的点击生成分步文章</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="39"/>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="40"/>
        <source>Privacy scan: find and blur emails, keys, card numbers and other sensitive text</source>
        <translation>隐私扫描：查找并模糊电子邮件、密钥、卡号和其他敏感文字</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="42"/>
        <source>Clips</source>
        <translation>片段</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="43"/>
        <source>Short clips: turn the best moments into vertical clips for Reels, Shorts and TikTok</source>
        <translation>短片段：将精彩瞬间制作成适用于 Reels、Shorts 和 TikTok 的竖屏片段</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="46"/>
        <source>Overlays</source>
        <translation>叠加层</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="47"/>
        <source>Overlays: text, arrows, boxes, spotlights and blurs</source>
        <translation>叠加层：文字、箭头、方框、聚光灯和模糊</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="48"/>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="49"/>
        <source>Project: presets, name, title, chapters and details</source>
        <translation>项目：预设、名称、标题、章节和详细信息</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="80"/>
        <source>Look</source>
        <translation>外观</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="82"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="84"/>
        <source>Media</source>
        <translation>媒体</translation>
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
        <translation>脚本“%1”正在运行</translation>
    </message>
</context>
<context>
    <name>TimelineEditing</name>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="46"/>
        <source>This recording has no narration to find pauses in.</source>
        <translation>此录像没有可查找停顿的旁白。</translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="59"/>
        <source>No pauses over %1 s left.</source>
        <translation>已没有超过 %1 秒的停顿。</translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="61"/>
        <source>No pauses over %1 s left. Skipped %2 where you were clicking or typing.</source>
        <translation>已没有超过 %1 秒的停顿。跳过了你正在点击或输入的 %2。</translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="98"/>
        <source>Remove pauses</source>
        <translation>移除停顿</translation>
    </message>
    <message numerus="yes">
        <location filename="../editor/editing/TimelineEditing.cpp" line="105"/>
        <source>%n pauses removed</source>
        <translation>
            <numerusform>已移除 %n 处停顿</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="106"/>
        <source>%1 saved</source>
        <translation>节省了 %1</translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="119"/>
        <source>Move the playhead into the video to split it.</source>
        <translation>请将播放头移到视频内以进行拆分。</translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="126"/>
        <source>Split</source>
        <translation>拆分</translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="169"/>
        <source>Select a clip or range on the timeline first.</source>
        <translation>请先在时间轴上选择一个片段或范围。</translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="175"/>
        <source>Change speed</source>
        <translation>更改速度</translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="184"/>
        <source>Delete all zooms</source>
        <translation>删除所有缩放</translation>
    </message>
</context>
<context>
    <name>TimelineRuler</name>
    <message>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="46"/>
        <source>Playhead</source>
        <translation>播放头</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="47"/>
        <source>Drag to move the playhead</source>
        <translation>拖动以移动播放头</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="121"/>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="127"/>
        <source>Forward 5 seconds</source>
        <translation>前进 5 秒</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="121"/>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="128"/>
        <source>Back 5 seconds</source>
        <translation>后退 5 秒</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="121"/>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="129"/>
        <source>Go to start</source>
        <translation>转到开头</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="121"/>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="130"/>
        <source>Go to end</source>
        <translation>转到结尾</translation>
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
        <translation>无法保存设置：设置文件无法写入。</translation>
    </message>
</context>
<context>
    <name>TitleJob</name>
    <message>
        <location filename="../editor/jobs/TitleJob.cpp" line="10"/>
        <source>Writing title and chapters…</source>
        <translation>正在撰写标题和章节…</translation>
    </message>
    <message>
        <location filename="../editor/jobs/TitleJob.cpp" line="21"/>
        <source>Generate title</source>
        <translation>生成标题</translation>
    </message>
</context>
<context>
    <name>Transcriber</name>
    <message>
        <location filename="../../Render/platform/Transcriber.cpp" line="23"/>
        <source>Speech recognition isn&apos;t installed on this computer.</source>
        <translation>此电脑未安装语音识别。</translation>
    </message>
    <message>
        <location filename="../../Render/platform/Transcriber.cpp" line="27"/>
        <source>Transcription stopped responding. Try again, or restart this computer if it keeps happening.</source>
        <translation>转写停止响应。请重试；如果反复出现，请重启电脑。</translation>
    </message>
    <message>
        <location filename="../../Render/platform/Transcriber.cpp" line="32"/>
        <source>This recording has no narration to transcribe.</source>
        <translation>此录像没有可转写的旁白。</translation>
    </message>
</context>
<context>
    <name>TranscriptEditing</name>
    <message>
        <location filename="../editor/editing/TranscriptEditing.cpp" line="31"/>
        <source>Transcribe first to find silences.</source>
        <translation>请先转写以查找静音。</translation>
    </message>
    <message>
        <location filename="../editor/editing/TranscriptEditing.cpp" line="40"/>
        <source>Remove silences</source>
        <translation>移除静音</translation>
    </message>
    <message numerus="yes">
        <location filename="../editor/editing/TranscriptEditing.cpp" line="46"/>
        <source>%n pauses shortened</source>
        <translation>
            <numerusform>已缩短 %n 处停顿</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../editor/editing/TranscriptEditing.cpp" line="47"/>
        <source>%1 saved</source>
        <translation>节省了 %1</translation>
    </message>
</context>
<context>
    <name>TranscriptionJob</name>
    <message>
        <location filename="../editor/jobs/TranscriptionJob.cpp" line="13"/>
        <source>Transcribing on this computer…</source>
        <translation>正在这台电脑上转写…</translation>
    </message>
    <message>
        <location filename="../editor/jobs/TranscriptionJob.cpp" line="41"/>
        <source>Transcribe</source>
        <translation>转写</translation>
    </message>
    <message numerus="yes">
        <location filename="../editor/jobs/TranscriptionJob.cpp" line="47"/>
        <source>Transcribed %n words with %1.</source>
        <translation>
            <numerusform>已用 %1 转写 %n 个词。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../editor/jobs/TranscriptionJob.cpp" line="48"/>
        <source>No speech was found.</source>
        <translation>未检测到语音。</translation>
    </message>
</context>
<context>
    <name>VideoImport</name>
    <message>
        <location filename="../hub/VideoImport.cpp" line="36"/>
        <source>The video&apos;s picture size can&apos;t be read.</source>
        <translation>无法读取视频的画面尺寸。</translation>
    </message>
    <message>
        <location filename="../hub/VideoImport.cpp" line="60"/>
        <source>Imported video</source>
        <translation>导入的视频</translation>
    </message>
</context>
<context>
    <name>VideoLane</name>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="29"/>
        <source>Video track</source>
        <translation>视频轨道</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="30"/>
        <source>Drag to select a range</source>
        <translation>拖动以选择范围</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="31"/>
        <source>Click a clip to select it, drag to select a range, then Delete or change its speed · B splits at the playhead</source>
        <translation>点击片段即可选中，拖动可选择范围，然后删除或更改速度 · 按 B 在播放头处拆分</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="141"/>
        <location filename="../studio/timeline/VideoLane.cpp" line="157"/>
        <source>No audio</source>
        <translation>无音频</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="167"/>
        <source>Speed </source>
        <translation>速度 </translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="175"/>
        <source>Cut at </source>
        <translation>剪辑于 </translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="176"/>
        <source>Cut</source>
        <translation>剪辑</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="183"/>
        <source>No audio in this recording</source>
        <translation>此录像没有音频</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="184"/>
        <source>This recording has no microphone or system audio</source>
        <translation>此录像没有麦克风或系统音频</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="219"/>
        <location filename="../studio/timeline/VideoLane.cpp" line="223"/>
        <source>Split at the playhead</source>
        <translation>在播放头处拆分</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="219"/>
        <location filename="../studio/timeline/VideoLane.cpp" line="224"/>
        <source>Select the clip at the playhead</source>
        <translation>选择播放头处的片段</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="219"/>
        <location filename="../studio/timeline/VideoLane.cpp" line="226"/>
        <source>Delete the selection</source>
        <translation>删除所选内容</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="231"/>
        <source>Clip selected, </source>
        <translation>已选择片段， </translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="231"/>
        <source>Range selected, </source>
        <translation>已选择范围， </translation>
    </message>
</context>
<context>
    <name>VistrelCloud</name>
    <message>
        <location filename="../cloud/CloudError.cpp" line="39"/>
        <source>The server returned an error (HTTP %1).</source>
        <translation>服务器返回错误（HTTP %1）。</translation>
    </message>
</context>
<context>
    <name>VoiceEnhancementJob</name>
    <message>
        <location filename="../editor/jobs/VoiceEnhancementJob.cpp" line="17"/>
        <source>This recording has no microphone track.</source>
        <translation>此录像没有麦克风音轨。</translation>
    </message>
    <message>
        <location filename="../editor/jobs/VoiceEnhancementJob.cpp" line="23"/>
        <source>Levelling your voice…</source>
        <translation>正在均衡你的人声…</translation>
    </message>
    <message>
        <location filename="../editor/jobs/VoiceEnhancementJob.cpp" line="23"/>
        <source>Enhancing voice…</source>
        <translation>正在增强人声…</translation>
    </message>
    <message>
        <location filename="../editor/jobs/VoiceEnhancementJob.cpp" line="32"/>
        <source>The microphone recording is missing from this project.</source>
        <translation>此项目中缺少麦克风录音。</translation>
    </message>
    <message>
        <location filename="../editor/jobs/VoiceEnhancementJob.cpp" line="39"/>
        <source>Enhance voice</source>
        <translation>增强人声</translation>
    </message>
</context>
<context>
    <name>VoiceFollower</name>
    <message>
        <location filename="../teleprompter/VoiceFollower.cpp" line="61"/>
        <source>Speech recognition isn&apos;t installed on this computer, so the Notes can&apos;t follow your voice.</source>
        <translation>此电脑未安装语音识别，备注无法跟随你的声音。</translation>
    </message>
    <message>
        <location filename="../teleprompter/VoiceFollower.cpp" line="73"/>
        <source>No microphone input is available for rehearsing.</source>
        <translation>没有可用于排练的麦克风输入。</translation>
    </message>
    <message>
        <location filename="../teleprompter/VoiceFollower.cpp" line="77"/>
        <location filename="../teleprompter/VoiceFollower.cpp" line="102"/>
        <source>The microphone couldn&apos;t start: %1</source>
        <translation>麦克风无法启动：%1</translation>
    </message>
</context>
<context>
    <name>WebEngineModule</name>
    <message>
        <location filename="../../Render/web/WebEngineModule.cpp" line="52"/>
        <source>the web page engine isn&apos;t installed</source>
        <translation>未安装网页引擎</translation>
    </message>
</context>
<context>
    <name>WebRenderError</name>
    <message numerus="yes">
        <location filename="../../Render/web/WebRenderError.cpp" line="17"/>
        <source>The page didn&apos;t finish loading within %n seconds.</source>
        <translation>
            <numerusform>页面未能在 %n 秒内加载完成。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Render/web/WebRenderError.cpp" line="21"/>
        <source>The page couldn&apos;t be loaded: %1</source>
        <translation>无法加载页面：%1</translation>
    </message>
    <message>
        <location filename="../../Render/web/WebRenderError.cpp" line="23"/>
        <source>The page redirected to %1, which is on your local network or not a web address. Allow local addresses to capture it.</source>
        <translation>页面重定向到了 %1，它位于你的本地网络中，或不是网址。要截取它，请允许本地地址。</translation>
    </message>
    <message>
        <location filename="../../Render/web/WebRenderError.cpp" line="28"/>
        <source>The page couldn&apos;t be drawn: %1</source>
        <translation>无法绘制页面：%1</translation>
    </message>
    <message>
        <location filename="../../Render/web/WebRenderError.cpp" line="30"/>
        <source>Web pages can&apos;t be rendered here: %1</source>
        <translation>此处无法渲染网页：%1</translation>
    </message>
    <message>
        <location filename="../../Render/web/WebRenderError.cpp" line="32"/>
        <source>%1 points to this computer or your local network. Allow local addresses to capture it.</source>
        <translation>%1 指向此电脑或你的本地网络。要截取它，请允许本地地址。</translation>
    </message>
</context>
<context>
    <name>XcbConnection</name>
    <message>
        <location filename="../platform/linux/x11/XcbConnection.cpp" line="15"/>
        <source>The display server can&apos;t be reached.</source>
        <translation>无法连接显示服务器。</translation>
    </message>
    <message>
        <location filename="../platform/linux/x11/XcbConnection.cpp" line="21"/>
        <source>The display server has no screen.</source>
        <translation>显示服务器没有屏幕。</translation>
    </message>
</context>
<context>
    <name>XcbGrabStream</name>
    <message>
        <location filename="../platform/linux/x11/XcbGrabStream.cpp" line="34"/>
        <source>The connection to the display server was lost.</source>
        <translation>与显示服务器的连接已断开。</translation>
    </message>
    <message>
        <location filename="../platform/linux/x11/XcbGrabStream.cpp" line="94"/>
        <source>The display server can&apos;t record single windows (no XComposite).</source>
        <translation>显示服务器无法录制单个窗口（缺少 XComposite）。</translation>
    </message>
</context>
<context>
    <name>XcbImageReader</name>
    <message>
        <location filename="../platform/linux/x11/XcbImageReader.cpp" line="32"/>
        <source>The screen&apos;s pixel format can&apos;t be recorded.</source>
        <translation>无法录制此屏幕的像素格式。</translation>
    </message>
</context>
<context>
    <name>vistrel</name>
    <message>
        <location filename="../studio/assistant/NiloEntry.cpp" line="53"/>
        <source>%1 cut in red</source>
        <translation>红色为剪掉的 %1</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntry.cpp" line="55"/>
        <source>%n zooms in gold</source>
        <translation>金色为 %n 个缩放</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntry.cpp" line="56"/>
        <source>%n zooms removed</source>
        <translation>已移除 %n 个缩放</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntry.cpp" line="57"/>
        <source>%n zooms shortened</source>
        <translation>已缩短 %n 个缩放</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntry.cpp" line="58"/>
        <source>%n zoom angles in gold</source>
        <translation>金色为 %n 个缩放角度</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntry.cpp" line="69"/>
        <source>Nilo: %1</source>
        <translation>Nilo：%1</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="102"/>
        <source> zoom into “</source>
        <translation> 缩放到“</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="102"/>
        <source>” · click to jump to it, drag to move</source>
        <translation>” · 点击跳转，拖动以移动</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="103"/>
        <source> zoom · click to jump to it, drag to move</source>
        <translation> 缩放 · 点击跳转，拖动以移动</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="117"/>
        <source> · drag to move, drag the edges to resize</source>
        <translation> · 拖动以移动，拖动边缘以调整大小</translation>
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
        <translation>模糊 · 拖动以移动，拖动边缘以调整大小</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="141"/>
        <source>Drag to move, drag the edges to resize</source>
        <translation>拖动以移动，拖动边缘以调整大小</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="146"/>
        <source> · attached to a click · drag to retime, drag the edges to lengthen</source>
        <translation> · 已附加到点击 · 拖动以调整时间，拖动边缘以延长</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="147"/>
        <source> · drag to retime, drag the edges to lengthen</source>
        <translation> · 拖动以调整时间，拖动边缘以延长</translation>
    </message>
</context>
<context>
    <name>vistrel::AccountModel</name>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="76"/>
        <source>Owner</source>
        <translation>所有者</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="77"/>
        <source>Admin</source>
        <translation>管理员</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="78"/>
        <source>Member</source>
        <translation>成员</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="153"/>
        <source>Joined.</source>
        <translation>已加入。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="169"/>
        <source>Remove %1?</source>
        <translation>要移除 %1 吗？</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="169"/>
        <source>They lose access to this workspace&apos;s videos.</source>
        <translation>对方将无法访问此工作区的视频。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="170"/>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="184"/>
        <source>Invite sent to %1.</source>
        <translation>已向 %1 发送邀请。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="203"/>
        <location filename="../settings/account/AccountModel.cpp" line="244"/>
        <source>Delete “%1”?</source>
        <translation>要删除“%1”吗？</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="204"/>
        <source>Members lose access. Videos stay with the people who uploaded them, as personal links.</source>
        <translation>成员将失去访问权限。视频仍归上传者所有，作为个人链接保留。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="205"/>
        <location filename="../settings/account/AccountModel.cpp" line="247"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="218"/>
        <source>Leave “%1”?</source>
        <translation>要退出“%1”吗？</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="219"/>
        <source>You lose access to its videos until someone invites you again.</source>
        <translation>在有人再次邀请你之前，你将无法访问其中的视频。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="220"/>
        <source>Leave</source>
        <translation>退出</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="233"/>
        <source>Link copied.</source>
        <translation>链接已复制。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="245"/>
        <source>The link stops working for everyone and the uploaded video is deleted. Your project on this computer is kept.</source>
        <translation>该链接将对所有人失效，已上传的视频也会被删除。此电脑上的项目会保留。</translation>
    </message>
</context>
<context>
    <name>vistrel::AccountSettings</name>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="84"/>
        <source>Vistrel account</source>
        <translation>Vistrel 账户</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="85"/>
        <source>Sign in to create hosted share links (with passwords, expiry and comments) and to work in team workspaces.</source>
        <translation>登录后可创建托管分享链接（支持密码、有效期和评论），并在团队工作区中协作。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="145"/>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="147"/>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="154"/>
        <source>Display name</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="154"/>
        <source>Shown on your comments</source>
        <translation>显示在你的评论上</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="157"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="158"/>
        <source>Save display name</source>
        <translation>保存显示名称</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="167"/>
        <source>Sign out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="179"/>
        <source>Workspaces</source>
        <translation>工作区</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="181"/>
        <source>Workspaces let your team watch, comment on and share each other&apos;s videos, with team-only links.</source>
        <translation>工作区让团队成员可以观看、评论和分享彼此的视频，并使用仅限团队的链接。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="186"/>
        <location filename="../settings/account/AccountSettings.cpp" line="197"/>
        <source>Workspace</source>
        <translation>工作区</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="187"/>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="205"/>
        <source>New workspace</source>
        <translation>新建工作区</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="205"/>
        <source>Design team</source>
        <translation>设计团队</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="206"/>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="207"/>
        <source>Create workspace</source>
        <translation>创建工作区</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="219"/>
        <source>Join with invite code or link</source>
        <translation>使用邀请码或链接加入</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="222"/>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="223"/>
        <source>Join workspace</source>
        <translation>加入工作区</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="239"/>
        <source>%1 — members</source>
        <translation>%1 — 成员</translation>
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
        <translation>管理员</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="262"/>
        <location filename="../settings/account/AccountSettings.cpp" line="280"/>
        <source>Member</source>
        <translation>成员</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="265"/>
        <source>Remove from workspace…</source>
        <translation>从工作区中移除…</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="276"/>
        <source>Invite by email</source>
        <translation>通过电子邮件邀请</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="279"/>
        <source>Role</source>
        <translation>角色</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="285"/>
        <source>Send invite</source>
        <translation>发送邀请</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="298"/>
        <source> — invited as </source>
        <translation> — 邀请身份： </translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="302"/>
        <source>Revoke</source>
        <translation>撤回</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="303"/>
        <source>Revoke the invite for %1</source>
        <translation>撤回对 %1 的邀请</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="312"/>
        <source>Delete workspace…</source>
        <translation>删除工作区…</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="312"/>
        <source>Leave workspace…</source>
        <translation>退出工作区…</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="325"/>
        <source>My links</source>
        <translation>我的链接</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="327"/>
        <source>Links you create from Share › Vistrel link appear here.</source>
        <translation>你通过“分享 › Vistrel 链接”创建的链接会显示在这里。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="335"/>
        <source>Copy link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="336"/>
        <source>Copy link to “%1”</source>
        <translation>复制“%1”的链接</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="338"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="339"/>
        <source>Open “%1” in your browser</source>
        <translation>在浏览器中打开“%1”</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="341"/>
        <source>Delete link and video</source>
        <translation>删除链接和视频</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="342"/>
        <source>Delete the link and video “%1”</source>
        <translation>删除链接和视频“%1”</translation>
    </message>
</context>
<context>
    <name>vistrel::AddRecordingSheet</name>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="46"/>
        <source>Choose a video to add to this recording.</source>
        <translation>选择要添加到此录像的视频。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="52"/>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="62"/>
        <source>Add recording</source>
        <translation>添加录像</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="67"/>
        <source>The recording is added to this project&apos;s timeline with its trim, cuts, zooms and blurs, and keeps this project&apos;s look. A recording of another shape is letterboxed.</source>
        <translation>该录像会连同其修剪、剪辑、缩放和模糊一起添加到此项目的时间轴，并沿用此项目的外观。画面比例不同的录像会加上黑边。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="72"/>
        <source>Search recordings</source>
        <translation>搜索录像</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="79"/>
        <source>Choose a video file…</source>
        <translation>选择视频文件…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="89"/>
        <source>After this recording</source>
        <translation>在此录像之后</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="90"/>
        <source>Before this recording</source>
        <translation>在此录像之前</translation>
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
        <translation>黑场过渡</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="98"/>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="99"/>
        <source>Transition</source>
        <translation>转场</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="104"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="107"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>vistrel::AddTile</name>
    <message>
        <location filename="../shoteditor/ShotFilmstrip.cpp" line="118"/>
        <location filename="../shoteditor/ShotFilmstrip.cpp" line="119"/>
        <source>Take a new shot</source>
        <translation>新截图</translation>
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
        <translation>运动</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="93"/>
        <source>Lean into the click</source>
        <translation>倾向点击处</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="94"/>
        <source>Tilts a little further toward the button you clicked, so the eye lands on it.</source>
        <translation>向你点击的按钮再倾斜一点，让视线落在它上面。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="105"/>
        <location filename="../studio/tools/AngleCards.cpp" line="116"/>
        <source>Apply to</source>
        <translation>应用于</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="108"/>
        <source>Select a zoom on the timeline to give it its own angle.</source>
        <translation>在时间轴上选择一个缩放，为它设置单独的角度。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="112"/>
        <source>Vary between zooms</source>
        <translation>在缩放之间变化</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="113"/>
        <source>Each new zoom picks a different nearby angle, so a long video doesn&apos;t feel repetitive.</source>
        <translation>每个新缩放会选择一个不同的相近角度，让长视频不显得单调。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="130"/>
        <source>Try “make the zooms feel 3D”, “tilt the zoom on Save from the left” or “flat zooms only”.</source>
        <translation>试试“让缩放有 3D 感”“保存处的缩放从左侧倾斜”或“只用平面缩放”。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="139"/>
        <source>Angle depth</source>
        <translation>角度深度</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="167"/>
        <source>Zoom · %1 – %2 · %3×</source>
        <translation>缩放 · %1 – %2 · %3×</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="186"/>
        <source>Zoom angle</source>
        <translation>缩放角度</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="193"/>
        <source>Whole video angle</source>
        <translation>整个视频的角度</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="193"/>
        <source>Zoom angles</source>
        <translation>缩放角度</translation>
    </message>
</context>
<context>
    <name>vistrel::AnglePad</name>
    <message>
        <location filename="../looks/AnglePad.cpp" line="81"/>
        <source>Angle pad: where the viewer stands</source>
        <translation>角度面板：观看者所站的位置</translation>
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
        <translation>颜色</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="48"/>
        <source>Tail X</source>
        <translation>尾部 X</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="48"/>
        <source>Tail Y</source>
        <translation>尾部 Y</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="48"/>
        <source>Head ΔX</source>
        <translation>头部 ΔX</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="48"/>
        <source>Head ΔY</source>
        <translation>头部 ΔY</translation>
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
        <translation>宽度</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="49"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="56"/>
        <source>Or drag the label on the video.</source>
        <translation>也可以在视频上拖动标签。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="57"/>
        <source>Or drag it on the video, and its handles to reshape it.</source>
        <translation>也可以在视频上拖动它，并拖动控制点来改变形状。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="63"/>
        <source>Edit annotation</source>
        <translation>编辑标注</translation>
    </message>
</context>
<context>
    <name>vistrel::AppDelegate</name>
    <message numerus="yes">
        <location filename="../shell/AppDelegate.cpp" line="61"/>
        <source>Quit and cancel %n exports?</source>
        <translation>
            <numerusform>要退出并取消 %n 个导出吗？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::AppIntents</name>
    <message>
        <location filename="../shell/AppIntents.cpp" line="19"/>
        <source>Vistrel is already recording.</source>
        <translation>Vistrel 已在录制。</translation>
    </message>
    <message>
        <location filename="../shell/AppIntents.cpp" line="25"/>
        <source>Vistrel needs screen capture permission. Allow it in the desktop settings, then try again.</source>
        <translation>Vistrel 需要屏幕录制权限。请在桌面设置中允许，然后重试。</translation>
    </message>
    <message>
        <location filename="../shell/AppIntents.cpp" line="26"/>
        <source>Vistrel couldn&apos;t start recording. Open Vistrel to see why.</source>
        <translation>Vistrel 无法开始录制。请打开 Vistrel 查看原因。</translation>
    </message>
    <message>
        <location filename="../shell/AppIntents.cpp" line="28"/>
        <source>Recording started.</source>
        <translation>录制已开始。</translation>
    </message>
    <message>
        <location filename="../shell/AppIntents.cpp" line="37"/>
        <source>Recording cancelled.</source>
        <translation>录制已取消。</translation>
    </message>
    <message>
        <location filename="../shell/AppIntents.cpp" line="40"/>
        <source>Recording stopped.</source>
        <translation>录制已停止。</translation>
    </message>
    <message>
        <location filename="../shell/AppIntents.cpp" line="43"/>
        <source>Vistrel isn&apos;t recording.</source>
        <translation>Vistrel 未在录制。</translation>
    </message>
    <message>
        <location filename="../shell/AppIntents.h" line="24"/>
        <source>another app</source>
        <translation>另一个应用</translation>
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
        <translation>单色</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="20"/>
        <source>Retro</source>
        <translation>复古</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="22"/>
        <source>Glass</source>
        <translation>玻璃</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="30"/>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="32"/>
        <source>Black &amp; white</source>
        <translation>黑白</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="34"/>
        <source>80s</source>
        <translation>80 年代</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="36"/>
        <source>Translucent</source>
        <translation>半透明</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="44"/>
        <source>Deep ink with a gold accent and the reactor glow.</source>
        <translation>深墨色，搭配金色强调色和反应堆光晕。</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="46"/>
        <source>Pure black and white, no colour.</source>
        <translation>纯黑白，无彩色。</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="48"/>
        <source>Cream panels, ink outlines and pixel labels.</source>
        <translation>奶油色面板、墨色描边和像素风标签。</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="50"/>
        <source>Translucent panels over your desktop.</source>
        <translation>覆盖在桌面上的半透明面板。</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="58"/>
        <source>Gold</source>
        <translation>金色</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="60"/>
        <source>Violet</source>
        <translation>紫罗兰</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="62"/>
        <source>Coral</source>
        <translation>珊瑚色</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="64"/>
        <source>Mint</source>
        <translation>薄荷绿</translation>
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
        <translation>宽松</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="74"/>
        <source>Compact</source>
        <translation>紧凑</translation>
    </message>
</context>
<context>
    <name>vistrel::AppearanceSettings</name>
    <message>
        <location filename="../settings/AppearanceSettings.cpp" line="51"/>
        <location filename="../settings/AppearanceSettings.cpp" line="54"/>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <location filename="../settings/AppearanceSettings.cpp" line="76"/>
        <source>Mono style</source>
        <translation>单色样式</translation>
    </message>
    <message>
        <location filename="../settings/AppearanceSettings.cpp" line="92"/>
        <source>Accent</source>
        <translation>强调色</translation>
    </message>
    <message>
        <location filename="../settings/AppearanceSettings.cpp" line="95"/>
        <source>Accent colour</source>
        <translation>强调色</translation>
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
        <translation>应用于 HUD 和工作室</translation>
    </message>
    <message>
        <location filename="../settings/AppearanceSettings.cpp" line="126"/>
        <source>Use this theme in every window. Off: only the Hub and Settings use it.</source>
        <translation>在所有窗口中使用此主题。关闭时：仅主页和设置使用。</translation>
    </message>
    <message>
        <location filename="../settings/AppearanceSettings.cpp" line="127"/>
        <location filename="../settings/AppearanceSettings.cpp" line="134"/>
        <source>Follow Increase Contrast</source>
        <translation>跟随“增强对比度”</translation>
    </message>
    <message>
        <location filename="../settings/AppearanceSettings.cpp" line="135"/>
        <source>Stronger lines and text when high contrast is on in the desktop settings.</source>
        <translation>在桌面设置中开启高对比度时，线条和文字更醒目。</translation>
    </message>
    <message>
        <location filename="../settings/AppearanceSettings.cpp" line="139"/>
        <source>Themes only change the app&apos;s windows. Your videos and shots keep their own look.</source>
        <translation>主题只会改变应用的窗口。你的视频和截图保持各自的外观。</translation>
    </message>
</context>
<context>
    <name>vistrel::AreaSelectionView</name>
    <message>
        <location filename="../recording/overlays/AreaSelectionView.cpp" line="16"/>
        <source>Drag to select an area · Esc to cancel</source>
        <translation>拖动以选择区域 · 按 Esc 取消</translation>
    </message>
    <message>
        <location filename="../recording/overlays/AreaSelectionView.cpp" line="24"/>
        <source>Select an area to record</source>
        <translation>选择要录制的区域</translation>
    </message>
</context>
<context>
    <name>vistrel::AskBox</name>
    <message>
        <location filename="../studio/topbar/AskBox.cpp" line="34"/>
        <source>Tell Nilo what to change, e.g. “cut the pauses and make it vertical” (Ctrl+K). You&apos;ll see a preview first.</source>
        <translation>告诉 Nilo 要改什么，例如“剪掉停顿并改成竖屏”(Ctrl+K)。你会先看到预览。</translation>
    </message>
    <message>
        <location filename="../studio/topbar/AskBox.cpp" line="40"/>
        <source>Ask Nilo</source>
        <translation>询问 Nilo</translation>
    </message>
    <message>
        <location filename="../studio/topbar/AskBox.cpp" line="51"/>
        <source>Ask Nilo to edit… “cut the pauses and make it vertical”</source>
        <translation>让 Nilo 编辑…“剪掉停顿并改成竖屏”</translation>
    </message>
    <message>
        <location filename="../studio/topbar/AskBox.cpp" line="52"/>
        <source>Ask Nilo to edit…</source>
        <translation>让 Nilo 编辑…</translation>
    </message>
</context>
<context>
    <name>vistrel::AssistantSettings</name>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="27"/>
        <source>Send Nilo&apos;s requests to %1?</source>
        <translation>要将 Nilo 的请求发送到 %1 吗？</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="29"/>
        <source>%1 is not this computer. Your requests and a short description of each project (its length, versions and clicked buttons) will be sent there. Personal data and secrets are masked first.</source>
        <translation>%1 不是此电脑。你的请求以及每个项目的简短描述（时长、版本和点击过的按钮）将被发送到那里。个人数据和机密信息会先被遮盖。</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="33"/>
        <source>Send to %1</source>
        <translation>发送到 %1</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="48"/>
        <source>Language model</source>
        <translation>语言模型</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="49"/>
        <source>When Nilo&apos;s built-in rules don&apos;t understand a request, Nilo can ask a language model server you run on this computer, one that answers the OpenAI-style chat API. Without one, the built-in rules plan.</source>
        <translation>当 Nilo 的内置规则无法理解请求时，Nilo 可以询问你在此电脑上运行的语言模型服务器（需支持 OpenAI 风格的聊天 API）。如果没有，则由内置规则来规划。</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="55"/>
        <location filename="../settings/AssistantSettings.cpp" line="58"/>
        <source>Server address</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="65"/>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="66"/>
        <source>Check the server and list its models</source>
        <translation>检查服务器并列出其模型</translation>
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
        <translation>当内置规则无法理解请求时，Nilo 会使用 %1 来规划。</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="89"/>
        <source>Requests stay on this computer unless you type the address of another one and confirm it.</source>
        <translation>除非你输入另一台电脑的地址并确认，否则请求会保留在此电脑上。</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="107"/>
        <source>Type an address like %1.</source>
        <translation>请输入类似 %1 的地址。</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="118"/>
        <source>Requests stay on this computer.</source>
        <translation>请求会保留在此电脑上。</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="132"/>
        <source>No language model is set up.</source>
        <translation>尚未设置语言模型。</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="133"/>
        <source>Asking the server for its models…</source>
        <translation>正在向服务器获取模型列表…</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="153"/>
        <source>Nilo&apos;s built-in rules plan meanwhile.</source>
        <translation>在此期间由 Nilo 的内置规则来规划。</translation>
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
        <translation>音频</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="56"/>
        <source>System audio</source>
        <translation>系统音频</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="72"/>
        <location filename="../studio/tools/AudioPanel.cpp" line="74"/>
        <source>Clean up and level voice</source>
        <translation>净化并均衡人声</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="76"/>
        <source>Removes rumble, evens out volume and adds clarity, on this computer.</source>
        <translation>在此电脑上去除低频噪声、均衡音量并提升清晰度。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="87"/>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="101"/>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="105"/>
        <source>Music volume</source>
        <translation>音乐音量</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="108"/>
        <source>Lower music under voice</source>
        <translation>人声出现时降低音乐</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="113"/>
        <source>Choose a track…</source>
        <translation>选择音轨…</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="132"/>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="140"/>
        <source>Use the AI voiceover</source>
        <translation>使用 AI 配音</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="143"/>
        <source>Transcribe first (Captions), then edit the script and generate a clean voiceover.</source>
        <translation>请先转写（字幕），然后编辑脚本并生成清晰的配音。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="145"/>
        <source>Re-voice from an edited script, on this computer.</source>
        <translation>在此电脑上根据编辑后的脚本重新配音。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="155"/>
        <source>AI voiceover</source>
        <translation>AI 配音</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="161"/>
        <source>Choose a track</source>
        <translation>选择音轨</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="162"/>
        <source>Audio files (*.m4a *.mp3 *.aac *.caf *.wav *.aif *.aiff *.flac *.ogg *.oga *.opus)</source>
        <translation>音频文件 (*.m4a *.mp3 *.aac *.caf *.wav *.aif *.aiff *.flac *.ogg *.oga *.opus)</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="195"/>
        <source>Edit voiceover…</source>
        <translation>编辑配音…</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="195"/>
        <source>Edit script and generate…</source>
        <translation>编辑脚本并生成…</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="198"/>
        <source>Edit the script from the transcript and speak it with a voice of this computer</source>
        <translation>根据文字稿编辑脚本，并用此电脑上的语音朗读</translation>
    </message>
</context>
<context>
    <name>vistrel::AudioTracksStatus</name>
    <message>
        <location filename="../studio/tools/AudioTracksStatus.cpp" line="29"/>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioTracksStatus.cpp" line="30"/>
        <source>System audio</source>
        <translation>系统音频</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioTracksStatus.cpp" line="31"/>
        <source>Why is there no microphone track?</source>
        <translation>为什么没有麦克风音轨？</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioTracksStatus.cpp" line="83"/>
        <source>Recorded</source>
        <translation>已录制</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioTracksStatus.cpp" line="87"/>
        <source>Not recorded</source>
        <translation>未录制</translation>
    </message>
</context>
<context>
    <name>vistrel::AutoZoomCard</name>
    <message>
        <location filename="../studio/tools/AutoZoomCard.cpp" line="19"/>
        <source>Zoom on clicks</source>
        <translation>点击时缩放</translation>
    </message>
    <message>
        <location filename="../studio/tools/AutoZoomCard.cpp" line="23"/>
        <location filename="../studio/tools/AutoZoomCard.cpp" line="26"/>
        <source>Clicks needed to zoom</source>
        <translation>触发缩放所需的点击数</translation>
    </message>
    <message>
        <location filename="../studio/tools/AutoZoomCard.cpp" line="30"/>
        <location filename="../studio/tools/AutoZoomCard.cpp" line="34"/>
        <source>Auto-zoom</source>
        <translation>自动缩放</translation>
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
        <translation>样式</translation>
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
        <translation>宽度</translation>
    </message>
    <message>
        <location filename="../studio/tools/BlurSelectionBody.cpp" line="50"/>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <location filename="../studio/tools/BlurSelectionBody.cpp" line="63"/>
        <source>Stop following</source>
        <translation>停止跟随</translation>
    </message>
    <message>
        <location filename="../studio/tools/BlurSelectionBody.cpp" line="70"/>
        <source>Follow movement</source>
        <translation>跟随移动</translation>
    </message>
    <message>
        <location filename="../studio/tools/BlurSelectionBody.cpp" line="71"/>
        <source>Keeps the blur on the content as it scrolls or moves. Place the box at the start of the blur first.</source>
        <translation>内容滚动或移动时，模糊保持在内容上。请先将方框放在模糊开始的位置。</translation>
    </message>
    <message>
        <location filename="../studio/tools/BlurSelectionBody.cpp" line="96"/>
        <source>Edit blur</source>
        <translation>编辑模糊</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/BlurSelectionBody.cpp" line="108"/>
        <source>Following movement (%n positions)</source>
        <translation>
            <numerusform>正在跟随移动（%n 个位置）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::BrandColoursCard</name>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="26"/>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="27"/>
        <source>Add a brand colour</source>
        <translation>添加品牌颜色</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="31"/>
        <source>Used for the Brand shortcut style and the Vistrel spark. The first two colours matter most.</source>
        <translation>用于品牌快捷键样式和 Vistrel 光点。前两种颜色最重要。</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="32"/>
        <source>Use for caption highlights</source>
        <translation>用于字幕高亮</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="42"/>
        <source>Caption highlight</source>
        <translation>字幕高亮</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="53"/>
        <source>Change look</source>
        <translation>更改外观</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="70"/>
        <source>Primary</source>
        <translation>主色</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="70"/>
        <source>Colour %1</source>
        <translation>颜色 %1</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="75"/>
        <source>Primary brand colour (right-click to remove)</source>
        <translation>品牌主色（右键点击可移除）</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="76"/>
        <source>Brand colour %1 (right-click to remove)</source>
        <translation>品牌颜色 %1（右键点击可移除）</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="77"/>
        <source>Remove colour</source>
        <translation>移除颜色</translation>
    </message>
</context>
<context>
    <name>vistrel::BrandKitCard</name>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="44"/>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="51"/>
        <source>Edit kits…</source>
        <translation>编辑套件…</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="55"/>
        <source>Save as kit…</source>
        <translation>另存为套件…</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="67"/>
        <source>Save as brand kit</source>
        <translation>另存为品牌套件</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="68"/>
        <source>Saves this video&apos;s colours, typeface, card styles, end card and timings as a kit for every video.</source>
        <translation>将此视频的颜色、字体、卡片样式、结尾卡和时长保存为套件，供所有视频使用。</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="92"/>
        <source>%1 (default)</source>
        <translation>%1（默认）</translation>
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
        <translation>已保存“%1”品牌套件。</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="132"/>
        <source>This video uses “%1”. Changes below are this video&apos;s own; the kit stays as it is.</source>
        <translation>此视频使用“%1”。下方的更改仅作用于此视频，套件本身保持不变。</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="134"/>
        <source>Apply a kit for its colours, typeface, logo and card styles. Edit kits in Settings › Brand.</source>
        <translation>应用套件以使用其颜色、字体、徽标和卡片样式。可在设置 › 品牌中编辑套件。</translation>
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
        <translation>选择你的徽标（最好使用透明背景的 PNG）</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="116"/>
        <source>Pictures (*.png *.jpg *.jpeg *.tif *.tiff *.heic *.heif *.gif *.webp *.bmp);;All files (*)</source>
        <translation>图片 (*.png *.jpg *.jpeg *.tif *.tiff *.heic *.heif *.gif *.webp *.bmp);;所有文件 (*)</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="145"/>
        <location filename="../brands/BrandKitEditor.cpp" line="146"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="151"/>
        <source>★ Default</source>
        <translation>★ 默认</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="155"/>
        <source>Make default</source>
        <translation>设为默认</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="197"/>
        <location filename="../brands/BrandKitEditor.cpp" line="210"/>
        <source>Logo</source>
        <translation>徽标</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="200"/>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="201"/>
        <source>Remove logo</source>
        <translation>移除徽标</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="205"/>
        <location filename="../brands/BrandKitEditor.cpp" line="379"/>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="212"/>
        <location filename="../brands/BrandKitEditor.cpp" line="216"/>
        <source>Also show the logo in a corner of the video</source>
        <translation>同时在视频角落显示徽标</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="217"/>
        <location filename="../brands/BrandKitEditor.cpp" line="225"/>
        <source>Watermark shots</source>
        <translation>为截图加水印</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="226"/>
        <source>New shots get this kit&apos;s logo (or its name) as a watermark while it&apos;s the default kit. Change or remove it on a shot&apos;s Look tab.</source>
        <translation>当此套件为默认套件时，新截图会以此套件的徽标（或名称）作为水印。可在截图的“外观”标签页中更改或移除。</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="232"/>
        <source>Primary colour</source>
        <translation>主色</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="233"/>
        <source>Secondary colour</source>
        <translation>辅色</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="243"/>
        <source>Colours</source>
        <translation>颜色</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="245"/>
        <location filename="../brands/BrandKitEditor.cpp" line="248"/>
        <source>Typeface</source>
        <translation>字体</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="250"/>
        <location filename="../brands/BrandKitEditor.cpp" line="256"/>
        <source>Title and end cards</source>
        <translation>标题卡和结尾卡</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="257"/>
        <location filename="../brands/BrandKitEditor.cpp" line="263"/>
        <location filename="../brands/BrandKitEditor.cpp" line="313"/>
        <source>Chapter cards</source>
        <translation>章节卡</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="264"/>
        <location filename="../brands/BrandKitEditor.cpp" line="270"/>
        <source>Chapter cards play</source>
        <translation>章节卡播放</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="271"/>
        <source>Look</source>
        <translation>外观</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="287"/>
        <source>Headline</source>
        <translation>标题</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="289"/>
        <source>Line under it</source>
        <translation>下方文字</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="291"/>
        <source>Web address or @handle</source>
        <translation>网址或 @账号</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="293"/>
        <location filename="../brands/BrandKitEditor.cpp" line="296"/>
        <source>Show the logo</source>
        <translation>显示徽标</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="297"/>
        <location filename="../brands/BrandKitEditor.cpp" line="315"/>
        <source>End card</source>
        <translation>结尾卡</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="311"/>
        <source>Title card</source>
        <translation>标题卡</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="317"/>
        <source>Timing</source>
        <translation>时长</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="336"/>
        <source>Versions one-click Polish makes</source>
        <translation>一键润色生成的版本</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="379"/>
        <source>Replace…</source>
        <translation>替换…</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="380"/>
        <source>Replace the logo</source>
        <translation>替换徽标</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="380"/>
        <source>Choose a logo</source>
        <translation>选择徽标</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="409"/>
        <source>Your video&apos;s title</source>
        <translation>视频标题</translation>
    </message>
</context>
<context>
    <name>vistrel::BrandKitListModel</name>
    <message>
        <location filename="../brands/BrandKitListModel.cpp" line="30"/>
        <source>%1, default</source>
        <translation>%1，默认</translation>
    </message>
</context>
<context>
    <name>vistrel::BrandKitRowDelegate</name>
    <message>
        <location filename="../brands/BrandKitRowDelegate.cpp" line="112"/>
        <source>Default</source>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>vistrel::BrandLibrary</name>
    <message>
        <source>Couldn&apos;t use that logo: the picture is too large (%1 × %2 pixels).</source>
        <translation>无法使用该标志：图片太大（%1 × %2 像素）。</translation>
    </message>
    <message>
        <source>Couldn&apos;t use that logo: the picture can&apos;t be read.</source>
        <translation>无法使用该标志：无法读取图片。</translation>
    </message>
    <message>
        <location filename="../brands/BrandLibrary.cpp" line="54"/>
        <source>My brand</source>
        <translation>我的品牌</translation>
    </message>
    <message>
        <location filename="../brands/BrandLibrary.cpp" line="55"/>
        <source>%1 copy</source>
        <translation>%1 副本</translation>
    </message>
    <message>
        <location filename="../brands/BrandLibrary.cpp" line="87"/>
        <source>Couldn&apos;t use that logo: %1</source>
        <translation>无法使用该徽标：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::BrandLogoCard</name>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="25"/>
        <source>Put your logo on the video. PNG with a transparent background works best.</source>
        <translation>将你的徽标放到视频上。最好使用透明背景的 PNG。</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="28"/>
        <source>Choose logo…</source>
        <translation>选择徽标…</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="40"/>
        <source>Replace…</source>
        <translation>替换…</translation>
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
        <translation>边距</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="65"/>
        <source>Fade in and out</source>
        <translation>淡入淡出</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="66"/>
        <source>Fades the logo in at the start and out at the end</source>
        <translation>徽标在开头淡入、在结尾淡出</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="87"/>
        <source>Choose your logo</source>
        <translation>选择你的徽标</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="95"/>
        <source>Change look</source>
        <translation>更改外观</translation>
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
        <translation>卡片设计</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandPanel.cpp" line="28"/>
        <source>Logo on the video</source>
        <translation>视频上的徽标</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandPanel.cpp" line="29"/>
        <source>Brand colours</source>
        <translation>品牌颜色</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandPanel.cpp" line="33"/>
        <source>Save this video&apos;s background, layout, camera, logo and colours as a preset to brand every recording the same way.</source>
        <translation>将此视频的背景、布局、摄像头、徽标和颜色保存为预设，让每次录制都使用相同的品牌风格。</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandPanel.cpp" line="36"/>
        <source>Presets…</source>
        <translation>预设…</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandPanel.cpp" line="39"/>
        <source>Your look</source>
        <translation>你的外观</translation>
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
        <translation>新建品牌套件</translation>
    </message>
    <message>
        <location filename="../brands/BrandSettings.cpp" line="64"/>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <location filename="../brands/BrandSettings.cpp" line="65"/>
        <source>Duplicate brand kit</source>
        <translation>复制品牌套件</translation>
    </message>
    <message>
        <location filename="../brands/BrandSettings.cpp" line="66"/>
        <location filename="../brands/BrandSettings.cpp" line="167"/>
        <source>Delete brand kit</source>
        <translation>删除品牌套件</translation>
    </message>
    <message>
        <location filename="../brands/BrandSettings.cpp" line="167"/>
        <source>Reset Vistrel&apos;s kit</source>
        <translation>重置 Vistrel 套件</translation>
    </message>
    <message>
        <location filename="../brands/BrandSettings.cpp" line="192"/>
        <source>Choose a brand kit, or add one with +.</source>
        <translation>选择一个品牌套件，或点击 + 添加。</translation>
    </message>
</context>
<context>
    <name>vistrel::BrokenProjectCard</name>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="37"/>
        <source>Can&apos;t open %1</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="49"/>
        <source>Can&apos;t open</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="62"/>
        <source>Reveal</source>
        <translation>显示位置</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="66"/>
        <source>Open…</source>
        <translation>打开…</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="77"/>
        <source>Move to Trash</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="90"/>
        <source>Shows the problem and offers to restore the previous version</source>
        <translation>显示问题，并提供恢复到上一版本的选项</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="91"/>
        <source>Shows the problem</source>
        <translation>显示问题</translation>
    </message>
</context>
<context>
    <name>vistrel::BuiltInTracksMenu</name>
    <message>
        <location filename="../studio/tools/BuiltInTracksMenu.cpp" line="84"/>
        <source>Built-in tracks</source>
        <translation>内置音轨</translation>
    </message>
</context>
<context>
    <name>vistrel::CameraBubbleView</name>
    <message>
        <location filename="../recording/overlays/CameraBubbleView.cpp" line="13"/>
        <source>Camera preview</source>
        <translation>摄像头预览</translation>
    </message>
</context>
<context>
    <name>vistrel::CameraPanel</name>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="36"/>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="38"/>
        <source>Rounded</source>
        <translation>圆角</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="62"/>
        <source>Show camera</source>
        <translation>显示摄像头</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="63"/>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="66"/>
        <source>This recording has no camera track. Choose a camera (or a preset with camera) before recording to add one.</source>
        <translation>此录像没有摄像头画面。请在录制前选择摄像头（或带摄像头的预设）以添加。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="75"/>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="80"/>
        <location filename="../studio/tools/CameraPanel.cpp" line="100"/>
        <source>Shape</source>
        <translation>形状</translation>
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
        <translation>自定义位置</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="117"/>
        <source>Snap to nearest</source>
        <translation>吸附到最近位置</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="120"/>
        <source>Or drag the camera on the video.</source>
        <translation>也可以在视频上拖动摄像头。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="122"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="124"/>
        <source>Padding</source>
        <translation>内边距</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="127"/>
        <source>Roundness</source>
        <translation>圆角</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="165"/>
        <source>Camera background</source>
        <translation>摄像头背景</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="171"/>
        <location filename="../studio/tools/CameraPanel.cpp" line="172"/>
        <source>Background colour</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="179"/>
        <source>Blur, Colour and Remove find you by your face: they work best while you face the camera.</source>
        <translation>模糊、颜色和移除通过你的面部找到你：面对摄像头时效果最佳。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="184"/>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="187"/>
        <source>Border</source>
        <translation>边框</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="213"/>
        <source>Change look</source>
        <translation>更改外观</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="230"/>
        <source>Layout: %1</source>
        <translation>布局：%1</translation>
    </message>
    <message>
        <source>Blur, recolour or remove what&apos;s behind you, on this computer.</source>
        <translation>模糊、改色或移除你身后的背景，全部在此电脑上处理。</translation>
    </message>
</context>
<context>
    <name>vistrel::CaptionLanguagesCard</name>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="26"/>
        <source>Languages</source>
        <translation>语言</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="29"/>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="134"/>
        <source>Show captions in</source>
        <translation>字幕显示语言</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="36"/>
        <source>Translating captions isn&apos;t set up in this window.</source>
        <translation>此窗口中未设置字幕翻译。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="44"/>
        <source>Translate to</source>
        <translation>翻译为</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="53"/>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="145"/>
        <source>Translate</source>
        <translation>翻译</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="58"/>
        <source>Translated on this computer.</source>
        <translation>已在此电脑上翻译。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="66"/>
        <source>Check again</source>
        <translation>重新检查</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="122"/>
        <source>Original</source>
        <translation>原文</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="145"/>
        <source>Translating…</source>
        <translation>正在翻译…</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="171"/>
        <source>An unknown error occurred.</source>
        <translation>发生未知错误。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="179"/>
        <source>No line came back translated.</source>
        <translation>没有任何行被翻译。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="191"/>
        <source>Captions translated to %1. Export them as SRT/VTT from Export › Captions.</source>
        <translation>字幕已翻译为%1。可在导出 › 字幕中导出为 SRT/VTT。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="194"/>
        <source>%n lines kept the original text.</source>
        <translation>
            <numerusform>%n 行保留了原文。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="201"/>
        <source>Couldn&apos;t translate: %1</source>
        <translation>无法翻译：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::CaptionsPanel</name>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="61"/>
        <source>Pill</source>
        <translation>胶囊</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="63"/>
        <source>Outline</source>
        <translation>描边</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="65"/>
        <source>Word by word</source>
        <translation>逐词</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="67"/>
        <source>Box</source>
        <translation>方框</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="69"/>
        <source>Highlight</source>
        <translation>高亮</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="71"/>
        <source>Gradient bar</source>
        <translation>渐变条</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="73"/>
        <source>Typewriter</source>
        <translation>打字机</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="77"/>
        <source>Minimal</source>
        <translation>极简</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="104"/>
        <source>Captions come from an on-device transcript of your narration.</source>
        <translation>字幕来自在本机生成的旁白文字稿。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="105"/>
        <source>Transcribe narration</source>
        <translation>转写旁白</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="112"/>
        <source>Burn captions into the video</source>
        <translation>将字幕烧录到视频中</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="120"/>
        <source>Captions export as SRT or VTT from Export.</source>
        <translation>字幕可在导出中导出为 SRT 或 VTT。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="128"/>
        <source>Caption style</source>
        <translation>字幕样式</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="136"/>
        <source>Caption font</source>
        <translation>字幕字体</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="139"/>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="140"/>
        <source>Top</source>
        <translation>顶部</translation>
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
        <translation>高亮颜色</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="163"/>
        <source>Transcribe again</source>
        <translation>重新转写</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="191"/>
        <source>Style</source>
        <translation>样式</translation>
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
            <numerusform>每行最多 %n 个词</numerusform>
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
        <translation>辅色</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardDesignCard.cpp" line="43"/>
        <source>Card colour</source>
        <translation>卡片颜色</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardDesignCard.cpp" line="52"/>
        <location filename="../studio/tools/CardDesignCard.cpp" line="53"/>
        <source>Typeface</source>
        <translation>字体</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardDesignCard.cpp" line="57"/>
        <source>Card typeface</source>
        <translation>卡片字体</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardDesignCard.cpp" line="60"/>
        <source>Title and end card style</source>
        <translation>标题卡和结尾卡样式</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardDesignCard.cpp" line="63"/>
        <source>Card style</source>
        <translation>卡片样式</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardDesignCard.cpp" line="67"/>
        <location filename="../studio/tools/CardDesignCard.cpp" line="70"/>
        <source>Chapter card style</source>
        <translation>章节卡样式</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardDesignCard.cpp" line="75"/>
        <source>This video&apos;s own design. It starts from the brand kit you apply.</source>
        <translation>此视频独有的设计，以你应用的品牌套件为起点。</translation>
    </message>
</context>
<context>
    <name>vistrel::CardStyleNames</name>
    <message>
        <location filename="../brands/CardStyleNames.cpp" line="11"/>
        <source>Bold</source>
        <comment>Title card style</comment>
        <translation>粗体</translation>
    </message>
    <message>
        <location filename="../brands/CardStyleNames.cpp" line="13"/>
        <source>Minimal</source>
        <comment>Title card style</comment>
        <translation>极简</translation>
    </message>
    <message>
        <location filename="../brands/CardStyleNames.cpp" line="17"/>
        <source>Light</source>
        <comment>Title card style</comment>
        <translation>轻盈</translation>
    </message>
    <message>
        <location filename="../brands/CardStyleNames.cpp" line="23"/>
        <source>Lower third</source>
        <comment>Chapter card style: a strip in the lower third of the video</comment>
        <translation>下三分之一</translation>
    </message>
    <message>
        <location filename="../brands/CardStyleNames.cpp" line="26"/>
        <source>Banner</source>
        <comment>Chapter card style</comment>
        <translation>横幅</translation>
    </message>
    <message>
        <location filename="../brands/CardStyleNames.cpp" line="30"/>
        <source>Full screen</source>
        <comment>Chapter card style</comment>
        <translation>全屏</translation>
    </message>
    <message>
        <location filename="../brands/CardStyleNames.cpp" line="36"/>
        <source>Over the video</source>
        <comment>Chapter cards play over the running video</comment>
        <translation>叠加在视频上</translation>
    </message>
    <message>
        <location filename="../brands/CardStyleNames.cpp" line="41"/>
        <source>Pause the video</source>
        <comment>Chapter cards hold the video while they show</comment>
        <translation>暂停视频</translation>
    </message>
</context>
<context>
    <name>vistrel::CardsCard</name>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="32"/>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="33"/>
        <source>Chapter</source>
        <translation>章节</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="34"/>
        <source>End</source>
        <translation>结尾</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="35"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="42"/>
        <source>Drawn into every version and format. The title and end cards add their time to the video; so do chapter cards set to pause it.</source>
        <translation>会绘制到每个版本和格式中。标题卡和结尾卡会增加视频时长；设为暂停视频的章节卡也会。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="54"/>
        <location filename="../studio/tools/CardsCard.cpp" line="58"/>
        <location filename="../studio/tools/CardsCard.cpp" line="61"/>
        <source>Title card</source>
        <translation>标题卡</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="54"/>
        <source>A card with the video&apos;s title before it starts</source>
        <translation>视频开始前显示视频标题的卡片</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="58"/>
        <source>Title card text</source>
        <translation>标题卡文字</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="61"/>
        <source>Subtitle (optional)</source>
        <translation>副标题（可选）</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="61"/>
        <source>Title card subtitle</source>
        <translation>标题卡副标题</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="63"/>
        <source>Title card length</source>
        <translation>标题卡时长</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="71"/>
        <location filename="../studio/tools/CardsCard.cpp" line="80"/>
        <source>Chapter cards</source>
        <translation>章节卡</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="71"/>
        <source>A card at the start of each chapter (scene)</source>
        <translation>每个章节（场景）开头的卡片</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="78"/>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="84"/>
        <source>Chapter card length</source>
        <translation>章节卡时长</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="93"/>
        <location filename="../studio/tools/CardsCard.cpp" line="97"/>
        <location filename="../studio/tools/CardsCard.cpp" line="99"/>
        <location filename="../studio/tools/CardsCard.cpp" line="101"/>
        <location filename="../studio/tools/CardsCard.cpp" line="108"/>
        <source>End card</source>
        <translation>结尾卡</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="93"/>
        <source>A closing card after the video</source>
        <translation>视频结束后的收尾卡片</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="97"/>
        <source>Thanks for watching</source>
        <translation>感谢观看</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="97"/>
        <source>End card headline</source>
        <translation>结尾卡标题</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="99"/>
        <source>Line under it</source>
        <translation>下方文字</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="99"/>
        <source>End card line</source>
        <translation>结尾卡文字</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="101"/>
        <source>Web address or @handle</source>
        <translation>网址或 @账号</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="101"/>
        <source>End card handle</source>
        <translation>结尾卡账号</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="106"/>
        <source>Show the logo</source>
        <translation>显示徽标</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="110"/>
        <source>End card length</source>
        <translation>结尾卡时长</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="116"/>
        <source>Add title card</source>
        <translation>添加标题卡</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="116"/>
        <source>Remove title card</source>
        <translation>移除标题卡</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="120"/>
        <source>Add chapter cards</source>
        <translation>添加章节卡</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="120"/>
        <source>Remove chapter cards</source>
        <translation>移除章节卡</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="124"/>
        <source>Add end card</source>
        <translation>添加结尾卡</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="124"/>
        <source>Remove end card</source>
        <translation>移除结尾卡</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="133"/>
        <source>Length</source>
        <translation>时长</translation>
    </message>
</context>
<context>
    <name>vistrel::CatalogNames</name>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="39"/>
        <source>Reactor</source>
        <comment>Built-in wallpaper name</comment>
        <translation>反应堆</translation>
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
        <translation>北极光</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="42"/>
        <source>Ember</source>
        <comment>Built-in wallpaper name</comment>
        <translation>余烬</translation>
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
        <translation>泻湖</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="45"/>
        <source>Peach fizz</source>
        <comment>Built-in wallpaper name</comment>
        <translation>蜜桃汽水</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="46"/>
        <source>Lavender haze</source>
        <comment>Built-in wallpaper name</comment>
        <translation>薰衣草雾</translation>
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
        <translation>黄昏</translation>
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
        <translation>纸雾</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="52"/>
        <source>Rosewater</source>
        <comment>Built-in wallpaper name</comment>
        <translation>玫瑰水</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="53"/>
        <source>Moss</source>
        <comment>Built-in wallpaper name</comment>
        <translation>苔藓</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="54"/>
        <source>Cobalt</source>
        <comment>Built-in wallpaper name</comment>
        <translation>钴蓝</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="55"/>
        <source>Polar</source>
        <comment>Built-in wallpaper name</comment>
        <translation>极地</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="57"/>
        <source>Northern lights</source>
        <comment>Built-in wallpaper name</comment>
        <translation>北方之光</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="58"/>
        <source>Nebula</source>
        <comment>Built-in wallpaper name</comment>
        <translation>星云</translation>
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
        <translation>赛博光</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="61"/>
        <source>Glacier</source>
        <comment>Built-in wallpaper name</comment>
        <translation>冰川</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="62"/>
        <source>Orchid night</source>
        <comment>Built-in wallpaper name</comment>
        <translation>兰花之夜</translation>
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
        <translation>靛蓝黎明</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="65"/>
        <source>Sea breeze</source>
        <comment>Built-in wallpaper name</comment>
        <translation>海风</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="66"/>
        <source>Lime soda</source>
        <comment>Built-in wallpaper name</comment>
        <translation>青柠苏打</translation>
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
        <translation>火烈鸟</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="69"/>
        <source>Arctic</source>
        <comment>Built-in wallpaper name</comment>
        <translation>北极</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="70"/>
        <source>Plum</source>
        <comment>Built-in wallpaper name</comment>
        <translation>李子</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="71"/>
        <source>Teal night</source>
        <comment>Built-in wallpaper name</comment>
        <translation>青色之夜</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="73"/>
        <source>Spotlight blue</source>
        <comment>Built-in wallpaper name</comment>
        <translation>聚光蓝</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="74"/>
        <source>Ruby glow</source>
        <comment>Built-in wallpaper name</comment>
        <translation>红宝石光</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="75"/>
        <source>Tropical</source>
        <comment>Built-in wallpaper name</comment>
        <translation>热带</translation>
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
        <translation>紫外</translation>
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
        <translation>鸢尾</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="81"/>
        <source>Snow</source>
        <comment>Built-in wallpaper name</comment>
        <translation>雪</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="82"/>
        <source>Charcoal</source>
        <comment>Built-in wallpaper name</comment>
        <translation>炭灰</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="84"/>
        <source>Midnight blue</source>
        <comment>Built-in wallpaper name</comment>
        <translation>午夜蓝</translation>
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
        <translation>砖红</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="87"/>
        <source>Mustard</source>
        <comment>Built-in wallpaper name</comment>
        <translation>芥末黄</translation>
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
        <translation>腮红</translation>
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
        <translation>薄荷奶油</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="97"/>
        <source>Baby blue</source>
        <comment>Built-in wallpaper name</comment>
        <translation>婴儿蓝</translation>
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
        <translation>黄油</translation>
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
        <translation>薰衣草薄雾</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="103"/>
        <source>Seashell</source>
        <comment>Built-in wallpaper name</comment>
        <translation>贝壳</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="104"/>
        <source>Pistachio</source>
        <comment>Built-in wallpaper name</comment>
        <translation>开心果</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="105"/>
        <source>Cloud</source>
        <comment>Built-in wallpaper name</comment>
        <translation>云朵</translation>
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
        <translation>缟玛瑙</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="108"/>
        <source>Abyss</source>
        <comment>Built-in wallpaper name</comment>
        <translation>深渊</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="109"/>
        <source>Eclipse</source>
        <comment>Built-in wallpaper name</comment>
        <translation>日食</translation>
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
        <translation>午夜花开</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="113"/>
        <source>Smoke</source>
        <comment>Built-in wallpaper name</comment>
        <translation>烟雾</translation>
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
        <translation>亚麻</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="116"/>
        <source>Kraft</source>
        <comment>Built-in wallpaper name</comment>
        <translation>牛皮纸</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="117"/>
        <source>Newsprint</source>
        <comment>Built-in wallpaper name</comment>
        <translation>报纸</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="118"/>
        <source>Rice paper</source>
        <comment>Built-in wallpaper name</comment>
        <translation>宣纸</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="119"/>
        <source>Slate</source>
        <comment>Built-in wallpaper name</comment>
        <translation>板岩</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="120"/>
        <source>Blueprint</source>
        <comment>Built-in wallpaper name</comment>
        <translation>蓝图</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="121"/>
        <source>Parchment</source>
        <comment>Built-in wallpaper name</comment>
        <translation>羊皮纸</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="122"/>
        <source>Felt green</source>
        <comment>Built-in wallpaper name</comment>
        <translation>绿绒</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="123"/>
        <source>Concrete</source>
        <comment>Built-in wallpaper name</comment>
        <translation>混凝土</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="124"/>
        <source>Canvas</source>
        <comment>Built-in wallpaper name</comment>
        <translation>画布</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="125"/>
        <source>Golden hour</source>
        <comment>Built-in wallpaper name</comment>
        <translation>黄金时刻</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="126"/>
        <source>Malibu</source>
        <comment>Built-in wallpaper name</comment>
        <translation>马里布</translation>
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
        <translation>余晖</translation>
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
        <translation>丰收</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="133"/>
        <source>Rosé</source>
        <comment>Built-in wallpaper name</comment>
        <translation>桃红</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="134"/>
        <source>Tropic dusk</source>
        <comment>Built-in wallpaper name</comment>
        <translation>热带黄昏</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="135"/>
        <source>Pinstripe</source>
        <comment>Built-in wallpaper name</comment>
        <translation>细条纹</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="136"/>
        <source>Polka</source>
        <comment>Built-in wallpaper name</comment>
        <translation>波点</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="137"/>
        <source>Checkers</source>
        <comment>Built-in wallpaper name</comment>
        <translation>棋盘格</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="138"/>
        <source>Prism</source>
        <comment>Built-in wallpaper name</comment>
        <translation>棱镜</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="139"/>
        <source>Ripple</source>
        <comment>Built-in wallpaper name</comment>
        <translation>涟漪</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="140"/>
        <source>Graph paper</source>
        <comment>Built-in wallpaper name</comment>
        <translation>方格纸</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="141"/>
        <source>Halo</source>
        <comment>Built-in wallpaper name</comment>
        <translation>光环</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="142"/>
        <source>Chevron</source>
        <comment>Built-in wallpaper name</comment>
        <translation>人字纹</translation>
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
        <translation>菱格</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="145"/>
        <source>Plus</source>
        <comment>Built-in wallpaper name</comment>
        <translation>加号</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="146"/>
        <source>Confetti</source>
        <comment>Built-in wallpaper name</comment>
        <translation>彩纸屑</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="150"/>
        <source>Product demo</source>
        <comment>Built-in project type</comment>
        <translation>产品演示</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="152"/>
        <source>Tutorial + guide</source>
        <comment>Built-in project type</comment>
        <translation>教程 + 指南</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="153"/>
        <source>Social clip</source>
        <comment>Built-in project type</comment>
        <translation>社交短片</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="154"/>
        <source>Bug report</source>
        <comment>Built-in project type</comment>
        <translation>错误报告</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="155"/>
        <source>Sales outreach</source>
        <comment>Built-in project type</comment>
        <translation>销售推广</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="156"/>
        <source>Onboarding</source>
        <comment>Built-in project type</comment>
        <translation>新手引导</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="157"/>
        <source>Team update</source>
        <comment>Built-in project type</comment>
        <translation>团队动态</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="162"/>
        <source>Polished walkthrough for your site or a launch.</source>
        <comment>Built-in project type description</comment>
        <translation>适用于网站或产品发布的精美演示。</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="165"/>
        <source>Step-by-step video plus a written guide with screenshots.</source>
        <comment>Built-in project type description</comment>
        <translation>分步视频，外加带截图的图文指南。</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="167"/>
        <source>Vertical 9:16 for Reels, Shorts and TikTok.</source>
        <comment>Built-in project type description</comment>
        <translation>适用于 Reels、Shorts 和 TikTok 的 9:16 竖屏。</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="170"/>
        <source>Fast capture with clicks, keys and a share link.</source>
        <comment>Built-in project type description</comment>
        <translation>快速录制，包含点击、按键和分享链接。</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="173"/>
        <source>Personal video with you large beside the screen.</source>
        <comment>Built-in project type description</comment>
        <translation>个人视频，你以大画面出现在屏幕旁。</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="176"/>
        <source>Welcome series with chapters and an interactive demo.</source>
        <comment>Built-in project type description</comment>
        <translation>带章节和交互式演示的欢迎系列。</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="179"/>
        <source>Async update for your workspace, camera first.</source>
        <comment>Built-in project type description</comment>
        <translation>面向工作区的异步动态，以摄像头为主。</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="184"/>
        <source>YouTube tutorial</source>
        <comment>Built-in look: YouTube is a product name</comment>
        <translation>YouTube 教程</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="186"/>
        <source>Reels · camera top</source>
        <comment>Built-in look: Reels is a product name</comment>
        <translation>Reels · 摄像头在上</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="188"/>
        <source>Reels · camera bottom</source>
        <comment>Built-in look: Reels is a product name</comment>
        <translation>Reels · 摄像头在下</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="190"/>
        <source>Shorts · bubble</source>
        <comment>Built-in look: Shorts is a product name; bubble = round camera</comment>
        <translation>Shorts · 圆形</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="192"/>
        <source>LinkedIn split</source>
        <comment>Built-in look: LinkedIn is a product name; split screen</comment>
        <translation>LinkedIn 分屏</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="194"/>
        <source>Talking-head intro</source>
        <comment>Built-in look: opens on the speaker&apos;s camera</comment>
        <translation>真人出镜开场</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="196"/>
        <source>Product demo</source>
        <comment>Built-in look</comment>
        <translation>产品演示</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="200"/>
        <source>round camera bottom-right</source>
        <comment>Built-in look description, after the aspect ratio</comment>
        <translation>圆形摄像头在右下</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="202"/>
        <source>camera above the screen</source>
        <comment>Built-in look description, after the aspect ratio</comment>
        <translation>摄像头在屏幕上方</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="204"/>
        <source>screen above the camera</source>
        <comment>Built-in look description, after the aspect ratio</comment>
        <translation>屏幕在摄像头上方</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="206"/>
        <source>round camera top-centre</source>
        <comment>Built-in look description, after the aspect ratio</comment>
        <translation>圆形摄像头在顶部居中</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="208"/>
        <source>screen left, camera right</source>
        <comment>Built-in look description, after the aspect ratio</comment>
        <translation>屏幕在左，摄像头在右</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="210"/>
        <source>screen only, no camera</source>
        <comment>Built-in look description, after the aspect ratio</comment>
        <translation>仅屏幕，无摄像头</translation>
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
        <translation>系统</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="256"/>
        <source>Classic</source>
        <comment>Cursor style</comment>
        <translation>经典</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="258"/>
        <source>Outline</source>
        <translation>描边</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="260"/>
        <source>Bold</source>
        <comment>Cursor style</comment>
        <translation>粗体</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="262"/>
        <source>Dot</source>
        <comment>Cursor style</comment>
        <translation>圆点</translation>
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
        <translation>激光</translation>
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
        <translation>复古</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="279"/>
        <location filename="../brands/CatalogNames.cpp" line="359"/>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="281"/>
        <source>Ripple</source>
        <comment>Click effect</comment>
        <translation>涟漪</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="283"/>
        <source>Highlight</source>
        <translation>高亮</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="285"/>
        <source>Pulse</source>
        <comment>Click effect</comment>
        <translation>脉冲</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="287"/>
        <source>Ring</source>
        <comment>Click effect</comment>
        <translation>圆环</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="289"/>
        <source>Press</source>
        <comment>Click effect</comment>
        <translation>按压</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="293"/>
        <source>Vistrel spark</source>
        <comment>Click effect</comment>
        <translation>Vistrel 光点</translation>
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
        <translation>顶部居中</translation>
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
        <translation>左侧居中</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="308"/>
        <location filename="../brands/CatalogNames.cpp" line="345"/>
        <source>Centre</source>
        <translation>居中</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="310"/>
        <source>Middle right</source>
        <translation>右侧居中</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="312"/>
        <source>Bottom left</source>
        <translation>左下</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="314"/>
        <source>Bottom centre</source>
        <translation>底部居中</translation>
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
        <translation>画中画</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="327"/>
        <source>Screen only</source>
        <translation>仅屏幕</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="329"/>
        <source>Camera only</source>
        <translation>仅摄像头</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="333"/>
        <source>Split screen</source>
        <translation>分屏</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="341"/>
        <source>Top</source>
        <translation>顶部</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="347"/>
        <source>Lower third left</source>
        <comment>Text label position</comment>
        <translation>下三分之一靠左</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="349"/>
        <source>Lower third centre</source>
        <comment>Text label position</comment>
        <translation>下三分之一居中</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="365"/>
        <source>Browser</source>
        <comment>Device frame: a browser window around the recording</comment>
        <translation>浏览器</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="371"/>
        <source>Gentle</source>
        <comment>How hard the pause finder cuts</comment>
        <translation>轻度</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="373"/>
        <source>Normal</source>
        <comment>How hard the pause finder cuts</comment>
        <translation>标准</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="377"/>
        <source>Tight</source>
        <comment>How hard the pause finder cuts</comment>
        <translation>紧凑</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="382"/>
        <source>Built-in</source>
        <comment>Nilo planner: the keyword planner</comment>
        <translation>内置</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="383"/>
        <source>On-device model</source>
        <comment>Nilo planner: a language model on this computer</comment>
        <translation>本机模型</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="389"/>
        <source>Area</source>
        <comment>Shot capture mode: part of the screen</comment>
        <translation>区域</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="391"/>
        <source>Window</source>
        <comment>Shot capture mode: one window</comment>
        <translation>窗口</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="393"/>
        <source>Display</source>
        <comment>Shot capture mode: a whole display</comment>
        <translation>显示器</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="395"/>
        <source>Scrolling</source>
        <comment>Shot capture mode: a scrolling shot</comment>
        <translation>滚动</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="397"/>
        <source>From video</source>
        <comment>Shot capture mode: a frame of a recording</comment>
        <translation>来自视频</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="401"/>
        <source>Web page</source>
        <comment>Shot capture mode: a page from the web</comment>
        <translation>网页</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="409"/>
        <source>email addresses</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="411"/>
        <source>phone numbers</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="413"/>
        <source>card numbers</source>
        <translation>卡号</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="415"/>
        <source>API keys or secrets</source>
        <translation>API 密钥或机密</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="417"/>
        <source>bank account numbers</source>
        <translation>银行账号</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="419"/>
        <source>IP addresses</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="421"/>
        <source>money amounts</source>
        <translation>金额</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="423"/>
        <source>faces</source>
        <translation>人脸</translation>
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
        <translation>源</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="460"/>
        <source>%1 s full camera, then bubble</source>
        <comment>Built-in look description, after the aspect ratio: seconds of full-screen camera, then a round camera</comment>
        <translation>%1 秒全屏摄像头，然后变为圆形</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="518"/>
        <source>Display</source>
        <comment>Project type chip: records a display</comment>
        <translation>显示器</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="521"/>
        <location filename="../brands/CatalogNames.cpp" line="542"/>
        <source>Window</source>
        <comment>Project type chip: records a window</comment>
        <translation>窗口</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="524"/>
        <source>Area</source>
        <comment>Project type chip: records an area</comment>
        <translation>区域</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="530"/>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="530"/>
        <source>No camera</source>
        <translation>无摄像头</translation>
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
        <translation>隐私扫描</translation>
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
        <translation>逐词字幕</translation>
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
        <translation>隐私扫描</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="561"/>
        <source>%1 copy</source>
        <comment>Name of a copied project type</comment>
        <translation>%1 副本</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="574"/>
        <source>no camera</source>
        <translation>无摄像头</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="578"/>
        <source>screen only</source>
        <translation>仅屏幕</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="581"/>
        <source>camera only</source>
        <translation>仅摄像头</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="587"/>
        <source>split, camera top</source>
        <translation>分屏，摄像头在上</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="588"/>
        <source>split, camera bottom</source>
        <translation>分屏，摄像头在下</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="590"/>
        <source>split, camera left</source>
        <translation>分屏，摄像头在左</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="591"/>
        <source>split, camera right</source>
        <translation>分屏，摄像头在右</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="597"/>
        <source>camera top left</source>
        <translation>摄像头在左上</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="600"/>
        <source>camera top centre</source>
        <translation>摄像头在顶部居中</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="603"/>
        <source>camera top right</source>
        <translation>摄像头在右上</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="606"/>
        <source>camera middle left</source>
        <translation>摄像头在左侧居中</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="609"/>
        <source>camera centre</source>
        <translation>摄像头居中</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="612"/>
        <source>camera middle right</source>
        <translation>摄像头在右侧居中</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="615"/>
        <source>camera bottom left</source>
        <translation>摄像头在左下</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="618"/>
        <source>camera bottom centre</source>
        <translation>摄像头在底部居中</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="621"/>
        <source>camera bottom right</source>
        <translation>摄像头在右下</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="632"/>
        <source>Sample</source>
        <comment>Tag on the sample project</comment>
        <translation>示例</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="642"/>
        <source>Sample recording</source>
        <comment>What the sample project captured</comment>
        <translation>示例录像</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="644"/>
        <source>Imported video</source>
        <comment>What an imported project captured</comment>
        <translation>导入的视频</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="645"/>
        <source>Display</source>
        <comment>What was captured: a display</comment>
        <translation>显示器</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="647"/>
        <source>Display %1×%2</source>
        <comment>What was captured: a display of this size</comment>
        <translation>显示器 %1×%2</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="650"/>
        <source>Area of %1×%2 display</source>
        <comment>What was captured: part of a display of this size</comment>
        <translation>%1×%2 显示器的区域</translation>
    </message>
</context>
<context>
    <name>vistrel::ChapterList</name>
    <message>
        <location filename="../studio/tools/ChapterList.cpp" line="19"/>
        <source>No chapters yet. Add one at the playhead, or ask Nilo to “add chapter cards”.</source>
        <translation>还没有章节。可在播放头处添加，或让 Nilo “添加章节卡”。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterList.cpp" line="23"/>
        <source>Add chapter at playhead</source>
        <translation>在播放头处添加章节</translation>
    </message>
</context>
<context>
    <name>vistrel::ChapterRow</name>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="95"/>
        <source>Chapter title</source>
        <translation>章节标题</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="100"/>
        <source>Show a card for this chapter</source>
        <translation>为此章节显示卡片</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="104"/>
        <source>Show chapter card</source>
        <translation>显示章节卡</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="104"/>
        <source>Hide chapter card</source>
        <translation>隐藏章节卡</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="113"/>
        <location filename="../studio/tools/ChapterRow.cpp" line="132"/>
        <source>Remove chapter</source>
        <translation>移除章节</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="118"/>
        <source>Chapter</source>
        <translation>章节</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="167"/>
        <source>Untitled chapter</source>
        <translation>未命名章节</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="168"/>
        <source>Go to %1, %2</source>
        <translation>转到 %1，%2</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="171"/>
        <source>Show a card for %1</source>
        <translation>为 %1 显示卡片</translation>
    </message>
</context>
<context>
    <name>vistrel::ChaptersCard</name>
    <message>
        <location filename="../studio/tools/ChaptersCard.cpp" line="20"/>
        <source>No chapters yet. They become the Scenes lane on the timeline.</source>
        <translation>还没有章节。章节会成为时间轴上的场景轨道。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChaptersCard.cpp" line="26"/>
        <source>Add at playhead</source>
        <translation>在播放头处添加</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChaptersCard.cpp" line="28"/>
        <source>Copy for YouTube</source>
        <translation>复制用于 YouTube</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChaptersCard.cpp" line="53"/>
        <source>No chapters to copy.</source>
        <translation>没有可复制的章节。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChaptersCard.cpp" line="57"/>
        <source>Chapters copied.</source>
        <translation>章节已复制。</translation>
    </message>
</context>
<context>
    <name>vistrel::ChatCompletions</name>
    <message>
        <location filename="../platform/linux/localmodel/ChatCompletions.cpp" line="13"/>
        <source>its answer wasn&apos;t understood</source>
        <translation>无法理解它的回答</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/ChatCompletions.cpp" line="14"/>
        <source>it tried to run a tool of its own</source>
        <translation>它试图运行自己的工具</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/ChatCompletions.cpp" line="27"/>
        <source>its answer was empty</source>
        <translation>它的回答为空</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/ChatCompletions.cpp" line="144"/>
        <source>its answer was cut off</source>
        <translation>它的回答被截断了</translation>
    </message>
</context>
<context>
    <name>vistrel::ClipLookCard</name>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="29"/>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="30"/>
        <source>Rounded</source>
        <translation>圆角</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="42"/>
        <source>Split the video into clips (B) to give a clip its own wallpaper, padding, frame or camera shape.</source>
        <translation>将视频拆分为片段（B），即可为某个片段设置单独的壁纸、内边距、边框或摄像头形状。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="49"/>
        <source>Different look for this clip</source>
        <translation>此片段使用不同外观</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="50"/>
        <source>Cross-fades to this look while the clip plays, then back</source>
        <translation>片段播放时交叉淡入到此外观，之后再切回</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="58"/>
        <source>Padding</source>
        <translation>内边距</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="61"/>
        <source>Device frame</source>
        <translation>设备边框</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="64"/>
        <source>Camera shape</source>
        <translation>摄像头形状</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="73"/>
        <source>This clip&apos;s look</source>
        <translation>此片段的外观</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="105"/>
        <source>Clip look</source>
        <translation>片段外观</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="113"/>
        <source>Remove clip look</source>
        <translation>移除片段外观</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="144"/>
        <source>Use the project&apos;s look again here</source>
        <translation>在此处恢复使用项目的外观</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="145"/>
        <source>Remove this clip&apos;s look</source>
        <translation>移除此片段的外观</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="147"/>
        <source>Clip look %1–%2</source>
        <translation>片段外观 %1–%2</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="150"/>
        <source>Jump to this clip</source>
        <translation>跳转到此片段</translation>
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
        <translation>所选片段</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipSpeedCard.cpp" line="59"/>
        <source>Selected range</source>
        <translation>所选范围</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipSpeedCard.cpp" line="61"/>
        <source>%1–%2 of the video.</source>
        <translation>视频的 %1–%2。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipSpeedCard.cpp" line="63"/>
        <source>Press B to split at the playhead, then click a clip on the Video lane to change its speed or delete it.</source>
        <translation>按 B 在播放头处拆分，然后点击视频轨道上的片段来更改速度或删除它。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipSpeedCard.cpp" line="76"/>
        <source>%1 of recording</source>
        <translation>录像中的 %1</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipSpeedCard.cpp" line="77"/>
        <source>Normal</source>
        <translation>正常</translation>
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
        <translation>挑选精彩瞬间，制作带字幕的竖屏片段，适用于 Reels、Shorts 和 TikTok。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipsPanel.cpp" line="21"/>
        <source>Find clips</source>
        <translation>查找片段</translation>
    </message>
</context>
<context>
    <name>vistrel::CloudSignInView</name>
    <message>
        <location filename="../sharing/CloudSignInView.cpp" line="31"/>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <location filename="../sharing/CloudSignInView.cpp" line="35"/>
        <source>Email me a code</source>
        <translation>通过邮件发送验证码</translation>
    </message>
    <message>
        <location filename="../sharing/CloudSignInView.cpp" line="49"/>
        <source>Code</source>
        <translation>验证码</translation>
    </message>
    <message>
        <location filename="../sharing/CloudSignInView.cpp" line="54"/>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <location filename="../sharing/CloudSignInView.cpp" line="57"/>
        <source>Use another email</source>
        <translation>使用其他邮箱</translation>
    </message>
    <message>
        <location filename="../sharing/CloudSignInView.cpp" line="66"/>
        <source>Working…</source>
        <translation>正在处理…</translation>
    </message>
    <message>
        <location filename="../sharing/CloudSignInView.cpp" line="124"/>
        <source>Enter the 6-digit code sent to %1.</source>
        <translation>请输入发送到 %1 的 6 位验证码。</translation>
    </message>
</context>
<context>
    <name>vistrel::CloudUpload</name>
    <message>
        <location filename="../cloud/CloudUpload.cpp" line="24"/>
        <source>Couldn&apos;t read the video file (%1).</source>
        <translation>无法读取视频文件（%1）。</translation>
    </message>
    <message>
        <location filename="../cloud/CloudUpload.cpp" line="98"/>
        <source>The video file is missing.</source>
        <translation>视频文件丢失。</translation>
    </message>
    <message>
        <location filename="../cloud/CloudUpload.cpp" line="192"/>
        <source>The video file changed while it was uploading. Share it again.</source>
        <translation>上传过程中视频文件发生了变化。请重新分享。</translation>
    </message>
</context>
<context>
    <name>vistrel::CountdownView</name>
    <message>
        <location filename="../recording/overlays/CountdownView.cpp" line="37"/>
        <source>Recording starts in %1</source>
        <translation>%1 秒后开始录制</translation>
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
        <translation>重置裁剪</translation>
    </message>
</context>
<context>
    <name>vistrel::CropToolbar</name>
    <message>
        <location filename="../studio/stage/CropToolbar.cpp" line="18"/>
        <source>Reset</source>
        <translation>重置</translation>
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
        <translation>显示光标</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="43"/>
        <source>Cursor</source>
        <translation>光标</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="63"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="67"/>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="73"/>
        <source>A gold and violet burst at every click, in your brand colours when you set them.</source>
        <translation>每次点击时迸发金色和紫色光芒，设置品牌颜色后则使用品牌颜色。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="76"/>
        <source>Click sound</source>
        <translation>点击音效</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="76"/>
        <source>Adds a soft click at every click in the video</source>
        <translation>在视频中每次点击时添加轻柔的点击声</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="79"/>
        <source>Clicks</source>
        <translation>点击</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="83"/>
        <source>Pointer response</source>
        <translation>指针响应</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="86"/>
        <source>Smoothing</source>
        <translation>平滑</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="89"/>
        <source>Pointer motion blur</source>
        <translation>指针动态模糊</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="89"/>
        <source>A light blur on the pointer when it moves fast</source>
        <translation>指针快速移动时添加轻微模糊</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="92"/>
        <source>Zoom and pan blur</source>
        <translation>缩放和平移模糊</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="92"/>
        <source>Subtle blur on fast zooms and pans, like a real camera</source>
        <translation>快速缩放和平移时添加细微模糊，如同真实摄像机</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="95"/>
        <source>Hide when still</source>
        <translation>静止时隐藏</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="97"/>
        <source>Hide pointer</source>
        <translation>隐藏指针</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="97"/>
        <source>Removes the pointer from the whole video</source>
        <translation>从整个视频中移除指针</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="100"/>
        <source>Movement</source>
        <translation>移动</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="112"/>
        <source>Click sounds</source>
        <translation>点击音效</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="136"/>
        <source>Change look</source>
        <translation>更改外观</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="148"/>
        <source>Click effect</source>
        <translation>点击效果</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="167"/>
        <source>System keeps the pointer as it was recorded.</source>
        <translation>“系统”会保留录制时的指针。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="168"/>
        <source>Restyles the pointer. Text and resize cursors stay as recorded.</source>
        <translation>重新设置指针样式。文本和调整大小光标保持录制时的样子。</translation>
    </message>
</context>
<context>
    <name>vistrel::CursorThemeChip</name>
    <message>
        <location filename="../studio/tools/CursorThemeChip.cpp" line="38"/>
        <source>Cursor style: %1</source>
        <translation>光标样式：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::CutPanel</name>
    <message>
        <location filename="../studio/tools/CutPanel.cpp" line="24"/>
        <source>Cut</source>
        <translation>剪辑</translation>
    </message>
</context>
<context>
    <name>vistrel::DamagedShotCard</name>
    <message>
        <location filename="../hub/window/DamagedShotCard.cpp" line="22"/>
        <source>Can&apos;t open %1</source>
        <translation>无法打开 %1</translation>
    </message>
    <message>
        <location filename="../hub/window/DamagedShotCard.cpp" line="34"/>
        <source>Can&apos;t open</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <location filename="../hub/window/DamagedShotCard.cpp" line="50"/>
        <source>Reveal</source>
        <translation>显示位置</translation>
    </message>
    <message>
        <location filename="../hub/window/DamagedShotCard.cpp" line="57"/>
        <source>Move to Trash</source>
        <translation>移到回收站</translation>
    </message>
</context>
<context>
    <name>vistrel::DesktopShortcutRow</name>
    <message>
        <location filename="../settings/DesktopShortcutRow.cpp" line="36"/>
        <source>Copy command</source>
        <translation>复制命令</translation>
    </message>
    <message>
        <location filename="../settings/DesktopShortcutRow.cpp" line="37"/>
        <source>Copy the command for “%1”</source>
        <translation>复制“%1”的命令</translation>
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
        <translation>载入对方的版本</translation>
    </message>
    <message>
        <location filename="../studio/banners/EditorBanners.cpp" line="24"/>
        <source>Keep mine</source>
        <translation>保留我的</translation>
    </message>
    <message>
        <location filename="../studio/banners/EditorBanners.cpp" line="26"/>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <location filename="../studio/banners/EditorBanners.cpp" line="27"/>
        <source>Locate file…</source>
        <translation>查找文件…</translation>
    </message>
    <message>
        <location filename="../studio/banners/EditorBanners.cpp" line="65"/>
        <source>Choose the screen recording for this project</source>
        <translation>选择此项目的屏幕录像</translation>
    </message>
    <message>
        <location filename="../studio/banners/EditorBanners.cpp" line="69"/>
        <source>This project was changed by another app (or the CLI) while you had unsaved edits. Autosave is paused.</source>
        <translation>在你有未保存的编辑时，此项目被另一个应用（或命令行）修改了。自动保存已暂停。</translation>
    </message>
    <message>
        <location filename="../studio/banners/EditorBanners.cpp" line="91"/>
        <source> Your edits are kept in this window.</source>
        <translation> 你的编辑内容保留在此窗口中。</translation>
    </message>
</context>
<context>
    <name>vistrel::EditorDocument</name>
    <message>
        <location filename="../editor/document/EditorDocument.cpp" line="88"/>
        <source>project.json is missing from this project folder.</source>
        <translation>此项目文件夹中缺少 project.json。</translation>
    </message>
    <message>
        <location filename="../editor/document/EditorDocument.cpp" line="89"/>
        <source>project.json is damaged and can&apos;t be read.</source>
        <translation>project.json 已损坏，无法读取。</translation>
    </message>
    <message>
        <location filename="../editor/document/EditorDocument.cpp" line="125"/>
        <source>This project couldn&apos;t be opened, so it can&apos;t be edited.</source>
        <translation>无法打开此项目，因此无法编辑。</translation>
    </message>
    <message>
        <location filename="../editor/document/EditorDocument.cpp" line="127"/>
        <source>This project was made by a newer version of Vistrel. You can look at it here, but update Vistrel to edit it.</source>
        <translation>此项目由更新版本的 Vistrel 创建。你可以在这里查看，但需要更新 Vistrel 才能编辑。</translation>
    </message>
    <message>
        <location filename="../editor/document/EditorDocument.cpp" line="129"/>
        <source>This project was moved to the Trash or deleted, so changes can&apos;t be saved.</source>
        <translation>此项目已被移到回收站或删除，因此无法保存更改。</translation>
    </message>
</context>
<context>
    <name>vistrel::EditorModel</name>
    <message>
        <location filename="../editor/EditorModel.cpp" line="73"/>
        <source>Restored the previous version of this project.</source>
        <translation>已恢复此项目的上一版本。</translation>
    </message>
</context>
<context>
    <name>vistrel::EditorPlayback</name>
    <message>
        <location filename="../editor/playback/EditorPlayback.cpp" line="74"/>
        <source>The screen recording (%1) is missing from this project.</source>
        <translation>此项目中缺少屏幕录像（%1）。</translation>
    </message>
</context>
<context>
    <name>vistrel::EditorTitle</name>
    <message>
        <location filename="../studio/topbar/EditorTitle.cpp" line="42"/>
        <location filename="../studio/topbar/EditorTitle.cpp" line="47"/>
        <location filename="../studio/topbar/EditorTitle.cpp" line="48"/>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <location filename="../studio/topbar/EditorTitle.cpp" line="140"/>
        <source>Click to rename</source>
        <translation>点击重命名</translation>
    </message>
</context>
<context>
    <name>vistrel::EditorTour</name>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="56"/>
        <source>Nilo is open first</source>
        <translation>首先打开的是 Nilo</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="57"/>
        <source>The Nilo tab sums up what&apos;s in this take and fixes common things in one click: pauses and fillers, zooms, captions, privacy blurs. Or just tell it what to change (Ctrl+K).</source>
        <translation>Nilo 标签页会总结本次录制的内容，并一键修复常见问题：停顿和语气词、缩放、字幕、隐私模糊。也可以直接告诉它要改什么 (Ctrl+K)。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="59"/>
        <source>Click the video to edit it</source>
        <translation>点击视频即可编辑</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="60"/>
        <source>Click the background or screen for Frame, the cursor for Cursor, the camera for Camera and the captions for Captions. Every tool is also in the bar along the top.</source>
        <translation>点击背景或屏幕打开画框，点击光标打开光标，点击摄像头打开摄像头，点击字幕打开字幕。所有工具也都在顶部的工具栏中。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="62"/>
        <source>Cut, split and speed up</source>
        <translation>剪掉、拆分和加速</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="63"/>
        <source>Drag across the Video lane to select a range, then press Delete to cut it or pick a speed. B splits the clip at the playhead; click a clip to select it. Scenes along the top show your words.</source>
        <translation>在视频轨道上拖动选择一个范围，然后按 Delete 剪掉它或选择一个速度。按 B 在播放头处拆分片段；点击片段即可选中。顶部的场景会显示你说的话。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="65"/>
        <source>Edit by editing words</source>
        <translation>通过编辑文字来编辑视频</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="66"/>
        <source>Story shows your narration by scene, with pauses and filler words marked. Delete words to cut the video; one click cuts every pause, another removes every filler.</source>
        <translation>“故事”按场景显示你的旁白，并标出停顿和语气词。删除文字即可剪掉视频；一键剪掉所有停顿，再一键移除所有语气词。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="68"/>
        <source>Versions, guide and export</source>
        <translation>版本、指南和导出</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="69"/>
        <source>Switch between 16:9, 9:16 and 1:1 at the top. Guide turns your clicks into a step-by-step article; Export makes the video, GIF or captions.</source>
        <translation>在顶部切换 16:9、9:16 和 1:1。“指南”会把你的点击变成分步文章；“导出”可生成视频、GIF 或字幕。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="84"/>
        <source>Editor tour</source>
        <translation>编辑器导览</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="103"/>
        <source>Skip tour</source>
        <translation>跳过导览</translation>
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
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="175"/>
        <source>Start editing</source>
        <translation>开始编辑</translation>
    </message>
</context>
<context>
    <name>vistrel::EngineRenderer</name>
    <message>
        <location filename="../../Render/web/engine/EngineRenderer.cpp" line="75"/>
        <source>another page is being rendered</source>
        <translation>正在渲染另一个页面</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/EngineRenderer.cpp" line="132"/>
        <source>the address is a file to download, not a web page.</source>
        <translation>该地址是要下载的文件，而不是网页。</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/EngineRenderer.cpp" line="172"/>
        <source>the page stopped responding (its web process ended).</source>
        <translation>页面停止响应（其网页进程已结束）。</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/EngineRenderer.cpp" line="349"/>
        <source>out of memory for a %1 × %2 image</source>
        <translation>内存不足，无法生成 %1 × %2 的图像</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/EngineRenderer.cpp" line="368"/>
        <location filename="../../Render/web/engine/EngineRenderer.cpp" line="393"/>
        <source>no bitmap</source>
        <translation>没有位图</translation>
    </message>
</context>
<context>
    <name>vistrel::ExportAllSheet</name>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="65"/>
        <source>Exporting</source>
        <translation>正在导出</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="102"/>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="115"/>
        <location filename="../exporting/ExportAllSheet.cpp" line="121"/>
        <source>Export all versions</source>
        <translation>导出所有版本</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="184"/>
        <source>Files to export</source>
        <translation>要导出的文件</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="193"/>
        <source>H.264 (most compatible)</source>
        <translation>H.264（兼容性最好）</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="194"/>
        <source>HEVC (smaller files)</source>
        <translation>HEVC（文件更小）</translation>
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
        <translation>同时为每个版本生成 GIF</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="203"/>
        <source>Adds your default brand kit&apos;s cards to these files only; the project doesn&apos;t change.</source>
        <translation>仅在这些文件中添加默认品牌套件的卡片；项目本身不变。</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="208"/>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="209"/>
        <source>Codec</source>
        <translation>编解码器</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="210"/>
        <source>Frame rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="213"/>
        <source>Brand it with “%1” (title, chapter and end cards)</source>
        <translation>使用“%1”加上品牌（标题卡、章节卡和结尾卡）</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="224"/>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="226"/>
        <source>Choose the export folder</source>
        <translation>选择导出文件夹</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="231"/>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="236"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="276"/>
        <source>Two render at a time; the rest wait their turn.</source>
        <translation>一次渲染两个，其余的排队等待。</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="279"/>
        <source>Cancel all</source>
        <translation>全部取消</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="283"/>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="284"/>
        <source>Keep exporting in the background</source>
        <translation>在后台继续导出</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="293"/>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="297"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="324"/>
        <source>A looping GIF next to each MP4</source>
        <translation>每个 MP4 旁附一个循环 GIF</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="325"/>
        <source>GIFs are limited to %1 seconds.</source>
        <translation>GIF 最长 %1 秒。</translation>
    </message>
    <message numerus="yes">
        <location filename="../exporting/ExportAllSheet.cpp" line="344"/>
        <source>%n files · %1 each</source>
        <translation>
            <numerusform>%n 个文件 · 每个 %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="345"/>
        <source>Export %1</source>
        <translation>导出 %1 项</translation>
    </message>
    <message numerus="yes">
        <location filename="../exporting/ExportAllSheet.cpp" line="392"/>
        <source>Exporting %n files · %1 done</source>
        <translation>
            <numerusform>正在导出 %n 个文件 · 已完成 %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::ExportNotifier</name>
    <message>
        <location filename="../exporting/ExportNotifier.cpp" line="23"/>
        <source>Export finished</source>
        <translation>导出完成</translation>
    </message>
    <message>
        <location filename="../exporting/ExportNotifier.cpp" line="25"/>
        <source>Export failed</source>
        <translation>导出失败</translation>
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
        <translation>用于文档的 GIF</translation>
    </message>
    <message>
        <location filename="../exporting/ExportPresetLook.cpp" line="24"/>
        <source>Master file</source>
        <translation>母版文件</translation>
    </message>
</context>
<context>
    <name>vistrel::ExportPreview</name>
    <message>
        <location filename="../exporting/ExportPreview.cpp" line="20"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
</context>
<context>
    <name>vistrel::ExportQueueView</name>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="61"/>
        <source>Drag the file into another app</source>
        <translation>将文件拖到另一个应用中</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="95"/>
        <source>Exporting %1</source>
        <translation>正在导出 %1</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="103"/>
        <source>Cancel export</source>
        <translation>取消导出</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="104"/>
        <source>Cancel exporting %1</source>
        <translation>取消导出 %1</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="111"/>
        <source>Finished</source>
        <translation>已完成</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="113"/>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="115"/>
        <source>Show %1 in File Manager</source>
        <translation>在文件管理器中显示 %1</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="120"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="122"/>
        <source>Copy %1</source>
        <translation>复制 %1</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="123"/>
        <source>Copies the file so you can paste it into another app</source>
        <translation>复制文件，以便粘贴到另一个应用中</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="136"/>
        <source>Failed</source>
        <translation>失败</translation>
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
        <translation>导出</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="168"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="171"/>
        <source>Removes finished exports from the list</source>
        <translation>从列表中移除已完成的导出</translation>
    </message>
</context>
<context>
    <name>vistrel::ExportSettingsColumn</name>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="75"/>
        <source>Plays everywhere. Best for sharing.</source>
        <translation>随处可播放，最适合分享。</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="77"/>
        <source>For editing in other video editors.</source>
        <translation>用于在其他视频编辑器中编辑。</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="79"/>
        <source>Short silent loops for docs, chat and READMEs.</source>
        <translation>用于文档、聊天和 README 的无声短循环。</translation>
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
        <translation>请在工作室中转写视频，以导出字幕文件。</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="162"/>
        <source>Custom settings</source>
        <translation>自定义设置</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="164"/>
        <source>Where is it going?</source>
        <translation>要发布到哪里？</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="166"/>
        <source>Destination presets</source>
        <translation>目标预设</translation>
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
        <translation>画面比例</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="250"/>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="253"/>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="257"/>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="293"/>
        <source>Frame rate</source>
        <translation>帧率</translation>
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
        <translation>编解码器</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="267"/>
        <source>Most compatible</source>
        <translation>兼容性最好</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="269"/>
        <source>About half the size</source>
        <translation>大小约为一半</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="286"/>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="289"/>
        <source>Width</source>
        <translation>宽度</translation>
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
        <translation>（当前）</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="324"/>
        <source>All versions (%1)</source>
        <translation>所有版本（%1）</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="355"/>
        <source>Export SRT…</source>
        <translation>导出 SRT…</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="356"/>
        <source>Export VTT…</source>
        <translation>导出 VTT…</translation>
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
        <translation>GIF 最长 60 秒、1500 帧；更长的剪辑最好导出为 MP4。</translation>
    </message>
</context>
<context>
    <name>vistrel::ExportSheet</name>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="120"/>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="135"/>
        <location filename="../exporting/ExportSheet.cpp" line="177"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="189"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="190"/>
        <source>Close (Esc)</source>
        <translation>关闭 (Esc)</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="211"/>
        <source>Length</source>
        <translation>时长</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="213"/>
        <source>File size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="215"/>
        <source>Frame size</source>
        <translation>画面尺寸</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="217"/>
        <source>Time to export</source>
        <translation>导出用时</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="246"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="250"/>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="252"/>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Enter</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="254"/>
        <source>Export (Enter or Ctrl+Enter)</source>
        <translation>导出（Enter 或 Ctrl+Enter）</translation>
    </message>
    <message numerus="yes">
        <location filename="../exporting/ExportSheet.cpp" line="299"/>
        <source>%n files</source>
        <translation>
            <numerusform>%n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="304"/>
        <source>Measuring…</source>
        <translation>正在测算…</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="381"/>
        <source>Each version gets its format added to the name, like “%1 16x9.%2”.</source>
        <translation>每个版本的文件名会加上其格式，例如“%1 16x9.%2”。</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="382"/>
        <source>Export %1</source>
        <translation>导出 %1 项</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="385"/>
        <source>%1 files (*.%2)</source>
        <translation>%1 文件 (*.%2)</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="424"/>
        <source>Captions saved.</source>
        <translation>字幕已保存。</translation>
    </message>
</context>
<context>
    <name>vistrel::ExportSplitButton</name>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="98"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="100"/>
        <source>Export video or GIF (Ctrl+E)</source>
        <translation>导出视频或 GIF (Ctrl+E)</translation>
    </message>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="101"/>
        <source>More export options</source>
        <translation>更多导出选项</translation>
    </message>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="104"/>
        <source>More ways to export: every version at once (Shift+Ctrl+E), a GIF or caption files</source>
        <translation>更多导出方式：一次导出所有版本 (Shift+Ctrl+E)、GIF 或字幕文件</translation>
    </message>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="117"/>
        <source>Export this version…</source>
        <translation>导出此版本…</translation>
    </message>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="119"/>
        <source>Export all versions…</source>
        <translation>导出所有版本…</translation>
    </message>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="121"/>
        <source>Export all versions at once, with your cards and brand (Shift+Ctrl+E)</source>
        <translation>一次导出所有版本，带上你的卡片和品牌 (Shift+Ctrl+E)</translation>
    </message>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="123"/>
        <source>Export as GIF…</source>
        <translation>导出为 GIF…</translation>
    </message>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="124"/>
        <source>Caption files (SRT, VTT)…</source>
        <translation>字幕文件（SRT、VTT）…</translation>
    </message>
</context>
<context>
    <name>vistrel::FillersCard</name>
    <message>
        <location filename="../studio/tools/FillersCard.cpp" line="22"/>
        <source>Remove filler words</source>
        <translation>移除语气词</translation>
    </message>
    <message>
        <location filename="../studio/tools/FillersCard.cpp" line="25"/>
        <source>Filler words</source>
        <translation>语气词</translation>
    </message>
    <message>
        <location filename="../studio/tools/FillersCard.cpp" line="44"/>
        <source>Transcribe first to find “um” and “uh”.</source>
        <translation>请先转写以查找“嗯”和“呃”。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/FillersCard.cpp" line="46"/>
        <source>%n filler words like “um” and “uh”.</source>
        <translation>
            <numerusform>%n 个“嗯”“呃”之类的语气词。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/tools/FillersCard.cpp" line="48"/>
        <source>No filler words left.</source>
        <translation>已没有语气词。</translation>
    </message>
</context>
<context>
    <name>vistrel::FrameBackgroundCard</name>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="30"/>
        <source>Wallpaper</source>
        <translation>壁纸</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="31"/>
        <source>Gradient</source>
        <translation>渐变</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="32"/>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="76"/>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="33"/>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="34"/>
        <source>None</source>
        <translation>无</translation>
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
        <translation>结束</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="71"/>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="86"/>
        <source>Replace…</source>
        <translation>替换…</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="91"/>
        <source>No background: the recording fills the frame edge to edge.</source>
        <translation>无背景：录像铺满整个画面。</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="125"/>
        <source>Choose a background image</source>
        <translation>选择背景图片</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="142"/>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="163"/>
        <source>Change look</source>
        <translation>更改外观</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="156"/>
        <source>Couldn&apos;t use that image: %1</source>
        <translation>无法使用该图片：%1</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="156"/>
        <source>this computer can&apos;t read it as a picture.</source>
        <translation>此电脑无法将其识别为图片。</translation>
    </message>
</context>
<context>
    <name>vistrel::FramePanel</name>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="25"/>
        <source>None</source>
        <translation>无</translation>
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
        <translation>悬浮</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="28"/>
        <source>Hard</source>
        <comment>Shadow style</comment>
        <translation>硬朗</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="41"/>
        <source>Frame</source>
        <translation>画框</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="46"/>
        <source>Edge to edge is on, so the screen fills the frame with no background, padding or shadow.</source>
        <translation>已开启“铺满”，屏幕会填满画面，没有背景、内边距或阴影。</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="47"/>
        <source>Put the screen on a background</source>
        <translation>将屏幕放在背景上</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="59"/>
        <source>Padding</source>
        <translation>内边距</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="62"/>
        <source>Corner radius</source>
        <translation>圆角半径</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="70"/>
        <location filename="../studio/tools/FramePanel.cpp" line="76"/>
        <source>Shadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="73"/>
        <source>Strength</source>
        <translation>强度</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="80"/>
        <location filename="../studio/tools/FramePanel.cpp" line="83"/>
        <source>Device frame</source>
        <translation>设备边框</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="93"/>
        <source>Crop on the video</source>
        <translation>在视频上裁剪</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="93"/>
        <source>Shows handles on the video to drag the crop</source>
        <translation>在视频上显示控制点，拖动即可裁剪</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="97"/>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="99"/>
        <location filename="../studio/tools/FramePanel.cpp" line="122"/>
        <source>Change look</source>
        <translation>更改外观</translation>
    </message>
</context>
<context>
    <name>vistrel::FrameShotPopover</name>
    <message>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="26"/>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="34"/>
        <source>Save frame as shot</source>
        <translation>将画面保存为截图</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="41"/>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="53"/>
        <source>Frame</source>
        <translation>画面</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="42"/>
        <source>Screen only</source>
        <translation>仅屏幕</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="43"/>
        <source>With look</source>
        <translation>带外观</translation>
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
        <translation>保存画面</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="74"/>
        <source>Save frame (Enter)</source>
        <translation>保存画面 (Enter)</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="121"/>
        <source>The frame at %1, drawn from the recording.</source>
        <translation>%1 处的画面，取自录像。</translation>
    </message>
</context>
<context>
    <name>vistrel::GIFCapture</name>
    <message>
        <location filename="../recording/gif/GIFCapture.cpp" line="117"/>
        <source>Making your GIF…</source>
        <translation>正在制作 GIF…</translation>
    </message>
    <message>
        <location filename="../recording/gif/GIFCapture.cpp" line="128"/>
        <source>The folder “%1” couldn&apos;t be made.</source>
        <translation>无法创建文件夹“%1”。</translation>
    </message>
    <message>
        <location filename="../recording/gif/GIFCapture.cpp" line="142"/>
        <source>The GIF couldn&apos;t be made: %1</source>
        <translation>无法制作 GIF：%1</translation>
    </message>
    <message>
        <location filename="../recording/gif/GIFCapture.cpp" line="150"/>
        <source>GIF copied to the clipboard</source>
        <translation>GIF 已复制到剪贴板</translation>
    </message>
</context>
<context>
    <name>vistrel::GeneralSettings</name>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="67"/>
        <source>Couldn&apos;t save this setting: the settings file can&apos;t be written.</source>
        <translation>无法保存此设置：设置文件无法写入。</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="35"/>
        <location filename="../settings/GeneralSettings.cpp" line="57"/>
        <source>Projects folder</source>
        <translation>项目文件夹</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="62"/>
        <source>Change…</source>
        <translation>更改…</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="63"/>
        <source>Change the projects folder</source>
        <translation>更改项目文件夹</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="72"/>
        <source>Recorder</source>
        <translation>录制器</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="74"/>
        <location filename="../settings/GeneralSettings.cpp" line="83"/>
        <source>Recorder style</source>
        <translation>录制器样式</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="76"/>
        <source>HUD</source>
        <translation>HUD</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="76"/>
        <source>Classic</source>
        <translation>经典</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="89"/>
        <location filename="../settings/GeneralSettings.cpp" line="95"/>
        <source>Play a boot sound when the HUD opens</source>
        <translation>打开 HUD 时播放启动音效</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="107"/>
        <source>Keyboard shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="116"/>
        <source>Command line &amp; AI agents</source>
        <translation>命令行和 AI 智能体</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="118"/>
        <source>The vistrel command lets scripts and AI agents (via MCP) record, edit and export.</source>
        <translation>vistrel 命令让脚本和 AI 智能体（通过 MCP）进行录制、编辑和导出。</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="123"/>
        <source>Install vistrel command</source>
        <translation>安装 vistrel 命令</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="125"/>
        <source>Adds the command to %1</source>
        <translation>将命令添加到 %1</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="128"/>
        <source>Copy MCP config</source>
        <translation>复制 MCP 配置</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="129"/>
        <source>Copies the MCP server settings to the clipboard</source>
        <translation>将 MCP 服务器设置复制到剪贴板</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="138"/>
        <location filename="../settings/GeneralSettings.cpp" line="146"/>
        <source>Show when another app takes a shot or starts a recording</source>
        <translation>其他应用截图或开始录制时显示提示</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="148"/>
        <source>The command line, AI agents and signed links don&apos;t ask first. With this on, a short notice names who took the shot or started the recording.</source>
        <translation>命令行、AI 智能体和签名链接不会事先询问。开启此项后，会有简短提示说明是谁截的图或开始的录制。</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="181"/>
        <source>MCP server config copied. Paste it into your agent&apos;s MCP settings.</source>
        <translation>已复制 MCP 服务器配置。请将其粘贴到智能体的 MCP 设置中。</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="188"/>
        <source>HUD shows a combat-mode pill while you record. Classic keeps the plain control bar.</source>
        <translation>录制时 HUD 显示精简的状态胶囊。“经典”则保留普通的控制栏。</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="194"/>
        <source>HUD shows a combat-mode pill while you record. Classic keeps the plain control bar. Open the HUD any time with %1.</source>
        <translation>录制时 HUD 显示精简的状态胶囊。“经典”则保留普通的控制栏。随时按 %1 打开 HUD。</translation>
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
        <translation>内置启发式规则</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="151"/>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="152"/>
        <source>Guide title</source>
        <translation>指南标题</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="153"/>
        <source>Introduction (optional)</source>
        <translation>简介（可选）</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="154"/>
        <source>Introduction</source>
        <translation>简介</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="163"/>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="356"/>
        <source>Rebuild</source>
        <translation>重新生成</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="167"/>
        <source>Rebuild guide</source>
        <translation>重新生成指南</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="169"/>
        <source>Rebuild from clicks</source>
        <translation>根据点击重新生成</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="171"/>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="175"/>
        <source>Rebuild and polish wording (%1)</source>
        <translation>重新生成并润色措辞（%1）</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="189"/>
        <source>No steps yet</source>
        <translation>还没有步骤</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="193"/>
        <source>Vistrel turns each click in your recording into a step with a screenshot.
Recordings made with Accessibility permission get named steps like “Click Save”.</source>
        <translation>Vistrel 会将录像中的每次点击变成一个带截图的步骤。
在授予辅助功能权限后录制的录像，会得到带名称的步骤，例如“点击保存”。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="198"/>
        <source>Build guide from clicks</source>
        <translation>根据点击生成指南</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="215"/>
        <source>Steps</source>
        <translation>步骤</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="235"/>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="347"/>
        <source>Delete step</source>
        <translation>删除步骤</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="241"/>
        <source>Step actions</source>
        <translation>步骤操作</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="261"/>
        <source>Add step at playhead</source>
        <translation>在播放头处添加步骤</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="273"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="275"/>
        <source>Markdown (Notion, GitHub)</source>
        <translation>Markdown（Notion、GitHub）</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="276"/>
        <source>Rich HTML (Confluence, Google Docs)</source>
        <translation>富文本 HTML（Confluence、Google 文档）</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="278"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="282"/>
        <source>Markdown folder…</source>
        <translation>Markdown 文件夹…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="283"/>
        <source>HTML page…</source>
        <translation>HTML 页面…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="284"/>
        <source>PDF…</source>
        <translation>PDF…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="286"/>
        <source>Interactive demo (HTML)…</source>
        <translation>交互式演示 (HTML)…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="287"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="323"/>
        <source>Step %1</source>
        <translation>步骤 %1</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="345"/>
        <source>Merge with next</source>
        <translation>与下一步合并</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="355"/>
        <source>Rebuild the guide from the clicks?</source>
        <translation>要根据点击重新生成指南吗？</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="356"/>
        <source>Your %n changes to the steps will be replaced.</source>
        <translation>
            <numerusform>你对步骤的 %n 处更改将被替换。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="380"/>
        <source>Edit guide</source>
        <translation>编辑指南</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="231"/>
        <source>Make the steps from shots instead: move the playhead to each moment to show and choose Add step at playhead.</source>
        <translation>改为用截图制作步骤：将播放头移到要展示的每个时刻，然后选择“在播放头处添加步骤”。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="234"/>
        <source>This recording has no clicks</source>
        <translation>此录像中没有点击</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="235"/>
        <source>This desktop didn&apos;t let Vistrel read the mouse and keyboard while you recorded, so no clicks were saved to make steps from.</source>
        <translation>录制时，此桌面不允许 Vistrel 读取鼠标和键盘，因此没有保存可用于制作步骤的点击。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="238"/>
        <source>To record clicks in your next takes, add your account to the “input” group (sudo usermod -aG input $USER), then log out and back in.</source>
        <translation>如需在之后的录制中记录点击，请将你的账户加入“input”组（sudo usermod -aG input $USER），然后注销并重新登录。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="241"/>
        <source>No clicks in this recording</source>
        <translation>此录像中没有点击</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="242"/>
        <source>Steps are made from the clicks in a recording, and this one has none.</source>
        <translation>步骤由录像中的点击生成，而此录像中没有点击。</translation>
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
        <translation>打开指南</translation>
    </message>
    <message>
        <location filename="../studio/tools/GuidePanel.cpp" line="35"/>
        <location filename="../studio/tools/GuidePanel.cpp" line="37"/>
        <source>Polish the wording</source>
        <translation>润色措辞</translation>
    </message>
    <message>
        <location filename="../studio/tools/GuidePanel.cpp" line="50"/>
        <source>A step-by-step article with screenshots from your clicks, ready for Notion or your help centre.</source>
        <translation>根据你的点击生成带截图的分步文章，可直接用于 Notion 或你的帮助中心。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/GuidePanel.cpp" line="51"/>
        <source>%n clicks</source>
        <translation>
            <numerusform>%n 次点击</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/GuidePanel.cpp" line="57"/>
        <source>%n steps</source>
        <translation>
            <numerusform>%n 个步骤</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::GuideShotView</name>
    <message>
        <location filename="../studio/sheets/GuideShotView.cpp" line="21"/>
        <location filename="../studio/sheets/GuideShotView.cpp" line="27"/>
        <source>Loading screenshot</source>
        <translation>正在加载截图</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideShotView.cpp" line="68"/>
        <source>Loading screenshot…</source>
        <translation>正在加载截图…</translation>
    </message>
</context>
<context>
    <name>vistrel::GuideStepDetail</name>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="56"/>
        <source>Select a step</source>
        <translation>选择一个步骤</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="79"/>
        <source>Instruction</source>
        <translation>说明</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="81"/>
        <source>Extra detail (optional)</source>
        <translation>补充细节（可选）</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="106"/>
        <source>Crop around the action</source>
        <translation>围绕操作处裁剪</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="112"/>
        <source>Redact</source>
        <translation>遮盖</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="116"/>
        <source>Drag over the screenshot to blur sensitive information</source>
        <translation>在截图上拖动以模糊敏感信息</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="117"/>
        <source>Then drag over the screenshot to blur sensitive information</source>
        <translation>然后在截图上拖动以模糊敏感信息</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="124"/>
        <source>Clear redactions</source>
        <translation>清除遮盖</translation>
    </message>
    <message>
        <source>Remove highlight</source>
        <translation>移除高亮</translation>
    </message>
    <message>
        <source>Takes the outline of the control off this step's screenshot</source>
        <translation>从此步骤的截图中移除控件的轮廓</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="132"/>
        <source>Use frame at playhead</source>
        <translation>使用播放头处的画面</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="143"/>
        <source>Jump to step</source>
        <translation>跳转到步骤</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="194"/>
        <source>Step %1</source>
        <translation>步骤 %1</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="195"/>
        <source>Screenshot for step %1</source>
        <translation>步骤 %1 的截图</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="217"/>
        <source>Edit guide</source>
        <translation>编辑指南</translation>
    </message>
</context>
<context>
    <name>vistrel::HUDController</name>
    <message>
        <location filename="../recording/hud/HUDController.cpp" line="63"/>
        <source>Look for new shots</source>
        <translation>新截图的外观</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDController.cpp" line="64"/>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDController.cpp" line="73"/>
        <source>The editor applies it to the shot</source>
        <translation>编辑器会将其应用到截图</translation>
    </message>
</context>
<context>
    <name>vistrel::HUDMenus</name>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="30"/>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="31"/>
        <source>Camera off</source>
        <translation>关闭摄像头</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="40"/>
        <source>Allow camera access…</source>
        <translation>允许访问摄像头…</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="48"/>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="54"/>
        <source>Mute (record without narration)</source>
        <translation>静音（录制时不带旁白）</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="54"/>
        <source>Unmute</source>
        <translation>取消静音</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="59"/>
        <source>Allow microphone access…</source>
        <translation>允许访问麦克风…</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="70"/>
        <source>%1 — default</source>
        <translation>%1 — 默认</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="77"/>
        <source>Built-in</source>
        <translation>内置</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="82"/>
        <source>Your presets</source>
        <translation>你的预设</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="88"/>
        <source>Manage presets…</source>
        <translation>管理预设…</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="94"/>
        <location filename="../recording/hud/HUDMenus.cpp" line="100"/>
        <source>Look for next recording</source>
        <translation>下次录制的外观</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="102"/>
        <source>Capture</source>
        <translation>录制</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="104"/>
        <source>Use my last camera at launch</source>
        <translation>启动时使用上次的摄像头</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="107"/>
        <source>Shortcuts shown on screen</source>
        <translation>在屏幕上显示快捷键</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="108"/>
        <source>Typing is detected, never the keys you press</source>
        <translation>只检测是否在输入，绝不记录你按下的键</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="109"/>
        <source>Record a GIF of an area…</source>
        <translation>录制区域 GIF…</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="111"/>
        <source>Frame rate, countdown, take limit…</source>
        <translation>帧率、倒计时、单次录制时长上限…</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="114"/>
        <source>Nilo voice commands (beta)</source>
        <translation>Nilo 语音命令（测试版）</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="119"/>
        <source>Boot sound</source>
        <translation>启动音效</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="123"/>
        <source>App</source>
        <translation>应用</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="124"/>
        <source>Updates come from the package manager</source>
        <translation>更新由软件包管理器提供</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="125"/>
        <source>Report an Issue…</source>
        <translation>报告问题…</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="126"/>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
</context>
<context>
    <name>vistrel::HUDModel</name>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="229"/>
        <source>Display %1 · </source>
        <translation>显示器 %1 · </translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="230"/>
        <source>Display %1 · %2×%3</source>
        <translation>显示器 %1 · %2×%3</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="236"/>
        <source>Window #%1</source>
        <translation>窗口 #%1</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="240"/>
        <source>Area · %1×%2</source>
        <translation>区域 · %1×%2</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="245"/>
        <source>iPhone</source>
        <translation>iPhone</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="253"/>
        <source>Muted</source>
        <translation>静音</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="254"/>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="259"/>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="260"/>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="301"/>
        <source>Storage unknown</source>
        <translation>存储空间未知</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="305"/>
        <location filename="../recording/hud/HUDModel.cpp" line="306"/>
        <source>~%1 h left at 1080p</source>
        <translation>1080p 下约剩 %1 小时</translation>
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
        <translation>目标</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="183"/>
        <source>shoot</source>
        <translation>拍摄</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="184"/>
        <source>timer</source>
        <translation>计时</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="185"/>
        <source>freeze</source>
        <translation>冻结</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="186"/>
        <source>video</source>
        <translation>视频</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="187"/>
        <source>area anywhere</source>
        <translation>任意区域</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="222"/>
        <source>VISTREL · HUD</source>
        <translation>VISTREL · HUD</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="238"/>
        <source>Capture text (%1)</source>
        <translation>提取文字 (%1)</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="248"/>
        <source>Record GIF (area, up to 30 s)</source>
        <translation>录制 GIF（区域，最长 30 秒）</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="258"/>
        <source>Settings menu</source>
        <translation>设置菜单</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="263"/>
        <source>Close HUD (Esc)</source>
        <translation>关闭 HUD (Esc)</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="276"/>
        <source>source</source>
        <translation>来源</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="277"/>
        <source>start</source>
        <translation>开始</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="278"/>
        <source>notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="279"/>
        <source>mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="280"/>
        <source>close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="281"/>
        <source>summon anywhere</source>
        <translation>随处唤出</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="311"/>
        <source>FAULT · %1</source>
        <translation>故障 · %1</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="315"/>
        <source>T-MINUS %1</source>
        <translation>倒计时 %1</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="316"/>
        <source>ARMING</source>
        <translation>准备中</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="317"/>
        <source>LIVE</source>
        <translation>录制中</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="318"/>
        <source>PAUSED</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="319"/>
        <source>SAVING</source>
        <translation>保存中</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="324"/>
        <source>SCREEN ACCESS NEEDED</source>
        <translation>需要屏幕访问权限</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="326"/>
        <source>PHOTO · %1</source>
        <translation>照片 · %1</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="328"/>
        <source>AWAITING TARGET</source>
        <translation>等待目标</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="329"/>
        <source>SYS NOMINAL</source>
        <translation>系统正常</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="348"/>
        <source>Hide notes (teleprompter)</source>
        <translation>隐藏备注（提词器）</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="348"/>
        <source>Show notes (teleprompter)</source>
        <translation>显示备注（提词器）</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="351"/>
        <source>MUTED</source>
        <translation>已静音</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="352"/>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="354"/>
        <source>MIC</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="360"/>
        <source>Choose a microphone or mute. Press M to mute</source>
        <translation>选择麦克风或静音。按 M 静音</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="361"/>
        <source>SYSTEM AUDIO</source>
        <translation>系统音频</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="362"/>
        <source>Apps and alerts</source>
        <translation>应用和提示音</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="362"/>
        <source>Not recorded</source>
        <translation>不录制</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="365"/>
        <location filename="../recording/hud/HUDView.cpp" line="471"/>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="365"/>
        <location filename="../recording/hud/HUDView.cpp" line="471"/>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="366"/>
        <source>Press A to toggle</source>
        <translation>按 A 切换</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="367"/>
        <location filename="../recording/hud/HUDView.cpp" line="486"/>
        <source>LOOK</source>
        <translation>外观</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="368"/>
        <source>Press L to choose</source>
        <translation>按 L 选择</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="369"/>
        <source>CAMERA</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="373"/>
        <source>Press C to choose a camera or turn it off</source>
        <translation>按 C 选择摄像头或关闭</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="375"/>
        <location filename="../recording/hud/HUDView.cpp" line="494"/>
        <source>TARGET</source>
        <translation>目标</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="376"/>
        <source>Press 2 to lock a window</source>
        <translation>按 2 锁定窗口</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="383"/>
        <source>No window locked. Press 2 to lock a window</source>
        <translation>未锁定窗口。按 2 锁定窗口</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="386"/>
        <source>STORAGE</source>
        <translation>存储</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="391"/>
        <source>Storage: %1 free, %2</source>
        <translation>存储空间：可用 %1，%2</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="436"/>
        <source>SCROLL</source>
        <translation>滚动</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="437"/>
        <source>WEB</source>
        <translation>网页</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="442"/>
        <source>Press %1</source>
        <translation>按 %1</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="472"/>
        <source>Press %1 to change</source>
        <translation>按 %1 更改</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="474"/>
        <source>TIMER</source>
        <translation>计时器</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="476"/>
        <source>POINTER</source>
        <translation>指针</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="476"/>
        <location filename="../recording/hud/HUDView.cpp" line="480"/>
        <source>Shown</source>
        <translation>显示</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="476"/>
        <location filename="../recording/hud/HUDView.cpp" line="480"/>
        <source>Hidden</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="478"/>
        <source>FREEZE</source>
        <translation>冻结</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="478"/>
        <source>Frozen to select</source>
        <translation>冻结后选择</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="478"/>
        <source>Live screen</source>
        <translation>实时屏幕</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="480"/>
        <source>DESKTOP ICONS</source>
        <translation>桌面图标</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="482"/>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="488"/>
        <source>Opens a menu. Press L</source>
        <translation>打开菜单。按 L</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="499"/>
        <source>Shot target: %1</source>
        <translation>截图目标：%1</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="241"/>
        <source>Capture text</source>
        <translation>提取文字</translation>
    </message>
</context>
<context>
    <name>vistrel::HeadsUpAlert</name>
    <message>
        <location filename="../studio/banners/HeadsUpAlert.cpp" line="40"/>
        <location filename="../studio/banners/HeadsUpAlert.cpp" line="41"/>
        <source>Heads up</source>
        <translation>请注意</translation>
    </message>
    <message>
        <location filename="../studio/banners/HeadsUpAlert.cpp" line="46"/>
        <source>Open recording log</source>
        <translation>打开录制日志</translation>
    </message>
    <message>
        <location filename="../studio/banners/HeadsUpAlert.cpp" line="47"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>vistrel::HotKeySettings</name>
    <message>
        <location filename="../settings/HotKeySettings.cpp" line="28"/>
        <source>Another app already uses this shortcut. Pick a different one.</source>
        <translation>另一个应用已在使用此快捷键。请换一个。</translation>
    </message>
    <message>
        <location filename="../settings/HotKeySettings.cpp" line="45"/>
        <source>Restore defaults</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <location filename="../settings/HotKeySettings.cpp" line="46"/>
        <source>Restore default shortcuts</source>
        <translation>恢复默认快捷键</translation>
    </message>
    <message>
        <location filename="../settings/HotKeySettings.cpp" line="51"/>
        <source>Shortcuts work in any app. Your desktop may ask you to confirm them, and you can change them in its keyboard settings. Vistrel&apos;s own shortcuts are never shown in your videos or guides.</source>
        <translation>快捷键在任何应用中都可用。桌面可能会要求你确认，你也可以在其键盘设置中更改。Vistrel 自身的快捷键绝不会显示在你的视频或指南中。</translation>
    </message>
    <message>
        <location filename="../settings/HotKeySettings.cpp" line="54"/>
        <source>Shortcuts work in any app. Vistrel&apos;s own shortcuts are never shown in your videos or guides.</source>
        <translation>快捷键在任何应用中都可用。Vistrel 自身的快捷键绝不会显示在你的视频或指南中。</translation>
    </message>
    <message>
        <location filename="../settings/HotKeySettings.cpp" line="64"/>
        <source>This desktop doesn&apos;t let apps set shortcuts of their own. To use one, add a custom shortcut in your desktop&apos;s keyboard settings and give it the command below.</source>
        <translation>此桌面不允许应用设置自己的快捷键。如需使用，请在桌面的键盘设置中添加自定义快捷键，并填入下面的命令。</translation>
    </message>
</context>
<context>
    <name>vistrel::HubAsk</name>
    <message>
        <location filename="../hub/HubAsk.cpp" line="136"/>
        <source>Drafted a %1-line script in Notes.</source>
        <translation>已在备注中起草了 %1 行脚本。</translation>
    </message>
    <message>
        <location filename="../hub/HubAsk.cpp" line="138"/>
        <source>Couldn&apos;t draft a script this time.</source>
        <translation>这次未能起草脚本。</translation>
    </message>
</context>
<context>
    <name>vistrel::HubCapture</name>
    <message>
        <location filename="../hub/HubCapture.cpp" line="90"/>
        <source>This desktop shares no window list with apps, so a single window can&apos;t be recorded here. Record the display or an area instead.</source>
        <translation>此桌面不向应用提供窗口列表，因此无法在此录制单个窗口。请改为录制显示器或区域。</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="98"/>
        <source>No windows to record. Open the app you want to record, then try again.</source>
        <translation>没有可录制的窗口。请打开要录制的应用，然后重试。</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="108"/>
        <source>Record a window</source>
        <translation>录制窗口</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="121"/>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="171"/>
        <source>Recording an iPhone or iPad isn&apos;t available on this system.</source>
        <translation>此系统不支持录制 iPhone 或 iPad。</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="177"/>
        <source>Connect your iPhone or iPad with a cable, unlock it and tap Trust. It appears after a few seconds.</source>
        <translation>用数据线连接你的 iPhone 或 iPad，解锁后点按“信任”。几秒后它就会出现。</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="188"/>
        <source>Record a device</source>
        <translation>录制设备</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="216"/>
        <source>Pick a window</source>
        <translation>选择窗口</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="217"/>
        <location filename="../hub/HubCapture.cpp" line="220"/>
        <source>Chosen</source>
        <translation>已选择</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="219"/>
        <source>Drag to pick</source>
        <translation>拖动以选择</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="222"/>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="222"/>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="229"/>
        <source>Display</source>
        <translation>显示器</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="230"/>
        <source>Display %1</source>
        <translation>显示器 %1</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="250"/>
        <source>Microphone off</source>
        <translation>麦克风已关闭</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="251"/>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="255"/>
        <source>Camera off</source>
        <translation>摄像头已关闭</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="255"/>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
</context>
<context>
    <name>vistrel::HubCaptureStrip</name>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="45"/>
        <source>Display</source>
        <translation>显示器</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="46"/>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="47"/>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="48"/>
        <source>iPhone</source>
        <translation>iPhone</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="60"/>
        <source>Notes and teleprompter</source>
        <translation>备注和提词器</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="62"/>
        <source>Record GIF</source>
        <translation>录制 GIF</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="64"/>
        <source>Record an area for up to 30 seconds and copy it as a GIF</source>
        <translation>录制一个区域，最长 30 秒，并复制为 GIF</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="74"/>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="77"/>
        <source>Video records the screen</source>
        <translation>视频模式录制屏幕</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="78"/>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="81"/>
        <source>Photo takes shots: click a source to take it</source>
        <translation>照片模式用于截图：点击一个来源即可截取</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="88"/>
        <source>Capture</source>
        <translation>录制</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="88"/>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="285"/>
        <source>Used by the next recording</source>
        <translation>用于下次录制</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="113"/>
        <source>%1 (key %2)</source>
        <translation>%1（按键 %2）</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="114"/>
        <source>Records a display. Press again to switch displays</source>
        <translation>录制显示器。再按一次可切换显示器</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="115"/>
        <source>Chooses what to record</source>
        <translation>选择要录制的内容</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="285"/>
        <source>Choose what to capture, then take the shot</source>
        <translation>选择要截取的内容，然后截图</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="205"/>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="219"/>
        <source>Clean up and level voice after recording</source>
        <translation>录制后净化并均衡人声</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="226"/>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="233"/>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="242"/>
        <source>System audio</source>
        <translation>系统音频</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="243"/>
        <source>Apps and alerts</source>
        <translation>应用和提示音</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="301"/>
        <source>Microphone: %1</source>
        <translation>麦克风：%1</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="303"/>
        <source>Camera: %1</source>
        <translation>摄像头：%1</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="307"/>
        <source>Shown as the look&apos;s camera</source>
        <translation>作为外观中的摄像头显示</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="307"/>
        <source>Off for the next take</source>
        <translation>下次录制时关闭</translation>
    </message>
</context>
<context>
    <name>vistrel::HubDialogs</name>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="30"/>
        <location filename="../hub/window/HubDialogs.cpp" line="42"/>
        <source>Export as archive</source>
        <translation>导出为归档文件</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="34"/>
        <source>PNG image (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="35"/>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>JPEG 图片 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="37"/>
        <source>Save a copy of the shot</source>
        <translation>保存截图副本</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="43"/>
        <source>Zip archives (*.zip)</source>
        <translation>Zip 归档文件 (*.zip)</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="46"/>
        <source>Import video file</source>
        <translation>导入视频文件</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="47"/>
        <source>Videos (*.mp4 *.mov *.m4v *.mkv *.webm *.avi);;All files (*)</source>
        <translation>视频 (*.mp4 *.mov *.m4v *.mkv *.webm *.avi);;所有文件 (*)</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="51"/>
        <source>Open project archive</source>
        <translation>打开项目归档</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="52"/>
        <source>Project archives (*.%1);;Zip archives (*.zip)</source>
        <translation>项目归档 (*.%1);;Zip 归档文件 (*.zip)</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="55"/>
        <source>Import a look</source>
        <translation>导入外观</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="56"/>
        <source>Presets (*.%1)</source>
        <translation>预设 (*.%1)</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="59"/>
        <source>Export look</source>
        <translation>导出外观</translation>
    </message>
</context>
<context>
    <name>vistrel::HubHero</name>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="96"/>
        <source>What are we making today?</source>
        <translation>今天要做点什么？</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="102"/>
        <source>Tell Nilo, pick a project type below, or press the reactor to open the HUD and record straight away. Vistrel zooms, captions and writes the guide for you.</source>
        <translation>告诉 Nilo，在下方选择项目类型，或按下录制按钮打开 HUD 立即录制。Vistrel 会为你添加缩放、字幕并撰写指南。</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="124"/>
        <source>Open HUD and record</source>
        <translation>打开 HUD 并录制</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="131"/>
        <location filename="../hub/window/HubHero.cpp" line="359"/>
        <source>Draft a script</source>
        <translation>起草脚本</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="156"/>
        <source>See all results</source>
        <translation>查看所有结果</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="185"/>
        <source>HUD</source>
        <translation>HUD</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="187"/>
        <source>Open the HUD and start recording</source>
        <translation>打开 HUD 并开始录制</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="188"/>
        <source>Open the HUD (the Hub steps out of the way)</source>
        <translation>打开 HUD（主页会自动让开）</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="208"/>
        <source>Ask Nilo</source>
        <translation>询问 Nilo</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="209"/>
        <source>“A 2-minute demo of the new billing page, with my camera”</source>
        <translation>“新账单页面的 2 分钟演示，带我的摄像头”</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="244"/>
        <source>HUD anywhere</source>
        <translation>随处打开 HUD</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="245"/>
        <source>record now</source>
        <translation>立即录制</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="246"/>
        <source>ask Nilo</source>
        <translation>询问 Nilo</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="359"/>
        <source>Drafting…</source>
        <translation>正在起草…</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="379"/>
        <source>Nothing matches “%1”.</source>
        <translation>没有与“%1”匹配的内容。</translation>
    </message>
</context>
<context>
    <name>vistrel::HubHomePage</name>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="101"/>
        <source>Manage types</source>
        <translation>管理类型</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="103"/>
        <source>Edit, duplicate or add project types</source>
        <translation>编辑、复制或添加项目类型</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="109"/>
        <source>Start a project</source>
        <translation>开始一个项目</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="110"/>
        <source>Each type has its own preset; press Record and go</source>
        <translation>每种类型都有自己的预设；按下录制即可开始</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="122"/>
        <source>%1 (built-in)</source>
        <translation>%1（内置）</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="125"/>
        <source>New project type…</source>
        <translation>新建项目类型…</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="150"/>
        <location filename="../hub/window/HubHomePage.cpp" line="158"/>
        <source>New project type</source>
        <translation>新建项目类型</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="151"/>
        <source>Save capture, look and output as one</source>
        <translation>将录制、外观和输出保存为一体</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="161"/>
        <source>Save capture + look + output as one</source>
        <translation>将录制 + 外观 + 输出保存为一体</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="187"/>
        <source>Looks</source>
        <translation>外观</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="187"/>
        <source>Background, cursor, zoom style and captions</source>
        <translation>背景、光标、缩放样式和字幕</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="188"/>
        <source>Import a look</source>
        <translation>导入外观</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="208"/>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="247"/>
        <source>Nothing %1 yet.</source>
        <translation>还没有%1。</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="252"/>
        <source>Recent projects</source>
        <translation>最近的项目</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="279"/>
        <source>No shots yet. Press %1 anywhere to take one.</source>
        <translation>还没有截图。在任意位置按 %1 即可截图。</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="280"/>
        <source>Loading shots…</source>
        <translation>正在加载截图…</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="282"/>
        <source>Recent shots</source>
        <translation>最近的截图</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="290"/>
        <source>No shots yet. Take one from the Shots page.</source>
        <translation>还没有截图。可在“截图”页面截取。</translation>
    </message>
</context>
<context>
    <name>vistrel::HubLinks</name>
    <message>
        <location filename="../hub/HubLinks.cpp" line="11"/>
        <source>Newest first</source>
        <translation>最新优先</translation>
    </message>
    <message>
        <location filename="../hub/HubLinks.cpp" line="11"/>
        <source>Largest first</source>
        <translation>最大优先</translation>
    </message>
</context>
<context>
    <name>vistrel::HubModel</name>
    <message>
        <location filename="../hub/HubModel.cpp" line="37"/>
        <source>Hub</source>
        <translation>主页</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="38"/>
        <source>Projects</source>
        <translation>项目</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="39"/>
        <location filename="../hub/HubModel.cpp" line="60"/>
        <source>Shots</source>
        <translation>截图</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="40"/>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="41"/>
        <source>Scripts</source>
        <translation>脚本</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="42"/>
        <source>Shared links</source>
        <translation>分享的链接</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="43"/>
        <source>Team</source>
        <translation>团队</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="44"/>
        <source>Trash</source>
        <translation>回收站</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="56"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="57"/>
        <source>Videos</source>
        <translation>视频</translation>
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
        <translation>早上好</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="69"/>
        <source>Good afternoon</source>
        <translation>下午好</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="70"/>
        <source>Good evening</source>
        <translation>晚上好</translation>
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
        <translation>系统就绪</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="75"/>
        <source>screen recording needs permission</source>
        <translation>屏幕录制需要权限</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="79"/>
        <source>Storage unknown</source>
        <translation>存储空间未知</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="83"/>
        <source>%1 h</source>
        <extracomment>Hours of recording, as &quot;3.5 h&quot;</extracomment>
        <translation>%1 小时</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="84"/>
        <source>%1 free of %2</source>
        <translation>可用 %1，共 %2</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="86"/>
        <source>%1 of recording left</source>
        <translation>剩余可录制 %1</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="226"/>
        <source>New project type</source>
        <translation>新建项目类型</translation>
    </message>
</context>
<context>
    <name>vistrel::HubNavRow</name>
    <message numerus="yes">
        <location filename="../hub/window/HubSidebar.cpp" line="92"/>
        <source>%n items</source>
        <translation>
            <numerusform>%n 项</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::HubSearchResults</name>
    <message>
        <location filename="../hub/window/HubSearchResults.cpp" line="47"/>
        <source>Matching projects</source>
        <translation>匹配的项目</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSearchResults.cpp" line="39"/>
        <source>Projects</source>
        <translation>项目</translation>
    </message>
    <message numerus="yes">
        <location filename="../hub/window/HubSearchResults.cpp" line="191"/>
        <source>%n found</source>
        <translation>
            <numerusform>找到 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../hub/window/HubSearchResults.cpp" line="193"/>
        <source>No projects match “%1”.</source>
        <translation>没有与“%1”匹配的项目。</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSearchResults.cpp" line="208"/>
        <source>Scripts</source>
        <translation>脚本</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSearchResults.cpp" line="222"/>
        <source>Recording scripts</source>
        <translation>录制脚本</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSearchResults.cpp" line="244"/>
        <source>Looks</source>
        <translation>外观</translation>
    </message>
</context>
<context>
    <name>vistrel::HubSidebar</name>
    <message>
        <location filename="../hub/window/HubSidebar.cpp" line="236"/>
        <source>Team · %1</source>
        <translation>团队 · %1</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSidebar.cpp" line="165"/>
        <source>Sections</source>
        <translation>分区</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSidebar.cpp" line="172"/>
        <source>Vistrel Hub</source>
        <translation>Vistrel 主页</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSidebar.cpp" line="177"/>
        <source>HUB</source>
        <translation>主页</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSidebar.cpp" line="206"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSidebar.cpp" line="236"/>
        <source>%1 percent of the disk used</source>
        <translation>已使用 %1% 的磁盘空间</translation>
    </message>
</context>
<context>
    <name>vistrel::HubView</name>
    <message>
        <location filename="../hub/window/HubView.cpp" line="188"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../hub/window/HubView.cpp" line="234"/>
        <source>Search shots, recordings and what&apos;s in them</source>
        <translation>搜索截图、录像及其中的内容</translation>
    </message>
    <message>
        <location filename="../hub/window/HubView.cpp" line="234"/>
        <source>Search projects</source>
        <translation>搜索项目</translation>
    </message>
    <message>
        <location filename="../hub/window/HubView.cpp" line="258"/>
        <source>Import video</source>
        <translation>导入视频</translation>
    </message>
    <message>
        <location filename="../hub/window/HubView.cpp" line="260"/>
        <source>Bring in a video file or a .%1</source>
        <translation>导入视频文件或 .%1 文件</translation>
    </message>
    <message>
        <location filename="../hub/window/HubView.cpp" line="263"/>
        <source>Import video file…</source>
        <translation>导入视频文件…</translation>
    </message>
    <message>
        <location filename="../hub/window/HubView.cpp" line="264"/>
        <source>Open project archive…</source>
        <translation>打开项目归档…</translation>
    </message>
    <message>
        <location filename="../hub/window/HubView.cpp" line="269"/>
        <source>New recording</source>
        <translation>新录制</translation>
    </message>
    <message>
        <location filename="../hub/window/HubView.cpp" line="271"/>
        <source>Open the HUD to record (Ctrl+N)</source>
        <translation>打开 HUD 进行录制 (Ctrl+N)</translation>
    </message>
</context>
<context>
    <name>vistrel::JobManager</name>
    <message>
        <location filename="../editor/jobs/JobManager.cpp" line="44"/>
        <source>Wait for “%1” to finish, or cancel it first.</source>
        <translation>请等待“%1”完成，或先将其取消。</translation>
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
        <translation>在此录像之前或之后添加另一段录像或视频文件。它的编辑会一并带入，撤销一次即可移除。</translation>
    </message>
    <message>
        <location filename="../studio/tools/JoinCard.cpp" line="27"/>
        <source>Add recording…</source>
        <translation>添加录像…</translation>
    </message>
    <message>
        <location filename="../studio/tools/JoinCard.cpp" line="34"/>
        <source>Join recordings</source>
        <translation>合并录像</translation>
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
        <translation>转场</translation>
    </message>
    <message>
        <location filename="../studio/tools/JoinCard.cpp" line="59"/>
        <source>Join at %1</source>
        <translation>在 %1 处合并</translation>
    </message>
    <message>
        <location filename="../studio/tools/JoinCard.cpp" line="62"/>
        <source>Jump to where the recordings meet</source>
        <translation>跳转到两段录像的衔接处</translation>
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
        <translation>播放 / 暂停</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="109"/>
        <source>Back 5 seconds</source>
        <translation>后退 5 秒</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="109"/>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="110"/>
        <source>Forward 5 seconds</source>
        <translation>前进 5 秒</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="111"/>
        <source>One frame back / forward</source>
        <translation>后退 / 前进一帧</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="111"/>
        <source>Left or right arrow</source>
        <translation>左方向键或右方向键</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="112"/>
        <source>5 seconds back / forward</source>
        <translation>后退 / 前进 5 秒</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="112"/>
        <source>Shift left or right arrow</source>
        <translation>Shift 加左方向键或右方向键</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="113"/>
        <source>Editing</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="114"/>
        <source>Split the clip at the playhead</source>
        <translation>在播放头处拆分片段</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="114"/>
        <source>Save the frame as a shot</source>
        <translation>将画面保存为截图</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="115"/>
        <source>Delete the selected range or item</source>
        <translation>删除所选范围或项目</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="115"/>
        <source>Delete</source>
        <translation>Delete 键</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="115"/>
        <source>Zoom here</source>
        <translation>在此缩放</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="116"/>
        <source>Add a zoom on the Zoom lane</source>
        <translation>在缩放轨道上添加缩放</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="116"/>
        <source>Double-click</source>
        <translation>双击</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="117"/>
        <source>Undo / redo</source>
        <translation>撤销 / 重做</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="117"/>
        <source>Control Z, or Shift Control Z</source>
        <translation>Control Z，或 Shift Control Z</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="118"/>
        <source>Overlays on the video</source>
        <translation>视频上的叠加层</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="119"/>
        <source>Move; drag a handle to resize</source>
        <translation>移动；拖动控制点可调整大小</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="119"/>
        <source>Drag</source>
        <translation>拖动</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="120"/>
        <source>Nudge the overlay you clicked (Shift = 10×)</source>
        <translation>微调你点击的叠加层（Shift = 10×）</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="120"/>
        <source>Arrow keys</source>
        <translation>方向键</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="121"/>
        <source>Turn off snapping</source>
        <translation>关闭吸附</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="121"/>
        <source>Control while dragging</source>
        <translation>拖动时按住 Control</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="121"/>
        <source>Ctrl while dragging</source>
        <translation>拖动时按 Ctrl</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="122"/>
        <source>Nilo</source>
        <translation>Nilo</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="123"/>
        <source>Ask Nilo</source>
        <translation>询问 Nilo</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="123"/>
        <source>Control K</source>
        <translation>Ctrl + K</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="123"/>
        <source>Send your request</source>
        <translation>发送请求</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="124"/>
        <source>Apply the plan that&apos;s previewed</source>
        <translation>应用正在预览的计划</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="124"/>
        <source>Control Return</source>
        <translation>Ctrl + 回车</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="125"/>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="126"/>
        <source>Save now</source>
        <translation>立即保存</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="126"/>
        <source>Control S</source>
        <translation>Ctrl + S</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="126"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="126"/>
        <source>Control E</source>
        <translation>Ctrl + E</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="127"/>
        <source>Export all versions</source>
        <translation>导出所有版本</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="127"/>
        <source>Shift Control E</source>
        <translation>Shift + Ctrl + E</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="128"/>
        <source>Back to the Hub</source>
        <translation>返回主页</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="128"/>
        <source>Control L</source>
        <translation>Ctrl + L</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="129"/>
        <source>Show these shortcuts</source>
        <translation>显示这些快捷键</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="129"/>
        <source>Control slash</source>
        <translation>Control 斜杠</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="130"/>
        <source>Close a sheet, finish cropping or cancel renaming</source>
        <translation>关闭面板、完成裁剪或取消重命名</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="130"/>
        <source>Escape</source>
        <translation>Esc 键</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="136"/>
        <source>Anywhere on your computer (change them in Settings)</source>
        <translation>在电脑上任何位置（可在设置中更改）</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="147"/>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="149"/>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="156"/>
        <source>Keyboard shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="195"/>
        <source>Single-key shortcuts don&apos;t fire while you&apos;re typing in a text field.</source>
        <translation>在文本框中输入时，单键快捷键不会触发。</translation>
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
        <translation>显示快捷键</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="39"/>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="45"/>
        <source>Shortcut style</source>
        <translation>快捷键样式</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="48"/>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="49"/>
        <source>Shortcut position</source>
        <translation>快捷键位置</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="52"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="56"/>
        <source>Brand uses your first brand colour (Brand tool), violet until you set one.</source>
        <translation>“品牌”样式使用你的第一个品牌颜色（品牌工具），未设置时为紫色。</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="58"/>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="67"/>
        <source>Only shortcuts like Ctrl+S are shown. Ordinary typing never appears on the video.</source>
        <translation>只显示 Ctrl+S 之类的快捷键。普通输入绝不会出现在视频中。</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="71"/>
        <source>Change look</source>
        <translation>更改外观</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="98"/>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="106"/>
        <source>Example shortcut</source>
        <translation>示例快捷键</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="106"/>
        <source>First shortcut: %1</source>
        <translation>第一个快捷键：%1</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="113"/>
        <source>No shortcuts were pressed in this take.</source>
        <translation>本次录制中没有按下快捷键。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/KeysPanel.cpp" line="114"/>
        <source>%n shortcuts in this take appear on the video as you press them.</source>
        <translation>
            <numerusform>本次录制中的 %n 个快捷键会在你按下时显示在视频上。</numerusform>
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
        <translation>标签大小</translation>
    </message>
    <message>
        <location filename="../studio/tools/LabelPlacement.cpp" line="83"/>
        <source>Place label</source>
        <translation>放置标签</translation>
    </message>
    <message>
        <location filename="../studio/tools/LabelPlacement.cpp" line="87"/>
        <source>Move label</source>
        <translation>移动标签</translation>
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
        <translation>%1 上没有模型服务器响应。</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="35"/>
        <source>The model server at %1 didn&apos;t answer in time.</source>
        <translation>%1 的模型服务器未及时响应。</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="37"/>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="42"/>
        <source>The model server&apos;s list of models wasn&apos;t understood.</source>
        <translation>无法理解模型服务器的模型列表。</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="40"/>
        <source>The model server answered with error %1.</source>
        <translation>模型服务器返回错误 %1。</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="43"/>
        <source>The model server has no models yet.</source>
        <translation>模型服务器还没有模型。</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="111"/>
        <source>Requests to this address need your confirmation in Settings › Assistant.</source>
        <translation>向此地址发送请求需要先在“设置 › 助手”中确认。</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="140"/>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="141"/>
        <source>its answer was too long</source>
        <translation>它的回答太长</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="146"/>
        <source>the server answered with error %1</source>
        <translation>服务器返回错误 %1</translation>
    </message>
</context>
<context>
    <name>vistrel::LanguageSettings</name>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="24"/>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="26"/>
        <location filename="../settings/LanguageSettings.cpp" line="29"/>
        <source>App language</source>
        <translation>应用语言</translation>
    </message>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="30"/>
        <source>Same as this computer</source>
        <translation>与此电脑相同</translation>
    </message>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="39"/>
        <source>Vistrel follows this computer&apos;s language unless you pick one here. Changing it needs a quick relaunch.</source>
        <translation>除非你在此选择一种语言，否则 Vistrel 会跟随此电脑的语言。更改后需要快速重启。</translation>
    </message>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="59"/>
        <source>Relaunch Vistrel to change the language?</source>
        <translation>要重启 Vistrel 以更改语言吗？</translation>
    </message>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="62"/>
        <source>Relaunch Now</source>
        <translation>立即重启</translation>
    </message>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="64"/>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="74"/>
        <source>Your edits are already saved. Vistrel reopens in the new language.</source>
        <translation>你的编辑已保存。Vistrel 将以新语言重新打开。</translation>
    </message>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="75"/>
        <source>Finish the recording first. The new language is used the next time Vistrel opens.</source>
        <translation>请先完成录制。下次打开 Vistrel 时将使用新语言。</translation>
    </message>
</context>
<context>
    <name>vistrel::LayoutAddButton</name>
    <message>
        <location filename="../studio/tools/LayoutAddButton.cpp" line="29"/>
        <source>Add “%1” for 5 s at the playhead</source>
        <translation>在播放头处添加 5 秒“%1”</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutAddButton.cpp" line="30"/>
        <source>Add %1 at the playhead</source>
        <translation>在播放头处添加%1</translation>
    </message>
</context>
<context>
    <name>vistrel::LayoutPanel</name>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="54"/>
        <location filename="../studio/tools/LayoutPanel.cpp" line="77"/>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="56"/>
        <source>This recording has no camera, so the screen fills the frame. Record with a camera to use these layouts.</source>
        <translation>此录像没有摄像头，因此屏幕会填满画面。用摄像头录制后才能使用这些布局。</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="59"/>
        <source>Whole video</source>
        <translation>整个视频</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="61"/>
        <source>Change layout from the playhead</source>
        <translation>从播放头处更改布局</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="63"/>
        <source>Templates</source>
        <translation>模板</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="82"/>
        <source>Camera on top</source>
        <translation>摄像头在上</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="82"/>
        <source>Camera left</source>
        <translation>摄像头在左</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="83"/>
        <source>Camera at bottom</source>
        <translation>摄像头在下</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="83"/>
        <source>Camera right</source>
        <translation>摄像头在右</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="84"/>
        <source>Camera side</source>
        <translation>摄像头侧边</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="96"/>
        <source>Camera share</source>
        <translation>摄像头分屏</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="99"/>
        <source>Used everywhere except where the Layout lane says otherwise.</source>
        <translation>除布局轨道另有设定的位置外，全片使用。</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="143"/>
        <source>Apply “%1”</source>
        <translation>应用“%1”</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="150"/>
        <source>A template sets the format, layout and camera together and clears the Layout lane.</source>
        <translation>模板会同时设置格式、布局和摄像头，并清空布局轨道。</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="156"/>
        <source>Change look</source>
        <translation>更改外观</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="161"/>
        <source>from %1</source>
        <translation>从 %1 起</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="162"/>
        <source>From the playhead, %1</source>
        <translation>从播放头起，%1</translation>
    </message>
</context>
<context>
    <name>vistrel::LayoutSelectionBody</name>
    <message>
        <location filename="../studio/tools/LayoutSelectionBody.cpp" line="25"/>
        <source>Edit layout</source>
        <translation>编辑布局</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutSelectionBody.cpp" line="42"/>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutSelectionBody.cpp" line="44"/>
        <source>Transition</source>
        <translation>转场</translation>
    </message>
</context>
<context>
    <name>vistrel::LibraryActions</name>
    <message>
        <source>Couldn&apos;t change “%1”: its open editor couldn&apos;t save it.</source>
        <translation>无法更改“%1”：打开它的编辑器无法保存。</translation>
    </message>
    <message>
        <location filename="../hub/LibraryActions.cpp" line="55"/>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <location filename="../hub/LibraryActions.cpp" line="59"/>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <location filename="../hub/LibraryActions.cpp" line="80"/>
        <source>Couldn&apos;t change “%1”: %2</source>
        <translation>无法更改“%1”：%2</translation>
    </message>
    <message>
        <location filename="../hub/LibraryActions.cpp" line="94"/>
        <source>%1 copy</source>
        <comment>Name of a duplicated project</comment>
        <translation>%1 副本</translation>
    </message>
    <message>
        <location filename="../hub/LibraryActions.cpp" line="101"/>
        <source>Couldn&apos;t duplicate “%1”: %2</source>
        <translation>无法复制“%1”：%2</translation>
    </message>
    <message>
        <location filename="../hub/LibraryActions.cpp" line="110"/>
        <source>Couldn&apos;t move it to the Trash: %1</source>
        <translation>无法移到回收站：%1</translation>
    </message>
    <message>
        <location filename="../hub/LibraryActions.cpp" line="120"/>
        <source>Couldn&apos;t put it back: %1</source>
        <translation>无法还原：%1</translation>
    </message>
    <message>
        <location filename="../hub/LibraryActions.cpp" line="140"/>
        <source>Couldn&apos;t import: %1</source>
        <translation>无法导入：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::LibraryEmptyView</name>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="105"/>
        <source>Record your first take</source>
        <translation>开始你的第一次录制</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="109"/>
        <source>Vistrel zooms into every click automatically, then turns the same recording
into a polished video, a step-by-step guide and captions.</source>
        <translation>Vistrel 会自动放大每次点击，再将同一段录像
变成精美的视频、分步指南和字幕。</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="112"/>
        <source>Record screen</source>
        <translation>录制屏幕</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="119"/>
        <source>or press %1 anywhere</source>
        <translation>或在任意位置按 %1</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="120"/>
        <source>Explore a sample project</source>
        <translation>浏览示例项目</translation>
    </message>
</context>
<context>
    <name>vistrel::LibraryTexts</name>
    <message>
        <location filename="../hub/LibraryTexts.cpp" line="41"/>
        <source>Recovered</source>
        <translation>已恢复</translation>
    </message>
    <message>
        <location filename="../hub/LibraryTexts.cpp" line="43"/>
        <source>Ready · guide</source>
        <translation>就绪 · 指南</translation>
    </message>
    <message>
        <location filename="../hub/LibraryTexts.cpp" line="44"/>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <location filename="../hub/LibraryTexts.cpp" line="61"/>
        <source>Duration %1</source>
        <translation>时长 %1</translation>
    </message>
    <message>
        <location filename="../hub/LibraryTexts.cpp" line="63"/>
        <source>%n steps</source>
        <translation>%n 个步骤</translation>
    </message>
    <message>
        <location filename="../hub/LibraryTexts.cpp" line="64"/>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message>
        <location filename="../hub/LibraryTexts.cpp" line="65"/>
        <source>Tags: %1</source>
        <translation>标签：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::LibraryUnavailableView</name>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="134"/>
        <source>Library folder unavailable</source>
        <translation>资源库文件夹不可用</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="144"/>
        <source>If it&apos;s on an external drive, connect the drive and try again.</source>
        <translation>如果它在外部驱动器上，请连接驱动器后重试。</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="148"/>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="152"/>
        <source>Use the default folder</source>
        <translation>使用默认文件夹</translation>
    </message>
</context>
<context>
    <name>vistrel::LoadErrorView</name>
    <message>
        <location filename="../studio/banners/LoadErrorView.cpp" line="20"/>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <location filename="../studio/banners/LoadErrorView.cpp" line="21"/>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <location filename="../studio/banners/LoadErrorView.cpp" line="22"/>
        <source>Restore previous version</source>
        <translation>恢复上一版本</translation>
    </message>
    <message>
        <location filename="../studio/banners/LoadErrorView.cpp" line="30"/>
        <source>Couldn&apos;t open this project</source>
        <translation>无法打开此项目</translation>
    </message>
    <message>
        <location filename="../studio/banners/LoadErrorView.cpp" line="37"/>
        <source>Vistrel won&apos;t change anything in this project folder until it can be read.</source>
        <translation>在能够读取之前，Vistrel 不会更改此项目文件夹中的任何内容。</translation>
    </message>
    <message>
        <location filename="../studio/banners/LoadErrorView.cpp" line="53"/>
        <source>Puts back project.json.bak, the version saved before the last change. The damaged file is kept.</source>
        <translation>还原 project.json.bak，即上次更改前保存的版本。损坏的文件会保留。</translation>
    </message>
</context>
<context>
    <name>vistrel::LoadFailureText</name>
    <message>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="44"/>
        <source>the name %1 wasn&apos;t found. Check the address.</source>
        <translation>找不到名称 %1。请检查地址。</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="53"/>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="64"/>
        <source>the server at %1 refused the connection.</source>
        <translation>%1 的服务器拒绝了连接。</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="54"/>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="66"/>
        <source>the server at %1 didn&apos;t answer in time.</source>
        <translation>%1 的服务器未及时响应。</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="55"/>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="78"/>
        <source>couldn&apos;t connect to %1.</source>
        <translation>无法连接到 %1。</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="60"/>
        <source>the security certificate of %1 isn&apos;t valid.</source>
        <translation>%1 的安全证书无效。</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="68"/>
        <source>web pages can&apos;t be opened on port %1 (%2).</source>
        <translation>无法在端口 %1 上打开网页（%2）。</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="81"/>
        <source>error %1</source>
        <translation>错误 %1</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="82"/>
        <source>%1 couldn&apos;t be opened (%2).</source>
        <translation>无法打开 %1（%2）。</translation>
    </message>
</context>
<context>
    <name>vistrel::LookCard</name>
    <message>
        <location filename="../hub/window/LookCard.cpp" line="35"/>
        <source>%1 look, default</source>
        <translation>%1 外观，默认</translation>
    </message>
    <message>
        <location filename="../hub/window/LookCard.cpp" line="35"/>
        <source>%1 look</source>
        <translation>%1 外观</translation>
    </message>
    <message>
        <location filename="../hub/window/LookCard.cpp" line="61"/>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <location filename="../hub/window/LookCard.cpp" line="65"/>
        <source>Default for new projects</source>
        <translation>新项目的默认外观</translation>
    </message>
    <message>
        <location filename="../hub/window/LookCard.cpp" line="76"/>
        <location filename="../hub/window/LookCard.cpp" line="87"/>
        <source>Use for all new recordings</source>
        <translation>用于今后的所有录制</translation>
    </message>
    <message>
        <location filename="../hub/window/LookCard.cpp" line="77"/>
        <location filename="../hub/window/LookCard.cpp" line="89"/>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <location filename="../hub/window/LookCard.cpp" line="78"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location filename="../hub/window/LookCard.cpp" line="90"/>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <location filename="../hub/window/LookCard.cpp" line="96"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>vistrel::MicBars</name>
    <message>
        <location filename="../hub/window/MicBars.cpp" line="15"/>
        <source>Microphone level</source>
        <translation>麦克风电平</translation>
    </message>
    <message>
        <location filename="../hub/window/MicBars.cpp" line="33"/>
        <source>%1 percent</source>
        <translation>百分之 %1</translation>
    </message>
</context>
<context>
    <name>vistrel::MicMeter</name>
    <message>
        <location filename="../recording/panel/MicMeter.cpp" line="58"/>
        <source>Hearing you</source>
        <translation>能听到你</translation>
    </message>
    <message>
        <location filename="../recording/panel/MicMeter.cpp" line="58"/>
        <source>Speak to test</source>
        <translation>说话以测试</translation>
    </message>
    <message>
        <location filename="../recording/panel/MicMeter.cpp" line="62"/>
        <location filename="../recording/panel/MicMeter.cpp" line="63"/>
        <source>Live microphone level</source>
        <translation>实时麦克风电平</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloAlwaysRun</name>
    <message>
        <location filename="../studio/assistant/NiloAlwaysRun.cpp" line="68"/>
        <source>Always do: %1. Applied without a preview, as you asked; one Undo reverses it.</source>
        <translation>始终执行：%1。已按你的要求直接应用，未经预览；撤销一次即可还原。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAlwaysRun.cpp" line="75"/>
        <source>Always do: %1</source>
        <translation>始终执行：%1</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAlwaysRun.cpp" line="75"/>
        <source>Always do: nothing to change in this take.</source>
        <translation>始终执行：本次录制无需更改。</translation>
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
        <translation>在 Nilo 计划上勾选“录制后始终执行”，每次录制后它就会自动应用。它会显示在 Nilo 历史记录中，并可撤销。</translation>
    </message>
    <message>
        <location filename="../settings/NiloAlwaysSettings.cpp" line="100"/>
        <source>Forget this rule</source>
        <translation>忘记此规则</translation>
    </message>
    <message>
        <location filename="../settings/NiloAlwaysSettings.cpp" line="101"/>
        <source>Remove “%1”</source>
        <translation>移除“%1”</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloAssistant</name>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="109"/>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="234"/>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="354"/>
        <source>Cancelled. Nothing changed.</source>
        <translation>已取消。未做任何更改。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="115"/>
        <source>Undid the last change.</source>
        <translation>已撤销上一次更改。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="115"/>
        <source>There&apos;s nothing to undo.</source>
        <translation>没有可撤销的内容。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="123"/>
        <source>Nilo is still working on the last request.</source>
        <translation>Nilo 仍在处理上一个请求。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="126"/>
        <source>Replaced by your next request. Nothing changed.</source>
        <translation>已被你的下一个请求取代。未做任何更改。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="212"/>
        <source>Opened the voiceover script.</source>
        <translation>已打开配音脚本。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="212"/>
        <source>Opened short clips.</source>
        <translation>已打开短片段。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="234"/>
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="235"/>
        <source>%1 Nothing changed.</source>
        <translation>%1 未做任何更改。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="256"/>
        <source>Nothing to change.</source>
        <translation>无需更改。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="295"/>
        <source>Stopped. Nothing changed.</source>
        <translation>已停止。未做任何更改。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="306"/>
        <source>Nothing changed.</source>
        <translation>未做任何更改。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="314"/>
        <source>The project changed since this preview, so I updated it. Check it, then Apply again.</source>
        <translation>自此预览以来项目已发生变化，因此我更新了预览。请检查后再次应用。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="330"/>
        <source>Done. I&apos;ll do this after every recording too (turn it off in Settings › General).</source>
        <translation>完成。今后每次录制后我也会这样做（可在设置 › 通用中关闭）。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="331"/>
        <source>Applied. One Undo reverses it. I&apos;ll do this after every recording too (turn it off in Settings › General).</source>
        <translation>已应用。撤销一次即可还原。今后每次录制后我也会这样做（可在设置 › 通用中关闭）。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="334"/>
        <source>Done.</source>
        <translation>完成。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="334"/>
        <source>Applied. One Undo reverses it.</source>
        <translation>已应用。撤销一次即可还原。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="346"/>
        <source>Tell me what to change.</source>
        <translation>告诉我要改什么。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="383"/>
        <source>Closed. Nothing changed.</source>
        <translation>已关闭。未做任何更改。</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloDictation</name>
    <message>
        <location filename="../studio/assistant/NiloDictation.cpp" line="47"/>
        <source>Dictation in %1 isn&apos;t available on this computer; it understands English only. Type your request instead.</source>
        <translation>此电脑不支持%1听写，只能识别英语。请改为输入你的请求。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloDictation.cpp" line="50"/>
        <source>On-device dictation isn&apos;t available on this computer. Install the English speech model (pocketsphinx-en-us).</source>
        <translation>此电脑不支持本机听写。请安装英语语音模型 (pocketsphinx-en-us)。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloDictation.cpp" line="54"/>
        <source>No microphone is available.</source>
        <translation>没有可用的麦克风。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloDictation.cpp" line="59"/>
        <source>The microphone couldn&apos;t start: %1</source>
        <translation>麦克风无法启动：%1</translation>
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
        <translation>Nilo 的内置规则</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="100"/>
        <source>a language model</source>
        <translation>语言模型</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="101"/>
        <source>Planned by %1 on %2</source>
        <translation>由%1在 %2 上规划</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="102"/>
        <source>Planned by %1 on this computer</source>
        <translation>由%1在此电脑上规划</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="111"/>
        <source>Plan</source>
        <translation>计划</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/assistant/NiloEntryView.cpp" line="111"/>
        <source>%n steps</source>
        <translation>
            <numerusform>%n 个步骤</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="113"/>
        <source>Done after recording</source>
        <translation>录制后已完成</translation>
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
        <translation>无法完成</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="115"/>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="124"/>
        <source>Undone</source>
        <translation>已撤销</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="116"/>
        <source>Not applied</source>
        <translation>未应用</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="128"/>
        <source>Skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="129"/>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="132"/>
        <source>Will run</source>
        <translation>将运行</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="133"/>
        <source>Couldn&apos;t do this step</source>
        <translation>无法完成此步骤</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="134"/>
        <source>Nothing to change</source>
        <translation>无需更改</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="137"/>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="170"/>
        <source>Always do</source>
        <translation>始终执行</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="171"/>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="179"/>
        <source>Planner: %1</source>
        <translation>规划器：%1</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="181"/>
        <source>The model could use only Nilo&apos;s tools</source>
        <translation>模型只能使用 Nilo 的工具</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="182"/>
        <source>Planned by Nilo&apos;s built-in rules, on this computer</source>
        <translation>由 Nilo 的内置规则在此电脑上规划</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="187"/>
        <source>Making a plan…</source>
        <translation>正在制定计划…</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="231"/>
        <source>Always do this after recording</source>
        <translation>录制后始终执行</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="240"/>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="242"/>
        <source>Make these changes (Ctrl+Return). One Undo reverses them.</source>
        <translation>进行这些更改 (Ctrl+Return)。撤销一次即可还原。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="246"/>
        <source>Adjust</source>
        <translation>调整</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="248"/>
        <source>Put the request back in the field to change it</source>
        <translation>将请求放回输入框以便修改</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="249"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="251"/>
        <source>Throw the preview away; nothing changes</source>
        <translation>丢弃预览；不做任何更改</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="261"/>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="263"/>
        <source>Undo everything this request changed</source>
        <translation>撤销此请求所做的全部更改</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="271"/>
        <source>Undone.</source>
        <translation>已撤销。</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloMicButton</name>
    <message>
        <location filename="../studio/assistant/NiloMicButton.cpp" line="31"/>
        <source>Stop listening</source>
        <translation>停止聆听</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloMicButton.cpp" line="31"/>
        <source>Speak your request</source>
        <translation>说出你的请求</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloMicButton.cpp" line="33"/>
        <source>Listening</source>
        <translation>正在聆听</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloMicButton.cpp" line="34"/>
        <source>Speak your request (on this computer, in English)</source>
        <translation>说出你的请求（在此电脑上，使用英语）</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloModelPlanner</name>
    <message>
        <location filename="../studio/assistant/NiloModelPlanner.cpp" line="58"/>
        <source>The on-device model isn&apos;t available, so I used the built-in planner.</source>
        <translation>本机模型不可用，因此我使用了内置规划器。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloModelPlanner.cpp" line="60"/>
        <source>The on-device model took too long, so I used the built-in planner.</source>
        <translation>本机模型耗时过长，因此我使用了内置规划器。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloModelPlanner.cpp" line="62"/>
        <location filename="../studio/assistant/NiloModelPlanner.cpp" line="67"/>
        <source>The on-device model couldn&apos;t plan this (%1), so I used the built-in planner.</source>
        <translation>本机模型无法规划此请求（%1），因此我使用了内置规划器。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloModelPlanner.cpp" line="68"/>
        <source>its answer wasn&apos;t a plan</source>
        <translation>它的回答不是一个计划</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloModelPlanner.cpp" line="71"/>
        <source>The on-device model had no plan, so I used the built-in planner.</source>
        <translation>本机模型没有给出计划，因此我使用了内置规划器。</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloQuickRequests</name>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="27"/>
        <source>Cut pauses and fillers</source>
        <translation>剪掉停顿和语气词</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="29"/>
        <source>Trim start and end</source>
        <translation>修剪开头和结尾</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="31"/>
        <source>Rebuild zooms</source>
        <translation>重建缩放</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="33"/>
        <source>Make it vertical</source>
        <translation>改为竖屏</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="35"/>
        <source>Transcribe again</source>
        <translation>重新转写</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="35"/>
        <source>Transcribe</source>
        <translation>转写</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="37"/>
        <source>Captions off</source>
        <translation>关闭字幕</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="37"/>
        <source>Captions on</source>
        <translation>开启字幕</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="39"/>
        <source>Blur anything private</source>
        <translation>模糊所有隐私内容</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="41"/>
        <source>Polish this video</source>
        <translation>润色此视频</translation>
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
        <translation>撰写标题和场景</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="48"/>
        <source>Polish the guide wording</source>
        <translation>润色指南措辞</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="63"/>
        <source>%n zooms on your clicks</source>
        <translation>%n 个点击缩放</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="64"/>
        <source>%n zooms</source>
        <translation>%n 个缩放</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="66"/>
        <source>the title “%1”</source>
        <translation>标题“%1”</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="68"/>
        <source>%n scenes</source>
        <translation>%n 个场景</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="73"/>
        <source>a blur</source>
        <translation>一处模糊</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="75"/>
        <source>a blur over the %1 at %2</source>
        <translation>%2 处对%1的模糊</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="79"/>
        <source>%n privacy blurs</source>
        <translation>%n 处隐私模糊</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="84"/>
        <source>%n transcribed words</source>
        <translation>%n 个转写词</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="87"/>
        <source>Nothing&apos;s been added to this take yet. Pick a quick request below, or tell me what to change.</source>
        <translation>本次录制还没有添加任何内容。请在下方选择一个快捷请求，或告诉我要改什么。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="88"/>
        <source>This take has %1.</source>
        <translation>本次录制包含%1。</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloServiceRun::Run</name>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="39"/>
        <source>Closed.</source>
        <translation>已关闭。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="88"/>
        <source>Transcribing on this computer…</source>
        <translation>正在这台电脑上转写…</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="96"/>
        <source>Transcription stopped.</source>
        <translation>转写已停止。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="105"/>
        <source>This recording has no narration to find pauses in.</source>
        <translation>此录像没有可查找停顿的旁白。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="116"/>
        <source>Scanning the screen for private info…</source>
        <translation>正在扫描屏幕中的隐私信息…</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="123"/>
        <source>The privacy scan stopped.</source>
        <translation>隐私扫描已停止。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="135"/>
        <source>Looking for “%1” on screen…</source>
        <translation>正在屏幕上查找“%1”…</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="144"/>
        <source>The search stopped.</source>
        <translation>搜索已停止。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="157"/>
        <source>Writing the title and scenes…</source>
        <translation>正在撰写标题和场景…</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="163"/>
        <source>Writing stopped.</source>
        <translation>撰写已停止。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="173"/>
        <source>Polishing the guide…</source>
        <translation>正在润色指南…</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="183"/>
        <source>Polishing stopped.</source>
        <translation>润色已停止。</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloTab</name>
    <message>
        <location filename="../studio/assistant/NiloTab.cpp" line="55"/>
        <source>After recording</source>
        <translation>录制后</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloTab.cpp" line="66"/>
        <source>Quick requests</source>
        <translation>快捷请求</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloTab.cpp" line="84"/>
        <source>Message Nilo</source>
        <translation>给 Nilo 发消息</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloTab.cpp" line="85"/>
        <source>Tell Nilo what to change</source>
        <translation>告诉 Nilo 要改什么</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloTab.cpp" line="94"/>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloTab.cpp" line="97"/>
        <source>Send to Nilo (Return)</source>
        <translation>发送给 Nilo (Return)</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloTab.cpp" line="108"/>
        <source>Nilo previews every change before it&apos;s made, and never exports, uploads or shares by itself.</source>
        <translation>Nilo 会在每次更改前先预览，绝不会自行导出、上传或分享。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloTab.cpp" line="147"/>
        <source>Ask Nilo: “%1”</source>
        <translation>询问 Nilo：“%1”</translation>
    </message>
</context>
<context>
    <name>vistrel::NotesPanelView</name>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="96"/>
        <source>%1 points</source>
        <translation>%1 个要点</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="99"/>
        <source>%1 percent</source>
        <translation>百分之 %1</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="139"/>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="145"/>
        <source>· Saved on this computer</source>
        <translation>· 已保存在此电脑上</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="155"/>
        <source>Switch between scripts</source>
        <translation>在脚本之间切换</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="170"/>
        <source>Prompt</source>
        <translation>提词</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="171"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="183"/>
        <source>Your script and this panel stay out of Vistrel&apos;s recordings.</source>
        <translation>你的脚本和此面板不会出现在 Vistrel 的录像中。</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="207"/>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="208"/>
        <source>Import Text or Markdown File…</source>
        <translation>导入文本或 Markdown 文件…</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="209"/>
        <source>From a Previous Recording</source>
        <translation>来自以前的录像</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="217"/>
        <source>B  Emphasis</source>
        <translation>B  强调</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="219"/>
        <source>Bold or highlight the selection (**bold**, ==highlight==). [Cues in brackets] are shown but not read.</source>
        <translation>将所选内容加粗或高亮（**粗体**、==高亮==）。[方括号中的提示] 会显示但不会朗读。</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="221"/>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="223"/>
        <source>Highlight</source>
        <translation>高亮</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="230"/>
        <source>Highlight Colour</source>
        <translation>高亮颜色</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="232"/>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="233"/>
        <source>Coral</source>
        <translation>珊瑚色</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="234"/>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="235"/>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="236"/>
        <source>Violet</source>
        <translation>紫色</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="246"/>
        <source>Clear Emphasis</source>
        <translation>清除强调</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="271"/>
        <source>Back to the Start</source>
        <translation>回到开头</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="275"/>
        <location filename="../teleprompter/NotesPanelView.cpp" line="276"/>
        <source>Scroll speed</source>
        <translation>滚动速度</translation>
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
        <translation>为分光镜式提词器镜像文字</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="305"/>
        <source>Mirror text</source>
        <translation>镜像文字</translation>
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
        <translation>放在摄像头下方</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="326"/>
        <source>Place under camera: move the Notes to the top centre of the recorded display, so your eyes stay near the camera</source>
        <translation>放在摄像头下方：将备注移到所录制显示器的顶部居中，让你的视线靠近摄像头</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="351"/>
        <source>Paste your script or notes here. Blank lines separate paragraphs you can step through.</source>
        <translation>在此粘贴你的脚本或备注。空行用于分隔段落，可逐段推进。</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="374"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="374"/>
        <source>Rehearse</source>
        <translation>排练</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="377"/>
        <source>Rehearsal is off while recording; the Notes follow the recording&apos;s microphone.</source>
        <translation>录制时排练已关闭；备注会跟随录制的麦克风。</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="378"/>
        <source>Practise with the Notes following your voice. Nothing is recorded.</source>
        <translation>让备注跟随你的声音进行练习。不会录制任何内容。</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="384"/>
        <source>Drafting…</source>
        <translation>正在起草…</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="384"/>
        <source>Get script</source>
        <translation>获取脚本</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="407"/>
        <source>New Script</source>
        <translation>新建脚本</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="409"/>
        <source>Move Script to Trash</source>
        <translation>将脚本移到回收站</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="409"/>
        <source>Clear Script</source>
        <translation>清空脚本</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="417"/>
        <source>No transcribed recordings yet</source>
        <translation>还没有已转写的录像</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="426"/>
        <source>Draft from Bullet Points</source>
        <translation>根据要点起草</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="427"/>
        <source>Write the selected bullets (or the whole script) out as a script to read aloud, on this computer&apos;s language model</source>
        <translation>使用此电脑上的语言模型，将所选要点（或整个脚本）写成可朗读的脚本</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="431"/>
        <source>Draft from Bullet Points (needs a language model)</source>
        <translation>根据要点起草（需要语言模型）</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="432"/>
        <source>Needs a language model server on this computer (Settings, Assistant)</source>
        <translation>需要此电脑上的语言模型服务器（设置，助手）</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="186"/>
        <source>This panel hides while a display or an area is recorded, so your script stays out of the video.</source>
        <translation>录制显示器或区域时此面板会隐藏，因此你的脚本不会出现在视频中。</translation>
    </message>
</context>
<context>
    <name>vistrel::NotesPanelWindow</name>
    <message>
        <location filename="../teleprompter/NotesPanelWindow.cpp" line="31"/>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>vistrel::NotesScriptRow</name>
    <message>
        <location filename="../hub/window/NotesScriptRow.cpp" line="33"/>
        <source>%1 · in the teleprompter</source>
        <translation>%1 · 在提词器中</translation>
    </message>
    <message>
        <location filename="../hub/window/NotesScriptRow.cpp" line="38"/>
        <source>Open in teleprompter</source>
        <translation>在提词器中打开</translation>
    </message>
    <message>
        <location filename="../hub/window/NotesScriptRow.cpp" line="49"/>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <location filename="../hub/window/NotesScriptRow.cpp" line="51"/>
        <source>Move to Trash</source>
        <translation>移到回收站</translation>
    </message>
</context>
<context>
    <name>vistrel::NoticeBanner</name>
    <message>
        <location filename="../hub/window/NoticeBanner.cpp" line="48"/>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>vistrel::OnboardingIntro</name>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="121"/>
        <source>One take. Every format.</source>
        <translation>一次录制，所有格式。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="137"/>
        <source>Auto-zoom</source>
        <translation>自动缩放</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="138"/>
        <source>Zooms into every click and follows your cursor — no editing.</source>
        <translation>放大每次点击并跟随光标，无需编辑。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="139"/>
        <source>Step-by-step guides</source>
        <translation>分步指南</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="140"/>
        <source>Each click becomes a guide step with a screenshot, ready for your help centre.</source>
        <translation>每次点击都会成为带截图的指南步骤，可直接用于帮助中心。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="142"/>
        <source>Captions &amp; transcript editing</source>
        <translation>字幕和文字稿编辑</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="143"/>
        <source>Transcribed on this computer. Delete words to cut the video.</source>
        <translation>在这台电脑上转写。删除文字即可剪掉视频。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="144"/>
        <source>Private by default</source>
        <translation>默认保护隐私</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="145"/>
        <source>Recordings stay on this computer unless you share a link.</source>
        <translation>除非你分享链接，否则录像会保留在此电脑上。</translation>
    </message>
</context>
<context>
    <name>vistrel::OnboardingPermissions</name>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="64"/>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="67"/>
        <source>Only screen capture is required. The others unlock smarter zooms, named guide steps, narration and captions.</source>
        <translation>只有屏幕录制是必需的。其他权限可启用更智能的缩放、带名称的指南步骤、旁白和字幕。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="84"/>
        <source>%1 (required)</source>
        <translation>%1（必需）</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="91"/>
        <source>Allowed</source>
        <translation>已允许</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="132"/>
        <source>%1 allowed</source>
        <translation>%1 已允许</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="144"/>
        <source>: allowed</source>
        <translation>：已允许</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="144"/>
        <source>: not allowed yet</source>
        <translation>：尚未允许</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="152"/>
        <source>Check again</source>
        <translation>重新检查</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="152"/>
        <source>Turn on</source>
        <translation>开启</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="152"/>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="154"/>
        <source>Check %1 again</source>
        <translation>重新检查%1</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="155"/>
        <source>Turn on the %1</source>
        <translation>开启%1</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="156"/>
        <source>Check %1</source>
        <translation>检查%1</translation>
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
        <translation>欢迎使用 Vistrel</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingSheet.cpp" line="122"/>
        <location filename="../onboarding/OnboardingSheet.cpp" line="130"/>
        <source>Skip for now</source>
        <translation>暂时跳过</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingSheet.cpp" line="123"/>
        <location filename="../onboarding/OnboardingSheet.cpp" line="132"/>
        <source>Continue</source>
        <translation>继续</translation>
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
        <translation>跳过试用步骤，开始使用 Vistrel</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingSheet.cpp" line="144"/>
        <source>Start using Vistrel</source>
        <translation>开始使用 Vistrel</translation>
    </message>
</context>
<context>
    <name>vistrel::OnboardingTrial</name>
    <message>
        <location filename="../onboarding/OnboardingTrial.cpp" line="39"/>
        <source>Shot taken. Find it in Shots.</source>
        <translation>已截图。可在截图中找到。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTrial.cpp" line="76"/>
        <source>Your first take is saved in Projects.</source>
        <translation>你的第一次录制已保存到项目中。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTrial.cpp" line="106"/>
        <source>Nilo would set this up as %1, with %2.</source>
        <translation>Nilo 会将其设置为%1，并带有%2。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTrial.cpp" line="108"/>
        <source>Nilo couldn&apos;t match that to a project type yet. Try mentioning a demo, a tutorial or a bug report.</source>
        <translation>Nilo 暂时无法将其匹配到项目类型。试着提到演示、教程或错误报告。</translation>
    </message>
</context>
<context>
    <name>vistrel::OnboardingTryIt</name>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="89"/>
        <source>A 2-minute demo of the new billing page, with my camera</source>
        <translation>新账单页面的 2 分钟演示，带我的摄像头</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="129"/>
        <source>Try it</source>
        <translation>试一试</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="146"/>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="149"/>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="256"/>
        <source>Take a shot</source>
        <translation>截图</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="150"/>
        <source>Captures your display, copies it and saves it to Shots.</source>
        <translation>截取你的显示器，复制并保存到截图中。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="150"/>
        <source>Shot taken</source>
        <translation>已截图</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="156"/>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="159"/>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="265"/>
        <source>Record 5 seconds</source>
        <translation>录制 5 秒</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="160"/>
        <source>A short take after the countdown. Auto-zoom follows your clicks.</source>
        <translation>倒计时后录制一小段。自动缩放会跟随你的点击。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="160"/>
        <source>Saved to Projects</source>
        <translation>已保存到项目</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="174"/>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="185"/>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="189"/>
        <source>Ask Nilo</source>
        <translation>询问 Nilo</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="175"/>
        <source>Request for Nilo</source>
        <translation>给 Nilo 的请求</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="190"/>
        <source>Say what you&apos;re making; Nilo picks the project type and format.</source>
        <translation>说出你要做什么；Nilo 会选择项目类型和格式。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="190"/>
        <source>Nilo answered</source>
        <translation>Nilo 已回答</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="195"/>
        <source>Three quick wins. Each one does the real thing, so you&apos;ll know where everything lives.</source>
        <translation>三个快速上手小任务。每个都会真正执行，让你了解各功能的位置。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="196"/>
        <source>Two quick wins. Each one does the real thing, so you&apos;ll know where everything lives.</source>
        <translation>两个快速上手小任务。每个都会真正执行，让你了解各功能的位置。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="197"/>
        <source>A quick win. It does the real thing, so you&apos;ll know where it lives.</source>
        <translation>一个快速上手小任务。它会真正执行，让你了解它的位置。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="209"/>
        <source>Or explore a sample project</source>
        <translation>或浏览示例项目</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="255"/>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="261"/>
        <source>Log in to an X11 session first.</source>
        <translation>请先登录 X11 会话。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="256"/>
        <source>Taking…</source>
        <translation>正在截图…</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="262"/>
        <source>A recording is already running.</source>
        <translation>已有录制正在进行。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="265"/>
        <source>Recording…</source>
        <translation>正在录制…</translation>
    </message>
</context>
<context>
    <name>vistrel::OrganizeDetail</name>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="66"/>
        <source>Summary and suggested tags</source>
        <translation>摘要和建议标签</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="97"/>
        <source>Organised on this computer</source>
        <translation>已在此电脑上整理</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="116"/>
        <source>No summary yet.</source>
        <translation>还没有摘要。</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="128"/>
        <source>Suggested name</source>
        <translation>建议名称</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="135"/>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="137"/>
        <source>Rename to %1</source>
        <translation>重命名为 %1</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="148"/>
        <source>Suggested tags</source>
        <translation>建议标签</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="160"/>
        <source>Keep as a tag</source>
        <translation>保留为标签</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="161"/>
        <source>Keep the tag %1</source>
        <translation>保留标签 %1</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="170"/>
        <source>Remove this suggestion</source>
        <translation>移除此建议</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="171"/>
        <source>Remove the suggested tag %1</source>
        <translation>移除建议标签 %1</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="185"/>
        <source>Apps: %1</source>
        <translation>应用：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::OrganizeDetailButton</name>
    <message>
        <location filename="../hub/window/OrganizeDetailButton.cpp" line="16"/>
        <location filename="../hub/window/OrganizeDetailButton.cpp" line="49"/>
        <source>Summary and suggested tags</source>
        <translation>摘要和建议标签</translation>
    </message>
</context>
<context>
    <name>vistrel::OrganizeMenuItems</name>
    <message>
        <location filename="../hub/window/OrganizeMenuItems.cpp" line="26"/>
        <source>Suggested tags</source>
        <translation>建议标签</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeMenuItems.cpp" line="29"/>
        <source>Keep “%1”</source>
        <translation>保留“%1”</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeMenuItems.cpp" line="32"/>
        <source>Remove “%1”</source>
        <translation>移除“%1”</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeMenuItems.cpp" line="38"/>
        <source>Rename to “%1”</source>
        <translation>重命名为“%1”</translation>
    </message>
</context>
<context>
    <name>vistrel::OrganizeSettings</name>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="30"/>
        <source>Organise shots and recordings in the background</source>
        <translation>在后台整理截图和录像</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="32"/>
        <source>Smart names for new shots and recordings</source>
        <translation>为新截图和录像智能命名</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="34"/>
        <source>Suggest tags</source>
        <translation>建议标签</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="36"/>
        <source>Write short summaries</source>
        <translation>撰写简短摘要</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="38"/>
        <source>Keep organising on battery</source>
        <translation>使用电池时继续整理</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="59"/>
        <source>Reads the text and apps in each shot and recording on this computer to name, tag and summarise it, and to make search find what&apos;s inside. Smart names only replace the date-based names Vistrel gives new items, never a name you chose. Nothing is uploaded.</source>
        <translation>在此电脑上读取每张截图和每段录像中的文字和应用，为其命名、添加标签和摘要，并让搜索能找到其中的内容。智能命名只会替换 Vistrel 为新项目生成的日期名称，绝不会替换你自己起的名称。不会上传任何内容。</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="65"/>
        <source>Assistants</source>
        <translation>助手</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="66"/>
        <location filename="../settings/OrganizeSettings.cpp" line="72"/>
        <source>Let AI assistants search my library</source>
        <translation>允许 AI 助手搜索我的资源库</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="74"/>
        <source>AI assistants connected to Vistrel (MCP) can find shots and recordings by their titles, tags, summaries, text on screen and what was said, and see a short excerpt of each match. Private details are masked in the excerpts. Turn this off to keep library search to yourself; assistants can still open an item you name.</source>
        <translation>连接到 Vistrel (MCP) 的 AI 助手可以通过标题、标签、摘要、屏幕上的文字和说过的话来查找截图和录像，并查看每个匹配项的简短摘录。摘录中的隐私信息会被遮盖。关闭此项可让资源库搜索仅供你自己使用；助手仍可打开你指定名称的项目。</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="80"/>
        <source>Status</source>
        <translation>状态</translation>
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
        <translation>重新整理全部内容</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="107"/>
        <source>The language model on this computer</source>
        <translation>此电脑上的语言模型</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="108"/>
        <source>Built-in rules (no language model is set up on this computer)</source>
        <translation>内置规则（此电脑上未设置语言模型）</translation>
    </message>
    <message numerus="yes">
        <location filename="../settings/OrganizeSettings.cpp" line="122"/>
        <source>%n items</source>
        <translation>
            <numerusform>%n 项</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::OrganizeStatusPill</name>
    <message>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="74"/>
        <source>Vistrel names, tags and summarises your shots and recordings on this computer, so search can find what&apos;s in them.</source>
        <translation>Vistrel 会在此电脑上为你的截图和录像命名、添加标签和摘要，让搜索能找到其中的内容。</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="90"/>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="94"/>
        <source>Run now</source>
        <translation>立即运行</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="96"/>
        <source>Organise on battery too (Settings › Organise)</source>
        <translation>使用电池时也整理（设置 › 整理）</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="101"/>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="102"/>
        <source>Pause organising</source>
        <translation>暂停整理</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="120"/>
        <source>Organising waits for power</source>
        <translation>整理将等待接通电源</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="122"/>
        <source>Organising waits while Vistrel records or exports</source>
        <translation>Vistrel 录制或导出时整理会等待</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="124"/>
        <source>Organising paused · %1 of %2</source>
        <translation>整理已暂停 · %1 / %2</translation>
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
        <translation>智能名称</translation>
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
            <numerusform>与 %n 个重叠</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/OverlaysPanel.cpp" line="84"/>
        <source>Shown at the same time as %n other overlays</source>
        <translation>
            <numerusform>与另外 %n 个叠加层同时显示</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="94"/>
        <source>Overlays</source>
        <translation>叠加层</translation>
    </message>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="98"/>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="99"/>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="100"/>
        <source>Box</source>
        <translation>方框</translation>
    </message>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="101"/>
        <source>Spotlight</source>
        <translation>聚光灯</translation>
    </message>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="118"/>
        <source>Add at the playhead</source>
        <translation>在播放头处添加</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/OverlaysPanel.cpp" line="169"/>
        <source>%n on this video</source>
        <translation>
            <numerusform>此视频中有 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="170"/>
        <source>Nothing yet. They also appear on the Overlays lane, where you can drag them.</source>
        <translation>还没有。它们也会出现在叠加层轨道上，你可以在那里拖动它们。</translation>
    </message>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="171"/>
        <source>Click one on the video to drag it into place.</source>
        <translation>在视频上点击一个即可拖到合适位置。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/OverlaysPanel.cpp" line="191"/>
        <source>overlaps %n other overlays</source>
        <translation>
            <numerusform>与另外 %n 个叠加层重叠</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::PIIDetector</name>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="209"/>
        <source>Email address</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="210"/>
        <source>Phone number</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="211"/>
        <source>Card number</source>
        <translation>卡号</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="212"/>
        <source>API key or secret</source>
        <translation>API 密钥或机密</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="213"/>
        <source>Bank account (IBAN)</source>
        <translation>银行账户（IBAN）</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="214"/>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="215"/>
        <source>Money amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="216"/>
        <source>Face</source>
        <translation>人脸</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="217"/>
        <source>Person&apos;s name</source>
        <translation>人名</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="231"/>
        <source>an email</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="232"/>
        <source>a phone number</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="233"/>
        <source>a card number</source>
        <translation>卡号</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="234"/>
        <source>an API key</source>
        <translation>API 密钥</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="235"/>
        <source>a bank account number</source>
        <translation>银行账号</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="236"/>
        <source>an IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="237"/>
        <source>a money amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="238"/>
        <source>a face</source>
        <translation>人脸</translation>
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
        <translation>无法保存你的更改： </translation>
    </message>
    <message>
        <location filename="../editor/sync/PackageSync.cpp" line="124"/>
        <source>Updated with changes made outside the editor.</source>
        <translation>已更新为在编辑器外所做的更改。</translation>
    </message>
    <message>
        <location filename="../editor/sync/PackageSync.cpp" line="139"/>
        <source>Couldn&apos;t load their version: </source>
        <translation>无法载入对方的版本： </translation>
    </message>
    <message>
        <location filename="../editor/sync/PackageSync.cpp" line="140"/>
        <source>project.json is damaged and can&apos;t be read.</source>
        <translation>project.json 已损坏，无法读取。</translation>
    </message>
    <message>
        <location filename="../editor/sync/PackageSync.cpp" line="173"/>
        <source>This project was moved to the Trash or deleted. Your latest changes couldn&apos;t be saved.</source>
        <translation>此项目已被移到回收站或删除。你最近的更改无法保存。</translation>
    </message>
    <message>
        <location filename="../editor/sync/PackageSync.cpp" line="194"/>
        <source>Couldn&apos;t restore the backup: </source>
        <translation>无法恢复备份： </translation>
    </message>
</context>
<context>
    <name>vistrel::PausesCard</name>
    <message>
        <location filename="../studio/tools/PausesCard.cpp" line="34"/>
        <location filename="../studio/tools/PausesCard.cpp" line="60"/>
        <source>Pauses</source>
        <translation>停顿</translation>
    </message>
    <message>
        <location filename="../studio/tools/PausesCard.cpp" line="45"/>
        <source>Found in the narration&apos;s audio levels (there&apos;s no transcript).</source>
        <translation>根据旁白的音量检测（没有文字稿）。</translation>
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
        <translation>查找停顿</translation>
    </message>
    <message>
        <location filename="../studio/tools/PausesCard.cpp" line="81"/>
        <source>%1 removes pauses over %2 and keeps %3. You see them in red before anything is removed.</source>
        <translation>“%1”会移除超过 %2 的停顿并保留 %3。移除前你会先看到红色标记。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/PausesCard.cpp" line="95"/>
        <source>%n pauses</source>
        <translation>
            <numerusform>%n 处停顿</numerusform>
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
        <translation>跳过了你正在点击或输入的 %1。</translation>
    </message>
</context>
<context>
    <name>vistrel::Permissions</name>
    <message>
        <location filename="../services/Permissions.cpp" line="36"/>
        <source>Screen sharing (desktop portal)</source>
        <translation>屏幕共享（桌面门户）</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="36"/>
        <source>Screen capture on X11</source>
        <translation>X11 上的屏幕录制</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="37"/>
        <source>Accessibility bus</source>
        <translation>辅助功能总线</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="39"/>
        <source>Clicks and keys (input devices)</source>
        <translation>点击和按键（输入设备）</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="39"/>
        <source>Keyboard and mouse (X Input)</source>
        <translation>键盘和鼠标 (X Input)</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="40"/>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="41"/>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="42"/>
        <source>Speech model</source>
        <translation>语音模型</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="49"/>
        <source>Required to capture your screen.</source>
        <translation>录制屏幕所必需。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="51"/>
        <source>Lets auto-zoom see which button or field you clicked, and names guide steps.</source>
        <translation>让自动缩放知道你点击了哪个按钮或字段，并为指南步骤命名。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="53"/>
        <source>Detects typing and shortcuts for typing-aware zoom. Typed characters are never stored.</source>
        <translation>检测输入和快捷键，用于感知输入的缩放。绝不存储输入的字符。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="54"/>
        <source>Records your narration.</source>
        <translation>录制你的旁白。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="55"/>
        <source>Records your camera bubble.</source>
        <translation>录制你的摄像头画面。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="56"/>
        <source>Transcribes narration on this computer for captions and transcript editing.</source>
        <translation>在这台电脑上转写旁白，用于字幕和文字稿编辑。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="65"/>
        <source>Vistrel records Wayland sessions through the desktop portal&apos;s screen sharing and PipeWire. Install xdg-desktop-portal with your desktop&apos;s portal (xdg-desktop-portal-gnome, -kde or -wlr) and PipeWire, then try again. The desktop asks once which screen to share.</source>
        <translation>Vistrel 通过桌面门户的屏幕共享和 PipeWire 录制 Wayland 会话。请安装 xdg-desktop-portal 及适用于你桌面的门户（xdg-desktop-portal-gnome、-kde 或 -wlr）和 PipeWire，然后重试。桌面会询问一次要共享哪个屏幕。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="68"/>
        <source>Vistrel records X11 sessions with the Composite and MIT-SHM extensions. Log in to an X11 (Xorg) session to record your screen.</source>
        <translation>Vistrel 使用 Composite 和 MIT-SHM 扩展录制 X11 会话。请登录 X11 (Xorg) 会话以录制屏幕。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="71"/>
        <source>Turn on assistive technologies in your desktop&apos;s accessibility settings, then try again.</source>
        <translation>请在桌面的辅助功能设置中开启辅助技术，然后重试。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="74"/>
        <source>On Wayland only the window in front sees clicks and keys; Vistrel reads them from the input devices. An administrator adds you to the “input” group with “sudo usermod -aG input $USER”; log out and back in afterwards.</source>
        <translation>在 Wayland 上，只有最前面的窗口能收到点击和按键；Vistrel 从输入设备读取它们。请管理员用“sudo usermod -aG input $USER”将你加入“input”组，然后注销并重新登录。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="77"/>
        <source>Vistrel needs the X Input extension 2.2 or later. Log in to an X11 (Xorg) session.</source>
        <translation>Vistrel 需要 X Input 扩展 2.2 或更高版本。请登录 X11 (Xorg) 会话。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="79"/>
        <source>No microphone was found. Connect one and check it in your desktop&apos;s sound settings.</source>
        <translation>未找到麦克风。请连接麦克风，并在桌面的声音设置中检查。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="81"/>
        <source>No camera can be read. Connect one and make sure your account may use video devices (usually the “video” group).</source>
        <translation>无法读取任何摄像头。请连接摄像头，并确保你的账户可以使用视频设备（通常是“video”组）。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="84"/>
        <source>Install the English speech model (the “pocketsphinx-en-us” package) with your package manager.</source>
        <translation>请用软件包管理器安装英语语音模型（“pocketsphinx-en-us”软件包）。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="93"/>
        <source>The desktop portal offers screen sharing.</source>
        <translation>桌面门户提供屏幕共享。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="94"/>
        <source>No desktop portal offers screen sharing in this session.</source>
        <translation>此会话中没有提供屏幕共享的桌面门户。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="95"/>
        <source>This display offers the Composite and MIT-SHM extensions.</source>
        <translation>此显示服务提供 Composite 和 MIT-SHM 扩展。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="96"/>
        <source>This display lacks the Composite or MIT-SHM extension, or this is not an X11 session.</source>
        <translation>此显示服务缺少 Composite 或 MIT-SHM 扩展，或者这不是 X11 会话。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="98"/>
        <source>Assistive technologies are on: the accessibility bus answers.</source>
        <translation>辅助技术已开启：辅助功能总线有响应。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="99"/>
        <source>Assistive technologies are off, or no accessibility bus runs in this session.</source>
        <translation>辅助技术已关闭，或此会话中没有运行辅助功能总线。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="102"/>
        <source>Your account may read the input devices.</source>
        <translation>你的账户可以读取输入设备。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="104"/>
        <source>This display offers X Input 2.2 or later.</source>
        <translation>此显示服务提供 X Input 2.2 或更高版本。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="105"/>
        <source>This display lacks X Input 2.2, or this is not an X11 session.</source>
        <translation>此显示服务缺少 X Input 2.2，或者这不是 X11 会话。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="107"/>
        <source>The sound server lists a microphone.</source>
        <translation>声音服务器列出了麦克风。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="107"/>
        <source>The sound server lists no microphone.</source>
        <translation>声音服务器未列出麦克风。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="109"/>
        <source>A video device in /dev can be read.</source>
        <translation>可以读取 /dev 中的视频设备。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="109"/>
        <source>No video device in /dev can be read.</source>
        <translation>无法读取 /dev 中的任何视频设备。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="111"/>
        <source>The English speech model is installed.</source>
        <translation>已安装英语语音模型。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="111"/>
        <source>The English speech model is not installed.</source>
        <translation>未安装英语语音模型。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="128"/>
        <source>Input devices</source>
        <translation>输入设备</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="129"/>
        <source>Keyring (secret service)</source>
        <translation>密钥环（机密服务）</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="131"/>
        <source>Sound server</source>
        <translation>声音服务器</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="139"/>
        <source>Lets typing-aware zoom read the keyboard directly where X Input is not offered.</source>
        <translation>在不提供 X Input 时，让感知输入的缩放直接读取键盘。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="140"/>
        <source>Keeps the secret key of your own storage for share links.</source>
        <translation>保存你自己用于分享链接的存储的密钥。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="142"/>
        <source>Records your narration and the sound this computer plays.</source>
        <translation>录制你的旁白和此电脑播放的声音。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="152"/>
        <source>A secret service answers on the session bus.</source>
        <translation>会话总线上有机密服务响应。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="153"/>
        <source>No secret service answers on the session bus.</source>
        <translation>会话总线上没有机密服务响应。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="155"/>
        <source>A PulseAudio sound server answers.</source>
        <translation>PulseAudio 声音服务器有响应。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="156"/>
        <source>No sound server is running: no microphone can be recorded.</source>
        <translation>没有运行声音服务器：无法录制麦克风。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="164"/>
        <source>Needed on Wayland for clicks and keys. An administrator adds you with “sudo usermod -aG input $USER”; log out and back in afterwards.</source>
        <translation>在 Wayland 上获取点击和按键时需要。请管理员用“sudo usermod -aG input $USER”将你加入，然后注销并重新登录。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="166"/>
        <source>Only needed outside X11 sessions. An administrator adds you with “sudo usermod -aG input $USER”; log out and back in afterwards.</source>
        <translation>仅在非 X11 会话中需要。请管理员用“sudo usermod -aG input $USER”将你加入，然后注销并重新登录。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="169"/>
        <source>Install and start a keyring such as GNOME Keyring (the “gnome-keyring” package) or KWallet with its secret service turned on, then check again.</source>
        <translation>请安装并启动密钥环，例如 GNOME Keyring（“gnome-keyring”软件包）或开启了机密服务的 KWallet，然后重新检查。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="172"/>
        <source>Start PulseAudio, or PipeWire with its PulseAudio service (the “pipewire-pulse” package), then check again.</source>
        <translation>请启动 PulseAudio，或带 PulseAudio 服务的 PipeWire（“pipewire-pulse”软件包），然后重新检查。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="182"/>
        <source>This session shows no input devices at all (nothing in /dev/input), as in a remote or virtual session.</source>
        <translation>此会话中完全没有输入设备（/dev/input 中什么也没有），远程或虚拟会话常会如此。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="185"/>
        <source>The input devices can&apos;t be read: your account isn&apos;t in the “input” group.</source>
        <translation>无法读取输入设备：你的账户不在“input”组中。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="187"/>
        <source>Your account was added to the “input” group after this session began, so it can&apos;t read the input devices yet.</source>
        <translation>你的账户是在此会话开始后才加入“input”组的，因此暂时还无法读取输入设备。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="190"/>
        <source>The input devices can&apos;t be read, though your account is in the “input” group.</source>
        <translation>你的账户在“input”组中，但仍无法读取输入设备。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="199"/>
        <source>Clicks and keys can&apos;t be recorded in this session; takes still record the screen and the pointer. For guide steps, add them from shots in the Guide.</source>
        <translation>此会话中无法录制点击和按键；录制仍会记录屏幕和指针。指南的步骤可在指南中用截图添加。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="202"/>
        <source>Log out and back in, then check again.</source>
        <translation>请注销并重新登录，然后再检查一次。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="204"/>
        <source>This system keeps its input devices even from the “input” group. Ask your administrator who may read them.</source>
        <translation>此系统连“input”组也不允许读取输入设备。请询问管理员谁可以读取它们。</translation>
    </message>
</context>
<context>
    <name>vistrel::PermissionsSettings</name>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="20"/>
        <source>What Vistrel can use on this computer</source>
        <translation>Vistrel 在此电脑上可以使用的功能</translation>
    </message>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="28"/>
        <source>Check Again</source>
        <translation>重新检查</translation>
    </message>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="29"/>
        <source>Check permissions again</source>
        <translation>重新检查权限</translation>
    </message>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="66"/>
        <source>Turn On</source>
        <translation>开启</translation>
    </message>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="68"/>
        <source>Turn on %1</source>
        <translation>开启%1</translation>
    </message>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="97"/>
        <source>Allowed</source>
        <translation>已允许</translation>
    </message>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="98"/>
        <source>Not allowed, required</source>
        <translation>未允许，必需</translation>
    </message>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="99"/>
        <source>Not allowed</source>
        <translation>未允许</translation>
    </message>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="108"/>
        <source>See Input devices below.</source>
        <translation>请参阅下方的“输入设备”。</translation>
    </message>
</context>
<context>
    <name>vistrel::PinPanel</name>
    <message>
        <location filename="../shotlibrary/PinPanel.cpp" line="47"/>
        <source>Pinned shot</source>
        <translation>钉住的截图</translation>
    </message>
    <message>
        <location filename="../shotlibrary/PinPanel.cpp" line="48"/>
        <source>Kept out of Vistrel&apos;s recordings</source>
        <translation>不会出现在 Vistrel 的录像中</translation>
    </message>
    <message>
        <location filename="../shotlibrary/PinPanel.cpp" line="73"/>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <location filename="../shotlibrary/PinPanel.cpp" line="82"/>
        <source>Let clicks pass through</source>
        <translation>让点击穿透</translation>
    </message>
    <message>
        <location filename="../shotlibrary/PinPanel.cpp" line="166"/>
        <source>Let clicks pass through (Ctrl-click the pin to do it, Ctrl-click again to undo)</source>
        <translation>让点击穿透（按住 Ctrl 点击贴图即可开启，再次按住 Ctrl 点击可取消）</translation>
    </message>
    <message>
        <location filename="../shotlibrary/PinPanel.cpp" line="167"/>
        <source>Let clicks pass through (Ctrl-click the pin to do it). This desktop doesn&apos;t pass a Ctrl-click back to the pin: to take its clicks back, unpin the shot in the Hub&apos;s Shots page and pin it again</source>
        <translation>让点击穿透（按住 Ctrl 点击钉住的截图即可）。此桌面不会把 Ctrl 点击传回钉住的截图：要让它重新接收点击，请在主页的截图页面取消钉住该截图，然后再次钉住</translation>
    </message>
    <message>
        <location filename="../shotlibrary/PinPanel.cpp" line="90"/>
        <source>Unpin</source>
        <translation>取消钉住</translation>
    </message>
    <message>
        <location filename="../shotlibrary/PinPanel.cpp" line="91"/>
        <source>Unpin (Esc)</source>
        <translation>取消钉住 (Esc)</translation>
    </message>
</context>
<context>
    <name>vistrel::PlayerPreview</name>
    <message>
        <location filename="../editor/PlayerPreview.cpp" line="69"/>
        <source>The preview couldn&apos;t be built: %1</source>
        <translation>无法生成预览：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::Preflight</name>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="43"/>
        <source>SCREEN</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="45"/>
        <source>SOUND</source>
        <translation>声音</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="46"/>
        <source>MIC</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="47"/>
        <source>CAMERA</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="48"/>
        <source>INPUT</source>
        <translation>输入</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="49"/>
        <source>DISK</source>
        <translation>磁盘</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="50"/>
        <source>VOICE</source>
        <translation>语音</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="60"/>
        <source>No sound server is running, so no microphone can be recorded. </source>
        <translation>没有运行声音服务器，因此无法录制麦克风。 </translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="63"/>
        <source>The microphone gives no sound: check that PulseAudio lists it and that it is not muted, or choose another one (M mutes).</source>
        <translation>麦克风没有声音：请检查 PulseAudio 是否列出了它且未静音，或选择其他麦克风（按 M 静音）。</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="66"/>
        <source>The camera does not open: plug it in again or close the application that uses it, or turn the camera off (C).</source>
        <translation>摄像头无法打开：请重新插入，或关闭正在使用它的应用，或关闭摄像头 (C)。</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="70"/>
        <source>Less than 2 GB is free where your projects are kept. Free some space; the File Manager shows the folder.</source>
        <translation>项目所在位置的可用空间不足 2 GB。请释放一些空间；文件管理器会显示该文件夹。</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="73"/>
        <source>Voice commands can&apos;t hear a microphone: check that PulseAudio lists one, or switch them off in the menu (,).</source>
        <translation>语音命令听不到麦克风：请检查 PulseAudio 是否列出了麦克风，或在菜单中关闭语音命令 (,)。</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="83"/>
        <source>Screen Recording</source>
        <translation>屏幕录制</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="85"/>
        <source>No sound server is running: the microphone cannot be recorded. Check again</source>
        <translation>没有运行声音服务器：无法录制麦克风。重新检查</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="86"/>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="87"/>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="88"/>
        <source>Input Monitoring</source>
        <translation>输入监控</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="89"/>
        <source>Disk space</source>
        <translation>磁盘空间</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="91"/>
        <source>Nilo voice: listening</source>
        <translation>Nilo 语音：正在聆听</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="91"/>
        <source>Nilo voice: not listening. Check again</source>
        <translation>Nilo 语音：未在聆听。重新检查</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="94"/>
        <source>: ready</source>
        <translation>：就绪</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="95"/>
        <source>: not in use</source>
        <translation>：未使用</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="98"/>
        <source>: not allowed. Check again</source>
        <translation>：未允许。重新检查</translation>
    </message>
</context>
<context>
    <name>vistrel::PreflightRow</name>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="126"/>
        <source>Pre-flight checks</source>
        <translation>录制前检查</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="126"/>
        <source>Screen check</source>
        <translation>屏幕检查</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="323"/>
        <source>Check %1 again</source>
        <translation>重新检查%1</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetCard</name>
    <message>
        <location filename="../studio/tools/PresetCard.cpp" line="28"/>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <location filename="../studio/tools/PresetCard.cpp" line="34"/>
        <source>Edits here stay with this video. Save them as a preset in Project to use them next time.</source>
        <translation>此处的编辑仅作用于此视频。在“项目”中将其保存为预设，下次即可使用。</translation>
    </message>
    <message>
        <location filename="../studio/tools/PresetCard.cpp" line="36"/>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <location filename="../studio/tools/PresetCard.cpp" line="46"/>
        <source>Your own look</source>
        <translation>你自己的外观</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetGrid</name>
    <message>
        <location filename="../settings/PresetGrid.cpp" line="22"/>
        <source>Export preset</source>
        <translation>导出预设</translation>
    </message>
    <message>
        <location filename="../settings/PresetGrid.cpp" line="23"/>
        <source>Vistrel presets (*.%1)</source>
        <translation>Vistrel 预设 (*.%1)</translation>
    </message>
    <message>
        <location filename="../settings/PresetGrid.cpp" line="69"/>
        <source>Built-in</source>
        <translation>内置</translation>
    </message>
    <message>
        <location filename="../settings/PresetGrid.cpp" line="71"/>
        <source>Your presets</source>
        <translation>你的预设</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetLibrary</name>
    <message>
        <location filename="../hub/PresetLibrary.cpp" line="114"/>
        <source>Couldn&apos;t export “%1”: %2</source>
        <translation>无法导出“%1”：%2</translation>
    </message>
    <message>
        <location filename="../hub/PresetLibrary.cpp" line="126"/>
        <source>Couldn&apos;t import %1: %2</source>
        <translation>无法导入 %1：%2</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetPicker</name>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="30"/>
        <source>Import presets</source>
        <translation>导入预设</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="31"/>
        <source>Vistrel presets (*.%1 *.json)</source>
        <translation>Vistrel 预设 (*.%1 *.json)</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="46"/>
        <location filename="../recording/panel/PresetPicker.cpp" line="52"/>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="99"/>
        <location filename="../recording/panel/PresetPicker.cpp" line="100"/>
        <source>%1 (default)</source>
        <translation>%1（默认）</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="112"/>
        <source>%1 — default</source>
        <translation>%1 — 默认</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="122"/>
        <source>Built-in</source>
        <translation>内置</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="126"/>
        <source>Your presets</source>
        <translation>你的预设</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="132"/>
        <source>Make “%1” the default</source>
        <translation>将“%1”设为默认</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="140"/>
        <source>Import preset…</source>
        <translation>导入预设…</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="153"/>
        <source>Manage presets…</source>
        <translation>管理预设…</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetRenameDialog</name>
    <message>
        <location filename="../settings/PresetRenameDialog.cpp" line="14"/>
        <location filename="../settings/PresetRenameDialog.cpp" line="18"/>
        <source>Rename preset</source>
        <translation>重命名预设</translation>
    </message>
    <message>
        <location filename="../settings/PresetRenameDialog.cpp" line="21"/>
        <location filename="../settings/PresetRenameDialog.cpp" line="22"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../settings/PresetRenameDialog.cpp" line="28"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../settings/PresetRenameDialog.cpp" line="32"/>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetTile</name>
    <message>
        <location filename="../settings/PresetTile.cpp" line="70"/>
        <source>DEFAULT</source>
        <translation>默认</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="86"/>
        <location filename="../settings/PresetTile.cpp" line="114"/>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="87"/>
        <location filename="../settings/PresetTile.cpp" line="114"/>
        <source>No camera</source>
        <translation>无摄像头</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="88"/>
        <location filename="../settings/PresetTile.cpp" line="115"/>
        <source>No mic</source>
        <translation>无麦克风</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="101"/>
        <source>Use for all new recordings</source>
        <translation>用于今后的所有录制</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="103"/>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="104"/>
        <source>Rename…</source>
        <translation>重命名…</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="105"/>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="106"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="112"/>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="113"/>
        <source>Default</source>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetsPage</name>
    <message>
        <location filename="../hub/window/PresetsPage.cpp" line="27"/>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <location filename="../hub/window/PresetsPage.cpp" line="27"/>
        <source>The look and inputs every recording starts from</source>
        <translation>每次录制起始使用的外观和输入</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetsSettings</name>
    <message>
        <location filename="../settings/PresetsSettings.cpp" line="29"/>
        <source>Vistrel presets (*.%1 *.json)</source>
        <translation>Vistrel 预设 (*.%1 *.json)</translation>
    </message>
    <message>
        <location filename="../settings/PresetsSettings.cpp" line="40"/>
        <source>Import presets</source>
        <translation>导入预设</translation>
    </message>
    <message>
        <location filename="../settings/PresetsSettings.cpp" line="52"/>
        <location filename="../settings/PresetsSettings.cpp" line="57"/>
        <source>Default for new recordings</source>
        <translation>今后录制的默认设置</translation>
    </message>
    <message>
        <location filename="../settings/PresetsSettings.cpp" line="67"/>
        <source>Import presets…</source>
        <translation>导入预设…</translation>
    </message>
    <message>
        <location filename="../settings/PresetsSettings.cpp" line="74"/>
        <source>Show presets folder</source>
        <translation>显示预设文件夹</translation>
    </message>
    <message>
        <location filename="../settings/PresetsSettings.cpp" line="81"/>
        <source>Share a preset with your team: right-click › Export, then they choose Import. Presets are .vistrelpreset files.</source>
        <translation>与团队分享预设：右键点击 › 导出，然后对方选择导入。预设为 .vistrelpreset 文件。</translation>
    </message>
    <message>
        <location filename="../settings/PresetsSettings.cpp" line="122"/>
        <source>Built-in</source>
        <translation>内置</translation>
    </message>
    <message>
        <location filename="../settings/PresetsSettings.cpp" line="126"/>
        <source>Your presets</source>
        <translation>你的预设</translation>
    </message>
</context>
<context>
    <name>vistrel::PrivacyPanel</name>
    <message>
        <location filename="../studio/tools/PrivacyPanel.cpp" line="24"/>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <location filename="../studio/tools/PrivacyPanel.cpp" line="29"/>
        <source>Finds emails, keys, card and phone numbers on screen, blurs them and follows them as they move.</source>
        <translation>查找屏幕上的电子邮件、密钥、卡号和电话号码，将其模糊并随其移动而跟随。</translation>
    </message>
    <message>
        <location filename="../studio/tools/PrivacyPanel.cpp" line="30"/>
        <source>Scan the video</source>
        <translation>扫描视频</translation>
    </message>
    <message>
        <location filename="../studio/tools/PrivacyPanel.cpp" line="55"/>
        <source>%1 at %2</source>
        <translation>%1，位于 %2</translation>
    </message>
    <message>
        <location filename="../studio/tools/PrivacyPanel.cpp" line="55"/>
        <source>Blur at %1</source>
        <translation>%1 处的模糊</translation>
    </message>
    <message>
        <location filename="../studio/tools/PrivacyPanel.cpp" line="71"/>
        <source>followed</source>
        <translation>已跟随</translation>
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
        <translation>隐私扫描</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="86"/>
        <source>Vistrel reads the text in your recording and looks for faces, on this computer, to find things you may not want to share. Review the results, then blur them — the blur follows the text or face if it moves.</source>
        <translation>Vistrel 会在此电脑上读取录像中的文字并查找人脸，找出你可能不想分享的内容。请检查结果，然后将其模糊；如果文字或人脸移动，模糊会跟随。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="97"/>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="99"/>
        <source>Reading the screen…</source>
        <translation>正在读取屏幕…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="111"/>
        <source>A blur can&apos;t hide what is said: jump to each spoken item and cut it from the recording.</source>
        <translation>模糊无法遮住说出的内容：请跳转到每个说出的项目，并将其从录像中剪掉。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="116"/>
        <source>Nothing sensitive found.</source>
        <translation>未发现敏感内容。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="123"/>
        <source>Scan again</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="127"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="130"/>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="348"/>
        <source>Scan recording</source>
        <translation>扫描录像</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="154"/>
        <source>Look for</source>
        <translation>查找</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="164"/>
        <source>Off by default: prices and totals are rarely private. Turn on to blur amounts too.</source>
        <translation>默认关闭：价格和总额很少涉及隐私。开启后也会模糊金额。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="167"/>
        <source>Off by default: it guesses from the text, so it can mark ordinary words too.</source>
        <translation>默认关闭：它根据文字推测，因此也可能标出普通词语。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="181"/>
        <source>Names are found where a common first name stands beside a capitalised word, so some names may be missed.</source>
        <translation>名字是通过常见名字与首字母大写的单词相邻来识别的，因此可能会漏掉一些名字。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="300"/>
        <source>Said in the narration</source>
        <translation>在旁白中说出</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="305"/>
        <source>Blur %1 %2</source>
        <translation>模糊 %1 个%2</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="314"/>
        <source>said at %1</source>
        <translation>在 %1 说出</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="319"/>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="323"/>
        <source>Jump to this moment</source>
        <translation>跳转到此时刻</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="342"/>
        <source>%1 found · %2 selected</source>
        <translation>找到 %1 · 已选 %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="352"/>
        <source>Blur %n items</source>
        <translation>
            <numerusform>模糊 %n 项</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::PrivacySettings</name>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="22"/>
        <source>Built-in heuristics</source>
        <translation>内置启发式规则</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="32"/>
        <source>Recording, editing, transcription and AI writing run on this computer.</source>
        <translation>录制、编辑、转写和 AI 写作均在此电脑上运行。</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="33"/>
        <source>Recording, editing and transcription run on this computer; AI writing is sent to %1, as you chose.</source>
        <translation>录制、编辑和转写在此电脑上运行；按你的选择，AI 写作会发送到 %1。</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="37"/>
        <source>Nothing is uploaded unless you create a share link.</source>
        <translation>除非你创建分享链接，否则不会上传任何内容。</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="38"/>
        <source>Typed characters are never recorded — only that typing happened, and Ctrl/Alt/Super shortcuts.</source>
        <translation>绝不记录输入的字符，只记录发生了输入，以及 Ctrl/Alt/Super 快捷键。</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="52"/>
        <source>Diagnostics</source>
        <translation>诊断</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="53"/>
        <location filename="../settings/PrivacySettings.cpp" line="59"/>
        <source>Keep crash and performance diagnostics on this computer</source>
        <translation>在此电脑上保留崩溃和性能诊断信息</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="61"/>
        <source>Nothing is sent. A crash or a hang writes a report with the version, the kinds of windows open, where the program stopped and its last log lines, which may name a file; each take adds its performance figures. They contain no recordings. If you contact support, you can attach them to your email. Off by default.</source>
        <translation>不会发送任何内容。程序崩溃或无响应时会写入一份报告，包含版本、打开的窗口类型、程序停止的位置以及最后几行日志（其中可能出现文件名）；每次录制还会添加其性能数据。报告不包含任何录像。如果你联系支持，可以将其附在邮件中。默认关闭。</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="66"/>
        <source>Show Diagnostics in File Manager</source>
        <translation>在文件管理器中显示诊断信息</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="77"/>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="82"/>
        <source>Transcription</source>
        <translation>转写</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="82"/>
        <source>On this computer (PocketSphinx, English)</source>
        <translation>在此电脑上（PocketSphinx，英语）</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="83"/>
        <source>Titles, chapters, guide wording</source>
        <translation>标题、章节、指南措辞</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="84"/>
        <source>AI on another computer</source>
        <translation>另一台电脑上的 AI</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="84"/>
        <source>Off</source>
        <translation>关</translation>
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
        <translation>打开项目。更多操作在操作菜单中</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="154"/>
        <location filename="../hub/window/ProjectCard.cpp" line="161"/>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="154"/>
        <location filename="../hub/window/ProjectCard.cpp" line="162"/>
        <location filename="../hub/window/ProjectCard.cpp" line="226"/>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="154"/>
        <location filename="../hub/window/ProjectCard.cpp" line="163"/>
        <source>Export as archive</source>
        <translation>导出为归档文件</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="155"/>
        <location filename="../hub/window/ProjectCard.cpp" line="164"/>
        <location filename="../hub/window/ProjectCard.cpp" line="228"/>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="155"/>
        <location filename="../hub/window/ProjectCard.cpp" line="165"/>
        <location filename="../hub/window/ProjectCard.cpp" line="230"/>
        <source>Move to Trash</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="217"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="218"/>
        <source>Rename…</source>
        <translation>重命名…</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="219"/>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="227"/>
        <source>Export as archive…</source>
        <translation>导出为归档文件…</translation>
    </message>
</context>
<context>
    <name>vistrel::ProjectDetailsCard</name>
    <message>
        <location filename="../studio/tools/ProjectDetailsCard.cpp" line="43"/>
        <source>Recorded</source>
        <translation>录制时间</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectDetailsCard.cpp" line="44"/>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectDetailsCard.cpp" line="45"/>
        <source>Clicks logged</source>
        <translation>记录的点击</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectDetailsCard.cpp" line="46"/>
        <source>Size on disk</source>
        <translation>占用空间</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectDetailsCard.cpp" line="48"/>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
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
        <translation>项目名称</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectNameCard.cpp" line="36"/>
        <location filename="../studio/tools/ProjectNameCard.cpp" line="62"/>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectNameCard.cpp" line="41"/>
        <location filename="../studio/tools/ProjectNameCard.cpp" line="42"/>
        <location filename="../studio/tools/ProjectNameCard.cpp" line="68"/>
        <source>Description</source>
        <translation>描述</translation>
    </message>
</context>
<context>
    <name>vistrel::ProjectPanel</name>
    <message>
        <location filename="../studio/tools/ProjectPanel.cpp" line="18"/>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPanel.cpp" line="20"/>
        <source>Name and title</source>
        <translation>名称和标题</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPanel.cpp" line="22"/>
        <source>Chapters (scenes)</source>
        <translation>章节（场景）</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPanel.cpp" line="24"/>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPanel.cpp" line="26"/>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
</context>
<context>
    <name>vistrel::ProjectPresetsCard</name>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="25"/>
        <source>A preset sets the layout, camera, format, background and zoom in one click. The default is used for every new recording.</source>
        <translation>预设可一键设置布局、摄像头、格式、背景和缩放。今后每次录制都会使用默认预设。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="30"/>
        <source>Save current setup…</source>
        <translation>保存当前设置…</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="32"/>
        <source>Import…</source>
        <translation>导入…</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="43"/>
        <source>Save as preset</source>
        <translation>另存为预设</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="45"/>
        <source>Saves this video&apos;s layout, camera, format, background, cursor, zoom and caption settings.</source>
        <translation>保存此视频的布局、摄像头、格式、背景、光标、缩放和字幕设置。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="48"/>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="49"/>
        <source>Preset name</source>
        <translation>预设名称</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="52"/>
        <source>Use for all new recordings</source>
        <translation>用于今后的所有录制</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="56"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="57"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="74"/>
        <source>Right-click a preset to make it the default, duplicate, rename, export or delete it.</source>
        <translation>右键点击预设可将其设为默认、复制、重命名、导出或删除。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="94"/>
        <source>Import presets</source>
        <translation>导入预设</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="95"/>
        <source>Vistrel presets (*.%1)</source>
        <translation>Vistrel 预设 (*.%1)</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="132"/>
        <source>Applied “%1”. This recording has no camera, so the screen fills the frame.</source>
        <translation>已应用“%1”。此录像没有摄像头，因此屏幕会填满画面。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="133"/>
        <source>Applied “%1”.</source>
        <translation>已应用“%1”。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="145"/>
        <source>Saved “%1” and made it the default.</source>
        <translation>已保存“%1”并设为默认。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="146"/>
        <source>Saved “%1”.</source>
        <translation>已保存“%1”。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="162"/>
        <source>Imported “%1”.</source>
        <translation>已导入“%1”。</translation>
    </message>
</context>
<context>
    <name>vistrel::ProjectTypeCard</name>
    <message>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="59"/>
        <source>Records with the %1 look</source>
        <translation>使用“%1”外观录制</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="73"/>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="100"/>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="77"/>
        <source>Record a %1</source>
        <translation>录制%1</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="80"/>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="84"/>
        <source>Edit the %1 type</source>
        <translation>编辑“%1”类型</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="85"/>
        <source>Edit this type&apos;s preset</source>
        <translation>编辑此类型的预设</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="99"/>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="101"/>
        <source>Edit preset</source>
        <translation>编辑预设</translation>
    </message>
</context>
<context>
    <name>vistrel::ProjectTypeEditor</name>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="59"/>
        <source>Whatever the Hub has selected</source>
        <translation>主页当前选择的内容</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="60"/>
        <source>Display</source>
        <translation>显示器</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="61"/>
        <source>Window (target lock)</source>
        <translation>窗口（目标锁定）</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="62"/>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="63"/>
        <source>iPhone or iPad</source>
        <translation>iPhone 或 iPad</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="82"/>
        <source>Project type</source>
        <translation>项目类型</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="122"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="127"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="131"/>
        <source>Duplicate to edit</source>
        <translation>复制后编辑</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="135"/>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="368"/>
        <source>Save</source>
        <translation>保存</translation>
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
        <translation>名称</translation>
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
        <translation>图标</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="190"/>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="196"/>
        <source>Colours</source>
        <translation>颜色</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="190"/>
        <source>Second colour</source>
        <translation>第二颜色</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="198"/>
        <source>Look and capture</source>
        <translation>外观和录制</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="202"/>
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="205"/>
        <source>Applied to every recording of this type when it&apos;s saved: colours, typeface, logo and cards</source>
        <translation>保存时应用于此类型的每段录像：颜色、字体、徽标和卡片</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="210"/>
        <source>Brand kit</source>
        <translation>品牌套件</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="217"/>
        <source>Capture</source>
        <translation>录制</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="219"/>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="227"/>
        <source>Main format</source>
        <translation>主格式</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="232"/>
        <source>Also prepare %1</source>
        <translation>同时准备%1</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="239"/>
        <source>Also prepare</source>
        <translation>同时准备</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="246"/>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="247"/>
        <source>Step-by-step guide</source>
        <translation>分步指南</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="248"/>
        <source>Privacy scan before sharing</source>
        <translation>分享前进行隐私扫描</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="249"/>
        <source>Maximum length</source>
        <translation>最大时长</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="260"/>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="264"/>
        <source>Script</source>
        <translation>脚本</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="271"/>
        <source>Teleprompter script</source>
        <translation>提词器脚本</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="272"/>
        <source>Shown in the teleprompter when you Record with this type.</source>
        <translation>使用此类型录制时显示在提词器中。</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="302"/>
        <source>New project type</source>
        <translation>新建项目类型</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="303"/>
        <source>Built-in types can&apos;t be changed. Duplicate it to make your own.</source>
        <translation>内置类型无法更改。复制后即可制作自己的类型。</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="304"/>
        <source>Capture, look and output, saved as one.</source>
        <translation>录制、外观和输出，保存为一体。</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="325"/>
        <source>Missing preset (uses the default)</source>
        <translation>预设缺失（使用默认预设）</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="329"/>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="354"/>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="335"/>
        <source>Missing brand kit (none is applied)</source>
        <translation>品牌套件缺失（不应用任何套件）</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="359"/>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="362"/>
        <source>Missing script (%1)</source>
        <translation>脚本缺失（%1）</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="368"/>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="375"/>
        <source>Card colour</source>
        <translation>卡片颜色</translation>
    </message>
</context>
<context>
    <name>vistrel::ProjectsPage</name>
    <message>
        <location filename="../hub/window/ProjectsPage.cpp" line="34"/>
        <source>Filter by tag</source>
        <translation>按标签筛选</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectsPage.cpp" line="41"/>
        <source>Show folder</source>
        <translation>显示文件夹</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectsPage.cpp" line="48"/>
        <location filename="../hub/window/ProjectsPage.cpp" line="55"/>
        <source>Projects</source>
        <translation>项目</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectsPage.cpp" line="58"/>
        <source>No projects match.</source>
        <translation>没有匹配的项目。</translation>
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
            <numerusform>%n 个项目</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectsPage.cpp" line="110"/>
        <source>Projects folder · %1</source>
        <translation>项目文件夹 · %1</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectsPage.cpp" line="117"/>
        <source>All tags</source>
        <translation>所有标签</translation>
    </message>
</context>
<context>
    <name>vistrel::PromptView</name>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="45"/>
        <source>Teleprompter</source>
        <translation>提词器</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="133"/>
        <source>done</source>
        <translation>完成</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="134"/>
        <source>under a minute left</source>
        <translation>剩余不到 1 分钟</translation>
    </message>
    <message numerus="yes">
        <location filename="../teleprompter/PromptView.cpp" line="135"/>
        <source>about %n min left</source>
        <translation>
            <numerusform>剩余约 %n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="180"/>
        <location filename="../teleprompter/PromptView.cpp" line="393"/>
        <location filename="../teleprompter/PromptView.cpp" line="396"/>
        <source>off script</source>
        <translation>偏离脚本</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="283"/>
        <source>Paragraph %1 of %2</source>
        <translation>第 %1 段，共 %2 段</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="289"/>
        <source>Off script — holding</source>
        <translation>偏离脚本 — 暂停中</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="290"/>
        <source>Rehearsing · following your voice</source>
        <translation>排练中 · 正在跟随你的声音</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="290"/>
        <source>Following your voice</source>
        <translation>正在跟随你的声音</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="293"/>
        <source>↓ or Space: next paragraph · ↑: back · click a word to read from there</source>
        <translation>↓ 或 Space：下一段 · ↑：上一段 · 点击某个词即可从那里开始朗读</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="294"/>
        <source>Follows your voice from the first frame</source>
        <translation>从第一帧起跟随你的声音</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="295"/>
        <source>Press Rehearse to practise, or record to follow your voice</source>
        <translation>按“排练”进行练习，或开始录制以跟随你的声音</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="303"/>
        <source>Pause scrolling</source>
        <translation>暂停滚动</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="303"/>
        <location filename="../teleprompter/PromptView.cpp" line="304"/>
        <source>Start scrolling</source>
        <translation>开始滚动</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="304"/>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="343"/>
        <source>Nothing to prompt yet. Switch to Edit and paste your script.</source>
        <translation>还没有可提词的内容。切换到“编辑”并粘贴你的脚本。</translation>
    </message>
</context>
<context>
    <name>vistrel::PropBar</name>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="39"/>
        <source>Colour %1</source>
        <translation>颜色 %1</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="70"/>
        <location filename="../studio/props/PropBar.cpp" line="71"/>
        <location filename="../studio/props/PropBar.cpp" line="306"/>
        <source>Custom colour</source>
        <translation>自定义颜色</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="135"/>
        <source>In</source>
        <translation>入场</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="136"/>
        <source>Comes in</source>
        <translation>入场</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="138"/>
        <location filename="../studio/props/PropBar.cpp" line="139"/>
        <source>Then</source>
        <translation>然后</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="141"/>
        <source>Goes out</source>
        <translation>退场</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="155"/>
        <location filename="../studio/props/PropBar.cpp" line="240"/>
        <location filename="../studio/props/PropBar.cpp" line="242"/>
        <source>Attach to click</source>
        <translation>附加到点击</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="160"/>
        <location filename="../studio/props/PropBar.cpp" line="161"/>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="165"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="166"/>
        <source>Delete (Del)</source>
        <translation>删除 (Del)</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="173"/>
        <source>Prop text</source>
        <translation>道具文字</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="235"/>
        <source>Click %1</source>
        <translation>点击 %1</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="236"/>
        <source>Attached to click %1 (“%2”). Click to let go of it.</source>
        <translation>已附加到点击 %1（“%2”）。点击可解除。</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="237"/>
        <source>Attached to click %1</source>
        <translation>已附加到点击 %1</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="241"/>
        <source>Snap it to the nearest click: it lands on what you clicked and appears just before the click</source>
        <translation>吸附到最近的点击：它会落在你点击的位置，并在点击前一刻出现</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="285"/>
        <source>Detached from the click. It now stays where you put it.</source>
        <translation>已与点击分离。现在它会停留在你放置的位置。</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="290"/>
        <source>There are no clicks in this video to attach it to.</source>
        <translation>此视频中没有可附加的点击。</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="294"/>
        <source>Snapped to click %1 (“%2”).</source>
        <translation>已吸附到点击 %1（“%2”）。</translation>
    </message>
</context>
<context>
    <name>vistrel::PropEdits</name>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="39"/>
        <source>Pop</source>
        <translation>弹出</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="40"/>
        <source>Fade</source>
        <translation>淡入</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="41"/>
        <source>Slide</source>
        <translation>滑入</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="42"/>
        <source>Draw on</source>
        <translation>描绘</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="43"/>
        <source>Type out</source>
        <translation>逐字打出</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="50"/>
        <source>Still</source>
        <translation>静止</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="51"/>
        <source>Pulse</source>
        <translation>脉冲</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="52"/>
        <source>Wiggle</source>
        <translation>摇摆</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="53"/>
        <source>Bounce</source>
        <translation>弹跳</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="54"/>
        <source>Glow</source>
        <translation>发光</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="60"/>
        <source>Fade out</source>
        <translation>淡出</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="60"/>
        <source>Shrink</source>
        <translation>缩小</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="82"/>
        <source>Put *stars* round the words to highlight</source>
        <translation>用 *星号* 包住要高亮的词</translation>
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
        <translation>道具入场</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="94"/>
        <source>Prop emphasis</source>
        <translation>道具强调</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="98"/>
        <source>Prop exit</source>
        <translation>道具退场</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="102"/>
        <source>Prop colour</source>
        <translation>道具颜色</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="107"/>
        <source>Turn prop</source>
        <translation>旋转道具</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="111"/>
        <source>Move prop</source>
        <translation>移动道具</translation>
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
        <translation>入场</translation>
    </message>
    <message>
        <location filename="../studio/props/PropInspector.cpp" line="59"/>
        <source>Then</source>
        <translation>然后</translation>
    </message>
    <message>
        <location filename="../studio/props/PropInspector.cpp" line="60"/>
        <source>Goes out</source>
        <translation>退场</translation>
    </message>
    <message>
        <location filename="../studio/props/PropInspector.cpp" line="68"/>
        <source>Turn</source>
        <translation>旋转</translation>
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
        <translation>宽度</translation>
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
        <translation>添加%1</translation>
    </message>
    <message>
        <location filename="../studio/props/PropQuickBar.cpp" line="43"/>
        <source>Add %1 at the playhead</source>
        <translation>在播放头处添加%1</translation>
    </message>
    <message>
        <location filename="../studio/props/PropQuickBar.cpp" line="117"/>
        <source>Quick add</source>
        <translation>快速添加</translation>
    </message>
    <message>
        <location filename="../studio/props/PropQuickBar.cpp" line="122"/>
        <source>QUICK ADD</source>
        <translation>快速添加</translation>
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
        <translation>在播放头处添加</translation>
    </message>
    <message>
        <location filename="../studio/props/PropTile.cpp" line="25"/>
        <source>%1 · click to add it at the playhead, or drag it onto the video</source>
        <translation>%1 · 点击可在播放头处添加，或拖到视频上</translation>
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
        <translation>搜索道具</translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="45"/>
        <source>Groups</source>
        <translation>分组</translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="60"/>
        <source>From your clicks</source>
        <translation>来自你的点击</translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="68"/>
        <source>Number my clicks</source>
        <translation>为点击编号</translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="70"/>
        <source>Ring every click</source>
        <translation>为每次点击加圆环</translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="119"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="135"/>
        <source>No props match. Try “arrow”, “box” or “note”.</source>
        <translation>没有匹配的道具。试试“箭头”“方框”或“便签”。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/props/PropsTab.cpp" line="171"/>
        <source>Vistrel recorded %n clicks. Props can follow them.</source>
        <translation>
            <numerusform>Vistrel 记录了 %n 次点击。道具可以跟随它们。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="172"/>
        <source>No clicks were recorded in this video, so there&apos;s nothing to follow.</source>
        <translation>此视频中没有记录到点击，因此没有可跟随的内容。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/props/PropsTab.cpp" line="195"/>
        <source>Added step badges to %n clicks.</source>
        <translation>
            <numerusform>已为 %n 次点击添加步骤徽章。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="196"/>
        <source>Every click already has a step badge.</source>
        <translation>每次点击都已有步骤徽章。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/props/PropsTab.cpp" line="200"/>
        <source>Added a pulse ring to %n clicks.</source>
        <translation>
            <numerusform>已为 %n 次点击添加脉冲圆环。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="201"/>
        <source>Every click already has a pulse ring.</source>
        <translation>每次点击都已有脉冲圆环。</translation>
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
        <translation>搜索录像和截图</translation>
    </message>
    <message>
        <location filename="../hub/window/RecentRecordingsList.cpp" line="171"/>
        <source>RECENT RECORDINGS</source>
        <translation>最近的录像</translation>
    </message>
    <message>
        <location filename="../hub/window/RecentRecordingsList.cpp" line="177"/>
        <source>RECENT SHOTS</source>
        <translation>最近的截图</translation>
    </message>
    <message>
        <location filename="../hub/window/RecentRecordingsList.cpp" line="235"/>
        <source>Nothing recorded yet</source>
        <translation>还没有任何录制</translation>
    </message>
    <message>
        <location filename="../hub/window/RecentRecordingsList.cpp" line="235"/>
        <source>No matches</source>
        <translation>没有匹配项</translation>
    </message>
</context>
<context>
    <name>vistrel::RecentRow</name>
    <message>
        <location filename="../hub/window/RecentRecordingsList.cpp" line="30"/>
        <source>Opens it. Drag to drop the file somewhere else</source>
        <translation>点击打开。拖动可将文件放到其他位置</translation>
    </message>
</context>
<context>
    <name>vistrel::RecordPanel</name>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="132"/>
        <source>No limit</source>
        <translation>无限制</translation>
    </message>
    <message numerus="yes">
        <location filename="../recording/panel/RecordPanel.cpp" line="134"/>
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="212"/>
        <source>Open HUD</source>
        <translation>打开 HUD</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="215"/>
        <source>Open the floating recorder HUD (%1)</source>
        <translation>打开悬浮录制 HUD (%1)</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="230"/>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="252"/>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="263"/>
        <source>The microphone can&apos;t be reached.</source>
        <translation>无法连接麦克风。</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="266"/>
        <source>Check again</source>
        <translation>重新检查</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="276"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="280"/>
        <source>Test mic</source>
        <translation>测试麦克风</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="281"/>
        <source>Shows a live level for 15 seconds</source>
        <translation>显示 15 秒实时电平</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="292"/>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="294"/>
        <source>System audio</source>
        <translation>系统音频</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="301"/>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="309"/>
        <source>Options ▾</source>
        <translation>选项 ▾</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="309"/>
        <location filename="../recording/panel/RecordPanel.cpp" line="314"/>
        <source>Options ▸</source>
        <translation>选项 ▸</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="318"/>
        <source>Start recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="327"/>
        <source>Start/stop anywhere with %1 · pause with %2</source>
        <translation>随处按 %1 开始/停止 · 按 %2 暂停</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="344"/>
        <source>Display</source>
        <translation>显示器</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="357"/>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="359"/>
        <location filename="../recording/panel/RecordPanel.cpp" line="360"/>
        <source>Refresh the window list</source>
        <translation>刷新窗口列表</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="370"/>
        <source>Resize to</source>
        <translation>调整为</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="377"/>
        <source>Select area…</source>
        <translation>选择区域…</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="393"/>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="395"/>
        <source>Connect your iPhone or iPad with a cable, unlock it and tap Trust. It appears here after a few seconds.</source>
        <translation>用数据线连接你的 iPhone 或 iPad，解锁后点按“信任”。几秒后它会出现在这里。</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="399"/>
        <source>Refresh devices</source>
        <translation>刷新设备</translation>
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
        <translation>帧率</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="423"/>
        <location filename="../recording/panel/RecordPanel.cpp" line="533"/>
        <source>None</source>
        <translation>无</translation>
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
        <translation>倒计时</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="437"/>
        <source>Stop after</source>
        <translation>自动停止时长</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="447"/>
        <source>Hide desktop icons</source>
        <translation>隐藏桌面图标</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="449"/>
        <source>Hide notifications</source>
        <translation>隐藏通知</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="450"/>
        <source>Use H.264 instead of HEVC</source>
        <translation>使用 H.264 而非 HEVC</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="454"/>
        <source>Show teleprompter</source>
        <translation>显示提词器</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="458"/>
        <source>Edit script…</source>
        <translation>编辑脚本…</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="487"/>
        <location filename="../recording/panel/RecordPanel.cpp" line="601"/>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="492"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="523"/>
        <source>Choose a window…</source>
        <translation>选择窗口…</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="601"/>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="332"/>
        <source>Pause anywhere with %1</source>
        <translation>随处按 %1 暂停</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="333"/>
        <source>Start/stop anywhere with %1</source>
        <translation>随处按 %1 开始/停止</translation>
    </message>
</context>
<context>
    <name>vistrel::RecordPanelModel</name>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="16"/>
        <source>Display</source>
        <translation>显示器</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="18"/>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="20"/>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="22"/>
        <source>iPhone</source>
        <translation>iPhone</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="131"/>
        <source>%1 × %2 at %3, %4</source>
        <translation>%1 × %2，位于 %3，%4</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="257"/>
        <source>Starting in %1…</source>
        <translation>%1 秒后开始…</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="259"/>
        <source>Preparing…</source>
        <translation>正在准备…</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="261"/>
        <source>Recording</source>
        <translation>正在录制</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="263"/>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="265"/>
        <source>Saving…</source>
        <translation>正在保存…</translation>
    </message>
</context>
<context>
    <name>vistrel::RecordPanelWindow</name>
    <message>
        <location filename="../recording/panel/RecordPanelWindow.cpp" line="26"/>
        <location filename="../recording/panel/RecordPanelWindow.cpp" line="34"/>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelWindow.cpp" line="38"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>vistrel::RecordingControlBarView</name>
    <message>
        <location filename="../recording/overlays/RecordingControlBarView.cpp" line="217"/>
        <location filename="../recording/overlays/RecordingControlBarView.cpp" line="218"/>
        <source>Restart take</source>
        <translation>重新录制</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingControlBarView.cpp" line="244"/>
        <source>Stop script</source>
        <translation>停止脚本</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingControlBarView.cpp" line="246"/>
        <source>Stop the script and discard its take</source>
        <translation>停止脚本并放弃其录制</translation>
    </message>
</context>
<context>
    <name>vistrel::RecordingController</name>
    <message>
        <location filename="../recording/RecordingController.cpp" line="31"/>
        <source>Resume from the system tray or the control bar.</source>
        <translation>可从系统托盘或控制栏继续。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="34"/>
        <source>Recording paused because the computer went to sleep.</source>
        <translation>电脑已进入睡眠，录制已暂停。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="36"/>
        <source>Recording paused because the display went to sleep.</source>
        <translation>显示器已进入睡眠，录制已暂停。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="38"/>
        <source>Recording paused because you switched user.</source>
        <translation>已切换用户，录制已暂停。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="40"/>
        <source>Recording paused because the screen was locked.</source>
        <translation>屏幕已锁定，录制已暂停。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="218"/>
        <source>No display is available to record.</source>
        <translation>没有可录制的显示器。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="229"/>
        <source>Recording stopped: %1</source>
        <translation>录制已停止：%1</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="235"/>
        <source>Recording stopped because the file couldn&apos;t be written: %1</source>
        <translation>无法写入文件，录制已停止：%1</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="279"/>
        <source>Vistrel isn&apos;t allowed to use the microphone. Check that a microphone is connected and enabled in the sound settings.</source>
        <translation>Vistrel 无权使用麦克风。请检查麦克风是否已连接，并已在声音设置中启用。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="281"/>
        <source>Vistrel isn&apos;t allowed to use the camera. Check that a camera is connected and that you may use it (the video group).</source>
        <translation>Vistrel 无权使用摄像头。请检查摄像头是否已连接，以及你是否有权使用它（video 组）。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="295"/>
        <source>The microphone couldn&apos;t start: %1</source>
        <translation>麦克风无法启动：%1</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="295"/>
        <source>The camera couldn&apos;t start: %1</source>
        <translation>摄像头无法启动：%1</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="299"/>
        <source>Your chosen microphone wasn&apos;t connected, so “%1” was used.</source>
        <translation>你选择的麦克风未连接，因此使用了“%1”。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="300"/>
        <source>Your chosen camera wasn&apos;t connected, so “%1” was used.</source>
        <translation>你选择的摄像头未连接，因此使用了“%1”。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="309"/>
        <source>Narration stopped saving: %1</source>
        <translation>旁白已停止保存：%1</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="418"/>
        <source>This desktop records Vistrel&apos;s own windows too. The control bar stays on screen and will be in the video, since there&apos;s no tray to hold it; the camera preview and your notes stay hidden while you record.</source>
        <translation>此桌面也会录到 Vistrel 自己的窗口。由于没有托盘可以容纳控制栏，控制栏会留在屏幕上并出现在视频中；录制时摄像头预览和备注会保持隐藏。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="421"/>
        <source>This desktop records Vistrel&apos;s own windows too, so the control bar, the camera preview and your notes stay hidden while you record. Stop from Vistrel&apos;s icon in the tray or with your shortcut.</source>
        <translation>此桌面也会录到 Vistrel 自己的窗口，因此录制时控制栏、摄像头预览和备注会保持隐藏。可通过托盘中的 Vistrel 图标或快捷键停止。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="582"/>
        <source>Recording stopped because the disk is almost full. Everything up to now was saved.</source>
        <translation>磁盘空间即将用尽，录制已停止。目前为止的内容均已保存。</translation>
    </message>
    <message>
        <source>Clicks and keys couldn&apos;t be saved during the take (%1). They&apos;re kept and saved when you stop.</source>
        <translation>录制期间无法保存点击和按键（%1）。它们会被保留，并在停止时保存。</translation>
    </message>
</context>
<context>
    <name>vistrel::RecordingPill</name>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="79"/>
        <source>Mic level</source>
        <translation>麦克风电平</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="90"/>
        <source>NOTES</source>
        <translation>备注</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="94"/>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="108"/>
        <source>DISCARD?</source>
        <translation>放弃？</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="109"/>
        <source>YES</source>
        <translation>是</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="109"/>
        <source>Yes, discard this take</source>
        <translation>是，放弃本次录制</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="111"/>
        <source>NO</source>
        <translation>否</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="111"/>
        <source>No, keep recording</source>
        <translation>否，继续录制</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="124"/>
        <source>SAVING YOUR RECORDING…</source>
        <translation>正在保存录像…</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="171"/>
        <source>STOP SCRIPT</source>
        <translation>停止脚本</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="172"/>
        <source>Stop the script and discard its take</source>
        <translation>停止脚本并放弃其录制</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="174"/>
        <source>Stop script</source>
        <translation>停止脚本</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="234"/>
        <source>❚❚ PAUSED</source>
        <translation>❚❚ 已暂停</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="234"/>
        <source>● GIF</source>
        <translation>● GIF</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="234"/>
        <source>● REC</source>
        <translation>● 录制</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="239"/>
        <source>Recording a GIF, %1 left</source>
        <translation>正在录制 GIF，剩余 %1</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="241"/>
        <source>Recording, %1 left</source>
        <translation>正在录制，剩余 %1</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="240"/>
        <source>Paused at %1</source>
        <translation>暂停于 %1</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="240"/>
        <source>Recording, %1</source>
        <translation>正在录制，%1</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="243"/>
        <source>Muted</source>
        <translation>已静音</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="243"/>
        <source>%1 percent</source>
        <translation>百分之 %1</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="246"/>
        <source>Resume (%1)</source>
        <translation>继续 (%1)</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="246"/>
        <source>Pause (%1)</source>
        <translation>暂停 (%1)</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="248"/>
        <source>Hide notes</source>
        <translation>隐藏备注</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="248"/>
        <source>Show notes</source>
        <translation>显示备注</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="249"/>
        <source>Discard take (%1)</source>
        <translation>放弃本次录制 (%1)</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="250"/>
        <source>Stop and edit (%1)</source>
        <translation>停止并编辑 (%1)</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="251"/>
        <source>Stop and save</source>
        <translation>停止并保存</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="268"/>
        <source>Restart take</source>
        <translation>重新录制</translation>
    </message>
</context>
<context>
    <name>vistrel::RecordingStatusItem</name>
    <message>
        <location filename="../recording/overlays/RecordingStatusItem.cpp" line="71"/>
        <source>Click to stop recording · right-click for more</source>
        <translation>点击停止录制 · 右键单击查看更多</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingStatusItem.cpp" line="128"/>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingStatusItem.cpp" line="128"/>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingStatusItem.cpp" line="131"/>
        <source>Stop and edit</source>
        <translation>停止并编辑</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingStatusItem.cpp" line="135"/>
        <source>Restart take</source>
        <translation>重新录制</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingStatusItem.cpp" line="139"/>
        <source>Discard take</source>
        <translation>放弃本次录制</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingStatusItem.cpp" line="144"/>
        <source>Stop script</source>
        <translation>停止脚本</translation>
    </message>
</context>
<context>
    <name>vistrel::RemoteCaptureNotice</name>
    <message>
        <location filename="../recording/scripts/RemoteCaptureNotice.cpp" line="48"/>
        <source>Screenshot taken by %1</source>
        <translation>%1 截取了屏幕</translation>
    </message>
    <message>
        <location filename="../recording/scripts/RemoteCaptureNotice.cpp" line="48"/>
        <source>Screenshot taken from the command line</source>
        <translation>已从命令行截图</translation>
    </message>
    <message>
        <location filename="../recording/scripts/RemoteCaptureNotice.cpp" line="50"/>
        <source>Recording started by %1</source>
        <translation>%1 开始了录制</translation>
    </message>
    <message>
        <location filename="../recording/scripts/RemoteCaptureNotice.cpp" line="50"/>
        <source>Recording started from the command line</source>
        <translation>已从命令行开始录制</translation>
    </message>
    <message>
        <location filename="../recording/scripts/RemoteCaptureNotice.cpp" line="52"/>
        <source>Script started by %1</source>
        <translation>%1 启动了脚本</translation>
    </message>
    <message>
        <location filename="../recording/scripts/RemoteCaptureNotice.cpp" line="52"/>
        <source>Script started from the command line</source>
        <translation>已从命令行启动脚本</translation>
    </message>
</context>
<context>
    <name>vistrel::RemovedCard</name>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="40"/>
        <source>Nothing removed yet. Drag across the timeline and press Delete, or find pauses.</source>
        <translation>还没有移除任何内容。在时间轴上拖动并按 Delete，或查找停顿。</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="46"/>
        <source>Restore all</source>
        <translation>全部恢复</translation>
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
        <translation>手动</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="74"/>
        <source>Transcript</source>
        <translation>文字稿</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="76"/>
        <source>Filler</source>
        <translation>语气词</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="78"/>
        <source>Pause</source>
        <translation>停顿</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="96"/>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="100"/>
        <source>Click to go to where this was removed</source>
        <translation>点击转到移除的位置</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="102"/>
        <source>Go there</source>
        <translation>转到该处</translation>
    </message>
</context>
<context>
    <name>vistrel::RenameSheet</name>
    <message>
        <location filename="../hub/window/RenameSheet.cpp" line="16"/>
        <source>Rename project</source>
        <translation>重命名项目</translation>
    </message>
    <message>
        <location filename="../hub/window/RenameSheet.cpp" line="32"/>
        <source>Rename shot</source>
        <translation>重命名截图</translation>
    </message>
    <message>
        <location filename="../hub/window/RenameSheet.cpp" line="58"/>
        <location filename="../hub/window/RenameSheet.cpp" line="59"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../hub/window/RenameSheet.cpp" line="65"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../hub/window/RenameSheet.cpp" line="69"/>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
</context>
<context>
    <name>vistrel::ScreenAreaOverlay</name>
    <message>
        <source>Select an area</source>
        <translation>选择区域</translation>
    </message>
</context>
<context>
    <name>vistrel::ScreenFramingCard</name>
    <message>
        <location filename="../studio/tools/ScreenFramingCard.cpp" line="17"/>
        <source>Screen on background</source>
        <translation>屏幕置于背景上</translation>
    </message>
    <message>
        <location filename="../studio/tools/ScreenFramingCard.cpp" line="18"/>
        <source>Edge to edge</source>
        <translation>铺满</translation>
    </message>
    <message>
        <location filename="../studio/tools/ScreenFramingCard.cpp" line="19"/>
        <location filename="../studio/tools/ScreenFramingCard.cpp" line="24"/>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <location filename="../studio/tools/ScreenFramingCard.cpp" line="27"/>
        <source>Change look</source>
        <translation>更改外观</translation>
    </message>
    <message>
        <location filename="../studio/tools/ScreenFramingCard.cpp" line="35"/>
        <source>The screen fills the frame: no padding, background, corners or shadow.</source>
        <translation>屏幕填满画面：无内边距、背景、圆角或阴影。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ScreenFramingCard.cpp" line="36"/>
        <source>The screen sits on the Frame background with padding, corners and a shadow.</source>
        <translation>屏幕置于画框背景上，带内边距、圆角和阴影。</translation>
    </message>
</context>
<context>
    <name>vistrel::ScreenPermissionNotice</name>
    <message>
        <location filename="../recording/panel/ScreenPermissionNotice.cpp" line="27"/>
        <source>Screen sharing needs the desktop portal</source>
        <translation>屏幕共享需要桌面门户</translation>
    </message>
    <message>
        <location filename="../recording/panel/ScreenPermissionNotice.cpp" line="27"/>
        <source>Screen capture needs X11</source>
        <translation>屏幕录制需要 X11</translation>
    </message>
    <message>
        <location filename="../recording/panel/ScreenPermissionNotice.cpp" line="30"/>
        <source>1. Install &lt;b&gt;xdg-desktop-portal&lt;/b&gt; with your desktop&apos;s portal (gnome, kde or wlr) and &lt;b&gt;PipeWire&lt;/b&gt;: Vistrel records Wayland sessions through them.&lt;br&gt;2. Relaunch Vistrel — it asks the portal again when it starts.</source>
        <translation>1. 安装 &lt;b&gt;xdg-desktop-portal&lt;/b&gt; 及适用于你桌面的门户（gnome、kde 或 wlr）和 &lt;b&gt;PipeWire&lt;/b&gt;：Vistrel 通过它们录制 Wayland 会话。&lt;br&gt;2. 重启 Vistrel — 启动时它会再次询问门户。</translation>
    </message>
    <message>
        <location filename="../recording/panel/ScreenPermissionNotice.cpp" line="33"/>
        <source>1. Log in to an X11 (Xorg) session: &lt;b&gt;Vistrel&lt;/b&gt; records the screen through X11.&lt;br&gt;2. Relaunch Vistrel — it picks up the new session when it starts again.</source>
        <translation>1. 登录 X11 (Xorg) 会话：&lt;b&gt;Vistrel&lt;/b&gt; 通过 X11 录制屏幕。&lt;br&gt;2. 重启 Vistrel — 再次启动时它会使用新会话。</translation>
    </message>
    <message>
        <location filename="../recording/panel/ScreenPermissionNotice.cpp" line="39"/>
        <source>Relaunch Vistrel</source>
        <translation>重启 Vistrel</translation>
    </message>
</context>
<context>
    <name>vistrel::ScriptEditor</name>
    <message>
        <location filename="../recording/panel/ScriptEditor.cpp" line="58"/>
        <location filename="../recording/panel/ScriptEditor.cpp" line="63"/>
        <source>Teleprompter script</source>
        <translation>提词器脚本</translation>
    </message>
    <message>
        <location filename="../recording/panel/ScriptEditor.cpp" line="65"/>
        <source>Shown in a floating window while you record. It never appears in the video.</source>
        <translation>录制时显示在悬浮窗口中，绝不会出现在视频里。</translation>
    </message>
    <message>
        <location filename="../recording/panel/ScriptEditor.cpp" line="78"/>
        <location filename="../recording/panel/ScriptEditor.cpp" line="80"/>
        <source>Scroll speed</source>
        <translation>滚动速度</translation>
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
        <translation>不是常规文件。</translation>
    </message>
    <message>
        <location filename="../hub/ScriptLibrary.cpp" line="35"/>
        <source>The file is too large to be a script.</source>
        <translation>文件太大，不像是脚本。</translation>
    </message>
    <message>
        <location filename="../hub/ScriptLibrary.cpp" line="40"/>
        <source>The file can&apos;t be read.</source>
        <translation>无法读取该文件。</translation>
    </message>
    <message>
        <location filename="../hub/ScriptLibrary.cpp" line="87"/>
        <source>Couldn&apos;t make a new script: the folder %1 can&apos;t be made.</source>
        <translation>无法新建脚本：无法创建文件夹 %1。</translation>
    </message>
    <message>
        <location filename="../hub/ScriptLibrary.cpp" line="94"/>
        <source>New script</source>
        <translation>新建脚本</translation>
    </message>
    <message>
        <location filename="../hub/ScriptLibrary.cpp" line="98"/>
        <source>Couldn&apos;t make a new script: %1</source>
        <translation>无法新建脚本：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::ScriptRow</name>
    <message numerus="yes">
        <location filename="../hub/window/ScriptRow.cpp" line="30"/>
        <source>%1 · %n steps</source>
        <translation>
            <numerusform>%1 · %n 个步骤</numerusform>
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
        <translation>运行</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptRow.cpp" line="41"/>
        <source>Record while Vistrel performs the steps</source>
        <translation>在 Vistrel 执行步骤时录制</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptRow.cpp" line="52"/>
        <source>Edit in Text Editor</source>
        <translation>在文本编辑器中编辑</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptRow.cpp" line="53"/>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptRow.cpp" line="54"/>
        <source>Move to Trash</source>
        <translation>移到回收站</translation>
    </message>
</context>
<context>
    <name>vistrel::ScriptRunner</name>
    <message>
        <location filename="../recording/scripts/ScriptRunner.cpp" line="349"/>
        <source>Script “%1” wasn&apos;t started: another script is still running. Stop it with Stop script in the control bar or the tray, or wait until it ends.</source>
        <translation>未启动脚本“%1”：另一个脚本仍在运行。请用控制栏或托盘中的“停止脚本”将其停止，或等待它结束。</translation>
    </message>
</context>
<context>
    <name>vistrel::ScriptTextView</name>
    <message>
        <location filename="../recording/panel/ScriptTextView.cpp" line="74"/>
        <source>Teleprompter script</source>
        <translation>提词器脚本</translation>
    </message>
</context>
<context>
    <name>vistrel::ScriptsPage</name>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="36"/>
        <source>Couldn&apos;t move “%1” to the Trash: %2</source>
        <translation>无法将“%1”移到回收站：%2</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="40"/>
        <source>New script</source>
        <translation>新建脚本</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="46"/>
        <source>Scripts</source>
        <translation>脚本</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="46"/>
        <source>Read them on the teleprompter while you record; it never appears in the video</source>
        <translation>录制时在提词器上阅读；它绝不会出现在视频中</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="60"/>
        <source>New recording script</source>
        <translation>新建录制脚本</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="65"/>
        <source>Recording scripts</source>
        <translation>录制脚本</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="66"/>
        <source>Steps Vistrel performs while it records: open an app, click, type, scroll</source>
        <translation>Vistrel 在录制时执行的步骤：打开应用、点击、输入、滚动</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="109"/>
        <source>No scripts match “%1”.</source>
        <translation>没有与“%1”匹配的脚本。</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="126"/>
        <source>No recording scripts match “%1”.</source>
        <translation>没有与“%1”匹配的录制脚本。</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="128"/>
        <source>No recording scripts yet. Press New recording script, or put .json scripts into %1.</source>
        <translation>还没有录制脚本。请按“新建录制脚本”，或将 .json 脚本放入 %1。</translation>
    </message>
</context>
<context>
    <name>vistrel::ScrollingCapture</name>
    <message>
        <location filename="../shots/ScrollingCapture.cpp" line="66"/>
        <source>the area couldn&apos;t be grabbed</source>
        <translation>无法抓取该区域</translation>
    </message>
    <message>
        <location filename="../shots/ScrollingCapture.cpp" line="113"/>
        <source>the area changed size while scrolling</source>
        <translation>滚动时区域大小发生了变化</translation>
    </message>
</context>
<context>
    <name>vistrel::SearchReasonLine</name>
    <message>
        <location filename="../hub/window/SearchReasonLine.cpp" line="50"/>
        <source>Title:</source>
        <translation>标题：</translation>
    </message>
    <message>
        <location filename="../hub/window/SearchReasonLine.cpp" line="52"/>
        <source>Tag:</source>
        <translation>标签：</translation>
    </message>
    <message>
        <location filename="../hub/window/SearchReasonLine.cpp" line="54"/>
        <source>Suggested tag:</source>
        <translation>建议标签：</translation>
    </message>
    <message>
        <location filename="../hub/window/SearchReasonLine.cpp" line="56"/>
        <source>App:</source>
        <translation>应用：</translation>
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
        <translation>说过：</translation>
    </message>
</context>
<context>
    <name>vistrel::SegmentBlockView</name>
    <message>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="65"/>
        <source>Use the actions to move or delete it</source>
        <translation>使用操作来移动或删除它</translation>
    </message>
    <message>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="65"/>
        <source>Selects it</source>
        <translation>选中它</translation>
    </message>
    <message>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="186"/>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="195"/>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="211"/>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="187"/>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="195"/>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="213"/>
        <source>Jump to start</source>
        <translation>跳到开头</translation>
    </message>
    <message>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="189"/>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="195"/>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="215"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>vistrel::SelectionCard</name>
    <message>
        <location filename="../studio/tools/SelectionCard.cpp" line="48"/>
        <location filename="../studio/tools/SelectionCard.cpp" line="54"/>
        <source>Selected %1</source>
        <translation>已选择%1</translation>
    </message>
    <message>
        <location filename="../studio/tools/SelectionCard.cpp" line="57"/>
        <source>Delete %1</source>
        <translation>删除%1</translation>
    </message>
    <message>
        <location filename="../studio/tools/SelectionCard.cpp" line="58"/>
        <source>Deselect</source>
        <translation>取消选择</translation>
    </message>
    <message>
        <location filename="../studio/tools/SelectionCard.cpp" line="75"/>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <location filename="../studio/tools/SelectionCard.cpp" line="77"/>
        <source>Blur area</source>
        <translation>模糊区域</translation>
    </message>
    <message>
        <location filename="../studio/tools/SelectionCard.cpp" line="79"/>
        <source>Annotation</source>
        <translation>标注</translation>
    </message>
    <message>
        <location filename="../studio/tools/SelectionCard.cpp" line="81"/>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <location filename="../studio/tools/SelectionCard.cpp" line="83"/>
        <source>Cut</source>
        <translation>剪辑</translation>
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
        <translation>设置</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="85"/>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="86"/>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="88"/>
        <source>Shots</source>
        <translation>截图</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="91"/>
        <source>Presets</source>
        <translation>预设</translation>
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
        <translation>权限</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="102"/>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="103"/>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="106"/>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="109"/>
        <source>Assistant</source>
        <translation>助手</translation>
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
        <translation>标题</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="47"/>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="52"/>
        <source>Workspace</source>
        <translation>工作区</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="56"/>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="63"/>
        <source>Who can watch</source>
        <translation>谁可以观看</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="57"/>
        <source>Anyone with the link</source>
        <translation>任何拥有链接的人</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="58"/>
        <source>Only workspace members</source>
        <translation>仅工作区成员</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="65"/>
        <source>Require a password</source>
        <translation>需要密码</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="74"/>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="75"/>
        <source>Password (4+ characters)</source>
        <translation>密码（至少 4 个字符）</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="83"/>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="90"/>
        <source>Link expires</source>
        <translation>链接有效期</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="92"/>
        <source>Allow comments</source>
        <translation>允许评论</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="98"/>
        <source>Allow downloads</source>
        <translation>允许下载</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="104"/>
        <source>Include captions (viewers can turn them on)</source>
        <translation>包含字幕（观看者可开启）</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="128"/>
        <source>Personal</source>
        <translation>个人</translation>
    </message>
</context>
<context>
    <name>vistrel::ShareRun</name>
    <message>
        <location filename="../sharing/ShareRun.cpp" line="91"/>
        <source>Vistrel link</source>
        <translation>Vistrel 链接</translation>
    </message>
    <message>
        <location filename="../sharing/ShareRun.cpp" line="91"/>
        <source>My storage</source>
        <translation>我的存储</translation>
    </message>
    <message>
        <location filename="../sharing/ShareRun.cpp" line="188"/>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <location filename="../sharing/ShareRun.cpp" line="189"/>
        <source>Create link</source>
        <translation>创建链接</translation>
    </message>
    <message>
        <location filename="../sharing/ShareRun.cpp" line="189"/>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
</context>
<context>
    <name>vistrel::ShareSheet</name>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="52"/>
        <source>1 hour</source>
        <translation>1 小时</translation>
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
        <translation>分享链接</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="83"/>
        <source>Share to</source>
        <translation>分享到</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="106"/>
        <source>Vistrel can upload to your own S3-compatible storage (AWS S3, Cloudflare R2, Backblaze B2…). Add your bucket in Settings › Storage.</source>
        <translation>Vistrel 可以上传到你自己的 S3 兼容存储（AWS S3、Cloudflare R2、Backblaze B2…）。请在设置 › 存储中添加你的存储桶。</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="109"/>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="132"/>
        <location filename="../sharing/ShareSheet.cpp" line="135"/>
        <source>Link expires after</source>
        <translation>链接失效时间</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="144"/>
        <source>I understand this video will be uploaded to my storage</source>
        <translation>我了解此视频将上传到我的存储</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="168"/>
        <source>Share link</source>
        <translation>分享链接</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="171"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="172"/>
        <source>Copy link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="175"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="176"/>
        <source>Open link in your browser</source>
        <translation>在浏览器中打开链接</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="182"/>
        <source>Link copied.</source>
        <translation>链接已复制。</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="188"/>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="193"/>
        <source>Cancel upload</source>
        <translation>取消上传</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="198"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="202"/>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="227"/>
        <source>Get a link with a viewer page, comments, passwords and team-only access.</source>
        <translation>获取带观看页面、评论、密码和仅限团队访问的链接。</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="242"/>
        <source>I understand this video will be uploaded to Vistrel&apos;s servers</source>
        <translation>我了解此视频将上传到 Vistrel 的服务器</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="279"/>
        <source>Shares the %1 version. Pick another version tab to share that one.</source>
        <translation>分享 %1 版本。选择其他版本标签页即可分享该版本。</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="302"/>
        <source>Signed in as %1</source>
        <translation>已登录为 %1</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="317"/>
        <source>The video is rendered at 1080p and uploaded to “%1”. Nothing is uploaded until you click Upload.</source>
        <translation>视频将以 1080p 渲染并上传到“%1”。点击“上传”前不会上传任何内容。</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="322"/>
        <source>Public link with a viewer page at %1</source>
        <translation>公开链接，观看页面位于 %1</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="331"/>
        <source>Rendering…</source>
        <translation>正在渲染…</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="331"/>
        <source>Uploading…</source>
        <translation>正在上传…</translation>
    </message>
</context>
<context>
    <name>vistrel::ShareUpload</name>
    <message>
        <location filename="../sharing/ShareUpload.cpp" line="157"/>
        <location filename="../sharing/ShareUpload.cpp" line="192"/>
        <location filename="../sharing/ShareUpload.cpp" line="204"/>
        <source>Couldn&apos;t read the rendered video (%1).</source>
        <translation>无法读取渲染后的视频（%1）。</translation>
    </message>
    <message>
        <location filename="../sharing/ShareUpload.cpp" line="187"/>
        <source>The storage didn&apos;t start a multipart upload.</source>
        <translation>存储未启动分段上传。</translation>
    </message>
</context>
<context>
    <name>vistrel::SharedLinksPage</name>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="58"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="60"/>
        <source>Shared links</source>
        <translation>分享的链接</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="60"/>
        <source>Hosted videos with passwords, expiry and comments</source>
        <translation>带密码、有效期和评论的托管视频</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="71"/>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="84"/>
        <source>Links you create from Share › Vistrel link appear here.</source>
        <translation>你通过“分享 › Vistrel 链接”创建的链接会显示在这里。</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="85"/>
        <source>Loading your links…</source>
        <translation>正在加载你的链接…</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="95"/>
        <source>Sign in to share</source>
        <translation>登录以分享</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="96"/>
        <source>Sign in to create hosted share links (with passwords, expiry and comments) and to work in team workspaces.</source>
        <translation>登录后可创建托管分享链接（支持密码、有效期和评论），并在团队工作区中协作。</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="131"/>
        <source>Copy link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="135"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="135"/>
        <source>Open in browser</source>
        <translation>在浏览器中打开</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="139"/>
        <source>Delete link and video</source>
        <translation>删除链接和视频</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="139"/>
        <source>Delete link</source>
        <translation>删除链接</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="142"/>
        <source>Delete “%1”?</source>
        <translation>要删除“%1”吗？</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="143"/>
        <source>The link stops working for everyone and the uploaded video is deleted. Your project on this computer is kept.</source>
        <translation>该链接将对所有人失效，已上传的视频也会被删除。此电脑上的项目会保留。</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="157"/>
        <source>Reactions</source>
        <translation>反应</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="164"/>
        <source>%1 %2 reactions</source>
        <extracomment>A screen reader&apos;s name of one kind&apos;s count on a shared link, e.g. 3 party reactions</extracomment>
        <translation>%1 %2 个反应</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="174"/>
        <source>%1 %2 reactions at %3</source>
        <extracomment>A screen reader&apos;s name of reactions at a moment of a shared video, e.g. 3 party reactions at 0:42</extracomment>
        <translation>%3 处有 %1 %2 个反应</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="180"/>
        <source>%1 more moments</source>
        <translation>另外 %1 个时刻</translation>
    </message>
</context>
<context>
    <name>vistrel::SharingSettings</name>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="31"/>
        <source>Share links upload to your own S3-compatible storage. Credentials are kept in your keyring.</source>
        <translation>分享链接会上传到你自己的 S3 兼容存储。凭据保存在你的密钥环中。</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="48"/>
        <source>Endpoint</source>
        <translation>端点</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="50"/>
        <source>Region</source>
        <translation>区域</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="52"/>
        <source>Bucket</source>
        <translation>存储桶</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="53"/>
        <source>Access key ID</source>
        <translation>访问密钥 ID</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="56"/>
        <location filename="../settings/SharingSettings.cpp" line="60"/>
        <source>Secret access key</source>
        <translation>秘密访问密钥</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="61"/>
        <location filename="../settings/SharingSettings.cpp" line="65"/>
        <source>Path-style URLs</source>
        <translation>路径样式 URL</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="66"/>
        <source>Public base URL (optional)</source>
        <translation>公共基础 URL（可选）</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="69"/>
        <source>With a public base URL, links are permanent and include a viewer page. Without one, links are signed and expire within 7 days.</source>
        <translation>设置公共基础 URL 后，链接永久有效并包含观看页面。否则，链接为签名链接，7 天内失效。</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="75"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="77"/>
        <source>Save storage settings</source>
        <translation>保存存储设置</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="80"/>
        <source>Saved</source>
        <translation>已保存</translation>
    </message>
</context>
<context>
    <name>vistrel::ShellApplication</name>
    <message>
        <source>A link to Vistrel was too long to open (at most %1 KB).</source>
        <translation>指向 Vistrel 的链接太长，无法打开（最多 %1 KB）。</translation>
    </message>
    <message>
        <location filename="../shell/ShellApplication.cpp" line="372"/>
        <source>Open a recording in the Studio to take the editor tour.</source>
        <translation>请在工作室中打开一段录像以开始编辑器导览。</translation>
    </message>
    <message>
        <location filename="../shell/ShellApplication.cpp" line="415"/>
        <source>Choose a Vistrel recording script (.json). Vistrel records while it performs the steps.</source>
        <translation>选择 Vistrel 录制脚本 (.json)。Vistrel 会在执行步骤时进行录制。</translation>
    </message>
    <message>
        <location filename="../shell/ShellApplication.cpp" line="416"/>
        <source>Recording scripts (*.json)</source>
        <translation>录制脚本 (*.json)</translation>
    </message>
    <message>
        <location filename="../shell/ShellApplication.cpp" line="633"/>
        <source>Saved the web page to Shots.</source>
        <translation>已将网页保存到截图。</translation>
    </message>
</context>
<context>
    <name>vistrel::ShellCommands</name>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="23"/>
        <source>Show Hub</source>
        <translation>显示主页</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="24"/>
        <source>New Recording</source>
        <translation>新录制</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="25"/>
        <source>Record Now</source>
        <translation>立即录制</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="26"/>
        <source>Run Script…</source>
        <translation>运行脚本…</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="27"/>
        <source>Capture a Web Page…</source>
        <translation>截取网页…</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="28"/>
        <source>Vistrel Help</source>
        <translation>Vistrel 帮助</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="29"/>
        <source>Show Welcome Tour</source>
        <translation>显示欢迎导览</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="30"/>
        <source>Editor Tour</source>
        <translation>编辑器导览</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="31"/>
        <source>Open Sample Project</source>
        <translation>打开示例项目</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="32"/>
        <source>Report an Issue…</source>
        <translation>报告问题…</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="33"/>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="34"/>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="35"/>
        <source>Show Tray Panel</source>
        <translation>显示托盘面板</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="36"/>
        <source>Quit Vistrel</source>
        <translation>退出 Vistrel</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="49"/>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="56"/>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="61"/>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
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
        <translation>Vistrel 会挑选最有力、可独立成段的瞬间（旁白密集、操作丰富、开场精彩），并将每一段导出为带字幕的竖屏片段。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="60"/>
        <source>Tip: transcribe first (Captions tab) for clips that start and end on whole sentences, with captions.</source>
        <translation>提示：先转写（字幕标签页），片段就能以完整句子开头和结尾，并带有字幕。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="72"/>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="74"/>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="75"/>
        <source>Vertical, screen only</source>
        <translation>竖屏，仅屏幕</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="84"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="111"/>
        <source> clips</source>
        <translation> 个片段</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="112"/>
        <source>Number of clips</source>
        <translation>片段数量</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="122"/>
        <source>Longest clip</source>
        <translation>最长片段</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="125"/>
        <source>Finding…</source>
        <translation>正在查找…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="127"/>
        <source>Find clips</source>
        <translation>查找片段</translation>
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
        <translation>每段最长 %1 秒</translation>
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
        <translation>此录像太短，无法生成片段（至少需要 15 秒）。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="213"/>
        <source>No clips found in this recording.</source>
        <translation>此录像中未找到片段。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="234"/>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="249"/>
        <source>Export “%1”</source>
        <translation>导出“%1”</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="240"/>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="241"/>
        <source>Clip title</source>
        <translation>片段标题</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="254"/>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="258"/>
        <source>Score</source>
        <translation>评分</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="261"/>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="265"/>
        <source>Preview this moment</source>
        <translation>预览此瞬间</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="281"/>
        <source>Export %n clips…</source>
        <translation>
            <numerusform>导出 %n 个片段…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="311"/>
        <source>Exporting %n clips in the background.</source>
        <translation>
            <numerusform>正在后台导出 %n 个片段。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::ShortcutRecorder</name>
    <message>
        <location filename="../settings/ShortcutRecorder.cpp" line="36"/>
        <source>Shortcut for %1</source>
        <translation>%1 的快捷键</translation>
    </message>
    <message>
        <location filename="../settings/ShortcutRecorder.cpp" line="109"/>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <location filename="../settings/ShortcutRecorder.cpp" line="110"/>
        <source>Type shortcut…</source>
        <translation>输入快捷键…</translation>
    </message>
    <message>
        <location filename="../settings/ShortcutRecorder.cpp" line="111"/>
        <source>Recording, type a shortcut</source>
        <translation>正在录制，请输入快捷键</translation>
    </message>
    <message>
        <location filename="../settings/ShortcutRecorder.cpp" line="113"/>
        <source>Press a key combination with Ctrl, Alt or Super. Escape cancels, Backspace clears.</source>
        <translation>请按下包含 Ctrl、Alt 或 Super 的组合键。Esc 取消，Backspace 清除。</translation>
    </message>
    <message>
        <location filename="../settings/ShortcutRecorder.cpp" line="114"/>
        <source>Click to record a new shortcut</source>
        <translation>点击以录制新快捷键</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotCanvas</name>
    <message>
        <location filename="../shoteditor/ShotCanvas.cpp" line="96"/>
        <source>NILO PREVIEW · NOT APPLIED YET</source>
        <translation>NILO 预览 · 尚未应用</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvas.cpp" line="131"/>
        <source>Canvas</source>
        <translation>画布</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvas.cpp" line="253"/>
        <source>Can&apos;t open</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvas.cpp" line="253"/>
        <source>Loading the shot…</source>
        <translation>正在加载截图…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvas.cpp" line="684"/>
        <source>Type a label</source>
        <translation>输入标签</translation>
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
        <translation>宽度</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="57"/>
        <source>Line width</source>
        <translation>线宽</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="75"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="76"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="77"/>
        <source>Apply crop ↩</source>
        <translation>应用裁剪 ↩</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="81"/>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="82"/>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="133"/>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="134"/>
        <source>Fit</source>
        <translation>适应</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="82"/>
        <source>Fit the window</source>
        <translation>适应窗口</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="84"/>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="130"/>
        <source>%1 points</source>
        <translation>%1 点</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="134"/>
        <source>%1 percent</source>
        <translation>百分之 %1</translation>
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
        <translation>已截图</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotCapsuleView</name>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="60"/>
        <source>Shot taken</source>
        <translation>已截图</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="62"/>
        <source>Mark up</source>
        <translation>标注</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="63"/>
        <source>Open the shot</source>
        <translation>打开截图</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="64"/>
        <source>Save as…</source>
        <translation>另存为…</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="65"/>
        <source>Saved to Shots already. Save a copy as a PNG or JPEG file</source>
        <translation>已保存到截图。可另存一份 PNG 或 JPEG 文件</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="67"/>
        <location filename="../shots/ShotCapsuleView.cpp" line="183"/>
        <source>Pin</source>
        <translation>钉住</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="68"/>
        <source>Float the shot over every window as a reference (it&apos;s never in your screenshots or recordings)</source>
        <translation>将截图悬浮在所有窗口上方作为参考（绝不会出现在你的截图或录像中）</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="71"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="72"/>
        <location filename="../shots/ShotCapsuleView.cpp" line="73"/>
        <source>Close the capsule</source>
        <translation>关闭浮窗</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="74"/>
        <source>COPIED</source>
        <translation>已复制</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="76"/>
        <source>Copied to the clipboard</source>
        <translation>已复制到剪贴板</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="77"/>
        <source>PRIVATE?</source>
        <translation>涉及隐私？</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="82"/>
        <source>Ask Nilo: “blur the card and number the Save button”</source>
        <translation>问 Nilo：“模糊卡片，并给保存按钮编号”</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="83"/>
        <source>Ask Nilo to edit this shot</source>
        <translation>让 Nilo 编辑此截图</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="178"/>
        <source>Private? This shot may show %1</source>
        <translation>涉及隐私？此截图可能显示了%1</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="179"/>
        <source>This shot may show %1. Blur it before sharing.</source>
        <translation>此截图可能显示了%1。分享前请将其模糊。</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="183"/>
        <source>Unpin</source>
        <translation>取消钉住</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="187"/>
        <source>Copied to the clipboard. Without a clipboard manager the copy goes when Vistrel quits; the shot stays in Shots.</source>
        <translation>已复制到剪贴板。如果没有剪贴板管理器，Vistrel 退出后复制内容会消失；截图仍保留在截图中。</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="302"/>
        <source>SHOT</source>
        <translation>截图</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="351"/>
        <source>Drag into a chat, an e-mail or a document to drop the image</source>
        <translation>拖到聊天、邮件或文档中即可放入图片</translation>
    </message>
    <message>
        <source>Shot preview</source>
        <translation>截图预览</translation>
    </message>
    <message>
        <source>Drag to drop the image as a file</source>
        <translation>拖动可将图片作为文件放入</translation>
    </message>
    <message>
        <source>Earlier shot, %1</source>
        <translation>较早的截图，%1</translation>
    </message>
    <message>
        <source>Shows it in the capsule. Drag to drop the image as a file.</source>
        <translation>在浮窗中显示它。拖动可将图片作为文件放入。</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>已钉住</translation>
    </message>
    <message>
        <source>Not pinned</source>
        <translation>未钉住</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotCaptureStrip</name>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="31"/>
        <source>Take a shot</source>
        <translation>截图</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="51"/>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="52"/>
        <source>Copy the text in an area (nothing is saved)</source>
        <translation>复制区域中的文字（不保存任何内容）</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="67"/>
        <source>Take shot</source>
        <translation>截图</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="77"/>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="158"/>
        <source>Pointer</source>
        <translation>指针</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="80"/>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="159"/>
        <source>Freeze</source>
        <translation>冻结</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="81"/>
        <source>Stop the screen while you select an area, so menus stay open</source>
        <translation>选择区域时冻结屏幕，让菜单保持打开</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="84"/>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="160"/>
        <source>Desktop icons</source>
        <translation>桌面图标</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="113"/>
        <source>Look: %1</source>
        <translation>外观：%1</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="113"/>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="129"/>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="121"/>
        <source>Look for new shots</source>
        <translation>新截图的外观</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="132"/>
        <source>The editor applies it to the shot</source>
        <translation>编辑器会将其应用到截图</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="157"/>
        <source>Timer %1</source>
        <translation>计时 %1</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="162"/>
        <source>Take a %1 shot</source>
        <translation>截取%1截图</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotCapturer</name>
    <message>
        <location filename="../shots/ShotCapturer.cpp" line="70"/>
        <location filename="../shots/ShotCapturer.cpp" line="240"/>
        <source>No open window is called “%1”.</source>
        <translation>没有名为“%1”的打开窗口。</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapturer.cpp" line="83"/>
        <location filename="../shots/ShotCapturer.cpp" line="243"/>
        <source>Name the window to take a shot of.</source>
        <translation>请指定要截图的窗口名称。</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapturer.cpp" line="101"/>
        <source>Scrolling shots aren&apos;t available on this desktop.</source>
        <translation>此桌面不支持滚动截图。</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapturer.cpp" line="113"/>
        <location filename="../shots/ShotCapturer.cpp" line="247"/>
        <source>Give the area to take a shot of.</source>
        <translation>请指定要截图的区域。</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapturer.cpp" line="254"/>
        <source>That kind of shot can&apos;t be taken here.</source>
        <translation>无法在此进行此类截图。</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapturer.cpp" line="287"/>
        <source>the area has no size</source>
        <translation>区域没有尺寸</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapturer.cpp" line="317"/>
        <source>nothing could be joined</source>
        <translation>无法拼接任何内容</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotCard</name>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="52"/>
        <location filename="../hub/window/ShotCard.cpp" line="114"/>
        <source>From %1</source>
        <translation>来自 %1</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="59"/>
        <location filename="../hub/window/ShotCard.cpp" line="115"/>
        <source>Marked up</source>
        <translation>已标注</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="60"/>
        <location filename="../hub/window/ShotCard.cpp" line="120"/>
        <source>Scroll</source>
        <translation>滚动</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="62"/>
        <source>Web</source>
        <translation>网页</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="63"/>
        <location filename="../hub/window/ShotCard.cpp" line="121"/>
        <source>Pinned</source>
        <translation>已钉住</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="118"/>
        <source>Web page</source>
        <translation>网页</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="118"/>
        <source>Web page from %1</source>
        <translation>来自 %1 的网页</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="122"/>
        <source>Tags: %1</source>
        <translation>标签：%1</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="124"/>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="124"/>
        <source>Not selected</source>
        <translation>未选择</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="193"/>
        <source>Opens the shot. More actions in the actions menu</source>
        <translation>打开截图。更多操作在操作菜单中</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotDesk</name>
    <message>
        <location filename="../shots/ShotDesk.cpp" line="86"/>
        <source>Click a window to take a shot</source>
        <translation>点击一个窗口即可截图</translation>
    </message>
    <message>
        <location filename="../shots/ShotDesk.cpp" line="170"/>
        <source>Save a copy of the shot</source>
        <translation>保存截图副本</translation>
    </message>
    <message>
        <location filename="../shots/ShotDesk.cpp" line="171"/>
        <source>PNG image (*.png);;JPEG image (*.jpg *.jpeg)</source>
        <translation>PNG 图片 (*.png);;JPEG 图片 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <location filename="../shots/ShotDesk.cpp" line="180"/>
        <source>the picture can&apos;t be read</source>
        <translation>无法读取图片</translation>
    </message>
    <message>
        <location filename="../shots/ShotDesk.cpp" line="183"/>
        <source>Couldn&apos;t save the shot: %1</source>
        <translation>无法保存截图：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotEditorModel</name>
    <message>
        <location filename="../shoteditor/ShotEditorModel.cpp" line="62"/>
        <source>Smart name</source>
        <translation>智能名称</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModel.cpp" line="62"/>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModel.cpp" line="178"/>
        <source>This shot couldn&apos;t be opened, so it can&apos;t be edited.</source>
        <translation>无法打开此截图，因此无法编辑。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModel.cpp" line="180"/>
        <source>This shot was made by a newer version of Vistrel. You can look at it here, but update Vistrel to edit it.</source>
        <translation>此截图由更新版本的 Vistrel 创建。你可以在这里查看，但需要更新 Vistrel 才能编辑。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModel.cpp" line="182"/>
        <source>This shot was moved to the Trash or deleted, so changes can&apos;t be saved.</source>
        <translation>此截图已被移到回收站或删除，因此无法保存更改。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModel.cpp" line="235"/>
        <source>Text: %1</source>
        <translation>文字：%1</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModel.cpp" line="238"/>
        <source>Step %1</source>
        <translation>步骤 %1</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModel.cpp" line="238"/>
        <source>Step %1: %2</source>
        <translation>步骤 %1：%2</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelGuide.cpp" line="13"/>
        <source>Add numbered steps (N) first.</source>
        <translation>请先添加编号步骤 (N)。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelGuide.cpp" line="20"/>
        <source>Couldn&apos;t add the steps: </source>
        <translation>无法添加步骤： </translation>
    </message>
    <message numerus="yes">
        <location filename="../shoteditor/ShotEditorModelGuide.cpp" line="22"/>
        <source>Added %n steps to the guide of “%1”.</source>
        <translation>
            <numerusform>已向“%1”的指南添加 %n 个步骤。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelLooks.cpp" line="44"/>
        <source>The video this shot came from has no angled zooms.</source>
        <translation>此截图所属的视频没有倾斜缩放。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelLooks.cpp" line="48"/>
        <source>Match video angle</source>
        <translation>匹配视频角度</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelLooks.cpp" line="72"/>
        <source>Using the look of “%1”.</source>
        <translation>正在使用“%1”的外观。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelMarks.cpp" line="47"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelMarks.cpp" line="61"/>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelMarks.cpp" line="83"/>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelMarks.cpp" line="98"/>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelMarks.cpp" line="113"/>
        <source>Nudge</source>
        <translation>微调</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelMarks.cpp" line="147"/>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="74"/>
        <source>Planning…</source>
        <translation>正在规划…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="90"/>
        <source>The shot is still loading.</source>
        <translation>截图仍在加载。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="111"/>
        <source>Reading the text on the shot…</source>
        <translation>正在读取截图上的文字…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="124"/>
        <source>Checking the shot for anything private…</source>
        <translation>正在检查截图中是否有隐私内容…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="162"/>
        <source>Applied. One Undo reverses it.</source>
        <translation>已应用。撤销一次即可还原。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="168"/>
        <source>the picture couldn&apos;t be encoded</source>
        <translation>无法编码图片</translation>
    </message>
    <message numerus="yes">
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="176"/>
        <source>Added %n shots to Shots.</source>
        <translation>
            <numerusform>已向截图添加 %n 张截图。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="177"/>
        <source>Couldn&apos;t make the new shots: %1</source>
        <translation>无法生成新截图：%1</translation>
    </message>
    <message numerus="yes">
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="182"/>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="79"/>
        <source>Copied %n words as text.</source>
        <translation>
            <numerusform>已将 %n 个词复制为文本。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="184"/>
        <source>Nothing to change.</source>
        <translation>无需更改。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="40"/>
        <source>Shot</source>
        <translation>截图</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="59"/>
        <source>Copied the shot.</source>
        <translation>已复制截图。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="59"/>
        <source>The shot couldn&apos;t be copied.</source>
        <translation>无法复制截图。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="67"/>
        <source>Reading the text…</source>
        <translation>正在读取文字…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="75"/>
        <source>No text found there.</source>
        <translation>该处未找到文字。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="75"/>
        <source>No text found in this shot.</source>
        <translation>此截图中未找到文字。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="91"/>
        <source>Exporting…</source>
        <translation>正在导出…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="104"/>
        <source>Couldn&apos;t export the shot: </source>
        <translation>无法导出截图： </translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="109"/>
        <source>Exported %1.</source>
        <translation>已导出 %1。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelPrivacy.cpp" line="103"/>
        <source>Blur anything private</source>
        <translation>模糊所有隐私内容</translation>
    </message>
    <message numerus="yes">
        <location filename="../shoteditor/ShotEditorModelPrivacy.cpp" line="106"/>
        <source>Blurred %n items that looked private. One Undo reverses it.</source>
        <translation>
            <numerusform>已模糊 %n 个看似涉及隐私的项目。撤销一次即可还原。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelPrivacy.cpp" line="115"/>
        <source>This shot shows %1.</source>
        <translation>此截图显示了%1。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelSaving.cpp" line="41"/>
        <source>Couldn&apos;t save your changes: </source>
        <translation>无法保存你的更改： </translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelSaving.cpp" line="119"/>
        <source>Updated with changes made outside the editor.</source>
        <translation>已更新为在编辑器外所做的更改。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelSaving.cpp" line="134"/>
        <source>Couldn&apos;t load their version: shot.json can&apos;t be read right now. Your changes are kept.</source>
        <translation>无法载入对方的版本：暂时无法读取 shot.json。你的更改已保留。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelSaving.cpp" line="165"/>
        <source>This shot was moved to the Trash or deleted. Your latest changes couldn&apos;t be saved.</source>
        <translation>此截图已被移到回收站或删除。你最近的更改无法保存。</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotEditorPanel</name>
    <message>
        <location filename="../shoteditor/ShotEditorPanel.cpp" line="99"/>
        <source>Look</source>
        <translation>外观</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorPanel.cpp" line="100"/>
        <source>Item</source>
        <translation>对象</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotEditorToast</name>
    <message>
        <location filename="../shoteditor/ShotEditorToast.cpp" line="40"/>
        <location filename="../shoteditor/ShotEditorToast.cpp" line="41"/>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotEditorTopBar</name>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="32"/>
        <source>Read-only</source>
        <translation>只读</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="33"/>
        <source>Not saved</source>
        <translation>未保存</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="34"/>
        <source>Saving…</source>
        <translation>正在保存…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="35"/>
        <source>Saved</source>
        <translation>已保存</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="41"/>
        <source>Top bar</source>
        <translation>顶栏</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="47"/>
        <source>Hub</source>
        <translation>主页</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="48"/>
        <source>Back to Vistrel Hub</source>
        <translation>返回 Vistrel 主页</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="55"/>
        <source>Shots</source>
        <translation>截图</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="62"/>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="179"/>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="63"/>
        <source>Renames the shot</source>
        <translation>重命名截图</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="69"/>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="86"/>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="88"/>
        <source>Undo (Ctrl+Z)</source>
        <translation>撤销 (Ctrl+Z)</translation>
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
        <translation>钉住</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="100"/>
        <source>Float the shot over every window as a reference (never in screenshots or recordings)</source>
        <translation>将截图悬浮在所有窗口上方作为参考（绝不会出现在截图或录像中）</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="105"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="106"/>
        <source>Copy the finished shot (Ctrl+C)</source>
        <translation>复制完成的截图 (Ctrl+C)</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="109"/>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="110"/>
        <source>Make a 5–15 second video of the shot that zooms into its steps</source>
        <translation>用截图制作一段 5–15 秒的视频，逐一放大其中的步骤</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="111"/>
        <source>Make a video…</source>
        <translation>制作视频…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="114"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="117"/>
        <source>Export PNG, JPEG, WebP or PDF at 1× or 2× (Ctrl+E)</source>
        <translation>以 1× 或 2× 导出 PNG、JPEG、WebP 或 PDF (Ctrl+E)</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="139"/>
        <source>Title: %1</source>
        <translation>标题：%1</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="150"/>
        <source>Unpin</source>
        <translation>取消钉住</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="152"/>
        <source>Pinned</source>
        <translation>已钉住</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="152"/>
        <source>Not pinned</source>
        <translation>未钉住</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotEditorView</name>
    <message>
        <location filename="../shoteditor/ShotEditorView.cpp" line="49"/>
        <location filename="../shoteditor/ShotEditorView.cpp" line="63"/>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorView.cpp" line="54"/>
        <source>Keep mine</source>
        <translation>保留我的</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorView.cpp" line="54"/>
        <source>Load theirs</source>
        <translation>载入对方的</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorView.cpp" line="56"/>
        <source>shot.json was changed outside the editor while you were editing.</source>
        <translation>在你编辑期间，shot.json 在编辑器外被修改了。</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotEditorWindow</name>
    <message>
        <location filename="../shoteditor/ShotEditorWindow.cpp" line="16"/>
        <source>Close without saving?</source>
        <translation>不保存就关闭？</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorWindow.cpp" line="17"/>
        <source>Your latest changes to this shot couldn&apos;t be saved. %1</source>
        <translation>你对此截图的最新更改无法保存。%1</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotExportPopover</name>
    <message>
        <location filename="../shoteditor/ShotExportPopover.cpp" line="34"/>
        <location filename="../shoteditor/ShotExportPopover.cpp" line="40"/>
        <source>Export shot</source>
        <translation>导出截图</translation>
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
        <translation>不提供 WebP：此电脑可以读取 WebP，但无法写入。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotExportPopover.cpp" line="57"/>
        <location filename="../shoteditor/ShotExportPopover.cpp" line="61"/>
        <source>Scale</source>
        <translation>缩放比例</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotExportPopover.cpp" line="69"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotExportPopover.cpp" line="71"/>
        <source>Save…</source>
        <translation>保存…</translation>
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
        <translation>截图</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotFilmstrip.cpp" line="178"/>
        <source>Open, %1</source>
        <translation>打开，%1</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotFilmstrip.cpp" line="179"/>
        <source>from a video</source>
        <translation>来自视频</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotFilmstrip.cpp" line="186"/>
        <source>Recent shots</source>
        <translation>最近的截图</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotGrabber</name>
    <message>
        <location filename="../shots/ShotGrabber.cpp" line="102"/>
        <source>the screen can&apos;t be read</source>
        <translation>无法读取屏幕</translation>
    </message>
    <message>
        <location filename="../shots/ShotGrabber.cpp" line="111"/>
        <source>the screen gave no picture in time</source>
        <translation>屏幕未及时提供画面</translation>
    </message>
    <message>
        <location filename="../shots/ShotGrabber.cpp" line="186"/>
        <source>the area has no size</source>
        <translation>区域没有尺寸</translation>
    </message>
    <message>
        <location filename="../shots/ShotGrabber.cpp" line="188"/>
        <location filename="../shots/ShotGrabber.cpp" line="192"/>
        <source>the area is off screen</source>
        <translation>区域在屏幕之外</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotGuideSender</name>
    <message>
        <location filename="../library/ShotGuideSender.cpp" line="29"/>
        <source>The shot couldn&apos;t be drawn.</source>
        <translation>无法绘制截图。</translation>
    </message>
    <message>
        <location filename="../library/ShotGuideSender.cpp" line="34"/>
        <source>The picture couldn&apos;t be encoded.</source>
        <translation>无法编码图片。</translation>
    </message>
    <message>
        <location filename="../library/ShotGuideSender.cpp" line="54"/>
        <source>Add steps from a shot</source>
        <translation>从截图添加步骤</translation>
    </message>
    <message>
        <location filename="../library/ShotGuideSender.cpp" line="54"/>
        <source>Add steps from shots</source>
        <translation>从多张截图添加步骤</translation>
    </message>
    <message>
        <location filename="../library/ShotGuideSender.cpp" line="59"/>
        <source>The project can&apos;t be changed right now.</source>
        <translation>目前无法更改项目。</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotItemTab</name>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="35"/>
        <location filename="../shoteditor/ShotItemTab.cpp" line="79"/>
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="39"/>
        <source>Steps</source>
        <translation>步骤</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="43"/>
        <source>Step numbers</source>
        <translation>步骤编号</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="47"/>
        <source>“Use in Guide” sends numbered steps to a recording&apos;s guide. Record a video first.</source>
        <translation>“用于指南”会将编号步骤发送到某段录像的指南中。请先录制一个视频。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="80"/>
        <source>Nothing selected. Click a mark on the canvas, or press Tab to step through them.</source>
        <translation>未选择任何内容。点击画布上的标记，或按 Tab 逐个切换。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="83"/>
        <source>Selected · %1</source>
        <translation>已选择 · %1</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="90"/>
        <source>What to do in this step</source>
        <translation>此步骤要做什么</translation>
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
        <translation>步骤说明</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="101"/>
        <source>Filled</source>
        <translation>填充</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="102"/>
        <source>Outline</source>
        <translation>描边</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="103"/>
        <source>Plain</source>
        <translation>朴素</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="104"/>
        <location filename="../shoteditor/ShotItemTab.cpp" line="114"/>
        <source>Style</source>
        <translation>样式</translation>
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
        <translation>宽度</translation>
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
        <translation>每次导出时下方的像素都会被替换，因此无法从文件中恢复原始内容。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="156"/>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="166"/>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="170"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="188"/>
        <source>Use in Guide</source>
        <translation>用于指南</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="189"/>
        <source>Adds %1 to the guide of “%2”, with this shot.</source>
        <translation>将 %1 连同此截图添加到“%2”的指南中。</translation>
    </message>
    <message numerus="yes">
        <location filename="../shoteditor/ShotItemTab.cpp" line="190"/>
        <source>%n steps</source>
        <translation>
            <numerusform>%n 个步骤</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="191"/>
        <source>Add numbered steps (N); they become the guide&apos;s step list, with these titles.</source>
        <translation>添加编号步骤 (N)；它们会以这些标题成为指南的步骤列表。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="196"/>
        <source>Use in another project&apos;s guide</source>
        <translation>用于其他项目的指南</translation>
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
        <translation>已标注</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibrary.cpp" line="23"/>
        <source>From videos</source>
        <translation>来自视频</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibrary.cpp" line="24"/>
        <source>Scrolling</source>
        <translation>滚动</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibrary.cpp" line="25"/>
        <source>Pinned</source>
        <translation>已钉住</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotLibraryActions</name>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="65"/>
        <source>Shot</source>
        <translation>截图</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="79"/>
        <source>the picture couldn&apos;t be encoded</source>
        <translation>无法编码图片</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="86"/>
        <source>Couldn&apos;t rename “%1”: %2</source>
        <translation>无法重命名“%1”：%2</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="87"/>
        <source>Couldn&apos;t change the tags of “%1”: %2</source>
        <translation>无法更改“%1”的标签：%2</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="144"/>
        <source>Couldn&apos;t duplicate the shot: %1</source>
        <translation>无法复制截图：%1</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="156"/>
        <source>Couldn&apos;t move the shot to the Trash: %1</source>
        <translation>无法将截图移到回收站：%1</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="173"/>
        <source>The shot couldn&apos;t be copied.</source>
        <translation>无法复制截图。</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="186"/>
        <source>Couldn&apos;t save the shot: %1</source>
        <translation>无法保存截图：%1</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="213"/>
        <source>Couldn&apos;t export the shot: %1</source>
        <translation>无法导出截图：%1</translation>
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
        <translation>无</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="47"/>
        <source>Background: None</source>
        <translation>背景：无</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="53"/>
        <source>Wallpapers</source>
        <translation>壁纸</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="62"/>
        <location filename="../shoteditor/ShotLookTab.cpp" line="64"/>
        <source>Padding</source>
        <translation>内边距</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="66"/>
        <location filename="../shoteditor/ShotLookTab.cpp" line="68"/>
        <source>Corners</source>
        <translation>圆角</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="70"/>
        <location filename="../shoteditor/ShotLookTab.cpp" line="73"/>
        <source>Shadow</source>
        <translation>阴影</translation>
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
        <translation>自动</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="87"/>
        <location filename="../shoteditor/ShotLookTab.cpp" line="92"/>
        <location filename="../shoteditor/ShotLookTab.cpp" line="102"/>
        <source>Frame</source>
        <translation>边框</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="88"/>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="90"/>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="109"/>
        <source>Record a video and “Same look as” copies its wallpaper, padding and frame here.</source>
        <translation>录制一个视频后，“与…外观相同”会将其壁纸、内边距和边框复制到这里。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="131"/>
        <source>Room round the shot, in points</source>
        <translation>截图周围的留白，单位为点</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="131"/>
        <source>Pick a background to add padding</source>
        <translation>选择背景以添加内边距</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="146"/>
        <source>Same look as “%1”</source>
        <translation>与“%1”外观相同</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="147"/>
        <source>Uses the video&apos;s wallpaper, padding and frame so the shot matches.</source>
        <translation>使用视频的壁纸、内边距和画框，使截图与之匹配。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="151"/>
        <source>Same look as another project</source>
        <translation>与其他项目外观相同</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotMarkElement</name>
    <message>
        <location filename="../shoteditor/ShotMarkElement.cpp" line="15"/>
        <source>Select to move it with the arrow keys, or delete it</source>
        <translation>选中后可用方向键移动或将其删除</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotMarkElement.cpp" line="25"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotMarkElement.cpp" line="26"/>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotMarkElement.cpp" line="27"/>
        <source>Edit in the Item panel</source>
        <translation>在项目面板中编辑</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotMenu</name>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="33"/>
        <source>Open “%1” at %2</source>
        <translation>在 %2 打开“%1”</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="34"/>
        <source>Open recording at %1</source>
        <translation>在 %1 打开录像</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="39"/>
        <source>Open the recording at %1</source>
        <translation>在 %1 处打开录像</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="55"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="56"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="57"/>
        <source>Rename…</source>
        <translation>重命名…</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="58"/>
        <source>Tags</source>
        <translation>标签</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="66"/>
        <source>New tag…</source>
        <translation>新建标签…</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="77"/>
        <source>Unpin</source>
        <translation>取消钉住</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="77"/>
        <source>Pin</source>
        <translation>钉住</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="85"/>
        <source>Open page in browser</source>
        <translation>在浏览器中打开页面</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="89"/>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="91"/>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="100"/>
        <source>Make a video…</source>
        <translation>制作视频…</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="106"/>
        <source>Export as archive…</source>
        <translation>导出为归档文件…</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="113"/>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="115"/>
        <source>Move to Trash</source>
        <translation>移到回收站</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotModeLabels</name>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="27"/>
        <source>Area shot</source>
        <translation>区域截图</translation>
    </message>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="28"/>
        <source>Window shot</source>
        <translation>窗口截图</translation>
    </message>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="29"/>
        <source>Display shot</source>
        <translation>显示器截图</translation>
    </message>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="30"/>
        <source>Scrolling shot</source>
        <translation>滚动截图</translation>
    </message>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="31"/>
        <source>From video shot</source>
        <translation>来自视频的截图</translation>
    </message>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="32"/>
        <source>Web page shot</source>
        <translation>网页截图</translation>
    </message>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="39"/>
        <source>Scrolling shot: select an area, then scroll (or Auto-scroll)</source>
        <translation>滚动截图：选择区域，然后滚动（或自动滚动）</translation>
    </message>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="40"/>
        <source>Save a frame of a recent recording as a shot</source>
        <translation>将最近录像中的一帧保存为截图</translation>
    </message>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="41"/>
        <source>Capture a web page from its address (no screen access needed)</source>
        <translation>通过网址截取网页（无需屏幕访问权限）</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotNiloInput</name>
    <message>
        <location filename="../shoteditor/ShotNiloInput.cpp" line="53"/>
        <source>Ask Nilo to edit this shot…</source>
        <translation>让 Nilo 编辑此截图…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloInput.cpp" line="54"/>
        <source>Ask Nilo to edit this shot</source>
        <translation>让 Nilo 编辑此截图</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloInput.cpp" line="59"/>
        <source>Send to Nilo</source>
        <translation>发送给 Nilo</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloInput.cpp" line="60"/>
        <source>Send</source>
        <translation>发送</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotNiloTab</name>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="43"/>
        <source>Blur anything private</source>
        <translation>模糊所有隐私内容</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="44"/>
        <source>Make it a 16:9 social image</source>
        <translation>做成 16:9 社交图片</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="45"/>
        <source>Match my video&apos;s look</source>
        <translation>匹配我的视频外观</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="46"/>
        <source>Copy all the text</source>
        <translation>复制全部文字</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="47"/>
        <source>Make 3 square images from this page</source>
        <translation>用这个页面做 3 张方形图片</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="94"/>
        <source>Blur all</source>
        <translation>全部模糊</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="96"/>
        <source>Blur everything private</source>
        <translation>模糊所有隐私内容</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="131"/>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="154"/>
        <source>Checking this shot for anything private…</source>
        <translation>正在检查此截图中是否有隐私内容…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="156"/>
        <source> Want me to blur it?</source>
        <translation> 要我将它模糊吗？</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="156"/>
        <source> Want me to blur them?</source>
        <translation> 要我将它们模糊吗？</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="158"/>
        <source>Everything private in this shot is blurred.</source>
        <translation>此截图中的所有隐私内容都已模糊。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="160"/>
        <source>Nothing private spotted in this shot. Use the tools on the left, or drag over anything you&apos;d rather hide with Blur (B).</source>
        <translation>此截图中未发现隐私内容。可使用左侧的工具，或用模糊 (B) 拖过任何你想隐藏的内容。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="183"/>
        <source>Ask Nilo: “%1”</source>
        <translation>询问 Nilo：“%1”</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="184"/>
        <source>Asks Nilo to plan this for the shot</source>
        <translation>让 Nilo 为此截图规划</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="205"/>
        <source>Nilo&apos;s plan</source>
        <translation>Nilo 的计划</translation>
    </message>
    <message numerus="yes">
        <location filename="../shoteditor/ShotNiloTab.cpp" line="218"/>
        <source>Plan · %n steps</source>
        <translation>
            <numerusform>计划 · %n 个步骤</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="226"/>
        <source>Planned by Nilo&apos;s built-in rules, on this computer.</source>
        <translation>由 Nilo 的内置规则在此电脑上规划。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="253"/>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="256"/>
        <source>Apply the plan</source>
        <translation>应用计划</translation>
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
        <translation>无法绘制截图。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotOutput.cpp" line="34"/>
        <source>The picture couldn&apos;t be encoded.</source>
        <translation>无法编码图片。</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotPrivacyKinds</name>
    <message>
        <location filename="../shoteditor/ShotPrivacyKinds.cpp" line="23"/>
        <source>What to look for</source>
        <translation>要查找的内容</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotPrivacyKinds.cpp" line="40"/>
        <source>Off by default: prices and totals are rarely private. Turn on to blur amounts too.</source>
        <translation>默认关闭：价格和总额很少涉及隐私。开启后也会模糊金额。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotPrivacyKinds.cpp" line="41"/>
        <source>Off by default: it guesses from the text, so it can mark ordinary words too.</source>
        <translation>默认关闭：它根据文字推测，因此也可能标出普通词语。</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotSelectionView</name>
    <message>
        <location filename="../shots/ShotSelectionView.cpp" line="30"/>
        <source>Select an area to take a shot of</source>
        <translation>选择要截图的区域</translation>
    </message>
    <message>
        <location filename="../shots/ShotSelectionView.cpp" line="44"/>
        <source>Drag a corner to resize · Arrows move it, Alt+arrows resize · Return takes the shot · Esc cancels</source>
        <translation>拖动角可调整大小 · 方向键移动，Alt+方向键调整大小 · Return 截图 · Esc 取消</translation>
    </message>
    <message>
        <location filename="../shots/ShotSelectionView.cpp" line="45"/>
        <source>Drag to select an area, or click to take what&apos;s highlighted · Esc cancels</source>
        <translation>拖动以选择区域，或点击以截取高亮部分 · Esc 取消</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotSuggestions</name>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="116"/>
        <source>Make a carousel</source>
        <translation>制作轮播图</translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="117"/>
        <source>Turn the %n selected shots into matching 1:1 slides.</source>
        <translation>
            <numerusform>将所选的 %n 张截图制作成统一的 1:1 幻灯片。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="118"/>
        <source>Turn the %n latest shots into matching 1:1 slides.</source>
        <translation>
            <numerusform>将最近的 %n 张截图制作成统一的 1:1 幻灯片。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="136"/>
        <source>Build a guide</source>
        <translation>生成指南</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="137"/>
        <source>The marked-up shot has numbered steps; make it a guide.</source>
        <translation>这张已标注的截图包含编号步骤；可将其生成指南。</translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="138"/>
        <source>The %n marked-up shots have numbered steps; make them a guide.</source>
        <translation>
            <numerusform>这 %n 张已标注的截图包含编号步骤；可将其生成指南。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="160"/>
        <source>%n shots look private</source>
        <translation>
            <numerusform>%n 张截图看似涉及隐私</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="161"/>
        <source>It shows %1. Blur it before sharing.</source>
        <translation>它显示了%1。分享前请将其模糊。</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="162"/>
        <source>They show %1. Blur them before sharing.</source>
        <translation>它们显示了%1。分享前请将其模糊。</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="231"/>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="239"/>
        <source>Couldn&apos;t build the guide: </source>
        <translation>无法生成指南： </translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="231"/>
        <source>None of the shots could be read.</source>
        <translation>无法读取任何截图。</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="241"/>
        <source>Added %1 from %2 to the guide of “%3”.</source>
        <translation>已将来自 %2 的 %1 添加到“%3”的指南中。</translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="242"/>
        <source>%n steps</source>
        <translation>
            <numerusform>%n 个步骤</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="243"/>
        <source>%n shots</source>
        <translation>
            <numerusform>%n 张截图</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="276"/>
        <source>%n couldn&apos;t be changed.</source>
        <translation>
            <numerusform>%n 张无法更改。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="301"/>
        <source>Made a matching 1:1 carousel of %n shots.</source>
        <translation>
            <numerusform>已用 %n 张截图制作统一的 1:1 轮播图。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="319"/>
        <source>Blurred what&apos;s private in %n shots.</source>
        <translation>
            <numerusform>已模糊 %n 张截图中的隐私内容。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="346"/>
        <source>Undone.</source>
        <translation>已撤销。</translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="348"/>
        <source>Undone, except %n shots changed since.</source>
        <translation>
            <numerusform>已撤销，但有 %n 张截图在此后已更改。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="350"/>
        <source>Undone for %n shots.</source>
        <translation>
            <numerusform>已撤销 %n 张截图。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="350"/>
        <source>Nothing was undone.</source>
        <translation>未撤销任何内容。</translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="351"/>
        <source>%n shots changed since.</source>
        <translation>
            <numerusform>%n 张截图在此后已更改。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="352"/>
        <source>%n couldn&apos;t be restored.</source>
        <translation>
            <numerusform>%n 张无法恢复。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::ShotSuggestionsView</name>
    <message>
        <location filename="../hub/window/ShotSuggestionsView.cpp" line="26"/>
        <source>NILO SUGGESTS</source>
        <translation>NILO 建议</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotSuggestionsView.cpp" line="43"/>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotSuggestionsView.cpp" line="50"/>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotSuggestionsView.cpp" line="86"/>
        <source>Make slides</source>
        <translation>制作幻灯片</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotSuggestionsView.cpp" line="86"/>
        <source>Blur them</source>
        <translation>模糊它们</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotSuggestionsView.cpp" line="94"/>
        <source>Add to a guide…</source>
        <translation>添加到指南…</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotSuggestionsView.cpp" line="97"/>
        <source>Choose the project whose guide gets the steps</source>
        <translation>选择接收这些步骤的指南所属项目</translation>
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
        <translation>颜色：%1</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotSwatches.cpp" line="102"/>
        <location filename="../shoteditor/ShotSwatches.cpp" line="103"/>
        <location filename="../shoteditor/ShotSwatches.cpp" line="106"/>
        <source>Custom colour</source>
        <translation>自定义颜色</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotTagSheet</name>
    <message>
        <location filename="../hub/window/ShotTagSheet.cpp" line="27"/>
        <location filename="../hub/window/ShotTagSheet.cpp" line="32"/>
        <source>New tag</source>
        <translation>新建标签</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotTagSheet.cpp" line="37"/>
        <source>e.g. Onboarding, Release 2.1</source>
        <translation>例如：新手引导, 版本 2.1</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotTagSheet.cpp" line="38"/>
        <source>Tag</source>
        <translation>标签</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotTagSheet.cpp" line="41"/>
        <source>Separate several tags with commas.</source>
        <translation>多个标签用逗号分隔。</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotTagSheet.cpp" line="44"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotTagSheet.cpp" line="48"/>
        <source>Add tag</source>
        <translation>添加标签</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotTile</name>
    <message>
        <location filename="../shoteditor/ShotFilmstrip.cpp" line="41"/>
        <source>Open in this window</source>
        <translation>在此窗口中打开</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotFilmstrip.cpp" line="41"/>
        <source>Opens this shot in the editor</source>
        <translation>在编辑器中打开此截图</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotTiltSection</name>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="29"/>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="33"/>
        <source>Tilt</source>
        <translation>倾斜</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="31"/>
        <source>Tilt presets</source>
        <translation>倾斜预设</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="41"/>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="44"/>
        <source>Tilt depth</source>
        <translation>倾斜深度</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="51"/>
        <source>Turn</source>
        <translation>转向</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="55"/>
        <source>Tilt turn</source>
        <translation>倾斜转向</translation>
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
        <translation>倾斜截图下方的柔和倒影。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="81"/>
        <source>Tilt is part of the look, so PNG, Copy and Share all include it. Marks are edited flat on the other tabs.</source>
        <translation>倾斜是外观的一部分，因此 PNG、复制和分享都会包含它。标记在其他标签页中以平面方式编辑。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="101"/>
        <source>Match video angle</source>
        <translation>匹配视频角度</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="102"/>
        <source>Uses the %1 angle from the video this shot came from.</source>
        <translation>使用此截图所属视频中的%1角度。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="103"/>
        <source>The video this shot came from has no angled zooms yet.</source>
        <translation>此截图所属的视频还没有倾斜缩放。</translation>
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
        <translation>选择</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="30"/>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="31"/>
        <source>Box</source>
        <translation>方框</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="32"/>
        <source>Numbered step</source>
        <translation>编号步骤</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="33"/>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="34"/>
        <source>Highlight</source>
        <translation>高亮</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="35"/>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="36"/>
        <source>Spotlight</source>
        <translation>聚光灯</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="37"/>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="38"/>
        <source>Copy text</source>
        <translation>复制文字</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="61"/>
        <source>Click to select · drag to move · handles resize · arrow keys nudge (Shift for 10)</source>
        <translation>点击选择 · 拖动移动 · 控制点调整大小 · 方向键微调（Shift 为 10）</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="62"/>
        <source>Drag from the tail to the head</source>
        <translation>从尾部拖到头部</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="63"/>
        <source>Drag to draw a box</source>
        <translation>拖动以绘制方框</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="64"/>
        <source>Click to drop the next numbered step</source>
        <translation>点击放置下一个编号步骤</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="65"/>
        <source>Click to type a label</source>
        <translation>点击输入标签</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="66"/>
        <source>Drag over text to highlight it</source>
        <translation>拖过文字以高亮</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="67"/>
        <source>Drag over anything private · its pixels are replaced in every export</source>
        <translation>拖过任何隐私内容 · 每次导出时其像素都会被替换</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="68"/>
        <source>Drag round what matters; the rest dims</source>
        <translation>圈出重点内容，其余部分会变暗</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="69"/>
        <source>Drag the handles · Return applies · Esc cancels</source>
        <translation>拖动控制点 · Return 应用 · Esc 取消</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="70"/>
        <source>Drag over text to copy it, or click to copy all of it</source>
        <translation>拖过文字以复制，或点击复制全部文字</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotVideoModel</name>
    <message>
        <location filename="../shotlibrary/ShotVideoModel.cpp" line="205"/>
        <source>Couldn&apos;t make the video: </source>
        <translation>无法制作视频： </translation>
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
        <translation>制作视频</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="107"/>
        <source>A short video of the shot with its look, the camera gliding into its steps. Edit it in Studio or export it.</source>
        <translation>用截图及其外观制作的短视频，镜头会平滑移向各个步骤。可在工作室中编辑或直接导出。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="111"/>
        <source>Length</source>
        <translation>时长</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="127"/>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="129"/>
        <source>Motion</source>
        <translation>运动</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="128"/>
        <source>Follow the steps</source>
        <translation>跟随步骤</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="128"/>
        <source>Pan across</source>
        <translation>横向平移</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="138"/>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="142"/>
        <source>Shape</source>
        <translation>形状</translation>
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
        <translation>正在制作视频…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="184"/>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="191"/>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="259"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="196"/>
        <source>Save as project</source>
        <translation>另存为项目</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="198"/>
        <source>Make a new project from the shot and open it in Studio</source>
        <translation>用截图新建项目并在工作室中打开</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="201"/>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="203"/>
        <source>Export the video as an MP4 or GIF file</source>
        <translation>将视频导出为 MP4 或 GIF 文件</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="217"/>
        <source>This shot has no steps or marks, so the camera pans across it.</source>
        <translation>此截图没有步骤或标记，因此镜头会横向平移。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="219"/>
        <source>The camera visits the first %1 of %2 marks. Make the video longer to see them all.</source>
        <translation>镜头会经过 %2 个标记中的前 %1 个。加长视频即可看到全部标记。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="220"/>
        <source>The camera visits %1 marks, steps first.</source>
        <translation>镜头会经过 %1 个标记，步骤优先。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="236"/>
        <source>Export video</source>
        <translation>导出视频</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="237"/>
        <source>GIF image (*.gif)</source>
        <translation>GIF 图片 (*.gif)</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="237"/>
        <source>MPEG-4 video (*.mp4)</source>
        <translation>MPEG-4 视频 (*.mp4)</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="258"/>
        <source>Exported %1.</source>
        <translation>已导出 %1。</translation>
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
        <translation>居中</translation>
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
        <translation>水印</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="81"/>
        <source>Your brand kit&apos;s logo or a line of text on top of the shot.</source>
        <translation>在截图上方显示品牌套件的徽标或一行文字。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="94"/>
        <source>Logo</source>
        <translation>徽标</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="94"/>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="100"/>
        <source>Watermark kind</source>
        <translation>水印类型</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="105"/>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="109"/>
        <source>Watermark text</source>
        <translation>水印文字</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="113"/>
        <source>This brand kit has no logo, so its name is shown. Add a logo in Settings › Brand.</source>
        <translation>此品牌套件没有徽标，因此显示其名称。可在设置 › 品牌中添加徽标。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="117"/>
        <source>Brand kit</source>
        <translation>品牌套件</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="120"/>
        <source>Watermark brand</source>
        <translation>水印品牌</translation>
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
        <translation>水印位置</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="156"/>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="160"/>
        <source>Watermark opacity</source>
        <translation>水印不透明度</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="162"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="166"/>
        <source>Watermark size</source>
        <translation>水印大小</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="170"/>
        <source>The watermark is part of the look, so PNG, Copy and Share all include it.</source>
        <translation>水印是外观的一部分，因此 PNG、复制和分享都会包含它。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="201"/>
        <source>Add watermark</source>
        <translation>添加水印</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="201"/>
        <source>Remove watermark</source>
        <translation>移除水印</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotsPage</name>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="60"/>
        <location filename="../hub/window/ShotsPage.cpp" line="168"/>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="65"/>
        <source>Show folder</source>
        <translation>显示文件夹</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="75"/>
        <location filename="../hub/window/ShotsPage.cpp" line="95"/>
        <source>Shots</source>
        <translation>截图</translation>
    </message>
    <message numerus="yes">
        <location filename="../hub/window/ShotsPage.cpp" line="165"/>
        <source>%n shots</source>
        <translation>
            <numerusform>%n 张截图</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../hub/window/ShotsPage.cpp" line="166"/>
        <source>%n selected</source>
        <translation>
            <numerusform>已选择 %n 项</numerusform>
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
        <translation>停止选择</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="169"/>
        <source>Select shots for Nilo (a carousel, a guide)</source>
        <translation>为 Nilo 选择截图（轮播图、指南）</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="178"/>
        <source>No shots match “%1”</source>
        <translation>没有与“%1”匹配的截图</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="178"/>
        <source>No shots yet</source>
        <translation>还没有截图</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="179"/>
        <source>Press %1 anywhere to shoot an area, or use Take shot above. Shots are copied to the clipboard and kept here.</source>
        <translation>在任意位置按 %1 即可截取区域，或使用上方的“截图”。截图会复制到剪贴板并保存在这里。</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="182"/>
        <source>No marked-up shots</source>
        <translation>没有已标注的截图</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="183"/>
        <source>Shots you crop, annotate or give a look in the Shot editor show up here.</source>
        <translation>在截图编辑器中裁剪、标注或设置外观的截图会显示在这里。</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="186"/>
        <source>No frames from videos yet</source>
        <translation>还没有来自视频的画面</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="187"/>
        <source>In Vistrel Studio, press S (or Save frame) to keep the frame at the playhead as a shot. It links back to that moment.</source>
        <translation>在 Vistrel 工作室中按 S（或“保存画面”），即可将播放头处的画面保存为截图。它会链接回那个时刻。</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="190"/>
        <source>No scrolling shots yet</source>
        <translation>还没有滚动截图</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="191"/>
        <source>Press %1 (or pick Scrolling) to capture a whole page by scrolling it.</source>
        <translation>按 %1（或选择“滚动”）即可通过滚动截取整个页面。</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="194"/>
        <source>Nothing pinned</source>
        <translation>没有钉住的截图</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="195"/>
        <source>Pin a shot (from the capsule, the editor or a card&apos;s menu) to float it over every window.</source>
        <translation>钉住截图（在胶囊、编辑器或卡片菜单中）即可让它悬浮在所有窗口上方。</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="193"/>
        <source>Use Take shot above. Shots are copied to the clipboard and kept here.</source>
        <translation>使用上方的“截图”。截图会复制到剪贴板并保存在这里。</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="207"/>
        <source>Pick Scrolling to capture a whole page by scrolling it.</source>
        <translation>选择“滚动”即可通过滚动截取整个页面。</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotsSettings</name>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="49"/>
        <source>Saving</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="51"/>
        <source>Saved in</source>
        <translation>保存位置</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="57"/>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="58"/>
        <source>Show the Shots folder in the file manager</source>
        <translation>在文件管理器中显示截图文件夹</translation>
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
        <translation>“另存为”和拖出时的格式</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="77"/>
        <source>Shots live in a Shots folder inside your projects folder (change it under General). Every shot keeps its original as a full-resolution PNG.</source>
        <translation>截图保存在项目文件夹内的 Shots 文件夹中（可在“通用”中更改）。每张截图都会以全分辨率 PNG 保留原图。</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="82"/>
        <source>After a shot</source>
        <translation>截图后</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="83"/>
        <source>Copy the image to the clipboard</source>
        <translation>将图片复制到剪贴板</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="84"/>
        <source>Show the shot capsule</source>
        <translation>显示截图浮窗</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="85"/>
        <source>Play the shutter sound</source>
        <translation>播放快门声</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="88"/>
        <source>Capture</source>
        <translation>截取</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="100"/>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="101"/>
        <source>Show the pointer</source>
        <translation>显示指针</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="102"/>
        <source>Freeze the screen while selecting an area</source>
        <translation>选择区域时冻结屏幕</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="104"/>
        <source>Show desktop icons</source>
        <translation>显示桌面图标</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="105"/>
        <source>Freeze keeps open menus and hover states in the shot. Vistrel&apos;s own windows never appear in shots.</source>
        <translation>冻结可在截图中保留打开的菜单和悬停状态。Vistrel 自己的窗口绝不会出现在截图中。</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="113"/>
        <source>Shot shortcuts</source>
        <translation>截图快捷键</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="108"/>
        <source>Freeze keeps open menus and hover states in the shot. On this desktop Vistrel&apos;s own open windows can appear in shots of the display or an area.</source>
        <translation>冻结可在截图中保留打开的菜单和悬停状态。在此桌面上，Vistrel 自己打开的窗口可能会出现在显示器或区域的截图中。</translation>
    </message>
</context>
<context>
    <name>vistrel::SmartSearchResults</name>
    <message>
        <location filename="../hub/window/SmartSearchResults.cpp" line="19"/>
        <location filename="../hub/window/SmartSearchResults.cpp" line="26"/>
        <source>Best matches</source>
        <translation>最佳匹配</translation>
    </message>
    <message>
        <location filename="../hub/window/SmartSearchResults.cpp" line="23"/>
        <source>Still organising your library, so more may turn up.</source>
        <translation>仍在整理你的资源库，可能还会找到更多内容。</translation>
    </message>
    <message>
        <location filename="../hub/window/SmartSearchResults.cpp" line="34"/>
        <source>See all results</source>
        <translation>查看所有结果</translation>
    </message>
    <message>
        <location filename="../hub/window/SmartSearchResults.cpp" line="56"/>
        <source>Nothing found in shots or recordings</source>
        <translation>在截图或录像中未找到任何内容</translation>
    </message>
    <message numerus="yes">
        <location filename="../hub/window/SmartSearchResults.cpp" line="57"/>
        <source>%n found</source>
        <translation>
            <numerusform>找到 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../hub/window/SmartSearchResults.cpp" line="115"/>
        <source>Opens the recording</source>
        <translation>打开录像</translation>
    </message>
    <message>
        <location filename="../hub/window/SmartSearchResults.cpp" line="115"/>
        <source>Opens the shot</source>
        <translation>打开截图</translation>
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
        <translation>机械</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="41"/>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="69"/>
        <source>Click sounds</source>
        <translation>点击音效</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="41"/>
        <source>A click sound at every click in the video</source>
        <translation>在视频中每次点击时播放点击声</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="45"/>
        <source>Click sound</source>
        <translation>点击音效</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="49"/>
        <source>Typing sounds</source>
        <translation>打字音效</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="49"/>
        <source>A soft key sound whenever you typed during the recording</source>
        <translation>在录制中每次输入时播放轻柔的按键声</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="56"/>
        <source>Effects volume</source>
        <translation>音效音量</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="62"/>
        <source>Preview</source>
        <translation>预览</translation>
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
        <translation>音频</translation>
    </message>
</context>
<context>
    <name>vistrel::SourceDial</name>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="130"/>
        <source>Record a display</source>
        <translation>录制显示器</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="130"/>
        <source>Record a window (target lock)</source>
        <translation>录制窗口（目标锁定）</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="130"/>
        <source>Record an area</source>
        <translation>录制区域</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="131"/>
        <source>Record an iPhone or iPad</source>
        <translation>录制 iPhone 或 iPad</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="178"/>
        <source>Starting in %1. Cancel</source>
        <translation>%1 后开始。取消</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="179"/>
        <source>Lock a window to record</source>
        <translation>锁定要录制的窗口</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="179"/>
        <source>Start recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="181"/>
        <source>Stop recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="183"/>
        <source>Recorder busy</source>
        <translation>录制器忙</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="210"/>
        <source>SHOT</source>
        <translation>截图</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="211"/>
        <source>Take a shot</source>
        <translation>截图</translation>
    </message>
</context>
<context>
    <name>vistrel::StageEditSurface</name>
    <message>
        <location filename="../studio/stage/StageEditSurface.cpp" line="239"/>
        <source>Nilo preview · not applied yet</source>
        <translation>Nilo 预览 · 尚未应用</translation>
    </message>
</context>
<context>
    <name>vistrel::StageHint</name>
    <message>
        <location filename="../studio/stage/StageHint.cpp" line="33"/>
        <source>Drag the corners to crop, or the box to move it</source>
        <translation>拖动角以裁剪，或拖动方框以移动</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageHint.cpp" line="35"/>
        <source>Drag to move · arrow keys nudge (Shift ×10) · hold Ctrl to turn off snapping</source>
        <translation>拖动以移动 · 方向键微调（Shift ×10）· 按住 Ctrl 关闭吸附</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageHint.cpp" line="36"/>
        <source>Click anything in the video to edit it</source>
        <translation>点击视频中的任何内容即可编辑</translation>
    </message>
</context>
<context>
    <name>vistrel::StageItemAccessible</name>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="133"/>
        <source>Video preview</source>
        <translation>视频预览</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="134"/>
        <source>Crop box</source>
        <translation>裁剪框</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="135"/>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="139"/>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="147"/>
        <source>Click the background, screen, cursor, camera or captions to edit them</source>
        <translation>点击背景、屏幕、光标、摄像头或字幕即可编辑</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="149"/>
        <source>Opens the Camera tool. Use the actions to move it to a corner.</source>
        <translation>打开摄像头工具。使用操作可将其移到角落。</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="150"/>
        <source>Arrow keys nudge it</source>
        <translation>方向键可微调</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="150"/>
        <source>Selects it</source>
        <translation>选中它</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="179"/>
        <location filename="../studio/stage/StageAccessibility.cpp" line="210"/>
        <source>Reset</source>
        <translation>重置</translation>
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
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="202"/>
        <source>Change look</source>
        <translation>更改外观</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="258"/>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="260"/>
        <source>Box</source>
        <translation>方框</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="262"/>
        <source>Spotlight</source>
        <translation>聚光灯</translation>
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
        <translation>文字标签“</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="273"/>
        <source>”</source>
        <translation>”</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="281"/>
        <source>x %1, y %2</source>
        <translation>x %1，y %2</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="288"/>
        <source>Delete blur</source>
        <translation>删除模糊</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="292"/>
        <source>Delete overlay</source>
        <translation>删除叠加层</translation>
    </message>
</context>
<context>
    <name>vistrel::StatusOverlay</name>
    <message>
        <location filename="../studio/window/StatusOverlay.cpp" line="57"/>
        <source>Job</source>
        <translation>任务</translation>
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
        <translation>此场景中没有文字。</translation>
    </message>
    <message>
        <location filename="../studio/story/StorySceneView.cpp" line="228"/>
        <source>Add to the selection</source>
        <translation>添加到所选内容</translation>
    </message>
    <message>
        <location filename="../studio/story/StorySceneView.cpp" line="237"/>
        <source>Go to </source>
        <translation>转到 </translation>
    </message>
    <message>
        <location filename="../studio/story/StorySceneView.cpp" line="247"/>
        <source>Pause, shortened</source>
        <translation>停顿，已缩短</translation>
    </message>
    <message>
        <location filename="../studio/story/StorySceneView.cpp" line="248"/>
        <source>Pause, </source>
        <translation>停顿， </translation>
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
        <translation>，语气词</translation>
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
        <translation>删除文字即可剪掉</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="42"/>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="44"/>
        <source>More transcript actions</source>
        <translation>更多文字稿操作</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="55"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="57"/>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="77"/>
        <source>Cut all pauses</source>
        <translation>剪掉所有停顿</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="80"/>
        <source>Remove fillers</source>
        <translation>移除语气词</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="87"/>
        <source>Click a word to jump there. Shift+click to select a run, then Delete to cut it from the video.</source>
        <translation>点击某个词即可跳转到那里。按住 Shift 点击可选择一段，然后按 Delete 将其从视频中剪掉。</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="96"/>
        <source>Transcribe your narration on this computer, then edit the video like a document.</source>
        <translation>在这台电脑上转写旁白，然后像编辑文档一样编辑视频。</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="100"/>
        <source>Transcribe</source>
        <translation>转写</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="149"/>
        <location filename="../studio/story/StoryTab.cpp" line="154"/>
        <location filename="../studio/story/StoryTab.cpp" line="232"/>
        <source>Edit transcript</source>
        <translation>编辑文字稿</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="224"/>
        <source>Shorten pauses longer than…</source>
        <translation>缩短超过以下时长的停顿…</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="226"/>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="229"/>
        <source>Restore all words</source>
        <translation>恢复所有文字</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="234"/>
        <source>Copy text</source>
        <translation>复制文字</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="238"/>
        <source>Transcribe again</source>
        <translation>重新转写</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/story/StoryTab.cpp" line="248"/>
        <source>%n words selected</source>
        <translation>
            <numerusform>已选择 %n 个词</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::StoryText</name>
    <message>
        <location filename="../studio/story/StoryText.cpp" line="25"/>
        <source>Your words</source>
        <translation>你说的话</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryText.cpp" line="37"/>
        <source>Intro</source>
        <translation>开场</translation>
    </message>
</context>
<context>
    <name>vistrel::StudioFrameButton</name>
    <message>
        <location filename="../studio/sheets/StudioFrameButton.cpp" line="9"/>
        <location filename="../studio/sheets/StudioFrameButton.cpp" line="13"/>
        <source>Save frame</source>
        <translation>保存画面</translation>
    </message>
    <message>
        <location filename="../studio/sheets/StudioFrameButton.cpp" line="14"/>
        <source>Save the frame at the playhead as a shot (S)</source>
        <translation>将播放头处的画面保存为截图 (S)</translation>
    </message>
</context>
<context>
    <name>vistrel::StudioPanelArea</name>
    <message>
        <location filename="../studio/window/StudioPanelArea.cpp" line="32"/>
        <source>Side panel</source>
        <translation>侧面板</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioPanelArea.cpp" line="34"/>
        <source>Panel tabs</source>
        <translation>面板标签页</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioPanelArea.cpp" line="86"/>
        <source>Nothing to show here yet.</source>
        <translation>这里暂时没有可显示的内容。</translation>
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
        <translation>视频预览</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioStageArea.cpp" line="62"/>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioStageArea.cpp" line="63"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioStageArea.cpp" line="328"/>
        <source>%1 attached to click %2 (“%3”). It appears just before the click.</source>
        <translation>%1 已附加到点击 %2（“%3”）。它会在点击前一刻出现。</translation>
    </message>
</context>
<context>
    <name>vistrel::StudioState</name>
    <message>
        <location filename="../studio/state/StudioState.cpp" line="79"/>
        <source>Add %1 version</source>
        <translation>添加%1版本</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioState.cpp" line="84"/>
        <source>%1 ready. %2 is kept as it was.</source>
        <translation>%1已就绪。%2保持原样。</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioState.cpp" line="114"/>
        <source>Landscape 16:9</source>
        <translation>横屏 16:9</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioState.cpp" line="116"/>
        <source>Vertical</source>
        <translation>竖屏</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioState.cpp" line="118"/>
        <source>Square</source>
        <translation>方形</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioState.cpp" line="120"/>
        <source>Portrait 4:5</source>
        <translation>纵向 4:5</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioState.cpp" line="122"/>
        <source>Classic 4:3</source>
        <translation>经典 4:3</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioState.cpp" line="124"/>
        <source>The recording&apos;s own shape</source>
        <translation>录像的原始比例</translation>
    </message>
</context>
<context>
    <name>vistrel::StudioSuggestions</name>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="31"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="66"/>
        <source>Nilo: transcribe your narration to find pauses and filler words?</source>
        <translation>Nilo：要转写旁白以查找停顿和语气词吗？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="66"/>
        <source>Transcribe</source>
        <translation>转写</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="67"/>
        <source>Transcribe my narration</source>
        <translation>转写我的旁白</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="75"/>
        <source>%1 of pauses</source>
        <translation>%1 的停顿</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="76"/>
        <source>%n filler words</source>
        <translation>%n 个语气词</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="77"/>
        <source>Nilo: %1. Tidy them up?</source>
        <translation>Nilo：%1。要整理一下吗？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="80"/>
        <source>Cut the long pauses and filler words</source>
        <translation>剪掉长停顿和语气词</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="81"/>
        <source>Cut the long pauses</source>
        <translation>剪掉长停顿</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="82"/>
        <source>Cut the filler words</source>
        <translation>剪掉语气词</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="91"/>
        <source>%1 at the start</source>
        <translation>开头 %1</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="92"/>
        <source>%1 at the end</source>
        <translation>结尾 %1</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="95"/>
        <source>Nilo: a slow start and end. Trim %1?</source>
        <translation>Nilo：开头和结尾有些拖沓。要修剪 %1 吗？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="96"/>
        <source>Trim a slow start and end</source>
        <translation>修剪拖沓的开头和结尾</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="98"/>
        <source>Nilo: a slow end. Trim %1?</source>
        <translation>Nilo：结尾有些拖沓。要修剪 %1 吗？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="98"/>
        <source>Trim a slow end</source>
        <translation>修剪拖沓的结尾</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="100"/>
        <source>Nilo: a slow start. Trim %1?</source>
        <translation>Nilo：开头有些拖沓。要修剪 %1 吗？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="100"/>
        <source>Trim a slow start</source>
        <translation>修剪拖沓的开头</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="108"/>
        <source>your click</source>
        <translation>你的点击</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="110"/>
        <source>Nilo: the camera covers %1 at %2.</source>
        <translation>Nilo：摄像头在 %2 处挡住了%1。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="111"/>
        <source>Nilo: the camera covers %1 at %2 and %n more clicks.</source>
        <translation>Nilo：摄像头在 %2 处挡住了%1，另有 %n 次点击也被挡住。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="115"/>
        <source>Move it to the %1?</source>
        <translation>要将它移到%1吗？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="116"/>
        <source>Move the camera clear of my clicks</source>
        <translation>将摄像头移开，不挡住我的点击</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="139"/>
        <source>Hide it while you click?</source>
        <translation>点击时隐藏它？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="140"/>
        <source>Hide the camera while I click</source>
        <translation>我点击时隐藏摄像头</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="156"/>
        <source>Nilo: your click at %1 has no zoom. Add one?</source>
        <translation>Nilo：你在 %1 处的点击没有缩放。要添加吗？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="157"/>
        <source>Nilo: your click on “%1” at %2 has no zoom. Add one?</source>
        <translation>Nilo：你在 %2 处对“%1”的点击没有缩放。要添加吗？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="159"/>
        <source>Nilo: %n clicks have no zoom, the first at %1. Add them?</source>
        <translation>Nilo：有 %n 次点击没有缩放，第一次在 %1。要添加吗？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="160"/>
        <source>Nilo: %n clicks have no zoom, the first on “%1” at %2. Add them?</source>
        <translation>Nilo：有 %n 次点击没有缩放，第一次是在 %2 点击“%1”。要添加吗？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="162"/>
        <source>Zoom on the clicks with no zoom</source>
        <translation>为没有缩放的点击添加缩放</translation>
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
        <translation>Nilo：告诉它要改什么；它会先预览计划</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioTabButton.cpp" line="72"/>
        <source>Story: your words by scene; delete words to cut the video</source>
        <translation>故事：按场景显示你说的话；删除文字即可剪掉视频</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioTabButton.cpp" line="74"/>
        <source>Every editing tool</source>
        <translation>所有编辑工具</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioTabButton.cpp" line="76"/>
        <source>Props: animated pointers, highlights, callouts, stickers and text</source>
        <translation>道具：动画指针、高亮、标注、贴纸和文字</translation>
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
        <translation>时间轴</translation>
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
        <translation>剪掉停顿</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="37"/>
        <source>Make a Short</source>
        <translation>制作短视频</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="47"/>
        <source>Top bar</source>
        <translation>顶栏</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="55"/>
        <source>Hub</source>
        <translation>主页</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="57"/>
        <source>Back to Vistrel Hub and your projects</source>
        <translation>返回 Vistrel 主页和你的项目</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="58"/>
        <source>Back to Vistrel Hub and your projects (Ctrl+L)</source>
        <translation>返回 Vistrel 主页和你的项目 (Ctrl+L)</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="84"/>
        <source>Suggestions</source>
        <translation>建议</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="91"/>
        <source>Ask Nilo: “%1”. You&apos;ll see a preview first.</source>
        <translation>询问 Nilo：“%1”。你会先看到预览。</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="92"/>
        <source>Asks Nilo: “%1”</source>
        <translation>询问 Nilo：“%1”</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="107"/>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="109"/>
        <source>Undo (Ctrl+Z)</source>
        <translation>撤销 (Ctrl+Z)</translation>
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
        <translation>裁剪</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="125"/>
        <source>Polish</source>
        <translation>润色</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="128"/>
        <source>One-click Polish</source>
        <translation>一键润色</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="129"/>
        <source>tidy the take, brand it with your default brand kit (title, chapter and end cards) and make every version it lists. You&apos;ll see the plan first; one Undo takes it all back.</source>
        <translation>整理本次录制，用默认品牌套件加上品牌（标题卡、章节卡和结尾卡），并生成其中列出的每个版本。你会先看到计划；撤销一次即可全部还原。</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="132"/>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="133"/>
        <source>Share link: upload and get a link to send</source>
        <translation>分享链接：上传并获取可发送的链接</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="171"/>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="171"/>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="173"/>
        <source>Done cropping: drag the handles on the video, or set exact edges in Frame</source>
        <translation>完成裁剪：拖动视频上的控制点，或在画框中设置精确边缘</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="174"/>
        <source>Crop the recording: handles appear on the video</source>
        <translation>裁剪录像：视频上会出现控制点</translation>
    </message>
</context>
<context>
    <name>vistrel::SuggestionCard</name>
    <message>
        <location filename="../studio/assistant/SuggestionCard.cpp" line="20"/>
        <source>Not now</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <location filename="../studio/assistant/SuggestionCard.cpp" line="46"/>
        <source>Ask Nilo: “%1”. You&apos;ll see a preview first.</source>
        <translation>询问 Nilo：“%1”。你会先看到预览。</translation>
    </message>
</context>
<context>
    <name>vistrel::TargetLockLayer</name>
    <message>
        <location filename="../recording/hud/TargetLockLayer.cpp" line="23"/>
        <source>Target lock</source>
        <translation>目标锁定</translation>
    </message>
    <message>
        <location filename="../recording/hud/TargetLockLayer.cpp" line="27"/>
        <source>Target lock. Move the pointer over a window. %1. Press Escape to cancel.</source>
        <translation>目标锁定。将指针移到窗口上。%1。按 Esc 取消。</translation>
    </message>
    <message>
        <location filename="../recording/hud/TargetLockLayer.cpp" line="51"/>
        <source>%1 — LOCK</source>
        <translation>%1 — 锁定</translation>
    </message>
    <message>
        <location filename="../recording/hud/TargetLockLayer.cpp" line="68"/>
        <source>TARGET LOCK</source>
        <translation>目标锁定</translation>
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
        <translation>管理成员…</translation>
    </message>
    <message>
        <location filename="../hub/window/TeamPage.cpp" line="79"/>
        <source>Team</source>
        <translation>团队</translation>
    </message>
    <message>
        <location filename="../hub/window/TeamPage.cpp" line="79"/>
        <source>Watch, comment on and share each other&apos;s videos</source>
        <translation>观看、评论和分享彼此的视频</translation>
    </message>
    <message>
        <location filename="../hub/window/TeamPage.cpp" line="87"/>
        <source>Sign in under Shared links to see your team.</source>
        <translation>在“分享的链接”中登录以查看你的团队。</translation>
    </message>
    <message>
        <location filename="../hub/window/TeamPage.cpp" line="89"/>
        <source>You&apos;re not in a workspace yet. Create one or join with an invite in Settings › Account.</source>
        <translation>你还没有加入工作区。请在设置 › 账户中创建一个，或使用邀请加入。</translation>
    </message>
    <message>
        <location filename="../hub/window/TeamPage.cpp" line="93"/>
        <source>Workspaces</source>
        <translation>工作区</translation>
    </message>
    <message>
        <location filename="../hub/window/TeamPage.cpp" line="108"/>
        <source>Loading videos</source>
        <translation>正在加载视频</translation>
    </message>
    <message numerus="yes">
        <location filename="../hub/window/TeamPage.cpp" line="117"/>
        <source>%n views</source>
        <translation>
            <numerusform>%n 次观看</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../hub/window/TeamPage.cpp" line="121"/>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <location filename="../hub/window/TeamPage.cpp" line="130"/>
        <source>No videos in this workspace yet.</source>
        <translation>此工作区还没有视频。</translation>
    </message>
</context>
<context>
    <name>vistrel::Teleprompter</name>
    <message>
        <source>“%1” can&apos;t be read as a script: it isn&apos;t UTF-8 text.</source>
        <translation>无法将“%1”作为脚本读取：它不是 UTF-8 文本。</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="51"/>
        <source>Follow my voice</source>
        <translation>跟随我的声音</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="52"/>
        <source>Step through paragraphs</source>
        <translation>逐段推进</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="53"/>
        <source>Auto-scroll</source>
        <translation>自动滚动</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="398"/>
        <source>Speech recognition on this computer doesn&apos;t know %1, the language of this script, so the Notes can&apos;t follow your voice. Step with ↓ or Space, or use auto-scroll.</source>
        <translation>此电脑上的语音识别不支持此脚本的语言（%1），因此备注无法跟随你的声音。请用 ↓ 或 Space 逐段推进，或使用自动滚动。</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="401"/>
        <source>Speech recognition isn&apos;t installed on this computer, so the Notes can&apos;t follow your voice. Step with ↓ or Space, or use auto-scroll.</source>
        <translation>此电脑未安装语音识别，因此备注无法跟随你的声音。请用 ↓ 或 Space 逐段推进，或使用自动滚动。</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="407"/>
        <source>This take has no microphone, so the Notes can&apos;t hear you. Step with ↓ or Space, or use auto-scroll.</source>
        <translation>本次录制没有麦克风，因此备注听不到你。请用 ↓ 或 Space 逐段推进，或使用自动滚动。</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="413"/>
        <source>Vistrel isn&apos;t allowed to use the microphone, so rehearsal can&apos;t follow your voice.</source>
        <translation>Vistrel 无权使用麦克风，因此排练无法跟随你的声音。</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="565"/>
        <source>Choose a script to import</source>
        <translation>选择要导入的脚本</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="566"/>
        <source>Text or Markdown (*.txt *.md *.markdown *.text)</source>
        <translation>文本或 Markdown (*.txt *.md *.markdown *.text)</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="172"/>
        <source>%1 The script stays in the Notes and is saved with your next change.</source>
        <translation>%1 脚本会留在备注中，并在你下次更改时保存。</translation>
    </message>
</context>
<context>
    <name>vistrel::TextCapture</name>
    <message>
        <location filename="../shell/TextCapture.cpp" line="58"/>
        <source>Vistrel needs screen capture to capture text.</source>
        <translation>Vistrel 需要屏幕录制权限才能提取文字。</translation>
    </message>
    <message>
        <location filename="../shell/TextCapture.cpp" line="60"/>
        <source>Capturing text needs screen capture</source>
        <translation>提取文字需要屏幕录制权限</translation>
    </message>
    <message>
        <location filename="../shell/TextCapture.cpp" line="69"/>
        <source>The area couldn&apos;t be read: %1</source>
        <translation>无法读取该区域：%1</translation>
    </message>
    <message>
        <location filename="../shell/TextCapture.cpp" line="87"/>
        <source>No text found in that area</source>
        <translation>该区域中未找到文字</translation>
    </message>
    <message>
        <location filename="../shell/TextCapture.cpp" line="90"/>
        <source>Text copied to the clipboard</source>
        <translation>文字已复制到剪贴板</translation>
    </message>
</context>
<context>
    <name>vistrel::TimelineBlock</name>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="188"/>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="190"/>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="192"/>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="196"/>
        <source>Overlay</source>
        <translation>叠加层</translation>
    </message>
</context>
<context>
    <name>vistrel::TimelineControls</name>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="41"/>
        <source>Timeline controls</source>
        <translation>时间轴控件</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="48"/>
        <source>Split</source>
        <translation>拆分</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="50"/>
        <source>Split the clip at the playhead (B). Click a clip to select it, then Delete it or change its speed in Cut.</source>
        <translation>在播放头处拆分片段 (B)。点击片段即可选中，然后将其删除或在“剪辑”中更改速度。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="55"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="60"/>
        <source>Trim</source>
        <translation>修剪</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="61"/>
        <source>Trim the start or end, or restore everything you cut</source>
        <translation>修剪开头或结尾，或恢复所有剪掉的内容</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="67"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="67"/>
        <source>Add a zoom, overlay, blur, layout change or scene at the playhead</source>
        <translation>在播放头处添加缩放、叠加层、模糊、布局变化或场景</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="103"/>
        <source>To start</source>
        <translation>到开头</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="103"/>
        <source>Go to start</source>
        <translation>转到开头</translation>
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
        <translation>播放 / 暂停 (Space)</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="111"/>
        <source>To end</source>
        <translation>到结尾</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="111"/>
        <source>Go to end</source>
        <translation>转到结尾</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="124"/>
        <source>Playback speed of the preview (the video itself doesn&apos;t change)</source>
        <translation>预览的播放速度（不会改变视频本身）</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="133"/>
        <source>Fit</source>
        <translation>适应</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="135"/>
        <source>Fit the whole video in the timeline</source>
        <translation>在时间轴中显示整个视频</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="141"/>
        <location filename="../studio/timeline/TimelineControls.cpp" line="142"/>
        <source>Timeline zoom</source>
        <translation>时间轴缩放</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="149"/>
        <source>Keyboard shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="149"/>
        <source>Keyboard shortcuts (Ctrl+/)</source>
        <translation>键盘快捷键 (Ctrl+/)</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="185"/>
        <source>Trim start to playhead</source>
        <translation>将开头修剪到播放头</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="189"/>
        <source>Trim end to playhead</source>
        <translation>将结尾修剪到播放头</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="192"/>
        <source>Reset trim</source>
        <translation>重置修剪</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="194"/>
        <source>Restore all cuts</source>
        <translation>恢复所有剪掉的部分</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="201"/>
        <source>Zoom here (Z)</source>
        <translation>在此缩放 (Z)</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="202"/>
        <source>Regenerate auto-zooms</source>
        <translation>重新生成自动缩放</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="204"/>
        <source>Text label</source>
        <translation>文字标签</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="205"/>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="206"/>
        <source>Box</source>
        <translation>方框</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="207"/>
        <source>Spotlight</source>
        <translation>聚光灯</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="208"/>
        <source>Prop…</source>
        <translation>道具…</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="210"/>
        <source>Blur / redact area</source>
        <translation>模糊 / 遮盖区域</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="214"/>
        <source>Layout: %1</source>
        <translation>布局：%1</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="217"/>
        <source>Scene here</source>
        <translation>在此添加场景</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="234"/>
        <source>Delete the selected range or item (Delete)</source>
        <translation>删除所选范围或项目 (Delete)</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="235"/>
        <source>Nothing selected: click a clip or drag across the Video lane to select a range, or click a block, then Delete (Delete)</source>
        <translation>未选择任何内容：点击片段或在视频轨道上拖动选择范围，或点击一个块，然后删除 (Delete)</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineControls.cpp" line="248"/>
        <source>%n proposed cuts</source>
        <translation>
            <numerusform>%n 处建议剪掉</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineControls.cpp" line="250"/>
        <source>%n proposed zooms</source>
        <translation>
            <numerusform>%n 个建议缩放</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="251"/>
        <source>Nothing has changed yet. Apply or cancel in the Nilo panel.</source>
        <translation>尚未做任何更改。请在 Nilo 面板中应用或取消。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="254"/>
        <source>Apply</source>
        <translation>应用</translation>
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
            <numerusform>%n 处停顿</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="262"/>
        <source> in red</source>
        <translation> 以红色显示</translation>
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
        <translation>已选择 </translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="274"/>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="277"/>
        <source>Drag across the timeline to select a range</source>
        <translation>在时间轴上拖动以选择范围</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="284"/>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="286"/>
        <source>Playback speed</source>
        <translation>播放速度</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="299"/>
        <source>Nilo preview</source>
        <translation>Nilo 预览</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineControls.cpp" line="303"/>
        <source>%n cuts in red</source>
        <translation>
            <numerusform>红色标出 %n 处剪辑</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineControls.cpp" line="307"/>
        <source>%n zooms in gold</source>
        <translation>
            <numerusform>金色为 %n 个缩放</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineControls.cpp" line="308"/>
        <source>%n zooms removed</source>
        <translation>
            <numerusform>已移除 %n 个缩放</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineControls.cpp" line="309"/>
        <source>%n zooms shortened</source>
        <translation>
            <numerusform>已缩短 %n 个缩放</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineControls.cpp" line="311"/>
        <source>%n zoom angles in gold</source>
        <translation>
            <numerusform>金色为 %n 个缩放角度</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="321"/>
        <source>Playhead</source>
        <translation>播放头</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="322"/>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="328"/>
        <source>Playhead / length</source>
        <translation>播放头 / 时长</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineControls.cpp" line="329"/>
        <source>%n cuts</source>
        <translation>
            <numerusform>%n 处剪辑</numerusform>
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
        <translation>拖动以调整时间轴高度 · 双击以适应其轨道</translation>
    </message>
</context>
<context>
    <name>vistrel::TimelineProposalMarks</name>
    <message>
        <location filename="../studio/timeline/ProposalMarks.cpp" line="41"/>
        <source>Zoom Nilo would remove, </source>
        <translation>Nilo 将移除的缩放， </translation>
    </message>
    <message>
        <location filename="../studio/timeline/ProposalMarks.cpp" line="51"/>
        <location filename="../studio/timeline/ProposalMarks.cpp" line="70"/>
        <source>Proposed · </source>
        <translation>建议 · </translation>
    </message>
    <message>
        <location filename="../studio/timeline/ProposalMarks.cpp" line="53"/>
        <source>Proposed zoom, </source>
        <translation>建议的缩放， </translation>
    </message>
    <message>
        <location filename="../studio/timeline/ProposalMarks.cpp" line="63"/>
        <source>Nilo would change this zoom&apos;s angle</source>
        <translation>Nilo 将更改此缩放的角度</translation>
    </message>
    <message>
        <location filename="../studio/timeline/ProposalMarks.cpp" line="70"/>
        <source>: Nilo would add this zoom</source>
        <translation>：Nilo 将添加此缩放</translation>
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
        <translation>箭头</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineTexts.cpp" line="29"/>
        <source>Box</source>
        <translation>方框</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineTexts.cpp" line="31"/>
        <source>Spotlight</source>
        <translation>聚光灯</translation>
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
            <numerusform>每秒 %n 点</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::TitleWriter</name>
    <message>
        <location filename="../studio/tools/TitleWriter.cpp" line="18"/>
        <source>Write title and chapters</source>
        <translation>撰写标题和章节</translation>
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
        <translation>内置启发式规则</translation>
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
        <translation>或点击视频</translation>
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
        <translation>只读</translation>
    </message>
    <message>
        <location filename="../studio/topbar/TopBarTexts.cpp" line="67"/>
        <source>Not saved</source>
        <translation>未保存</translation>
    </message>
    <message>
        <location filename="../studio/topbar/TopBarTexts.cpp" line="69"/>
        <source>Saving…</source>
        <translation>正在保存…</translation>
    </message>
    <message>
        <location filename="../studio/topbar/TopBarTexts.cpp" line="71"/>
        <source>Saved</source>
        <translation>已保存</translation>
    </message>
    <message>
        <location filename="../studio/topbar/TopBarTexts.cpp" line="78"/>
        <source>Recovered after a crash</source>
        <translation>崩溃后已恢复</translation>
    </message>
</context>
<context>
    <name>vistrel::Transcriber</name>
    <message>
        <location filename="../../Render/platform/Transcriber.cpp" line="41"/>
        <source>On-device transcription doesn&apos;t support %1 on this computer, so %2 was used.</source>
        <translation>此电脑上的本地转写不支持%1，因此使用了%2。</translation>
    </message>
</context>
<context>
    <name>vistrel::TrashPage</name>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="26"/>
        <source>Trash</source>
        <translation>回收站</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="26"/>
        <source>Projects you moved to the Trash. Put one back to see it in Projects again.</source>
        <translation>你移到回收站的项目。还原后即可在“项目”中再次看到。</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="29"/>
        <source>The Trash holds no projects.</source>
        <translation>回收站中没有项目。</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="57"/>
        <source>Vistrel moves deleted projects to the desktop&apos;s Trash. Put one back below, or open the Trash in the file manager and restore it there. It comes back to your projects folder and appears in Projects again.</source>
        <translation>Vistrel 会将删除的项目移到桌面的回收站。你可以在下方还原，或在文件管理器中打开回收站进行恢复。项目会回到你的项目文件夹，并重新出现在“项目”中。</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="63"/>
        <source>Open the Trash</source>
        <translation>打开回收站</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="71"/>
        <source>Show Projects Folder in File Manager</source>
        <translation>在文件管理器中显示项目文件夹</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="90"/>
        <source>Projects folder: %1 · %2</source>
        <translation>项目文件夹：%1 · %2</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="121"/>
        <source>some time ago</source>
        <translation>一段时间前</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="122"/>
        <source>%1 · from %2 · trashed %3</source>
        <translation>%1 · 来自 %2 · 删除于 %3</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="127"/>
        <source>Put Back</source>
        <translation>还原</translation>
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
        <translation>打开 HUD</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="63"/>
        <source>Open the recorder HUD (%1)</source>
        <translation>打开录制 HUD (%1)</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="70"/>
        <source>Hub</source>
        <translation>主页</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="71"/>
        <location filename="../shell/TrayPanel.cpp" line="72"/>
        <source>Open Vistrel Hub</source>
        <translation>打开 Vistrel 主页</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="81"/>
        <location filename="../shell/TrayPanel.cpp" line="172"/>
        <location filename="../shell/TrayPanel.cpp" line="176"/>
        <source>Start Recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="85"/>
        <source>Stop script</source>
        <translation>停止脚本</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="86"/>
        <source>Stop the script and discard its take</source>
        <translation>停止脚本并放弃其录制</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="96"/>
        <source>Take a shot</source>
        <translation>截图</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="101"/>
        <source>Take a shot: %1</source>
        <translation>截图：%1</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="128"/>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="135"/>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="161"/>
        <source>Starting in %1</source>
        <translation>%1 后开始</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="162"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="166"/>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="166"/>
        <source>Recording</source>
        <translation>正在录制</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="167"/>
        <source>Stop Recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="171"/>
        <source>Working…</source>
        <translation>正在处理…</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="175"/>
        <source>Ready to record</source>
        <translation>准备录制</translation>
    </message>
</context>
<context>
    <name>vistrel::TrimCard</name>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="24"/>
        <location filename="../studio/tools/TrimCard.cpp" line="44"/>
        <source>Trim start and end</source>
        <translation>修剪开头和结尾</translation>
    </message>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="29"/>
        <source>Trim start here</source>
        <translation>从此处修剪开头</translation>
    </message>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="31"/>
        <source>Trim end here</source>
        <translation>从此处修剪结尾</translation>
    </message>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="36"/>
        <source>Reset trim</source>
        <translation>重置修剪</translation>
    </message>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="39"/>
        <source>Start and end</source>
        <translation>开头和结尾</translation>
    </message>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="60"/>
        <source>%1 at the start</source>
        <translation>开头 %1</translation>
    </message>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="61"/>
        <source>%1 at the end</source>
        <translation>结尾 %1</translation>
    </message>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="76"/>
        <source>Nilo suggests trimming %1.</source>
        <translation>Nilo 建议修剪 %1。</translation>
    </message>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="78"/>
        <source>Starts at %1 and ends at %2 of the recording.</source>
        <translation>从录像的 %1 开始，到 %2 结束。</translation>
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
        <translation>自动检查更新</translation>
    </message>
    <message>
        <location filename="../settings/UpdateSettings.cpp" line="51"/>
        <source>Download and install updates automatically</source>
        <translation>自动下载并安装更新</translation>
    </message>
    <message>
        <location filename="../settings/UpdateSettings.cpp" line="67"/>
        <source>Check Now</source>
        <translation>立即检查</translation>
    </message>
    <message>
        <location filename="../settings/UpdateSettings.cpp" line="70"/>
        <source>Check for updates now</source>
        <translation>立即检查更新</translation>
    </message>
    <message>
        <location filename="../settings/UpdateSettings.cpp" line="90"/>
        <source>Vistrel is installed and updated by your system&apos;s package manager.</source>
        <translation>Vistrel 由系统的软件包管理器安装和更新。</translation>
    </message>
    <message>
        <location filename="../settings/UpdateSettings.cpp" line="98"/>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <location filename="../settings/UpdateSettings.cpp" line="115"/>
        <source>Last checked %1</source>
        <translation>上次检查：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::Updater</name>
    <message>
        <location filename="../services/Updater.cpp" line="50"/>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
</context>
<context>
    <name>vistrel::UrlRequestHandler</name>
    <message>
        <location filename="../shell/UrlRequestHandler.cpp" line="107"/>
        <source>Nothing was recorded: the request names no window.</source>
        <translation>未录制任何内容：请求未指定窗口。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequestHandler.cpp" line="114"/>
        <source>Nothing was recorded: no open window matches “%1”.</source>
        <translation>未录制任何内容：没有与“%1”匹配的打开窗口。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequestHandler.cpp" line="164"/>
        <source>That link doesn&apos;t point to a Vistrel project.</source>
        <translation>该链接指向的不是 Vistrel 项目。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequestHandler.cpp" line="174"/>
        <source>A link tried to run a recording script that couldn&apos;t be read.</source>
        <translation>某个链接尝试运行无法读取的录制脚本。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequestHandler.cpp" line="194"/>
        <source>Imported the preset “%1”. Find it in the record panel and Settings › Presets.</source>
        <translation>已导入预设“%1”。可在录制面板和设置 › 预设中找到。</translation>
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
        <translation>选项</translation>
    </message>
</context>
<context>
    <name>vistrel::VSearchClearButton</name>
    <message>
        <location filename="../design/controls/VSearchField.cpp" line="20"/>
        <source>Clear search</source>
        <translation>清除搜索</translation>
    </message>
</context>
<context>
    <name>vistrel::VTag</name>
    <message>
        <location filename="../design/controls/VTag.cpp" line="31"/>
        <source>Suggested tag %1</source>
        <translation>建议标签 %1</translation>
    </message>
</context>
<context>
    <name>vistrel::VersionTabs</name>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="23"/>
        <source>Source (the recording&apos;s shape)</source>
        <translation>源（录像的原始比例）</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="32"/>
        <source>Versions</source>
        <translation>版本</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="39"/>
        <source>Add a version</source>
        <translation>添加版本</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="43"/>
        <source>Add a version: 9:16, 1:1, 4:5, 4:3 or the recording&apos;s own shape. The edit is shared; each version keeps its own framing.</source>
        <translation>添加版本：9:16、1:1、4:5、4:3 或录像的原始比例。编辑内容共享；每个版本保留各自的取景。</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="104"/>
        <source>%1 version</source>
        <translation>%1 版本</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="108"/>
        <source>The %1 version. Right-click to rename, duplicate or delete it.</source>
        <translation>%1 版本。右键点击可重命名、复制或删除。</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="109"/>
        <source>Show the %1 version</source>
        <translation>显示 %1 版本</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="135"/>
        <source>Rename…</source>
        <translation>重命名…</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="137"/>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="139"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="156"/>
        <source>Switch version</source>
        <translation>切换版本</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="169"/>
        <location filename="../studio/topbar/VersionTabs.cpp" line="172"/>
        <location filename="../studio/topbar/VersionTabs.cpp" line="194"/>
        <source>Rename version</source>
        <translation>重命名版本</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="174"/>
        <source>Leave it empty to name it after its format.</source>
        <translation>留空则以其格式命名。</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="176"/>
        <location filename="../studio/topbar/VersionTabs.cpp" line="177"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="181"/>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="183"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="206"/>
        <source>Duplicate version</source>
        <translation>复制版本</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="213"/>
        <source>Delete version</source>
        <translation>删除版本</translation>
    </message>
</context>
<context>
    <name>vistrel::VistrelCloud</name>
    <message>
        <location filename="../cloud/VistrelCloud.cpp" line="181"/>
        <source>this computer</source>
        <translation>此电脑</translation>
    </message>
    <message>
        <location filename="../cloud/VistrelCloud.cpp" line="182"/>
        <source>Vistrel on %1</source>
        <translation>%1 上的 Vistrel</translation>
    </message>
    <message>
        <location filename="../cloud/VistrelCloud.cpp" line="215"/>
        <source>There&apos;s no keyring on this computer to keep your sign-in, so you stay signed out. Start your desktop&apos;s keyring (such as GNOME Keyring) and try again.</source>
        <translation>此电脑上没有可保存登录信息的密钥环，因此你将保持未登录状态。请启动桌面的密钥环（例如 GNOME Keyring）后重试。</translation>
    </message>
</context>
<context>
    <name>vistrel::VoiceCommands</name>
    <message>
        <location filename="../recording/hud/VoiceCommands.cpp" line="48"/>
        <source>Voice commands in %1 aren&apos;t available on this computer; they understand English only.</source>
        <translation>此电脑不支持%1语音命令；只能识别英语。</translation>
    </message>
    <message>
        <location filename="../recording/hud/VoiceCommands.cpp" line="51"/>
        <source>Voice commands need the English speech model (the “pocketsphinx-en-us” package).</source>
        <translation>语音命令需要英语语音模型（“pocketsphinx-en-us”软件包）。</translation>
    </message>
    <message>
        <location filename="../recording/hud/VoiceCommands.cpp" line="73"/>
        <location filename="../recording/hud/VoiceCommands.cpp" line="79"/>
        <source>No microphone is available for voice commands.</source>
        <translation>没有可用于语音命令的麦克风。</translation>
    </message>
    <message>
        <location filename="../recording/hud/VoiceCommands.cpp" line="84"/>
        <source>Couldn&apos;t listen: %1</source>
        <translation>无法聆听：%1</translation>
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
        <translation>修正口误或改写句子，然后由此电脑上的语音朗读脚本：每句都在你当初说出的时间点播放，句子变长时会稍微加速。在此电脑上运行。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="97"/>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="100"/>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="106"/>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="107"/>
        <source>Hear this voice</source>
        <translation>试听此语音</translation>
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
        <translation>提示：此电脑上的语音来自 espeak-ng，听起来较为机械；简短平实的句子效果最好。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="140"/>
        <source>Speaking the script…</source>
        <translation>正在朗读脚本…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="146"/>
        <source>Reset to transcript</source>
        <translation>重置为文字稿</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="150"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="153"/>
        <source>Generate voiceover</source>
        <translation>生成配音</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="236"/>
        <source>Line</source>
        <translation>句子</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="237"/>
        <source>Line at %1</source>
        <translation>%1 处的句子</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="243"/>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="244"/>
        <source>Jump to this line</source>
        <translation>跳转到此句</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="250"/>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="251"/>
        <source>Delete this line</source>
        <translation>删除此句</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="318"/>
        <source>Speech isn&apos;t installed on this computer.</source>
        <translation>此电脑未安装语音合成。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="368"/>
        <source>Voiceover ready — it now replaces your microphone. Switch back in the Audio tab.</source>
        <translation>配音已就绪，现在会替换你的麦克风音频。可在音频标签页中切换回来。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="371"/>
        <source>Couldn&apos;t create the voiceover: %1</source>
        <translation>无法生成配音：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::WallpaperPicker</name>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="36"/>
        <source>Wallpaper: %1</source>
        <translation>壁纸：%1</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="93"/>
        <source>Aurora</source>
        <translation>极光</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="94"/>
        <source>Gradient</source>
        <translation>渐变</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="95"/>
        <source>Mesh</source>
        <translation>网格渐变</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="96"/>
        <source>Solid</source>
        <translation>纯色</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="97"/>
        <source>Pastel</source>
        <translation>柔和色</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="98"/>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="99"/>
        <source>Paper &amp; texture</source>
        <translation>纸张与纹理</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="100"/>
        <source>Geometric</source>
        <translation>几何</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="101"/>
        <source>Sunset &amp; warm</source>
        <translation>日落与暖色</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="113"/>
        <source>Wallpaper</source>
        <translation>壁纸</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="118"/>
        <source>Search wallpapers</source>
        <translation>搜索壁纸</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="121"/>
        <location filename="../looks/WallpaperPicker.cpp" line="122"/>
        <source>Clear the search</source>
        <translation>清除搜索</translation>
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
        <translation>壁纸系列</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="130"/>
        <source>Show one family of wallpapers</source>
        <translation>只显示一个系列的壁纸</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="247"/>
        <source>No wallpapers match “%1”.</source>
        <translation>没有与“%1”匹配的壁纸。</translation>
    </message>
</context>
<context>
    <name>vistrel::WebCaptureModel</name>
    <message>
        <location filename="../webshot/WebCaptureModel.cpp" line="145"/>
        <source>Enter a web address.</source>
        <translation>请输入网址。</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureModel.cpp" line="146"/>
        <source>That isn&apos;t a web address.</source>
        <translation>这不是网址。</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureModel.cpp" line="148"/>
        <source>Only http and https pages can be captured (not %1:).</source>
        <translation>只能截取 http 和 https 页面（不支持 %1:）。</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureModel.cpp" line="164"/>
        <source>Only web pages (.html files) can be captured.</source>
        <translation>只能截取网页（.html 文件）。</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureModel.cpp" line="234"/>
        <source>The page redirected to %1, which is on your local network. Nothing was captured.</source>
        <translation>页面重定向到了位于你本地网络中的 %1。未截取任何内容。</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureModel.cpp" line="236"/>
        <source>The page couldn&apos;t be captured: %1</source>
        <translation>无法截取该页面：%1</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureModel.cpp" line="261"/>
        <source>The page is taller than 20,000 pixels, so the shot stops there.</source>
        <translation>页面高度超过 20,000 像素，因此截图到此为止。</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureModel.cpp" line="286"/>
        <source>The shot couldn&apos;t be saved.</source>
        <translation>无法保存截图。</translation>
    </message>
</context>
<context>
    <name>vistrel::WebCaptureSheet</name>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="35"/>
        <source>Loading…</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="36"/>
        <source>Waiting for the page to finish…</source>
        <translation>正在等待页面加载完成…</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="37"/>
        <source>Scrolling…</source>
        <translation>正在滚动…</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="38"/>
        <source>Snapshotting…</source>
        <translation>正在截取快照…</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="83"/>
        <location filename="../webshot/WebCaptureSheet.cpp" line="95"/>
        <location filename="../webshot/WebCaptureSheet.cpp" line="258"/>
        <source>Capture a web page</source>
        <translation>截取网页</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="99"/>
        <source>Vistrel opens the page in a private window you don&apos;t see and saves it as a shot. Nothing on your screen is captured. You can also drop an HTML file here.</source>
        <translation>Vistrel 会在你看不到的隐私窗口中打开页面，并将其保存为截图。不会截取你屏幕上的任何内容。你也可以将 HTML 文件拖到这里。</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="103"/>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="107"/>
        <source>Web address</source>
        <translation>网址</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="116"/>
        <location filename="../webshot/WebCaptureSheet.cpp" line="121"/>
        <source>Page</source>
        <translation>页面</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="117"/>
        <source>Full page</source>
        <translation>整页</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="117"/>
        <source>Viewport</source>
        <translation>可视区域</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="125"/>
        <location filename="../webshot/WebCaptureSheet.cpp" line="130"/>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="126"/>
        <source>Light</source>
        <translation>浅色</translation>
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
        <translation>宽度</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="137"/>
        <source>Mobile 390</source>
        <translation>手机 390</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="137"/>
        <source>Tablet 820</source>
        <translation>平板 820</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="138"/>
        <source>Desktop 1440</source>
        <translation>桌面 1440</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="138"/>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="155"/>
        <source>Width in pixels</source>
        <translation>宽度（像素）</translation>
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
        <translation>截取</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="197"/>
        <source>Render the page and save it as a shot</source>
        <translation>渲染页面并保存为截图</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="231"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="259"/>
        <source>This address is on your local network. Capture it anyway?</source>
        <translation>此地址位于你的本地网络中。仍要截取吗？</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="261"/>
        <source>Pages on this computer or your network, like localhost or a router, can show private information.</source>
        <translation>此电脑或你网络中的页面（如 localhost 或路由器）可能会显示隐私信息。</translation>
    </message>
</context>
<context>
    <name>vistrel::ZoomListCard</name>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="27"/>
        <source>Zooms are paused: they stay here, but none shows in the video.</source>
        <translation>缩放已暂停：它们仍保留在这里，但视频中不会显示。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="33"/>
        <location filename="../studio/tools/ZoomListCard.cpp" line="97"/>
        <source>Pause all</source>
        <translation>全部暂停</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="35"/>
        <location filename="../studio/tools/ZoomListCard.cpp" line="83"/>
        <source>Delete all</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="40"/>
        <source>Rebuild from clicks</source>
        <translation>根据点击重建</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="43"/>
        <source>Rebuilds the automatic zooms from your clicks and typing; zooms you added or changed are kept</source>
        <translation>根据你的点击和输入重建自动缩放；你添加或更改过的缩放会保留</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="45"/>
        <source>Add zoom here (Z)</source>
        <translation>在此添加缩放 (Z)</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="49"/>
        <source>On the Zoom lane, drag a zoom to move it or its edges to resize it. Double-click the lane to add one.</source>
        <translation>在缩放轨道上，拖动缩放可移动它，拖动边缘可调整长度。双击轨道即可添加。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/ZoomListCard.cpp" line="75"/>
        <source>Delete all %n zooms?</source>
        <translation>
            <numerusform>要删除全部 %n 个缩放吗？</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="76"/>
        <location filename="../studio/tools/ZoomListCard.cpp" line="81"/>
        <source>Automatic and manual zooms are removed. Rebuild from clicks brings the automatic ones back.</source>
        <translation>自动和手动缩放都会被移除。“根据点击重建”可恢复自动缩放。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/ZoomListCard.cpp" line="93"/>
        <source>%n zooms</source>
        <translation>
            <numerusform>%n 个缩放</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="94"/>
        <source>paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="97"/>
        <source>Resume all</source>
        <translation>全部恢复</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="109"/>
        <source>Zoom %1, %2</source>
        <translation>缩放 %1，%2</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="131"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>vistrel::ZoomPanel</name>
    <message>
        <location filename="../studio/tools/ZoomPanel.cpp" line="19"/>
        <source>Zoom</source>
        <translation>缩放</translation>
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
        <translation>焦点</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomSelectionBody.cpp" line="75"/>
        <source>Follow cursor</source>
        <translation>跟随光标</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomSelectionBody.cpp" line="75"/>
        <source>Fixed point</source>
        <translation>固定点</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomSelectionBody.cpp" line="78"/>
        <source>Focus X</source>
        <translation>焦点 X</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomSelectionBody.cpp" line="79"/>
        <source>Focus Y</source>
        <translation>焦点 Y</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomSelectionBody.cpp" line="111"/>
        <source>Edit zoom</source>
        <translation>编辑缩放</translation>
    </message>
</context>
<context>
    <name>vistrel::ZoomStyleCard</name>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="28"/>
        <source>Calm</source>
        <translation>平缓</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="29"/>
        <source>Snappy</source>
        <translation>灵敏</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="37"/>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="70"/>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="74"/>
        <source>Zoom style</source>
        <translation>缩放样式</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="44"/>
        <source>Calm glides after the cursor once it nears the edge; Snappy keeps it centred</source>
        <translation>“平缓”会在光标接近边缘时平滑跟随；“灵敏”会让光标始终居中</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="47"/>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="49"/>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="84"/>
        <source>Follow the cursor</source>
        <translation>跟随光标</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="55"/>
        <source>Zoom on typing</source>
        <translation>输入时缩放</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="56"/>
        <source>Zoom into the field you type in</source>
        <translation>放大你正在输入的字段</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="59"/>
        <source>Zoom blur</source>
        <translation>缩放模糊</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="61"/>
        <source>Blur the frame while it zooms and pans, like a real camera (also blurs fast cursor moves)</source>
        <translation>缩放和平移时模糊画面，如同真实摄像机（也会模糊快速的光标移动）</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="66"/>
        <source>Hold after a click</source>
        <translation>点击后停留</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="67"/>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="76"/>
        <source>Saved the zoom style. Auto zooms weren&apos;t rebuilt: this project&apos;s input log is missing or damaged.</source>
        <translation>已保存缩放样式。未重建自动缩放：此项目的输入日志缺失或已损坏。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="88"/>
        <source>Auto-zoom</source>
        <translation>自动缩放</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="91"/>
        <source>Zoom hold</source>
        <translation>缩放停留</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="94"/>
        <source>Change look</source>
        <translation>更改外观</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="100"/>
        <source>Roomy 1.5× holds longer, Balanced 1.8×, Tight 2.2× lets go sooner. Your own zooms are kept.</source>
        <translation>宽松 1.5× 停留更久，均衡 1.8×，紧凑 2.2× 更早松开。你自己的缩放会保留。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="101"/>
        <source>Custom depth: %1×. Pick a style to rebuild the auto zooms with it.</source>
        <translation>自定义深度：%1×。选择一种样式即可用它重建自动缩放。</translation>
    </message>
</context>
<context>
    <name>vistrel::cloud</name>
    <message>
        <location filename="../cloud/CloudTexts.cpp" line="32"/>
        <source>team only</source>
        <translation>仅限团队</translation>
    </message>
    <message>
        <location filename="../cloud/CloudTexts.cpp" line="33"/>
        <source>password</source>
        <translation>密码</translation>
    </message>
    <message>
        <location filename="../cloud/CloudTexts.cpp" line="35"/>
        <source>expires %1</source>
        <translation>%1 到期</translation>
    </message>
    <message>
        <location filename="../cloud/CloudTexts.cpp" line="36"/>
        <source>upload incomplete</source>
        <translation>上传未完成</translation>
    </message>
</context>
<context>
    <name>vistrel::cloud::CloudError</name>
    <message>
        <location filename="../cloud/CloudError.cpp" line="16"/>
        <source>Vistrel&apos;s sharing server isn&apos;t configured in this build.</source>
        <translation>此版本未配置 Vistrel 的分享服务器。</translation>
    </message>
    <message>
        <location filename="../cloud/CloudError.cpp" line="20"/>
        <source>Unexpected reply from the server. Update Vistrel and try again.</source>
        <translation>服务器返回了意外的响应。请更新 Vistrel 后重试。</translation>
    </message>
    <message>
        <location filename="../cloud/CloudError.cpp" line="24"/>
        <source>Vistrel&apos;s server took too long to answer. Try again in a moment.</source>
        <translation>Vistrel 的服务器响应超时。请稍后重试。</translation>
    </message>
    <message>
        <location filename="../cloud/CloudError.cpp" line="28"/>
        <source>Couldn&apos;t reach Vistrel. Check your internet connection and try again.</source>
        <translation>无法连接到 Vistrel。请检查网络连接后重试。</translation>
    </message>
</context>
<context>
    <name>FFmpegErrorText</name>
    <message>
        <source>End of file</source>
        <translation>文件提前结束</translation>
    </message>
    <message>
        <source>Internal error in the media library</source>
        <translation>媒体处理时发生内部错误</translation>
    </message>
    <message>
        <source>Invalid data found when processing input</source>
        <translation>无法作为视频或音频读取，或数据已损坏</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>不支持此格式</translation>
    </message>
    <message>
        <source>Stream not found</source>
        <translation>找不到视频或音频轨道</translation>
    </message>
</context>
<context>
    <name>FileFailureText</name>
    <message>
        <source>Cannot allocate memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Decoding “%1” failed: %2.</source>
        <translation>无法解码“%1”：%2。</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>已超出磁盘配额</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>已存在同名项目</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>名称过长</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>Finding a decoder for “%1” failed: %2.</source>
        <translation>找不到可读取“%1”的解码器：%2。</translation>
    </message>
    <message>
        <source>Finding a stream in “%1” failed: %2.</source>
        <translation>在“%1”中找不到视频或音频轨道：%2。</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>磁盘读写出错</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>已有同名文件夹</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>磁盘空间已满</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>文件或文件夹不存在</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>路径中有一项不是文件夹</translation>
    </message>
    <message>
        <source>Opening “%1” failed: %2.</source>
        <translation>无法打开“%1”：%2。</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>不允许此操作</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>没有权限</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>磁盘为只读</translation>
    </message>
    <message>
        <source>Reading “%1” failed: %2.</source>
        <translation>无法读取“%1”：%2。</translation>
    </message>
    <message>
        <source>Resampling “%1” failed: %2.</source>
        <translation>无法转换“%1”的音频：%2。</translation>
    </message>
    <message>
        <source>Saving “%1” failed: %2.</source>
        <translation>无法保存“%1”：%2。</translation>
    </message>
    <message>
        <source>Seeking in “%1” failed: %2.</source>
        <translation>无法在“%1”中跳转：%2。</translation>
    </message>
    <message>
        <source>The system couldn’t do it (error %1)</source>
        <translation>系统出错（错误 %1）</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <source>Writing “%1” failed: %2.</source>
        <translation>无法写入“%1”：%2。</translation>
    </message>
</context>
<context>
    <name>ExportError</name>
    <message>
        <source>“%1” is a folder. Choose a file name to export to.</source>
        <translation>“%1”是文件夹。请选择要导出的文件名。</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a regular file, so Vistrel won&apos;t replace it.</source>
        <translation>“%1”不是普通文件，Vistrel 不会替换它。</translation>
    </message>
    <message>
        <source>The folder “%1” doesn&apos;t exist.</source>
        <translation>文件夹“%1”不存在。</translation>
    </message>
    <message>
        <source>Already exporting to “%1”. Wait for that export to finish or choose another name.</source>
        <translation>已在导出到“%1”。请等待该导出完成，或选择其他名称。</translation>
    </message>
    <message>
        <source>GIFs are limited to %1 seconds and this edit is %2 seconds. Export MP4 instead, or trim the video.</source>
        <translation>GIF 最长 %1 秒，而此剪辑长 %2 秒。请改为导出 MP4，或修剪视频。</translation>
    </message>
    <message>
        <source>Nothing to export — the edit is empty.</source>
        <translation>没有可导出的内容：剪辑为空。</translation>
    </message>
</context>
<context>
    <name>FileSystemError</name>
    <message>
        <source>The file “%1” couldn’t be opened because it is too large.</source>
        <translation>文件“%1”过大，无法打开。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because it isn’t a regular file.</source>
        <translation>“%1”不是普通文件，无法打开。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>找不到文件“%1”，无法打开。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because you don’t have permission to view it.</source>
        <translation>你没有查看文件“%1”的权限，无法打开。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened.</source>
        <translation>无法打开文件“%1”。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved because the folder “%2” doesn’t exist.</source>
        <translation>文件夹“%2”不存在，无法保存文件“%1”。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved.</source>
        <translation>无法保存文件“%1”。</translation>
    </message>
    <message>
        <source>The folder “%1” couldn’t be opened because you don’t have permission to see its contents.</source>
        <translation>你没有查看文件夹“%1”内容的权限，无法打开。</translation>
    </message>
    <message>
        <source>The folder “%1” couldn’t be opened.</source>
        <translation>无法打开文件夹“%1”。</translation>
    </message>
    <message>
        <source>The folder “%1” doesn’t exist.</source>
        <translation>文件夹“%1”不存在。</translation>
    </message>
    <message>
        <source>You don’t have permission to save the file “%1” in the folder “%2”.</source>
        <translation>你没有在文件夹“%2”中保存文件“%1”的权限。</translation>
    </message>
    <message>
        <source>“%1” couldn’t be copied to “%2”.</source>
        <translation>无法将“%1”复制到“%2”。</translation>
    </message>
    <message>
        <source>“%1” couldn’t be created because an item with the same name already exists.</source>
        <translation>已存在同名项目，无法创建“%1”。</translation>
    </message>
    <message>
        <source>“%1” couldn’t be moved to “%2”.</source>
        <translation>无法将“%1”移动到“%2”。</translation>
    </message>
    <message>
        <source>“%1” isn’t a regular file, so Vistrel won’t replace it.</source>
        <translation>“%1”不是普通文件，Vistrel 不会替换它。</translation>
    </message>
</context>
<context>
    <name>RecordingScript</name>
    <message>
        <source>Each step needs exactly one action: open, wait, click, hover, type, key or scroll</source>
        <translation>每个步骤只能有一个操作（open、wait、click、hover、type、key 或 scroll）</translation>
    </message>
    <message>
        <source>Invalid script: %1</source>
        <translation>脚本无效：%1</translation>
    </message>
    <message>
        <source>Padding must be 0–60 s.</source>
        <translation>前后留白须为 0–60 秒。</translation>
    </message>
    <message>
        <source>Step %1: click positions are 0–1 fractions of the screen.</source>
        <translation>第 %1 步：点击位置须为屏幕的 0–1 比例。</translation>
    </message>
    <message>
        <source>Step %1: unknown key “%2”.</source>
        <translation>第 %1 步：未知按键“%2”。</translation>
    </message>
    <message>
        <source>Step %1: waits must be 0–60 s.</source>
        <translation>第 %1 步：等待时间须为 0–60 秒。</translation>
    </message>
    <message>
        <source>The script has no steps.</source>
        <translation>脚本没有任何步骤。</translation>
    </message>
</context>
<context>
    <name>StrictJsonReader</name>
    <message>
        <source>Missing value at %1 (null).</source>
        <translation>%1 处缺少值（null）。</translation>
    </message>
    <message>
        <source>Missing “%1”.</source>
        <translation>缺少“%1”。</translation>
    </message>
    <message>
        <source>The text isn’t valid JSON (at character %1).</source>
        <translation>不是有效的 JSON（第 %1 个字符处）。</translation>
    </message>
    <message>
        <source>Wrong value at %1</source>
        <translation>%1 处的值有误</translation>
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
        <translation>如何使用“%1”</translation>
    </message>
</context>
<context>
    <name>ClipFinder</name>
    <message>
        <source>dense narration</source>
        <translation>解说密集</translation>
    </message>
    <message>
        <source>lots of on-screen action</source>
        <translation>屏幕操作丰富</translation>
    </message>
    <message>
        <source>close-up zooms</source>
        <translation>特写缩放</translation>
    </message>
    <message>
        <source>strong opening line</source>
        <translation>开场白有力</translation>
    </message>
    <message>
        <source>steady walkthrough</source>
        <translation>平稳的操作演示</translation>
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
        <translation>感谢观看</translation>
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
        <translation>用法：vistrel &lt;命令&gt; [选项]

Vistrel 把软件操作演示的录像制作成视频、指南和截图。
此工具无需界面即可处理项目包。

命令：
  sample [--into DIR]                         创建内置的示例项目，并显示其路径。
  demo [--into DIR] [--quiet]                 把示例导出为 MP4、GIF、SRT 和 HTML 指南，
                                              放在同一个文件夹中（默认为 ./vistrel-demo）。
  export PACKAGE [--format mp4|mov|gif] [--codec h264|hevc] [--height N] [--fps N]
                 [--version NAME] [--out FILE] [--quiet]
                                              导出剪辑后的视频。按 Ctrl-C 取消，
                                              不会留下不完整的文件。
  guide PACKAGE [--format md|html|interactive|pdf] [--out PATH] [--quiet]
                                              录像的分步指南；格式默认取 --out 的扩展名，
                                              没有则为 html；没有扩展名的文件名
                                              会加上该格式的扩展名。
                                              Markdown 指南是一个文件夹。
  info PACKAGE                                以 JSON 显示项目摘要。
  captions PACKAGE --format srt|vtt [--out FILE]
                                              把项目的字幕存为文件。
                                              没有转写稿的项目
                                              会先在这台电脑上转写旁白，
                                              并保留转写稿。
  frame PACKAGE --time SECONDS --out FILE.png [--height N]
                                              剪辑后视频的一帧。
  ask PACKAGE &quot;REQUEST&quot; [--apply]             内置助手对英文、日文或中文请求的计划，
                                              以及它会改动的内容；
                                              --apply 保存编辑后的项目。
  shot --url URL|FILE [--out FILE.png] [--width mobile|tablet|desktop|N]
       [--dark] [--viewport] [--scale N] [--timeout SECONDS] [--allow-local]
                                              把网页（或 HTML 文件）截成一张长图，
                                              存为截图（显示其路径）
                                              或用 --out 写出。
                                              除非指定 --allow-local，
                                              网页无法访问这台电脑或局域网。
  shot --display N|NAME | --window NAME | --area X,Y,WxH [--into DIR] [--desktop-icons]
                                              把这台电脑的屏幕截图存为截图包
                                              （默认存入“截图”），并显示其路径。
                                              需要 DISPLAY；不会复制到剪贴板。
  help                                        显示此说明。

PACKAGE 是项目包文件夹，或项目文件夹中项目的名称或 ID。

选项：
  -h, --help   显示此说明。
  -q, --quiet  用于 demo、export 和 guide：不显示进度。
</translation>
    </message>
    <message>
        <source>Unknown command “%1”. Run “vistrel --help” for the list of commands.</source>
        <translation>未知命令“%1”。运行“vistrel --help”查看命令列表。</translation>
    </message>
    <message>
        <source>&quot;vistrel %1&quot; expects %2 argument(s); see &quot;vistrel --help&quot;.</source>
        <translation>“vistrel %1”需要 %2 个参数；请参阅“vistrel --help”。</translation>
    </message>
    <message>
        <source>No project &quot;%1&quot; was found.</source>
        <translation>找不到项目“%1”。</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>--format must be mp4, mov or gif.</source>
        <translation>--format 必须是 mp4、mov 或 gif。</translation>
    </message>
    <message>
        <source>--codec must be h264 or hevc.</source>
        <translation>--codec 必须是 h264 或 hevc。</translation>
    </message>
    <message>
        <source>--%1 must be a whole number between %2 and %3.</source>
        <translation>--%1 必须是 %2 到 %3 之间的整数。</translation>
    </message>
    <message>
        <source>--format must be srt or vtt.</source>
        <translation>--format 必须是 srt 或 vtt。</translation>
    </message>
    <message>
        <source>--format must be md, html, interactive or pdf.</source>
        <translation>--format 必须是 md、html、interactive 或 pdf。</translation>
    </message>
    <message>
        <source>--time must be a number of seconds.</source>
        <translation>--time 必须是秒数。</translation>
    </message>
    <message>
        <source>--height must be between 16 and 4320.</source>
        <translation>--height 必须在 16 到 4320 之间。</translation>
    </message>
    <message>
        <source>--out names the PNG file to write.</source>
        <translation>请用 --out 指定要写入的 PNG 文件。</translation>
    </message>
    <message>
        <source>The export was cancelled; nothing was written.</source>
        <translation>导出已取消，未写入任何内容。</translation>
    </message>
    <message>
        <source>The project has no version &quot;%1&quot;.</source>
        <translation>该项目没有版本“%1”。</translation>
    </message>
    <message>
        <source>Nothing was applied: the previous project could not be kept as %1. %2</source>
        <translation>未应用任何更改：无法将之前的项目保留为 %1。%2</translation>
    </message>
    <message>
        <source>Nothing was applied: the project could not be saved. %1</source>
        <translation>未应用任何更改：无法保存项目。%1</translation>
    </message>
    <message>
        <source>The project has no transcript yet, and speech recognition isn't installed on this computer: install the pocketsphinx-en-us package, or transcribe it in the Studio's Captions panel.</source>
        <translation>该项目还没有转录，而这台电脑上没有安装语音识别：请安装 pocketsphinx-en-us 软件包，或在工作室的字幕面板中转录。</translation>
    </message>
    <message>
        <source>The transcript could not be kept in the project: %1</source>
        <translation>无法将转录保存在项目中：%1</translation>
    </message>
    <message>
        <source>The project has no captions: no speech was found in its narration.</source>
        <translation>该项目没有字幕：旁白中没有找到语音。</translation>
    </message>
    <message>
        <source>A Markdown guide is a folder holding guide.md and its images: give --out the folder to write, such as --out &quot;%1&quot;.</source>
        <translation>Markdown 指南是包含 guide.md 及其图片的文件夹：请用 --out 指定要写入的文件夹，例如 --out &quot;%1&quot;。</translation>
    </message>
    <message>
        <source>--out names a .%1 file, but a guide in %2 is a %3 file: give --out that extension or leave out --format.</source>
        <translation>--out 指定的是 .%1 文件，但 %2 格式的指南是 %3 文件：请让 --out 使用该扩展名，或省略 --format。</translation>
    </message>
    <message>
        <source>The transcription was cancelled; nothing was written.</source>
        <translation>转录已取消，未写入任何内容。</translation>
    </message>
    <message>
        <source>The project has no transcript yet, and it could not be made: %1</source>
        <translation>该项目还没有转录，也无法生成：%1</translation>
    </message>
    <message>
        <source>The project has no clicks to make a guide from.</source>
        <translation>该项目没有可用于制作指南的点击。</translation>
    </message>
    <message>
        <source>The guide export was cancelled; nothing was written.</source>
        <translation>指南导出已取消，未写入任何内容。</translation>
    </message>
    <message>
        <source>The frame could not be drawn.</source>
        <translation>无法绘制该帧。</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Name one of --display, --window or --area.</source>
        <translation>请指定 --display、--window 或 --area 之一。</translation>
    </message>
    <message>
        <source>The screen can't be read: %1</source>
        <translation>无法读取屏幕：%1</translation>
    </message>
    <message>
        <source>No display is connected (is DISPLAY set?).</source>
        <translation>没有连接显示器（是否设置了 DISPLAY？）。</translation>
    </message>
    <message>
        <source>There is no display &quot;%1&quot;; this computer has %2.</source>
        <translation>没有显示器“%1”；这台电脑有 %2 台显示器。</translation>
    </message>
    <message>
        <source>--area takes X,Y,WxH in screen pixels, e.g. 0,0,800x600.</source>
        <translation>--area 接受以屏幕像素表示的 X,Y,WxH，例如 0,0,800x600。</translation>
    </message>
    <message>
        <source>--width must be mobile, tablet, desktop or 320 to 3840 pixels.</source>
        <translation>--width 必须是 mobile、tablet、desktop 或 320 到 3840 像素。</translation>
    </message>
    <message>
        <source>%1 is on this computer or your local network; add --allow-local to capture it.</source>
        <translation>%1 位于这台电脑或你的局域网上；要截取它，请加上 --allow-local。</translation>
    </message>
    <message>
        <source>Only http and https pages can be captured (not %1:).</source>
        <translation>只能截取 http 和 https 页面（不支持 %1:）。</translation>
    </message>
    <message>
        <source>That isn't a web address or a file: %1</source>
        <translation>这不是网址，也不是文件：%1</translation>
    </message>
    <message>
        <source>--url names the web page or HTML file to capture.</source>
        <translation>请用 --url 指定要截取的网页或 HTML 文件。</translation>
    </message>
    <message>
        <source>--timeout must be between 0 and 600 seconds.</source>
        <translation>--timeout 必须在 0 到 600 秒之间。</translation>
    </message>
    <message>
        <source>--scale must be between 1 and 3.</source>
        <translation>--scale 必须在 1 到 3 之间。</translation>
    </message>
    <message>
        <source>The page could not be encoded.</source>
        <translation>无法编码该页面。</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>快捷方式</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
</TS>
