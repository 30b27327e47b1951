// The browser build in a real browser: headless chromium on the built site (build/web/site).
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import * as h from "./harness.mjs";

// One frame delta, written as the flag's text, for the browser and the native program alike.
const campaignFlags = ["--autoplay", "--levels", "2", "--seed", "7", "--frame-delta", "0.016666668"];
const campaignQuery = "?autoplay&levels=2&seed=7&frameDelta=0.016666668";
// The fields that are the wall clock's, not the game's.
const wallFields = ["wallSeconds", "gameSecondsPerWallSecond"];

// Every leaf of a summary as "path": value.
function leaves(value, prefix = "", out = {}) {
  if (value && typeof value === "object") {
    for (const [key, item] of Object.entries(value)) leaves(item, prefix ? `${prefix}.${key}` : key, out);
  } else {
    out[prefix] = value;
  }
  return out;
}

// Where the browser's summary may differ from the native one, and why.
const knownDifferences = {
  // The page always has a window (the canvas), and the program logs one line naming it; the
  // native run it is compared with is headless.
  "log.info": (web, native) => web === native + 1,
};

// Red car pixels and light-grey road pixels of a canvas picture.
const isCar = (r, g, b) => r > 110 && g < 80 && b < 80 && r > 2 * Math.max(g, b);
const isRoad = (r, g, b) => Math.abs(r - g) < 8 && Math.abs(g - b) < 8 && r > 190 && r < 240;

// Shares of the lower half of the picture that are car and road.
function census(pixels) {
  let car = 0, road = 0, count = 0;
  const { width, height, data } = pixels;
  for (let y = Math.floor(height / 2); y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const i = 4 * (y * width + x);
      ++count;
      if (isCar(data[i], data[i + 1], data[i + 2])) ++car;
      if (isRoad(data[i], data[i + 1], data[i + 2])) ++road;
    }
  }
  return { car: car / count, road: road / count };
}

// The middle of the road on a row below the car's front (where the whole road is in the picture),
// as a share of the width. The camera follows
// the car, so a car steered to the right shows as the road moving left under it.
function roadMiddle(pixels) {
  const { width, height, data } = pixels;
  const y = Math.floor(height * 0.6);
  let first = -1, last = -1;
  for (let x = 0; x < width; ++x) {
    const i = 4 * (y * width + x);
    if (!isRoad(data[i], data[i + 1], data[i + 2])) continue;
    if (first < 0) first = x;
    last = x;
  }
  return first < 0 ? NaN : (first + last) / 2 / width;
}

// The game is ready for its first touch once its state reaches Ready (said on the console by a
// page opened with ?verbose).
async function gameReady(page) {
  const start = Date.now();
  while (!page.lines.some(line => line.includes("切换Ready"))) {
    assert.ok(Date.now() - start < 60000, "the game never became ready:\n" + page.lines.slice(-20).join("\n"));
    await new Promise(resolve => setTimeout(resolve, 200));
  }
}

async function touch(page, x, y) {
  await page.touchscreen.tap(x, y);
  await new Promise(resolve => setTimeout(resolve, 1500));
}

