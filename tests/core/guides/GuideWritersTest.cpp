#include "VistrelCore/guides/GuideBuilder.h"
#include "VistrelCore/guides/GuideHtmlText.h"
#include "VistrelCore/project/Project.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace vistrel;

namespace {

const QByteArray kPicture("\x00\x01\x02\xff", 4); // "AAEC/w==" in Base64

Guide sampleGuide(QString intro = QStringLiteral("Start in **Ledger**.")) {
    GuideStep first(1, NPoint{0.5, 0.8}, NRect{0.1, 0.2, 0.3, 0.4}, "Click **New**", "In Ledger.");
    GuideStep second(2, std::nullopt, std::nullopt, "Press **Ctrl+S**", "");
    return Guide{"Send an invoice", std::move(intro), {first, second}};
}

GuideBuilder::ImageDataFunction pictures(QString mimeType = QStringLiteral("image/jpeg")) {
    return [mimeType](int) { return GuideBuilder::ImageData{kPicture, mimeType}; };
}

const GuideBuilder::ImageDataFunction kNoPictures = [](int) {
    return std::optional<GuideBuilder::ImageData>();
};

// The text after `start` up to the end of the document.
QString from(const QString& page, const QString& start) {
    const qsizetype at = page.indexOf(start);
    EXPECT_NE(at, -1) << start.toStdString();
    return at == -1 ? QString() : page.sliced(at);
}

// A guide whose every project text is hostile markup, built the way a recording would build it.
Guide hostileGuide() {
    Project project(QStringLiteral("<script>alert(1)</script>"));
    ClickEvent click;
    click.t = 1;
    click.element =
        UIElementInfo{QStringLiteral("AXButton"), std::nullopt, QStringLiteral("<script>alert(1)</script>"),
                      QStringLiteral("<img src=x onerror=alert(2)>"), std::nullopt};
    Guide guide = GuideBuilder::build({click}, {}, project);
    guide.intro = QStringLiteral("</p><script>alert(3)</script>");
    return guide;
}

} // namespace

