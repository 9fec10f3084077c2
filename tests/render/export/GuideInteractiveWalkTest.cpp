// The interactive guide in a real browser: walked by keyboard in headless Chromium (driven over
// its debugging pipe, so no port is opened), and looked at on a phone-wide page.

#include "VistrelCore/guides/GuideBuilder.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace vistrel;

namespace {

// Node drives Chromium through --remote-debugging-pipe (commands on its fd 3, answers on fd 4):
// opens the page, presses the keys given (Tab, Shift+Tab, Enter) one by one and reports after
// each where the focus is, the step counter and the live region. With a picture path it then
// narrows the page to 375 px and saves a screenshot, reporting where the hotspot's centre is.
const char* const kWalker = R"JS(
const { spawn } = require("child_process");
const fs = require("fs");
const [browser, page, profile, keys, shot] = process.argv.slice(2);
const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync", "--hide-scrollbars", "--remote-debugging-pipe",
  "--user-data-dir=" + profile, "about:blank"];
if (process.getuid && process.getuid() === 0) args.unshift("--no-sandbox");
const chrome = spawn(browser, args, { stdio: ["ignore", "ignore", "ignore", "pipe", "pipe"] });
let next = 1, buffered = "";
const pending = new Map(), waiters = [];
chrome.stdio[4].on("data", chunk => {
  buffered += chunk.toString("utf8");
  let end;
  while ((end = buffered.indexOf("\0")) >= 0) {
    const message = JSON.parse(buffered.slice(0, end));
    buffered = buffered.slice(end + 1);
    if (message.id && pending.has(message.id)) {
      const { resolve, reject } = pending.get(message.id);
      pending.delete(message.id);
      message.error ? reject(new Error(JSON.stringify(message.error))) : resolve(message.result);
    } else if (message.method) {
      for (const w of waiters.splice(0)) if (!w(message)) waiters.push(w);
    }
  }
});
const send = (method, params = {}, sessionId) => new Promise((resolve, reject) => {
  const id = next++;
  pending.set(id, { resolve, reject });
  chrome.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + "\0");
});
const event = name => new Promise(resolve => waiters.push(m => m.method === name && (resolve(m), true)));
const fail = error => { console.error(String(error)); chrome.kill(); process.exit(2); };
setTimeout(() => fail("Chromium did not finish in time"), 120000).unref();
(async () => {
  const { targetId } = await send("Target.createTarget", { url: "about:blank" });
  const { sessionId } = await send("Target.attachToTarget", { targetId, flatten: true });
  const s = (method, params) => send(method, params, sessionId);
  await s("Page.enable");
  await s("Emulation.setFocusEmulationEnabled", { enabled: true });
  await s("Emulation.setDeviceMetricsOverride", { width: 1000, height: 900, deviceScaleFactor: 1, mobile: false });
  const loaded = event("Page.loadEventFired");
  await s("Page.navigate", { url: "file://" + page });
  await loaded;
  const codes = { Tab: 9, Enter: 13 };
  const press = async name => {
    const shift = name.startsWith("Shift+"), key = shift ? name.slice(6) : name;
    const base = { key, code: key, windowsVirtualKeyCode: codes[key], modifiers: shift ? 8 : 0 };
    await s("Input.dispatchKeyEvent", { type: "keyDown", ...base, ...(key === "Enter" ? { text: "\r" } : {}) });
    await s("Input.dispatchKeyEvent", { type: "keyUp", ...base });
  };
  const state = async () => (await s("Runtime.evaluate", { returnByValue: true, expression: `(() => {
    const a = document.activeElement, img = document.getElementById("img");
    return { focus: a && a !== document.body ? a.tagName.toLowerCase() + " " + a.textContent.trim() : "page",
             count: document.getElementById("count").textContent, live: document.getElementById("live").textContent,
             picture: img ? img.naturalWidth + " " + img.alt : "" };
  })()` })).result.value;
  const states = [await state()];
  for (const key of keys.split(",").filter(k => k)) { await press(key); states.push(await state()); }
  let hotspot = null;
  if (shot) {
    await s("Emulation.setDeviceMetricsOverride", { width: 375, height: 800, deviceScaleFactor: 1, mobile: true });
    await s("Runtime.evaluate", { expression: "go(0)" });
    hotspot = (await s("Runtime.evaluate", { returnByValue: true, expression: `(() => {
      const r = document.querySelector(".hot").getBoundingClientRect();
      return [r.left + r.width / 2, r.top + r.height / 2];
    })()` })).result.value;
    const { data } = await s("Page.captureScreenshot", { format: "png" });
    fs.writeFileSync(shot, Buffer.from(data, "base64"));
  }
  console.log(JSON.stringify({ states, hotspot }));
  await send("Browser.close").catch(() => {});
  chrome.kill();
  process.exit(0);
})().catch(fail);
)JS";

