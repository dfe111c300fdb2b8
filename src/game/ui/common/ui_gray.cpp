/*
 * Greys an image by giving it a material that is looked up once and then shared, and restores it
 * by clearing the material.
 */
#include "game/ui/common/ui_gray.h"

#include "engine/core/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"

namespace redoubt {

void UIGray::SetUIGray(Image& image) {
  if (grayMat == nullptr) grayMat = Material::Find("Custom/UI-Gray");
  if (grayMat == nullptr) Log::Info("null");
  image.material = grayMat;
}

// A material that the image had before it was greyed does not come back.
void UIGray::Recovery(Image& image) { image.material = nullptr; }

void SetOffered(Button& button, bool offered) {
  button.interactable = offered;
  (offered ? UIGray::Recovery : UIGray::SetUIGray)(button.Require<Image>());
}

}  // namespace redoubt
