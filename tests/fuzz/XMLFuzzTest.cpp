// Mutants of XML files, read and edited through XML: a file that does not parse is reported and
// left exactly as it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/XML.h"
#include "tests/fuzz/FuzzLoop.h"
#include "tests/support/LogCaptureTest.h"

namespace fuzz_test {
namespace {

using engine::test::ReadAll;
using engine::test::WriteAll;

// Tries an edit on mutated XML files and checks that a failed load leaves the file alone. The
// callback writes the mutant, then passes UpdateXML a lambda that sets a flag and adds an
// attribute to the root. The flag is the only sign of a load: if the lambda never ran, the file
// must still hold exactly the text written.
class XMLFuzzTest : public engine::test::LogCaptureTest {
protected:
  std::string File() const { return (dir_.path() / "guide.xml").string(); }
  engine::test::TempDir dir_;
};

TEST_F(XMLFuzzTest, MutatedXMLFilesLoadOrReportAndStayUntouched) {
  const std::vector<BaseFile> bases = {
      {"guide",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- steps -->\n<Steps>\n"
       "  <Step ID=\"1\" Name=\"开始\"><Text>Tap &amp; hold</Text></Step>\n"
       "  <Step ID=\"2\"><![CDATA[<raw>]]></Step>\n  <?note kept?>\n</Steps>\n"},
      {"flat", "<Root a='1' b=\"two\"><Item/><Item x=\"&#x41;\"/></Root>"},
  };
  ForEachMutant(bases, 200, {"Steps", "Step", "ID", "Root", "Item"}, *log_, [&](const std::string& text) {
    WriteAll(File(), text);
    bool loaded = false;
    XML(File()).UpdateXML([&](pugi::xml_document& doc) {
      loaded = true;
      doc.document_element().append_attribute("Fuzzed") = 1;
    });
    if (!loaded) { EXPECT_EQ(ReadAll(File()), text) << "a file that did not load was changed"; }
    return loaded;
  });
}

}  // namespace
}  // namespace fuzz_test
