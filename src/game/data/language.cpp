/*
 * Maps a system locale to one of the game's languages, and a language to the font face for its
 * characters.
 */
#include "game/data/language.h"

#include <utility>

namespace redoubt {
namespace {

constexpr std::pair<std::string_view, LanguageId> kLanguageCodes[] = {
    {"ja", LanguageId::Japanese}, {"ko", LanguageId::Korean},  {"de", LanguageId::German},
    {"fr", LanguageId::French},   {"ru", LanguageId::Russian}, {"es", LanguageId::Spanish},
};

LanguageId ChineseOf(std::string_view locale) {
  const auto mentions = [locale](std::string_view word) {
    return locale.find(word) != std::string_view::npos;
  };
  const bool traditional =
      !mentions("Hans") && (mentions("Hant") || mentions("TW") || mentions("HK") || mentions("MO"));
  return traditional ? LanguageId::TraditionalChinese : LanguageId::SimplifiedChinese;
}

}  // namespace

LanguageId LanguageOfLocale(std::string_view locale) {
  // Keeps what stands before the first separator, so "ko_KR" gives "ko". With no separator, substr
  // takes the whole locale.
  const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
  if (language == "zh") return ChineseOf(locale);
  for (const auto& [code, id] : kLanguageCodes) {
    if (language == code) return id;
  }
  return LanguageId::English;
}

FontFace FaceOf(LanguageId language) {
  switch (language) {
    case LanguageId::TraditionalChinese:
      return FontFace::Traditional;
    case LanguageId::Japanese:
      return FontFace::Japanese;
    case LanguageId::Korean:
      return FontFace::Korean;
    // Simplified Chinese shares this face with the languages that have none of their own, such as
    // English and Russian.
    default:
      return FontFace::Simplified;
  }
}

}  // namespace redoubt
