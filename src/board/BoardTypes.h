#pragma once

namespace qv {
class TypeRegistry;
}

// The board's components and the fields the scene and templates set.
void RegisterBoardTypes(qv::TypeRegistry& types);
