#!/usr/bin/env python3
"""Writes the assistant's Qt translation sources (VistrelCore/assistant/translations/nilo_*.ts).

Each entry maps an English text of the assistant (the key the code looks up, with %1, %2 for
inserted values and %n for a count) to its Japanese, simplified Chinese and traditional Chinese
forms. Run it after changing the table; the build compiles the .ts files into .qm resources.
"""
import os
from xml.sax.saxutils import escape

# English text: (ja, zh-Hans, zh-Hant)
TEXTS = {
    # Registry and conversion
    "There's no tool called “%1”.": ("「%1」というツールはありません。", "没有名为“%1”的工具。", "沒有名為「%1」的工具。"),
    "%1 has no “%2” argument.": ("%1 に「%2」という引数はありません。", "%1 没有“%2”参数。", "%1 沒有「%2」參數。"),
    "%1 needs “%2”.": ("%1 には「%2」が必要です。", "%1 需要“%2”。", "%1 需要「%2」。"),
    "“%1” of %2 can't be “%3”.": ("%2 の「%1」に「%3」は使えません。", "%2 的“%1”不能是“%3”。", "%2 的「%1」不能是「%3」。"),
    "“%1” of %2 must be from %3 to %4 (got “%5”).": ("%2 の「%1」は %3〜%4 にしてください（「%5」が指定されました）。",
                                                    "%2 的“%1”必须在 %3 到 %4 之间（收到“%5”）。",
                                                    "%2 的「%1」必須在 %3 到 %4 之間（收到「%5」）。"),
    "“%1” of %2 must be one of %3 (got “%4”).": ("%2 の「%1」は %3 のいずれかにしてください（「%4」が指定されました）。",
                                                "%2 的“%1”必须是 %3 之一（收到“%4”）。",
                                                "%2 的「%1」必須是 %3 之一（收到「%4」）。"),
    "%1 s": ("%1秒", "%1 秒", "%1 秒"),
    "%1 min %2 s": ("%1分%2秒", "%1 分 %2 秒", "%1 分 %2 秒"),
    # Validator notes
    "Only the first %1 steps were kept.": ("最初の%1ステップだけを残しました。", "只保留了前 %1 个步骤。", "只保留了前 %1 個步驟。"),
    "Dropped “%1”: Nilo has no such tool.": ("「%1」を外しました：Nilo にそのツールはありません。", "已删除“%1”：Nilo 没有这个工具。", "已刪除「%1」：Nilo 沒有這個工具。"),
    "Ignored “%1” for %2: it has no such argument.": ("%2 の「%1」を無視しました：その引数はありません。", "已忽略 %2 的“%1”：没有这个参数。", "已忽略 %2 的「%1」：沒有這個參數。"),
    "Ignored “%1” for %2: %3": ("%2 の「%1」を無視しました：%3", "已忽略 %2 的“%1”：%3", "已忽略 %2 的「%1」：%3"),
    "Dropped %1: %2": ("%1 を外しました：%2", "已删除 %1：%2", "已刪除 %1：%2"),
    # Services
    "Transcribe on this Mac": ("この Mac で文字起こし", "在此 Mac 上转写", "在此 Mac 上轉寫"),
    "Read the narration's loudness": ("ナレーションの音量を読み取る", "读取旁白音量", "讀取旁白音量"),
    "Scan the screen for private info": ("画面の個人情報をスキャン", "扫描屏幕上的隐私信息", "掃描螢幕上的隱私資訊"),
    "Look for it on screen": ("画面上で探す", "在屏幕上查找", "在螢幕上尋找"),
    "Write the title and scenes": ("タイトルとシーンを書く", "撰写标题和场景", "撰寫標題和場景"),
    "Polish the guide's wording": ("ガイドの文章を整える", "润色指南措辞", "潤飾指南措辭"),
    "Open the voiceover script": ("ナレーション原稿を開く", "打开配音脚本", "打開配音腳本"),
    "Find short clips": ("ショートクリップを探す", "查找短片段", "尋找短片段"),
    # Trim, cut and speed
    "Trim a slow start and end": ("もたつく冒頭と最後をカット", "剪掉拖沓的开头和结尾", "剪掉拖沓的開頭和結尾"),
    "Trim a slow start": ("もたつく冒頭をカット", "剪掉拖沓的开头", "剪掉拖沓的開頭"),
    "Trim a slow end": ("もたつく最後をカット", "剪掉拖沓的结尾", "剪掉拖沓的結尾"),
    "The start and end are already tight.": ("冒頭と最後はすでに詰まっています。", "开头和结尾已经很紧凑。", "開頭和結尾已經很緊湊。"),
    "The start is already tight.": ("冒頭はすでに詰まっています。", "开头已经很紧凑。", "開頭已經很緊湊。"),
    "The end is already tight.": ("最後はすでに詰まっています。", "结尾已经很紧凑。", "結尾已經很緊湊。"),
    "Trim": ("トリミング", "修剪", "修剪"),
    "End the video at %1": ("%1 で動画を終える", "在 %1 结束视频", "在 %1 結束影片"),
    "Start the video at %1": ("%1 から動画を始める", "从 %1 开始视频", "從 %1 開始影片"),
    "Keep only %1–%2": ("%1–%2 だけを残す", "只保留 %1–%2", "只保留 %1–%2"),
    "The video is only %1 long.": ("動画の長さは %1 しかありません。", "视频只有 %1 长。", "影片只有 %1 長。"),
    "The end must come after the start.": ("終わりは始まりより後にしてください。", "结束必须在开始之后。", "結束必須在開始之後。"),
    "Cut the pauses": ("間を詰める", "去掉停顿", "去掉停頓"),
    "Cut the pauses (%1)": ("間を詰める（%1）", "去掉停顿（%1）", "去掉停頓（%1）"),
    "This recording has no narration to find pauses in.": ("この収録には間を探せるナレーションがありません。", "此录制没有可查找停顿的旁白。", "此錄製沒有可尋找停頓的旁白。"),
    "No pauses over %1 s left.": ("%1秒を超える間は残っていません。", "没有超过 %1 秒的停顿了。", "沒有超過 %1 秒的停頓了。"),
    "Cut the filler words": ("つなぎ言葉をカット", "剪掉口头禅", "剪掉口頭禪"),
    "Transcribe first to find filler words.": ("つなぎ言葉を探すには先に文字起こしをしてください。", "请先转写以查找口头禅。", "請先轉寫以尋找口頭禪。"),
    "No filler words left.": ("つなぎ言葉は残っていません。", "没有口头禅了。", "沒有口頭禪了。"),
    "Cut %1–%2": ("%1–%2 をカット", "剪掉 %1–%2", "剪掉 %1–%2"),
    "Cuts %1–%2 (%3).": ("%1–%2 をカットします（%3）。", "剪掉 %1–%2（%3）。", "剪掉 %1–%2（%3）。"),
    "The cut must end after it starts.": ("カットの終わりは始まりより後にしてください。", "剪切的结束必须在开始之后。", "剪切的結束必須在開始之後。"),
    "The stretch must end after it starts.": ("区間の終わりは始まりより後にしてください。", "区间的结束必须在开始之后。", "區間的結束必須在開始之後。"),
    "Play the whole video at %1": ("動画全体を %1 で再生", "以 %1 播放整个视频", "以 %1 播放整部影片"),
    "Play %1–the end at %2": ("%1–最後 を %2 で再生", "以 %2 播放 %1–结尾", "以 %2 播放 %1–結尾"),
    "Play %1–%2 at %3": ("%1–%2 を %3 で再生", "以 %3 播放 %1–%2", "以 %3 播放 %1–%2"),
    "Plays %1–%2 at %3": ("%1–%2 を %3 で再生します", "以 %3 播放 %1–%2", "以 %3 播放 %1–%2"),
    "Plays the whole video at %1": ("動画全体を %1 で再生します", "以 %1 播放整个视频", "以 %1 播放整部影片"),
    "%1 (saves %2).": ("%1（%2 短縮）。", "%1（节省 %2）。", "%1（節省 %2）。"),
    "%1 (adds %2).": ("%1（%2 延長）。", "%1（增加 %2）。", "%1（增加 %2）。"),
    # Zooms
    "Zoom on “%1”": ("「%1」にズーム", "放大“%1”", "放大「%1」"),
    "Add a zoom at the playhead": ("再生位置にズームを追加", "在播放头处添加缩放", "在播放頭處添加縮放"),
    "Add a zoom at %1": ("%1 にズームを追加", "在 %1 添加缩放", "在 %1 添加縮放"),
    "A zoom holds for 0.5 to 60 seconds.": ("ズームの長さは0.5〜60秒です。", "缩放持续 0.5 到 60 秒。", "縮放持續 0.5 到 60 秒。"),
    "Zoom on the clicks that have no zoom": ("ズームのないクリックにズーム", "为没有缩放的点击添加缩放", "為沒有縮放的點擊添加縮放"),
    "Every click already has a zoom.": ("すべてのクリックにズームがあります。", "每次点击都已有缩放。", "每次點擊都已有縮放。"),
    "Remove the zooms": ("ズームを削除", "删除缩放", "刪除縮放"),
    "There are no zooms to remove.": ("削除するズームはありません。", "没有可删除的缩放。", "沒有可刪除的縮放。"),
    "There are no zooms there.": ("そこにズームはありません。", "那里没有缩放。", "那裡沒有縮放。"),
    "Rebuild the zooms from your clicks": ("クリックからズームを作り直す", "根据点击重建缩放", "根據點擊重建縮放"),
    "There are no recorded clicks or typing to zoom on.": ("ズームできるクリックや入力の記録がありません。", "没有可缩放的点击或输入记录。", "沒有可縮放的點擊或輸入記錄。"),
    "Say when to zoom, or what to zoom on.": ("いつ、または何にズームするか指定してください。", "请说明何时缩放或缩放什么。", "請說明何時縮放或縮放什麼。"),
    "That's too close to the end for a zoom.": ("終わりに近すぎてズームできません。", "离结尾太近，无法缩放。", "離結尾太近，無法縮放。"),
    # Versions and layout
    "landscape (16:9)": ("横長（16:9）", "横屏（16:9）", "橫向（16:9）"),
    "vertical (9:16)": ("縦長（9:16）", "竖屏（9:16）", "直向（9:16）"),
    "square (1:1)": ("正方形（1:1）", "方形（1:1）", "方形（1:1）"),
    "the recording's shape": ("収録時の形", "录制时的比例", "錄製時的比例"),
    "Make it %1": ("%1 にする", "改成%1", "改成%1"),
    "Add a %1 version": ("%1 バージョンを追加", "添加 %1 版本", "新增 %1 版本"),
    "set_version needs a format.": ("set_version には形式が必要です。", "set_version 需要格式。", "set_version 需要格式。"),
    "This is already the %1 version.": ("すでに %1 バージョンです。", "这已经是 %1 版本。", "這已經是 %1 版本。"),
    "This recording has no camera.": ("この収録にはカメラがありません。", "此录制没有摄像头画面。", "此錄製沒有攝影機畫面。"),
    "The screen is already edge to edge.": ("画面はすでに全面表示です。", "屏幕已经铺满。", "螢幕已經鋪滿。"),
    "Show the screen edge to edge": ("画面を全面に表示", "让屏幕铺满画面", "讓螢幕鋪滿畫面"),
    # Captions
    "Turn captions off": ("字幕をオフにする", "关闭字幕", "關閉字幕"),
    "Turn captions on": ("字幕をオンにする", "打开字幕", "開啟字幕"),
    "Captions word by word": ("一語ずつの字幕", "逐词字幕", "逐詞字幕"),
    "Turn captions on (%1)": ("字幕をオンにする（%1）", "打开字幕（%1）", "開啟字幕（%1）"),
    "Transcribe first to make captions.": ("字幕を作るには先に文字起こしをしてください。", "请先转写以生成字幕。", "請先轉寫以產生字幕。"),
    "Captions are already on.": ("字幕はすでにオンです。", "字幕已经打开。", "字幕已經開啟。"),
    "Captions are already off.": ("字幕はすでにオフです。", "字幕已经关闭。", "字幕已經關閉。"),
    "Turns captions off.": ("字幕をオフにします。", "关闭字幕。", "關閉字幕。"),
    "Turns captions on, at the bottom.": ("字幕を下にオンにします。", "在底部打开字幕。", "在底部開啟字幕。"),
    "Turns captions on, at the top.": ("字幕を上にオンにします。", "在顶部打开字幕。", "在頂部開啟字幕。"),
    "Word by word": ("一語ずつ", "逐词", "逐詞"),
    # Look
    "Remove the shadow": ("影を消す", "去掉阴影", "去掉陰影"),
    "Use a %1 shadow": ("%1の影を使う", "使用%1阴影", "使用%1陰影"),
    "Remove the device frame": ("デバイスフレームを外す", "去掉设备边框", "去掉裝置邊框"),
    "Put the screen in a %1 frame": ("画面を %1 のフレームに入れる", "把屏幕放进 %1 边框", "把螢幕放進 %1 邊框"),
    "Browser": ("ブラウザ", "浏览器", "瀏覽器"),
    "Hide click effects": ("クリック効果を隠す", "隐藏点击效果", "隱藏點擊效果"),
    "Show clicks as %1": ("クリックを%1で表示", "以%1显示点击", "以%1顯示點擊"),
    "It already uses %1.": ("すでに %1 を使っています。", "已经在使用%1。", "已經在使用%1。"),
    "Hide the pointer": ("ポインタを隠す", "隐藏指针", "隱藏指標"),
    "Show the pointer": ("ポインタを表示", "显示指针", "顯示指標"),
    "The pointer already looks like that.": ("ポインタはすでにその見た目です。", "指针已经是这个样子。", "指標已經是這個樣子。"),
    "Use the %1 wallpaper": ("%1 の壁紙を使う", "使用%1壁纸", "使用%1桌布"),
    "Uses the %1 wallpaper.": ("%1 の壁紙を使います。", "使用%1壁纸。", "使用%1桌布。"),
    "Soft": ("ソフト", "柔和", "柔和"), "Hard": ("くっきり", "硬朗", "硬朗"), "Floating": ("浮遊", "悬浮", "懸浮"),
    "Ripple": ("波紋", "涟漪", "漣漪"),
    # Camera
    "Move the camera to the %1": ("カメラを%1へ移動", "把摄像头移到%1", "把攝影機移到%1"),
    "Moves the camera to the %1.": ("カメラを%1へ移動します。", "把摄像头移到%1。", "把攝影機移到%1。"),
    "The camera is already at the %1.": ("カメラはすでに%1にあります。", "摄像头已经在%1。", "攝影機已經在%1。"),
    "Make the camera bigger": ("カメラを大きくする", "放大摄像头", "放大攝影機"),
    "Make the camera smaller": ("カメラを小さくする", "缩小摄像头", "縮小攝影機"),
    "Make the camera square": ("カメラを正方形にする", "把摄像头改成方形", "把攝影機改成方形"),
    "Make the camera %1": ("カメラを %1 にする", "把摄像头改成 %1", "把攝影機改成 %1"),
    "The camera is already that shape.": ("カメラはすでにその形です。", "摄像头已经是这个形状。", "攝影機已經是這個形狀。"),
    "Top left": ("左上", "左上角", "左上角"), "Bottom right": ("右下", "右下角", "右下角"),
    # Privacy and services
    "Blur anything private": ("個人情報をぼかす", "模糊隐私信息", "模糊隱私資訊"),
    "The privacy scan runs in the Vistrel app.": ("プライバシースキャンは Vistrel アプリで行います。", "隐私扫描在 Vistrel 应用中运行。", "隱私掃描在 Vistrel 應用程式中執行。"),
    "Nothing private was found on screen.": ("画面に個人情報は見つかりませんでした。", "屏幕上没有发现隐私信息。", "螢幕上沒有發現隱私資訊。"),
    "Transcribe your narration on this Mac": ("この Mac でナレーションを文字起こし", "在此 Mac 上转写旁白", "在此 Mac 上轉寫旁白"),
    "Transcription runs in the Vistrel app.": ("文字起こしは Vistrel アプリで行います。", "转写在 Vistrel 应用中运行。", "轉寫在 Vistrel 應用程式中執行。"),
    "No speech was found.": ("音声が見つかりませんでした。", "没有发现语音。", "沒有發現語音。"),
    "AI writing runs in the Vistrel app.": ("AI による文章作成は Vistrel アプリで行います。", "AI 写作在 Vistrel 应用中运行。", "AI 寫作在 Vistrel 應用程式中執行。"),
    "Write an AI voiceover script": ("AI ナレーション原稿を書く", "撰写 AI 配音脚本", "撰寫 AI 配音腳本"),
    # Cards
    "Apply your brand kit": ("ブランドキットを適用", "应用品牌套件", "套用品牌套件"),
    "Add a title card": ("タイトルカードを追加", "添加标题卡", "新增標題卡"),
    "Add chapter cards": ("チャプターカードを追加", "添加章节卡", "新增章節卡"),
    "Add an end card": ("エンドカードを追加", "添加片尾卡", "新增片尾卡"),
    "Remove the cards": ("カードを削除", "删除卡片", "刪除卡片"),
    "Remove the title card": ("タイトルカードを削除", "删除标题卡", "刪除標題卡"),
    "Remove the chapter cards": ("チャプターカードを削除", "删除章节卡", "刪除章節卡"),
    "Remove the end card": ("エンドカードを削除", "删除片尾卡", "刪除片尾卡"),
    "This video has no cards.": ("この動画にカードはありません。", "此视频没有卡片。", "此影片沒有卡片。"),
    "Those cards are already off.": ("それらのカードはすでにオフです。", "这些卡片已经关闭。", "這些卡片已經關閉。"),
    "Thanks for watching": ("ご視聴ありがとうございました", "感谢观看", "感謝觀看"),
    "Bold": ("太字", "粗体", "粗體"), "Minimal": ("ミニマル", "极简", "極簡"), "Light": ("ライト", "轻盈", "輕盈"),
    # Props
    "Number my clicks": ("クリックに番号を付ける", "为点击编号", "為點擊編號"),
    "Ring every click": ("すべてのクリックにリング", "为每次点击加光环", "為每次點擊加光環"),
    "There are no clicks in this video.": ("この動画にクリックはありません。", "此视频中没有点击。", "此影片中沒有點擊。"),
    "Every click already has a pulse ring.": ("すべてのクリックにパルスリングがあります。", "每次点击都已有脉冲光环。", "每次點擊都已有脈衝光環。"),
    "Every click already has a step badge.": ("すべてのクリックにステップバッジがあります。", "每次点击都已有步骤徽章。", "每次點擊都已有步驟徽章。"),
    "There's no prop called “%1”.": ("「%1」という小道具はありません。", "没有名为“%1”的道具。", "沒有名為「%1」的道具。"),
    # Rule planner and plan preview
    "I didn't understand “%1”.": ("「%1」は分かりませんでした。", "我没有理解“%1”。", "我沒有理解「%1」。"),
    "I can cut pauses and filler words, trim a slow start and end, cut a stretch (“cut 0:10 to 0:14”), change the speed (“2x faster from 0:30 to 0:45”), add or remove zooms (“zoom on the Save button”, “add a zoom at 1:21”), make a vertical, square or 4:5 version, move or resize the camera, switch layouts, turn captions on or off, change the wallpaper, shadow, frame or pointer, give the zooms 3D angles (“make the zooms feel 3D”), blur anything private, write the title and scenes, brand it with your brand kit, add a title, chapter or end card, and make every version. Try “cut the pauses and make it vertical”.": (
        "間やつなぎ言葉のカット、もたついた始まりと終わりのトリム、区間のカット（「0:10から0:14をカット」）、速度の変更（「0:30から0:45を2倍速」）、ズームの追加や削除（「保存ボタンにズーム」「1:21にズームを追加」）、縦型・正方形・4:5 版の作成、カメラの移動や大きさの変更、レイアウトの切り替え、字幕のオンとオフ、壁紙・影・フレーム・ポインタの変更、ズームの立体的なアングル（「ズームを立体的に」）、個人情報のぼかし、タイトルとシーンの作成、ブランドキットでのブランド化、タイトル・チャプター・エンドカードの追加、すべてのバージョンの作成ができます。「間をカットして縦型にして」と試してください。",
        "我可以剪掉停顿和口头禅，修剪拖沓的开头和结尾，剪掉一段（“剪掉 0:10 到 0:14”），改变速度（“0:30 到 0:45 两倍速”），添加或删除缩放（“放大保存按钮”“在 1:21 添加缩放”），制作竖屏、方形或 4:5 版本，移动摄像头或调整大小，切换布局，打开或关闭字幕，更换壁纸、阴影、边框或指针，给缩放加上立体角度（“让缩放有立体感”），模糊隐私信息，撰写标题和场景，用品牌套件加上品牌，添加片头卡、章节卡或片尾卡，并制作所有版本。试试“去掉停顿，然后改成竖屏”。",
        "我可以剪掉停頓和口頭禪，修剪拖沓的開頭和結尾，剪掉一段（「剪掉 0:10 到 0:14」），改變速度（「0:30 到 0:45 兩倍速」），新增或刪除縮放（「放大儲存按鈕」「在 1:21 新增縮放」），製作直式、方形或 4:5 版本，移動攝影機或調整大小，切換版面，開啟或關閉字幕，更換桌布、陰影、邊框或指標，給縮放加上立體角度（「讓縮放有立體感」），模糊隱私資訊，撰寫標題和場景，用品牌套件加上品牌，新增片頭卡、章節卡或片尾卡，並製作所有版本。試試「去掉停頓，然後改成直式」。"),
    "Needs the Vistrel app: %1.": ("Vistrel アプリが必要です：%1。", "需要 Vistrel 应用：%1。", "需要 Vistrel 應用程式：%1。"),
    "%1 after you apply.": ("適用後に%1。", "应用后%1。", "套用後%1。"),
    "Background: %1": ("背景：%1", "背景：%1", "背景：%1"),
    "Shadow: %1": ("影：%1", "阴影：%1", "陰影：%1"),
    "Device frame: %1": ("デバイスフレーム：%1", "设备边框：%1", "裝置邊框：%1"),
    "Edge to edge: on": ("端まで表示：オン", "铺满：开", "鋪滿：開"),
    "Edge to edge: off": ("端まで表示：オフ", "铺满：关", "鋪滿：關"),
    "Pointer: %1": ("ポインタ：%1", "指针：%1", "指標：%1"),
    "Pointer size: %1×": ("ポインタの大きさ：%1×", "指针大小：%1×", "指標大小：%1×"),
    "Pointer: shown": ("ポインタ：表示", "指针：显示", "指標：顯示"),
    "Pointer: hidden": ("ポインタ：非表示", "指针：隐藏", "指標：隱藏"),
    "Click effect: %1": ("クリック効果：%1", "点击效果：%1", "點擊效果：%1"),
    "Angles: flat": ("アングル：フラット", "角度：平面", "角度：平面"),
    "Angles: %1": ("アングル：%1", "角度：%1", "角度：%1"),
    "varied": ("ばらばら", "各不相同", "各不相同"),
    "%1% deep": ("深さ%1%", "深度 %1%", "深度 %1%"),
    "whole video": ("動画全体", "整个视频", "整部影片"),
    "Camera: %1": ("カメラ：%1", "摄像头：%1", "攝影機：%1"),
    "Camera size: %1%": ("カメラの大きさ：%1%", "摄像头大小：%1%", "攝影機大小：%1%"),
    "Camera shape: %1": ("カメラの形：%1", "摄像头形状：%1", "攝影機形狀：%1"),
    "Layout: %1": ("レイアウト：%1", "布局：%1", "版面：%1"),
    "Layout: %1 from %2": ("レイアウト：%2から%1", "布局：从 %2 起%1", "版面：從 %2 起%1"),
    "Captions: on, word by word": ("字幕：オン、1語ずつ", "字幕：开，逐词", "字幕：開，逐詞"),
    "Captions: on": ("字幕：オン", "字幕：开", "字幕：開"),
    "Captions: off": ("字幕：オフ", "字幕：关", "字幕：關"),
    "Speed: normal": ("速度：通常", "速度：正常", "速度：正常"),
    "Speed: %1": ("速度：%1", "速度：%1", "速度：%1"),
    "Title: “%1”": ("タイトル：「%1」", "标题：“%1”", "標題：「%1」"),
    "Guide: reworded": ("ガイド：書き直し", "指南：已改写", "指南：已改寫"),
    "Brand: %1": ("ブランド：%1", "品牌：%1", "品牌：%1"),
    "Title card: on": ("タイトルカード：オン", "片头卡：开", "片頭卡：開"),
    "Title card: off": ("タイトルカード：オフ", "片头卡：关", "片頭卡：關"),
    "Chapter cards: off": ("チャプターカード：オフ", "章节卡：关", "章節卡：關"),
    "End card: on": ("エンドカード：オン", "片尾卡：开", "片尾卡：開"),
    "End card: off": ("エンドカード：オフ", "片尾卡：关", "片尾卡：關"),
    "New %1 version": ("新しい %1 版", "新的 %1 版本", "新的 %1 版本"),
    "New %1 versions": ("新しい %1 版", "新的 %1 版本", "新的 %1 版本"),
    "Shows the %1 version": ("%1 版を表示", "显示 %1 版本", "顯示 %1 版本"),
    "your image": ("あなたの画像", "你的图片", "你的圖片"),
    "none": ("なし", "无", "無"),
    "colour": ("単色", "纯色", "純色"),
    # Shot services
    "Check the shot for anything private": ("ショットに個人情報がないか確認", "检查截图中的隐私信息", "檢查截圖中的隱私資訊"),
    "Read the text on the shot": ("ショットの文字を読み取る", "识别截图上的文字", "辨識截圖上的文字"),
}

