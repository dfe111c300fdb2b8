#pragma once

namespace redoubt {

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

}  // namespace redoubt
