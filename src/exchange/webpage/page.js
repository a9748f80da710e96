// Vezizivu web page: draws the timeline the program laid out, and lets the reader pan, zoom,
// search and open events. Everything it shows comes from the data element of the page; texts
// are only ever set as text, never as markup.
"use strict";
(function () {
  const data = JSON.parse(document.getElementById("vz-data").textContent);
  const axis = data.axis;
  const bars = data.bars;
  const surface = data.surface;
  const deco = data.decorations;
  const loc = axis.locale;
  const horizontal = axis.horizontal;
  const units = axis.units;
  const calendar = units === 7;
  const EPS = 1e-8;

  // ---------------------------------------------------------------- readable texts

  // Day numbers count from 30 December 1899 (Julian day 2415019).
  function julianDay(value) { return Math.trunc(value) + 2415019; }
  function civil(jd) {
    let l = jd + 68569;
    const n = Math.floor((4 * l) / 146097);
    l = l - Math.floor((146097 * n + 3) / 4);
    const i = Math.floor((4000 * (l + 1)) / 1461001);
    l = l - Math.floor((1461 * i) / 4) + 31;
    const j = Math.floor((80 * l) / 2447);
    const day = l - Math.floor((2447 * j) / 80);
    l = Math.floor(j / 11);
    return { year: 100 * (n - 49) + i + l, month: j + 2 - 12 * l, day: day };
  }
  function dayNumber(year, month, day) {
    const a = Math.floor((14 - month) / 12);
    const y = year + 4800 - a;
    const m = month + 12 * a - 3;
    const jd = day + Math.floor((153 * m + 2) / 5) + 365 * y + Math.floor(y / 4) -
      Math.floor(y / 100) + Math.floor(y / 400) - 32045;
    return jd - 2415019;
  }
  // Monday 0 ... Sunday 6.
  function weekday(jd) { return ((jd % 7) + 7) % 7; }
  function pad(n, width) { let s = String(n); while (s.length < width) s = "0" + s; return s; }
  function year4(y) { return y < 0 ? "-" + pad(-y, 4) : pad(y, 4); }

  const dateTokens = (function () {
    const f = loc.shortDate || "dd/MM/yyyy";
    const out = [];
    let i = 0;
    while (i < f.length) {
      const c = f[i];
      if (c === "'") {
        let j = i + 1, text = "";
        while (j < f.length) {
          if (f[j] === "'") { if (f[j + 1] === "'") { text += "'"; j += 2; continue; } break; }
          text += f[j++];
        }
        out.push({ literal: text === "" ? "'" : text });
        i = j + 1;
      } else if (c === "d" || c === "M" || c === "y") {
        let n = 1; while (f[i + n] === c) n++;
        out.push({ field: c, n: Math.min(n, 4) });
        i += n;
      } else { out.push({ literal: c }); i++; }
    }
    return out;
  })();
  function shortDate(value) {
    if (!isFinite(value)) return "";
    const jd = julianDay(value);
    const d = civil(jd);
    let s = "";
    for (const t of dateTokens) {
      if (t.literal !== undefined) { s += t.literal; continue; }
      if (t.field === "y") s += year4(d.year);
      else if (t.field === "d") {
        s += t.n === 1 ? String(d.day) : t.n === 2 ? pad(d.day, 2) :
          loc[t.n === 3 ? "days" : "daysLong"][weekday(jd)];
      } else {
        s += t.n === 1 ? String(d.month) : t.n === 2 ? pad(d.month, 2) :
          loc[t.n === 3 ? "months" : "monthsLong"][d.month - 1];
      }
    }
    return s;
  }

  function wholeText(n) { return String(Math.trunc(n) === 0 ? 0 : Math.trunc(n)); }
  function roundHalfEven(x) {
    const r = Math.round(x);
    return (Math.abs(x % 1) === 0.5 && r % 2 !== 0) ? r - 1 : r;
  }
  function yearText(n) {
    if (n < 0) return wholeText(roundHalfEven(-n)) + " BC";
    if (n === 0) return "0";
    return wholeText(roundHalfEven(n));
  }
  function isMajorOnly(v) {
    const f = v - Math.trunc(v);
    return Math.abs(roundHalfEven(f * 10000) / 10000 - 0.0002) < 1e-16;
  }
  function minorIndex(v) { return roundHalfEven((v - Math.trunc(v)) * axis.minorPerMajor); }
  function twoDigits(text) {
    const neg = text[0] === "-";
    if (text.length - (neg ? 1 : 0) >= 2) return text;
    return neg ? "-0" + text.slice(1) : "0" + text;
  }
  function fixed(v, decimals) { return v.toFixed(decimals).replace(".", loc.decimal); }
  function readableValue(v) {
    if (calendar) return shortDate(v);
    const majorOnly = isMajorOnly(v);
    const major = wholeText(v);
    const minor = function () { return String(minorIndex(Math.abs(v)) + axis.minorBase); };
    switch (units) {
      case 0: {
        const year = yearText(Math.trunc(v));
        if (majorOnly) return year;
        let f = v - Math.trunc(v);
        if (f < 0) f = 1 - Math.abs(f);
        const month = Math.min(Math.trunc(12 * f) + 1, 12);
        if (year.endsWith(" BC")) return year;
        const name = loc.monthsAlone[month - 1];
        return v >= 32 ? name + " " + year : name + " (year " + year + ")";
      }
      case 1: {
        const year = yearText(Math.trunc(v));
        if (majorOnly || year.endsWith(" BC")) return year;
        return year + " wk" + minor();
      }
      case 2: return majorOnly ? "day " + major : twoDigits(minor()) + ":00 day " + major;
      case 3: return majorOnly ? twoDigits(major) + ":00" : twoDigits(major) + ":" + twoDigits(minor());
      case 4: return majorOnly ? major : "step " + major + "." + minor();
      case 5: return (majorOnly ? major : fixed(v, 3)) + "km";
      case 6: return (majorOnly ? major : fixed(v, 2)) + "m";
    }
    return "";
  }
  function nudge(v) {
    if (Math.abs(v) < 0.0002) return v;
    return v > 0 ? v + 0.000001 : v - 0.000001;
  }
  // The text of a tick at `value` for a tick interval.
  function valueLabel(value, interval) {
    if (calendar) return shortDate(value);
    if (interval < 1 && Math.abs(interval - 1) > 0.00001) return readableValue(nudge(value));
    const whole = Math.floor(value);
    if (units === 0 || units === 1) return yearText(whole);
    return wholeText(whole);
  }

  // Calendar band levels, finest to coarsest.
  const bandSamples = ["Thursday 30th September 2000", "Thur 30th", "30", "September 2000",
    "September", "Dec", "M", "2000", "2000's", "2000's"];
  const bandDays = [1, 1, 1, 30, 30, 30, 30, 365, 3650, 36500];
  function ordinal(day) {
    if (day === 1 || day === 21 || day === 31) return "st";
    if (day === 2 || day === 22) return "nd";
    if (day === 3 || day === 23) return "rd";
    return "th";
  }
  function bandText(level, value) {
    const jd = julianDay(value);
    const d = civil(jd);
    switch (level) {
      case 0: return loc.daysLong[weekday(jd)] + " " + d.day + ordinal(d.day) + " " +
        loc.monthsLong[d.month - 1] + " " + year4(d.year);
      case 1: return loc.days[weekday(jd)] + " " + d.day + ordinal(d.day);
      case 2: return pad(d.day, 2);
      case 3: return loc.monthsAloneLong[d.month - 1] + " " + year4(d.year);
      case 4: return loc.monthsAloneLong[d.month - 1];
      case 5: return loc.monthsAlone[d.month - 1];
      case 6: return loc.monthsAlone[d.month - 1].slice(0, 1);
      case 7: return year4(d.year);
    }
    return year4(d.year) + "s";
  }
  function bandStart(level, value) {
    if (level <= 2) return Math.trunc(value);
    const d = civil(julianDay(value));
    if (level <= 6) return dayNumber(d.year, d.month, 1);
    if (level === 7) return dayNumber(d.year, 1, 1);
    return dayNumber(Math.max(1, d.year - (d.year % (level === 8 ? 10 : 100))), 1, 1);
  }
  function bandNext(level, value) {
    if (level <= 2) return Math.trunc(value) + 1;
    const d = civil(julianDay(value));
    if (level <= 6) return d.month === 12 ? dayNumber(d.year + 1, 1, 1) : dayNumber(d.year, d.month + 1, 1);
    if (level === 7) return dayNumber(d.year + 1, 1, 1);
    const every = level === 8 ? 10 : 100;
    return dayNumber(d.year - (d.year % every) + every, 1, 1);
  }

  // ---------------------------------------------------------------- events

  function font(f) {
    const family = String(f.family).replace(/["\\;{}]/g, "");
    return (f.italic ? "italic " : "") + (f.bold ? "bold " : "") + f.px + 'px "' + family +
      '", "DejaVu Sans", "Liberation Sans", sans-serif';
  }
  const labelFonts = data.fonts.map(font);
  const icons = data.icons.map(function (url) {
    const img = new Image();
    img.onload = function () { textGeneration++; invalidate(); };
    img.src = url;
    return img;
  });

  const events = data.events.map(function (r, index) {
    const bar = { x: r[9][0], y: r[9][1], w: r[9][2], h: r[9][3] };
    const label = { x: r[15][0], y: r[15][1], w: r[15][2], h: r[15][3] };
    const icon = { x: r[22][0], y: r[22][1], w: r[22][2], h: r[22][3] };
    const detail = data.details[index] || ["", "", [], []];
    return {
      index: index, id: r[0], name: r[1], date: r[2], group: r[3], start: r[4], end: r[5],
      kind: r[6], along: r[7], extent: r[8],
      bar0: bar, barVisible: !!r[10], fill: r[11], pen: r[12], hatched: !!r[13], circle: !!r[14],
      label0: label, labelVisible: !!r[16], labelShown0: !!r[17], lines: String(r[18]).split(/\r\n|\r|\n/),
      font: r[19], labelBg: r[20], wrap: !!r[21], icon0: icon, iconImage: r[23],
      description: detail[0], tags: detail[1], links: detail[2], pictures: detail[3],
      // At the current zoom, in surface pixels:
      bar: { x: bar.x, y: bar.y, w: bar.w, h: bar.h }, label: { x: label.x, y: label.y, w: label.w, h: label.h },
      icon: { x: icon.x, y: icon.y, w: icon.w, h: icon.h }, labelShown: !!r[17],
      match: true
    };
  });
  const byId = new Map(events.map(function (e) { return [e.id, e]; }));

  // ---------------------------------------------------------------- view state

  const canvas = document.getElementById("surface");
  // The surface is transparent where nothing is drawn: the backdrop picture and the eras lie
  // beneath it.
  const ctx = canvas.getContext("2d");
  const stage = document.getElementById("stage");
  let viewW = 0, viewH = 0, dpr = 1;
  let zoom = 1;
  let scrollAlong = 0, scrollAcross = 0;
  let layoutZoom = NaN;
  let labelsDirty = true;
  let focusedId = null;
  let dirty = false;

  const axisLength = axis.length;
  function viewAlong() { return horizontal ? viewW : viewH; }
  function viewAcross() { return horizontal ? viewH : viewW; }
  // Along the axis, surface pixels at the current zoom.
  function pixelOf(value) { return 20 + (value - axis.start) * axis.ppu * zoom; }
  function valueOf(pixel) { return axis.start + (pixel - 20) / (axis.ppu * zoom); }
  function surfaceAlong() { return axisLength * zoom + 40; }
  function surfaceAcross() { return horizontal ? surface.height : surface.width; }
  function fitZoom() { return Math.max(1e-3, (viewAlong() - 40) / Math.max(1, axisLength)); }
  function minZoom() { return Math.min(1, fitZoom()) / 2; }
  function maxZoom() {
    // Down to a day, or to the finest unit of the system, filling the view.
    const finest = calendar ? 1 : 1 / axis.minorPerMajor;
    return Math.max(fitZoom(), viewAlong() / (finest * axis.ppu));
  }

  function along(r) { return horizontal ? r.x : r.y; }
  function length(r) { return horizontal ? r.w : r.h; }
  function withAlong(r, a, len) {
    return horizontal ? { x: a, y: r.y, w: len === undefined ? r.w : len, h: r.h }
      : { x: r.x, y: a, w: r.w, h: len === undefined ? r.h : len };
  }

  // Bars, labels and icons at the zoom: along the axis from the time values, across from the
  // program's layout.
  function copyRect(to, from) { to.x = from.x; to.y = from.y; to.w = from.w; to.h = from.h; }
  function setAlong(r, a, len) {
    if (horizontal) { r.x = a; if (len !== undefined) r.w = len; }
    else { r.y = a; if (len !== undefined) r.h = len; }
  }
  function layout() {
    if (layoutZoom === zoom) return;
    layoutZoom = zoom;
    labelsDirty = true;
    if (zoom === 1) {
      for (const e of events) { copyRect(e.bar, e.bar0); copyRect(e.label, e.label0); copyRect(e.icon, e.icon0); }
      return;
    }
    const width = surfaceAlong();
    for (const e of events) {
      let p = Math.round(20 + e.along * zoom);
      let a;
      if (e.kind === 1 && !calendar) { a = bars.minLength; p -= Math.round(a / 2); }
      else a = Math.ceil(e.extent * zoom - 1e-7);
      if (!bars.showReal) a = Math.max(a, bars.minLength);
      const bar = e.bar, label = e.label;
      setAlong(bar, p, a);
      let la;
      if (horizontal) {
        la = bar.x + (e.label0.x - e.bar0.x);
        if (bar.x < 0 && bar.x + bar.w > 0 && la < 10) la = 10;
        if (bar.x < width && la + e.label0.w > width - 10) la = width - e.label0.w - 10;
      } else {
        la = bar.y + Math.round(bar.h / 2) - Math.round(e.label0.h / 2);
        if (bar.y < 0 && bar.y + bar.h > 0 && la < 10) la = 10;
      }
      setAlong(label, la);
      setAlong(e.icon, horizontal ? Math.round(bar.x + bar.w / 2 - e.icon0.w / 2)
        : Math.round(label.y + label.h / 2 - e.icon0.h / 2));
    }
  }

  // Labels that would overlap one placed before them are left out, as the program does. Only
  // labels that reach into a band of three views along the axis take part (a label wholly outside
  // cannot overlap one in view); the band is placed again once the view leaves it.
  let placedFrom = 0, placedTo = -1, placedZoom = NaN;
  let settleTimer = 0;
  function placeLabels(force) {
    const from = scrollAlong, to = scrollAlong + viewAlong();
    if (!labelsDirty && from >= placedFrom && to <= placedTo && placedZoom === zoom) return;
    if (!force && !isNaN(placedZoom) && placedZoom !== zoom && zooming()) {
      // A zoom in progress keeps the last placement; it is done again when the zoom rests.
      clearTimeout(settleTimer);
      settleTimer = setTimeout(function () { placeLabels(true); invalidate(true); }, 150);
      return;
    }
    labelsDirty = false;
    placedZoom = zoom;
    textGeneration++;
    const everyMatch = events.every(function (e) { return e.match; });
    if (!bars.hideOverlaps || (zoom === 1 && everyMatch)) {
      for (const e of events) e.labelShown = bars.hideOverlaps ? e.labelShown0 : e.labelVisible;
      placedFrom = -Infinity; placedTo = Infinity;
      return;
    }
    placedFrom = from - viewAlong(); placedTo = to + viewAlong();
    const cell = 64;
    const grid = new Map();
    for (const e of events) {
      e.labelShown = false;
      if (!e.labelVisible || !e.match) continue;
      const r = e.label;
      if (r.w <= 0 || r.h <= 0) continue;
      const a0 = horizontal ? r.x : r.y, a1 = a0 + (horizontal ? r.w : r.h);
      if (a1 < placedFrom || a0 > placedTo) continue;
      const x0 = Math.floor(r.x / cell), x1 = Math.floor((r.x + r.w - 1) / cell);
      const y0 = Math.floor(r.y / cell), y1 = Math.floor((r.y + r.h - 1) / cell);
      let hit = false;
      for (let cy = y0; cy <= y1 && !hit; cy++) for (let cx = x0; cx <= x1 && !hit; cx++) {
        const list = grid.get(cy * 1e6 + cx);
        if (list) for (const o of list) {
          if (o.x < r.x + r.w && r.x < o.x + o.w && o.y < r.y + r.h && r.y < o.y + o.h) { hit = true; break; }
        }
      }
      if (hit) continue;
      e.labelShown = true;
      for (let cy = y0; cy <= y1; cy++) for (let cx = x0; cx <= x1; cx++) {
        const key = cy * 1e6 + cx;
        let list = grid.get(key);
        if (!list) grid.set(key, list = []);
        list.push(r);
      }
    }
  }
  let lastZoomAt = 0;
  function zooming() { return performance.now() - lastZoomAt < 120; }

  // ---------------------------------------------------------------- painting

  let offX = 0, offY = 0;
  function setOffsets() {
    offX = horizontal ? scrollAlong : scrollAcross;
    offY = horizontal ? scrollAcross : scrollAlong;
  }
  function toScreen(r) { setOffsets(); return { x: r.x - offX, y: r.y - offY, w: r.w, h: r.h }; }
  // A point along and across the axis on the screen.
  function pt(a, c) { return horizontal ? [a - scrollAlong, c - scrollAcross] : [c - scrollAcross, a - scrollAlong]; }

  let hatch = null;
  function hatchPattern(colour) {
    hatch = hatch || new Map();
    let p = hatch.get(colour);
    if (!p) {
      const c = document.createElement("canvas");
      c.width = 8; c.height = 8;
      const g = c.getContext("2d");
      g.fillStyle = "#ffffff"; g.fillRect(0, 0, 8, 8);
      g.fillStyle = colour;
      for (let i = 0; i < 8; i++) { g.fillRect(i, i, 1, 1); g.fillRect(7 - i, i, 1, 1); }
      p = ctx.createPattern(c, "repeat");
      hatch.set(colour, p);
    }
    return p;
  }

  const ragged = (function () { let s = 20091; const out = []; for (let i = 0; i < 22; i++) { s = (s * 48271) % 2147483647; out.push(s % 10); } return out; })();

  function line(a0, c0, a1, c1, colour) {
    ctx.fillStyle = colour;
    const p = pt(Math.min(a0, a1), Math.min(c0, c1));
    const lenA = Math.abs(a1 - a0) || 1, lenC = Math.abs(c1 - c0) || 1;
    if (horizontal) ctx.fillRect(p[0], p[1], lenA, lenC); else ctx.fillRect(p[0], p[1], lenC, lenA);
  }

  // The axis line between two pixels along it (those in view).
  function paintAxisLine(fromA, toA) {
    const L = axis.line;
    const endPixel = 20 + axisLength * zoom;
    const clip = function (a0, a1) { return [Math.max(a0, fromA), Math.min(a1, toA)]; };
    if (axis.style === 0 || axis.style === 2) {
      const colour = axis.style === 0 ? "#000000" : "#ffffff";
      const a = clip(19, endPixel + 2);
      if (a[1] > a[0]) line(a[0], L - 2, a[1], L + 3, colour);
    } else if (axis.style === 1) {
      const colours = ["#000000", "#000000", "#808080", "#808080", "#808080", "#c0c0c0", "#ffffff", "#c0c0c0", "#808080", "#000000", "#000000"];
      for (let o = -5; o <= 5; o++) {
        const r = ragged[o + 5];
        const a = clip(17 - r, endPixel + r + 4);
        if (a[1] > a[0]) line(a[0], L + o, a[1], L + o + 1, colours[o + 5]);
      }
    }
  }

  let gridlines = [];
  function gridline(p) { gridlines.push(p); }
  // Dotted silver lines across the surface at the ticks, drawn together.
  function strokeGridlines() {
    if (gridlines.length === 0) return;
    const L = axis.line;
    const across = surfaceAcross();
    let c0, c1;
    if (horizontal) { c0 = axis.position === 3 ? L : 10; c1 = axis.position === 4 ? L : across - 10; }
    else { c0 = axis.position === 0 ? L : 10; c1 = across - 10; }
    ctx.save();
    ctx.strokeStyle = "#c0c0c0";
    ctx.lineWidth = 1;
    ctx.setLineDash([1, 1]);
    ctx.beginPath();
    for (const p of gridlines) {
      const a = pt(p, c0), b = pt(p, c1);
      if (horizontal) { ctx.moveTo(a[0] + 0.5, a[1]); ctx.lineTo(b[0] + 0.5, b[1]); }
      else { ctx.moveTo(a[0], a[1] + 0.5); ctx.lineTo(b[0], b[1] + 0.5); }
    }
    ctx.stroke();
    ctx.restore();
    gridlines = [];
  }

  function paintTick(p, half, isShort) {
    const L = axis.line;
    const dir = horizontal && axis.position === 4 ? -1 : 1;
    const e = L + dir * (isShort ? 6 : 10);
    if (axis.style === 0 || axis.style === 2) {
      const colour = axis.style === 0 ? "#000000" : "#ffffff";
      for (let o = -1; o <= 1; o++) line(p + o, L, p + o + 1, e, colour);
    } else if (axis.style === 1) {
      const colours = ["#000000", "#808080", "#c0c0c0", "#ffffff", "#000000"];
      for (let i = -half; i <= half; i++) {
        const a = Math.abs(i);
        line(p + i, L + dir * a, p + i + 1, e - dir * a, colours[i + half]);
      }
    }
  }

  const axisFont = font(axis.font);
  const axisPx = axis.font.px;
  // A text cell with its top-left corner at (x, y) on the screen, turned by `turn` (0, 90 up,
  // 270 down).
  function textCell(x, y, turn, text, background) {
    ctx.save();
    ctx.translate(x, y);
    if (turn === 90) ctx.rotate(-Math.PI / 2);
    else if (turn === 270) ctx.rotate(Math.PI / 2);
    const w = ctx.measureText(text).width;
    if (background) { ctx.fillStyle = background; ctx.fillRect(0, 0, Math.ceil(w), axisPx + Math.ceil(axisPx * 0.17)); }
    ctx.fillStyle = axis.font.color;
    ctx.fillText(text, 0, 0);
    ctx.restore();
  }

  function paintTickLabel(p, step, value) {
    if (axis.style === 3) return;
    const text = valueLabel(value, step);
    const half = Math.round(axisPx / 2);
    const bg = axis.opaqueLabels ? axis.labelBackground : null;
    const L = axis.line;
    if (!horizontal) { const q = pt(p - half, L + 12); textCell(q[0], q[1], 0, text, bg); }
    else if (axis.position === 4) { const q = pt(p - half, L - 12); textCell(q[0], q[1], 90, text, bg); }
    else { const q = pt(p + half, L + 12); textCell(q[0], q[1], 270, text, bg); }
  }

  // The ticks in view: [value, half width, short, labelled, interval].
  function plainTicks(fromV, toV) {
    const ppu = axis.ppu * zoom;
    const start = axis.start, end = axis.end;
    let step = 1 / axis.minorPerMajor;
    if (step * ppu < 30) {
      step = 1;
      if (step * ppu < 30) { step = 5; if (step * ppu < 30) { step = 10; while (step * ppu < 30 && isFinite(step)) step *= 10; } }
    }
    const out = [];
    const add = function (v) { if (v >= fromV && v <= toV) out.push([v, 2, false, true, step]); };
    const rule = function (v) { return v > 0 || Math.abs(v - Math.trunc(v)) <= 0.0002; };
    add(start);
    let m = step * Math.floor(start / step);
    if (!(Math.abs(start - m) < EPS)) m += step;
    if ((m - start) * ppu >= 30) add(m);
    const k0 = Math.max(1, Math.floor((fromV - m) / step) - 1);
    const k1 = Math.floor((Math.min(toV, end) - m) / step) + 1;
    let last = m;
    for (let k = k0; k <= k1; k++) {
      const v = m + k * step;
      if (v >= end && Math.abs(v - end) >= EPS) break;
      last = v;
      if ((end - v) * ppu >= 30 && rule(v)) add(v);
    }
    const kEnd = Math.floor((end - m) / step + EPS);
    const u = m + kEnd * step;
    if (Math.abs(u - end) < EPS && rule(u)) add(end);
    void last;
    return out;
  }

  function calendarTicks(fromV, toV) {
    const ppd = axis.ppu * zoom;
    const start = axis.start, end = axis.end;
    const out = [];
    let all = [];
    // Candidate tick values between two values, with their major flag.
    let candidates = null;
    if (ppd > 30) {
      candidates = function (a, b, limit) {
        const list = [];
        for (let d = Math.max(Math.floor(a), start + 1); d <= Math.min(b, end) && list.length < limit; d++)
          list.push([d, weekday(julianDay(d)) === 6]);
        return list;
      };
    } else if (ppd > 0.0008) {
      const first = civil(julianDay(start));
      const lastDay = start + Math.max(Math.ceil(end - start - 1e-9), 1);
      let every, major;
      if (ppd > 1) every = 0;
      else if (ppd > 0.08) { every = 1; major = 10; }
      else if (ppd > 0.008) { every = 5; major = 25; }
      else if (ppd > 0.004) { every = 10; major = 100; }
      else { every = 100; major = 1000; }
      candidates = function (a, b, limit) {
        const list = [];
        const lo = Math.max(a, start + 1e-9), hi = Math.min(b, lastDay);
        if (lo > hi) return list;
        const from = civil(julianDay(Math.max(lo, start)));
        if (every === 0) {
          let y = from.year, mo = from.month;
          for (;;) {
            let v = dayNumber(y, mo, 1);
            if (v <= start || v < lo) { mo++; if (mo > 12) { mo = 1; y++; } continue; }
            if (v > hi || list.length >= limit) break;
            list.push([v, mo === 1]);
            mo++; if (mo > 12) { mo = 1; y++; }
          }
        } else {
          let y = Math.max(from.year, first.year + 1);
          const rem = ((y % every) + every) % every;
          if (rem !== 0) y += every - rem;
          for (; ; y += every) {
            if (y <= 0) continue;
            const v = dayNumber(y, 1, 1);
            if (v > hi || list.length >= limit) break;
            if (v <= start || v < lo) continue;
            list.push([v, y % major === 0]);
          }
        }
        return list;
      };
    }
    const firstOfAll = candidates ? candidates(start, end, 1) : [];
    if (!candidates || firstOfAll.length === 0) {
      for (const v of [start, end]) if (v >= fromV && v <= toV) out.push([v, 2, false, true, 1]);
      return out;
    }
    const lastOfAll = (function () {
      let span = 1;
      for (;;) {
        const list = candidates(Math.max(start, end - span), end, Infinity);
        if (list.length || end - span <= start) return list.length ? list[list.length - 1][0] : firstOfAll[0][0];
        span *= 8;
      }
    })();
    all = candidates(fromV, toV, Infinity);
    for (const c of all) {
      const labelled = c[1] || c[0] === firstOfAll[0][0];
      out.push([c[0], c[1] ? 2 : 1, !c[1], labelled, 1]);
    }
    if (lastOfAll >= fromV && lastOfAll <= toV) out.push([lastOfAll, 2, false, true, 1]);
    return out;
  }

  function paintCaption() {
    if (!axis.caption) return;
    const visible = Math.min(surfaceAlong(), viewAlong()) - 40;
    const a = Math.round(visible * axis.captionFraction) - 30;
    const bg = axis.opaqueLabels ? axis.labelBackground : null;
    const L = axis.line;
    if (horizontal) {
      const y = axis.position === 4 ? L - 5 : L - 5 - axisPx;
      textCell(a, y - scrollAcross, 0, axis.caption, bg);
    } else {
      textCell(L - 5 - scrollAcross, a, 270, axis.caption, bg);
    }
  }

  function paintBands(fromA, toA) {
    const s = Math.min(axis.start, axis.end), e = Math.max(axis.start, axis.end);
    const ppd = axis.ppu * zoom;
    let level = -1;
    for (let i = 0; i < 10; i++) {
      if (ctx.measureText(bandSamples[i]).width / bandDays[i] * 1.2 <= ppd) { level = i; break; }
    }
    if (level < 0) return;
    const h = axisPx;
    const rows = [[level, 0]];
    if (level === 1 || level === 2) rows.push([3, -(h + 5)]);
    else if (level >= 4 && level <= 6) rows.push([7, -(h + 5)]);
    const fromV = Math.max(s, valueOf(fromA)), toV = Math.min(e, valueOf(toA));
    for (const row of rows) {
      const lvl = row[0], off = row[1];
      let b = bandStart(lvl, fromV);
      const lastWhole = Math.trunc(Math.min(e, toV + 1));
      let guard = 0;
      while (lastWhole >= b && guard++ < 5000) {
        const n = bandNext(lvl, b);
        if (!(n > b)) break;
        const x1 = Math.round(pixelOf(b)), x2 = Math.round(pixelOf(n));
        const lo = Math.max(x1, scrollAlong + 10), hi = Math.min(x2, scrollAlong + viewAlong() - 10);
        const across = axis.line + off;
        ctx.strokeStyle = axis.font.color;
        ctx.lineWidth = 1;
        const p = pt(x1, across);
        if (horizontal) ctx.strokeRect(p[0] + 0.5, p[1] + 0.5, x2 - x1, h + 5);
        else ctx.strokeRect(p[0] + 0.5, p[1] + 0.5, h + 5, x2 - x1);
        const text = bandText(lvl, b);
        const w = ctx.measureText(text).width;
        let a = w < hi - lo ? lo + Math.round((hi - lo - w) / 2) : Math.round((x1 + x2 - w) / 2);
        if (horizontal) { const q = pt(a, across + 2); textCell(q[0], q[1], 0, text, null); }
        else { a = w < hi - lo ? lo + Math.round((hi - lo + w) / 2) : Math.round((x1 + x2 + w) / 2); const q = pt(a, across + 2); textCell(q[0], q[1], 90, text, null); }
        b = n;
      }
    }
  }

  function paintAxis() {
    if (!axis.shown) return;
    ctx.font = axisFont;
    ctx.textBaseline = "top";
    const fromA = scrollAlong - 20, toA = scrollAlong + viewAlong() + 20;
    if (axis.style === 3) paintBands(fromA, toA);
    else paintAxisLine(fromA, toA);
    const fromV = valueOf(fromA), toV = valueOf(toA);
    const ticks = calendar ? calendarTicks(fromV, toV) : plainTicks(fromV, toV);
    for (const t of ticks) if (axis.gridlines) gridline(Math.round(pixelOf(t[0])));
    strokeGridlines();
    for (const t of ticks) {
      const p = Math.round(pixelOf(t[0]));
      paintTick(p, t[1], t[2]);
      if (t[3]) paintTickLabel(p, t[4], t[0]);
    }
    if (axis.style !== 3) paintCaption();
  }

  // Bars are drawn into a layer of their own that covers the view and a view's length beyond it
  // on either side. Panning only moves the layer; while a zoom goes on the layer is stretched
  // along the axis (which is what a zoom does to bars) and drawn again once the zoom rests.
  const barLayer = document.createElement("canvas");
  const bctx = barLayer.getContext("2d");
  let barCache = null;
  let matchGeneration = 0;

  // The bars lying in the surface rectangle (x0, y0)-(x1, y1), drawn with that corner at the
  // layer's origin, by colour: outlines first, then fills (hatched and round ones alone).
  function paintBars(g, x0, y0, x1, y1) {
    const outlines = new Map(), fills = new Map(), single = [];
    for (const e of events) {
      if (!e.match || !e.barVisible) continue;
      const b = e.bar;
      if (b.x >= x1 || b.y >= y1 || b.x + b.w <= x0 || b.y + b.h <= y0) continue;
      if (e.circle || e.hatched) { single.push(e); continue; }
      let o = outlines.get(e.pen);
      if (!o) outlines.set(e.pen, o = []);
      o.push(b);
      if (b.w > 2 && b.h > 2) {
        let f = fills.get(e.fill);
        if (!f) fills.set(e.fill, f = []);
        f.push(b);
      }
    }
    for (const [colour, list] of outlines) {
      g.fillStyle = colour;
      for (const b of list) g.fillRect(b.x - x0, b.y - y0, b.w, b.h);
    }
    for (const [colour, list] of fills) {
      g.fillStyle = colour;
      for (const b of list) g.fillRect(b.x - x0 + 1, b.y - y0 + 1, b.w - 2, b.h - 2);
    }
    for (const e of single) paintBar(g, e, x0, y0);
  }

  function renderBarLayer() {
    const va = viewAlong(), vc = viewAcross();
    const a0 = Math.floor(scrollAlong - va / 2), a1 = Math.ceil(scrollAlong + 1.5 * va);
    const c0 = Math.floor(scrollAcross - vc / 4), c1 = Math.ceil(scrollAcross + 1.25 * vc);
    const w = horizontal ? a1 - a0 : c1 - c0, h = horizontal ? c1 - c0 : a1 - a0;
    barLayer.width = Math.ceil(w * dpr);
    barLayer.height = Math.ceil(h * dpr);
    bctx.setTransform(dpr, 0, 0, dpr, 0, 0);
    bctx.clearRect(0, 0, w, h);
    if (horizontal) paintBars(bctx, a0, c0, a1, c1); else paintBars(bctx, c0, a0, c1, a1);
    barCache = { zoom: zoom, generation: matchGeneration, a0: a0, a1: a1, c0: c0, c1: c1 };
  }

  function drawBarLayer() {
    const c = barCache;
    const inside = c && scrollAlong >= c.a0 && scrollAlong + viewAlong() <= c.a1 &&
      scrollAcross >= c.c0 && scrollAcross + viewAcross() <= c.c1;
    if (!c || c.generation !== matchGeneration || (c.zoom !== zoom && !zooming()) || (c.zoom === zoom && !inside)) {
      renderBarLayer();
    } else if (c.zoom !== zoom) {
      clearTimeout(settleTimer);
      settleTimer = setTimeout(function () { invalidate(); }, 150);
    }
    const k = zoom / barCache.zoom;
    let from = 20 + (barCache.a0 - 20) * k - scrollAlong, across = barCache.c0 - scrollAcross;
    const length = (barCache.a1 - barCache.a0) * k, depth = barCache.c1 - barCache.c0;
    if (k === 1) { from = Math.round(from); across = Math.round(across); }
    // Stretched pixels need no smoothing: the layer is drawn anew once the zoom rests.
    ctx.imageSmoothingEnabled = false;
    if (horizontal) ctx.drawImage(barLayer, from, across, length, depth);
    else ctx.drawImage(barLayer, across, from, depth, length);
    ctx.imageSmoothingEnabled = true;
  }

  function paintBar(g, e, x0, y0) {
    const b = e.bar;
    const r = { x: b.x - x0, y: b.y - y0, w: b.w, h: b.h };
    if (e.circle) {
      const d = Math.min(r.w, r.h);
      const cx = r.x + (r.w - d) / 2 + d / 2, cy = r.y + (r.h - d) / 2 + d / 2;
      g.beginPath();
      g.ellipse(cx, cy, Math.max(0.5, d / 2 - 0.5), Math.max(0.5, d / 2 - 0.5), 0, 0, 2 * Math.PI);
      g.fillStyle = e.hatched ? hatchPattern(e.fill) : e.fill;
      g.fill();
      g.strokeStyle = e.pen; g.lineWidth = 1; g.stroke();
      return;
    }
    g.fillStyle = e.pen;
    g.fillRect(r.x, r.y, r.w, r.h);
    if (r.w > 2 && r.h > 2) {
      g.fillStyle = e.hatched ? hatchPattern(e.fill) : e.fill;
      g.fillRect(r.x + 1, r.y + 1, r.w - 2, r.h - 2);
    }
  }

  function wrapLines(g, e) {
    if (e.wrapped) return e.wrapped;
    const out = [];
    for (const paragraph of e.lines) {
      const words = paragraph.split(" ");
      let lineText = "";
      for (const w of words) {
        const trial = lineText ? lineText + " " + w : w;
        if (lineText && g.measureText(trial).width > e.label0.w) { out.push(lineText); lineText = w; }
        else lineText = trial;
      }
      out.push(lineText);
    }
    e.wrapped = out;
    return out;
  }

  // Icons, then labels, of the surface rectangle (x0, y0)-(x1, y1), drawn with that corner at
  // the origin of `g`.
  function paintText(g, x0, y0, x1, y1) {
    const meets = function (r) { return r.x < x1 && r.y < y1 && r.x + r.w > x0 && r.y + r.h > y0; };
    for (const e of events) {
      if (!e.match || e.iconImage < 0 || !meets(e.icon)) continue;
      const r = e.icon;
      const img = icons[e.iconImage];
      if (img.complete) {
        const w = Math.min(r.w, img.width), h = Math.min(r.h, img.height);
        g.drawImage(img, 0, 0, w, h, r.x - x0, r.y - y0, w, h);
      }
    }
    g.textBaseline = "top";
    let current = -1; // setting a font is not cheap
    for (const e of events) {
      if (!e.match || !e.labelShown || !meets(e.label)) continue;
      const l = e.label;
      const r = { x: l.x - x0, y: l.y - y0, w: l.w, h: l.h };
      if (e.labelBg) { g.fillStyle = e.labelBg; g.fillRect(r.x, r.y, r.w, r.h); }
      const f = data.fonts[e.font];
      if (current !== e.font) { g.font = labelFonts[e.font]; current = e.font; }
      const lines = e.wrap ? wrapLines(g, e) : e.lines;
      const lh = e.wrap ? Math.round(f.px * 1.15) : r.h / Math.max(1, e.lines.length);
      g.fillStyle = f.color;
      if (e.wrap) { g.save(); g.beginPath(); g.rect(r.x, r.y, r.w, r.h); g.clip(); }
      for (let i = 0; i < lines.length; i++) {
        const y = r.y + i * lh;
        g.fillText(lines[i], r.x, y + Math.max(0, (lh - f.px * 1.15) / 2));
        if (f.underline || f.strike) {
          const w = g.measureText(lines[i]).width;
          if (f.underline) g.fillRect(r.x, y + Math.round(f.px * 1.05), w, 1);
          if (f.strike) g.fillRect(r.x, y + Math.round(f.px * 0.6), w, 1);
        }
      }
      if (e.wrap) g.restore();
    }
  }

  // Icons and labels keep their size at every zoom: their layer is used while the zoom stays,
  // and they are drawn directly while a zoom goes on.
  const textLayer = document.createElement("canvas");
  const tctx = textLayer.getContext("2d");
  let textCache = null;
  let textGeneration = 0;
  function drawTextLayer() {
    const c = textCache;
    if ((!c || c.zoom !== zoom) && zooming()) {
      paintText(ctx, offX, offY, offX + viewW, offY + viewH);
      return;
    }
    const inside = c && offX >= c.x0 && offY >= c.y0 && offX + viewW <= c.x1 && offY + viewH <= c.y1;
    if (!c || c.zoom !== zoom || c.generation !== textGeneration || !inside) {
      const x0 = Math.floor(offX - (horizontal ? viewW / 2 : viewW / 4));
      const y0 = Math.floor(offY - (horizontal ? viewH / 4 : viewH / 2));
      const x1 = Math.ceil(offX + viewW + (horizontal ? viewW / 2 : viewW / 4));
      const y1 = Math.ceil(offY + viewH + (horizontal ? viewH / 4 : viewH / 2));
      textLayer.width = Math.ceil((x1 - x0) * dpr);
      textLayer.height = Math.ceil((y1 - y0) * dpr);
      tctx.setTransform(dpr, 0, 0, dpr, 0, 0);
      tctx.clearRect(0, 0, x1 - x0, y1 - y0);
      paintText(tctx, x0, y0, x1, y1);
      textCache = { zoom: zoom, generation: textGeneration, x0: x0, y0: y0, x1: x1, y1: y1 };
    }
    ctx.drawImage(textLayer, Math.round(textCache.x0 - offX), Math.round(textCache.y0 - offY),
                  textCache.x1 - textCache.x0, textCache.y1 - textCache.y0);
  }

  // The background picture has a canvas of its own beneath the eras.
  const backdrop = document.getElementById("backdrop");
  const backdropCtx = data.background ? backdrop.getContext("2d", { alpha: false }) : null;
  let backgroundImage = null;
  stage.style.background = surface.colour;
  if (data.background) {
    backgroundImage = new Image();
    backgroundImage.onload = invalidate;
    backgroundImage.src = data.background;
    backdrop.hidden = false;
  }
  function paintBackdrop() {
    if (!backdropCtx) return;
    if (backdrop.width !== canvas.width || backdrop.height !== canvas.height) {
      backdrop.width = canvas.width; backdrop.height = canvas.height;
      backdrop.style.width = canvas.style.width; backdrop.style.height = canvas.style.height;
    }
    backdropCtx.setTransform(dpr, 0, 0, dpr, 0, 0);
    backdropCtx.fillStyle = surface.colour;
    backdropCtx.fillRect(0, 0, viewW, viewH);
    if (backgroundImage.complete) {
      const w = horizontal ? surfaceAlong() : surface.width, h = horizontal ? surface.height : surfaceAlong();
      const p = pt(0, 0);
      backdropCtx.drawImage(backgroundImage, p[0], p[1], w, h);
    }
  }

  // Each era is a translucent band across the surface over its stretch of the axis, laid over the
  // ones before it; its name sits where the program placed it, across the axis, and follows the
  // band's middle along the axis at other zooms.
  const erasBox = document.getElementById("eras");
  function rectOf(a) { return { x: a[0], y: a[1], w: a[2], h: a[3] }; }
  const eras = data.eras.map(function (r) {
    const band = document.createElement("div");
    band.className = "era";
    band.setAttribute("role", "listitem");
    band.setAttribute("aria-label", r.name);
    band.style.background = r.fill;
    let label = null;
    if (r.place) {
      const p = rectOf(r.place.rect);
      label = document.createElement("span");
      label.className = r.place.turned ? "era-name turned" : "era-name";
      label.textContent = r.name;
      label.style.color = r.nameColour;
      label.style.width = p.w + "px";
      label.style.height = p.h + "px";
      label.style.lineHeight = (r.place.turned ? p.w : p.h) + "px";
      band.append(label);
    }
    erasBox.append(band);
    return { start: r.start, end: r.end, band0: rectOf(r.band), place: r.place ? rectOf(r.place.rect) : null,
      turned: r.place ? r.place.turned : false, el: band, label: label };
  });
  function placeEras() {
    const surfaceRect = { x: 0, y: 0, w: surface.width, h: surface.height };
    const margin = 50; // a band is cut to the view and this much beyond it
    for (const era of eras) {
      let a0 = along(era.band0), len = length(era.band0);
      if (zoom !== 1) {
        a0 = Math.round(pixelOf(era.start));
        len = Math.max(1, Math.round(pixelOf(era.end)) - a0);
      }
      const lo = Math.max(a0, scrollAlong - margin), hi = Math.min(a0 + len, scrollAlong + viewAlong() + margin);
      era.el.hidden = hi <= lo;
      if (hi <= lo) continue;
      const s = toScreen(withAlong(surfaceRect, lo, hi - lo));
      era.el.style.left = s.x + "px"; era.el.style.top = s.y + "px";
      era.el.style.width = s.w + "px"; era.el.style.height = s.h + "px";
      if (!era.label) continue;
      const p = era.place;
      let na = along(p);
      era.label.hidden = false;
      if (zoom !== 1) {
        na = a0 + Math.max(0, Math.floor((len - length(p)) / 2));
        // A name written across a band of a horizontal axis needs the band's room.
        era.label.hidden = horizontal && !era.turned && len < length(p) + 6;
      }
      const n = withAlong(p, na);
      era.label.style.left = (n.x - (horizontal ? lo : 0)) + "px";
      era.label.style.top = (n.y - (horizontal ? 0 : lo)) + "px";
    }
  }

  function paint() {
    dirty = false;
    layout();
    placeLabels();
    ctx.setTransform(dpr, 0, 0, dpr, 0, 0);
    ctx.clearRect(0, 0, viewW, viewH);
    paintBackdrop();
    placeEras();
    paintAxis();
    setOffsets();
    drawBarLayer();
    drawTextLayer();
    placeRing();
    paints++;
    if (!firstPaint) { firstPaint = performance.now(); document.body.dataset.painted = "1"; }
  }
  let paints = 0;
  let firstPaint = 0;

  function invalidate() {
    if (dirty) return;
    dirty = true;
    requestAnimationFrame(function () { if (dirty) paint(); });
  }

  // ---------------------------------------------------------------- moving around

  function clampScroll() {
    // Half a view beyond either end of the drawing at most.
    scrollAlong = Math.min(Math.max(scrollAlong, -viewAlong() / 2), Math.max(0, surfaceAlong() - viewAlong() / 2));
    const maxAcross = Math.max(0, surfaceAcross() - viewAcross());
    scrollAcross = Math.min(Math.max(scrollAcross, -viewAcross() / 2), maxAcross + viewAcross() / 2);
  }

  let hashTimer = 0;
  function changed() {
    clampScroll();
    invalidate();
    clearTimeout(hashTimer);
    hashTimer = setTimeout(writeHash, 250);
  }

  // Zooms by `factor` keeping the value under `at` (pixels along the view) in place.
  function zoomBy(factor, at) {
    if (at === undefined) at = viewAlong() / 2;
    const value = valueOf(scrollAlong + at);
    zoom = Math.min(maxZoom(), Math.max(minZoom(), zoom * factor));
    lastZoomAt = performance.now();
    scrollAlong = pixelOf(value) - at;
    changed();
  }

  function showRange(from, to) {
    if (!(to > from)) return;
    zoom = Math.min(maxZoom(), Math.max(minZoom(), (viewAlong() - 40) / ((to - from) * axis.ppu)));
    scrollAlong = pixelOf(from) - 20;
    changed();
  }

  function showAll() {
    zoom = fitZoom() === 1 ? 1 : fitZoom();
    if (Math.abs(zoom - 1) < 1e-9) zoom = 1;
    scrollAlong = 0;
    scrollAcross = 0;
    changed();
  }

  function pan(dAlong, dAcross) {
    scrollAlong += dAlong;
    scrollAcross += dAcross;
    changed();
  }

  function visibleRange() {
    return [valueOf(scrollAlong + 20), valueOf(scrollAlong + viewAlong() - 20)];
  }
  function numberText(v) { return String(Math.round(v * 1e6) / 1e6); }
  function writeHash() {
    const r = visibleRange();
    const text = "#range=" + numberText(r[0]) + "," + numberText(r[1]);
    if (location.hash !== text) {
      try { history.replaceState(null, "", text); } catch (err) { /* a page without history */ }
    }
  }
  function readHash() {
    const m = /^#range=(-?[0-9.eE+-]+),(-?[0-9.eE+-]+)$/.exec(location.hash);
    if (!m) return false;
    const from = parseFloat(m[1]), to = parseFloat(m[2]);
    if (!isFinite(from) || !isFinite(to) || !(to > from)) return false;
    zoom = Math.min(maxZoom(), Math.max(minZoom(), (viewAlong() - 40) / ((to - from) * axis.ppu)));
    scrollAlong = pixelOf(from) - 20;
    changed();
    return true;
  }

  function resize() {
    dpr = window.devicePixelRatio || 1;
    viewW = stage.clientWidth;
    viewH = stage.clientHeight;
    canvas.width = Math.round(viewW * dpr);
    canvas.height = Math.round(viewH * dpr);
    canvas.style.width = viewW + "px";
    canvas.style.height = viewH + "px";
    barCache = textCache = null;
    clampScroll();
    invalidate();
  }

  // ---------------------------------------------------------------- hit-testing and details

  function eventAt(x, y) {
    const inside = function (r) { const s = toScreen(r); return x >= s.x && x < s.x + s.w && y >= s.y && y < s.y + s.h; };
    for (let i = events.length - 1; i >= 0; i--) { const e = events[i]; if (e.match && e.labelShown && inside(e.label)) return e; }
    for (let i = events.length - 1; i >= 0; i--) { const e = events[i]; if (e.match && e.iconImage >= 0 && inside(e.icon)) return e; }
    for (let i = events.length - 1; i >= 0; i--) { const e = events[i]; if (e.match && e.barVisible && inside(e.bar)) return e; }
    return null;
  }

  const dialog = document.getElementById("detail");
  let opener = null;
  const safeSchemes = /^(https?:|mailto:|ftp:|file:)/i;
  function openDetail(e) {
    opener = e.item && !e.item.hidden ? e.item.firstChild : document.activeElement;
    document.getElementById("detailName").textContent = e.name;
    document.getElementById("detailDate").textContent = e.date;
    const group = document.getElementById("detailGroup");
    group.hidden = e.group < 0;
    if (e.group >= 0) {
      group.querySelector(".group-name").textContent = data.groups[e.group];
      group.querySelector(".swatch").style.background = e.fill;
    }
    document.getElementById("detailDescription").textContent = e.description || "";
    const pictures = document.getElementById("detailPictures");
    pictures.replaceChildren();
    e.pictures.forEach(function (url, i) {
      const img = document.createElement("img");
      img.alt = "Picture " + (i + 1) + " of " + e.name;
      img.src = url;
      pictures.append(img);
    });
    const links = document.getElementById("detailLinks");
    links.replaceChildren();
    for (const link of e.links) {
      const li = document.createElement("li");
      const name = link[0] || link[1];
      if (safeSchemes.test(link[1])) {
        const a = document.createElement("a");
        a.href = link[1];
        a.target = "_blank";
        a.rel = "noopener noreferrer";
        a.textContent = name;
        a.title = link[1];
        li.append(a);
      } else {
        li.textContent = link[1] ? name + " (" + link[1] + ")" : name;
      }
      links.append(li);
    }
    links.hidden = e.links.length === 0;
    const tags = document.getElementById("detailTags");
    const tagText = String(e.tags || "").replace(/,\s*$/, "");
    tags.hidden = !tagText;
    tags.textContent = tagText ? "Tags: " + tagText : "";
    if (!dialog.open) dialog.showModal();
    document.getElementById("detailClose").focus();
  }
  dialog.addEventListener("close", function () {
    if (opener && document.contains(opener)) opener.focus();
    opener = null;
  });
  document.getElementById("detailClose").addEventListener("click", function () { dialog.close(); });
  dialog.addEventListener("click", function (ev) {
    if (ev.target !== dialog) return;
    const r = dialog.getBoundingClientRect();
    if (ev.clientX < r.left || ev.clientX > r.right || ev.clientY < r.top || ev.clientY > r.bottom) dialog.close();
  });

  // ---------------------------------------------------------------- pointer, wheel, keys

  const pointers = new Map();
  let dragFrom = null, moved = false, pinch = null;
  stage.addEventListener("pointerdown", function (ev) {
    if (ev.target !== canvas) return;
    stage.setPointerCapture(ev.pointerId);
    pointers.set(ev.pointerId, [ev.clientX, ev.clientY]);
    if (pointers.size === 1) { dragFrom = [ev.clientX, ev.clientY]; moved = false; }
    else if (pointers.size === 2) {
      const p = Array.from(pointers.values());
      pinch = { d: Math.hypot(p[0][0] - p[1][0], p[0][1] - p[1][1]) };
      dragFrom = null;
    }
  });
  stage.addEventListener("pointermove", function (ev) {
    if (!pointers.has(ev.pointerId)) return;
    pointers.set(ev.pointerId, [ev.clientX, ev.clientY]);
    if (pinch && pointers.size === 2) {
      const p = Array.from(pointers.values());
      const d = Math.hypot(p[0][0] - p[1][0], p[0][1] - p[1][1]);
      const mid = horizontal ? (p[0][0] + p[1][0]) / 2 : (p[0][1] + p[1][1]) / 2;
      if (pinch.d > 0 && d > 0) zoomBy(d / pinch.d, mid);
      pinch.d = d;
      return;
    }
    if (!dragFrom) return;
    const dx = ev.clientX - dragFrom[0], dy = ev.clientY - dragFrom[1];
    if (!moved && Math.abs(dx) + Math.abs(dy) < 5) return;
    moved = true;
    stage.classList.add("dragging");
    dragFrom = [ev.clientX, ev.clientY];
    if (horizontal) pan(-dx, -dy); else pan(-dy, -dx);
  });
  function pointerEnd(ev) {
    if (!pointers.has(ev.pointerId)) return;
    pointers.delete(ev.pointerId);
    stage.classList.remove("dragging");
    if (pointers.size < 2) pinch = null;
    if (dragFrom && !moved && ev.type === "pointerup") {
      const e = eventAt(ev.clientX, ev.clientY);
      if (e) { focusedId = e.id; placeRing(); openDetail(e); }
    }
    dragFrom = null;
  }
  stage.addEventListener("pointerup", pointerEnd);
  stage.addEventListener("pointercancel", pointerEnd);
  stage.addEventListener("wheel", function (ev) {
    ev.preventDefault();
    const at = horizontal ? ev.clientX : ev.clientY;
    const delta = ev.deltaMode === 1 ? ev.deltaY * 30 : ev.deltaY;
    zoomBy(Math.exp(-delta * (ev.ctrlKey ? 0.01 : 0.002)), at);
  }, { passive: false });

  document.addEventListener("keydown", function (ev) {
    if (dialog.open || ev.altKey || ev.ctrlKey || ev.metaKey) return;
    const t = ev.target;
    if (t && (t.tagName === "INPUT" || t.tagName === "SELECT")) return;
    const step = 60;
    let along = 0, across = 0;
    switch (ev.key) {
      case "ArrowLeft": if (horizontal) along = -step; else across = -step; break;
      case "ArrowRight": if (horizontal) along = step; else across = step; break;
      case "ArrowUp": if (horizontal) across = -step; else along = -step; break;
      case "ArrowDown": if (horizontal) across = step; else along = step; break;
      case "+": case "=": zoomBy(1.25); ev.preventDefault(); return;
      case "-": case "_": zoomBy(0.8); ev.preventDefault(); return;
      case "0": showAll(); ev.preventDefault(); return;
      default: return;
    }
    ev.preventDefault();
    pan(along, across);
  });

  // ---------------------------------------------------------------- search and views

  // The search text as the program reads simple words: items separated by blanks and commas,
  // a double-quoted item kept whole, one trailing "s" dropped, the first three required.
  function splitDelimited(text, delimiter) {
    const items = [];
    let i = 0;
    const n = text.length;
    const blank = function (c) { return c <= " "; };
    while (i < n) {
      while (i < n && blank(text[i])) i++;
      if (i >= n) break;
      let item = "";
      if (text[i] === '"') {
        i++;
        while (i < n) {
          if (text[i] === '"') { if (text[i + 1] === '"') { item += '"'; i += 2; continue; } i++; break; }
          item += text[i++];
        }
        while (i < n && text[i] !== delimiter && !blank(text[i])) item += text[i++];
      } else {
        while (i < n && text[i] !== delimiter && !blank(text[i])) item += text[i++];
      }
      items.push(item);
      while (i < n && blank(text[i])) i++;
      if (i < n && text[i] === delimiter) { i++; while (i < n && blank(text[i])) i++; if (i < n && text[i] === delimiter) items.push(""); }
    }
    return items;
  }
  function stripPlural(word) { return /[sS]$/.test(word) ? word.slice(0, -1) : word; }
  function numberRange(text) {
    const digits = text.replace(/[ -]/g, "");
    if (!/^[+]?[0-9]*\.?[0-9]+$/.test(digits)) return null;
    const numbers = [];
    for (const token of text.split(" ")) {
      if (!token || token === "-") continue;
      const parts = token.replace(/([0-9.])-/, "$1 ").split(" ");
      for (const p of parts) { const v = parseFloat(p); if (isFinite(v)) numbers.push(v); }
    }
    if (numbers.length === 0) return null;
    let low = numbers[0], high = numbers.length > 1 ? numbers[1] : null;
    if (high === null) return [low - 1, low + 1];
    if (low > high) { const s = low; low = high; high = s; }
    return [low, high + 1];
  }
  function searchTerms(text) {
    const trimmed = text.trim();
    if (!trimmed) return null;
    const range = numberRange(trimmed);
    if (range) return { range: range };
    let keywords = "";
    for (const token of splitDelimited(trimmed, " ")) if (token !== "-" && token) keywords += (keywords ? " " : "") + stripPlural(token);
    const words = splitDelimited(keywords.toUpperCase(), ",").slice(0, 3).map(function (w) { return w.trim(); }).filter(Boolean);
    return words.length ? { words: words } : null;
  }
  function yearValue(v) { return calendar ? dayNumber(Math.trunc(v), 1, 1) : v; }
  function matches(e, terms) {
    if (!terms) return true;
    if (terms.range) {
      const low = yearValue(terms.range[0]), high = yearValue(terms.range[1]);
      return e.start <= high && (e.end >= low);
    }
    const all = function (text) {
      const t = String(text || "").toUpperCase();
      return terms.words.every(function (w) { return t.indexOf(w) >= 0; });
    };
    return all(e.name) || all(e.description) || all(e.tags);
  }

  const searchBox = document.getElementById("search");
  const viewsBox = document.getElementById("views");
  const countText = document.getElementById("count");
  let viewIds = null;
  function applyFilter() {
    const terms = searchTerms(searchBox.value);
    let shown = 0;
    for (const e of events) {
      const m = matches(e, terms) && (!viewIds || viewIds.has(e.id));
      if (m !== e.match) { e.match = m; if (e.item) e.item.hidden = !m; }
      if (m) shown++;
    }
    labelsDirty = true;
    matchGeneration++;
    countText.textContent = shown === events.length ? events.length + " events" : shown + " of " + events.length + " events";
    invalidate();
  }
  let searchTimer = 0;
  searchBox.addEventListener("input", function () { clearTimeout(searchTimer); searchTimer = setTimeout(applyFilter, 120); });
  searchBox.addEventListener("keydown", function (ev) { if (ev.key === "Enter") { clearTimeout(searchTimer); applyFilter(); } });

  const titleBox = document.getElementById("title");
  function showTitle(text, visible) {
    titleBox.textContent = text;
    titleBox.hidden = !visible;
  }
  const exported = { title: deco.title.text, visible: deco.title.visible };
  // The views list: the saved views, and first "As exported" when the page shows a search.
  const viewOptions = [];
  function chooseView() {
    const v = viewOptions[viewsBox.selectedIndex] || null;
    if (!v || v.name === data.view) {
      viewIds = null;
      showTitle(exported.title, exported.visible);
      applyFilter();
      showAll();
      return;
    }
    viewIds = new Set(v.ids);
    showTitle(v.title, v.titleVisible);
    applyFilter();
    if (v.end > v.start) showRange(v.start, v.end); else showAll();
  }
  viewsBox.addEventListener("change", chooseView);

  // ---------------------------------------------------------------- decorations and the list

  function styleFont(el, f) {
    el.style.fontFamily = '"' + String(f.family).replace(/["\\;{}]/g, "") + '", "DejaVu Sans", sans-serif';
    el.style.fontSize = f.px + "px";
    el.style.fontWeight = f.bold ? "bold" : "normal";
    el.style.fontStyle = f.italic ? "italic" : "normal";
    el.style.textDecoration = (f.underline ? "underline " : "") + (f.strike ? "line-through" : "");
    el.style.color = f.color;
  }
  function place(el, rect) {
    el.style.left = rect[0] + "px"; el.style.top = rect[1] + "px";
    el.style.width = rect[2] + "px"; el.style.height = rect[3] + "px";
  }
  function decorations() {
    const t = deco.title;
    place(titleBox, t.rect);
    titleBox.style.background = t.colour;
    titleBox.style.padding = t.border + "px";
    styleFont(titleBox, t.font);
    showTitle(t.text, t.visible);
    const intro = document.getElementById("intro");
    place(intro, deco.intro.rect);
    intro.style.background = deco.intro.colour;
    intro.style.borderColor = deco.intro.edge;
    styleFont(intro, deco.intro.font);
    intro.textContent = deco.intro.text;
    intro.hidden = !deco.intro.visible;
    const legend = document.getElementById("legend");
    const lg = deco.legend;
    legend.style.left = lg.rect[0] + "px"; legend.style.top = lg.rect[1] + "px";
    legend.style.minWidth = lg.rect[2] + "px";
    legend.style.background = lg.colour;
    styleFont(legend, lg.font);
    legend.setAttribute("role", "list");
    legend.setAttribute("aria-label", "Legend");
    if (lg.items.length === 0) legend.textContent = lg.caption;
    for (const item of lg.items) {
      const row = document.createElement("div");
      row.className = "item";
      row.setAttribute("role", "listitem");
      const icon = document.createElement(item[2] >= 0 ? "img" : "span");
      icon.className = "icon";
      if (item[2] >= 0) { icon.src = data.icons[item[2]]; icon.alt = ""; }
      const swatch = document.createElement("span");
      swatch.className = "swatch";
      swatch.style.background = item[1];
      const name = document.createElement("span");
      name.textContent = item[0];
      row.append(icon, swatch, name);
      legend.append(row);
    }
    legend.hidden = !lg.visible;
  }

  const ring = document.getElementById("ring");
  function placeRing() {
    const e = focusedId === null ? null : byId.get(focusedId);
    if (!e || !e.match) { ring.hidden = true; return; }
    let r = e.barVisible ? e.bar : e.icon;
    if (e.labelShown) {
      const l = e.label;
      const x0 = Math.min(r.x, l.x), y0 = Math.min(r.y, l.y);
      r = { x: x0, y: y0, w: Math.max(r.x + r.w, l.x + l.w) - x0, h: Math.max(r.y + r.h, l.y + l.h) - y0 };
    }
    const s = toScreen(r);
    ring.style.left = (s.x - 4) + "px"; ring.style.top = (s.y - 4) + "px";
    ring.style.width = (s.w + 8) + "px"; ring.style.height = (s.h + 8) + "px";
    ring.hidden = false;
  }
  // Brings an event into view when the keyboard reaches it.
  function reveal(e) {
    layout();
    const r = toScreen(e.bar);
    const a = horizontal ? r.x : r.y, c = horizontal ? r.y : r.x;
    const len = horizontal ? r.w : r.h;
    const margin = 60;
    if (a < margin || a + Math.min(len, viewAlong() / 2) > viewAlong() - margin) scrollAlong += a - viewAlong() / 3;
    if (c < margin || c > viewAcross() - margin) scrollAcross += c - viewAcross() / 2;
    changed();
  }

  function buildList() {
    const list = document.getElementById("events");
    const fragment = document.createDocumentFragment();
    for (const index of data.order) {
      const e = events[index];
      const li = document.createElement("li");
      const button = document.createElement("button");
      button.type = "button";
      button.className = "event";
      button.dataset.id = String(e.id);
      button.textContent = e.name;
      button.setAttribute("aria-label", e.date ? e.name + ", " + e.date : e.name);
      li.append(button);
      e.item = li;
      fragment.append(li);
    }
    list.append(fragment);
    list.addEventListener("focusin", function (ev) {
      const e = byId.get(Number(ev.target.dataset.id));
      if (!e) return;
      focusedId = e.id;
      reveal(e);
      placeRing();
    });
    list.addEventListener("focusout", function () { focusedId = null; ring.hidden = true; });
    list.addEventListener("click", function (ev) {
      const e = byId.get(Number(ev.target.dataset && ev.target.dataset.id));
      if (e) openDetail(e);
    });
  }

  function fillViews() {
    const add = function (text, view) {
      const o = document.createElement("option");
      o.textContent = text;
      viewsBox.append(o);
      viewOptions.push(view);
    };
    const shown = data.views.findIndex(function (v) { return v.name === data.view; });
    if (shown < 0) add("As exported", null);
    for (const v of data.views) add(v.name, v);
    viewsBox.selectedIndex = shown < 0 ? 0 : shown;
    viewsBox.hidden = data.views.length === 0;
  }

  document.getElementById("zoomIn").addEventListener("click", function () { zoomBy(1.5); });
  document.getElementById("zoomOut").addEventListener("click", function () { zoomBy(1 / 1.5); });
  document.getElementById("showAll").addEventListener("click", showAll);
  window.addEventListener("resize", resize);
  window.addEventListener("hashchange", readHash);

  // What tests and measurements read.
  window.vezizivu = {
    state: function () { return { zoom: zoom, scrollAlong: scrollAlong, scrollAcross: scrollAcross, range: visibleRange(), paints: paints, firstPaint: firstPaint }; },
    rect: function (id) { layout(); const e = byId.get(id); return e ? toScreen(e.bar) : null; },
    labelText: valueLabel,
    ticks: function () { const r = [valueOf(scrollAlong - 20), valueOf(scrollAlong + viewAlong() + 20)]; return (calendar ? calendarTicks(r[0], r[1]) : plainTicks(r[0], r[1])).filter(function (t) { return t[3]; }).map(function (t) { return valueLabel(t[0], t[4]); }); },
    zoomBy: zoomBy, pan: pan, showAll: showAll, showRange: showRange, paint: paint
  };

  decorations();
  fillViews();
  resize();
  if (!readHash()) showAll();
  paint();
  countText.textContent = events.length + " events";
  // The list for the keyboard after the first picture.
  setTimeout(function () { buildList(); applyFilter(); document.body.dataset.ready = "1"; }, 0);
})();