TEST(GuideHtmlText, BoldSpansAndEscapes) {
    using namespace GuideHtmlText;
    const struct {
        QString text;
        QString page;
        QString interactive;
    } cases[] = {
        {"Click **OK**", "Click <strong>OK</strong>", "Click <strong>OK</strong>"},
        {"Press ** here", "Press <strong> here</strong>", "Press <strong> here</strong>"},
        {"**a** and **b**", "<strong>a</strong> and <strong>b</strong>",
         "<strong>a</strong> and <strong>b</strong>"},
        {"****", "<strong></strong>", "<strong></strong>"},
        {"plain", "plain", "plain"},
        {"a < b & \"c\" > d", "a &lt; b &amp; \"c\" &gt; d", "a &lt; b &amp; &quot;c&quot; &gt; d"},
        {"**&lt;**", "<strong>&amp;lt;</strong>", "<strong>&amp;lt;</strong>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withBoldSpans(c.text, escaped), c.page) << c.text.toStdString();
        EXPECT_EQ(withBoldSpans(c.text, attributeEscaped), c.interactive) << c.text.toStdString();
    }

    EXPECT_EQ(scriptString(QStringLiteral("a\"b\\c\nd\te\r\x01\u2028z")),
              R"("a\"b\\c\nd\te\r\u0001\u2028z")");
    QString url = QStringLiteral("src=");
    appendDataUrl(url, kPicture, "image/jpeg");
    EXPECT_EQ(url, "src=data:image/jpeg;base64,AAEC/w==");
    url.clear();
    appendDataUrl(url, kPicture, "image/svg+xml\"><script>");
    EXPECT_EQ(url, "data:image/svg+xmlscript;base64,AAEC/w==");
}

TEST(GuideMarkdown, WritesHeadingsDetailsAndPictures) {
    std::vector<int> asked;
    const auto imageName = [&](int position) -> std::optional<QString> {
        asked.push_back(position);
        if (position == 0) return GuideBuilder::markdownImagePath(position);
        return std::nullopt;
    };
    EXPECT_EQ(GuideBuilder::markdown(sampleGuide(), imageName),
              "# Send an invoice\n\nStart in **Ledger**.\n\n"
              "## 1. Click **New**\n\nIn Ledger.\n\n![The New button in \u201CSend an invoice\u201D](images/step-01.png)\n\n"
              "## 2. Press **Ctrl+S**\n\n");
    EXPECT_EQ(asked, (std::vector<int>{0, 1}));
    EXPECT_EQ(GuideBuilder::markdown(sampleGuide(""), nullptr),
              "# Send an invoice\n\n## 1. Click **New**\n\nIn Ledger.\n\n## 2. Press **Ctrl+S**\n\n");

    EXPECT_EQ(GuideBuilder::markdownImagePath(9), "images/step-10.png");
    EXPECT_EQ(GuideBuilder::markdownImagePath(99), "images/step-100.png");
}

TEST(GuideMarkdown, ProjectTextCannotChangeTheStructure) {
    const struct {
        QString title;
        QString detail;
        QString expected; // the step's part of the document
    } cases[] = {
        {"Click **<script>alert(1)</script>**", "", "## 1. Click **\\<script\\>alert(1)\\</script\\>**\n\n"},
        {"Line one\n\nLine two", "a\r\n\n# b", "## 1. Line one Line two\n\na # b\n\n"},
        {"Open [x](javascript:alert(1))", "`code` and \\",
         "## 1. Open \\[x\\](javascript:alert(1))\n\n\\`code\\` and \\\\\n\n"},
        {"Press **#**", "# Not a heading", "## 1. Press **#**\n\n\\# Not a heading\n\n"},
        {"Use C #", "1. Not a list", "## 1. Use C \\#\n\n1\\. Not a list\n\n"},
        {"A", "- item", "## 1. A\n\n\\- item\n\n"},
        {"A", "* item", "## 1. A\n\n\\* item\n\n"},
        {"A", "**Bold** start", "## 1. A\n\n**Bold** start\n\n"},
        {"A", "    indented code", "## 1. A\n\nindented code\n\n"},
        {"A", "> quote", "## 1. A\n\n\\> quote\n\n"},
    };
    for (const auto& c : cases) {
        const Guide guide{"T", "", {GuideStep(0, std::nullopt, std::nullopt, c.title, c.detail)}};
        EXPECT_EQ(GuideBuilder::markdown(guide, nullptr), "# T\n\n" + c.expected) << c.title.toStdString();
    }
    EXPECT_EQ(GuideBuilder::markdown(Guide{"Title\n# Injected", "", {}}, nullptr), "# Title # Injected\n\n");
}

TEST(GuideAltText, SaysWhatThePictureShows) {
    const struct {
        const char* title;
        const char* alt;
    } cases[] = {
        {"Click **Save**", "The Save button in \u201CAcme account\u201D"},
        {"Double-click **Report.pdf**", "The Report.pdf button in \u201CAcme account\u201D"},
        {"Click the **Email** field and type your text", "The Email field in \u201CAcme account\u201D"},
        {"Choose **File \u203A Export**", "The File \u203A Export menu item in \u201CAcme account\u201D"},
        {"Choose **Bold** from **Format**", "The Bold item of the Format menu in \u201CAcme account\u201D"},
        {"Choose **Team** in **Plan**", "The Team choice of Plan in \u201CAcme account\u201D"},
        {"Toggle **Remember me**", "The Remember me checkbox in \u201CAcme account\u201D"},
        {"Select **Yearly**", "The Yearly option in \u201CAcme account\u201D"},
        {"Open the **Help** link", "The Help link in \u201CAcme account\u201D"},
        {"Press **Ctrl+S**", "The screen as you press Ctrl+S in \u201CAcme account\u201D"},
        {"Step 2", "The spot marked 2 in \u201CAcme account\u201D"},
        // Words of the writer's own describe the picture as they stand.
        {"Fill in **your** name", "Fill in your name in \u201CAcme account\u201D"},
        {"", "Screenshot"},
    };
    for (const auto& c : cases) {
        const GuideStep step(1, NPoint{0.5, 0.5}, std::nullopt, QString::fromUtf8(c.title), "");
        EXPECT_EQ(GuideBuilder::altText(step, QStringLiteral("Acme **account**")), QString::fromUtf8(c.alt)) << c.title;
    }
    EXPECT_EQ(GuideBuilder::altText(GuideStep(1, std::nullopt, std::nullopt, "Click **Save**", ""), QString()),
              "The Save button");
}

// A step names the page or dialog it was taken in, not the first one of the take: the steps of a
// second dialog say its title. The title is the window's, without the application's name, kept
// through the project file and cleaned when read back.
TEST(GuideAltText, EachStepNamesItsOwnDialog) {
    const auto press = [](double t, const char* label, const char* window) {
        ClickEvent click;
        click.t = t;
        UIElementInfo element;
        element.role = QStringLiteral("AXButton");
        element.label = QString::fromUtf8(label);
        click.element = element;
        click.window = ClickWindow{QString::fromUtf8(window), QStringLiteral("zenity"), std::nullopt};
        return click;
    };
    Project project;
    project.name = QStringLiteral("Take");
    const Guide guide = GuideBuilder::build(
        {press(1, "Next", "Add a user - zenity"), press(4, "OK", "Choose a file - zenity"), press(7, "Done", "zenity")},
        {}, project);
    ASSERT_EQ(guide.steps.size(), 3u);
    EXPECT_EQ(GuideBuilder::altText(guide.steps[0], guide.title), "The Next button in \u201CAdd a user\u201D");
    EXPECT_EQ(GuideBuilder::altText(guide.steps[1], guide.title), "The OK button in \u201CChoose a file\u201D");
    EXPECT_EQ(GuideBuilder::altText(guide.steps[2], QStringLiteral("Users")), "The Done button in \u201CUsers\u201D")
        << "a window named after its application only says nothing more";

    const std::optional<GuideStep> read = GuideStep::fromJson(guide.steps[1].toJson());
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, guide.steps[1]);
    QJsonObject hostile = guide.steps[1].toJson();
    hostile.insert(QStringLiteral("place"), QStringLiteral("Choose\u202E a\nfile"));
    EXPECT_EQ(GuideStep::fromJson(hostile)->place, QStringLiteral("Choose a file"));
}

