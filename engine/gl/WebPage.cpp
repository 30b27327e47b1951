#include "engine/gl/WebPage.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <cstdint>
#include <filesystem>
#include <functional>

// clang-format off
EM_JS(int, pixelway_in_browser, (), { return typeof document !== "undefined"; });

// The page waits through the functions that give a promise: the page's loader suspends the program
// on them (WebAssembly's JavaScript promise integration) until the promise settles.
EM_JS(int, pixelway_open_storage, (const char* folder), {
  const path = UTF8ToString(folder);
  return (async () => {
    let error = null;
    try {
      FS.mkdirTree(path);
      if (typeof indexedDB === "undefined" || !indexedDB) throw new Error("the browser has no IndexedDB");
      FS.mount(IDBFS, {}, path);
      error = await new Promise(resolve => FS.syncfs(true, resolve));
    } catch (e) {
      error = e;
    }
    if (error) {
      console.warn("storage: IndexedDB is blocked (" + error + "); this visit's progress stays in memory");
      return 0;
    }
    Module.pixelwayStorage = {busy: false, again: false};
    return 1;
  })();
});

// One write at a time; a frame that writes while one is under way has it written again after.
EM_JS(void, pixelway_sync_storage, (), {
  const s = Module.pixelwayStorage;
  if (!s) return;
  if (s.busy) { s.again = true; return; }
  s.busy = true;
  const write = () => FS.syncfs(false, error => {
    if (error) console.warn("storage: cannot write to IndexedDB: " + error);
    if (s.again) { s.again = false; write(); } else { s.busy = false; }
  });
  write();
});

EM_JS(void, pixelway_next_animation_frame, (), {
  return new Promise(resolve => requestAnimationFrame(() => resolve()));
});

// A task of its own (not a timer, which the browser delays), so the page draws and takes input.
EM_JS(void, pixelway_yield, (), {
  return new Promise(resolve => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve();
    channel.port2.postMessage(0);
  });
});

EM_JS(void, pixelway_publish, (const char* id, const char* text), {
  const name = UTF8ToString(id), value = UTF8ToString(text);
  console.log(value);
  if (typeof document === "undefined") return;
  let element = document.getElementById(name);
  if (!element) {
    element = document.createElement("pre");
    element.id = name;
    document.body.appendChild(element);
  }
  element.textContent = value;
});
// clang-format on

namespace engine {
namespace {

// On the virtual clock the browser gets control back after this much work.
constexpr double kVirtualSliceMs = 25.0;

struct PageState {
  std::string storage;      // the stored folder; empty when storage is blocked
  std::size_t written = 0;  // what the folder held when last stored (sizes and times)
  bool virtualClock = false;
  double sliceStart = 0.0;
};

PageState& Page() {
  static PageState state;
  return state;
}

// Sizes and modification times of the folder's files: changes when a transaction writes.
std::size_t FolderSignature(const std::string& folder) {
  namespace fs = std::filesystem;
  std::size_t signature = 0;
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
    if (!entry.is_regular_file(error)) continue;
    const auto time = entry.last_write_time(error).time_since_epoch().count();
    const std::size_t item = std::hash<std::string>()(entry.path().string()) ^
                             (std::hash<long long>()(static_cast<long long>(time)) * 31u) ^
                             (std::hash<std::uintmax_t>()(entry.file_size(error)) * 131u);
    signature = signature * 1000003u ^ item;
  }
  return signature;
}

}  // namespace

bool WebPage::InBrowser() { return pixelway_in_browser() != 0; }

bool WebPage::OpenStorage(const std::string& folder) {
  if (!pixelway_open_storage(folder.c_str())) return false;
  Page().storage = folder;
  Page().written = FolderSignature(folder);
  return true;
}

void WebPage::SetVirtualClock(bool on) { Page().virtualClock = on; }

void WebPage::SyncStorage() {
  PageState& page = Page();
  if (page.storage.empty()) return;
  const std::size_t now = FolderSignature(page.storage);
  if (now == page.written) return;
  page.written = now;
  pixelway_sync_storage();
}

bool WebPage::FrameWillShow() {
  const PageState& page = Page();
  return !page.virtualClock || emscripten_get_now() - page.sliceStart >= kVirtualSliceMs;
}

void WebPage::EndFrame() {
  SyncStorage();
  PageState& page = Page();
  if (!page.virtualClock) return pixelway_next_animation_frame();
  if (emscripten_get_now() - page.sliceStart < kVirtualSliceMs) return;
  pixelway_yield();
  page.sliceStart = emscripten_get_now();
}

void WebPage::Publish(const std::string& elementId, const std::string& text) {
  pixelway_publish(elementId.c_str(), text.c_str());
}

}  // namespace engine

#endif
