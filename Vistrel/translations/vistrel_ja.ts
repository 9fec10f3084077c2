<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>StudioTool</name>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Frame: background, padding, corners, shadow and crop</source>
        <translation>フレーム: 背景、余白、角、影、切り抜き</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>カーソル</translation>
    </message>
    <message>
        <source>Cursor: size, smoothing, clicks and motion blur</source>
        <translation>カーソル: サイズ、スムージング、クリック、モーションブラー</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Keys: show the shortcuts you press</source>
        <translation>キー: 押したショートカットを表示</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>ブランド</translation>
    </message>
    <message>
        <source>Brand: brand kit, title, chapter and end cards, logo and colours</source>
        <translation>ブランド: ブランドキット、タイトル・チャプター・エンドカード、ロゴと色</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>Cut: trim, pauses, fillers, removed parts and speed</source>
        <translation>カット: トリム、間、フィラー、削除した部分、速度</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Zoom: auto-zoom settings and every zoom</source>
        <translation>ズーム: 自動ズームの設定とすべてのズーム</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>レイアウト</translation>
    </message>
    <message>
        <source>Layout: screen and camera arrangements over time</source>
        <translation>レイアウト: 画面とカメラの配置の移り変わり</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Camera: shape, size, position and background</source>
        <translation>カメラ: 形、サイズ、位置、背景</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Audio: volumes, voice clean-up, music and AI voiceover</source>
        <translation>オーディオ: 音量、声のクリーンアップ、音楽、AI ナレーション</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Captions: transcribe, style and translate</source>
        <translation>字幕: 文字起こし、スタイル、翻訳</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>ガイド</translation>
    </message>
    <message>
        <source>Guide: a step-by-step article from your clicks</source>
        <translation>ガイド: クリックから作る手順記事</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Privacy scan: find and blur emails, keys, card numbers and other sensitive text</source>
        <translation>プライバシースキャン: メール、キー、カード番号などの機密テキストを見つけてぼかす</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>クリップ</translation>
    </message>
    <message>
        <source>Short clips: turn the best moments into vertical clips for Reels, Shorts and TikTok</source>
        <translation>ショートクリップ: ベストな場面を Reels、Shorts、TikTok 向けの縦型クリップに</translation>
    </message>
    <message>
        <source>Overlays</source>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <source>Overlays: text, arrows, boxes, spotlights and blurs</source>
        <translation>オーバーレイ: テキスト、矢印、ボックス、スポットライト、ぼかし</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Project: presets, name, title, chapters and details</source>
        <translation>プロジェクト: プリセット、名前、タイトル、チャプター、詳細</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>ルック</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
</context>
<context>
    <name>vistrel::AppThemeTexts</name>
    <message>
        <source>Mono</source>
        <comment>Theme name: the black-and-white (monochrome) theme, not monospace</comment>
        <translation>モノクロ</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>ミッドナイト</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>モノ</translation>
    </message>
    <message>
        <source>Retro</source>
        <translation>レトロ</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>グラス</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Black &amp; white</source>
        <translation>白黒</translation>
    </message>
    <message>
        <source>80s</source>
        <translation>80年代</translation>
    </message>
    <message>
        <source>Translucent</source>
        <translation>半透明</translation>
    </message>
    <message>
        <source>Deep ink with a gold accent and the reactor glow.</source>
        <translation>深いインクにゴールドのアクセントとリアクターの輝き。</translation>
    </message>
    <message>
        <source>Pure black and white, no colour.</source>
        <translation>純粋な白と黒、色なし。</translation>
    </message>
    <message>
        <source>Cream panels, ink outlines and pixel labels.</source>
        <translation>クリーム色のパネル、インクの輪郭、ピクセル文字。</translation>
    </message>
    <message>
        <source>Translucent panels over your desktop.</source>
        <translation>デスクトップの上に半透明のパネル。</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>ゴールド</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>バイオレット</translation>
    </message>
    <message>
        <source>Coral</source>
        <translation>コーラル</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>ミント</translation>
    </message>
    <message>
        <source>White</source>
        <translation>ホワイト</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>ブラック</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>ゆったり</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>コンパクト</translation>
    </message>
</context>
<context>
    <name>vistrel::AppearanceSettings</name>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Mono style</source>
        <translation>モノのスタイル</translation>
    </message>
    <message>
        <source>Accent</source>
        <translation>アクセント</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>アクセントカラー</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Match the HUD and Studio</source>
        <translation>HUD とスタジオにも合わせる</translation>
    </message>
    <message>
        <source>Use this theme in every window. Off: only the Hub and Settings use it.</source>
        <translation>すべてのウィンドウでこのテーマを使います。オフ: ハブと設定だけに使います。</translation>
    </message>
    <message>
        <source>Follow Increase Contrast</source>
        <translation>コントラストを上げる設定に従う</translation>
    </message>
    <message>
        <source>Stronger lines and text when high contrast is on in the desktop settings.</source>
        <translation>デスクトップの設定でハイコントラストがオンのとき、線と文字を強くします。</translation>
    </message>
    <message>
        <source>Themes only change the app's windows. Your videos and shots keep their own look.</source>
        <translation>テーマが変えるのはアプリのウィンドウだけです。動画とショットはそれぞれのルックのままです。</translation>
    </message>
</context>
<context>
    <name>vistrel::AskBox</name>
    <message>
        <source>Tell Nilo what to change, e.g. “cut the pauses and make it vertical” (Ctrl+K). You'll see a preview first.</source>
        <translation>変えたいことを Nilo に伝えてください。例:「間をカットして縦型にして」(Ctrl+K)。先にプレビューが表示されます。</translation>
    </message>
    <message>
        <source>Ask Nilo</source>
        <translation>Nilo に頼む</translation>
    </message>
    <message>
        <source>Ask Nilo to edit… “cut the pauses and make it vertical”</source>
        <translation>Nilo に編集を頼む…「間をカットして縦型にして」</translation>
    </message>
    <message>
        <source>Ask Nilo to edit…</source>
        <translation>Nilo に編集を頼む…</translation>
    </message>
</context>
<context>
    <name>vistrel::EditorTitle</name>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Click to rename</source>
        <translation>クリックして名前を変更</translation>
    </message>
</context>
<context>
    <name>vistrel::ExportSplitButton</name>
    <message>
        <source>Export</source>
        <translation>書き出す</translation>
    </message>
    <message>
        <source>Export video or GIF (Ctrl+E)</source>
        <translation>動画または GIF を書き出す (Ctrl+E)</translation>
    </message>
    <message>
        <source>More export options</source>
        <translation>その他の書き出しオプション</translation>
    </message>
    <message>
        <source>More ways to export: every version at once (Shift+Ctrl+E), a GIF or caption files</source>
        <translation>その他の書き出し方法: すべてのバージョンを一度に (Shift+Ctrl+E)、GIF、字幕ファイル</translation>
    </message>
    <message>
        <source>Export this version…</source>
        <translation>このバージョンを書き出す…</translation>
    </message>
    <message>
        <source>Export all versions…</source>
        <translation>すべてのバージョンを書き出す…</translation>
    </message>
    <message>
        <source>Export all versions at once, with your cards and brand (Shift+Ctrl+E)</source>
        <translation>カードとブランド付きで、すべてのバージョンを一度に書き出す (Shift+Ctrl+E)</translation>
    </message>
    <message>
        <source>Export as GIF…</source>
        <translation>GIF として書き出す…</translation>
    </message>
    <message>
        <source>Caption files (SRT, VTT)…</source>
        <translation>字幕ファイル (SRT、VTT)…</translation>
    </message>
</context>
<context>
    <name>vistrel::GeneralSettings</name>
    <message>
        <source>HUD shows a combat-mode pill while you record. Classic keeps the plain control bar.</source>
        <translation>HUD では録画中にコンバットモードのピルを表示します。クラシックはシンプルなコントロールバーのままです。</translation>
    </message>
    <message>
        <source>Projects folder</source>
        <translation>プロジェクトフォルダ</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>変更…</translation>
    </message>
    <message>
        <source>Change the projects folder</source>
        <translation>プロジェクトフォルダを変更</translation>
    </message>
    <message>
        <source>Recorder</source>
        <translation>レコーダー</translation>
    </message>
    <message>
        <source>Recorder style</source>
        <translation>レコーダーのスタイル</translation>
    </message>
    <message>
        <source>HUD</source>
        <translation>HUD</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Play a boot sound when the HUD opens</source>
        <translation>HUD を開くときに起動音を鳴らす</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Command line &amp; AI agents</source>
        <translation>コマンドラインと AI エージェント</translation>
    </message>
    <message>
        <source>The vistrel command lets scripts and AI agents (via MCP) record, edit and export.</source>
        <translation>vistrel コマンドを使うと、スクリプトや AI エージェント (MCP 経由) が録画・編集・書き出しを行えます。</translation>
    </message>
    <message>
        <source>Install vistrel command</source>
        <translation>vistrel コマンドをインストール</translation>
    </message>
    <message>
        <source>Adds the command to %1</source>
        <translation>コマンドを %1 に追加します</translation>
    </message>
    <message>
        <source>Copy MCP config</source>
        <translation>MCP 設定をコピー</translation>
    </message>
    <message>
        <source>Copies the MCP server settings to the clipboard</source>
        <translation>MCP サーバーの設定をクリップボードにコピーします</translation>
    </message>
    <message>
        <source>Show when another app takes a shot or starts a recording</source>
        <translation>ほかのアプリがショットを撮ったり録画を始めたりしたときに知らせる</translation>
    </message>
    <message>
        <source>The command line, AI agents and signed links don't ask first. With this on, a short notice names who took the shot or started the recording.</source>
        <translation>コマンドライン、AI エージェント、署名付きリンクは事前に確認しません。オンにすると、誰がショットを撮ったか、録画を始めたかを短い通知で知らせます。</translation>
    </message>
    <message>
        <source>MCP server config copied. Paste it into your agent's MCP settings.</source>
        <translation>MCP サーバーの設定をコピーしました。エージェントの MCP 設定に貼り付けてください。</translation>
    </message>
    <message>
        <source>HUD shows a combat-mode pill while you record. Classic keeps the plain control bar. Open the HUD any time with %1.</source>
        <translation>HUD は録画中にコンバットモードのピルを表示します。クラシックはシンプルなコントロールバーのままです。HUD はいつでも %1 で開けます。</translation>
    </message>
</context>
<context>
    <name>vistrel::HUDMenus</name>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>カメラオフ</translation>
    </message>
    <message>
        <source>Allow camera access…</source>
        <translation>カメラへのアクセスを許可…</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Mute (record without narration)</source>
        <translation>ミュート (ナレーションなしで録画)</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>ミュート解除</translation>
    </message>
    <message>
        <source>Allow microphone access…</source>
        <translation>マイクへのアクセスを許可…</translation>
    </message>
    <message>
        <source>%1 — default</source>
        <translation>%1 — デフォルト</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>組み込み</translation>
    </message>
    <message>
        <source>Your presets</source>
        <translation>自分のプリセット</translation>
    </message>
    <message>
        <source>Manage presets…</source>
        <translation>プリセットを管理…</translation>
    </message>
    <message>
        <source>Look for next recording</source>
        <translation>次の録画のルック</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Use my last camera at launch</source>
        <translation>起動時に前回のカメラを使う</translation>
    </message>
    <message>
        <source>Shortcuts shown on screen</source>
        <translation>画面に表示するショートカット</translation>
    </message>
    <message>
        <source>Typing is detected, never the keys you press</source>
        <translation>入力したことだけを検出し、押したキーは記録しません</translation>
    </message>
    <message>
        <source>Record a GIF of an area…</source>
        <translation>範囲の GIF を録画…</translation>
    </message>
    <message>
        <source>Frame rate, countdown, take limit…</source>
        <translation>フレームレート、カウントダウン、録画の上限…</translation>
    </message>
    <message>
        <source>Nilo voice commands (beta)</source>
        <translation>Nilo 音声コマンド (ベータ)</translation>
    </message>
    <message>
        <source>Boot sound</source>
        <translation>起動音</translation>
    </message>
    <message>
        <source>App</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Updates come from the package manager</source>
        <translation>アップデートはパッケージマネージャーから届きます</translation>
    </message>
    <message>
        <source>Report an Issue…</source>
        <translation>問題を報告…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
