/*
 * Ties the tutorial's classes and actions to the string names that scene data uses for them.
 * RegisterCourseTypes pairs each scene-set field with its member pointer, so a string changed here
 * no longer matches a scene that carries the old one. RegisterCourseHandlers binds names to
 * lambdas that look the router up only when they run, so registering needs neither router nor
 * overlay to exist yet.
 */
#include "ui/CourseTypes.h"

#include "platform/scene/Handlers.h"
#include "platform/scene/TypeRegistry.h"
#include "ui/Course.h"
#include "ui/FingerTap.h"
#include "ui/GameShow.h"
#include "ui/GameUIManager.h"

void RegisterCourseTypes(qv::TypeRegistry& types) {
  // m_Play and m_ResultId are left out: they are running state of the overlay, not scene data.
  types.Register<Course>("Course")
      .Base<GameShow>()
      .Field("m_Finger", &Course::m_Finger)
      .Field("m_Margin", &Course::m_Margin)
      .Field("m_Bg", &Course::m_Bg)
      .Field("m_effect", &Course::m_effect)
      .Field("trargeRoot", &Course::trargeRoot)
      .Field("m_HelpArrows", &Course::m_HelpArrows)
      .Field("m_TargetArrows", &Course::m_TargetArrows)
      .Field("m_TimeArrows", &Course::m_TimeArrows)
      .Field("m_prefabTarget", &Course::m_prefabTarget)
      .Field("m_prefabTime", &Course::m_prefabTime)
      .Field("m_prefabHelp", &Course::m_prefabHelp)
      .Field("m_prefabGrid", &Course::m_prefabGrid)
      .Field("m_prefabTimeText", &Course::m_prefabTimeText)
      .Field("m_TargetText", &Course::m_TargetText)
      .Field("m_HelpText", &Course::m_HelpText)
      .Field("m_TimeText", &Course::m_TimeText)
      .Field("m_onclick", &Course::m_onclick);
  types.Register<FingerTap>("FingerTap")
      .Field("m_Lifted", &FingerTap::m_Lifted)
      .Field("m_Pressed", &FingerTap::m_Pressed)
      .Field("m_RestTime", &FingerTap::m_RestTime)
      .Field("m_MoveTime", &FingerTap::m_MoveTime)
      .Field("m_HoldTime", &FingerTap::m_HoldTime)
      .Field("m_PressedScale", &FingerTap::m_PressedScale)
      .Field("m_Ring", &FingerTap::m_Ring)
      .Field("m_RingFrom", &FingerTap::m_RingFrom)
      .Field("m_RingTo", &FingerTap::m_RingTo);
}

void RegisterCourseHandlers(qv::Handlers& handlers) {
  // The overlay is fetched anew on each press; with none on the router the press does nothing.
  handlers.Register("Course.OnclickKnow", [] {
    if (Course* course = GameUIManager::Instance()->m_Course.get()) course->OnclickKnow();
  });
  handlers.Register("GameUIManager.ShowLevelOneCourse", [] { GameUIManager::Instance()->ShowLevelOneCourse(); });
  handlers.Register("GameUIManager.ShowCourseResult", [](int id) { GameUIManager::Instance()->ShowCourseResult(id); });
}
