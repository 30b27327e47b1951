#pragma once
// WebPage: the browser page the WebAssembly build runs in — the one place that knows the game runs
// in a browser. Built for the browser only (emscripten).
//
// Storage: the data folder lives in memory and is kept in the browser's IndexedDB; the files the
// frame wrote (its settings transactions) go back to IndexedDB when the frame ends. Storage the
// browser refuses (private browsing, blocked site data) is one console line, and the game plays
// from memory.
//
// Frames: the game's loop keeps its shape; ending a frame hands control to the browser until its
// next animation frame. On the virtual clock frames are not tied to the display: the browser gets
// control back only every few milliseconds, so a bot's campaign runs as fast as the page can step.

#ifdef __EMSCRIPTEN__

#include <string>

namespace engine {

class WebPage {
public:
  // True in a page (a document to draw into); false under node, where the build runs headless.
  static bool InBrowser();
  // Mounts IndexedDB at `folder` and loads what it keeps there. False when storage is blocked.
  static bool OpenStorage(const std::string& folder);
  // Puts the frame loop on the virtual clock (see above).
  static void SetVirtualClock(bool on);
  // Whether the browser shows the coming frame (false for the frames a virtual-clock slice runs
  // before it yields: nobody sees them, so they need not be drawn).
  static bool FrameWillShow();
  // The end of a frame: stores what the frame wrote, then yields to the browser.
  static void EndFrame();
  // Logs the text and, in a page, sets the text of the element with this id (a new <pre> when
  // there is none).
  static void Publish(const std::string& elementId, const std::string& text);

private:
  static void SyncStorage();
};

}  // namespace engine

#endif