// The settings table the page keeps in IndexedDB, read with SQLite.
async function storedSettings(page) {
  const files = await page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open("/pixelway");
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const store = open.result.transaction("FILE_DATA").objectStore("FILE_DATA");
      const all = store.getAll(), keys = store.getAllKeys();
      all.onsuccess = () => keys.onsuccess = () => {
        const out = {};
        keys.result.forEach((key, i) => { if (all.result[i].contents) out[key] = Array.from(all.result[i].contents); });
        resolve(out);
      };
    };
  }));
  const dir = h.scratch("idb");
  try {
    for (const [name, bytes] of Object.entries(files))
      fs.writeFileSync(path.join(dir, path.basename(name)), Buffer.from(bytes));
    const script = "import json, sqlite3, sys\n" +
      "rows = sqlite3.connect(sys.argv[1]).execute('select * from settings').fetchall()\n" +
      "print(json.dumps({r[0]: r[1:] for r in rows}))";
    return JSON.parse(execFileSync("python3", ["-c", script, path.join(dir, "settings.db")], { encoding: "utf8" }));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

function nativeSettings(flags) {
  const dir = h.scratch("native-settings");
  try {
    execFileSync(h.nativeProgram, ["--headless", ...flags, "--data-dir", dir],
                 { stdio: "ignore", env: { ...process.env, HOME: dir, XDG_DATA_HOME: dir } });
    const script = "import json, sqlite3, sys\n" +
      "rows = sqlite3.connect(sys.argv[1]).execute('select * from settings').fetchall()\n" +
      "print(json.dumps({r[0]: r[1:] for r in rows}))";
    return JSON.parse(execFileSync("python3", ["-c", script, path.join(dir, "settings.db")], { encoding: "utf8" }));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

describe("pixelway in the browser", () => {
  let server;
  before(async () => { server = await h.serve(); });
  after(async () => { await server.stop(); });

  // Each case its own browser and profile, so no case sees another's storage or offline copy.
  async function withBrowser(work) {
    const { browser, close } = await h.launch();
    try { await work(browser); } finally { await close(); }
  }

  test("the bot wins a two-level campaign, and its summary is the native one", () => withBrowser(async browser => {
    const page = await h.openPage(browser);
    await page.goto(server.url + campaignQuery);
    const web = await h.summaryOf(page);
    assert.equal(web.campaign.levelsWon, 2, JSON.stringify(web.campaign));
    assert.ok(page.lines.some(line => line.includes("\"levelsWon\": 2")), "the summary reaches the console too");
    const native = h.nativeSummary(campaignFlags);
    const a = leaves(web), b = leaves(native);
    for (const field of wallFields) { delete a[field]; delete b[field]; }
    assert.deepEqual(Object.keys(a).sort(), Object.keys(b).sort());
    for (const field of Object.keys(b)) {
      const known = knownDifferences[field];
      if (known) assert.ok(known(a[field], b[field]), `${field}: browser ${a[field]}, native ${b[field]}`);
      else assert.equal(a[field], b[field], `${field}: browser ${a[field]}, native ${b[field]}`);
    }
  }));

  test("after the first touch the canvas shows the road and the car", () => withBrowser(async browser => {
    const page = await h.openPage(browser);
    await page.goto(server.url + "?verbose");
    await gameReady(page);
    await touch(page, 180, 400);
    const seen = census(await h.canvasPixels(page));
    assert.ok(seen.road > 0.2, `road covers ${seen.road} of the lower half`);
    assert.ok(seen.car > 0.005, `car covers ${seen.car} of the lower half`);
  }));

  test("a touch drag steers the car", () => withBrowser(async browser => {
    const page = await h.openPage(browser);
    await page.goto(server.url + "?verbose");
    await gameReady(page);
    await touch(page, 180, 400);
    const before = roadMiddle(await h.canvasPixels(page));
    await page.touchscreen.touchStart(180, 500);
    for (let x = 180; x <= 300; x += 10) {
      await page.touchscreen.touchMove(x, 500);
      await new Promise(resolve => setTimeout(resolve, 50));
    }
    await new Promise(resolve => setTimeout(resolve, 1000));
    const during = roadMiddle(await h.canvasPixels(page));
    await page.touchscreen.touchEnd();
    assert.ok(during < before - 0.05, `the road's middle went from ${before} to ${during} of the width`);
  }));

  test("the canvas fills a portrait phone, frames a desktop, and follows resizes and rotation", () =>
    withBrowser(async browser => {
      const page = await h.openPage(browser);
      await page.goto(server.url + "?verbose");
      await gameReady(page);
      const cases = [
        // viewport (CSS pixels and device pixel ratio) -> the canvas's CSS size
        { width: 360, height: 640, scale: 2, css: [360, 640] },          // a phone: all of it
        { width: 640, height: 360, scale: 2, css: [360 * 9 / 16, 360] }, // turned: a portrait frame
        { width: 1200, height: 800, scale: 1, css: [450, 800] },         // a desktop: a centred frame
      ];
      for (const c of cases) {
        await page.setViewport({ width: c.width, height: c.height, deviceScaleFactor: c.scale,
                                 isMobile: c.scale > 1, hasTouch: c.scale > 1 });
        await new Promise(resolve => setTimeout(resolve, 1500));
        const [w, h2, cssW, cssH, left] = await page.$eval("#canvas", canvas =>
          [canvas.width, canvas.height, canvas.clientWidth, canvas.clientHeight, canvas.getBoundingClientRect().left]);
        const what = `${c.width}x${c.height}@${c.scale}: canvas ${w}x${h2}, CSS ${cssW}x${cssH} at ${left}`;
        assert.ok(Math.abs(cssW - c.css[0]) <= 1 && Math.abs(cssH - c.css[1]) <= 1, what);
        assert.ok(Math.abs(w - cssW * c.scale) <= 2 && Math.abs(h2 - cssH * c.scale) <= 2, what);
        assert.ok(Math.abs(left - (c.width - cssW) / 2) <= 1, what);
      }
    }));

  test("a reload keeps the level and the money", () => withBrowser(async browser => {
    const page = await h.openPage(browser);
    await page.goto(server.url + campaignQuery);
    const first = await h.summaryOf(page);
    // Both levels won and paid: the counter stands at the third.
    assert.equal(first.campaign.levelCounter, 2);
    // What the browser stored is what the native program stores for the same run.
    const expected = nativeSettings(campaignFlags);
    for (const key of ["Level", "Money", "PixelCurrency", "GuideIndexKey", "Income"])
      assert.deepEqual((await storedSettings(page))[key], expected[key], key);
    // The next visit goes on from there: the bot's first level is the stored one.
    await page.goto(server.url + "?autoplay&levels=1&seed=7&frameDelta=0.016666668");
    const second = await h.summaryOf(page);
    assert.equal(second.campaign.levels[0].level, first.campaign.levelCounter);
    assert.equal(second.campaign.guideIndex, first.campaign.guideIndex);
  }));

  test("blocked storage is one console line, and the game still plays", () => withBrowser(async browser => {
    const page = await h.openPage(browser);
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, "indexedDB", { get() { throw new DOMException("blocked", "SecurityError"); } });
    });
    await page.goto(server.url + campaignQuery);
    const summary = await h.summaryOf(page);
    assert.equal(summary.campaign.levelsWon, 2);
    assert.equal(page.lines.filter(line => line.startsWith("storage:")).length, 1, page.lines.join("\n"));
  }));

  test("a demo scene opens from the URL", () => withBrowser(async browser => {
    const page = await h.openPage(browser);
    await page.goto(server.url + "?scene=Demo/Characters");
    await page.waitForFunction(() => !document.getElementById("loading"), { timeout: 60000 });
    await new Promise(resolve => setTimeout(resolve, 3000));
    const { width, height, data } = await h.canvasPixels(page);
    let ground = 0;
    for (let i = 0; i < data.length; i += 4)
      if (data[i + 1] > data[i] + 20 && data[i + 1] > data[i + 2] + 20) ++ground;
    assert.ok(ground / (width * height) > 0.1, `green ground covers ${ground / (width * height)}`);
    assert.ok(!page.lines.some(line => /error/i.test(line)), page.lines.join("\n"));
  }));

  test("after one visit the page loads and plays with the server stopped", async () => {
    const local = await h.serve();
    await withBrowser(async browser => {
      const page = await h.openPage(browser);
      await page.goto(local.url);
      await page.waitForFunction(async () => {
        const registration = await navigator.serviceWorker.ready;
        return registration.active && navigator.serviceWorker.controller !== null;
      }, { timeout: 60000, polling: 500 });
      await local.stop();
      await page.goto(local.url + campaignQuery);
      const summary = await h.summaryOf(page);
      assert.equal(summary.campaign.levelsWon, 2);
    });
  });
});
