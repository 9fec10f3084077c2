<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>AngleEditing</name>
    <message>
        <location filename="../editor/editing/AngleEditing.cpp" line="10"/>
        <source>This zoom</source>
        <translation>このズーム</translation>
    </message>
    <message>
        <location filename="../editor/editing/AngleEditing.cpp" line="12"/>
        <source>All zooms</source>
        <translation>すべてのズーム</translation>
    </message>
    <message>
        <location filename="../editor/editing/AngleEditing.cpp" line="14"/>
        <source>Whole video</source>
        <translation>動画全体</translation>
    </message>
    <message>
        <location filename="../editor/editing/AngleEditing.cpp" line="81"/>
        <source>Whole video angle</source>
        <translation>動画全体のアングル</translation>
    </message>
    <message>
        <location filename="../editor/editing/AngleEditing.cpp" line="81"/>
        <source>Zoom angles</source>
        <translation>ズームのアングル</translation>
    </message>
</context>
<context>
    <name>AngleMotions</name>
    <message>
        <location filename="../../VistrelCore/look/ZoomAngle.cpp" line="11"/>
        <source>Settle</source>
        <translation>落ち着く</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/ZoomAngle.cpp" line="13"/>
        <source>Hold</source>
        <translation>保持</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/ZoomAngle.cpp" line="15"/>
        <source>Float</source>
        <translation>漂う</translation>
    </message>
</context>
<context>
    <name>AnglePositions</name>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="38"/>
        <source>High left</source>
        <translation>左上から</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="40"/>
        <source>High</source>
        <translation>上から</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="42"/>
        <source>High right</source>
        <translation>右上から</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="44"/>
        <source>Left</source>
        <translation>左から</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="46"/>
        <source>Flat</source>
        <translation>正面</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="48"/>
        <source>Right</source>
        <translation>右から</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="50"/>
        <source>Low left</source>
        <translation>左下から</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="52"/>
        <source>Low</source>
        <translation>下から</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="54"/>
        <source>Low right</source>
        <translation>右下から</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="62"/>
        <source>Seen from above and to the left. The top leans back, the right edge comes forward.</source>
        <translation>左上から見下ろす角度。上端が奥へ傾き、右端が手前に出ます。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="64"/>
        <source>Seen from above. A hero angle for dashboards.</source>
        <translation>上から見下ろす角度。ダッシュボードを引き立てます。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="66"/>
        <source>Seen from above and to the right.</source>
        <translation>右上から見下ろす角度。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="68"/>
        <source>Seen from the left. Good when the action is on the right.</source>
        <translation>左から見る角度。操作が右側にあるときに向いています。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="70"/>
        <source>Straight on, no tilt. The classic zoom.</source>
        <translation>傾きのない正面。定番のズームです。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="72"/>
        <source>Seen from the right. Good when the action is on the left.</source>
        <translation>右から見る角度。操作が左側にあるときに向いています。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="74"/>
        <source>Seen from below and to the left. Dramatic, use sparingly.</source>
        <translation>左下から見上げる角度。迫力があるので控えめに。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="76"/>
        <source>Seen from below. Makes a screen feel big.</source>
        <translation>下から見上げる角度。画面が大きく見えます。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/AnglePosition.cpp" line="78"/>
        <source>Seen from below and to the right.</source>
        <translation>右下から見上げる角度。</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message>
        <location filename="../services/AppState.cpp" line="27"/>
        <source>An unknown error occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <location filename="../services/AppState.cpp" line="110"/>
        <source>Couldn&apos;t create the sample project: %1</source>
        <translation>サンプルプロジェクトを作成できませんでした：%1</translation>
    </message>
    <message>
        <location filename="../services/AppState.cpp" line="120"/>
        <source>Couldn&apos;t import “%1”: %2</source>
        <translation>「%1」を読み込めませんでした：%2</translation>
    </message>
</context>
<context>
    <name>BlockEditing</name>
    <message>
        <location filename="../editor/editing/BlockEditing.cpp" line="90"/>
        <source>Edit zoom</source>
        <translation>ズームを編集</translation>
    </message>
    <message>
        <location filename="../editor/editing/BlockEditing.cpp" line="92"/>
        <source>Edit layout</source>
        <translation>レイアウトを編集</translation>
    </message>
    <message>
        <location filename="../editor/editing/BlockEditing.cpp" line="94"/>
        <source>Edit blur</source>
        <translation>ぼかしを編集</translation>
    </message>
    <message>
        <location filename="../editor/editing/BlockEditing.cpp" line="100"/>
        <source>Edit annotation</source>
        <translation>注釈を編集</translation>
    </message>
    <message>
        <location filename="../editor/editing/BlockEditing.cpp" line="106"/>
        <source>Delete zoom</source>
        <translation>ズームを削除</translation>
    </message>
    <message>
        <location filename="../editor/editing/BlockEditing.cpp" line="108"/>
        <source>Delete layout</source>
        <translation>レイアウトを削除</translation>
    </message>
    <message>
        <location filename="../editor/editing/BlockEditing.cpp" line="110"/>
        <source>Delete blur</source>
        <translation>ぼかしを削除</translation>
    </message>
    <message>
        <location filename="../editor/editing/BlockEditing.cpp" line="116"/>
        <source>Delete overlay</source>
        <translation>オーバーレイを削除</translation>
    </message>
</context>
<context>
    <name>BlockLane</name>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="49"/>
        <source>+ Camera only</source>
        <translation>+ カメラのみ</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="52"/>
        <source>+ Side by side</source>
        <translation>+ 横並び</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="56"/>
        <source>Text, arrows, boxes, spotlight or blur, on top for a set time</source>
        <translation>テキスト、矢印、枠、スポットライト、ぼかしを一定時間上に重ねます</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="57"/>
        <source>+ Text</source>
        <translation>+ テキスト</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="58"/>
        <source>+ Arrow</source>
        <translation>+ 矢印</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="59"/>
        <source>+ Blur</source>
        <translation>+ ぼかし</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="61"/>
        <source>+ Prop</source>
        <translation>+ 小道具</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="69"/>
        <source>Zoom track, paused</source>
        <translation>ズームトラック、一時停止中</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="69"/>
        <source>Zoom track</source>
        <translation>ズームトラック</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="72"/>
        <source>Layout track, empty</source>
        <translation>レイアウトトラック、空</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="72"/>
        <source>Layout track</source>
        <translation>レイアウトトラック</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="75"/>
        <source>Overlays track, empty</source>
        <translation>オーバーレイトラック、空</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="75"/>
        <source>Overlays track</source>
        <translation>オーバーレイトラック</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="82"/>
        <location filename="../studio/timeline/BlockLane.cpp" line="86"/>
        <source>Add a zoom at the playhead</source>
        <translation>再生位置にズームを追加</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="91"/>
        <source>Switch between camera and screen over time</source>
        <translation>時間に沿ってカメラと画面を切り替えます</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="92"/>
        <source>Switch between camera and screen over time · record with a camera to use it</source>
        <translation>時間に沿ってカメラと画面を切り替えます · 使うにはカメラ付きで録画してください</translation>
    </message>
    <message>
        <location filename="../studio/timeline/BlockLane.cpp" line="106"/>
        <source>Zooms are paused: none shows in the video. Resume them in the Zoom tool.</source>
        <translation>ズームは一時停止中です：動画には表示されません。ズームツールで再開できます。</translation>
    </message>
</context>
<context>
    <name>BlurEditing</name>
    <message>
        <location filename="../editor/editing/BlurEditing.cpp" line="43"/>
        <source>Stop following</source>
        <translation>追従を停止</translation>
    </message>
    <message>
        <location filename="../editor/editing/BlurEditing.cpp" line="54"/>
        <source>Blur sensitive info</source>
        <translation>機密情報をぼかす</translation>
    </message>
    <message numerus="yes">
        <location filename="../editor/editing/BlurEditing.cpp" line="56"/>
        <source>%n items blurred</source>
        <translation>
            <numerusform>%n 個の項目をぼかしました</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../editor/editing/BlurEditing.cpp" line="57"/>
        <source>They&apos;re on the Overlays track — select one to adjust it.</source>
        <translation>オーバーレイトラックにあります。ひとつ選択して調整してください。</translation>
    </message>
</context>
<context>
    <name>BlurTrackingJob</name>
    <message>
        <location filename="../editor/jobs/BlurTrackingJob.cpp" line="23"/>
        <source>Following the blurred area…</source>
        <translation>ぼかした範囲を追従しています…</translation>
    </message>
    <message>
        <location filename="../editor/jobs/BlurTrackingJob.cpp" line="28"/>
        <source>Following faces…</source>
        <translation>顔を追従しています…</translation>
    </message>
    <message>
        <location filename="../editor/jobs/BlurTrackingJob.cpp" line="48"/>
        <location filename="../editor/jobs/BlurTrackingJob.cpp" line="76"/>
        <source>Track blur</source>
        <translation>ぼかしを追従</translation>
    </message>
    <message numerus="yes">
        <location filename="../editor/jobs/BlurTrackingJob.cpp" line="51"/>
        <source>The blur now follows the content (%n positions).</source>
        <translation>
            <numerusform>ぼかしが内容に追従するようになりました（%n 箇所）。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../editor/jobs/BlurTrackingJob.cpp" line="82"/>
        <source>The face blurs now follow the faces.</source>
        <translation>顔のぼかしが顔に追従するようになりました。</translation>
    </message>
</context>
<context>
    <name>BrowserAccessibility</name>
    <message>
        <location filename="../../VistrelCore/guides/BrowserAccessibility.cpp" line="65"/>
        <source>%1 didn’t say what was clicked on its pages, so those steps aren’t named. Quit %1, start it with --force-renderer-accessibility and record again.</source>
        <translation>%1 はページ上でクリックされたものを伝えなかったため、それらの手順には名前がありません。%1 を終了し、--force-renderer-accessibility を付けて起動してから、もう一度録画してください。</translation>
    </message>
</context>
<context>
    <name>CameraDragOverlay</name>
    <message>
        <location filename="../studio/stage/CameraDragOverlay.cpp" line="95"/>
        <location filename="../studio/stage/CameraDragOverlay.cpp" line="111"/>
        <source>Change look</source>
        <translation>ルックを変更</translation>
    </message>
    <message>
        <location filename="../studio/stage/CameraDragOverlay.cpp" line="131"/>
        <source>Drag to move</source>
        <translation>ドラッグして移動</translation>
    </message>
</context>
<context>
    <name>CaptionsLane</name>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="30"/>
        <source>Pill</source>
        <translation>カプセル型</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="32"/>
        <source>Outline</source>
        <translation>アウトライン</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="34"/>
        <source>word by word</source>
        <translation>単語ごと</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="36"/>
        <source>Box</source>
        <translation>枠</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="38"/>
        <source>Highlight</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="40"/>
        <source>Gradient bar</source>
        <translation>グラデーションバー</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="42"/>
        <source>Typewriter</source>
        <translation>タイプライター</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="46"/>
        <source>Minimal</source>
        <translation>ミニマル</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="51"/>
        <source>Original</source>
        <translation>オリジナル</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="61"/>
        <source>Captions track</source>
        <translation>字幕トラック</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="62"/>
        <source>Opens the Captions tool</source>
        <translation>字幕ツールを開きます</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="63"/>
        <source>Click to style the captions</source>
        <translation>クリックして字幕のスタイルを設定</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="65"/>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="135"/>
        <source>Captions come from a transcript of your narration</source>
        <translation>字幕はナレーションの文字起こしから作られます</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="67"/>
        <source>Transcribe</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CaptionsLane.cpp" line="75"/>
        <source>Captions off · click to turn them on</source>
        <translation>字幕オフ · クリックでオン</translation>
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
        <translation>カードトラック、空</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="55"/>
        <source>No cards: a title, chapter and end card make it look finished</source>
        <translation>カードなし：タイトル・章・エンドカードで仕上げましょう</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="57"/>
        <location filename="../studio/timeline/CardsLane.cpp" line="70"/>
        <location filename="../studio/timeline/CardsLane.cpp" line="72"/>
        <source>Add title and end cards</source>
        <translation>タイトルとエンドのカードを追加</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="60"/>
        <source>Brand it</source>
        <translation>ブランドを適用</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="60"/>
        <source>brand it</source>
        <translation>ブランドを適用</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="78"/>
        <source>End: </source>
        <translation>エンド：</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="84"/>
        <source>Title card</source>
        <translation>タイトルカード</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="86"/>
        <source>End card</source>
        <translation>エンドカード</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="90"/>
        <source>Chapter card (pauses the video)</source>
        <translation>チャプターカード（動画を一時停止）</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="90"/>
        <source>Chapter card</source>
        <translation>チャプターカード</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="96"/>
        <source>Remove title card</source>
        <translation>タイトルカードを削除</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="99"/>
        <source>Remove end card</source>
        <translation>エンドカードを削除</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="104"/>
        <source>Hide chapter card</source>
        <translation>チャプターカードを隠す</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/CardsLane.cpp" line="118"/>
        <source>Cards track, %n cards</source>
        <translation>
            <numerusform>カードトラック、%n 枚のカード</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="194"/>
        <source>Opens the Brand tool</source>
        <translation>ブランドツールを開きます</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="199"/>
        <location filename="../studio/timeline/CardsLane.cpp" line="209"/>
        <location filename="../studio/timeline/CardsLane.cpp" line="218"/>
        <source>Edit in Brand</source>
        <translation>ブランドで編集</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="199"/>
        <location filename="../studio/timeline/CardsLane.cpp" line="210"/>
        <location filename="../studio/timeline/CardsLane.cpp" line="219"/>
        <source>Turn this card off</source>
        <translation>このカードをオフにする</translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="229"/>
        <source> · adds </source>
        <translation> · 追加 </translation>
    </message>
    <message>
        <location filename="../studio/timeline/CardsLane.cpp" line="230"/>
        <source> · click to edit</source>
        <translation> · クリックして編集</translation>
    </message>
</context>
<context>
    <name>CloudTexts</name>
    <message numerus="yes">
        <location filename="../cloud/CloudTexts.cpp" line="30"/>
        <source>%n views</source>
        <translation>
            <numerusform>%n 回視聴</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLineLink</name>
    <message>
        <location filename="../services/CommandLineLink.cpp" line="28"/>
        <source>Not installed. You can run %1 directly.</source>
        <translation>インストールされていません。%1 を直接実行できます。</translation>
    </message>
    <message>
        <location filename="../services/CommandLineLink.cpp" line="61"/>
        <source>Installed: %1</source>
        <translation>インストール済み：%1</translation>
    </message>
</context>
<context>
    <name>CropOverlay</name>
    <message>
        <location filename="../studio/stage/CropOverlay.cpp" line="101"/>
        <location filename="../studio/stage/CropOverlay.cpp" line="113"/>
        <location filename="../studio/stage/CropOverlay.cpp" line="117"/>
        <source>Change look</source>
        <translation>ルックを変更</translation>
    </message>
    <message>
        <location filename="../studio/stage/CropOverlay.cpp" line="126"/>
        <source>Left %1, top %2, width %3, height %4</source>
        <translation>左 %1、上 %2、幅 %3、高さ %4</translation>
    </message>
</context>
<context>
    <name>CursorStyle</name>
    <message>
        <location filename="../../VistrelCore/look/CursorStyle.cpp" line="33"/>
        <source>Responsive</source>
        <translation>機敏</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/CursorStyle.cpp" line="35"/>
        <source>Balanced</source>
        <translation>バランス</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/CursorStyle.cpp" line="37"/>
        <source>Steady</source>
        <translation>安定</translation>
    </message>
</context>
<context>
    <name>EngineRuntime</name>
    <message>
        <location filename="../../Render/web/engine/EngineRuntime.cpp" line="21"/>
        <source>the web page engine needs a graphical application</source>
        <translation>Web ページエンジンにはグラフィカルなアプリケーションが必要です</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/EngineRuntime.cpp" line="26"/>
        <source>the local-network filter couldn&apos;t be set up</source>
        <translation>ローカルネットワークのフィルターを設定できませんでした</translation>
    </message>
</context>
<context>
    <name>ExportAllBatch</name>
    <message numerus="yes">
        <location filename="../exporting/ExportAllBatch.cpp" line="42"/>
        <source>Exported %n files.</source>
        <translation>
            <numerusform>%n 個のファイルを書き出しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../exporting/ExportAllBatch.cpp" line="43"/>
        <source>Exported %1 of %n files.</source>
        <translation>
            <numerusform>%n 個中 %1 個のファイルを書き出しました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportChoice</name>
    <message>
        <location filename="../exporting/ExportChoice.cpp" line="145"/>
        <source>All versions</source>
        <translation>すべてのバージョン</translation>
    </message>
    <message>
        <location filename="../exporting/ExportChoice.cpp" line="239"/>
        <source>The recording is %1, so this resolution is upscaled and won&apos;t add detail.</source>
        <translation>録画は %1 のため、この解像度は拡大になり、精細さは増しません。</translation>
    </message>
    <message>
        <location filename="../exporting/ExportChoice.cpp" line="253"/>
        <source>One file per version, each in its own format: %1.</source>
        <translation>バージョンごとに 1 ファイル、それぞれの形式で：%1。</translation>
    </message>
    <message>
        <location filename="../exporting/ExportChoice.cpp" line="258"/>
        <source>Current version</source>
        <translation>現在のバージョン</translation>
    </message>
    <message>
        <location filename="../exporting/ExportChoice.cpp" line="259"/>
        <source>Output</source>
        <translation>出力</translation>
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
            <numerusform>既存の %n 個のファイルを置き換えますか？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportQueue</name>
    <message>
        <location filename="../exporting/ExportQueue.cpp" line="26"/>
        <source>The export failed for an unknown reason.</source>
        <translation>不明な理由で書き出しに失敗しました。</translation>
    </message>
</context>
<context>
    <name>ExportTexts</name>
    <message>
        <location filename="../exporting/ExportTexts.cpp" line="36"/>
        <source>~%1 s</source>
        <translation>約%1秒</translation>
    </message>
    <message>
        <location filename="../exporting/ExportTexts.cpp" line="37"/>
        <source>~%1 min</source>
        <translation>約 %1 分</translation>
    </message>
    <message>
        <location filename="../exporting/ExportTexts.cpp" line="53"/>
        <source>up to %1</source>
        <translation>最大 %1</translation>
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
            <numerusform>%n 個のバージョン</numerusform>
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
        <translation>動画での見え方どおり：壁紙、ズーム、カメラ、字幕。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShot.cpp" line="66"/>
        <source>Just the recorded screen, at the recording&apos;s own resolution.</source>
        <translation>録画した画面のみ、録画そのものの解像度で。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShot.cpp" line="88"/>
        <source>Saving the frame at %1…</source>
        <translation>%1 のフレームを保存しています…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShot.cpp" line="99"/>
        <source>Couldn&apos;t draw the frame at %1.</source>
        <translation>%1 のフレームを描画できませんでした。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShot.cpp" line="101"/>
        <source>%1 at %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShot.cpp" line="110"/>
        <source>Saved the frame at %1 to Shots (%2 × %3).</source>
        <translation>%1 のフレームをショットに保存しました (%2 × %3)。</translation>
    </message>
</context>
<context>
    <name>FrameShotRoutes</name>
    <message>
        <location filename="../studio/sheets/FrameShotRoutes.cpp" line="69"/>
        <source>Move to the moment you want, then press S (or Save frame) to keep it as a shot.</source>
        <translation>目的の場面に移動し、S キー（または「フレームを保存」）を押すとショットとして保存されます。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotRoutes.cpp" line="73"/>
        <source>Record a video first: “From video” saves a frame of a recording as a shot.</source>
        <translation>先に動画を録画してください：「動画から」は録画のフレームをショットとして保存します。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotRoutes.cpp" line="91"/>
        <source>a project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotRoutes.cpp" line="92"/>
        <source>The recording this frame came from (“%1”) isn&apos;t in your library any more.</source>
        <translation>このフレームの元の録画（「%1」）は、もうライブラリにありません。</translation>
    </message>
</context>
<context>
    <name>FromVideoMenu</name>
    <message>
        <location filename="../shell/FromVideoMenu.cpp" line="7"/>
        <source>Save a frame from…</source>
        <translation>フレームを保存する録画…</translation>
    </message>
    <message>
        <location filename="../shell/FromVideoMenu.cpp" line="13"/>
        <source>Then move to the moment and press S</source>
        <translation>次に場面へ移動して S キーを押します</translation>
    </message>
</context>
<context>
    <name>GuideCopyExport</name>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="41"/>
        <source>Edit guide</source>
        <translation>ガイドを編集</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="48"/>
        <source>Guide copied as Markdown (without images — export a folder to include them).</source>
        <translation>ガイドを Markdown としてコピーしました（画像なし — 画像を含めるにはフォルダに書き出してください）。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="68"/>
        <source>Guide copied as rich HTML with images.</source>
        <translation>ガイドを画像付きのリッチ HTML としてコピーしました。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="101"/>
        <source>%1 demo</source>
        <translation>%1 デモ</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="107"/>
        <source>Guide — %1 (%2)</source>
        <translation>ガイド — %1 (%2)</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="128"/>
        <source>Vistrel creates a folder with guide.md and images.</source>
        <translation>Vistrel は guide.md と画像を含むフォルダを作成します。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="131"/>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="137"/>
        <source>HTML page (*.html *.htm)</source>
        <translation>HTML ページ (*.html *.htm)</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="134"/>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="138"/>
        <source>A click-through demo in one HTML file — embed it or send it to anyone.</source>
        <translation>1 つの HTML ファイルにまとめたクリック操作のデモ — 埋め込んだり、誰にでも送ったりできます。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideCopyExport.cpp" line="151"/>
        <source>Exporting the guide in the background.</source>
        <translation>ガイドをバックグラウンドで書き出しています。</translation>
    </message>
</context>
<context>
    <name>GuideJob</name>
    <message>
        <location filename="../editor/jobs/GuideJob.cpp" line="12"/>
        <source>Building the guide…</source>
        <translation>ガイドを作成しています…</translation>
    </message>
    <message>
        <location filename="../editor/jobs/GuideJob.cpp" line="32"/>
        <source>Build guide</source>
        <translation>ガイドを作成</translation>
    </message>
    <message numerus="yes">
        <location filename="../editor/jobs/GuideJob.cpp" line="41"/>
        <source>Polished the guide. %n steps kept their original wording.</source>
        <translation>
            <numerusform>ガイドを仕上げました。%n 個の手順は元の文言のままです。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../editor/jobs/GuideJob.cpp" line="43"/>
        <source>Built the guide; the steps kept their original wording.</source>
        <translation>ガイドを作成しました。手順は元の文言のままです。</translation>
    </message>
</context>
<context>
    <name>GuideSteps</name>
    <message>
        <location filename="../studio/sheets/GuideSteps.cpp" line="56"/>
        <source>Then</source>
        <extracomment>Joins two merged guide steps: &quot;…. Then click Save&quot;</extracomment>
        <translation>次に</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideSteps.cpp" line="87"/>
        <source>New step</source>
        <translation>新しい手順</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideSteps.cpp" line="103"/>
        <source>From a shot</source>
        <translation>ショットから</translation>
    </message>
</context>
<context>
    <name>HelpSite</name>
    <message>
        <location filename="../shell/HelpSite.cpp" line="23"/>
        <source>No web browser started for Vistrel Help. Open %1 in your browser.</source>
        <translation>Vistrel ヘルプ用の Web ブラウザーが起動しませんでした。ブラウザーで %1 を開いてください。</translation>
    </message>
</context>
<context>
    <name>HotKeys</name>
    <message>
        <location filename="../services/HotKeys.cpp" line="50"/>
        <source>Start / stop recording</source>
        <translation>録画の開始 / 停止</translation>
    </message>
    <message>
        <location filename="../services/HotKeys.cpp" line="51"/>
        <source>Pause / resume</source>
        <translation>一時停止 / 再開</translation>
    </message>
    <message>
        <location filename="../services/HotKeys.cpp" line="52"/>
        <source>Discard current take</source>
        <translation>現在のテイクを破棄</translation>
    </message>
    <message>
        <location filename="../services/HotKeys.cpp" line="53"/>
        <source>Show / hide the recorder HUD</source>
        <translation>レコーダー HUD の表示 / 非表示</translation>
    </message>
    <message>
        <location filename="../services/HotKeys.cpp" line="54"/>
        <source>Shot of a display</source>
        <translation>ディスプレイのショット</translation>
    </message>
    <message>
        <location filename="../services/HotKeys.cpp" line="55"/>
        <source>Shot of an area</source>
        <translation>範囲のショット</translation>
    </message>
    <message>
        <location filename="../services/HotKeys.cpp" line="56"/>
        <source>Shot of a window</source>
        <translation>ウィンドウのショット</translation>
    </message>
    <message>
        <location filename="../services/HotKeys.cpp" line="57"/>
        <source>Scrolling shot</source>
        <translation>スクロールショット</translation>
    </message>
    <message>
        <location filename="../services/HotKeys.cpp" line="58"/>
        <source>Capture text</source>
        <translation>テキストをキャプチャ</translation>
    </message>
</context>
<context>
    <name>HubReply</name>
    <message>
        <location filename="../hub/HubReply.cpp" line="18"/>
        <source>a %1 video</source>
        <translation>%1 動画</translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="23"/>
        <source>%1 with a %2 version</source>
        <translation>%1（%2 版付き）</translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="30"/>
        <source>I couldn&apos;t find a project type for that.</source>
        <translation>それに合うプロジェクトの種類が見つかりませんでした。</translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="32"/>
        <source>I&apos;d use </source>
        <translation>おすすめは </translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="33"/>
        <source>, the </source>
        <translation>、 </translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="34"/>
        <source> with your camera, the </source>
        <translation>（カメラあり）、 </translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="35"/>
        <source> without the camera, the </source>
        <translation>（カメラなし）、 </translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="37"/>
        <source> look and %1.</source>
        <translation> ルック、%1 です。</translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="40"/>
        <source>It&apos;s set up as 16:9; change it with Preset if you want 9:16.</source>
        <translation>16:9 で設定しています。9:16 にしたい場合はプリセットで変更してください。</translation>
    </message>
    <message>
        <location filename="../hub/HubReply.cpp" line="41"/>
        <source>I&apos;ll call it “%1”.</source>
        <translation>名前は「%1」にします。</translation>
    </message>
</context>
<context>
    <name>IssueReport</name>
    <message>
        <location filename="../shell/IssueReport.cpp" line="32"/>
        <source>No mail application opened the report. Write to %1 and say what happened.</source>
        <translation>メールアプリでレポートを開けませんでした。%1 宛てに、何が起きたかを書いて送ってください。</translation>
    </message>
</context>
<context>
    <name>ItemAdding</name>
    <message>
        <location filename="../editor/editing/ItemAdding.cpp" line="64"/>
        <source>Add zoom</source>
        <translation>ズームを追加</translation>
    </message>
    <message>
        <location filename="../editor/editing/ItemAdding.cpp" line="74"/>
        <source>Add blur</source>
        <translation>ぼかしを追加</translation>
    </message>
    <message>
        <location filename="../editor/editing/ItemAdding.cpp" line="84"/>
        <source>New label</source>
        <translation>新しいラベル</translation>
    </message>
    <message>
        <location filename="../editor/editing/ItemAdding.cpp" line="93"/>
        <source>Add %1</source>
        <translation>%1を追加</translation>
    </message>
    <message>
        <location filename="../editor/editing/ItemAdding.cpp" line="101"/>
        <source>Add layout</source>
        <translation>レイアウトを追加</translation>
    </message>
</context>
<context>
    <name>JoiningJob</name>
    <message>
        <location filename="../editor/jobs/JoiningJob.cpp" line="43"/>
        <source>Joining the recordings…</source>
        <translation>録画を結合しています…</translation>
    </message>
    <message>
        <location filename="../editor/jobs/JoiningJob.cpp" line="53"/>
        <source>This project&apos;s clicks and cursor (%1) couldn&apos;t be read, so nothing was added. Reopen the project and try again.</source>
        <translation>このプロジェクトのクリックとカーソル (%1) を読み込めなかったため、何も追加されませんでした。プロジェクトを開き直して、もう一度お試しください。</translation>
    </message>
    <message>
        <location filename="../editor/jobs/JoiningJob.cpp" line="74"/>
        <source>The project changed while the recordings were being joined, so nothing was added. Try again.</source>
        <translation>録画の結合中にプロジェクトが変更されたため、何も追加されませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <location filename="../editor/jobs/JoiningJob.cpp" line="79"/>
        <source>Add recording</source>
        <translation>録画を追加</translation>
    </message>
    <message>
        <location filename="../editor/jobs/JoiningJob.cpp" line="84"/>
        <source>Added “%1” before this recording. One Undo takes it out again.</source>
        <translation>この録画の前に「%1」を追加しました。元に戻すを 1 回押すと取り除けます。</translation>
    </message>
    <message>
        <location filename="../editor/jobs/JoiningJob.cpp" line="85"/>
        <source>Added “%1” after this recording. One Undo takes it out again.</source>
        <translation>この録画の後に「%1」を追加しました。元に戻すを 1 回押すと取り除けます。</translation>
    </message>
</context>
<context>
    <name>KeyOverlayStyle</name>
    <message>
        <location filename="../../VistrelCore/look/KeyOverlayStyle.cpp" line="12"/>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/KeyOverlayStyle.cpp" line="14"/>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/KeyOverlayStyle.cpp" line="16"/>
        <source>Brand</source>
        <translation>ブランド</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/KeyOverlayStyle.cpp" line="24"/>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/KeyOverlayStyle.cpp" line="26"/>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/KeyOverlayStyle.cpp" line="28"/>
        <source>Centre</source>
        <translation>中央</translation>
    </message>
</context>
<context>
    <name>Keychain</name>
    <message>
        <location filename="../platform/Keychain.cpp" line="8"/>
        <source>Couldn&apos;t save to the keyring (%1). Unlock your login keyring in Passwords and Keys and try again.</source>
        <translation>キーリングに保存できませんでした (%1)。「パスワードと鍵」でログインキーリングのロックを解除してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>LaneHeaders</name>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="35"/>
        <source>Scenes</source>
        <translation>シーン</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="36"/>
        <source>Your chapters, with the words spoken in each. Click one to jump there.</source>
        <translation>チャプターと、それぞれで話した言葉です。クリックするとそこへ移動します。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="37"/>
        <source>Cards</source>
        <translation>カード</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="38"/>
        <source>Title, chapter and end cards. Click one to edit it in Brand; right-click to turn it off.</source>
        <translation>タイトル、チャプター、エンドのカードです。クリックでブランドで編集、右クリックでオフにします。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="40"/>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="41"/>
        <source>Your recording and its narration. Drag across it to select a range, then Delete it or change its speed.</source>
        <translation>録画とそのナレーションです。ドラッグして範囲を選択し、削除するか速度を変更します。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="43"/>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="44"/>
        <source>Zooms into what you clicked. Drag a block to move it, drag its edges to resize, press Z to add one.</source>
        <translation>クリックした箇所にズームします。ブロックはドラッグで移動、端のドラッグでサイズ変更、Z キーで追加します。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="46"/>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="47"/>
        <source>Switches between screen, camera and side by side over time.</source>
        <translation>時間に沿って画面、カメラ、横並びを切り替えます。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="48"/>
        <source>Overlays</source>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="49"/>
        <source>Text, arrows, boxes, spotlights and blurs drawn on top of the video for a set time.</source>
        <translation>動画の上に一定時間描かれるテキスト、矢印、枠、スポットライト、ぼかしです。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="51"/>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="52"/>
        <source>Caption lines from your transcript. Click to style them.</source>
        <translation>文字起こしから作られた字幕の行です。クリックしてスタイルを設定します。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="83"/>
        <source>Remove silences &amp; fillers</source>
        <translation>無音とフィラーを削除</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="88"/>
        <source>Cut pauses and fillers: Nilo shows “um”, “uh” and long pauses in red first</source>
        <translation>間とフィラーをカット：Nilo がまず「えー」「あの」や長い間を赤で示します</translation>
    </message>
    <message>
        <location filename="../studio/timeline/LaneHeaders.cpp" line="89"/>
        <source>Cut the pauses: Nilo finds them in your narration and shows them in red first</source>
        <translation>間をカット：Nilo がナレーションから見つけて、まず赤で示します</translation>
    </message>
</context>
<context>
    <name>LanePainting</name>
    <message>
        <location filename="../studio/timeline/LanePainting.cpp" line="51"/>
        <source>Proposed cut, </source>
        <translation>カットの提案、 </translation>
    </message>
</context>
<context>
    <name>LibraryListing</name>
    <message>
        <location filename="../hub/LibraryListing.cpp" line="47"/>
        <source>This project folder can&apos;t be read: you don&apos;t have permission to open it.</source>
        <translation>このプロジェクトフォルダを読み込めません：開く権限がありません。</translation>
    </message>
    <message>
        <location filename="../hub/LibraryListing.cpp" line="49"/>
        <source>project.json is missing from this project folder.</source>
        <translation>このプロジェクトフォルダに project.json がありません。</translation>
    </message>
    <message>
        <location filename="../hub/LibraryListing.cpp" line="52"/>
        <source>project.json is damaged and can&apos;t be read.</source>
        <translation>project.json が破損していて読み込めません。</translation>
    </message>
</context>
<context>
    <name>MediaEditing</name>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="38"/>
        <source>The file “%1” can&apos;t be read.</source>
        <translation>ファイル「%1」を読み込めません。</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="58"/>
        <source>Remove music</source>
        <translation>音楽を削除</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="66"/>
        <source>Couldn&apos;t add the music: %1</source>
        <translation>音楽を追加できませんでした：%1</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="69"/>
        <source>Add music</source>
        <translation>音楽を追加</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="79"/>
        <source>Couldn&apos;t use that image: %1</source>
        <translation>その画像は使えませんでした：%1</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="82"/>
        <location filename="../editor/editing/MediaEditing.cpp" line="105"/>
        <source>Change look</source>
        <translation>ルックを変更</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="94"/>
        <source>“%1” isn&apos;t a picture that can be read here.</source>
        <translation>「%1」はここで読み込める画像ではありません。</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="102"/>
        <source>Couldn&apos;t use that logo: %1</source>
        <translation>そのロゴは使えませんでした：%1</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="132"/>
        <source>Applied the “%1” brand kit.</source>
        <translation>ブランドキット「%1」を適用しました。</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="156"/>
        <location filename="../editor/editing/MediaEditing.cpp" line="164"/>
        <source>Locate recording</source>
        <translation>録画の場所を指定</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="160"/>
        <source>Copying the recording…</source>
        <translation>録画をコピーしています…</translation>
    </message>
    <message>
        <location filename="../editor/editing/MediaEditing.cpp" line="167"/>
        <source>Couldn&apos;t use that file: %1</source>
        <translation>そのファイルは使えませんでした：%1</translation>
    </message>
</context>
<context>
    <name>MetaGenerator</name>
    <message>
        <location filename="../../VistrelCore/guides/MetaGenerator.cpp" line="103"/>
        <source>Introduction</source>
        <translation>はじめに</translation>
    </message>
</context>
<context>
    <name>ModelCaptionTranslator</name>
    <message>
        <location filename="../editor/writing/ModelCaptionTranslator.cpp" line="52"/>
        <source>Translating captions needs a language model server running on this computer: start one, then check its address in Settings › Assistant.</source>
        <translation>字幕を翻訳するには、このコンピューターで言語モデルサーバーが動いている必要があります。サーバーを起動してから、設定 › アシスタントでそのアドレスを確認してください。</translation>
    </message>
</context>
<context>
    <name>ModelProbe</name>
    <message>
        <location filename="../editor/writing/ModelProbe.cpp" line="29"/>
        <source>Language model</source>
        <translation>言語モデル</translation>
    </message>
    <message>
        <location filename="../editor/writing/ModelProbe.cpp" line="30"/>
        <source>on this computer</source>
        <translation>このコンピューター上</translation>
    </message>
    <message>
        <location filename="../editor/writing/ModelProbe.cpp" line="31"/>
        <source>on %1</source>
        <translation>%1 上</translation>
    </message>
</context>
<context>
    <name>MovieFileDialog</name>
    <message>
        <location filename="../studio/sheets/MovieFileDialog.cpp" line="15"/>
        <source>Movies (*.mov *.mp4 *.m4v *.mkv *.webm)</source>
        <translation>ムービー (*.mov *.mp4 *.m4v *.mkv *.webm)</translation>
    </message>
</context>
<context>
    <name>NetworkModule</name>
    <message>
        <location filename="../platform/NetworkModule.cpp" line="55"/>
        <source>the network library isn&apos;t installed</source>
        <translation>ネットワークライブラリがインストールされていません</translation>
    </message>
</context>
<context>
    <name>NiloAlwaysRule</name>
    <message>
        <location filename="../studio/assistant/NiloAlwaysRule.cpp" line="69"/>
        <source>%1 after recording</source>
        <translation>録画後に %1</translation>
    </message>
</context>
<context>
    <name>NiloCardPreviews</name>
    <message>
        <location filename="../studio/assistant/NiloCardPreviews.cpp" line="113"/>
        <source>New title card · adds %1 s before the video</source>
        <translation>新しいタイトルカード · 動画の前に %1 秒追加</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloCardPreviews.cpp" line="114"/>
        <source>New end card · adds %1 s after the video</source>
        <translation>新しいエンドカード · 動画の後に %1 秒追加</translation>
    </message>
</context>
<context>
    <name>NotesStore</name>
    <message>
        <location filename="../teleprompter/NotesStore.cpp" line="138"/>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
</context>
<context>
    <name>OrganizeNames</name>
    <message>
        <source>Shot %1</source>
        <translation>ショット %1</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/organize/OrganizeNames.cpp" line="13"/>
        <source>Recording %1</source>
        <translation>録画 %1</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/organize/OrganizeNames.cpp" line="15"/>
        <source>Shot %1 at %2</source>
        <extracomment>A screen shot&apos;s name: its date, then its time</extracomment>
        <translation>ショット %1 %2</translation>
    </message>
</context>
<context>
    <name>OverlayDrag</name>
    <message>
        <location filename="../studio/stage/OverlayDrag.cpp" line="46"/>
        <source>Detached from the click. It now stays where you put it.</source>
        <translation>クリックから切り離しました。置いた場所にとどまります。</translation>
    </message>
    <message>
        <location filename="../studio/stage/OverlayDrag.cpp" line="112"/>
        <source>Resize overlay</source>
        <translation>オーバーレイのサイズを変更</translation>
    </message>
    <message>
        <location filename="../studio/stage/OverlayDrag.cpp" line="151"/>
        <location filename="../studio/stage/OverlayDrag.cpp" line="236"/>
        <source>Move overlay</source>
        <translation>オーバーレイを移動</translation>
    </message>
    <message>
        <location filename="../studio/stage/OverlayDrag.cpp" line="195"/>
        <source>Move arrow</source>
        <translation>矢印を移動</translation>
    </message>
    <message>
        <location filename="../studio/stage/OverlayDrag.cpp" line="214"/>
        <source>Turn prop</source>
        <translation>小道具を回転</translation>
    </message>
</context>
<context>
    <name>OverlayEditing</name>
    <message>
        <location filename="../editor/editing/OverlayEditing.cpp" line="143"/>
        <source>Nudge overlay</source>
        <translation>オーバーレイを微調整</translation>
    </message>
</context>
<context>
    <name>PictureFileDialog</name>
    <message>
        <location filename="../studio/sheets/PictureFileDialog.cpp" line="22"/>
        <source>Pictures (%1)</source>
        <translation>画像 (%1)</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PictureFileDialog.cpp" line="24"/>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>PipeWireStream</name>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="57"/>
        <source>The screen stream from the desktop ended.</source>
        <translation>デスクトップからの画面ストリームが終了しました。</translation>
    </message>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="124"/>
        <source>PipeWire refused the screen stream: %1</source>
        <translation>PipeWire が画面ストリームを拒否しました：%1</translation>
    </message>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="130"/>
        <source>The screen stream failed: %1</source>
        <translation>画面ストリームが失敗しました：%1</translation>
    </message>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="130"/>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="142"/>
        <source>The desktop offered the screen in a picture format Vistrel can&apos;t read.</source>
        <translation>デスクトップが提供した画面の画像形式を Vistrel は読み取れません。</translation>
    </message>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="148"/>
        <source>The desktop offered the screen in a graphics memory layout Vistrel can&apos;t read.</source>
        <translation>デスクトップが提供した画面のグラフィックメモリのレイアウトを Vistrel は読み取れません。</translation>
    </message>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="277"/>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="281"/>
        <source>PipeWire could not be started for the screen stream.</source>
        <translation>画面ストリーム用の PipeWire を起動できませんでした。</translation>
    </message>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="293"/>
        <source>PipeWire, which carries the screen on this desktop, doesn&apos;t answer.</source>
        <translation>このデスクトップで画面を伝送する PipeWire が応答しません。</translation>
    </message>
    <message>
        <location filename="../platform/linux/pipewire/PipeWireStream.cpp" line="328"/>
        <source>The screen stream could not be connected: %1</source>
        <translation>画面ストリームに接続できませんでした：%1</translation>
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
        <translation>「%1」はこのユーザー専用のフォルダではありません。</translation>
    </message>
</context>
<context>
    <name>ProjectEdits</name>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="56"/>
        <source>Vary zoom angles</source>
        <translation>ズームのアングルを変える</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="56"/>
        <source>Same angle for every zoom</source>
        <translation>すべてのズームを同じアングルに</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="75"/>
        <source>Pause zooms</source>
        <translation>ズームを一時停止</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="75"/>
        <source>Resume zooms</source>
        <translation>ズームを再開</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="95"/>
        <source>Caption language</source>
        <translation>字幕の言語</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="103"/>
        <source>Translate captions</source>
        <translation>字幕を翻訳</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="114"/>
        <source>Add chapter</source>
        <translation>チャプターを追加</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="123"/>
        <source>New scene</source>
        <translation>新しいシーン</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="144"/>
        <source>Trim start</source>
        <translation>先頭をトリム</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="149"/>
        <source>Trim end</source>
        <translation>末尾をトリム</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="154"/>
        <source>Reset trim</source>
        <translation>トリムをリセット</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="177"/>
        <location filename="../editor/editing/ProjectEdits.cpp" line="200"/>
        <source>Edit transcript</source>
        <translation>文字起こしを編集</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="178"/>
        <source>Restore cut</source>
        <translation>カットを復元</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="195"/>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="208"/>
        <source>Delete range</source>
        <translation>範囲を削除</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="219"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="253"/>
        <source>Auto zooms weren&apos;t regenerated: this project&apos;s input log (%1) is missing or damaged, so your existing zooms were kept.</source>
        <translation>自動ズームは再生成されませんでした：このプロジェクトの入力ログ (%1) がないか破損しているため、既存のズームはそのままです。</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="258"/>
        <source>Regenerate zooms</source>
        <translation>ズームを再生成</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="264"/>
        <source>Transcribe first to find filler words.</source>
        <translation>フィラーを探すには、先に文字起こししてください。</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="269"/>
        <source>Remove fillers</source>
        <translation>フィラーを削除</translation>
    </message>
    <message numerus="yes">
        <location filename="../editor/editing/ProjectEdits.cpp" line="283"/>
        <source>%n filler words removed</source>
        <translation>
            <numerusform>%n 個のフィラーを削除しました</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="284"/>
        <source>No filler words found.</source>
        <translation>フィラーは見つかりませんでした。</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="290"/>
        <source>Apply preset “%1”</source>
        <translation>プリセット「%1」を適用</translation>
    </message>
    <message>
        <location filename="../editor/editing/ProjectEdits.cpp" line="307"/>
        <source>Join transition</source>
        <translation>トランジションでつなぐ</translation>
    </message>
</context>
<context>
    <name>PropEditing</name>
    <message>
        <location filename="../editor/editing/PropEditing.cpp" line="131"/>
        <source>click</source>
        <translation>クリック</translation>
    </message>
    <message>
        <location filename="../editor/editing/PropEditing.cpp" line="158"/>
        <source>Add %1</source>
        <translation>%1を追加</translation>
    </message>
    <message>
        <location filename="../editor/editing/PropEditing.cpp" line="168"/>
        <source>Detach from click</source>
        <translation>クリックから切り離す</translation>
    </message>
    <message>
        <location filename="../editor/editing/PropEditing.cpp" line="180"/>
        <source>Attach to click</source>
        <translation>クリックに結びつける</translation>
    </message>
    <message>
        <location filename="../editor/editing/PropEditing.cpp" line="199"/>
        <source>Duplicate prop</source>
        <translation>小道具を複製</translation>
    </message>
    <message>
        <location filename="../editor/editing/PropEditing.cpp" line="205"/>
        <source>Delete prop</source>
        <translation>小道具を削除</translation>
    </message>
    <message>
        <location filename="../editor/editing/PropEditing.cpp" line="220"/>
        <source>Number my clicks</source>
        <translation>クリックに番号を付ける</translation>
    </message>
    <message>
        <location filename="../editor/editing/PropEditing.cpp" line="226"/>
        <source>Ring every click</source>
        <translation>クリックごとにリングを表示</translation>
    </message>
</context>
<context>
    <name>PropNames</name>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="18"/>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="19"/>
        <source>Curved arrow</source>
        <translation>曲線の矢印</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="20"/>
        <source>Hand</source>
        <translation>手</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="21"/>
        <source>Pulse ring</source>
        <translation>パルスリング</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="22"/>
        <source>Click ripple</source>
        <translation>クリックの波紋</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="23"/>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="100"/>
        <source>Click here</source>
        <translation>ここをクリック</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="24"/>
        <source>Two-way arrow</source>
        <translation>両方向の矢印</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="25"/>
        <source>Finger tap</source>
        <translation>指でタップ</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="26"/>
        <source>Laser dot</source>
        <translation>レーザーポインター</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="27"/>
        <source>Cursor halo</source>
        <translation>カーソルの光彩</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="28"/>
        <source>New badge</source>
        <translation>NEW バッジ</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="29"/>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="102"/>
        <source>Look here</source>
        <translation>ここに注目</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="30"/>
        <source>Box</source>
        <translation>枠</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="31"/>
        <source>Circle</source>
        <translation>円形</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="32"/>
        <source>Marker</source>
        <translation>マーカー</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="33"/>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="34"/>
        <source>Spotlight</source>
        <translation>スポットライト</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="35"/>
        <source>Magnifier</source>
        <translation>ルーペ</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="36"/>
        <source>Focus corners</source>
        <translation>フォーカスコーナー</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="37"/>
        <source>Dashed box</source>
        <translation>破線の枠</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="38"/>
        <source>Glow outline</source>
        <translation>光る輪郭</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="39"/>
        <source>Cross out</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="40"/>
        <source>Squiggle</source>
        <translation>波線</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="41"/>
        <source>Soft highlight</source>
        <translation>ソフトハイライト</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="42"/>
        <source>Bracket</source>
        <translation>括弧</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="43"/>
        <source>Speech bubble</source>
        <translation>吹き出し</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="44"/>
        <source>Tooltip</source>
        <translation>ツールチップ</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="45"/>
        <source>Step badge</source>
        <translation>ステップバッジ</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="46"/>
        <source>Key caps</source>
        <translation>キーキャップ</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="47"/>
        <source>Name tag</source>
        <translation>名札</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="48"/>
        <source>Sticky note</source>
        <translation>付箋</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="49"/>
        <source>Info banner</source>
        <translation>お知らせバナー</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="50"/>
        <source>Warning banner</source>
        <translation>警告バナー</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="51"/>
        <source>Step tracker</source>
        <translation>ステップトラッカー</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="52"/>
        <source>Checklist</source>
        <translation>チェックリスト</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="53"/>
        <source>Quote card</source>
        <translation>引用カード</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="54"/>
        <source>Countdown</source>
        <translation>カウントダウン</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="55"/>
        <source>Check</source>
        <translation>チェックマーク</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="56"/>
        <source>Cross</source>
        <translation>バツ印</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="57"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="58"/>
        <source>Thumbs up</source>
        <translation>いいね</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="59"/>
        <source>Party</source>
        <translation>パーティー</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="60"/>
        <source>Idea</source>
        <translation>アイデア</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="61"/>
        <source>Confetti</source>
        <translation>紙吹雪</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="62"/>
        <source>Sparkle</source>
        <translation>キラキラ</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="63"/>
        <source>Heart</source>
        <translation>ハート</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="64"/>
        <source>Fire</source>
        <translation>炎</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="65"/>
        <source>Eyes</source>
        <translation>目</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="66"/>
        <source>Rocket</source>
        <translation>ロケット</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="67"/>
        <source>Star</source>
        <translation>星</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="68"/>
        <source>Clock</source>
        <translation>時計</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="69"/>
        <source>Thinking</source>
        <translation>考え中</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="70"/>
        <source>Wave</source>
        <translation>手を振る</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="71"/>
        <source>Lock</source>
        <translation>鍵</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="72"/>
        <source>Pop title</source>
        <translation>ポップタイトル</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="73"/>
        <source>Typewriter</source>
        <translation>タイプライター</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="74"/>
        <source>Chapter card</source>
        <translation>チャプターカード</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="75"/>
        <source>Kinetic word</source>
        <translation>キネティックワード</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="76"/>
        <source>Subtitle bar</source>
        <translation>字幕バー</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="77"/>
        <source>Highlight word</source>
        <translation>単語ハイライト</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="78"/>
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="79"/>
        <source>Pixelate</source>
        <translation>モザイク</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="80"/>
        <source>Redact bar</source>
        <translation>墨消しバー</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="81"/>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="82"/>
        <source>Rectangle</source>
        <translation>長方形</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="83"/>
        <source>Pill</source>
        <translation>カプセル型</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="84"/>
        <source>Dot</source>
        <translation>ドット</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="85"/>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="86"/>
        <source>Dotted connector</source>
        <translation>点線のコネクター</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="87"/>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="117"/>
        <source>Subscribe</source>
        <translation>チャンネル登録</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="88"/>
        <source>Follow</source>
        <translation>フォロー</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="89"/>
        <source>Like burst</source>
        <translation>いいねバースト</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="90"/>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="91"/>
        <source>Progress bar</source>
        <translation>プログレスバー</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="92"/>
        <source>Poll</source>
        <translation>投票</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="93"/>
        <source>QR code</source>
        <translation>QR コード</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="101"/>
        <source>NEW</source>
        <translation>NEW</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="103"/>
        <source>Name it first</source>
        <translation>まず名前を付ける</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="104"/>
        <source>Then press Create</source>
        <translation>次に「作成」を押す</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="105"/>
        <source>Maya · Product lead</source>
        <translation>Maya · プロダクトリード</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="106"/>
        <source>Tip: name it before you create</source>
        <translation>ヒント：作成する前に名前を付けましょう</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="107"/>
        <source>Names can be changed later</source>
        <translation>名前はあとで変更できます</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="108"/>
        <source>Don’t close this window</source>
        <translation>このウィンドウを閉じないでください</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="109"/>
        <source>Open Planner
Name the project
Press Create</source>
        <translation>Planner を開く
プロジェクトに名前を付ける
「作成」を押す</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="110"/>
        <source>This saved us a week of editing.
— Early tester</source>
        <translation>おかげで編集が 1 週間短縮できました。
— 初期テスター</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="111"/>
        <source>Ship it in *2 clicks*</source>
        <translation>*2 クリック* で公開</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="112"/>
        <source>Q4 product launch</source>
        <translation>第 4 四半期の製品発表</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="113"/>
        <source>Chapter 2
Create the project</source>
        <translation>第 2 章
プロジェクトを作成</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="114"/>
        <source>FAST</source>
        <translation>速い</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="115"/>
        <source>Then click *Create*, and you’re done.</source>
        <translation>あとは *作成* をクリックすれば完了です。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="116"/>
        <source>Just *two clicks*</source>
        <translation>*2 クリック* だけ</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="118"/>
        <source>@maya · Follow</source>
        <translation>@maya · フォロー</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="119"/>
        <source>Maya
Where is the export button?</source>
        <translation>Maya
書き出しボタンはどこ？</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="120"/>
        <source>Which plan?
Starter 35%
Team 65%</source>
        <translation>どのプラン？
スターター 35%
チーム 65%</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="136"/>
        <source>Pointers</source>
        <translation>ポインター</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="137"/>
        <source>Highlighters</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="138"/>
        <source>Callouts</source>
        <translation>吹き出し・注釈</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="139"/>
        <source>Stickers</source>
        <translation>ステッカー</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="140"/>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="141"/>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="142"/>
        <source>Shapes</source>
        <translation>図形</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="143"/>
        <source>Social &amp; progress</source>
        <translation>SNS と進捗</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="150"/>
        <source>Pop</source>
        <translation>ポップ</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="151"/>
        <source>Fade</source>
        <translation>フェード</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="152"/>
        <source>Slide</source>
        <translation>スライド</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="153"/>
        <source>Draw on</source>
        <translation>描画</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="154"/>
        <source>Type out</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="161"/>
        <source>Fade out</source>
        <translation>フェードアウト</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="162"/>
        <source>Shrink</source>
        <translation>縮小</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="169"/>
        <source>Still</source>
        <translation>静止</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="170"/>
        <source>Pulse</source>
        <translation>パルス</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="171"/>
        <source>Wiggle</source>
        <translation>ゆらゆら</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="172"/>
        <source>Bounce</source>
        <translation>バウンド</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/look/props/PropNames.cpp" line="173"/>
        <source>Glow</source>
        <translation>グロー</translation>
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
        <translation>サウンドサーバーに接続できませんでした。</translation>
    </message>
</context>
<context>
    <name>PulseMicrophones</name>
    <message>
        <location filename="../platform/linux/pulse/PulseMicrophones.cpp" line="48"/>
        <source>%1 (the sound this computer plays)</source>
        <translation>%1（このコンピューターで再生中の音）</translation>
    </message>
</context>
<context>
    <name>vistrel::ScreenCapture</name>
    <message>
        <location filename="../capture/ScreenCapture.cpp" line="134"/>
        <source>The system sound was lost during the recording.</source>
        <translation>録画中にシステムの音声が失われました。</translation>
    </message>
    <message>
        <location filename="../capture/ScreenCapture.cpp" line="136"/>
        <source>The system sound stopped during the recording: %1.</source>
        <translation>録画中にシステムの音声が止まりました：%1。</translation>
    </message>
    <message>
        <location filename="../capture/ScreenCapture.cpp" line="137"/>
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../recording/scripts/ScriptRunError.cpp" line="10"/>
        <source>Couldn&apos;t find “%1” on screen. Check the label, or add a wait before this step.</source>
        <translation>画面上に「%1」が見つかりませんでした。ラベルを確認するか、この手順の前に待機を追加してください。</translation>
    </message>
    <message>
        <location filename="../recording/scripts/ScriptRunError.cpp" line="13"/>
        <source>Scripted recordings need Accessibility access. Switch on the desktop&apos;s accessibility support (Settings › Accessibility), then run the script again.</source>
        <translation>スクリプトによる録画にはアクセシビリティへのアクセスが必要です。デスクトップのアクセシビリティ機能をオンにして（設定 › アクセシビリティ）、スクリプトをもう一度実行してください。</translation>
    </message>
    <message>
        <location filename="../recording/scripts/ScriptRunError.cpp" line="17"/>
        <source>A recording is already in progress.</source>
        <translation>すでに録画中です。</translation>
    </message>
    <message>
        <location filename="../recording/scripts/ScriptRunError.cpp" line="20"/>
        <source>The recording didn&apos;t start: %1</source>
        <translation>録画が開始されませんでした：%1</translation>
    </message>
    <message>
        <location filename="../recording/scripts/ScriptRunError.cpp" line="21"/>
        <source>The recording didn&apos;t start. Check that Vistrel may capture the screen in Settings › Permissions.</source>
        <translation>録画が開始されませんでした。設定 › 権限 で Vistrel が画面をキャプチャできるか確認してください。</translation>
    </message>
    <message>
        <location filename="../recording/scripts/ScriptRunError.cpp" line="24"/>
        <source>The script was stopped.</source>
        <translation>スクリプトは停止されました。</translation>
    </message>
    <message>
        <location filename="../recording/scripts/ScriptRunError.cpp" line="26"/>
        <source>Scripts don&apos;t start programs or launchers: “%1” wasn&apos;t opened.</source>
        <translation>スクリプトはプログラムやランチャーを起動しません：「%1」は開かれませんでした。</translation>
    </message>
    <message>
        <location filename="../recording/scripts/ScriptRunner.cpp" line="173"/>
        <source>Script “%1” stopped: %2</source>
        <translation>スクリプト「%1」が停止しました：%2</translation>
    </message>
    <message>
        <location filename="../shell/AlertConsentPrompt.cpp" line="18"/>
        <source>Allow this request?</source>
        <translation>この要求を許可しますか？</translation>
    </message>
    <message>
        <location filename="../shell/AlertConsentPrompt.cpp" line="23"/>
        <source>Don&apos;t Allow</source>
        <translation>許可しない</translation>
    </message>
    <message>
        <location filename="../shell/ScreenAreaSelector.cpp" line="20"/>
        <source>The screen could not be captured.</source>
        <translation>画面をキャプチャできませんでした。</translation>
    </message>
    <message>
        <location filename="../shell/ScriptFileReader.cpp" line="18"/>
        <source>The script “%1” couldn&apos;t be read.</source>
        <translation>スクリプト「%1」を読み込めませんでした。</translation>
    </message>
    <message>
        <location filename="../shell/ScriptFileReader.cpp" line="33"/>
        <source>The script “%1” is not a regular file.</source>
        <translation>スクリプト「%1」は通常のファイルではありません。</translation>
    </message>
    <message>
        <location filename="../shell/ScriptFileReader.cpp" line="37"/>
        <location filename="../shell/ScriptFileReader.cpp" line="51"/>
        <source>The script “%1” is too large to be a recording script.</source>
        <translation>スクリプト「%1」は大きすぎて、録画スクリプトとして扱えません。</translation>
    </message>
    <message>
        <location filename="../shell/ShellApplication.cpp" line="117"/>
        <source>Exports in progress will be cancelled and their partial files removed.</source>
        <translation>進行中の書き出しはキャンセルされ、途中までのファイルは削除されます。</translation>
    </message>
    <message>
        <location filename="../shell/ShellApplication.cpp" line="118"/>
        <source>Keep Exporting</source>
        <translation>書き出しを続ける</translation>
    </message>
    <message>
        <location filename="../shell/ShellApplication.cpp" line="119"/>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="88"/>
        <source>Start Recording</source>
        <translation>録画を開始</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="90"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="92"/>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="94"/>
        <source>Take Shot</source>
        <translation>ショットを撮る</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="96"/>
        <source>Run Script</source>
        <translation>スクリプトを実行</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="105"/>
        <source>Another app or a web page wants Vistrel to start recording your screen.</source>
        <translation>別のアプリまたは Web ページが、Vistrel に画面の録画開始を求めています。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="108"/>
        <source>It names no window, so nothing would be recorded.</source>
        <translation>ウィンドウが指定されていないため、何も録画されません。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="109"/>
        <source>It would record the %1 window.</source>
        <translation>ウィンドウ %1 が録画されます。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="111"/>
        <source>Your camera would be turned on.</source>
        <translation>カメラがオンになります。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="112"/>
        <source>Your microphone would be recorded.</source>
        <translation>マイクの音声が録音されます。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="116"/>
        <source>Another app or a web page wants Vistrel to stop the current recording.</source>
        <translation>別のアプリまたは Web ページが、Vistrel に現在の録画の停止を求めています。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="118"/>
        <source>Another app or a web page wants Vistrel to discard the current recording. It can&apos;t be recovered.</source>
        <translation>別のアプリまたは Web ページが、Vistrel に現在の録画の破棄を求めています。元に戻すことはできません。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="123"/>
        <source>Another app or a web page wants Vistrel to take a screenshot of a window you pick.</source>
        <translation>別のアプリまたは Web ページが、Vistrel に選択したウィンドウのスクリーンショットを求めています。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="125"/>
        <source>Another app or a web page wants Vistrel to take a screenshot of your display.</source>
        <translation>別のアプリまたは Web ページが、Vistrel にディスプレイのスクリーンショットを求めています。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="127"/>
        <source>Another app or a web page wants Vistrel to take a scrolling screenshot of an area you pick.</source>
        <translation>別のアプリまたは Web ページが、Vistrel に選択した範囲のスクロールスクリーンショットを求めています。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="130"/>
        <source>Another app or a web page wants Vistrel to take a screenshot of an area you pick.</source>
        <translation>別のアプリまたは Web ページが、Vistrel に選択した範囲のスクリーンショットを求めています。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="138"/>
        <source>Another app or a web page wants Vistrel to run the script “%1”. Vistrel will record your screen and control your mouse and keyboard:</source>
        <translation>別のアプリまたは Web ページが、Vistrel にスクリプト「%1」の実行を求めています。Vistrel は画面を録画し、マウスとキーボードを操作します：</translation>
    </message>
    <message numerus="yes">
        <location filename="../shell/UrlRequest.cpp" line="148"/>
        <source>…and %n more steps</source>
        <translation>
            <numerusform>…ほか %n 個の手順</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shell/UrlRequest.cpp" line="149"/>
        <source>Only run scripts you trust.</source>
        <translation>信頼できるスクリプトだけを実行してください。</translation>
    </message>
    <message>
        <location filename="../studio/banners/EditorBanners.cpp" line="15"/>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="37"/>
        <source>1 sound buffer</source>
        <translation>1 個の音声バッファ</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="38"/>
        <source>%1 sound buffers</source>
        <translation>%1 個の音声バッファ</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="40"/>
        <source>%1% of frames and %2 were dropped.</source>
        <translation>フレームの %1% と%2が失われました。</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="42"/>
        <source>%1% of frames were dropped.</source>
        <translation>フレームの %1% が失われました。</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="44"/>
        <source>%1 %2 dropped.</source>
        <translation>%1%2失われました。</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="44"/>
        <source>was</source>
        <translation>が</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="45"/>
        <source>were</source>
        <translation>が</translation>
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
        <translation>負荷の高いプログラムを閉じるか、より狭い範囲を録画してください。</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="51"/>
        <source>Try %1.</source>
        <translation>%1 をお試しください。</translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="51"/>
        <source> or </source>
        <translation> または </translation>
    </message>
    <message>
        <location filename="../capture/CaptureShortfall.cpp" line="52"/>
        <source>Vistrel couldn&apos;t keep up: %1 %2</source>
        <translation>Vistrel の処理が追いつきませんでした：%1 %2</translation>
    </message>
    <message>
        <location filename="../platform/linux/XdgApplicationLauncher.cpp" line="146"/>
        <location filename="../platform/linux/XdgApplicationLauncher.cpp" line="148"/>
        <source>“%1” couldn&apos;t be opened.</source>
        <translation>「%1」を開けませんでした。</translation>
    </message>
</context>
<context>
    <name>Reactions</name>
    <message>
        <location filename="../cloud/CloudRecords.cpp" line="74"/>
        <source>thumbs up</source>
        <comment>Reaction name for a screen reader (👍)</comment>
        <translation>いいね</translation>
    </message>
    <message>
        <location filename="../cloud/CloudRecords.cpp" line="75"/>
        <source>heart</source>
        <comment>Reaction name for a screen reader (❤️)</comment>
        <translation>ハート</translation>
    </message>
    <message>
        <location filename="../cloud/CloudRecords.cpp" line="76"/>
        <source>laugh</source>
        <comment>Reaction name for a screen reader (😂)</comment>
        <translation>笑い</translation>
    </message>
    <message>
        <location filename="../cloud/CloudRecords.cpp" line="77"/>
        <source>party</source>
        <comment>Reaction name for a screen reader (🎉)</comment>
        <translation>お祝い</translation>
    </message>
    <message>
        <location filename="../cloud/CloudRecords.cpp" line="78"/>
        <source>wow</source>
        <comment>Reaction name for a screen reader (😮)</comment>
        <translation>驚き</translation>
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
        <translation>録画</translation>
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
        <translation>録画コントロール</translation>
    </message>
</context>
<context>
    <name>RecordingOverlays</name>
    <message>
        <location filename="../recording/overlays/RecordingOverlays.cpp" line="62"/>
        <source>Recording starts in %1</source>
        <translation>%1 秒後に録画を開始</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingOverlays.cpp" line="78"/>
        <source>Camera preview</source>
        <translation>カメラプレビュー</translation>
    </message>
</context>
<context>
    <name>RecordingRecovery</name>
    <message numerus="yes">
        <location filename="../capture/RecordingRecovery.cpp" line="123"/>
        <source>Recovered %n recordings after an unexpected quit.</source>
        <translation>
            <numerusform>予期しない終了のあと %n 件の録画を復元しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../capture/RecordingRecovery.cpp" line="126"/>
        <source>%n interrupted recordings couldn&apos;t be recovered. The files were kept in “%1” in your projects folder.</source>
        <translation>
            <numerusform>中断された %n 件の録画を復元できませんでした。ファイルはプロジェクトフォルダの「%1」に残してあります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../capture/RecordingRecovery.cpp" line="136"/>
        <source>%n interrupted recordings couldn&apos;t be recovered now: %1 They are kept as they were and tried again at the next launch.</source>
        <translation>
            <numerusform>中断された %n 件の録画を今は復元できませんでした：%1 元のまま残してあり、次回の起動時にもう一度復元します。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RelativeDateText</name>
    <message>
        <location filename="../support/RelativeDateText.cpp" line="9"/>
        <source>now</source>
        <translation>今</translation>
    </message>
    <message numerus="yes">
        <location filename="../support/RelativeDateText.cpp" line="10"/>
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n 分前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../support/RelativeDateText.cpp" line="12"/>
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n 時間前</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../support/RelativeDateText.cpp" line="13"/>
        <source>yesterday</source>
        <translation>昨日</translation>
    </message>
    <message numerus="yes">
        <location filename="../support/RelativeDateText.cpp" line="14"/>
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n 日前</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../support/RelativeDateText.cpp" line="15"/>
        <source>last week</source>
        <translation>先週</translation>
    </message>
    <message numerus="yes">
        <location filename="../support/RelativeDateText.cpp" line="16"/>
        <source>%n week(s) ago</source>
        <translation>
            <numerusform>%n 週間前</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../support/RelativeDateText.cpp" line="18"/>
        <source>last month</source>
        <translation>先月</translation>
    </message>
    <message numerus="yes">
        <location filename="../support/RelativeDateText.cpp" line="19"/>
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>%n か月前</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../support/RelativeDateText.cpp" line="21"/>
        <source>last year</source>
        <translation>昨年</translation>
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
        <translation>シーントラック、空</translation>
    </message>
    <message>
        <location filename="../studio/timeline/ScenesLane.cpp" line="31"/>
        <source>No scenes yet: chapters become scenes, with your words under each</source>
        <translation>シーンはまだありません：チャプターがシーンになり、それぞれの下に話した言葉が入ります</translation>
    </message>
    <message>
        <location filename="../studio/timeline/ScenesLane.cpp" line="33"/>
        <source>Write title and scenes</source>
        <translation>タイトルとシーンを作成</translation>
    </message>
    <message>
        <location filename="../studio/timeline/ScenesLane.cpp" line="34"/>
        <source>+ Scene here</source>
        <translation>+ ここにシーン</translation>
    </message>
    <message>
        <location filename="../studio/timeline/ScenesLane.cpp" line="44"/>
        <source>Scenes track</source>
        <translation>シーントラック</translation>
    </message>
    <message>
        <location filename="../studio/timeline/ScenesLane.cpp" line="112"/>
        <source>Scene </source>
        <translation>シーン </translation>
    </message>
    <message>
        <location filename="../studio/timeline/ScenesLane.cpp" line="115"/>
        <source>Jumps there</source>
        <translation>そこへジャンプします</translation>
    </message>
    <message>
        <location filename="../studio/timeline/ScenesLane.cpp" line="136"/>
        <source>%1 at %2 · click to jump there</source>
        <translation>%1 (%2) · クリックでジャンプ</translation>
    </message>
</context>
<context>
    <name>ScreenCastPortal</name>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="31"/>
        <source>The desktop offers no screen recording portal. Install xdg-desktop-portal with the portal of your desktop (for example xdg-desktop-portal-gnome, -kde or -wlr).</source>
        <translation>デスクトップに画面録画用のポータルがありません。xdg-desktop-portal と、お使いのデスクトップ用のポータル（xdg-desktop-portal-gnome、-kde、-wlr など）をインストールしてください。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="82"/>
        <source>The desktop&apos;s screen recording portal failed: %1</source>
        <translation>デスクトップの画面録画ポータルが失敗しました：%1</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="91"/>
        <source>The desktop&apos;s screen recording portal didn&apos;t answer.</source>
        <translation>デスクトップの画面録画ポータルが応答しませんでした。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="157"/>
        <source>Recording was cancelled in the desktop&apos;s screen sharing dialog.</source>
        <translation>デスクトップの画面共有ダイアログで録画がキャンセルされました。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="162"/>
        <source>The desktop didn&apos;t allow recording the screen.</source>
        <translation>デスクトップが画面の録画を許可しませんでした。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="184"/>
        <source>This desktop&apos;s screen recording portal can&apos;t record single windows. Record the display or an area instead.</source>
        <translation>このデスクトップの画面録画ポータルは、個別のウィンドウを録画できません。代わりにディスプレイか範囲を録画してください。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="186"/>
        <source>This desktop&apos;s screen recording portal can&apos;t record displays.</source>
        <translation>このデスクトップの画面録画ポータルは、ディスプレイを録画できません。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="193"/>
        <source>The desktop&apos;s screen recording portal gave no session.</source>
        <translation>デスクトップの画面録画ポータルからセッションが返されませんでした。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="214"/>
        <source>The desktop&apos;s screen recording portal gave no stream.</source>
        <translation>デスクトップの画面録画ポータルからストリームが返されませんでした。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="230"/>
        <source>The desktop&apos;s screen recording portal gave no PipeWire connection.</source>
        <translation>デスクトップの画面録画ポータルから PipeWire の接続が返されませんでした。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/ScreenCastPortal.cpp" line="159"/>
        <source>The desktop&apos;s screen sharing failed, so nothing was recorded. The desktop portal&apos;s log says why (“journalctl --user -u xdg-desktop-portal” and the unit of your desktop&apos;s own portal, such as xdg-desktop-portal-wlr); try again, or sign in to an X11 session.</source>
        <translation>デスクトップの画面共有が失敗したため、何も録画されませんでした。原因はデスクトップポータルのログにあります（「journalctl --user -u xdg-desktop-portal」と、xdg-desktop-portal-wlr などデスクトップ固有のポータルのユニット）。もう一度お試しいただくか、X11 セッションにログインしてください。</translation>
    </message>
</context>
<context>
    <name>ScrollStitcher</name>
    <message>
        <location filename="../../Render/vision/ScrollStitcher.cpp" line="25"/>
        <source>There&apos;s nothing to line up in this part of the page.</source>
        <translation>ページのこの部分には位置合わせできるものがありません。</translation>
    </message>
    <message>
        <location filename="../../Render/vision/ScrollStitcher.cpp" line="30"/>
        <source>This frame didn&apos;t line up with the last one.</source>
        <translation>このフレームは前のフレームと位置が合いませんでした。</translation>
    </message>
</context>
<context>
    <name>ShareFailure</name>
    <message>
        <location filename="../../VistrelCore/sharing/ShareFailure.cpp" line="14"/>
        <source>Upload failed (HTTP %1). </source>
        <translation>アップロードに失敗しました (HTTP %1)。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/sharing/ShareFailure.cpp" line="17"/>
        <source>Set up a storage bucket in Settings › Storage first.</source>
        <translation>先に 設定 › ストレージでストレージバケットを設定してください。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/sharing/ShareFailure.cpp" line="19"/>
        <source>The storage endpoint URL isn&apos;t valid.</source>
        <translation>ストレージのエンドポイント URL が正しくありません。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/sharing/ShareFailure.cpp" line="21"/>
        <source>The storage endpoint must start with https:// (plain http only reaches this computer).</source>
        <translation>ストレージのエンドポイントは https:// で始まる必要があります（http はこのコンピューター内でのみ使えます）。</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/sharing/ShareFailure.cpp" line="24"/>
        <source>Couldn&apos;t reach your storage. Check your internet connection and try again.</source>
        <translation>ストレージに接続できませんでした。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>ShotEditor</name>
    <message>
        <location filename="../shoteditor/ShotEditorServices.cpp" line="47"/>
        <source>%1 picture (*.%2)</source>
        <translation>%1 画像 (*.%2)</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorServices.cpp" line="49"/>
        <source>Export shot</source>
        <translation>ショットを書き出す</translation>
    </message>
</context>
<context>
    <name>ShotError</name>
    <message>
        <location filename="../shots/ShotError.cpp" line="5"/>
        <source>That display isn&apos;t available any more.</source>
        <translation>そのディスプレイはもう使用できません。</translation>
    </message>
    <message>
        <location filename="../shots/ShotError.cpp" line="7"/>
        <source>That window closed before the shot was taken.</source>
        <translation>ショットを撮る前にそのウィンドウが閉じられました。</translation>
    </message>
    <message>
        <location filename="../shots/ShotError.cpp" line="10"/>
        <source>The shot couldn&apos;t be taken: %1</source>
        <translation>ショットを撮れませんでした：%1</translation>
    </message>
</context>
<context>
    <name>ShotFinisher</name>
    <message>
        <location filename="../shots/ShotFinisher.cpp" line="28"/>
        <source>The shot couldn&apos;t be encoded: the picture is empty.</source>
        <translation>ショットをエンコードできませんでした：画像が空です。</translation>
    </message>
    <message>
        <location filename="../shots/ShotFinisher.cpp" line="39"/>
        <source>The shot was copied but couldn&apos;t be saved: %1</source>
        <translation>ショットはコピーされましたが、保存できませんでした：%1</translation>
    </message>
    <message>
        <location filename="../shots/ShotFinisher.cpp" line="40"/>
        <source>The shot couldn&apos;t be saved: %1</source>
        <translation>ショットを保存できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>ShotSettings</name>
    <message>
        <location filename="../shots/ShotSettings.cpp" line="89"/>
        <source>Off</source>
        <translation>オフ</translation>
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
        <translation>ウィンドウ</translation>
    </message>
</context>
<context>
    <name>ShotVideo</name>
    <message>
        <location filename="../../Render/shotimaging/ShotVideo.cpp" line="36"/>
        <location filename="../../Render/shotimaging/ShotVideo.cpp" line="37"/>
        <source>Shot video</source>
        <translation>ショット動画</translation>
    </message>
    <message>
        <location filename="../../Render/shotimaging/ShotVideo.cpp" line="71"/>
        <source>append failed</source>
        <translation>追加に失敗しました</translation>
    </message>
    <message>
        <location filename="../../Render/shotimaging/ShotVideo.cpp" line="95"/>
        <source>Couldn&apos;t write the video: %1</source>
        <translation>動画を書き込めませんでした：%1</translation>
    </message>
    <message>
        <location filename="../../Render/shotimaging/ShotVideo.cpp" line="99"/>
        <source>Couldn&apos;t draw the shot.</source>
        <translation>ショットを描画できませんでした。</translation>
    </message>
    <message>
        <location filename="../../Render/shotimaging/ShotVideo.cpp" line="155"/>
        <source>Shot</source>
        <translation>ショット</translation>
    </message>
</context>
<context>
    <name>StageAccessibility</name>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="50"/>
        <source>Play or pause</source>
        <translation>再生または一時停止</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="51"/>
        <source>Edit the frame</source>
        <translation>フレームを編集</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="52"/>
        <source>Edit the cursor</source>
        <translation>カーソルを編集</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="53"/>
        <source>Edit the camera</source>
        <translation>カメラを編集</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="54"/>
        <source>Edit the captions</source>
        <translation>字幕を編集</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="61"/>
        <source>Move to the top left</source>
        <translation>左上に移動</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="62"/>
        <source>Move to the top right</source>
        <translation>右上に移動</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="63"/>
        <source>Move to the bottom left</source>
        <translation>左下に移動</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="64"/>
        <source>Move to the bottom right</source>
        <translation>右下に移動</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="69"/>
        <source>Move left</source>
        <translation>左へ移動</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="70"/>
        <source>Move right</source>
        <translation>右へ移動</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="71"/>
        <source>Move up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="72"/>
        <source>Move down</source>
        <translation>下へ移動</translation>
    </message>
</context>
<context>
    <name>StreamInputSource</name>
    <message>
        <location filename="../platform/linux/portal/StreamInputSource.cpp" line="49"/>
        <source>Clicks and keys aren&apos;t recorded on this desktop: Wayland shows them only to the window in front. Add your account to the “input” group (sudo usermod -aG input $USER, then log out and back in) to allow it.</source>
        <translation>このデスクトップではクリックとキーが録画されません：Wayland では最前面のウィンドウにしか渡されないためです。許可するには、アカウントを「input」グループに追加してください（sudo usermod -aG input $USER を実行し、ログアウトして再度ログイン）。</translation>
    </message>
    <message>
        <location filename="../platform/linux/portal/StreamInputSource.cpp" line="62"/>
        <source>Clicks and keys aren&apos;t recorded in this session: Wayland shows them only to the window in front, and this session has no input devices Vistrel could read instead, as in a remote or virtual session.</source>
        <translation>このセッションではクリックとキーが録画されません：Wayland では最前面のウィンドウにしか渡されず、代わりに Vistrel が読み取れる入力デバイスもこのセッションにはありません（リモートや仮想のセッションなど）。</translation>
    </message>
</context>
<context>
    <name>StudioSheet</name>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="21"/>
        <source>Export video</source>
        <translation>動画を書き出す</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="23"/>
        <source>Export all versions</source>
        <translation>すべてのバージョンを書き出す</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="25"/>
        <source>Export as GIF</source>
        <translation>GIF として書き出す</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="27"/>
        <source>Caption files</source>
        <translation>字幕ファイル</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="29"/>
        <source>Share link</source>
        <translation>共有リンク</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="31"/>
        <source>Guide</source>
        <translation>ガイド</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="33"/>
        <source>Privacy scan</source>
        <translation>プライバシースキャン</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="35"/>
        <source>Short clips</source>
        <translation>ショートクリップ</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="37"/>
        <source>Voiceover script</source>
        <translation>ナレーション台本</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="39"/>
        <source>Keyboard shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <location filename="../editor/StudioSheet.cpp" line="41"/>
        <source>Editor tour</source>
        <translation>エディターツアー</translation>
    </message>
</context>
<context>
    <name>StudioTool</name>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="17"/>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="18"/>
        <source>Frame: background, padding, corners, shadow and crop</source>
        <translation>フレーム：背景、余白、角、影、切り抜き</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="19"/>
        <source>Cursor</source>
        <translation>カーソル</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="20"/>
        <source>Cursor: size, smoothing, clicks and motion blur</source>
        <translation>カーソル：サイズ、スムージング、クリック、モーションブラー</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="21"/>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="22"/>
        <source>Keys: show the shortcuts you press</source>
        <translation>キー：押したショートカットを表示</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="23"/>
        <source>Brand</source>
        <translation>ブランド</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="24"/>
        <source>Brand: brand kit, title, chapter and end cards, logo and colours</source>
        <translation>ブランド：ブランドキット、タイトル・チャプター・エンドカード、ロゴと色</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="25"/>
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="26"/>
        <source>Cut: trim, pauses, fillers, removed parts and speed</source>
        <translation>カット：トリム、間、フィラー、削除した部分、速度</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="27"/>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="28"/>
        <source>Zoom: auto-zoom settings and every zoom</source>
        <translation>ズーム：自動ズームの設定とすべてのズーム</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="29"/>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="30"/>
        <source>Layout: screen and camera arrangements over time</source>
        <translation>レイアウト：画面とカメラの配置の移り変わり</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="31"/>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="32"/>
        <source>Camera: shape, size, position and background</source>
        <translation>カメラ：形、サイズ、位置、背景</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="33"/>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="34"/>
        <source>Audio: volumes, voice clean-up, music and AI voiceover</source>
        <translation>オーディオ：音量、声のクリーンアップ、音楽、AI ナレーション</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="35"/>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="36"/>
        <source>Captions: transcribe, style and translate</source>
        <translation>字幕：文字起こし、スタイル、翻訳</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="37"/>
        <source>Guide</source>
        <translation>ガイド</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="38"/>
        <source>Guide: a step-by-step article from your clicks</source>
        <translation>ガイド：クリックから作る手順記事</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="39"/>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="40"/>
        <source>Privacy scan: find and blur emails, keys, card numbers and other sensitive text</source>
        <translation>プライバシースキャン：メール、キー、カード番号などの機密テキストを見つけてぼかす</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="42"/>
        <source>Clips</source>
        <translation>クリップ</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="43"/>
        <source>Short clips: turn the best moments into vertical clips for Reels, Shorts and TikTok</source>
        <translation>ショートクリップ：ベストな場面を Reels、Shorts、TikTok 向けの縦型クリップに</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="46"/>
        <source>Overlays</source>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="47"/>
        <source>Overlays: text, arrows, boxes, spotlights and blurs</source>
        <translation>オーバーレイ：テキスト、矢印、ボックス、スポットライト、ぼかし</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="48"/>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="49"/>
        <source>Project: presets, name, title, chapters and details</source>
        <translation>プロジェクト：プリセット、名前、タイトル、チャプター、詳細</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="80"/>
        <source>Look</source>
        <translation>ルック</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="82"/>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="84"/>
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioTool.cpp" line="86"/>
        <source>Share</source>
        <translation>共有</translation>
    </message>
</context>
<context>
    <name>TakeNotes</name>
    <message>
        <location filename="../recording/overlays/TakeNotes.cpp" line="14"/>
        <source>Script “%1” is running</source>
        <translation>スクリプト「%1」を実行中</translation>
    </message>
</context>
<context>
    <name>TimelineEditing</name>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="46"/>
        <source>This recording has no narration to find pauses in.</source>
        <translation>この録画には間を探せるナレーションがありません。</translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="59"/>
        <source>No pauses over %1 s left.</source>
        <translation>%1 秒を超える間はもうありません。</translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="61"/>
        <source>No pauses over %1 s left. Skipped %2 where you were clicking or typing.</source>
        <translation>%1 秒を超える間はもうありません。クリックや入力をしていた %2 はスキップしました。</translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="98"/>
        <source>Remove pauses</source>
        <translation>間を削除</translation>
    </message>
    <message numerus="yes">
        <location filename="../editor/editing/TimelineEditing.cpp" line="105"/>
        <source>%n pauses removed</source>
        <translation>
            <numerusform>%n 個の間を削除しました</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="106"/>
        <source>%1 saved</source>
        <translation>%1 短縮</translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="119"/>
        <source>Move the playhead into the video to split it.</source>
        <translation>分割するには再生位置を動画内に移動してください。</translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="126"/>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="169"/>
        <source>Select a clip or range on the timeline first.</source>
        <translation>先にタイムラインでクリップまたは範囲を選択してください。</translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="175"/>
        <source>Change speed</source>
        <translation>速度を変更</translation>
    </message>
    <message>
        <location filename="../editor/editing/TimelineEditing.cpp" line="184"/>
        <source>Delete all zooms</source>
        <translation>すべてのズームを削除</translation>
    </message>
</context>
<context>
    <name>TimelineRuler</name>
    <message>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="46"/>
        <source>Playhead</source>
        <translation>再生位置</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="47"/>
        <source>Drag to move the playhead</source>
        <translation>ドラッグして再生位置を移動</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="121"/>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="127"/>
        <source>Forward 5 seconds</source>
        <translation>5 秒進む</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="121"/>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="128"/>
        <source>Back 5 seconds</source>
        <translation>5 秒戻る</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="121"/>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="129"/>
        <source>Go to start</source>
        <translation>先頭へ移動</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="121"/>
        <location filename="../studio/timeline/TimelineRuler.cpp" line="130"/>
        <source>Go to end</source>
        <translation>末尾へ移動</translation>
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
        <translation>%1 〜 %2</translation>
    </message>
</context>
<context>
    <name>TellingSettingsSuite</name>
    <message>
        <location filename="../services/TellingSettingsSuite.cpp" line="9"/>
        <source>Couldn&apos;t save a setting: the settings file can&apos;t be written.</source>
        <translation>設定を保存できませんでした：設定ファイルに書き込めません。</translation>
    </message>
</context>
<context>
    <name>TitleJob</name>
    <message>
        <location filename="../editor/jobs/TitleJob.cpp" line="10"/>
        <source>Writing title and chapters…</source>
        <translation>タイトルとチャプターを作成しています…</translation>
    </message>
    <message>
        <location filename="../editor/jobs/TitleJob.cpp" line="21"/>
        <source>Generate title</source>
        <translation>タイトルを生成</translation>
    </message>
</context>
<context>
    <name>Transcriber</name>
    <message>
        <location filename="../../Render/platform/Transcriber.cpp" line="23"/>
        <source>Speech recognition isn&apos;t installed on this computer.</source>
        <translation>このコンピューターには音声認識がインストールされていません。</translation>
    </message>
    <message>
        <location filename="../../Render/platform/Transcriber.cpp" line="27"/>
        <source>Transcription stopped responding. Try again, or restart this computer if it keeps happening.</source>
        <translation>文字起こしが応答しなくなりました。もう一度試すか、繰り返し起きる場合はコンピューターを再起動してください。</translation>
    </message>
    <message>
        <location filename="../../Render/platform/Transcriber.cpp" line="32"/>
        <source>This recording has no narration to transcribe.</source>
        <translation>この録画には文字起こしするナレーションがありません。</translation>
    </message>
</context>
<context>
    <name>TranscriptEditing</name>
    <message>
        <location filename="../editor/editing/TranscriptEditing.cpp" line="31"/>
        <source>Transcribe first to find silences.</source>
        <translation>無音を探すには、先に文字起こししてください。</translation>
    </message>
    <message>
        <location filename="../editor/editing/TranscriptEditing.cpp" line="40"/>
        <source>Remove silences</source>
        <translation>無音を削除</translation>
    </message>
    <message numerus="yes">
        <location filename="../editor/editing/TranscriptEditing.cpp" line="46"/>
        <source>%n pauses shortened</source>
        <translation>
            <numerusform>%n 個の間を短くしました</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../editor/editing/TranscriptEditing.cpp" line="47"/>
        <source>%1 saved</source>
        <translation>%1 短縮</translation>
    </message>
</context>
<context>
    <name>TranscriptionJob</name>
    <message>
        <location filename="../editor/jobs/TranscriptionJob.cpp" line="13"/>
        <source>Transcribing on this computer…</source>
        <translation>このコンピューター上で文字起こししています…</translation>
    </message>
    <message>
        <location filename="../editor/jobs/TranscriptionJob.cpp" line="41"/>
        <source>Transcribe</source>
        <translation>文字起こし</translation>
    </message>
    <message numerus="yes">
        <location filename="../editor/jobs/TranscriptionJob.cpp" line="47"/>
        <source>Transcribed %n words with %1.</source>
        <translation>
            <numerusform>%1 で %n 語を文字起こししました。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../editor/jobs/TranscriptionJob.cpp" line="48"/>
        <source>No speech was found.</source>
        <translation>音声が見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>VideoImport</name>
    <message>
        <location filename="../hub/VideoImport.cpp" line="36"/>
        <source>The video&apos;s picture size can&apos;t be read.</source>
        <translation>動画の画像サイズを読み取れません。</translation>
    </message>
    <message>
        <location filename="../hub/VideoImport.cpp" line="60"/>
        <source>Imported video</source>
        <translation>読み込んだ動画</translation>
    </message>
</context>
<context>
    <name>VideoLane</name>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="29"/>
        <source>Video track</source>
        <translation>動画トラック</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="30"/>
        <source>Drag to select a range</source>
        <translation>ドラッグして範囲を選択</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="31"/>
        <source>Click a clip to select it, drag to select a range, then Delete or change its speed · B splits at the playhead</source>
        <translation>クリップをクリックして選択、ドラッグで範囲を選択し、削除または速度を変更 · B で再生位置で分割</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="141"/>
        <location filename="../studio/timeline/VideoLane.cpp" line="157"/>
        <source>No audio</source>
        <translation>音声なし</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="167"/>
        <source>Speed </source>
        <translation>速度 </translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="175"/>
        <source>Cut at </source>
        <translation>カット位置 </translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="176"/>
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="183"/>
        <source>No audio in this recording</source>
        <translation>この録画には音声がありません</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="184"/>
        <source>This recording has no microphone or system audio</source>
        <translation>この録画にはマイクの音声もシステム音声もありません</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="219"/>
        <location filename="../studio/timeline/VideoLane.cpp" line="223"/>
        <source>Split at the playhead</source>
        <translation>再生位置で分割</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="219"/>
        <location filename="../studio/timeline/VideoLane.cpp" line="224"/>
        <source>Select the clip at the playhead</source>
        <translation>再生位置のクリップを選択</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="219"/>
        <location filename="../studio/timeline/VideoLane.cpp" line="226"/>
        <source>Delete the selection</source>
        <translation>選択部分を削除</translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="231"/>
        <source>Clip selected, </source>
        <translation>クリップを選択中、 </translation>
    </message>
    <message>
        <location filename="../studio/timeline/VideoLane.cpp" line="231"/>
        <source>Range selected, </source>
        <translation>範囲を選択中、 </translation>
    </message>
</context>
<context>
    <name>VistrelCloud</name>
    <message>
        <location filename="../cloud/CloudError.cpp" line="39"/>
        <source>The server returned an error (HTTP %1).</source>
        <translation>サーバーがエラーを返しました (HTTP %1)。</translation>
    </message>
</context>
<context>
    <name>VoiceEnhancementJob</name>
    <message>
        <location filename="../editor/jobs/VoiceEnhancementJob.cpp" line="17"/>
        <source>This recording has no microphone track.</source>
        <translation>この録画にはマイクのトラックがありません。</translation>
    </message>
    <message>
        <location filename="../editor/jobs/VoiceEnhancementJob.cpp" line="23"/>
        <source>Levelling your voice…</source>
        <translation>声の音量をそろえています…</translation>
    </message>
    <message>
        <location filename="../editor/jobs/VoiceEnhancementJob.cpp" line="23"/>
        <source>Enhancing voice…</source>
        <translation>声を補正しています…</translation>
    </message>
    <message>
        <location filename="../editor/jobs/VoiceEnhancementJob.cpp" line="32"/>
        <source>The microphone recording is missing from this project.</source>
        <translation>このプロジェクトにマイクの録音がありません。</translation>
    </message>
    <message>
        <location filename="../editor/jobs/VoiceEnhancementJob.cpp" line="39"/>
        <source>Enhance voice</source>
        <translation>声を補正</translation>
    </message>
</context>
<context>
    <name>VoiceFollower</name>
    <message>
        <location filename="../teleprompter/VoiceFollower.cpp" line="61"/>
        <source>Speech recognition isn&apos;t installed on this computer, so the Notes can&apos;t follow your voice.</source>
        <translation>このコンピューターには音声認識がインストールされていないため、メモを声に合わせて送れません。</translation>
    </message>
    <message>
        <location filename="../teleprompter/VoiceFollower.cpp" line="73"/>
        <source>No microphone input is available for rehearsing.</source>
        <translation>リハーサルに使えるマイク入力がありません。</translation>
    </message>
    <message>
        <location filename="../teleprompter/VoiceFollower.cpp" line="77"/>
        <location filename="../teleprompter/VoiceFollower.cpp" line="102"/>
        <source>The microphone couldn&apos;t start: %1</source>
        <translation>マイクを開始できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>WebEngineModule</name>
    <message>
        <location filename="../../Render/web/WebEngineModule.cpp" line="52"/>
        <source>the web page engine isn&apos;t installed</source>
        <translation>Web ページエンジンがインストールされていません</translation>
    </message>
</context>
<context>
    <name>WebRenderError</name>
    <message numerus="yes">
        <location filename="../../Render/web/WebRenderError.cpp" line="17"/>
        <source>The page didn&apos;t finish loading within %n seconds.</source>
        <translation>
            <numerusform>ページの読み込みが %n 秒以内に終わりませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../Render/web/WebRenderError.cpp" line="21"/>
        <source>The page couldn&apos;t be loaded: %1</source>
        <translation>ページを読み込めませんでした：%1</translation>
    </message>
    <message>
        <location filename="../../Render/web/WebRenderError.cpp" line="23"/>
        <source>The page redirected to %1, which is on your local network or not a web address. Allow local addresses to capture it.</source>
        <translation>ページは %1 にリダイレクトされました。これはローカルネットワーク上のアドレスか、Web アドレスではありません。撮るにはローカルアドレスを許可してください。</translation>
    </message>
    <message>
        <location filename="../../Render/web/WebRenderError.cpp" line="28"/>
        <source>The page couldn&apos;t be drawn: %1</source>
        <translation>ページを描画できませんでした：%1</translation>
    </message>
    <message>
        <location filename="../../Render/web/WebRenderError.cpp" line="30"/>
        <source>Web pages can&apos;t be rendered here: %1</source>
        <translation>ここでは Web ページを描画できません：%1</translation>
    </message>
    <message>
        <location filename="../../Render/web/WebRenderError.cpp" line="32"/>
        <source>%1 points to this computer or your local network. Allow local addresses to capture it.</source>
        <translation>%1 はこのコンピューターかローカルネットワークを指しています。撮るにはローカルアドレスを許可してください。</translation>
    </message>
</context>
<context>
    <name>XcbConnection</name>
    <message>
        <location filename="../platform/linux/x11/XcbConnection.cpp" line="15"/>
        <source>The display server can&apos;t be reached.</source>
        <translation>ディスプレイサーバーに接続できません。</translation>
    </message>
    <message>
        <location filename="../platform/linux/x11/XcbConnection.cpp" line="21"/>
        <source>The display server has no screen.</source>
        <translation>ディスプレイサーバーに画面がありません。</translation>
    </message>
</context>
<context>
    <name>XcbGrabStream</name>
    <message>
        <location filename="../platform/linux/x11/XcbGrabStream.cpp" line="34"/>
        <source>The connection to the display server was lost.</source>
        <translation>ディスプレイサーバーとの接続が切れました。</translation>
    </message>
    <message>
        <location filename="../platform/linux/x11/XcbGrabStream.cpp" line="94"/>
        <source>The display server can&apos;t record single windows (no XComposite).</source>
        <translation>ディスプレイサーバーは個別のウィンドウを録画できません（XComposite がありません）。</translation>
    </message>
</context>
<context>
    <name>XcbImageReader</name>
    <message>
        <location filename="../platform/linux/x11/XcbImageReader.cpp" line="32"/>
        <source>The screen&apos;s pixel format can&apos;t be recorded.</source>
        <translation>この画面のピクセル形式は録画できません。</translation>
    </message>
</context>
<context>
    <name>vistrel</name>
    <message>
        <location filename="../studio/assistant/NiloEntry.cpp" line="53"/>
        <source>%1 cut in red</source>
        <translation>%1 を赤でカット</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntry.cpp" line="55"/>
        <source>%n zooms in gold</source>
        <translation>%n 個のズームを金色で表示</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntry.cpp" line="56"/>
        <source>%n zooms removed</source>
        <translation>%n 個のズームを削除</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntry.cpp" line="57"/>
        <source>%n zooms shortened</source>
        <translation>%n 個のズームを短縮</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntry.cpp" line="58"/>
        <source>%n zoom angles in gold</source>
        <translation>%n 個のズームアングルを金色で表示</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntry.cpp" line="69"/>
        <source>Nilo: %1</source>
        <translation>Nilo：%1</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="102"/>
        <source> zoom into “</source>
        <translation> ズーム「</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="102"/>
        <source>” · click to jump to it, drag to move</source>
        <translation>」 · クリックでジャンプ、ドラッグで移動</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="103"/>
        <source> zoom · click to jump to it, drag to move</source>
        <translation> ズーム · クリックでジャンプ、ドラッグで移動</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="117"/>
        <source> · drag to move, drag the edges to resize</source>
        <translation> · ドラッグで移動、端のドラッグでサイズ変更</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="125"/>
        <source>Blur </source>
        <translation>ぼかし </translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="125"/>
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="129"/>
        <source>Blur · drag to move, drag the edges to resize</source>
        <translation>ぼかし · ドラッグで移動、端のドラッグでサイズ変更</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="141"/>
        <source>Drag to move, drag the edges to resize</source>
        <translation>ドラッグで移動、端のドラッグでサイズ変更</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="146"/>
        <source> · attached to a click · drag to retime, drag the edges to lengthen</source>
        <translation> · クリックに結びつけ済み · ドラッグでタイミング変更、端のドラッグで長さ変更</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="147"/>
        <source> · drag to retime, drag the edges to lengthen</source>
        <translation> · ドラッグでタイミング変更、端のドラッグで長さ変更</translation>
    </message>
</context>
<context>
    <name>vistrel::AccountModel</name>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="76"/>
        <source>Owner</source>
        <translation>オーナー</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="77"/>
        <source>Admin</source>
        <translation>管理者</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="78"/>
        <source>Member</source>
        <translation>メンバー</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="153"/>
        <source>Joined.</source>
        <translation>参加しました。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="169"/>
        <source>Remove %1?</source>
        <translation>%1を削除しますか？</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="169"/>
        <source>They lose access to this workspace&apos;s videos.</source>
        <translation>このワークスペースの動画にアクセスできなくなります。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="170"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="184"/>
        <source>Invite sent to %1.</source>
        <translation>%1 に招待を送信しました。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="203"/>
        <location filename="../settings/account/AccountModel.cpp" line="244"/>
        <source>Delete “%1”?</source>
        <translation>「%1」を削除しますか？</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="204"/>
        <source>Members lose access. Videos stay with the people who uploaded them, as personal links.</source>
        <translation>メンバーはアクセスできなくなります。動画はアップロードした人の個人リンクとして残ります。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="205"/>
        <location filename="../settings/account/AccountModel.cpp" line="247"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="218"/>
        <source>Leave “%1”?</source>
        <translation>「%1」を抜けますか？</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="219"/>
        <source>You lose access to its videos until someone invites you again.</source>
        <translation>再び招待されるまで、その動画にはアクセスできなくなります。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="220"/>
        <source>Leave</source>
        <translation>退出</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="233"/>
        <source>Link copied.</source>
        <translation>リンクをコピーしました。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountModel.cpp" line="245"/>
        <source>The link stops working for everyone and the uploaded video is deleted. Your project on this computer is kept.</source>
        <translation>リンクは誰にとっても無効になり、アップロードした動画は削除されます。このコンピューター上のプロジェクトは残ります。</translation>
    </message>
</context>
<context>
    <name>vistrel::AccountSettings</name>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="84"/>
        <source>Vistrel account</source>
        <translation>Vistrel アカウント</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="85"/>
        <source>Sign in to create hosted share links (with passwords, expiry and comments) and to work in team workspaces.</source>
        <translation>サインインすると、ホストされた共有リンク（パスワード、有効期限、コメント付き）を作成し、チームのワークスペースで作業できます。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="145"/>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="147"/>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="154"/>
        <source>Display name</source>
        <translation>表示名</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="154"/>
        <source>Shown on your comments</source>
        <translation>コメントに表示されます</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="157"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="158"/>
        <source>Save display name</source>
        <translation>表示名を保存</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="167"/>
        <source>Sign out</source>
        <translation>サインアウト</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="179"/>
        <source>Workspaces</source>
        <translation>ワークスペース</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="181"/>
        <source>Workspaces let your team watch, comment on and share each other&apos;s videos, with team-only links.</source>
        <translation>ワークスペースでは、チームで互いの動画を視聴、コメント、共有でき、チーム限定のリンクも使えます。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="186"/>
        <location filename="../settings/account/AccountSettings.cpp" line="197"/>
        <source>Workspace</source>
        <translation>ワークスペース</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="187"/>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="205"/>
        <source>New workspace</source>
        <translation>新しいワークスペース</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="205"/>
        <source>Design team</source>
        <translation>デザインチーム</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="206"/>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="207"/>
        <source>Create workspace</source>
        <translation>ワークスペースを作成</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="219"/>
        <source>Join with invite code or link</source>
        <translation>招待コードまたはリンクで参加</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="222"/>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="223"/>
        <source>Join workspace</source>
        <translation>ワークスペースに参加</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="239"/>
        <source>%1 — members</source>
        <translation>%1 — メンバー</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="257"/>
        <source>Role for %1</source>
        <translation>%1 の役割</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="260"/>
        <location filename="../settings/account/AccountSettings.cpp" line="281"/>
        <source>Admin</source>
        <translation>管理者</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="262"/>
        <location filename="../settings/account/AccountSettings.cpp" line="280"/>
        <source>Member</source>
        <translation>メンバー</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="265"/>
        <source>Remove from workspace…</source>
        <translation>ワークスペースから削除…</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="276"/>
        <source>Invite by email</source>
        <translation>メールで招待</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="279"/>
        <source>Role</source>
        <translation>役割</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="285"/>
        <source>Send invite</source>
        <translation>招待を送信</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="298"/>
        <source> — invited as </source>
        <translation> — 招待中の役割：</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="302"/>
        <source>Revoke</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="303"/>
        <source>Revoke the invite for %1</source>
        <translation>%1 への招待を取り消す</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="312"/>
        <source>Delete workspace…</source>
        <translation>ワークスペースを削除…</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="312"/>
        <source>Leave workspace…</source>
        <translation>ワークスペースから退出…</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="325"/>
        <source>My links</source>
        <translation>マイリンク</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="327"/>
        <source>Links you create from Share › Vistrel link appear here.</source>
        <translation>共有 › Vistrel リンクで作成したリンクがここに表示されます。</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="335"/>
        <source>Copy link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="336"/>
        <source>Copy link to “%1”</source>
        <translation>「%1」へのリンクをコピー</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="338"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="339"/>
        <source>Open “%1” in your browser</source>
        <translation>「%1」をブラウザーで開く</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="341"/>
        <source>Delete link and video</source>
        <translation>リンクと動画を削除</translation>
    </message>
    <message>
        <location filename="../settings/account/AccountSettings.cpp" line="342"/>
        <source>Delete the link and video “%1”</source>
        <translation>リンクと動画「%1」を削除</translation>
    </message>
</context>
<context>
    <name>vistrel::AddRecordingSheet</name>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="46"/>
        <source>Choose a video to add to this recording.</source>
        <translation>この録画に追加する動画を選択してください。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="52"/>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="62"/>
        <source>Add recording</source>
        <translation>録画を追加</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="67"/>
        <source>The recording is added to this project&apos;s timeline with its trim, cuts, zooms and blurs, and keeps this project&apos;s look. A recording of another shape is letterboxed.</source>
        <translation>録画は、トリム、カット、ズーム、ぼかしを含めてこのプロジェクトのタイムラインに追加され、このプロジェクトのルックが適用されます。縦横比の異なる録画はレターボックス表示になります。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="72"/>
        <source>Search recordings</source>
        <translation>録画を検索</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="79"/>
        <source>Choose a video file…</source>
        <translation>動画ファイルを選択…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="89"/>
        <source>After this recording</source>
        <translation>この録画の後</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="90"/>
        <source>Before this recording</source>
        <translation>この録画の前</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="93"/>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="94"/>
        <source>Put it</source>
        <translation>配置</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="95"/>
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="95"/>
        <source>Fade through black</source>
        <translation>黒でフェード</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="98"/>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="99"/>
        <source>Transition</source>
        <translation>トランジション</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="104"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../studio/sheets/AddRecordingSheet.cpp" line="107"/>
        <source>Add</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>vistrel::AddTile</name>
    <message>
        <location filename="../shoteditor/ShotFilmstrip.cpp" line="118"/>
        <location filename="../shoteditor/ShotFilmstrip.cpp" line="119"/>
        <source>Take a new shot</source>
        <translation>新しいショットを撮る</translation>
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
        <translation>位置：</translation>
    </message>
</context>
<context>
    <name>vistrel::AngleCards</name>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="46"/>
        <source>Angle</source>
        <translation>アングル</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="87"/>
        <source>Depth</source>
        <translation>奥行き</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="90"/>
        <source>Motion</source>
        <translation>動き</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="93"/>
        <source>Lean into the click</source>
        <translation>クリックに寄せる</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="94"/>
        <source>Tilts a little further toward the button you clicked, so the eye lands on it.</source>
        <translation>クリックしたボタンの方へ少し多めに傾け、視線がそこに向かうようにします。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="105"/>
        <location filename="../studio/tools/AngleCards.cpp" line="116"/>
        <source>Apply to</source>
        <translation>適用先</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="108"/>
        <source>Select a zoom on the timeline to give it its own angle.</source>
        <translation>タイムラインでズームを選択すると、個別のアングルを設定できます。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="112"/>
        <source>Vary between zooms</source>
        <translation>ズームごとに変える</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="113"/>
        <source>Each new zoom picks a different nearby angle, so a long video doesn&apos;t feel repetitive.</source>
        <translation>新しいズームごとに近くの別のアングルを選ぶので、長い動画でも単調になりません。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="130"/>
        <source>Try “make the zooms feel 3D”, “tilt the zoom on Save from the left” or “flat zooms only”.</source>
        <translation>「ズームを立体的に」「保存のズームを左から傾けて」「ズームは平面だけ」などと試してみてください。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="139"/>
        <source>Angle depth</source>
        <translation>アングルの奥行き</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="167"/>
        <source>Zoom · %1 – %2 · %3×</source>
        <translation>ズーム · %1 – %2 · %3×</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="186"/>
        <source>Zoom angle</source>
        <translation>ズームのアングル</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="193"/>
        <source>Whole video angle</source>
        <translation>動画全体のアングル</translation>
    </message>
    <message>
        <location filename="../studio/tools/AngleCards.cpp" line="193"/>
        <source>Zoom angles</source>
        <translation>ズームのアングル</translation>
    </message>
</context>
<context>
    <name>vistrel::AnglePad</name>
    <message>
        <location filename="../looks/AnglePad.cpp" line="81"/>
        <source>Angle pad: where the viewer stands</source>
        <translation>アングルパッド：視聴者の立ち位置</translation>
    </message>
</context>
<context>
    <name>vistrel::AnglePill</name>
    <message>
        <location filename="../studio/tools/AnglePill.cpp" line="26"/>
        <source>Angle: %1</source>
        <translation>アングル：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::AnnotationSelectionBody</name>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="26"/>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="27"/>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="32"/>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="48"/>
        <source>Tail X</source>
        <translation>始点 X</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="48"/>
        <source>Tail Y</source>
        <translation>始点 Y</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="48"/>
        <source>Head ΔX</source>
        <translation>先端 ΔX</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="48"/>
        <source>Head ΔY</source>
        <translation>先端 ΔY</translation>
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
        <translation>幅</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="49"/>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="56"/>
        <source>Or drag the label on the video.</source>
        <translation>または動画上のラベルをドラッグします。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="57"/>
        <source>Or drag it on the video, and its handles to reshape it.</source>
        <translation>または動画上でドラッグし、ハンドルで形を変えます。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AnnotationSelectionBody.cpp" line="63"/>
        <source>Edit annotation</source>
        <translation>注釈を編集</translation>
    </message>
</context>
<context>
    <name>vistrel::AppDelegate</name>
    <message numerus="yes">
        <location filename="../shell/AppDelegate.cpp" line="61"/>
        <source>Quit and cancel %n exports?</source>
        <translation>
            <numerusform>終了して %n 件の書き出しをキャンセルしますか？</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::AppIntents</name>
    <message>
        <location filename="../shell/AppIntents.cpp" line="19"/>
        <source>Vistrel is already recording.</source>
        <translation>Vistrel はすでに録画中です。</translation>
    </message>
    <message>
        <location filename="../shell/AppIntents.cpp" line="25"/>
        <source>Vistrel needs screen capture permission. Allow it in the desktop settings, then try again.</source>
        <translation>Vistrel には画面キャプチャの権限が必要です。デスクトップの設定で許可してから、もう一度お試しください。</translation>
    </message>
    <message>
        <location filename="../shell/AppIntents.cpp" line="26"/>
        <source>Vistrel couldn&apos;t start recording. Open Vistrel to see why.</source>
        <translation>Vistrel は録画を開始できませんでした。Vistrel を開いて理由を確認してください。</translation>
    </message>
    <message>
        <location filename="../shell/AppIntents.cpp" line="28"/>
        <source>Recording started.</source>
        <translation>録画を開始しました。</translation>
    </message>
    <message>
        <location filename="../shell/AppIntents.cpp" line="37"/>
        <source>Recording cancelled.</source>
        <translation>録画をキャンセルしました。</translation>
    </message>
    <message>
        <location filename="../shell/AppIntents.cpp" line="40"/>
        <source>Recording stopped.</source>
        <translation>録画を停止しました。</translation>
    </message>
    <message>
        <location filename="../shell/AppIntents.cpp" line="43"/>
        <source>Vistrel isn&apos;t recording.</source>
        <translation>Vistrel は録画していません。</translation>
    </message>
    <message>
        <location filename="../shell/AppIntents.h" line="24"/>
        <source>another app</source>
        <translation>別のアプリ</translation>
    </message>
</context>
<context>
    <name>vistrel::AppThemeTexts</name>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="18"/>
        <source>Mono</source>
        <comment>Theme name: the black-and-white (monochrome) theme, not monospace</comment>
        <translation>モノクロ</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="16"/>
        <source>Midnight</source>
        <translation>ミッドナイト</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="20"/>
        <source>Retro</source>
        <translation>レトロ</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="22"/>
        <source>Glass</source>
        <translation>グラス</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="30"/>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="32"/>
        <source>Black &amp; white</source>
        <translation>白黒</translation>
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
        <translation>深いインクにゴールドのアクセントとリアクターの輝き。</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="46"/>
        <source>Pure black and white, no colour.</source>
        <translation>純粋な白と黒、色なし。</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="48"/>
        <source>Cream panels, ink outlines and pixel labels.</source>
        <translation>クリーム色のパネル、インクの輪郭、ピクセル文字。</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="50"/>
        <source>Translucent panels over your desktop.</source>
        <translation>デスクトップの上に半透明のパネル。</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="58"/>
        <source>Gold</source>
        <translation>ゴールド</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="60"/>
        <source>Violet</source>
        <translation>バイオレット</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="62"/>
        <source>Coral</source>
        <translation>コーラル</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="64"/>
        <source>Mint</source>
        <translation>ミント</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="66"/>
        <location filename="../design/theme/AppThemeTexts.cpp" line="71"/>
        <source>White</source>
        <translation>ホワイト</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="71"/>
        <source>Black</source>
        <translation>ブラック</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="74"/>
        <source>Comfortable</source>
        <translation>ゆったり</translation>
    </message>
    <message>
        <location filename="../design/theme/AppThemeTexts.cpp" line="74"/>
        <source>Compact</source>
        <translation>コンパクト</translation>
    </message>
</context>
<context>
    <name>vistrel::AppearanceSettings</name>
    <message>
        <location filename="../settings/AppearanceSettings.cpp" line="51"/>
        <location filename="../settings/AppearanceSettings.cpp" line="54"/>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <location filename="../settings/AppearanceSettings.cpp" line="76"/>
        <source>Mono style</source>
        <translation>モノのスタイル</translation>
    </message>
    <message>
        <location filename="../settings/AppearanceSettings.cpp" line="92"/>
        <source>Accent</source>
        <translation>アクセント</translation>
    </message>
    <message>
        <location filename="../settings/AppearanceSettings.cpp" line="95"/>
        <source>Accent colour</source>
        <translation>アクセントカラー</translation>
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
        <translation>HUD とスタジオにも合わせる</translation>
    </message>
    <message>
        <location filename="../settings/AppearanceSettings.cpp" line="126"/>
        <source>Use this theme in every window. Off: only the Hub and Settings use it.</source>
        <translation>すべてのウィンドウでこのテーマを使います。オフ：ハブと設定だけに使います。</translation>
    </message>
    <message>
        <location filename="../settings/AppearanceSettings.cpp" line="127"/>
        <location filename="../settings/AppearanceSettings.cpp" line="134"/>
        <source>Follow Increase Contrast</source>
        <translation>コントラストを上げる設定に従う</translation>
    </message>
    <message>
        <location filename="../settings/AppearanceSettings.cpp" line="135"/>
        <source>Stronger lines and text when high contrast is on in the desktop settings.</source>
        <translation>デスクトップの設定でハイコントラストがオンのとき、線と文字を強くします。</translation>
    </message>
    <message>
        <location filename="../settings/AppearanceSettings.cpp" line="139"/>
        <source>Themes only change the app&apos;s windows. Your videos and shots keep their own look.</source>
        <translation>テーマが変えるのはアプリのウィンドウだけです。動画とショットはそれぞれのルックのままです。</translation>
    </message>
</context>
<context>
    <name>vistrel::AreaSelectionView</name>
    <message>
        <location filename="../recording/overlays/AreaSelectionView.cpp" line="16"/>
        <source>Drag to select an area · Esc to cancel</source>
        <translation>ドラッグして範囲を選択 · Esc でキャンセル</translation>
    </message>
    <message>
        <location filename="../recording/overlays/AreaSelectionView.cpp" line="24"/>
        <source>Select an area to record</source>
        <translation>録画する範囲を選択</translation>
    </message>
</context>
<context>
    <name>vistrel::AskBox</name>
    <message>
        <location filename="../studio/topbar/AskBox.cpp" line="34"/>
        <source>Tell Nilo what to change, e.g. “cut the pauses and make it vertical” (Ctrl+K). You&apos;ll see a preview first.</source>
        <translation>変えたいことを Nilo に伝えてください。例：「間をカットして縦型にして」(Ctrl+K)。先にプレビューが表示されます。</translation>
    </message>
    <message>
        <location filename="../studio/topbar/AskBox.cpp" line="40"/>
        <source>Ask Nilo</source>
        <translation>Nilo に頼む</translation>
    </message>
    <message>
        <location filename="../studio/topbar/AskBox.cpp" line="51"/>
        <source>Ask Nilo to edit… “cut the pauses and make it vertical”</source>
        <translation>Nilo に編集を頼む…「間をカットして縦型にして」</translation>
    </message>
    <message>
        <location filename="../studio/topbar/AskBox.cpp" line="52"/>
        <source>Ask Nilo to edit…</source>
        <translation>Nilo に編集を頼む…</translation>
    </message>
</context>
<context>
    <name>vistrel::AssistantSettings</name>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="27"/>
        <source>Send Nilo&apos;s requests to %1?</source>
        <translation>Nilo の要求を %1 に送信しますか？</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="29"/>
        <source>%1 is not this computer. Your requests and a short description of each project (its length, versions and clicked buttons) will be sent there. Personal data and secrets are masked first.</source>
        <translation>%1 はこのコンピューターではありません。要求と各プロジェクトの簡単な説明（長さ、バージョン、クリックしたボタン）がそこへ送信されます。個人データや機密情報は事前にマスクされます。</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="33"/>
        <source>Send to %1</source>
        <translation>%1 に送信</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="48"/>
        <source>Language model</source>
        <translation>言語モデル</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="49"/>
        <source>When Nilo&apos;s built-in rules don&apos;t understand a request, Nilo can ask a language model server you run on this computer, one that answers the OpenAI-style chat API. Without one, the built-in rules plan.</source>
        <translation>Nilo の組み込みルールで要求を理解できないとき、Nilo はこのコンピューターで動かしている言語モデルサーバー（OpenAI 形式のチャット API に応答するもの）に問い合わせられます。サーバーがなければ組み込みルールで計画します。</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="55"/>
        <location filename="../settings/AssistantSettings.cpp" line="58"/>
        <source>Server address</source>
        <translation>サーバーアドレス</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="65"/>
        <source>Check</source>
        <translation>確認</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="66"/>
        <source>Check the server and list its models</source>
        <translation>サーバーを確認してモデルを一覧表示</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="72"/>
        <location filename="../settings/AssistantSettings.cpp" line="75"/>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="80"/>
        <location filename="../settings/AssistantSettings.cpp" line="155"/>
        <source>Nilo plans with %1 when its built-in rules don&apos;t understand a request.</source>
        <translation>組み込みルールで要求を理解できないとき、Nilo は %1 で計画します。</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="89"/>
        <source>Requests stay on this computer unless you type the address of another one and confirm it.</source>
        <translation>別のコンピューターのアドレスを入力して確認しない限り、要求はこのコンピューターの外に出ません。</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="107"/>
        <source>Type an address like %1.</source>
        <translation>%1 のようなアドレスを入力してください。</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="118"/>
        <source>Requests stay on this computer.</source>
        <translation>要求はこのコンピューターの外に出ません。</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="132"/>
        <source>No language model is set up.</source>
        <translation>言語モデルが設定されていません。</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="133"/>
        <source>Asking the server for its models…</source>
        <translation>サーバーにモデルを問い合わせています…</translation>
    </message>
    <message>
        <location filename="../settings/AssistantSettings.cpp" line="153"/>
        <source>Nilo&apos;s built-in rules plan meanwhile.</source>
        <translation>その間は Nilo の組み込みルールで計画します。</translation>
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
        <translation>オーディオ</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="56"/>
        <source>System audio</source>
        <translation>システム音声</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="72"/>
        <location filename="../studio/tools/AudioPanel.cpp" line="74"/>
        <source>Clean up and level voice</source>
        <translation>声をクリーンにして音量をそろえる</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="76"/>
        <source>Removes rumble, evens out volume and adds clarity, on this computer.</source>
        <translation>このコンピューター上で、低音ノイズを除去し、音量を均一にして、聞き取りやすくします。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="87"/>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="101"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="105"/>
        <source>Music volume</source>
        <translation>音楽の音量</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="108"/>
        <source>Lower music under voice</source>
        <translation>声の間は音楽を下げる</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="113"/>
        <source>Choose a track…</source>
        <translation>曲を選択…</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="132"/>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="140"/>
        <source>Use the AI voiceover</source>
        <translation>AI ナレーションを使う</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="143"/>
        <source>Transcribe first (Captions), then edit the script and generate a clean voiceover.</source>
        <translation>まず文字起こしし（字幕）、台本を編集してからクリーンなナレーションを生成します。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="145"/>
        <source>Re-voice from an edited script, on this computer.</source>
        <translation>編集した台本からこのコンピューター上で音声を作り直します。</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="155"/>
        <source>AI voiceover</source>
        <translation>AI ナレーション</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="161"/>
        <source>Choose a track</source>
        <translation>曲を選択</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="162"/>
        <source>Audio files (*.m4a *.mp3 *.aac *.caf *.wav *.aif *.aiff *.flac *.ogg *.oga *.opus)</source>
        <translation>オーディオファイル (*.m4a *.mp3 *.aac *.caf *.wav *.aif *.aiff *.flac *.ogg *.oga *.opus)</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="195"/>
        <source>Edit voiceover…</source>
        <translation>ナレーションを編集…</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="195"/>
        <source>Edit script and generate…</source>
        <translation>台本を編集して生成…</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioPanel.cpp" line="198"/>
        <source>Edit the script from the transcript and speak it with a voice of this computer</source>
        <translation>文字起こしから台本を編集し、このコンピューターの音声で読み上げます</translation>
    </message>
</context>
<context>
    <name>vistrel::AudioTracksStatus</name>
    <message>
        <location filename="../studio/tools/AudioTracksStatus.cpp" line="29"/>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioTracksStatus.cpp" line="30"/>
        <source>System audio</source>
        <translation>システム音声</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioTracksStatus.cpp" line="31"/>
        <source>Why is there no microphone track?</source>
        <translation>マイクのトラックがないのはなぜ？</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioTracksStatus.cpp" line="83"/>
        <source>Recorded</source>
        <translation>録音済み</translation>
    </message>
    <message>
        <location filename="../studio/tools/AudioTracksStatus.cpp" line="87"/>
        <source>Not recorded</source>
        <translation>録音しない</translation>
    </message>
</context>
<context>
    <name>vistrel::AutoZoomCard</name>
    <message>
        <location filename="../studio/tools/AutoZoomCard.cpp" line="19"/>
        <source>Zoom on clicks</source>
        <translation>クリックでズーム</translation>
    </message>
    <message>
        <location filename="../studio/tools/AutoZoomCard.cpp" line="23"/>
        <location filename="../studio/tools/AutoZoomCard.cpp" line="26"/>
        <source>Clicks needed to zoom</source>
        <translation>ズームに必要なクリック数</translation>
    </message>
    <message>
        <location filename="../studio/tools/AutoZoomCard.cpp" line="30"/>
        <location filename="../studio/tools/AutoZoomCard.cpp" line="34"/>
        <source>Auto-zoom</source>
        <translation>自動ズーム</translation>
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
        <translation>スタイル</translation>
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
        <translation>幅</translation>
    </message>
    <message>
        <location filename="../studio/tools/BlurSelectionBody.cpp" line="50"/>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <location filename="../studio/tools/BlurSelectionBody.cpp" line="63"/>
        <source>Stop following</source>
        <translation>追従を停止</translation>
    </message>
    <message>
        <location filename="../studio/tools/BlurSelectionBody.cpp" line="70"/>
        <source>Follow movement</source>
        <translation>動きに追従</translation>
    </message>
    <message>
        <location filename="../studio/tools/BlurSelectionBody.cpp" line="71"/>
        <source>Keeps the blur on the content as it scrolls or moves. Place the box at the start of the blur first.</source>
        <translation>内容がスクロールしたり動いたりしても、ぼかしを内容に合わせます。先にぼかしの開始位置に枠を置いてください。</translation>
    </message>
    <message>
        <location filename="../studio/tools/BlurSelectionBody.cpp" line="96"/>
        <source>Edit blur</source>
        <translation>ぼかしを編集</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/BlurSelectionBody.cpp" line="108"/>
        <source>Following movement (%n positions)</source>
        <translation>
            <numerusform>動きに追従中（%n 箇所）</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::BrandColoursCard</name>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="26"/>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="27"/>
        <source>Add a brand colour</source>
        <translation>ブランドカラーを追加</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="31"/>
        <source>Used for the Brand shortcut style and the Vistrel spark. The first two colours matter most.</source>
        <translation>ブランドのショートカットスタイルと Vistrel スパークに使われます。最初の 2 色が最も重要です。</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="32"/>
        <source>Use for caption highlights</source>
        <translation>字幕のハイライトに使う</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="42"/>
        <source>Caption highlight</source>
        <translation>字幕のハイライト</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="53"/>
        <source>Change look</source>
        <translation>ルックを変更</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="70"/>
        <source>Primary</source>
        <translation>メイン</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="70"/>
        <source>Colour %1</source>
        <translation>色 %1</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="75"/>
        <source>Primary brand colour (right-click to remove)</source>
        <translation>メインのブランドカラー（右クリックで削除）</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="76"/>
        <source>Brand colour %1 (right-click to remove)</source>
        <translation>ブランドカラー %1（右クリックで削除）</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandColoursCard.cpp" line="77"/>
        <source>Remove colour</source>
        <translation>色を削除</translation>
    </message>
</context>
<context>
    <name>vistrel::BrandKitCard</name>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="44"/>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="51"/>
        <source>Edit kits…</source>
        <translation>キットを編集…</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="55"/>
        <source>Save as kit…</source>
        <translation>キットとして保存…</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="67"/>
        <source>Save as brand kit</source>
        <translation>ブランドキットとして保存</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="68"/>
        <source>Saves this video&apos;s colours, typeface, card styles, end card and timings as a kit for every video.</source>
        <translation>この動画の色、書体、カードのスタイル、エンドカード、タイミングを、すべての動画で使えるキットとして保存します。</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="92"/>
        <source>%1 (default)</source>
        <translation>%1（デフォルト）</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="95"/>
        <source>Kit</source>
        <translation>キット</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="111"/>
        <source>My brand</source>
        <translation>マイブランド</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="124"/>
        <source>Saved the “%1” brand kit.</source>
        <translation>ブランドキット「%1」を保存しました。</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="132"/>
        <source>This video uses “%1”. Changes below are this video&apos;s own; the kit stays as it is.</source>
        <translation>この動画は「%1」を使っています。以下の変更はこの動画だけのもので、キットはそのままです。</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandKitCard.cpp" line="134"/>
        <source>Apply a kit for its colours, typeface, logo and card styles. Edit kits in Settings › Brand.</source>
        <translation>キットを適用すると、色、書体、ロゴ、カードのスタイルが使われます。キットは 設定 › ブランドで編集します。</translation>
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
        <translation>ロゴを選択（背景が透明な PNG が最適です）</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="116"/>
        <source>Pictures (*.png *.jpg *.jpeg *.tif *.tiff *.heic *.heif *.gif *.webp *.bmp);;All files (*)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.tif *.tiff *.heic *.heif *.gif *.webp *.bmp);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="145"/>
        <location filename="../brands/BrandKitEditor.cpp" line="146"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="151"/>
        <source>★ Default</source>
        <translation>★ デフォルト</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="155"/>
        <source>Make default</source>
        <translation>デフォルトにする</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="197"/>
        <location filename="../brands/BrandKitEditor.cpp" line="210"/>
        <source>Logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="200"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="201"/>
        <source>Remove logo</source>
        <translation>ロゴを削除</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="205"/>
        <location filename="../brands/BrandKitEditor.cpp" line="379"/>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="212"/>
        <location filename="../brands/BrandKitEditor.cpp" line="216"/>
        <source>Also show the logo in a corner of the video</source>
        <translation>動画の隅にもロゴを表示</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="217"/>
        <location filename="../brands/BrandKitEditor.cpp" line="225"/>
        <source>Watermark shots</source>
        <translation>ショットに透かしを入れる</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="226"/>
        <source>New shots get this kit&apos;s logo (or its name) as a watermark while it&apos;s the default kit. Change or remove it on a shot&apos;s Look tab.</source>
        <translation>このキットがデフォルトの間、新しいショットにはキットのロゴ（または名前）が透かしとして入ります。変更や削除はショットのルックタブで行えます。</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="232"/>
        <source>Primary colour</source>
        <translation>メインカラー</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="233"/>
        <source>Secondary colour</source>
        <translation>サブカラー</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="243"/>
        <source>Colours</source>
        <translation>色</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="245"/>
        <location filename="../brands/BrandKitEditor.cpp" line="248"/>
        <source>Typeface</source>
        <translation>書体</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="250"/>
        <location filename="../brands/BrandKitEditor.cpp" line="256"/>
        <source>Title and end cards</source>
        <translation>タイトルカードとエンドカード</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="257"/>
        <location filename="../brands/BrandKitEditor.cpp" line="263"/>
        <location filename="../brands/BrandKitEditor.cpp" line="313"/>
        <source>Chapter cards</source>
        <translation>チャプターカード</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="264"/>
        <location filename="../brands/BrandKitEditor.cpp" line="270"/>
        <source>Chapter cards play</source>
        <translation>チャプターカードの再生</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="271"/>
        <source>Look</source>
        <translation>ルック</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="287"/>
        <source>Headline</source>
        <translation>見出し</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="289"/>
        <source>Line under it</source>
        <translation>その下の行</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="291"/>
        <source>Web address or @handle</source>
        <translation>Web アドレスまたは @ハンドル</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="293"/>
        <location filename="../brands/BrandKitEditor.cpp" line="296"/>
        <source>Show the logo</source>
        <translation>ロゴを表示</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="297"/>
        <location filename="../brands/BrandKitEditor.cpp" line="315"/>
        <source>End card</source>
        <translation>エンドカード</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="311"/>
        <source>Title card</source>
        <translation>タイトルカード</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="317"/>
        <source>Timing</source>
        <translation>タイミング</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="336"/>
        <source>Versions one-click Polish makes</source>
        <translation>ワンクリック仕上げで作るバージョン</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="379"/>
        <source>Replace…</source>
        <translation>置き換え…</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="380"/>
        <source>Replace the logo</source>
        <translation>ロゴを置き換える</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="380"/>
        <source>Choose a logo</source>
        <translation>ロゴを選択</translation>
    </message>
    <message>
        <location filename="../brands/BrandKitEditor.cpp" line="409"/>
        <source>Your video&apos;s title</source>
        <translation>動画のタイトル</translation>
    </message>
</context>
<context>
    <name>vistrel::BrandKitListModel</name>
    <message>
        <location filename="../brands/BrandKitListModel.cpp" line="30"/>
        <source>%1, default</source>
        <translation>%1、デフォルト</translation>
    </message>
</context>
<context>
    <name>vistrel::BrandKitRowDelegate</name>
    <message>
        <location filename="../brands/BrandKitRowDelegate.cpp" line="112"/>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
</context>
<context>
    <name>vistrel::BrandLibrary</name>
    <message>
        <source>Couldn&apos;t use that logo: the picture is too large (%1 × %2 pixels).</source>
        <translation>そのロゴは使えません：画像が大きすぎます（%1 × %2 ピクセル）。</translation>
    </message>
    <message>
        <source>Couldn&apos;t use that logo: the picture can&apos;t be read.</source>
        <translation>そのロゴは使えません：画像を読み取れません。</translation>
    </message>
    <message>
        <location filename="../brands/BrandLibrary.cpp" line="54"/>
        <source>My brand</source>
        <translation>マイブランド</translation>
    </message>
    <message>
        <location filename="../brands/BrandLibrary.cpp" line="55"/>
        <source>%1 copy</source>
        <translation>%1 のコピー</translation>
    </message>
    <message>
        <location filename="../brands/BrandLibrary.cpp" line="87"/>
        <source>Couldn&apos;t use that logo: %1</source>
        <translation>そのロゴは使えませんでした：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::BrandLogoCard</name>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="25"/>
        <source>Put your logo on the video. PNG with a transparent background works best.</source>
        <translation>動画にロゴを入れます。背景が透明な PNG が最適です。</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="28"/>
        <source>Choose logo…</source>
        <translation>ロゴを選択…</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="40"/>
        <source>Replace…</source>
        <translation>置き換え…</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="43"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="50"/>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="56"/>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="59"/>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="62"/>
        <source>Margin</source>
        <translation>余白</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="65"/>
        <source>Fade in and out</source>
        <translation>フェードイン・アウト</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="66"/>
        <source>Fades the logo in at the start and out at the end</source>
        <translation>ロゴを最初にフェードインし、最後にフェードアウトします</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="87"/>
        <source>Choose your logo</source>
        <translation>ロゴを選択</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandLogoCard.cpp" line="95"/>
        <source>Change look</source>
        <translation>ルックを変更</translation>
    </message>
</context>
<context>
    <name>vistrel::BrandPanel</name>
    <message>
        <location filename="../studio/tools/BrandPanel.cpp" line="24"/>
        <source>Brand</source>
        <translation>ブランド</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandPanel.cpp" line="25"/>
        <source>Brand kit</source>
        <translation>ブランドキット</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandPanel.cpp" line="26"/>
        <source>Cards</source>
        <translation>カード</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandPanel.cpp" line="27"/>
        <source>Card design</source>
        <translation>カードのデザイン</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandPanel.cpp" line="28"/>
        <source>Logo on the video</source>
        <translation>動画上のロゴ</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandPanel.cpp" line="29"/>
        <source>Brand colours</source>
        <translation>ブランドカラー</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandPanel.cpp" line="33"/>
        <source>Save this video&apos;s background, layout, camera, logo and colours as a preset to brand every recording the same way.</source>
        <translation>この動画の背景、レイアウト、カメラ、ロゴ、色をプリセットとして保存し、すべての録画を同じブランドに仕上げます。</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandPanel.cpp" line="36"/>
        <source>Presets…</source>
        <translation>プリセット…</translation>
    </message>
    <message>
        <location filename="../studio/tools/BrandPanel.cpp" line="39"/>
        <source>Your look</source>
        <translation>あなたのルック</translation>
    </message>
</context>
<context>
    <name>vistrel::BrandSettings</name>
    <message>
        <location filename="../brands/BrandSettings.cpp" line="52"/>
        <source>Brand kits</source>
        <translation>ブランドキット</translation>
    </message>
    <message>
        <location filename="../brands/BrandSettings.cpp" line="62"/>
        <source>New brand kit</source>
        <translation>新しいブランドキット</translation>
    </message>
    <message>
        <location filename="../brands/BrandSettings.cpp" line="64"/>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../brands/BrandSettings.cpp" line="65"/>
        <source>Duplicate brand kit</source>
        <translation>ブランドキットを複製</translation>
    </message>
    <message>
        <location filename="../brands/BrandSettings.cpp" line="66"/>
        <location filename="../brands/BrandSettings.cpp" line="167"/>
        <source>Delete brand kit</source>
        <translation>ブランドキットを削除</translation>
    </message>
    <message>
        <location filename="../brands/BrandSettings.cpp" line="167"/>
        <source>Reset Vistrel&apos;s kit</source>
        <translation>Vistrel のキットをリセット</translation>
    </message>
    <message>
        <location filename="../brands/BrandSettings.cpp" line="192"/>
        <source>Choose a brand kit, or add one with +.</source>
        <translation>ブランドキットを選択するか、+ で追加してください。</translation>
    </message>
</context>
<context>
    <name>vistrel::BrokenProjectCard</name>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="37"/>
        <source>Can&apos;t open %1</source>
        <translation>%1 を開けません</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="49"/>
        <source>Can&apos;t open</source>
        <translation>開けません</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="62"/>
        <source>Reveal</source>
        <translation>場所を表示</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="66"/>
        <source>Open…</source>
        <translation>開く…</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="77"/>
        <source>Move to Trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="90"/>
        <source>Shows the problem and offers to restore the previous version</source>
        <translation>問題を表示し、以前のバージョンの復元を提案します</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="91"/>
        <source>Shows the problem</source>
        <translation>問題を表示します</translation>
    </message>
</context>
<context>
    <name>vistrel::BuiltInTracksMenu</name>
    <message>
        <location filename="../studio/tools/BuiltInTracksMenu.cpp" line="84"/>
        <source>Built-in tracks</source>
        <translation>組み込みの曲</translation>
    </message>
</context>
<context>
    <name>vistrel::CameraBubbleView</name>
    <message>
        <location filename="../recording/overlays/CameraBubbleView.cpp" line="13"/>
        <source>Camera preview</source>
        <translation>カメラプレビュー</translation>
    </message>
</context>
<context>
    <name>vistrel::CameraPanel</name>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="36"/>
        <source>Circle</source>
        <translation>円形</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="38"/>
        <source>Rounded</source>
        <translation>角丸</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="62"/>
        <source>Show camera</source>
        <translation>カメラを表示</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="63"/>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="66"/>
        <source>This recording has no camera track. Choose a camera (or a preset with camera) before recording to add one.</source>
        <translation>この録画にはカメラのトラックがありません。追加するには、録画前にカメラ（またはカメラ付きのプリセット）を選んでください。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="75"/>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="80"/>
        <location filename="../studio/tools/CameraPanel.cpp" line="100"/>
        <source>Shape</source>
        <translation>形</translation>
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
        <translation>カスタム位置</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="117"/>
        <source>Snap to nearest</source>
        <translation>最寄りに吸着</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="120"/>
        <source>Or drag the camera on the video.</source>
        <translation>または動画上のカメラをドラッグします。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="122"/>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="124"/>
        <source>Padding</source>
        <translation>余白</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="127"/>
        <source>Roundness</source>
        <translation>角の丸み</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="165"/>
        <source>Camera background</source>
        <translation>カメラの背景</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="171"/>
        <location filename="../studio/tools/CameraPanel.cpp" line="172"/>
        <source>Background colour</source>
        <translation>背景色</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="179"/>
        <source>Blur, Colour and Remove find you by your face: they work best while you face the camera.</source>
        <translation>ぼかし、色、削除は顔であなたを見つけます：カメラの方を向いているときに最もよく機能します。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="184"/>
        <source>Mirror</source>
        <translation>反転</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="187"/>
        <source>Border</source>
        <translation>枠線</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="213"/>
        <source>Change look</source>
        <translation>ルックを変更</translation>
    </message>
    <message>
        <location filename="../studio/tools/CameraPanel.cpp" line="230"/>
        <source>Layout: %1</source>
        <translation>レイアウト：%1</translation>
    </message>
    <message>
        <source>Blur, recolour or remove what&apos;s behind you, on this computer.</source>
        <translation>あなたの後ろをぼかす、色を変える、消す。処理はこのコンピューター上で行います。</translation>
    </message>
</context>
<context>
    <name>vistrel::CaptionLanguagesCard</name>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="26"/>
        <source>Languages</source>
        <translation>言語</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="29"/>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="134"/>
        <source>Show captions in</source>
        <translation>字幕の表示言語</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="36"/>
        <source>Translating captions isn&apos;t set up in this window.</source>
        <translation>このウィンドウでは字幕の翻訳が設定されていません。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="44"/>
        <source>Translate to</source>
        <translation>翻訳先</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="53"/>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="145"/>
        <source>Translate</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="58"/>
        <source>Translated on this computer.</source>
        <translation>このコンピューター上で翻訳しました。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="66"/>
        <source>Check again</source>
        <translation>再確認</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="122"/>
        <source>Original</source>
        <translation>オリジナル</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="145"/>
        <source>Translating…</source>
        <translation>翻訳しています…</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="171"/>
        <source>An unknown error occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="179"/>
        <source>No line came back translated.</source>
        <translation>翻訳された行がありませんでした。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="191"/>
        <source>Captions translated to %1. Export them as SRT/VTT from Export › Captions.</source>
        <translation>字幕を%1に翻訳しました。書き出す › 字幕 から SRT/VTT として書き出せます。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="194"/>
        <source>%n lines kept the original text.</source>
        <translation>
            <numerusform>%n 行は元のテキストのままです。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionLanguagesCard.cpp" line="201"/>
        <source>Couldn&apos;t translate: %1</source>
        <translation>翻訳できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::CaptionsPanel</name>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="61"/>
        <source>Pill</source>
        <translation>カプセル型</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="63"/>
        <source>Outline</source>
        <translation>アウトライン</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="65"/>
        <source>Word by word</source>
        <translation>単語ごと</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="67"/>
        <source>Box</source>
        <translation>枠</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="69"/>
        <source>Highlight</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="71"/>
        <source>Gradient bar</source>
        <translation>グラデーションバー</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="73"/>
        <source>Typewriter</source>
        <translation>タイプライター</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="77"/>
        <source>Minimal</source>
        <translation>ミニマル</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="104"/>
        <source>Captions come from an on-device transcript of your narration.</source>
        <translation>字幕は、デバイス上で作成したナレーションの文字起こしから作られます。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="105"/>
        <source>Transcribe narration</source>
        <translation>ナレーションを文字起こし</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="112"/>
        <source>Burn captions into the video</source>
        <translation>字幕を動画に焼き込む</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="120"/>
        <source>Captions export as SRT or VTT from Export.</source>
        <translation>字幕は「書き出す」から SRT または VTT として書き出せます。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="128"/>
        <source>Caption style</source>
        <translation>字幕のスタイル</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="136"/>
        <source>Caption font</source>
        <translation>字幕のフォント</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="139"/>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="140"/>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="141"/>
        <source>Caption position</source>
        <translation>字幕の位置</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="145"/>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="160"/>
        <source>Highlight colour</source>
        <translation>ハイライトの色</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="163"/>
        <source>Transcribe again</source>
        <translation>もう一度文字起こし</translation>
    </message>
    <message>
        <location filename="../studio/tools/CaptionsPanel.cpp" line="191"/>
        <source>Style</source>
        <translation>スタイル</translation>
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
            <numerusform>1 行あたり最大 %n 語</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::CardDesignCard</name>
    <message>
        <location filename="../studio/tools/CardDesignCard.cpp" line="33"/>
        <source>Primary</source>
        <translation>メイン</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardDesignCard.cpp" line="34"/>
        <source>Secondary</source>
        <translation>サブ</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardDesignCard.cpp" line="43"/>
        <source>Card colour</source>
        <translation>カードの色</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardDesignCard.cpp" line="52"/>
        <location filename="../studio/tools/CardDesignCard.cpp" line="53"/>
        <source>Typeface</source>
        <translation>書体</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardDesignCard.cpp" line="57"/>
        <source>Card typeface</source>
        <translation>カードの書体</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardDesignCard.cpp" line="60"/>
        <source>Title and end card style</source>
        <translation>タイトル・エンドカードのスタイル</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardDesignCard.cpp" line="63"/>
        <source>Card style</source>
        <translation>カードのスタイル</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardDesignCard.cpp" line="67"/>
        <location filename="../studio/tools/CardDesignCard.cpp" line="70"/>
        <source>Chapter card style</source>
        <translation>チャプターカードのスタイル</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardDesignCard.cpp" line="75"/>
        <source>This video&apos;s own design. It starts from the brand kit you apply.</source>
        <translation>この動画独自のデザインです。適用したブランドキットをもとに始まります。</translation>
    </message>
</context>
<context>
    <name>vistrel::CardStyleNames</name>
    <message>
        <location filename="../brands/CardStyleNames.cpp" line="11"/>
        <source>Bold</source>
        <comment>Title card style</comment>
        <translation>太め</translation>
    </message>
    <message>
        <location filename="../brands/CardStyleNames.cpp" line="13"/>
        <source>Minimal</source>
        <comment>Title card style</comment>
        <translation>ミニマル</translation>
    </message>
    <message>
        <location filename="../brands/CardStyleNames.cpp" line="17"/>
        <source>Light</source>
        <comment>Title card style</comment>
        <translation>ライト</translation>
    </message>
    <message>
        <location filename="../brands/CardStyleNames.cpp" line="23"/>
        <source>Lower third</source>
        <comment>Chapter card style: a strip in the lower third of the video</comment>
        <translation>下部テロップ</translation>
    </message>
    <message>
        <location filename="../brands/CardStyleNames.cpp" line="26"/>
        <source>Banner</source>
        <comment>Chapter card style</comment>
        <translation>バナー</translation>
    </message>
    <message>
        <location filename="../brands/CardStyleNames.cpp" line="30"/>
        <source>Full screen</source>
        <comment>Chapter card style</comment>
        <translation>全画面</translation>
    </message>
    <message>
        <location filename="../brands/CardStyleNames.cpp" line="36"/>
        <source>Over the video</source>
        <comment>Chapter cards play over the running video</comment>
        <translation>動画に重ねる</translation>
    </message>
    <message>
        <location filename="../brands/CardStyleNames.cpp" line="41"/>
        <source>Pause the video</source>
        <comment>Chapter cards hold the video while they show</comment>
        <translation>動画を一時停止</translation>
    </message>
</context>
<context>
    <name>vistrel::CardsCard</name>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="32"/>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="33"/>
        <source>Chapter</source>
        <translation>チャプター</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="34"/>
        <source>End</source>
        <translation>エンド</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="35"/>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="42"/>
        <source>Drawn into every version and format. The title and end cards add their time to the video; so do chapter cards set to pause it.</source>
        <translation>すべてのバージョンと形式に描き込まれます。タイトルカードとエンドカードはその分だけ動画が長くなります。動画を一時停止する設定のチャプターカードも同様です。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="54"/>
        <location filename="../studio/tools/CardsCard.cpp" line="58"/>
        <location filename="../studio/tools/CardsCard.cpp" line="61"/>
        <source>Title card</source>
        <translation>タイトルカード</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="54"/>
        <source>A card with the video&apos;s title before it starts</source>
        <translation>動画の開始前に表示するタイトル入りのカード</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="58"/>
        <source>Title card text</source>
        <translation>タイトルカードのテキスト</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="61"/>
        <source>Subtitle (optional)</source>
        <translation>サブタイトル（任意）</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="61"/>
        <source>Title card subtitle</source>
        <translation>タイトルカードのサブタイトル</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="63"/>
        <source>Title card length</source>
        <translation>タイトルカードの長さ</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="71"/>
        <location filename="../studio/tools/CardsCard.cpp" line="80"/>
        <source>Chapter cards</source>
        <translation>チャプターカード</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="71"/>
        <source>A card at the start of each chapter (scene)</source>
        <translation>各チャプター（シーン）の始めに表示するカード</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="78"/>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="84"/>
        <source>Chapter card length</source>
        <translation>チャプターカードの長さ</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="93"/>
        <location filename="../studio/tools/CardsCard.cpp" line="97"/>
        <location filename="../studio/tools/CardsCard.cpp" line="99"/>
        <location filename="../studio/tools/CardsCard.cpp" line="101"/>
        <location filename="../studio/tools/CardsCard.cpp" line="108"/>
        <source>End card</source>
        <translation>エンドカード</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="93"/>
        <source>A closing card after the video</source>
        <translation>動画の後に表示する締めのカード</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="97"/>
        <source>Thanks for watching</source>
        <translation>ご視聴ありがとうございました</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="97"/>
        <source>End card headline</source>
        <translation>エンドカードの見出し</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="99"/>
        <source>Line under it</source>
        <translation>その下の行</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="99"/>
        <source>End card line</source>
        <translation>エンドカードの行</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="101"/>
        <source>Web address or @handle</source>
        <translation>Web アドレスまたは @ハンドル</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="101"/>
        <source>End card handle</source>
        <translation>エンドカードのハンドル</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="106"/>
        <source>Show the logo</source>
        <translation>ロゴを表示</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="110"/>
        <source>End card length</source>
        <translation>エンドカードの長さ</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="116"/>
        <source>Add title card</source>
        <translation>タイトルカードを追加</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="116"/>
        <source>Remove title card</source>
        <translation>タイトルカードを削除</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="120"/>
        <source>Add chapter cards</source>
        <translation>チャプターカードを追加</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="120"/>
        <source>Remove chapter cards</source>
        <translation>チャプターカードを削除</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="124"/>
        <source>Add end card</source>
        <translation>エンドカードを追加</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="124"/>
        <source>Remove end card</source>
        <translation>エンドカードを削除</translation>
    </message>
    <message>
        <location filename="../studio/tools/CardsCard.cpp" line="133"/>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
</context>
<context>
    <name>vistrel::CatalogNames</name>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="39"/>
        <source>Reactor</source>
        <comment>Built-in wallpaper name</comment>
        <translation>リアクター</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="40"/>
        <source>Nightfall</source>
        <comment>Built-in wallpaper name</comment>
        <translation>夜のとばり</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="41"/>
        <source>Borealis</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ボレアリス</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="42"/>
        <source>Ember</source>
        <comment>Built-in wallpaper name</comment>
        <translation>残り火</translation>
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
        <translation>ラグーン</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="45"/>
        <source>Peach fizz</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ピーチフィズ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="46"/>
        <source>Lavender haze</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ラベンダーヘイズ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="47"/>
        <source>Citrus</source>
        <comment>Built-in wallpaper name</comment>
        <translation>シトラス</translation>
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
        <translation>夕暮れ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="50"/>
        <source>Graphite</source>
        <comment>Built-in wallpaper name</comment>
        <translation>グラファイト</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="51"/>
        <source>Paper mist</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ペーパーミスト</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="52"/>
        <source>Rosewater</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ローズウォーター</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="53"/>
        <source>Moss</source>
        <comment>Built-in wallpaper name</comment>
        <translation>苔</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="54"/>
        <source>Cobalt</source>
        <comment>Built-in wallpaper name</comment>
        <translation>コバルト</translation>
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
        <translation>オーロラ</translation>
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
        <translation>至点</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="60"/>
        <source>Cyberglow</source>
        <comment>Built-in wallpaper name</comment>
        <translation>サイバーグロウ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="61"/>
        <source>Glacier</source>
        <comment>Built-in wallpaper name</comment>
        <translation>氷河</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="62"/>
        <source>Orchid night</source>
        <comment>Built-in wallpaper name</comment>
        <translation>蘭の夜</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="63"/>
        <source>Emerald sky</source>
        <comment>Built-in wallpaper name</comment>
        <translation>エメラルドの空</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="64"/>
        <source>Indigo dawn</source>
        <comment>Built-in wallpaper name</comment>
        <translation>藍色の夜明け</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="65"/>
        <source>Sea breeze</source>
        <comment>Built-in wallpaper name</comment>
        <translation>潮風</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="66"/>
        <source>Lime soda</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ライムソーダ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="67"/>
        <source>Royal</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ロイヤル</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="68"/>
        <source>Flamingo</source>
        <comment>Built-in wallpaper name</comment>
        <translation>フラミンゴ</translation>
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
        <translation>プラム</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="71"/>
        <source>Teal night</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ティールの夜</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="73"/>
        <source>Spotlight blue</source>
        <comment>Built-in wallpaper name</comment>
        <translation>スポットライトブルー</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="74"/>
        <source>Ruby glow</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ルビーグロウ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="75"/>
        <source>Tropical</source>
        <comment>Built-in wallpaper name</comment>
        <translation>トロピカル</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="76"/>
        <source>Berry</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ベリー</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="77"/>
        <source>Seafoam</source>
        <comment>Built-in wallpaper name</comment>
        <translation>シーフォーム</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="78"/>
        <source>Ultraviolet</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ウルトラバイオレット</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="79"/>
        <source>Mango</source>
        <comment>Built-in wallpaper name</comment>
        <translation>マンゴー</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="80"/>
        <source>Iris</source>
        <comment>Built-in wallpaper name</comment>
        <translation>アイリス</translation>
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
        <translation>チャコール</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="84"/>
        <source>Midnight blue</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ミッドナイトブルー</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="85"/>
        <source>Forest</source>
        <comment>Built-in wallpaper name</comment>
        <translation>森</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="86"/>
        <source>Brick</source>
        <comment>Built-in wallpaper name</comment>
        <translation>レンガ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="87"/>
        <source>Mustard</source>
        <comment>Built-in wallpaper name</comment>
        <translation>マスタード</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="88"/>
        <source>Sky</source>
        <comment>Built-in wallpaper name</comment>
        <translation>空</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="89"/>
        <source>Blush</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ブラッシュ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="90"/>
        <source>Sage</source>
        <comment>Built-in wallpaper name</comment>
        <translation>セージ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="92"/>
        <source>Vistrel violet</source>
        <comment>Built-in wallpaper name</comment>
        <translation>Vistrel バイオレット</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="93"/>
        <source>Coral</source>
        <comment>Built-in wallpaper name</comment>
        <translation>コーラル</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="94"/>
        <source>Inkwell</source>
        <comment>Built-in wallpaper name</comment>
        <translation>インク壺</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="95"/>
        <source>Cotton candy</source>
        <comment>Built-in wallpaper name</comment>
        <translation>わたあめ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="96"/>
        <source>Mint cream</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ミントクリーム</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="97"/>
        <source>Baby blue</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ベビーブルー</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="98"/>
        <source>Lilac</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ライラック</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="99"/>
        <source>Butter</source>
        <comment>Built-in wallpaper name</comment>
        <translation>バター</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="100"/>
        <source>Peach</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ピーチ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="102"/>
        <source>Lavender mist</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ラベンダーミスト</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="103"/>
        <source>Seashell</source>
        <comment>Built-in wallpaper name</comment>
        <translation>貝殻</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="104"/>
        <source>Pistachio</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ピスタチオ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="105"/>
        <source>Cloud</source>
        <comment>Built-in wallpaper name</comment>
        <translation>雲</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="106"/>
        <source>Obsidian</source>
        <comment>Built-in wallpaper name</comment>
        <translation>黒曜石</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="107"/>
        <source>Onyx</source>
        <comment>Built-in wallpaper name</comment>
        <translation>オニキス</translation>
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
        <translation>日食</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="110"/>
        <source>Carbon</source>
        <comment>Built-in wallpaper name</comment>
        <translation>カーボン</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="112"/>
        <source>Midnight bloom</source>
        <comment>Built-in wallpaper name</comment>
        <translation>真夜中の花</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="113"/>
        <source>Smoke</source>
        <comment>Built-in wallpaper name</comment>
        <translation>スモーク</translation>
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
        <translation>リネン</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="116"/>
        <source>Kraft</source>
        <comment>Built-in wallpaper name</comment>
        <translation>クラフト紙</translation>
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
        <translation>和紙</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="119"/>
        <source>Slate</source>
        <comment>Built-in wallpaper name</comment>
        <translation>スレート</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="120"/>
        <source>Blueprint</source>
        <comment>Built-in wallpaper name</comment>
        <translation>青写真</translation>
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
        <translation>フェルトグリーン</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="123"/>
        <source>Concrete</source>
        <comment>Built-in wallpaper name</comment>
        <translation>コンクリート</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="124"/>
        <source>Canvas</source>
        <comment>Built-in wallpaper name</comment>
        <translation>キャンバス</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="125"/>
        <source>Golden hour</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ゴールデンアワー</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="126"/>
        <source>Malibu</source>
        <comment>Built-in wallpaper name</comment>
        <translation>マリブ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="127"/>
        <source>Desert</source>
        <comment>Built-in wallpaper name</comment>
        <translation>砂漠</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="128"/>
        <source>Tangerine</source>
        <comment>Built-in wallpaper name</comment>
        <translation>タンジェリン</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="129"/>
        <source>Lava</source>
        <comment>Built-in wallpaper name</comment>
        <translation>溶岩</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="130"/>
        <source>Afterglow</source>
        <comment>Built-in wallpaper name</comment>
        <translation>残照</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="131"/>
        <source>Coral reef</source>
        <comment>Built-in wallpaper name</comment>
        <translation>サンゴ礁</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="132"/>
        <source>Harvest</source>
        <comment>Built-in wallpaper name</comment>
        <translation>収穫</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="133"/>
        <source>Rosé</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ロゼ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="134"/>
        <source>Tropic dusk</source>
        <comment>Built-in wallpaper name</comment>
        <translation>熱帯の夕暮れ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="135"/>
        <source>Pinstripe</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ピンストライプ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="136"/>
        <source>Polka</source>
        <comment>Built-in wallpaper name</comment>
        <translation>水玉</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="137"/>
        <source>Checkers</source>
        <comment>Built-in wallpaper name</comment>
        <translation>チェッカー</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="138"/>
        <source>Prism</source>
        <comment>Built-in wallpaper name</comment>
        <translation>プリズム</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="139"/>
        <source>Ripple</source>
        <comment>Built-in wallpaper name</comment>
        <translation>波紋</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="140"/>
        <source>Graph paper</source>
        <comment>Built-in wallpaper name</comment>
        <translation>方眼紙</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="141"/>
        <source>Halo</source>
        <comment>Built-in wallpaper name</comment>
        <translation>光輪</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="142"/>
        <source>Chevron</source>
        <comment>Built-in wallpaper name</comment>
        <translation>シェブロン</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="143"/>
        <source>Honeycomb</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ハニカム</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="144"/>
        <source>Argyle</source>
        <comment>Built-in wallpaper name</comment>
        <translation>アーガイル</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="145"/>
        <source>Plus</source>
        <comment>Built-in wallpaper name</comment>
        <translation>プラス</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="146"/>
        <source>Confetti</source>
        <comment>Built-in wallpaper name</comment>
        <translation>紙吹雪</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="150"/>
        <source>Product demo</source>
        <comment>Built-in project type</comment>
        <translation>製品デモ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="152"/>
        <source>Tutorial + guide</source>
        <comment>Built-in project type</comment>
        <translation>チュートリアル + ガイド</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="153"/>
        <source>Social clip</source>
        <comment>Built-in project type</comment>
        <translation>SNS クリップ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="154"/>
        <source>Bug report</source>
        <comment>Built-in project type</comment>
        <translation>バグ報告</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="155"/>
        <source>Sales outreach</source>
        <comment>Built-in project type</comment>
        <translation>営業アプローチ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="156"/>
        <source>Onboarding</source>
        <comment>Built-in project type</comment>
        <translation>オンボーディング</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="157"/>
        <source>Team update</source>
        <comment>Built-in project type</comment>
        <translation>チームへの近況報告</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="162"/>
        <source>Polished walkthrough for your site or a launch.</source>
        <comment>Built-in project type description</comment>
        <translation>サイトやリリース向けの仕上がったウォークスルー。</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="165"/>
        <source>Step-by-step video plus a written guide with screenshots.</source>
        <comment>Built-in project type description</comment>
        <translation>手順ごとの動画と、スクリーンショット付きの文章ガイド。</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="167"/>
        <source>Vertical 9:16 for Reels, Shorts and TikTok.</source>
        <comment>Built-in project type description</comment>
        <translation>Reels、Shorts、TikTok 向けの縦型 9:16。</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="170"/>
        <source>Fast capture with clicks, keys and a share link.</source>
        <comment>Built-in project type description</comment>
        <translation>クリックとキー入力付きですばやく録画し、共有リンクを作成。</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="173"/>
        <source>Personal video with you large beside the screen.</source>
        <comment>Built-in project type description</comment>
        <translation>画面の横にあなたを大きく映すパーソナルな動画。</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="176"/>
        <source>Welcome series with chapters and an interactive demo.</source>
        <comment>Built-in project type description</comment>
        <translation>チャプターとインタラクティブデモ付きのウェルカムシリーズ。</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="179"/>
        <source>Async update for your workspace, camera first.</source>
        <comment>Built-in project type description</comment>
        <translation>ワークスペース向けの非同期の近況報告。カメラが主役。</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="184"/>
        <source>YouTube tutorial</source>
        <comment>Built-in look: YouTube is a product name</comment>
        <translation>YouTube チュートリアル</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="186"/>
        <source>Reels · camera top</source>
        <comment>Built-in look: Reels is a product name</comment>
        <translation>Reels · カメラ上</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="188"/>
        <source>Reels · camera bottom</source>
        <comment>Built-in look: Reels is a product name</comment>
        <translation>Reels · カメラ下</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="190"/>
        <source>Shorts · bubble</source>
        <comment>Built-in look: Shorts is a product name; bubble = round camera</comment>
        <translation>Shorts · 丸型カメラ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="192"/>
        <source>LinkedIn split</source>
        <comment>Built-in look: LinkedIn is a product name; split screen</comment>
        <translation>LinkedIn 分割</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="194"/>
        <source>Talking-head intro</source>
        <comment>Built-in look: opens on the speaker&apos;s camera</comment>
        <translation>語り手から始まるイントロ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="196"/>
        <source>Product demo</source>
        <comment>Built-in look</comment>
        <translation>製品デモ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="200"/>
        <source>round camera bottom-right</source>
        <comment>Built-in look description, after the aspect ratio</comment>
        <translation>丸型カメラを右下に</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="202"/>
        <source>camera above the screen</source>
        <comment>Built-in look description, after the aspect ratio</comment>
        <translation>画面の上にカメラ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="204"/>
        <source>screen above the camera</source>
        <comment>Built-in look description, after the aspect ratio</comment>
        <translation>カメラの上に画面</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="206"/>
        <source>round camera top-centre</source>
        <comment>Built-in look description, after the aspect ratio</comment>
        <translation>丸型カメラを上中央に</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="208"/>
        <source>screen left, camera right</source>
        <comment>Built-in look description, after the aspect ratio</comment>
        <translation>画面を左、カメラを右に</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="210"/>
        <source>screen only, no camera</source>
        <comment>Built-in look description, after the aspect ratio</comment>
        <translation>画面のみ、カメラなし</translation>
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
        <translation>システム</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="256"/>
        <source>Classic</source>
        <comment>Cursor style</comment>
        <translation>定番</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="258"/>
        <source>Outline</source>
        <translation>輪郭</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="260"/>
        <source>Bold</source>
        <comment>Cursor style</comment>
        <translation>太め</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="262"/>
        <source>Dot</source>
        <comment>Cursor style</comment>
        <translation>ドット</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="264"/>
        <source>Hand</source>
        <comment>Cursor style</comment>
        <translation>手</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="266"/>
        <source>Laser</source>
        <comment>Cursor style</comment>
        <translation>レーザー</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="268"/>
        <source>Neon</source>
        <comment>Cursor style</comment>
        <translation>ネオン</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="272"/>
        <source>Retro</source>
        <translation>レトロ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="279"/>
        <location filename="../brands/CatalogNames.cpp" line="359"/>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="281"/>
        <source>Ripple</source>
        <comment>Click effect</comment>
        <translation>波紋</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="283"/>
        <source>Highlight</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="285"/>
        <source>Pulse</source>
        <comment>Click effect</comment>
        <translation>パルス</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="287"/>
        <source>Ring</source>
        <comment>Click effect</comment>
        <translation>リング</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="289"/>
        <source>Press</source>
        <comment>Click effect</comment>
        <translation>押し込み</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="293"/>
        <source>Vistrel spark</source>
        <comment>Click effect</comment>
        <translation>Vistrel スパーク</translation>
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
        <translation>上中央</translation>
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
        <translation>中央左</translation>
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
        <translation>中央右</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="312"/>
        <source>Bottom left</source>
        <translation>左下</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="314"/>
        <source>Bottom centre</source>
        <translation>下中央</translation>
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
        <translation>ピクチャーインピクチャー</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="327"/>
        <source>Screen only</source>
        <translation>画面のみ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="329"/>
        <source>Camera only</source>
        <translation>カメラのみ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="333"/>
        <source>Split screen</source>
        <translation>分割画面</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="341"/>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="347"/>
        <source>Lower third left</source>
        <comment>Text label position</comment>
        <translation>下部三分の一・左</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="349"/>
        <source>Lower third centre</source>
        <comment>Text label position</comment>
        <translation>下部三分の一・中央</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="365"/>
        <source>Browser</source>
        <comment>Device frame: a browser window around the recording</comment>
        <translation>ブラウザー</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="371"/>
        <source>Gentle</source>
        <comment>How hard the pause finder cuts</comment>
        <translation>控えめ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="373"/>
        <source>Normal</source>
        <comment>How hard the pause finder cuts</comment>
        <translation>標準</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="377"/>
        <source>Tight</source>
        <comment>How hard the pause finder cuts</comment>
        <translation>きつめ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="382"/>
        <source>Built-in</source>
        <comment>Nilo planner: the keyword planner</comment>
        <translation>内蔵</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="383"/>
        <source>On-device model</source>
        <comment>Nilo planner: a language model on this computer</comment>
        <translation>このコンピューター上のモデル</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="389"/>
        <source>Area</source>
        <comment>Shot capture mode: part of the screen</comment>
        <translation>範囲</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="391"/>
        <source>Window</source>
        <comment>Shot capture mode: one window</comment>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="393"/>
        <source>Display</source>
        <comment>Shot capture mode: a whole display</comment>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="395"/>
        <source>Scrolling</source>
        <comment>Shot capture mode: a scrolling shot</comment>
        <translation>スクロール</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="397"/>
        <source>From video</source>
        <comment>Shot capture mode: a frame of a recording</comment>
        <translation>動画から</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="401"/>
        <source>Web page</source>
        <comment>Shot capture mode: a page from the web</comment>
        <translation>Web ページ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="409"/>
        <source>email addresses</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="411"/>
        <source>phone numbers</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="413"/>
        <source>card numbers</source>
        <translation>カード番号</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="415"/>
        <source>API keys or secrets</source>
        <translation>API キーや秘密の情報</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="417"/>
        <source>bank account numbers</source>
        <translation>銀行口座番号</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="419"/>
        <source>IP addresses</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="421"/>
        <source>money amounts</source>
        <translation>金額</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="423"/>
        <source>faces</source>
        <translation>顔</translation>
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
        <translation>元の比率</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="460"/>
        <source>%1 s full camera, then bubble</source>
        <comment>Built-in look description, after the aspect ratio: seconds of full-screen camera, then a round camera</comment>
        <translation>%1 秒全面カメラ、その後丸型カメラ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="518"/>
        <source>Display</source>
        <comment>Project type chip: records a display</comment>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="521"/>
        <location filename="../brands/CatalogNames.cpp" line="542"/>
        <source>Window</source>
        <comment>Project type chip: records a window</comment>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="524"/>
        <source>Area</source>
        <comment>Project type chip: records an area</comment>
        <translation>範囲</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="530"/>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="530"/>
        <source>No camera</source>
        <translation>カメラなし</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="531"/>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="532"/>
        <source>Guide</source>
        <translation>ガイド</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="533"/>
        <source>Privacy scan</source>
        <translation>プライバシースキャン</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="546"/>
        <source>guide</source>
        <comment>Part of a short summary: makes a step-by-step guide</comment>
        <translation>ガイド</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="549"/>
        <source>word captions</source>
        <comment>Part of a short summary: word-by-word captions</comment>
        <translation>単語ごとの字幕</translation>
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
        <translation>プライバシースキャン</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="561"/>
        <source>%1 copy</source>
        <comment>Name of a copied project type</comment>
        <translation>%1 のコピー</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="574"/>
        <source>no camera</source>
        <translation>カメラなし</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="578"/>
        <source>screen only</source>
        <translation>画面のみ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="581"/>
        <source>camera only</source>
        <translation>カメラのみ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="587"/>
        <source>split, camera top</source>
        <translation>分割、カメラ上</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="588"/>
        <source>split, camera bottom</source>
        <translation>分割、カメラ下</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="590"/>
        <source>split, camera left</source>
        <translation>分割、カメラ左</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="591"/>
        <source>split, camera right</source>
        <translation>分割、カメラ右</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="597"/>
        <source>camera top left</source>
        <translation>カメラ左上</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="600"/>
        <source>camera top centre</source>
        <translation>カメラ上中央</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="603"/>
        <source>camera top right</source>
        <translation>カメラ右上</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="606"/>
        <source>camera middle left</source>
        <translation>カメラ中央左</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="609"/>
        <source>camera centre</source>
        <translation>カメラ中央</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="612"/>
        <source>camera middle right</source>
        <translation>カメラ中央右</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="615"/>
        <source>camera bottom left</source>
        <translation>カメラ左下</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="618"/>
        <source>camera bottom centre</source>
        <translation>カメラ下中央</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="621"/>
        <source>camera bottom right</source>
        <translation>カメラ右下</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="632"/>
        <source>Sample</source>
        <comment>Tag on the sample project</comment>
        <translation>サンプル</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="642"/>
        <source>Sample recording</source>
        <comment>What the sample project captured</comment>
        <translation>サンプル録画</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="644"/>
        <source>Imported video</source>
        <comment>What an imported project captured</comment>
        <translation>読み込んだ動画</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="645"/>
        <source>Display</source>
        <comment>What was captured: a display</comment>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="647"/>
        <source>Display %1×%2</source>
        <comment>What was captured: a display of this size</comment>
        <translation>ディスプレイ %1×%2</translation>
    </message>
    <message>
        <location filename="../brands/CatalogNames.cpp" line="650"/>
        <source>Area of %1×%2 display</source>
        <comment>What was captured: part of a display of this size</comment>
        <translation>%1×%2 ディスプレイの範囲</translation>
    </message>
</context>
<context>
    <name>vistrel::ChapterList</name>
    <message>
        <location filename="../studio/tools/ChapterList.cpp" line="19"/>
        <source>No chapters yet. Add one at the playhead, or ask Nilo to “add chapter cards”.</source>
        <translation>チャプターはまだありません。再生位置に追加するか、Nilo に「チャプターカードを追加」と頼んでください。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterList.cpp" line="23"/>
        <source>Add chapter at playhead</source>
        <translation>再生位置にチャプターを追加</translation>
    </message>
</context>
<context>
    <name>vistrel::ChapterRow</name>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="95"/>
        <source>Chapter title</source>
        <translation>チャプターのタイトル</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="100"/>
        <source>Show a card for this chapter</source>
        <translation>このチャプターのカードを表示</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="104"/>
        <source>Show chapter card</source>
        <translation>チャプターカードを表示</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="104"/>
        <source>Hide chapter card</source>
        <translation>チャプターカードを隠す</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="113"/>
        <location filename="../studio/tools/ChapterRow.cpp" line="132"/>
        <source>Remove chapter</source>
        <translation>チャプターを削除</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="118"/>
        <source>Chapter</source>
        <translation>チャプター</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="167"/>
        <source>Untitled chapter</source>
        <translation>無題のチャプター</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="168"/>
        <source>Go to %1, %2</source>
        <translation>%1 へ移動、%2</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChapterRow.cpp" line="171"/>
        <source>Show a card for %1</source>
        <translation>%1 のカードを表示</translation>
    </message>
</context>
<context>
    <name>vistrel::ChaptersCard</name>
    <message>
        <location filename="../studio/tools/ChaptersCard.cpp" line="20"/>
        <source>No chapters yet. They become the Scenes lane on the timeline.</source>
        <translation>チャプターはまだありません。チャプターはタイムラインのシーンレーンになります。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChaptersCard.cpp" line="26"/>
        <source>Add at playhead</source>
        <translation>再生位置に追加</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChaptersCard.cpp" line="28"/>
        <source>Copy for YouTube</source>
        <translation>YouTube 用にコピー</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChaptersCard.cpp" line="53"/>
        <source>No chapters to copy.</source>
        <translation>コピーするチャプターがありません。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ChaptersCard.cpp" line="57"/>
        <source>Chapters copied.</source>
        <translation>チャプターをコピーしました。</translation>
    </message>
</context>
<context>
    <name>vistrel::ChatCompletions</name>
    <message>
        <location filename="../platform/linux/localmodel/ChatCompletions.cpp" line="13"/>
        <source>its answer wasn&apos;t understood</source>
        <translation>回答を理解できませんでした</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/ChatCompletions.cpp" line="14"/>
        <source>it tried to run a tool of its own</source>
        <translation>独自のツールを実行しようとしました</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/ChatCompletions.cpp" line="27"/>
        <source>its answer was empty</source>
        <translation>回答が空でした</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/ChatCompletions.cpp" line="144"/>
        <source>its answer was cut off</source>
        <translation>回答が途中で切れました</translation>
    </message>
</context>
<context>
    <name>vistrel::ClipLookCard</name>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="29"/>
        <source>Circle</source>
        <translation>円形</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="30"/>
        <source>Rounded</source>
        <translation>角丸</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="42"/>
        <source>Split the video into clips (B) to give a clip its own wallpaper, padding, frame or camera shape.</source>
        <translation>動画をクリップに分割すると (B)、クリップごとに壁紙、余白、フレーム、カメラの形を設定できます。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="49"/>
        <source>Different look for this clip</source>
        <translation>このクリップだけ別のルック</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="50"/>
        <source>Cross-fades to this look while the clip plays, then back</source>
        <translation>クリップの再生中はこのルックにクロスフェードし、その後元に戻します</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="58"/>
        <source>Padding</source>
        <translation>余白</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="61"/>
        <source>Device frame</source>
        <translation>デバイスフレーム</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="64"/>
        <source>Camera shape</source>
        <translation>カメラの形</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="73"/>
        <source>This clip&apos;s look</source>
        <translation>このクリップのルック</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="105"/>
        <source>Clip look</source>
        <translation>クリップのルック</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="113"/>
        <source>Remove clip look</source>
        <translation>クリップのルックを削除</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="144"/>
        <source>Use the project&apos;s look again here</source>
        <translation>ここではプロジェクトのルックに戻す</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="145"/>
        <source>Remove this clip&apos;s look</source>
        <translation>このクリップのルックを削除</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="147"/>
        <source>Clip look %1–%2</source>
        <translation>クリップのルック %1–%2</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipLookCard.cpp" line="150"/>
        <source>Jump to this clip</source>
        <translation>このクリップへジャンプ</translation>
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
        <translation>選択したクリップ</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipSpeedCard.cpp" line="59"/>
        <source>Selected range</source>
        <translation>選択した範囲</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipSpeedCard.cpp" line="61"/>
        <source>%1–%2 of the video.</source>
        <translation>動画の %1–%2。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipSpeedCard.cpp" line="63"/>
        <source>Press B to split at the playhead, then click a clip on the Video lane to change its speed or delete it.</source>
        <translation>B で再生位置で分割し、動画レーンのクリップをクリックして速度を変更するか削除します。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipSpeedCard.cpp" line="76"/>
        <source>%1 of recording</source>
        <translation>録画の %1</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipSpeedCard.cpp" line="77"/>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipSpeedCard.cpp" line="83"/>
        <source>Remove speed</source>
        <translation>速度を解除</translation>
    </message>
</context>
<context>
    <name>vistrel::ClipsPanel</name>
    <message>
        <location filename="../studio/tools/ClipsPanel.cpp" line="16"/>
        <source>Short clips</source>
        <translation>ショートクリップ</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipsPanel.cpp" line="20"/>
        <source>Picks the best moments and makes vertical clips with captions for Reels, Shorts and TikTok.</source>
        <translation>ベストな場面を選び、Reels、Shorts、TikTok 向けに字幕付きの縦型クリップを作ります。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ClipsPanel.cpp" line="21"/>
        <source>Find clips</source>
        <translation>クリップを探す</translation>
    </message>
</context>
<context>
    <name>vistrel::CloudSignInView</name>
    <message>
        <location filename="../sharing/CloudSignInView.cpp" line="31"/>
        <source>Email</source>
        <translation>メール</translation>
    </message>
    <message>
        <location filename="../sharing/CloudSignInView.cpp" line="35"/>
        <source>Email me a code</source>
        <translation>コードをメールで受け取る</translation>
    </message>
    <message>
        <location filename="../sharing/CloudSignInView.cpp" line="49"/>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <location filename="../sharing/CloudSignInView.cpp" line="54"/>
        <source>Sign in</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <location filename="../sharing/CloudSignInView.cpp" line="57"/>
        <source>Use another email</source>
        <translation>別のメールを使う</translation>
    </message>
    <message>
        <location filename="../sharing/CloudSignInView.cpp" line="66"/>
        <source>Working…</source>
        <translation>処理中…</translation>
    </message>
    <message>
        <location filename="../sharing/CloudSignInView.cpp" line="124"/>
        <source>Enter the 6-digit code sent to %1.</source>
        <translation>%1 に送信された 6 桁のコードを入力してください。</translation>
    </message>
</context>
<context>
    <name>vistrel::CloudUpload</name>
    <message>
        <location filename="../cloud/CloudUpload.cpp" line="24"/>
        <source>Couldn&apos;t read the video file (%1).</source>
        <translation>動画ファイルを読み込めませんでした (%1)。</translation>
    </message>
    <message>
        <location filename="../cloud/CloudUpload.cpp" line="98"/>
        <source>The video file is missing.</source>
        <translation>動画ファイルがありません。</translation>
    </message>
    <message>
        <location filename="../cloud/CloudUpload.cpp" line="192"/>
        <source>The video file changed while it was uploading. Share it again.</source>
        <translation>アップロード中に動画ファイルが変更されました。もう一度共有してください。</translation>
    </message>
</context>
<context>
    <name>vistrel::CountdownView</name>
    <message>
        <location filename="../recording/overlays/CountdownView.cpp" line="37"/>
        <source>Recording starts in %1</source>
        <translation>%1 秒後に録画を開始</translation>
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
        <translation>切り抜きをリセット</translation>
    </message>
</context>
<context>
    <name>vistrel::CropToolbar</name>
    <message>
        <location filename="../studio/stage/CropToolbar.cpp" line="18"/>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <location filename="../studio/stage/CropToolbar.cpp" line="20"/>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>vistrel::CursorPanel</name>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="41"/>
        <source>Show cursor</source>
        <translation>カーソルを表示</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="43"/>
        <source>Cursor</source>
        <translation>カーソル</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="63"/>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="67"/>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="73"/>
        <source>A gold and violet burst at every click, in your brand colours when you set them.</source>
        <translation>クリックごとに金と紫のバースト。ブランドカラーを設定していればその色になります。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="76"/>
        <source>Click sound</source>
        <translation>クリック音</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="76"/>
        <source>Adds a soft click at every click in the video</source>
        <translation>動画内のクリックごとに柔らかなクリック音を加えます</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="79"/>
        <source>Clicks</source>
        <translation>クリック</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="83"/>
        <source>Pointer response</source>
        <translation>ポインターの反応</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="86"/>
        <source>Smoothing</source>
        <translation>スムージング</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="89"/>
        <source>Pointer motion blur</source>
        <translation>ポインターのモーションブラー</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="89"/>
        <source>A light blur on the pointer when it moves fast</source>
        <translation>ポインターが速く動いたときに軽くぼかします</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="92"/>
        <source>Zoom and pan blur</source>
        <translation>ズームとパンのブラー</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="92"/>
        <source>Subtle blur on fast zooms and pans, like a real camera</source>
        <translation>本物のカメラのように、速いズームやパンにわずかなブラーをかけます</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="95"/>
        <source>Hide when still</source>
        <translation>静止時に隠す</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="97"/>
        <source>Hide pointer</source>
        <translation>ポインターを隠す</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="97"/>
        <source>Removes the pointer from the whole video</source>
        <translation>動画全体からポインターを取り除きます</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="100"/>
        <source>Movement</source>
        <translation>動き</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="112"/>
        <source>Click sounds</source>
        <translation>クリック音</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="136"/>
        <source>Change look</source>
        <translation>ルックを変更</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="148"/>
        <source>Click effect</source>
        <translation>クリック効果</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="167"/>
        <source>System keeps the pointer as it was recorded.</source>
        <translation>「システム」ではポインターを録画したままにします。</translation>
    </message>
    <message>
        <location filename="../studio/tools/CursorPanel.cpp" line="168"/>
        <source>Restyles the pointer. Text and resize cursors stay as recorded.</source>
        <translation>ポインターのスタイルを変えます。テキストやサイズ変更のカーソルは録画したままです。</translation>
    </message>
</context>
<context>
    <name>vistrel::CursorThemeChip</name>
    <message>
        <location filename="../studio/tools/CursorThemeChip.cpp" line="38"/>
        <source>Cursor style: %1</source>
        <translation>カーソルのスタイル：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::CutPanel</name>
    <message>
        <location filename="../studio/tools/CutPanel.cpp" line="24"/>
        <source>Cut</source>
        <translation>カット</translation>
    </message>
</context>
<context>
    <name>vistrel::DamagedShotCard</name>
    <message>
        <location filename="../hub/window/DamagedShotCard.cpp" line="22"/>
        <source>Can&apos;t open %1</source>
        <translation>%1 を開けません</translation>
    </message>
    <message>
        <location filename="../hub/window/DamagedShotCard.cpp" line="34"/>
        <source>Can&apos;t open</source>
        <translation>開けません</translation>
    </message>
    <message>
        <location filename="../hub/window/DamagedShotCard.cpp" line="50"/>
        <source>Reveal</source>
        <translation>場所を表示</translation>
    </message>
    <message>
        <location filename="../hub/window/DamagedShotCard.cpp" line="57"/>
        <source>Move to Trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
</context>
<context>
    <name>vistrel::DesktopShortcutRow</name>
    <message>
        <location filename="../settings/DesktopShortcutRow.cpp" line="36"/>
        <source>Copy command</source>
        <translation>コマンドをコピー</translation>
    </message>
    <message>
        <location filename="../settings/DesktopShortcutRow.cpp" line="37"/>
        <source>Copy the command for “%1”</source>
        <translation>「%1」のコマンドをコピー</translation>
    </message>
</context>
<context>
    <name>vistrel::DialOption</name>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="30"/>
        <source>Press %1</source>
        <translation>%1 を押す</translation>
    </message>
</context>
<context>
    <name>vistrel::EditorBanners</name>
    <message>
        <location filename="../studio/banners/EditorBanners.cpp" line="24"/>
        <source>Load their version</source>
        <translation>相手のバージョンを読み込む</translation>
    </message>
    <message>
        <location filename="../studio/banners/EditorBanners.cpp" line="24"/>
        <source>Keep mine</source>
        <translation>自分のを残す</translation>
    </message>
    <message>
        <location filename="../studio/banners/EditorBanners.cpp" line="26"/>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <location filename="../studio/banners/EditorBanners.cpp" line="27"/>
        <source>Locate file…</source>
        <translation>ファイルの場所を指定…</translation>
    </message>
    <message>
        <location filename="../studio/banners/EditorBanners.cpp" line="65"/>
        <source>Choose the screen recording for this project</source>
        <translation>このプロジェクトの画面録画を選択</translation>
    </message>
    <message>
        <location filename="../studio/banners/EditorBanners.cpp" line="69"/>
        <source>This project was changed by another app (or the CLI) while you had unsaved edits. Autosave is paused.</source>
        <translation>未保存の編集があるあいだに、このプロジェクトが別のアプリ（または CLI）で変更されました。自動保存は一時停止中です。</translation>
    </message>
    <message>
        <location filename="../studio/banners/EditorBanners.cpp" line="91"/>
        <source> Your edits are kept in this window.</source>
        <translation> 編集内容はこのウィンドウに保持されています。</translation>
    </message>
</context>
<context>
    <name>vistrel::EditorDocument</name>
    <message>
        <location filename="../editor/document/EditorDocument.cpp" line="88"/>
        <source>project.json is missing from this project folder.</source>
        <translation>このプロジェクトフォルダに project.json がありません。</translation>
    </message>
    <message>
        <location filename="../editor/document/EditorDocument.cpp" line="89"/>
        <source>project.json is damaged and can&apos;t be read.</source>
        <translation>project.json が破損していて読み込めません。</translation>
    </message>
    <message>
        <location filename="../editor/document/EditorDocument.cpp" line="125"/>
        <source>This project couldn&apos;t be opened, so it can&apos;t be edited.</source>
        <translation>このプロジェクトを開けなかったため、編集できません。</translation>
    </message>
    <message>
        <location filename="../editor/document/EditorDocument.cpp" line="127"/>
        <source>This project was made by a newer version of Vistrel. You can look at it here, but update Vistrel to edit it.</source>
        <translation>このプロジェクトは新しいバージョンの Vistrel で作成されました。ここで見ることはできますが、編集するには Vistrel をアップデートしてください。</translation>
    </message>
    <message>
        <location filename="../editor/document/EditorDocument.cpp" line="129"/>
        <source>This project was moved to the Trash or deleted, so changes can&apos;t be saved.</source>
        <translation>このプロジェクトはゴミ箱に移動されたか削除されたため、変更を保存できません。</translation>
    </message>
</context>
<context>
    <name>vistrel::EditorModel</name>
    <message>
        <location filename="../editor/EditorModel.cpp" line="73"/>
        <source>Restored the previous version of this project.</source>
        <translation>このプロジェクトの以前のバージョンを復元しました。</translation>
    </message>
</context>
<context>
    <name>vistrel::EditorPlayback</name>
    <message>
        <location filename="../editor/playback/EditorPlayback.cpp" line="74"/>
        <source>The screen recording (%1) is missing from this project.</source>
        <translation>このプロジェクトに画面録画 (%1) がありません。</translation>
    </message>
</context>
<context>
    <name>vistrel::EditorTitle</name>
    <message>
        <location filename="../studio/topbar/EditorTitle.cpp" line="42"/>
        <location filename="../studio/topbar/EditorTitle.cpp" line="47"/>
        <location filename="../studio/topbar/EditorTitle.cpp" line="48"/>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <location filename="../studio/topbar/EditorTitle.cpp" line="140"/>
        <source>Click to rename</source>
        <translation>クリックして名前を変更</translation>
    </message>
</context>
<context>
    <name>vistrel::EditorTour</name>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="56"/>
        <source>Nilo is open first</source>
        <translation>最初に Nilo が開きます</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="57"/>
        <source>The Nilo tab sums up what&apos;s in this take and fixes common things in one click: pauses and fillers, zooms, captions, privacy blurs. Or just tell it what to change (Ctrl+K).</source>
        <translation>Nilo タブは、このテイクの内容をまとめ、よくある手直しをワンクリックで行います：間とフィラー、ズーム、字幕、プライバシーのぼかし。変えたいことを伝えるだけでも OK です (Ctrl+K)。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="59"/>
        <source>Click the video to edit it</source>
        <translation>動画をクリックして編集</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="60"/>
        <source>Click the background or screen for Frame, the cursor for Cursor, the camera for Camera and the captions for Captions. Every tool is also in the bar along the top.</source>
        <translation>背景や画面をクリックすると「フレーム」、カーソルをクリックすると「カーソル」、カメラなら「カメラ」、字幕なら「字幕」のツールが開きます。すべてのツールは上部のバーにもあります。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="62"/>
        <source>Cut, split and speed up</source>
        <translation>カット、分割、スピードアップ</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="63"/>
        <source>Drag across the Video lane to select a range, then press Delete to cut it or pick a speed. B splits the clip at the playhead; click a clip to select it. Scenes along the top show your words.</source>
        <translation>動画レーンをドラッグして範囲を選択し、Delete でカットするか速度を選びます。B で再生位置でクリップを分割し、クリップをクリックすると選択できます。上部のシーンに話した言葉が表示されます。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="65"/>
        <source>Edit by editing words</source>
        <translation>言葉を編集して動画を編集</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="66"/>
        <source>Story shows your narration by scene, with pauses and filler words marked. Delete words to cut the video; one click cuts every pause, another removes every filler.</source>
        <translation>ストーリーにはナレーションがシーンごとに表示され、間とフィラーに印が付きます。単語を消すと動画がカットされます。ワンクリックですべての間を、もうワンクリックですべてのフィラーを削除できます。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="68"/>
        <source>Versions, guide and export</source>
        <translation>バージョン、ガイド、書き出し</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="69"/>
        <source>Switch between 16:9, 9:16 and 1:1 at the top. Guide turns your clicks into a step-by-step article; Export makes the video, GIF or captions.</source>
        <translation>上部で 16:9、9:16、1:1 を切り替えます。ガイドはクリックを手順ごとの記事にし、「書き出す」で動画、GIF、字幕を作ります。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="84"/>
        <source>Editor tour</source>
        <translation>エディターツアー</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="103"/>
        <source>Skip tour</source>
        <translation>ツアーをスキップ</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="108"/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="112"/>
        <location filename="../studio/sheets/EditorTour.cpp" line="175"/>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="172"/>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
    <message>
        <location filename="../studio/sheets/EditorTour.cpp" line="175"/>
        <source>Start editing</source>
        <translation>編集を始める</translation>
    </message>
</context>
<context>
    <name>vistrel::EngineRenderer</name>
    <message>
        <location filename="../../Render/web/engine/EngineRenderer.cpp" line="75"/>
        <source>another page is being rendered</source>
        <translation>別のページを描画中です</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/EngineRenderer.cpp" line="132"/>
        <source>the address is a file to download, not a web page.</source>
        <translation>このアドレスは Web ページではなく、ダウンロードするファイルです。</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/EngineRenderer.cpp" line="172"/>
        <source>the page stopped responding (its web process ended).</source>
        <translation>ページが応答しなくなりました（Web プロセスが終了しました）。</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/EngineRenderer.cpp" line="349"/>
        <source>out of memory for a %1 × %2 image</source>
        <translation>%1 × %2 の画像にはメモリが足りません</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/EngineRenderer.cpp" line="368"/>
        <location filename="../../Render/web/engine/EngineRenderer.cpp" line="393"/>
        <source>no bitmap</source>
        <translation>ビットマップがありません</translation>
    </message>
</context>
<context>
    <name>vistrel::ExportAllSheet</name>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="65"/>
        <source>Exporting</source>
        <translation>書き出し中</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="102"/>
        <source>Choose</source>
        <translation>選択</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="115"/>
        <location filename="../exporting/ExportAllSheet.cpp" line="121"/>
        <source>Export all versions</source>
        <translation>すべてのバージョンを書き出す</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="184"/>
        <source>Files to export</source>
        <translation>書き出すファイル</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="193"/>
        <source>H.264 (most compatible)</source>
        <translation>H.264（互換性が最も高い）</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="194"/>
        <source>HEVC (smaller files)</source>
        <translation>HEVC（ファイルが小さい）</translation>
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
        <translation>各バージョンの GIF も作成</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="203"/>
        <source>Adds your default brand kit&apos;s cards to these files only; the project doesn&apos;t change.</source>
        <translation>デフォルトのブランドキットのカードをこれらのファイルにだけ追加します。プロジェクトは変わりません。</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="208"/>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="209"/>
        <source>Codec</source>
        <translation>コーデック</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="210"/>
        <source>Frame rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="213"/>
        <source>Brand it with “%1” (title, chapter and end cards)</source>
        <translation>「%1」でブランドを適用（タイトル、チャプター、エンドのカード）</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="224"/>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="226"/>
        <source>Choose the export folder</source>
        <translation>書き出し先のフォルダを選択</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="231"/>
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="236"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="276"/>
        <source>Two render at a time; the rest wait their turn.</source>
        <translation>同時に 2 つずつレンダリングし、残りは順番を待ちます。</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="279"/>
        <source>Cancel all</source>
        <translation>すべてキャンセル</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="283"/>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="284"/>
        <source>Keep exporting in the background</source>
        <translation>バックグラウンドで書き出しを続ける</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="293"/>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="297"/>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="324"/>
        <source>A looping GIF next to each MP4</source>
        <translation>各 MP4 の隣にループする GIF</translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="325"/>
        <source>GIFs are limited to %1 seconds.</source>
        <translation>GIF は最長 %1 秒です。</translation>
    </message>
    <message numerus="yes">
        <location filename="../exporting/ExportAllSheet.cpp" line="344"/>
        <source>%n files · %1 each</source>
        <translation>
            <numerusform>%n 個のファイル · 各 %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../exporting/ExportAllSheet.cpp" line="345"/>
        <source>Export %1</source>
        <translation>%1 件を書き出す</translation>
    </message>
    <message numerus="yes">
        <location filename="../exporting/ExportAllSheet.cpp" line="392"/>
        <source>Exporting %n files · %1 done</source>
        <translation>
            <numerusform>%n 個のファイルを書き出し中 · %1 完了</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::ExportNotifier</name>
    <message>
        <location filename="../exporting/ExportNotifier.cpp" line="23"/>
        <source>Export finished</source>
        <translation>書き出しが完了しました</translation>
    </message>
    <message>
        <location filename="../exporting/ExportNotifier.cpp" line="25"/>
        <source>Export failed</source>
        <translation>書き出しに失敗しました</translation>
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
        <translation>ドキュメント用 GIF</translation>
    </message>
    <message>
        <location filename="../exporting/ExportPresetLook.cpp" line="24"/>
        <source>Master file</source>
        <translation>マスターファイル</translation>
    </message>
</context>
<context>
    <name>vistrel::ExportPreview</name>
    <message>
        <location filename="../exporting/ExportPreview.cpp" line="20"/>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
</context>
<context>
    <name>vistrel::ExportQueueView</name>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="61"/>
        <source>Drag the file into another app</source>
        <translation>ファイルを別のアプリにドラッグ</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="95"/>
        <source>Exporting %1</source>
        <translation>%1 を書き出し中</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="103"/>
        <source>Cancel export</source>
        <translation>書き出しをキャンセル</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="104"/>
        <source>Cancel exporting %1</source>
        <translation>%1 の書き出しをキャンセル</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="111"/>
        <source>Finished</source>
        <translation>完了</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="113"/>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="115"/>
        <source>Show %1 in File Manager</source>
        <translation>%1 をファイルマネージャーで表示</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="120"/>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="122"/>
        <source>Copy %1</source>
        <translation>%1 をコピー</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="123"/>
        <source>Copies the file so you can paste it into another app</source>
        <translation>ファイルをコピーして、別のアプリに貼り付けられるようにします</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="136"/>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="145"/>
        <source>Cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="158"/>
        <location filename="../exporting/ExportQueueView.cpp" line="165"/>
        <source>Exports</source>
        <translation>書き出し</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="168"/>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <location filename="../exporting/ExportQueueView.cpp" line="171"/>
        <source>Removes finished exports from the list</source>
        <translation>完了した書き出しを一覧から削除します</translation>
    </message>
</context>
<context>
    <name>vistrel::ExportSettingsColumn</name>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="75"/>
        <source>Plays everywhere. Best for sharing.</source>
        <translation>どこでも再生できます。共有に最適です。</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="77"/>
        <source>For editing in other video editors.</source>
        <translation>他の動画エディターで編集する場合に。</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="79"/>
        <source>Short silent loops for docs, chat and READMEs.</source>
        <translation>ドキュメント、チャット、README 向けの短い無音ループ。</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="127"/>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="144"/>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="149"/>
        <source>Transcribe the video in the Studio to export caption files.</source>
        <translation>字幕ファイルを書き出すには、スタジオで動画を文字起こししてください。</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="162"/>
        <source>Custom settings</source>
        <translation>カスタム設定</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="164"/>
        <source>Where is it going?</source>
        <translation>どこで使いますか？</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="166"/>
        <source>Destination presets</source>
        <translation>用途別プリセット</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="189"/>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="214"/>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="216"/>
        <source>Aspect ratio</source>
        <translation>縦横比</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="250"/>
        <source>Quality</source>
        <translation>画質</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="253"/>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="257"/>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="293"/>
        <source>Frame rate</source>
        <translation>フレームレート</translation>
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
        <translation>コーデック</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="267"/>
        <source>Most compatible</source>
        <translation>互換性が最も高い</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="269"/>
        <source>About half the size</source>
        <translation>約半分のサイズ</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="286"/>
        <source>GIF</source>
        <translation>GIF</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="289"/>
        <source>Width</source>
        <translation>幅</translation>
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
        <translation>（現在）</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="324"/>
        <source>All versions (%1)</source>
        <translation>すべてのバージョン (%1)</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="355"/>
        <source>Export SRT…</source>
        <translation>SRT を書き出す…</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSettingsColumn.cpp" line="356"/>
        <source>Export VTT…</source>
        <translation>VTT を書き出す…</translation>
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
        <translation>GIF は最長 60 秒、1500 フレームまでです。長い動画は MP4 で書き出すのが最適です。</translation>
    </message>
</context>
<context>
    <name>vistrel::ExportSheet</name>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="120"/>
        <source>Replace</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="135"/>
        <location filename="../exporting/ExportSheet.cpp" line="177"/>
        <source>Export</source>
        <translation>書き出す</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="189"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="190"/>
        <source>Close (Esc)</source>
        <translation>閉じる (Esc)</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="211"/>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="213"/>
        <source>File size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="215"/>
        <source>Frame size</source>
        <translation>フレームサイズ</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="217"/>
        <source>Time to export</source>
        <translation>書き出し時間</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="246"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="250"/>
        <source>Export…</source>
        <translation>書き出す…</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="252"/>
        <source>Ctrl+Enter</source>
        <translation>Ctrl+Enter</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="254"/>
        <source>Export (Enter or Ctrl+Enter)</source>
        <translation>書き出す（Enter または Ctrl+Enter）</translation>
    </message>
    <message numerus="yes">
        <location filename="../exporting/ExportSheet.cpp" line="299"/>
        <source>%n files</source>
        <translation>
            <numerusform>%n ファイル</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="304"/>
        <source>Measuring…</source>
        <translation>計測中…</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="381"/>
        <source>Each version gets its format added to the name, like “%1 16x9.%2”.</source>
        <translation>各バージョンの名前には形式が付きます（例：「%1 16x9.%2」）。</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="382"/>
        <source>Export %1</source>
        <translation>%1 件を書き出す</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="385"/>
        <source>%1 files (*.%2)</source>
        <translation>%1 ファイル (*.%2)</translation>
    </message>
    <message>
        <location filename="../exporting/ExportSheet.cpp" line="424"/>
        <source>Captions saved.</source>
        <translation>字幕を保存しました。</translation>
    </message>
</context>
<context>
    <name>vistrel::ExportSplitButton</name>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="98"/>
        <source>Export</source>
        <translation>書き出す</translation>
    </message>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="100"/>
        <source>Export video or GIF (Ctrl+E)</source>
        <translation>動画または GIF を書き出す (Ctrl+E)</translation>
    </message>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="101"/>
        <source>More export options</source>
        <translation>その他の書き出しオプション</translation>
    </message>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="104"/>
        <source>More ways to export: every version at once (Shift+Ctrl+E), a GIF or caption files</source>
        <translation>その他の書き出し方法：すべてのバージョンを一度に (Shift+Ctrl+E)、GIF、字幕ファイル</translation>
    </message>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="117"/>
        <source>Export this version…</source>
        <translation>このバージョンを書き出す…</translation>
    </message>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="119"/>
        <source>Export all versions…</source>
        <translation>すべてのバージョンを書き出す…</translation>
    </message>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="121"/>
        <source>Export all versions at once, with your cards and brand (Shift+Ctrl+E)</source>
        <translation>カードとブランド付きで、すべてのバージョンを一度に書き出す (Shift+Ctrl+E)</translation>
    </message>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="123"/>
        <source>Export as GIF…</source>
        <translation>GIF として書き出す…</translation>
    </message>
    <message>
        <location filename="../studio/topbar/ExportSplitButton.cpp" line="124"/>
        <source>Caption files (SRT, VTT)…</source>
        <translation>字幕ファイル（SRT、VTT）…</translation>
    </message>
</context>
<context>
    <name>vistrel::FillersCard</name>
    <message>
        <location filename="../studio/tools/FillersCard.cpp" line="22"/>
        <source>Remove filler words</source>
        <translation>フィラーを削除</translation>
    </message>
    <message>
        <location filename="../studio/tools/FillersCard.cpp" line="25"/>
        <source>Filler words</source>
        <translation>フィラー</translation>
    </message>
    <message>
        <location filename="../studio/tools/FillersCard.cpp" line="44"/>
        <source>Transcribe first to find “um” and “uh”.</source>
        <translation>「えー」「あの」を探すには、先に文字起こししてください。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/FillersCard.cpp" line="46"/>
        <source>%n filler words like “um” and “uh”.</source>
        <translation>
            <numerusform>「えー」「あの」などのフィラーが %n 個あります。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/tools/FillersCard.cpp" line="48"/>
        <source>No filler words left.</source>
        <translation>フィラーはもうありません。</translation>
    </message>
</context>
<context>
    <name>vistrel::FrameBackgroundCard</name>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="30"/>
        <source>Wallpaper</source>
        <translation>壁紙</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="31"/>
        <source>Gradient</source>
        <translation>グラデーション</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="32"/>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="76"/>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="33"/>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="34"/>
        <source>None</source>
        <translation>なし</translation>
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
        <translation>開始</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="64"/>
        <source>To</source>
        <translation>終了</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="71"/>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="86"/>
        <source>Replace…</source>
        <translation>置き換え…</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="91"/>
        <source>No background: the recording fills the frame edge to edge.</source>
        <translation>背景なし：録画がフレームいっぱいに表示されます。</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="125"/>
        <source>Choose a background image</source>
        <translation>背景画像を選択</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="142"/>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="163"/>
        <source>Change look</source>
        <translation>ルックを変更</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="156"/>
        <source>Couldn&apos;t use that image: %1</source>
        <translation>その画像は使えませんでした：%1</translation>
    </message>
    <message>
        <location filename="../studio/tools/FrameBackgroundCard.cpp" line="156"/>
        <source>this computer can&apos;t read it as a picture.</source>
        <translation>このコンピューターでは画像として読み込めません。</translation>
    </message>
</context>
<context>
    <name>vistrel::FramePanel</name>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="25"/>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="26"/>
        <source>Soft</source>
        <comment>Shadow style</comment>
        <translation>ソフト</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="27"/>
        <source>Floating</source>
        <comment>Shadow style</comment>
        <translation>フローティング</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="28"/>
        <source>Hard</source>
        <comment>Shadow style</comment>
        <translation>ハード</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="41"/>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="46"/>
        <source>Edge to edge is on, so the screen fills the frame with no background, padding or shadow.</source>
        <translation>端まで表示がオンのため、画面は背景、余白、影なしでフレームいっぱいに表示されます。</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="47"/>
        <source>Put the screen on a background</source>
        <translation>画面を背景の上に置く</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="59"/>
        <source>Padding</source>
        <translation>余白</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="62"/>
        <source>Corner radius</source>
        <translation>角の半径</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="70"/>
        <location filename="../studio/tools/FramePanel.cpp" line="76"/>
        <source>Shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="73"/>
        <source>Strength</source>
        <translation>強さ</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="80"/>
        <location filename="../studio/tools/FramePanel.cpp" line="83"/>
        <source>Device frame</source>
        <translation>デバイスフレーム</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="93"/>
        <source>Crop on the video</source>
        <translation>動画上で切り抜き</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="93"/>
        <source>Shows handles on the video to drag the crop</source>
        <translation>動画上にハンドルを表示し、ドラッグで切り抜きます</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="97"/>
        <source>Crop</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <location filename="../studio/tools/FramePanel.cpp" line="99"/>
        <location filename="../studio/tools/FramePanel.cpp" line="122"/>
        <source>Change look</source>
        <translation>ルックを変更</translation>
    </message>
</context>
<context>
    <name>vistrel::FrameShotPopover</name>
    <message>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="26"/>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="34"/>
        <source>Save frame as shot</source>
        <translation>フレームをショットとして保存</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="41"/>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="53"/>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="42"/>
        <source>Screen only</source>
        <translation>画面のみ</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="43"/>
        <source>With look</source>
        <translation>ルック付き</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="67"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="69"/>
        <source>Cancel (Esc)</source>
        <translation>キャンセル (Esc)</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="72"/>
        <source>Save frame</source>
        <translation>フレームを保存</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="74"/>
        <source>Save frame (Enter)</source>
        <translation>フレームを保存 (Enter)</translation>
    </message>
    <message>
        <location filename="../studio/sheets/FrameShotPopover.cpp" line="121"/>
        <source>The frame at %1, drawn from the recording.</source>
        <translation>録画から描画した %1 のフレーム。</translation>
    </message>
</context>
<context>
    <name>vistrel::GIFCapture</name>
    <message>
        <location filename="../recording/gif/GIFCapture.cpp" line="117"/>
        <source>Making your GIF…</source>
        <translation>GIF を作成しています…</translation>
    </message>
    <message>
        <location filename="../recording/gif/GIFCapture.cpp" line="128"/>
        <source>The folder “%1” couldn&apos;t be made.</source>
        <translation>フォルダ「%1」を作成できませんでした。</translation>
    </message>
    <message>
        <location filename="../recording/gif/GIFCapture.cpp" line="142"/>
        <source>The GIF couldn&apos;t be made: %1</source>
        <translation>GIF を作成できませんでした：%1</translation>
    </message>
    <message>
        <location filename="../recording/gif/GIFCapture.cpp" line="150"/>
        <source>GIF copied to the clipboard</source>
        <translation>GIF をクリップボードにコピーしました</translation>
    </message>
</context>
<context>
    <name>vistrel::GeneralSettings</name>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="67"/>
        <source>Couldn&apos;t save this setting: the settings file can&apos;t be written.</source>
        <translation>この設定を保存できませんでした：設定ファイルに書き込めません。</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="188"/>
        <source>HUD shows a combat-mode pill while you record. Classic keeps the plain control bar.</source>
        <translation>録画中、HUD はコンパクトなステータス表示になります。クラシックはシンプルなコントロールバーのままです。</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="35"/>
        <location filename="../settings/GeneralSettings.cpp" line="57"/>
        <source>Projects folder</source>
        <translation>プロジェクトフォルダ</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="62"/>
        <source>Change…</source>
        <translation>変更…</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="63"/>
        <source>Change the projects folder</source>
        <translation>プロジェクトフォルダを変更</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="72"/>
        <source>Recorder</source>
        <translation>レコーダー</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="74"/>
        <location filename="../settings/GeneralSettings.cpp" line="83"/>
        <source>Recorder style</source>
        <translation>レコーダーのスタイル</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="76"/>
        <source>HUD</source>
        <translation>HUD</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="76"/>
        <source>Classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="89"/>
        <location filename="../settings/GeneralSettings.cpp" line="95"/>
        <source>Play a boot sound when the HUD opens</source>
        <translation>HUD を開くときに起動音を鳴らす</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="107"/>
        <source>Keyboard shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="116"/>
        <source>Command line &amp; AI agents</source>
        <translation>コマンドラインと AI エージェント</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="118"/>
        <source>The vistrel command lets scripts and AI agents (via MCP) record, edit and export.</source>
        <translation>vistrel コマンドを使うと、スクリプトや AI エージェント（MCP 経由）が録画・編集・書き出しを行えます。</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="123"/>
        <source>Install vistrel command</source>
        <translation>vistrel コマンドをインストール</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="125"/>
        <source>Adds the command to %1</source>
        <translation>コマンドを %1 に追加します</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="128"/>
        <source>Copy MCP config</source>
        <translation>MCP 設定をコピー</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="129"/>
        <source>Copies the MCP server settings to the clipboard</source>
        <translation>MCP サーバーの設定をクリップボードにコピーします</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="138"/>
        <location filename="../settings/GeneralSettings.cpp" line="146"/>
        <source>Show when another app takes a shot or starts a recording</source>
        <translation>ほかのアプリがショットを撮ったり録画を始めたりしたときに知らせる</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="148"/>
        <source>The command line, AI agents and signed links don&apos;t ask first. With this on, a short notice names who took the shot or started the recording.</source>
        <translation>コマンドライン、AI エージェント、署名付きリンクは事前に確認しません。オンにすると、誰がショットを撮ったか、録画を始めたかを短い通知で知らせます。</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="181"/>
        <source>MCP server config copied. Paste it into your agent&apos;s MCP settings.</source>
        <translation>MCP サーバーの設定をコピーしました。エージェントの MCP 設定に貼り付けてください。</translation>
    </message>
    <message>
        <location filename="../settings/GeneralSettings.cpp" line="194"/>
        <source>HUD shows a combat-mode pill while you record. Classic keeps the plain control bar. Open the HUD any time with %1.</source>
        <translation>録画中、HUD はコンパクトなステータス表示になります。クラシックはシンプルなコントロールバーのままです。HUD はいつでも %1 で開けます。</translation>
    </message>
</context>
<context>
    <name>vistrel::GuideEditorSheet</name>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="116"/>
        <source>Guide</source>
        <translation>ガイド</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="142"/>
        <source>Built-in heuristics</source>
        <translation>組み込みのヒューリスティック</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="151"/>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="152"/>
        <source>Guide title</source>
        <translation>ガイドのタイトル</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="153"/>
        <source>Introduction (optional)</source>
        <translation>はじめに（任意）</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="154"/>
        <source>Introduction</source>
        <translation>はじめに</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="163"/>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="356"/>
        <source>Rebuild</source>
        <translation>作り直す</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="167"/>
        <source>Rebuild guide</source>
        <translation>ガイドを作り直す</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="169"/>
        <source>Rebuild from clicks</source>
        <translation>クリックから作り直す</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="171"/>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="175"/>
        <source>Rebuild and polish wording (%1)</source>
        <translation>作り直して文言を整える (%1)</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="189"/>
        <source>No steps yet</source>
        <translation>手順はまだありません</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="193"/>
        <source>Vistrel turns each click in your recording into a step with a screenshot.
Recordings made with Accessibility permission get named steps like “Click Save”.</source>
        <translation>Vistrel は録画内のクリックを、それぞれスクリーンショット付きの手順にします。
アクセシビリティの権限付きで録画すると、「保存をクリック」のような名前付きの手順になります。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="198"/>
        <source>Build guide from clicks</source>
        <translation>クリックからガイドを作成</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="215"/>
        <source>Steps</source>
        <translation>手順</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="235"/>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="347"/>
        <source>Delete step</source>
        <translation>手順を削除</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="241"/>
        <source>Step actions</source>
        <translation>手順の操作</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="261"/>
        <source>Add step at playhead</source>
        <translation>再生位置に手順を追加</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="273"/>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="275"/>
        <source>Markdown (Notion, GitHub)</source>
        <translation>Markdown（Notion、GitHub）</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="276"/>
        <source>Rich HTML (Confluence, Google Docs)</source>
        <translation>リッチ HTML（Confluence、Google ドキュメント）</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="278"/>
        <source>Export</source>
        <translation>書き出す</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="282"/>
        <source>Markdown folder…</source>
        <translation>Markdown フォルダ…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="283"/>
        <source>HTML page…</source>
        <translation>HTML ページ…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="284"/>
        <source>PDF…</source>
        <translation>PDF…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="286"/>
        <source>Interactive demo (HTML)…</source>
        <translation>インタラクティブデモ (HTML)…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="287"/>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="323"/>
        <source>Step %1</source>
        <translation>ステップ %1</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="345"/>
        <source>Merge with next</source>
        <translation>次と結合</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="355"/>
        <source>Rebuild the guide from the clicks?</source>
        <translation>クリックからガイドを作り直しますか？</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="356"/>
        <source>Your %n changes to the steps will be replaced.</source>
        <translation>
            <numerusform>手順への %n 件の変更は置き換えられます。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="380"/>
        <source>Edit guide</source>
        <translation>ガイドを編集</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="231"/>
        <source>Make the steps from shots instead: move the playhead to each moment to show and choose Add step at playhead.</source>
        <translation>代わりにショットから手順を作りましょう：見せたい場面ごとに再生位置を移動し、「再生位置に手順を追加」を選びます。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="234"/>
        <source>This recording has no clicks</source>
        <translation>この録画にはクリックがありません</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="235"/>
        <source>This desktop didn&apos;t let Vistrel read the mouse and keyboard while you recorded, so no clicks were saved to make steps from.</source>
        <translation>録画中、このデスクトップでは Vistrel がマウスとキーボードを読み取れなかったため、手順の元になるクリックが保存されていません。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="238"/>
        <source>To record clicks in your next takes, add your account to the “input” group (sudo usermod -aG input $USER), then log out and back in.</source>
        <translation>次のテイクからクリックを記録するには、アカウントを「input」グループに追加し (sudo usermod -aG input $USER)、ログアウトして再度ログインしてください。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="241"/>
        <source>No clicks in this recording</source>
        <translation>この録画にはクリックがありません</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideEditorSheet.cpp" line="242"/>
        <source>Steps are made from the clicks in a recording, and this one has none.</source>
        <translation>手順は録画内のクリックから作られますが、この録画にはクリックがありません。</translation>
    </message>
</context>
<context>
    <name>vistrel::GuidePanel</name>
    <message>
        <location filename="../studio/tools/GuidePanel.cpp" line="24"/>
        <source>Guide</source>
        <translation>ガイド</translation>
    </message>
    <message>
        <location filename="../studio/tools/GuidePanel.cpp" line="30"/>
        <source>Open guide</source>
        <translation>ガイドを開く</translation>
    </message>
    <message>
        <location filename="../studio/tools/GuidePanel.cpp" line="35"/>
        <location filename="../studio/tools/GuidePanel.cpp" line="37"/>
        <source>Polish the wording</source>
        <translation>文言を整える</translation>
    </message>
    <message>
        <location filename="../studio/tools/GuidePanel.cpp" line="50"/>
        <source>A step-by-step article with screenshots from your clicks, ready for Notion or your help centre.</source>
        <translation>クリックから作るスクリーンショット付きの手順記事。Notion やヘルプセンターにそのまま使えます。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/GuidePanel.cpp" line="51"/>
        <source>%n clicks</source>
        <translation>
            <numerusform>%n 回のクリック</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/GuidePanel.cpp" line="57"/>
        <source>%n steps</source>
        <translation>
            <numerusform>%n 個の手順</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::GuideShotView</name>
    <message>
        <location filename="../studio/sheets/GuideShotView.cpp" line="21"/>
        <location filename="../studio/sheets/GuideShotView.cpp" line="27"/>
        <source>Loading screenshot</source>
        <translation>スクリーンショットを読み込み中</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideShotView.cpp" line="68"/>
        <source>Loading screenshot…</source>
        <translation>スクリーンショットを読み込んでいます…</translation>
    </message>
</context>
<context>
    <name>vistrel::GuideStepDetail</name>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="56"/>
        <source>Select a step</source>
        <translation>手順を選択</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="79"/>
        <source>Instruction</source>
        <translation>説明</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="81"/>
        <source>Extra detail (optional)</source>
        <translation>補足（任意）</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="106"/>
        <source>Crop around the action</source>
        <translation>操作箇所の周りを切り抜く</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="112"/>
        <source>Redact</source>
        <translation>墨消し</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="116"/>
        <source>Drag over the screenshot to blur sensitive information</source>
        <translation>スクリーンショット上をドラッグして機密情報をぼかします</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="117"/>
        <source>Then drag over the screenshot to blur sensitive information</source>
        <translation>続けてスクリーンショット上をドラッグして機密情報をぼかします</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="124"/>
        <source>Clear redactions</source>
        <translation>墨消しをクリア</translation>
    </message>
    <message>
        <source>Remove highlight</source>
        <translation>ハイライトを外す</translation>
    </message>
    <message>
        <source>Takes the outline of the control off this step's screenshot</source>
        <translation>この手順のスクリーンショットからコントロールの枠を外します</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="132"/>
        <source>Use frame at playhead</source>
        <translation>再生位置のフレームを使う</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="143"/>
        <source>Jump to step</source>
        <translation>手順へジャンプ</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="194"/>
        <source>Step %1</source>
        <translation>ステップ %1</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="195"/>
        <source>Screenshot for step %1</source>
        <translation>ステップ %1 のスクリーンショット</translation>
    </message>
    <message>
        <location filename="../studio/sheets/GuideStepDetail.cpp" line="217"/>
        <source>Edit guide</source>
        <translation>ガイドを編集</translation>
    </message>
</context>
<context>
    <name>vistrel::HUDController</name>
    <message>
        <location filename="../recording/hud/HUDController.cpp" line="63"/>
        <source>Look for new shots</source>
        <translation>新しいショットを探す</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDController.cpp" line="64"/>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDController.cpp" line="73"/>
        <source>The editor applies it to the shot</source>
        <translation>エディターがショットに適用します</translation>
    </message>
</context>
<context>
    <name>vistrel::HUDMenus</name>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="30"/>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="31"/>
        <source>Camera off</source>
        <translation>カメラオフ</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="40"/>
        <source>Allow camera access…</source>
        <translation>カメラへのアクセスを許可…</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="48"/>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="54"/>
        <source>Mute (record without narration)</source>
        <translation>ミュート（ナレーションなしで録画）</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="54"/>
        <source>Unmute</source>
        <translation>ミュート解除</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="59"/>
        <source>Allow microphone access…</source>
        <translation>マイクへのアクセスを許可…</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="70"/>
        <source>%1 — default</source>
        <translation>%1 — デフォルト</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="77"/>
        <source>Built-in</source>
        <translation>組み込み</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="82"/>
        <source>Your presets</source>
        <translation>自分のプリセット</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="88"/>
        <source>Manage presets…</source>
        <translation>プリセットを管理…</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="94"/>
        <location filename="../recording/hud/HUDMenus.cpp" line="100"/>
        <source>Look for next recording</source>
        <translation>次の録画のルック</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="102"/>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="104"/>
        <source>Use my last camera at launch</source>
        <translation>起動時に前回のカメラを使う</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="107"/>
        <source>Shortcuts shown on screen</source>
        <translation>画面に表示するショートカット</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="108"/>
        <source>Typing is detected, never the keys you press</source>
        <translation>入力したことだけを検出し、押したキーは記録しません</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="109"/>
        <source>Record a GIF of an area…</source>
        <translation>範囲の GIF を録画…</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="111"/>
        <source>Frame rate, countdown, take limit…</source>
        <translation>フレームレート、カウントダウン、テイクの長さの上限…</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="114"/>
        <source>Nilo voice commands (beta)</source>
        <translation>Nilo 音声コマンド（ベータ）</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="119"/>
        <source>Boot sound</source>
        <translation>起動音</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="123"/>
        <source>App</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="124"/>
        <source>Updates come from the package manager</source>
        <translation>アップデートはパッケージマネージャーから届きます</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDMenus.cpp" line="125"/>
        <source>Report an Issue…</source>
        <translation>問題を報告…</translation>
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
        <translation>ディスプレイ %1 · </translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="230"/>
        <source>Display %1 · %2×%3</source>
        <translation>ディスプレイ %1 · %2×%3</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="236"/>
        <source>Window #%1</source>
        <translation>ウィンドウ #%1</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="240"/>
        <source>Area · %1×%2</source>
        <translation>範囲 · %1×%2</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="245"/>
        <source>iPhone</source>
        <translation>iPhone</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="253"/>
        <source>Muted</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="254"/>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="259"/>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="260"/>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="301"/>
        <source>Storage unknown</source>
        <translation>ストレージ不明</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDModel.cpp" line="305"/>
        <location filename="../recording/hud/HUDModel.cpp" line="306"/>
        <source>~%1 h left at 1080p</source>
        <translation>1080p で残り約 %1 時間</translation>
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
        <translation>対象</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="183"/>
        <source>shoot</source>
        <translation>撮影</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="184"/>
        <source>timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="185"/>
        <source>freeze</source>
        <translation>静止</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="186"/>
        <source>video</source>
        <translation>動画</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="187"/>
        <source>area anywhere</source>
        <translation>どこでも範囲</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="222"/>
        <source>VISTREL · HUD</source>
        <translation>VISTREL · HUD</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="238"/>
        <source>Capture text (%1)</source>
        <translation>テキストをキャプチャ (%1)</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="248"/>
        <source>Record GIF (area, up to 30 s)</source>
        <translation>GIF を録画（範囲、最大 30 秒）</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="258"/>
        <source>Settings menu</source>
        <translation>設定メニュー</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="263"/>
        <source>Close HUD (Esc)</source>
        <translation>HUD を閉じる (Esc)</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="276"/>
        <source>source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="277"/>
        <source>start</source>
        <translation>開始</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="278"/>
        <source>notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="279"/>
        <source>mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="280"/>
        <source>close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="281"/>
        <source>summon anywhere</source>
        <translation>どこでも呼び出し</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="311"/>
        <source>FAULT · %1</source>
        <translation>エラー · %1</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="315"/>
        <source>T-MINUS %1</source>
        <translation>あと %1</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="316"/>
        <source>ARMING</source>
        <translation>準備中</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="317"/>
        <source>LIVE</source>
        <translation>録画中</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="318"/>
        <source>PAUSED</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="319"/>
        <source>SAVING</source>
        <translation>保存中</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="324"/>
        <source>SCREEN ACCESS NEEDED</source>
        <translation>画面へのアクセスが必要</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="326"/>
        <source>PHOTO · %1</source>
        <translation>写真 · %1</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="328"/>
        <source>AWAITING TARGET</source>
        <translation>対象を待っています</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="329"/>
        <source>SYS NOMINAL</source>
        <translation>システム正常</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="348"/>
        <source>Hide notes (teleprompter)</source>
        <translation>メモを隠す（プロンプター）</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="348"/>
        <source>Show notes (teleprompter)</source>
        <translation>メモを表示（プロンプター）</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="351"/>
        <source>MUTED</source>
        <translation>ミュート中</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="352"/>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="354"/>
        <source>MIC</source>
        <translation>マイク</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="360"/>
        <source>Choose a microphone or mute. Press M to mute</source>
        <translation>マイクを選ぶかミュートにします。M キーでミュート</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="361"/>
        <source>SYSTEM AUDIO</source>
        <translation>システム音声</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="362"/>
        <source>Apps and alerts</source>
        <translation>アプリと通知音</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="362"/>
        <source>Not recorded</source>
        <translation>録音しない</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="365"/>
        <location filename="../recording/hud/HUDView.cpp" line="471"/>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="365"/>
        <location filename="../recording/hud/HUDView.cpp" line="471"/>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="366"/>
        <source>Press A to toggle</source>
        <translation>A キーで切り替え</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="367"/>
        <location filename="../recording/hud/HUDView.cpp" line="486"/>
        <source>LOOK</source>
        <translation>ルック</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="368"/>
        <source>Press L to choose</source>
        <translation>L キーで選択</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="369"/>
        <source>CAMERA</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="373"/>
        <source>Press C to choose a camera or turn it off</source>
        <translation>C キーでカメラを選ぶかオフにします</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="375"/>
        <location filename="../recording/hud/HUDView.cpp" line="494"/>
        <source>TARGET</source>
        <translation>対象</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="376"/>
        <source>Press 2 to lock a window</source>
        <translation>2 キーでウィンドウを固定</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="383"/>
        <source>No window locked. Press 2 to lock a window</source>
        <translation>固定したウィンドウはありません。2 キーでウィンドウを固定</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="386"/>
        <source>STORAGE</source>
        <translation>ストレージ</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="391"/>
        <source>Storage: %1 free, %2</source>
        <translation>ストレージ：空き %1、%2</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="436"/>
        <source>SCROLL</source>
        <translation>スクロール</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="437"/>
        <source>WEB</source>
        <translation>Web</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="442"/>
        <source>Press %1</source>
        <translation>%1 キーを押す</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="472"/>
        <source>Press %1 to change</source>
        <translation>%1 キーで変更</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="474"/>
        <source>TIMER</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="476"/>
        <source>POINTER</source>
        <translation>ポインター</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="476"/>
        <location filename="../recording/hud/HUDView.cpp" line="480"/>
        <source>Shown</source>
        <translation>表示</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="476"/>
        <location filename="../recording/hud/HUDView.cpp" line="480"/>
        <source>Hidden</source>
        <translation>非表示</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="478"/>
        <source>FREEZE</source>
        <translation>静止</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="478"/>
        <source>Frozen to select</source>
        <translation>選択中は静止</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="478"/>
        <source>Live screen</source>
        <translation>ライブ画面</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="480"/>
        <source>DESKTOP ICONS</source>
        <translation>デスクトップアイコン</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="482"/>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="488"/>
        <source>Opens a menu. Press L</source>
        <translation>メニューを開きます。L キー</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="499"/>
        <source>Shot target: %1</source>
        <translation>ショットの対象：%1</translation>
    </message>
    <message>
        <location filename="../recording/hud/HUDView.cpp" line="241"/>
        <source>Capture text</source>
        <translation>テキストをキャプチャ</translation>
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
        <translation>録画ログを開く</translation>
    </message>
    <message>
        <location filename="../studio/banners/HeadsUpAlert.cpp" line="47"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>vistrel::HotKeySettings</name>
    <message>
        <location filename="../settings/HotKeySettings.cpp" line="51"/>
        <source>Shortcuts work in any app. Your desktop may ask you to confirm them, and you can change them in its keyboard settings. Vistrel&apos;s own shortcuts are never shown in your videos or guides.</source>
        <translation>ショートカットはどのアプリでも使えます。デスクトップが確認を求めることがあり、デスクトップのキーボード設定で変更できます。Vistrel 自身のショートカットが動画やガイドに映ることはありません。</translation>
    </message>
    <message>
        <location filename="../settings/HotKeySettings.cpp" line="64"/>
        <source>This desktop doesn&apos;t let apps set shortcuts of their own. To use one, add a custom shortcut in your desktop&apos;s keyboard settings and give it the command below.</source>
        <translation>このデスクトップではアプリが独自のショートカットを設定できません。使うには、デスクトップのキーボード設定でカスタムショートカットを追加し、下のコマンドを指定してください。</translation>
    </message>
    <message>
        <location filename="../settings/HotKeySettings.cpp" line="28"/>
        <source>Another app already uses this shortcut. Pick a different one.</source>
        <translation>このショートカットはほかのアプリが使っています。別のものを選んでください。</translation>
    </message>
    <message>
        <location filename="../settings/HotKeySettings.cpp" line="45"/>
        <source>Restore defaults</source>
        <translation>デフォルトに戻す</translation>
    </message>
    <message>
        <location filename="../settings/HotKeySettings.cpp" line="46"/>
        <source>Restore default shortcuts</source>
        <translation>ショートカットをデフォルトに戻す</translation>
    </message>
    <message>
        <location filename="../settings/HotKeySettings.cpp" line="54"/>
        <source>Shortcuts work in any app. Vistrel&apos;s own shortcuts are never shown in your videos or guides.</source>
        <translation>ショートカットはどのアプリでも使えます。Vistrel 自身のショートカットが動画やガイドに表示されることはありません。</translation>
    </message>
</context>
<context>
    <name>vistrel::HubAsk</name>
    <message>
        <location filename="../hub/HubAsk.cpp" line="136"/>
        <source>Drafted a %1-line script in Notes.</source>
        <translation>%1 行の台本をメモに下書きしました。</translation>
    </message>
    <message>
        <location filename="../hub/HubAsk.cpp" line="138"/>
        <source>Couldn&apos;t draft a script this time.</source>
        <translation>今回は台本を下書きできませんでした。</translation>
    </message>
</context>
<context>
    <name>vistrel::HubCapture</name>
    <message>
        <location filename="../hub/HubCapture.cpp" line="90"/>
        <source>This desktop shares no window list with apps, so a single window can&apos;t be recorded here. Record the display or an area instead.</source>
        <translation>このデスクトップはアプリにウィンドウの一覧を提供しないため、ここでは単一のウィンドウを録画できません。代わりにディスプレイか範囲を録画してください。</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="98"/>
        <source>No windows to record. Open the app you want to record, then try again.</source>
        <translation>録画できるウィンドウがありません。録画したいアプリを開いてから、もう一度お試しください。</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="108"/>
        <source>Record a window</source>
        <translation>ウィンドウを録画</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="121"/>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="171"/>
        <source>Recording an iPhone or iPad isn&apos;t available on this system.</source>
        <translation>このシステムでは iPhone や iPad を録画できません。</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="177"/>
        <source>Connect your iPhone or iPad with a cable, unlock it and tap Trust. It appears after a few seconds.</source>
        <translation>iPhone または iPad をケーブルでつなぎ、ロックを解除して「信頼」をタップしてください。数秒後に表示されます。</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="188"/>
        <source>Record a device</source>
        <translation>デバイスを録画</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="216"/>
        <source>Pick a window</source>
        <translation>選ぶ</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="217"/>
        <location filename="../hub/HubCapture.cpp" line="220"/>
        <source>Chosen</source>
        <translation>選択済み</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="219"/>
        <source>Drag to pick</source>
        <translation>ドラッグ</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="222"/>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="222"/>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="229"/>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="230"/>
        <source>Display %1</source>
        <translation>ディスプレイ %1</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="250"/>
        <source>Microphone off</source>
        <translation>マイクオフ</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="251"/>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="255"/>
        <source>Camera off</source>
        <translation>カメラオフ</translation>
    </message>
    <message>
        <location filename="../hub/HubCapture.cpp" line="255"/>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
</context>
<context>
    <name>vistrel::HubCaptureStrip</name>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="45"/>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="46"/>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="47"/>
        <source>Area</source>
        <translation>範囲</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="48"/>
        <source>iPhone</source>
        <translation>iPhone</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="60"/>
        <source>Notes and teleprompter</source>
        <translation>メモとプロンプター</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="62"/>
        <source>Record GIF</source>
        <translation>GIF を録画</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="64"/>
        <source>Record an area for up to 30 seconds and copy it as a GIF</source>
        <translation>最大 30 秒の範囲を録画して GIF としてコピーします</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="74"/>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="77"/>
        <source>Video records the screen</source>
        <translation>動画は画面を録画します</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="78"/>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="81"/>
        <source>Photo takes shots: click a source to take it</source>
        <translation>写真はショットを撮ります：ソースをクリックして撮影</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="88"/>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="88"/>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="285"/>
        <source>Used by the next recording</source>
        <translation>次の録画で使います</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="113"/>
        <source>%1 (key %2)</source>
        <translation>%1（キー %2）</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="114"/>
        <source>Records a display. Press again to switch displays</source>
        <translation>ディスプレイを録画します。もう一度押すとディスプレイを切り替えます</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="115"/>
        <source>Chooses what to record</source>
        <translation>録画する対象を選びます</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="285"/>
        <source>Choose what to capture, then take the shot</source>
        <translation>キャプチャ対象を選んでショットを撮ります</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="205"/>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="219"/>
        <source>Clean up and level voice after recording</source>
        <translation>録画後に声をクリーンアップして音量をそろえる</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="226"/>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="233"/>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="242"/>
        <source>System audio</source>
        <translation>システム音声</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="243"/>
        <source>Apps and alerts</source>
        <translation>アプリと通知音</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="301"/>
        <source>Microphone: %1</source>
        <translation>マイク：%1</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="303"/>
        <source>Camera: %1</source>
        <translation>カメラ：%1</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="307"/>
        <source>Shown as the look&apos;s camera</source>
        <translation>ルックのカメラとして表示</translation>
    </message>
    <message>
        <location filename="../hub/window/HubCaptureStrip.cpp" line="307"/>
        <source>Off for the next take</source>
        <translation>次のテイクではオフ</translation>
    </message>
</context>
<context>
    <name>vistrel::HubDialogs</name>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="30"/>
        <location filename="../hub/window/HubDialogs.cpp" line="42"/>
        <source>Export as archive</source>
        <translation>アーカイブとして書き出す</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="34"/>
        <source>PNG image (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="35"/>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>JPEG 画像 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="37"/>
        <source>Save a copy of the shot</source>
        <translation>ショットのコピーを保存</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="43"/>
        <source>Zip archives (*.zip)</source>
        <translation>Zip アーカイブ (*.zip)</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="46"/>
        <source>Import video file</source>
        <translation>動画ファイルを読み込む</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="47"/>
        <source>Videos (*.mp4 *.mov *.m4v *.mkv *.webm *.avi);;All files (*)</source>
        <translation>動画 (*.mp4 *.mov *.m4v *.mkv *.webm *.avi);;すべてのファイル (*)</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="51"/>
        <source>Open project archive</source>
        <translation>プロジェクトアーカイブを開く</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="52"/>
        <source>Project archives (*.%1);;Zip archives (*.zip)</source>
        <translation>プロジェクトアーカイブ (*.%1);;Zip アーカイブ (*.zip)</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="55"/>
        <source>Import a look</source>
        <translation>ルックを読み込む</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="56"/>
        <source>Presets (*.%1)</source>
        <translation>プリセット (*.%1)</translation>
    </message>
    <message>
        <location filename="../hub/window/HubDialogs.cpp" line="59"/>
        <source>Export look</source>
        <translation>ルックを書き出す</translation>
    </message>
</context>
<context>
    <name>vistrel::HubHero</name>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="96"/>
        <source>What are we making today?</source>
        <translation>今日は何を作りますか？</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="102"/>
        <source>Tell Nilo, pick a project type below, or press the reactor to open the HUD and record straight away. Vistrel zooms, captions and writes the guide for you.</source>
        <translation>Nilo に伝えるか、下のプロジェクトの種類を選ぶか、リアクターを押して HUD を開き、すぐに録画しましょう。ズーム、字幕、ガイドは Vistrel が作ります。</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="124"/>
        <source>Open HUD and record</source>
        <translation>HUD を開いて録画</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="131"/>
        <location filename="../hub/window/HubHero.cpp" line="359"/>
        <source>Draft a script</source>
        <translation>台本を下書き</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="156"/>
        <source>See all results</source>
        <translation>すべての結果を見る</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="185"/>
        <source>HUD</source>
        <translation>HUD</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="187"/>
        <source>Open the HUD and start recording</source>
        <translation>HUD を開いて録画を始める</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="188"/>
        <source>Open the HUD (the Hub steps out of the way)</source>
        <translation>HUD を開く（ハブは脇によけます）</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="208"/>
        <source>Ask Nilo</source>
        <translation>Nilo に頼む</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="209"/>
        <source>“A 2-minute demo of the new billing page, with my camera”</source>
        <translation>「新しい請求ページの 2 分間のデモ、カメラ付きで」</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="244"/>
        <source>HUD anywhere</source>
        <translation>どこでも HUD</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="245"/>
        <source>record now</source>
        <translation>今すぐ録画</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="246"/>
        <source>ask Nilo</source>
        <translation>Nilo に頼む</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="359"/>
        <source>Drafting…</source>
        <translation>下書き中…</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHero.cpp" line="379"/>
        <source>Nothing matches “%1”.</source>
        <translation>「%1」に一致するものはありません。</translation>
    </message>
</context>
<context>
    <name>vistrel::HubHomePage</name>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="101"/>
        <source>Manage types</source>
        <translation>種類を管理</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="103"/>
        <source>Edit, duplicate or add project types</source>
        <translation>プロジェクトの種類を編集・複製・追加</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="109"/>
        <source>Start a project</source>
        <translation>プロジェクトを始める</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="110"/>
        <source>Each type has its own preset; press Record and go</source>
        <translation>種類ごとにプリセットがあります。録画を押せばすぐ始められます</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="122"/>
        <source>%1 (built-in)</source>
        <translation>%1（組み込み）</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="125"/>
        <source>New project type…</source>
        <translation>新しいプロジェクトの種類…</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="150"/>
        <location filename="../hub/window/HubHomePage.cpp" line="158"/>
        <source>New project type</source>
        <translation>新しいプロジェクトの種類</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="151"/>
        <source>Save capture, look and output as one</source>
        <translation>キャプチャ、ルック、出力をひとつにまとめて保存</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="161"/>
        <source>Save capture + look + output as one</source>
        <translation>キャプチャ + ルック + 出力をひとつにまとめて保存</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="187"/>
        <source>Looks</source>
        <translation>ルック</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="187"/>
        <source>Background, cursor, zoom style and captions</source>
        <translation>背景、カーソル、ズームのスタイル、字幕</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="188"/>
        <source>Import a look</source>
        <translation>ルックを読み込む</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="208"/>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="247"/>
        <source>Nothing %1 yet.</source>
        <translation>%1はまだありません。</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="252"/>
        <source>Recent projects</source>
        <translation>最近のプロジェクト</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="279"/>
        <source>No shots yet. Press %1 anywhere to take one.</source>
        <translation>ショットはまだありません。どこでも %1 を押して撮りましょう。</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="280"/>
        <source>Loading shots…</source>
        <translation>ショットを読み込み中…</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="282"/>
        <source>Recent shots</source>
        <translation>最近のショット</translation>
    </message>
    <message>
        <location filename="../hub/window/HubHomePage.cpp" line="290"/>
        <source>No shots yet. Take one from the Shots page.</source>
        <translation>ショットはまだありません。「ショット」ページから撮りましょう。</translation>
    </message>
</context>
<context>
    <name>vistrel::HubLinks</name>
    <message>
        <location filename="../hub/HubLinks.cpp" line="11"/>
        <source>Newest first</source>
        <translation>新しい順</translation>
    </message>
    <message>
        <location filename="../hub/HubLinks.cpp" line="11"/>
        <source>Largest first</source>
        <translation>大きい順</translation>
    </message>
</context>
<context>
    <name>vistrel::HubModel</name>
    <message>
        <location filename="../hub/HubModel.cpp" line="37"/>
        <source>Hub</source>
        <translation>ハブ</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="38"/>
        <source>Projects</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="39"/>
        <location filename="../hub/HubModel.cpp" line="60"/>
        <source>Shots</source>
        <translation>ショット</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="40"/>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="41"/>
        <source>Scripts</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="42"/>
        <source>Shared links</source>
        <translation>共有リンク</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="43"/>
        <source>Team</source>
        <translation>チーム</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="44"/>
        <source>Trash</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="56"/>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="57"/>
        <source>Videos</source>
        <translation>動画</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="58"/>
        <source>Guides</source>
        <translation>ガイド</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="59"/>
        <source>Clips</source>
        <translation>クリップ</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="61"/>
        <source>Shared</source>
        <translation>共有済み</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="68"/>
        <source>Good morning</source>
        <translation>おはようございます</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="69"/>
        <source>Good afternoon</source>
        <translation>こんにちは</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="70"/>
        <source>Good evening</source>
        <translation>こんばんは</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="73"/>
        <source>%1, %2</source>
        <extracomment>Greeting, then the user&apos;s first name</extracomment>
        <translation>%2さん、%1</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="75"/>
        <source>systems ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="75"/>
        <source>screen recording needs permission</source>
        <translation>画面の録画には許可が必要です</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="79"/>
        <source>Storage unknown</source>
        <translation>ストレージ不明</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="83"/>
        <source>%1 h</source>
        <extracomment>Hours of recording, as &quot;3.5 h&quot;</extracomment>
        <translation>%1 時間</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="84"/>
        <source>%1 free of %2</source>
        <translation>%2 中 %1 の空き</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="86"/>
        <source>%1 of recording left</source>
        <translation>あと %1録画できます</translation>
    </message>
    <message>
        <location filename="../hub/HubModel.cpp" line="226"/>
        <source>New project type</source>
        <translation>新しいプロジェクトの種類</translation>
    </message>
</context>
<context>
    <name>vistrel::HubNavRow</name>
    <message numerus="yes">
        <location filename="../hub/window/HubSidebar.cpp" line="92"/>
        <source>%n items</source>
        <translation>
            <numerusform>%n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::HubSearchResults</name>
    <message>
        <location filename="../hub/window/HubSearchResults.cpp" line="47"/>
        <source>Matching projects</source>
        <translation>一致するプロジェクト</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSearchResults.cpp" line="39"/>
        <source>Projects</source>
        <translation>プロジェクト</translation>
    </message>
    <message numerus="yes">
        <location filename="../hub/window/HubSearchResults.cpp" line="191"/>
        <source>%n found</source>
        <translation>
            <numerusform>%n 件見つかりました</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../hub/window/HubSearchResults.cpp" line="193"/>
        <source>No projects match “%1”.</source>
        <translation>「%1」に一致するプロジェクトはありません。</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSearchResults.cpp" line="208"/>
        <source>Scripts</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSearchResults.cpp" line="222"/>
        <source>Recording scripts</source>
        <translation>録画スクリプト</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSearchResults.cpp" line="244"/>
        <source>Looks</source>
        <translation>ルック</translation>
    </message>
</context>
<context>
    <name>vistrel::HubSidebar</name>
    <message>
        <location filename="../hub/window/HubSidebar.cpp" line="236"/>
        <source>Team · %1</source>
        <translation>チーム · %1</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSidebar.cpp" line="165"/>
        <source>Sections</source>
        <translation>セクション</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSidebar.cpp" line="172"/>
        <source>Vistrel Hub</source>
        <translation>Vistrel ハブ</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSidebar.cpp" line="177"/>
        <source>HUB</source>
        <translation>ハブ</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSidebar.cpp" line="206"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location filename="../hub/window/HubSidebar.cpp" line="236"/>
        <source>%1 percent of the disk used</source>
        <translation>ディスクの %1% を使用中</translation>
    </message>
</context>
<context>
    <name>vistrel::HubView</name>
    <message>
        <location filename="../hub/window/HubView.cpp" line="188"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../hub/window/HubView.cpp" line="234"/>
        <source>Search shots, recordings and what&apos;s in them</source>
        <translation>ショット、録画とその中身を検索</translation>
    </message>
    <message>
        <location filename="../hub/window/HubView.cpp" line="234"/>
        <source>Search projects</source>
        <translation>プロジェクトを検索</translation>
    </message>
    <message>
        <location filename="../hub/window/HubView.cpp" line="258"/>
        <source>Import video</source>
        <translation>動画を読み込む</translation>
    </message>
    <message>
        <location filename="../hub/window/HubView.cpp" line="260"/>
        <source>Bring in a video file or a .%1</source>
        <translation>動画ファイルまたは .%1 を取り込みます</translation>
    </message>
    <message>
        <location filename="../hub/window/HubView.cpp" line="263"/>
        <source>Import video file…</source>
        <translation>動画ファイルを読み込む…</translation>
    </message>
    <message>
        <location filename="../hub/window/HubView.cpp" line="264"/>
        <source>Open project archive…</source>
        <translation>プロジェクトアーカイブを開く…</translation>
    </message>
    <message>
        <location filename="../hub/window/HubView.cpp" line="269"/>
        <source>New recording</source>
        <translation>新しい録画</translation>
    </message>
    <message>
        <location filename="../hub/window/HubView.cpp" line="271"/>
        <source>Open the HUD to record (Ctrl+N)</source>
        <translation>HUD を開いて録画 (Ctrl+N)</translation>
    </message>
</context>
<context>
    <name>vistrel::JobManager</name>
    <message>
        <location filename="../editor/jobs/JobManager.cpp" line="44"/>
        <source>Wait for “%1” to finish, or cancel it first.</source>
        <translation>「%1」が終わるまで待つか、先にキャンセルしてください。</translation>
    </message>
    <message>
        <location filename="../editor/jobs/JobManager.cpp" line="142"/>
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
</context>
<context>
    <name>vistrel::JoinCard</name>
    <message>
        <location filename="../studio/tools/JoinCard.cpp" line="22"/>
        <source>Add another recording or a video file before or after this one. Its edits come along, and one Undo takes it out again.</source>
        <translation>この録画の前後に、別の録画や動画ファイルを追加します。その編集内容も一緒に入り、元に戻すを 1 回押すと取り除けます。</translation>
    </message>
    <message>
        <location filename="../studio/tools/JoinCard.cpp" line="27"/>
        <source>Add recording…</source>
        <translation>録画を追加…</translation>
    </message>
    <message>
        <location filename="../studio/tools/JoinCard.cpp" line="34"/>
        <source>Join recordings</source>
        <translation>録画を結合</translation>
    </message>
    <message>
        <location filename="../studio/tools/JoinCard.cpp" line="55"/>
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message>
        <location filename="../studio/tools/JoinCard.cpp" line="55"/>
        <source>Fade</source>
        <translation>フェード</translation>
    </message>
    <message>
        <location filename="../studio/tools/JoinCard.cpp" line="58"/>
        <source>Transition</source>
        <translation>トランジション</translation>
    </message>
    <message>
        <location filename="../studio/tools/JoinCard.cpp" line="59"/>
        <source>Join at %1</source>
        <translation>%1 で結合</translation>
    </message>
    <message>
        <location filename="../studio/tools/JoinCard.cpp" line="62"/>
        <source>Jump to where the recordings meet</source>
        <translation>録画のつなぎ目へジャンプ</translation>
    </message>
</context>
<context>
    <name>vistrel::KeyboardShortcutsSheet</name>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="108"/>
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="109"/>
        <source>Play / pause</source>
        <translation>再生 / 一時停止</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="109"/>
        <source>Back 5 seconds</source>
        <translation>5 秒戻る</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="109"/>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="110"/>
        <source>Forward 5 seconds</source>
        <translation>5 秒進む</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="111"/>
        <source>One frame back / forward</source>
        <translation>1 フレーム戻る / 進む</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="111"/>
        <source>Left or right arrow</source>
        <translation>左右の矢印キー</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="112"/>
        <source>5 seconds back / forward</source>
        <translation>5 秒戻る / 進む</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="112"/>
        <source>Shift left or right arrow</source>
        <translation>Shift + 左右の矢印キー</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="113"/>
        <source>Editing</source>
        <translation>編集</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="114"/>
        <source>Split the clip at the playhead</source>
        <translation>再生位置でクリップを分割</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="114"/>
        <source>Save the frame as a shot</source>
        <translation>フレームをショットとして保存</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="115"/>
        <source>Delete the selected range or item</source>
        <translation>選択した範囲や項目を削除</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="115"/>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="115"/>
        <source>Zoom here</source>
        <translation>ここでズーム</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="116"/>
        <source>Add a zoom on the Zoom lane</source>
        <translation>ズームレーンにズームを追加</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="116"/>
        <source>Double-click</source>
        <translation>ダブルクリック</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="117"/>
        <source>Undo / redo</source>
        <translation>元に戻す / やり直す</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="117"/>
        <source>Control Z, or Shift Control Z</source>
        <translation>Ctrl + Z、または Shift + Ctrl + Z</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="118"/>
        <source>Overlays on the video</source>
        <translation>動画上のオーバーレイ</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="119"/>
        <source>Move; drag a handle to resize</source>
        <translation>移動。ハンドルをドラッグするとサイズ変更</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="119"/>
        <source>Drag</source>
        <translation>ドラッグ</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="120"/>
        <source>Nudge the overlay you clicked (Shift = 10×)</source>
        <translation>クリックしたオーバーレイを少しずつ動かす（Shift = 10 倍）</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="120"/>
        <source>Arrow keys</source>
        <translation>矢印キー</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="121"/>
        <source>Turn off snapping</source>
        <translation>スナップをオフにする</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="121"/>
        <source>Control while dragging</source>
        <translation>ドラッグ中に Ctrl</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="121"/>
        <source>Ctrl while dragging</source>
        <translation>ドラッグ中に Ctrl</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="122"/>
        <source>Nilo</source>
        <translation>Nilo</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="123"/>
        <source>Ask Nilo</source>
        <translation>Nilo に頼む</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="123"/>
        <source>Control K</source>
        <translation>Ctrl + K</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="123"/>
        <source>Send your request</source>
        <translation>リクエストを送信</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="124"/>
        <source>Apply the plan that&apos;s previewed</source>
        <translation>プレビュー中のプランを適用</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="124"/>
        <source>Control Return</source>
        <translation>Ctrl + Return</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="125"/>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="126"/>
        <source>Save now</source>
        <translation>今すぐ保存</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="126"/>
        <source>Control S</source>
        <translation>Ctrl + S</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="126"/>
        <source>Export</source>
        <translation>書き出す</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="126"/>
        <source>Control E</source>
        <translation>Ctrl + E</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="127"/>
        <source>Export all versions</source>
        <translation>すべてのバージョンを書き出す</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="127"/>
        <source>Shift Control E</source>
        <translation>Shift + Ctrl + E</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="128"/>
        <source>Back to the Hub</source>
        <translation>ハブに戻る</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="128"/>
        <source>Control L</source>
        <translation>Ctrl + L</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="129"/>
        <source>Show these shortcuts</source>
        <translation>このショートカット一覧を表示</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="129"/>
        <source>Control slash</source>
        <translation>Ctrl + スラッシュ</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="130"/>
        <source>Close a sheet, finish cropping or cancel renaming</source>
        <translation>シートを閉じる、切り抜きを終える、名前の変更をやめる</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="130"/>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="136"/>
        <source>Anywhere on your computer (change them in Settings)</source>
        <translation>コンピューターのどこでも（「設定」で変更できます）</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="147"/>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="149"/>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="156"/>
        <source>Keyboard shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="195"/>
        <source>Single-key shortcuts don&apos;t fire while you&apos;re typing in a text field.</source>
        <translation>テキスト欄で入力している間、1 キーのショートカットは働きません。</translation>
    </message>
    <message>
        <location filename="../studio/shortcuts/KeyboardShortcutsSheet.cpp" line="198"/>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>vistrel::KeysPanel</name>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="37"/>
        <source>Show shortcuts</source>
        <translation>ショートカットを表示</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="39"/>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="45"/>
        <source>Shortcut style</source>
        <translation>ショートカットのスタイル</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="48"/>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="49"/>
        <source>Shortcut position</source>
        <translation>ショートカットの位置</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="52"/>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="56"/>
        <source>Brand uses your first brand colour (Brand tool), violet until you set one.</source>
        <translation>「ブランド」は最初のブランドカラー（ブランドツール）を使います。設定するまでは紫です。</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="58"/>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="67"/>
        <source>Only shortcuts like Ctrl+S are shown. Ordinary typing never appears on the video.</source>
        <translation>Ctrl+S のようなショートカットだけが表示されます。通常の入力が動画に出ることはありません。</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="71"/>
        <source>Change look</source>
        <translation>ルックを変更</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="98"/>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="106"/>
        <source>Example shortcut</source>
        <translation>ショートカットの例</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="106"/>
        <source>First shortcut: %1</source>
        <translation>最初のショートカット：%1</translation>
    </message>
    <message>
        <location filename="../studio/tools/KeysPanel.cpp" line="113"/>
        <source>No shortcuts were pressed in this take.</source>
        <translation>このテイクではショートカットが押されませんでした。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/KeysPanel.cpp" line="114"/>
        <source>%n shortcuts in this take appear on the video as you press them.</source>
        <translation>
            <numerusform>このテイクの %n 個のショートカットが、押したタイミングで動画に表示されます。</numerusform>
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
        <translation>ラベルのサイズ</translation>
    </message>
    <message>
        <location filename="../studio/tools/LabelPlacement.cpp" line="83"/>
        <source>Place label</source>
        <translation>ラベルを配置</translation>
    </message>
    <message>
        <location filename="../studio/tools/LabelPlacement.cpp" line="87"/>
        <source>Move label</source>
        <translation>ラベルを移動</translation>
    </message>
</context>
<context>
    <name>vistrel::LabelPlacementEditor</name>
    <message>
        <location filename="../studio/tools/LabelPlacementEditor.cpp" line="39"/>
        <source>Size</source>
        <translation>サイズ</translation>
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
        <translation>%1 で応答するモデルサーバーがありません。</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="35"/>
        <source>The model server at %1 didn&apos;t answer in time.</source>
        <translation>%1 のモデルサーバーが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="37"/>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="42"/>
        <source>The model server&apos;s list of models wasn&apos;t understood.</source>
        <translation>モデルサーバーのモデル一覧を理解できませんでした。</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="40"/>
        <source>The model server answered with error %1.</source>
        <translation>モデルサーバーがエラー %1 を返しました。</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="43"/>
        <source>The model server has no models yet.</source>
        <translation>モデルサーバーにまだモデルがありません。</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="111"/>
        <source>Requests to this address need your confirmation in Settings › Assistant.</source>
        <translation>このアドレスへの要求には 設定 › アシスタントでの確認が必要です。</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="140"/>
        <source>cancelled</source>
        <translation>キャンセルされました</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="141"/>
        <source>its answer was too long</source>
        <translation>回答が長すぎました</translation>
    </message>
    <message>
        <location filename="../platform/linux/localmodel/LocalModelServer.cpp" line="146"/>
        <source>the server answered with error %1</source>
        <translation>サーバーがエラー %1 を返しました</translation>
    </message>
</context>
<context>
    <name>vistrel::LanguageSettings</name>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="24"/>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="26"/>
        <location filename="../settings/LanguageSettings.cpp" line="29"/>
        <source>App language</source>
        <translation>アプリの言語</translation>
    </message>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="30"/>
        <source>Same as this computer</source>
        <translation>このコンピューターと同じ</translation>
    </message>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="39"/>
        <source>Vistrel follows this computer&apos;s language unless you pick one here. Changing it needs a quick relaunch.</source>
        <translation>ここで選ばない限り、Vistrel はこのコンピューターの言語に従います。変更するには再起動が必要です。</translation>
    </message>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="59"/>
        <source>Relaunch Vistrel to change the language?</source>
        <translation>言語を変更するために Vistrel を再起動しますか？</translation>
    </message>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="62"/>
        <source>Relaunch Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="64"/>
        <source>Later</source>
        <translation>あとで</translation>
    </message>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="74"/>
        <source>Your edits are already saved. Vistrel reopens in the new language.</source>
        <translation>編集内容は保存済みです。Vistrel は新しい言語で開き直します。</translation>
    </message>
    <message>
        <location filename="../settings/LanguageSettings.cpp" line="75"/>
        <source>Finish the recording first. The new language is used the next time Vistrel opens.</source>
        <translation>先に録画を終えてください。新しい言語は次に Vistrel を開いたときに使われます。</translation>
    </message>
</context>
<context>
    <name>vistrel::LayoutAddButton</name>
    <message>
        <location filename="../studio/tools/LayoutAddButton.cpp" line="29"/>
        <source>Add “%1” for 5 s at the playhead</source>
        <translation>再生位置に「%1」を 5 秒間追加</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutAddButton.cpp" line="30"/>
        <source>Add %1 at the playhead</source>
        <translation>再生位置に%1を追加</translation>
    </message>
</context>
<context>
    <name>vistrel::LayoutPanel</name>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="54"/>
        <location filename="../studio/tools/LayoutPanel.cpp" line="77"/>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="56"/>
        <source>This recording has no camera, so the screen fills the frame. Record with a camera to use these layouts.</source>
        <translation>この録画にはカメラがないため、画面がフレームいっぱいに表示されます。これらのレイアウトを使うにはカメラ付きで録画してください。</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="59"/>
        <source>Whole video</source>
        <translation>動画全体</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="61"/>
        <source>Change layout from the playhead</source>
        <translation>再生位置からレイアウトを変更</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="63"/>
        <source>Templates</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="82"/>
        <source>Camera on top</source>
        <translation>カメラを上に</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="82"/>
        <source>Camera left</source>
        <translation>カメラを左に</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="83"/>
        <source>Camera at bottom</source>
        <translation>カメラを下に</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="83"/>
        <source>Camera right</source>
        <translation>カメラを右に</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="84"/>
        <source>Camera side</source>
        <translation>カメラを横に</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="96"/>
        <source>Camera share</source>
        <translation>カメラと分割</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="99"/>
        <source>Used everywhere except where the Layout lane says otherwise.</source>
        <translation>レイアウトレーンで別の指定がある箇所以外で使われます。</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="143"/>
        <source>Apply “%1”</source>
        <translation>「%1」を適用</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="150"/>
        <source>A template sets the format, layout and camera together and clears the Layout lane.</source>
        <translation>テンプレートは形式、レイアウト、カメラをまとめて設定し、レイアウトレーンをクリアします。</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="156"/>
        <source>Change look</source>
        <translation>ルックを変更</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="161"/>
        <source>from %1</source>
        <translation>%1 から</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutPanel.cpp" line="162"/>
        <source>From the playhead, %1</source>
        <translation>再生位置から、%1</translation>
    </message>
</context>
<context>
    <name>vistrel::LayoutSelectionBody</name>
    <message>
        <location filename="../studio/tools/LayoutSelectionBody.cpp" line="25"/>
        <source>Edit layout</source>
        <translation>レイアウトを編集</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutSelectionBody.cpp" line="42"/>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <location filename="../studio/tools/LayoutSelectionBody.cpp" line="44"/>
        <source>Transition</source>
        <translation>トランジション</translation>
    </message>
</context>
<context>
    <name>vistrel::LibraryActions</name>
    <message>
        <source>Couldn&apos;t change “%1”: its open editor couldn&apos;t save it.</source>
        <translation>“%1” を変更できませんでした：開いているエディターで保存できませんでした。</translation>
    </message>
    <message>
        <location filename="../hub/LibraryActions.cpp" line="55"/>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <location filename="../hub/LibraryActions.cpp" line="59"/>
        <source>Tags</source>
        <translation>タグ</translation>
    </message>
    <message>
        <location filename="../hub/LibraryActions.cpp" line="80"/>
        <source>Couldn&apos;t change “%1”: %2</source>
        <translation>「%1」を変更できませんでした：%2</translation>
    </message>
    <message>
        <location filename="../hub/LibraryActions.cpp" line="94"/>
        <source>%1 copy</source>
        <comment>Name of a duplicated project</comment>
        <translation>%1 のコピー</translation>
    </message>
    <message>
        <location filename="../hub/LibraryActions.cpp" line="101"/>
        <source>Couldn&apos;t duplicate “%1”: %2</source>
        <translation>「%1」を複製できませんでした：%2</translation>
    </message>
    <message>
        <location filename="../hub/LibraryActions.cpp" line="110"/>
        <source>Couldn&apos;t move it to the Trash: %1</source>
        <translation>ゴミ箱に移動できませんでした：%1</translation>
    </message>
    <message>
        <location filename="../hub/LibraryActions.cpp" line="120"/>
        <source>Couldn&apos;t put it back: %1</source>
        <translation>元に戻せませんでした：%1</translation>
    </message>
    <message>
        <location filename="../hub/LibraryActions.cpp" line="140"/>
        <source>Couldn&apos;t import: %1</source>
        <translation>読み込めませんでした：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::LibraryEmptyView</name>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="105"/>
        <source>Record your first take</source>
        <translation>最初のテイクを録画</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="109"/>
        <source>Vistrel zooms into every click automatically, then turns the same recording
into a polished video, a step-by-step guide and captions.</source>
        <translation>Vistrel はクリックのたびに自動でズームし、同じ録画から
仕上がった動画、手順ガイド、字幕を作ります。</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="112"/>
        <source>Record screen</source>
        <translation>画面を録画</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="119"/>
        <source>or press %1 anywhere</source>
        <translation>またはどこでも %1 を押す</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="120"/>
        <source>Explore a sample project</source>
        <translation>サンプルプロジェクトを見る</translation>
    </message>
</context>
<context>
    <name>vistrel::LibraryTexts</name>
    <message>
        <location filename="../hub/LibraryTexts.cpp" line="41"/>
        <source>Recovered</source>
        <translation>復元済み</translation>
    </message>
    <message>
        <location filename="../hub/LibraryTexts.cpp" line="43"/>
        <source>Ready · guide</source>
        <translation>準備完了 · ガイド</translation>
    </message>
    <message>
        <location filename="../hub/LibraryTexts.cpp" line="44"/>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <location filename="../hub/LibraryTexts.cpp" line="61"/>
        <source>Duration %1</source>
        <translation>長さ %1</translation>
    </message>
    <message>
        <location filename="../hub/LibraryTexts.cpp" line="63"/>
        <source>%n steps</source>
        <translation>%n 個の手順</translation>
    </message>
    <message>
        <location filename="../hub/LibraryTexts.cpp" line="64"/>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message>
        <location filename="../hub/LibraryTexts.cpp" line="65"/>
        <source>Tags: %1</source>
        <translation>タグ：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::LibraryUnavailableView</name>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="134"/>
        <source>Library folder unavailable</source>
        <translation>ライブラリのフォルダを使えません</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="144"/>
        <source>If it&apos;s on an external drive, connect the drive and try again.</source>
        <translation>外付けドライブにある場合は、ドライブをつないでもう一度お試しください。</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="148"/>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <location filename="../hub/window/LibraryStateViews.cpp" line="152"/>
        <source>Use the default folder</source>
        <translation>デフォルトのフォルダを使う</translation>
    </message>
</context>
<context>
    <name>vistrel::LoadErrorView</name>
    <message>
        <location filename="../studio/banners/LoadErrorView.cpp" line="20"/>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <location filename="../studio/banners/LoadErrorView.cpp" line="21"/>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <location filename="../studio/banners/LoadErrorView.cpp" line="22"/>
        <source>Restore previous version</source>
        <translation>以前のバージョンに戻す</translation>
    </message>
    <message>
        <location filename="../studio/banners/LoadErrorView.cpp" line="30"/>
        <source>Couldn&apos;t open this project</source>
        <translation>このプロジェクトを開けませんでした</translation>
    </message>
    <message>
        <location filename="../studio/banners/LoadErrorView.cpp" line="37"/>
        <source>Vistrel won&apos;t change anything in this project folder until it can be read.</source>
        <translation>読み込めるようになるまで、Vistrel はこのプロジェクトフォルダを一切変更しません。</translation>
    </message>
    <message>
        <location filename="../studio/banners/LoadErrorView.cpp" line="53"/>
        <source>Puts back project.json.bak, the version saved before the last change. The damaged file is kept.</source>
        <translation>前回の変更前に保存したバージョン project.json.bak を戻します。壊れたファイルは残します。</translation>
    </message>
</context>
<context>
    <name>vistrel::LoadFailureText</name>
    <message>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="44"/>
        <source>the name %1 wasn&apos;t found. Check the address.</source>
        <translation>%1 という名前が見つかりませんでした。アドレスを確認してください。</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="53"/>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="64"/>
        <source>the server at %1 refused the connection.</source>
        <translation>%1 のサーバーが接続を拒否しました。</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="54"/>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="66"/>
        <source>the server at %1 didn&apos;t answer in time.</source>
        <translation>%1 のサーバーが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="55"/>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="78"/>
        <source>couldn&apos;t connect to %1.</source>
        <translation>%1 に接続できませんでした。</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="60"/>
        <source>the security certificate of %1 isn&apos;t valid.</source>
        <translation>%1 のセキュリティ証明書が有効ではありません。</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="68"/>
        <source>web pages can&apos;t be opened on port %1 (%2).</source>
        <translation>ポート %1 では Web ページを開けません（%2）。</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="81"/>
        <source>error %1</source>
        <translation>エラー %1</translation>
    </message>
    <message>
        <location filename="../../Render/web/engine/LoadFailureText.cpp" line="82"/>
        <source>%1 couldn&apos;t be opened (%2).</source>
        <translation>%1 を開けませんでした（%2）。</translation>
    </message>
</context>
<context>
    <name>vistrel::LookCard</name>
    <message>
        <location filename="../hub/window/LookCard.cpp" line="35"/>
        <source>%1 look, default</source>
        <translation>「%1」のルック、デフォルト</translation>
    </message>
    <message>
        <location filename="../hub/window/LookCard.cpp" line="35"/>
        <source>%1 look</source>
        <translation>「%1」のルック</translation>
    </message>
    <message>
        <location filename="../hub/window/LookCard.cpp" line="61"/>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <location filename="../hub/window/LookCard.cpp" line="65"/>
        <source>Default for new projects</source>
        <translation>新しいプロジェクトのデフォルト</translation>
    </message>
    <message>
        <location filename="../hub/window/LookCard.cpp" line="76"/>
        <location filename="../hub/window/LookCard.cpp" line="87"/>
        <source>Use for all new recordings</source>
        <translation>すべての新しい録画に使う</translation>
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
        <translation>書き出す</translation>
    </message>
    <message>
        <location filename="../hub/window/LookCard.cpp" line="90"/>
        <source>Export…</source>
        <translation>書き出す…</translation>
    </message>
    <message>
        <location filename="../hub/window/LookCard.cpp" line="96"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>vistrel::MicBars</name>
    <message>
        <location filename="../hub/window/MicBars.cpp" line="15"/>
        <source>Microphone level</source>
        <translation>マイクのレベル</translation>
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
        <translation>聞こえています</translation>
    </message>
    <message>
        <location filename="../recording/panel/MicMeter.cpp" line="58"/>
        <source>Speak to test</source>
        <translation>話してテスト</translation>
    </message>
    <message>
        <location filename="../recording/panel/MicMeter.cpp" line="62"/>
        <location filename="../recording/panel/MicMeter.cpp" line="63"/>
        <source>Live microphone level</source>
        <translation>マイクの入力レベル</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloAlwaysRun</name>
    <message>
        <location filename="../studio/assistant/NiloAlwaysRun.cpp" line="68"/>
        <source>Always do: %1. Applied without a preview, as you asked; one Undo reverses it.</source>
        <translation>常に実行：%1。ご指定どおりプレビューなしで適用しました。元に戻すを 1 回押すと取り消せます。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAlwaysRun.cpp" line="75"/>
        <source>Always do: %1</source>
        <translation>常に実行：%1</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAlwaysRun.cpp" line="75"/>
        <source>Always do: nothing to change in this take.</source>
        <translation>常に実行：このテイクには変更する点がありません。</translation>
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
        <translation>Nilo のプランで「録画後に常にこれを実行」にチェックを入れると、テイクのたびに自動で適用されます。Nilo の履歴に、元に戻すボタン付きで表示されます。</translation>
    </message>
    <message>
        <location filename="../settings/NiloAlwaysSettings.cpp" line="100"/>
        <source>Forget this rule</source>
        <translation>このルールを削除</translation>
    </message>
    <message>
        <location filename="../settings/NiloAlwaysSettings.cpp" line="101"/>
        <source>Remove “%1”</source>
        <translation>「%1」を削除</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloAssistant</name>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="109"/>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="234"/>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="354"/>
        <source>Cancelled. Nothing changed.</source>
        <translation>キャンセルしました。何も変更されていません。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="115"/>
        <source>Undid the last change.</source>
        <translation>最後の変更を元に戻しました。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="115"/>
        <source>There&apos;s nothing to undo.</source>
        <translation>元に戻す操作はありません。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="123"/>
        <source>Nilo is still working on the last request.</source>
        <translation>Nilo はまだ前の要求を処理中です。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="126"/>
        <source>Replaced by your next request. Nothing changed.</source>
        <translation>次の要求に置き換えられました。何も変更されていません。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="212"/>
        <source>Opened the voiceover script.</source>
        <translation>ナレーション台本を開きました。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="212"/>
        <source>Opened short clips.</source>
        <translation>ショートクリップを開きました。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="234"/>
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="235"/>
        <source>%1 Nothing changed.</source>
        <translation>%1 何も変更されていません。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="256"/>
        <source>Nothing to change.</source>
        <translation>変更する点はありません。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="295"/>
        <source>Stopped. Nothing changed.</source>
        <translation>停止しました。何も変更されていません。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="306"/>
        <source>Nothing changed.</source>
        <translation>何も変更されていません。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="314"/>
        <source>The project changed since this preview, so I updated it. Check it, then Apply again.</source>
        <translation>このプレビューの後にプロジェクトが変わったので、更新しました。確認してから、もう一度「適用」してください。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="330"/>
        <source>Done. I&apos;ll do this after every recording too (turn it off in Settings › General).</source>
        <translation>完了しました。今後は録画のたびにこれを実行します（設定 › 一般でオフにできます）。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="331"/>
        <source>Applied. One Undo reverses it. I&apos;ll do this after every recording too (turn it off in Settings › General).</source>
        <translation>適用しました。元に戻すを 1 回押すと取り消せます。今後は録画のたびにこれを実行します（設定 › 一般でオフにできます）。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="334"/>
        <source>Done.</source>
        <translation>完了。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="334"/>
        <source>Applied. One Undo reverses it.</source>
        <translation>適用しました。元に戻すを 1 回押すと取り消せます。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="346"/>
        <source>Tell me what to change.</source>
        <translation>変更したいことを教えてください。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloAssistant.cpp" line="383"/>
        <source>Closed. Nothing changed.</source>
        <translation>閉じました。何も変更されていません。</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloDictation</name>
    <message>
        <location filename="../studio/assistant/NiloDictation.cpp" line="47"/>
        <source>Dictation in %1 isn&apos;t available on this computer; it understands English only. Type your request instead.</source>
        <translation>このコンピューターでは%1の音声入力は使えません。英語のみに対応しています。要求を入力してください。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloDictation.cpp" line="50"/>
        <source>On-device dictation isn&apos;t available on this computer. Install the English speech model (pocketsphinx-en-us).</source>
        <translation>このコンピューターではデバイス上の音声入力を使えません。英語の音声モデル (pocketsphinx-en-us) をインストールしてください。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloDictation.cpp" line="54"/>
        <source>No microphone is available.</source>
        <translation>使用できるマイクがありません。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloDictation.cpp" line="59"/>
        <source>The microphone couldn&apos;t start: %1</source>
        <translation>マイクを開始できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloEntryView</name>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="31"/>
        <source>You: %1</source>
        <translation>あなた：%1</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="99"/>
        <source>Nilo&apos;s built-in rules</source>
        <translation>Nilo の組み込みルール</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="100"/>
        <source>a language model</source>
        <translation>言語モデル</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="101"/>
        <source>Planned by %1 on %2</source>
        <translation>%1 が %2 上で計画</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="102"/>
        <source>Planned by %1 on this computer</source>
        <translation>%1 がこのコンピューター上で計画</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="111"/>
        <source>Plan</source>
        <translation>プラン</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/assistant/NiloEntryView.cpp" line="111"/>
        <source>%n steps</source>
        <translation>
            <numerusform>%n 個の手順</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="113"/>
        <source>Done after recording</source>
        <translation>録画後に実行済み</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="113"/>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="137"/>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="114"/>
        <source>Couldn&apos;t do that</source>
        <translation>実行できませんでした</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="115"/>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="124"/>
        <source>Undone</source>
        <translation>取り消し済み</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="116"/>
        <source>Not applied</source>
        <translation>未適用</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="128"/>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="129"/>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="132"/>
        <source>Will run</source>
        <translation>実行予定</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="133"/>
        <source>Couldn&apos;t do this step</source>
        <translation>この手順を実行できませんでした</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="134"/>
        <source>Nothing to change</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="137"/>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="170"/>
        <source>Always do</source>
        <translation>常に実行</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="171"/>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="179"/>
        <source>Planner: %1</source>
        <translation>プランナー：%1</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="181"/>
        <source>The model could use only Nilo&apos;s tools</source>
        <translation>モデルが使えるのは Nilo のツールだけです</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="182"/>
        <source>Planned by Nilo&apos;s built-in rules, on this computer</source>
        <translation>このコンピューター上で Nilo の組み込みルールが計画</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="187"/>
        <source>Making a plan…</source>
        <translation>プランを作成しています…</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="231"/>
        <source>Always do this after recording</source>
        <translation>録画後に常にこれを実行</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="240"/>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="242"/>
        <source>Make these changes (Ctrl+Return). One Undo reverses them.</source>
        <translation>これらの変更を行います (Ctrl+Return)。元に戻すを 1 回押すと取り消せます。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="246"/>
        <source>Adjust</source>
        <translation>調整</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="248"/>
        <source>Put the request back in the field to change it</source>
        <translation>要求を入力欄に戻して変更します</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="249"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="251"/>
        <source>Throw the preview away; nothing changes</source>
        <translation>プレビューを破棄します。何も変わりません</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="261"/>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="263"/>
        <source>Undo everything this request changed</source>
        <translation>この要求による変更をすべて元に戻します</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloEntryView.cpp" line="271"/>
        <source>Undone.</source>
        <translation>取り消し済み。</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloMicButton</name>
    <message>
        <location filename="../studio/assistant/NiloMicButton.cpp" line="31"/>
        <source>Stop listening</source>
        <translation>聞き取りを停止</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloMicButton.cpp" line="31"/>
        <source>Speak your request</source>
        <translation>要求を話す</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloMicButton.cpp" line="33"/>
        <source>Listening</source>
        <translation>聞き取り中</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloMicButton.cpp" line="34"/>
        <source>Speak your request (on this computer, in English)</source>
        <translation>要求を話す（このコンピューター上、英語）</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloModelPlanner</name>
    <message>
        <location filename="../studio/assistant/NiloModelPlanner.cpp" line="58"/>
        <source>The on-device model isn&apos;t available, so I used the built-in planner.</source>
        <translation>デバイス上のモデルを使えないため、組み込みのプランナーを使いました。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloModelPlanner.cpp" line="60"/>
        <source>The on-device model took too long, so I used the built-in planner.</source>
        <translation>デバイス上のモデルに時間がかかりすぎたため、組み込みのプランナーを使いました。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloModelPlanner.cpp" line="62"/>
        <location filename="../studio/assistant/NiloModelPlanner.cpp" line="67"/>
        <source>The on-device model couldn&apos;t plan this (%1), so I used the built-in planner.</source>
        <translation>デバイス上のモデルがこれを計画できなかったため (%1)、組み込みのプランナーを使いました。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloModelPlanner.cpp" line="68"/>
        <source>its answer wasn&apos;t a plan</source>
        <translation>回答がプランになっていませんでした</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloModelPlanner.cpp" line="71"/>
        <source>The on-device model had no plan, so I used the built-in planner.</source>
        <translation>デバイス上のモデルにプランがなかったため、組み込みのプランナーを使いました。</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloQuickRequests</name>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="27"/>
        <source>Cut pauses and fillers</source>
        <translation>間とフィラーをカット</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="29"/>
        <source>Trim start and end</source>
        <translation>先頭と末尾をトリム</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="31"/>
        <source>Rebuild zooms</source>
        <translation>ズームを作り直す</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="33"/>
        <source>Make it vertical</source>
        <translation>縦型にする</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="35"/>
        <source>Transcribe again</source>
        <translation>もう一度文字起こし</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="35"/>
        <source>Transcribe</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="37"/>
        <source>Captions off</source>
        <translation>字幕オフ</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="37"/>
        <source>Captions on</source>
        <translation>字幕オン</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="39"/>
        <source>Blur anything private</source>
        <translation>個人情報をすべてぼかす</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="41"/>
        <source>Polish this video</source>
        <translation>この動画を仕上げる</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="43"/>
        <source>Short clips</source>
        <translation>ショートクリップ</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="45"/>
        <source>AI voiceover</source>
        <translation>AI ナレーション</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="46"/>
        <source>Write title and scenes</source>
        <translation>タイトルとシーンを作成</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="48"/>
        <source>Polish the guide wording</source>
        <translation>ガイドの文言を整える</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="63"/>
        <source>%n zooms on your clicks</source>
        <translation>クリックに合わせた %n 個のズーム</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="64"/>
        <source>%n zooms</source>
        <translation>%n 個のズーム</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="66"/>
        <source>the title “%1”</source>
        <translation>タイトル「%1」</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="68"/>
        <source>%n scenes</source>
        <translation>%n 個のシーン</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="73"/>
        <source>a blur</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="75"/>
        <source>a blur over the %1 at %2</source>
        <translation>%2 の %1 にかけたぼかし</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="79"/>
        <source>%n privacy blurs</source>
        <translation>%n 個のプライバシーぼかし</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="84"/>
        <source>%n transcribed words</source>
        <translation>文字起こしした %n 語</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="87"/>
        <source>Nothing&apos;s been added to this take yet. Pick a quick request below, or tell me what to change.</source>
        <translation>このテイクにはまだ何も追加されていません。下のクイック要求を選ぶか、変更したいことを教えてください。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloQuickRequests.cpp" line="88"/>
        <source>This take has %1.</source>
        <translation>このテイクには%1があります。</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloServiceRun::Run</name>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="39"/>
        <source>Closed.</source>
        <translation>閉じました。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="88"/>
        <source>Transcribing on this computer…</source>
        <translation>このコンピューター上で文字起こししています…</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="96"/>
        <source>Transcription stopped.</source>
        <translation>文字起こしを停止しました。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="105"/>
        <source>This recording has no narration to find pauses in.</source>
        <translation>この録画には間を探せるナレーションがありません。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="116"/>
        <source>Scanning the screen for private info…</source>
        <translation>画面の個人情報をスキャンしています…</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="123"/>
        <source>The privacy scan stopped.</source>
        <translation>プライバシースキャンを停止しました。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="135"/>
        <source>Looking for “%1” on screen…</source>
        <translation>画面上で「%1」を探しています…</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="144"/>
        <source>The search stopped.</source>
        <translation>検索を停止しました。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="157"/>
        <source>Writing the title and scenes…</source>
        <translation>タイトルとシーンを作成しています…</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="163"/>
        <source>Writing stopped.</source>
        <translation>作成を停止しました。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="173"/>
        <source>Polishing the guide…</source>
        <translation>ガイドを仕上げています…</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloServiceRun.cpp" line="183"/>
        <source>Polishing stopped.</source>
        <translation>仕上げを停止しました。</translation>
    </message>
</context>
<context>
    <name>vistrel::NiloTab</name>
    <message>
        <location filename="../studio/assistant/NiloTab.cpp" line="55"/>
        <source>After recording</source>
        <translation>録画後</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloTab.cpp" line="66"/>
        <source>Quick requests</source>
        <translation>クイック要求</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloTab.cpp" line="84"/>
        <source>Message Nilo</source>
        <translation>Nilo にメッセージ</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloTab.cpp" line="85"/>
        <source>Tell Nilo what to change</source>
        <translation>変更したいことを Nilo に伝える</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloTab.cpp" line="94"/>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloTab.cpp" line="97"/>
        <source>Send to Nilo (Return)</source>
        <translation>Nilo に送信 (Return)</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloTab.cpp" line="108"/>
        <source>Nilo previews every change before it&apos;s made, and never exports, uploads or shares by itself.</source>
        <translation>Nilo はすべての変更を実行前にプレビューし、書き出し、アップロード、共有を勝手に行うことはありません。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/NiloTab.cpp" line="147"/>
        <source>Ask Nilo: “%1”</source>
        <translation>Nilo に聞く：「%1」</translation>
    </message>
</context>
<context>
    <name>vistrel::NotesPanelView</name>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="96"/>
        <source>%1 points</source>
        <translation>%1 ポイント</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="99"/>
        <source>%1 percent</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="139"/>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="145"/>
        <source>· Saved on this computer</source>
        <translation>· このコンピューターに保存済み</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="155"/>
        <source>Switch between scripts</source>
        <translation>スクリプトを切り替える</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="170"/>
        <source>Prompt</source>
        <translation>プロンプト</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="171"/>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="183"/>
        <source>Your script and this panel stay out of Vistrel&apos;s recordings.</source>
        <translation>スクリプトとこのパネルは Vistrel の録画に映りません。</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="207"/>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="208"/>
        <source>Import Text or Markdown File…</source>
        <translation>テキストまたは Markdown ファイルを読み込む…</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="209"/>
        <source>From a Previous Recording</source>
        <translation>以前の録画から</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="217"/>
        <source>B  Emphasis</source>
        <translation>B  強調</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="219"/>
        <source>Bold or highlight the selection (**bold**, ==highlight==). [Cues in brackets] are shown but not read.</source>
        <translation>選択部分を太字またはハイライトにします（**太字**、==ハイライト==）。[角かっこ内の指示] は表示されますが読み上げません。</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="221"/>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="223"/>
        <source>Highlight</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="230"/>
        <source>Highlight Colour</source>
        <translation>ハイライトの色</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="232"/>
        <source>Yellow</source>
        <translation>イエロー</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="233"/>
        <source>Coral</source>
        <translation>コーラル</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="234"/>
        <source>Green</source>
        <translation>グリーン</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="235"/>
        <source>Blue</source>
        <translation>ブルー</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="236"/>
        <source>Violet</source>
        <translation>バイオレット</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="246"/>
        <source>Clear Emphasis</source>
        <translation>強調を解除</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="271"/>
        <source>Back to the Start</source>
        <translation>先頭に戻る</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="275"/>
        <location filename="../teleprompter/NotesPanelView.cpp" line="276"/>
        <source>Scroll speed</source>
        <translation>スクロール速度</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="284"/>
        <location filename="../teleprompter/NotesPanelView.cpp" line="294"/>
        <source>Text size</source>
        <translation>文字サイズ</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="304"/>
        <source>Mirror the text for a beam-splitter teleprompter</source>
        <translation>ハーフミラー式プロンプター用にテキストを反転</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="305"/>
        <source>Mirror text</source>
        <translation>テキストを反転</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="310"/>
        <location filename="../teleprompter/NotesPanelView.cpp" line="317"/>
        <source>Background opacity</source>
        <translation>背景の不透明度</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="325"/>
        <source>Place under camera</source>
        <translation>カメラの下に配置</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="326"/>
        <source>Place under camera: move the Notes to the top centre of the recorded display, so your eyes stay near the camera</source>
        <translation>カメラの下に配置：メモを録画するディスプレイの上部中央に移動し、視線をカメラの近くに保ちます</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="351"/>
        <source>Paste your script or notes here. Blank lines separate paragraphs you can step through.</source>
        <translation>ここにスクリプトやメモを貼り付けてください。空行で区切った段落ごとに送ることができます。</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="374"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="374"/>
        <source>Rehearse</source>
        <translation>リハーサル</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="377"/>
        <source>Rehearsal is off while recording; the Notes follow the recording&apos;s microphone.</source>
        <translation>録画中はリハーサルがオフになり、メモは録画のマイクに合わせて進みます。</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="378"/>
        <source>Practise with the Notes following your voice. Nothing is recorded.</source>
        <translation>声に合わせてメモが進む状態で練習します。何も録画されません。</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="384"/>
        <source>Drafting…</source>
        <translation>下書き中…</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="384"/>
        <source>Get script</source>
        <translation>スクリプトを取得</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="407"/>
        <source>New Script</source>
        <translation>新しいスクリプト</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="409"/>
        <source>Move Script to Trash</source>
        <translation>スクリプトをゴミ箱に移動</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="409"/>
        <source>Clear Script</source>
        <translation>スクリプトをクリア</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="417"/>
        <source>No transcribed recordings yet</source>
        <translation>文字起こし済みの録画はまだありません</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="426"/>
        <source>Draft from Bullet Points</source>
        <translation>箇条書きから下書き</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="427"/>
        <source>Write the selected bullets (or the whole script) out as a script to read aloud, on this computer&apos;s language model</source>
        <translation>選択した箇条書き（またはスクリプト全体）を、このコンピューターの言語モデルで読み上げ用の台本にします</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="431"/>
        <source>Draft from Bullet Points (needs a language model)</source>
        <translation>箇条書きから下書き（言語モデルが必要）</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="432"/>
        <source>Needs a language model server on this computer (Settings, Assistant)</source>
        <translation>このコンピューター上の言語モデルサーバーが必要です（設定 › アシスタント）</translation>
    </message>
    <message>
        <location filename="../teleprompter/NotesPanelView.cpp" line="186"/>
        <source>This panel hides while a display or an area is recorded, so your script stays out of the video.</source>
        <translation>画面全体や範囲を録画している間、このパネルは隠れるため、スクリプトは動画に映りません。</translation>
    </message>
</context>
<context>
    <name>vistrel::NotesPanelWindow</name>
    <message>
        <location filename="../teleprompter/NotesPanelWindow.cpp" line="31"/>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
</context>
<context>
    <name>vistrel::NotesScriptRow</name>
    <message>
        <location filename="../hub/window/NotesScriptRow.cpp" line="33"/>
        <source>%1 · in the teleprompter</source>
        <translation>%1 · プロンプターで使用中</translation>
    </message>
    <message>
        <location filename="../hub/window/NotesScriptRow.cpp" line="38"/>
        <source>Open in teleprompter</source>
        <translation>プロンプターで開く</translation>
    </message>
    <message>
        <location filename="../hub/window/NotesScriptRow.cpp" line="49"/>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <location filename="../hub/window/NotesScriptRow.cpp" line="51"/>
        <source>Move to Trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
</context>
<context>
    <name>vistrel::NoticeBanner</name>
    <message>
        <location filename="../hub/window/NoticeBanner.cpp" line="48"/>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>vistrel::OnboardingIntro</name>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="121"/>
        <source>One take. Every format.</source>
        <translation>ワンテイクで、あらゆる形に。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="137"/>
        <source>Auto-zoom</source>
        <translation>自動ズーム</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="138"/>
        <source>Zooms into every click and follows your cursor — no editing.</source>
        <translation>クリックのたびにズームし、カーソルを追いかけます。編集は不要です。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="139"/>
        <source>Step-by-step guides</source>
        <translation>手順ガイド</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="140"/>
        <source>Each click becomes a guide step with a screenshot, ready for your help centre.</source>
        <translation>クリックがそれぞれスクリーンショット付きのガイドの手順になり、ヘルプセンターにそのまま使えます。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="142"/>
        <source>Captions &amp; transcript editing</source>
        <translation>字幕と文字起こしでの編集</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="143"/>
        <source>Transcribed on this computer. Delete words to cut the video.</source>
        <translation>文字起こしはこのコンピューター上で行います。単語を消すと動画がカットされます。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="144"/>
        <source>Private by default</source>
        <translation>最初からプライベート</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingIntro.cpp" line="145"/>
        <source>Recordings stay on this computer unless you share a link.</source>
        <translation>リンクを共有しない限り、録画はこのコンピューターから出ません。</translation>
    </message>
</context>
<context>
    <name>vistrel::OnboardingPermissions</name>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="64"/>
        <source>Permissions</source>
        <translation>アクセス許可</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="67"/>
        <source>Only screen capture is required. The others unlock smarter zooms, named guide steps, narration and captions.</source>
        <translation>必要なのは画面のキャプチャだけです。ほかを許可すると、より賢いズーム、名前付きのガイド手順、ナレーション、字幕が使えます。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="84"/>
        <source>%1 (required)</source>
        <translation>%1（必須）</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="91"/>
        <source>Allowed</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="132"/>
        <source>%1 allowed</source>
        <translation>%1 は許可済み</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="144"/>
        <source>: allowed</source>
        <translation>：許可済み</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="144"/>
        <source>: not allowed yet</source>
        <translation>：まだ許可されていません</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="152"/>
        <source>Check again</source>
        <translation>再確認</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="152"/>
        <source>Turn on</source>
        <translation>オンにする</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="152"/>
        <source>Check</source>
        <translation>確認</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="154"/>
        <source>Check %1 again</source>
        <translation>%1 をもう一度確認</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="155"/>
        <source>Turn on the %1</source>
        <translation>%1 をオンにする</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingPermissions.cpp" line="156"/>
        <source>Check %1</source>
        <translation>%1 を確認</translation>
    </message>
</context>
<context>
    <name>vistrel::OnboardingProgress</name>
    <message>
        <location filename="../onboarding/OnboardingProgress.cpp" line="28"/>
        <source>Step %1 of %2</source>
        <translation>ステップ %1 / %2</translation>
    </message>
</context>
<context>
    <name>vistrel::OnboardingSheet</name>
    <message>
        <location filename="../onboarding/OnboardingSheet.cpp" line="25"/>
        <source>Welcome to Vistrel</source>
        <translation>Vistrel へようこそ</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingSheet.cpp" line="122"/>
        <location filename="../onboarding/OnboardingSheet.cpp" line="130"/>
        <source>Skip for now</source>
        <translation>今はスキップ</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingSheet.cpp" line="123"/>
        <location filename="../onboarding/OnboardingSheet.cpp" line="132"/>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingSheet.cpp" line="129"/>
        <location filename="../onboarding/OnboardingSheet.cpp" line="140"/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingSheet.cpp" line="141"/>
        <source>I&apos;ll explore myself</source>
        <translation>自分で見てみる</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingSheet.cpp" line="143"/>
        <source>Skip the try-it step and start using Vistrel</source>
        <translation>お試しステップを飛ばして Vistrel を使い始める</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingSheet.cpp" line="144"/>
        <source>Start using Vistrel</source>
        <translation>Vistrel を使い始める</translation>
    </message>
</context>
<context>
    <name>vistrel::OnboardingTrial</name>
    <message>
        <location filename="../onboarding/OnboardingTrial.cpp" line="39"/>
        <source>Shot taken. Find it in Shots.</source>
        <translation>ショットを撮りました。ショットにあります。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTrial.cpp" line="76"/>
        <source>Your first take is saved in Projects.</source>
        <translation>最初のテイクはプロジェクトに保存されました。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTrial.cpp" line="106"/>
        <source>Nilo would set this up as %1, with %2.</source>
        <translation>Nilo なら %1 として、%2 で準備します。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTrial.cpp" line="108"/>
        <source>Nilo couldn&apos;t match that to a project type yet. Try mentioning a demo, a tutorial or a bug report.</source>
        <translation>Nilo はまだこれをプロジェクトの種類に結びつけられませんでした。デモ、チュートリアル、バグ報告などと書いてみてください。</translation>
    </message>
</context>
<context>
    <name>vistrel::OnboardingTryIt</name>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="89"/>
        <source>A 2-minute demo of the new billing page, with my camera</source>
        <translation>新しい請求ページの 2 分間のデモ、カメラ付きで</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="129"/>
        <source>Try it</source>
        <translation>試してみる</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="146"/>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="149"/>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="256"/>
        <source>Take a shot</source>
        <translation>ショットを撮る</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="150"/>
        <source>Captures your display, copies it and saves it to Shots.</source>
        <translation>ディスプレイをキャプチャしてコピーし、ショットに保存します。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="150"/>
        <source>Shot taken</source>
        <translation>ショットを撮りました</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="156"/>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="159"/>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="265"/>
        <source>Record 5 seconds</source>
        <translation>5 秒録画する</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="160"/>
        <source>A short take after the countdown. Auto-zoom follows your clicks.</source>
        <translation>カウントダウンのあとに短いテイクを録画します。自動ズームがクリックを追いかけます。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="160"/>
        <source>Saved to Projects</source>
        <translation>プロジェクトに保存しました</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="174"/>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="185"/>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="189"/>
        <source>Ask Nilo</source>
        <translation>Nilo に頼む</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="175"/>
        <source>Request for Nilo</source>
        <translation>Nilo へのリクエスト</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="190"/>
        <source>Say what you&apos;re making; Nilo picks the project type and format.</source>
        <translation>何を作るかを書いてください。Nilo がプロジェクトの種類と形式を選びます。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="190"/>
        <source>Nilo answered</source>
        <translation>Nilo の答え</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="195"/>
        <source>Three quick wins. Each one does the real thing, so you&apos;ll know where everything lives.</source>
        <translation>3 つの小さな体験です。どれも実際の操作なので、どこに何があるかがわかります。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="196"/>
        <source>Two quick wins. Each one does the real thing, so you&apos;ll know where everything lives.</source>
        <translation>2 つの小さな体験です。どれも実際の操作なので、どこに何があるかがわかります。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="197"/>
        <source>A quick win. It does the real thing, so you&apos;ll know where it lives.</source>
        <translation>小さな体験です。実際の操作なので、どこにあるかがわかります。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="209"/>
        <source>Or explore a sample project</source>
        <translation>またはサンプルプロジェクトを見る</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="255"/>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="261"/>
        <source>Log in to an X11 session first.</source>
        <translation>先に X11 セッションでログインしてください。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="256"/>
        <source>Taking…</source>
        <translation>撮影中…</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="262"/>
        <source>A recording is already running.</source>
        <translation>すでに録画が進行中です。</translation>
    </message>
    <message>
        <location filename="../onboarding/OnboardingTryIt.cpp" line="265"/>
        <source>Recording…</source>
        <translation>録画中…</translation>
    </message>
</context>
<context>
    <name>vistrel::OrganizeDetail</name>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="66"/>
        <source>Summary and suggested tags</source>
        <translation>概要とタグの候補</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="97"/>
        <source>Organised on this computer</source>
        <translation>このコンピューター上で整理</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="116"/>
        <source>No summary yet.</source>
        <translation>概要はまだありません。</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="128"/>
        <source>Suggested name</source>
        <translation>名前の候補</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="135"/>
        <source>Use</source>
        <translation>使う</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="137"/>
        <source>Rename to %1</source>
        <translation>%1 に名前を変更</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="148"/>
        <source>Suggested tags</source>
        <translation>タグの候補</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="160"/>
        <source>Keep as a tag</source>
        <translation>タグとして残す</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="161"/>
        <source>Keep the tag %1</source>
        <translation>タグ %1 を残す</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="170"/>
        <source>Remove this suggestion</source>
        <translation>この候補を削除</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="171"/>
        <source>Remove the suggested tag %1</source>
        <translation>タグの候補 %1 を削除</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeDetail.cpp" line="185"/>
        <source>Apps: %1</source>
        <translation>アプリ：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::OrganizeDetailButton</name>
    <message>
        <location filename="../hub/window/OrganizeDetailButton.cpp" line="16"/>
        <location filename="../hub/window/OrganizeDetailButton.cpp" line="49"/>
        <source>Summary and suggested tags</source>
        <translation>概要とタグの候補</translation>
    </message>
</context>
<context>
    <name>vistrel::OrganizeMenuItems</name>
    <message>
        <location filename="../hub/window/OrganizeMenuItems.cpp" line="26"/>
        <source>Suggested tags</source>
        <translation>タグの候補</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeMenuItems.cpp" line="29"/>
        <source>Keep “%1”</source>
        <translation>「%1」を残す</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeMenuItems.cpp" line="32"/>
        <source>Remove “%1”</source>
        <translation>「%1」を削除</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeMenuItems.cpp" line="38"/>
        <source>Rename to “%1”</source>
        <translation>「%1」に名前を変更</translation>
    </message>
</context>
<context>
    <name>vistrel::OrganizeSettings</name>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="30"/>
        <source>Organise shots and recordings in the background</source>
        <translation>ショットと録画をバックグラウンドで整理</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="32"/>
        <source>Smart names for new shots and recordings</source>
        <translation>新しいショットと録画にスマートな名前を付ける</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="34"/>
        <source>Suggest tags</source>
        <translation>タグを提案</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="36"/>
        <source>Write short summaries</source>
        <translation>短い概要を書く</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="38"/>
        <source>Keep organising on battery</source>
        <translation>バッテリー駆動中も整理を続ける</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="59"/>
        <source>Reads the text and apps in each shot and recording on this computer to name, tag and summarise it, and to make search find what&apos;s inside. Smart names only replace the date-based names Vistrel gives new items, never a name you chose. Nothing is uploaded.</source>
        <translation>このコンピューター上で各ショットと録画のテキストやアプリを読み取り、名前、タグ、概要を付けて、中身を検索できるようにします。スマートな名前が置き換えるのは、Vistrel が新しい項目に付ける日付ベースの名前だけで、あなたが付けた名前は変えません。何もアップロードされません。</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="65"/>
        <source>Assistants</source>
        <translation>アシスタント</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="66"/>
        <location filename="../settings/OrganizeSettings.cpp" line="72"/>
        <source>Let AI assistants search my library</source>
        <translation>AI アシスタントにライブラリの検索を許可</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="74"/>
        <source>AI assistants connected to Vistrel (MCP) can find shots and recordings by their titles, tags, summaries, text on screen and what was said, and see a short excerpt of each match. Private details are masked in the excerpts. Turn this off to keep library search to yourself; assistants can still open an item you name.</source>
        <translation>Vistrel に接続した AI アシスタント (MCP) が、タイトル、タグ、概要、画面上のテキスト、話した内容からショットや録画を探し、一致した箇所の短い抜粋を見られるようにします。抜粋内の個人的な情報はマスクされます。オフにするとライブラリの検索は自分だけのものになりますが、名前を指定した項目はアシスタントでも開けます。</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="80"/>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="84"/>
        <source>Engine</source>
        <translation>エンジン</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="89"/>
        <source>Organised</source>
        <translation>整理済み</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="96"/>
        <source>Organise everything again</source>
        <translation>すべてをもう一度整理</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="107"/>
        <source>The language model on this computer</source>
        <translation>このコンピューター上の言語モデル</translation>
    </message>
    <message>
        <location filename="../settings/OrganizeSettings.cpp" line="108"/>
        <source>Built-in rules (no language model is set up on this computer)</source>
        <translation>組み込みルール（このコンピューターには言語モデルが設定されていません）</translation>
    </message>
    <message numerus="yes">
        <location filename="../settings/OrganizeSettings.cpp" line="122"/>
        <source>%n items</source>
        <translation>
            <numerusform>%n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::OrganizeStatusPill</name>
    <message>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="74"/>
        <source>Vistrel names, tags and summarises your shots and recordings on this computer, so search can find what&apos;s in them.</source>
        <translation>Vistrel はこのコンピューター上でショットと録画に名前、タグ、要約を付け、検索で中身を見つけられるようにします。</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="90"/>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="94"/>
        <source>Run now</source>
        <translation>今すぐ実行</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="96"/>
        <source>Organise on battery too (Settings › Organise)</source>
        <translation>バッテリー駆動中も整理する（設定 › 整理）</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="101"/>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="102"/>
        <source>Pause organising</source>
        <translation>整理を一時停止</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="120"/>
        <source>Organising waits for power</source>
        <translation>整理は電源接続を待っています</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="122"/>
        <source>Organising waits while Vistrel records or exports</source>
        <translation>Vistrel の録画や書き出しが終わるまで整理を待っています</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="124"/>
        <source>Organising paused · %1 of %2</source>
        <translation>整理を一時停止中 · %2 件中 %1 件</translation>
    </message>
    <message>
        <location filename="../hub/window/OrganizeStatusPill.cpp" line="126"/>
        <source>Organising %1 of %2…</source>
        <translation>整理中：%2 件中 %1 件…</translation>
    </message>
</context>
<context>
    <name>vistrel::Organizer</name>
    <message>
        <location filename="../library/Organizer.cpp" line="257"/>
        <source>Smart name</source>
        <translation>スマートな名前</translation>
    </message>
</context>
<context>
    <name>vistrel::OverlaysPanel</name>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="65"/>
        <source>Blur · %1</source>
        <translation>ぼかし · %1</translation>
    </message>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="65"/>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="102"/>
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/OverlaysPanel.cpp" line="82"/>
        <source>overlaps %n</source>
        <translation>
            <numerusform>%n 個と重なる</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/OverlaysPanel.cpp" line="84"/>
        <source>Shown at the same time as %n other overlays</source>
        <translation>
            <numerusform>ほかの %n 個のオーバーレイと同時に表示されます</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="94"/>
        <source>Overlays</source>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="98"/>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="99"/>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="100"/>
        <source>Box</source>
        <translation>枠</translation>
    </message>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="101"/>
        <source>Spotlight</source>
        <translation>スポットライト</translation>
    </message>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="118"/>
        <source>Add at the playhead</source>
        <translation>再生位置に追加</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/OverlaysPanel.cpp" line="169"/>
        <source>%n on this video</source>
        <translation>
            <numerusform>この動画に %n 個</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="170"/>
        <source>Nothing yet. They also appear on the Overlays lane, where you can drag them.</source>
        <translation>まだありません。オーバーレイはオーバーレイレーンにも表示され、そこでドラッグできます。</translation>
    </message>
    <message>
        <location filename="../studio/tools/OverlaysPanel.cpp" line="171"/>
        <source>Click one on the video to drag it into place.</source>
        <translation>動画上でクリックし、ドラッグして配置します。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/OverlaysPanel.cpp" line="191"/>
        <source>overlaps %n other overlays</source>
        <translation>
            <numerusform>ほかの %n 個のオーバーレイと重なっています</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::PIIDetector</name>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="209"/>
        <source>Email address</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="210"/>
        <source>Phone number</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="211"/>
        <source>Card number</source>
        <translation>カード番号</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="212"/>
        <source>API key or secret</source>
        <translation>API キーやシークレット</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="213"/>
        <source>Bank account (IBAN)</source>
        <translation>銀行口座 (IBAN)</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="214"/>
        <source>IP address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="215"/>
        <source>Money amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="216"/>
        <source>Face</source>
        <translation>顔</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="217"/>
        <source>Person&apos;s name</source>
        <translation>人名</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="231"/>
        <source>an email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="232"/>
        <source>a phone number</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="233"/>
        <source>a card number</source>
        <translation>カード番号</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="234"/>
        <source>an API key</source>
        <translation>API キー</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="235"/>
        <source>a bank account number</source>
        <translation>銀行口座番号</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="236"/>
        <source>an IP address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="237"/>
        <source>a money amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <location filename="../../VistrelCore/privacy/PIIDetector.cpp" line="238"/>
        <source>a face</source>
        <translation>顔</translation>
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
        <translation>変更を保存できませんでした：</translation>
    </message>
    <message>
        <location filename="../editor/sync/PackageSync.cpp" line="124"/>
        <source>Updated with changes made outside the editor.</source>
        <translation>エディターの外で行われた変更を反映しました。</translation>
    </message>
    <message>
        <location filename="../editor/sync/PackageSync.cpp" line="139"/>
        <source>Couldn&apos;t load their version: </source>
        <translation>相手のバージョンを読み込めませんでした：</translation>
    </message>
    <message>
        <location filename="../editor/sync/PackageSync.cpp" line="140"/>
        <source>project.json is damaged and can&apos;t be read.</source>
        <translation>project.json が破損していて読み込めません。</translation>
    </message>
    <message>
        <location filename="../editor/sync/PackageSync.cpp" line="173"/>
        <source>This project was moved to the Trash or deleted. Your latest changes couldn&apos;t be saved.</source>
        <translation>このプロジェクトはゴミ箱に移動されたか削除されました。最新の変更は保存できませんでした。</translation>
    </message>
    <message>
        <location filename="../editor/sync/PackageSync.cpp" line="194"/>
        <source>Couldn&apos;t restore the backup: </source>
        <translation>バックアップを復元できませんでした：</translation>
    </message>
</context>
<context>
    <name>vistrel::PausesCard</name>
    <message>
        <location filename="../studio/tools/PausesCard.cpp" line="34"/>
        <location filename="../studio/tools/PausesCard.cpp" line="60"/>
        <source>Pauses</source>
        <translation>間</translation>
    </message>
    <message>
        <location filename="../studio/tools/PausesCard.cpp" line="45"/>
        <source>Found in the narration&apos;s audio levels (there&apos;s no transcript).</source>
        <translation>ナレーションの音量レベルから検出しました（文字起こしはありません）。</translation>
    </message>
    <message>
        <location filename="../studio/tools/PausesCard.cpp" line="50"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../studio/tools/PausesCard.cpp" line="52"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../studio/tools/PausesCard.cpp" line="57"/>
        <source>Find pauses</source>
        <translation>間を探す</translation>
    </message>
    <message>
        <location filename="../studio/tools/PausesCard.cpp" line="81"/>
        <source>%1 removes pauses over %2 and keeps %3. You see them in red before anything is removed.</source>
        <translation>「%1」は %2を超える間を削除し、前後に %3を残します。削除する前に赤で表示されます。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/PausesCard.cpp" line="95"/>
        <source>%n pauses</source>
        <translation>
            <numerusform>%n 個の間</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/tools/PausesCard.cpp" line="96"/>
        <source>%1 in total</source>
        <translation>合計 %1</translation>
    </message>
    <message>
        <location filename="../studio/tools/PausesCard.cpp" line="97"/>
        <source>Skipped %1 where you were clicking or typing.</source>
        <translation>クリックや入力をしていた %1 はスキップしました。</translation>
    </message>
</context>
<context>
    <name>vistrel::Permissions</name>
    <message>
        <location filename="../services/Permissions.cpp" line="36"/>
        <source>Screen sharing (desktop portal)</source>
        <translation>画面共有（デスクトップポータル）</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="36"/>
        <source>Screen capture on X11</source>
        <translation>X11 での画面キャプチャ</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="37"/>
        <source>Accessibility bus</source>
        <translation>アクセシビリティバス</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="39"/>
        <source>Clicks and keys (input devices)</source>
        <translation>クリックとキー（入力デバイス）</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="39"/>
        <source>Keyboard and mouse (X Input)</source>
        <translation>キーボードとマウス (X Input)</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="40"/>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="41"/>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="42"/>
        <source>Speech model</source>
        <translation>音声モデル</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="49"/>
        <source>Required to capture your screen.</source>
        <translation>画面のキャプチャに必要です。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="51"/>
        <source>Lets auto-zoom see which button or field you clicked, and names guide steps.</source>
        <translation>自動ズームがクリックしたボタンや入力欄を認識し、ガイドの手順に名前を付けられるようにします。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="53"/>
        <source>Detects typing and shortcuts for typing-aware zoom. Typed characters are never stored.</source>
        <translation>入力に反応するズームのために、入力とショートカットを検出します。入力した文字は保存されません。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="54"/>
        <source>Records your narration.</source>
        <translation>ナレーションを録音します。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="55"/>
        <source>Records your camera bubble.</source>
        <translation>カメラの丸窓を録画します。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="56"/>
        <source>Transcribes narration on this computer for captions and transcript editing.</source>
        <translation>字幕と文字起こし編集のため、このコンピューター上でナレーションを文字起こしします。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="65"/>
        <source>Vistrel records Wayland sessions through the desktop portal&apos;s screen sharing and PipeWire. Install xdg-desktop-portal with your desktop&apos;s portal (xdg-desktop-portal-gnome, -kde or -wlr) and PipeWire, then try again. The desktop asks once which screen to share.</source>
        <translation>Vistrel は Wayland セッションを、デスクトップポータルの画面共有と PipeWire で録画します。xdg-desktop-portal とお使いのデスクトップ用のポータル（xdg-desktop-portal-gnome、-kde、-wlr）と PipeWire をインストールして、もう一度お試しください。共有する画面はデスクトップが一度だけ尋ねます。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="68"/>
        <source>Vistrel records X11 sessions with the Composite and MIT-SHM extensions. Log in to an X11 (Xorg) session to record your screen.</source>
        <translation>Vistrel は X11 セッションを Composite と MIT-SHM 拡張で録画します。画面を録画するには X11 (Xorg) セッションにログインしてください。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="71"/>
        <source>Turn on assistive technologies in your desktop&apos;s accessibility settings, then try again.</source>
        <translation>デスクトップのアクセシビリティ設定で支援技術をオンにして、もう一度お試しください。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="74"/>
        <source>On Wayland only the window in front sees clicks and keys; Vistrel reads them from the input devices. An administrator adds you to the “input” group with “sudo usermod -aG input $USER”; log out and back in afterwards.</source>
        <translation>Wayland では最前面のウィンドウしかクリックやキーを受け取らないため、Vistrel は入力デバイスから読み取ります。管理者が「sudo usermod -aG input $USER」で「input」グループに追加します。その後ログアウトして再ログインしてください。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="77"/>
        <source>Vistrel needs the X Input extension 2.2 or later. Log in to an X11 (Xorg) session.</source>
        <translation>Vistrel には X Input 拡張 2.2 以降が必要です。X11 (Xorg) セッションにログインしてください。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="79"/>
        <source>No microphone was found. Connect one and check it in your desktop&apos;s sound settings.</source>
        <translation>マイクが見つかりません。接続して、デスクトップのサウンド設定で確認してください。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="81"/>
        <source>No camera can be read. Connect one and make sure your account may use video devices (usually the “video” group).</source>
        <translation>読み取れるカメラがありません。接続して、アカウントがビデオデバイスを使えることを確認してください（通常は「video」グループ）。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="84"/>
        <source>Install the English speech model (the “pocketsphinx-en-us” package) with your package manager.</source>
        <translation>パッケージマネージャーで英語の音声モデル（「pocketsphinx-en-us」パッケージ）をインストールしてください。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="93"/>
        <source>The desktop portal offers screen sharing.</source>
        <translation>デスクトップポータルが画面共有を提供しています。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="94"/>
        <source>No desktop portal offers screen sharing in this session.</source>
        <translation>このセッションでは画面共有を提供するデスクトップポータルがありません。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="95"/>
        <source>This display offers the Composite and MIT-SHM extensions.</source>
        <translation>このディスプレイは Composite と MIT-SHM 拡張を提供しています。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="96"/>
        <source>This display lacks the Composite or MIT-SHM extension, or this is not an X11 session.</source>
        <translation>このディスプレイには Composite または MIT-SHM 拡張がないか、X11 セッションではありません。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="98"/>
        <source>Assistive technologies are on: the accessibility bus answers.</source>
        <translation>支援技術はオンです：アクセシビリティバスが応答しています。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="99"/>
        <source>Assistive technologies are off, or no accessibility bus runs in this session.</source>
        <translation>支援技術がオフか、このセッションでアクセシビリティバスが動いていません。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="102"/>
        <source>Your account may read the input devices.</source>
        <translation>アカウントは入力デバイスを読み取れます。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="104"/>
        <source>This display offers X Input 2.2 or later.</source>
        <translation>このディスプレイは X Input 2.2 以降を提供しています。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="105"/>
        <source>This display lacks X Input 2.2, or this is not an X11 session.</source>
        <translation>このディスプレイには X Input 2.2 がないか、X11 セッションではありません。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="107"/>
        <source>The sound server lists a microphone.</source>
        <translation>サウンドサーバーにマイクがあります。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="107"/>
        <source>The sound server lists no microphone.</source>
        <translation>サウンドサーバーにマイクがありません。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="109"/>
        <source>A video device in /dev can be read.</source>
        <translation>/dev のビデオデバイスを読み取れます。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="109"/>
        <source>No video device in /dev can be read.</source>
        <translation>/dev に読み取れるビデオデバイスがありません。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="111"/>
        <source>The English speech model is installed.</source>
        <translation>英語の音声モデルがインストールされています。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="111"/>
        <source>The English speech model is not installed.</source>
        <translation>英語の音声モデルがインストールされていません。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="128"/>
        <source>Input devices</source>
        <translation>入力デバイス</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="129"/>
        <source>Keyring (secret service)</source>
        <translation>キーリング（シークレットサービス）</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="131"/>
        <source>Sound server</source>
        <translation>サウンドサーバー</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="139"/>
        <source>Lets typing-aware zoom read the keyboard directly where X Input is not offered.</source>
        <translation>X Input がない環境で、入力に反応するズームがキーボードを直接読み取れるようにします。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="140"/>
        <source>Keeps the secret key of your own storage for share links.</source>
        <translation>共有リンク用の自前ストレージの秘密鍵を保管します。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="142"/>
        <source>Records your narration and the sound this computer plays.</source>
        <translation>ナレーションと、このコンピューターで再生される音を録音します。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="152"/>
        <source>A secret service answers on the session bus.</source>
        <translation>セッションバスでシークレットサービスが応答しています。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="153"/>
        <source>No secret service answers on the session bus.</source>
        <translation>セッションバスで応答するシークレットサービスがありません。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="155"/>
        <source>A PulseAudio sound server answers.</source>
        <translation>PulseAudio サウンドサーバーが応答しています。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="156"/>
        <source>No sound server is running: no microphone can be recorded.</source>
        <translation>サウンドサーバーが動いていません：マイクを録音できません。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="164"/>
        <source>Needed on Wayland for clicks and keys. An administrator adds you with “sudo usermod -aG input $USER”; log out and back in afterwards.</source>
        <translation>Wayland でクリックとキーを読み取るのに必要です。管理者が「sudo usermod -aG input $USER」で追加します。その後ログアウトして再ログインしてください。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="166"/>
        <source>Only needed outside X11 sessions. An administrator adds you with “sudo usermod -aG input $USER”; log out and back in afterwards.</source>
        <translation>X11 以外のセッションでのみ必要です。管理者が「sudo usermod -aG input $USER」で追加します。その後ログアウトして再ログインしてください。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="169"/>
        <source>Install and start a keyring such as GNOME Keyring (the “gnome-keyring” package) or KWallet with its secret service turned on, then check again.</source>
        <translation>GNOME キーリング（「gnome-keyring」パッケージ）や KWallet などのキーリングをインストールして起動し、シークレットサービスをオンにしてから、もう一度確認してください。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="172"/>
        <source>Start PulseAudio, or PipeWire with its PulseAudio service (the “pipewire-pulse” package), then check again.</source>
        <translation>PulseAudio、または PulseAudio サービス付きの PipeWire（「pipewire-pulse」パッケージ）を起動してから、もう一度確認してください。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="182"/>
        <source>This session shows no input devices at all (nothing in /dev/input), as in a remote or virtual session.</source>
        <translation>このセッションには入力デバイスがまったくありません（/dev/input が空です）。リモートや仮想のセッションでよくあります。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="185"/>
        <source>The input devices can&apos;t be read: your account isn&apos;t in the “input” group.</source>
        <translation>入力デバイスを読み取れません：アカウントが「input」グループに入っていません。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="187"/>
        <source>Your account was added to the “input” group after this session began, so it can&apos;t read the input devices yet.</source>
        <translation>このセッションの開始後にアカウントが「input」グループに追加されたため、まだ入力デバイスを読み取れません。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="190"/>
        <source>The input devices can&apos;t be read, though your account is in the “input” group.</source>
        <translation>アカウントは「input」グループに入っていますが、入力デバイスを読み取れません。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="199"/>
        <source>Clicks and keys can&apos;t be recorded in this session; takes still record the screen and the pointer. For guide steps, add them from shots in the Guide.</source>
        <translation>このセッションではクリックとキーを録画できません。テイクには画面とポインターは記録されます。ガイドの手順は、ガイドでショットから追加してください。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="202"/>
        <source>Log out and back in, then check again.</source>
        <translation>ログアウトして再度ログインしてから、もう一度確認してください。</translation>
    </message>
    <message>
        <location filename="../services/Permissions.cpp" line="204"/>
        <source>This system keeps its input devices even from the “input” group. Ask your administrator who may read them.</source>
        <translation>このシステムでは、入力デバイスが「input」グループからも保護されています。読み取れるユーザーについては管理者にお問い合わせください。</translation>
    </message>
</context>
<context>
    <name>vistrel::PermissionsSettings</name>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="20"/>
        <source>What Vistrel can use on this computer</source>
        <translation>Vistrel がこのコンピューターで使えるもの</translation>
    </message>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="28"/>
        <source>Check Again</source>
        <translation>再確認</translation>
    </message>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="29"/>
        <source>Check permissions again</source>
        <translation>アクセス許可を再確認</translation>
    </message>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="66"/>
        <source>Turn On</source>
        <translation>オンにする</translation>
    </message>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="68"/>
        <source>Turn on %1</source>
        <translation>%1 をオンにする</translation>
    </message>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="97"/>
        <source>Allowed</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="98"/>
        <source>Not allowed, required</source>
        <translation>未許可（必須）</translation>
    </message>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="99"/>
        <source>Not allowed</source>
        <translation>未許可</translation>
    </message>
    <message>
        <location filename="../settings/PermissionsSettings.cpp" line="108"/>
        <source>See Input devices below.</source>
        <translation>下の「入力デバイス」をご覧ください。</translation>
    </message>
</context>
<context>
    <name>vistrel::PinPanel</name>
    <message>
        <location filename="../shotlibrary/PinPanel.cpp" line="47"/>
        <source>Pinned shot</source>
        <translation>ピン留めしたショット</translation>
    </message>
    <message>
        <location filename="../shotlibrary/PinPanel.cpp" line="48"/>
        <source>Kept out of Vistrel&apos;s recordings</source>
        <translation>Vistrel の録画には映りません</translation>
    </message>
    <message>
        <location filename="../shotlibrary/PinPanel.cpp" line="73"/>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <location filename="../shotlibrary/PinPanel.cpp" line="82"/>
        <source>Let clicks pass through</source>
        <translation>クリックを透過する</translation>
    </message>
    <message>
        <location filename="../shotlibrary/PinPanel.cpp" line="166"/>
        <source>Let clicks pass through (Ctrl-click the pin to do it, Ctrl-click again to undo)</source>
        <translation>クリックを透過する（ピンを Ctrl+クリックで有効、もう一度 Ctrl+クリックで解除）</translation>
    </message>
    <message>
        <location filename="../shotlibrary/PinPanel.cpp" line="167"/>
        <source>Let clicks pass through (Ctrl-click the pin to do it). This desktop doesn&apos;t pass a Ctrl-click back to the pin: to take its clicks back, unpin the shot in the Hub&apos;s Shots page and pin it again</source>
        <translation>クリックを透過する（ピンを Ctrl+クリックで有効）。このデスクトップではピンに Ctrl+クリックが届きません：クリックを戻すには、ハブのショットページでショットのピンを外し、もう一度ピン留めしてください</translation>
    </message>
    <message>
        <location filename="../shotlibrary/PinPanel.cpp" line="90"/>
        <source>Unpin</source>
        <translation>ピンを外す</translation>
    </message>
    <message>
        <location filename="../shotlibrary/PinPanel.cpp" line="91"/>
        <source>Unpin (Esc)</source>
        <translation>ピンを外す (Esc)</translation>
    </message>
</context>
<context>
    <name>vistrel::PlayerPreview</name>
    <message>
        <location filename="../editor/PlayerPreview.cpp" line="69"/>
        <source>The preview couldn&apos;t be built: %1</source>
        <translation>プレビューを作成できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::Preflight</name>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="43"/>
        <source>SCREEN</source>
        <translation>画面</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="45"/>
        <source>SOUND</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="46"/>
        <source>MIC</source>
        <translation>マイク</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="47"/>
        <source>CAMERA</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="48"/>
        <source>INPUT</source>
        <translation>入力</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="49"/>
        <source>DISK</source>
        <translation>ディスク</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="50"/>
        <source>VOICE</source>
        <translation>音声</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="60"/>
        <source>No sound server is running, so no microphone can be recorded. </source>
        <translation>サウンドサーバーが動いていないため、マイクを録音できません。 </translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="63"/>
        <source>The microphone gives no sound: check that PulseAudio lists it and that it is not muted, or choose another one (M mutes).</source>
        <translation>マイクから音が出ていません：PulseAudio に表示されていてミュートされていないか確認するか、別のマイクを選んでください（M でミュート）。</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="66"/>
        <source>The camera does not open: plug it in again or close the application that uses it, or turn the camera off (C).</source>
        <translation>カメラが開きません：接続し直すか、使用中のアプリを閉じるか、カメラをオフにしてください (C)。</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="70"/>
        <source>Less than 2 GB is free where your projects are kept. Free some space; the File Manager shows the folder.</source>
        <translation>プロジェクトの保存先の空き容量が 2 GB 未満です。空き容量を増やしてください。ファイルマネージャーでフォルダを表示できます。</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="73"/>
        <source>Voice commands can&apos;t hear a microphone: check that PulseAudio lists one, or switch them off in the menu (,).</source>
        <translation>音声コマンドがマイクの音を拾えません：PulseAudio にマイクがあるか確認するか、メニュー (,) でオフにしてください。</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="83"/>
        <source>Screen Recording</source>
        <translation>画面の録画</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="85"/>
        <source>No sound server is running: the microphone cannot be recorded. Check again</source>
        <translation>サウンドサーバーが動いていません：マイクを録音できません。再確認</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="86"/>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="87"/>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="88"/>
        <source>Input Monitoring</source>
        <translation>入力監視</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="89"/>
        <source>Disk space</source>
        <translation>ディスク容量</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="91"/>
        <source>Nilo voice: listening</source>
        <translation>Nilo の音声：聞き取り中</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="91"/>
        <source>Nilo voice: not listening. Check again</source>
        <translation>Nilo の音声：聞き取っていません。再確認</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="94"/>
        <source>: ready</source>
        <translation>：準備完了</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="95"/>
        <source>: not in use</source>
        <translation>：未使用</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="98"/>
        <source>: not allowed. Check again</source>
        <translation>：許可されていません。再確認</translation>
    </message>
</context>
<context>
    <name>vistrel::PreflightRow</name>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="126"/>
        <source>Pre-flight checks</source>
        <translation>事前チェック</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="126"/>
        <source>Screen check</source>
        <translation>画面のチェック</translation>
    </message>
    <message>
        <location filename="../recording/hud/PreflightChecks.cpp" line="323"/>
        <source>Check %1 again</source>
        <translation>%1 をもう一度確認</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetCard</name>
    <message>
        <location filename="../studio/tools/PresetCard.cpp" line="28"/>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <location filename="../studio/tools/PresetCard.cpp" line="34"/>
        <source>Edits here stay with this video. Save them as a preset in Project to use them next time.</source>
        <translation>ここでの編集はこの動画だけに適用されます。次回も使うには、プロジェクトでプリセットとして保存してください。</translation>
    </message>
    <message>
        <location filename="../studio/tools/PresetCard.cpp" line="36"/>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <location filename="../studio/tools/PresetCard.cpp" line="46"/>
        <source>Your own look</source>
        <translation>独自のルック</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetGrid</name>
    <message>
        <location filename="../settings/PresetGrid.cpp" line="22"/>
        <source>Export preset</source>
        <translation>プリセットを書き出す</translation>
    </message>
    <message>
        <location filename="../settings/PresetGrid.cpp" line="23"/>
        <source>Vistrel presets (*.%1)</source>
        <translation>Vistrel プリセット (*.%1)</translation>
    </message>
    <message>
        <location filename="../settings/PresetGrid.cpp" line="69"/>
        <source>Built-in</source>
        <translation>組み込み</translation>
    </message>
    <message>
        <location filename="../settings/PresetGrid.cpp" line="71"/>
        <source>Your presets</source>
        <translation>自分のプリセット</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetLibrary</name>
    <message>
        <location filename="../hub/PresetLibrary.cpp" line="114"/>
        <source>Couldn&apos;t export “%1”: %2</source>
        <translation>「%1」を書き出せませんでした：%2</translation>
    </message>
    <message>
        <location filename="../hub/PresetLibrary.cpp" line="126"/>
        <source>Couldn&apos;t import %1: %2</source>
        <translation>%1 を読み込めませんでした：%2</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetPicker</name>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="30"/>
        <source>Import presets</source>
        <translation>プリセットを読み込む</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="31"/>
        <source>Vistrel presets (*.%1 *.json)</source>
        <translation>Vistrel プリセット (*.%1 *.json)</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="46"/>
        <location filename="../recording/panel/PresetPicker.cpp" line="52"/>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="99"/>
        <location filename="../recording/panel/PresetPicker.cpp" line="100"/>
        <source>%1 (default)</source>
        <translation>%1（デフォルト）</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="112"/>
        <source>%1 — default</source>
        <translation>%1 — デフォルト</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="122"/>
        <source>Built-in</source>
        <translation>組み込み</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="126"/>
        <source>Your presets</source>
        <translation>自分のプリセット</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="132"/>
        <source>Make “%1” the default</source>
        <translation>「%1」をデフォルトにする</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="140"/>
        <source>Import preset…</source>
        <translation>プリセットを読み込む…</translation>
    </message>
    <message>
        <location filename="../recording/panel/PresetPicker.cpp" line="153"/>
        <source>Manage presets…</source>
        <translation>プリセットを管理…</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetRenameDialog</name>
    <message>
        <location filename="../settings/PresetRenameDialog.cpp" line="14"/>
        <location filename="../settings/PresetRenameDialog.cpp" line="18"/>
        <source>Rename preset</source>
        <translation>プリセットの名前を変更</translation>
    </message>
    <message>
        <location filename="../settings/PresetRenameDialog.cpp" line="21"/>
        <location filename="../settings/PresetRenameDialog.cpp" line="22"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location filename="../settings/PresetRenameDialog.cpp" line="28"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../settings/PresetRenameDialog.cpp" line="32"/>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetTile</name>
    <message>
        <location filename="../settings/PresetTile.cpp" line="70"/>
        <source>DEFAULT</source>
        <translation>既定</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="86"/>
        <location filename="../settings/PresetTile.cpp" line="114"/>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="87"/>
        <location filename="../settings/PresetTile.cpp" line="114"/>
        <source>No camera</source>
        <translation>カメラなし</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="88"/>
        <location filename="../settings/PresetTile.cpp" line="115"/>
        <source>No mic</source>
        <translation>マイクなし</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="101"/>
        <source>Use for all new recordings</source>
        <translation>すべての新しい録画に使う</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="103"/>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="104"/>
        <source>Rename…</source>
        <translation>名前を変更…</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="105"/>
        <source>Export…</source>
        <translation>書き出す…</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="106"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="112"/>
        <source>Selected</source>
        <translation>選択中</translation>
    </message>
    <message>
        <location filename="../settings/PresetTile.cpp" line="113"/>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetsPage</name>
    <message>
        <location filename="../hub/window/PresetsPage.cpp" line="27"/>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <location filename="../hub/window/PresetsPage.cpp" line="27"/>
        <source>The look and inputs every recording starts from</source>
        <translation>すべての録画の出発点になるルックと入力</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetsSettings</name>
    <message>
        <location filename="../settings/PresetsSettings.cpp" line="29"/>
        <source>Vistrel presets (*.%1 *.json)</source>
        <translation>Vistrel プリセット (*.%1 *.json)</translation>
    </message>
    <message>
        <location filename="../settings/PresetsSettings.cpp" line="40"/>
        <source>Import presets</source>
        <translation>プリセットを読み込む</translation>
    </message>
    <message>
        <location filename="../settings/PresetsSettings.cpp" line="52"/>
        <location filename="../settings/PresetsSettings.cpp" line="57"/>
        <source>Default for new recordings</source>
        <translation>新しい録画のデフォルト</translation>
    </message>
    <message>
        <location filename="../settings/PresetsSettings.cpp" line="67"/>
        <source>Import presets…</source>
        <translation>プリセットを読み込む…</translation>
    </message>
    <message>
        <location filename="../settings/PresetsSettings.cpp" line="74"/>
        <source>Show presets folder</source>
        <translation>プリセットのフォルダを表示</translation>
    </message>
    <message>
        <location filename="../settings/PresetsSettings.cpp" line="81"/>
        <source>Share a preset with your team: right-click › Export, then they choose Import. Presets are .vistrelpreset files.</source>
        <translation>チームとプリセットを共有するには：右クリック › 書き出す、相手は読み込むを選びます。プリセットは .vistrelpreset ファイルです。</translation>
    </message>
    <message>
        <location filename="../settings/PresetsSettings.cpp" line="122"/>
        <source>Built-in</source>
        <translation>組み込み</translation>
    </message>
    <message>
        <location filename="../settings/PresetsSettings.cpp" line="126"/>
        <source>Your presets</source>
        <translation>自分のプリセット</translation>
    </message>
</context>
<context>
    <name>vistrel::PrivacyPanel</name>
    <message>
        <location filename="../studio/tools/PrivacyPanel.cpp" line="24"/>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <location filename="../studio/tools/PrivacyPanel.cpp" line="29"/>
        <source>Finds emails, keys, card and phone numbers on screen, blurs them and follows them as they move.</source>
        <translation>画面上のメールアドレス、キー、カード番号、電話番号を見つけてぼかし、動いても追従します。</translation>
    </message>
    <message>
        <location filename="../studio/tools/PrivacyPanel.cpp" line="30"/>
        <source>Scan the video</source>
        <translation>動画をスキャン</translation>
    </message>
    <message>
        <location filename="../studio/tools/PrivacyPanel.cpp" line="55"/>
        <source>%1 at %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../studio/tools/PrivacyPanel.cpp" line="55"/>
        <source>Blur at %1</source>
        <translation>%1 のぼかし</translation>
    </message>
    <message>
        <location filename="../studio/tools/PrivacyPanel.cpp" line="71"/>
        <source>followed</source>
        <translation>追従</translation>
    </message>
    <message>
        <location filename="../studio/tools/PrivacyPanel.cpp" line="71"/>
        <source>blurred</source>
        <translation>ぼかし済み</translation>
    </message>
</context>
<context>
    <name>vistrel::PrivacyScanSheet</name>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="78"/>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="83"/>
        <source>Privacy scan</source>
        <translation>プライバシースキャン</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="86"/>
        <source>Vistrel reads the text in your recording and looks for faces, on this computer, to find things you may not want to share. Review the results, then blur them — the blur follows the text or face if it moves.</source>
        <translation>Vistrel はこのコンピューター上で録画内のテキストを読み取り、顔を探して、共有したくないかもしれないものを見つけます。結果を確認してからぼかしてください。テキストや顔が動いても、ぼかしは追従します。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="97"/>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="99"/>
        <source>Reading the screen…</source>
        <translation>画面を読み取っています…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="111"/>
        <source>A blur can&apos;t hide what is said: jump to each spoken item and cut it from the recording.</source>
        <translation>ぼかしでは話した内容は隠せません：話した箇所ごとに移動して、録画からカットしてください。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="116"/>
        <source>Nothing sensitive found.</source>
        <translation>機密情報は見つかりませんでした。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="123"/>
        <source>Scan again</source>
        <translation>もう一度スキャン</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="127"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="130"/>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="348"/>
        <source>Scan recording</source>
        <translation>録画をスキャン</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="154"/>
        <source>Look for</source>
        <translation>探すもの</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="164"/>
        <source>Off by default: prices and totals are rarely private. Turn on to blur amounts too.</source>
        <translation>デフォルトはオフ：価格や合計金額が個人情報であることはまれです。金額もぼかすにはオンにしてください。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="167"/>
        <source>Off by default: it guesses from the text, so it can mark ordinary words too.</source>
        <translation>デフォルトはオフ：テキストから推測するため、普通の単語にも印が付くことがあります。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="181"/>
        <source>Names are found where a common first name stands beside a capitalised word, so some names may be missed.</source>
        <translation>名前は、よくある名の隣に大文字で始まる単語がある箇所で検出されるため、見落とされる名前もあります。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="300"/>
        <source>Said in the narration</source>
        <translation>ナレーションで発言</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="305"/>
        <source>Blur %1 %2</source>
        <translation>%1 %2 をぼかす</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="314"/>
        <source>said at %1</source>
        <translation>%1 の発言</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="319"/>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="323"/>
        <source>Jump to this moment</source>
        <translation>この時点へジャンプ</translation>
    </message>
    <message>
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="342"/>
        <source>%1 found · %2 selected</source>
        <translation>%1 件検出 · %2 件選択</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/sheets/PrivacyScanSheet.cpp" line="352"/>
        <source>Blur %n items</source>
        <translation>
            <numerusform>%n 個の項目をぼかす</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::PrivacySettings</name>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="22"/>
        <source>Built-in heuristics</source>
        <translation>組み込みのヒューリスティック</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="32"/>
        <source>Recording, editing, transcription and AI writing run on this computer.</source>
        <translation>録画、編集、文字起こし、AI による文章作成はこのコンピューター上で行います。</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="33"/>
        <source>Recording, editing and transcription run on this computer; AI writing is sent to %1, as you chose.</source>
        <translation>録画、編集、文字起こしはこのコンピューター上で行います。AI による文章作成は、選択どおり %1 に送られます。</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="37"/>
        <source>Nothing is uploaded unless you create a share link.</source>
        <translation>共有リンクを作らない限り、何もアップロードされません。</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="38"/>
        <source>Typed characters are never recorded — only that typing happened, and Ctrl/Alt/Super shortcuts.</source>
        <translation>入力した文字は記録しません。記録するのは入力があったことと、Ctrl/Alt/Super のショートカットだけです。</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="52"/>
        <source>Diagnostics</source>
        <translation>診断</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="53"/>
        <location filename="../settings/PrivacySettings.cpp" line="59"/>
        <source>Keep crash and performance diagnostics on this computer</source>
        <translation>クラッシュとパフォーマンスの診断情報をこのコンピューターに保存</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="61"/>
        <source>Nothing is sent. A crash or a hang writes a report with the version, the kinds of windows open, where the program stopped and its last log lines, which may name a file; each take adds its performance figures. They contain no recordings. If you contact support, you can attach them to your email. Off by default.</source>
        <translation>何も送信されません。クラッシュやフリーズが起きると、バージョン、開いているウィンドウの種類、プログラムが停止した箇所、最後のログ行（ファイル名が含まれることがあります）を記したレポートが書き込まれます。テイクごとにパフォーマンスの数値も追加されます。録画は含まれません。サポートに問い合わせる際は、メールに添付できます。デフォルトはオフです。</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="66"/>
        <source>Show Diagnostics in File Manager</source>
        <translation>診断情報をファイルマネージャーで表示</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="77"/>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="82"/>
        <source>Transcription</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="82"/>
        <source>On this computer (PocketSphinx, English)</source>
        <translation>このコンピューター上（PocketSphinx、英語）</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="83"/>
        <source>Titles, chapters, guide wording</source>
        <translation>タイトル、チャプター、ガイドの文章</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="84"/>
        <source>AI on another computer</source>
        <translation>別のコンピューターの AI</translation>
    </message>
    <message>
        <location filename="../settings/PrivacySettings.cpp" line="84"/>
        <source>Off</source>
        <translation>オフ</translation>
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
        <translation>プロジェクトを開きます。その他の操作はアクションメニューにあります</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="154"/>
        <location filename="../hub/window/ProjectCard.cpp" line="161"/>
        <source>Rename</source>
        <translation>名前を変更</translation>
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
        <translation>アーカイブとして書き出す</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="155"/>
        <location filename="../hub/window/ProjectCard.cpp" line="164"/>
        <location filename="../hub/window/ProjectCard.cpp" line="228"/>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="155"/>
        <location filename="../hub/window/ProjectCard.cpp" line="165"/>
        <location filename="../hub/window/ProjectCard.cpp" line="230"/>
        <source>Move to Trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="217"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="218"/>
        <source>Rename…</source>
        <translation>名前を変更…</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="219"/>
        <source>Tags</source>
        <translation>タグ</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectCard.cpp" line="227"/>
        <source>Export as archive…</source>
        <translation>アーカイブとして書き出す…</translation>
    </message>
</context>
<context>
    <name>vistrel::ProjectDetailsCard</name>
    <message>
        <location filename="../studio/tools/ProjectDetailsCard.cpp" line="43"/>
        <source>Recorded</source>
        <translation>録画日時</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectDetailsCard.cpp" line="44"/>
        <source>Source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectDetailsCard.cpp" line="45"/>
        <source>Clicks logged</source>
        <translation>記録したクリック</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectDetailsCard.cpp" line="46"/>
        <source>Size on disk</source>
        <translation>ディスク上のサイズ</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectDetailsCard.cpp" line="48"/>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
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
        <translation>プロジェクト名</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectNameCard.cpp" line="36"/>
        <location filename="../studio/tools/ProjectNameCard.cpp" line="62"/>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectNameCard.cpp" line="41"/>
        <location filename="../studio/tools/ProjectNameCard.cpp" line="42"/>
        <location filename="../studio/tools/ProjectNameCard.cpp" line="68"/>
        <source>Description</source>
        <translation>説明</translation>
    </message>
</context>
<context>
    <name>vistrel::ProjectPanel</name>
    <message>
        <location filename="../studio/tools/ProjectPanel.cpp" line="18"/>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPanel.cpp" line="20"/>
        <source>Name and title</source>
        <translation>名前とタイトル</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPanel.cpp" line="22"/>
        <source>Chapters (scenes)</source>
        <translation>チャプター（シーン）</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPanel.cpp" line="24"/>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPanel.cpp" line="26"/>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
</context>
<context>
    <name>vistrel::ProjectPresetsCard</name>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="25"/>
        <source>A preset sets the layout, camera, format, background and zoom in one click. The default is used for every new recording.</source>
        <translation>プリセットは、レイアウト、カメラ、形式、背景、ズームをワンクリックで設定します。デフォルトのプリセットはすべての新しい録画に使われます。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="30"/>
        <source>Save current setup…</source>
        <translation>現在の設定を保存…</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="32"/>
        <source>Import…</source>
        <translation>読み込む…</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="43"/>
        <source>Save as preset</source>
        <translation>プリセットとして保存</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="45"/>
        <source>Saves this video&apos;s layout, camera, format, background, cursor, zoom and caption settings.</source>
        <translation>この動画のレイアウト、カメラ、形式、背景、カーソル、ズーム、字幕の設定を保存します。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="48"/>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="49"/>
        <source>Preset name</source>
        <translation>プリセット名</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="52"/>
        <source>Use for all new recordings</source>
        <translation>すべての新しい録画に使う</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="56"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="57"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="74"/>
        <source>Right-click a preset to make it the default, duplicate, rename, export or delete it.</source>
        <translation>プリセットを右クリックすると、デフォルトに設定、複製、名前の変更、書き出し、削除ができます。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="94"/>
        <source>Import presets</source>
        <translation>プリセットを読み込む</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="95"/>
        <source>Vistrel presets (*.%1)</source>
        <translation>Vistrel プリセット (*.%1)</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="132"/>
        <source>Applied “%1”. This recording has no camera, so the screen fills the frame.</source>
        <translation>「%1」を適用しました。この録画にはカメラがないため、画面がフレームいっぱいに表示されます。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="133"/>
        <source>Applied “%1”.</source>
        <translation>「%1」を適用しました。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="145"/>
        <source>Saved “%1” and made it the default.</source>
        <translation>「%1」を保存し、デフォルトにしました。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="146"/>
        <source>Saved “%1”.</source>
        <translation>「%1」を保存済み。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ProjectPresetsCard.cpp" line="162"/>
        <source>Imported “%1”.</source>
        <translation>「%1」を読み込みました。</translation>
    </message>
</context>
<context>
    <name>vistrel::ProjectTypeCard</name>
    <message>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="59"/>
        <source>Records with the %1 look</source>
        <translation>「%1」のルックで録画します</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="73"/>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="100"/>
        <source>Record</source>
        <translation>録画</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="77"/>
        <source>Record a %1</source>
        <translation>%1 を録画</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="80"/>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="84"/>
        <source>Edit the %1 type</source>
        <translation>種類「%1」を編集</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="85"/>
        <source>Edit this type&apos;s preset</source>
        <translation>この種類のプリセットを編集</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="99"/>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeCard.cpp" line="101"/>
        <source>Edit preset</source>
        <translation>プリセットを編集</translation>
    </message>
</context>
<context>
    <name>vistrel::ProjectTypeEditor</name>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="59"/>
        <source>Whatever the Hub has selected</source>
        <translation>ハブで選択中のもの</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="60"/>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="61"/>
        <source>Window (target lock)</source>
        <translation>ウィンドウ（ターゲット固定）</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="62"/>
        <source>Area</source>
        <translation>範囲</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="63"/>
        <source>iPhone or iPad</source>
        <translation>iPhone/iPad</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="82"/>
        <source>Project type</source>
        <translation>プロジェクトの種類</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="122"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="127"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="131"/>
        <source>Duplicate to edit</source>
        <translation>複製して編集</translation>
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
        <translation>カード</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="172"/>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="174"/>
        <source>Name</source>
        <translation>名前</translation>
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
        <translation>概要</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="184"/>
        <source>Symbol</source>
        <translation>記号</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="190"/>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="196"/>
        <source>Colours</source>
        <translation>色</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="190"/>
        <source>Second colour</source>
        <translation>2 番目の色</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="198"/>
        <source>Look and capture</source>
        <translation>ルックとキャプチャ</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="202"/>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="205"/>
        <source>Applied to every recording of this type when it&apos;s saved: colours, typeface, logo and cards</source>
        <translation>この種類の録画を保存するたびに適用：色、書体、ロゴ、カード</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="210"/>
        <source>Brand kit</source>
        <translation>ブランドキット</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="217"/>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="219"/>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="227"/>
        <source>Main format</source>
        <translation>メインの形式</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="232"/>
        <source>Also prepare %1</source>
        <translation>%1 も用意</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="239"/>
        <source>Also prepare</source>
        <translation>ほかにも用意</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="246"/>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="247"/>
        <source>Step-by-step guide</source>
        <translation>手順ガイド</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="248"/>
        <source>Privacy scan before sharing</source>
        <translation>共有前にプライバシースキャン</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="249"/>
        <source>Maximum length</source>
        <translation>最大の長さ</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="260"/>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="264"/>
        <source>Script</source>
        <translation>台本</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="271"/>
        <source>Teleprompter script</source>
        <translation>プロンプターの台本</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="272"/>
        <source>Shown in the teleprompter when you Record with this type.</source>
        <translation>この種類で録画するときにプロンプターに表示されます。</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="302"/>
        <source>New project type</source>
        <translation>新しいプロジェクトの種類</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="303"/>
        <source>Built-in types can&apos;t be changed. Duplicate it to make your own.</source>
        <translation>組み込みの種類は変更できません。複製して独自の種類を作ってください。</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="304"/>
        <source>Capture, look and output, saved as one.</source>
        <translation>キャプチャ、ルック、出力をひとつにまとめて保存。</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="325"/>
        <source>Missing preset (uses the default)</source>
        <translation>プリセットがありません（デフォルトを使用）</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="329"/>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="354"/>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="335"/>
        <source>Missing brand kit (none is applied)</source>
        <translation>ブランドキットがありません（適用なし）</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="359"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="362"/>
        <source>Missing script (%1)</source>
        <translation>台本がありません (%1)</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="368"/>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectTypeEditor.cpp" line="375"/>
        <source>Card colour</source>
        <translation>カードの色</translation>
    </message>
</context>
<context>
    <name>vistrel::ProjectsPage</name>
    <message>
        <location filename="../hub/window/ProjectsPage.cpp" line="34"/>
        <source>Filter by tag</source>
        <translation>タグで絞り込む</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectsPage.cpp" line="41"/>
        <source>Show folder</source>
        <translation>フォルダを表示</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectsPage.cpp" line="48"/>
        <location filename="../hub/window/ProjectsPage.cpp" line="55"/>
        <source>Projects</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectsPage.cpp" line="58"/>
        <source>No projects match.</source>
        <translation>一致するプロジェクトはありません。</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectsPage.cpp" line="108"/>
        <source>%1 used</source>
        <translation>%1 使用中</translation>
    </message>
    <message numerus="yes">
        <location filename="../hub/window/ProjectsPage.cpp" line="109"/>
        <source>%n projects</source>
        <translation>
            <numerusform>%n 個のプロジェクト</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectsPage.cpp" line="110"/>
        <source>Projects folder · %1</source>
        <translation>プロジェクトフォルダ · %1</translation>
    </message>
    <message>
        <location filename="../hub/window/ProjectsPage.cpp" line="117"/>
        <source>All tags</source>
        <translation>すべてのタグ</translation>
    </message>
</context>
<context>
    <name>vistrel::PromptView</name>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="45"/>
        <source>Teleprompter</source>
        <translation>プロンプター</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="133"/>
        <source>done</source>
        <translation>完了</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="134"/>
        <source>under a minute left</source>
        <translation>残り 1 分未満</translation>
    </message>
    <message numerus="yes">
        <location filename="../teleprompter/PromptView.cpp" line="135"/>
        <source>about %n min left</source>
        <translation>
            <numerusform>残り約 %n 分</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="180"/>
        <location filename="../teleprompter/PromptView.cpp" line="393"/>
        <location filename="../teleprompter/PromptView.cpp" line="396"/>
        <source>off script</source>
        <translation>台本外</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="283"/>
        <source>Paragraph %1 of %2</source>
        <translation>段落 %1 / %2</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="289"/>
        <source>Off script — holding</source>
        <translation>台本外 — 待機中</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="290"/>
        <source>Rehearsing · following your voice</source>
        <translation>リハーサル中 · 声に追従</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="290"/>
        <source>Following your voice</source>
        <translation>声に追従中</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="293"/>
        <source>↓ or Space: next paragraph · ↑: back · click a word to read from there</source>
        <translation>↓ または Space：次の段落 · ↑：戻る · 単語をクリックするとそこから読み上げ</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="294"/>
        <source>Follows your voice from the first frame</source>
        <translation>最初のフレームから声に追従します</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="295"/>
        <source>Press Rehearse to practise, or record to follow your voice</source>
        <translation>「リハーサル」で練習するか、録画して声に追従させます</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="303"/>
        <source>Pause scrolling</source>
        <translation>スクロールを一時停止</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="303"/>
        <location filename="../teleprompter/PromptView.cpp" line="304"/>
        <source>Start scrolling</source>
        <translation>スクロールを開始</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="304"/>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <location filename="../teleprompter/PromptView.cpp" line="343"/>
        <source>Nothing to prompt yet. Switch to Edit and paste your script.</source>
        <translation>表示する内容がまだありません。「編集」に切り替えて台本を貼り付けてください。</translation>
    </message>
</context>
<context>
    <name>vistrel::PropBar</name>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="39"/>
        <source>Colour %1</source>
        <translation>色 %1</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="70"/>
        <location filename="../studio/props/PropBar.cpp" line="71"/>
        <location filename="../studio/props/PropBar.cpp" line="306"/>
        <source>Custom colour</source>
        <translation>カスタムカラー</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="135"/>
        <source>In</source>
        <translation>イン</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="136"/>
        <source>Comes in</source>
        <translation>登場</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="138"/>
        <location filename="../studio/props/PropBar.cpp" line="139"/>
        <source>Then</source>
        <translation>次に</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="141"/>
        <source>Goes out</source>
        <translation>退場</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="155"/>
        <location filename="../studio/props/PropBar.cpp" line="240"/>
        <location filename="../studio/props/PropBar.cpp" line="242"/>
        <source>Attach to click</source>
        <translation>クリックに結びつける</translation>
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
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="166"/>
        <source>Delete (Del)</source>
        <translation>削除 (Del)</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="173"/>
        <source>Prop text</source>
        <translation>小道具のテキスト</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="235"/>
        <source>Click %1</source>
        <translation>クリック %1</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="236"/>
        <source>Attached to click %1 (“%2”). Click to let go of it.</source>
        <translation>クリック %1（「%2」）に結びつけ済み。クリックすると切り離します。</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="237"/>
        <source>Attached to click %1</source>
        <translation>クリック %1 に結びつけ済み</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="241"/>
        <source>Snap it to the nearest click: it lands on what you clicked and appears just before the click</source>
        <translation>最寄りのクリックに吸着：クリックした箇所に置かれ、クリックの直前に表示されます</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="285"/>
        <source>Detached from the click. It now stays where you put it.</source>
        <translation>クリックから切り離しました。置いた場所にとどまります。</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="290"/>
        <source>There are no clicks in this video to attach it to.</source>
        <translation>この動画には結びつけられるクリックがありません。</translation>
    </message>
    <message>
        <location filename="../studio/props/PropBar.cpp" line="294"/>
        <source>Snapped to click %1 (“%2”).</source>
        <translation>クリック %1（「%2」）に吸着しました。</translation>
    </message>
</context>
<context>
    <name>vistrel::PropEdits</name>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="39"/>
        <source>Pop</source>
        <translation>ポップ</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="40"/>
        <source>Fade</source>
        <translation>フェード</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="41"/>
        <source>Slide</source>
        <translation>スライド</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="42"/>
        <source>Draw on</source>
        <translation>描画</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="43"/>
        <source>Type out</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="50"/>
        <source>Still</source>
        <translation>静止</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="51"/>
        <source>Pulse</source>
        <translation>パルス</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="52"/>
        <source>Wiggle</source>
        <translation>ゆらゆら</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="53"/>
        <source>Bounce</source>
        <translation>バウンド</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="54"/>
        <source>Glow</source>
        <translation>グロー</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="60"/>
        <source>Fade out</source>
        <translation>フェードアウト</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="60"/>
        <source>Shrink</source>
        <translation>縮小</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="82"/>
        <source>Put *stars* round the words to highlight</source>
        <translation>強調する語を *星印* で囲みます</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="82"/>
        <source>The prop&apos;s text</source>
        <translation>小道具のテキスト</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="86"/>
        <source>Prop text</source>
        <translation>小道具のテキスト</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="90"/>
        <source>Prop entrance</source>
        <translation>小道具の登場</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="94"/>
        <source>Prop emphasis</source>
        <translation>小道具の強調</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="98"/>
        <source>Prop exit</source>
        <translation>小道具の退場</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="102"/>
        <source>Prop colour</source>
        <translation>小道具の色</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="107"/>
        <source>Turn prop</source>
        <translation>小道具を回転</translation>
    </message>
    <message>
        <location filename="../studio/props/PropEdits.cpp" line="111"/>
        <source>Move prop</source>
        <translation>小道具を移動</translation>
    </message>
</context>
<context>
    <name>vistrel::PropInspector</name>
    <message>
        <location filename="../studio/props/PropInspector.cpp" line="54"/>
        <source>Prop text</source>
        <translation>小道具のテキスト</translation>
    </message>
    <message>
        <location filename="../studio/props/PropInspector.cpp" line="58"/>
        <source>Comes in</source>
        <translation>登場</translation>
    </message>
    <message>
        <location filename="../studio/props/PropInspector.cpp" line="59"/>
        <source>Then</source>
        <translation>次に</translation>
    </message>
    <message>
        <location filename="../studio/props/PropInspector.cpp" line="60"/>
        <source>Goes out</source>
        <translation>退場</translation>
    </message>
    <message>
        <location filename="../studio/props/PropInspector.cpp" line="68"/>
        <source>Turn</source>
        <translation>回転</translation>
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
        <translation>幅</translation>
    </message>
    <message>
        <location filename="../studio/props/PropInspector.cpp" line="73"/>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <location filename="../studio/props/PropInspector.cpp" line="85"/>
        <source>Prop</source>
        <translation>小道具</translation>
    </message>
</context>
<context>
    <name>vistrel::PropQuickBar</name>
    <message>
        <location filename="../studio/props/PropQuickBar.cpp" line="42"/>
        <source>Add %1</source>
        <translation>%1を追加</translation>
    </message>
    <message>
        <location filename="../studio/props/PropQuickBar.cpp" line="43"/>
        <source>Add %1 at the playhead</source>
        <translation>再生位置に%1を追加</translation>
    </message>
    <message>
        <location filename="../studio/props/PropQuickBar.cpp" line="117"/>
        <source>Quick add</source>
        <translation>クイック追加</translation>
    </message>
    <message>
        <location filename="../studio/props/PropQuickBar.cpp" line="122"/>
        <source>QUICK ADD</source>
        <translation>クイック追加</translation>
    </message>
</context>
<context>
    <name>vistrel::PropTextField</name>
    <message>
        <location filename="../studio/props/PropTextField.cpp" line="32"/>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
</context>
<context>
    <name>vistrel::PropTile</name>
    <message>
        <location filename="../studio/props/PropTile.cpp" line="24"/>
        <source>Adds it at the playhead</source>
        <translation>再生位置に追加します</translation>
    </message>
    <message>
        <location filename="../studio/props/PropTile.cpp" line="25"/>
        <source>%1 · click to add it at the playhead, or drag it onto the video</source>
        <translation>%1 · クリックで再生位置に追加、または動画上にドラッグ</translation>
    </message>
</context>
<context>
    <name>vistrel::PropsTab</name>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="35"/>
        <source>Props</source>
        <translation>小道具</translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="40"/>
        <source>Search props</source>
        <translation>小道具を検索</translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="45"/>
        <source>Groups</source>
        <translation>グループ</translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="60"/>
        <source>From your clicks</source>
        <translation>クリックから</translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="68"/>
        <source>Number my clicks</source>
        <translation>クリックに番号を付ける</translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="70"/>
        <source>Ring every click</source>
        <translation>クリックごとにリングを表示</translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="119"/>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="135"/>
        <source>No props match. Try “arrow”, “box” or “note”.</source>
        <translation>一致する小道具がありません。「矢印」「枠」「メモ」などで試してください。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/props/PropsTab.cpp" line="171"/>
        <source>Vistrel recorded %n clicks. Props can follow them.</source>
        <translation>
            <numerusform>Vistrel は %n 回のクリックを記録しました。小道具をクリックに追従させられます。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="172"/>
        <source>No clicks were recorded in this video, so there&apos;s nothing to follow.</source>
        <translation>この動画ではクリックが記録されていないため、追従する対象がありません。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/props/PropsTab.cpp" line="195"/>
        <source>Added step badges to %n clicks.</source>
        <translation>
            <numerusform>%n 回のクリックにステップバッジを追加しました。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="196"/>
        <source>Every click already has a step badge.</source>
        <translation>すべてのクリックにすでにステップバッジがあります。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/props/PropsTab.cpp" line="200"/>
        <source>Added a pulse ring to %n clicks.</source>
        <translation>
            <numerusform>%n 回のクリックにパルスリングを追加しました。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/props/PropsTab.cpp" line="201"/>
        <source>Every click already has a pulse ring.</source>
        <translation>すべてのクリックにすでにパルスリングがあります。</translation>
    </message>
</context>
<context>
    <name>vistrel::ReactorButton</name>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="81"/>
        <source>Return or Space</source>
        <translation>Return か Space</translation>
    </message>
</context>
<context>
    <name>vistrel::RecentRecordingsList</name>
    <message>
        <location filename="../hub/window/RecentRecordingsList.cpp" line="163"/>
        <location filename="../hub/window/RecentRecordingsList.cpp" line="164"/>
        <source>Search recordings and shots</source>
        <translation>録画とショットを検索</translation>
    </message>
    <message>
        <location filename="../hub/window/RecentRecordingsList.cpp" line="171"/>
        <source>RECENT RECORDINGS</source>
        <translation>最近の録画</translation>
    </message>
    <message>
        <location filename="../hub/window/RecentRecordingsList.cpp" line="177"/>
        <source>RECENT SHOTS</source>
        <translation>最近のショット</translation>
    </message>
    <message>
        <location filename="../hub/window/RecentRecordingsList.cpp" line="235"/>
        <source>Nothing recorded yet</source>
        <translation>まだ何も録画していません</translation>
    </message>
    <message>
        <location filename="../hub/window/RecentRecordingsList.cpp" line="235"/>
        <source>No matches</source>
        <translation>一致なし</translation>
    </message>
</context>
<context>
    <name>vistrel::RecentRow</name>
    <message>
        <location filename="../hub/window/RecentRecordingsList.cpp" line="30"/>
        <source>Opens it. Drag to drop the file somewhere else</source>
        <translation>開きます。ドラッグしてファイルを別の場所にドロップできます</translation>
    </message>
</context>
<context>
    <name>vistrel::RecordPanel</name>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="132"/>
        <source>No limit</source>
        <translation>制限なし</translation>
    </message>
    <message numerus="yes">
        <location filename="../recording/panel/RecordPanel.cpp" line="134"/>
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="212"/>
        <source>Open HUD</source>
        <translation>HUD を開く</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="215"/>
        <source>Open the floating recorder HUD (%1)</source>
        <translation>フローティング録画 HUD を開く (%1)</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="230"/>
        <source>Record</source>
        <translation>録画</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="252"/>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="263"/>
        <source>The microphone can&apos;t be reached.</source>
        <translation>マイクに接続できません。</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="266"/>
        <source>Check again</source>
        <translation>再確認</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="276"/>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="280"/>
        <source>Test mic</source>
        <translation>マイクをテスト</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="281"/>
        <source>Shows a live level for 15 seconds</source>
        <translation>15 秒間、入力レベルを表示します</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="292"/>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="294"/>
        <source>System audio</source>
        <translation>システム音声</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="301"/>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="309"/>
        <source>Options ▾</source>
        <translation>オプション ▾</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="309"/>
        <location filename="../recording/panel/RecordPanel.cpp" line="314"/>
        <source>Options ▸</source>
        <translation>オプション ▸</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="318"/>
        <source>Start recording</source>
        <translation>録画を開始</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="327"/>
        <source>Start/stop anywhere with %1 · pause with %2</source>
        <translation>どこでも %1 で開始・停止 · %2 で一時停止</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="344"/>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="357"/>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="359"/>
        <location filename="../recording/panel/RecordPanel.cpp" line="360"/>
        <source>Refresh the window list</source>
        <translation>ウィンドウの一覧を更新</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="370"/>
        <source>Resize to</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="377"/>
        <source>Select area…</source>
        <translation>範囲を選択…</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="393"/>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="395"/>
        <source>Connect your iPhone or iPad with a cable, unlock it and tap Trust. It appears here after a few seconds.</source>
        <translation>iPhone または iPad をケーブルでつなぎ、ロックを解除して「信頼」をタップしてください。数秒後にここに表示されます。</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="399"/>
        <source>Refresh devices</source>
        <translation>デバイスを更新</translation>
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
        <translation>フレームレート</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="423"/>
        <location filename="../recording/panel/RecordPanel.cpp" line="533"/>
        <source>None</source>
        <translation>なし</translation>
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
        <translation>カウントダウン</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="437"/>
        <source>Stop after</source>
        <translation>自動停止</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="447"/>
        <source>Hide desktop icons</source>
        <translation>デスクトップアイコンを隠す</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="449"/>
        <source>Hide notifications</source>
        <translation>通知を隠す</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="450"/>
        <source>Use H.264 instead of HEVC</source>
        <translation>HEVC の代わりに H.264 を使う</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="454"/>
        <source>Show teleprompter</source>
        <translation>プロンプターを表示</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="458"/>
        <source>Edit script…</source>
        <translation>台本を編集…</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="487"/>
        <location filename="../recording/panel/RecordPanel.cpp" line="601"/>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="492"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="523"/>
        <source>Choose a window…</source>
        <translation>ウィンドウを選択…</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="601"/>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="332"/>
        <source>Pause anywhere with %1</source>
        <translation>どこでも %1 で一時停止</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanel.cpp" line="333"/>
        <source>Start/stop anywhere with %1</source>
        <translation>どこでも %1 で開始・停止</translation>
    </message>
</context>
<context>
    <name>vistrel::RecordPanelModel</name>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="16"/>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="18"/>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="20"/>
        <source>Area</source>
        <translation>範囲</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="22"/>
        <source>iPhone</source>
        <translation>iPhone</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="131"/>
        <source>%1 × %2 at %3, %4</source>
        <translation>%1 × %2、位置 %3, %4</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="257"/>
        <source>Starting in %1…</source>
        <translation>%1 秒後に開始…</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="259"/>
        <source>Preparing…</source>
        <translation>準備中…</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="261"/>
        <source>Recording</source>
        <translation>録画中</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="263"/>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelModel.cpp" line="265"/>
        <source>Saving…</source>
        <translation>保存中…</translation>
    </message>
</context>
<context>
    <name>vistrel::RecordPanelWindow</name>
    <message>
        <location filename="../recording/panel/RecordPanelWindow.cpp" line="26"/>
        <location filename="../recording/panel/RecordPanelWindow.cpp" line="34"/>
        <source>Record</source>
        <translation>録画</translation>
    </message>
    <message>
        <location filename="../recording/panel/RecordPanelWindow.cpp" line="38"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>vistrel::RecordingControlBarView</name>
    <message>
        <location filename="../recording/overlays/RecordingControlBarView.cpp" line="217"/>
        <location filename="../recording/overlays/RecordingControlBarView.cpp" line="218"/>
        <source>Restart take</source>
        <translation>テイクを撮り直す</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingControlBarView.cpp" line="244"/>
        <source>Stop script</source>
        <translation>スクリプトを停止</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingControlBarView.cpp" line="246"/>
        <source>Stop the script and discard its take</source>
        <translation>スクリプトを止めてテイクを破棄します</translation>
    </message>
</context>
<context>
    <name>vistrel::RecordingController</name>
    <message>
        <location filename="../recording/RecordingController.cpp" line="31"/>
        <source>Resume from the system tray or the control bar.</source>
        <translation>システムトレイかコントロールバーから再開できます。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="34"/>
        <source>Recording paused because the computer went to sleep.</source>
        <translation>コンピューターがスリープしたため、録画を一時停止しました。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="36"/>
        <source>Recording paused because the display went to sleep.</source>
        <translation>ディスプレイがスリープしたため、録画を一時停止しました。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="38"/>
        <source>Recording paused because you switched user.</source>
        <translation>ユーザーが切り替えられたため、録画を一時停止しました。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="40"/>
        <source>Recording paused because the screen was locked.</source>
        <translation>画面がロックされたため、録画を一時停止しました。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="218"/>
        <source>No display is available to record.</source>
        <translation>録画できるディスプレイがありません。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="229"/>
        <source>Recording stopped: %1</source>
        <translation>録画を停止しました：%1</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="235"/>
        <source>Recording stopped because the file couldn&apos;t be written: %1</source>
        <translation>ファイルを書き込めなかったため、録画を停止しました：%1</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="279"/>
        <source>Vistrel isn&apos;t allowed to use the microphone. Check that a microphone is connected and enabled in the sound settings.</source>
        <translation>Vistrel はマイクの使用を許可されていません。マイクが接続され、サウンド設定で有効になっているか確認してください。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="281"/>
        <source>Vistrel isn&apos;t allowed to use the camera. Check that a camera is connected and that you may use it (the video group).</source>
        <translation>Vistrel はカメラの使用を許可されていません。カメラが接続され、使用が許可されているか（video グループ）確認してください。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="295"/>
        <source>The microphone couldn&apos;t start: %1</source>
        <translation>マイクを開始できませんでした：%1</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="295"/>
        <source>The camera couldn&apos;t start: %1</source>
        <translation>カメラを開始できませんでした：%1</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="299"/>
        <source>Your chosen microphone wasn&apos;t connected, so “%1” was used.</source>
        <translation>選択したマイクが接続されていなかったため、「%1」を使いました。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="300"/>
        <source>Your chosen camera wasn&apos;t connected, so “%1” was used.</source>
        <translation>選択したカメラが接続されていなかったため、「%1」を使いました。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="309"/>
        <source>Narration stopped saving: %1</source>
        <translation>ナレーションの保存が止まりました：%1</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="418"/>
        <source>This desktop records Vistrel&apos;s own windows too. The control bar stays on screen and will be in the video, since there&apos;s no tray to hold it; the camera preview and your notes stay hidden while you record.</source>
        <translation>このデスクトップでは Vistrel 自身のウィンドウも録画されます。コントロールバーを収めるトレイがないため、バーは画面に残って動画に映ります。カメラのプレビューとメモは録画中は隠れます。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="421"/>
        <source>This desktop records Vistrel&apos;s own windows too, so the control bar, the camera preview and your notes stay hidden while you record. Stop from Vistrel&apos;s icon in the tray or with your shortcut.</source>
        <translation>このデスクトップでは Vistrel 自身のウィンドウも録画されるため、録画中はコントロールバー、カメラのプレビュー、メモが隠れます。停止はトレイの Vistrel アイコンかショートカットで行ってください。</translation>
    </message>
    <message>
        <location filename="../recording/RecordingController.cpp" line="582"/>
        <source>Recording stopped because the disk is almost full. Everything up to now was saved.</source>
        <translation>ディスクの空きがほとんどないため、録画を停止しました。ここまでの内容は保存されています。</translation>
    </message>
    <message>
        <source>Clicks and keys couldn&apos;t be saved during the take (%1). They&apos;re kept and saved when you stop.</source>
        <translation>録画中にクリックとキーを保存できませんでした (%1)。内容は保持され、停止したときに保存されます。</translation>
    </message>
</context>
<context>
    <name>vistrel::RecordingPill</name>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="79"/>
        <source>Mic level</source>
        <translation>マイクのレベル</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="90"/>
        <source>NOTES</source>
        <translation>メモ</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="94"/>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="108"/>
        <source>DISCARD?</source>
        <translation>破棄しますか？</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="109"/>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="109"/>
        <source>Yes, discard this take</source>
        <translation>はい、このテイクを破棄します</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="111"/>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="111"/>
        <source>No, keep recording</source>
        <translation>いいえ、録画を続けます</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="124"/>
        <source>SAVING YOUR RECORDING…</source>
        <translation>録画を保存しています…</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="171"/>
        <source>STOP SCRIPT</source>
        <translation>スクリプトを停止</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="172"/>
        <source>Stop the script and discard its take</source>
        <translation>スクリプトを止めてテイクを破棄します</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="174"/>
        <source>Stop script</source>
        <translation>スクリプトを停止</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="234"/>
        <source>❚❚ PAUSED</source>
        <translation>❚❚ 一時停止中</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="234"/>
        <source>● GIF</source>
        <translation>● GIF</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="234"/>
        <source>● REC</source>
        <translation>● 録画</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="239"/>
        <source>Recording a GIF, %1 left</source>
        <translation>GIF を録画中、残り %1</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="241"/>
        <source>Recording, %1 left</source>
        <translation>録画中、残り %1</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="240"/>
        <source>Paused at %1</source>
        <translation>%1 で一時停止中</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="240"/>
        <source>Recording, %1</source>
        <translation>録画中、%1</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="243"/>
        <source>Muted</source>
        <translation>ミュート中</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="243"/>
        <source>%1 percent</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="246"/>
        <source>Resume (%1)</source>
        <translation>再開 (%1)</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="246"/>
        <source>Pause (%1)</source>
        <translation>一時停止 (%1)</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="248"/>
        <source>Hide notes</source>
        <translation>メモを隠す</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="248"/>
        <source>Show notes</source>
        <translation>メモを表示</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="249"/>
        <source>Discard take (%1)</source>
        <translation>テイクを破棄 (%1)</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="250"/>
        <source>Stop and edit (%1)</source>
        <translation>停止して編集 (%1)</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="251"/>
        <source>Stop and save</source>
        <translation>停止して保存</translation>
    </message>
    <message>
        <location filename="../recording/hud/RecordingPill.cpp" line="268"/>
        <source>Restart take</source>
        <translation>テイクを撮り直す</translation>
    </message>
</context>
<context>
    <name>vistrel::RecordingStatusItem</name>
    <message>
        <location filename="../recording/overlays/RecordingStatusItem.cpp" line="71"/>
        <source>Click to stop recording · right-click for more</source>
        <translation>クリックで録画を停止 · 右クリックでその他</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingStatusItem.cpp" line="128"/>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingStatusItem.cpp" line="128"/>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingStatusItem.cpp" line="131"/>
        <source>Stop and edit</source>
        <translation>停止して編集</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingStatusItem.cpp" line="135"/>
        <source>Restart take</source>
        <translation>テイクを撮り直す</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingStatusItem.cpp" line="139"/>
        <source>Discard take</source>
        <translation>テイクを破棄</translation>
    </message>
    <message>
        <location filename="../recording/overlays/RecordingStatusItem.cpp" line="144"/>
        <source>Stop script</source>
        <translation>スクリプトを停止</translation>
    </message>
</context>
<context>
    <name>vistrel::RemoteCaptureNotice</name>
    <message>
        <location filename="../recording/scripts/RemoteCaptureNotice.cpp" line="48"/>
        <source>Screenshot taken by %1</source>
        <translation>%1 がスクリーンショットを撮りました</translation>
    </message>
    <message>
        <location filename="../recording/scripts/RemoteCaptureNotice.cpp" line="48"/>
        <source>Screenshot taken from the command line</source>
        <translation>コマンドラインからスクリーンショットを撮りました</translation>
    </message>
    <message>
        <location filename="../recording/scripts/RemoteCaptureNotice.cpp" line="50"/>
        <source>Recording started by %1</source>
        <translation>%1 が録画を開始しました</translation>
    </message>
    <message>
        <location filename="../recording/scripts/RemoteCaptureNotice.cpp" line="50"/>
        <source>Recording started from the command line</source>
        <translation>コマンドラインから録画を開始しました</translation>
    </message>
    <message>
        <location filename="../recording/scripts/RemoteCaptureNotice.cpp" line="52"/>
        <source>Script started by %1</source>
        <translation>%1 がスクリプトを開始しました</translation>
    </message>
    <message>
        <location filename="../recording/scripts/RemoteCaptureNotice.cpp" line="52"/>
        <source>Script started from the command line</source>
        <translation>コマンドラインからスクリプトを開始しました</translation>
    </message>
</context>
<context>
    <name>vistrel::RemovedCard</name>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="40"/>
        <source>Nothing removed yet. Drag across the timeline and press Delete, or find pauses.</source>
        <translation>まだ何も削除していません。タイムラインをドラッグして Delete を押すか、間を探してください。</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="46"/>
        <source>Restore all</source>
        <translation>すべて復元</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="49"/>
        <location filename="../studio/tools/RemovedCard.cpp" line="62"/>
        <source>Removed</source>
        <translation>削除済み</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="66"/>
        <source>Removed · %1</source>
        <translation>削除済み · %1</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="72"/>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="74"/>
        <source>Transcript</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="76"/>
        <source>Filler</source>
        <translation>フィラー</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="78"/>
        <source>Pause</source>
        <translation>間</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="96"/>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="100"/>
        <source>Click to go to where this was removed</source>
        <translation>クリックで削除した箇所へ移動</translation>
    </message>
    <message>
        <location filename="../studio/tools/RemovedCard.cpp" line="102"/>
        <source>Go there</source>
        <translation>移動</translation>
    </message>
</context>
<context>
    <name>vistrel::RenameSheet</name>
    <message>
        <location filename="../hub/window/RenameSheet.cpp" line="16"/>
        <source>Rename project</source>
        <translation>プロジェクトの名前を変更</translation>
    </message>
    <message>
        <location filename="../hub/window/RenameSheet.cpp" line="32"/>
        <source>Rename shot</source>
        <translation>ショットの名前を変更</translation>
    </message>
    <message>
        <location filename="../hub/window/RenameSheet.cpp" line="58"/>
        <location filename="../hub/window/RenameSheet.cpp" line="59"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location filename="../hub/window/RenameSheet.cpp" line="65"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../hub/window/RenameSheet.cpp" line="69"/>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
</context>
<context>
    <name>vistrel::ScreenAreaOverlay</name>
    <message>
        <source>Select an area</source>
        <translation>範囲を選択</translation>
    </message>
</context>
<context>
    <name>vistrel::ScreenFramingCard</name>
    <message>
        <location filename="../studio/tools/ScreenFramingCard.cpp" line="17"/>
        <source>Screen on background</source>
        <translation>背景の上に画面</translation>
    </message>
    <message>
        <location filename="../studio/tools/ScreenFramingCard.cpp" line="18"/>
        <source>Edge to edge</source>
        <translation>端まで表示</translation>
    </message>
    <message>
        <location filename="../studio/tools/ScreenFramingCard.cpp" line="19"/>
        <location filename="../studio/tools/ScreenFramingCard.cpp" line="24"/>
        <source>Screen</source>
        <translation>画面</translation>
    </message>
    <message>
        <location filename="../studio/tools/ScreenFramingCard.cpp" line="27"/>
        <source>Change look</source>
        <translation>ルックを変更</translation>
    </message>
    <message>
        <location filename="../studio/tools/ScreenFramingCard.cpp" line="35"/>
        <source>The screen fills the frame: no padding, background, corners or shadow.</source>
        <translation>画面がフレームいっぱいに表示されます：余白、背景、角丸、影はありません。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ScreenFramingCard.cpp" line="36"/>
        <source>The screen sits on the Frame background with padding, corners and a shadow.</source>
        <translation>画面はフレームの背景の上に、余白、角丸、影付きで置かれます。</translation>
    </message>
</context>
<context>
    <name>vistrel::ScreenPermissionNotice</name>
    <message>
        <location filename="../recording/panel/ScreenPermissionNotice.cpp" line="27"/>
        <source>Screen sharing needs the desktop portal</source>
        <translation>画面共有にはデスクトップポータルが必要です</translation>
    </message>
    <message>
        <location filename="../recording/panel/ScreenPermissionNotice.cpp" line="27"/>
        <source>Screen capture needs X11</source>
        <translation>画面キャプチャには X11 が必要です</translation>
    </message>
    <message>
        <location filename="../recording/panel/ScreenPermissionNotice.cpp" line="30"/>
        <source>1. Install &lt;b&gt;xdg-desktop-portal&lt;/b&gt; with your desktop&apos;s portal (gnome, kde or wlr) and &lt;b&gt;PipeWire&lt;/b&gt;: Vistrel records Wayland sessions through them.&lt;br&gt;2. Relaunch Vistrel — it asks the portal again when it starts.</source>
        <translation>1. &lt;b&gt;xdg-desktop-portal&lt;/b&gt; とお使いのデスクトップ用のポータル（gnome、kde、wlr）と &lt;b&gt;PipeWire&lt;/b&gt; をインストールします：Vistrel は Wayland セッションをこれらを通じて録画します。&lt;br&gt;2. Vistrel を再起動します — 起動時にポータルにもう一度問い合わせます。</translation>
    </message>
    <message>
        <location filename="../recording/panel/ScreenPermissionNotice.cpp" line="33"/>
        <source>1. Log in to an X11 (Xorg) session: &lt;b&gt;Vistrel&lt;/b&gt; records the screen through X11.&lt;br&gt;2. Relaunch Vistrel — it picks up the new session when it starts again.</source>
        <translation>1. X11 (Xorg) セッションにログインします：&lt;b&gt;Vistrel&lt;/b&gt; は X11 を通じて画面を録画します。&lt;br&gt;2. Vistrel を再起動します — 次回の起動時に新しいセッションを認識します。</translation>
    </message>
    <message>
        <location filename="../recording/panel/ScreenPermissionNotice.cpp" line="39"/>
        <source>Relaunch Vistrel</source>
        <translation>Vistrel を再起動</translation>
    </message>
</context>
<context>
    <name>vistrel::ScriptEditor</name>
    <message>
        <location filename="../recording/panel/ScriptEditor.cpp" line="58"/>
        <location filename="../recording/panel/ScriptEditor.cpp" line="63"/>
        <source>Teleprompter script</source>
        <translation>プロンプターの台本</translation>
    </message>
    <message>
        <location filename="../recording/panel/ScriptEditor.cpp" line="65"/>
        <source>Shown in a floating window while you record. It never appears in the video.</source>
        <translation>録画中はフローティングウィンドウに表示されます。動画には映りません。</translation>
    </message>
    <message>
        <location filename="../recording/panel/ScriptEditor.cpp" line="78"/>
        <location filename="../recording/panel/ScriptEditor.cpp" line="80"/>
        <source>Scroll speed</source>
        <translation>スクロール速度</translation>
    </message>
    <message>
        <location filename="../recording/panel/ScriptEditor.cpp" line="83"/>
        <location filename="../recording/panel/ScriptEditor.cpp" line="85"/>
        <source>Text size</source>
        <translation>文字サイズ</translation>
    </message>
    <message>
        <location filename="../recording/panel/ScriptEditor.cpp" line="91"/>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>vistrel::ScriptLibrary</name>
    <message>
        <location filename="../hub/ScriptLibrary.cpp" line="31"/>
        <source>Not a regular file.</source>
        <translation>通常のファイルではありません。</translation>
    </message>
    <message>
        <location filename="../hub/ScriptLibrary.cpp" line="35"/>
        <source>The file is too large to be a script.</source>
        <translation>ファイルが大きすぎてスクリプトとして扱えません。</translation>
    </message>
    <message>
        <location filename="../hub/ScriptLibrary.cpp" line="40"/>
        <source>The file can&apos;t be read.</source>
        <translation>ファイルを読み込めません。</translation>
    </message>
    <message>
        <location filename="../hub/ScriptLibrary.cpp" line="87"/>
        <source>Couldn&apos;t make a new script: the folder %1 can&apos;t be made.</source>
        <translation>新しいスクリプトを作成できませんでした：フォルダ %1 を作成できません。</translation>
    </message>
    <message>
        <location filename="../hub/ScriptLibrary.cpp" line="94"/>
        <source>New script</source>
        <translation>新しいスクリプト</translation>
    </message>
    <message>
        <location filename="../hub/ScriptLibrary.cpp" line="98"/>
        <source>Couldn&apos;t make a new script: %1</source>
        <translation>新しいスクリプトを作成できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::ScriptRow</name>
    <message numerus="yes">
        <location filename="../hub/window/ScriptRow.cpp" line="30"/>
        <source>%1 · %n steps</source>
        <translation>
            <numerusform>%1 · %n 個の手順</numerusform>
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
        <translation>実行</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptRow.cpp" line="41"/>
        <source>Record while Vistrel performs the steps</source>
        <translation>Vistrel が手順を実行する間に録画します</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptRow.cpp" line="52"/>
        <source>Edit in Text Editor</source>
        <translation>テキストエディターで編集</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptRow.cpp" line="53"/>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptRow.cpp" line="54"/>
        <source>Move to Trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
</context>
<context>
    <name>vistrel::ScriptRunner</name>
    <message>
        <location filename="../recording/scripts/ScriptRunner.cpp" line="349"/>
        <source>Script “%1” wasn&apos;t started: another script is still running. Stop it with Stop script in the control bar or the tray, or wait until it ends.</source>
        <translation>スクリプト「%1」は開始されませんでした：別のスクリプトがまだ実行中です。コントロールバーかトレイの「スクリプトを停止」で止めるか、終わるまでお待ちください。</translation>
    </message>
</context>
<context>
    <name>vistrel::ScriptTextView</name>
    <message>
        <location filename="../recording/panel/ScriptTextView.cpp" line="74"/>
        <source>Teleprompter script</source>
        <translation>プロンプターの台本</translation>
    </message>
</context>
<context>
    <name>vistrel::ScriptsPage</name>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="36"/>
        <source>Couldn&apos;t move “%1” to the Trash: %2</source>
        <translation>「%1」をゴミ箱に移動できませんでした：%2</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="40"/>
        <source>New script</source>
        <translation>新しいスクリプト</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="46"/>
        <source>Scripts</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="46"/>
        <source>Read them on the teleprompter while you record; it never appears in the video</source>
        <translation>録画中にプロンプターで読めます。動画には映りません</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="60"/>
        <source>New recording script</source>
        <translation>新しい録画スクリプト</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="65"/>
        <source>Recording scripts</source>
        <translation>録画スクリプト</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="66"/>
        <source>Steps Vistrel performs while it records: open an app, click, type, scroll</source>
        <translation>録画中に Vistrel が実行する手順：アプリを開く、クリック、入力、スクロール</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="109"/>
        <source>No scripts match “%1”.</source>
        <translation>「%1」に一致するスクリプトはありません。</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="126"/>
        <source>No recording scripts match “%1”.</source>
        <translation>「%1」に一致する録画スクリプトはありません。</translation>
    </message>
    <message>
        <location filename="../hub/window/ScriptsPage.cpp" line="128"/>
        <source>No recording scripts yet. Press New recording script, or put .json scripts into %1.</source>
        <translation>録画スクリプトはまだありません。「新しい録画スクリプト」を押すか、.json スクリプトを %1 に置いてください。</translation>
    </message>
</context>
<context>
    <name>vistrel::ScrollingCapture</name>
    <message>
        <location filename="../shots/ScrollingCapture.cpp" line="66"/>
        <source>the area couldn&apos;t be grabbed</source>
        <translation>範囲を取得できませんでした</translation>
    </message>
    <message>
        <location filename="../shots/ScrollingCapture.cpp" line="113"/>
        <source>the area changed size while scrolling</source>
        <translation>スクロール中に範囲のサイズが変わりました</translation>
    </message>
</context>
<context>
    <name>vistrel::SearchReasonLine</name>
    <message>
        <location filename="../hub/window/SearchReasonLine.cpp" line="50"/>
        <source>Title:</source>
        <translation>タイトル：</translation>
    </message>
    <message>
        <location filename="../hub/window/SearchReasonLine.cpp" line="52"/>
        <source>Tag:</source>
        <translation>タグ：</translation>
    </message>
    <message>
        <location filename="../hub/window/SearchReasonLine.cpp" line="54"/>
        <source>Suggested tag:</source>
        <translation>タグの候補：</translation>
    </message>
    <message>
        <location filename="../hub/window/SearchReasonLine.cpp" line="56"/>
        <source>App:</source>
        <translation>アプリ：</translation>
    </message>
    <message>
        <location filename="../hub/window/SearchReasonLine.cpp" line="58"/>
        <source>Summary:</source>
        <translation>概要：</translation>
    </message>
    <message>
        <location filename="../hub/window/SearchReasonLine.cpp" line="60"/>
        <source>Text:</source>
        <translation>テキスト：</translation>
    </message>
    <message>
        <location filename="../hub/window/SearchReasonLine.cpp" line="62"/>
        <source>Said:</source>
        <translation>発言：</translation>
    </message>
</context>
<context>
    <name>vistrel::SegmentBlockView</name>
    <message>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="65"/>
        <source>Use the actions to move or delete it</source>
        <translation>操作を使って移動または削除します</translation>
    </message>
    <message>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="65"/>
        <source>Selects it</source>
        <translation>選択します</translation>
    </message>
    <message>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="186"/>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="195"/>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="211"/>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="187"/>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="195"/>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="213"/>
        <source>Jump to start</source>
        <translation>先頭へジャンプ</translation>
    </message>
    <message>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="189"/>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="195"/>
        <location filename="../studio/timeline/SegmentBlockView.cpp" line="215"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>vistrel::SelectionCard</name>
    <message>
        <location filename="../studio/tools/SelectionCard.cpp" line="48"/>
        <location filename="../studio/tools/SelectionCard.cpp" line="54"/>
        <source>Selected %1</source>
        <translation>選択中：%1</translation>
    </message>
    <message>
        <location filename="../studio/tools/SelectionCard.cpp" line="57"/>
        <source>Delete %1</source>
        <translation>%1 を削除</translation>
    </message>
    <message>
        <location filename="../studio/tools/SelectionCard.cpp" line="58"/>
        <source>Deselect</source>
        <translation>選択を解除</translation>
    </message>
    <message>
        <location filename="../studio/tools/SelectionCard.cpp" line="75"/>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <location filename="../studio/tools/SelectionCard.cpp" line="77"/>
        <source>Blur area</source>
        <translation>ぼかし範囲</translation>
    </message>
    <message>
        <location filename="../studio/tools/SelectionCard.cpp" line="79"/>
        <source>Annotation</source>
        <translation>注釈</translation>
    </message>
    <message>
        <location filename="../studio/tools/SelectionCard.cpp" line="81"/>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <location filename="../studio/tools/SelectionCard.cpp" line="83"/>
        <source>Cut</source>
        <translation>カット</translation>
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
        <translation>外観</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="88"/>
        <source>Shots</source>
        <translation>ショット</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="91"/>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="92"/>
        <source>Brand</source>
        <translation>ブランド</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="94"/>
        <source>Organise</source>
        <translation>整理</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="95"/>
        <source>Permissions</source>
        <translation>権限</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="102"/>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="103"/>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="106"/>
        <source>Storage</source>
        <translation>ストレージ</translation>
    </message>
    <message>
        <location filename="../shell/SettingsWindow.cpp" line="109"/>
        <source>Assistant</source>
        <translation>アシスタント</translation>
    </message>
</context>
<context>
    <name>vistrel::ShareLinkOptionsForm</name>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="25"/>
        <source>Never</source>
        <translation>なし</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="25"/>
        <source>1 day</source>
        <translation>1 日</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="25"/>
        <source>7 days</source>
        <translation>7 日</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="25"/>
        <source>30 days</source>
        <translation>30 日</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="40"/>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="43"/>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="47"/>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="52"/>
        <source>Workspace</source>
        <translation>ワークスペース</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="56"/>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="63"/>
        <source>Who can watch</source>
        <translation>視聴できる人</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="57"/>
        <source>Anyone with the link</source>
        <translation>リンクを知っている全員</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="58"/>
        <source>Only workspace members</source>
        <translation>ワークスペースのメンバーのみ</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="65"/>
        <source>Require a password</source>
        <translation>パスワードを要求</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="74"/>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="75"/>
        <source>Password (4+ characters)</source>
        <translation>パスワード（4 文字以上）</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="83"/>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="90"/>
        <source>Link expires</source>
        <translation>リンクの有効期限</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="92"/>
        <source>Allow comments</source>
        <translation>コメントを許可</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="98"/>
        <source>Allow downloads</source>
        <translation>ダウンロードを許可</translation>
    </message>
    <message>
        <location filename="../sharing/ShareLinkOptionsForm.cpp" line="104"/>
        <source>Include captions (viewers can turn them on)</source>
        <translation>字幕を含める（視聴者がオンにできます）</translation>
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
        <translation>Vistrel リンク</translation>
    </message>
    <message>
        <location filename="../sharing/ShareRun.cpp" line="91"/>
        <source>My storage</source>
        <translation>自分のストレージ</translation>
    </message>
    <message>
        <location filename="../sharing/ShareRun.cpp" line="188"/>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <location filename="../sharing/ShareRun.cpp" line="189"/>
        <source>Create link</source>
        <translation>リンクを作成</translation>
    </message>
    <message>
        <location filename="../sharing/ShareRun.cpp" line="189"/>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
</context>
<context>
    <name>vistrel::ShareSheet</name>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="52"/>
        <source>1 hour</source>
        <translation>1 時間</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="52"/>
        <source>1 day</source>
        <translation>1 日</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="52"/>
        <source>7 days</source>
        <translation>7 日</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="59"/>
        <location filename="../sharing/ShareSheet.cpp" line="69"/>
        <source>Share a link</source>
        <translation>リンクを共有</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="83"/>
        <source>Share to</source>
        <translation>共有先</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="106"/>
        <source>Vistrel can upload to your own S3-compatible storage (AWS S3, Cloudflare R2, Backblaze B2…). Add your bucket in Settings › Storage.</source>
        <translation>Vistrel は自分の S3 互換ストレージ（AWS S3、Cloudflare R2、Backblaze B2 など）にアップロードできます。バケットは 設定 › ストレージで追加してください。</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="109"/>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="132"/>
        <location filename="../sharing/ShareSheet.cpp" line="135"/>
        <source>Link expires after</source>
        <translation>リンクの有効期限</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="144"/>
        <source>I understand this video will be uploaded to my storage</source>
        <translation>この動画が自分のストレージにアップロードされることを理解しました</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="168"/>
        <source>Share link</source>
        <translation>共有リンク</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="171"/>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="172"/>
        <source>Copy link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="175"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="176"/>
        <source>Open link in your browser</source>
        <translation>リンクをブラウザーで開く</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="182"/>
        <source>Link copied.</source>
        <translation>リンクをコピーしました。</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="188"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="193"/>
        <source>Cancel upload</source>
        <translation>アップロードをキャンセル</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="198"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="202"/>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="227"/>
        <source>Get a link with a viewer page, comments, passwords and team-only access.</source>
        <translation>視聴ページ、コメント、パスワード、チーム限定アクセス付きのリンクを取得します。</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="242"/>
        <source>I understand this video will be uploaded to Vistrel&apos;s servers</source>
        <translation>この動画が Vistrel のサーバーにアップロードされることを理解しました</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="279"/>
        <source>Shares the %1 version. Pick another version tab to share that one.</source>
        <translation>%1 バージョンを共有します。別のバージョンを共有するには、そのバージョンのタブを選んでください。</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="302"/>
        <source>Signed in as %1</source>
        <translation>%1 としてサインイン中</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="317"/>
        <source>The video is rendered at 1080p and uploaded to “%1”. Nothing is uploaded until you click Upload.</source>
        <translation>動画は 1080p でレンダリングされ、「%1」にアップロードされます。「アップロード」をクリックするまで何もアップロードされません。</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="322"/>
        <source>Public link with a viewer page at %1</source>
        <translation>%1 の視聴ページ付き公開リンク</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="331"/>
        <source>Rendering…</source>
        <translation>レンダリング中…</translation>
    </message>
    <message>
        <location filename="../sharing/ShareSheet.cpp" line="331"/>
        <source>Uploading…</source>
        <translation>アップロード中…</translation>
    </message>
</context>
<context>
    <name>vistrel::ShareUpload</name>
    <message>
        <location filename="../sharing/ShareUpload.cpp" line="157"/>
        <location filename="../sharing/ShareUpload.cpp" line="192"/>
        <location filename="../sharing/ShareUpload.cpp" line="204"/>
        <source>Couldn&apos;t read the rendered video (%1).</source>
        <translation>レンダリングした動画を読み込めませんでした (%1)。</translation>
    </message>
    <message>
        <location filename="../sharing/ShareUpload.cpp" line="187"/>
        <source>The storage didn&apos;t start a multipart upload.</source>
        <translation>ストレージがマルチパートアップロードを開始しませんでした。</translation>
    </message>
</context>
<context>
    <name>vistrel::SharedLinksPage</name>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="58"/>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="60"/>
        <source>Shared links</source>
        <translation>共有リンク</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="60"/>
        <source>Hosted videos with passwords, expiry and comments</source>
        <translation>パスワード、有効期限、コメント付きでホストされた動画</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="71"/>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="84"/>
        <source>Links you create from Share › Vistrel link appear here.</source>
        <translation>共有 › Vistrel リンクで作成したリンクがここに表示されます。</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="85"/>
        <source>Loading your links…</source>
        <translation>リンクを読み込んでいます…</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="95"/>
        <source>Sign in to share</source>
        <translation>サインインして共有</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="96"/>
        <source>Sign in to create hosted share links (with passwords, expiry and comments) and to work in team workspaces.</source>
        <translation>サインインすると、ホストされた共有リンク（パスワード、有効期限、コメント付き）を作成し、チームのワークスペースで作業できます。</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="131"/>
        <source>Copy link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="135"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="135"/>
        <source>Open in browser</source>
        <translation>ブラウザーで開く</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="139"/>
        <source>Delete link and video</source>
        <translation>リンクと動画を削除</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="139"/>
        <source>Delete link</source>
        <translation>リンクを削除</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="142"/>
        <source>Delete “%1”?</source>
        <translation>「%1」を削除しますか？</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="143"/>
        <source>The link stops working for everyone and the uploaded video is deleted. Your project on this computer is kept.</source>
        <translation>リンクは誰にとっても無効になり、アップロードした動画は削除されます。このコンピューター上のプロジェクトは残ります。</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="157"/>
        <source>Reactions</source>
        <translation>リアクション</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="164"/>
        <source>%1 %2 reactions</source>
        <extracomment>A screen reader&apos;s name of one kind&apos;s count on a shared link, e.g. 3 party reactions</extracomment>
        <translation>%2 のリアクション %1 件</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="174"/>
        <source>%1 %2 reactions at %3</source>
        <extracomment>A screen reader&apos;s name of reactions at a moment of a shared video, e.g. 3 party reactions at 0:42</extracomment>
        <translation>%3 に %2 のリアクション %1 件</translation>
    </message>
    <message>
        <location filename="../hub/window/SharedLinksPage.cpp" line="180"/>
        <source>%1 more moments</source>
        <translation>ほか %1 か所</translation>
    </message>
</context>
<context>
    <name>vistrel::SharingSettings</name>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="31"/>
        <source>Share links upload to your own S3-compatible storage. Credentials are kept in your keyring.</source>
        <translation>共有リンクは自分の S3 互換ストレージにアップロードされます。認証情報はキーリングに保管されます。</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="48"/>
        <source>Endpoint</source>
        <translation>エンドポイント</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="50"/>
        <source>Region</source>
        <translation>リージョン</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="52"/>
        <source>Bucket</source>
        <translation>バケット</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="53"/>
        <source>Access key ID</source>
        <translation>アクセスキー ID</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="56"/>
        <location filename="../settings/SharingSettings.cpp" line="60"/>
        <source>Secret access key</source>
        <translation>シークレットアクセスキー</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="61"/>
        <location filename="../settings/SharingSettings.cpp" line="65"/>
        <source>Path-style URLs</source>
        <translation>パス形式の URL</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="66"/>
        <source>Public base URL (optional)</source>
        <translation>公開ベース URL（任意）</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="69"/>
        <source>With a public base URL, links are permanent and include a viewer page. Without one, links are signed and expire within 7 days.</source>
        <translation>公開ベース URL があると、リンクは無期限になり、視聴ページが付きます。ない場合、リンクは署名付きで 7 日以内に期限切れになります。</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="75"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="77"/>
        <source>Save storage settings</source>
        <translation>ストレージの設定を保存</translation>
    </message>
    <message>
        <location filename="../settings/SharingSettings.cpp" line="80"/>
        <source>Saved</source>
        <translation>保存済み</translation>
    </message>
</context>
<context>
    <name>vistrel::ShellApplication</name>
    <message>
        <source>A link to Vistrel was too long to open (at most %1 KB).</source>
        <translation>Vistrel へのリンクが長すぎて開けませんでした（最大 %1 KB）。</translation>
    </message>
    <message>
        <location filename="../shell/ShellApplication.cpp" line="372"/>
        <source>Open a recording in the Studio to take the editor tour.</source>
        <translation>エディターツアーを見るには、スタジオで録画を開いてください。</translation>
    </message>
    <message>
        <location filename="../shell/ShellApplication.cpp" line="415"/>
        <source>Choose a Vistrel recording script (.json). Vistrel records while it performs the steps.</source>
        <translation>Vistrel の録画スクリプト (.json) を選択してください。Vistrel は手順を実行しながら録画します。</translation>
    </message>
    <message>
        <location filename="../shell/ShellApplication.cpp" line="416"/>
        <source>Recording scripts (*.json)</source>
        <translation>録画スクリプト (*.json)</translation>
    </message>
    <message>
        <location filename="../shell/ShellApplication.cpp" line="633"/>
        <source>Saved the web page to Shots.</source>
        <translation>Web ページをショットに保存しました。</translation>
    </message>
</context>
<context>
    <name>vistrel::ShellCommands</name>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="23"/>
        <source>Show Hub</source>
        <translation>ハブを表示</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="24"/>
        <source>New Recording</source>
        <translation>新しい録画</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="25"/>
        <source>Record Now</source>
        <translation>今すぐ録画</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="26"/>
        <source>Run Script…</source>
        <translation>スクリプトを実行…</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="27"/>
        <source>Capture a Web Page…</source>
        <translation>Web ページをキャプチャ…</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="28"/>
        <source>Vistrel Help</source>
        <translation>Vistrel ヘルプ</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="29"/>
        <source>Show Welcome Tour</source>
        <translation>ウェルカムツアーを表示</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="30"/>
        <source>Editor Tour</source>
        <translation>エディターツアー</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="31"/>
        <source>Open Sample Project</source>
        <translation>サンプルプロジェクトを開く</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="32"/>
        <source>Report an Issue…</source>
        <translation>問題を報告…</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="33"/>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="34"/>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="35"/>
        <source>Show Tray Panel</source>
        <translation>トレイパネルを表示</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="36"/>
        <source>Quit Vistrel</source>
        <translation>Vistrel を終了</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="49"/>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="56"/>
        <source>&amp;Window</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <location filename="../shell/ShellCommands.cpp" line="61"/>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
</context>
<context>
    <name>vistrel::ShortClipsSheet</name>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="44"/>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="52"/>
        <source>Short clips</source>
        <translation>ショートクリップ</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="56"/>
        <source>Vistrel picks the strongest self-contained moments — dense narration, lots of action, a good opening line — and exports each as a vertical clip with captions.</source>
        <translation>Vistrel は、それだけで完結する力強い場面（ナレーションが濃い、動きが多い、出だしの一言が良い）を選び、それぞれを字幕付きの縦型クリップとして書き出します。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="60"/>
        <source>Tip: transcribe first (Captions tab) for clips that start and end on whole sentences, with captions.</source>
        <translation>ヒント：先に文字起こしすると（字幕タブ）、文の区切りで始まり終わる字幕付きのクリップになります。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="72"/>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="74"/>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="75"/>
        <source>Vertical, screen only</source>
        <translation>縦型、画面のみ</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="84"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="111"/>
        <source> clips</source>
        <translation> 本</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="112"/>
        <source>Number of clips</source>
        <translation>クリップの数</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="122"/>
        <source>Longest clip</source>
        <translation>最長のクリップ</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="125"/>
        <source>Finding…</source>
        <translation>検索中…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="127"/>
        <source>Find clips</source>
        <translation>クリップを探す</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="146"/>
        <source>Clip %1</source>
        <translation>クリップ %1</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="147"/>
        <source>Short clip</source>
        <translation>ショートクリップ</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="164"/>
        <source>Up to %1 s each</source>
        <translation>各最長 %1 秒</translation>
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
        <translation>この録画はクリップを作るには短すぎます（15 秒以上必要です）。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="213"/>
        <source>No clips found in this recording.</source>
        <translation>この録画にはクリップが見つかりませんでした。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="234"/>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="249"/>
        <source>Export “%1”</source>
        <translation>「%1」を書き出す</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="240"/>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="241"/>
        <source>Clip title</source>
        <translation>クリップのタイトル</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="254"/>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="258"/>
        <source>Score</source>
        <translation>スコア</translation>
    </message>
    <message>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="261"/>
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="265"/>
        <source>Preview this moment</source>
        <translation>この場面をプレビュー</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="281"/>
        <source>Export %n clips…</source>
        <translation>
            <numerusform>%n 本のクリップを書き出す…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/sheets/ShortClipsSheet.cpp" line="311"/>
        <source>Exporting %n clips in the background.</source>
        <translation>
            <numerusform>%n 本のクリップをバックグラウンドで書き出しています。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::ShortcutRecorder</name>
    <message>
        <location filename="../settings/ShortcutRecorder.cpp" line="36"/>
        <source>Shortcut for %1</source>
        <translation>%1 のショートカット</translation>
    </message>
    <message>
        <location filename="../settings/ShortcutRecorder.cpp" line="109"/>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <location filename="../settings/ShortcutRecorder.cpp" line="110"/>
        <source>Type shortcut…</source>
        <translation>ショートカットを入力…</translation>
    </message>
    <message>
        <location filename="../settings/ShortcutRecorder.cpp" line="111"/>
        <source>Recording, type a shortcut</source>
        <translation>記録中、ショートカットを入力してください</translation>
    </message>
    <message>
        <location filename="../settings/ShortcutRecorder.cpp" line="113"/>
        <source>Press a key combination with Ctrl, Alt or Super. Escape cancels, Backspace clears.</source>
        <translation>Ctrl、Alt、Super と組み合わせたキーを押してください。Esc でキャンセル、Backspace で消去します。</translation>
    </message>
    <message>
        <location filename="../settings/ShortcutRecorder.cpp" line="114"/>
        <source>Click to record a new shortcut</source>
        <translation>クリックして新しいショートカットを記録</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotCanvas</name>
    <message>
        <location filename="../shoteditor/ShotCanvas.cpp" line="96"/>
        <source>NILO PREVIEW · NOT APPLIED YET</source>
        <translation>NILO のプレビュー · 未適用</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvas.cpp" line="131"/>
        <source>Canvas</source>
        <translation>キャンバス</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvas.cpp" line="253"/>
        <source>Can&apos;t open</source>
        <translation>開けません</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvas.cpp" line="253"/>
        <source>Loading the shot…</source>
        <translation>ショットを読み込んでいます…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvas.cpp" line="684"/>
        <source>Type a label</source>
        <translation>ラベルを入力</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvas.cpp" line="745"/>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotCanvasBars</name>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="47"/>
        <source>Pixelate</source>
        <translation>モザイク</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="53"/>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="57"/>
        <source>Line width</source>
        <translation>線の幅</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="75"/>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="76"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="77"/>
        <source>Apply crop ↩</source>
        <translation>切り抜きを適用 ↩</translation>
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
        <translation>全体</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="82"/>
        <source>Fit the window</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="84"/>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="130"/>
        <source>%1 points</source>
        <translation>%1 ポイント</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="134"/>
        <source>%1 percent</source>
        <translation>%1%</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotCanvasBars.cpp" line="136"/>
        <source>Size </source>
        <translation>サイズ </translation>
    </message>
</context>
<context>
    <name>vistrel::ShotCapsulePanel</name>
    <message>
        <location filename="../shots/ShotCapsulePanel.cpp" line="17"/>
        <location filename="../shots/ShotCapsulePanel.cpp" line="18"/>
        <source>Shot taken</source>
        <translation>ショットを撮りました</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotCapsuleView</name>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="60"/>
        <source>Shot taken</source>
        <translation>ショットを撮りました</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="62"/>
        <source>Mark up</source>
        <translation>注釈を付ける</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="63"/>
        <source>Open the shot</source>
        <translation>ショットを開く</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="64"/>
        <source>Save as…</source>
        <translation>別名で保存…</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="65"/>
        <source>Saved to Shots already. Save a copy as a PNG or JPEG file</source>
        <translation>ショットには保存済みです。PNG または JPEG ファイルとしてコピーを保存します</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="67"/>
        <location filename="../shots/ShotCapsuleView.cpp" line="183"/>
        <source>Pin</source>
        <translation>ピン</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="68"/>
        <source>Float the shot over every window as a reference (it&apos;s never in your screenshots or recordings)</source>
        <translation>ショットを参考用にすべてのウィンドウの上に浮かべます（スクリーンショットや録画には映りません）</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="71"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="72"/>
        <location filename="../shots/ShotCapsuleView.cpp" line="73"/>
        <source>Close the capsule</source>
        <translation>カプセルを閉じる</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="74"/>
        <source>COPIED</source>
        <translation>コピー済み</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="76"/>
        <source>Copied to the clipboard</source>
        <translation>クリップボードにコピーしました</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="77"/>
        <source>PRIVATE?</source>
        <translation>個人情報？</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="82"/>
        <source>Ask Nilo: “blur the card and number the Save button”</source>
        <translation>Nilo に頼む：「カードをぼかして保存ボタンに番号を付けて」</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="83"/>
        <source>Ask Nilo to edit this shot</source>
        <translation>このショットの編集を Nilo に頼む</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="178"/>
        <source>Private? This shot may show %1</source>
        <translation>個人情報？ %1が写っているかもしれません</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="179"/>
        <source>This shot may show %1. Blur it before sharing.</source>
        <translation>このショットには%1が写っている可能性があります。共有する前にぼかしてください。</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="183"/>
        <source>Unpin</source>
        <translation>ピンを外す</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="187"/>
        <source>Copied to the clipboard. Without a clipboard manager the copy goes when Vistrel quits; the shot stays in Shots.</source>
        <translation>クリップボードにコピーしました。クリップボードマネージャーがない場合、コピーは Vistrel の終了時に消えますが、ショットは「ショット」ページに残ります。</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="302"/>
        <source>SHOT</source>
        <translation>ショット</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapsuleView.cpp" line="351"/>
        <source>Drag into a chat, an e-mail or a document to drop the image</source>
        <translation>チャット、メール、文書にドラッグして画像をドロップ</translation>
    </message>
    <message>
        <source>Shot preview</source>
        <translation>ショットのプレビュー</translation>
    </message>
    <message>
        <source>Drag to drop the image as a file</source>
        <translation>ドラッグして画像をファイルとしてドロップ</translation>
    </message>
    <message>
        <source>Earlier shot, %1</source>
        <translation>前のショット、%1</translation>
    </message>
    <message>
        <source>Shows it in the capsule. Drag to drop the image as a file.</source>
        <translation>カプセルに表示します。ドラッグして画像をファイルとしてドロップできます。</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>ピン留め中</translation>
    </message>
    <message>
        <source>Not pinned</source>
        <translation>ピン留めなし</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotCaptureStrip</name>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="31"/>
        <source>Take a shot</source>
        <translation>ショットを撮る</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="51"/>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="52"/>
        <source>Copy the text in an area (nothing is saved)</source>
        <translation>範囲内のテキストをコピー（何も保存されません）</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="67"/>
        <source>Take shot</source>
        <translation>撮影</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="77"/>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="158"/>
        <source>Pointer</source>
        <translation>ポインター</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="80"/>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="159"/>
        <source>Freeze</source>
        <translation>静止</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="81"/>
        <source>Stop the screen while you select an area, so menus stay open</source>
        <translation>範囲の選択中は画面を静止し、メニューを開いたままにします</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="84"/>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="160"/>
        <source>Desktop icons</source>
        <translation>デスクトップアイコン</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="113"/>
        <source>Look: %1</source>
        <translation>ルック：%1</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="113"/>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="129"/>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="121"/>
        <source>Look for new shots</source>
        <translation>新しいショットのルック</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="132"/>
        <source>The editor applies it to the shot</source>
        <translation>エディターでショットに適用されます</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="157"/>
        <source>Timer %1</source>
        <translation>タイマー %1</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCaptureStrip.cpp" line="162"/>
        <source>Take a %1 shot</source>
        <translation>%1 のショットを撮る</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotCapturer</name>
    <message>
        <location filename="../shots/ShotCapturer.cpp" line="70"/>
        <location filename="../shots/ShotCapturer.cpp" line="240"/>
        <source>No open window is called “%1”.</source>
        <translation>「%1」という名前の開いているウィンドウはありません。</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapturer.cpp" line="83"/>
        <location filename="../shots/ShotCapturer.cpp" line="243"/>
        <source>Name the window to take a shot of.</source>
        <translation>ショットを撮るウィンドウを指定してください。</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapturer.cpp" line="101"/>
        <source>Scrolling shots aren&apos;t available on this desktop.</source>
        <translation>このデスクトップではスクロールショットを使えません。</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapturer.cpp" line="113"/>
        <location filename="../shots/ShotCapturer.cpp" line="247"/>
        <source>Give the area to take a shot of.</source>
        <translation>ショットを撮る範囲を指定してください。</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapturer.cpp" line="254"/>
        <source>That kind of shot can&apos;t be taken here.</source>
        <translation>その種類のショットはここでは撮れません。</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapturer.cpp" line="287"/>
        <source>the area has no size</source>
        <translation>範囲のサイズがありません</translation>
    </message>
    <message>
        <location filename="../shots/ShotCapturer.cpp" line="317"/>
        <source>nothing could be joined</source>
        <translation>何もつなぎ合わせられませんでした</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotCard</name>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="52"/>
        <location filename="../hub/window/ShotCard.cpp" line="114"/>
        <source>From %1</source>
        <translation>%1 から</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="59"/>
        <location filename="../hub/window/ShotCard.cpp" line="115"/>
        <source>Marked up</source>
        <translation>書き込み済み</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="60"/>
        <location filename="../hub/window/ShotCard.cpp" line="120"/>
        <source>Scroll</source>
        <translation>スクロール</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="62"/>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="63"/>
        <location filename="../hub/window/ShotCard.cpp" line="121"/>
        <source>Pinned</source>
        <translation>ピン留め中</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="118"/>
        <source>Web page</source>
        <translation>Web ページ</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="118"/>
        <source>Web page from %1</source>
        <translation>%1 の Web ページ</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="122"/>
        <source>Tags: %1</source>
        <translation>タグ：%1</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="124"/>
        <source>Selected</source>
        <translation>選択中</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="124"/>
        <source>Not selected</source>
        <translation>未選択</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotCard.cpp" line="193"/>
        <source>Opens the shot. More actions in the actions menu</source>
        <translation>ショットを開きます。その他の操作は操作メニューにあります</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotDesk</name>
    <message>
        <location filename="../shots/ShotDesk.cpp" line="86"/>
        <source>Click a window to take a shot</source>
        <translation>ウィンドウをクリックしてショットを撮る</translation>
    </message>
    <message>
        <location filename="../shots/ShotDesk.cpp" line="170"/>
        <source>Save a copy of the shot</source>
        <translation>ショットのコピーを保存</translation>
    </message>
    <message>
        <location filename="../shots/ShotDesk.cpp" line="171"/>
        <source>PNG image (*.png);;JPEG image (*.jpg *.jpeg)</source>
        <translation>PNG 画像 (*.png);;JPEG 画像 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <location filename="../shots/ShotDesk.cpp" line="180"/>
        <source>the picture can&apos;t be read</source>
        <translation>画像を読み込めません</translation>
    </message>
    <message>
        <location filename="../shots/ShotDesk.cpp" line="183"/>
        <source>Couldn&apos;t save the shot: %1</source>
        <translation>ショットを保存できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotEditorModel</name>
    <message>
        <location filename="../shoteditor/ShotEditorModel.cpp" line="62"/>
        <source>Smart name</source>
        <translation>スマートな名前</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModel.cpp" line="62"/>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModel.cpp" line="178"/>
        <source>This shot couldn&apos;t be opened, so it can&apos;t be edited.</source>
        <translation>このショットを開けなかったため、編集できません。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModel.cpp" line="180"/>
        <source>This shot was made by a newer version of Vistrel. You can look at it here, but update Vistrel to edit it.</source>
        <translation>このショットは新しいバージョンの Vistrel で作成されました。ここで見ることはできますが、編集するには Vistrel をアップデートしてください。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModel.cpp" line="182"/>
        <source>This shot was moved to the Trash or deleted, so changes can&apos;t be saved.</source>
        <translation>このショットはゴミ箱に移動されたか削除されたため、変更を保存できません。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModel.cpp" line="235"/>
        <source>Text: %1</source>
        <translation>テキスト：%1</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModel.cpp" line="238"/>
        <source>Step %1</source>
        <translation>ステップ %1</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModel.cpp" line="238"/>
        <source>Step %1: %2</source>
        <translation>ステップ %1：%2</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelGuide.cpp" line="13"/>
        <source>Add numbered steps (N) first.</source>
        <translation>先に番号付きの手順 (N) を追加してください。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelGuide.cpp" line="20"/>
        <source>Couldn&apos;t add the steps: </source>
        <translation>手順を追加できませんでした：</translation>
    </message>
    <message numerus="yes">
        <location filename="../shoteditor/ShotEditorModelGuide.cpp" line="22"/>
        <source>Added %n steps to the guide of “%1”.</source>
        <translation>
            <numerusform>「%1」のガイドに %n 個の手順を追加しました。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelLooks.cpp" line="44"/>
        <source>The video this shot came from has no angled zooms.</source>
        <translation>このショットの元の動画には、アングル付きのズームがありません。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelLooks.cpp" line="48"/>
        <source>Match video angle</source>
        <translation>動画のアングルに合わせる</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelLooks.cpp" line="72"/>
        <source>Using the look of “%1”.</source>
        <translation>「%1」のルックを使用中。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelMarks.cpp" line="47"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelMarks.cpp" line="61"/>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelMarks.cpp" line="83"/>
        <source>Crop</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelMarks.cpp" line="98"/>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelMarks.cpp" line="113"/>
        <source>Nudge</source>
        <translation>微調整</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelMarks.cpp" line="147"/>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="74"/>
        <source>Planning…</source>
        <translation>計画中…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="90"/>
        <source>The shot is still loading.</source>
        <translation>ショットはまだ読み込み中です。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="111"/>
        <source>Reading the text on the shot…</source>
        <translation>ショットのテキストを読み取っています…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="124"/>
        <source>Checking the shot for anything private…</source>
        <translation>ショットに個人情報がないか確認しています…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="162"/>
        <source>Applied. One Undo reverses it.</source>
        <translation>適用しました。元に戻すを 1 回押すと取り消せます。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="168"/>
        <source>the picture couldn&apos;t be encoded</source>
        <translation>画像をエンコードできませんでした</translation>
    </message>
    <message numerus="yes">
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="176"/>
        <source>Added %n shots to Shots.</source>
        <translation>
            <numerusform>ショットに %n 枚のショットを追加しました。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="177"/>
        <source>Couldn&apos;t make the new shots: %1</source>
        <translation>新しいショットを作成できませんでした：%1</translation>
    </message>
    <message numerus="yes">
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="182"/>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="79"/>
        <source>Copied %n words as text.</source>
        <translation>
            <numerusform>%n 語をテキストとしてコピーしました。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelNilo.cpp" line="184"/>
        <source>Nothing to change.</source>
        <translation>変更する点はありません。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="40"/>
        <source>Shot</source>
        <translation>ショット</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="59"/>
        <source>Copied the shot.</source>
        <translation>ショットをコピーしました。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="59"/>
        <source>The shot couldn&apos;t be copied.</source>
        <translation>ショットをコピーできませんでした。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="67"/>
        <source>Reading the text…</source>
        <translation>テキストを読み取っています…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="75"/>
        <source>No text found there.</source>
        <translation>そこにはテキストが見つかりませんでした。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="75"/>
        <source>No text found in this shot.</source>
        <translation>このショットにはテキストが見つかりませんでした。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="91"/>
        <source>Exporting…</source>
        <translation>書き出し中…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="104"/>
        <source>Couldn&apos;t export the shot: </source>
        <translation>ショットを書き出せませんでした：</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelOutput.cpp" line="109"/>
        <source>Exported %1.</source>
        <translation>%1 を書き出しました。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelPrivacy.cpp" line="103"/>
        <source>Blur anything private</source>
        <translation>個人情報をすべてぼかす</translation>
    </message>
    <message numerus="yes">
        <location filename="../shoteditor/ShotEditorModelPrivacy.cpp" line="106"/>
        <source>Blurred %n items that looked private. One Undo reverses it.</source>
        <translation>
            <numerusform>個人情報と思われる %n 個の項目をぼかしました。元に戻すを 1 回押すと取り消せます。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelPrivacy.cpp" line="115"/>
        <source>This shot shows %1.</source>
        <translation>%1が写っています。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelSaving.cpp" line="41"/>
        <source>Couldn&apos;t save your changes: </source>
        <translation>変更を保存できませんでした：</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelSaving.cpp" line="119"/>
        <source>Updated with changes made outside the editor.</source>
        <translation>エディターの外で行われた変更を反映しました。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelSaving.cpp" line="134"/>
        <source>Couldn&apos;t load their version: shot.json can&apos;t be read right now. Your changes are kept.</source>
        <translation>相手のバージョンを読み込めませんでした：現在 shot.json を読み込めません。変更内容は保持されています。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorModelSaving.cpp" line="165"/>
        <source>This shot was moved to the Trash or deleted. Your latest changes couldn&apos;t be saved.</source>
        <translation>このショットはゴミ箱に移動されたか削除されました。最新の変更は保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotEditorPanel</name>
    <message>
        <location filename="../shoteditor/ShotEditorPanel.cpp" line="99"/>
        <source>Look</source>
        <translation>ルック</translation>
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
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotEditorTopBar</name>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="32"/>
        <source>Read-only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="33"/>
        <source>Not saved</source>
        <translation>未保存</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="34"/>
        <source>Saving…</source>
        <translation>保存中…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="35"/>
        <source>Saved</source>
        <translation>保存済み</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="41"/>
        <source>Top bar</source>
        <translation>トップバー</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="47"/>
        <source>Hub</source>
        <translation>ハブ</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="48"/>
        <source>Back to Vistrel Hub</source>
        <translation>Vistrel ハブに戻る</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="55"/>
        <source>Shots</source>
        <translation>ショット</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="62"/>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="179"/>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="63"/>
        <source>Renames the shot</source>
        <translation>ショットの名前を変更します</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="69"/>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="86"/>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="88"/>
        <source>Undo (Ctrl+Z)</source>
        <translation>元に戻す (Ctrl+Z)</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="89"/>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="91"/>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>やり直す (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="99"/>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="150"/>
        <source>Pin</source>
        <translation>ピン</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="100"/>
        <source>Float the shot over every window as a reference (never in screenshots or recordings)</source>
        <translation>ショットを参考用にすべてのウィンドウの上に浮かべます（スクリーンショットや録画には映りません）</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="105"/>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="106"/>
        <source>Copy the finished shot (Ctrl+C)</source>
        <translation>仕上げたショットをコピー (Ctrl+C)</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="109"/>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="110"/>
        <source>Make a 5–15 second video of the shot that zooms into its steps</source>
        <translation>ショットの手順にズームしていく 5–15 秒の動画を作成</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="111"/>
        <source>Make a video…</source>
        <translation>動画を作成…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="114"/>
        <source>Export</source>
        <translation>書き出す</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="117"/>
        <source>Export PNG, JPEG, WebP or PDF at 1× or 2× (Ctrl+E)</source>
        <translation>PNG、JPEG、WebP、PDF を 1× または 2× で書き出す (Ctrl+E)</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="139"/>
        <source>Title: %1</source>
        <translation>タイトル：%1</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="150"/>
        <source>Unpin</source>
        <translation>ピンを外す</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="152"/>
        <source>Pinned</source>
        <translation>ピン留め中</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorTopBar.cpp" line="152"/>
        <source>Not pinned</source>
        <translation>ピン留めなし</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotEditorView</name>
    <message>
        <location filename="../shoteditor/ShotEditorView.cpp" line="49"/>
        <location filename="../shoteditor/ShotEditorView.cpp" line="63"/>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorView.cpp" line="54"/>
        <source>Keep mine</source>
        <translation>自分のを残す</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorView.cpp" line="54"/>
        <source>Load theirs</source>
        <translation>相手のを読み込む</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorView.cpp" line="56"/>
        <source>shot.json was changed outside the editor while you were editing.</source>
        <translation>編集中に shot.json がエディターの外で変更されました。</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotEditorWindow</name>
    <message>
        <location filename="../shoteditor/ShotEditorWindow.cpp" line="16"/>
        <source>Close without saving?</source>
        <translation>保存せずに閉じますか？</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotEditorWindow.cpp" line="17"/>
        <source>Your latest changes to this shot couldn&apos;t be saved. %1</source>
        <translation>このショットへの最新の変更を保存できませんでした。%1</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotExportPopover</name>
    <message>
        <location filename="../shoteditor/ShotExportPopover.cpp" line="34"/>
        <location filename="../shoteditor/ShotExportPopover.cpp" line="40"/>
        <source>Export shot</source>
        <translation>ショットを書き出す</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotExportPopover.cpp" line="43"/>
        <location filename="../shoteditor/ShotExportPopover.cpp" line="50"/>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotExportPopover.cpp" line="55"/>
        <source>WebP isn&apos;t offered: this computer can read WebP but not write it.</source>
        <translation>WebP は選べません：このコンピューターは WebP を読み込めますが、書き出せません。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotExportPopover.cpp" line="57"/>
        <location filename="../shoteditor/ShotExportPopover.cpp" line="61"/>
        <source>Scale</source>
        <translation>倍率</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotExportPopover.cpp" line="69"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>ショット</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotFilmstrip.cpp" line="178"/>
        <source>Open, %1</source>
        <translation>表示中、%1</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotFilmstrip.cpp" line="179"/>
        <source>from a video</source>
        <translation>動画から</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotFilmstrip.cpp" line="186"/>
        <source>Recent shots</source>
        <translation>最近のショット</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotGrabber</name>
    <message>
        <location filename="../shots/ShotGrabber.cpp" line="102"/>
        <source>the screen can&apos;t be read</source>
        <translation>画面を読み取れません</translation>
    </message>
    <message>
        <location filename="../shots/ShotGrabber.cpp" line="111"/>
        <source>the screen gave no picture in time</source>
        <translation>画面から時間内に画像が届きませんでした</translation>
    </message>
    <message>
        <location filename="../shots/ShotGrabber.cpp" line="186"/>
        <source>the area has no size</source>
        <translation>範囲のサイズがありません</translation>
    </message>
    <message>
        <location filename="../shots/ShotGrabber.cpp" line="188"/>
        <location filename="../shots/ShotGrabber.cpp" line="192"/>
        <source>the area is off screen</source>
        <translation>範囲が画面の外にあります</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotGuideSender</name>
    <message>
        <location filename="../library/ShotGuideSender.cpp" line="29"/>
        <source>The shot couldn&apos;t be drawn.</source>
        <translation>ショットを描画できませんでした。</translation>
    </message>
    <message>
        <location filename="../library/ShotGuideSender.cpp" line="34"/>
        <source>The picture couldn&apos;t be encoded.</source>
        <translation>画像をエンコードできませんでした。</translation>
    </message>
    <message>
        <location filename="../library/ShotGuideSender.cpp" line="54"/>
        <source>Add steps from a shot</source>
        <translation>ショットから手順を追加</translation>
    </message>
    <message>
        <location filename="../library/ShotGuideSender.cpp" line="54"/>
        <source>Add steps from shots</source>
        <translation>ショットから手順を追加</translation>
    </message>
    <message>
        <location filename="../library/ShotGuideSender.cpp" line="59"/>
        <source>The project can&apos;t be changed right now.</source>
        <translation>現在プロジェクトを変更できません。</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotItemTab</name>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="35"/>
        <location filename="../shoteditor/ShotItemTab.cpp" line="79"/>
        <source>Selected</source>
        <translation>選択中</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="39"/>
        <source>Steps</source>
        <translation>手順</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="43"/>
        <source>Step numbers</source>
        <translation>ステップ番号</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="47"/>
        <source>“Use in Guide” sends numbered steps to a recording&apos;s guide. Record a video first.</source>
        <translation>「ガイドで使う」は番号付きの手順を録画のガイドに送ります。先に動画を録画してください。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="80"/>
        <source>Nothing selected. Click a mark on the canvas, or press Tab to step through them.</source>
        <translation>何も選択されていません。キャンバス上のマークをクリックするか、Tab で順に選択してください。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="83"/>
        <source>Selected · %1</source>
        <translation>選択中 · %1</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="90"/>
        <source>What to do in this step</source>
        <translation>この手順ですること</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="90"/>
        <location filename="../shoteditor/ShotItemTab.cpp" line="91"/>
        <location filename="../shoteditor/ShotItemTab.cpp" line="96"/>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="91"/>
        <source>Step instruction</source>
        <translation>手順の説明</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="101"/>
        <source>Filled</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="102"/>
        <source>Outline</source>
        <translation>アウトライン</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="103"/>
        <source>Plain</source>
        <translation>プレーン</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="104"/>
        <location filename="../shoteditor/ShotItemTab.cpp" line="114"/>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="119"/>
        <location filename="../shoteditor/ShotItemTab.cpp" line="122"/>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="129"/>
        <location filename="../shoteditor/ShotItemTab.cpp" line="132"/>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="139"/>
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="139"/>
        <source>Pixelate</source>
        <translation>モザイク</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="140"/>
        <location filename="../shoteditor/ShotItemTab.cpp" line="144"/>
        <source>Effect</source>
        <translation>効果</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="149"/>
        <source>The pixels underneath are replaced in every export, so the original can&apos;t be recovered from the file.</source>
        <translation>下のピクセルはすべての書き出しで置き換えられるため、ファイルから元の画像を復元することはできません。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="156"/>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="166"/>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="170"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="188"/>
        <source>Use in Guide</source>
        <translation>ガイドで使う</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="189"/>
        <source>Adds %1 to the guide of “%2”, with this shot.</source>
        <translation>%1 をこのショットと一緒に「%2」のガイドに追加します。</translation>
    </message>
    <message numerus="yes">
        <location filename="../shoteditor/ShotItemTab.cpp" line="190"/>
        <source>%n steps</source>
        <translation>
            <numerusform>%n 個の手順</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="191"/>
        <source>Add numbered steps (N); they become the guide&apos;s step list, with these titles.</source>
        <translation>番号付きの手順 (N) を追加すると、これらのタイトルでガイドの手順リストになります。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotItemTab.cpp" line="196"/>
        <source>Use in another project&apos;s guide</source>
        <translation>別のプロジェクトのガイドで使う</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotLibrary</name>
    <message>
        <location filename="../shotlibrary/ShotLibrary.cpp" line="21"/>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibrary.cpp" line="22"/>
        <source>Marked up</source>
        <translation>書き込み済み</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibrary.cpp" line="23"/>
        <source>From videos</source>
        <translation>動画から</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibrary.cpp" line="24"/>
        <source>Scrolling</source>
        <translation>スクロール</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibrary.cpp" line="25"/>
        <source>Pinned</source>
        <translation>ピン留め中</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotLibraryActions</name>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="65"/>
        <source>Shot</source>
        <translation>ショット</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="79"/>
        <source>the picture couldn&apos;t be encoded</source>
        <translation>画像をエンコードできませんでした</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="86"/>
        <source>Couldn&apos;t rename “%1”: %2</source>
        <translation>「%1」の名前を変更できませんでした：%2</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="87"/>
        <source>Couldn&apos;t change the tags of “%1”: %2</source>
        <translation>「%1」のタグを変更できませんでした：%2</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="144"/>
        <source>Couldn&apos;t duplicate the shot: %1</source>
        <translation>ショットを複製できませんでした：%1</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="156"/>
        <source>Couldn&apos;t move the shot to the Trash: %1</source>
        <translation>ショットをゴミ箱に移動できませんでした：%1</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="173"/>
        <source>The shot couldn&apos;t be copied.</source>
        <translation>ショットをコピーできませんでした。</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="186"/>
        <source>Couldn&apos;t save the shot: %1</source>
        <translation>ショットを保存できませんでした：%1</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotLibraryActions.cpp" line="213"/>
        <source>Couldn&apos;t export the shot: %1</source>
        <translation>ショットを書き出せませんでした：%1</translation>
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
        <translation>なし</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="47"/>
        <source>Background: None</source>
        <translation>背景：なし</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="53"/>
        <source>Wallpapers</source>
        <translation>壁紙</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="62"/>
        <location filename="../shoteditor/ShotLookTab.cpp" line="64"/>
        <source>Padding</source>
        <translation>余白</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="66"/>
        <location filename="../shoteditor/ShotLookTab.cpp" line="68"/>
        <source>Corners</source>
        <translation>角</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="70"/>
        <location filename="../shoteditor/ShotLookTab.cpp" line="73"/>
        <source>Shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="77"/>
        <location filename="../shoteditor/ShotLookTab.cpp" line="81"/>
        <location filename="../shoteditor/ShotLookTab.cpp" line="84"/>
        <source>Size</source>
        <translation>サイズ</translation>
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
        <translation>フレーム</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="88"/>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="90"/>
        <source>Browser</source>
        <translation>ブラウザー</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="109"/>
        <source>Record a video and “Same look as” copies its wallpaper, padding and frame here.</source>
        <translation>動画を録画すると、「同じルック」でその壁紙、余白、フレームをここにコピーできます。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="131"/>
        <source>Room round the shot, in points</source>
        <translation>ショットの周りの余白（ポイント）</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="131"/>
        <source>Pick a background to add padding</source>
        <translation>余白を付けるには背景を選んでください</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="146"/>
        <source>Same look as “%1”</source>
        <translation>「%1」と同じルック</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="147"/>
        <source>Uses the video&apos;s wallpaper, padding and frame so the shot matches.</source>
        <translation>動画の壁紙、余白、フレームを使って、ショットを動画に合わせます。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotLookTab.cpp" line="151"/>
        <source>Same look as another project</source>
        <translation>別のプロジェクトと同じルック</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotMarkElement</name>
    <message>
        <location filename="../shoteditor/ShotMarkElement.cpp" line="15"/>
        <source>Select to move it with the arrow keys, or delete it</source>
        <translation>選択すると矢印キーで移動したり削除したりできます</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotMarkElement.cpp" line="25"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotMarkElement.cpp" line="26"/>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotMarkElement.cpp" line="27"/>
        <source>Edit in the Item panel</source>
        <translation>項目パネルで編集</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotMenu</name>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="33"/>
        <source>Open “%1” at %2</source>
        <translation>「%1」を %2 の位置で開く</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="34"/>
        <source>Open recording at %1</source>
        <translation>%1 の位置で録画を開く</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="39"/>
        <source>Open the recording at %1</source>
        <translation>%1 の位置で録画を開きます</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="55"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="56"/>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="57"/>
        <source>Rename…</source>
        <translation>名前を変更…</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="58"/>
        <source>Tags</source>
        <translation>タグ</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="66"/>
        <source>New tag…</source>
        <translation>新しいタグ…</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="77"/>
        <source>Unpin</source>
        <translation>ピンを外す</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="77"/>
        <source>Pin</source>
        <translation>ピン</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="85"/>
        <source>Open page in browser</source>
        <translation>ページをブラウザーで開く</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="89"/>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="91"/>
        <source>Export…</source>
        <translation>書き出す…</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="100"/>
        <source>Make a video…</source>
        <translation>動画を作成…</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="106"/>
        <source>Export as archive…</source>
        <translation>アーカイブとして書き出す…</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="113"/>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotMenu.cpp" line="115"/>
        <source>Move to Trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotModeLabels</name>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="27"/>
        <source>Area shot</source>
        <translation>範囲のショット</translation>
    </message>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="28"/>
        <source>Window shot</source>
        <translation>ウィンドウのショット</translation>
    </message>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="29"/>
        <source>Display shot</source>
        <translation>ディスプレイのショット</translation>
    </message>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="30"/>
        <source>Scrolling shot</source>
        <translation>スクロールショット</translation>
    </message>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="31"/>
        <source>From video shot</source>
        <translation>動画からのショット</translation>
    </message>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="32"/>
        <source>Web page shot</source>
        <translation>Web ページのショット</translation>
    </message>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="39"/>
        <source>Scrolling shot: select an area, then scroll (or Auto-scroll)</source>
        <translation>スクロールショット：範囲を選択してからスクロールします（または自動スクロール）</translation>
    </message>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="40"/>
        <source>Save a frame of a recent recording as a shot</source>
        <translation>最近の録画のフレームをショットとして保存</translation>
    </message>
    <message>
        <location filename="../shots/ShotModeLabels.cpp" line="41"/>
        <source>Capture a web page from its address (no screen access needed)</source>
        <translation>アドレスから Web ページをキャプチャ（画面へのアクセスは不要）</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotNiloInput</name>
    <message>
        <location filename="../shoteditor/ShotNiloInput.cpp" line="53"/>
        <source>Ask Nilo to edit this shot…</source>
        <translation>このショットの編集を Nilo に頼む…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloInput.cpp" line="54"/>
        <source>Ask Nilo to edit this shot</source>
        <translation>このショットの編集を Nilo に頼む</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloInput.cpp" line="59"/>
        <source>Send to Nilo</source>
        <translation>Nilo に送信</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloInput.cpp" line="60"/>
        <source>Send</source>
        <translation>送信</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotNiloTab</name>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="43"/>
        <source>Blur anything private</source>
        <translation>個人情報をすべてぼかす</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="44"/>
        <source>Make it a 16:9 social image</source>
        <translation>16:9 の SNS 用画像にする</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="45"/>
        <source>Match my video&apos;s look</source>
        <translation>動画のルックに合わせる</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="46"/>
        <source>Copy all the text</source>
        <translation>テキストをすべてコピー</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="47"/>
        <source>Make 3 square images from this page</source>
        <translation>このページから正方形の画像を 3 枚作る</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="94"/>
        <source>Blur all</source>
        <translation>すべてぼかす</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="96"/>
        <source>Blur everything private</source>
        <translation>個人情報をすべてぼかす</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="131"/>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="154"/>
        <source>Checking this shot for anything private…</source>
        <translation>このショットに個人情報がないか確認しています…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="156"/>
        <source> Want me to blur it?</source>
        <translation> ぼかしましょうか？</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="156"/>
        <source> Want me to blur them?</source>
        <translation> ぼかしましょうか？</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="158"/>
        <source>Everything private in this shot is blurred.</source>
        <translation>このショットの個人情報はすべてぼかしてあります。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="160"/>
        <source>Nothing private spotted in this shot. Use the tools on the left, or drag over anything you&apos;d rather hide with Blur (B).</source>
        <translation>このショットに個人情報は見つかりませんでした。左のツールを使うか、隠したい部分をぼかし (B) でドラッグしてください。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="183"/>
        <source>Ask Nilo: “%1”</source>
        <translation>Nilo に頼む：「%1」</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="184"/>
        <source>Asks Nilo to plan this for the shot</source>
        <translation>このショット用の計画を Nilo に頼みます</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="205"/>
        <source>Nilo&apos;s plan</source>
        <translation>Nilo のプラン</translation>
    </message>
    <message numerus="yes">
        <location filename="../shoteditor/ShotNiloTab.cpp" line="218"/>
        <source>Plan · %n steps</source>
        <translation>
            <numerusform>プラン · %n 個の手順</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="226"/>
        <source>Planned by Nilo&apos;s built-in rules, on this computer.</source>
        <translation>このコンピューター上で Nilo の組み込みルールが計画しました。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="253"/>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="256"/>
        <source>Apply the plan</source>
        <translation>プランを適用</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotNiloTab.cpp" line="260"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotOutput</name>
    <message>
        <location filename="../shoteditor/ShotOutput.cpp" line="32"/>
        <source>The shot couldn&apos;t be drawn.</source>
        <translation>ショットを描画できませんでした。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotOutput.cpp" line="34"/>
        <source>The picture couldn&apos;t be encoded.</source>
        <translation>画像をエンコードできませんでした。</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotPrivacyKinds</name>
    <message>
        <location filename="../shoteditor/ShotPrivacyKinds.cpp" line="23"/>
        <source>What to look for</source>
        <translation>探すもの</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotPrivacyKinds.cpp" line="40"/>
        <source>Off by default: prices and totals are rarely private. Turn on to blur amounts too.</source>
        <translation>デフォルトはオフ：価格や合計金額が個人情報であることはまれです。金額もぼかすにはオンにしてください。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotPrivacyKinds.cpp" line="41"/>
        <source>Off by default: it guesses from the text, so it can mark ordinary words too.</source>
        <translation>デフォルトはオフ：テキストから推測するため、普通の単語にも印が付くことがあります。</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotSelectionView</name>
    <message>
        <location filename="../shots/ShotSelectionView.cpp" line="30"/>
        <source>Select an area to take a shot of</source>
        <translation>ショットを撮る範囲を選択</translation>
    </message>
    <message>
        <location filename="../shots/ShotSelectionView.cpp" line="44"/>
        <source>Drag a corner to resize · Arrows move it, Alt+arrows resize · Return takes the shot · Esc cancels</source>
        <translation>角をドラッグでサイズ変更 · 矢印キーで移動、Alt+矢印キーでサイズ変更 · Return で撮影 · Esc でキャンセル</translation>
    </message>
    <message>
        <location filename="../shots/ShotSelectionView.cpp" line="45"/>
        <source>Drag to select an area, or click to take what&apos;s highlighted · Esc cancels</source>
        <translation>ドラッグで範囲を選択、またはクリックで強調表示中のものを撮影 · Esc でキャンセル</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotSuggestions</name>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="116"/>
        <source>Make a carousel</source>
        <translation>カルーセルを作成</translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="117"/>
        <source>Turn the %n selected shots into matching 1:1 slides.</source>
        <translation>
            <numerusform>選択した %n 枚のショットを、統一感のある 1:1 のスライドにします。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="118"/>
        <source>Turn the %n latest shots into matching 1:1 slides.</source>
        <translation>
            <numerusform>最新の %n 枚のショットを、統一感のある 1:1 のスライドにします。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="136"/>
        <source>Build a guide</source>
        <translation>ガイドを作成</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="137"/>
        <source>The marked-up shot has numbered steps; make it a guide.</source>
        <translation>書き込みのあるショットに番号付きの手順があります。ガイドにしましょう。</translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="138"/>
        <source>The %n marked-up shots have numbered steps; make them a guide.</source>
        <translation>
            <numerusform>書き込みのある %n 枚のショットに番号付きの手順があります。ガイドにしましょう。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="160"/>
        <source>%n shots look private</source>
        <translation>
            <numerusform>%n 枚のショットに個人情報があるようです</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="161"/>
        <source>It shows %1. Blur it before sharing.</source>
        <translation>%1が写っています。共有する前にぼかしてください。</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="162"/>
        <source>They show %1. Blur them before sharing.</source>
        <translation>%1が写っています。共有する前にぼかしてください。</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="231"/>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="239"/>
        <source>Couldn&apos;t build the guide: </source>
        <translation>ガイドを作成できませんでした：</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="231"/>
        <source>None of the shots could be read.</source>
        <translation>どのショットも読み込めませんでした。</translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="241"/>
        <source>Added %1 from %2 to the guide of “%3”.</source>
        <translation>%2 の %1 を「%3」のガイドに追加しました。</translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="242"/>
        <source>%n steps</source>
        <translation>
            <numerusform>%n 個の手順</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="243"/>
        <source>%n shots</source>
        <translation>
            <numerusform>%n 枚のショット</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="276"/>
        <source>%n couldn&apos;t be changed.</source>
        <translation>
            <numerusform>%n 枚は変更できませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="301"/>
        <source>Made a matching 1:1 carousel of %n shots.</source>
        <translation>
            <numerusform>%n 枚のショットで統一感のある 1:1 のカルーセルを作りました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="319"/>
        <source>Blurred what&apos;s private in %n shots.</source>
        <translation>
            <numerusform>%n 枚のショットの個人情報をぼかしました。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="346"/>
        <source>Undone.</source>
        <translation>取り消し済み。</translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="348"/>
        <source>Undone, except %n shots changed since.</source>
        <translation>
            <numerusform>取り消しました。ただし、その後変更された %n 枚のショットは除きます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="350"/>
        <source>Undone for %n shots.</source>
        <translation>
            <numerusform>%n 枚のショットで取り消しました。</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="350"/>
        <source>Nothing was undone.</source>
        <translation>何も取り消されませんでした。</translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="351"/>
        <source>%n shots changed since.</source>
        <translation>
            <numerusform>%n 枚のショットがその後変更されています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../shotlibrary/ShotSuggestions.cpp" line="352"/>
        <source>%n couldn&apos;t be restored.</source>
        <translation>
            <numerusform>%n 枚は復元できませんでした。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::ShotSuggestionsView</name>
    <message>
        <location filename="../hub/window/ShotSuggestionsView.cpp" line="26"/>
        <source>NILO SUGGESTS</source>
        <translation>NILO からの提案</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotSuggestionsView.cpp" line="43"/>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotSuggestionsView.cpp" line="50"/>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotSuggestionsView.cpp" line="86"/>
        <source>Make slides</source>
        <translation>スライドを作成</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotSuggestionsView.cpp" line="86"/>
        <source>Blur them</source>
        <translation>ぼかす</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotSuggestionsView.cpp" line="94"/>
        <source>Add to a guide…</source>
        <translation>ガイドに追加…</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotSuggestionsView.cpp" line="97"/>
        <source>Choose the project whose guide gets the steps</source>
        <translation>手順を追加するガイドのプロジェクトを選択</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotSwatches</name>
    <message>
        <location filename="../shoteditor/ShotSwatches.cpp" line="78"/>
        <source>Coral</source>
        <translation>コーラル</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotSwatches.cpp" line="79"/>
        <source>Gold</source>
        <translation>ゴールド</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotSwatches.cpp" line="80"/>
        <source>Violet</source>
        <translation>バイオレット</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotSwatches.cpp" line="81"/>
        <source>White</source>
        <translation>ホワイト</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotSwatches.cpp" line="95"/>
        <source>Colour: %1</source>
        <translation>色：%1</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotSwatches.cpp" line="102"/>
        <location filename="../shoteditor/ShotSwatches.cpp" line="103"/>
        <location filename="../shoteditor/ShotSwatches.cpp" line="106"/>
        <source>Custom colour</source>
        <translation>カスタムカラー</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotTagSheet</name>
    <message>
        <location filename="../hub/window/ShotTagSheet.cpp" line="27"/>
        <location filename="../hub/window/ShotTagSheet.cpp" line="32"/>
        <source>New tag</source>
        <translation>新しいタグ</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotTagSheet.cpp" line="37"/>
        <source>e.g. Onboarding, Release 2.1</source>
        <translation>例：オンボーディング、リリース 2.1</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotTagSheet.cpp" line="38"/>
        <source>Tag</source>
        <translation>タグ</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotTagSheet.cpp" line="41"/>
        <source>Separate several tags with commas.</source>
        <translation>複数のタグはカンマで区切ります。</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotTagSheet.cpp" line="44"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotTagSheet.cpp" line="48"/>
        <source>Add tag</source>
        <translation>タグを追加</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotTile</name>
    <message>
        <location filename="../shoteditor/ShotFilmstrip.cpp" line="41"/>
        <source>Open in this window</source>
        <translation>このウィンドウで開く</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotFilmstrip.cpp" line="41"/>
        <source>Opens this shot in the editor</source>
        <translation>このショットをエディターで開きます</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotTiltSection</name>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="29"/>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="33"/>
        <source>Tilt</source>
        <translation>傾き</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="31"/>
        <source>Tilt presets</source>
        <translation>傾きのプリセット</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="41"/>
        <source>Depth</source>
        <translation>奥行き</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="44"/>
        <source>Tilt depth</source>
        <translation>傾きの奥行き</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="51"/>
        <source>Turn</source>
        <translation>回転</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="55"/>
        <source>Tilt turn</source>
        <translation>傾きの回転</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="65"/>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="69"/>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="72"/>
        <source>Floor reflection</source>
        <translation>床の反射</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="66"/>
        <source>A soft reflection under the tilted shot.</source>
        <translation>傾けたショットの下に柔らかな反射を付けます。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="81"/>
        <source>Tilt is part of the look, so PNG, Copy and Share all include it. Marks are edited flat on the other tabs.</source>
        <translation>傾きはルックの一部なので、PNG、コピー、共有のすべてに含まれます。マークは他のタブで平面のまま編集します。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="101"/>
        <source>Match video angle</source>
        <translation>動画のアングルに合わせる</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="102"/>
        <source>Uses the %1 angle from the video this shot came from.</source>
        <translation>このショットの元の動画の %1 のアングルを使います。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTiltSection.cpp" line="103"/>
        <source>The video this shot came from has no angled zooms yet.</source>
        <translation>このショットの元の動画には、アングル付きのズームがまだありません。</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotToolRail</name>
    <message>
        <location filename="../shoteditor/ShotToolRail.cpp" line="67"/>
        <source>Tools</source>
        <translation>ツール</translation>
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
        <translation>選択</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="30"/>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="31"/>
        <source>Box</source>
        <translation>枠</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="32"/>
        <source>Numbered step</source>
        <translation>番号付きステップ</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="33"/>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="34"/>
        <source>Highlight</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="35"/>
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="36"/>
        <source>Spotlight</source>
        <translation>スポットライト</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="37"/>
        <source>Crop</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="38"/>
        <source>Copy text</source>
        <translation>テキストをコピー</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="61"/>
        <source>Click to select · drag to move · handles resize · arrow keys nudge (Shift for 10)</source>
        <translation>クリックで選択 · ドラッグで移動 · ハンドルでサイズ変更 · 矢印キーで微調整（Shift で 10）</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="62"/>
        <source>Drag from the tail to the head</source>
        <translation>始点から先端に向かってドラッグ</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="63"/>
        <source>Drag to draw a box</source>
        <translation>ドラッグして枠を描く</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="64"/>
        <source>Click to drop the next numbered step</source>
        <translation>クリックして次の番号付きステップを置く</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="65"/>
        <source>Click to type a label</source>
        <translation>クリックしてラベルを入力</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="66"/>
        <source>Drag over text to highlight it</source>
        <translation>テキストの上をドラッグしてハイライト</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="67"/>
        <source>Drag over anything private · its pixels are replaced in every export</source>
        <translation>個人情報の上をドラッグ · そのピクセルはすべての書き出しで置き換えられます</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="68"/>
        <source>Drag round what matters; the rest dims</source>
        <translation>重要な部分を囲むようにドラッグ。それ以外は暗くなります</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="69"/>
        <source>Drag the handles · Return applies · Esc cancels</source>
        <translation>ハンドルをドラッグ · Return で適用 · Esc でキャンセル</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotTool.cpp" line="70"/>
        <source>Drag over text to copy it, or click to copy all of it</source>
        <translation>テキストの上をドラッグしてコピー、またはクリックしてすべてコピー</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotVideoModel</name>
    <message>
        <location filename="../shotlibrary/ShotVideoModel.cpp" line="205"/>
        <source>Couldn&apos;t make the video: </source>
        <translation>動画を作成できませんでした：</translation>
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
        <translation>動画を作成</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="107"/>
        <source>A short video of the shot with its look, the camera gliding into its steps. Edit it in Studio or export it.</source>
        <translation>ショットをルック付きで見せる短い動画。カメラが手順へ滑らかに移動します。スタジオで編集するか、書き出してください。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="111"/>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="127"/>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="129"/>
        <source>Motion</source>
        <translation>動き</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="128"/>
        <source>Follow the steps</source>
        <translation>手順をたどる</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="128"/>
        <source>Pan across</source>
        <translation>横にパン</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="138"/>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="142"/>
        <source>Shape</source>
        <translation>形</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="148"/>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="150"/>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="162"/>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="164"/>
        <source>Making the video…</source>
        <translation>動画を作成しています…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="184"/>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="191"/>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="259"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="196"/>
        <source>Save as project</source>
        <translation>プロジェクトとして保存</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="198"/>
        <source>Make a new project from the shot and open it in Studio</source>
        <translation>ショットから新しいプロジェクトを作ってスタジオで開く</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="201"/>
        <source>Export…</source>
        <translation>書き出す…</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="203"/>
        <source>Export the video as an MP4 or GIF file</source>
        <translation>動画を MP4 または GIF ファイルとして書き出す</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="217"/>
        <source>This shot has no steps or marks, so the camera pans across it.</source>
        <translation>このショットには手順もマークもないため、カメラは全体をパンします。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="219"/>
        <source>The camera visits the first %1 of %2 marks. Make the video longer to see them all.</source>
        <translation>カメラは %2 個のマークのうち最初の %1 個を巡ります。すべて見せるには動画を長くしてください。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="220"/>
        <source>The camera visits %1 marks, steps first.</source>
        <translation>カメラは %1 個のマークを、手順から順に巡ります。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="236"/>
        <source>Export video</source>
        <translation>動画を書き出す</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="237"/>
        <source>GIF image (*.gif)</source>
        <translation>GIF 画像 (*.gif)</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="237"/>
        <source>MPEG-4 video (*.mp4)</source>
        <translation>MPEG-4 動画 (*.mp4)</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotVideoSheet.cpp" line="258"/>
        <source>Exported %1.</source>
        <translation>%1 を書き出しました。</translation>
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
        <translation>透かし</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="81"/>
        <source>Your brand kit&apos;s logo or a line of text on top of the shot.</source>
        <translation>ショットの上に入れるブランドキットのロゴ、または 1 行のテキスト。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="94"/>
        <source>Logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="94"/>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="100"/>
        <source>Watermark kind</source>
        <translation>透かしの種類</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="105"/>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="109"/>
        <source>Watermark text</source>
        <translation>透かしのテキスト</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="113"/>
        <source>This brand kit has no logo, so its name is shown. Add a logo in Settings › Brand.</source>
        <translation>このブランドキットにはロゴがないため、名前が表示されます。ロゴは 設定 › ブランドで追加してください。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="117"/>
        <source>Brand kit</source>
        <translation>ブランドキット</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="120"/>
        <source>Watermark brand</source>
        <translation>透かしのブランド</translation>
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
        <translation>透かしの位置</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="156"/>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="160"/>
        <source>Watermark opacity</source>
        <translation>透かしの不透明度</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="162"/>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="166"/>
        <source>Watermark size</source>
        <translation>透かしのサイズ</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="170"/>
        <source>The watermark is part of the look, so PNG, Copy and Share all include it.</source>
        <translation>透かしはルックの一部なので、PNG、コピー、共有のすべてに含まれます。</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="201"/>
        <source>Add watermark</source>
        <translation>透かしを追加</translation>
    </message>
    <message>
        <location filename="../shoteditor/ShotWatermarkSection.cpp" line="201"/>
        <source>Remove watermark</source>
        <translation>透かしを削除</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotsPage</name>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="60"/>
        <location filename="../hub/window/ShotsPage.cpp" line="168"/>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="65"/>
        <source>Show folder</source>
        <translation>フォルダを表示</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="75"/>
        <location filename="../hub/window/ShotsPage.cpp" line="95"/>
        <source>Shots</source>
        <translation>ショット</translation>
    </message>
    <message numerus="yes">
        <location filename="../hub/window/ShotsPage.cpp" line="165"/>
        <source>%n shots</source>
        <translation>
            <numerusform>%n 枚のショット</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../hub/window/ShotsPage.cpp" line="166"/>
        <source>%n selected</source>
        <translation>
            <numerusform>%n 枚を選択中</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="168"/>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="169"/>
        <source>Stop selecting</source>
        <translation>選択を終了</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="169"/>
        <source>Select shots for Nilo (a carousel, a guide)</source>
        <translation>Nilo に渡すショットを選ぶ（カルーセル、ガイド）</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="178"/>
        <source>No shots match “%1”</source>
        <translation>「%1」に一致するショットはありません</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="178"/>
        <source>No shots yet</source>
        <translation>ショットはまだありません</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="179"/>
        <source>Press %1 anywhere to shoot an area, or use Take shot above. Shots are copied to the clipboard and kept here.</source>
        <translation>どこでも %1 を押して範囲を撮影するか、上の「撮影」を使いましょう。ショットはクリップボードにコピーされ、ここに保存されます。</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="182"/>
        <source>No marked-up shots</source>
        <translation>書き込みのあるショットはありません</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="183"/>
        <source>Shots you crop, annotate or give a look in the Shot editor show up here.</source>
        <translation>ショットエディターで切り抜き、注釈、ルックを加えたショットがここに表示されます。</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="186"/>
        <source>No frames from videos yet</source>
        <translation>動画から取り出したフレームはまだありません</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="187"/>
        <source>In Vistrel Studio, press S (or Save frame) to keep the frame at the playhead as a shot. It links back to that moment.</source>
        <translation>Vistrel スタジオで S（または「フレームを保存」）を押すと、再生位置のフレームをショットとして保存できます。ショットはその場面にリンクします。</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="190"/>
        <source>No scrolling shots yet</source>
        <translation>スクロールショットはまだありません</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="191"/>
        <source>Press %1 (or pick Scrolling) to capture a whole page by scrolling it.</source>
        <translation>%1 を押す（またはスクロールを選ぶ）と、ページ全体をスクロールしながらキャプチャできます。</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="194"/>
        <source>Nothing pinned</source>
        <translation>ピン留めしたものはありません</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="195"/>
        <source>Pin a shot (from the capsule, the editor or a card&apos;s menu) to float it over every window.</source>
        <translation>ショットをピン留めすると（カプセル、エディター、カードのメニューから）、すべてのウィンドウの上に浮かびます。</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="193"/>
        <source>Use Take shot above. Shots are copied to the clipboard and kept here.</source>
        <translation>上の「撮影」を使いましょう。ショットはクリップボードにコピーされ、ここに保存されます。</translation>
    </message>
    <message>
        <location filename="../hub/window/ShotsPage.cpp" line="207"/>
        <source>Pick Scrolling to capture a whole page by scrolling it.</source>
        <translation>スクロールを選ぶと、ページ全体をスクロールしながらキャプチャできます。</translation>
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
        <translation>保存先</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="57"/>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="58"/>
        <source>Show the Shots folder in the file manager</source>
        <translation>ショットのフォルダをファイルマネージャーで表示</translation>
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
        <translation>「名前を付けて保存」とドラッグでの書き出しの形式</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="77"/>
        <source>Shots live in a Shots folder inside your projects folder (change it under General). Every shot keeps its original as a full-resolution PNG.</source>
        <translation>ショットはプロジェクトフォルダ内のショットフォルダに保存されます（場所は「一般」で変更できます）。どのショットも元の画像をフル解像度の PNG で保ちます。</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="82"/>
        <source>After a shot</source>
        <translation>ショットのあと</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="83"/>
        <source>Copy the image to the clipboard</source>
        <translation>画像をクリップボードにコピー</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="84"/>
        <source>Show the shot capsule</source>
        <translation>ショットカプセルを表示</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="85"/>
        <source>Play the shutter sound</source>
        <translation>シャッター音を鳴らす</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="88"/>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="100"/>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="101"/>
        <source>Show the pointer</source>
        <translation>ポインターを表示</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="102"/>
        <source>Freeze the screen while selecting an area</source>
        <translation>範囲の選択中は画面を静止</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="104"/>
        <source>Show desktop icons</source>
        <translation>デスクトップアイコンを表示</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="105"/>
        <source>Freeze keeps open menus and hover states in the shot. Vistrel&apos;s own windows never appear in shots.</source>
        <translation>静止すると、開いたメニューやホバー状態もショットに残ります。Vistrel 自身のウィンドウがショットに写ることはありません。</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="113"/>
        <source>Shot shortcuts</source>
        <translation>ショットのショートカット</translation>
    </message>
    <message>
        <location filename="../settings/ShotsSettings.cpp" line="108"/>
        <source>Freeze keeps open menus and hover states in the shot. On this desktop Vistrel&apos;s own open windows can appear in shots of the display or an area.</source>
        <translation>静止すると、開いたメニューやホバー状態もショットに残ります。このデスクトップでは、開いている Vistrel 自身のウィンドウが画面全体や範囲のショットに写ることがあります。</translation>
    </message>
</context>
<context>
    <name>vistrel::SmartSearchResults</name>
    <message>
        <location filename="../hub/window/SmartSearchResults.cpp" line="19"/>
        <location filename="../hub/window/SmartSearchResults.cpp" line="26"/>
        <source>Best matches</source>
        <translation>最も一致</translation>
    </message>
    <message>
        <location filename="../hub/window/SmartSearchResults.cpp" line="23"/>
        <source>Still organising your library, so more may turn up.</source>
        <translation>ライブラリを整理中のため、さらに見つかる場合があります。</translation>
    </message>
    <message>
        <location filename="../hub/window/SmartSearchResults.cpp" line="34"/>
        <source>See all results</source>
        <translation>すべての結果を見る</translation>
    </message>
    <message>
        <location filename="../hub/window/SmartSearchResults.cpp" line="56"/>
        <source>Nothing found in shots or recordings</source>
        <translation>ショットや録画には見つかりませんでした</translation>
    </message>
    <message numerus="yes">
        <location filename="../hub/window/SmartSearchResults.cpp" line="57"/>
        <source>%n found</source>
        <translation>
            <numerusform>%n 件ヒット</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../hub/window/SmartSearchResults.cpp" line="115"/>
        <source>Opens the recording</source>
        <translation>録画を開きます</translation>
    </message>
    <message>
        <location filename="../hub/window/SmartSearchResults.cpp" line="115"/>
        <source>Opens the shot</source>
        <translation>ショットを開きます</translation>
    </message>
</context>
<context>
    <name>vistrel::SoundEffectsCard</name>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="20"/>
        <source>Soft</source>
        <translation>ソフト</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="22"/>
        <source>Crisp</source>
        <translation>クリスプ</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="26"/>
        <source>Mechanical</source>
        <translation>メカニカル</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="41"/>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="69"/>
        <source>Click sounds</source>
        <translation>クリック音</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="41"/>
        <source>A click sound at every click in the video</source>
        <translation>動画内のクリックごとにクリック音</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="45"/>
        <source>Click sound</source>
        <translation>クリック音</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="49"/>
        <source>Typing sounds</source>
        <translation>タイピング音</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="49"/>
        <source>A soft key sound whenever you typed during the recording</source>
        <translation>録画中に入力したときに柔らかなキー音</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="56"/>
        <source>Effects volume</source>
        <translation>効果音の音量</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="62"/>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="66"/>
        <source>Sound effects</source>
        <translation>効果音</translation>
    </message>
    <message>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="72"/>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="75"/>
        <location filename="../studio/tools/SoundEffectsCard.cpp" line="78"/>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
</context>
<context>
    <name>vistrel::SourceDial</name>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="130"/>
        <source>Record a display</source>
        <translation>ディスプレイを録画</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="130"/>
        <source>Record a window (target lock)</source>
        <translation>ウィンドウを録画（対象を固定）</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="130"/>
        <source>Record an area</source>
        <translation>範囲を録画</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="131"/>
        <source>Record an iPhone or iPad</source>
        <translation>iPhone または iPad を録画</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="178"/>
        <source>Starting in %1. Cancel</source>
        <translation>%1 秒後に開始。キャンセル</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="179"/>
        <source>Lock a window to record</source>
        <translation>録画するウィンドウを固定</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="179"/>
        <source>Start recording</source>
        <translation>録画を開始</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="181"/>
        <source>Stop recording</source>
        <translation>録画を停止</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="183"/>
        <source>Recorder busy</source>
        <translation>レコーダーは使用中</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="210"/>
        <source>SHOT</source>
        <translation>ショット</translation>
    </message>
    <message>
        <location filename="../recording/hud/SourceDial.cpp" line="211"/>
        <source>Take a shot</source>
        <translation>ショットを撮る</translation>
    </message>
</context>
<context>
    <name>vistrel::StageEditSurface</name>
    <message>
        <location filename="../studio/stage/StageEditSurface.cpp" line="239"/>
        <source>Nilo preview · not applied yet</source>
        <translation>Nilo のプレビュー · まだ適用されていません</translation>
    </message>
</context>
<context>
    <name>vistrel::StageHint</name>
    <message>
        <location filename="../studio/stage/StageHint.cpp" line="33"/>
        <source>Drag the corners to crop, or the box to move it</source>
        <translation>角をドラッグして切り抜き、枠をドラッグして移動</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageHint.cpp" line="35"/>
        <source>Drag to move · arrow keys nudge (Shift ×10) · hold Ctrl to turn off snapping</source>
        <translation>ドラッグで移動 · 矢印キーで微調整（Shift で ×10） · Ctrl を押しながらで吸着オフ</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageHint.cpp" line="36"/>
        <source>Click anything in the video to edit it</source>
        <translation>動画内の何かをクリックして編集</translation>
    </message>
</context>
<context>
    <name>vistrel::StageItemAccessible</name>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="133"/>
        <source>Video preview</source>
        <translation>動画のプレビュー</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="134"/>
        <source>Crop box</source>
        <translation>切り抜き枠</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="135"/>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="139"/>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="147"/>
        <source>Click the background, screen, cursor, camera or captions to edit them</source>
        <translation>背景、画面、カーソル、カメラ、字幕をクリックして編集します</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="149"/>
        <source>Opens the Camera tool. Use the actions to move it to a corner.</source>
        <translation>カメラツールを開きます。操作を使って隅に移動できます。</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="150"/>
        <source>Arrow keys nudge it</source>
        <translation>矢印キーで微調整できます</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="150"/>
        <source>Selects it</source>
        <translation>選択します</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="179"/>
        <location filename="../studio/stage/StageAccessibility.cpp" line="210"/>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="179"/>
        <location filename="../studio/stage/StageAccessibility.cpp" line="211"/>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="180"/>
        <location filename="../studio/stage/StageAccessibility.cpp" line="220"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="202"/>
        <source>Change look</source>
        <translation>ルックを変更</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="258"/>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="260"/>
        <source>Box</source>
        <translation>枠</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="262"/>
        <source>Spotlight</source>
        <translation>スポットライト</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="264"/>
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="267"/>
        <source>Prop</source>
        <translation>小道具</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="273"/>
        <source>Text label “</source>
        <translation>テキストラベル「</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="273"/>
        <source>”</source>
        <translation>」</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="281"/>
        <source>x %1, y %2</source>
        <translation>x %1、y %2</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="288"/>
        <source>Delete blur</source>
        <translation>ぼかしを削除</translation>
    </message>
    <message>
        <location filename="../studio/stage/StageAccessibility.cpp" line="292"/>
        <source>Delete overlay</source>
        <translation>オーバーレイを削除</translation>
    </message>
</context>
<context>
    <name>vistrel::StatusOverlay</name>
    <message>
        <location filename="../studio/window/StatusOverlay.cpp" line="57"/>
        <source>Job</source>
        <translation>ジョブ</translation>
    </message>
    <message>
        <location filename="../studio/window/StatusOverlay.cpp" line="63"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>このシーンには言葉がありません。</translation>
    </message>
    <message>
        <location filename="../studio/story/StorySceneView.cpp" line="228"/>
        <source>Add to the selection</source>
        <translation>選択に追加</translation>
    </message>
    <message>
        <location filename="../studio/story/StorySceneView.cpp" line="237"/>
        <source>Go to </source>
        <translation>移動：</translation>
    </message>
    <message>
        <location filename="../studio/story/StorySceneView.cpp" line="247"/>
        <source>Pause, shortened</source>
        <translation>間、短縮済み</translation>
    </message>
    <message>
        <location filename="../studio/story/StorySceneView.cpp" line="248"/>
        <source>Pause, </source>
        <translation>間、 </translation>
    </message>
    <message>
        <location filename="../studio/story/StorySceneView.cpp" line="248"/>
        <source> seconds</source>
        <translation> 秒</translation>
    </message>
    <message>
        <location filename="../studio/story/StorySceneView.cpp" line="254"/>
        <source>, cut</source>
        <translation>、カット</translation>
    </message>
    <message>
        <location filename="../studio/story/StorySceneView.cpp" line="255"/>
        <source>, filler</source>
        <translation>、フィラー</translation>
    </message>
</context>
<context>
    <name>vistrel::StoryTab</name>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="37"/>
        <source>Story</source>
        <translation>ストーリー</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="41"/>
        <source>delete words to cut</source>
        <translation>単語を消すとカット</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="42"/>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="44"/>
        <source>More transcript actions</source>
        <translation>文字起こしのその他の操作</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="55"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="57"/>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="77"/>
        <source>Cut all pauses</source>
        <translation>すべての間をカット</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="80"/>
        <source>Remove fillers</source>
        <translation>フィラーを削除</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="87"/>
        <source>Click a word to jump there. Shift+click to select a run, then Delete to cut it from the video.</source>
        <translation>単語をクリックするとそこへジャンプします。Shift+クリックで範囲を選択し、Delete で動画からカットします。</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="96"/>
        <source>Transcribe your narration on this computer, then edit the video like a document.</source>
        <translation>このコンピューター上でナレーションを文字起こしし、文書のように動画を編集します。</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="100"/>
        <source>Transcribe</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="149"/>
        <location filename="../studio/story/StoryTab.cpp" line="154"/>
        <location filename="../studio/story/StoryTab.cpp" line="232"/>
        <source>Edit transcript</source>
        <translation>文字起こしを編集</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="224"/>
        <source>Shorten pauses longer than…</source>
        <translation>次より長い間を短縮…</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="226"/>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="229"/>
        <source>Restore all words</source>
        <translation>すべての単語を復元</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="234"/>
        <source>Copy text</source>
        <translation>テキストをコピー</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryTab.cpp" line="238"/>
        <source>Transcribe again</source>
        <translation>もう一度文字起こし</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/story/StoryTab.cpp" line="248"/>
        <source>%n words selected</source>
        <translation>
            <numerusform>%n 語を選択中</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::StoryText</name>
    <message>
        <location filename="../studio/story/StoryText.cpp" line="25"/>
        <source>Your words</source>
        <translation>あなたの言葉</translation>
    </message>
    <message>
        <location filename="../studio/story/StoryText.cpp" line="37"/>
        <source>Intro</source>
        <translation>イントロ</translation>
    </message>
</context>
<context>
    <name>vistrel::StudioFrameButton</name>
    <message>
        <location filename="../studio/sheets/StudioFrameButton.cpp" line="9"/>
        <location filename="../studio/sheets/StudioFrameButton.cpp" line="13"/>
        <source>Save frame</source>
        <translation>フレームを保存</translation>
    </message>
    <message>
        <location filename="../studio/sheets/StudioFrameButton.cpp" line="14"/>
        <source>Save the frame at the playhead as a shot (S)</source>
        <translation>再生位置のフレームをショットとして保存 (S)</translation>
    </message>
</context>
<context>
    <name>vistrel::StudioPanelArea</name>
    <message>
        <location filename="../studio/window/StudioPanelArea.cpp" line="32"/>
        <source>Side panel</source>
        <translation>サイドパネル</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioPanelArea.cpp" line="34"/>
        <source>Panel tabs</source>
        <translation>パネルのタブ</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioPanelArea.cpp" line="86"/>
        <source>Nothing to show here yet.</source>
        <translation>ここに表示するものはまだありません。</translation>
    </message>
</context>
<context>
    <name>vistrel::StudioStageArea</name>
    <message>
        <location filename="../studio/window/StudioStageArea.cpp" line="43"/>
        <source>Stage</source>
        <translation>ステージ</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioStageArea.cpp" line="51"/>
        <source>Video preview</source>
        <translation>動画のプレビュー</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioStageArea.cpp" line="62"/>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioStageArea.cpp" line="63"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioStageArea.cpp" line="328"/>
        <source>%1 attached to click %2 (“%3”). It appears just before the click.</source>
        <translation>%1 をクリック %2（「%3」）に結びつけました。クリックの直前に表示されます。</translation>
    </message>
</context>
<context>
    <name>vistrel::StudioState</name>
    <message>
        <location filename="../studio/state/StudioState.cpp" line="79"/>
        <source>Add %1 version</source>
        <translation>%1 バージョンを追加</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioState.cpp" line="84"/>
        <source>%1 ready. %2 is kept as it was.</source>
        <translation>%1 の準備ができました。%2 はそのままです。</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioState.cpp" line="114"/>
        <source>Landscape 16:9</source>
        <translation>横長 16:9</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioState.cpp" line="116"/>
        <source>Vertical</source>
        <translation>縦型</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioState.cpp" line="118"/>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioState.cpp" line="120"/>
        <source>Portrait 4:5</source>
        <translation>縦長 4:5</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioState.cpp" line="122"/>
        <source>Classic 4:3</source>
        <translation>クラシック 4:3</translation>
    </message>
    <message>
        <location filename="../studio/state/StudioState.cpp" line="124"/>
        <source>The recording&apos;s own shape</source>
        <translation>録画そのものの比率</translation>
    </message>
</context>
<context>
    <name>vistrel::StudioSuggestions</name>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="31"/>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="66"/>
        <source>Nilo: transcribe your narration to find pauses and filler words?</source>
        <translation>Nilo：ナレーションを文字起こしして、間とフィラーを探しますか？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="66"/>
        <source>Transcribe</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="67"/>
        <source>Transcribe my narration</source>
        <translation>ナレーションを文字起こしして</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="75"/>
        <source>%1 of pauses</source>
        <translation>%1 の間</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="76"/>
        <source>%n filler words</source>
        <translation>%n 個のフィラー</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="77"/>
        <source>Nilo: %1. Tidy them up?</source>
        <translation>Nilo：%1。整理しますか？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="80"/>
        <source>Cut the long pauses and filler words</source>
        <translation>長い間とフィラーをカットして</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="81"/>
        <source>Cut the long pauses</source>
        <translation>長い間をカットして</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="82"/>
        <source>Cut the filler words</source>
        <translation>フィラーをカットして</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="91"/>
        <source>%1 at the start</source>
        <translation>冒頭の %1</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="92"/>
        <source>%1 at the end</source>
        <translation>末尾の %1</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="95"/>
        <source>Nilo: a slow start and end. Trim %1?</source>
        <translation>Nilo：始まりと終わりが長め。%1 をトリムしますか？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="96"/>
        <source>Trim a slow start and end</source>
        <translation>間延びした始まりと終わりをトリムして</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="98"/>
        <source>Nilo: a slow end. Trim %1?</source>
        <translation>Nilo：終わりが長め。%1 をトリムしますか？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="98"/>
        <source>Trim a slow end</source>
        <translation>間延びした終わりをトリムして</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="100"/>
        <source>Nilo: a slow start. Trim %1?</source>
        <translation>Nilo：始まりが長め。%1 をトリムしますか？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="100"/>
        <source>Trim a slow start</source>
        <translation>間延びした始まりをトリムして</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="108"/>
        <source>your click</source>
        <translation>クリック</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="110"/>
        <source>Nilo: the camera covers %1 at %2.</source>
        <translation>Nilo：%2 の%1がカメラで隠れています。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="111"/>
        <source>Nilo: the camera covers %1 at %2 and %n more clicks.</source>
        <translation>Nilo：%2 の%1と、ほか %n 回のクリックがカメラで隠れています。</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="115"/>
        <source>Move it to the %1?</source>
        <translation>%1 に移動しますか？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="116"/>
        <source>Move the camera clear of my clicks</source>
        <translation>カメラをクリック位置から離して</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="139"/>
        <source>Hide it while you click?</source>
        <translation>クリック中は隠しますか？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="140"/>
        <source>Hide the camera while I click</source>
        <translation>クリック中はカメラを隠して</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="156"/>
        <source>Nilo: your click at %1 has no zoom. Add one?</source>
        <translation>Nilo：%1 のクリックにズームがありません。追加しますか？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="157"/>
        <source>Nilo: your click on “%1” at %2 has no zoom. Add one?</source>
        <translation>Nilo：%2 の「%1」のクリックにズームがありません。追加しますか？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="159"/>
        <source>Nilo: %n clicks have no zoom, the first at %1. Add them?</source>
        <translation>Nilo：%n 回のクリックにズームがありません（最初は %1）。追加しますか？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="160"/>
        <source>Nilo: %n clicks have no zoom, the first on “%1” at %2. Add them?</source>
        <translation>Nilo：%n 回のクリックにズームがありません（最初は %2 の「%1」）。追加しますか？</translation>
    </message>
    <message>
        <location filename="../studio/assistant/StudioSuggestions.cpp" line="162"/>
        <source>Zoom on the clicks with no zoom</source>
        <translation>ズームのないクリックにズームして</translation>
    </message>
</context>
<context>
    <name>vistrel::StudioTabButton</name>
    <message>
        <location filename="../studio/window/StudioTabButton.cpp" line="44"/>
        <source>Story</source>
        <translation>ストーリー</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioTabButton.cpp" line="46"/>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioTabButton.cpp" line="48"/>
        <source>Props</source>
        <translation>小道具</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioTabButton.cpp" line="70"/>
        <source>Nilo: tell it what to change; it previews a plan first</source>
        <translation>Nilo：変えたいことを伝えると、先にプランをプレビューします</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioTabButton.cpp" line="72"/>
        <source>Story: your words by scene; delete words to cut the video</source>
        <translation>ストーリー：シーンごとの言葉。単語を消すと動画がカットされます</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioTabButton.cpp" line="74"/>
        <source>Every editing tool</source>
        <translation>すべての編集ツール</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioTabButton.cpp" line="76"/>
        <source>Props: animated pointers, highlights, callouts, stickers and text</source>
        <translation>小道具：アニメーションのポインター、ハイライト、吹き出し、ステッカー、テキスト</translation>
    </message>
    <message>
        <location filename="../studio/window/StudioTabButton.cpp" line="112"/>
        <location filename="../studio/window/StudioTabButton.cpp" line="139"/>
        <location filename="../studio/window/StudioTabButton.cpp" line="158"/>
        <source>NEW</source>
        <translation>NEW</translation>
    </message>
</context>
<context>
    <name>vistrel::StudioTimelineArea</name>
    <message>
        <location filename="../studio/window/StudioTimelineArea.cpp" line="12"/>
        <source>Timeline</source>
        <translation>タイムライン</translation>
    </message>
</context>
<context>
    <name>vistrel::StudioToolBar</name>
    <message>
        <location filename="../studio/window/StudioToolBar.cpp" line="43"/>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
</context>
<context>
    <name>vistrel::StudioTopBar</name>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="36"/>
        <source>Cut pauses</source>
        <translation>間をカット</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="37"/>
        <source>Make a Short</source>
        <translation>ショートを作る</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="47"/>
        <source>Top bar</source>
        <translation>トップバー</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="55"/>
        <source>Hub</source>
        <translation>ハブ</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="57"/>
        <source>Back to Vistrel Hub and your projects</source>
        <translation>Vistrel ハブとプロジェクトに戻る</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="58"/>
        <source>Back to Vistrel Hub and your projects (Ctrl+L)</source>
        <translation>Vistrel ハブとプロジェクトに戻る (Ctrl+L)</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="84"/>
        <source>Suggestions</source>
        <translation>提案</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="91"/>
        <source>Ask Nilo: “%1”. You&apos;ll see a preview first.</source>
        <translation>Nilo に頼む：「%1」。先にプレビューが表示されます。</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="92"/>
        <source>Asks Nilo: “%1”</source>
        <translation>Nilo に頼みます：「%1」</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="107"/>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="109"/>
        <source>Undo (Ctrl+Z)</source>
        <translation>元に戻す (Ctrl+Z)</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="110"/>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="112"/>
        <source>Redo (Shift+Ctrl+Z)</source>
        <translation>やり直す (Shift+Ctrl+Z)</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="120"/>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="122"/>
        <source>Crop</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="125"/>
        <source>Polish</source>
        <translation>仕上げ</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="128"/>
        <source>One-click Polish</source>
        <translation>ワンクリック仕上げ</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="129"/>
        <source>tidy the take, brand it with your default brand kit (title, chapter and end cards) and make every version it lists. You&apos;ll see the plan first; one Undo takes it all back.</source>
        <translation>テイクを整え、デフォルトのブランドキット（タイトル・チャプター・エンドカード）で仕上げ、一覧のすべてのバージョンを作ります。先にプランが表示され、1 回の「元に戻す」ですべて取り消せます。</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="132"/>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="133"/>
        <source>Share link: upload and get a link to send</source>
        <translation>共有リンク：アップロードして送れるリンクを取得</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="171"/>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="171"/>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="173"/>
        <source>Done cropping: drag the handles on the video, or set exact edges in Frame</source>
        <translation>切り抜きを終了：動画上のハンドルをドラッグするか、「フレーム」で正確な端を指定します</translation>
    </message>
    <message>
        <location filename="../studio/topbar/StudioTopBar.cpp" line="174"/>
        <source>Crop the recording: handles appear on the video</source>
        <translation>録画を切り抜く：動画上にハンドルが表示されます</translation>
    </message>
</context>
<context>
    <name>vistrel::SuggestionCard</name>
    <message>
        <location filename="../studio/assistant/SuggestionCard.cpp" line="20"/>
        <source>Not now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <location filename="../studio/assistant/SuggestionCard.cpp" line="46"/>
        <source>Ask Nilo: “%1”. You&apos;ll see a preview first.</source>
        <translation>Nilo に頼む：「%1」。先にプレビューが表示されます。</translation>
    </message>
</context>
<context>
    <name>vistrel::TargetLockLayer</name>
    <message>
        <location filename="../recording/hud/TargetLockLayer.cpp" line="23"/>
        <source>Target lock</source>
        <translation>ターゲットロック</translation>
    </message>
    <message>
        <location filename="../recording/hud/TargetLockLayer.cpp" line="27"/>
        <source>Target lock. Move the pointer over a window. %1. Press Escape to cancel.</source>
        <translation>ターゲット固定。ポインターをウィンドウの上に移動します。%1。キャンセルするには Esc を押します。</translation>
    </message>
    <message>
        <location filename="../recording/hud/TargetLockLayer.cpp" line="51"/>
        <source>%1 — LOCK</source>
        <translation>%1 — 固定</translation>
    </message>
    <message>
        <location filename="../recording/hud/TargetLockLayer.cpp" line="68"/>
        <source>TARGET LOCK</source>
        <translation>ターゲット固定</translation>
    </message>
    <message>
        <location filename="../recording/hud/TargetLockLayer.cpp" line="69"/>
        <source>cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>vistrel::TeamPage</name>
    <message>
        <location filename="../hub/window/TeamPage.cpp" line="76"/>
        <source>Manage members…</source>
        <translation>メンバーを管理…</translation>
    </message>
    <message>
        <location filename="../hub/window/TeamPage.cpp" line="79"/>
        <source>Team</source>
        <translation>チーム</translation>
    </message>
    <message>
        <location filename="../hub/window/TeamPage.cpp" line="79"/>
        <source>Watch, comment on and share each other&apos;s videos</source>
        <translation>互いの動画を見て、コメントし、共有します</translation>
    </message>
    <message>
        <location filename="../hub/window/TeamPage.cpp" line="87"/>
        <source>Sign in under Shared links to see your team.</source>
        <translation>チームを見るには「共有リンク」でサインインしてください。</translation>
    </message>
    <message>
        <location filename="../hub/window/TeamPage.cpp" line="89"/>
        <source>You&apos;re not in a workspace yet. Create one or join with an invite in Settings › Account.</source>
        <translation>まだワークスペースに参加していません。「設定 › アカウント」で作成するか、招待で参加してください。</translation>
    </message>
    <message>
        <location filename="../hub/window/TeamPage.cpp" line="93"/>
        <source>Workspaces</source>
        <translation>ワークスペース</translation>
    </message>
    <message>
        <location filename="../hub/window/TeamPage.cpp" line="108"/>
        <source>Loading videos</source>
        <translation>動画を読み込み中</translation>
    </message>
    <message numerus="yes">
        <location filename="../hub/window/TeamPage.cpp" line="117"/>
        <source>%n views</source>
        <translation>
            <numerusform>%n 回視聴</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../hub/window/TeamPage.cpp" line="121"/>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <location filename="../hub/window/TeamPage.cpp" line="130"/>
        <source>No videos in this workspace yet.</source>
        <translation>このワークスペースにはまだ動画がありません。</translation>
    </message>
</context>
<context>
    <name>vistrel::Teleprompter</name>
    <message>
        <source>“%1” can&apos;t be read as a script: it isn&apos;t UTF-8 text.</source>
        <translation>“%1” は台本として読み込めません：UTF-8 のテキストではありません。</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="51"/>
        <source>Follow my voice</source>
        <translation>声に追従</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="52"/>
        <source>Step through paragraphs</source>
        <translation>段落ごとに送る</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="53"/>
        <source>Auto-scroll</source>
        <translation>自動スクロール</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="398"/>
        <source>Speech recognition on this computer doesn&apos;t know %1, the language of this script, so the Notes can&apos;t follow your voice. Step with ↓ or Space, or use auto-scroll.</source>
        <translation>このコンピューターの音声認識はこの台本の言語（%1）に対応していないため、メモを声に追従させられません。↓ か Space で送るか、自動スクロールを使ってください。</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="401"/>
        <source>Speech recognition isn&apos;t installed on this computer, so the Notes can&apos;t follow your voice. Step with ↓ or Space, or use auto-scroll.</source>
        <translation>このコンピューターには音声認識がインストールされていないため、メモを声に追従させられません。↓ か Space で送るか、自動スクロールを使ってください。</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="407"/>
        <source>This take has no microphone, so the Notes can&apos;t hear you. Step with ↓ or Space, or use auto-scroll.</source>
        <translation>このテイクにはマイクがないため、メモは声を聞き取れません。↓ か Space で送るか、自動スクロールを使ってください。</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="413"/>
        <source>Vistrel isn&apos;t allowed to use the microphone, so rehearsal can&apos;t follow your voice.</source>
        <translation>Vistrel にマイクの使用が許可されていないため、リハーサルで声に追従できません。</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="565"/>
        <source>Choose a script to import</source>
        <translation>読み込む台本を選択</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="566"/>
        <source>Text or Markdown (*.txt *.md *.markdown *.text)</source>
        <translation>テキストまたは Markdown (*.txt *.md *.markdown *.text)</translation>
    </message>
    <message>
        <location filename="../teleprompter/Teleprompter.cpp" line="172"/>
        <source>%1 The script stays in the Notes and is saved with your next change.</source>
        <translation>%1 台本はメモに残り、次に変更したときに保存されます。</translation>
    </message>
</context>
<context>
    <name>vistrel::TextCapture</name>
    <message>
        <location filename="../shell/TextCapture.cpp" line="58"/>
        <source>Vistrel needs screen capture to capture text.</source>
        <translation>テキストをキャプチャするには、Vistrel に画面キャプチャの権限が必要です。</translation>
    </message>
    <message>
        <location filename="../shell/TextCapture.cpp" line="60"/>
        <source>Capturing text needs screen capture</source>
        <translation>テキストのキャプチャには画面キャプチャが必要です</translation>
    </message>
    <message>
        <location filename="../shell/TextCapture.cpp" line="69"/>
        <source>The area couldn&apos;t be read: %1</source>
        <translation>範囲を読み取れませんでした：%1</translation>
    </message>
    <message>
        <location filename="../shell/TextCapture.cpp" line="87"/>
        <source>No text found in that area</source>
        <translation>その範囲にテキストが見つかりませんでした</translation>
    </message>
    <message>
        <location filename="../shell/TextCapture.cpp" line="90"/>
        <source>Text copied to the clipboard</source>
        <translation>テキストをクリップボードにコピーしました</translation>
    </message>
</context>
<context>
    <name>vistrel::TimelineBlock</name>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="188"/>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="190"/>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="192"/>
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineLanes.cpp" line="196"/>
        <source>Overlay</source>
        <translation>オーバーレイ</translation>
    </message>
</context>
<context>
    <name>vistrel::TimelineControls</name>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="41"/>
        <source>Timeline controls</source>
        <translation>タイムラインのコントロール</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="48"/>
        <source>Split</source>
        <translation>分割</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="50"/>
        <source>Split the clip at the playhead (B). Click a clip to select it, then Delete it or change its speed in Cut.</source>
        <translation>再生位置でクリップを分割します (B)。クリップをクリックして選択し、削除するか、カットで速度を変更します。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="55"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="60"/>
        <source>Trim</source>
        <translation>トリム</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="61"/>
        <source>Trim the start or end, or restore everything you cut</source>
        <translation>先頭や末尾をトリムするか、カットしたものをすべて復元します</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="67"/>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="67"/>
        <source>Add a zoom, overlay, blur, layout change or scene at the playhead</source>
        <translation>再生位置にズーム、オーバーレイ、ぼかし、レイアウト変更、シーンを追加します</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="103"/>
        <source>To start</source>
        <translation>先頭へ</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="103"/>
        <source>Go to start</source>
        <translation>先頭へ移動</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="107"/>
        <location filename="../studio/timeline/TimelineControls.cpp" line="284"/>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="107"/>
        <source>Play / pause (Space)</source>
        <translation>再生 / 一時停止 (Space)</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="111"/>
        <source>To end</source>
        <translation>末尾へ</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="111"/>
        <source>Go to end</source>
        <translation>末尾へ移動</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="124"/>
        <source>Playback speed of the preview (the video itself doesn&apos;t change)</source>
        <translation>プレビューの再生速度（動画自体は変わりません）</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="133"/>
        <source>Fit</source>
        <translation>全体</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="135"/>
        <source>Fit the whole video in the timeline</source>
        <translation>動画全体をタイムラインに収める</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="141"/>
        <location filename="../studio/timeline/TimelineControls.cpp" line="142"/>
        <source>Timeline zoom</source>
        <translation>タイムラインのズーム</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="149"/>
        <source>Keyboard shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="149"/>
        <source>Keyboard shortcuts (Ctrl+/)</source>
        <translation>キーボードショートカット (Ctrl+/)</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="185"/>
        <source>Trim start to playhead</source>
        <translation>先頭を再生位置までトリム</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="189"/>
        <source>Trim end to playhead</source>
        <translation>末尾を再生位置までトリム</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="192"/>
        <source>Reset trim</source>
        <translation>トリムをリセット</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="194"/>
        <source>Restore all cuts</source>
        <translation>すべてのカットを復元</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="201"/>
        <source>Zoom here (Z)</source>
        <translation>ここでズーム (Z)</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="202"/>
        <source>Regenerate auto-zooms</source>
        <translation>自動ズームを再生成</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="204"/>
        <source>Text label</source>
        <translation>テキストラベル</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="205"/>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="206"/>
        <source>Box</source>
        <translation>枠</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="207"/>
        <source>Spotlight</source>
        <translation>スポットライト</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="208"/>
        <source>Prop…</source>
        <translation>小道具…</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="210"/>
        <source>Blur / redact area</source>
        <translation>範囲をぼかす / 墨消し</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="214"/>
        <source>Layout: %1</source>
        <translation>レイアウト：%1</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="217"/>
        <source>Scene here</source>
        <translation>ここにシーン</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="234"/>
        <source>Delete the selected range or item (Delete)</source>
        <translation>選択した範囲または項目を削除 (Delete)</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="235"/>
        <source>Nothing selected: click a clip or drag across the Video lane to select a range, or click a block, then Delete (Delete)</source>
        <translation>何も選択されていません：クリップをクリックするか動画レーンをドラッグして範囲を選択するか、ブロックをクリックしてから削除します (Delete)</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineControls.cpp" line="248"/>
        <source>%n proposed cuts</source>
        <translation>
            <numerusform>%n 件のカット案</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineControls.cpp" line="250"/>
        <source>%n proposed zooms</source>
        <translation>
            <numerusform>%n 件のズーム案</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="251"/>
        <source>Nothing has changed yet. Apply or cancel in the Nilo panel.</source>
        <translation>まだ何も変更されていません。Nilo パネルで適用またはキャンセルしてください。</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="254"/>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="255"/>
        <location filename="../studio/timeline/TimelineControls.cpp" line="265"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineControls.cpp" line="261"/>
        <source>%n pauses</source>
        <translation>
            <numerusform>%n 個の間</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="262"/>
        <source> in red</source>
        <translation> を赤で表示</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="264"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="270"/>
        <source>Clip </source>
        <translation>クリップ </translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="270"/>
        <source>Selected </source>
        <translation>選択範囲 </translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="274"/>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="277"/>
        <source>Drag across the timeline to select a range</source>
        <translation>タイムラインをドラッグして範囲を選択</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="284"/>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="286"/>
        <source>Playback speed</source>
        <translation>再生速度</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="299"/>
        <source>Nilo preview</source>
        <translation>Nilo のプレビュー</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineControls.cpp" line="303"/>
        <source>%n cuts in red</source>
        <translation>
            <numerusform>%n 件のカットを赤で表示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineControls.cpp" line="307"/>
        <source>%n zooms in gold</source>
        <translation>
            <numerusform>%n 個のズームを金色で表示</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineControls.cpp" line="308"/>
        <source>%n zooms removed</source>
        <translation>
            <numerusform>%n 個のズームを削除</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineControls.cpp" line="309"/>
        <source>%n zooms shortened</source>
        <translation>
            <numerusform>%n 個のズームを短縮</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineControls.cpp" line="311"/>
        <source>%n zoom angles in gold</source>
        <translation>
            <numerusform>%n 個のズームアングルを金色で表示</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="321"/>
        <source>Playhead</source>
        <translation>再生位置</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="322"/>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="328"/>
        <source>Playhead / length</source>
        <translation>再生位置 / 長さ</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineControls.cpp" line="329"/>
        <source>%n cuts</source>
        <translation>
            <numerusform>%n カット</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineControls.cpp" line="330"/>
        <source>%1 removed</source>
        <translation>%1 削除</translation>
    </message>
</context>
<context>
    <name>vistrel::TimelineDivider</name>
    <message>
        <location filename="../studio/window/TimelineDivider.cpp" line="18"/>
        <source>Drag to resize the timeline · double-click to fit its lanes</source>
        <translation>ドラッグでタイムラインのサイズを変更 · ダブルクリックでレーンに合わせる</translation>
    </message>
</context>
<context>
    <name>vistrel::TimelineProposalMarks</name>
    <message>
        <location filename="../studio/timeline/ProposalMarks.cpp" line="41"/>
        <source>Zoom Nilo would remove, </source>
        <translation>Nilo が削除するズーム、 </translation>
    </message>
    <message>
        <location filename="../studio/timeline/ProposalMarks.cpp" line="51"/>
        <location filename="../studio/timeline/ProposalMarks.cpp" line="70"/>
        <source>Proposed · </source>
        <translation>提案 · </translation>
    </message>
    <message>
        <location filename="../studio/timeline/ProposalMarks.cpp" line="53"/>
        <source>Proposed zoom, </source>
        <translation>ズームの提案、 </translation>
    </message>
    <message>
        <location filename="../studio/timeline/ProposalMarks.cpp" line="63"/>
        <source>Nilo would change this zoom&apos;s angle</source>
        <translation>Nilo がこのズームのアングルを変更します</translation>
    </message>
    <message>
        <location filename="../studio/timeline/ProposalMarks.cpp" line="70"/>
        <source>: Nilo would add this zoom</source>
        <translation>：Nilo がこのズームを追加します</translation>
    </message>
</context>
<context>
    <name>vistrel::TimelineTexts</name>
    <message>
        <location filename="../studio/timeline/TimelineTexts.cpp" line="25"/>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineTexts.cpp" line="27"/>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineTexts.cpp" line="29"/>
        <source>Box</source>
        <translation>枠</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineTexts.cpp" line="31"/>
        <source>Spotlight</source>
        <translation>スポットライト</translation>
    </message>
    <message>
        <location filename="../studio/timeline/TimelineTexts.cpp" line="35"/>
        <source>Prop</source>
        <translation>小道具</translation>
    </message>
</context>
<context>
    <name>vistrel::TimelineZoomSlider</name>
    <message numerus="yes">
        <location filename="../studio/timeline/TimelineZoomSlider.cpp" line="13"/>
        <source>%n points a second</source>
        <translation>
            <numerusform>1 秒あたり %n ポイント</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::TitleWriter</name>
    <message>
        <location filename="../studio/tools/TitleWriter.cpp" line="18"/>
        <source>Write title and chapters</source>
        <translation>タイトルとチャプターを作成</translation>
    </message>
    <message>
        <location filename="../studio/tools/TitleWriter.cpp" line="23"/>
        <location filename="../studio/tools/TitleWriter.cpp" line="27"/>
        <source>Uses %1.</source>
        <translation>%1 を使用。</translation>
    </message>
    <message>
        <location filename="../studio/tools/TitleWriter.cpp" line="35"/>
        <source>Built-in heuristics</source>
        <translation>組み込みのヒューリスティック</translation>
    </message>
</context>
<context>
    <name>vistrel::ToolsBackLink</name>
    <message>
        <location filename="../studio/tools/ToolsBackLink.cpp" line="24"/>
        <source>All tools</source>
        <translation>すべてのツール</translation>
    </message>
</context>
<context>
    <name>vistrel::ToolsHome</name>
    <message>
        <location filename="../studio/tools/ToolsHome.cpp" line="33"/>
        <source>or click the video</source>
        <translation>または動画をクリック</translation>
    </message>
    <message>
        <location filename="../studio/tools/ToolsHome.cpp" line="34"/>
        <source>All tools</source>
        <translation>すべてのツール</translation>
    </message>
</context>
<context>
    <name>vistrel::TopBarTexts</name>
    <message>
        <location filename="../studio/topbar/TopBarTexts.cpp" line="65"/>
        <source>Read-only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <location filename="../studio/topbar/TopBarTexts.cpp" line="67"/>
        <source>Not saved</source>
        <translation>未保存</translation>
    </message>
    <message>
        <location filename="../studio/topbar/TopBarTexts.cpp" line="69"/>
        <source>Saving…</source>
        <translation>保存中…</translation>
    </message>
    <message>
        <location filename="../studio/topbar/TopBarTexts.cpp" line="71"/>
        <source>Saved</source>
        <translation>保存済み</translation>
    </message>
    <message>
        <location filename="../studio/topbar/TopBarTexts.cpp" line="78"/>
        <source>Recovered after a crash</source>
        <translation>クラッシュ後に復元</translation>
    </message>
</context>
<context>
    <name>vistrel::Transcriber</name>
    <message>
        <location filename="../../Render/platform/Transcriber.cpp" line="41"/>
        <source>On-device transcription doesn&apos;t support %1 on this computer, so %2 was used.</source>
        <translation>このコンピューターのオンデバイス文字起こしは %1 に対応していないため、%2 を使いました。</translation>
    </message>
</context>
<context>
    <name>vistrel::TrashPage</name>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="26"/>
        <source>Trash</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="26"/>
        <source>Projects you moved to the Trash. Put one back to see it in Projects again.</source>
        <translation>ゴミ箱に移動したプロジェクトです。元に戻すとプロジェクトに再び表示されます。</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="29"/>
        <source>The Trash holds no projects.</source>
        <translation>ゴミ箱にプロジェクトはありません。</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="57"/>
        <source>Vistrel moves deleted projects to the desktop&apos;s Trash. Put one back below, or open the Trash in the file manager and restore it there. It comes back to your projects folder and appears in Projects again.</source>
        <translation>Vistrel は削除したプロジェクトをデスクトップのゴミ箱に移します。下で元に戻すか、ファイルマネージャーでゴミ箱を開いて復元してください。プロジェクトフォルダに戻り、プロジェクトに再び表示されます。</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="63"/>
        <source>Open the Trash</source>
        <translation>ゴミ箱を開く</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="71"/>
        <source>Show Projects Folder in File Manager</source>
        <translation>プロジェクトフォルダをファイルマネージャーで表示</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="90"/>
        <source>Projects folder: %1 · %2</source>
        <translation>プロジェクトフォルダ：%1 · %2</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="121"/>
        <source>some time ago</source>
        <translation>少し前</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="122"/>
        <source>%1 · from %2 · trashed %3</source>
        <translation>%1 · 元の場所 %2 · 削除 %3</translation>
    </message>
    <message>
        <location filename="../hub/window/TrashPage.cpp" line="127"/>
        <source>Put Back</source>
        <translation>元に戻す</translation>
    </message>
</context>
<context>
    <name>vistrel::TrayPanel</name>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="46"/>
        <source>Vistrel Panel</source>
        <translation>Vistrel パネル</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="62"/>
        <source>Open HUD</source>
        <translation>HUD を開く</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="63"/>
        <source>Open the recorder HUD (%1)</source>
        <translation>録画用 HUD を開く (%1)</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="70"/>
        <source>Hub</source>
        <translation>ハブ</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="71"/>
        <location filename="../shell/TrayPanel.cpp" line="72"/>
        <source>Open Vistrel Hub</source>
        <translation>Vistrel ハブを開く</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="81"/>
        <location filename="../shell/TrayPanel.cpp" line="172"/>
        <location filename="../shell/TrayPanel.cpp" line="176"/>
        <source>Start Recording</source>
        <translation>録画を開始</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="85"/>
        <source>Stop script</source>
        <translation>スクリプトを停止</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="86"/>
        <source>Stop the script and discard its take</source>
        <translation>スクリプトを止めてテイクを破棄します</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="96"/>
        <source>Take a shot</source>
        <translation>ショットを撮る</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="101"/>
        <source>Take a shot: %1</source>
        <translation>ショットを撮る：%1</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="128"/>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="135"/>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="161"/>
        <source>Starting in %1</source>
        <translation>%1 後に開始</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="162"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="166"/>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="166"/>
        <source>Recording</source>
        <translation>録画中</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="167"/>
        <source>Stop Recording</source>
        <translation>録画を停止</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="171"/>
        <source>Working…</source>
        <translation>処理中…</translation>
    </message>
    <message>
        <location filename="../shell/TrayPanel.cpp" line="175"/>
        <source>Ready to record</source>
        <translation>録画の準備完了</translation>
    </message>
</context>
<context>
    <name>vistrel::TrimCard</name>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="24"/>
        <location filename="../studio/tools/TrimCard.cpp" line="44"/>
        <source>Trim start and end</source>
        <translation>先頭と末尾をトリム</translation>
    </message>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="29"/>
        <source>Trim start here</source>
        <translation>ここから始まるようにトリム</translation>
    </message>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="31"/>
        <source>Trim end here</source>
        <translation>ここで終わるようにトリム</translation>
    </message>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="36"/>
        <source>Reset trim</source>
        <translation>トリムをリセット</translation>
    </message>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="39"/>
        <source>Start and end</source>
        <translation>先頭と末尾</translation>
    </message>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="60"/>
        <source>%1 at the start</source>
        <translation>冒頭の %1</translation>
    </message>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="61"/>
        <source>%1 at the end</source>
        <translation>末尾の %1</translation>
    </message>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="76"/>
        <source>Nilo suggests trimming %1.</source>
        <translation>Nilo は%1のトリムを提案しています。</translation>
    </message>
    <message>
        <location filename="../studio/tools/TrimCard.cpp" line="78"/>
        <source>Starts at %1 and ends at %2 of the recording.</source>
        <translation>録画の %1 から始まり、%2 で終わります。</translation>
    </message>
</context>
<context>
    <name>vistrel::UpdateSettings</name>
    <message>
        <location filename="../settings/UpdateSettings.cpp" line="44"/>
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <location filename="../settings/UpdateSettings.cpp" line="46"/>
        <source>Check for updates automatically</source>
        <translation>アップデートを自動で確認</translation>
    </message>
    <message>
        <location filename="../settings/UpdateSettings.cpp" line="51"/>
        <source>Download and install updates automatically</source>
        <translation>アップデートを自動でダウンロードしてインストール</translation>
    </message>
    <message>
        <location filename="../settings/UpdateSettings.cpp" line="67"/>
        <source>Check Now</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <location filename="../settings/UpdateSettings.cpp" line="70"/>
        <source>Check for updates now</source>
        <translation>今すぐアップデートを確認</translation>
    </message>
    <message>
        <location filename="../settings/UpdateSettings.cpp" line="90"/>
        <source>Vistrel is installed and updated by your system&apos;s package manager.</source>
        <translation>Vistrel はシステムのパッケージマネージャーでインストール・更新されます。</translation>
    </message>
    <message>
        <location filename="../settings/UpdateSettings.cpp" line="98"/>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <location filename="../settings/UpdateSettings.cpp" line="115"/>
        <source>Last checked %1</source>
        <translation>最終確認：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::Updater</name>
    <message>
        <location filename="../services/Updater.cpp" line="50"/>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
</context>
<context>
    <name>vistrel::UrlRequestHandler</name>
    <message>
        <location filename="../shell/UrlRequestHandler.cpp" line="107"/>
        <source>Nothing was recorded: the request names no window.</source>
        <translation>何も録画されませんでした：要求にウィンドウが指定されていません。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequestHandler.cpp" line="114"/>
        <source>Nothing was recorded: no open window matches “%1”.</source>
        <translation>何も録画されませんでした：「%1」に一致する開いているウィンドウがありません。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequestHandler.cpp" line="164"/>
        <source>That link doesn&apos;t point to a Vistrel project.</source>
        <translation>そのリンクは Vistrel のプロジェクトを指していません。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequestHandler.cpp" line="174"/>
        <source>A link tried to run a recording script that couldn&apos;t be read.</source>
        <translation>リンクが、読み込めない録画スクリプトを実行しようとしました。</translation>
    </message>
    <message>
        <location filename="../shell/UrlRequestHandler.cpp" line="194"/>
        <source>Imported the preset “%1”. Find it in the record panel and Settings › Presets.</source>
        <translation>プリセット「%1」を読み込みました。録画パネルと 設定 › プリセットにあります。</translation>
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
        <translation>選択肢</translation>
    </message>
</context>
<context>
    <name>vistrel::VSearchClearButton</name>
    <message>
        <location filename="../design/controls/VSearchField.cpp" line="20"/>
        <source>Clear search</source>
        <translation>検索をクリア</translation>
    </message>
</context>
<context>
    <name>vistrel::VTag</name>
    <message>
        <location filename="../design/controls/VTag.cpp" line="31"/>
        <source>Suggested tag %1</source>
        <translation>タグの候補 %1</translation>
    </message>
</context>
<context>
    <name>vistrel::VersionTabs</name>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="23"/>
        <source>Source (the recording&apos;s shape)</source>
        <translation>ソース（録画そのものの比率）</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="32"/>
        <source>Versions</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="39"/>
        <source>Add a version</source>
        <translation>バージョンを追加</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="43"/>
        <source>Add a version: 9:16, 1:1, 4:5, 4:3 or the recording&apos;s own shape. The edit is shared; each version keeps its own framing.</source>
        <translation>バージョンを追加：9:16、1:1、4:5、4:3、または録画そのものの比率。編集内容は共通で、各バージョンが独自のフレーミングを持ちます。</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="104"/>
        <source>%1 version</source>
        <translation>%1 バージョン</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="108"/>
        <source>The %1 version. Right-click to rename, duplicate or delete it.</source>
        <translation>%1 バージョン。右クリックで名前の変更、複製、削除ができます。</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="109"/>
        <source>Show the %1 version</source>
        <translation>%1 バージョンを表示</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="135"/>
        <source>Rename…</source>
        <translation>名前を変更…</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="137"/>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="139"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="156"/>
        <source>Switch version</source>
        <translation>バージョンを切り替え</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="169"/>
        <location filename="../studio/topbar/VersionTabs.cpp" line="172"/>
        <location filename="../studio/topbar/VersionTabs.cpp" line="194"/>
        <source>Rename version</source>
        <translation>バージョンの名前を変更</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="174"/>
        <source>Leave it empty to name it after its format.</source>
        <translation>空のままにすると形式の名前になります。</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="176"/>
        <location filename="../studio/topbar/VersionTabs.cpp" line="177"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="181"/>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="183"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="206"/>
        <source>Duplicate version</source>
        <translation>バージョンを複製</translation>
    </message>
    <message>
        <location filename="../studio/topbar/VersionTabs.cpp" line="213"/>
        <source>Delete version</source>
        <translation>バージョンを削除</translation>
    </message>
</context>
<context>
    <name>vistrel::VistrelCloud</name>
    <message>
        <location filename="../cloud/VistrelCloud.cpp" line="181"/>
        <source>this computer</source>
        <translation>このコンピューター</translation>
    </message>
    <message>
        <location filename="../cloud/VistrelCloud.cpp" line="182"/>
        <source>Vistrel on %1</source>
        <translation>%1 の Vistrel</translation>
    </message>
    <message>
        <location filename="../cloud/VistrelCloud.cpp" line="215"/>
        <source>There&apos;s no keyring on this computer to keep your sign-in, so you stay signed out. Start your desktop&apos;s keyring (such as GNOME Keyring) and try again.</source>
        <translation>このコンピューターにはサインイン情報を保管するキーリングがないため、サインアウトしたままになります。デスクトップのキーリング（GNOME キーリングなど）を起動して、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>vistrel::VoiceCommands</name>
    <message>
        <location filename="../recording/hud/VoiceCommands.cpp" line="48"/>
        <source>Voice commands in %1 aren&apos;t available on this computer; they understand English only.</source>
        <translation>このコンピューターでは%1の音声コマンドは使えません。英語のみに対応しています。</translation>
    </message>
    <message>
        <location filename="../recording/hud/VoiceCommands.cpp" line="51"/>
        <source>Voice commands need the English speech model (the “pocketsphinx-en-us” package).</source>
        <translation>音声コマンドには英語の音声モデル（「pocketsphinx-en-us」パッケージ）が必要です。</translation>
    </message>
    <message>
        <location filename="../recording/hud/VoiceCommands.cpp" line="73"/>
        <location filename="../recording/hud/VoiceCommands.cpp" line="79"/>
        <source>No microphone is available for voice commands.</source>
        <translation>音声コマンドに使えるマイクがありません。</translation>
    </message>
    <message>
        <location filename="../recording/hud/VoiceCommands.cpp" line="84"/>
        <source>Couldn&apos;t listen: %1</source>
        <translation>聞き取れませんでした：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::VoiceoverSheet</name>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="75"/>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="85"/>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="361"/>
        <source>AI voiceover</source>
        <translation>AI ナレーション</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="90"/>
        <source>Fix stumbles or reword lines, then a voice of this computer reads the script — each line at the moment you said it, sped up slightly if a line gets longer. Runs on this computer.</source>
        <translation>言いよどみを直したり言い回しを変えたりすると、このコンピューターの音声が台本を読み上げます。各行はあなたが話したタイミングで読まれ、行が長くなった場合は少し速くなります。このコンピューター上で動作します。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="97"/>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="100"/>
        <source>Voice</source>
        <translation>音声</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="106"/>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="107"/>
        <source>Hear this voice</source>
        <translation>この音声を試聴</translation>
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
        <translation>ヒント：このコンピューターの音声は espeak-ng によるもので、合成音声らしく聞こえます。短く平易な行が最も聞きやすくなります。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="140"/>
        <source>Speaking the script…</source>
        <translation>台本を読み上げています…</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="146"/>
        <source>Reset to transcript</source>
        <translation>文字起こしに戻す</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="150"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="153"/>
        <source>Generate voiceover</source>
        <translation>ナレーションを生成</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="236"/>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="237"/>
        <source>Line at %1</source>
        <translation>%1 の行</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="243"/>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="244"/>
        <source>Jump to this line</source>
        <translation>この行へジャンプ</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="250"/>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="251"/>
        <source>Delete this line</source>
        <translation>この行を削除</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="318"/>
        <source>Speech isn&apos;t installed on this computer.</source>
        <translation>このコンピューターには音声合成がインストールされていません。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="368"/>
        <source>Voiceover ready — it now replaces your microphone. Switch back in the Audio tab.</source>
        <translation>ナレーションの準備ができました — マイクの音声と置き換わります。オーディオタブで元に戻せます。</translation>
    </message>
    <message>
        <location filename="../studio/sheets/VoiceoverSheet.cpp" line="371"/>
        <source>Couldn&apos;t create the voiceover: %1</source>
        <translation>ナレーションを作成できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>vistrel::WallpaperPicker</name>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="36"/>
        <source>Wallpaper: %1</source>
        <translation>壁紙：%1</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="93"/>
        <source>Aurora</source>
        <translation>オーロラ</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="94"/>
        <source>Gradient</source>
        <translation>グラデーション</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="95"/>
        <source>Mesh</source>
        <translation>メッシュ</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="96"/>
        <source>Solid</source>
        <translation>単色</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="97"/>
        <source>Pastel</source>
        <translation>パステル</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="98"/>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="99"/>
        <source>Paper &amp; texture</source>
        <translation>紙とテクスチャ</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="100"/>
        <source>Geometric</source>
        <translation>幾何学</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="101"/>
        <source>Sunset &amp; warm</source>
        <translation>夕焼けと暖色</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="113"/>
        <source>Wallpaper</source>
        <translation>壁紙</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="118"/>
        <source>Search wallpapers</source>
        <translation>壁紙を検索</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="121"/>
        <location filename="../looks/WallpaperPicker.cpp" line="122"/>
        <source>Clear the search</source>
        <translation>検索をクリア</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="124"/>
        <location filename="../looks/WallpaperPicker.cpp" line="196"/>
        <location filename="../looks/WallpaperPicker.cpp" line="222"/>
        <source>All families</source>
        <translation>すべてのファミリー</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="128"/>
        <source>Wallpaper family</source>
        <translation>壁紙のファミリー</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="130"/>
        <source>Show one family of wallpapers</source>
        <translation>壁紙のファミリーを 1 つだけ表示</translation>
    </message>
    <message>
        <location filename="../looks/WallpaperPicker.cpp" line="247"/>
        <source>No wallpapers match “%1”.</source>
        <translation>「%1」に一致する壁紙はありません。</translation>
    </message>
</context>
<context>
    <name>vistrel::WebCaptureModel</name>
    <message>
        <location filename="../webshot/WebCaptureModel.cpp" line="145"/>
        <source>Enter a web address.</source>
        <translation>Web アドレスを入力してください。</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureModel.cpp" line="146"/>
        <source>That isn&apos;t a web address.</source>
        <translation>それは Web アドレスではありません。</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureModel.cpp" line="148"/>
        <source>Only http and https pages can be captured (not %1:).</source>
        <translation>キャプチャできるのは http と https のページだけです（%1: は不可）。</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureModel.cpp" line="164"/>
        <source>Only web pages (.html files) can be captured.</source>
        <translation>キャプチャできるのは Web ページ（.html ファイル）だけです。</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureModel.cpp" line="234"/>
        <source>The page redirected to %1, which is on your local network. Nothing was captured.</source>
        <translation>ページがローカルネットワーク上の %1 にリダイレクトされました。何もキャプチャしていません。</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureModel.cpp" line="236"/>
        <source>The page couldn&apos;t be captured: %1</source>
        <translation>ページをキャプチャできませんでした：%1</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureModel.cpp" line="261"/>
        <source>The page is taller than 20,000 pixels, so the shot stops there.</source>
        <translation>ページの高さが 20,000 ピクセルを超えるため、ショットはそこで終わります。</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureModel.cpp" line="286"/>
        <source>The shot couldn&apos;t be saved.</source>
        <translation>ショットを保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>vistrel::WebCaptureSheet</name>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="35"/>
        <source>Loading…</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="36"/>
        <source>Waiting for the page to finish…</source>
        <translation>ページの読み込み完了を待っています…</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="37"/>
        <source>Scrolling…</source>
        <translation>スクロール中…</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="38"/>
        <source>Snapshotting…</source>
        <translation>スナップショット中…</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="83"/>
        <location filename="../webshot/WebCaptureSheet.cpp" line="95"/>
        <location filename="../webshot/WebCaptureSheet.cpp" line="258"/>
        <source>Capture a web page</source>
        <translation>Web ページをキャプチャ</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="99"/>
        <source>Vistrel opens the page in a private window you don&apos;t see and saves it as a shot. Nothing on your screen is captured. You can also drop an HTML file here.</source>
        <translation>Vistrel は見えないプライベートウィンドウでページを開き、ショットとして保存します。画面上のものはキャプチャされません。HTML ファイルをここにドロップすることもできます。</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="103"/>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="107"/>
        <source>Web address</source>
        <translation>Web アドレス</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="116"/>
        <location filename="../webshot/WebCaptureSheet.cpp" line="121"/>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="117"/>
        <source>Full page</source>
        <translation>ページ全体</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="117"/>
        <source>Viewport</source>
        <translation>表示領域</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="125"/>
        <location filename="../webshot/WebCaptureSheet.cpp" line="130"/>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="126"/>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="126"/>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="134"/>
        <location filename="../webshot/WebCaptureSheet.cpp" line="142"/>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="137"/>
        <source>Mobile 390</source>
        <translation>モバイル 390</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="137"/>
        <source>Tablet 820</source>
        <translation>タブレット 820</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="138"/>
        <source>Desktop 1440</source>
        <translation>デスクトップ 1440</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="138"/>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="155"/>
        <source>Width in pixels</source>
        <translation>幅（ピクセル）</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="163"/>
        <source>px, 320–3840</source>
        <translation>px、320–3840</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="190"/>
        <location filename="../webshot/WebCaptureSheet.cpp" line="231"/>
        <location filename="../webshot/WebCaptureSheet.cpp" line="265"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="195"/>
        <location filename="../webshot/WebCaptureSheet.cpp" line="263"/>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="197"/>
        <source>Render the page and save it as a shot</source>
        <translation>ページをレンダリングしてショットとして保存</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="231"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="259"/>
        <source>This address is on your local network. Capture it anyway?</source>
        <translation>このアドレスはローカルネットワーク上にあります。それでもキャプチャしますか？</translation>
    </message>
    <message>
        <location filename="../webshot/WebCaptureSheet.cpp" line="261"/>
        <source>Pages on this computer or your network, like localhost or a router, can show private information.</source>
        <translation>このコンピューターやネットワーク上のページ（localhost やルーターなど）には、個人的な情報が表示されることがあります。</translation>
    </message>
</context>
<context>
    <name>vistrel::ZoomListCard</name>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="27"/>
        <source>Zooms are paused: they stay here, but none shows in the video.</source>
        <translation>ズームは一時停止中です：ここには残りますが、動画には表示されません。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="33"/>
        <location filename="../studio/tools/ZoomListCard.cpp" line="97"/>
        <source>Pause all</source>
        <translation>すべて一時停止</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="35"/>
        <location filename="../studio/tools/ZoomListCard.cpp" line="83"/>
        <source>Delete all</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="40"/>
        <source>Rebuild from clicks</source>
        <translation>クリックから作り直す</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="43"/>
        <source>Rebuilds the automatic zooms from your clicks and typing; zooms you added or changed are kept</source>
        <translation>クリックと入力から自動ズームを作り直します。追加・変更したズームはそのまま残ります</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="45"/>
        <source>Add zoom here (Z)</source>
        <translation>ここにズームを追加 (Z)</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="49"/>
        <source>On the Zoom lane, drag a zoom to move it or its edges to resize it. Double-click the lane to add one.</source>
        <translation>ズームレーンでは、ズームをドラッグで移動、端のドラッグでサイズ変更します。レーンをダブルクリックすると追加できます。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/ZoomListCard.cpp" line="75"/>
        <source>Delete all %n zooms?</source>
        <translation>
            <numerusform>%n 個のズームをすべて削除しますか？</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="76"/>
        <location filename="../studio/tools/ZoomListCard.cpp" line="81"/>
        <source>Automatic and manual zooms are removed. Rebuild from clicks brings the automatic ones back.</source>
        <translation>自動と手動のズームが削除されます。「クリックから作り直す」で自動ズームは元に戻ります。</translation>
    </message>
    <message numerus="yes">
        <location filename="../studio/tools/ZoomListCard.cpp" line="93"/>
        <source>%n zooms</source>
        <translation>
            <numerusform>%n 個のズーム</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="94"/>
        <source>paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="97"/>
        <source>Resume all</source>
        <translation>すべて再開</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="109"/>
        <source>Zoom %1, %2</source>
        <translation>ズーム %1、%2</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomListCard.cpp" line="131"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>vistrel::ZoomPanel</name>
    <message>
        <location filename="../studio/tools/ZoomPanel.cpp" line="19"/>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
</context>
<context>
    <name>vistrel::ZoomSelectionBody</name>
    <message>
        <location filename="../studio/tools/ZoomSelectionBody.cpp" line="34"/>
        <source>Angle: %1</source>
        <translation>アングル：%1</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomSelectionBody.cpp" line="50"/>
        <source>Angle</source>
        <translation>アングル</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomSelectionBody.cpp" line="72"/>
        <source>Depth</source>
        <translation>奥行き</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomSelectionBody.cpp" line="75"/>
        <source>Focus</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomSelectionBody.cpp" line="75"/>
        <source>Follow cursor</source>
        <translation>カーソルに追従</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomSelectionBody.cpp" line="75"/>
        <source>Fixed point</source>
        <translation>固定点</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomSelectionBody.cpp" line="78"/>
        <source>Focus X</source>
        <translation>フォーカス X</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomSelectionBody.cpp" line="79"/>
        <source>Focus Y</source>
        <translation>フォーカス Y</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomSelectionBody.cpp" line="111"/>
        <source>Edit zoom</source>
        <translation>ズームを編集</translation>
    </message>
</context>
<context>
    <name>vistrel::ZoomStyleCard</name>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="28"/>
        <source>Calm</source>
        <translation>穏やか</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="29"/>
        <source>Snappy</source>
        <translation>きびきび</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="37"/>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="70"/>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="74"/>
        <source>Zoom style</source>
        <translation>ズームのスタイル</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="44"/>
        <source>Calm glides after the cursor once it nears the edge; Snappy keeps it centred</source>
        <translation>「穏やか」はカーソルが端に近づくと滑らかに追いかけ、「きびきび」は常に中央に保ちます</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="47"/>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="49"/>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="84"/>
        <source>Follow the cursor</source>
        <translation>カーソルに追従</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="55"/>
        <source>Zoom on typing</source>
        <translation>入力時にズーム</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="56"/>
        <source>Zoom into the field you type in</source>
        <translation>入力中の欄にズームします</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="59"/>
        <source>Zoom blur</source>
        <translation>ズームのブラー</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="61"/>
        <source>Blur the frame while it zooms and pans, like a real camera (also blurs fast cursor moves)</source>
        <translation>本物のカメラのように、ズームやパンの間フレームをぼかします（速いカーソルの動きもぼかします）</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="66"/>
        <source>Hold after a click</source>
        <translation>クリック後の保持</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="67"/>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="76"/>
        <source>Saved the zoom style. Auto zooms weren&apos;t rebuilt: this project&apos;s input log is missing or damaged.</source>
        <translation>ズームのスタイルを保存しました。自動ズームは作り直していません：このプロジェクトの入力ログがないか破損しています。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="88"/>
        <source>Auto-zoom</source>
        <translation>自動ズーム</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="91"/>
        <source>Zoom hold</source>
        <translation>ズームの保持</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="94"/>
        <source>Change look</source>
        <translation>ルックを変更</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="100"/>
        <source>Roomy 1.5× holds longer, Balanced 1.8×, Tight 2.2× lets go sooner. Your own zooms are kept.</source>
        <translation>ゆったり 1.5× は長めに保持、標準 1.8×、きつめ 2.2× は早めに戻ります。自分で作ったズームはそのまま残ります。</translation>
    </message>
    <message>
        <location filename="../studio/tools/ZoomStyleCard.cpp" line="101"/>
        <source>Custom depth: %1×. Pick a style to rebuild the auto zooms with it.</source>
        <translation>カスタムの奥行き：%1×。スタイルを選ぶと、そのスタイルで自動ズームを作り直します。</translation>
    </message>
</context>
<context>
    <name>vistrel::cloud</name>
    <message>
        <location filename="../cloud/CloudTexts.cpp" line="32"/>
        <source>team only</source>
        <translation>チーム限定</translation>
    </message>
    <message>
        <location filename="../cloud/CloudTexts.cpp" line="33"/>
        <source>password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <location filename="../cloud/CloudTexts.cpp" line="35"/>
        <source>expires %1</source>
        <translation>有効期限 %1</translation>
    </message>
    <message>
        <location filename="../cloud/CloudTexts.cpp" line="36"/>
        <source>upload incomplete</source>
        <translation>アップロード未完了</translation>
    </message>
</context>
<context>
    <name>vistrel::cloud::CloudError</name>
    <message>
        <location filename="../cloud/CloudError.cpp" line="16"/>
        <source>Vistrel&apos;s sharing server isn&apos;t configured in this build.</source>
        <translation>このビルドでは Vistrel の共有サーバーが設定されていません。</translation>
    </message>
    <message>
        <location filename="../cloud/CloudError.cpp" line="20"/>
        <source>Unexpected reply from the server. Update Vistrel and try again.</source>
        <translation>サーバーから予期しない応答がありました。Vistrel をアップデートして、もう一度お試しください。</translation>
    </message>
    <message>
        <location filename="../cloud/CloudError.cpp" line="24"/>
        <source>Vistrel&apos;s server took too long to answer. Try again in a moment.</source>
        <translation>Vistrel のサーバーの応答に時間がかかりすぎました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <location filename="../cloud/CloudError.cpp" line="28"/>
        <source>Couldn&apos;t reach Vistrel. Check your internet connection and try again.</source>
        <translation>Vistrel に接続できませんでした。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>FFmpegErrorText</name>
    <message>
        <source>End of file</source>
        <translation>ファイルが途中で終わっています</translation>
    </message>
    <message>
        <source>Internal error in the media library</source>
        <translation>メディアの処理中に内部エラーが起きました</translation>
    </message>
    <message>
        <source>Invalid data found when processing input</source>
        <translation>動画や音声として読めないか、データが壊れています</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>この形式には対応していません</translation>
    </message>
    <message>
        <source>Stream not found</source>
        <translation>映像や音声のトラックが見つかりません</translation>
    </message>
</context>
<context>
    <name>FileFailureText</name>
    <message>
        <source>Cannot allocate memory</source>
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>Decoding “%1” failed: %2.</source>
        <translation>「%1」をデコードできませんでした（%2）。</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>ディスクの割り当てを超えました</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>同じ名前の項目がすでにあります</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>名前が長すぎます</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>Finding a decoder for “%1” failed: %2.</source>
        <translation>「%1」を読むデコーダが見つかりませんでした（%2）。</translation>
    </message>
    <message>
        <source>Finding a stream in “%1” failed: %2.</source>
        <translation>「%1」に映像や音声のトラックが見つかりませんでした（%2）。</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>ディスクの読み書きでエラーが起きました</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>同じ名前のフォルダがあります</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>ディスクの空き容量がありません</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>ファイルまたはフォルダがありません</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>パスの途中にフォルダではない項目があります</translation>
    </message>
    <message>
        <source>Opening “%1” failed: %2.</source>
        <translation>「%1」を開けませんでした（%2）。</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>この操作は許可されていません</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>アクセス権がありません</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>ディスクが読み取り専用です</translation>
    </message>
    <message>
        <source>Reading “%1” failed: %2.</source>
        <translation>「%1」を読み込めませんでした（%2）。</translation>
    </message>
    <message>
        <source>Resampling “%1” failed: %2.</source>
        <translation>「%1」の音声を変換できませんでした（%2）。</translation>
    </message>
    <message>
        <source>Saving “%1” failed: %2.</source>
        <translation>「%1」を保存できませんでした（%2）。</translation>
    </message>
    <message>
        <source>Seeking in “%1” failed: %2.</source>
        <translation>「%1」の再生位置を移動できませんでした（%2）。</translation>
    </message>
    <message>
        <source>The system couldn’t do it (error %1)</source>
        <translation>システムエラーが起きました（エラー %1）</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>Writing “%1” failed: %2.</source>
        <translation>「%1」を書き込めませんでした（%2）。</translation>
    </message>
</context>
<context>
    <name>ExportError</name>
    <message>
        <source>“%1” is a folder. Choose a file name to export to.</source>
        <translation>「%1」はフォルダです。書き出すファイルの名前を選んでください。</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a regular file, so Vistrel won&apos;t replace it.</source>
        <translation>「%1」は通常のファイルではないため、Vistrel は置き換えません。</translation>
    </message>
    <message>
        <source>The folder “%1” doesn&apos;t exist.</source>
        <translation>フォルダ「%1」がありません。</translation>
    </message>
    <message>
        <source>Already exporting to “%1”. Wait for that export to finish or choose another name.</source>
        <translation>すでに「%1」に書き出し中です。その書き出しが終わるまで待つか、別の名前を選んでください。</translation>
    </message>
    <message>
        <source>GIFs are limited to %1 seconds and this edit is %2 seconds. Export MP4 instead, or trim the video.</source>
        <translation>GIF は最長 %1 秒ですが、この編集は %2 秒あります。代わりに MP4 で書き出すか、動画をトリムしてください。</translation>
    </message>
    <message>
        <source>Nothing to export — the edit is empty.</source>
        <translation>書き出すものがありません。編集内容が空です。</translation>
    </message>
</context>
<context>
    <name>FileSystemError</name>
    <message>
        <source>The file “%1” couldn’t be opened because it is too large.</source>
        <translation>ファイル「%1」は大きすぎるため開けませんでした。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because it isn’t a regular file.</source>
        <translation>「%1」は通常のファイルではないため開けませんでした。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because there is no such file.</source>
        <translation>ファイル「%1」が見つからないため開けませんでした。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened because you don’t have permission to view it.</source>
        <translation>ファイル「%1」を表示するアクセス権がないため開けませんでした。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be opened.</source>
        <translation>ファイル「%1」を開けませんでした。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved because the folder “%2” doesn’t exist.</source>
        <translation>フォルダ「%2」がないため、ファイル「%1」を保存できませんでした。</translation>
    </message>
    <message>
        <source>The file “%1” couldn’t be saved.</source>
        <translation>ファイル「%1」を保存できませんでした。</translation>
    </message>
    <message>
        <source>The folder “%1” couldn’t be opened because you don’t have permission to see its contents.</source>
        <translation>フォルダ「%1」の中身を見るアクセス権がないため開けませんでした。</translation>
    </message>
    <message>
        <source>The folder “%1” couldn’t be opened.</source>
        <translation>フォルダ「%1」を開けませんでした。</translation>
    </message>
    <message>
        <source>The folder “%1” doesn’t exist.</source>
        <translation>フォルダ「%1」がありません。</translation>
    </message>
    <message>
        <source>You don’t have permission to save the file “%1” in the folder “%2”.</source>
        <translation>フォルダ「%2」にファイル「%1」を保存するアクセス権がありません。</translation>
    </message>
    <message>
        <source>“%1” couldn’t be copied to “%2”.</source>
        <translation>「%1」を「%2」にコピーできませんでした。</translation>
    </message>
    <message>
        <source>“%1” couldn’t be created because an item with the same name already exists.</source>
        <translation>同じ名前の項目がすでにあるため、「%1」を作成できませんでした。</translation>
    </message>
    <message>
        <source>“%1” couldn’t be moved to “%2”.</source>
        <translation>「%1」を「%2」に移動できませんでした。</translation>
    </message>
    <message>
        <source>“%1” isn’t a regular file, so Vistrel won’t replace it.</source>
        <translation>「%1」は通常のファイルではないため、Vistrel は置き換えません。</translation>
    </message>
</context>
<context>
    <name>RecordingScript</name>
    <message>
        <source>Each step needs exactly one action: open, wait, click, hover, type, key or scroll</source>
        <translation>各ステップには動作をちょうど 1 つ書きます（open、wait、click、hover、type、key、scroll のいずれか）</translation>
    </message>
    <message>
        <source>Invalid script: %1</source>
        <translation>スクリプトが正しくありません：%1</translation>
    </message>
    <message>
        <source>Padding must be 0–60 s.</source>
        <translation>前後の余白は 0〜60 秒にしてください。</translation>
    </message>
    <message>
        <source>Step %1: click positions are 0–1 fractions of the screen.</source>
        <translation>ステップ %1：クリック位置は画面に対する 0〜1 の割合で書きます。</translation>
    </message>
    <message>
        <source>Step %1: unknown key “%2”.</source>
        <translation>ステップ %1：「%2」というキーはありません。</translation>
    </message>
    <message>
        <source>Step %1: waits must be 0–60 s.</source>
        <translation>ステップ %1：待ち時間は 0〜60 秒にしてください。</translation>
    </message>
    <message>
        <source>The script has no steps.</source>
        <translation>スクリプトにステップがありません。</translation>
    </message>
</context>
<context>
    <name>StrictJsonReader</name>
    <message>
        <source>Missing value at %1 (null).</source>
        <translation>%1 の値がありません（null）。</translation>
    </message>
    <message>
        <source>Missing “%1”.</source>
        <translation>「%1」がありません。</translation>
    </message>
    <message>
        <source>The text isn’t valid JSON (at character %1).</source>
        <translation>正しい JSON ではありません（%1 文字目）。</translation>
    </message>
    <message>
        <source>Wrong value at %1</source>
        <translation>%1 の値が正しくありません</translation>
    </message>
</context>
<context>
    <name>ClipCandidates</name>
    <message>
        <source>Highlights</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>How to %1</source>
        <translation>「%1」の使い方</translation>
    </message>
</context>
<context>
    <name>ClipFinder</name>
    <message>
        <source>dense narration</source>
        <translation>ナレーションが多い</translation>
    </message>
    <message>
        <source>lots of on-screen action</source>
        <translation>画面の操作が多い</translation>
    </message>
    <message>
        <source>close-up zooms</source>
        <translation>クローズアップのズーム</translation>
    </message>
    <message>
        <source>strong opening line</source>
        <translation>印象的な第一声</translation>
    </message>
    <message>
        <source>steady walkthrough</source>
        <translation>落ち着いた操作説明</translation>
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
        <translation>ご視聴ありがとうございました</translation>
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
        <translation>使い方：vistrel &lt;コマンド&gt; [オプション]

Vistrel はソフトウェアの操作を録画して、動画、ガイド、スクリーンショットに
仕上げます。このツールは画面なしでプロジェクトパッケージを扱います。

コマンド：
  sample [--into DIR]                         組み込みのサンプルプロジェクトを作り、そのパスを表示します。
  demo [--into DIR] [--quiet]                 サンプルを MP4、GIF、SRT、HTML ガイドに書き出し、
                                              1 つのフォルダにまとめます（既定は ./vistrel-demo）。
  export PACKAGE [--format mp4|mov|gif] [--codec h264|hevc] [--height N] [--fps N]
                 [--version NAME] [--out FILE] [--quiet]
                                              編集した動画を書き出します。Ctrl-C で中止すると
                                              書きかけのファイルは残りません。
  guide PACKAGE [--format md|html|interactive|pdf] [--out PATH] [--quiet]
                                              録画のステップごとのガイド。形式の既定は --out の
                                              拡張子、なければ html です。拡張子のない名前には
                                              形式の拡張子が付きます。
                                              Markdown のガイドはフォルダです。
  info PACKAGE                                プロジェクトの概要を JSON で表示します。
  captions PACKAGE --format srt|vtt [--out FILE]
                                              プロジェクトの字幕をファイルにします。
                                              文字起こしのないプロジェクトは、まず
                                              このコンピューターでナレーションを文字起こしし、
                                              その結果を残します。
  frame PACKAGE --time SECONDS --out FILE.png [--height N]
                                              編集した動画の 1 フレーム。
  ask PACKAGE &quot;REQUEST&quot; [--apply]             英語、日本語、中国語のリクエストに対する組み込み
                                              アシスタントの計画と、変わる内容を表示します。
                                              --apply で編集したプロジェクトを保存します。
  shot --url URL|FILE [--out FILE.png] [--width mobile|tablet|desktop|N]
       [--dark] [--viewport] [--scale N] [--timeout SECONDS] [--allow-local]
                                              Web ページ（または HTML ファイル）を縦長の 1 枚の
                                              画像にし、ショットとして保存する（パスを表示）か、
                                              --out に書き出します。--allow-local を付けない限り、
                                              ページはこのコンピューターやローカルネットワークに
                                              アクセスできません。
  shot --display N|NAME | --window NAME | --area X,Y,WxH [--into DIR] [--desktop-icons]
                                              このコンピューターの画面のショットをショット
                                              パッケージとして保存し（既定はショット）、そのパスを
                                              表示します。DISPLAY が必要です。コピーはしません。
  help                                        この説明を表示します。

PACKAGE はパッケージのフォルダか、プロジェクトフォルダ内のプロジェクトの名前または ID です。

オプション：
  -h, --help   この説明を表示します。
  -q, --quiet  demo、export、guide で進み具合を表示しません。
</translation>
    </message>
    <message>
        <source>Unknown command “%1”. Run “vistrel --help” for the list of commands.</source>
        <translation>「%1」というコマンドはありません。「vistrel --help」でコマンドの一覧を表示できます。</translation>
    </message>
    <message>
        <source>&quot;vistrel %1&quot; expects %2 argument(s); see &quot;vistrel --help&quot;.</source>
        <translation>「vistrel %1」には引数が %2 個必要です。「vistrel --help」を参照してください。</translation>
    </message>
    <message>
        <source>No project &quot;%1&quot; was found.</source>
        <translation>プロジェクト「%1」が見つかりません。</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 を開けませんでした：%2</translation>
    </message>
    <message>
        <source>--format must be mp4, mov or gif.</source>
        <translation>--format には mp4、mov、gif のいずれかを指定してください。</translation>
    </message>
    <message>
        <source>--codec must be h264 or hevc.</source>
        <translation>--codec には h264 か hevc を指定してください。</translation>
    </message>
    <message>
        <source>--%1 must be a whole number between %2 and %3.</source>
        <translation>--%1 には %2 から %3 までの整数を指定してください。</translation>
    </message>
    <message>
        <source>--format must be srt or vtt.</source>
        <translation>--format には srt か vtt を指定してください。</translation>
    </message>
    <message>
        <source>--format must be md, html, interactive or pdf.</source>
        <translation>--format には md、html、interactive、pdf のいずれかを指定してください。</translation>
    </message>
    <message>
        <source>--time must be a number of seconds.</source>
        <translation>--time には秒数を指定してください。</translation>
    </message>
    <message>
        <source>--height must be between 16 and 4320.</source>
        <translation>--height には 16 から 4320 までの値を指定してください。</translation>
    </message>
    <message>
        <source>--out names the PNG file to write.</source>
        <translation>--out で書き出す PNG ファイルを指定してください。</translation>
    </message>
    <message>
        <source>The export was cancelled; nothing was written.</source>
        <translation>書き出しを中止しました。ファイルは書き込まれていません。</translation>
    </message>
    <message>
        <source>The project has no version &quot;%1&quot;.</source>
        <translation>このプロジェクトにバージョン「%1」はありません。</translation>
    </message>
    <message>
        <source>Nothing was applied: the previous project could not be kept as %1. %2</source>
        <translation>何も適用していません：以前のプロジェクトを %1 として残せませんでした。%2</translation>
    </message>
    <message>
        <source>Nothing was applied: the project could not be saved. %1</source>
        <translation>何も適用していません：プロジェクトを保存できませんでした。%1</translation>
    </message>
    <message>
        <source>The project has no transcript yet, and speech recognition isn't installed on this computer: install the pocketsphinx-en-us package, or transcribe it in the Studio's Captions panel.</source>
        <translation>このプロジェクトにはまだ文字起こしがなく、このコンピューターには音声認識が入っていません。pocketsphinx-en-us パッケージを入れるか、スタジオの字幕パネルで文字起こししてください。</translation>
    </message>
    <message>
        <source>The transcript could not be kept in the project: %1</source>
        <translation>文字起こしをプロジェクトに残せませんでした：%1</translation>
    </message>
    <message>
        <source>The project has no captions: no speech was found in its narration.</source>
        <translation>このプロジェクトには字幕がありません。ナレーションに音声が見つかりませんでした。</translation>
    </message>
    <message>
        <source>A Markdown guide is a folder holding guide.md and its images: give --out the folder to write, such as --out &quot;%1&quot;.</source>
        <translation>Markdown のガイドは guide.md と画像を入れたフォルダです。--out には書き出すフォルダを指定してください（例：--out &quot;%1&quot;）。</translation>
    </message>
    <message>
        <source>--out names a .%1 file, but a guide in %2 is a %3 file: give --out that extension or leave out --format.</source>
        <translation>--out は .%1 ファイルを指していますが、%2 のガイドは %3 ファイルです。--out をその拡張子にするか、--format を省いてください。</translation>
    </message>
    <message>
        <source>The transcription was cancelled; nothing was written.</source>
        <translation>文字起こしを中止しました。ファイルは書き込まれていません。</translation>
    </message>
    <message>
        <source>The project has no transcript yet, and it could not be made: %1</source>
        <translation>このプロジェクトにはまだ文字起こしがなく、作成もできませんでした：%1</translation>
    </message>
    <message>
        <source>The project has no clicks to make a guide from.</source>
        <translation>このプロジェクトにはガイドにできるクリックがありません。</translation>
    </message>
    <message>
        <source>The guide export was cancelled; nothing was written.</source>
        <translation>ガイドの書き出しを中止しました。ファイルは書き込まれていません。</translation>
    </message>
    <message>
        <source>The frame could not be drawn.</source>
        <translation>フレームを描画できませんでした。</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>フォルダ %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>Name one of --display, --window or --area.</source>
        <translation>--display、--window、--area のいずれかを指定してください。</translation>
    </message>
    <message>
        <source>The screen can't be read: %1</source>
        <translation>画面を読み取れません：%1</translation>
    </message>
    <message>
        <source>No display is connected (is DISPLAY set?).</source>
        <translation>ディスプレイが接続されていません（DISPLAY は設定されていますか？）。</translation>
    </message>
    <message>
        <source>There is no display &quot;%1&quot;; this computer has %2.</source>
        <translation>ディスプレイ「%1」はありません。このコンピューターのディスプレイは %2 台です。</translation>
    </message>
    <message>
        <source>--area takes X,Y,WxH in screen pixels, e.g. 0,0,800x600.</source>
        <translation>--area には画面のピクセルで X,Y,WxH を指定します（例：0,0,800x600）。</translation>
    </message>
    <message>
        <source>--width must be mobile, tablet, desktop or 320 to 3840 pixels.</source>
        <translation>--width には mobile、tablet、desktop か、320 から 3840 までのピクセル数を指定してください。</translation>
    </message>
    <message>
        <source>%1 is on this computer or your local network; add --allow-local to capture it.</source>
        <translation>%1 はこのコンピューターかローカルネットワーク上にあります。撮るには --allow-local を付けてください。</translation>
    </message>
    <message>
        <source>Only http and https pages can be captured (not %1:).</source>
        <translation>撮れるのは http と https のページだけです（%1: は不可）。</translation>
    </message>
    <message>
        <source>That isn't a web address or a file: %1</source>
        <translation>Web アドレスでもファイルでもありません：%1</translation>
    </message>
    <message>
        <source>--url names the web page or HTML file to capture.</source>
        <translation>--url で撮る Web ページか HTML ファイルを指定してください。</translation>
    </message>
    <message>
        <source>--timeout must be between 0 and 600 seconds.</source>
        <translation>--timeout には 0 から 600 までの秒数を指定してください。</translation>
    </message>
    <message>
        <source>--scale must be between 1 and 3.</source>
        <translation>--scale には 1 から 3 までの値を指定してください。</translation>
    </message>
    <message>
        <source>The page could not be encoded.</source>
        <translation>ページを画像にできませんでした。</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
</TS>
