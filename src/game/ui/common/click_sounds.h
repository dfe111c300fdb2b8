#pragma once

#include <string_view>

namespace redoubt {

// The clips that several menus share.
inline constexpr std::string_view kClickSound = "UI按键音";
inline constexpr std::string_view kLeaveSound = "退出按钮音效";
inline constexpr std::string_view kCoinsSound = "看视频后金币飞出到金币栏瞬间";

}  // namespace redoubt
