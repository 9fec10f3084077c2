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
        <translation>此录像没有可查找停顿的旁白。</translation>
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
        <translation>剪辑的结束必须在开始之后。</translation>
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
        <translation>录像的原始比例</translation>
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
        <translation>此录像没有摄像头画面。</translation>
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
            <numerusform>找到 %n 处超过 %1 秒的停顿（共 %2），每处剪辑两侧保留 %3 秒，让语音听起来自然。</numerusform>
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
    <message>
        <source>Roomy</source>
        <translation>宽松</translation>
    </message>
    <message>
        <source>Tight</source>
        <translation>紧凑</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Gentle</source>
        <translation>轻度</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>Settle</source>
        <translation>稳定</translation>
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
        <translation>高亮</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>脉冲</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>圆环</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>按压</translation>
    </message>
    <message>
        <source>Vistrel spark</source>
        <translation>Vistrel 光点</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>描边</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>圆点</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>手形</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>激光</translation>
    </message>
    <message>
        <source>Neon</source>
        <translation>霓虹</translation>
    </message>
    <message>
        <source>Retro</source>
        <translation>复古</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>圆角</translation>
    </message>
    <message>
        <source>Top centre</source>
        <translation>顶部居中</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>右上角</translation>
    </message>
    <message>
        <source>Middle left</source>
        <translation>左侧居中</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Middle right</source>
        <translation>右侧居中</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>左下角</translation>
    </message>
    <message>
        <source>Bottom centre</source>
        <translation>底部居中</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>画中画</translation>
    </message>
    <message>
        <source>Screen only</source>
        <translation>仅屏幕</translation>
    </message>
    <message>
        <source>Camera only</source>
        <translation>仅摄像头</translation>
    </message>
    <message>
        <source>Split screen</source>
        <translation>分屏</translation>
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
        <translation>左侧</translation>
    </message>
    <message>
        <source>Flat</source>
        <translation>平视</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右侧</translation>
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
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Card number</source>
        <translation>卡号</translation>
    </message>
    <message>
        <source>API key or secret</source>
        <translation>API 密钥或机密</translation>
    </message>
    <message>
        <source>Bank account (IBAN)</source>
        <translation>银行账户（IBAN）</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Money amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Face</source>
        <translation>人脸</translation>
    </message>
    <message>
        <source>Person's name</source>
        <translation>人名</translation>
    </message>
    <message>
        <source>an email address</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>a phone number</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>a card number</source>
        <translation>卡号</translation>
    </message>
    <message>
        <source>an API key or secret</source>
        <translation>API 密钥或机密</translation>
    </message>
    <message>
        <source>a bank account (IBAN)</source>
        <translation>银行账户（IBAN）</translation>
    </message>
    <message>
        <source>an IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>a money amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>a face</source>
        <translation>人脸</translation>
    </message>
    <message>
        <source>a person's name</source>
        <translation>人名</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>胶囊</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>方框</translation>
    </message>
    <message>
        <source>Gradient bar</source>
        <translation>渐变条</translation>
    </message>
    <message>
        <source>Typewriter</source>
        <translation>打字机</translation>
    </message>
    <message>
        <source>picture in picture</source>
        <translation>画中画</translation>
    </message>
    <message>
        <source>side by side</source>
        <translation>并排</translation>
    </message>
    <message>
        <source>camera only</source>
        <translation>仅摄像头</translation>
    </message>
    <message>
        <source>screen only</source>
        <translation>仅屏幕</translation>
    </message>
    <message>
        <source>edge to edge</source>
        <translation>铺满</translation>
    </message>
    <message>
        <source>from the high left</source>
        <translation>从左上方</translation>
    </message>
    <message>
        <source>from above</source>
        <translation>从上方</translation>
    </message>
    <message>
        <source>from the high right</source>
        <translation>从右上方</translation>
    </message>
    <message>
        <source>from the left</source>
        <translation>从左侧</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>平视</translation>
    </message>
    <message>
        <source>from the right</source>
        <translation>从右侧</translation>
    </message>
    <message>
        <source>from the low left</source>
        <translation>从左下方</translation>
    </message>
    <message>
        <source>from below</source>
        <translation>从下方</translation>
    </message>
    <message>
        <source>from the low right</source>
        <translation>从右下方</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %n steps were kept.</source>
        <translation>
            <numerusform>只保留了前 %n 个步骤。</numerusform>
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
            <numerusform>将 %n 个词（%1）复制为文本。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Make %n square images from it</source>
        <translation>
            <numerusform>用它制作 %n 张方形图片</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Make %n %1 images from it</source>
        <translation>
            <numerusform>用它制作 %n 张 %1 图片</numerusform>
        </translation>
    </message>
    <message>
        <source>resize_camera needs a size or a factor.</source>
        <translation>resize_camera 需要大小或倍数。</translation>
    </message>
    <message>
        <source>The camera can't get any bigger.</source>
        <translation>摄像头不能再大了。</translation>
    </message>
    <message>
        <source>The camera can't get any smaller.</source>
        <translation>摄像头不能再小了。</translation>
    </message>
    <message>
        <source>Set the camera to %1% of the frame</source>
        <translation>把摄像头设为画面的 %1%</translation>
    </message>
    <message>
        <source>move_camera needs an anchor.</source>
        <translation>move_camera 需要位置。</translation>
    </message>
    <message>
        <source>Make the camera rounded</source>
        <translation>把摄像头改成圆角</translation>
    </message>
    <message>
        <source>Make the camera circle</source>
        <translation>把摄像头改成圆形</translation>
    </message>
    <message>
        <source>camera_shape needs a shape.</source>
        <translation>camera_shape 需要形状。</translation>
    </message>
    <message>
        <source>Makes the camera bigger: %1% → %2% of the frame.</source>
        <translation>放大摄像头：画面的 %1% → %2%。</translation>
    </message>
    <message>
        <source>Makes the camera smaller: %1% → %2% of the frame.</source>
        <translation>缩小摄像头：画面的 %1% → %2%。</translation>
    </message>
    <message>
        <source>Turns captions on, word by word, at the top.</source>
        <translation>在顶部打开逐词字幕。</translation>
    </message>
    <message>
        <source>Turns captions on, word by word, at the bottom.</source>
        <translation>在底部打开逐词字幕。</translation>
    </message>
    <message>
        <source>Use the “%1” brand kit</source>
        <translation>使用“%1”品牌套件</translation>
    </message>
    <message>
        <source>There's no brand kit called “%1”. Kits: %2.</source>
        <translation>没有名为“%1”的品牌套件。现有套件：%2。</translation>
    </message>
    <message>
        <source>This video already uses the “%1” brand kit.</source>
        <translation>此视频已经在使用“%1”品牌套件。</translation>
    </message>
    <message>
        <source>Uses your “%1” brand kit: colours, %2 type, %3 cards and the logo.</source>
        <translation>使用你的“%1”品牌套件：颜色、%2 字体、%3 卡片和标志。</translation>
    </message>
    <message>
        <source>Uses your “%1” brand kit: colours, %2 type, %3 cards.</source>
        <translation>使用你的“%1”品牌套件：颜色、%2 字体、%3 卡片。</translation>
    </message>
    <message>
        <source>Add a title card: “%1”</source>
        <translation>添加标题卡：“%1”</translation>
    </message>
    <message>
        <source>The title card already says “%1”.</source>
        <translation>标题卡已经是“%1”。</translation>
    </message>
    <message>
        <source>The title card is already on.</source>
        <translation>标题卡已经打开。</translation>
    </message>
    <message>
        <source>Opens with a %1 title card: “%2”.</source>
        <translation>以 %1 的标题卡开场：“%2”。</translation>
    </message>
    <message>
        <source>Add chapter cards that pause the video</source>
        <translation>添加暂停视频的章节卡</translation>
    </message>
    <message>
        <source>This video has no chapters to show yet. Add scenes on the timeline, or ask me to write the title and scenes.</source>
        <translation>此视频还没有可显示的章节。请在时间线上添加场景，或让我撰写标题和场景。</translation>
    </message>
    <message>
        <source>The only chapter starts the video, so there's nothing to put a card on.</source>
        <translation>唯一的章节就在视频开头，没有可以放卡片的地方。</translation>
    </message>
    <message>
        <source>The chapter cards are already on.</source>
        <translation>章节卡已经打开。</translation>
    </message>
    <message numerus="yes">
        <source>%n chapter cards, each pausing the video %1</source>
        <translation>
            <numerusform>%n 张章节卡，每张暂停视频 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter cards, over the video for %1 each</source>
        <translation>
            <numerusform>%n 张章节卡，每张叠加在视频上 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Finds %n chapters and adds %1.</source>
        <translation>
            <numerusform>找到 %n 个章节，并添加%1。</numerusform>
        </translation>
    </message>
    <message>
        <source>Adds %1.</source>
        <translation>添加%1。</translation>
    </message>
    <message>
        <source>The end card already says “%1”.</source>
        <translation>片尾卡已经是“%1”。</translation>
    </message>
    <message>
        <source>The end card is already on.</source>
        <translation>片尾卡已经打开。</translation>
    </message>
    <message>
        <source>Ends with a %1 card: “%2” and %3.</source>
        <translation>以 %1 的卡片结尾：“%2”和 %3。</translation>
    </message>
    <message>
        <source>Ends with a %1 card: “%2”.</source>
        <translation>以 %1 的卡片结尾：“%2”。</translation>
    </message>
    <message>
        <source>There's no wallpaper called “%1”. Try %2.</source>
        <translation>没有名为“%1”的壁纸。试试%2。</translation>
    </message>
    <message>
        <source>Uses the %1 wallpaper (it shows once the screen isn't edge to edge).</source>
        <translation>使用%1壁纸（屏幕不铺满时才会显示）。</translation>
    </message>
    <message>
        <source>a %1 shadow</source>
        <translation>%1阴影</translation>
    </message>
    <message>
        <source>no device frame</source>
        <translation>无设备边框</translation>
    </message>
    <message>
        <source>the %1 frame</source>
        <translation>%1 边框</translation>
    </message>
    <message>
        <source>no click effect</source>
        <translation>无点击效果</translation>
    </message>
    <message>
        <source>the %1 click effect</source>
        <translation>%1点击效果</translation>
    </message>
    <message>
        <source>set_shadow needs a style.</source>
        <translation>set_shadow 需要样式。</translation>
    </message>
    <message>
        <source>set_device_frame needs a frame.</source>
        <translation>set_device_frame 需要边框。</translation>
    </message>
    <message>
        <source>set_click_effect needs an effect.</source>
        <translation>set_click_effect 需要效果。</translation>
    </message>
    <message>
        <source>set_cursor needs a theme, a size or visible.</source>
        <translation>set_cursor 需要主题、大小或 visible。</translation>
    </message>
    <message>
        <source>Use a %1 pointer</source>
        <translation>把指针设为 %1</translation>
    </message>
    <message>
        <source>Use the %1 pointer at a %2 pointer</source>
        <translation>使用 %2 的%1指针</translation>
    </message>
    <message>
        <source>Use the %1 pointer</source>
        <translation>使用%1指针</translation>
    </message>
    <message>
        <source>Add “%1” on “%2”</source>
        <translation>在“%2”上添加“%1”</translation>
    </message>
    <message>
        <source>Add “%1” on click %2</source>
        <translation>在第 %2 次点击上添加“%1”</translation>
    </message>
    <message>
        <source>Add “%1” at %2</source>
        <translation>在 %2 添加“%1”</translation>
    </message>
    <message>
        <source>Add “%1” at the playhead</source>
        <translation>在播放头处添加“%1”</translation>
    </message>
    <message>
        <source>Adds “%1” on “%2” from %3, just before click %4.</source>
        <translation>从 %3 起，在第 %4 次点击前，在“%2”上添加“%1”。</translation>
    </message>
    <message>
        <source>Adds “%1” on “%2” at %3.</source>
        <translation>在 %3 于“%2”上添加“%1”。</translation>
    </message>
    <message>
        <source>Adds “%1” on click %2 from %3.</source>
        <translation>从 %3 起在第 %2 次点击上添加“%1”。</translation>
    </message>
    <message>
        <source>Adds “%1” in the middle of the picture at %2.</source>
        <translation>在 %2 于画面中央添加“%1”。</translation>
    </message>
    <message>
        <source>Blurs them and follows them as they move.</source>
        <translation>将它们模糊处理，并随其移动跟踪。</translation>
    </message>
    <message>
        <source>Blurs it and follows it as it moves.</source>
        <translation>将其模糊处理，并随其移动跟踪。</translation>
    </message>
    <message>
        <source>Found %1.</source>
        <translation>找到%1。</translation>
    </message>
    <message numerus="yes">
        <source>Found %1 and %n more.</source>
        <translation>
            <numerusform>找到%1，另有 %n 处。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2 处的%1</translation>
    </message>
    <message numerus="yes">
        <source>%n already blurred.</source>
        <translation>
            <numerusform>%n 处已模糊。</numerusform>
        </translation>
    </message>
    <message>
        <source>privacy_blur kinds must be from %1.</source>
        <translation>privacy_blur 的类型必须是 %1 之一。</translation>
    </message>
    <message>
        <source>Everything found is already blurred.</source>
        <translation>找到的内容都已模糊。</translation>
    </message>
    <message>
        <source>Titles it “%1”.</source>
        <translation>标题定为“%1”。</translation>
    </message>
    <message numerus="yes">
        <source>Titles it “%1” with %n scenes.</source>
        <translation>
            <numerusform>标题定为“%1”，并分为 %n 个场景。</numerusform>
        </translation>
    </message>
    <message>
        <source>The title and scenes are already up to date.</source>
        <translation>标题和场景已是最新。</translation>
    </message>
    <message numerus="yes">
        <source>Rewrites the guide's %n steps as clear instructions.</source>
        <translation>
            <numerusform>把指南的 %n 个步骤改写成清晰的说明。</numerusform>
        </translation>
    </message>
    <message>
        <source>The guide is already up to date.</source>
        <translation>指南已是最新。</translation>
    </message>
    <message>
        <source>I couldn't find “%1” in your clicks, guide steps, narration or on screen.</source>
        <translation>在你的点击、指南步骤、旁白和屏幕上都没有找到“%1”。</translation>
    </message>
    <message>
        <source>trim_to needs a start, an end or both.</source>
        <translation>trim_to 需要开始、结束或两者。</translation>
    </message>
    <message>
        <source>trim_edges needs the start, the end or both.</source>
        <translation>trim_edges 需要开头、结尾或两者。</translation>
    </message>
    <message>
        <source>Trims %1 at the start (before you get going).</source>
        <translation>剪掉开头的 %1（开始操作之前）。</translation>
    </message>
    <message>
        <source>Trims %1 at the end (reaching for Stop).</source>
        <translation>剪掉结尾的 %1（去按停止的时间）。</translation>
    </message>
    <message>
        <source>Trims %1 at the start (before you get going) and %2 at the end (reaching for Stop).</source>
        <translation>剪掉开头的 %1（开始操作之前）和结尾的 %2（去按停止的时间）。</translation>
    </message>
    <message>
        <source>There's already a version in %1.</source>
        <translation>已经有 %1 版本了。</translation>
    </message>
    <message>
        <source>set_layout needs a layout.</source>
        <translation>set_layout 需要布局。</translation>
    </message>
    <message>
        <source>Shows the screen edge to edge: no padding, background or frame.</source>
        <translation>让屏幕铺满画面：无边距、背景或边框。</translation>
    </message>
    <message>
        <source>Creates a %1 version that follows the cursor, with the camera at the bottom centre. %2 stays as it is.</source>
        <translation>创建跟随光标的 %1 版本，摄像头位于底部居中。%2 保持不变。</translation>
    </message>
    <message>
        <source>Creates a %1 version that follows the cursor. %2 stays as it is.</source>
        <translation>创建跟随光标的 %1 版本。%2 保持不变。</translation>
    </message>
    <message>
        <source>Creates a %1 version. %2 stays as it is.</source>
        <translation>创建 %1 版本。%2 保持不变。</translation>
    </message>
    <message>
        <source>ensure_versions needs formats like “16:9, 9:16” (got “%1”).</source>
        <translation>ensure_versions 需要“16:9, 9:16”这样的格式（收到“%1”）。</translation>
    </message>
    <message>
        <source>It's already %1.</source>
        <translation>已经是%1。</translation>
    </message>
    <message>
        <source>Make every version</source>
        <translation>制作所有版本</translation>
    </message>
    <message>
        <source>Make the %1 versions</source>
        <translation>制作 %1 版本</translation>
    </message>
    <message>
        <source>Use %1 for the whole video</source>
        <translation>整个视频使用%1</translation>
    </message>
    <message>
        <source>Use %1 from %2</source>
        <translation>从 %2 起使用%1</translation>
    </message>
    <message>
        <source>Use %1 %2–%3</source>
        <translation>在 %2–%3 使用%1</translation>
    </message>
    <message>
        <source>Uses %1 for the whole video.</source>
        <translation>整个视频使用%1。</translation>
    </message>
    <message>
        <source>That's too close to the end.</source>
        <translation>离结尾太近了。</translation>
    </message>
    <message>
        <source>Shows the %1 version you already have.</source>
        <translation>显示已有的 %1 版本。</translation>
    </message>
    <message>
        <source>Adds the %1 version, each with its own framing; the cards adapt to each.</source>
        <translation>添加 %1 版本，各有自己的取景，卡片也会随之调整。</translation>
    </message>
    <message>
        <source>Adds the %1 versions, each with its own framing; the cards adapt to each.</source>
        <translation>添加 %1 版本，各有自己的取景，卡片也会随之调整。</translation>
    </message>
    <message>
        <source>“%1” is mentioned at %2.</source>
        <translation>“%1”在 %2 被提到。</translation>
    </message>
    <message>
        <source>“%1” is on screen at %2.</source>
        <translation>“%1”在 %2 出现在屏幕上。</translation>
    </message>
    <message>
        <source>“%1” is clicked at %2.</source>
        <translation>“%1”在 %2 被点击。</translation>
    </message>
    <message>
        <source>Adds a %1× zoom from %2 to %3.</source>
        <translation>从 %2 到 %3 添加 %1× 缩放。</translation>
    </message>
    <message>
        <source>It replaces the zoom there.</source>
        <translation>它会替换那里的缩放。</translation>
    </message>
    <message numerus="yes">
        <source>It replaces %n zooms there.</source>
        <translation>
            <numerusform>它会替换那里的 %n 个缩放。</numerusform>
        </translation>
    </message>
    <message>
        <source>It shortens the zoom next to it.</source>
        <translation>它会缩短相邻的缩放。</translation>
    </message>
    <message numerus="yes">
        <source>It shortens %n zooms next to it.</source>
        <translation>
            <numerusform>它会缩短相邻的 %n 个缩放。</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove the zooms %1–the end</source>
        <translation>删除 %1–结尾的缩放</translation>
    </message>
    <message>
        <source>Remove the zooms %1–%2</source>
        <translation>删除 %1–%2 的缩放</translation>
    </message>
    <message>
        <source>Rebuild the zooms (%1)</source>
        <translation>重建缩放（%1）</translation>
    </message>
    <message numerus="yes">
        <source>Rebuilds the zooms from your %n clicks: %1.</source>
        <translation>
            <numerusform>根据你的 %n 次点击重建缩放：%1。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Rebuilds the zooms from your %n clicks (%1): %2.</source>
        <translation>
            <numerusform>根据你的 %n 次点击（%1）重建缩放：%2。</numerusform>
        </translation>
    </message>
    <message>
        <source>Say which zoom: a moment or what it's on.</source>
        <translation>请说明是哪个缩放：时间点或缩放的对象。</translation>
    </message>
    <message>
        <source>set_zoom_angle needs a position (or vary).</source>
        <translation>set_zoom_angle 需要位置（或 vary）。</translation>
    </message>
    <message>
        <source>every zoom</source>
        <translation>所有缩放</translation>
    </message>
    <message>
        <source>the whole video</source>
        <translation>整个视频</translation>
    </message>
    <message>
        <source>the zoom on “%1”</source>
        <translation>“%1”上的缩放</translation>
    </message>
    <message>
        <source>the zoom</source>
        <translation>这个缩放</translation>
    </message>
    <message>
        <source>the zoom at %1</source>
        <translation>%1 处的缩放</translation>
    </message>
    <message>
        <source>Make %1 flat</source>
        <translation>让%1变为平视</translation>
    </message>
    <message>
        <source>Make the zooms flat</source>
        <translation>让缩放变为平视</translation>
    </message>
    <message>
        <source>Give %1 varied 3D angles</source>
        <translation>为%1加上不同的立体角度</translation>
    </message>
    <message>
        <source>Tilt %1 %2</source>
        <translation>%2倾斜%1</translation>
    </message>
    <message>
        <source>%1% deep, %2</source>
        <translation>深度 %1%，%2</translation>
    </message>
    <message>
        <source>The zooms are already flat.</source>
        <translation>缩放已经是平视。</translation>
    </message>
    <message>
        <source>Makes every zoom flat again: no 3D angles.</source>
        <translation>让所有缩放恢复平视：没有立体角度。</translation>
    </message>
    <message numerus="yes">
        <source>Gives each of the %n zooms its own nearby 3D angle, starting %1</source>
        <translation>
            <numerusform>为 %n 个缩放各加上相近的立体角度，从%1开始</numerusform>
        </translation>
    </message>
    <message>
        <source>Tilts the zoom %1</source>
        <translation>%1倾斜缩放</translation>
    </message>
    <message numerus="yes">
        <source>Tilts all %n zooms %1</source>
        <translation>
            <numerusform>%1倾斜全部 %n 个缩放</numerusform>
        </translation>
    </message>
    <message>
        <source>with a gentle lean between zooms</source>
        <translation>缩放之间保持轻微倾斜</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1，%2。</translation>
    </message>
    <message>
        <source>%1, %2 (there are no zooms yet: new ones will use it).</source>
        <translation>%1，%2（还没有缩放：新的缩放会使用它）。</translation>
    </message>
    <message>
        <source>Flattens the zoom on “%1” (%2)</source>
        <translation>让“%1”上的缩放变为平视（%2）</translation>
    </message>
    <message>
        <source>Tilts the zoom on “%1” (%2)</source>
        <translation>倾斜“%1”上的缩放（%2）</translation>
    </message>
    <message>
        <source>There's no zoom there.</source>
        <translation>那里没有缩放。</translation>
    </message>
    <message>
        <source>Adds a zoom on “%1” at %2 and flattens it</source>
        <translation>在 %2 添加“%1”上的缩放并设为平视</translation>
    </message>
    <message>
        <source>Adds a zoom on “%1” at %2 and tilts it</source>
        <translation>在 %2 添加“%1”上的缩放并倾斜</translation>
    </message>
    <message>
        <source>There's no zoom at %1.</source>
        <translation>%1 没有缩放。</translation>
    </message>
    <message>
        <source>Flattens the zoom at %1</source>
        <translation>让 %1 处的缩放变为平视</translation>
    </message>
    <message>
        <source>Tilts the zoom at %1</source>
        <translation>倾斜 %1 处的缩放</translation>
    </message>
    <message>
        <source>That zoom already has this angle.</source>
        <translation>那个缩放已经是这个角度。</translation>
    </message>
    <message>
        <source>%1 %2, %3.</source>
        <translation>%1（%2，%3）。</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Curved arrow</source>
        <translation>弧形箭头</translation>
    </message>
    <message>
        <source>Pulse ring</source>
        <translation>脉冲环</translation>
    </message>
    <message>
        <source>Click ripple</source>
        <translation>点击波纹</translation>
    </message>
    <message>
        <source>Click here</source>
        <translation>点击这里</translation>
    </message>
    <message>
        <source>Two-way arrow</source>
        <translation>双向箭头</translation>
    </message>
    <message>
        <source>Finger tap</source>
        <translation>手指轻点</translation>
    </message>
    <message>
        <source>Laser dot</source>
        <translation>激光点</translation>
    </message>
    <message>
        <source>Cursor halo</source>
        <translation>光标光晕</translation>
    </message>
    <message>
        <source>New badge</source>
        <translation>新标记</translation>
    </message>
    <message>
        <source>Look here</source>
        <translation>看这里</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>记号笔</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>聚光灯</translation>
    </message>
    <message>
        <source>Magnifier</source>
        <translation>放大镜</translation>
    </message>
    <message>
        <source>Focus corners</source>
        <translation>聚焦角标</translation>
    </message>
    <message>
        <source>Dashed box</source>
        <translation>虚线框</translation>
    </message>
    <message>
        <source>Glow outline</source>
        <translation>发光轮廓</translation>
    </message>
    <message>
        <source>Cross out</source>
        <translation>划掉</translation>
    </message>
    <message>
        <source>Squiggle</source>
        <translation>波浪线</translation>
    </message>
    <message>
        <source>Soft highlight</source>
        <translation>柔和高亮</translation>
    </message>
    <message>
        <source>Bracket</source>
        <translation>括号</translation>
    </message>
    <message>
        <source>Speech bubble</source>
        <translation>对话气泡</translation>
    </message>
    <message>
        <source>Tooltip</source>
        <translation>工具提示</translation>
    </message>
    <message>
        <source>Step badge</source>
        <translation>步骤标记</translation>
    </message>
    <message>
        <source>Key caps</source>
        <translation>按键帽</translation>
    </message>
    <message>
        <source>Name tag</source>
        <translation>名牌</translation>
    </message>
    <message>
        <source>Sticky note</source>
        <translation>便签</translation>
    </message>
    <message>
        <source>Info banner</source>
        <translation>信息横幅</translation>
    </message>
    <message>
        <source>Warning banner</source>
        <translation>警告横幅</translation>
    </message>
    <message>
        <source>Step tracker</source>
        <translation>步骤进度</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>清单</translation>
    </message>
    <message>
        <source>Quote card</source>
        <translation>引用卡片</translation>
    </message>
    <message>
        <source>Countdown</source>
        <translation>倒计时</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>对勾</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>叉号</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Thumbs up</source>
        <translation>点赞</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>派对</translation>
    </message>
    <message>
        <source>Idea</source>
        <translation>灵感</translation>
    </message>
    <message>
        <source>Confetti</source>
        <translation>彩纸屑</translation>
    </message>
    <message>
        <source>Sparkle</source>
        <translation>闪光</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>爱心</translation>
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
        <translation>时钟</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>思考</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>挥手</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁</translation>
    </message>
    <message>
        <source>Pop title</source>
        <translation>弹出标题</translation>
    </message>
    <message>
        <source>Chapter card</source>
        <translation>章节卡</translation>
    </message>
    <message>
        <source>Kinetic word</source>
        <translation>动感文字</translation>
    </message>
    <message>
        <source>Subtitle bar</source>
        <translation>字幕条</translation>
    </message>
    <message>
        <source>Highlight word</source>
        <translation>高亮词</translation>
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
        <translation>遮挡条</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>线条</translation>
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
        <translation>虚线连接线</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>订阅</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>关注</translation>
    </message>
    <message>
        <source>Like burst</source>
        <translation>点赞爆发</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>评论</translation>
    </message>
    <message>
        <source>Progress bar</source>
        <translation>进度条</translation>
    </message>
    <message>
        <source>Poll</source>
        <translation>投票</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>二维码</translation>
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
        <translation>然后点按“创建”</translation>
    </message>
    <message>
        <source>Maya · Product lead</source>
        <translation>Maya · 产品负责人</translation>
    </message>
    <message>
        <source>Tip: name it before you create</source>
        <translation>提示：先命名再创建</translation>
    </message>
    <message>
        <source>Names can be changed later</source>
        <translation>名称之后可以更改</translation>
    </message>
    <message>
        <source>Don’t close this window</source>
        <translation>请勿关闭此窗口</translation>
    </message>
    <message>
        <source>Open Planner
Name the project
Press Create</source>
        <translation>打开 Planner
为项目命名
点按“创建”</translation>
    </message>
    <message>
        <source>This saved us a week of editing.
— Early tester</source>
        <translation>这帮我们省下了一周的剪辑时间。
— 早期测试者</translation>
    </message>
    <message>
        <source>Ship it in *2 clicks*</source>
        <translation>只需 *2 次点击* 即可发布</translation>
    </message>
    <message>
        <source>Q4 product launch</source>
        <translation>第四季度产品发布</translation>
    </message>
    <message>
        <source>Chapter 2
Create the project</source>
        <translation>第 2 章
创建项目</translation>
    </message>
    <message>
        <source>FAST</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Then click *Create*, and you’re done.</source>
        <translation>然后点击 *创建* 就完成了。</translation>
    </message>
    <message>
        <source>Just *two clicks*</source>
        <translation>只需 *两次点击*</translation>
    </message>
    <message>
        <source>@maya · Follow</source>
        <translation>@maya · 关注</translation>
    </message>
    <message>
        <source>Maya
Where is the export button?</source>
        <translation>Maya
导出按钮在哪里？</translation>
    </message>
    <message>
        <source>Pointers</source>
        <translation>指针</translation>
    </message>
    <message>
        <source>Highlighters</source>
        <translation>高亮</translation>
    </message>
    <message>
        <source>Callouts</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>贴纸</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Social &amp; progress</source>
        <translation>社交与进度</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>弹出</translation>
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
        <translation>描绘</translation>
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
        <translation>缩小</translation>
    </message>
    <message>
        <source>Still</source>
        <translation>静止</translation>
    </message>
    <message>
        <source>Wiggle</source>
        <translation>摇摆</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>弹跳</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>发光</translation>
    </message>
    <message>
        <source>QR code</source>
        <translation>二维码</translation>
    </message>
    <message>
        <source>Your Name · Product lead</source>
        <translation>你的名字 · 产品负责人</translation>
    </message>
    <message>
        <source>Open the app
Name the project
Press Create</source>
        <translation>打开应用
为项目命名
按“创建”</translation>
    </message>
    <message>
        <source>@vistrel · Follow</source>
        <translation>@vistrel · 关注</translation>
    </message>
    <message>
        <source>Viewer
Where is the export button?</source>
        <translation>观众
导出按钮在哪里？</translation>
    </message>
    <message>
        <source>Which plan?
Basic 35%
Pro 65%</source>
        <translation>选哪个方案？
基础版 35%
专业版 65%</translation>
    </message>
    <message>
        <source>done: %1</source>
        <translation>已完成：%1</translation>
    </message>
    <message>
        <source>no change: %1</source>
        <translation>无更改：%1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>Plan:</source>
        <translation>计划：</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>注意：%1</translation>
    </message>
    <message>
        <source>Changes:</source>
        <translation>更改：</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <translation>格式：%1</translation>
    </message>
    <message>
        <source>Cut %1–%2 of the recording</source>
        <translation>剪掉录像的 %1–%2</translation>
    </message>
    <message>
        <source>Zooms added: %1</source>
        <translation>添加的缩放：%1</translation>
    </message>
    <message>
        <source>Zooms removed: %1</source>
        <translation>移除的缩放：%1</translation>
    </message>
    <message>
        <source>Zooms changed: %1</source>
        <translation>更改的缩放：%1</translation>
    </message>
    <message>
        <source>Length: %1 → %2</source>
        <translation>时长：%1 → %2</translation>
    </message>
    <message>
        <source>Nothing changes.</source>
        <translation>没有任何更改。</translation>
    </message>
    <message numerus="yes">
        <source>%n steps need the Vistrel app: open the project there to finish them.</source>
        <translation>
            <numerusform>有 %n 个步骤需要 Vistrel 应用：请在应用中打开项目来完成。</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to apply: the plan changes nothing.</source>
        <translation>没有可应用的内容：此计划不会更改任何内容。</translation>
    </message>
    <message>
        <source>Applied. The previous project is kept as %1.</source>
        <translation>已应用。之前的项目保留为 %1。</translation>
    </message>
</context>
</TS>
