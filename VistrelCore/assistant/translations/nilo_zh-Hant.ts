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
        <translation>在這部電腦上轉錄</translation>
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
        <translation>此錄影沒有可尋找停頓的旁白。</translation>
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
        <translation>請先轉錄以尋找贅字。</translation>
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
        <translation>錄影的原始比例</translation>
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
        <translation>此錄影沒有攝影機畫面。</translation>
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
        <translation>請先轉錄以產生字幕。</translation>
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
        <translation>在這部電腦上轉錄旁白</translation>
    </message>
    <message>
        <source>Transcription runs in the Vistrel app.</source>
        <translation>轉錄在 Vistrel 應用程式中執行。</translation>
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
            <numerusform>在這部電腦上轉錄 %n 個詞。</numerusform>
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
    <message>
        <source>Roomy</source>
        <translation>寬鬆</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>緊密</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Gentle</source>
        <translation>輕柔</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>Settle</source>
        <translation>穩定</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>漂浮</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>醒目標示</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>脈衝</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>圓環</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>按壓</translation>
    </message>
    <message>
        <source>Vistrel spark</source>
        <translation>Vistrel 火花</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>經典</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>外框</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>圓點</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>手形</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>雷射</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>霓虹</translation>
    </message>
    <message>
        <source>Retro</source>
        <translation>復古</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圓形</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>圓角</translation>
    </message>
    <message>
        <source>Top centre</source>
        <translation>上方中央</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>右上角</translation>
    </message>
    <message>
        <source>Middle left</source>
        <translation>左側中央</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Middle right</source>
        <translation>右側中央</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>左下角</translation>
    </message>
    <message>
        <source>Bottom centre</source>
        <translation>下方中央</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>子母畫面</translation>
    </message>
    <message>
        <source>Screen only</source>
        <translation>僅螢幕</translation>
    </message>
    <message>
        <source>Camera only</source>
        <translation>僅攝影機</translation>
    </message>
    <message>
        <source>Split screen</source>
        <translation>分割畫面</translation>
    </message>
    <message>
        <source>High left</source>
        <translation>左上方</translation>
    </message>
    <message>
        <source>High</source>
        <translation>上方</translation>
    </message>
    <message>
        <source>High right</source>
        <translation>右上方</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左側</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>平視</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右側</translation>
    </message>
    <message>
        <source>Low left</source>
        <translation>左下方</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>下方</translation>
    </message>
    <message>
        <source>Low right</source>
        <translation>右下方</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>電話號碼</translation>
    </message>
    <message>
        <source>Card number</source>
        <translation>卡號</translation>
    </message>
    <message>
        <source>API key or secret</source>
        <translation>API 金鑰或機密</translation>
    </message>
    <message>
        <source>Bank account (IBAN)</source>
        <translation>銀行帳戶（IBAN）</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Money amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>臉孔</translation>
    </message>
    <message>
        <source>Person's name</source>
        <translation>人名</translation>
    </message>
    <message>
        <source>an email address</source>
        <translation>電子郵件地址</translation>
    </message>
    <message>
        <source>a phone number</source>
        <translation>電話號碼</translation>
    </message>
    <message>
        <source>a card number</source>
        <translation>卡號</translation>
    </message>
    <message>
        <source>an API key or secret</source>
        <translation>API 金鑰或機密</translation>
    </message>
    <message>
        <source>a bank account (IBAN)</source>
        <translation>銀行帳戶（IBAN）</translation>
    </message>
    <message>
        <source>an IP address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>a money amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>a face</source>
        <translation>臉孔</translation>
    </message>
    <message>
        <source>a person's name</source>
        <translation>人名</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>膠囊</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>方框</translation>
    </message>
    <message>
        <source>Gradient bar</source>
        <translation>漸層條</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>打字機</translation>
    </message>
    <message>
        <source>picture in picture</source>
        <translation>子母畫面</translation>
    </message>
    <message>
        <source>side by side</source>
        <translation>並排</translation>
    </message>
    <message>
        <source>camera only</source>
        <translation>僅攝影機</translation>
    </message>
    <message>
        <source>screen only</source>
        <translation>僅螢幕</translation>
    </message>
    <message>
        <source>edge to edge</source>
        <translation>滿版</translation>
    </message>
    <message>
        <source>from the high left</source>
        <translation>從左上方</translation>
    </message>
    <message>
        <source>from above</source>
        <translation>從上方</translation>
    </message>
    <message>
        <source>from the high right</source>
        <translation>從右上方</translation>
    </message>
    <message>
        <source>from the left</source>
        <translation>從左側</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>平視</translation>
    </message>
    <message>
        <source>from the right</source>
        <translation>從右側</translation>
    </message>
    <message>
        <source>from the low left</source>
        <translation>從左下方</translation>
    </message>
    <message>
        <source>from below</source>
        <translation>從下方</translation>
    </message>
    <message>
        <source>from the low right</source>
        <translation>從右下方</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %n steps were kept.</source>
        <translation>
            <numerusform>只保留了前 %n 個步驟。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copies %n words (%1) as text.</source>
        <translation>
            <numerusform>將 %n 個詞（%1）複製為文字。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Make %n square images from it</source>
        <translation>
            <numerusform>用它製作 %n 張方形圖片</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Make %n %1 images from it</source>
        <translation>
            <numerusform>用它製作 %n 張 %1 圖片</numerusform>
        </translation>
    </message>
    <message>
        <source>resize_camera needs a size or a factor.</source>
        <translation>resize_camera 需要大小或倍數。</translation>
    </message>
    <message>
        <source>The camera can't get any bigger.</source>
        <translation>攝影機不能再大了。</translation>
    </message>
    <message>
        <source>The camera can't get any smaller.</source>
        <translation>攝影機不能再小了。</translation>
    </message>
    <message>
        <source>Set the camera to %1% of the frame</source>
        <translation>把攝影機設為畫面的 %1%</translation>
    </message>
    <message>
        <source>move_camera needs an anchor.</source>
        <translation>move_camera 需要位置。</translation>
    </message>
    <message>
        <source>Make the camera rounded</source>
        <translation>把攝影機改成圓角</translation>
    </message>
    <message>
        <source>Make the camera circle</source>
        <translation>把攝影機改成圓形</translation>
    </message>
    <message>
        <source>camera_shape needs a shape.</source>
        <translation>camera_shape 需要形狀。</translation>
    </message>
    <message>
        <source>Makes the camera bigger: %1% → %2% of the frame.</source>
        <translation>放大攝影機：畫面的 %1% → %2%。</translation>
    </message>
    <message>
        <source>Makes the camera smaller: %1% → %2% of the frame.</source>
        <translation>縮小攝影機：畫面的 %1% → %2%。</translation>
    </message>
    <message>
        <source>Turns captions on, word by word, at the top.</source>
        <translation>在頂部開啟逐詞字幕。</translation>
    </message>
    <message>
        <source>Turns captions on, word by word, at the bottom.</source>
        <translation>在底部開啟逐詞字幕。</translation>
    </message>
    <message>
        <source>Use the “%1” brand kit</source>
        <translation>使用「%1」品牌套件</translation>
    </message>
    <message>
        <source>There's no brand kit called “%1”. Kits: %2.</source>
        <translation>沒有名為「%1」的品牌套件。現有套件：%2。</translation>
    </message>
    <message>
        <source>This video already uses the “%1” brand kit.</source>
        <translation>此影片已經在使用「%1」品牌套件。</translation>
    </message>
    <message>
        <source>Uses your “%1” brand kit: colours, %2 type, %3 cards and the logo.</source>
        <translation>使用你的「%1」品牌套件：顏色、%2 字體、%3 卡片和標誌。</translation>
    </message>
    <message>
        <source>Uses your “%1” brand kit: colours, %2 type, %3 cards.</source>
        <translation>使用你的「%1」品牌套件：顏色、%2 字體、%3 卡片。</translation>
    </message>
    <message>
        <source>Add a title card: “%1”</source>
        <translation>新增標題卡：「%1」</translation>
    </message>
    <message>
        <source>The title card already says “%1”.</source>
        <translation>標題卡已經是「%1」。</translation>
    </message>
    <message>
        <source>The title card is already on.</source>
        <translation>標題卡已經開啟。</translation>
    </message>
    <message>
        <source>Opens with a %1 title card: “%2”.</source>
        <translation>以 %1 的標題卡開場：「%2」。</translation>
    </message>
    <message>
        <source>Add chapter cards that pause the video</source>
        <translation>新增暫停影片的章節卡</translation>
    </message>
    <message>
        <source>This video has no chapters to show yet. Add scenes on the timeline, or ask me to write the title and scenes.</source>
        <translation>此影片還沒有可顯示的章節。請在時間軸上新增場景，或讓我撰寫標題和場景。</translation>
    </message>
    <message>
        <source>The only chapter starts the video, so there's nothing to put a card on.</source>
        <translation>唯一的章節就在影片開頭，沒有可以放卡片的地方。</translation>
    </message>
    <message>
        <source>The chapter cards are already on.</source>
        <translation>章節卡已經開啟。</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter cards, each pausing the video %1</source>
        <translation>
            <numerusform>%n 張章節卡，每張暫停影片 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter cards, over the video for %1 each</source>
        <translation>
            <numerusform>%n 張章節卡，每張疊加在影片上 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Finds %n chapters and adds %1.</source>
        <translation>
            <numerusform>找到 %n 個章節，並新增%1。</numerusform>
        </translation>
    </message>
    <message>
        <source>Adds %1.</source>
        <translation>新增%1。</translation>
    </message>
    <message>
        <source>The end card already says “%1”.</source>
        <translation>片尾卡已經是「%1」。</translation>
    </message>
    <message>
        <source>The end card is already on.</source>
        <translation>片尾卡已經開啟。</translation>
    </message>
    <message>
        <source>Ends with a %1 card: “%2” and %3.</source>
        <translation>以 %1 的卡片結尾：「%2」和 %3。</translation>
    </message>
    <message>
        <source>Ends with a %1 card: “%2”.</source>
        <translation>以 %1 的卡片結尾：「%2」。</translation>
    </message>
    <message>
        <source>There's no wallpaper called “%1”. Try %2.</source>
        <translation>沒有名為「%1」的桌布。試試%2。</translation>
    </message>
    <message>
        <source>Uses the %1 wallpaper (it shows once the screen isn't edge to edge).</source>
        <translation>使用%1桌布（螢幕不滿版時才會顯示）。</translation>
    </message>
    <message>
        <source>a %1 shadow</source>
        <translation>%1陰影</translation>
    </message>
    <message>
        <source>no device frame</source>
        <translation>無裝置邊框</translation>
    </message>
    <message>
        <source>the %1 frame</source>
        <translation>%1 邊框</translation>
    </message>
    <message>
        <source>no click effect</source>
        <translation>無點擊效果</translation>
    </message>
    <message>
        <source>the %1 click effect</source>
        <translation>%1點擊效果</translation>
    </message>
    <message>
        <source>set_shadow needs a style.</source>
        <translation>set_shadow 需要樣式。</translation>
    </message>
    <message>
        <source>set_device_frame needs a frame.</source>
        <translation>set_device_frame 需要邊框。</translation>
    </message>
    <message>
        <source>set_click_effect needs an effect.</source>
        <translation>set_click_effect 需要效果。</translation>
    </message>
    <message>
        <source>set_cursor needs a theme, a size or visible.</source>
        <translation>set_cursor 需要主題、大小或 visible。</translation>
    </message>
    <message>
        <source>Use a %1 pointer</source>
        <translation>把指標設為 %1</translation>
    </message>
    <message>
        <source>Use the %1 pointer at a %2 pointer</source>
        <translation>使用 %2 的%1指標</translation>
    </message>
    <message>
        <source>Use the %1 pointer</source>
        <translation>使用%1指標</translation>
    </message>
    <message>
        <source>Add “%1” on “%2”</source>
        <translation>在「%2」上新增「%1」</translation>
    </message>
    <message>
        <source>Add “%1” on click %2</source>
        <translation>在第 %2 次點擊上新增「%1」</translation>
    </message>
    <message>
        <source>Add “%1” at %2</source>
        <translation>在 %2 新增「%1」</translation>
    </message>
    <message>
        <source>Add “%1” at the playhead</source>
        <translation>在播放頭處新增「%1」</translation>
    </message>
    <message>
        <source>Adds “%1” on “%2” from %3, just before click %4.</source>
        <translation>從 %3 起，在第 %4 次點擊前，在「%2」上新增「%1」。</translation>
    </message>
    <message>
        <source>Adds “%1” on “%2” at %3.</source>
        <translation>在 %3 於「%2」上新增「%1」。</translation>
    </message>
    <message>
        <source>Adds “%1” on click %2 from %3.</source>
        <translation>從 %3 起在第 %2 次點擊上新增「%1」。</translation>
    </message>
    <message>
        <source>Adds “%1” in the middle of the picture at %2.</source>
        <translation>在 %2 於畫面中央新增「%1」。</translation>
    </message>
    <message>
        <source>Blurs them and follows them as they move.</source>
        <translation>將它們模糊處理，並隨其移動追蹤。</translation>
    </message>
    <message>
        <source>Blurs it and follows it as it moves.</source>
        <translation>將其模糊處理，並隨其移動追蹤。</translation>
    </message>
    <message>
        <source>Found %1.</source>
        <translation>找到%1。</translation>
    </message>
    <message numerus="yes">
        <source>Found %1 and %n more.</source>
        <translation>
            <numerusform>找到%1，另有 %n 處。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2 處的%1</translation>
    </message>
    <message numerus="yes">
        <source>%n already blurred.</source>
        <translation>
            <numerusform>%n 處已模糊。</numerusform>
        </translation>
    </message>
    <message>
        <source>privacy_blur kinds must be from %1.</source>
        <translation>privacy_blur 的類型必須是 %1 之一。</translation>
    </message>
    <message>
        <source>Everything found is already blurred.</source>
        <translation>找到的內容都已模糊。</translation>
    </message>
    <message>
        <source>Titles it “%1”.</source>
        <translation>標題定為「%1」。</translation>
    </message>
    <message numerus="yes">
        <source>Titles it “%1” with %n scenes.</source>
        <translation>
            <numerusform>標題定為「%1」，並分為 %n 個場景。</numerusform>
        </translation>
    </message>
    <message>
        <source>The title and scenes are already up to date.</source>
        <translation>標題和場景已是最新。</translation>
    </message>
    <message numerus="yes">
        <source>Rewrites the guide's %n steps as clear instructions.</source>
        <translation>
            <numerusform>把指南的 %n 個步驟改寫成清楚的說明。</numerusform>
        </translation>
    </message>
    <message>
        <source>The guide is already up to date.</source>
        <translation>指南已是最新。</translation>
    </message>
    <message>
        <source>I couldn't find “%1” in your clicks, guide steps, narration or on screen.</source>
        <translation>在你的點擊、指南步驟、旁白和螢幕上都沒有找到「%1」。</translation>
    </message>
    <message>
        <source>trim_to needs a start, an end or both.</source>
        <translation>trim_to 需要開始、結束或兩者。</translation>
    </message>
    <message>
        <source>trim_edges needs the start, the end or both.</source>
        <translation>trim_edges 需要開頭、結尾或兩者。</translation>
    </message>
    <message>
        <source>Trims %1 at the start (before you get going).</source>
        <translation>剪掉開頭的 %1（開始操作之前）。</translation>
    </message>
    <message>
        <source>Trims %1 at the end (reaching for Stop).</source>
        <translation>剪掉結尾的 %1（去按停止的時間）。</translation>
    </message>
    <message>
        <source>Trims %1 at the start (before you get going) and %2 at the end (reaching for Stop).</source>
        <translation>剪掉開頭的 %1（開始操作之前）和結尾的 %2（去按停止的時間）。</translation>
    </message>
    <message>
        <source>There's already a version in %1.</source>
        <translation>已經有 %1 版本了。</translation>
    </message>
    <message>
        <source>set_layout needs a layout.</source>
        <translation>set_layout 需要版面。</translation>
    </message>
    <message>
        <source>Shows the screen edge to edge: no padding, background or frame.</source>
        <translation>讓螢幕滿版顯示：無邊距、背景或邊框。</translation>
    </message>
    <message>
        <source>Creates a %1 version that follows the cursor, with the camera at the bottom centre. %2 stays as it is.</source>
        <translation>建立跟隨游標的 %1 版本，攝影機位於下方中央。%2 保持不變。</translation>
    </message>
    <message>
        <source>Creates a %1 version that follows the cursor. %2 stays as it is.</source>
        <translation>建立跟隨游標的 %1 版本。%2 保持不變。</translation>
    </message>
    <message>
        <source>Creates a %1 version. %2 stays as it is.</source>
        <translation>建立 %1 版本。%2 保持不變。</translation>
    </message>
    <message>
        <source>ensure_versions needs formats like “16:9, 9:16” (got “%1”).</source>
        <translation>ensure_versions 需要「16:9, 9:16」這樣的格式（收到「%1」）。</translation>
    </message>
    <message>
        <source>It's already %1.</source>
        <translation>已經是%1。</translation>
    </message>
    <message>
        <source>Make every version</source>
        <translation>製作所有版本</translation>
    </message>
    <message>
        <source>Make the %1 versions</source>
        <translation>製作 %1 版本</translation>
    </message>
    <message>
        <source>Use %1 for the whole video</source>
        <translation>整部影片使用%1</translation>
    </message>
    <message>
        <source>Use %1 from %2</source>
        <translation>從 %2 起使用%1</translation>
    </message>
    <message>
        <source>Use %1 %2–%3</source>
        <translation>在 %2–%3 使用%1</translation>
    </message>
    <message>
        <source>Uses %1 for the whole video.</source>
        <translation>整部影片使用%1。</translation>
    </message>
    <message>
        <source>That's too close to the end.</source>
        <translation>離結尾太近了。</translation>
    </message>
    <message>
        <source>Shows the %1 version you already have.</source>
        <translation>顯示已有的 %1 版本。</translation>
    </message>
    <message>
        <source>Adds the %1 version, each with its own framing; the cards adapt to each.</source>
        <translation>新增 %1 版本，各有自己的取景，卡片也會隨之調整。</translation>
    </message>
    <message>
        <source>Adds the %1 versions, each with its own framing; the cards adapt to each.</source>
        <translation>新增 %1 版本，各有自己的取景，卡片也會隨之調整。</translation>
    </message>
    <message>
        <source>“%1” is mentioned at %2.</source>
        <translation>「%1」在 %2 被提到。</translation>
    </message>
    <message>
        <source>“%1” is on screen at %2.</source>
        <translation>「%1」在 %2 出現在螢幕上。</translation>
    </message>
    <message>
        <source>“%1” is clicked at %2.</source>
        <translation>「%1」在 %2 被點擊。</translation>
    </message>
    <message>
        <source>Adds a %1× zoom from %2 to %3.</source>
        <translation>從 %2 到 %3 新增 %1× 縮放。</translation>
    </message>
    <message>
        <source>It replaces the zoom there.</source>
        <translation>它會取代那裡的縮放。</translation>
    </message>
    <message numerus="yes">
        <source>It replaces %n zooms there.</source>
        <translation>
            <numerusform>它會取代那裡的 %n 個縮放。</numerusform>
        </translation>
    </message>
    <message>
        <source>It shortens the zoom next to it.</source>
        <translation>它會縮短相鄰的縮放。</translation>
    </message>
    <message numerus="yes">
        <source>It shortens %n zooms next to it.</source>
        <translation>
            <numerusform>它會縮短相鄰的 %n 個縮放。</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove the zooms %1–the end</source>
        <translation>刪除 %1–結尾的縮放</translation>
    </message>
    <message>
        <source>Remove the zooms %1–%2</source>
        <translation>刪除 %1–%2 的縮放</translation>
    </message>
    <message>
        <source>Rebuild the zooms (%1)</source>
        <translation>重建縮放（%1）</translation>
    </message>
    <message numerus="yes">
        <source>Rebuilds the zooms from your %n clicks: %1.</source>
        <translation>
            <numerusform>根據你的 %n 次點擊重建縮放：%1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rebuilds the zooms from your %n clicks (%1): %2.</source>
        <translation>
            <numerusform>根據你的 %n 次點擊（%1）重建縮放：%2。</numerusform>
        </translation>
    </message>
    <message>
        <source>Say which zoom: a moment or what it's on.</source>
        <translation>請說明是哪個縮放：時間點或縮放的對象。</translation>
    </message>
    <message>
        <source>set_zoom_angle needs a position (or vary).</source>
        <translation>set_zoom_angle 需要位置（或 vary）。</translation>
    </message>
    <message>
        <source>every zoom</source>
        <translation>所有縮放</translation>
    </message>
    <message>
        <source>the whole video</source>
        <translation>整部影片</translation>
    </message>
    <message>
        <source>the zoom on “%1”</source>
        <translation>「%1」上的縮放</translation>
    </message>
    <message>
        <source>the zoom</source>
        <translation>這個縮放</translation>
    </message>
    <message>
        <source>the zoom at %1</source>
        <translation>%1 處的縮放</translation>
    </message>
    <message>
        <source>Make %1 flat</source>
        <translation>讓%1變為平視</translation>
    </message>
    <message>
        <source>Make the zooms flat</source>
        <translation>讓縮放變為平視</translation>
    </message>
    <message>
        <source>Give %1 varied 3D angles</source>
        <translation>為%1加上不同的立體角度</translation>
    </message>
    <message>
        <source>Tilt %1 %2</source>
        <translation>%2傾斜%1</translation>
    </message>
    <message>
        <source>%1% deep, %2</source>
        <translation>深度 %1%，%2</translation>
    </message>
    <message>
        <source>The zooms are already flat.</source>
        <translation>縮放已經是平視。</translation>
    </message>
    <message>
        <source>Makes every zoom flat again: no 3D angles.</source>
        <translation>讓所有縮放恢復平視：沒有立體角度。</translation>
    </message>
    <message numerus="yes">
        <source>Gives each of the %n zooms its own nearby 3D angle, starting %1</source>
        <translation>
            <numerusform>為 %n 個縮放各加上相近的立體角度，從%1開始</numerusform>
        </translation>
    </message>
    <message>
        <source>Tilts the zoom %1</source>
        <translation>%1傾斜縮放</translation>
    </message>
    <message numerus="yes">
        <source>Tilts all %n zooms %1</source>
        <translation>
            <numerusform>%1傾斜全部 %n 個縮放</numerusform>
        </translation>
    </message>
    <message>
        <source>with a gentle lean between zooms</source>
        <translation>縮放之間保持輕微傾斜</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1，%2。</translation>
    </message>
    <message>
        <source>%1, %2 (there are no zooms yet: new ones will use it).</source>
        <translation>%1，%2（還沒有縮放：新的縮放會使用它）。</translation>
    </message>
    <message>
        <source>Flattens the zoom on “%1” (%2)</source>
        <translation>讓「%1」上的縮放變為平視（%2）</translation>
    </message>
    <message>
        <source>Tilts the zoom on “%1” (%2)</source>
        <translation>傾斜「%1」上的縮放（%2）</translation>
    </message>
    <message>
        <source>There's no zoom there.</source>
        <translation>那裡沒有縮放。</translation>
    </message>
    <message>
        <source>Adds a zoom on “%1” at %2 and flattens it</source>
        <translation>在 %2 新增「%1」上的縮放並設為平視</translation>
    </message>
    <message>
        <source>Adds a zoom on “%1” at %2 and tilts it</source>
        <translation>在 %2 新增「%1」上的縮放並傾斜</translation>
    </message>
    <message>
        <source>There's no zoom at %1.</source>
        <translation>%1 沒有縮放。</translation>
    </message>
    <message>
        <source>Flattens the zoom at %1</source>
        <translation>讓 %1 處的縮放變為平視</translation>
    </message>
    <message>
        <source>Tilts the zoom at %1</source>
        <translation>傾斜 %1 處的縮放</translation>
    </message>
    <message>
        <source>That zoom already has this angle.</source>
        <translation>那個縮放已經是這個角度。</translation>
    </message>
    <message>
        <source>%1 %2, %3.</source>
        <translation>%1（%2，%3）。</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭頭</translation>
    </message>
    <message>
        <source>Curved arrow</source>
        <translation>弧形箭頭</translation>
    </message>
    <message>
        <source>Pulse ring</source>
        <translation>脈衝環</translation>
    </message>
    <message>
        <source>Click ripple</source>
        <translation>點擊漣漪</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>點擊這裡</translation>
    </message>
    <message>
        <source>Two-way arrow</source>
        <translation>雙向箭頭</translation>
    </message>
    <message>
        <source>Finger tap</source>
        <translation>手指輕點</translation>
    </message>
    <message>
        <source>Laser dot</source>
        <translation>雷射點</translation>
    </message>
    <message>
        <source>Cursor halo</source>
        <translation>游標光暈</translation>
    </message>
    <message>
        <source>New badge</source>
        <translation>新標記</translation>
    </message>
    <message>
        <source>Look here</source>
        <translation>看這裡</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>螢光筆</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>聚光燈</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>放大鏡</translation>
    </message>
    <message>
        <source>Focus corners</source>
        <translation>聚焦角標</translation>
    </message>
    <message>
        <source>Dashed box</source>
        <translation>虛線框</translation>
    </message>
    <message>
        <source>Glow outline</source>
        <translation>發光輪廓</translation>
    </message>
    <message>
        <source>Cross out</source>
        <translation>劃掉</translation>
    </message>
    <message>
        <source>Squiggle</source>
        <translation>波浪線</translation>
    </message>
    <message>
        <source>Soft highlight</source>
        <translation>柔和醒目提示</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>括號</translation>
    </message>
    <message>
        <source>Speech bubble</source>
        <translation>對話泡泡</translation>
    </message>
    <message>
        <source>Tooltip</source>
        <translation>工具提示</translation>
    </message>
    <message>
        <source>Step badge</source>
        <translation>步驟標記</translation>
    </message>
    <message>
        <source>Key caps</source>
        <translation>按鍵帽</translation>
    </message>
    <message>
        <source>Name tag</source>
        <translation>名牌</translation>
    </message>
    <message>
        <source>Sticky note</source>
        <translation>便利貼</translation>
    </message>
    <message>
        <source>Info banner</source>
        <translation>資訊橫幅</translation>
    </message>
    <message>
        <source>Warning banner</source>
        <translation>警告橫幅</translation>
    </message>
    <message>
        <source>Step tracker</source>
        <translation>步驟進度</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>檢查清單</translation>
    </message>
    <message>
        <source>Quote card</source>
        <translation>引言卡片</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>倒數</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>打勾</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>叉號</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Thumbs up</source>
        <translation>讚</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>派對</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>點子</translation>
    </message>
    <message>
        <source>Confetti</source>
        <translation>彩紙</translation>
    </message>
    <message>
        <source>Sparkle</source>
        <translation>閃光</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>愛心</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>火焰</translation>
    </message>
    <message>
        <source>Eyes</source>
        <translation>眼睛</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>火箭</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>星星</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時鐘</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>思考中</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>揮手</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>鎖</translation>
    </message>
    <message>
        <source>Pop title</source>
        <translation>彈出標題</translation>
    </message>
    <message>
        <source>Chapter card</source>
        <translation>章節卡</translation>
    </message>
    <message>
        <source>Kinetic word</source>
        <translation>動態文字</translation>
    </message>
    <message>
        <source>Subtitle bar</source>
        <translation>字幕列</translation>
    </message>
    <message>
        <source>Highlight word</source>
        <translation>醒目文字</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>像素化</translation>
    </message>
    <message>
        <source>Redact bar</source>
        <translation>遮蔽條</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線條</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Dotted connector</source>
        <translation>虛線連接線</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>訂閱</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>追蹤</translation>
    </message>
    <message>
        <source>Like burst</source>
        <translation>按讚爆發</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>留言</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>進度列</translation>
    </message>
    <message>
        <source>Poll</source>
        <translation>投票</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR 碼</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>新</translation>
    </message>
    <message>
        <source>Name it first</source>
        <translation>先命名</translation>
    </message>
    <message>
        <source>Then press Create</source>
        <translation>然後按「建立」</translation>
    </message>
    <message>
        <source>Maya · Product lead</source>
        <translation>Maya · 產品負責人</translation>
    </message>
    <message>
        <source>Tip: name it before you create</source>
        <translation>提示：先命名再建立</translation>
    </message>
    <message>
        <source>Names can be changed later</source>
        <translation>名稱之後可以更改</translation>
    </message>
    <message>
        <source>Don’t close this window</source>
        <translation>請勿關閉此視窗</translation>
    </message>
    <message>
        <source>Open Planner
Name the project
Press Create</source>
        <translation>開啟 Planner
為專案命名
按「建立」</translation>
    </message>
    <message>
        <source>This saved us a week of editing.
— Early tester</source>
        <translation>這幫我們省下了一週的剪輯時間。
— 早期測試者</translation>
    </message>
    <message>
        <source>Ship it in *2 clicks*</source>
        <translation>只要 *2 次點擊* 就能發布</translation>
    </message>
    <message>
        <source>Q4 product launch</source>
        <translation>第四季產品發表</translation>
    </message>
    <message>
        <source>Chapter 2
Create the project</source>
        <translation>第 2 章
建立專案</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Then click *Create*, and you’re done.</source>
        <translation>然後點擊 *建立* 就完成了。</translation>
    </message>
    <message>
        <source>Just *two clicks*</source>
        <translation>只要 *兩次點擊*</translation>
    </message>
    <message>
        <source>@maya · Follow</source>
        <translation>@maya · 追蹤</translation>
    </message>
    <message>
        <source>Maya
Where is the export button?</source>
        <translation>Maya
匯出按鈕在哪裡？</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>指標</translation>
    </message>
    <message>
        <source>Highlighters</source>
        <translation>醒目提示</translation>
    </message>
    <message>
        <source>Callouts</source>
        <translation>標註</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>貼紙</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隱私</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>形狀</translation>
    </message>
    <message>
        <source>Social &amp; progress</source>
        <translation>社群與進度</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>彈出</translation>
    </message>
    <message>
        <source>Fade</source>
        <translation>淡化</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>滑入</translation>
    </message>
    <message>
        <source>Draw on</source>
        <translation>描繪</translation>
    </message>
    <message>
        <source>Type out</source>
        <translation>逐字打出</translation>
    </message>
    <message>
        <source>Fade out</source>
        <translation>淡出</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Still</source>
        <translation>靜止</translation>
    </message>
    <message>
        <source>Wiggle</source>
        <translation>搖擺</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>彈跳</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>發光</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>QR 碼</translation>
    </message>
    <message>
        <source>Your Name · Product lead</source>
        <translation>你的名字 · 產品負責人</translation>
    </message>
    <message>
        <source>Open the app
Name the project
Press Create</source>
        <translation>開啟應用程式
為專案命名
按「建立」</translation>
    </message>
    <message>
        <source>@vistrel · Follow</source>
        <translation>@vistrel · 追蹤</translation>
    </message>
    <message>
        <source>Viewer
Where is the export button?</source>
        <translation>觀眾
匯出按鈕在哪裡？</translation>
    </message>
    <message>
        <source>Which plan?
Basic 35%
Pro 65%</source>
        <translation>選哪個方案？
基本版 35%
專業版 65%</translation>
    </message>
    <message>
        <source>done: %1</source>
        <translation>已完成：%1</translation>
    </message>
    <message>
        <source>no change: %1</source>
        <translation>無變更：%1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>失敗：%1</translation>
    </message>
    <message>
        <source>Plan:</source>
        <translation>計畫：</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>注意：%1</translation>
    </message>
    <message>
        <source>Changes:</source>
        <translation>變更：</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>格式：%1</translation>
    </message>
    <message>
        <source>Cut %1–%2 of the recording</source>
        <translation>剪掉錄影的 %1–%2</translation>
    </message>
    <message>
        <source>Zooms added: %1</source>
        <translation>加入的縮放：%1</translation>
    </message>
    <message>
        <source>Zooms removed: %1</source>
        <translation>移除的縮放：%1</translation>
    </message>
    <message>
        <source>Zooms changed: %1</source>
        <translation>變更的縮放：%1</translation>
    </message>
    <message>
        <source>Length: %1 → %2</source>
        <translation>長度：%1 → %2</translation>
    </message>
    <message>
        <source>Nothing changes.</source>
        <translation>沒有任何變更。</translation>
    </message>
    <message numerus="yes">
        <source>%n steps need the Vistrel app: open the project there to finish them.</source>
        <translation>
            <numerusform>有 %n 個步驟需要 Vistrel 應用程式：請在應用程式中開啟專案來完成。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to apply: the plan changes nothing.</source>
        <translation>沒有可套用的內容：此計畫不會變更任何內容。</translation>
    </message>
    <message>
        <source>Applied. The previous project is kept as %1.</source>
        <translation>已套用。先前的專案保留為 %1。</translation>
    </message>
</context>
</TS>
