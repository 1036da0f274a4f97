#pragma once

namespace qv {
class TypeRegistry;
}

// Registers the label component for the scene files: LocalizationLable with
// its key, value, sheet and font styles.
void RegisterI18nTypes(qv::TypeRegistry& types);
