#pragma once

namespace qv {
class TypeRegistry;
}

// The panels, their animation item records and the panel router, with the
// fields the scene and templates set.
void RegisterPanelTypes(qv::TypeRegistry& types);
