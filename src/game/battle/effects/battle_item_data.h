#pragma once

#include "engine/scene/component.h"

namespace redoubt {

// Marks a template as a battle item; it has no behaviour.
class BattleItemData final : public Component {};

}  // namespace redoubt
