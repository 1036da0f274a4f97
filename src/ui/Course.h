#pragma once

#include "platform/render/ParticleBurst.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/GameShow.h"

// The tutorial overlay. Its main use is the first shot: a finger over the
// launcher that asks the player to tap and shoot (the board decides when it
// shows and when the shot is done). It also carries the level-mode help tour
// (the target, the time and the help button lit one after the other over a
// dark backdrop, then an acknowledge button) and a result step that lights
// one element after a tutorial action.
//
// A highlighted HUD item is a copy of the real one made under the backdrop at
// the real one's place, so it sits exactly over it while the backdrop darkens
// the rest. Copies live until the acknowledge button or the end of a result
// step destroys them.
class Course : public GameShow {
 public:
  qv::Ref<qv::RectTransform> m_Finger;  // the pointing finger
  qv::Ref<qv::GameObject> m_Margin;     // the finger's decoration; the code leaves it alone
  qv::Ref<qv::GameObject> m_Bg;         // dark backdrop; the copies go under it
  qv::Ref<qv::ParticleBurst> m_effect;  // the highlight's burst
  qv::Ref<qv::GameObject> trargeRoot;   // anchor of the target caption
  qv::Ref<qv::Image> m_HelpArrows;
  qv::Ref<qv::Image> m_TargetArrows;
  qv::Ref<qv::Image> m_TimeArrows;
  // The real HUD items the tour and the result step copy onto the backdrop:
  // the level target, the time, the help button and the board's grid.
  qv::Ref<qv::GameObject> m_prefabTarget;
  qv::Ref<qv::GameObject> m_prefabTime;
  qv::Ref<qv::GameObject> m_prefabHelp;
  qv::Ref<qv::GameObject> m_prefabGrid;
  // The time's digits beside its clock, copied with it when the scene keeps
  // them apart.
  qv::Ref<qv::GameObject> m_prefabTimeText;
  qv::Ref<qv::Text> m_TargetText;
  qv::Ref<qv::Text> m_HelpText;
  qv::Ref<qv::Text> m_TimeText;
  qv::Ref<qv::Button> m_onclick;  // acknowledge
  bool m_Play = false;            // the overlay is in use

  // How long each step of the tour and of a result waits.
  static constexpr float kTourStepSeconds = 1.8f;
  static constexpr float kTourLastStepSeconds = 1;
  static constexpr float kResultSeconds = 3.5f;

  // Hidden and not in use.
  void Init() override;
  // The first-shot finger: the overlay shows the finger and no backdrop.
  // The finger alone covers nothing, so the overlay does not count as open
  // (UIState stays false). Nothing while the overlay is in use.
  void Play();
  // Only the finger is up: the overlay shows without being open.
  bool FingerOnly() const;
  // The finger goes: the overlay closes and is free again.
  void Stop();
  // Closing the overlay from anywhere ends its use and whatever step was
  // still to come. The finger alone goes at once; a hidden overlay has
  // nothing to close.
  void Close(Action callBack, float delay) override;
  // The acknowledge button: the copies go, the finger is back at its place,
  // the overlay closes, the level tutorial counts as done and play goes on.
  void OnclickKnow();
  // The finger, then the help tour of the level mode.
  void ShowLevelOneCourse();
  // Lights the target after a tutorial action; id picks the variant (5 adds
  // the grid, 3 and 5 end on the acknowledge button, the others lead back
  // to the guided shot). Nothing while the overlay is in use.
  void ShowResult(int id);

 private:
  void TargetStep();
  void TimeStep();
  void HelpStep();
  void LastStep();
  void ResultShown();
  // A copy of a HUD item on the backdrop, over the item.
  qv::GameObject* CopyOntoBackdrop(const qv::Ref<qv::GameObject>& item);
  // The arrows fade in and out again over kTourStepSeconds.
  void BlinkArrows(qv::Image* arrows);
  // The target caption and its arrows fade in over one second; with twice,
  // they fade out again too.
  void FadeInTarget(bool twice);
  void DestroyCopies();
  // The next step after a wait; a close or a new tour cancels it.
  void After(float seconds, void (Course::*step)());
  void CancelSteps();

  int m_ResultId = 0;  // the result step running
};
