<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Nilo</name>
    <message>
        <source>There's no tool called “%1”.</source>
        <translation>没有名为“%1”的工具。</translation>
    </message>
    <message>
        <source>%1 has no “%2” argument.</source>
        <translation>%1 没有“%2”参数。</translation>
    </message>
    <message>
        <source>%1 needs “%2”.</source>
        <translation>%1 需要“%2”。</translation>
    </message>
    <message>
        <source>“%1” of %2 can't be “%3”.</source>
        <translation>%2 的“%1”不能是“%3”。</translation>
    </message>
    <message>
        <source>“%1” of %2 must be from %3 to %4 (got “%5”).</source>
        <translation>%2 的“%1”必须在 %3 到 %4 之间（收到“%5”）。</translation>
    </message>
    <message>
        <source>“%1” of %2 must be one of %3 (got “%4”).</source>
        <translation>%2 的“%1”必须是 %3 之一（收到“%4”）。</translation>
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
        <translation>只保留了前 %1 个步骤。</translation>
    </message>
    <message>
        <source>Dropped “%1”: Nilo has no such tool.</source>
        <translation>已删除“%1”：Nilo 没有这个工具。</translation>
    </message>
    <message>
        <source>Ignored “%1” for %2: it has no such argument.</source>
        <translation>已忽略 %2 的“%1”：没有这个参数。</translation>
    </message>
    <message>
        <source>Ignored “%1” for %2: %3</source>
        <translation>已忽略 %2 的“%1”：%3</translation>
    </message>
    <message>
        <source>Dropped %1: %2</source>
        <translation>已删除 %1：%2</translation>
    </message>
    <message>
        <source>Transcribe on this computer</source>
        <translation>在此电脑上转写</translation>
    </message>
    <message>
        <source>Read the narration's loudness</source>
        <translation>读取旁白音量</translation>
    </message>
    <message>
        <source>Scan the screen for private info</source>
        <translation>扫描屏幕上的隐私信息</translation>
    </message>
    <message>
        <source>Look for it on screen</source>
        <translation>在屏幕上查找</translation>
    </message>
    <message>
        <source>Write the title and scenes</source>
        <translation>撰写标题和场景</translation>
    </message>
    <message>
        <source>Polish the guide's wording</source>
        <translation>润色指南措辞</translation>
    </message>
    <message>
        <source>Open the voiceover script</source>
        <translation>打开配音脚本</translation>
    </message>
    <message>
        <source>Find short clips</source>
        <translation>查找短片段</translation>
    </message>
    <message>
        <source>Trim a slow start and end</source>
        <translation>剪掉拖沓的开头和结尾</translation>
    </message>
    <message>
        <source>Trim a slow start</source>
        <translation>剪掉拖沓的开头</translation>
    </message>
    <message>
        <source>Trim a slow end</source>
        <translation>剪掉拖沓的结尾</translation>
    </message>
    <message>
        <source>The start and end are already tight.</source>
        <translation>开头和结尾已经很紧凑。</translation>
    </message>
    <message>
        <source>The start is already tight.</source>
        <translation>开头已经很紧凑。</translation>
    </message>
    <message>
        <source>The end is already tight.</source>
        <translation>结尾已经很紧凑。</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>修剪</translation>
    </message>
    <message>
        <source>End the video at %1</source>
        <translation>在 %1 结束视频</translation>
    </message>
    <message>
        <source>Start the video at %1</source>
        <translation>从 %1 开始视频</translation>
    </message>
    <message>
        <source>Keep only %1–%2</source>
        <translation>只保留 %1–%2</translation>
    </message>
    <message>
        <source>The video is only %1 long.</source>
        <translation>视频只有 %1 长。</translation>
    </message>
    <message>
        <source>The end must come after the start.</source>
        <translation>结束必须在开始之后。</translation>
    </message>
    <message>
        <source>Cut the pauses</source>
        <translation>去掉停顿</translation>
    </message>
    <message>
        <source>Cut the pauses (%1)</source>
        <translation>去掉停顿（%1）</translation>
    </message>
    <message>
        <source>This recording has no narration to find pauses in.</source>
        <translation>此录制没有可查找停顿的旁白。</translation>
    </message>
    <message>
        <source>No pauses over %1 s left.</source>
        <translation>没有超过 %1 秒的停顿了。</translation>
    </message>
    <message>
        <source>Cut the filler words</source>
        <translation>剪掉语气词</translation>
    </message>
    <message>
        <source>Transcribe first to find filler words.</source>
        <translation>请先转写以查找语气词。</translation>
    </message>
    <message>
        <source>No filler words left.</source>
        <translation>没有语气词了。</translation>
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
        <translation>剪切的结束必须在开始之后。</translation>
    </message>
    <message>
        <source>The stretch must end after it starts.</source>
        <translation>区间的结束必须在开始之后。</translation>
    </message>
    <message>
        <source>Play the whole video at %1</source>
        <translation>以 %1 播放整个视频</translation>
    </message>
    <message>
        <source>Play %1–the end at %2</source>
        <translation>以 %2 播放 %1–结尾</translation>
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
        <translation>以 %1 播放整个视频</translation>
    </message>
    <message>
        <source>%1 (saves %2).</source>
        <translation>%1（节省 %2）。</translation>
    </message>
    <message>
        <source>%1 (adds %2).</source>
        <translation>%1（增加 %2）。</translation>
    </message>
    <message>
        <source>Zoom on “%1”</source>
        <translation>放大“%1”</translation>
    </message>
    <message>
        <source>Add a zoom at the playhead</source>
        <translation>在播放头处添加缩放</translation>
    </message>
    <message>
        <source>Add a zoom at %1</source>
        <translation>在 %1 添加缩放</translation>
    </message>
    <message>
        <source>A zoom holds for 0.5 to 60 seconds.</source>
        <translation>缩放持续 0.5 到 60 秒。</translation>
    </message>
    <message>
        <source>Zoom on the clicks that have no zoom</source>
        <translation>为没有缩放的点击添加缩放</translation>
    </message>
    <message>
        <source>Every click already has a zoom.</source>
        <translation>每次点击都已有缩放。</translation>
    </message>
    <message>
        <source>Remove the zooms</source>
        <translation>删除缩放</translation>
    </message>
    <message>
        <source>There are no zooms to remove.</source>
        <translation>没有可删除的缩放。</translation>
    </message>
    <message>
        <source>There are no zooms there.</source>
        <translation>那里没有缩放。</translation>
    </message>
    <message>
        <source>Rebuild the zooms from your clicks</source>
        <translation>根据点击重建缩放</translation>
    </message>
    <message>
        <source>There are no recorded clicks or typing to zoom on.</source>
        <translation>没有可缩放的点击或输入记录。</translation>
    </message>
    <message>
        <source>Say when to zoom, or what to zoom on.</source>
        <translation>请说明何时缩放或缩放什么。</translation>
    </message>
    <message>
        <source>That's too close to the end for a zoom.</source>
        <translation>离结尾太近，无法缩放。</translation>
    </message>
    <message>
        <source>landscape (16:9)</source>
        <translation>横屏（16:9）</translation>
    </message>
    <message>
        <source>vertical (9:16)</source>
        <translation>竖屏（9:16）</translation>
    </message>
    <message>
        <source>square (1:1)</source>
        <translation>方形（1:1）</translation>
    </message>
    <message>
        <source>the recording's shape</source>
        <translation>录制时的比例</translation>
    </message>
    <message>
        <source>Make it %1</source>
        <translation>改成%1</translation>
    </message>
    <message>
        <source>Add a %1 version</source>
        <translation>添加 %1 版本</translation>
    </message>
    <message>
        <source>set_version needs a format.</source>
        <translation>set_version 需要格式。</translation>
    </message>
    <message>
        <source>This is already the %1 version.</source>
        <translation>这已经是 %1 版本。</translation>
    </message>
    <message>
        <source>This recording has no camera.</source>
        <translation>此录制没有摄像头画面。</translation>
    </message>
    <message>
        <source>The screen is already edge to edge.</source>
        <translation>屏幕已经铺满。</translation>
    </message>
    <message>
        <source>Show the screen edge to edge</source>
        <translation>让屏幕铺满画面</translation>
    </message>
    <message>
        <source>Turn captions off</source>
        <translation>关闭字幕</translation>
    </message>
    <message>
        <source>Turn captions on</source>
        <translation>打开字幕</translation>
    </message>
    <message>
        <source>Captions word by word</source>
        <translation>逐词字幕</translation>
    </message>
    <message>
        <source>Turn captions on (%1)</source>
        <translation>打开字幕（%1）</translation>
    </message>
    <message>
        <source>Transcribe first to make captions.</source>
        <translation>请先转写以生成字幕。</translation>
    </message>
    <message>
        <source>Captions are already on.</source>
        <translation>字幕已经打开。</translation>
    </message>
    <message>
        <source>Captions are already off.</source>
        <translation>字幕已经关闭。</translation>
    </message>
    <message>
        <source>Turns captions off.</source>
        <translation>关闭字幕。</translation>
    </message>
    <message>
        <source>Turns captions on, at the bottom.</source>
        <translation>在底部打开字幕。</translation>
    </message>
    <message>
        <source>Turns captions on, at the top.</source>
        <translation>在顶部打开字幕。</translation>
    </message>
    <message>
        <source>Word by word</source>
        <translation>逐词</translation>
    </message>
    <message>
        <source>Remove the shadow</source>
        <translation>去掉阴影</translation>
    </message>
    <message>
        <source>Use a %1 shadow</source>
        <translation>使用%1阴影</translation>
    </message>
    <message>
        <source>Remove the device frame</source>
        <translation>去掉设备边框</translation>
    </message>
    <message>
        <source>Put the screen in a %1 frame</source>
        <translation>把屏幕放进 %1 边框</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>浏览器</translation>
    </message>
    <message>
        <source>Hide click effects</source>
        <translation>隐藏点击效果</translation>
    </message>
    <message>
        <source>Show clicks as %1</source>
        <translation>以%1显示点击</translation>
    </message>
    <message>
        <source>It already uses %1.</source>
        <translation>已经在使用%1。</translation>
    </message>
    <message>
        <source>Hide the pointer</source>
        <translation>隐藏指针</translation>
    </message>
    <message>
        <source>Show the pointer</source>
        <translation>显示指针</translation>
    </message>
    <message>
        <source>The pointer already looks like that.</source>
        <translation>指针已经是这个样子。</translation>
    </message>
    <message>
        <source>Use the %1 wallpaper</source>
        <translation>使用%1壁纸</translation>
    </message>
    <message>
        <source>Uses the %1 wallpaper.</source>
        <translation>使用%1壁纸。</translation>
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
        <translation>悬浮</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>涟漪</translation>
    </message>
    <message>
        <source>Move the camera to the %1</source>
        <translation>把摄像头移到%1</translation>
    </message>
    <message>
        <source>Moves the camera to the %1.</source>
        <translation>把摄像头移到%1。</translation>
    </message>
    <message>
        <source>The camera is already at the %1.</source>
        <translation>摄像头已经在%1。</translation>
    </message>
    <message>
        <source>Make the camera bigger</source>
        <translation>放大摄像头</translation>
    </message>
    <message>
        <source>Make the camera smaller</source>
        <translation>缩小摄像头</translation>
    </message>
    <message>
        <source>Make the camera square</source>
        <translation>把摄像头改成方形</translation>
    </message>
    <message>
        <source>Make the camera %1</source>
        <translation>把摄像头改成 %1</translation>
    </message>
    <message>
        <source>The camera is already that shape.</source>
        <translation>摄像头已经是这个形状。</translation>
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
        <translation>模糊隐私信息</translation>
    </message>
    <message>
        <source>The privacy scan runs in the Vistrel app.</source>
        <translation>隐私扫描在 Vistrel 应用中运行。</translation>
    </message>
    <message>
        <source>Nothing private was found on screen.</source>
        <translation>屏幕上没有发现隐私信息。</translation>
    </message>
    <message>
        <source>Transcribe your narration on this computer</source>
        <translation>在此电脑上转写旁白</translation>
    </message>
    <message>
        <source>Transcription runs in the Vistrel app.</source>
        <translation>转写在 Vistrel 应用中运行。</translation>
    </message>
    <message>
        <source>No speech was found.</source>
        <translation>没有发现语音。</translation>
    </message>
    <message>
        <source>AI writing runs in the Vistrel app.</source>
        <translation>AI 写作在 Vistrel 应用中运行。</translation>
    </message>
    <message>
        <source>Write an AI voiceover script</source>
        <translation>撰写 AI 配音脚本</translation>
    </message>
    <message>
        <source>Apply your brand kit</source>
        <translation>应用品牌套件</translation>
    </message>
    <message>
        <source>Add a title card</source>
        <translation>添加标题卡</translation>
    </message>
    <message>
        <source>Add chapter cards</source>
        <translation>添加章节卡</translation>
    </message>
    <message>
        <source>Add an end card</source>
        <translation>添加片尾卡</translation>
    </message>
    <message>
        <source>Remove the cards</source>
        <translation>删除卡片</translation>
    </message>
    <message>
        <source>Remove the title card</source>
        <translation>删除标题卡</translation>
    </message>
    <message>
        <source>Remove the chapter cards</source>
        <translation>删除章节卡</translation>
    </message>
    <message>
        <source>Remove the end card</source>
        <translation>删除片尾卡</translation>
    </message>
    <message>
        <source>This video has no cards.</source>
        <translation>此视频没有卡片。</translation>
    </message>
    <message>
        <source>Those cards are already off.</source>
        <translation>这些卡片已经关闭。</translation>
    </message>
    <message>
        <source>Thanks for watching</source>
        <translation>感谢观看</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>极简</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>轻盈</translation>
    </message>
    <message>
        <source>Number my clicks</source>
        <translation>为点击编号</translation>
    </message>
    <message>
        <source>Ring every click</source>
        <translation>为每次点击加光环</translation>
    </message>
    <message>
        <source>There are no clicks in this video.</source>
        <translation>此视频中没有点击。</translation>
    </message>
    <message>
        <source>Every click already has a pulse ring.</source>
        <translation>每次点击都已有脉冲光环。</translation>
    </message>
    <message>
        <source>Every click already has a step badge.</source>
        <translation>每次点击都已有步骤徽章。</translation>
    </message>
    <message>
        <source>There's no prop called “%1”.</source>
        <translation>没有名为“%1”的道具。</translation>
    </message>
    <message>
        <source>I didn't understand “%1”.</source>
        <translation>我没有理解“%1”。</translation>
    </message>
    <message>
        <source>I can cut pauses and filler words, trim a slow start and end, cut a stretch (“cut 0:10 to 0:14”), change the speed (“2x faster from 0:30 to 0:45”), add or remove zooms (“zoom on the Save button”, “add a zoom at 1:21”), make a vertical, square or 4:5 version, move or resize the camera, switch layouts, turn captions on or off, change the wallpaper, shadow, frame or pointer, give the zooms 3D angles (“make the zooms feel 3D”), blur anything private, write the title and scenes, brand it with your brand kit, add a title, chapter or end card, and make every version. Try “cut the pauses and make it vertical”.</source>
        <translation>我可以剪掉停顿和语气词，修剪拖沓的开头和结尾，剪掉一段（“剪掉 0:10 到 0:14”），改变速度（“0:30 到 0:45 两倍速”），添加或删除缩放（“放大保存按钮”“在 1:21 添加缩放”），制作竖屏、方形或 4:5 版本，移动摄像头或调整大小，切换布局，打开或关闭字幕，更换壁纸、阴影、边框或指针，给缩放加上立体角度（“让缩放有立体感”），模糊隐私信息，撰写标题和场景，用品牌套件加上品牌，添加片头卡、章节卡或片尾卡，并制作所有版本。试试“去掉停顿，然后改成竖屏”。</translation>
    </message>
    <message>
        <source>Needs the Vistrel app: %1.</source>
        <translation>需要 Vistrel 应用：%1。</translation>
    </message>
    <message>
        <source>%1 after you apply.</source>
        <translation>应用后%1。</translation>
    </message>
    <message>
        <source>Background: %1</source>
        <translation>背景：%1</translation>
    </message>
    <message>
        <source>Shadow: %1</source>
        <translation>阴影：%1</translation>
    </message>
    <message>
        <source>Device frame: %1</source>
        <translation>设备边框：%1</translation>
    </message>
    <message>
        <source>Edge to edge: on</source>
        <translation>铺满：开</translation>
    </message>
    <message>
        <source>Edge to edge: off</source>
        <translation>铺满：关</translation>
    </message>
    <message>
        <source>Pointer: %1</source>
        <translation>指针：%1</translation>
    </message>
    <message>
        <source>Pointer size: %1×</source>
        <translation>指针大小：%1×</translation>
    </message>
    <message>
        <source>Pointer: shown</source>
        <translation>指针：显示</translation>
    </message>
    <message>
        <source>Pointer: hidden</source>
        <translation>指针：隐藏</translation>
    </message>
    <message>
        <source>Click effect: %1</source>
        <translation>点击效果：%1</translation>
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
        <translation>整个视频</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>摄像头：%1</translation>
    </message>
    <message>
        <source>Camera size: %1%</source>
        <translation>摄像头大小：%1%</translation>
    </message>
    <message>
        <source>Camera shape: %1</source>
        <translation>摄像头形状：%1</translation>
    </message>
    <message>
        <source>Layout: %1</source>
        <translation>布局：%1</translation>
    </message>
    <message>
        <source>Layout: %1 from %2</source>
        <translation>布局：从 %2 起%1</translation>
    </message>
    <message>
        <source>Captions: on, word by word</source>
        <translation>字幕：开，逐词</translation>
    </message>
    <message>
        <source>Captions: on</source>
        <translation>字幕：开</translation>
    </message>
    <message>
        <source>Captions: off</source>
        <translation>字幕：关</translation>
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
        <translation>标题：“%1”</translation>
    </message>
    <message>
        <source>Guide: reworded</source>
        <translation>指南：已改写</translation>
    </message>
    <message>
        <source>Brand: %1</source>
        <translation>品牌：%1</translation>
    </message>
    <message>
        <source>Title card: on</source>
        <translation>片头卡：开</translation>
    </message>
    <message>
        <source>Title card: off</source>
        <translation>片头卡：关</translation>
    </message>
    <message>
        <source>Chapter cards: off</source>
        <translation>章节卡：关</translation>
    </message>
    <message>
        <source>End card: on</source>
        <translation>片尾卡：开</translation>
    </message>
    <message>
        <source>End card: off</source>
        <translation>片尾卡：关</translation>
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
        <translation>显示 %1 版本</translation>
    </message>
    <message>
        <source>your image</source>
        <translation>你的图片</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>纯色</translation>
    </message>
    <message>
        <source>Check the shot for anything private</source>
        <translation>检查截图中的隐私信息</translation>
    </message>
    <message>
        <source>Read the text on the shot</source>
        <translation>识别截图上的文字</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n where you were clicking or typing.</source>
        <translation>
            <numerusform>保留了 %n 处你正在点击或输入的地方。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n pauses over %1 s (%2 in total), keeping %3 s at each cut so speech sounds natural.</source>
        <translation>
            <numerusform>找到 %n 处超过 %1 秒的停顿（共 %2），每处剪切两侧保留 %3 秒，让语音听起来自然。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n filler words (%1) and cuts each one.</source>
        <translation>
            <numerusform>找到 %n 个语气词（%1），全部剪掉。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Adds %n zooms on clicks that had none.</source>
        <translation>
            <numerusform>为没有缩放的点击添加 %n 个缩放。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removes %n zooms.</source>
        <translation>
            <numerusform>删除 %n 个缩放。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removes all %n zooms.</source>
        <translation>
            <numerusform>删除全部 %n 个缩放。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zooms in all</source>
        <translation>
            <numerusform>共 %n 个缩放</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcribes %n words on this computer.</source>
        <translation>
            <numerusform>在此电脑上转写 %n 个词。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Adds step badges to %n clicks.</source>
        <translation>
            <numerusform>为 %n 次点击添加步骤徽章。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Adds a pulse ring to %n clicks.</source>
        <translation>
            <numerusform>为 %n 次点击添加脉冲光环。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This video has %n clicks.</source>
        <translation>
            <numerusform>此视频有 %n 次点击。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Angles: %n zooms</source>
        <translation>
            <numerusform>角度：%n 个缩放</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blur: %n new</source>
        <translation>
            <numerusform>模糊：新增 %n 个</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Scenes: %n</source>
        <translation>
            <numerusform>场景：%n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Transcript: %n words</source>
        <translation>
            <numerusform>转录：%n 个词</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Chapter cards: %n</source>
        <translation>
            <numerusform>章节卡：%n</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” isn't on this shot.</source>
        <translation>这张截图上没有“%1”。</translation>
    </message>
    <message>
        <source>Blur the %1</source>
        <translation>模糊%1</translation>
    </message>
    <message>
        <source>It's blurred already.</source>
        <translation>已经模糊过了。</translation>
    </message>
    <message>
        <source>Nothing private spotted on this shot.</source>
        <translation>这张截图上没有发现隐私信息。</translation>
    </message>
    <message>
        <source>No %1 on this shot.</source>
        <translation>这张截图上没有%1。</translation>
    </message>
    <message>
        <source>Blurs %1 · found by privacy scan.</source>
        <translation>模糊%1 · 由隐私扫描发现。</translation>
    </message>
    <message>
        <source>Blur “%1”</source>
        <translation>模糊“%1”</translation>
    </message>
    <message>
        <source>“%1” isn't on this shot (or it's blurred already).</source>
        <translation>这张截图上没有“%1”（或已经模糊过了）。</translation>
    </message>
    <message>
        <source>Blurs “%1” in %2 places.</source>
        <translation>模糊 %2 处“%1”。</translation>
    </message>
    <message>
        <source>Number the %1 button</source>
        <translation>给%1按钮编号</translation>
    </message>
    <message>
        <source>Click “%1”</source>
        <translation>点击“%1”</translation>
    </message>
    <message>
        <source>Adds step %1 on “%2” · found by on-screen text.</source>
        <translation>在“%2”上添加第 %1 步 · 由屏幕文字找到。</translation>
    </message>
    <message>
        <source>Point an arrow at %1</source>
        <translation>用箭头指向%1</translation>
    </message>
    <message>
        <source>Points an arrow at “%1” · found by on-screen text.</source>
        <translation>用箭头指向“%1” · 由屏幕文字找到。</translation>
    </message>
    <message>
        <source>Add the label “%1”</source>
        <translation>添加标签“%1”</translation>
    </message>
    <message>
        <source>There's no wallpaper called “%1”.</source>
        <translation>没有名为“%1”的壁纸。</translation>
    </message>
    <message>
        <source>set_look needs a wallpaper, padding, frame or shadow.</source>
        <translation>set_look 需要壁纸、边距、边框或阴影。</translation>
    </message>
    <message>
        <source>no background</source>
        <translation>无背景</translation>
    </message>
    <message>
        <source>the %1 wallpaper</source>
        <translation>%1壁纸</translation>
    </message>
    <message>
        <source>no frame</source>
        <translation>无边框</translation>
    </message>
    <message>
        <source>a %1 frame</source>
        <translation>%1边框</translation>
    </message>
    <message>
        <source>%1% padding</source>
        <translation>%1% 边距</translation>
    </message>
    <message>
        <source>no shadow</source>
        <translation>无阴影</translation>
    </message>
    <message>
        <source>a shadow</source>
        <translation>阴影</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>使用%1</translation>
    </message>
    <message>
        <source>The shot already looks like that.</source>
        <translation>截图已经是这个样子了。</translation>
    </message>
    <message>
        <source>Match the look of “%1”</source>
        <translation>匹配“%1”的外观</translation>
    </message>
    <message>
        <source>Match your video's look</source>
        <translation>匹配视频的外观</translation>
    </message>
    <message>
        <source>There's no video called “%1”.</source>
        <translation>没有名为“%1”的视频。</translation>
    </message>
    <message>
        <source>There's no video to copy a look from yet.</source>
        <translation>还没有可以复制外观的视频。</translation>
    </message>
    <message>
        <source>It already has the look of “%1”.</source>
        <translation>已经是“%1”的外观了。</translation>
    </message>
    <message>
        <source>Uses the look of “%1”.</source>
        <translation>使用“%1”的外观。</translation>
    </message>
    <message>
        <source>Fit the image to the shot</source>
        <translation>让图片贴合截图</translation>
    </message>
    <message>
        <source>It's %1 already.</source>
        <translation>已经是 %1 了。</translation>
    </message>
    <message>
        <source>Makes the image %1 (%2 × %3 pt).</source>
        <translation>将图片改为 %1（%2 × %3 pt）。</translation>
    </message>
    <message>
        <source>Crop to %1</source>
        <translation>裁剪到%1</translation>
    </message>
    <message>
        <source>It's cropped to that already.</source>
        <translation>已经裁剪成这样了。</translation>
    </message>
    <message>
        <source>Crops to “%1” with %2 pt round it.</source>
        <translation>裁剪到“%1”，四周留 %2 pt。</translation>
    </message>
    <message>
        <source>Copy all the text</source>
        <translation>复制所有文字</translation>
    </message>
    <message>
        <source>There's no text on this shot.</source>
        <translation>这张截图上没有文字。</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 行</translation>
    </message>
    <message>
        <source>Copies %1 words (%2) as text.</source>
        <translation>将 %1 个词（%2）复制为文本。</translation>
    </message>
    <message>
        <source>Make %1 square images from it</source>
        <translation>做成 %1 张正方形图片</translation>
    </message>
    <message>
        <source>Make %1 %2 images from it</source>
        <translation>做成 %1 张 %2 图片</translation>
    </message>
    <message>
        <source>%1 · %2 of %3</source>
        <translation>%1 · 第 %2 张，共 %3 张</translation>
    </message>
    <message>
        <source>Crop: changed</source>
        <translation>裁剪：已更改</translation>
    </message>
    <message>
        <source>Crop: none</source>
        <translation>裁剪：无</translation>
    </message>
    <message>
        <source>Look: changed</source>
        <translation>外观：已更改</translation>
    </message>
    <message>
        <source>New shots: %1</source>
        <translation>新截图：%1</translation>
    </message>
    <message>
        <source>Text copied to the clipboard</source>
        <translation>文字已复制到剪贴板</translation>
    </message>
    <message>
        <source>On a shot I can blur anything private (or some text), number a button (“number the Save button”), point an arrow at one, add a label, change the wallpaper, padding or frame, match a video's look, make it 16:9, square, 4:5 or 9:16, crop to a button, copy all the text, and split a long page into slides (“make 3 square images from this page”).</source>
        <translation>在截图上，我可以模糊隐私信息（或指定文字）、给按钮编号（“给保存按钮编号”）、用箭头指向按钮、添加标签、更换壁纸、边距或边框、匹配视频的外观、改成 16:9、正方形、4:5 或 9:16、裁剪到按钮、复制所有文字，以及把长页面拆成幻灯片（“拆成3张正方形图片”）。</translation>
    </message>
    <message>
        <source>Polish and brand this video in every format</source>
        <translation>润色这个视频，并以所有格式应用品牌</translation>
    </message>
    <message>
        <source>Adds “%1” at the top.</source>
        <translation>在顶部添加“%1”。</translation>
    </message>
    <message>
        <source>Adds “%1” at the bottom.</source>
        <translation>在底部添加“%1”。</translation>
    </message>
    <message>
        <source>Adds “%1” in the middle.</source>
        <translation>在中间添加“%1”。</translation>
    </message>
    <message>
        <source>Adds “%1” top left.</source>
        <translation>在左上角添加“%1”。</translation>
    </message>
    <message>
        <source>Adds “%1” top right.</source>
        <translation>在右上角添加“%1”。</translation>
    </message>
    <message>
        <source>Adds “%1” bottom left.</source>
        <translation>在左下角添加“%1”。</translation>
    </message>
    <message>
        <source>Adds “%1” bottom right.</source>
        <translation>在右下角添加“%1”。</translation>
    </message>
    <message>
        <source>Makes %1 new %2 shots, top to bottom, each with the same look.</source>
        <translation>从上到下生成 %1 张新的 %2 截图，外观相同。</translation>
    </message>
    <message>
        <source>Makes %1 new %2 shots, left to right, each with the same look.</source>
        <translation>从左到右生成 %1 张新的 %2 截图，外观相同。</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Planning a new video needs a language model: set one up in Settings › Assistant, or record one from the Hub.</source>
        <translation>策划新视频需要语言模型：请在“设置 › 助手”中设置一个，或从主页录制一段。</translation>
    </message>
    <message>
        <source>Polishing caption wording needs a language model: set one up in Settings › Assistant.</source>
        <translation>润色字幕措辞需要语言模型：请在“设置 › 助手”中设置一个。</translation>
    </message>
    <message>
        <source>Translating needs a language model: set one up in Settings › Assistant.</source>
        <translation>翻译需要语言模型：请在“设置 › 助手”中设置一个。</translation>
    </message>
</context>
</TS>
