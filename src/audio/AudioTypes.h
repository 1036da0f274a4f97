#pragma once

namespace qv {
class TypeRegistry;
}

// Registers the components of sound and feedback for the scene files.
void RegisterAudioTypes(qv::TypeRegistry& types);