// The kind of control a step's picture shows comes from the role the builder kept, where the
// instruction's verb says too little: a drop-down is no button.
TEST(GuideAltText, NamesTheKindOfControlClicked) {
    const auto built = [](std::vector<ClickEvent> clicks) {
        return GuideBuilder::build(clicks, {}, Project(QStringLiteral("Invoices")));
    };
    const auto on = [](double t, const char* role, const char* label) {
        ClickEvent click;
        click.t = t;
        click.x = click.y = 0.1 * t;
        UIElementInfo element;
        element.role = QString::fromLatin1(role);
        element.label = QString::fromUtf8(label);
        click.element = element;
        return click;
    };
    const struct {
        std::vector<ClickEvent> clicks;
        const char* alt;
    } cases[] = {
        {{on(1, "AXPopUpButton", "Payment terms")}, "The Payment terms drop-down"},
        {{on(1, "AXPopUpButton", "Payment terms"), on(2, "AXMenuItem", "Net 30")},
         "The Net 30 choice of the Payment terms drop-down"},
        {{on(1, "AXMenuButton", "Format"), on(2, "AXMenuItem", "Bold")}, "The Bold item of the Format menu"},
        {{on(1, "AXButton", "Save")}, "The Save button"},
        {{on(1, "AXImage", "Report.pdf")}, "Click Report.pdf"}, // no kind to tell: the instruction
    };
    for (const auto& c : cases) {
        const Guide guide = built(c.clicks);
        ASSERT_EQ(guide.steps.size(), 1u) << c.alt;
        EXPECT_EQ(GuideBuilder::altText(guide.steps[0], QString()), QString::fromUtf8(c.alt));
        // The role travels with the project.
        EXPECT_EQ(GuideStep::fromJson(guide.steps[0].toJson()), guide.steps[0]) << c.alt;
    }
}

