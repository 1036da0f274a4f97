#pragma once

namespace qv {
class Handlers;
class TypeRegistry;
}

// The panels, their animation item records and the panel router, with the
// fields the scene and templates set.
void RegisterPanelTypes(qv::TypeRegistry& types);
// The click handlers of the panels' own buttons ("GameOverPanel.…").
void RegisterPanelHandlers(qv::Handlers& handlers);
