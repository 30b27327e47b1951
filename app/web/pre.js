// Runs before the program's own loader (the build keeps the wasm's import and export names whole).
// In a page the program waits for the browser (an animation frame, a yield, IndexedDB) inside its
// frame loop: WebAssembly's JavaScript promise integration
// suspends `main` on the imports that give a promise and resumes it when the promise settles.
// (Under node the program runs headless and never waits, so the loader's own path serves.)
if (typeof document !== "undefined") {
  Module["instantiateWasm"] = (imports, receiveInstance) => {
    if (typeof WebAssembly.Suspending !== "function") {
      const text = "pixelway needs a browser that can suspend WebAssembly (JavaScript promise integration)";
      console.error(text);
      if (Module["onUnsupported"]) Module["onUnsupported"](text);
      return {};
    }
    for (const name of ["pixelway_open_storage", "pixelway_next_animation_frame", "pixelway_yield"])
      imports["env"][name] = new WebAssembly.Suspending(imports["env"][name]);
    const ready = ({instance}) => {
      const exports = Object.assign({}, instance.exports);
      for (const name of ["main", "__main_argc_argv"])
        if (exports[name]) exports[name] = WebAssembly.promising(instance.exports[name]);
      receiveInstance({exports});
    };
    const url = locateFile("pixelway.wasm");
    WebAssembly.instantiateStreaming(fetch(url, {credentials: "same-origin"}), imports)
      .catch(() => fetch(url, {credentials: "same-origin"})
                     .then(response => response.arrayBuffer())
                     .then(bytes => WebAssembly.instantiate(bytes, imports)))
      .then(ready, error => console.error("pixelway: cannot load the program: " + error));
    return {};
  };
}

// The console is not a terminal: stdout and stderr as plain line devices (the loader's defaults
// are terminals, which would bring colour codes and a redrawn progress line into the console).
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  const lines = (write) => {
    let bytes = [];
    return (code) => {
      if (code === null || code === 10) {
        write(UTF8ArrayToString(bytes, 0));
        bytes = [];
      } else if (code !== 0) {
        bytes.push(code);
      }
    };
  };
  FS.init(null, lines(text => console.log(text)), lines(text => console.warn(text)));
});