</context>
<context>
    <name>vistrel::HUDView</name>
    <message>
        <source>target</source>
        <translation>対象</translation>
    </message>
    <message>
        <source>shoot</source>
        <translation>撮影</translation>
    </message>
    <message>
        <source>timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>freeze</source>
        <translation>静止</translation>
    </message>
    <message>
        <source>video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>area anywhere</source>
        <translation>どこでも範囲</translation>
    </message>
    <message>
        <source>VISTREL · HUD</source>
        <translation>VISTREL · HUD</translation>
    </message>
    <message>
        <source>Capture text (%1)</source>
        <translation>テキストをキャプチャ (%1)</translation>
    </message>
    <message>
        <source>Record GIF (area, up to 30 s)</source>
        <translation>GIF を録画 (範囲、最大 30 秒)</translation>
    </message>
    <message>
        <source>Settings menu</source>
        <translation>設定メニュー</translation>
    </message>
    <message>
        <source>Close HUD (Esc)</source>
        <translation>HUD を閉じる (Esc)</translation>
    </message>
    <message>
        <source>source</source>
        <translation>ソース</translation>
    </message>
    <message>
        <source>start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>summon anywhere</source>
        <translation>どこでも呼び出し</translation>
    </message>
    <message>
        <source>FAULT · %1</source>
        <translation>エラー · %1</translation>
    </message>
    <message>
        <source>T-MINUS %1</source>
        <translation>あと %1</translation>
    </message>
    <message>
        <source>ARMING</source>
        <translation>準備中</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>録画中</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>SAVING</source>
        <translation>保存中</translation>
    </message>
    <message>
        <source>SCREEN ACCESS NEEDED</source>
        <translation>画面へのアクセスが必要</translation>
    </message>
    <message>
        <source>PHOTO · %1</source>
        <translation>写真 · %1</translation>
    </message>
    <message>
        <source>AWAITING TARGET</source>
        <translation>対象を待っています</translation>
    </message>
    <message>
        <source>SYS NOMINAL</source>
        <translation>システム正常</translation>
    </message>
    <message>
        <source>Hide notes (teleprompter)</source>
        <translation>メモを隠す (プロンプター)</translation>
    </message>
    <message>
        <source>Show notes (teleprompter)</source>
        <translation>メモを表示 (プロンプター)</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>MIC</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Choose a microphone or mute. Press M to mute</source>
        <translation>マイクを選ぶかミュートにします。M キーでミュート</translation>
    </message>
    <message>
        <source>SYSTEM AUDIO</source>
        <translation>システム音声</translation>
    </message>
    <message>
        <source>Apps and alerts</source>
        <translation>アプリと通知音</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>録音しない</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Press A to toggle</source>
        <translation>A キーで切り替え</translation>
    </message>
    <message>
        <source>LOOK</source>
        <translation>ルック</translation>
    </message>
    <message>
        <source>Press L to choose</source>
        <translation>L キーで選択</translation>
    </message>
    <message>
        <source>CAMERA</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Press C to choose a camera or turn it off</source>
        <translation>C キーでカメラを選ぶかオフにします</translation>
    </message>
    <message>
        <source>TARGET</source>
        <translation>対象</translation>
    </message>
    <message>
        <source>Press 2 to lock a window</source>
        <translation>2 キーでウィンドウを固定</translation>
    </message>
    <message>
        <source>No window locked. Press 2 to lock a window</source>
        <translation>固定したウィンドウはありません。2 キーでウィンドウを固定</translation>
    </message>
    <message>
        <source>STORAGE</source>
        <translation>ストレージ</translation>
    </message>
    <message>
        <source>Storage: %1 free, %2</source>
        <translation>ストレージ: 空き %1、%2</translation>
    </message>
    <message>
        <source>Shot of %1 (%2)</source>
        <translation>%1 のショット (%2)</translation>
    </message>
    <message>
        <source>Press %1 to change</source>
        <translation>%1 キーで変更</translation>
    </message>
    <message>
        <source>TIMER</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>POINTER</source>
        <translation>ポインター</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>FREEZE</source>
        <translation>静止</translation>
    </message>
    <message>
        <source>Frozen to select</source>
        <translation>選択中は静止</translation>
    </message>
    <message>
        <source>Live screen</source>
        <translation>ライブ画面</translation>
    </message>
    <message>
        <source>DESKTOP ICONS</source>
        <translation>デスクトップアイコン</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Opens a menu. Press L</source>
        <translation>メニューを開きます。L キー</translation>
    </message>
    <message>
        <source>Shot target: %1</source>
        <translation>ショットの対象: %1</translation>
    </message>
</context>
<context>
    <name>HotKeys</name>
    <message>
        <source>Start / stop recording</source>
        <translation>録画の開始 / 停止</translation>
    </message>
    <message>
        <source>Pause / resume</source>
        <translation>一時停止 / 再開</translation>
    </message>
    <message>
        <source>Discard current take</source>
        <translation>現在のテイクを破棄</translation>
    </message>
    <message>
        <source>Show / hide the recorder HUD</source>
        <translation>レコーダー HUD の表示 / 非表示</translation>
    </message>
    <message>
        <source>Shot of a display</source>
        <translation>ディスプレイのショット</translation>
    </message>
    <message>
        <source>Shot of an area</source>
        <translation>範囲のショット</translation>
    </message>
    <message>
        <source>Shot of a window</source>
        <translation>ウィンドウのショット</translation>
    </message>
    <message>
        <source>Scrolling shot</source>
        <translation>スクロールショット</translation>
    </message>
    <message>
        <source>Capture text</source>
        <translation>テキストをキャプチャ</translation>
    </message>
</context>
<context>
    <name>vistrel::HotKeySettings</name>
    <message>
        <source>Shortcuts work in any app. Your desktop may ask you to confirm them, and you can change them in its keyboard settings. Vistrel's own shortcuts are never shown in your videos or guides.</source>
        <translation>ショートカットはどのアプリでも使えます。デスクトップが確認を求めることがあり、デスクトップのキーボード設定で変更できます。Vistrel 自身のショートカットが動画やガイドに映ることはありません。</translation>
    </message>
    <message>
        <source>This desktop doesn't let apps set shortcuts of their own. To use one, add a custom shortcut in your desktop's keyboard settings and give it the command below.</source>
        <translation>このデスクトップではアプリが独自のショートカットを設定できません。使うには、デスクトップのキーボード設定でカスタムショートカットを追加し、下のコマンドを指定してください。</translation>
    </message>
    <message>
        <source>Another app already uses this shortcut. Pick a different one.</source>
        <translation>このショートカットはほかのアプリが使っています。別のものを選んでください。</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>デフォルトに戻す</translation>
    </message>
    <message>
        <source>Restore default shortcuts</source>
        <translation>ショートカットをデフォルトに戻す</translation>
    </message>
    <message>
        <source>Shortcuts work in any app. Vistrel's own shortcuts are never shown in your videos or guides.</source>
        <translation>ショートカットはどのアプリでも使えます。Vistrel 自身のショートカットが動画やガイドに表示されることはありません。</translation>
    </message>
</context>
<context>
    <name>vistrel::HubCaptureStrip</name>
    <message>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>iPhone</source>
        <translation>iPhone</translation>
    </message>
    <message>
        <source>Notes and teleprompter</source>
        <translation>メモとプロンプター</translation>
    </message>
    <message>
        <source>Record GIF</source>
        <translation>GIF を録画</translation>
    </message>
    <message>
        <source>Record an area for up to 30 seconds and copy it as a GIF</source>
        <translation>最大 30 秒の範囲を録画して GIF としてコピーします</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Video records the screen</source>
        <translation>動画は画面を録画します</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Photo takes shots: click a source to take it</source>
        <translation>写真はショットを撮ります: ソースをクリックして撮影</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Used by the next recording</source>
        <translation>次の録画で使います</translation>
    </message>
    <message>
        <source>%1 (key %2)</source>
        <translation>%1 (キー %2)</translation>
    </message>
    <message>
        <source>Records a display. Press again to switch displays</source>
        <translation>ディスプレイを録画します。もう一度押すとディスプレイを切り替えます</translation>
    </message>
    <message>
        <source>Chooses what to record</source>
        <translation>録画する対象を選びます</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Clean up and level voice after recording</source>
        <translation>録画後に声をクリーンアップして音量をそろえる</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>System audio</source>
        <translation>システム音声</translation>
    </message>
    <message>
        <source>Apps and alerts</source>
        <translation>アプリと通知音</translation>
    </message>
    <message>
        <source>Click one to take a shot</source>
        <translation>クリックしてショットを撮る</translation>
    </message>
    <message>
        <source>Microphone: %1</source>
        <translation>マイク: %1</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>カメラ: %1</translation>
    </message>
    <message>
        <source>Shown as the look's camera</source>
        <translation>ルックのカメラとして表示</translation>
    </message>
    <message>
        <source>Off for the next take</source>
        <translation>次のテイクではオフ</translation>
    </message>
</context>
<context>
    <name>vistrel::HubHero</name>
    <message>
        <source>What are we making today?</source>
        <translation>今日は何を作りますか?</translation>
    </message>
    <message>
        <source>Tell Nilo, pick a project type below, or press the reactor to open the HUD and record straight away. Vistrel zooms, captions and writes the guide for you.</source>
        <translation>Nilo に伝えるか、下のプロジェクトの種類を選ぶか、リアクターを押して HUD を開き、すぐに録画しましょう。ズーム、字幕、ガイドは Vistrel が作ります。</translation>
    </message>
    <message>
        <source>Open HUD and record</source>
        <translation>HUD を開いて録画</translation>
    </message>
    <message>
        <source>Draft a script</source>
        <translation>台本を下書き</translation>
    </message>
    <message>
        <source>See all results</source>
        <translation>すべての結果を見る</translation>
    </message>
    <message>
        <source>HUD</source>
        <translation>HUD</translation>
    </message>
    <message>
        <source>Open the HUD and start recording</source>
        <translation>HUD を開いて録画を始める</translation>
    </message>
    <message>
        <source>Open the HUD (the Hub steps out of the way)</source>
        <translation>HUD を開く (ハブは脇によけます)</translation>
    </message>
    <message>
        <source>Ask Nilo</source>
        <translation>Nilo に頼む</translation>
    </message>
    <message>
        <source>“A 2-minute demo of the new billing page, with my camera”</source>
        <translation>「新しい請求ページの 2 分間のデモ、カメラ付きで」</translation>
    </message>
    <message>
        <source>HUD anywhere</source>
        <translation>どこでも HUD</translation>
    </message>
    <message>
        <source>record now</source>
        <translation>今すぐ録画</translation>
    </message>
    <message>
        <source>ask Nilo</source>
        <translation>Nilo に頼む</translation>
    </message>
    <message>
        <source>Drafting…</source>
        <translation>下書き中…</translation>
    </message>
    <message>
        <source>Nothing matches “%1”.</source>
        <translation>「%1」に一致するものはありません。</translation>
    </message>
</context>
<context>
    <name>vistrel::HubHomePage</name>
    <message>
        <source>Manage types</source>
        <translation>種類を管理</translation>
    </message>
    <message>
        <source>Edit, duplicate or add project types</source>
        <translation>プロジェクトの種類を編集・複製・追加</translation>
    </message>
    <message>
        <source>Start a project</source>
        <translation>プロジェクトを始める</translation>
    </message>
    <message>
        <source>Each type has its own preset; press Record and go</source>
        <translation>種類ごとにプリセットがあります。録画を押せばすぐ始められます</translation>
    </message>
    <message>
        <source>%1 (built-in)</source>
        <translation>%1 (組み込み)</translation>
    </message>
    <message>
        <source>New project type…</source>
        <translation>新しいプロジェクトの種類…</translation>
    </message>
    <message>
        <source>New project type</source>
        <translation>新しいプロジェクトの種類</translation>
    </message>
    <message>
        <source>Save capture, look and output as one</source>
        <translation>キャプチャ、ルック、出力をひとつにまとめて保存</translation>
    </message>
    <message>
        <source>Save capture + look + output as one</source>
        <translation>キャプチャ + ルック + 出力をひとつにまとめて保存</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>ルック</translation>
    </message>
    <message>
        <source>Background, cursor, zoom style and captions</source>
        <translation>背景、カーソル、ズームのスタイル、字幕</translation>
    </message>
    <message>
        <source>Import a look</source>
        <translation>ルックを読み込む</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Nothing %1 yet.</source>
        <translation>%1はまだありません。</translation>
    </message>
    <message>
        <source>Recent projects</source>
        <translation>最近のプロジェクト</translation>
    </message>
    <message>
        <source>No shots yet. Press %1 anywhere to take one.</source>
        <translation>ショットはまだありません。どこでも %1 を押して撮りましょう。</translation>
    </message>
    <message>
        <source>Loading shots…</source>
        <translation>ショットを読み込み中…</translation>
    </message>
    <message>
        <source>Recent shots</source>
        <translation>最近のショット</translation>
    </message>
