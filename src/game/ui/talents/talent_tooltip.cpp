/*
 * Shows the talent bubble beside the pressed row and hides it some time after release. ShowTips
 * and HideTips only set the state, and OnFrame does the counting.
 */
#include "game/ui/talents/talent_tooltip.h"

#include "engine/content/schema.h"
#include "engine/system/time.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace redoubt {

namespace {
constexpr float kFirstRowY = 297;
constexpr float kRowPitch = 410;
constexpr float kLingerSeconds = 2;
}  // namespace

COMPONENT(HpTalentDescripiton) { FIELDS(mText, mText1, background, bgimage); }

void HpTalentDescripiton::ShowTips(const std::string& text1, const std::string& text2, int picindex,
                                   bool bclip, int y) {
  mText->text = text1;
  mText1->text = text2;
  // Cancels a countdown still running from the last release, which would otherwise hide the new
  // tip early.
  mCanTime = false;
  mTime = 0;
  object().SetActive(true);
  background->sprite = bgimage.at(picindex);
  background->object().SetRotation({0, bclip ? 180.0F : 0, 0});
  Vec3 place = object().position();
  // Rows go downwards: row 0 lies at 297, row 1 at -113 and row 2 at -523.
  place.y = kFirstRowY - kRowPitch * static_cast<float>(y);
  object().SetPosition(place);
}

void HpTalentDescripiton::OnFrame() {
  // While the cell is held the time stays at zero, so the bubble remains.
  mTime = mCanTime ? mTime + Time::Delta() : 0;
  if (mTime < kLingerSeconds) return;
  mCanTime = false;
  object().SetActive(false);
}

}  // namespace redoubt
