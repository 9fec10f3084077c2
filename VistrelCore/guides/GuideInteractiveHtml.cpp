#include "VistrelCore/guides/GuideBuilder.h"
#include "VistrelCore/guides/GuideHtmlText.h"

#include <cmath>

namespace vistrel {
namespace {

const QString& styleSheet() {
    static const QString css = QStringLiteral(
        ":root{--accent:#6C3BFF;--coral:#FF5C7A;--ink:#0F1222;--muted:#5B6075;--bg:#F5F6FA;--card:#fff}\n"
        "@media "
        "(prefers-color-scheme:dark){:root{--ink:#F3F4F8;--muted:#A7ABBD;--bg:#0F1222;--card:#1A1E33}}\n"
        "*{box-sizing:border-box}\n"
        "body{margin:0;font:15px/1.5 -apple-system,BlinkMacSystemFont,\"Inter\",sans-serif;color:var(--ink);"
        "background:var(--bg)}\n"
        "header{max-width:1200px;margin:0 auto;padding:16px;display:flex;align-items:center;gap:12px}\n"
        "header h1{font-size:18px;margin:0;flex:1}\n"
        ".count{color:var(--muted);font-size:13px}\n"
        ".bar{height:4px;background:rgba(127,127,127,.2);border-radius:2px;max-width:1200px;margin:0 auto "
        "12px}\n"
        ".bar "
        "i{display:block;height:100%;width:0;background:var(--accent);border-radius:2px;transition:width "
        ".3s}\n"
        ".stage{position:relative;max-width:1200px;margin:0 auto;border-radius:12px;overflow:hidden;"
        "box-shadow:0 8px 30px rgba(0,0,0,.18)}\n"
        // The picture's frame: the highlight and the hotspot are placed in percent of the picture,
        // also where the tip follows it on a narrow page.
        ".shot{position:relative}\n"
        ".shot>img{display:block;width:100%}\n"
        ".hl{position:absolute;border:3px solid var(--accent);border-radius:8px;"
        "box-shadow:0 0 0 9999px rgba(15,18,34,.35);pointer-events:none}\n"
        ".hot{position:absolute;width:34px;height:34px;transform:translate(-50%,-50%);border-radius:50%;"
        "background:var(--coral);border:3px solid #fff;cursor:pointer;box-shadow:0 2px 10px "
        "rgba(0,0,0,.35)}\n"
        ".hot::after{content:\"\";position:absolute;inset:-15px;border:3px solid "
        "var(--coral);border-radius:50%;"
        "animation:pulse 1.4s ease-out infinite}\n"
        "@keyframes pulse{from{transform:scale(.6);opacity:1}to{transform:scale(1.6);opacity:0}}\n"
        ".tip{position:absolute;width:min(320px,80%);background:var(--card);color:var(--ink);border-radius:"
        "12px;"
        "padding:14px 16px;box-shadow:0 10px 30px rgba(0,0,0,.25)}\n"
        ".tip .n{font-size:12px;color:var(--muted)}\n"
        ".tip h2{font-size:16px;margin:4px 0}\n"
        ".tip p{color:var(--muted);margin:4px 0}\n"
        ".tip .row{display:flex;justify-content:flex-end;gap:8px;margin-top:8px}\n"
        // On a phone the picture is small: the hotspot is a ring that leaves the control it points at
        // in sight.
        "@media (max-width:600px){.tip{position:relative;z-index:2;width:auto;border-radius:0;box-shadow:none;"
        "border-top:1px solid rgba(127,127,127,.25)}.hot{width:26px;height:26px;background:none;"
        "border-color:var(--coral);box-shadow:0 0 0 2px #fff}.hot::after{inset:-9px}}\n"
        ".sr{position:absolute;width:1px;height:1px;overflow:hidden;clip-path:inset(50%);white-space:nowrap}\n"
        "button{border:0;border-radius:8px;padding:7px 14px;background:rgba(127,127,127,.15);color:inherit;"
        "font:inherit;cursor:pointer}\n"
        "button.primary{background:var(--accent);color:#fff}\n"
        ".end{position:absolute;inset:0;display:none;flex-direction:column;align-items:center;"
        "justify-content:center;gap:12px;background:rgba(15,18,34,.78);color:#fff;text-align:center}\n"
        ".end h2{font-size:24px;margin:0}\n"
        ".end p{margin:0}\n"
        "footer{text-align:center;color:var(--muted);font-size:12px;padding:16px}\n");
    return css;
}

// Plays the steps: `i` is the current position, steps.length the end panel.
const QString& script() {
    static const QString js = QStringLiteral(
        "let i=0;\n"
        "const stage=document.getElementById(\"stage\"),img=document.getElementById(\"img\"),"
        "end=document.getElementById(\"end\"),count=document.getElementById(\"count\"),"
        "bar=document.getElementById(\"bar\"),live=document.getElementById(\"live\"),"
        "shot=document.getElementById(\"shot\");\n"
        // The first step's picture is already in the page's own img element.
        "const first=img?img.getAttribute(\"src\"):\"\";\n"
        // Rebuilding the panel removes the control that had the focus: the new panel's control
        // of the same kind takes it, or else the heading of what is shown now.
        "function focusAfter(k){\n"
        "  if(!k)return;\n"
        "  const e=(i<steps.length?stage.querySelector(\".tip [data-k=\\\"\"+k+\"\\\"]\"):null)||"
        "stage.querySelector(i<steps.length?\".tip h2\":\".end h2\");\n"
        "  if(e)e.focus();\n"
        "}\n"
        "function place(e,l,t){e.style.left=l+\"%\";e.style.top=t+\"%\";}\n"
        "function go(n){\n"
        "  const a=document.activeElement,k=a&&a!==document.body&&stage.contains(a)?(a.dataset.k||\"h\"):\"\";\n"
        "  stage.querySelectorAll(\".hot,.tip,.hl\").forEach(e=>e.remove());\n"
        "  end.style.display=\"none\";\n"
        "  const N=steps.length;\n"
        "  "
        "if(n>=N||N===0){i=N;end.style.display=\"flex\";bar.style.width=\"100%\";count.textContent=\"Done\";"
        "live.textContent=\"Done. You've seen every step.\";focusAfter(k);return;}\n"
        "  i=Math.max(0,n);\n"
        "  const s=steps[i];\n"
        "  img.src=s.img||first;img.alt=s.alt;\n"
        "  count.textContent=\"Step \"+(i+1)+\" of \"+N;\n"
        "  bar.style.width=(i/N*100)+\"%\";\n"
        "  if(\"hw\" in s){const h=document.createElement(\"div\");h.className=\"hl\";place(h,s.hx,s.hy);"
        "h.style.width=s.hw+\"%\";h.style.height=s.hh+\"%\";shot.appendChild(h);}\n"
        "  const t=document.createElement(\"div\");t.className=\"tip\";\n"
        "  let m=\"<div class=\\\"n\\\">Step \"+(i+1)+\" of \"+N+\"</div><h2 tabindex=\\\"-1\\\">\"+s.title+\"</h2>\";\n"
        "  if(s.detail)m+=\"<p>\"+s.detail+\"</p>\";\n"
        "  m+=\"<div class=\\\"row\\\">\"+(i>0?\"<button data-k=\\\"back\\\" onclick=\\\"go(i-1)\\\">Back</button>\":\"\")"
        "+\"<button class=\\\"primary\\\" data-k=\\\"next\\\" "
        "onclick=\\\"go(i+1)\\\">\"+(i===N-1?\"Finish\":\"Next\")+\"</button></div>\";\n"
        "  t.innerHTML=m;\n"
        "  if(\"x\" in s){const d=document.createElement(\"div\");d.className=\"hot\";d.title=\"Click to "
        "continue\";"
        "place(d,s.x,s.y);d.onclick=()=>go(i+1);shot.appendChild(d);\n"
        "  }\n"
        "  stage.appendChild(t);placeTip();\n"
        "  live.textContent=\"Step \"+(i+1)+\" of \"+N+\": \"+t.querySelector(\"h2\").textContent;\n"
        "  focusAfter(k);\n"
        "}\n"
        // The tip stays whole inside the picture at any width: measured, then placed beside the
        // marker and pushed back from the edges. Narrow screens show it under the picture (CSS).
        "function placeTip(){\n"
        "  const t=stage.querySelector(\".tip\"),s=steps[i];\n"
        "  if(!t||!s)return;\n"
        "  if(getComputedStyle(t).position!==\"absolute\"){t.style.left=t.style.top=\"\";return;}\n"
        "  const W=stage.clientWidth,H=stage.clientHeight,w=t.offsetWidth,h=t.offsetHeight,m=8;\n"
        "  const fit=(v,lo,hi)=>Math.min(Math.max(v,lo),Math.max(lo,hi));\n"
        "  let l=(W-w)/2,p=(H-h)/2;\n"
        "  if(\"x\" in s){const x=s.x/100*W,y=s.y/100*H;l=x-w*0.2;p=y+30+h<=H-m?y+30:y-30-h;}\n"
        "  t.style.left=fit(l,m,W-w-m)+\"px\";t.style.top=fit(p,m,H-h-m)+\"px\";\n"
        "}\n"
        "if(img)img.addEventListener(\"load\",placeTip);window.addEventListener(\"resize\",placeTip);\n"
        "document.addEventListener(\"keydown\",e=>{if(e.key===\"ArrowRight\")go(i+1);"
        "else if(e.key===\"ArrowLeft\")go(i-1);});\n"
        "go(0);\n");
    return js;
}

// A normalised coordinate as a percentage with three decimals; a value that is not a number
// would end the script with a syntax error, so it counts as 0.
QString percent(double fraction) {
    const double value = fraction * 100;
    return QString::number(std::isfinite(value) ? value : 0.0, 'f', 3);
}

// The first step's picture is written once, in the page's img element, and its object has none.
void appendStepObject(QString& out, const GuideStep& step, const GuideBuilder::ImageData* image,
                      const QString& context) {
    using namespace GuideHtmlText;
    out += u'{';
    if (image) {
        // A data URL holds nothing a script string would need to escape.
        out += QStringLiteral("img:\"");
        appendDataUrl(out, image->bytes, image->mimeType);
        out += QStringLiteral("\",");
    }
    out += QStringLiteral("title:") + scriptString(withBoldSpans(step.title, attributeEscaped)) +
           QStringLiteral(",detail:") + scriptString(withBoldSpans(step.detail, attributeEscaped)) +
           // The alternative text is set as a property, unescaped, so no "<" may close the script.
           QStringLiteral(",alt:") + scriptString(GuideBuilder::altText(step, context)).replace(u'<', QStringLiteral("\\u003C"));
    if (step.marker)
        out +=
            QStringLiteral(",x:") + percent(step.marker->x) + QStringLiteral(",y:") + percent(step.marker->y);
    if (const auto& h = step.highlight)
        out += QStringLiteral(",hx:") + percent(h->x) + QStringLiteral(",hy:") + percent(h->y) +
               QStringLiteral(",hw:") + percent(h->width) + QStringLiteral(",hh:") + percent(h->height);
    out += u'}';
}

} // namespace

QString GuideBuilder::interactiveHTML(const Guide& guide, const ImageDataFunction& imageData) {
    QString objects;
    // The picture shown before the script runs: the first step's, with its alternative text.
    QString firstPicture;
    for (int position = 0; position < int(guide.steps.size()); ++position) {
        if (const auto image = imageData ? imageData(position) : std::nullopt) {
            const GuideStep& step = guide.steps[size_t(position)];
            const bool first = objects.isEmpty();
            if (!first) objects += u',';
            appendStepObject(objects, step, first ? nullptr : &*image, guide.title);
            if (first) {
                firstPicture = QStringLiteral("<img id=\"img\" src=\"");
                GuideHtmlText::appendDataUrl(firstPicture, image->bytes, image->mimeType);
                firstPicture += QStringLiteral("\" alt=\"") +
                                GuideHtmlText::attributeEscaped(GuideBuilder::altText(step, guide.title)) +
                                QStringLiteral("\">");
            }
        }
    }

    const QString title = GuideHtmlText::attributeEscaped(guide.title);
    QString page;
    page.reserve(objects.size() + firstPicture.size() + styleSheet().size() + script().size() + 2 * title.size() + 1024);
    page +=
        QStringLiteral("<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\">"
                       "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">\n<title>");
    page += title + QStringLiteral(" \u2014 interactive demo</title>\n<style>\n") + styleSheet() +
            QStringLiteral("</style></head><body>\n");
    page += QStringLiteral("<header><h1>") + title +
            QStringLiteral("</h1><span class=\"count\" id=\"count\"></span></header>\n");
    // Screen readers hear each step as it comes, wherever their focus is.
    page += QStringLiteral("<p class=\"sr\" id=\"live\" aria-live=\"polite\"></p>\n");
    page += QStringLiteral("<div class=\"bar\"><i id=\"bar\"></i></div>\n");
    page += QStringLiteral("<div class=\"stage\" id=\"stage\"><div class=\"shot\" id=\"shot\">") + firstPicture +
            QStringLiteral("</div>\n");
    page += QStringLiteral("  <div class=\"end\" id=\"end\"><h2 tabindex=\"-1\">That's it!</h2><p>You've seen every step.</p>"
                           "<button class=\"primary\" onclick=\"go(0)\">Replay</button></div>\n</div>\n");
    page += QStringLiteral("<footer>Use \u2190 \u2192 to navigate</footer>\n<script>\n");
    page += QStringLiteral("const steps=[") + objects + QStringLiteral("];\n") + script() +
            QStringLiteral("</script></body></html>");
    return page;
}

} // namespace vistrel
