#pragma once

namespace qv {
class TypeRegistry;
}

// Registers the player data for the scene files: GameDataManager with its
// scene field IsCheating.
void RegisterDataTypes(qv::TypeRegistry& types);
