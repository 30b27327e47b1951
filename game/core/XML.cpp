/*
 * Runs edits as a round trip through the file: Reload() replaces the document in memory, the
 * callback changes it, and Store() writes it back. Add, UpdateXML and the callback form of
 * DeleteXML share that path through Edit(), while Read() never stores. Nodes kept from an earlier
 * load become invalid once the next load replaces the tree.
 */
#include "game/core/XML.h"

#include <filesystem>

#include "engine/core/ContentText.h"
#include "engine/math/Color.h"
#include "game/core/Extend.h"

XML::XML(std::string path) : path_(std::move(path)) {}

bool XML::Reload() {
  std::error_code error;
  // A missing file leaves the document in memory as it was, whereas a malformed one empties it
  // below.
  if (!std::filesystem::is_regular_file(path_, error)) return false;
  std::string text;
  if (!engine::ReadTextFile(path_, text)) {
    Extend::Error("XML: " + path_ + " could not be read");
    return false;
  }
  // Declaration, comments and instructions are kept, so that an edit saves them back unchanged.
  const pugi::xml_parse_result result = xml_.load_buffer(text.data(), text.size(), pugi::parse_full);
  if (!result) {
    Extend::Error(engine::PositionInText(path_, text, static_cast<std::size_t>(result.offset)) +
                  ": malformed XML: " + result.description());
    // A failed parse can leave a partial tree behind, which xml() would otherwise expose.
    xml_.reset();
    return false;
  }
  return true;
}

bool XML::Store() {
  // The document's own declaration, if any, is written; none is invented.
  if (xml_.save_file(path_.c_str(), "  ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8))
    return true;
  Extend::ErrorLine("XML: " + path_ + " could not be written");
  return false;
}

void XML::Create(const Callback& create) {
  std::error_code error;
  if (std::filesystem::exists(path_, error)) {
    Reload();
    Extend::Log(Extend::Colorful("XML: 文件已存在 => " + path_, engine::Color::cyan));
    return;
  }
  xml_.reset();
  pugi::xml_node declaration = xml_.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  create(xml_);
  if (Store()) Extend::Log(Extend::Colorful("XML: 创建" + path_ + "成功", engine::Color::cyan));
}

void XML::Edit(const Callback& edit) {
  if (!Reload()) return;
  // If the callback throws, Store() is not reached and the file keeps its old content.
  edit(xml_);
  Store();
}

void XML::Add(const Callback& add) { Edit(add); }

void XML::UpdateXML(const Callback& update) { Edit(update); }

void XML::DeleteXML(const Callback& remove) { Edit(remove); }

void XML::Read(const Callback& read) {
  if (Reload()) read(xml_);
}

void XML::DeleteXML() {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path_, error)) return;
  if (!std::filesystem::remove(path_, error)) {
    Extend::ErrorLine("XML: " + path_ + " could not be deleted: " + error.message());
    return;
  }
  // Emptied only after the file is gone, so a failed deletion keeps the loaded document.
  xml_.reset();
  Extend::Log(Extend::Colorful("XML: 删除" + path_ + "成功", engine::Color::cyan));
}
