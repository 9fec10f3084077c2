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
        <translation>このコンピュータで文字起こし</translation>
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
        <translation>この収録には間を探せるナレーションがありません。</translation>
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
        <translation>収録時の形</translation>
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
        <translation>この収録にはカメラがありません。</translation>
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
        <translation>このコンピュータでナレーションを文字起こし</translation>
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
        <translation>太字</translation>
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
            <numerusform>このコンピュータで%n語を文字起こしします。</numerusform>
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
</context>
</TS>
