// The browser's pixelway: the same program as main.cpp, given its flags by the page (from the URL's
// parameters, see app/web/index.html). In a page the data folder is kept in IndexedDB and a bot
// campaign's summary is shown on the page; under node it runs headless, as natively, and the
// summary goes to the console (the program's files are in memory there).

#include <fstream>
#include <sstream>

#include "app/Options.h"
#include "app/Program.h"
#include "engine/gl/WebPage.h"

namespace {

// Where the page's build keeps its files (see app/CMakeLists.txt).
constexpr const char* kContentDir = "/content";
constexpr const char* kDataDir = "/pixelway";
constexpr const char* kSummaryFile = "/tmp/summary.json";

}  // namespace

int main(int argc, char** argv) {
  ProgramOptions options;
  if (auto code = ParseOptions(argc, argv, options)) return *code;
  if (options.contentDir.empty()) options.contentDir = kContentDir;
  const bool page = engine::WebPage::InBrowser();
  if (page) {
    if (options.dataDir.empty()) options.dataDir = kDataDir;
    engine::WebPage::OpenStorage(options.dataDir);
    engine::WebPage::SetVirtualClock(options.fixedClock);
    if (options.autoplay && options.summaryFile.empty()) options.summaryFile = kSummaryFile;
  }
  const int code = RunProgram(options);
  if (options.autoplay && !options.summaryFile.empty()) {
    std::ifstream in(options.summaryFile);
    std::stringstream summary;
    summary << in.rdbuf();
    engine::WebPage::Publish("summary", summary.str());
  }
  return code;
}