TEST(GuideHtml, WritesTheStepListWithInlinePictures) {
    const QString page =
        GuideBuilder::html(sampleGuide(), [](int position) -> std::optional<GuideBuilder::ImageData> {
            if (position == 0) return GuideBuilder::ImageData{kPicture, "image/jpeg", QSize(1600, 1000)};
            return std::nullopt;
        });
    EXPECT_TRUE(page.startsWith("<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\">\n"
                                "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">\n"
                                "<title>Send an invoice</title>\n<style>\n"));
    EXPECT_EQ(from(page, "</style>"),
              "</style></head><body>\n<h1>Send an invoice</h1>\n<p class=\"intro\">Start in **Ledger**.</p>\n"
              "<ol class=\"steps\">\n"
              "<li><h2>Click <strong>New</strong></h2><p>In Ledger.</p>"
              "<img alt=\"The New button in \u201CSend an invoice\u201D\" src=\"data:image/jpeg;base64,AAEC/w==\" "
              "width=\"1600\" height=\"1000\"></li>\n"
              "<li><h2>Press <strong>Ctrl+S</strong></h2></li>\n</ol>\n\n</body></html>");

    const QString quiet = GuideBuilder::html(sampleGuide(""), kNoPictures);
    EXPECT_FALSE(quiet.contains("class=\"intro\""));
    EXPECT_FALSE(quiet.contains("<img"));
    EXPECT_TRUE(
        GuideBuilder::html(Guide{"a \"b\" <c>", "", {}}, nullptr).contains("<h1>a \"b\" &lt;c&gt;</h1>"));
}

TEST(GuideInteractiveHtml, WritesOneScriptObjectPerPicturedStep) {
    Guide guide = sampleGuide();
    guide.title = "Say \"hi\" <now>";
    guide.steps[0].detail = "Line \"one\"\nand two";
    guide.steps.push_back(GuideStep(3, NPoint{0.05, 0.2}, std::nullopt, "Click here", ""));

    const QString page =
        GuideBuilder::interactiveHTML(guide, [](int position) -> std::optional<GuideBuilder::ImageData> {
            if (position == 1) return std::nullopt;
            return GuideBuilder::ImageData{kPicture, "image/png"};
        });
    EXPECT_TRUE(page.contains("<title>Say &quot;hi&quot; &lt;now&gt; \u2014 interactive demo</title>"));
    EXPECT_TRUE(
        page.contains("<header><h1>Say &quot;hi&quot; &lt;now&gt;</h1><span class=\"count\" id=\"count\">"));
    EXPECT_TRUE(page.contains("<footer>Use \u2190 \u2192 to navigate</footer>"));
    EXPECT_FALSE(page.contains("Ledger")); // the intro is not shown
    // The first picture is the page's own, shown before the script runs; its object has none.
    EXPECT_TRUE(page.contains("<div class=\"stage\" id=\"stage\"><div class=\"shot\" id=\"shot\"><img id=\"img\" "
                              "src=\"data:image/png;base64,AAEC/w==\" alt=\"The New button in \u201CSay &quot;hi&quot; "
                              "&lt;now&gt;\u201D\"></div>\n"));
    EXPECT_TRUE(page.contains(
        "const steps=["
        "{title:\"Click <strong>New</strong>\","
        "detail:\"Line &quot;one&quot;\\nand "
        "two\",alt:\"The New button in \u201CSay \\\"hi\\\" \\u003Cnow>\u201D\",x:50.000,y:80.000,hx:10.000,hy:20.000,"
        "hw:30.000,hh:40.000},"
        "{img:\"data:image/png;base64,AAEC/w==\",title:\"Click here\",detail:\"\",alt:\"Click here in \u201CSay "
        "\\\"hi\\\" \\u003Cnow>\u201D\",x:5.000,y:20.000}];\n"));
    EXPECT_TRUE(page.endsWith("go(0);\n</script></body></html>"));

    EXPECT_TRUE(GuideBuilder::interactiveHTML(guide, kNoPictures).contains("const steps=[];\n"));

    guide.steps = {
        GuideStep(0, NPoint{std::numeric_limits<double>::quiet_NaN(), 0.5}, std::nullopt, "A", "")};
    EXPECT_TRUE(GuideBuilder::interactiveHTML(guide, pictures()).contains(",x:0.000,y:50.000}"));
}

