/*
 * Formats a slot item as text for messages, with its run-time class as the kind.
 */
#include "decor/slots/SlotItem.h"

namespace tuvo {

std::string SlotItem::ToString() const {
    const std::string kind = TypeName(typeid(*this));
    return IsEmpty() ? Format("[{0}]", kind) : Format("[{0}: Id={1}, ResourcePath={2}]", kind, Id, ResourcePath);
}

}  // namespace tuvo
