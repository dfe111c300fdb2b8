/*
 * Asks the save store on each frame whether saving fails, and shows the banner while it does. The
 * texts are written again only when the failure, the language or the banner's state differs from
 * what was last shown.
 */
#include "game/ui/common/save_notice.h"

#include <cerrno>

#include "engine/content/schema.h"
#include "engine/engine.h"
#include "engine/host/platform.h"
#include "engine/widgets/text.h"
#include "game/config/localization.h"
#include "game/data/player_data.h"

namespace redoubt {
namespace {

// Where the language table has no words for it, as the system says it.
std::string Reason(const std::error_code& error) {
  // EDQUOT, a used-up disk quota, has no std::errc name, so it is compared as a generic code.
  if (error == std::errc::no_space_on_device ||
      error == std::error_code(EDQUOT, std::generic_category())) {
    return Localized("磁盘已满");
  }
  if (error == std::errc::read_only_file_system) return Localized("磁盘只读");
  if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
    return Localized("没有写入权限");
  }
  return error.message();
}

}  // namespace

COMPONENT(SaveNotice) { FIELDS(banner, folder, reason); }

void SaveNotice::Show() {
  std::optional<SaveStore::Failure> failure = Engine::platform().saves().Failing();
  const LanguageId language = PlayerData::Instance().mLanguage;
  // The banner's own state counts too: at the start "no failure" already equals shown_, yet a
  // banner left active must still be hidden.
  if (failure == shown_ && language == language_ && banner->active() == failure.has_value()) {
    return;
  }
  banner->SetActive(failure.has_value());
  if (failure) {
    folder->text = failure->folder;
    reason->text = Reason(failure->error);
  }
  shown_ = std::move(failure);
  language_ = language;
}

}  // namespace redoubt