</context>
<context>
    <name>vistrel::HubModel</name>
    <message>
        <source>Hub</source>
        <translation>ハブ</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Shots</source>
        <translation>ショット</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <source>Shared links</source>
        <translation>共有リンク</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>動画</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>ガイド</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>クリップ</translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>共有済み</translation>
    </message>
    <message>
        <source>Good morning</source>
        <translation>おはようございます</translation>
    </message>
    <message>
        <source>Good afternoon</source>
        <translation>こんにちは</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>こんばんは</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%2さん、%1</translation>
    </message>
    <message>
        <source>systems ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>screen recording needs permission</source>
        <translation>画面の録画には許可が必要です</translation>
    </message>
    <message>
        <source>Storage unknown</source>
        <translation>ストレージ不明</translation>
    </message>
    <message>
        <source>%1 free of %2</source>
        <translation>%2 中 %1 の空き</translation>
    </message>
    <message>
        <source>%1 of recording left</source>
        <translation>あと %1 録画できます</translation>
    </message>
    <message>
        <source>New project type</source>
        <translation>新しいプロジェクトの種類</translation>
    </message>
</context>
<context>
    <name>vistrel::HubNavRow</name>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>vistrel::HubSearchResults</name>
    <message>
        <source>Matching projects</source>
        <translation>一致するプロジェクト</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>プロジェクト</translation>
    </message>
    <message numerus="yes">
        <source>%n found</source>
        <translation>
            <numerusform>%n 件見つかりました</numerusform>
        </translation>
    </message>
    <message>
        <source>No projects match “%1”.</source>
        <translation>「%1」に一致するプロジェクトはありません。</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <source>Looks</source>
        <translation>ルック</translation>
    </message>
</context>
<context>
    <name>vistrel::HubSidebar</name>
    <message>
        <source>Sections</source>
        <translation>セクション</translation>
    </message>
    <message>
        <source>Vistrel Hub</source>
        <translation>Vistrel ハブ</translation>
    </message>
    <message>
        <source>HUB</source>
        <translation>ハブ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>%1 percent of the disk used</source>
        <translation>ディスクの %1% を使用中</translation>
    </message>
</context>
<context>
    <name>vistrel::HubView</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Search shots, recordings and what's in them</source>
        <translation>ショット、録画とその中身を検索</translation>
    </message>
    <message>
        <source>Search projects</source>
        <translation>プロジェクトを検索</translation>
    </message>
    <message>
        <source>Import video</source>
        <translation>動画を読み込む</translation>
    </message>
    <message>
        <source>Bring in a video file or a .%1</source>
        <translation>動画ファイルまたは .%1 を取り込みます</translation>
    </message>
    <message>
        <source>Import video file…</source>
        <translation>動画ファイルを読み込む…</translation>
    </message>
    <message>
        <source>Open project archive…</source>
        <translation>プロジェクトアーカイブを開く…</translation>
    </message>
    <message>
        <source>New recording</source>
        <translation>新しい録画</translation>
    </message>
    <message>
        <source>Open the HUD to record (Ctrl+N)</source>
        <translation>HUD を開いて録画 (Ctrl+N)</translation>
    </message>
</context>
<context>
    <name>vistrel::LanguageSettings</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>アプリの言語</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>このコンピューターと同じ</translation>
    </message>
    <message>
        <source>Vistrel follows this computer's language unless you pick one here. Changing it needs a quick relaunch.</source>
        <translation>ここで選ばない限り、Vistrel はこのコンピューターの言語に従います。変更するには再起動が必要です。</translation>
    </message>
    <message>
        <source>Relaunch Vistrel to change the language?</source>
        <translation>言語を変更するために Vistrel を再起動しますか?</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>今すぐ再起動</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>あとで</translation>
    </message>
    <message>
        <source>Your edits are already saved. Vistrel reopens in the new language.</source>
        <translation>編集内容は保存済みです。Vistrel は新しい言語で開き直します。</translation>
    </message>
    <message>
        <source>Finish the recording first. The new language is used the next time Vistrel opens.</source>
        <translation>先に録画を終えてください。新しい言語は次に Vistrel を開いたときに使われます。</translation>
    </message>
</context>
<context>
    <name>vistrel::LibraryEmptyView</name>
    <message>
        <source>Record your first take</source>
        <translation>最初のテイクを録画</translation>
    </message>
    <message>
        <source>Vistrel zooms into every click automatically, then turns the same recording
into a polished video, a step-by-step guide and captions.</source>
        <translation>Vistrel はクリックのたびに自動でズームし、同じ録画から
仕上がった動画、手順ガイド、字幕を作ります。</translation>
    </message>
    <message>
        <source>Record screen</source>
        <translation>画面を録画</translation>
    </message>
    <message>
        <source>or press %1 anywhere</source>
        <translation>またはどこでも %1 を押す</translation>
    </message>
    <message>
        <source>Explore a sample project</source>
        <translation>サンプルプロジェクトを見る</translation>
    </message>
</context>
<context>
    <name>vistrel::LookCard</name>
    <message>
        <source>%1 look, default</source>
        <translation>%1 のルック、デフォルト</translation>
    </message>
    <message>
        <source>%1 look</source>
        <translation>%1 のルック</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Default for new projects</source>
        <translation>新しいプロジェクトのデフォルト</translation>
    </message>
    <message>
        <source>Use for all new recordings</source>
        <translation>すべての新しい録画に使う</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出す</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>書き出す…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>vistrel::MicMeter</name>
    <message>
        <source>Hearing you</source>
        <translation>聞こえています</translation>
    </message>
    <message>
        <source>Speak to test</source>
        <translation>話してテスト</translation>
    </message>
    <message>
        <source>Live microphone level</source>
        <translation>マイクの入力レベル</translation>
    </message>
</context>
<context>
    <name>vistrel::NoticeBanner</name>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>vistrel::OnboardingIntro</name>
    <message>
        <source>One take. Every format.</source>
        <translation>一度の録画で、あらゆる形に。</translation>
    </message>
    <message>
        <source>Auto-zoom</source>
        <translation>自動ズーム</translation>
    </message>
    <message>
        <source>Zooms into every click and follows your cursor — no editing.</source>
        <translation>クリックのたびにズームし、カーソルを追いかけます。編集は不要です。</translation>
    </message>
    <message>
        <source>Step-by-step guides</source>
        <translation>手順ガイド</translation>
    </message>
    <message>
        <source>Each click becomes a guide step with a screenshot, ready for your help centre.</source>
        <translation>クリックがそれぞれスクリーンショット付きのガイドの手順になり、ヘルプセンターにそのまま使えます。</translation>
    </message>
    <message>
        <source>Captions &amp; transcript editing</source>
        <translation>字幕と文字起こしでの編集</translation>
    </message>
    <message>
        <source>Transcribed on this computer. Delete words to cut the video.</source>
        <translation>文字起こしはこのコンピューター上で行います。単語を消すと動画がカットされます。</translation>
    </message>
    <message>
        <source>Private by default</source>
        <translation>最初からプライベート</translation>
    </message>
    <message>
        <source>Recordings stay on this computer unless you share a link.</source>
        <translation>リンクを共有しない限り、録画はこのコンピューターから出ません。</translation>
    </message>
</context>
<context>
    <name>vistrel::OnboardingPermissions</name>
    <message>
        <source>Permissions</source>
        <translation>アクセス許可</translation>
    </message>
    <message>
        <source>Only screen capture is required. The others unlock smarter zooms, named guide steps, narration and captions.</source>
        <translation>必要なのは画面のキャプチャだけです。ほかを許可すると、より賢いズーム、名前付きのガイド手順、ナレーション、字幕が使えます。</translation>
    </message>
    <message>
        <source>%1 (required)</source>
        <translation>%1 (必須)</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>%1 allowed</source>
        <translation>%1 は許可済み</translation>
    </message>
    <message>
        <source>: allowed</source>
        <translation>: 許可済み</translation>
    </message>
    <message>
        <source>: not allowed yet</source>
        <translation>: まだ許可されていません</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>オンにする</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Check %1 again</source>
        <translation>%1 をもう一度確認</translation>
    </message>
    <message>
        <source>Turn on the %1</source>
        <translation>%1 をオンにする</translation>
    </message>
    <message>
        <source>Check %1</source>
        <translation>%1 を確認</translation>
    </message>
</context>
<context>
    <name>vistrel::OnboardingProgress</name>
    <message>
        <source>Step %1 of %2</source>
        <translation>ステップ %1 / %2</translation>
    </message>
</context>
<context>
    <name>vistrel::OnboardingSheet</name>
    <message>
        <source>Welcome to Vistrel</source>
        <translation>Vistrel へようこそ</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>今はスキップ</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>I'll explore myself</source>
        <translation>自分で見てみる</translation>
    </message>
    <message>
        <source>Skip the try-it step and start using Vistrel</source>
        <translation>お試しステップを飛ばして Vistrel を使い始める</translation>
    </message>
    <message>
        <source>Start using Vistrel</source>
        <translation>Vistrel を使い始める</translation>
    </message>
</context>
<context>
    <name>vistrel::OnboardingTrial</name>
    <message>
        <source>Shot taken. Find it in Shots.</source>
        <translation>ショットを撮りました。ショットにあります。</translation>
    </message>
    <message>
        <source>Your first take is saved in Projects.</source>
        <translation>最初のテイクはプロジェクトに保存されました。</translation>
    </message>
    <message>
        <source>Nilo would set this up as %1, with %2.</source>
        <translation>Nilo なら %1 として、%2 で準備します。</translation>
    </message>
    <message>
        <source>Nilo couldn't match that to a project type yet. Try mentioning a demo, a tutorial or a bug report.</source>
        <translation>Nilo はまだこれをプロジェクトの種類に結びつけられませんでした。デモ、チュートリアル、バグ報告などと書いてみてください。</translation>
    </message>
</context>
<context>
    <name>vistrel::OnboardingTryIt</name>
    <message>
        <source>A 2-minute demo of the new billing page, with my camera</source>
        <translation>新しい請求ページの 2 分間のデモ、カメラ付きで</translation>
    </message>
    <message>
        <source>Try it</source>
        <translation>試してみる</translation>
    </message>
    <message>
        <source>Take a shot</source>
        <translation>ショットを撮る</translation>
    </message>
    <message>
        <source>Captures your display, copies it and saves it to Shots.</source>
        <translation>ディスプレイをキャプチャしてコピーし、ショットに保存します。</translation>
    </message>
    <message>
        <source>Shot taken</source>
        <translation>ショットを撮りました</translation>
    </message>
    <message>
        <source>Record 5 seconds</source>
        <translation>5 秒録画する</translation>
    </message>
    <message>
        <source>A short take after the countdown. Auto-zoom follows your clicks.</source>
        <translation>カウントダウンのあとに短いテイクを録画します。自動ズームがクリックを追いかけます。</translation>
    </message>
    <message>
        <source>Saved to Projects</source>
        <translation>プロジェクトに保存しました</translation>
    </message>
    <message>
        <source>Ask Nilo</source>
        <translation>Nilo に頼む</translation>
    </message>
    <message>
        <source>Request for Nilo</source>
        <translation>Nilo へのリクエスト</translation>
    </message>
    <message>
        <source>Say what you're making; Nilo picks the project type and format.</source>
        <translation>何を作るかを書いてください。Nilo がプロジェクトの種類と形式を選びます。</translation>
    </message>
    <message>
        <source>Nilo answered</source>
        <translation>Nilo の答え</translation>
    </message>
    <message>
        <source>Three quick wins. Each one does the real thing, so you'll know where everything lives.</source>
        <translation>3 つの小さな体験です。どれも実際の操作なので、どこに何があるかがわかります。</translation>
    </message>
    <message>
        <source>Two quick wins. Each one does the real thing, so you'll know where everything lives.</source>
        <translation>2 つの小さな体験です。どれも実際の操作なので、どこに何があるかがわかります。</translation>
    </message>
    <message>
        <source>A quick win. It does the real thing, so you'll know where it lives.</source>
        <translation>小さな体験です。実際の操作なので、どこにあるかがわかります。</translation>
    </message>
    <message>
        <source>Or explore a sample project</source>
        <translation>またはサンプルプロジェクトを見る</translation>
    </message>
    <message>
        <source>Log in to an X11 session first.</source>
        <translation>先に X11 セッションでログインしてください。</translation>
    </message>
    <message>
        <source>Taking…</source>
        <translation>撮影中…</translation>
    </message>
    <message>
        <source>A recording is already running.</source>
        <translation>すでに録画が進行中です。</translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation>録画中…</translation>
    </message>
