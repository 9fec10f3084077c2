<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Nilo</name>
    <message>
        <source>There's no tool called “%1”.</source>
        <translation>沒有名為「%1」的工具。</translation>
    </message>
    <message>
        <source>%1 has no “%2” argument.</source>
        <translation>%1 沒有「%2」參數。</translation>
    </message>
    <message>
        <source>%1 needs “%2”.</source>
        <translation>%1 需要「%2」。</translation>
    </message>
    <message>
        <source>“%1” of %2 can't be “%3”.</source>
        <translation>%2 的「%1」不能是「%3」。</translation>
    </message>
    <message>
        <source>“%1” of %2 must be from %3 to %4 (got “%5”).</source>
        <translation>%2 的「%1」必須在 %3 到 %4 之間（收到「%5」）。</translation>
    </message>
    <message>
        <source>“%1” of %2 must be one of %3 (got “%4”).</source>
        <translation>%2 的「%1」必須是 %3 之一（收到「%4」）。</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message>
        <source>Only the first %1 steps were kept.</source>
        <translation>只保留了前 %1 個步驟。</translation>
    </message>
    <message>
        <source>Dropped “%1”: Nilo has no such tool.</source>
        <translation>已刪除「%1」：Nilo 沒有這個工具。</translation>
    </message>
    <message>
        <source>Ignored “%1” for %2: it has no such argument.</source>
        <translation>已忽略 %2 的「%1」：沒有這個參數。</translation>
    </message>
    <message>
        <source>Ignored “%1” for %2: %3</source>
        <translation>已忽略 %2 的「%1」：%3</translation>
    </message>
    <message>
        <source>Dropped %1: %2</source>
        <translation>已刪除 %1：%2</translation>
    </message>
    <message>
        <source>Transcribe on this computer</source>
        <translation>在此電腦上轉寫</translation>
    </message>
    <message>
        <source>Read the narration's loudness</source>
        <translation>讀取旁白音量</translation>
    </message>
    <message>
        <source>Scan the screen for private info</source>
        <translation>掃描螢幕上的隱私資訊</translation>
    </message>
    <message>
        <source>Look for it on screen</source>
        <translation>在螢幕上尋找</translation>
    </message>
    <message>
        <source>Write the title and scenes</source>
        <translation>撰寫標題和場景</translation>
    </message>
    <message>
        <source>Polish the guide's wording</source>
        <translation>潤飾指南措辭</translation>
    </message>
    <message>
        <source>Open the voiceover script</source>
        <translation>打開配音腳本</translation>
    </message>
    <message>
        <source>Find short clips</source>
        <translation>尋找短片段</translation>
    </message>
    <message>
        <source>Trim a slow start and end</source>
        <translation>剪掉拖沓的開頭和結尾</translation>
    </message>
    <message>
        <source>Trim a slow start</source>
        <translation>剪掉拖沓的開頭</translation>
    </message>
    <message>
        <source>Trim a slow end</source>
        <translation>剪掉拖沓的結尾</translation>
    </message>
    <message>
        <source>The start and end are already tight.</source>
        <translation>開頭和結尾已經很緊湊。</translation>
    </message>
    <message>
        <source>The start is already tight.</source>
        <translation>開頭已經很緊湊。</translation>
    </message>
    <message>
        <source>The end is already tight.</source>
        <translation>結尾已經很緊湊。</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>修剪</translation>
    </message>
    <message>
        <source>End the video at %1</source>
        <translation>在 %1 結束影片</translation>
    </message>
    <message>
        <source>Start the video at %1</source>
        <translation>從 %1 開始影片</translation>
    </message>
    <message>
        <source>Keep only %1–%2</source>
        <translation>只保留 %1–%2</translation>
    </message>
    <message>
        <source>The video is only %1 long.</source>
        <translation>影片只有 %1 長。</translation>
    </message>
    <message>
        <source>The end must come after the start.</source>
        <translation>結束必須在開始之後。</translation>
    </message>
    <message>
        <source>Cut the pauses</source>
        <translation>去掉停頓</translation>
    </message>
    <message>
        <source>Cut the pauses (%1)</source>
        <translation>去掉停頓（%1）</translation>
    </message>
    <message>
        <source>This recording has no narration to find pauses in.</source>
        <translation>此錄製沒有可尋找停頓的旁白。</translation>
    </message>
    <message>
        <source>No pauses over %1 s left.</source>
        <translation>沒有超過 %1 秒的停頓了。</translation>
    </message>
    <message>
        <source>Cut the filler words</source>
        <translation>剪掉贅字</translation>
    </message>
    <message>
        <source>Transcribe first to find filler words.</source>
        <translation>請先轉寫以尋找贅字。</translation>
    </message>
    <message>
        <source>No filler words left.</source>
        <translation>沒有贅字了。</translation>
    </message>
    <message>
        <source>Cut %1–%2</source>
        <translation>剪掉 %1–%2</translation>
    </message>
    <message>
        <source>Cuts %1–%2 (%3).</source>
        <translation>剪掉 %1–%2（%3）。</translation>
    </message>
    <message>
        <source>The cut must end after it starts.</source>
        <translation>剪切的結束必須在開始之後。</translation>
    </message>
    <message>
        <source>The stretch must end after it starts.</source>
        <translation>區間的結束必須在開始之後。</translation>
    </message>
    <message>
        <source>Play the whole video at %1</source>
        <translation>以 %1 播放整部影片</translation>
    </message>
    <message>
        <source>Play %1–the end at %2</source>
        <translation>以 %2 播放 %1–結尾</translation>
    </message>
    <message>
        <source>Play %1–%2 at %3</source>
        <translation>以 %3 播放 %1–%2</translation>
    </message>
    <message>
        <source>Plays %1–%2 at %3</source>
        <translation>以 %3 播放 %1–%2</translation>
    </message>
    <message>
        <source>Plays the whole video at %1</source>
        <translation>以 %1 播放整部影片</translation>
    </message>
    <message>
        <source>%1 (saves %2).</source>
        <translation>%1（節省 %2）。</translation>
    </message>
    <message>
        <source>%1 (adds %2).</source>
        <translation>%1（增加 %2）。</translation>
    </message>
    <message>
        <source>Zoom on “%1”</source>
        <translation>放大「%1」</translation>
    </message>
    <message>
        <source>Add a zoom at the playhead</source>
        <translation>在播放頭處添加縮放</translation>
    </message>
    <message>
        <source>Add a zoom at %1</source>
        <translation>在 %1 添加縮放</translation>
    </message>
    <message>
        <source>A zoom holds for 0.5 to 60 seconds.</source>
        <translation>縮放持續 0.5 到 60 秒。</translation>
    </message>
    <message>
        <source>Zoom on the clicks that have no zoom</source>
        <translation>為沒有縮放的點擊添加縮放</translation>
    </message>
    <message>
        <source>Every click already has a zoom.</source>
        <translation>每次點擊都已有縮放。</translation>
    </message>
    <message>
        <source>Remove the zooms</source>
        <translation>刪除縮放</translation>
    </message>
    <message>
        <source>There are no zooms to remove.</source>
        <translation>沒有可刪除的縮放。</translation>
    </message>
    <message>
        <source>There are no zooms there.</source>
        <translation>那裡沒有縮放。</translation>
    </message>
    <message>
        <source>Rebuild the zooms from your clicks</source>
        <translation>根據點擊重建縮放</translation>
    </message>
    <message>
        <source>There are no recorded clicks or typing to zoom on.</source>
        <translation>沒有可縮放的點擊或輸入記錄。</translation>
    </message>
    <message>
        <source>Say when to zoom, or what to zoom on.</source>
        <translation>請說明何時縮放或縮放什麼。</translation>
    </message>
    <message>
        <source>That's too close to the end for a zoom.</source>
        <translation>離結尾太近，無法縮放。</translation>
    </message>
    <message>
        <source>landscape (16:9)</source>
        <translation>橫向（16:9）</translation>
    </message>
    <message>
        <source>vertical (9:16)</source>
        <translation>直向（9:16）</translation>
    </message>
    <message>
        <source>square (1:1)</source>
        <translation>方形（1:1）</translation>
    </message>
    <message>
        <source>the recording's shape</source>
        <translation>錄製時的比例</translation>
    </message>
    <message>
        <source>Make it %1</source>
        <translation>改成%1</translation>
    </message>
    <message>
        <source>Add a %1 version</source>
        <translation>新增 %1 版本</translation>
    </message>
    <message>
        <source>set_version needs a format.</source>
        <translation>set_version 需要格式。</translation>
    </message>
    <message>
        <source>This is already the %1 version.</source>
        <translation>這已經是 %1 版本。</translation>
    </message>
    <message>
        <source>This recording has no camera.</source>
        <translation>此錄製沒有攝影機畫面。</translation>
    </message>
    <message>
        <source>The screen is already edge to edge.</source>
        <translation>螢幕已經鋪滿。</translation>
    </message>
    <message>
        <source>Show the screen edge to edge</source>
        <translation>讓螢幕鋪滿畫面</translation>
    </message>
    <message>
        <source>Turn captions off</source>
        <translation>關閉字幕</translation>
    </message>
    <message>
        <source>Turn captions on</source>
        <translation>開啟字幕</translation>
    </message>
    <message>
        <source>Captions word by word</source>
        <translation>逐詞字幕</translation>
    </message>
    <message>
        <source>Turn captions on (%1)</source>
        <translation>開啟字幕（%1）</translation>
    </message>
    <message>
        <source>Transcribe first to make captions.</source>
        <translation>請先轉寫以產生字幕。</translation>
    </message>
    <message>
        <source>Captions are already on.</source>
        <translation>字幕已經開啟。</translation>
    </message>
    <message>
        <source>Captions are already off.</source>
        <translation>字幕已經關閉。</translation>
    </message>
    <message>
        <source>Turns captions off.</source>
        <translation>關閉字幕。</translation>
    </message>
    <message>
        <source>Turns captions on, at the bottom.</source>
        <translation>在底部開啟字幕。</translation>
    </message>
    <message>
        <source>Turns captions on, at the top.</source>
        <translation>在頂部開啟字幕。</translation>
    </message>
    <message>
        <source>Word by word</source>
        <translation>逐詞</translation>
    </message>
    <message>
        <source>Remove the shadow</source>
        <translation>去掉陰影</translation>
    </message>
    <message>
        <source>Use a %1 shadow</source>
        <translation>使用%1陰影</translation>
    </message>
    <message>
        <source>Remove the device frame</source>
        <translation>去掉裝置邊框</translation>
    </message>
    <message>
        <source>Put the screen in a %1 frame</source>
        <translation>把螢幕放進 %1 邊框</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>瀏覽器</translation>
    </message>
    <message>
        <source>Hide click effects</source>
        <translation>隱藏點擊效果</translation>
    </message>
    <message>
        <source>Show clicks as %1</source>
        <translation>以%1顯示點擊</translation>
    </message>
    <message>
        <source>It already uses %1.</source>
        <translation>已經在使用%1。</translation>
    </message>
    <message>
        <source>Hide the pointer</source>
        <translation>隱藏指標</translation>
    </message>
    <message>
        <source>Show the pointer</source>
        <translation>顯示指標</translation>
    </message>
    <message>
        <source>The pointer already looks like that.</source>
        <translation>指標已經是這個樣子。</translation>
    </message>
    <message>
        <source>Use the %1 wallpaper</source>
        <translation>使用%1桌布</translation>
    </message>
    <message>
        <source>Uses the %1 wallpaper.</source>
        <translation>使用%1桌布。</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>柔和</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>硬朗</translation>
    </message>
    <message>
        <source>Floating</source>
        <translation>懸浮</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>漣漪</translation>
    </message>
    <message>
        <source>Move the camera to the %1</source>
        <translation>把攝影機移到%1</translation>
    </message>
    <message>
        <source>Moves the camera to the %1.</source>
        <translation>把攝影機移到%1。</translation>
    </message>
    <message>
        <source>The camera is already at the %1.</source>
        <translation>攝影機已經在%1。</translation>
    </message>
    <message>
        <source>Make the camera bigger</source>
        <translation>放大攝影機</translation>
    </message>
    <message>
        <source>Make the camera smaller</source>
        <translation>縮小攝影機</translation>
    </message>
    <message>
        <source>Make the camera square</source>
        <translation>把攝影機改成方形</translation>
    </message>
    <message>
        <source>Make the camera %1</source>
        <translation>把攝影機改成 %1</translation>
    </message>
    <message>
        <source>The camera is already that shape.</source>
        <translation>攝影機已經是這個形狀。</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>左上角</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>右下角</translation>
    </message>
    <message>
        <source>Blur anything private</source>
        <translation>模糊隱私資訊</translation>
    </message>
    <message>
        <source>The privacy scan runs in the Vistrel app.</source>
        <translation>隱私掃描在 Vistrel 應用程式中執行。</translation>
    </message>
    <message>
        <source>Nothing private was found on screen.</source>
        <translation>螢幕上沒有發現隱私資訊。</translation>
    </message>
    <message>
        <source>Transcribe your narration on this computer</source>
        <translation>在此電腦上轉寫旁白</translation>
    </message>
    <message>
        <source>Transcription runs in the Vistrel app.</source>
        <translation>轉寫在 Vistrel 應用程式中執行。</translation>
    </message>
    <message>
        <source>No speech was found.</source>
        <translation>沒有發現語音。</translation>
    </message>
    <message>
        <source>AI writing runs in the Vistrel app.</source>
        <translation>AI 寫作在 Vistrel 應用程式中執行。</translation>
    </message>
    <message>
        <source>Write an AI voiceover script</source>
        <translation>撰寫 AI 配音腳本</translation>
    </message>
    <message>
        <source>Apply your brand kit</source>
        <translation>套用品牌套件</translation>
    </message>
    <message>
        <source>Add a title card</source>
        <translation>新增標題卡</translation>
    </message>
    <message>
        <source>Add chapter cards</source>
        <translation>新增章節卡</translation>
    </message>
    <message>
        <source>Add an end card</source>
        <translation>新增片尾卡</translation>
    </message>
    <message>
        <source>Remove the cards</source>
        <translation>刪除卡片</translation>
    </message>
    <message>
        <source>Remove the title card</source>
        <translation>刪除標題卡</translation>
    </message>
    <message>
        <source>Remove the chapter cards</source>
        <translation>刪除章節卡</translation>
    </message>
    <message>
        <source>Remove the end card</source>
        <translation>刪除片尾卡</translation>
    </message>
    <message>
        <source>This video has no cards.</source>
        <translation>此影片沒有卡片。</translation>
    </message>
    <message>
        <source>Those cards are already off.</source>
        <translation>這些卡片已經關閉。</translation>
    </message>
    <message>
        <source>Thanks for watching</source>
        <translation>感謝觀看</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>極簡</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>輕盈</translation>
    </message>
    <message>
        <source>Number my clicks</source>
        <translation>為點擊編號</translation>
    </message>
    <message>
        <source>Ring every click</source>
        <translation>為每次點擊加光環</translation>
    </message>
    <message>
        <source>There are no clicks in this video.</source>
        <translation>此影片中沒有點擊。</translation>
    </message>
    <message>
        <source>Every click already has a pulse ring.</source>
        <translation>每次點擊都已有脈衝光環。</translation>
    </message>
    <message>
        <source>Every click already has a step badge.</source>
        <translation>每次點擊都已有步驟徽章。</translation>
    </message>
    <message>
        <source>There's no prop called “%1”.</source>
        <translation>沒有名為「%1」的道具。</translation>
    </message>
    <message>
        <source>I didn't understand “%1”.</source>
        <translation>我沒有理解「%1」。</translation>
    </message>
    <message>
        <source>I can cut pauses and filler words, trim a slow start and end, cut a stretch (“cut 0:10 to 0:14”), change the speed (“2x faster from 0:30 to 0:45”), add or remove zooms (“zoom on the Save button”, “add a zoom at 1:21”), make a vertical, square or 4:5 version, move or resize the camera, switch layouts, turn captions on or off, change the wallpaper, shadow, frame or pointer, give the zooms 3D angles (“make the zooms feel 3D”), blur anything private, write the title and scenes, brand it with your brand kit, add a title, chapter or end card, and make every version. Try “cut the pauses and make it vertical”.</source>
        <translation>我可以剪掉停頓和贅字，修剪拖沓的開頭和結尾，剪掉一段（「剪掉 0:10 到 0:14」），改變速度（「0:30 到 0:45 兩倍速」），新增或刪除縮放（「放大儲存按鈕」「在 1:21 新增縮放」），製作直式、方形或 4:5 版本，移動攝影機或調整大小，切換版面，開啟或關閉字幕，更換桌布、陰影、邊框或指標，給縮放加上立體角度（「讓縮放有立體感」），模糊隱私資訊，撰寫標題和場景，用品牌套件加上品牌，新增片頭卡、章節卡或片尾卡，並製作所有版本。試試「去掉停頓，然後改成直式」。</translation>
    </message>
    <message>
        <source>Needs the Vistrel app: %1.</source>
        <translation>需要 Vistrel 應用程式：%1。</translation>
    </message>
    <message>
        <source>%1 after you apply.</source>
        <translation>套用後%1。</translation>
    </message>
    <message>
        <source>Background: %1</source>
        <translation>背景：%1</translation>
    </message>
    <message>
        <source>Shadow: %1</source>
        <translation>陰影：%1</translation>
    </message>
    <message>
        <source>Device frame: %1</source>
        <translation>裝置邊框：%1</translation>
    </message>
    <message>
        <source>Edge to edge: on</source>
        <translation>鋪滿：開</translation>
    </message>
    <message>
        <source>Edge to edge: off</source>
        <translation>鋪滿：關</translation>
    </message>
    <message>
        <source>Pointer: %1</source>
        <translation>指標：%1</translation>
    </message>
    <message>
        <source>Pointer size: %1×</source>
        <translation>指標大小：%1×</translation>
    </message>
    <message>
        <source>Pointer: shown</source>
        <translation>指標：顯示</translation>
    </message>
    <message>
        <source>Pointer: hidden</source>
        <translation>指標：隱藏</translation>
    </message>
    <message>
        <source>Click effect: %1</source>
        <translation>點擊效果：%1</translation>
    </message>
    <message>
        <source>Angles: flat</source>
        <translation>角度：平面</translation>
    </message>
    <message>
        <source>Angles: %1</source>
        <translation>角度：%1</translation>
    </message>
    <message>
        <source>varied</source>
        <translation>各不相同</translation>
    </message>
    <message>
        <source>%1% deep</source>
        <translation>深度 %1%</translation>
    </message>
    <message>
        <source>whole video</source>
        <translation>整部影片</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>攝影機：%1</translation>
    </message>
    <message>
        <source>Camera size: %1%</source>
        <translation>攝影機大小：%1%</translation>
    </message>
    <message>
        <source>Camera shape: %1</source>
        <translation>攝影機形狀：%1</translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation>版面：%1</translation>
    </message>
    <message>
        <source>Layout: %1 from %2</source>
        <translation>版面：從 %2 起%1</translation>
    </message>
    <message>
        <source>Captions: on, word by word</source>
        <translation>字幕：開，逐詞</translation>
    </message>
    <message>
        <source>Captions: on</source>
        <translation>字幕：開</translation>
    </message>
    <message>
        <source>Captions: off</source>
        <translation>字幕：關</translation>
    </message>
    <message>
        <source>Speed: normal</source>
        <translation>速度：正常</translation>
    </message>
    <message>
        <source>Speed: %1</source>
        <translation>速度：%1</translation>
    </message>
    <message>
        <source>Title: “%1”</source>
        <translation>標題：「%1」</translation>
    </message>
    <message>
        <source>Guide: reworded</source>
        <translation>指南：已改寫</translation>
    </message>
    <message>
        <source>Brand: %1</source>
        <translation>品牌：%1</translation>
    </message>
    <message>
        <source>Title card: on</source>
        <translation>片頭卡：開</translation>
    </message>
    <message>
        <source>Title card: off</source>
        <translation>片頭卡：關</translation>
    </message>
    <message>
        <source>Chapter cards: off</source>
        <translation>章節卡：關</translation>
    </message>
    <message>
        <source>End card: on</source>
        <translation>片尾卡：開</translation>
    </message>
    <message>
        <source>End card: off</source>
        <translation>片尾卡：關</translation>
    </message>
    <message>
        <source>New %1 version</source>
        <translation>新的 %1 版本</translation>
    </message>
    <message>
        <source>New %1 versions</source>
        <translation>新的 %1 版本</translation>
    </message>
    <message>
        <source>Shows the %1 version</source>
        <translation>顯示 %1 版本</translation>
    </message>
    <message>
        <source>your image</source>
        <translation>你的圖片</translation>
    </message>
    <message>
        <source>none</source>
        <translation>無</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>純色</translation>
    </message>
    <message>
        <source>Check the shot for anything private</source>
        <translation>檢查截圖中的隱私資訊</translation>
    </message>
    <message>
        <source>Read the text on the shot</source>
        <translation>辨識截圖上的文字</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n where you were clicking or typing.</source>
        <translation>
            <numerusform>保留了 %n 處你正在點擊或輸入的地方。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n pauses over %1 s (%2 in total), keeping %3 s at each cut so speech sounds natural.</source>
        <translation>
            <numerusform>找到 %n 處超過 %1 秒的停頓（共 %2），每處剪切兩側保留 %3 秒，讓語音聽起來自然。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n filler words (%1) and cuts each one.</source>
        <translation>
            <numerusform>找到 %n 個贅字（%1），全部剪掉。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Adds %n zooms on clicks that had none.</source>
        <translation>
            <numerusform>為沒有縮放的點擊添加 %n 個縮放。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removes %n zooms.</source>
        <translation>
            <numerusform>刪除 %n 個縮放。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removes all %n zooms.</source>
        <translation>
            <numerusform>刪除全部 %n 個縮放。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zooms in all</source>
        <translation>
            <numerusform>共 %n 個縮放</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcribes %n words on this computer.</source>
        <translation>
            <numerusform>在此電腦上轉寫 %n 個詞。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Adds step badges to %n clicks.</source>
        <translation>
            <numerusform>為 %n 次點擊添加步驟徽章。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Adds a pulse ring to %n clicks.</source>
        <translation>
            <numerusform>為 %n 次點擊添加脈衝光環。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This video has %n clicks.</source>
        <translation>
            <numerusform>此影片有 %n 次點擊。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Angles: %n zooms</source>
        <translation>
            <numerusform>角度：%n 個縮放</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blur: %n new</source>
        <translation>
            <numerusform>模糊：新增 %n 個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scenes: %n</source>
        <translation>
            <numerusform>場景：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcript: %n words</source>
        <translation>
            <numerusform>轉錄：%n 個詞</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chapter cards: %n</source>
        <translation>
            <numerusform>章節卡：%n</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” isn't on this shot.</source>
        <translation>這張截圖上沒有「%1」。</translation>
    </message>
    <message>
        <source>Blur the %1</source>
        <translation>模糊%1</translation>
    </message>
    <message>
        <source>It's blurred already.</source>
        <translation>已經模糊過了。</translation>
    </message>
    <message>
        <source>Nothing private spotted on this shot.</source>
        <translation>這張截圖上沒有發現隱私資訊。</translation>
    </message>
    <message>
        <source>No %1 on this shot.</source>
        <translation>這張截圖上沒有%1。</translation>
    </message>
    <message>
        <source>Blurs %1 · found by privacy scan.</source>
        <translation>模糊%1 · 由隱私掃描發現。</translation>
    </message>
    <message>
        <source>Blur “%1”</source>
        <translation>模糊「%1」</translation>
    </message>
    <message>
        <source>“%1” isn't on this shot (or it's blurred already).</source>
        <translation>這張截圖上沒有「%1」（或已經模糊過了）。</translation>
    </message>
    <message>
        <source>Blurs “%1” in %2 places.</source>
        <translation>模糊 %2 處「%1」。</translation>
    </message>
    <message>
        <source>Number the %1 button</source>
        <translation>替%1按鈕編號</translation>
    </message>
    <message>
        <source>Click “%1”</source>
        <translation>點擊「%1」</translation>
    </message>
    <message>
        <source>Adds step %1 on “%2” · found by on-screen text.</source>
        <translation>在「%2」上加入第 %1 步 · 由螢幕文字找到。</translation>
    </message>
    <message>
        <source>Point an arrow at %1</source>
        <translation>用箭頭指向%1</translation>
    </message>
    <message>
        <source>Points an arrow at “%1” · found by on-screen text.</source>
        <translation>用箭頭指向「%1」 · 由螢幕文字找到。</translation>
    </message>
    <message>
        <source>Add the label “%1”</source>
        <translation>加入標籤「%1」</translation>
    </message>
    <message>
        <source>There's no wallpaper called “%1”.</source>
        <translation>沒有名為「%1」的桌布。</translation>
    </message>
    <message>
        <source>set_look needs a wallpaper, padding, frame or shadow.</source>
        <translation>set_look 需要桌布、邊距、邊框或陰影。</translation>
    </message>
    <message>
        <source>no background</source>
        <translation>無背景</translation>
    </message>
    <message>
        <source>the %1 wallpaper</source>
        <translation>%1桌布</translation>
    </message>
    <message>
        <source>no frame</source>
        <translation>無邊框</translation>
    </message>
    <message>
        <source>a %1 frame</source>
        <translation>%1邊框</translation>
    </message>
    <message>
        <source>%1% padding</source>
        <translation>%1% 邊距</translation>
    </message>
    <message>
        <source>no shadow</source>
        <translation>無陰影</translation>
    </message>
    <message>
        <source>a shadow</source>
        <translation>陰影</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>使用%1</translation>
    </message>
    <message>
        <source>The shot already looks like that.</source>
        <translation>截圖已經是這個樣子了。</translation>
    </message>
    <message>
        <source>Match the look of “%1”</source>
        <translation>符合「%1」的外觀</translation>
    </message>
    <message>
        <source>Match your video's look</source>
        <translation>符合影片的外觀</translation>
    </message>
    <message>
        <source>There's no video called “%1”.</source>
        <translation>沒有名為「%1」的影片。</translation>
    </message>
    <message>
        <source>There's no video to copy a look from yet.</source>
        <translation>還沒有可以複製外觀的影片。</translation>
    </message>
    <message>
        <source>It already has the look of “%1”.</source>
        <translation>已經是「%1」的外觀了。</translation>
    </message>
    <message>
        <source>Uses the look of “%1”.</source>
        <translation>使用「%1」的外觀。</translation>
    </message>
    <message>
        <source>Fit the image to the shot</source>
        <translation>讓圖片貼合截圖</translation>
    </message>
    <message>
        <source>It's %1 already.</source>
        <translation>已經是 %1 了。</translation>
    </message>
    <message>
        <source>Makes the image %1 (%2 × %3 pt).</source>
        <translation>將圖片改為 %1（%2 × %3 pt）。</translation>
    </message>
    <message>
        <source>Crop to %1</source>
        <translation>裁剪到%1</translation>
    </message>
    <message>
        <source>It's cropped to that already.</source>
        <translation>已經裁剪成這樣了。</translation>
    </message>
    <message>
        <source>Crops to “%1” with %2 pt round it.</source>
        <translation>裁剪到「%1」，四周留 %2 pt。</translation>
    </message>
    <message>
        <source>Copy all the text</source>
        <translation>複製所有文字</translation>
    </message>
    <message>
        <source>There's no text on this shot.</source>
        <translation>這張截圖上沒有文字。</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 行</translation>
    </message>
    <message>
        <source>Copies %1 words (%2) as text.</source>
        <translation>將 %1 個詞（%2）複製為文字。</translation>
    </message>
    <message>
        <source>Make %1 square images from it</source>
        <translation>做成 %1 張正方形圖片</translation>
    </message>
    <message>
        <source>Make %1 %2 images from it</source>
        <translation>做成 %1 張 %2 圖片</translation>
    </message>
    <message>
        <source>%1 · %2 of %3</source>
        <translation>%1 · 第 %2 張，共 %3 張</translation>
    </message>
    <message>
        <source>Crop: changed</source>
        <translation>裁剪：已變更</translation>
    </message>
    <message>
        <source>Crop: none</source>
        <translation>裁剪：無</translation>
    </message>
    <message>
        <source>Look: changed</source>
        <translation>外觀：已變更</translation>
    </message>
    <message>
        <source>New shots: %1</source>
        <translation>新截圖：%1</translation>
    </message>
    <message>
        <source>Text copied to the clipboard</source>
        <translation>文字已複製到剪貼簿</translation>
    </message>
    <message>
        <source>On a shot I can blur anything private (or some text), number a button (“number the Save button”), point an arrow at one, add a label, change the wallpaper, padding or frame, match a video's look, make it 16:9, square, 4:5 or 9:16, crop to a button, copy all the text, and split a long page into slides (“make 3 square images from this page”).</source>
        <translation>在截圖上，我可以模糊隱私資訊（或指定文字）、替按鈕編號（「替儲存按鈕編號」）、用箭頭指向按鈕、加入標籤、更換桌布、邊距或邊框、符合影片的外觀、改成 16:9、正方形、4:5 或 9:16、裁剪到按鈕、複製所有文字，以及把長頁面拆成投影片（「拆成3張正方形圖片」）。</translation>
    </message>
    <message>
        <source>Polish and brand this video in every format</source>
        <translation>潤飾這部影片，並以所有格式套用品牌</translation>
    </message>
    <message>
        <source>Adds “%1” at the top.</source>
        <translation>在頂部加入「%1」。</translation>
    </message>
    <message>
        <source>Adds “%1” at the bottom.</source>
        <translation>在底部加入「%1」。</translation>
    </message>
    <message>
        <source>Adds “%1” in the middle.</source>
        <translation>在中間加入「%1」。</translation>
    </message>
    <message>
        <source>Adds “%1” top left.</source>
        <translation>在左上角加入「%1」。</translation>
    </message>
    <message>
        <source>Adds “%1” top right.</source>
        <translation>在右上角加入「%1」。</translation>
    </message>
    <message>
        <source>Adds “%1” bottom left.</source>
        <translation>在左下角加入「%1」。</translation>
    </message>
    <message>
        <source>Adds “%1” bottom right.</source>
        <translation>在右下角加入「%1」。</translation>
    </message>
    <message>
        <source>Makes %1 new %2 shots, top to bottom, each with the same look.</source>
        <translation>從上到下產生 %1 張新的 %2 截圖，外觀相同。</translation>
    </message>
    <message>
        <source>Makes %1 new %2 shots, left to right, each with the same look.</source>
        <translation>從左到右產生 %1 張新的 %2 截圖，外觀相同。</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Planning a new video needs a language model: set one up in Settings › Assistant, or record one from the Hub.</source>
        <translation>規劃新影片需要語言模型：請在「設定 › 助理」中設定一個，或從主頁錄製一段。</translation>
    </message>
    <message>
        <source>Polishing caption wording needs a language model: set one up in Settings › Assistant.</source>
        <translation>潤飾字幕措辭需要語言模型：請在「設定 › 助理」中設定一個。</translation>
    </message>
    <message>
        <source>Translating needs a language model: set one up in Settings › Assistant.</source>
        <translation>翻譯需要語言模型：請在「設定 › 助理」中設定一個。</translation>
    </message>
</context>
</TS>
