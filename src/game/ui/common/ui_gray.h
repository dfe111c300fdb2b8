#pragma once

namespace redoubt {

class Button;
class Image;
struct Material;

// Greys out an image, and restores it.
class UIGray {
 public:
  static void SetUIGray(Image& image);
  static void Recovery(Image& image);

 private:
  static inline const Material* grayMat = nullptr;
};

// Enables a button, or disables it and greys its picture.
void SetOffered(Button& button, bool offered);

}  // namespace redoubt
