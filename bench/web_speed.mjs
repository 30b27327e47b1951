// The browser build's speed against the native program's, in one run: the bot plays the same
// campaign headless in both (the wasm under node, the same code as in a page), and each reports
// the game seconds it ran per wall second (its summary's own figure, start-up not included).
// Best of a few runs each; the goal is at least half the native speed.
//
//   node bench/web_speed.mjs [levels] [seed]      (after scripts/run web --build-only and the
//                                                  release build of build/release/app/pixelway)
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const levels = process.argv[2] || "10";
const seed = process.argv[3] || "1";
const runs = 3;
const flags = ["--headless", "--autoplay", "--levels", levels, "--seed", seed];

function native() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "pixelway-bench-"));
  try {
    const file = path.join(dir, "summary.json");
    execFileSync(path.join(root, "build/release/app/pixelway"), [...flags, "--summary", file, "--data-dir", dir],
                 { stdio: "ignore", env: { ...process.env, HOME: dir, XDG_DATA_HOME: dir } });
    return JSON.parse(fs.readFileSync(file, "utf8"));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The wasm prints its summary last (its files live in memory).
function wasm() {
  const out = execFileSync("node", ["--no-experimental-fetch", "pixelway.js", ...flags, "--summary", "/tmp/summary.json"],
                           { cwd: path.join(root, "build/web/site"), encoding: "utf8", maxBuffer: 1 << 28 });
  const lines = out.split("\n");
  return JSON.parse(lines.slice(lines.lastIndexOf("{")).join("\n"));
}

function best(play) {
  let top = null;
  for (let i = 0; i < runs; ++i) {
    const summary = play();
    if (!top || summary.gameSecondsPerWallSecond > top.gameSecondsPerWallSecond) top = summary;
  }
  return top;
}

const n = best(native), w = best(wasm);
const same = n.frames === w.frames && n.gameTime === w.gameTime;
console.log(`campaign: ${levels} levels, seed ${seed}, ${n.frames} frames, ${n.gameTime.toFixed(1)} game seconds` +
            (same ? "" : ` (the wasm ran ${w.frames} frames, ${w.gameTime.toFixed(1)} s)`));
console.log(`native: ${n.gameSecondsPerWallSecond.toFixed(1)} game s per wall s (${n.wallSeconds.toFixed(3)} s)`);
console.log(`wasm:   ${w.gameSecondsPerWallSecond.toFixed(1)} game s per wall s (${w.wallSeconds.toFixed(3)} s)`);
console.log(`wasm / native: ${(w.gameSecondsPerWallSecond / n.gameSecondsPerWallSecond).toFixed(2)}x (goal >= 0.5x)`);
