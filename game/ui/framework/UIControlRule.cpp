/*
 * Hands both fields of a rule to the engine's field visitor.
 */
#include "game/ui/framework/UIControlRule.h"

void UIControlRule::Describe(engine::FieldVisitor& visitor) {
  engine::Field(visitor, "controlName", controlName);
  engine::Field(visitor, "ruleNames", ruleNames);
}
