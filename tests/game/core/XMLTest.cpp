/*
 * Tests an XML file wrapper whose operations load the document from disk, hand it to a callback
 * and, for edits, save it again. Each test works in a temporary directory and checks three things:
 * the file's text, whether the callback ran, and the exact log entries. Together they fix the
 * rules that creating never overwrites, that a missing file is passed over silently by the other
 * operations, and that a malformed file is reported and left alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "engine/log/Log.h"
#include "game/core/XML.h"
#include "tests/support/LogCaptureTest.h"
#include "tests/support/TempDir.h"

namespace {

using engine::test::ReadAll;
using engine::test::WriteAll;

class XMLTest : public engine::test::LogCaptureTest {
protected:
  // Names a file inside the test's directory without creating it; several tests depend on the file
  // being absent at first.
  std::string PathOf(const char* name) const { return (dir_.path() / name).string(); }

  engine::test::TempDir dir_;
};

TEST_F(XMLTest, CreateWritesTheDeclarationAndTheBuiltDocument) {
  XML xml(PathOf("Guide.xml"));
  xml.Create(
      [](pugi::xml_document& doc) { doc.append_child("Steps").append_child("Step").append_attribute("ID") = 1; });

  const std::string text = ReadAll(xml.path());
  EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << text;
  EXPECT_NE(text.find("<Step ID=\"1\""), std::string::npos) << text;
  // Asserted, not just expected: the next line indexes the first entry, which must exist.
  ASSERT_EQ(log_->Entries().size(), 1u);
  EXPECT_EQ(log_->Entries()[0].text, "<color=#00FFFF>XML: 创建" + xml.path() + "成功</color>");
}

TEST_F(XMLTest, CreateThatCannotWriteIsAnErrorNotASuccessLine) {
  // The parent folder doesn't exist and Create is not expected to make it, so the save fails
  // whatever rights the process has.
  XML xml((dir_.path() / "NoSuchFolder" / "Guide.xml").string());
  xml.Create([](pugi::xml_document& doc) { doc.append_child("Steps"); });

  EXPECT_FALSE(std::filesystem::exists(xml.path()));
  EXPECT_EQ(log_->Count("成功"), 0);
  ASSERT_EQ(log_->Entries().size(), 1u);
  EXPECT_EQ(log_->Entries()[0].level, engine::LogLevel::Error);
  EXPECT_TRUE(log_->Contains(xml.path()));
}

TEST_F(XMLTest, CreateOnAnExistingFileLeavesItByteForByteAndLoadsIt) {
  // Single quotes, mixed line ends, extra spaces and no final newline: loading and saving this
  // text again would normalise some of it, so an equal file proves that nothing was written.
  const std::string original = "<?xml version='1.0'?>\r\n<Steps>\n\t<Step   ID=\"2\"/><!-- kept -->\n</Steps>";
  XML xml(PathOf("Guide.xml"));
  WriteAll(xml.path(), original);
  bool called = false;

  xml.Create([&](pugi::xml_document&) { called = true; });

  EXPECT_FALSE(called);
  EXPECT_EQ(ReadAll(xml.path()), original);
  // Although the callback is skipped, the existing content has been loaded into the object.
  EXPECT_EQ(xml.xml().child("Steps").child("Step").attribute("ID").as_int(), 2);
  ASSERT_EQ(log_->Entries().size(), 1u);
  EXPECT_EQ(log_->Entries()[0].text, "<color=#00FFFF>XML: 文件已存在 => " + xml.path() + "</color>");
}

TEST_F(XMLTest, WithoutAFileEveryOperationButCreateIsSilent) {
  // DeleteXML appears twice: with a callback it edits the document, without one it removes the
  // file.
  const std::function<void(XML&, const XML::Callback&)> operations[] = {
      [](XML& x, const XML::Callback& cb) { x.Add(cb); },
      [](XML& x, const XML::Callback& cb) { x.Read(cb); },
      [](XML& x, const XML::Callback& cb) { x.UpdateXML(cb); },
      [](XML& x, const XML::Callback& cb) { x.DeleteXML(cb); },
      [](XML& x, const XML::Callback&) { x.DeleteXML(); },
  };
  for (const auto& operation : operations) {
    // A new object for each operation, so no document loaded by one can help the next.
    XML xml(PathOf("Absent.xml"));
    bool called = false;
    operation(xml, [&](pugi::xml_document&) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_FALSE(std::filesystem::exists(xml.path()));
  }
  EXPECT_TRUE(log_->Entries().empty());
}

TEST_F(XMLTest, EditsAreLoadedFromTheFileAndSaved) {
  XML xml(PathOf("Guide.xml"));
  xml.Create([](pugi::xml_document& doc) { doc.append_child("Steps"); });

  // Another writer changes the file: every operation starts from the file, not from memory.
  WriteAll(xml.path(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Steps><Step ID=\"1\"/></Steps>");
  // The file now holds ID 1, not the empty Steps made above. Add gives IDs 1 and 2, the update
  // turns the first into 10, and the deletion takes the last one, leaving a single Step with ID
  // 10. Had Add worked from memory, its Step would be the only one and the deletion would leave
  // none.
  xml.Add([](pugi::xml_document& doc) { doc.child("Steps").append_child("Step").append_attribute("ID") = 2; });
  xml.UpdateXML([](pugi::xml_document& doc) { doc.child("Steps").first_child().attribute("ID") = 10; });
  xml.DeleteXML([](pugi::xml_document& doc) { doc.child("Steps").remove_child(doc.child("Steps").last_child()); });

  // A second object on the same path, so the result comes from the saved file and not from the
  // first object's document.
  XML reader(xml.path());
  int steps = 0, firstId = 0;
  reader.Read([&](pugi::xml_document& doc) {
    const auto all = doc.child("Steps").children("Step");
    steps = static_cast<int>(std::distance(all.begin(), all.end()));
    firstId = doc.child("Steps").first_child().attribute("ID").as_int();
  });
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(firstId, 10);
}

TEST_F(XMLTest, AnEditKeepsTheFilesDeclarationCommentsAndInstructions) {
  const struct {
    const char* original;
    const char* kept;    // must still be in the saved file
    // Used by the row whose file has no declaration: saving must not give it one, although Create
    // does write one to a new file.
    const char* absent;  // must not have been added; "" for no check
  } cases[] = {
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?><Steps/>", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", ""},
      {"<Steps><!-- step one first --></Steps>", "<!-- step one first -->", "<?xml"},
      {"<?style sheet?><Steps/>", "<?style sheet?>", ""},
  };
  for (const auto& c : cases) {
    XML xml(PathOf("Guide.xml"));
    WriteAll(xml.path(), c.original);
    xml.UpdateXML([](pugi::xml_document& doc) { doc.child("Steps").append_attribute("Count") = 1; });

    const std::string text = ReadAll(xml.path());
    EXPECT_NE(text.find(c.kept), std::string::npos) << text;
    EXPECT_NE(text.find("Count=\"1\""), std::string::npos) << text;
    // An empty string is found at position 0 of any text, so rows without a check have to be
    // skipped here.
    if (*c.absent) { EXPECT_EQ(text.find(c.absent), std::string::npos) << text; }
  }
}

TEST_F(XMLTest, DeleteRemovesTheFileAndEmptiesTheDocument) {
  XML xml(PathOf("Guide.xml"));
  xml.Create([](pugi::xml_document& doc) { doc.append_child("Steps"); });
  // Drops the entry logged by Create, so the deletion's entry is the first and only one.
  log_->Clear();

  xml.DeleteXML();

  EXPECT_FALSE(std::filesystem::exists(xml.path()));
  // The document in memory is emptied along with the file, so old nodes can't be read after the
  // deletion.
  EXPECT_FALSE(xml.xml().first_child());
  ASSERT_EQ(log_->Entries().size(), 1u);
  EXPECT_EQ(log_->Entries()[0].text, "<color=#00FFFF>XML: 删除" + xml.path() + "成功</color>");
}

TEST_F(XMLTest, MalformedFileIsAnErrorWithItsPositionAndNothingIsCalledOrWritten) {
  const std::string broken = "<Steps>\n  <Step ID=\"1\">\n</Steps>";
  XML xml(PathOf("Guide.xml"));
  WriteAll(xml.path(), broken);
  bool called = false;

  xml.Read([&](pugi::xml_document&) { called = true; });
  // Add would save after its callback, so this call shows that a failed load also stops the write.
  xml.Add([&](pugi::xml_document&) { called = true; });

  EXPECT_FALSE(called);
  EXPECT_EQ(ReadAll(xml.path()), broken);
  // One error for each of the two calls: the second loads the file again and reports it again.
  ASSERT_EQ(log_->Entries().size(), 2u);
  EXPECT_EQ(log_->Entries()[0].level, engine::LogLevel::Error);
  EXPECT_TRUE(log_->Entries()[0].text.starts_with(xml.path() + ":3:")) << log_->Entries()[0].text;
  EXPECT_NE(log_->Entries()[0].text.find("malformed XML"), std::string::npos);
}

}  // namespace
