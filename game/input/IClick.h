#pragma once
// IClick: told when the pointer presses on the object (CameraClickBehaviour).

class IClick {
public:
  virtual ~IClick() = default;
  virtual void OnClick() = 0;
};
