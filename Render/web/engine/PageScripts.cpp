#include "Render/web/engine/PageScripts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

namespace vistrel::PageScripts {

QString probe() {
    return QStringLiteral(R"JS((function () {
  var b = document.body, d = document.documentElement;
  var resources = (window.performance && performance.getEntriesByType) ? performance.getEntriesByType('resource').length : 0;
  var pending = 0;
  var images = document.images || [];
  for (var i = 0; i < images.length; ++i) if (!images[i].complete && images[i].loading !== 'lazy') ++pending;
  var fonts = !document.fonts || document.fonts.status === 'loaded';
  var height = Math.max(b ? b.scrollHeight : 0, b ? b.offsetHeight : 0, d ? d.scrollHeight : 0, d ? d.offsetHeight : 0);
  // The title element's own text: document.title has turned control characters into blanks, which
  // would leave an escape sequence's text for the cleaning to keep.
  var element = document.getElementsByTagNameNS('http://www.w3.org/1999/xhtml', 'title')[0];
  // Cut at whole characters: a cut inside an emoji sequence would leave a part of it showing.
  var text = (element && element.textContent) || document.title || '';
  var title = text.length <= 1000 ? text : '';
  if (text.length > 1000)
    for (var part of new Intl.Segmenter(undefined, {granularity: 'grapheme'}).segment(text)) {
      if (title.length + part.segment.length > 1000) break;
      title += part.segment;
    }
  return JSON.stringify({ready: document.readyState, resources: resources, pending: pending, fonts: fonts,
                         height: height, title: title || null});
})())JS");
}

std::optional<Readiness> readiness(const QVariant& answer) {
    if (answer.typeId() != QMetaType::QString) return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(answer.toString().toUtf8());
    if (!document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue ready = object.value(u"ready"), resources = object.value(u"resources"),
                     pending = object.value(u"pending"), fonts = object.value(u"fonts"), height = object.value(u"height");
    if (!ready.isString() || !resources.isDouble() || !pending.isDouble() || !fonts.isBool() || !height.isDouble())
        return std::nullopt;
    const double tallest = height.toDouble();
    if (!(tallest >= 0 && tallest < 1e9)) return std::nullopt; // page heights beyond any capture
    return Readiness{ready.toString(), resources.toInt(), pending.toInt(), fonts.toBool(), tallest,
                     object.value(u"title").toString()};
}

QString scrollTo(int y) {
    return QStringLiteral("window.scrollTo({top: %1, left: 0, behavior: 'instant'}); window.scrollY").arg(y);
}

QString waitForLayout() {
    return QStringLiteral(R"JS((function () {
  window.__vistrelLayout = 0;
  var done = function () { window.__vistrelLayout = 1; };
  requestAnimationFrame(function () { requestAnimationFrame(done); });
  setTimeout(done, 150);
  return 0;
})())JS");
}

QString layoutDone() {
    return QStringLiteral("window.__vistrelLayout === 1");
}

QString freeze() {
    return QStringLiteral(R"JS((function () {
  var all = document.querySelectorAll('body *'), h = window.innerHeight, n = 0;
  for (var i = 0; i < all.length && n < 5000; ++i, ++n) {
    // A sticky element would stick to the top of every band its container spans: it stays
    // where the page puts it instead (static takes the same room, so nothing else moves).
    if (getComputedStyle(all[i]).position === 'sticky') all[i].style.setProperty('position', 'static', 'important');
    var r = all[i].getBoundingClientRect();
    if (r.height > 0 && Math.abs(r.height - h) <= 1.5) {
      var px = r.height + 'px';
      all[i].style.setProperty('height', px, 'important');
      all[i].style.setProperty('min-height', px, 'important');
      all[i].style.setProperty('max-height', px, 'important');
    }
  }
  return n;
})())JS");
}

QString hideFixed() {
    return QStringLiteral(R"JS((function () {
  var all = document.querySelectorAll('body *'), n = 0;
  for (var i = 0; i < all.length && i < 5000; ++i) {
    var style = getComputedStyle(all[i]);
    if (style.position === 'fixed' && style.visibility !== 'hidden') { all[i].style.setProperty('visibility', 'hidden', 'important'); ++n; }
  }
  return n;
})())JS");
}

QString preferDark() {
    return QStringLiteral(R"JS((function () {
  var turn = function (list) {
    for (var i = 0; i < list.length; ++i) {
      var rule = list[i];
      if (rule.media && rule.cssRules) {
        var text = rule.media.mediaText;
        if (/prefers-color-scheme:\s*dark/.test(text)) rule.media.mediaText = text.replace(/\(\s*prefers-color-scheme:\s*dark\s*\)/g, '(min-width: 0px)');
        else if (/prefers-color-scheme:\s*light/.test(text)) rule.media.mediaText = 'not all';
        turn(rule.cssRules);
      }
    }
  };
  for (var s = 0; s < document.styleSheets.length; ++s) {
    try { turn(document.styleSheets[s].cssRules); } catch (e) { /* another origin's sheet cannot be read */ }
  }
  document.documentElement.style.colorScheme = 'dark';
  return 1;
})())JS");
}

} // namespace vistrel::PageScripts
