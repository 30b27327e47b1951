#pragma once
// PlayerTempPixelBehaviour: the paving preview. For every payment at the pixel-upgrade stop it
// records (and, while the preview is shown, draws) the paid share of the car's and the gun's next
// level in place of the current model.
//
// The preview is drawn only between Show() and HideAll() (the window's opening and closing); a
// part's recorded preview is cleared whenever that part levels up, however late the level-up
// comes, so no stale entries reach the next stop.

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "game/pixels/IPieceTagOwner.h"
#include "game/pixels/IPixelUpgradeSource.h"
#include "game/pixels/PieceTag.h"
#include "game/pixels/PixelPiece.h"
#include "game/pixels/PixelPieceTag.h"
#include "game/pixels/TempPixelData.h"

class PlayerTempPixelBehaviour : public engine::MonoBehaviour {
public:
  // Per part, the preview cubes already paid for, in paving order.
  std::map<PixelPieceTag, std::vector<TempPixelData>> TempDataMap;
  // The preview cubes now shown, all parts together.
  std::vector<PixelPiece*> tempPixels;

  // Draws every stored preview, hiding the wheel model and each previewed part's model.
  void Show();
  // Removes every preview cube and shows all part models again.
  void HideAll();
  // Follows the payments of `source` and the car's and gun's level-ups. Reached through the
  // window "PixelUpgradePanel" at the first entry to Playing.
  void RegistAction(IPixelUpgradeSource& source);

protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

private:
  using StateAction = void (PlayerTempPixelBehaviour::*)();
  // The state action, told apart from the public overload.
  static StateAction kRegistAction();
  void RegistAction();
  void UpdatePiece(PieceTag* tag, int index, float precent);
  void ReShow(PixelPieceTag tag);
  PixelPiece* CreatePiece(PieceTag* tag, const TempPixelData& data);
  // Whether the preview is on screen (between Show and HideAll).
  bool Drawing() const;

  IPieceTagOwner* owner_ = nullptr;
  bool shown_ = false;
};