TEST(GuideWriters, HostileProjectTextAppearsOnlyEscaped) {
    const Guide guide = hostileGuide();
    ASSERT_EQ(guide.steps.size(), 1u);
    EXPECT_EQ(guide.steps[0].title, "Click **<script>alert(1)</script>**");
    EXPECT_EQ(guide.title, "How to use <img src=x onerror=alert(2)>");

    const QString escapedScript = QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;");
    const QString escapedImage = QStringLiteral("&lt;img src=x onerror=alert(2)&gt;");
    const QString page = GuideBuilder::html(guide, pictures());
    EXPECT_FALSE(page.contains("<script", Qt::CaseInsensitive));
    EXPECT_FALSE(page.contains("<img src=x"));
    EXPECT_EQ(page.count(escapedScript), 2); // the step's title and its picture's alternative text
    EXPECT_EQ(page.count(escapedImage), 4); // the title twice, the alternative text and the application note
    EXPECT_TRUE(page.contains("&lt;/p&gt;&lt;script&gt;alert(3)"));

    const QString demo = GuideBuilder::interactiveHTML(guide, pictures());
    EXPECT_EQ(demo.count("<script"), 1); // the page's own
    EXPECT_EQ(demo.count("</script"), 1);
    EXPECT_FALSE(demo.contains("<img src=x"));
    EXPECT_EQ(demo.count(escapedScript), 2); // the step's title, and the first picture's alternative text
    EXPECT_EQ(demo.count(escapedImage), 4);  // the title twice, that alternative text and the application note
    EXPECT_FALSE(demo.contains("<script>alert")) << "the alternative text closes no script";

    const QString markdown = GuideBuilder::markdown(guide, nullptr);
    static const QRegularExpression unescapedAngle(QStringLiteral("(^|[^\\\\])<"));
    EXPECT_FALSE(markdown.contains(unescapedAngle)) << markdown.toStdString();
}

namespace {

// Runs the page's script under Node with a minimal stand-in for the page's elements, presses
// the given arrow keys one after the other and reports what the page shows after loading and
// after each key.
const char* const kScriptHarness = R"JS(
const fs = require("fs"), vm = require("vm");
const page = fs.readFileSync(process.argv[2], "utf8");
const script = page.slice(page.indexOf("<script>\n") + 9, page.lastIndexOf("</script>"));
// The stage's size in pixels, and whether the page is narrow enough for the tip to sit under
// the picture; the tip measures 320 by 130 pixels, or 80 % of a narrower stage's width.
const [W, H, narrow] = JSON.parse(process.env.STAGE);
class Element {
  constructor() { this.style = {}; this.children = []; this.className = ""; this.textContent = ""; this.innerHTML = ""; }
  appendChild(c) { c.parent = this; this.children.push(c); return c; }
  remove() { this.parent.children = this.parent.children.filter(c => c !== this); }
  all() { return this.children.flatMap(c => [c, ...c.all()]); }
  querySelectorAll(s) { const names = s.split(",").map(n => n.slice(1)); return this.all().filter(c => names.includes(c.className)); }
  // Only class selectors are modelled; anything else finds a blank element.
  querySelector(s) { return s.startsWith(".") && !s.includes(" ") ? this.querySelectorAll(s)[0] || null : new Element(); }
  getAttribute() { return ""; }
  focus() {}
  addEventListener() {}
  get offsetWidth() { return this.className === "tip" ? Math.min(320, 0.8 * W) : 0; }
  get offsetHeight() { return this.className === "tip" ? 130 : 0; }
}
const ids = {}; for (const id of ["stage", "shot", "img", "end", "count", "bar", "live"]) ids[id] = new Element();
ids.stage.clientWidth = W; ids.stage.clientHeight = H; ids.stage.appendChild(ids.shot);
const handlers = [];
const document = { getElementById: id => ids[id], createElement: () => new Element(), addEventListener: (type, f) => handlers.push(f) };
const getComputedStyle = e => ({ position: e.className === "tip" && narrow ? "relative" : "absolute" });
const window = { addEventListener() {} };
const states = [];
const report = () => {
  const find = name => ids.stage.querySelector("." + name);
  const tip = find("tip"), hot = find("hot"), hl = find("hl");
  states.push({ count: ids.count.textContent, end: ids.end.style.display, bar: ids.bar.style.width,
                tip: tip ? [tip.style.left, tip.style.top, tip.style.transform || ""].join(" ") : "",
                buttons: tip ? [...tip.innerHTML.matchAll(/>(Back|Next|Finish)</g)].map(m => m[1]).join("") : "",
                hot: hot ? hot.style.left + " " + hot.style.top : "", hl: hl ? hl.style.width : "" });
};
vm.runInNewContext(script, { document, Math, getComputedStyle, window });
report();
for (const key of process.argv.slice(3)) { handlers.forEach(h => h({ key })); report(); }
console.log(JSON.stringify(states));
)JS";

