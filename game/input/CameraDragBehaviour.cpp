/*
 * Keeps one current drag handler between ticks, filled by a press and emptied by a release.
 */
#include "game/input/CameraDragBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/input/CameraPointer.h"

void CameraDragBehaviour::GameUpdate() {
  // Release comes before press, so a tick that sees both ends the old drag before starting the
  // next.
  if (engine::Input::GetMouseButtonUp(0) && dragObject) {
    dragObject->OnDragUp();
    dragObject.Reset();
  }
  if (engine::Input::GetMouseButtonDown(0)) {
    engine::RaycastHit hit;
    if (CameraPointer::Raycast(hit) && hit.transform()) {
      dragObject = hit.transform()->gameObject()->GetComponent<IDrag>();
      if (dragObject) dragObject->OnDragDown();
    }
  }
  // The tick of the press gets here too: OnDragDown is followed at once by the first OnDrag.
  if (dragObject) dragObject->OnDrag();
}
