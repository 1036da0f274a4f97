/*
 * Gives each new entity the next number and a fresh token.
 */
#include "platform/scene/Ref.h"

namespace qv {
namespace {
int nextInstanceId = 1;
}

Entity::Entity() : instanceId_(nextInstanceId++), alive_(std::make_shared<const bool>(true)) {}

}  // namespace qv
