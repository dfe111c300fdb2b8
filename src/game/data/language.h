#pragma once

#include <string_view>

#include "engine/host/canvas.h"
#include "game/data/ids.h"

namespace redoubt {

// The game's language for a system language such as "ko_KR" or "zh-Hant"; English for any other.
LanguageId LanguageOfLocale(std::string_view locale);

// The face that draws Chinese characters the way a language's readers expect them.
FontFace FaceOf(LanguageId language);

}  // namespace redoubt
