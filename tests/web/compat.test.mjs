// The browser build's C++20 library stand-ins, compiled to WebAssembly and run under node.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import path from "node:path";
import { test } from "node:test";
import { fileURLToPath } from "node:url";

const build = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../build/web/tests/web");

test("the library stand-ins give the standard's results", () => {
  const run = spawnSync("node", ["--no-experimental-fetch", "library_compat_test.js"], { cwd: build, encoding: "utf8" });
  assert.equal(run.status, 0, run.stdout + run.stderr);
});