</context>
<context>
    <name>vistrel::PermissionsSettings</name>
    <message>
        <source>What Vistrel can use on this computer</source>
        <translation>Vistrel がこのコンピューターで使えるもの</translation>
    </message>
    <message>
        <source>Check Again</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>Check permissions again</source>
        <translation>アクセス許可を再確認</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>オンにする</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>%1 をオンにする</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Not allowed, required</source>
        <translation>未許可 (必須)</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>未許可</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetGrid</name>
    <message>
        <source>Export preset</source>
        <translation>プリセットを書き出す</translation>
    </message>
    <message>
        <source>Vistrel presets (*.%1)</source>
        <translation>Vistrel プリセット (*.%1)</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>組み込み</translation>
    </message>
    <message>
        <source>Your presets</source>
        <translation>自分のプリセット</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetPicker</name>
    <message>
        <source>Import presets</source>
        <translation>プリセットを読み込む</translation>
    </message>
    <message>
        <source>Vistrel presets (*.%1 *.json)</source>
        <translation>Vistrel プリセット (*.%1 *.json)</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (デフォルト)</translation>
    </message>
    <message>
        <source>%1 — default</source>
        <translation>%1 — デフォルト</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>組み込み</translation>
    </message>
    <message>
        <source>Your presets</source>
        <translation>自分のプリセット</translation>
    </message>
    <message>
        <source>Make “%1” the default</source>
        <translation>「%1」をデフォルトにする</translation>
    </message>
    <message>
        <source>Import preset…</source>
        <translation>プリセットを読み込む…</translation>
    </message>
    <message>
        <source>Manage presets…</source>
        <translation>プリセットを管理…</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetRenameDialog</name>
    <message>
        <source>Rename preset</source>
        <translation>プリセットの名前を変更</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetTile</name>
    <message>
        <source>DEFAULT</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>No camera</source>
        <translation>カメラなし</translation>
    </message>
    <message>
        <source>No mic</source>
        <translation>マイクなし</translation>
    </message>
    <message>
        <source>Use for all new recordings</source>
        <translation>すべての新しい録画に使う</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>名前を変更…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>書き出す…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択中</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetsPage</name>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>The look and inputs every recording starts from</source>
        <translation>すべての録画の出発点になるルックと入力</translation>
    </message>
</context>
<context>
    <name>vistrel::PresetsSettings</name>
    <message>
        <source>Vistrel presets (*.%1 *.json)</source>
        <translation>Vistrel プリセット (*.%1 *.json)</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>プリセットを読み込む</translation>
    </message>
    <message>
        <source>Default for new recordings</source>
        <translation>新しい録画のデフォルト</translation>
    </message>
    <message>
        <source>Import presets…</source>
        <translation>プリセットを読み込む…</translation>
    </message>
    <message>
        <source>Show presets folder</source>
        <translation>プリセットのフォルダを表示</translation>
    </message>
    <message>
        <source>Share a preset with your team: right-click › Export, then they choose Import. Presets are .vistrelpreset files.</source>
        <translation>チームとプリセットを共有するには: 右クリック › 書き出す、相手は読み込むを選びます。プリセットは .vistrelpreset ファイルです。</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>組み込み</translation>
    </message>
    <message>
        <source>Your presets</source>
        <translation>自分のプリセット</translation>
    </message>
</context>
<context>
    <name>vistrel::PrivacySettings</name>
    <message>
        <source>Built-in heuristics</source>
        <translation>組み込みのヒューリスティック</translation>
    </message>
    <message>
        <source>Recording, editing, transcription and AI writing run on this computer.</source>
        <translation>録画、編集、文字起こし、AI による文章作成はこのコンピューター上で行います。</translation>
    </message>
    <message>
        <source>Recording, editing and transcription run on this computer; AI writing is sent to %1, as you chose.</source>
        <translation>録画、編集、文字起こしはこのコンピューター上で行います。AI による文章作成は、選択どおり %1 に送られます。</translation>
    </message>
    <message>
        <source>Nothing is uploaded unless you create a share link.</source>
        <translation>共有リンクを作らない限り、何もアップロードされません。</translation>
    </message>
    <message>
        <source>Typed characters are never recorded — only that typing happened, and Ctrl/Alt/Super shortcuts.</source>
        <translation>入力した文字は記録しません。記録するのは入力があったことと、Ctrl/Alt/Super のショートカットだけです。</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Keep crash and performance diagnostics on this computer</source>
        <translation>クラッシュとパフォーマンスの診断情報をこのコンピューターに保存</translation>
    </message>
    <message>
        <source>Nothing is sent. If you contact support, you can attach them to your email. They contain no recordings, project names or file paths. Off by default. This version collects no reports yet, so the folder stays empty.</source>
        <translation>何も送信されません。サポートに連絡するときはメールに添付できます。録画、プロジェクト名、ファイルパスは含まれません。デフォルトはオフです。このバージョンはまだレポートを集めないので、フォルダは空のままです。</translation>
    </message>
    <message>
        <source>Show Diagnostics in File Manager</source>
        <translation>診断情報をファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>On this computer (PocketSphinx, English)</source>
        <translation>このコンピューター上 (PocketSphinx、英語)</translation>
    </message>
    <message>
        <source>Titles, chapters, guide wording</source>
        <translation>タイトル、チャプター、ガイドの文章</translation>
    </message>
    <message>
        <source>AI on another computer</source>
        <translation>別のコンピューターの AI</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>vistrel::ProjectCard</name>
    <message>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Opens the project. More actions in the actions menu</source>
        <translation>プロジェクトを開きます。その他の操作はアクションメニューにあります</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Export as archive</source>
        <translation>アーカイブとして書き出す</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>名前を変更…</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Export as archive…</source>
        <translation>アーカイブとして書き出す…</translation>
    </message>
</context>
<context>
    <name>vistrel::ProjectsPage</name>
    <message>
        <source>Filter by tag</source>
        <translation>タグで絞り込む</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>フォルダを表示</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>No projects match.</source>
        <translation>一致するプロジェクトはありません。</translation>
    </message>
    <message>
        <source>%1 used</source>
        <translation>%1 使用中</translation>
    </message>
    <message numerus="yes">
        <source>%n projects</source>
        <translation>
            <numerusform>%n 個のプロジェクト</numerusform>
        </translation>
    </message>
    <message>
        <source>Projects folder · %1</source>
        <translation>プロジェクトフォルダ · %1</translation>
    </message>
    <message>
        <source>All tags</source>
        <translation>すべてのタグ</translation>
    </message>
</context>
<context>
    <name>vistrel::RecentRecordingsList</name>
    <message>
        <source>Search recordings</source>
        <translation>録画を検索</translation>
    </message>
    <message>
        <source>RECENT RECORDINGS</source>
        <translation>最近の録画</translation>
    </message>
    <message>
        <source>Nothing recorded yet</source>
        <translation>まだ何も録画していません</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>一致なし</translation>
    </message>
</context>
<context>
    <name>vistrel::RecordPanel</name>
    <message>
        <source>No limit</source>
        <translation>制限なし</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message>
        <source>Open HUD</source>
        <translation>HUD を開く</translation>
    </message>
    <message>
        <source>Open the floating recorder HUD (%1)</source>
        <translation>フローティング録画 HUD を開く (%1)</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>The microphone can't be reached.</source>
        <translation>マイクに接続できません。</translation>
    </message>
    <message>
        <source>Check again</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Test mic</source>
        <translation>マイクをテスト</translation>
    </message>
    <message>
        <source>Shows a live level for 15 seconds</source>
        <translation>15 秒間、入力レベルを表示します</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>System audio</source>
        <translation>システム音声</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Options ▾</source>
        <translation>オプション ▾</translation>
    </message>
    <message>
        <source>Options ▸</source>
        <translation>オプション ▸</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>録画を開始</translation>
    </message>
    <message>
        <source>Start/stop anywhere with %1 · pause with %2</source>
        <translation>どこでも %1 で開始・停止 · %2 で一時停止</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>Refresh the window list</source>
        <translation>ウィンドウの一覧を更新</translation>
    </message>
    <message>
        <source>Resize to</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <source>Select area…</source>
        <translation>範囲を選択…</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Connect your iPhone or iPad with a cable, unlock it and tap Trust. It appears here after a few seconds.</source>
        <translation>iPhone または iPad をケーブルでつなぎ、ロックを解除して「信頼」をタップしてください。数秒後にここに表示されます。</translation>
    </message>
    <message>
        <source>Refresh devices</source>
        <translation>デバイスを更新</translation>
    </message>
    <message>
        <source>30 fps</source>
        <translation>30 fps</translation>
    </message>
    <message>
        <source>60 fps</source>
        <translation>60 fps</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>3 seconds</source>
        <translation>3 秒</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 秒</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>カウントダウン</translation>
    </message>
    <message>
        <source>Stop after</source>
        <translation>自動停止</translation>
    </message>
    <message>
        <source>Hide desktop icons</source>
        <translation>デスクトップアイコンを隠す</translation>
    </message>
    <message>
        <source>Hide notifications</source>
        <translation>通知を隠す</translation>
    </message>
    <message>
        <source>Use H.264 instead of HEVC</source>
        <translation>HEVC の代わりに H.264 を使う</translation>
    </message>
    <message>
        <source>Show teleprompter</source>
        <translation>プロンプターを表示</translation>
    </message>
    <message>
        <source>Edit script…</source>
        <translation>台本を編集…</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Choose a window…</source>
        <translation>ウィンドウを選択…</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
</context>
<context>
    <name>vistrel::RecordPanelModel</name>
    <message>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>iPhone</source>
        <translation>iPhone</translation>
    </message>
    <message>
        <source>%1 × %2 at %3, %4</source>
        <translation>%1 × %2、位置 %3, %4</translation>
    </message>
    <message>
        <source>Starting in %1…</source>
        <translation>%1 秒後に開始…</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>準備中…</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録画中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>保存中…</translation>
    </message>
</context>
<context>
    <name>vistrel::RecordingPill</name>
    <message>
        <source>Mic level</source>
        <translation>マイクのレベル</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>DISCARD?</source>
        <translation>破棄しますか?</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Yes, discard this take</source>
        <translation>はい、このテイクを破棄します</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>No, keep recording</source>
        <translation>いいえ、録画を続けます</translation>
    </message>
    <message>
        <source>SAVING YOUR RECORDING…</source>
        <translation>録画を保存しています…</translation>
    </message>
    <message>
        <source>STOP SCRIPT</source>
        <translation>スクリプトを停止</translation>
    </message>
    <message>
        <source>Stop the script and discard its take</source>
        <translation>スクリプトを止めてテイクを破棄します</translation>
    </message>
    <message>
        <source>Stop script</source>
        <translation>スクリプトを停止</translation>
    </message>
    <message>
        <source>❚❚ PAUSED</source>
        <translation>❚❚ 一時停止中</translation>
    </message>
    <message>
        <source>● GIF</source>
        <translation>● GIF</translation>
    </message>
    <message>
        <source>● REC</source>
        <translation>● 録画</translation>
    </message>
    <message>
        <source>Recording a GIF, %1 left</source>
        <translation>GIF を録画中、残り %1</translation>
    </message>
    <message>
        <source>Paused at %1</source>
        <translation>%1 で一時停止中</translation>
    </message>
    <message>
        <source>Recording, %1</source>
        <translation>録画中、%1</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>ミュート中</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Resume (%1)</source>
        <translation>再開 (%1)</translation>
    </message>
    <message>
        <source>Pause (%1)</source>
        <translation>一時停止 (%1)</translation>
    </message>
    <message>
        <source>Hide notes</source>
        <translation>メモを隠す</translation>
    </message>
    <message>
        <source>Show notes</source>
        <translation>メモを表示</translation>
    </message>
    <message>
        <source>Discard take (%1)</source>
        <translation>テイクを破棄 (%1)</translation>
    </message>
    <message>
        <source>Stop and edit (%1)</source>
        <translation>停止して編集 (%1)</translation>
    </message>
    <message>
        <source>Stop and save</source>
        <translation>停止して保存</translation>
    </message>
    <message>
        <source>Restart take</source>
        <translation>テイクを撮り直す</translation>
    </message>
</context>
<context>
    <name>vistrel::RenameSheet</name>
    <message>
        <source>Rename project</source>
        <translation>プロジェクトの名前を変更</translation>
    </message>
    <message>
        <source>Rename shot</source>
        <translation>ショットの名前を変更</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
</context>
<context>
    <name>vistrel::ScriptsPage</name>
    <message>
        <source>Couldn't move “%1” to the Trash: %2</source>
        <translation>「%1」をゴミ箱に移動できませんでした: %2</translation>
    </message>
    <message>
        <source>New script</source>
        <translation>新しいスクリプト</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <source>Steps Vistrel performs while it records: open an app, click, type, scroll</source>
        <translation>録画中に Vistrel が実行する手順: アプリを開く、クリック、入力、スクロール</translation>
    </message>
    <message>
        <source>No scripts match “%1”.</source>
        <translation>「%1」に一致するスクリプトはありません。</translation>
    </message>
    <message>
        <source>No scripts yet. Press New script, or put .json scripts into %1.</source>
        <translation>スクリプトはまだありません。「新しいスクリプト」を押すか、.json のスクリプトを %1 に入れてください。</translation>
    </message>
