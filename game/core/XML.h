#pragma once
// XML: one XML document bound to a file path. Every operation but Create works on the file as it
// is on disk and does nothing (silently) when there is no file; a malformed file is an error line
// naming the file and the position of the fault, and the operation does nothing.

#include <functional>
#include <string>

#include <pugixml.hpp>

class XML {
public:
  using Callback = std::function<void(pugi::xml_document&)>;

  explicit XML(std::string path);

  const std::string& path() const { return path_; }
  // The document as last loaded or created. It keeps the file's declaration and comments as nodes,
  // so its root element is document_element(), not first_child().
  pugi::xml_document& xml() { return xml_; }

  // Builds a new file starting with the declaration version "1.0", encoding "UTF-8"; an existing
  // file is only loaded and left as it is.
  void Create(const Callback& create);
  // Load, let the callback change the document, save.
  void Add(const Callback& add);
  void UpdateXML(const Callback& update);
  void DeleteXML(const Callback& remove);
  // Load and let the callback read the document.
  void Read(const Callback& read);
  // Deletes the file and empties the document.
  void DeleteXML();

private:
  // Loads the file into the document; false when there is no file or it is malformed.
  bool Reload();
  void Edit(const Callback& edit);
  // Writes the document to the file; false, with an error line, when that fails.
  bool Store();

  std::string path_;
  pugi::xml_document xml_;
};
