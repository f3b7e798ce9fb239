/*
 * Field lists of the shared messages. An empty message is not written, while status and info have
 * their place in every reply.
 */
#include "net/messages/Common.h"

#include "engine/core/Fields.h"

namespace tuvo::Cmd {

void Default_out::Describe(engine::Fields& fields) {
    fields.Add("status", status, 1).Add("info", info, 2).Optional("message", message, 3).Keep(unknown);
}

void ExchangeItem::Describe(engine::Fields& fields) { fields.Add("id", id, 1).Add("num", num, 2).Keep(unknown); }

}  // namespace tuvo::Cmd
