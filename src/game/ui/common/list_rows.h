#pragma once

#include "engine/content/resources.h"
#include "engine/scene/object.h"

namespace redoubt {

// Adds a copy of a list's hidden pattern row beside it, and gives the copy's T. It is still hidden.
template <class T>
T& CloneRow(Object& pattern) {
  pattern.SetActive(false);
  return Clone(pattern, pattern.parent()).Require<T>();
}

// Destroys the rows of a map from ids to Refs, and empties it.
template <class Rows>
void DestroyRows(Rows& rows) {
  for (const auto& [id, row] : rows) row->object().Destroy();
  rows.clear();
}

}  // namespace redoubt
