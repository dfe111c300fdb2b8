/*
 * Takes a picture at every stop that TourMenus reports.
 */
#include "playtest/menu_tour.h"
#include "playtest/shots.h"

namespace redoubt {

SHOTS(menus) {
  TourMenus(game, [&](const std::string& name, const Object&) { shoot("menu_" + name); });
}

}  // namespace redoubt
