#pragma once

namespace qv {
class Handlers;
class TypeRegistry;
}

// Registers every component type the scene files may place and every
// handler a button (or the runner's call line) may name.
void RegisterGame(qv::TypeRegistry& types, qv::Handlers& handlers);
