/*
 * Enters a trigger into Contacts when it is enabled, and takes it out when disabled.
 */
#include "engine/contact/trigger.h"

#include "engine/contact/contacts.h"
#include "engine/content/schema.h"

namespace redoubt {

COMPONENT(Trigger) { FIELDS(size, offset); }

void Trigger::OnEnable() { Contacts::Get().Add(*this); }
void Trigger::OnDisable() { Contacts::Get().Remove(*this); }

}  // namespace redoubt