</context>
<context>
    <name>vistrel::SettingsWindow</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Shots</source>
        <translation>ショット</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>ブランド</translation>
    </message>
    <message>
        <source>Organise</source>
        <translation>整理</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>権限</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>ストレージ</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>アシスタント</translation>
    </message>
</context>
<context>
    <name>vistrel::ShellCommands</name>
    <message>
        <source>Show Hub</source>
        <translation>ハブを表示</translation>
    </message>
    <message>
        <source>New Recording</source>
        <translation>新しい録画</translation>
    </message>
    <message>
        <source>Record Now</source>
        <translation>今すぐ録画</translation>
    </message>
    <message>
        <source>Run Script…</source>
        <translation>スクリプトを実行…</translation>
    </message>
    <message>
        <source>Vistrel Help</source>
        <translation>Vistrel ヘルプ</translation>
    </message>
    <message>
        <source>Show Welcome Tour</source>
        <translation>ウェルカムツアーを表示</translation>
    </message>
    <message>
        <source>Editor Tour</source>
        <translation>エディターツアー</translation>
    </message>
    <message>
        <source>Open Sample Project</source>
        <translation>サンプルプロジェクトを開く</translation>
    </message>
    <message>
        <source>Report an Issue…</source>
        <translation>問題を報告…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Show Tray Panel</source>
        <translation>トレイパネルを表示</translation>
    </message>
    <message>
        <source>Quit Vistrel</source>
        <translation>Vistrel を終了</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
