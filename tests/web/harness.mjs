// The browser tests' harness: a static server for the built site (one that can be stopped, for the
// offline test), Debian's chromium headless with a fresh profile, and the native program for the
// summaries the browser's are compared with. Everything a test writes goes into its own scratch
// folder under the system's temporary folder.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const site = path.join(root, "build/web/site");
export const nativeProgram = path.join(root, "build/release/app/pixelway");

const types = {
  ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream",
  ".png": "image/png", ".webmanifest": "application/manifest+json", ".json": "application/json",
};

export function scratch(name) {
  return fs.mkdtempSync(path.join(os.tmpdir(), `pixelway-web-${name}-`));
}

// Serves the site on 127.0.0.1 at a free port; `stop()` closes it and every open connection.
export async function serve() {
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, "http://127.0.0.1");
    const file = path.join(site, decodeURIComponent(url.pathname === "/" ? "/index.html" : url.pathname));
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise(resolve => server.listen(0, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    stop: () => new Promise(resolve => { server.closeAllConnections(); server.close(resolve); }),
  };
}

// Debian's chromium, headless, WebGL 2 through SwiftShader, a fresh profile, nothing fetched from
// elsewhere, and its home (where it would keep its certificate store and caches) the scratch
// profile too. The sandbox needs an unprivileged user: off only when the tests run as root.
export async function launch() {
  const profile = scratch("profile");
  const args = [
    "--headless", "--no-first-run", "--disable-background-networking", "--disable-component-update",
    "--disable-sync", "--disable-quic", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
    `--user-data-dir=${profile}`,
  ];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const env = { ...process.env, HOME: profile, XDG_CONFIG_HOME: profile, XDG_CACHE_HOME: profile };
  const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, args, env,
                                           userDataDir: profile, protocolTimeout: 600000 });
  return { browser, close: async () => { await browser.close(); fs.rmSync(profile, { recursive: true, force: true }); } };
}

// A phone-sized page (portrait, touch, 2 device pixels per CSS pixel) that keeps its console lines.
export async function openPage(browser, { touch = true } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width: 360, height: 640, deviceScaleFactor: 2, isMobile: touch, hasTouch: touch });
  const lines = [];
  page.on("console", message => lines.push(message.text()));
  page.on("pageerror", error => lines.push("pageerror: " + error.message));
  page.lines = lines;
  return page;
}

// Waits until the page has published a bot campaign's summary and returns it parsed.
export async function summaryOf(page, timeout = 600000) {
  await page.waitForFunction(() => document.getElementById("summary")?.textContent.trim().length > 0,
                             { timeout, polling: 500 });
  return JSON.parse(await page.$eval("#summary", element => element.textContent));
}

// The native program's summary for the same flags.
export function nativeSummary(flags) {
  const dir = scratch("native");
  try {
    const file = path.join(dir, "summary.json");
    execFileSync(nativeProgram, ["--headless", ...flags, "--summary", file, "--data-dir", path.join(dir, "data")],
                 { stdio: "ignore", env: { ...process.env, HOME: dir, XDG_DATA_HOME: dir } });
    return JSON.parse(fs.readFileSync(file, "utf8"));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The page's canvas as pixels: { width, height, data } (RGBA, top row first).
export async function canvasPixels(page) {
  return page.evaluate(() => new Promise(resolve => requestAnimationFrame(() => {
    const canvas = document.getElementById("canvas");
    const copy = document.createElement("canvas");
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext("2d");
    context.drawImage(canvas, 0, 0);
    const image = context.getImageData(0, 0, copy.width, copy.height);
    resolve({ width: image.width, height: image.height, data: Array.from(image.data) });
  })));
}
