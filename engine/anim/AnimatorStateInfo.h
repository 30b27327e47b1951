#pragma once
// AnimatorStateInfo: what an animator layer is playing — the state's name hash, how far it has
// played and how long one pass of it lasts.

#include <string_view>

namespace engine {

struct AnimatorStateInfo {
  int shortNameHash = 0;
  // Whole passes played: 0 when the state begins, 1 after one length; it keeps growing while the
  // state plays on (a looping state's fraction of the current pass is the part after the point).
  float normalizedTime = 0.0f;
  float length = 0.0f;  // seconds of one pass
  bool loop = false;

  // Whether the state is named `name` (an empty layer matches no name).
  bool IsName(std::string_view name) const;
};

}  // namespace engine
