#pragma once

namespace qv {
class Handlers;
class TypeRegistry;
}

// The panels, their animation item records and the panel router, with the
// fields the scene and templates set.
void RegisterPanelTypes(qv::TypeRegistry& types);

// The panels' button handlers, by the names the scene binds ("PopPanel.Home"):
// each reaches its panel through the router.
void RegisterPanelHandlers(qv::Handlers& handlers);
