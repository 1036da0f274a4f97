#pragma once

namespace qv {
class Handlers;
class TypeRegistry;
}  // namespace qv

// The tutorial overlay and its finger, with the fields the scene sets.
void RegisterCourseTypes(qv::TypeRegistry& types);

// The overlay's buttons and the router's tutorial steps a scene may bind:
// "Course.OnclickKnow", "GameUIManager.ShowLevelOneCourse",
// "GameUIManager.ShowCourseResult(id)".
void RegisterCourseHandlers(qv::Handlers& handlers);
