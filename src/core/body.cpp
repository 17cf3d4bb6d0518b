/*
 * Offers a body's gravity to the room's fields, under "grav".
 */
#include "core/body.hpp"

#include "engine/field_reader.hpp"

namespace draskel {

void Body::configure(World&, FieldReader& fields) { fields.read("grav", grav); }

}  // namespace draskel
