#pragma once

namespace qv {
class Handlers;
class TypeRegistry;
}

// Registers the components of the game flow for the scene files.
void RegisterCoreTypes(qv::TypeRegistry& types);
// Registers the game flow's operations that buttons call.
void RegisterGameFlowHandlers(qv::Handlers& handlers);
