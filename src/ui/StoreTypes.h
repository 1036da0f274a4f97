#pragma once

namespace qv {
class Handlers;
class TypeRegistry;
}

// The skin store, the coin page and its video cells, with the fields the
// scene and templates set.
void RegisterStoreTypes(qv::TypeRegistry& types);

// Their buttons: the coin page's and its cells', each acting on its own
// panel or cell.
void RegisterStoreHandlers(qv::Handlers& handlers);
