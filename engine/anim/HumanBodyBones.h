#pragma once
// HumanBodyBones and AvatarIKGoal: the humanoid rig's bones and the four limb ends inverse
// kinematics can place. The values are the usual engine's, so authored numbers carry over.
//
// A rig names its bone transforms after the bones ("Hips", "LeftUpperLeg", ...) unless the
// animator maps them to other names.

#include <string_view>

namespace engine {

enum class HumanBodyBones {
  Hips = 0,
  LeftUpperLeg = 1,
  RightUpperLeg = 2,
  LeftLowerLeg = 3,
  RightLowerLeg = 4,
  LeftFoot = 5,
  RightFoot = 6,
  Spine = 7,
  Chest = 8,
  Neck = 9,
  Head = 10,
  LeftShoulder = 11,
  RightShoulder = 12,
  LeftUpperArm = 13,
  RightUpperArm = 14,
  LeftLowerArm = 15,
  RightLowerArm = 16,
  LeftHand = 17,
  RightHand = 18,
  LastBone = 19,
};

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

// The bone's name ("LeftUpperLeg"); "" for a value out of range.
std::string_view HumanBoneName(HumanBodyBones bone);

// The three bones of a goal's limb, root first, then the middle joint and the limb's end.
struct IKChain {
  HumanBodyBones upper;
  HumanBodyBones middle;
  HumanBodyBones end;
};
IKChain ChainOf(AvatarIKGoal goal);

}  // namespace engine
