#pragma once

namespace qv {
class TypeRegistry;
}

// Registers the level layer's components with the scene files.
void RegisterLevelTypes(qv::TypeRegistry& types);