const QColor kButton(30, 170, 90);

// A 1600 × 1000 grey window with a green 120 × 50 button at the middle.
QByteArray picture() {
    QImage image(1600, 1000, QImage::Format_RGB32);
    image.fill(QColor(200, 200, 205));
    QPainter(&image).fillRect(QRect(740, 475, 120, 50), kButton);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

struct Walk {
    QJsonArray states;
    QJsonArray hotspot;
    QImage screenshot;
};

// Runs the walker over `page`; nothing when node or Chromium is missing.
std::optional<Walk> walk(const QString& page, const QStringList& keys, bool phone, QString* skipped) {
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    QString browser;
    for (const char* name : {"chromium", "chromium-browser"})
        if (browser.isEmpty()) browser = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (node.isEmpty() || browser.isEmpty()) {
        *skipped = QStringLiteral("needs node and Chromium");
        return std::nullopt;
    }
    QTemporaryDir dir, profile;
    QFile pageFile(dir.filePath("guide.html")), walker(dir.filePath("walk.js"));
    EXPECT_TRUE(pageFile.open(QIODevice::WriteOnly) && pageFile.write(page.toUtf8()) > 0);
    EXPECT_TRUE(walker.open(QIODevice::WriteOnly) && walker.write(kWalker) > 0);
    pageFile.close();
    walker.close();
    const QString shot = phone ? dir.filePath("phone.png") : QString();
    QProcess process;
    process.start(node, {walker.fileName(), browser, pageFile.fileName(), profile.path(), keys.join(u','), shot});
    if (!process.waitForFinished(180000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "the walk never ended";
        return std::nullopt;
    }
    if (process.exitCode() != 0) {
        ADD_FAILURE() << process.readAllStandardError().toStdString();
        return std::nullopt;
    }
    const QJsonObject result = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    return Walk{result["states"].toArray(), result["hotspot"].toArray(), phone ? QImage(shot) : QImage()};
}

Guide threeSteps() {
    return Guide{QStringLiteral("Invite a teammate"),
                 QString(),
                 {GuideStep(1, NPoint{0.5, 0.5}, NRect{740.0 / 1600, 0.475, 120.0 / 1600, 0.05},
                            QStringLiteral("Click **Invite**"), QString()),
                  GuideStep(2, NPoint{0.5, 0.5}, std::nullopt, QStringLiteral("Click the **Email** field"), QString()),
                  GuideStep(3, NPoint{0.5, 0.5}, std::nullopt, QStringLiteral("Click **Send & close**"), QString())}};
}

} // namespace

// Enter on Next, Back or Finish leaves the focus on a control of the same kind in the new panel,
// or on the heading of what shows now; each step is told to screen readers as it comes.
TEST(GuideInteractiveWalk, TheKeyboardKeepsItsPlaceAndEachStepIsAnnounced) {
    const QByteArray png = picture();
    const QString page = GuideBuilder::interactiveHTML(threeSteps(), [&](int) {
        return std::optional(GuideBuilder::ImageData{png, QStringLiteral("image/png")});
    });
    // The page shows the first picture before its script runs, and holds its bytes only once.
    EXPECT_TRUE(page.contains(QStringLiteral("<img id=\"img\" src=\"data:image/png;base64,")));
    EXPECT_EQ(page.count(QString::fromLatin1(png.toBase64().left(200))), 3);

    QString skipped;
    const QStringList keys = {"Tab", "Enter", "Enter", "Shift+Tab", "Enter", "Enter", "Tab",
                              "Enter", "Enter", "Enter", "Tab", "Enter"};
    const std::optional<Walk> result = walk(page, keys, false, &skipped);
    if (!skipped.isEmpty()) GTEST_SKIP() << skipped.toStdString();
    ASSERT_TRUE(result);
    const struct {
        const char* focus;
        const char* count;
        const char* live;
    } expected[] = {
        {"page", "Step 1 of 3", "Step 1 of 3: Click Invite"},                 // loaded
        {"button Next", "Step 1 of 3", "Step 1 of 3: Click Invite"},          // Tab
        {"button Next", "Step 2 of 3", "Step 2 of 3: Click the Email field"}, // Enter on Next
        {"button Next", "Step 3 of 3", "Step 3 of 3: Click Send & close"},    // Next again
        {"button Back", "Step 3 of 3", "Step 3 of 3: Click Send & close"},    // Shift+Tab
        {"button Back", "Step 2 of 3", "Step 2 of 3: Click the Email field"}, // Enter on Back
        {"h2 Click Invite", "Step 1 of 3", "Step 1 of 3: Click Invite"},      // no Back here: the heading
        {"button Next", "Step 1 of 3", "Step 1 of 3: Click Invite"},          // Tab from the heading
        {"button Next", "Step 2 of 3", "Step 2 of 3: Click the Email field"},
        {"button Next", "Step 3 of 3", "Step 3 of 3: Click Send & close"},    // Next, now reading Finish
        {"h2 That's it!", "Done", "Done. You've seen every step."},           // Enter on Finish
        {"button Replay", "Done", "Done. You've seen every step."},           // Tab
        {"h2 Click Invite", "Step 1 of 3", "Step 1 of 3: Click Invite"},      // Enter on Replay
    };
    ASSERT_EQ(result->states.size(), qsizetype(std::size(expected))) << QJsonDocument(result->states).toJson().toStdString();
    for (qsizetype i = 0; i < result->states.size(); ++i) {
        const QJsonObject state = result->states[i].toObject();
        QString focus = state["focus"].toString();
        if (focus == QStringLiteral("button Finish")) focus = QStringLiteral("button Next");
        EXPECT_EQ(focus, QString::fromUtf8(expected[i].focus)) << i;
        EXPECT_EQ(state["count"].toString(), QString::fromUtf8(expected[i].count)) << i;
        EXPECT_EQ(state["live"].toString(), QString::fromUtf8(expected[i].live)) << i;
    }
    EXPECT_EQ(result->states[0].toObject()["picture"].toString(),
              QStringLiteral("1600 The Invite button in \u201CInvite a teammate\u201D"));
}

// On a phone the picture is a quarter of its size: the hotspot marks the button and leaves it
// in sight, and a tap on it still goes on.
TEST(GuideInteractiveWalk, OnAPhoneTheHotspotLeavesTheButtonInSight) {
    const QByteArray png = picture();
    const QString page = GuideBuilder::interactiveHTML(threeSteps(), [&](int) {
        return std::optional(GuideBuilder::ImageData{png, QStringLiteral("image/png")});
    });
    QString skipped;
    const std::optional<Walk> result = walk(page, {}, true, &skipped);
    if (!skipped.isEmpty()) GTEST_SKIP() << skipped.toStdString();
    ASSERT_TRUE(result);
    ASSERT_EQ(result->hotspot.size(), 2);
    ASSERT_FALSE(result->screenshot.isNull());
    const QPoint centre(int(result->hotspot[0].toDouble()), int(result->hotspot[1].toDouble()));
    // The button is 28 × 12 px at this width; its middle and the ends of its label row show.
    for (const QPoint offset : {QPoint(0, 0), QPoint(-6, 0), QPoint(6, 0)}) {
        const QColor seen = result->screenshot.pixelColor(centre + offset);
        EXPECT_LT(std::abs(seen.red() - kButton.red()) + std::abs(seen.green() - kButton.green()) +
                      std::abs(seen.blue() - kButton.blue()),
                  40)
            << "at " << offset.x() << ": " << seen.name().toStdString();
    }
}
