#pragma once
// PixelCreatorRules: the bounds of the conversion settings, one rule for the tool and its record.

namespace PixelCreatorRules {

// verSpace <= 0 becomes 1; deleteDistance < 0 becomes 0; addDistance <= 0.001 becomes 0.001.
inline void Validate(int& verSpace, float& deleteDistance, float& addDistance) {
  if (verSpace <= 0) verSpace = 1;
  if (deleteDistance < 0.0f) deleteDistance = 0.0f;
  // Written so that NaN, which compares false, is caught too.
  if (!(addDistance > 0.001f)) addDistance = 0.001f;
  if (!(deleteDistance >= 0.0f)) deleteDistance = 0.0f;
}

}  // namespace PixelCreatorRules
