#pragma once

namespace qv {
class Handlers;
class TypeRegistry;
}

// The level select's components (LevelSelectPanel, CellObject) and its
// buttons' handlers, the pause panel's level select button among them.
void RegisterLevelSelectTypes(qv::TypeRegistry& types);
void RegisterLevelSelectHandlers(qv::Handlers& handlers);