</context>
<context>
    <name>vistrel::ShortcutRecorder</name>
    <message>
        <source>Shortcut for %1</source>
        <translation>%1 のショートカット</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Type shortcut…</source>
        <translation>ショートカットを入力…</translation>
    </message>
    <message>
        <source>Recording, type a shortcut</source>
        <translation>記録中、ショートカットを入力してください</translation>
    </message>
    <message>
        <source>Press a key combination with Ctrl, Alt or Super. Escape cancels, Backspace clears.</source>
        <translation>Ctrl、Alt、Super と組み合わせたキーを押してください。Esc でキャンセル、Backspace で消去します。</translation>
    </message>
    <message>
        <source>Click to record a new shortcut</source>
        <translation>クリックして新しいショートカットを記録</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotsPage</name>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>フォルダを表示</translation>
    </message>
    <message>
        <source>Shots</source>
        <translation>ショット</translation>
    </message>
    <message numerus="yes">
        <source>%n shots</source>
        <translation>
            <numerusform>%n 枚のショット</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n 枚を選択中</numerusform>
        </translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Stop selecting</source>
        <translation>選択を終了</translation>
    </message>
    <message>
        <source>Select shots for Nilo (a carousel, a guide)</source>
        <translation>Nilo に渡すショットを選ぶ (カルーセル、ガイド)</translation>
    </message>
    <message>
        <source>No shots match “%1”</source>
        <translation>「%1」に一致するショットはありません</translation>
    </message>
    <message>
        <source>No shots yet</source>
        <translation>ショットはまだありません</translation>
    </message>
    <message>
        <source>Press %1 anywhere to shoot an area. Shots are copied to the clipboard and kept here.</source>
        <translation>どこでも %1 を押して範囲を撮影しましょう。ショットはクリップボードにコピーされ、ここに保存されます。</translation>
    </message>
    <message>
        <source>No marked-up shots</source>
        <translation>書き込みのあるショットはありません</translation>
    </message>
    <message>
        <source>Shots you crop, annotate or give a look in the Shot editor show up here.</source>
        <translation>ショットエディターで切り抜き、注釈、ルックを加えたショットがここに表示されます。</translation>
    </message>
    <message>
        <source>No frames from videos yet</source>
        <translation>動画から取り出したフレームはまだありません</translation>
    </message>
    <message>
        <source>In Vistrel Studio, press S (or Save frame) to keep the frame at the playhead as a shot. It links back to that moment.</source>
        <translation>Vistrel スタジオで S (または「フレームを保存」) を押すと、再生位置のフレームをショットとして保存できます。ショットはその場面にリンクします。</translation>
    </message>
    <message>
        <source>No scrolling shots yet</source>
        <translation>スクロールショットはまだありません</translation>
    </message>
    <message>
        <source>Pick Scrolling when you take a shot to capture a whole page by scrolling it.</source>
        <translation>ショットを撮るときにスクロールを選ぶと、ページ全体をスクロールしながらキャプチャできます。</translation>
    </message>
    <message>
        <source>Nothing pinned</source>
        <translation>ピン留めしたものはありません</translation>
    </message>
    <message>
        <source>Pin a shot (from a card's menu) to float it over every window.</source>
        <translation>ショットをピン留めすると (カードのメニューから)、すべてのウィンドウの上に浮かびます。</translation>
    </message>
</context>
<context>
    <name>vistrel::ShotsSettings</name>
    <message>
        <source>Saving</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Saved in</source>
        <translation>保存先</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Show the Shots folder in the file manager</source>
        <translation>ショットのフォルダをファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Format for Save as and drag-out</source>
        <translation>「名前を付けて保存」とドラッグでの書き出しの形式</translation>
    </message>
    <message>
        <source>Shots live in a Shots folder inside your projects folder (change it under General). Every shot keeps its original as a full-resolution PNG.</source>
        <translation>ショットはプロジェクトフォルダ内のショットフォルダに保存されます (場所は「一般」で変更できます)。どのショットも元の画像をフル解像度の PNG で保ちます。</translation>
    </message>
    <message>
        <source>After a shot</source>
        <translation>ショットのあと</translation>
    </message>
    <message>
        <source>Copy the image to the clipboard</source>
        <translation>画像をクリップボードにコピー</translation>
    </message>
    <message>
        <source>Show the shot capsule</source>
        <translation>ショットカプセルを表示</translation>
    </message>
    <message>
        <source>Play the shutter sound</source>
        <translation>シャッター音を鳴らす</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Show the pointer</source>
        <translation>ポインターを表示</translation>
    </message>
    <message>
        <source>Freeze the screen while selecting an area</source>
        <translation>範囲の選択中は画面を静止</translation>
    </message>
    <message>
        <source>Show desktop icons</source>
        <translation>デスクトップアイコンを表示</translation>
    </message>
    <message>
        <source>Freeze keeps open menus and hover states in the shot. Vistrel's own windows never appear in shots.</source>
        <translation>静止すると、開いたメニューやホバー状態もショットに残ります。Vistrel 自身のウィンドウがショットに写ることはありません。</translation>
    </message>
    <message>
        <source>Shot shortcuts</source>
        <translation>ショットのショートカット</translation>
    </message>
</context>
<context>
    <name>vistrel::StudioTabButton</name>
    <message>
        <source>Story</source>
        <translation>ストーリー</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Props</source>
        <translation>小道具</translation>
    </message>
    <message>
        <source>Nilo: tell it what to change; it previews a plan first</source>
        <translation>Nilo: 変えたいことを伝えると、先にプランをプレビューします</translation>
    </message>
    <message>
        <source>Story: your words by scene; delete words to cut the video</source>
        <translation>ストーリー: シーンごとの言葉。単語を消すと動画がカットされます</translation>
    </message>
    <message>
        <source>Every editing tool</source>
        <translation>すべての編集ツール</translation>
    </message>
    <message>
        <source>Props: animated pointers, highlights, callouts, stickers and text</source>
        <translation>小道具: アニメーションのポインター、ハイライト、吹き出し、ステッカー、テキスト</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NEW</translation>
    </message>
</context>
<context>
    <name>vistrel::StudioToolBar</name>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
</context>
<context>
    <name>vistrel::StudioTopBar</name>
    <message>
        <source>Cut pauses</source>
        <translation>間をカット</translation>
    </message>
    <message>
        <source>Make a Short</source>
        <translation>ショートを作る</translation>
    </message>
    <message>
        <source>Top bar</source>
        <translation>トップバー</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>ハブ</translation>
    </message>
    <message>
        <source>Back to Vistrel Hub and your projects</source>
        <translation>Vistrel ハブとプロジェクトに戻る</translation>
    </message>
    <message>
        <source>Back to Vistrel Hub and your projects (Ctrl+L)</source>
        <translation>Vistrel ハブとプロジェクトに戻る (Ctrl+L)</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>提案</translation>
    </message>
    <message>
        <source>Ask Nilo: “%1”. You'll see a preview first.</source>
        <translation>Nilo に頼む:「%1」。先にプレビューが表示されます。</translation>
    </message>
    <message>
        <source>Asks Nilo: “%1”</source>
        <translation>Nilo に頼みます:「%1」</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>元に戻す (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Redo (Shift+Ctrl+Z)</source>
        <translation>やり直す (Shift+Ctrl+Z)</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>仕上げ</translation>
    </message>
    <message>
        <source>One-click Polish</source>
        <translation>ワンクリック仕上げ</translation>
    </message>
    <message>
        <source>tidy the take, brand it with your default brand kit (title, chapter and end cards) and make every version it lists. You'll see the plan first; one Undo takes it all back.</source>
        <translation>テイクを整え、デフォルトのブランドキット (タイトル・チャプター・エンドカード) で仕上げ、一覧のすべてのバージョンを作ります。先にプランが表示され、1 回の「元に戻す」ですべて取り消せます。</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Share link: upload and get a link to send</source>
        <translation>共有リンク: アップロードして送れるリンクを取得</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Done cropping: drag the handles on the video, or set exact edges in Frame</source>
        <translation>切り抜きを終了: 動画上のハンドルをドラッグするか、「フレーム」で正確な端を指定します</translation>
    </message>
    <message>
        <source>Crop the recording: handles appear on the video</source>
        <translation>録画を切り抜く: 動画上にハンドルが表示されます</translation>
    </message>
</context>
<context>
    <name>vistrel::TeamPage</name>
    <message>
        <source>Manage members…</source>
        <translation>メンバーを管理…</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>チーム</translation>
    </message>
    <message>
        <source>Watch, comment on and share each other's videos</source>
        <translation>互いの動画を見て、コメントし、共有します</translation>
    </message>
    <message>
        <source>Sign in under Shared links to see your team.</source>
        <translation>チームを見るには「共有リンク」でサインインしてください。</translation>
    </message>
    <message>
        <source>You're not in a workspace yet. Create one or join with an invite in Settings › Account.</source>
        <translation>まだワークスペースに参加していません。「設定 › アカウント」で作成するか、招待で参加してください。</translation>
    </message>
    <message>
        <source>Workspaces</source>
        <translation>ワークスペース</translation>
    </message>
    <message>
        <source>Loading videos</source>
        <translation>動画を読み込み中</translation>
    </message>
    <message numerus="yes">
        <source>%n views</source>
        <translation>
            <numerusform>%n 回視聴</numerusform>
        </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>No videos in this workspace yet.</source>
        <translation>このワークスペースにはまだ動画がありません。</translation>
    </message>
</context>
<context>
    <name>vistrel::TopBarTexts</name>
    <message>
        <source>Read-only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>未保存</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>保存中…</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存済み</translation>
    </message>
    <message>
        <source>Recovered after a crash</source>
        <translation>クラッシュ後に復元</translation>
    </message>
</context>
<context>
    <name>vistrel::TrashPage</name>
    <message>
        <source>Trash</source>
        <translation>ゴミ箱</translation>
    </message>
    <message>
        <source>Projects you moved to the Trash. Put one back to see it in Projects again.</source>
        <translation>ゴミ箱に移動したプロジェクトです。元に戻すとプロジェクトに再び表示されます。</translation>
    </message>
    <message>
        <source>The Trash holds no projects.</source>
        <translation>ゴミ箱にプロジェクトはありません。</translation>
    </message>
    <message>
        <source>Vistrel moves deleted projects to the desktop's Trash. Put one back below, or open the Trash in the file manager and restore it there. It comes back to your projects folder and appears in Projects again.</source>
        <translation>Vistrel は削除したプロジェクトをデスクトップのゴミ箱に移します。下で元に戻すか、ファイルマネージャーでゴミ箱を開いて復元してください。プロジェクトフォルダに戻り、プロジェクトに再び表示されます。</translation>
    </message>
    <message>
        <source>Open the Trash</source>
        <translation>ゴミ箱を開く</translation>
    </message>
    <message>
        <source>Show Projects Folder in File Manager</source>
        <translation>プロジェクトフォルダをファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Projects folder: %1 · %2</source>
        <translation>プロジェクトフォルダ: %1 · %2</translation>
    </message>
    <message>
        <source>some time ago</source>
        <translation>少し前</translation>
    </message>
    <message>
        <source>%1 · from %2 · trashed %3</source>
        <translation>%1 · 元の場所 %2 · 削除 %3</translation>
    </message>
    <message>
        <source>Put Back</source>
        <translation>元に戻す</translation>
    </message>
</context>
<context>
    <name>vistrel::UpdateSettings</name>
    <message>
        <source>now</source>
        <translation>たった今</translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>last week</source>
        <translation>先週</translation>
    </message>
    <message>
        <source>last month</source>
        <translation>先月</translation>
    </message>
    <message>
        <source>last year</source>
        <translation>昨年</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>アップデートを自動で確認</translation>
    </message>
    <message>
        <source>Download and install updates automatically</source>
        <translation>アップデートを自動でダウンロードしてインストール</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>今すぐアップデートを確認</translation>
    </message>
    <message>
        <source>Vistrel is installed and updated by your system's package manager.</source>
        <translation>Vistrel はシステムのパッケージマネージャーでインストール・更新されます。</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>最終確認: %1</translation>
    </message>
</context>
<context>
    <name>vistrel::HUDModel</name>
    <message>
        <source>Window #%1</source>
        <translation>ウィンドウ #%1</translation>
    </message>
    <message>
        <source>Area · %1×%2</source>
        <translation>範囲 · %1×%2</translation>
    </message>
    <message>
        <source>iPhone</source>
        <translation>iPhone</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Storage unknown</source>
        <translation>ストレージ不明</translation>
    </message>
    <message>
        <source>~%1 h left at 1080p</source>
        <translation>1080p で残り約 %1 時間</translation>
    </message>
</context>
<context>
    <name>vistrel::HubAsk</name>
    <message>
        <source>Drafted a %1-line script in Notes.</source>
        <translation>%1 行の台本をメモに下書きしました。</translation>
    </message>
    <message>
        <source>Couldn't draft a script this time.</source>
        <translation>今回は台本を下書きできませんでした。</translation>
    </message>
</context>
<context>
    <name>vistrel::HubCapture</name>
    <message>
        <source>No windows to record. Open the app you want to record, then try again.</source>
        <translation>録画できるウィンドウがありません。録画したいアプリを開いてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Record a window</source>
        <translation>ウィンドウを録画</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Recording an iPhone or iPad isn't available on this system.</source>
        <translation>このシステムでは iPhone や iPad を録画できません。</translation>
    </message>
    <message>
        <source>Connect your iPhone or iPad with a cable, unlock it and tap Trust. It appears after a few seconds.</source>
        <translation>iPhone または iPad をケーブルでつなぎ、ロックを解除して「信頼」をタップしてください。数秒後に表示されます。</translation>
    </message>
    <message>
        <source>Record a device</source>
        <translation>デバイスを録画</translation>
    </message>
    <message>
        <source>Pick a window</source>
        <translation>ウィンドウを選ぶ</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>選択済み</translation>
    </message>
    <message>
        <source>Drag to pick</source>
        <translation>ドラッグして選ぶ</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Display %1</source>
        <translation>ディスプレイ %1</translation>
    </message>
    <message>
        <source>Microphone off</source>
        <translation>マイクオフ</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Camera off</source>
        <translation>カメラオフ</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
</context>
<context>
    <name>vistrel::HubDialogs</name>
    <message>
        <source>Export as archive</source>
        <translation>アーカイブとして書き出す</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg *.jpeg)</source>
        <translation>JPEG 画像 (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Save a copy of the shot</source>
        <translation>ショットのコピーを保存</translation>
    </message>
    <message>
        <source>Zip archives (*.zip)</source>
        <translation>Zip アーカイブ (*.zip)</translation>
    </message>
    <message>
        <source>Import video file</source>
        <translation>動画ファイルを読み込む</translation>
    </message>
    <message>
        <source>Videos (*.mp4 *.mov *.m4v *.mkv *.webm *.avi);;All files (*)</source>
        <translation>動画 (*.mp4 *.mov *.m4v *.mkv *.webm *.avi);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Open project archive</source>
        <translation>プロジェクトアーカイブを開く</translation>
    </message>
    <message>
        <source>Project archives (*.%1);;Zip archives (*.zip)</source>
        <translation>プロジェクトアーカイブ (*.%1);;Zip アーカイブ (*.zip)</translation>
    </message>
    <message>
        <source>Import a look</source>
        <translation>ルックを読み込む</translation>
    </message>
    <message>
        <source>Presets (*.%1)</source>
        <translation>プリセット (*.%1)</translation>
    </message>
    <message>
        <source>Export look</source>
        <translation>ルックを書き出す</translation>
    </message>
</context>
<context>
    <name>vistrel::KeyboardShortcutsSheet</name>
    <message>
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Play / pause</source>
        <translation>再生 / 一時停止</translation>
    </message>
    <message>
        <source>Back 5 seconds</source>
        <translation>5 秒戻る</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Forward 5 seconds</source>
        <translation>5 秒進む</translation>
    </message>
    <message>
        <source>One frame back / forward</source>
        <translation>1 フレーム戻る / 進む</translation>
    </message>
    <message>
        <source>Left or right arrow</source>
        <translation>左右の矢印キー</translation>
    </message>
    <message>
        <source>5 seconds back / forward</source>
        <translation>5 秒戻る / 進む</translation>
    </message>
    <message>
        <source>Shift left or right arrow</source>
        <translation>Shift + 左右の矢印キー</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Split the clip at the playhead</source>
        <translation>再生位置でクリップを分割</translation>
    </message>
    <message>
        <source>Save the frame as a shot</source>
        <translation>フレームをショットとして保存</translation>
    </message>
    <message>
        <source>Delete the selected range or item</source>
        <translation>選択した範囲や項目を削除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Zoom here</source>
        <translation>ここでズーム</translation>
    </message>
    <message>
        <source>Add a zoom on the Zoom lane</source>
        <translation>ズームレーンにズームを追加</translation>
    </message>
    <message>
        <source>Undo / redo</source>
        <translation>元に戻す / やり直す</translation>
    </message>
    <message>
        <source>Control Z, or Shift Control Z</source>
        <translation>Ctrl + Z、または Shift + Ctrl + Z</translation>
    </message>
    <message>
        <source>Overlays on the video</source>
        <translation>動画上のオーバーレイ</translation>
    </message>
    <message>
        <source>Move; drag a handle to resize</source>
        <translation>移動。ハンドルをドラッグするとサイズ変更</translation>
    </message>
    <message>
        <source>Nudge the overlay you clicked (⇧ = 10×)</source>
        <translation>クリックしたオーバーレイを少しずつ動かす (⇧ = 10 倍)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>矢印キー</translation>
    </message>
    <message>
        <source>Turn off snapping</source>
        <translation>スナップをオフにする</translation>
    </message>
    <message>
        <source>Control while dragging</source>
        <translation>ドラッグ中に Ctrl</translation>
    </message>
    <message>
        <source>Nilo</source>
        <translation>Nilo</translation>
    </message>
    <message>
        <source>Ask Nilo</source>
        <translation>Nilo に頼む</translation>
    </message>
    <message>
        <source>Control K</source>
        <translation>Ctrl + K</translation>
    </message>
    <message>
        <source>Send your request</source>
        <translation>リクエストを送信</translation>
    </message>
    <message>
        <source>Apply the plan that's previewed</source>
        <translation>プレビュー中のプランを適用</translation>
    </message>
    <message>
        <source>Control Return</source>
        <translation>Ctrl + Return</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Save now</source>
        <translation>今すぐ保存</translation>
    </message>
    <message>
        <source>Control S</source>
        <translation>Ctrl + S</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出す</translation>
    </message>
    <message>
        <source>Control E</source>
        <translation>Ctrl + E</translation>
    </message>
    <message>
        <source>Export all versions</source>
        <translation>すべてのバージョンを書き出す</translation>
    </message>
    <message>
        <source>Shift Control E</source>
        <translation>Shift + Ctrl + E</translation>
    </message>
    <message>
        <source>Back to the Hub</source>
        <translation>ハブに戻る</translation>
    </message>
    <message>
        <source>Control L</source>
        <translation>Ctrl + L</translation>
    </message>
    <message>
        <source>Show these shortcuts</source>
        <translation>このショートカット一覧を表示</translation>
    </message>
    <message>
        <source>Control slash</source>
        <translation>Ctrl + スラッシュ</translation>
    </message>
    <message>
        <source>Close a sheet, finish cropping or cancel renaming</source>
        <translation>シートを閉じる、切り抜きを終える、名前の変更をやめる</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Anywhere on your computer (change them in Settings)</source>
        <translation>コンピューターのどこでも (「設定」で変更できます)</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>キーボードショートカット</translation>
    </message>
    <message>
        <source>Single-key shortcuts don't fire while you're typing in a text field.</source>
        <translation>テキスト欄で入力している間、1 キーのショートカットは働きません。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>vistrel::LibraryTexts</name>
    <message>
        <source>Recovered</source>
        <translation>復元済み</translation>
    </message>
    <message>
        <source>Ready · guide</source>
        <translation>準備完了 · ガイド</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Duration %1</source>
        <translation>長さ %1</translation>
    </message>
    <message>
        <source>%n steps</source>
        <translation>%n 個の手順</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Tags: %1</source>
        <translation>タグ: %1</translation>
    </message>
</context>
<context>
    <name>vistrel::LibraryUnavailableView</name>
    <message>
        <source>Library folder unavailable</source>
        <translation>ライブラリのフォルダを使えません</translation>
    </message>
    <message>
        <source>If it's on an external drive, connect the drive and try again.</source>
        <translation>外付けドライブにある場合は、ドライブをつないでもう一度お試しください。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Use the default folder</source>
        <translation>デフォルトのフォルダを使う</translation>
    </message>
</context>
<context>
    <name>vistrel::LoadErrorView</name>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Restore previous version</source>
        <translation>以前のバージョンに戻す</translation>
    </message>
    <message>
        <source>Couldn't open this project</source>
        <translation>このプロジェクトを開けませんでした</translation>
    </message>
    <message>
        <source>Vistrel won't change anything in this project folder until it can be read.</source>
        <translation>読み込めるようになるまで、Vistrel はこのプロジェクトフォルダを一切変更しません。</translation>
    </message>
    <message>
        <source>Puts back project.json.bak, the version saved before the last change. The damaged file is kept.</source>
        <translation>前回の変更前に保存したバージョン project.json.bak を戻します。壊れたファイルは残します。</translation>
    </message>
</context>
<context>
    <name>vistrel::RecordPanelWindow</name>
    <message>
        <source>Record</source>
        <translation>録画</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>vistrel::SourceDial</name>
    <message>
        <source>Record a display</source>
        <translation>ディスプレイを録画</translation>
    </message>
    <message>
        <source>Record a window (target lock)</source>
        <translation>ウィンドウを録画 (対象を固定)</translation>
    </message>
    <message>
        <source>Record an area</source>
        <translation>範囲を録画</translation>
    </message>
    <message>
        <source>Record an iPhone or iPad</source>
        <translation>iPhone または iPad を録画</translation>
    </message>
    <message>
        <source>Starting in %1. Cancel</source>
        <translation>%1 秒後に開始。キャンセル</translation>
    </message>
    <message>
        <source>Lock a window to record</source>
        <translation>録画するウィンドウを固定</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>録画を開始</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>録画を停止</translation>
    </message>
    <message>
        <source>Recorder busy</source>
        <translation>レコーダーは使用中</translation>
    </message>
    <message>
        <source>SHOT</source>
        <translation>ショット</translation>
    </message>
    <message>
        <source>Take a shot</source>
        <translation>ショットを撮る</translation>
    </message>
</context>
<context>
    <name>vistrel::CatalogNames</name>
    <message>
        <source>Reactor</source>
        <comment>Built-in wallpaper name</comment>
        <translation>リアクター</translation>
    </message>
    <message>
        <source>Nightfall</source>
        <comment>Built-in wallpaper name</comment>
        <translation>夜のとばり</translation>
    </message>
    <message>
        <source>Borealis</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ボレアリス</translation>
    </message>
    <message>
        <source>Ember</source>
        <comment>Built-in wallpaper name</comment>
        <translation>残り火</translation>
    </message>
    <message>
        <source>Deep sea</source>
        <comment>Built-in wallpaper name</comment>
        <translation>深海</translation>
    </message>
    <message>
        <source>Lagoon</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ラグーン</translation>
    </message>
    <message>
        <source>Peach fizz</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ピーチフィズ</translation>
    </message>
    <message>
        <source>Lavender haze</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ラベンダーヘイズ</translation>
    </message>
    <message>
        <source>Citrus</source>
        <comment>Built-in wallpaper name</comment>
        <translation>シトラス</translation>
    </message>
    <message>
        <source>Sandstone</source>
        <comment>Built-in wallpaper name</comment>
        <translation>砂岩</translation>
    </message>
    <message>
        <source>Dusk</source>
        <comment>Built-in wallpaper name</comment>
        <translation>夕暮れ</translation>
    </message>
    <message>
        <source>Graphite</source>
        <comment>Built-in wallpaper name</comment>
        <translation>グラファイト</translation>
    </message>
    <message>
        <source>Paper mist</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ペーパーミスト</translation>
    </message>
    <message>
        <source>Rosewater</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ローズウォーター</translation>
    </message>
    <message>
        <source>Moss</source>
        <comment>Built-in wallpaper name</comment>
        <translation>苔</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <comment>Built-in wallpaper name</comment>
        <translation>コバルト</translation>
    </message>
    <message>
        <source>Polar</source>
        <comment>Built-in wallpaper name</comment>
        <translation>極地</translation>
    </message>
    <message>
        <source>Northern lights</source>
        <comment>Built-in wallpaper name</comment>
        <translation>オーロラ</translation>
    </message>
    <message>
        <source>Nebula</source>
        <comment>Built-in wallpaper name</comment>
        <translation>星雲</translation>
    </message>
    <message>
        <source>Solstice</source>
        <comment>Built-in wallpaper name</comment>
        <translation>至点</translation>
    </message>
    <message>
        <source>Cyberglow</source>
        <comment>Built-in wallpaper name</comment>
        <translation>サイバーグロウ</translation>
    </message>
    <message>
        <source>Glacier</source>
        <comment>Built-in wallpaper name</comment>
        <translation>氷河</translation>
    </message>
    <message>
        <source>Orchid night</source>
        <comment>Built-in wallpaper name</comment>
        <translation>蘭の夜</translation>
    </message>
    <message>
        <source>Emerald sky</source>
        <comment>Built-in wallpaper name</comment>
        <translation>エメラルドの空</translation>
    </message>
    <message>
        <source>Indigo dawn</source>
        <comment>Built-in wallpaper name</comment>
        <translation>藍色の夜明け</translation>
    </message>
    <message>
        <source>Sea breeze</source>
        <comment>Built-in wallpaper name</comment>
        <translation>潮風</translation>
    </message>
    <message>
        <source>Lime soda</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ライムソーダ</translation>
    </message>
    <message>
        <source>Royal</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ロイヤル</translation>
    </message>
    <message>
        <source>Flamingo</source>
        <comment>Built-in wallpaper name</comment>
        <translation>フラミンゴ</translation>
    </message>
    <message>
        <source>Arctic</source>
        <comment>Built-in wallpaper name</comment>
        <translation>北極</translation>
    </message>
    <message>
        <source>Plum</source>
        <comment>Built-in wallpaper name</comment>
        <translation>プラム</translation>
    </message>
    <message>
        <source>Teal night</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ティールの夜</translation>
    </message>
    <message>
        <source>Spotlight blue</source>
        <comment>Built-in wallpaper name</comment>
        <translation>スポットライトブルー</translation>
    </message>
    <message>
        <source>Ruby glow</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ルビーグロウ</translation>
    </message>
    <message>
        <source>Tropical</source>
        <comment>Built-in wallpaper name</comment>
        <translation>トロピカル</translation>
    </message>
    <message>
        <source>Berry</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ベリー</translation>
    </message>
    <message>
        <source>Seafoam</source>
        <comment>Built-in wallpaper name</comment>
        <translation>シーフォーム</translation>
    </message>
    <message>
        <source>Ultraviolet</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ウルトラバイオレット</translation>
    </message>
    <message>
        <source>Mango</source>
        <comment>Built-in wallpaper name</comment>
        <translation>マンゴー</translation>
    </message>
    <message>
        <source>Iris</source>
        <comment>Built-in wallpaper name</comment>
        <translation>アイリス</translation>
    </message>
    <message>
        <source>Snow</source>
        <comment>Built-in wallpaper name</comment>
        <translation>雪</translation>
    </message>
    <message>
        <source>Charcoal</source>
        <comment>Built-in wallpaper name</comment>
        <translation>チャコール</translation>
    </message>
    <message>
        <source>Midnight blue</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ミッドナイトブルー</translation>
    </message>
    <message>
        <source>Forest</source>
        <comment>Built-in wallpaper name</comment>
        <translation>森</translation>
    </message>
    <message>
        <source>Brick</source>
        <comment>Built-in wallpaper name</comment>
        <translation>レンガ</translation>
    </message>
    <message>
        <source>Mustard</source>
        <comment>Built-in wallpaper name</comment>
        <translation>マスタード</translation>
    </message>
    <message>
        <source>Sky</source>
        <comment>Built-in wallpaper name</comment>
        <translation>空</translation>
    </message>
    <message>
        <source>Blush</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ブラッシュ</translation>
    </message>
    <message>
        <source>Sage</source>
        <comment>Built-in wallpaper name</comment>
        <translation>セージ</translation>
    </message>
    <message>
        <source>Vistrel violet</source>
        <comment>Built-in wallpaper name</comment>
        <translation>Vistrel バイオレット</translation>
    </message>
    <message>
        <source>Coral</source>
        <comment>Built-in wallpaper name</comment>
        <translation>コーラル</translation>
    </message>
    <message>
        <source>Inkwell</source>
        <comment>Built-in wallpaper name</comment>
        <translation>インク壺</translation>
    </message>
    <message>
        <source>Cotton candy</source>
        <comment>Built-in wallpaper name</comment>
        <translation>わたあめ</translation>
    </message>
    <message>
        <source>Mint cream</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ミントクリーム</translation>
    </message>
    <message>
        <source>Baby blue</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ベビーブルー</translation>
    </message>
    <message>
        <source>Lilac</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ライラック</translation>
    </message>
    <message>
        <source>Butter</source>
        <comment>Built-in wallpaper name</comment>
        <translation>バター</translation>
    </message>
    <message>
        <source>Peach</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ピーチ</translation>
    </message>
    <message>
        <source>Lavender mist</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ラベンダーミスト</translation>
    </message>
    <message>
        <source>Seashell</source>
        <comment>Built-in wallpaper name</comment>
        <translation>貝殻</translation>
    </message>
    <message>
        <source>Pistachio</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ピスタチオ</translation>
    </message>
    <message>
        <source>Cloud</source>
        <comment>Built-in wallpaper name</comment>
        <translation>雲</translation>
    </message>
    <message>
        <source>Obsidian</source>
        <comment>Built-in wallpaper name</comment>
        <translation>黒曜石</translation>
    </message>
    <message>
        <source>Onyx</source>
        <comment>Built-in wallpaper name</comment>
        <translation>オニキス</translation>
    </message>
    <message>
        <source>Abyss</source>
        <comment>Built-in wallpaper name</comment>
        <translation>深淵</translation>
    </message>
    <message>
        <source>Eclipse</source>
        <comment>Built-in wallpaper name</comment>
        <translation>日食</translation>
    </message>
    <message>
        <source>Carbon</source>
        <comment>Built-in wallpaper name</comment>
        <translation>カーボン</translation>
    </message>
    <message>
        <source>Midnight bloom</source>
        <comment>Built-in wallpaper name</comment>
        <translation>真夜中の花</translation>
    </message>
    <message>
        <source>Smoke</source>
        <comment>Built-in wallpaper name</comment>
        <translation>スモーク</translation>
    </message>
    <message>
        <source>Ink wash</source>
        <comment>Built-in wallpaper name</comment>
        <translation>水墨</translation>
    </message>
    <message>
        <source>Linen</source>
        <comment>Built-in wallpaper name</comment>
        <translation>リネン</translation>
    </message>
    <message>
        <source>Kraft</source>
        <comment>Built-in wallpaper name</comment>
        <translation>クラフト紙</translation>
    </message>
    <message>
        <source>Newsprint</source>
        <comment>Built-in wallpaper name</comment>
        <translation>新聞紙</translation>
    </message>
    <message>
        <source>Rice paper</source>
        <comment>Built-in wallpaper name</comment>
        <translation>和紙</translation>
    </message>
    <message>
        <source>Slate</source>
        <comment>Built-in wallpaper name</comment>
        <translation>スレート</translation>
    </message>
    <message>
        <source>Blueprint</source>
        <comment>Built-in wallpaper name</comment>
        <translation>青写真</translation>
    </message>
    <message>
        <source>Parchment</source>
        <comment>Built-in wallpaper name</comment>
        <translation>羊皮紙</translation>
    </message>
    <message>
        <source>Felt green</source>
        <comment>Built-in wallpaper name</comment>
        <translation>フェルトグリーン</translation>
    </message>
    <message>
        <source>Concrete</source>
        <comment>Built-in wallpaper name</comment>
        <translation>コンクリート</translation>
    </message>
    <message>
        <source>Canvas</source>
        <comment>Built-in wallpaper name</comment>
        <translation>キャンバス</translation>
    </message>
    <message>
        <source>Golden hour</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ゴールデンアワー</translation>
    </message>
    <message>
        <source>Malibu</source>
        <comment>Built-in wallpaper name</comment>
        <translation>マリブ</translation>
    </message>
    <message>
        <source>Desert</source>
        <comment>Built-in wallpaper name</comment>
        <translation>砂漠</translation>
    </message>
    <message>
        <source>Tangerine</source>
        <comment>Built-in wallpaper name</comment>
        <translation>タンジェリン</translation>
    </message>
    <message>
        <source>Lava</source>
        <comment>Built-in wallpaper name</comment>
        <translation>溶岩</translation>
    </message>
    <message>
        <source>Afterglow</source>
        <comment>Built-in wallpaper name</comment>
        <translation>残照</translation>
    </message>
    <message>
        <source>Coral reef</source>
        <comment>Built-in wallpaper name</comment>
        <translation>サンゴ礁</translation>
    </message>
    <message>
        <source>Harvest</source>
        <comment>Built-in wallpaper name</comment>
        <translation>収穫</translation>
    </message>
    <message>
        <source>Rosé</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ロゼ</translation>
    </message>
    <message>
        <source>Tropic dusk</source>
        <comment>Built-in wallpaper name</comment>
        <translation>熱帯の夕暮れ</translation>
    </message>
    <message>
        <source>Pinstripe</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ピンストライプ</translation>
    </message>
    <message>
        <source>Polka</source>
        <comment>Built-in wallpaper name</comment>
        <translation>水玉</translation>
    </message>
    <message>
        <source>Checkers</source>
        <comment>Built-in wallpaper name</comment>
        <translation>チェッカー</translation>
    </message>
    <message>
        <source>Prism</source>
        <comment>Built-in wallpaper name</comment>
        <translation>プリズム</translation>
    </message>
    <message>
        <source>Ripple</source>
        <comment>Built-in wallpaper name</comment>
        <translation>波紋</translation>
    </message>
    <message>
        <source>Graph paper</source>
        <comment>Built-in wallpaper name</comment>
        <translation>方眼紙</translation>
    </message>
    <message>
        <source>Halo</source>
        <comment>Built-in wallpaper name</comment>
        <translation>光輪</translation>
    </message>
    <message>
        <source>Chevron</source>
        <comment>Built-in wallpaper name</comment>
        <translation>シェブロン</translation>
    </message>
    <message>
        <source>Honeycomb</source>
        <comment>Built-in wallpaper name</comment>
        <translation>ハニカム</translation>
    </message>
    <message>
        <source>Argyle</source>
        <comment>Built-in wallpaper name</comment>
        <translation>アーガイル</translation>
    </message>
    <message>
        <source>Plus</source>
        <comment>Built-in wallpaper name</comment>
        <translation>プラス</translation>
    </message>
    <message>
        <source>Confetti</source>
        <comment>Built-in wallpaper name</comment>
        <translation>紙吹雪</translation>
    </message>
    <message>
        <source>Product demo</source>
        <comment>Built-in project type</comment>
        <translation>製品デモ</translation>
    </message>
    <message>
        <source>Tutorial + guide</source>
        <comment>Built-in project type</comment>
        <translation>チュートリアル + ガイド</translation>
    </message>
    <message>
        <source>Social clip</source>
        <comment>Built-in project type</comment>
        <translation>SNS クリップ</translation>
    </message>
    <message>
        <source>Bug report</source>
        <comment>Built-in project type</comment>
        <translation>バグ報告</translation>
    </message>
    <message>
        <source>Sales outreach</source>
        <comment>Built-in project type</comment>
        <translation>営業アプローチ</translation>
    </message>
    <message>
        <source>Onboarding</source>
        <comment>Built-in project type</comment>
        <translation>オンボーディング</translation>
    </message>
    <message>
        <source>Team update</source>
        <comment>Built-in project type</comment>
        <translation>チームへの近況報告</translation>
    </message>
    <message>
        <source>Polished walkthrough for your site or a launch.</source>
        <comment>Built-in project type description</comment>
        <translation>サイトやリリース向けの仕上がったウォークスルー。</translation>
    </message>
    <message>
        <source>Step-by-step video plus a written guide with screenshots.</source>
        <comment>Built-in project type description</comment>
        <translation>手順ごとの動画と、スクリーンショット付きの文章ガイド。</translation>
    </message>
    <message>
        <source>Vertical 9:16 for Reels, Shorts and TikTok.</source>
        <comment>Built-in project type description</comment>
        <translation>Reels、Shorts、TikTok 向けの縦型 9:16。</translation>
    </message>
    <message>
        <source>Fast capture with clicks, keys and a share link.</source>
        <comment>Built-in project type description</comment>
        <translation>クリックとキー入力付きですばやく収録し、共有リンクを作成。</translation>
    </message>
    <message>
        <source>Personal video with you large beside the screen.</source>
        <comment>Built-in project type description</comment>
        <translation>画面の横にあなたを大きく映すパーソナルな動画。</translation>
    </message>
    <message>
        <source>Welcome series with chapters and an interactive demo.</source>
        <comment>Built-in project type description</comment>
        <translation>チャプターとインタラクティブデモ付きのウェルカムシリーズ。</translation>
    </message>
    <message>
        <source>Async update for your workspace, camera first.</source>
        <comment>Built-in project type description</comment>
        <translation>ワークスペース向けの非同期の近況報告。カメラが主役。</translation>
    </message>
    <message>
        <source>YouTube tutorial</source>
        <comment>Built-in look: YouTube is a product name</comment>
        <translation>YouTube チュートリアル</translation>
    </message>
    <message>
        <source>Reels · camera top</source>
        <comment>Built-in look: Reels is a product name</comment>
        <translation>Reels · カメラ上</translation>
    </message>
    <message>
        <source>Reels · camera bottom</source>
        <comment>Built-in look: Reels is a product name</comment>
        <translation>Reels · カメラ下</translation>
    </message>
    <message>
        <source>Shorts · bubble</source>
        <comment>Built-in look: Shorts is a product name; bubble = round camera</comment>
        <translation>Shorts · 丸型カメラ</translation>
    </message>
    <message>
        <source>LinkedIn split</source>
        <comment>Built-in look: LinkedIn is a product name; split screen</comment>
        <translation>LinkedIn 分割</translation>
    </message>
    <message>
        <source>Talking-head intro</source>
        <comment>Built-in look: opens on the speaker's camera</comment>
        <translation>語り手から始まるイントロ</translation>
    </message>
    <message>
        <source>Product demo</source>
        <comment>Built-in look</comment>
        <translation>製品デモ</translation>
    </message>
    <message>
        <source>round camera bottom-right</source>
        <comment>Built-in look description, after the aspect ratio</comment>
        <translation>丸型カメラを右下に</translation>
    </message>
    <message>
        <source>camera above the screen</source>
        <comment>Built-in look description, after the aspect ratio</comment>
        <translation>画面の上にカメラ</translation>
    </message>
    <message>
        <source>screen above the camera</source>
        <comment>Built-in look description, after the aspect ratio</comment>
        <translation>カメラの上に画面</translation>
    </message>
    <message>
        <source>round camera top-centre</source>
        <comment>Built-in look description, after the aspect ratio</comment>
        <translation>丸型カメラを上中央に</translation>
    </message>
    <message>
        <source>screen left, camera right</source>
        <comment>Built-in look description, after the aspect ratio</comment>
        <translation>画面を左、カメラを右に</translation>
    </message>
    <message>
        <source>screen only, no camera</source>
        <comment>Built-in look description, after the aspect ratio</comment>
        <translation>画面のみ、カメラなし</translation>
    </message>
    <message>
        <source>≤ %1 s</source>
        <comment>Project type chip: suggested maximum length in seconds</comment>
        <translation>≤ %1 秒</translation>
    </message>
    <message>
        <source>System</source>
        <comment>Cursor style: the recorded system cursor</comment>
        <translation>システム</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>Cursor style</comment>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>アウトライン</translation>
    </message>
    <message>
        <source>Bold</source>
        <comment>Cursor style</comment>
        <translation>太字</translation>
    </message>
    <message>
        <source>Dot</source>
        <comment>Cursor style</comment>
        <translation>ドット</translation>
    </message>
    <message>
        <source>Hand</source>
        <comment>Cursor style</comment>
        <translation>手</translation>
    </message>
    <message>
        <source>Laser</source>
        <comment>Cursor style</comment>
        <translation>レーザー</translation>
    </message>
    <message>
        <source>Neon</source>
        <comment>Cursor style</comment>
        <translation>ネオン</translation>
    </message>
    <message>
        <source>Retro</source>
        <translation>レトロ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Ripple</source>
        <comment>Click effect</comment>
        <translation>波紋</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Pulse</source>
        <comment>Click effect</comment>
        <translation>パルス</translation>
    </message>
    <message>
        <source>Ring</source>
        <comment>Click effect</comment>
        <translation>リング</translation>
    </message>
    <message>
        <source>Press</source>
        <comment>Click effect</comment>
        <translation>押し込み</translation>
    </message>
    <message>
        <source>Vistrel spark</source>
        <comment>Click effect</comment>
        <translation>Vistrel スパーク</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>左上</translation>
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
        <source>Bottom right</source>
        <translation>右下</translation>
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
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Lower third left</source>
        <comment>Text label position</comment>
        <translation>下部三分の一・左</translation>
    </message>
    <message>
        <source>Lower third centre</source>
        <comment>Text label position</comment>
        <translation>下部三分の一・中央</translation>
    </message>
    <message>
        <source>Browser</source>
        <comment>Device frame: a browser window around the recording</comment>
        <translation>ブラウザー</translation>
    </message>
    <message>
        <source>Gentle</source>
        <comment>How hard the pause finder cuts</comment>
        <translation>控えめ</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>How hard the pause finder cuts</comment>
        <translation>標準</translation>
    </message>
    <message>
        <source>Tight</source>
        <comment>How hard the pause finder cuts</comment>
        <translation>きつめ</translation>
    </message>
    <message>
        <source>Built-in</source>
        <comment>Nilo planner: the keyword planner</comment>
        <translation>内蔵</translation>
    </message>
    <message>
        <source>On-device model</source>
        <comment>Nilo planner: a language model on this computer</comment>
        <translation>このコンピューター上のモデル</translation>
    </message>
    <message>
        <source>Area</source>
        <comment>Shot capture mode: part of the screen</comment>
        <translation>範囲</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Shot capture mode: one window</comment>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>Display</source>
        <comment>Shot capture mode: a whole display</comment>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Scrolling</source>
        <comment>Shot capture mode: a scrolling shot</comment>
        <translation>スクロール</translation>
    </message>
    <message>
        <source>From video</source>
        <comment>Shot capture mode: a frame of a recording</comment>
        <translation>動画から</translation>
    </message>
    <message>
        <source>Web page</source>
        <comment>Shot capture mode: a page from the web</comment>
        <translation>Web ページ</translation>
    </message>
    <message>
        <source>email addresses</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>phone numbers</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>card numbers</source>
        <translation>カード番号</translation>
    </message>
    <message>
        <source>API keys or secrets</source>
        <translation>API キーや秘密の情報</translation>
    </message>
    <message>
        <source>bank account numbers</source>
        <translation>銀行口座番号</translation>
    </message>
    <message>
        <source>IP addresses</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>money amounts</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>faces</source>
        <translation>顔</translation>
    </message>
    <message>
        <source>people's names</source>
        <translation>人名</translation>
    </message>
    <message>
        <source>Source</source>
        <comment>Aspect ratio: follow the recording</comment>
        <translation>元の比率</translation>
    </message>
    <message>
        <source>%1 s full camera, then bubble</source>
        <comment>Built-in look description, after the aspect ratio: seconds of full-screen camera, then a round camera</comment>
        <translation>%1 秒全面カメラ、その後丸型カメラ</translation>
    </message>
    <message>
        <source>Display</source>
        <comment>Project type chip: records a display</comment>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>Project type chip: records a window</comment>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>Area</source>
        <comment>Project type chip: records an area</comment>
        <translation>範囲</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>No camera</source>
        <translation>カメラなし</translation>
    </message>
    <message>
        <source>Captions</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Guide</source>
        <translation>ガイド</translation>
    </message>
    <message>
        <source>Privacy scan</source>
        <translation>プライバシースキャン</translation>
    </message>
    <message>
        <source>guide</source>
        <comment>Part of a short summary: makes a step-by-step guide</comment>
        <translation>ガイド</translation>
    </message>
    <message>
        <source>word captions</source>
        <comment>Part of a short summary: word-by-word captions</comment>
        <translation>単語ごとの字幕</translation>
    </message>
    <message>
        <source>captions</source>
        <comment>Part of a short summary: adds captions</comment>
        <translation>字幕</translation>
    </message>
    <message>
        <source>privacy scan</source>
        <comment>Part of a short summary: scans for private details</comment>
        <translation>プライバシースキャン</translation>
    </message>
    <message>
        <source>%1 copy</source>
        <comment>Name of a copied project type</comment>
        <translation>%1 のコピー</translation>
    </message>
    <message>
        <source>no camera</source>
        <translation>カメラなし</translation>
    </message>
    <message>
        <source>screen only</source>
        <translation>画面のみ</translation>
    </message>
    <message>
        <source>camera only</source>
        <translation>カメラのみ</translation>
    </message>
    <message>
        <source>split, camera top</source>
        <translation>分割、カメラ上</translation>
    </message>
    <message>
        <source>split, camera bottom</source>
        <translation>分割、カメラ下</translation>
    </message>
    <message>
        <source>split, camera left</source>
        <translation>分割、カメラ左</translation>
    </message>
    <message>
        <source>split, camera right</source>
        <translation>分割、カメラ右</translation>
    </message>
    <message>
        <source>camera top left</source>
        <translation>カメラ左上</translation>
    </message>
    <message>
        <source>camera top centre</source>
        <translation>カメラ上中央</translation>
    </message>
    <message>
        <source>camera top right</source>
        <translation>カメラ右上</translation>
    </message>
    <message>
        <source>camera middle left</source>
        <translation>カメラ中央左</translation>
    </message>
    <message>
        <source>camera centre</source>
        <translation>カメラ中央</translation>
    </message>
    <message>
        <source>camera middle right</source>
        <translation>カメラ中央右</translation>
    </message>
    <message>
        <source>camera bottom left</source>
        <translation>カメラ左下</translation>
    </message>
    <message>
        <source>camera bottom centre</source>
        <translation>カメラ下中央</translation>
    </message>
    <message>
        <source>camera bottom right</source>
        <translation>カメラ右下</translation>
    </message>
    <message>
        <source>Sample recording</source>
        <comment>What the sample project captured</comment>
        <translation>サンプル収録</translation>
    </message>
    <message>
        <source>Imported video</source>
        <comment>What an imported project captured</comment>
        <translation>読み込んだ動画</translation>
    </message>
    <message>
        <source>Display</source>
        <comment>What was captured: a display</comment>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Display %1×%2</source>
        <comment>What was captured: a display of this size</comment>
        <translation>ディスプレイ %1×%2</translation>
    </message>
    <message>
        <source>Area of %1×%2 display</source>
        <comment>What was captured: part of a display of this size</comment>
        <translation>%1×%2 ディスプレイの範囲</translation>
    </message>
</context>
<context>
    <name>vistrel::OrganizeStatusPill</name>
    <message>
        <source>Vistrel names, tags and summarises your shots and recordings on this computer, so search can find what's in them.</source>
        <translation>Vistrel はこのコンピューター上でショットと録画に名前、タグ、要約を付け、検索で中身を見つけられるようにします。</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Run now</source>
        <translation>今すぐ実行</translation>
    </message>
    <message>
        <source>Organise on battery too (Settings › Organise)</source>
        <translation>バッテリー駆動中も整理する (設定 › 整理)</translation>
    </message>
    <message>
        <source>Pause organising</source>
        <translation>整理を一時停止</translation>
    </message>
    <message>
        <source>Organising waits for power</source>
        <translation>整理は電源接続を待っています</translation>
    </message>
    <message>
        <source>Organising waits while Vistrel records or exports</source>
        <translation>Vistrel の録画や書き出しが終わるまで整理を待っています</translation>
    </message>
    <message>
        <source>Organising paused · %1 of %2</source>
        <translation>整理を一時停止中 · %2 件中 %1 件</translation>
    </message>
    <message>
        <source>Organising %1 of %2…</source>
        <translation>整理中: %2 件中 %1 件…</translation>
    </message>
</context>
</TS>
