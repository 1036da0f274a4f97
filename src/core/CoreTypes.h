#pragma once

namespace qv {
class TypeRegistry;
}

// Registers the components of the game flow for the scene files.
void RegisterCoreTypes(qv::TypeRegistry& types);
