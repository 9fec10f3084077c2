<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Nilo</name>
    <message>
        <source>There's no tool called “%1”.</source>
        <translation>「%1」というツールはありません。</translation>
    </message>
    <message>
        <source>%1 has no “%2” argument.</source>
        <translation>%1 に「%2」という引数はありません。</translation>
    </message>
    <message>
        <source>%1 needs “%2”.</source>
        <translation>%1 には「%2」が必要です。</translation>
    </message>
    <message>
        <source>“%1” of %2 can't be “%3”.</source>
        <translation>%2 の「%1」に「%3」は使えません。</translation>
    </message>
    <message>
        <source>“%1” of %2 must be from %3 to %4 (got “%5”).</source>
        <translation>%2 の「%1」は %3〜%4 にしてください（「%5」が指定されました）。</translation>
    </message>
    <message>
        <source>“%1” of %2 must be one of %3 (got “%4”).</source>
        <translation>%2 の「%1」は %3 のいずれかにしてください（「%4」が指定されました）。</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1分%2秒</translation>
    </message>
    <message>
        <source>Only the first %1 steps were kept.</source>
        <translation>最初の%1ステップだけを残しました。</translation>
    </message>
    <message>
        <source>Dropped “%1”: Nilo has no such tool.</source>
        <translation>「%1」を外しました：Nilo にそのツールはありません。</translation>
    </message>
    <message>
        <source>Ignored “%1” for %2: it has no such argument.</source>
        <translation>%2 の「%1」を無視しました：その引数はありません。</translation>
    </message>
    <message>
        <source>Ignored “%1” for %2: %3</source>
        <translation>%2 の「%1」を無視しました：%3</translation>
    </message>
    <message>
        <source>Dropped %1: %2</source>
        <translation>%1 を外しました：%2</translation>
    </message>
    <message>
        <source>Transcribe on this computer</source>
        <translation>このコンピューターで文字起こし</translation>
    </message>
    <message>
        <source>Read the narration's loudness</source>
        <translation>ナレーションの音量を読み取る</translation>
    </message>
    <message>
        <source>Scan the screen for private info</source>
        <translation>画面の個人情報をスキャン</translation>
    </message>
    <message>
        <source>Look for it on screen</source>
        <translation>画面上で探す</translation>
    </message>
    <message>
        <source>Write the title and scenes</source>
        <translation>タイトルとシーンを書く</translation>
    </message>
    <message>
        <source>Polish the guide's wording</source>
        <translation>ガイドの文章を整える</translation>
    </message>
    <message>
        <source>Open the voiceover script</source>
        <translation>ナレーション原稿を開く</translation>
    </message>
    <message>
        <source>Find short clips</source>
        <translation>ショートクリップを探す</translation>
    </message>
    <message>
        <source>Trim a slow start and end</source>
        <translation>もたつく冒頭と最後をカット</translation>
    </message>
    <message>
        <source>Trim a slow start</source>
        <translation>もたつく冒頭をカット</translation>
    </message>
    <message>
        <source>Trim a slow end</source>
        <translation>もたつく最後をカット</translation>
    </message>
    <message>
        <source>The start and end are already tight.</source>
        <translation>冒頭と最後はすでに詰まっています。</translation>
    </message>
    <message>
        <source>The start is already tight.</source>
        <translation>冒頭はすでに詰まっています。</translation>
    </message>
    <message>
        <source>The end is already tight.</source>
        <translation>最後はすでに詰まっています。</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>End the video at %1</source>
        <translation>%1 で動画を終える</translation>
    </message>
    <message>
        <source>Start the video at %1</source>
        <translation>%1 から動画を始める</translation>
    </message>
    <message>
        <source>Keep only %1–%2</source>
        <translation>%1–%2 だけを残す</translation>
    </message>
    <message>
        <source>The video is only %1 long.</source>
        <translation>動画の長さは %1 しかありません。</translation>
    </message>
    <message>
        <source>The end must come after the start.</source>
        <translation>終わりは始まりより後にしてください。</translation>
    </message>
    <message>
        <source>Cut the pauses</source>
        <translation>間を詰める</translation>
    </message>
    <message>
        <source>Cut the pauses (%1)</source>
        <translation>間を詰める（%1）</translation>
    </message>
    <message>
        <source>This recording has no narration to find pauses in.</source>
        <translation>この録画には間を探せるナレーションがありません。</translation>
    </message>
    <message>
        <source>No pauses over %1 s left.</source>
        <translation>%1秒を超える間は残っていません。</translation>
    </message>
    <message>
        <source>Cut the filler words</source>
        <translation>つなぎ言葉をカット</translation>
    </message>
    <message>
        <source>Transcribe first to find filler words.</source>
        <translation>つなぎ言葉を探すには先に文字起こしをしてください。</translation>
    </message>
    <message>
        <source>No filler words left.</source>
        <translation>つなぎ言葉は残っていません。</translation>
    </message>
    <message>
        <source>Cut %1–%2</source>
        <translation>%1–%2 をカット</translation>
    </message>
    <message>
        <source>Cuts %1–%2 (%3).</source>
        <translation>%1–%2 をカットします（%3）。</translation>
    </message>
    <message>
        <source>The cut must end after it starts.</source>
        <translation>カットの終わりは始まりより後にしてください。</translation>
    </message>
    <message>
        <source>The stretch must end after it starts.</source>
        <translation>区間の終わりは始まりより後にしてください。</translation>
    </message>
    <message>
        <source>Play the whole video at %1</source>
        <translation>動画全体を %1 で再生</translation>
    </message>
    <message>
        <source>Play %1–the end at %2</source>
        <translation>%1–最後 を %2 で再生</translation>
    </message>
    <message>
        <source>Play %1–%2 at %3</source>
        <translation>%1–%2 を %3 で再生</translation>
    </message>
    <message>
        <source>Plays %1–%2 at %3</source>
        <translation>%1–%2 を %3 で再生します</translation>
    </message>
    <message>
        <source>Plays the whole video at %1</source>
        <translation>動画全体を %1 で再生します</translation>
    </message>
    <message>
        <source>%1 (saves %2).</source>
        <translation>%1（%2 短縮）。</translation>
    </message>
    <message>
        <source>%1 (adds %2).</source>
        <translation>%1（%2 延長）。</translation>
    </message>
    <message>
        <source>Zoom on “%1”</source>
        <translation>「%1」にズーム</translation>
    </message>
    <message>
        <source>Add a zoom at the playhead</source>
        <translation>再生位置にズームを追加</translation>
    </message>
    <message>
        <source>Add a zoom at %1</source>
        <translation>%1 にズームを追加</translation>
    </message>
    <message>
        <source>A zoom holds for 0.5 to 60 seconds.</source>
        <translation>ズームの長さは0.5〜60秒です。</translation>
    </message>
    <message>
        <source>Zoom on the clicks that have no zoom</source>
        <translation>ズームのないクリックにズーム</translation>
    </message>
    <message>
        <source>Every click already has a zoom.</source>
        <translation>すべてのクリックにズームがあります。</translation>
    </message>
    <message>
        <source>Remove the zooms</source>
        <translation>ズームを削除</translation>
    </message>
    <message>
        <source>There are no zooms to remove.</source>
        <translation>削除するズームはありません。</translation>
    </message>
    <message>
        <source>There are no zooms there.</source>
        <translation>そこにズームはありません。</translation>
    </message>
    <message>
        <source>Rebuild the zooms from your clicks</source>
        <translation>クリックからズームを作り直す</translation>
    </message>
    <message>
        <source>There are no recorded clicks or typing to zoom on.</source>
        <translation>ズームできるクリックや入力の記録がありません。</translation>
    </message>
    <message>
        <source>Say when to zoom, or what to zoom on.</source>
        <translation>いつ、または何にズームするか指定してください。</translation>
    </message>
    <message>
        <source>That's too close to the end for a zoom.</source>
        <translation>終わりに近すぎてズームできません。</translation>
    </message>
    <message>
        <source>landscape (16:9)</source>
        <translation>横長（16:9）</translation>
    </message>
    <message>
        <source>vertical (9:16)</source>
        <translation>縦長（9:16）</translation>
    </message>
    <message>
        <source>square (1:1)</source>
        <translation>正方形（1:1）</translation>
    </message>
    <message>
        <source>the recording's shape</source>
        <translation>録画そのものの比率</translation>
    </message>
    <message>
        <source>Make it %1</source>
        <translation>%1 にする</translation>
    </message>
    <message>
        <source>Add a %1 version</source>
        <translation>%1 バージョンを追加</translation>
    </message>
    <message>
        <source>set_version needs a format.</source>
        <translation>set_version には形式が必要です。</translation>
    </message>
    <message>
        <source>This is already the %1 version.</source>
        <translation>すでに %1 バージョンです。</translation>
    </message>
    <message>
        <source>This recording has no camera.</source>
        <translation>この録画にはカメラがありません。</translation>
    </message>
    <message>
        <source>The screen is already edge to edge.</source>
        <translation>画面はすでに全面表示です。</translation>
    </message>
    <message>
        <source>Show the screen edge to edge</source>
        <translation>画面を全面に表示</translation>
    </message>
    <message>
        <source>Turn captions off</source>
        <translation>字幕をオフにする</translation>
    </message>
    <message>
        <source>Turn captions on</source>
        <translation>字幕をオンにする</translation>
    </message>
    <message>
        <source>Captions word by word</source>
        <translation>一語ずつの字幕</translation>
    </message>
    <message>
        <source>Turn captions on (%1)</source>
        <translation>字幕をオンにする（%1）</translation>
    </message>
    <message>
        <source>Transcribe first to make captions.</source>
        <translation>字幕を作るには先に文字起こしをしてください。</translation>
    </message>
    <message>
        <source>Captions are already on.</source>
        <translation>字幕はすでにオンです。</translation>
    </message>
    <message>
        <source>Captions are already off.</source>
        <translation>字幕はすでにオフです。</translation>
    </message>
    <message>
        <source>Turns captions off.</source>
        <translation>字幕をオフにします。</translation>
    </message>
    <message>
        <source>Turns captions on, at the bottom.</source>
        <translation>字幕を下にオンにします。</translation>
    </message>
    <message>
        <source>Turns captions on, at the top.</source>
        <translation>字幕を上にオンにします。</translation>
    </message>
    <message>
        <source>Word by word</source>
        <translation>一語ずつ</translation>
    </message>
    <message>
        <source>Remove the shadow</source>
        <translation>影を消す</translation>
    </message>
    <message>
        <source>Use a %1 shadow</source>
        <translation>%1の影を使う</translation>
    </message>
    <message>
        <source>Remove the device frame</source>
        <translation>デバイスフレームを外す</translation>
    </message>
    <message>
        <source>Put the screen in a %1 frame</source>
        <translation>画面を %1 のフレームに入れる</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>ブラウザ</translation>
    </message>
    <message>
        <source>Hide click effects</source>
        <translation>クリック効果を隠す</translation>
    </message>
    <message>
        <source>Show clicks as %1</source>
        <translation>クリックを%1で表示</translation>
    </message>
    <message>
        <source>It already uses %1.</source>
        <translation>すでに %1 を使っています。</translation>
    </message>
    <message>
        <source>Hide the pointer</source>
        <translation>ポインタを隠す</translation>
    </message>
    <message>
        <source>Show the pointer</source>
        <translation>ポインタを表示</translation>
    </message>
    <message>
        <source>The pointer already looks like that.</source>
        <translation>ポインタはすでにその見た目です。</translation>
    </message>
    <message>
        <source>Use the %1 wallpaper</source>
        <translation>%1 の壁紙を使う</translation>
    </message>
    <message>
        <source>Uses the %1 wallpaper.</source>
        <translation>%1 の壁紙を使います。</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>ソフト</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>くっきり</translation>
    </message>
    <message>
        <source>Floating</source>
        <translation>浮遊</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>波紋</translation>
    </message>
    <message>
        <source>Move the camera to the %1</source>
        <translation>カメラを%1へ移動</translation>
    </message>
    <message>
        <source>Moves the camera to the %1.</source>
        <translation>カメラを%1へ移動します。</translation>
    </message>
    <message>
        <source>The camera is already at the %1.</source>
        <translation>カメラはすでに%1にあります。</translation>
    </message>
    <message>
        <source>Make the camera bigger</source>
        <translation>カメラを大きくする</translation>
    </message>
    <message>
        <source>Make the camera smaller</source>
        <translation>カメラを小さくする</translation>
    </message>
    <message>
        <source>Make the camera square</source>
        <translation>カメラを正方形にする</translation>
    </message>
    <message>
        <source>Make the camera %1</source>
        <translation>カメラを %1 にする</translation>
    </message>
    <message>
        <source>The camera is already that shape.</source>
        <translation>カメラはすでにその形です。</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Blur anything private</source>
        <translation>個人情報をぼかす</translation>
    </message>
    <message>
        <source>The privacy scan runs in the Vistrel app.</source>
        <translation>プライバシースキャンは Vistrel アプリで行います。</translation>
    </message>
    <message>
        <source>Nothing private was found on screen.</source>
        <translation>画面に個人情報は見つかりませんでした。</translation>
    </message>
    <message>
        <source>Transcribe your narration on this computer</source>
        <translation>このコンピューターでナレーションを文字起こし</translation>
    </message>
    <message>
        <source>Transcription runs in the Vistrel app.</source>
        <translation>文字起こしは Vistrel アプリで行います。</translation>
    </message>
    <message>
        <source>No speech was found.</source>
        <translation>音声が見つかりませんでした。</translation>
    </message>
    <message>
        <source>AI writing runs in the Vistrel app.</source>
        <translation>AI による文章作成は Vistrel アプリで行います。</translation>
    </message>
    <message>
        <source>Write an AI voiceover script</source>
        <translation>AI ナレーション原稿を書く</translation>
    </message>
    <message>
        <source>Apply your brand kit</source>
        <translation>ブランドキットを適用</translation>
    </message>
    <message>
        <source>Add a title card</source>
        <translation>タイトルカードを追加</translation>
    </message>
    <message>
        <source>Add chapter cards</source>
        <translation>チャプターカードを追加</translation>
    </message>
    <message>
        <source>Add an end card</source>
        <translation>エンドカードを追加</translation>
    </message>
    <message>
        <source>Remove the cards</source>
        <translation>カードを削除</translation>
    </message>
    <message>
        <source>Remove the title card</source>
        <translation>タイトルカードを削除</translation>
    </message>
    <message>
        <source>Remove the chapter cards</source>
        <translation>チャプターカードを削除</translation>
    </message>
    <message>
        <source>Remove the end card</source>
        <translation>エンドカードを削除</translation>
    </message>
    <message>
        <source>This video has no cards.</source>
        <translation>この動画にカードはありません。</translation>
    </message>
    <message>
        <source>Those cards are already off.</source>
        <translation>それらのカードはすでにオフです。</translation>
    </message>
    <message>
        <source>Thanks for watching</source>
        <translation>ご視聴ありがとうございました</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太め</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>ミニマル</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Number my clicks</source>
        <translation>クリックに番号を付ける</translation>
    </message>
    <message>
        <source>Ring every click</source>
        <translation>すべてのクリックにリング</translation>
    </message>
    <message>
        <source>There are no clicks in this video.</source>
        <translation>この動画にクリックはありません。</translation>
    </message>
    <message>
        <source>Every click already has a pulse ring.</source>
        <translation>すべてのクリックにパルスリングがあります。</translation>
    </message>
    <message>
        <source>Every click already has a step badge.</source>
        <translation>すべてのクリックにステップバッジがあります。</translation>
    </message>
    <message>
        <source>There's no prop called “%1”.</source>
        <translation>「%1」という小道具はありません。</translation>
    </message>
    <message>
        <source>I didn't understand “%1”.</source>
        <translation>「%1」は分かりませんでした。</translation>
    </message>
    <message>
        <source>I can cut pauses and filler words, trim a slow start and end, cut a stretch (“cut 0:10 to 0:14”), change the speed (“2x faster from 0:30 to 0:45”), add or remove zooms (“zoom on the Save button”, “add a zoom at 1:21”), make a vertical, square or 4:5 version, move or resize the camera, switch layouts, turn captions on or off, change the wallpaper, shadow, frame or pointer, give the zooms 3D angles (“make the zooms feel 3D”), blur anything private, write the title and scenes, brand it with your brand kit, add a title, chapter or end card, and make every version. Try “cut the pauses and make it vertical”.</source>
        <translation>間やつなぎ言葉のカット、もたついた始まりと終わりのトリム、区間のカット（「0:10から0:14をカット」）、速度の変更（「0:30から0:45を2倍速」）、ズームの追加や削除（「保存ボタンにズーム」「1:21にズームを追加」）、縦型・正方形・4:5 版の作成、カメラの移動や大きさの変更、レイアウトの切り替え、字幕のオンとオフ、壁紙・影・フレーム・ポインタの変更、ズームの立体的なアングル（「ズームを立体的に」）、個人情報のぼかし、タイトルとシーンの作成、ブランドキットでのブランド化、タイトル・チャプター・エンドカードの追加、すべてのバージョンの作成ができます。「間をカットして縦型にして」と試してください。</translation>
    </message>
    <message>
        <source>Needs the Vistrel app: %1.</source>
        <translation>Vistrel アプリが必要です：%1。</translation>
    </message>
    <message>
        <source>%1 after you apply.</source>
        <translation>適用後に%1。</translation>
    </message>
    <message>
        <source>Background: %1</source>
        <translation>背景：%1</translation>
    </message>
    <message>
        <source>Shadow: %1</source>
        <translation>影：%1</translation>
    </message>
    <message>
        <source>Device frame: %1</source>
        <translation>デバイスフレーム：%1</translation>
    </message>
    <message>
        <source>Edge to edge: on</source>
        <translation>端まで表示：オン</translation>
    </message>
    <message>
        <source>Edge to edge: off</source>
        <translation>端まで表示：オフ</translation>
    </message>
    <message>
        <source>Pointer: %1</source>
        <translation>ポインタ：%1</translation>
    </message>
    <message>
        <source>Pointer size: %1×</source>
        <translation>ポインタの大きさ：%1×</translation>
    </message>
    <message>
        <source>Pointer: shown</source>
        <translation>ポインタ：表示</translation>
    </message>
    <message>
        <source>Pointer: hidden</source>
        <translation>ポインタ：非表示</translation>
    </message>
    <message>
        <source>Click effect: %1</source>
        <translation>クリック効果：%1</translation>
    </message>
    <message>
        <source>Angles: flat</source>
        <translation>アングル：フラット</translation>
    </message>
    <message>
        <source>Angles: %1</source>
        <translation>アングル：%1</translation>
    </message>
    <message>
        <source>varied</source>
        <translation>ばらばら</translation>
    </message>
    <message>
        <source>%1% deep</source>
        <translation>深さ%1%</translation>
    </message>
    <message>
        <source>whole video</source>
        <translation>動画全体</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>カメラ：%1</translation>
    </message>
    <message>
        <source>Camera size: %1%</source>
        <translation>カメラの大きさ：%1%</translation>
    </message>
    <message>
        <source>Camera shape: %1</source>
        <translation>カメラの形：%1</translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation>レイアウト：%1</translation>
    </message>
    <message>
        <source>Layout: %1 from %2</source>
        <translation>レイアウト：%2から%1</translation>
    </message>
    <message>
        <source>Captions: on, word by word</source>
        <translation>字幕：オン、1語ずつ</translation>
    </message>
    <message>
        <source>Captions: on</source>
        <translation>字幕：オン</translation>
    </message>
    <message>
        <source>Captions: off</source>
        <translation>字幕：オフ</translation>
    </message>
    <message>
        <source>Speed: normal</source>
        <translation>速度：通常</translation>
    </message>
    <message>
        <source>Speed: %1</source>
        <translation>速度：%1</translation>
    </message>
    <message>
        <source>Title: “%1”</source>
        <translation>タイトル：「%1」</translation>
    </message>
    <message>
        <source>Guide: reworded</source>
        <translation>ガイド：書き直し</translation>
    </message>
    <message>
        <source>Brand: %1</source>
        <translation>ブランド：%1</translation>
    </message>
    <message>
        <source>Title card: on</source>
        <translation>タイトルカード：オン</translation>
    </message>
    <message>
        <source>Title card: off</source>
        <translation>タイトルカード：オフ</translation>
    </message>
    <message>
        <source>Chapter cards: off</source>
        <translation>チャプターカード：オフ</translation>
    </message>
    <message>
        <source>End card: on</source>
        <translation>エンドカード：オン</translation>
    </message>
    <message>
        <source>End card: off</source>
        <translation>エンドカード：オフ</translation>
    </message>
    <message>
        <source>New %1 version</source>
        <translation>新しい %1 版</translation>
    </message>
    <message>
        <source>New %1 versions</source>
        <translation>新しい %1 版</translation>
    </message>
    <message>
        <source>Shows the %1 version</source>
        <translation>%1 版を表示</translation>
    </message>
    <message>
        <source>your image</source>
        <translation>あなたの画像</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>単色</translation>
    </message>
    <message>
        <source>Check the shot for anything private</source>
        <translation>ショットに個人情報がないか確認</translation>
    </message>
    <message>
        <source>Read the text on the shot</source>
        <translation>ショットの文字を読み取る</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n where you were clicking or typing.</source>
        <translation>
            <numerusform>クリックや入力中だった%n箇所は残しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n pauses over %1 s (%2 in total), keeping %3 s at each cut so speech sounds natural.</source>
        <translation>
            <numerusform>%1秒を超える間が%n箇所（合計%2）見つかりました。話し声が自然になるよう各カットの前後に%3秒残します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n filler words (%1) and cuts each one.</source>
        <translation>
            <numerusform>つなぎ言葉が%n個（%1）見つかり、すべてカットします。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Adds %n zooms on clicks that had none.</source>
        <translation>
            <numerusform>ズームのなかったクリックに%n個のズームを追加します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removes %n zooms.</source>
        <translation>
            <numerusform>%n個のズームを削除します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removes all %n zooms.</source>
        <translation>
            <numerusform>%n個のズームをすべて削除します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zooms in all</source>
        <translation>
            <numerusform>合計%n個のズーム</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcribes %n words on this computer.</source>
        <translation>
            <numerusform>このコンピューターで%n語を文字起こしします。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Adds step badges to %n clicks.</source>
        <translation>
            <numerusform>%n回のクリックにステップバッジを追加します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Adds a pulse ring to %n clicks.</source>
        <translation>
            <numerusform>%n回のクリックにパルスリングを追加します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This video has %n clicks.</source>
        <translation>
            <numerusform>この動画のクリックは%n回です。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Angles: %n zooms</source>
        <translation>
            <numerusform>アングル：%n個のズーム</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blur: %n new</source>
        <translation>
            <numerusform>ぼかし：%n個追加</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scenes: %n</source>
        <translation>
            <numerusform>シーン：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcript: %n words</source>
        <translation>
            <numerusform>文字起こし：%n語</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chapter cards: %n</source>
        <translation>
            <numerusform>チャプターカード：%n</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” isn't on this shot.</source>
        <translation>「%1」はこのショットにありません。</translation>
    </message>
    <message>
        <source>Blur the %1</source>
        <translation>%1をぼかす</translation>
    </message>
    <message>
        <source>It's blurred already.</source>
        <translation>すでにぼかしてあります。</translation>
    </message>
    <message>
        <source>Nothing private spotted on this shot.</source>
        <translation>このショットに個人情報は見つかりませんでした。</translation>
    </message>
    <message>
        <source>No %1 on this shot.</source>
        <translation>このショットに%1はありません。</translation>
    </message>
    <message>
        <source>Blurs %1 · found by privacy scan.</source>
        <translation>%1をぼかします · プライバシースキャンで検出。</translation>
    </message>
    <message>
        <source>Blur “%1”</source>
        <translation>「%1」をぼかす</translation>
    </message>
    <message>
        <source>“%1” isn't on this shot (or it's blurred already).</source>
        <translation>「%1」はこのショットにありません（またはすでにぼかしてあります）。</translation>
    </message>
    <message>
        <source>Blurs “%1” in %2 places.</source>
        <translation>「%1」を%2か所ぼかします。</translation>
    </message>
    <message>
        <source>Number the %1 button</source>
        <translation>%1ボタンに番号を付ける</translation>
    </message>
    <message>
        <source>Click “%1”</source>
        <translation>「%1」をクリック</translation>
    </message>
    <message>
        <source>Adds step %1 on “%2” · found by on-screen text.</source>
        <translation>「%2」にステップ%1を付けます · 画面の文字で検出。</translation>
    </message>
    <message>
        <source>Point an arrow at %1</source>
        <translation>%1に矢印を向ける</translation>
    </message>
    <message>
        <source>Points an arrow at “%1” · found by on-screen text.</source>
        <translation>「%1」に矢印を向けます · 画面の文字で検出。</translation>
    </message>
    <message>
        <source>Add the label “%1”</source>
        <translation>ラベル「%1」を追加</translation>
    </message>
    <message>
        <source>There's no wallpaper called “%1”.</source>
        <translation>「%1」という壁紙はありません。</translation>
    </message>
    <message>
        <source>set_look needs a wallpaper, padding, frame or shadow.</source>
        <translation>set_look には壁紙、余白、フレーム、影のいずれかが必要です。</translation>
    </message>
    <message>
        <source>no background</source>
        <translation>背景なし</translation>
    </message>
    <message>
        <source>the %1 wallpaper</source>
        <translation>壁紙「%1」</translation>
    </message>
    <message>
        <source>no frame</source>
        <translation>フレームなし</translation>
    </message>
    <message>
        <source>a %1 frame</source>
        <translation>%1フレーム</translation>
    </message>
    <message>
        <source>%1% padding</source>
        <translation>余白%1%</translation>
    </message>
    <message>
        <source>no shadow</source>
        <translation>影なし</translation>
    </message>
    <message>
        <source>a shadow</source>
        <translation>影あり</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1にする</translation>
    </message>
    <message>
        <source>The shot already looks like that.</source>
        <translation>ショットはすでにその見た目です。</translation>
    </message>
    <message>
        <source>Match the look of “%1”</source>
        <translation>「%1」のルックに合わせる</translation>
    </message>
    <message>
        <source>Match your video's look</source>
        <translation>動画のルックに合わせる</translation>
    </message>
    <message>
        <source>There's no video called “%1”.</source>
        <translation>「%1」という動画はありません。</translation>
    </message>
    <message>
        <source>There's no video to copy a look from yet.</source>
        <translation>ルックをコピーできる動画がまだありません。</translation>
    </message>
    <message>
        <source>It already has the look of “%1”.</source>
        <translation>すでに「%1」のルックです。</translation>
    </message>
    <message>
        <source>Uses the look of “%1”.</source>
        <translation>「%1」のルックを使います。</translation>
    </message>
    <message>
        <source>Fit the image to the shot</source>
        <translation>画像をショットに合わせる</translation>
    </message>
    <message>
        <source>It's %1 already.</source>
        <translation>すでに%1です。</translation>
    </message>
    <message>
        <source>Makes the image %1 (%2 × %3 pt).</source>
        <translation>画像を%1にします（%2 × %3 pt）。</translation>
    </message>
    <message>
        <source>Crop to %1</source>
        <translation>%1でトリミング</translation>
    </message>
    <message>
        <source>It's cropped to that already.</source>
        <translation>すでにその範囲でトリミングされています。</translation>
    </message>
    <message>
        <source>Crops to “%1” with %2 pt round it.</source>
        <translation>「%1」の周りに%2 ptの余白を残してトリミングします。</translation>
    </message>
    <message>
        <source>Copy all the text</source>
        <translation>テキストをすべてコピー</translation>
    </message>
    <message>
        <source>There's no text on this shot.</source>
        <translation>このショットに文字はありません。</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1行</translation>
    </message>
    <message>
        <source>Copies %1 words (%2) as text.</source>
        <translation>%1語（%2）をテキストとしてコピーします。</translation>
    </message>
    <message>
        <source>Make %1 square images from it</source>
        <translation>正方形の画像を%1枚作る</translation>
    </message>
    <message>
        <source>Make %1 %2 images from it</source>
        <translation>%2の画像を%1枚作る</translation>
    </message>
    <message>
        <source>%1 · %2 of %3</source>
        <translation>%1 · %2/%3</translation>
    </message>
    <message>
        <source>Crop: changed</source>
        <translation>トリミング：変更</translation>
    </message>
    <message>
        <source>Crop: none</source>
        <translation>トリミング：なし</translation>
    </message>
    <message>
        <source>Look: changed</source>
        <translation>ルック：変更</translation>
    </message>
    <message>
        <source>New shots: %1</source>
        <translation>新しいショット：%1</translation>
    </message>
    <message>
        <source>Text copied to the clipboard</source>
        <translation>テキストをクリップボードにコピー</translation>
    </message>
    <message>
        <source>On a shot I can blur anything private (or some text), number a button (“number the Save button”), point an arrow at one, add a label, change the wallpaper, padding or frame, match a video's look, make it 16:9, square, 4:5 or 9:16, crop to a button, copy all the text, and split a long page into slides (“make 3 square images from this page”).</source>
        <translation>ショットでは、個人情報（または任意の文字）のぼかし、ボタンへの番号付け（「保存ボタンに番号を付けて」）、矢印、ラベルの追加、壁紙・余白・フレームの変更、動画のルックへの統一、16:9・正方形・4:5・9:16 への変更、ボタンでのトリミング、テキストのコピー、長いページのスライド分割（「3枚の正方形画像に分けて」）ができます。</translation>
    </message>
    <message>
        <source>Polish and brand this video in every format</source>
        <translation>この動画を仕上げて、すべての形式でブランドを適用</translation>
    </message>
    <message>
        <source>Adds “%1” at the top.</source>
        <translation>上部に「%1」を追加します。</translation>
    </message>
    <message>
        <source>Adds “%1” at the bottom.</source>
        <translation>下部に「%1」を追加します。</translation>
    </message>
    <message>
        <source>Adds “%1” in the middle.</source>
        <translation>中央に「%1」を追加します。</translation>
    </message>
    <message>
        <source>Adds “%1” top left.</source>
        <translation>左上に「%1」を追加します。</translation>
    </message>
    <message>
        <source>Adds “%1” top right.</source>
        <translation>右上に「%1」を追加します。</translation>
    </message>
    <message>
        <source>Adds “%1” bottom left.</source>
        <translation>左下に「%1」を追加します。</translation>
    </message>
    <message>
        <source>Adds “%1” bottom right.</source>
        <translation>右下に「%1」を追加します。</translation>
    </message>
    <message>
        <source>Makes %1 new %2 shots, top to bottom, each with the same look.</source>
        <translation>上から下へ%2の新しいショットを%1枚作ります（すべて同じ見た目）。</translation>
    </message>
    <message>
        <source>Makes %1 new %2 shots, left to right, each with the same look.</source>
        <translation>左から右へ%2の新しいショットを%1枚作ります（すべて同じ見た目）。</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウインドウ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Planning a new video needs a language model: set one up in Settings › Assistant, or record one from the Hub.</source>
        <translation>新しい動画の企画には言語モデルが必要です。設定 › アシスタントで設定するか、ハブから録画してください。</translation>
    </message>
    <message>
        <source>Polishing caption wording needs a language model: set one up in Settings › Assistant.</source>
        <translation>字幕の言い回しを整えるには言語モデルが必要です。設定 › アシスタントで設定してください。</translation>
    </message>
    <message>
        <source>Translating needs a language model: set one up in Settings › Assistant.</source>
        <translation>翻訳には言語モデルが必要です。設定 › アシスタントで設定してください。</translation>
    </message>
    <message>
        <source>Roomy</source>
        <translation>ゆったり</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>きつめ</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Gentle</source>
        <translation>控えめ</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>バランス</translation>
    </message>
    <message>
        <source>Settle</source>
        <translation>落ち着く</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>漂う</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>パルス</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>リング</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>押し込み</translation>
    </message>
    <message>
        <source>Vistrel spark</source>
        <translation>Vistrel スパーク</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>アウトライン</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>ドット</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>手</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>レーザー</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>ネオン</translation>
    </message>
    <message>
        <source>Retro</source>
        <translation>レトロ</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>円形</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>角丸</translation>
    </message>
    <message>
        <source>Top centre</source>
        <translation>上中央</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Middle left</source>
        <translation>中央左</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Middle right</source>
        <translation>中央右</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom centre</source>
        <translation>下中央</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>ピクチャーインピクチャー</translation>
    </message>
    <message>
        <source>Screen only</source>
        <translation>画面のみ</translation>
    </message>
    <message>
        <source>Camera only</source>
        <translation>カメラのみ</translation>
    </message>
    <message>
        <source>Split screen</source>
        <translation>分割画面</translation>
    </message>
    <message>
        <source>High left</source>
        <translation>左上から</translation>
    </message>
    <message>
        <source>High</source>
        <translation>上から</translation>
    </message>
    <message>
        <source>High right</source>
        <translation>右上から</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左から</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右から</translation>
    </message>
    <message>
        <source>Low left</source>
        <translation>左下から</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>下から</translation>
    </message>
    <message>
        <source>Low right</source>
        <translation>右下から</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>Card number</source>
        <translation>カード番号</translation>
    </message>
    <message>
        <source>API key or secret</source>
        <translation>API キーやシークレット</translation>
    </message>
    <message>
        <source>Bank account (IBAN)</source>
        <translation>銀行口座（IBAN）</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Money amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>顔</translation>
    </message>
    <message>
        <source>Person's name</source>
        <translation>人名</translation>
    </message>
    <message>
        <source>an email address</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>a phone number</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>a card number</source>
        <translation>カード番号</translation>
    </message>
    <message>
        <source>an API key or secret</source>
        <translation>API キーやシークレット</translation>
    </message>
    <message>
        <source>a bank account (IBAN)</source>
        <translation>銀行口座（IBAN）</translation>
    </message>
    <message>
        <source>an IP address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>a money amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>a face</source>
        <translation>顔</translation>
    </message>
    <message>
        <source>a person's name</source>
        <translation>人名</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>カプセル型</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>ボックス</translation>
    </message>
    <message>
        <source>Gradient bar</source>
        <translation>グラデーションバー</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>タイプライター</translation>
    </message>
    <message>
        <source>picture in picture</source>
        <translation>ピクチャーインピクチャー</translation>
    </message>
    <message>
        <source>side by side</source>
        <translation>左右に並べる</translation>
    </message>
    <message>
        <source>camera only</source>
        <translation>カメラのみ</translation>
    </message>
    <message>
        <source>screen only</source>
        <translation>画面のみ</translation>
    </message>
    <message>
        <source>edge to edge</source>
        <translation>端まで表示</translation>
    </message>
    <message>
        <source>from the high left</source>
        <translation>左上から</translation>
    </message>
    <message>
        <source>from above</source>
        <translation>上から</translation>
    </message>
    <message>
        <source>from the high right</source>
        <translation>右上から</translation>
    </message>
    <message>
        <source>from the left</source>
        <translation>左から</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>正面から</translation>
    </message>
    <message>
        <source>from the right</source>
        <translation>右から</translation>
    </message>
    <message>
        <source>from the low left</source>
        <translation>左下から</translation>
    </message>
    <message>
        <source>from below</source>
        <translation>下から</translation>
    </message>
    <message>
        <source>from the low right</source>
        <translation>右下から</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %n steps were kept.</source>
        <translation>
            <numerusform>最初の%nステップだけを残しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copies %n words (%1) as text.</source>
        <translation>
            <numerusform>%n語（%1）をテキストとしてコピーします。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Make %n square images from it</source>
        <translation>
            <numerusform>ここから正方形の画像を%n枚作る</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Make %n %1 images from it</source>
        <translation>
            <numerusform>ここから %1 の画像を%n枚作る</numerusform>
        </translation>
    </message>
    <message>
        <source>resize_camera needs a size or a factor.</source>
        <translation>resize_camera には大きさか倍率が必要です。</translation>
    </message>
    <message>
        <source>The camera can't get any bigger.</source>
        <translation>カメラはこれ以上大きくできません。</translation>
    </message>
    <message>
        <source>The camera can't get any smaller.</source>
        <translation>カメラはこれ以上小さくできません。</translation>
    </message>
    <message>
        <source>Set the camera to %1% of the frame</source>
        <translation>カメラを画面の%1%にする</translation>
    </message>
    <message>
        <source>move_camera needs an anchor.</source>
        <translation>move_camera には位置が必要です。</translation>
    </message>
    <message>
        <source>Make the camera rounded</source>
        <translation>カメラを角丸にする</translation>
    </message>
    <message>
        <source>Make the camera circle</source>
        <translation>カメラを円形にする</translation>
    </message>
    <message>
        <source>camera_shape needs a shape.</source>
        <translation>camera_shape には形が必要です。</translation>
    </message>
    <message>
        <source>Makes the camera bigger: %1% → %2% of the frame.</source>
        <translation>カメラを大きくします：画面の%1% → %2%。</translation>
    </message>
    <message>
        <source>Makes the camera smaller: %1% → %2% of the frame.</source>
        <translation>カメラを小さくします：画面の%1% → %2%。</translation>
    </message>
    <message>
        <source>Turns captions on, word by word, at the top.</source>
        <translation>字幕を一語ずつ、上にオンにします。</translation>
    </message>
    <message>
        <source>Turns captions on, word by word, at the bottom.</source>
        <translation>字幕を一語ずつ、下にオンにします。</translation>
    </message>
    <message>
        <source>Use the “%1” brand kit</source>
        <translation>ブランドキット「%1」を使う</translation>
    </message>
    <message>
        <source>There's no brand kit called “%1”. Kits: %2.</source>
        <translation>「%1」というブランドキットはありません。キット：%2。</translation>
    </message>
    <message>
        <source>This video already uses the “%1” brand kit.</source>
        <translation>この動画はすでにブランドキット「%1」を使っています。</translation>
    </message>
    <message>
        <source>Uses your “%1” brand kit: colours, %2 type, %3 cards and the logo.</source>
        <translation>ブランドキット「%1」を使います：色、%2 の書体、%3 のカード、ロゴ。</translation>
    </message>
    <message>
        <source>Uses your “%1” brand kit: colours, %2 type, %3 cards.</source>
        <translation>ブランドキット「%1」を使います：色、%2 の書体、%3 のカード。</translation>
    </message>
    <message>
        <source>Add a title card: “%1”</source>
        <translation>タイトルカードを追加：「%1」</translation>
    </message>
    <message>
        <source>The title card already says “%1”.</source>
        <translation>タイトルカードはすでに「%1」です。</translation>
    </message>
    <message>
        <source>The title card is already on.</source>
        <translation>タイトルカードはすでにオンです。</translation>
    </message>
    <message>
        <source>Opens with a %1 title card: “%2”.</source>
        <translation>%1のタイトルカード「%2」で始めます。</translation>
    </message>
    <message>
        <source>Add chapter cards that pause the video</source>
        <translation>動画を止めるチャプターカードを追加</translation>
    </message>
    <message>
        <source>This video has no chapters to show yet. Add scenes on the timeline, or ask me to write the title and scenes.</source>
        <translation>この動画にはまだ表示するチャプターがありません。タイムラインにシーンを追加するか、タイトルとシーンを書くよう私に頼んでください。</translation>
    </message>
    <message>
        <source>The only chapter starts the video, so there's nothing to put a card on.</source>
        <translation>チャプターは動画の冒頭の一つだけなので、カードを付ける場所がありません。</translation>
    </message>
    <message>
        <source>The chapter cards are already on.</source>
        <translation>チャプターカードはすでにオンです。</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter cards, each pausing the video %1</source>
        <translation>
            <numerusform>それぞれ動画を%1止める%n枚のチャプターカード</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter cards, over the video for %1 each</source>
        <translation>
            <numerusform>動画の上にそれぞれ%1表示する%n枚のチャプターカード</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Finds %n chapters and adds %1.</source>
        <translation>
            <numerusform>%n個のチャプターを見つけ、%1を追加します。</numerusform>
        </translation>
    </message>
    <message>
        <source>Adds %1.</source>
        <translation>%1を追加します。</translation>
    </message>
    <message>
        <source>The end card already says “%1”.</source>
        <translation>エンドカードはすでに「%1」です。</translation>
    </message>
    <message>
        <source>The end card is already on.</source>
        <translation>エンドカードはすでにオンです。</translation>
    </message>
    <message>
        <source>Ends with a %1 card: “%2” and %3.</source>
        <translation>%1のカード「%2」と %3 で締めくくります。</translation>
    </message>
    <message>
        <source>Ends with a %1 card: “%2”.</source>
        <translation>%1のカード「%2」で締めくくります。</translation>
    </message>
    <message>
        <source>There's no wallpaper called “%1”. Try %2.</source>
        <translation>「%1」という壁紙はありません。%2 を試してください。</translation>
    </message>
    <message>
        <source>Uses the %1 wallpaper (it shows once the screen isn't edge to edge).</source>
        <translation>%1 の壁紙を使います（画面を端まで表示していないときに見えます）。</translation>
    </message>
    <message>
        <source>a %1 shadow</source>
        <translation>%1の影</translation>
    </message>
    <message>
        <source>no device frame</source>
        <translation>デバイスフレームなし</translation>
    </message>
    <message>
        <source>the %1 frame</source>
        <translation>%1 のフレーム</translation>
    </message>
    <message>
        <source>no click effect</source>
        <translation>クリック効果なし</translation>
    </message>
    <message>
        <source>the %1 click effect</source>
        <translation>%1のクリック効果</translation>
    </message>
    <message>
        <source>set_shadow needs a style.</source>
        <translation>set_shadow にはスタイルが必要です。</translation>
    </message>
    <message>
        <source>set_device_frame needs a frame.</source>
        <translation>set_device_frame にはフレームが必要です。</translation>
    </message>
    <message>
        <source>set_click_effect needs an effect.</source>
        <translation>set_click_effect には効果が必要です。</translation>
    </message>
    <message>
        <source>set_cursor needs a theme, a size or visible.</source>
        <translation>set_cursor にはテーマ、大きさ、visible のいずれかが必要です。</translation>
    </message>
    <message>
        <source>Use a %1 pointer</source>
        <translation>ポインタを %1 にする</translation>
    </message>
    <message>
        <source>Use the %1 pointer at a %2 pointer</source>
        <translation>%1 のポインタを %2 で使う</translation>
    </message>
    <message>
        <source>Use the %1 pointer</source>
        <translation>%1 のポインタを使う</translation>
    </message>
    <message>
        <source>Add “%1” on “%2”</source>
        <translation>「%2」に「%1」を追加</translation>
    </message>
    <message>
        <source>Add “%1” on click %2</source>
        <translation>クリック %2 に「%1」を追加</translation>
    </message>
    <message>
        <source>Add “%1” at %2</source>
        <translation>%2 に「%1」を追加</translation>
    </message>
    <message>
        <source>Add “%1” at the playhead</source>
        <translation>再生位置に「%1」を追加</translation>
    </message>
    <message>
        <source>Adds “%1” on “%2” from %3, just before click %4.</source>
        <translation>クリック %4 の直前、%3 から「%2」に「%1」を追加します。</translation>
    </message>
    <message>
        <source>Adds “%1” on “%2” at %3.</source>
        <translation>%3 に「%2」へ「%1」を追加します。</translation>
    </message>
    <message>
        <source>Adds “%1” on click %2 from %3.</source>
        <translation>%3 からクリック %2 に「%1」を追加します。</translation>
    </message>
    <message>
        <source>Adds “%1” in the middle of the picture at %2.</source>
        <translation>%2 に画面の中央へ「%1」を追加します。</translation>
    </message>
    <message>
        <source>Blurs them and follows them as they move.</source>
        <translation>ぼかして、動きに合わせて追いかけます。</translation>
    </message>
    <message>
        <source>Blurs it and follows it as it moves.</source>
        <translation>ぼかして、動きに合わせて追いかけます。</translation>
    </message>
    <message>
        <source>Found %1.</source>
        <translation>%1が見つかりました。</translation>
    </message>
    <message numerus="yes">
        <source>Found %1 and %n more.</source>
        <translation>
            <numerusform>%1、ほか%n件が見つかりました。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2 の%1</translation>
    </message>
    <message numerus="yes">
        <source>%n already blurred.</source>
        <translation>
            <numerusform>%n件はぼかし済みです。</numerusform>
        </translation>
    </message>
    <message>
        <source>privacy_blur kinds must be from %1.</source>
        <translation>privacy_blur の種類は %1 から選んでください。</translation>
    </message>
    <message>
        <source>Everything found is already blurred.</source>
        <translation>見つかったものはすべてぼかし済みです。</translation>
    </message>
    <message>
        <source>Titles it “%1”.</source>
        <translation>タイトルを「%1」にします。</translation>
    </message>
    <message numerus="yes">
        <source>Titles it “%1” with %n scenes.</source>
        <translation>
            <numerusform>タイトルを「%1」にし、%n個のシーンに分けます。</numerusform>
        </translation>
    </message>
    <message>
        <source>The title and scenes are already up to date.</source>
        <translation>タイトルとシーンはすでに最新です。</translation>
    </message>
    <message numerus="yes">
        <source>Rewrites the guide's %n steps as clear instructions.</source>
        <translation>
            <numerusform>ガイドの%n個のステップを分かりやすい手順に書き直します。</numerusform>
        </translation>
    </message>
    <message>
        <source>The guide is already up to date.</source>
        <translation>ガイドはすでに最新です。</translation>
    </message>
    <message>
        <source>I couldn't find “%1” in your clicks, guide steps, narration or on screen.</source>
        <translation>クリック、ガイドのステップ、ナレーション、画面のどこにも「%1」が見つかりませんでした。</translation>
    </message>
    <message>
        <source>trim_to needs a start, an end or both.</source>
        <translation>trim_to には開始、終了、またはその両方が必要です。</translation>
    </message>
    <message>
        <source>trim_edges needs the start, the end or both.</source>
        <translation>trim_edges には冒頭、最後、またはその両方が必要です。</translation>
    </message>
    <message>
        <source>Trims %1 at the start (before you get going).</source>
        <translation>冒頭の%1（動き出す前）をカットします。</translation>
    </message>
    <message>
        <source>Trims %1 at the end (reaching for Stop).</source>
        <translation>最後の%1（停止を押しに行く間）をカットします。</translation>
    </message>
    <message>
        <source>Trims %1 at the start (before you get going) and %2 at the end (reaching for Stop).</source>
        <translation>冒頭の%1（動き出す前）と最後の%2（停止を押しに行く間）をカットします。</translation>
    </message>
    <message>
        <source>There's already a version in %1.</source>
        <translation>%1 のバージョンはすでにあります。</translation>
    </message>
    <message>
        <source>set_layout needs a layout.</source>
        <translation>set_layout にはレイアウトが必要です。</translation>
    </message>
    <message>
        <source>Shows the screen edge to edge: no padding, background or frame.</source>
        <translation>画面を端まで表示します：余白、背景、フレームなし。</translation>
    </message>
    <message>
        <source>Creates a %1 version that follows the cursor, with the camera at the bottom centre. %2 stays as it is.</source>
        <translation>カーソルを追う %1 バージョンを作ります。カメラは下中央に置きます。%2 はそのままです。</translation>
    </message>
    <message>
        <source>Creates a %1 version that follows the cursor. %2 stays as it is.</source>
        <translation>カーソルを追う %1 バージョンを作ります。%2 はそのままです。</translation>
    </message>
    <message>
        <source>Creates a %1 version. %2 stays as it is.</source>
        <translation>%1 バージョンを作ります。%2 はそのままです。</translation>
    </message>
    <message>
        <source>ensure_versions needs formats like “16:9, 9:16” (got “%1”).</source>
        <translation>ensure_versions には「16:9, 9:16」のような形式が必要です（「%1」が指定されました）。</translation>
    </message>
    <message>
        <source>It's already %1.</source>
        <translation>すでに%1です。</translation>
    </message>
    <message>
        <source>Make every version</source>
        <translation>すべてのバージョンを作る</translation>
    </message>
    <message>
        <source>Make the %1 versions</source>
        <translation>%1 バージョンを作る</translation>
    </message>
    <message>
        <source>Use %1 for the whole video</source>
        <translation>動画全体を%1にする</translation>
    </message>
    <message>
        <source>Use %1 from %2</source>
        <translation>%2 から%1にする</translation>
    </message>
    <message>
        <source>Use %1 %2–%3</source>
        <translation>%2–%3 を%1にする</translation>
    </message>
    <message>
        <source>Uses %1 for the whole video.</source>
        <translation>動画全体を%1にします。</translation>
    </message>
    <message>
        <source>That's too close to the end.</source>
        <translation>終わりに近すぎます。</translation>
    </message>
    <message>
        <source>Shows the %1 version you already have.</source>
        <translation>すでにある %1 バージョンを表示します。</translation>
    </message>
    <message>
        <source>Adds the %1 version, each with its own framing; the cards adapt to each.</source>
        <translation>%1 バージョンを追加します。それぞれ独自のフレーミングで、カードも合わせて調整されます。</translation>
    </message>
    <message>
        <source>Adds the %1 versions, each with its own framing; the cards adapt to each.</source>
        <translation>%1 バージョンを追加します。それぞれ独自のフレーミングで、カードも合わせて調整されます。</translation>
    </message>
    <message>
        <source>“%1” is mentioned at %2.</source>
        <translation>%2 に「%1」と言っています。</translation>
    </message>
    <message>
        <source>“%1” is on screen at %2.</source>
        <translation>「%1」は %2 に画面に映っています。</translation>
    </message>
    <message>
        <source>“%1” is clicked at %2.</source>
        <translation>「%1」は %2 にクリックされています。</translation>
    </message>
    <message>
        <source>Adds a %1× zoom from %2 to %3.</source>
        <translation>%2 から %3 まで%1倍のズームを追加します。</translation>
    </message>
    <message>
        <source>It replaces the zoom there.</source>
        <translation>そこにあるズームと置き換えます。</translation>
    </message>
    <message numerus="yes">
        <source>It replaces %n zooms there.</source>
        <translation>
            <numerusform>そこにある%n個のズームと置き換えます。</numerusform>
        </translation>
    </message>
    <message>
        <source>It shortens the zoom next to it.</source>
        <translation>隣のズームを短くします。</translation>
    </message>
    <message numerus="yes">
        <source>It shortens %n zooms next to it.</source>
        <translation>
            <numerusform>隣の%n個のズームを短くします。</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove the zooms %1–the end</source>
        <translation>%1–最後 のズームを削除</translation>
    </message>
    <message>
        <source>Remove the zooms %1–%2</source>
        <translation>%1–%2 のズームを削除</translation>
    </message>
    <message>
        <source>Rebuild the zooms (%1)</source>
        <translation>ズームを作り直す（%1）</translation>
    </message>
    <message numerus="yes">
        <source>Rebuilds the zooms from your %n clicks: %1.</source>
        <translation>
            <numerusform>%n回のクリックからズームを作り直します：%1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rebuilds the zooms from your %n clicks (%1): %2.</source>
        <translation>
            <numerusform>%n回のクリック（%1）からズームを作り直します：%2。</numerusform>
        </translation>
    </message>
    <message>
        <source>Say which zoom: a moment or what it's on.</source>
        <translation>どのズームか、時刻かズームしている対象で指定してください。</translation>
    </message>
    <message>
        <source>set_zoom_angle needs a position (or vary).</source>
        <translation>set_zoom_angle には位置（または vary）が必要です。</translation>
    </message>
    <message>
        <source>every zoom</source>
        <translation>すべてのズーム</translation>
    </message>
    <message>
        <source>the whole video</source>
        <translation>動画全体</translation>
    </message>
    <message>
        <source>the zoom on “%1”</source>
        <translation>「%1」へのズーム</translation>
    </message>
    <message>
        <source>the zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>the zoom at %1</source>
        <translation>%1 のズーム</translation>
    </message>
    <message>
        <source>Make %1 flat</source>
        <translation>%1を正面にする</translation>
    </message>
    <message>
        <source>Make the zooms flat</source>
        <translation>ズームを正面にする</translation>
    </message>
    <message>
        <source>Give %1 varied 3D angles</source>
        <translation>%1にさまざまな立体アングルを付ける</translation>
    </message>
    <message>
        <source>Tilt %1 %2</source>
        <translation>%1を%2傾ける</translation>
    </message>
    <message>
        <source>%1% deep, %2</source>
        <translation>深さ%1%、%2</translation>
    </message>
    <message>
        <source>The zooms are already flat.</source>
        <translation>ズームはすでに正面です。</translation>
    </message>
    <message>
        <source>Makes every zoom flat again: no 3D angles.</source>
        <translation>すべてのズームを正面に戻します：立体アングルなし。</translation>
    </message>
    <message numerus="yes">
        <source>Gives each of the %n zooms its own nearby 3D angle, starting %1</source>
        <translation>
            <numerusform>%n個のズームそれぞれに近い立体アングルを付けます。最初は%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Tilts the zoom %1</source>
        <translation>ズームを%1傾けます</translation>
    </message>
    <message numerus="yes">
        <source>Tilts all %n zooms %1</source>
        <translation>
            <numerusform>%n個のズームをすべて%1傾けます</numerusform>
        </translation>
    </message>
    <message>
        <source>with a gentle lean between zooms</source>
        <translation>ズームの合間は軽く傾けたまま</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1、%2。</translation>
    </message>
    <message>
        <source>%1, %2 (there are no zooms yet: new ones will use it).</source>
        <translation>%1、%2（まだズームはありません：新しいズームに使われます）。</translation>
    </message>
    <message>
        <source>Flattens the zoom on “%1” (%2)</source>
        <translation>「%1」へのズームを正面にします（%2）</translation>
    </message>
    <message>
        <source>Tilts the zoom on “%1” (%2)</source>
        <translation>「%1」へのズームを傾けます（%2）</translation>
    </message>
    <message>
        <source>There's no zoom there.</source>
        <translation>そこにズームはありません。</translation>
    </message>
    <message>
        <source>Adds a zoom on “%1” at %2 and flattens it</source>
        <translation>%2 に「%1」へのズームを追加し、正面にします</translation>
    </message>
    <message>
        <source>Adds a zoom on “%1” at %2 and tilts it</source>
        <translation>%2 に「%1」へのズームを追加し、傾けます</translation>
    </message>
    <message>
        <source>There's no zoom at %1.</source>
        <translation>%1 にズームはありません。</translation>
    </message>
    <message>
        <source>Flattens the zoom at %1</source>
        <translation>%1 のズームを正面にします</translation>
    </message>
    <message>
        <source>Tilts the zoom at %1</source>
        <translation>%1 のズームを傾けます</translation>
    </message>
    <message>
        <source>That zoom already has this angle.</source>
        <translation>そのズームはすでにこのアングルです。</translation>
    </message>
    <message>
        <source>%1 %2, %3.</source>
        <translation>%1（%2、%3）。</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Curved arrow</source>
        <translation>曲線の矢印</translation>
    </message>
    <message>
        <source>Pulse ring</source>
        <translation>パルスリング</translation>
    </message>
    <message>
        <source>Click ripple</source>
        <translation>クリックの波紋</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>ここをクリック</translation>
    </message>
    <message>
        <source>Two-way arrow</source>
        <translation>両方向の矢印</translation>
    </message>
    <message>
        <source>Finger tap</source>
        <translation>指でタップ</translation>
    </message>
    <message>
        <source>Laser dot</source>
        <translation>レーザーポインター</translation>
    </message>
    <message>
        <source>Cursor halo</source>
        <translation>カーソルの光彩</translation>
    </message>
    <message>
        <source>New badge</source>
        <translation>NEW バッジ</translation>
    </message>
    <message>
        <source>Look here</source>
        <translation>ここに注目</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>マーカー</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>スポットライト</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>ルーペ</translation>
    </message>
    <message>
        <source>Focus corners</source>
        <translation>フォーカスコーナー</translation>
    </message>
    <message>
        <source>Dashed box</source>
        <translation>破線の枠</translation>
    </message>
    <message>
        <source>Glow outline</source>
        <translation>光る輪郭</translation>
    </message>
    <message>
        <source>Cross out</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>Squiggle</source>
        <translation>波線</translation>
    </message>
    <message>
        <source>Soft highlight</source>
        <translation>ソフトハイライト</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>括弧</translation>
    </message>
    <message>
        <source>Speech bubble</source>
        <translation>吹き出し</translation>
    </message>
    <message>
        <source>Tooltip</source>
        <translation>ツールチップ</translation>
    </message>
    <message>
        <source>Step badge</source>
        <translation>ステップバッジ</translation>
    </message>
    <message>
        <source>Key caps</source>
        <translation>キーキャップ</translation>
    </message>
    <message>
        <source>Name tag</source>
        <translation>名札</translation>
    </message>
    <message>
        <source>Sticky note</source>
        <translation>付箋</translation>
    </message>
    <message>
        <source>Info banner</source>
        <translation>お知らせバナー</translation>
    </message>
    <message>
        <source>Warning banner</source>
        <translation>警告バナー</translation>
    </message>
    <message>
        <source>Step tracker</source>
        <translation>ステップトラッカー</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>チェックリスト</translation>
    </message>
    <message>
        <source>Quote card</source>
        <translation>引用カード</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>カウントダウン</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>チェックマーク</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>バツ印</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Thumbs up</source>
        <translation>いいね</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>パーティー</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>アイデア</translation>
    </message>
    <message>
        <source>Confetti</source>
        <translation>紙吹雪</translation>
    </message>
    <message>
        <source>Sparkle</source>
        <translation>キラキラ</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>ハート</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>炎</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>目</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>ロケット</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>星</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時計</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>考え中</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>手を振る</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>鍵</translation>
    </message>
    <message>
        <source>Pop title</source>
        <translation>ポップタイトル</translation>
    </message>
    <message>
        <source>Chapter card</source>
        <translation>チャプターカード</translation>
    </message>
    <message>
        <source>Kinetic word</source>
        <translation>キネティックワード</translation>
    </message>
    <message>
        <source>Subtitle bar</source>
        <translation>字幕バー</translation>
    </message>
    <message>
        <source>Highlight word</source>
        <translation>単語ハイライト</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>モザイク</translation>
    </message>
    <message>
        <source>Redact bar</source>
        <translation>墨消しバー</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>長方形</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Dotted connector</source>
        <translation>点線のコネクター</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>チャンネル登録</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>フォロー</translation>
    </message>
    <message>
        <source>Like burst</source>
        <translation>いいねバースト</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>プログレスバー</translation>
    </message>
    <message>
        <source>Poll</source>
        <translation>投票</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR コード</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NEW</translation>
    </message>
    <message>
        <source>Name it first</source>
        <translation>まず名前を付ける</translation>
    </message>
    <message>
        <source>Then press Create</source>
        <translation>次に「作成」を押す</translation>
    </message>
    <message>
        <source>Maya · Product lead</source>
        <translation>Maya · プロダクトリード</translation>
    </message>
    <message>
        <source>Tip: name it before you create</source>
        <translation>ヒント：作成する前に名前を付けましょう</translation>
    </message>
    <message>
        <source>Names can be changed later</source>
        <translation>名前はあとで変更できます</translation>
    </message>
    <message>
        <source>Don’t close this window</source>
        <translation>このウィンドウを閉じないでください</translation>
    </message>
    <message>
        <source>Open Planner
Name the project
Press Create</source>
        <translation>Planner を開く
プロジェクトに名前を付ける
「作成」を押す</translation>
    </message>
    <message>
        <source>This saved us a week of editing.
— Early tester</source>
        <translation>おかげで編集が 1 週間短縮できました。
— 初期テスター</translation>
    </message>
    <message>
        <source>Ship it in *2 clicks*</source>
        <translation>*2 クリック* で公開</translation>
    </message>
    <message>
        <source>Q4 product launch</source>
        <translation>第 4 四半期の製品発表</translation>
    </message>
    <message>
        <source>Chapter 2
Create the project</source>
        <translation>第 2 章
プロジェクトを作成</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>Then click *Create*, and you’re done.</source>
        <translation>あとは *作成* をクリックすれば完了です。</translation>
    </message>
    <message>
        <source>Just *two clicks*</source>
        <translation>*2 クリック* だけ</translation>
    </message>
    <message>
        <source>@maya · Follow</source>
        <translation>@maya · フォロー</translation>
    </message>
    <message>
        <source>Maya
Where is the export button?</source>
        <translation>Maya
書き出しボタンはどこ？</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>ポインター</translation>
    </message>
    <message>
        <source>Highlighters</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Callouts</source>
        <translation>吹き出し・注釈</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>ステッカー</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>図形</translation>
    </message>
    <message>
        <source>Social &amp; progress</source>
        <translation>SNS と進捗</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>ポップ</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>フェード</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>スライド</translation>
    </message>
    <message>
        <source>Draw on</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>Type out</source>
        <translation>タイプ</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>フェードアウト</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Still</source>
        <translation>静止</translation>
    </message>
    <message>
        <source>Wiggle</source>
        <translation>ゆらゆら</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>バウンド</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>グロー</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR コード</translation>
    </message>
    <message>
        <source>Your Name · Product lead</source>
        <translation>お名前 · プロダクトリード</translation>
    </message>
    <message>
        <source>Open the app
Name the project
Press Create</source>
        <translation>アプリを開く
プロジェクトに名前を付ける
「作成」を押す</translation>
    </message>
    <message>
        <source>@vistrel · Follow</source>
        <translation>@vistrel · フォロー</translation>
    </message>
    <message>
        <source>Viewer
Where is the export button?</source>
        <translation>視聴者
書き出しボタンはどこですか？</translation>
    </message>
    <message>
        <source>Which plan?
Basic 35%
Pro 65%</source>
        <translation>どのプランにしますか？
ベーシック 35%
プロ 65%</translation>
    </message>
    <message>
        <source>done: %1</source>
        <translation>完了：%1</translation>
    </message>
    <message>
        <source>no change: %1</source>
        <translation>変更なし：%1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>失敗：%1</translation>
    </message>
    <message>
        <source>Plan:</source>
        <translation>プラン：</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>注意：%1</translation>
    </message>
    <message>
        <source>Changes:</source>
        <translation>変更点：</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>形式：%1</translation>
    </message>
    <message>
        <source>Cut %1–%2 of the recording</source>
        <translation>録画の %1–%2 をカット</translation>
    </message>
    <message>
        <source>Zooms added: %1</source>
        <translation>追加したズーム：%1</translation>
    </message>
    <message>
        <source>Zooms removed: %1</source>
        <translation>削除したズーム：%1</translation>
    </message>
    <message>
        <source>Zooms changed: %1</source>
        <translation>変更したズーム：%1</translation>
    </message>
    <message>
        <source>Length: %1 → %2</source>
        <translation>長さ：%1 → %2</translation>
    </message>
    <message>
        <source>Nothing changes.</source>
        <translation>何も変わりません。</translation>
    </message>
    <message numerus="yes">
        <source>%n steps need the Vistrel app: open the project there to finish them.</source>
        <translation>
            <numerusform>%n 個の手順には Vistrel アプリが必要です：アプリでプロジェクトを開いて仕上げてください。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to apply: the plan changes nothing.</source>
        <translation>適用するものがありません：このプランでは何も変わりません。</translation>
    </message>
    <message>
        <source>Applied. The previous project is kept as %1.</source>
        <translation>適用しました。以前のプロジェクトは %1 として残してあります。</translation>
    </message>
</context>
</TS>