# Counted texts: English with %n, and one form per language (these languages have one plural form).
COUNTED = {
    "Skipped %n where you were clicking or typing.": ("クリックや入力中だった%n箇所は残しました。", "保留了 %n 处你正在点击或输入的地方。", "保留了 %n 處你正在點擊或輸入的地方。"),
    "Found %n pauses over %1 s (%2 in total), keeping %3 s at each cut so speech sounds natural.": (
        "%1秒を超える間が%n箇所（合計%2）見つかりました。話し声が自然になるよう各カットの前後に%3秒残します。",
        "找到 %n 处超过 %1 秒的停顿（共 %2），每处剪切两侧保留 %3 秒，让语音听起来自然。",
        "找到 %n 處超過 %1 秒的停頓（共 %2），每處剪切兩側保留 %3 秒，讓語音聽起來自然。"),
    "Found %n filler words (%1) and cuts each one.": ("つなぎ言葉が%n個（%1）見つかり、すべてカットします。", "找到 %n 个口头禅（%1），全部剪掉。", "找到 %n 個口頭禪（%1），全部剪掉。"),
    "Adds %n zooms on clicks that had none.": ("ズームのなかったクリックに%n個のズームを追加します。", "为没有缩放的点击添加 %n 个缩放。", "為沒有縮放的點擊添加 %n 個縮放。"),
    "Removes %n zooms.": ("%n個のズームを削除します。", "删除 %n 个缩放。", "刪除 %n 個縮放。"),
    "Removes all %n zooms.": ("%n個のズームをすべて削除します。", "删除全部 %n 个缩放。", "刪除全部 %n 個縮放。"),
    "%n zooms in all": ("合計%n個のズーム", "共 %n 个缩放", "共 %n 個縮放"),
    "Transcribes %n words on this Mac.": ("この Mac で%n語を文字起こしします。", "在此 Mac 上转写 %n 个词。", "在此 Mac 上轉寫 %n 個詞。"),
    "Adds step badges to %n clicks.": ("%n回のクリックにステップバッジを追加します。", "为 %n 次点击添加步骤徽章。", "為 %n 次點擊添加步驟徽章。"),
    "Adds a pulse ring to %n clicks.": ("%n回のクリックにパルスリングを追加します。", "为 %n 次点击添加脉冲光环。", "為 %n 次點擊添加脈衝光環。"),
    "This video has %n clicks.": ("この動画のクリックは%n回です。", "此视频有 %n 次点击。", "此影片有 %n 次點擊。"),
    "Angles: %n zooms": ("アングル：%n個のズーム", "角度：%n 个缩放", "角度：%n 個縮放"),
    "Blur: %n new": ("ぼかし：%n個追加", "模糊：新增 %n 个", "模糊：新增 %n 個"),
    "Scenes: %n": ("シーン：%n", "场景：%n", "場景：%n"),
    "Transcript: %n words": ("文字起こし：%n語", "转录：%n 个词", "轉錄：%n 個詞"),
    "Chapter cards: %n": ("チャプターカード：%n", "章节卡：%n", "章節卡：%n"),
}

LANGUAGES = [("ja", "ja_JP", 0), ("zh-Hans", "zh_CN", 1), ("zh-Hant", "zh_TW", 2)]


def write(code, qt_language, column, folder):
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             f'<TS version="2.1" language="{qt_language}">', "<context>", "    <name>Nilo</name>"]
    for english, forms in TEXTS.items():
        lines += ["    <message>", f"        <source>{escape(english)}</source>",
                  f"        <translation>{escape(forms[column])}</translation>", "    </message>"]
    for english, forms in COUNTED.items():
        lines += ['    <message numerus="yes">', f"        <source>{escape(english)}</source>",
                  "        <translation>", f"            <numerusform>{escape(forms[column])}</numerusform>",
                  "        </translation>", "    </message>"]
    lines += ["</context>", "</TS>", ""]
    with open(os.path.join(folder, f"nilo_{code}.ts"), "w", encoding="utf-8") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    folder = os.path.join(here, "..", "VistrelCore", "assistant", "translations")
    os.makedirs(folder, exist_ok=True)
    for code, qt_language, column in LANGUAGES:
        write(code, qt_language, column, folder)