QJsonArray runScript(const QString& page, const QStringList& keys, const QString& stage = QStringLiteral("[1000,625,false]")) {
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty()) return {};
    QTemporaryDir dir;
    QFile pageFile(dir.filePath("page.html")), harness(dir.filePath("harness.js"));
    EXPECT_TRUE(pageFile.open(QIODevice::WriteOnly) && pageFile.write(page.toUtf8()) > 0);
    EXPECT_TRUE(harness.open(QIODevice::WriteOnly) && harness.write(kScriptHarness) > 0);
    pageFile.close();
    harness.close();
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("STAGE"), stage);
    process.setProcessEnvironment(environment);
    process.start(node, QStringList{harness.fileName(), pageFile.fileName()} + keys);
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(process.readAllStandardOutput()).array();
}

} // namespace

TEST(GuideInteractiveHtml, ScriptNavigatesAndPlacesThePanel) {
    if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty())
        GTEST_SKIP() << "node is not installed";

    const Guide guide{"Demo",
                      "",
                      {GuideStep(1, NPoint{0.5, 0.8}, NRect{0.1, 0.2, 0.3, 0.4}, "A", ""),
                       GuideStep(2, NPoint{0.05, 0.2}, std::nullopt, "B", "Detail"),
                       GuideStep(3, NPoint{0.95, 0.5}, std::nullopt, "C", ""),
                       GuideStep(4, std::nullopt, std::nullopt, "Press **Ctrl+S**", "")}};
    const QJsonArray states = runScript(
        GuideBuilder::interactiveHTML(guide, pictures()),
        {"ArrowLeft", "ArrowRight", "ArrowRight", "ArrowRight", "ArrowRight", "ArrowLeft", "ArrowRight"});
    const struct {
        const char* count;
        const char* tip;
        const char* buttons;
        const char* hot;
    } expected[] = {
        // On a 1000 × 625 stage the 320 × 130 tip stays 8 px inside every edge.
        {"Step 1 of 4", "436px 340px ", "Next", "50% 80%"}, // loaded; no room under the marker
        {"Step 1 of 4", "436px 340px ", "Next", "50% 80%"}, // left on the first step stays
        {"Step 2 of 4", "8px 155px ", "BackNext", "5% 20%"},    // pushed off the left edge
        {"Step 3 of 4", "672px 342.5px ", "BackNext", "95% 50%"}, // and off the right edge
        {"Step 4 of 4", "340px 247.5px ", "BackFinish", ""},     // no marker: centred
        {"Done", "", "", ""}, // right on the last step ends
        {"Step 4 of 4", "340px 247.5px ", "BackFinish", ""},
        {"Done", "", "", ""},
    };
    ASSERT_EQ(states.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < states.size(); ++i) {
        const QJsonObject state = states[i].toObject();
        const auto& e = expected[i];
        EXPECT_EQ(state["count"].toString(), e.count) << i;
        EXPECT_EQ(state["tip"].toString(), e.tip) << i;
        EXPECT_EQ(state["buttons"].toString(), e.buttons) << i;
        EXPECT_EQ(state["hot"].toString(), e.hot) << i;
        EXPECT_EQ(state["end"].toString(), QString(e.count) == "Done" ? "flex" : "none") << i;
    }
    EXPECT_EQ(states[0].toObject()["bar"].toString(), "0%");
    EXPECT_EQ(states[0].toObject()["hl"].toString(), "30%");
    EXPECT_EQ(states[2].toObject()["bar"].toString(), "25%");
    EXPECT_EQ(states[5].toObject()["bar"].toString(), "100%");

    // Narrow pages show the tip under the picture: the script leaves it unplaced.
    const QJsonArray narrow = runScript(GuideBuilder::interactiveHTML(guide, pictures()), {"ArrowRight"},
                                        QStringLiteral("[400,250,true]"));
    ASSERT_EQ(narrow.size(), 2);
    for (const auto& state : narrow) EXPECT_EQ(state.toObject()["tip"].toString(), "  ");

    // Without pictures no step takes part: the end panel shows at once, and stays on a left arrow.
    const QJsonArray empty = runScript(GuideBuilder::interactiveHTML(guide, kNoPictures), {"ArrowLeft"});
    ASSERT_EQ(empty.size(), 2);
    for (const auto& state : empty) {
        EXPECT_EQ(state.toObject()["count"].toString(), "Done");
        EXPECT_EQ(state.toObject()["end"].toString(), "flex");
    }
}
