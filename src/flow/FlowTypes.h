#pragma once

namespace qv {
class Handlers;
class TypeRegistry;
}  // namespace qv

// Registers the game flow's components for the scene files.
void RegisterFlowTypes(qv::TypeRegistry& types);
// Registers the game flow's operations that buttons call.
void RegisterGameFlowHandlers(qv::Handlers& handlers);
