/*
 * Builds one tutorial step from the attributes of an XML element, reading each as text and parsing
 * it to the field's type.
 */
#include "game/guide/GuideInfo.h"

#include "game/core/Extend.h"
#include "game/guide/GuideInfoName.h"

namespace {

// The view points into the XML document's own memory, so text that must outlive the document is
// copied into a std::string, as FromXml does.
std::string_view Attribute(const pugi::xml_node& node, std::string_view name) {
  return node.attribute(std::string(name).c_str()).as_string();
}

int IntAttribute(const pugi::xml_node& node, std::string_view name) {
  return Extend::TryParseInt(Attribute(node, name));
}

}  // namespace

GuideInfo GuideInfo::FromXml(const pugi::xml_node& node) {
  GuideInfo info;
  info.ID = IntAttribute(node, GuideInfoName::ID);
  // No range check: GuideManager runs a number other than UIWorld's 1 as a world step.
  info.completeType = static_cast<GuideCompleteType>(IntAttribute(node, GuideInfoName::GuideCompleteType));
  info.isShowBg = IntAttribute(node, GuideInfoName::IsShowBg) == 1;
  info.dialog = std::string(Attribute(node, GuideInfoName::Dialog));
  info.dialogDirection = static_cast<GuideDialogDirection>(IntAttribute(node, GuideInfoName::DialogDirection));
  info.arrowTargetPath = std::string(Attribute(node, GuideInfoName::ArrowTargetPath));
  info.arrowTarget = engine::GameObject::Find(info.arrowTargetPath);
  info.reachDistance = Extend::TryParseFloat(Attribute(node, GuideInfoName::ReachDistance));
  info.controlByIGuide = IntAttribute(node, GuideInfoName::ControlByIGuide) == 1;
  return info;
}
