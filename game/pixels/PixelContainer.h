#pragma once
// PixelContainer: the box of cubes on the vehicle. Cubes sit in a fixed grid, `size.x` per row and
// `size.y` rows per layer, layer upon layer; every change of the fill is reported, and the pixel
// currency is nothing but that fill.
//
// Taking from an empty box takes nothing: GetPiece() gives none and reports no change.

#include <vector>

#include "engine/base/Delegate.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "game/pixels/PixelPiece.h"
#include "game/pixels/Vector2Int.h"

class PixelContainer : public engine::MonoBehaviour {
public:
  using RoomChangeAction = engine::Delegate<void(int)>;

  PixelContainer();
  ~PixelContainer() override;
  // Whether `t` is a container's object or lies below one, active or not. Every landing cube asks,
  // so this compares ancestors with the few containers there are instead of searching each
  // ancestor's components.
  static bool Holds(const engine::Transform* t);

  // Cubes per row and rows per layer (both at least 1).
  Vector2Int size;
  // Distance between neighbouring slots.
  float space = 0.1f;
  engine::Vec2 halfSize{0.0f};
  // Cubes per layer.
  int count = 1;

  // Makes `value` new cubes and adds them one by one.
  void AddPiece(int value);
  // Takes the cube in: re-parented keeping its world place, it hops into the next slot.
  void AddPiece(PixelPiece* value);
  // The top cube, the caller owning it; listeners hear the reduced fill first. None when empty.
  PixelPiece* GetPiece();
  bool TryGetPiece(PixelPiece*& piece);
  // Throws up to `count` cubes backward and upward as falling bodies; they stay children of the
  // box, so pick-up ignores them.
  std::vector<PixelPiece*> TrapSomePieces(int count);
  // Adds a fill listener (no immediate call).
  void RegistOnRoomChange(RoomChangeAction::CallbackType onRoomChange);

  // Number of cubes held.
  int PieceCount() const { return static_cast<int>(pieces.size()); }
  // The slot of the n-th cube (0-based) in the box's space.
  engine::Vec3 SlotPosition(int n) const;

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

private:
  // The failure loss: a few cubes thrown out, back in the pool 3 s later.
  void LosePieces();

  // Last added on top.
  std::vector<engine::Ref<PixelPiece>> pieces;
  RoomChangeAction onRoomChange;
};
