#include "ui/Course.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "board/BricksFactoryManager.h"
#include "board/GamePlayManager.h"
#include "data/GameDataManager.h"
#include "platform/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/time/Routines.h"
#include "platform/tween/Tweens.h"
#include "ui/SetShown.h"

namespace {

constexpr const char* kSteps = "steps";

// The arrows fade in and out again once during a tour step.
constexpr float kBlinkSeconds = Course::kTourStepSeconds / 2;

// The result's caption and arrows run towards an alpha past full, so they are
// fully there after one second of the way and stay so until the way turns.
constexpr float kResultFadeTo = 1.75f;
constexpr float kResultFadeSeconds = 1.75f;

// Where the target caption and its anchor sit, and where the grid's result
// moves them.
constexpr qv::Vec2 kTargetTextAt{0, 200};
constexpr qv::Vec2 kGridTargetRootAt{40, -100};
constexpr qv::Vec2 kGridTargetTextAt{-30, 200};

constexpr int kGridResult = 5;
constexpr int kTargetResult = 3;
constexpr int kNextColumnResult = 4;

void SetAlpha(qv::Image* image, float alpha) {
  if (image) image->color.a = alpha;
}

// A caption fades with the backing drawn under it on its own object.
void SetAlpha(qv::Text* text, float alpha) {
  if (!text) return;
  text->color.a = alpha;
  SetAlpha(text->gameObject().GetComponent<qv::Image>(), alpha);
}

void ClearText(const qv::Ref<qv::Text>& text) {
  if (text) text->text.clear();
}

void PlaceAt(const qv::Ref<qv::GameObject>& object, qv::Vec2 at) {
  if (object) object->SetLocalPosition(at);
}

template <class Widget>
void PlaceAt(const qv::Ref<Widget>& widget, qv::Vec2 at) {
  if (widget) widget->gameObject().SetLocalPosition(at);
}

}  // namespace

void Course::Init() {
  GameShow::Init();
  Close(nullptr, 0);
  m_Play = false;
}

void Course::Play() {
  if (m_Play) return;
  // The finger alone asks the player to touch the board, so it does not
  // cover it: the overlay shows without opening, and the board, the pause
  // button and the other panels carry on as with no panel open. The tour and
  // the result steps open it.
  Show();
  In();
  SetShown(m_Bg, false);
  m_Play = true;
  SetShown(m_Finger, true);
}

bool Course::FingerOnly() const { return !UIState && !Tweener && gameObject().activeSelf(); }

void Course::Stop() { Close(nullptr, 0); }

void Course::Close(Action callBack, float delay) {
  CancelSteps();
  m_Play = false;
  if (qv::ParticleBurst* effect = m_effect.get()) {
    effect->Stop();
    effect->gameObject().SetActive(false);
  }
  if (!UIState && !Tweener) {
    // Hidden, or only the finger up: no exit to play, and none that would
    // keep the pointer from the board while it ran.
    Hide();
    if (callBack) callBack();
    return;
  }
  GameShow::Close(std::move(callBack), delay);
}

void Course::OnclickKnow() {
  PlaceAt(m_Finger, {0, 0});
  SetShown(m_Finger, true);
  SetShown(m_Bg, false);
  DestroyCopies();
  SetShown(m_onclick, false);
  SetShown(m_TargetText, false);
  SetShown(m_TargetArrows, false);
  PlaceAt(m_TargetText, kTargetTextAt);
  PlaceAt(trargeRoot, {0, 0});
  Close(nullptr, 0);
  GameDataManager::Instance()->SetLevelCourse();
  GamePlayManager::Instance()->GameStateToHandle();
}

void Course::ShowLevelOneCourse() {
  Play();
  // A tour begun again starts from its first step, over no copies left by
  // one that was cut short.
  CancelSteps();
  DestroyCopies();
  TargetStep();
}

void Course::TargetStep() {
  // The tour covers the board: the overlay opens over the finger.
  if (!UIState) GameShow::Open(nullptr, 0);
  SetShown(m_Bg, true);
  SetShown(m_Finger, false);
  CopyOntoBackdrop(m_prefabTarget);
  // A result step may have left the caption faded out.
  SetAlpha(m_TargetText.get(), 1);
  SetShown(m_TargetText, true);
  SetShown(m_TargetArrows, true);
  BlinkArrows(m_TargetArrows.get());
  After(kTourStepSeconds, &Course::TimeStep);
}

void Course::TimeStep() {
  SetShown(m_TargetArrows, false);
  SetShown(m_TargetText, false);
  CopyOntoBackdrop(m_prefabTime);
  CopyOntoBackdrop(m_prefabTimeText);
  SetAlpha(m_TimeText.get(), 1);
  SetShown(m_TimeText, true);
  SetShown(m_TimeArrows, true);
  BlinkArrows(m_TimeArrows.get());
  After(kTourStepSeconds, &Course::HelpStep);
}

void Course::HelpStep() {
  SetShown(m_TimeArrows, false);
  SetShown(m_TimeText, false);
  if (qv::GameObject* help = CopyOntoBackdrop(m_prefabHelp)) {
    // The copy only shows where the button is: it cannot be pressed.
    std::vector<qv::Button*> buttons;
    help->GetComponentsInChildren(buttons, true);
    for (qv::Button* button : buttons) button->SetEnabled(false);
  }
  SetAlpha(m_HelpText.get(), 1);
  SetShown(m_HelpText, true);
  SetShown(m_HelpArrows, true);
  BlinkArrows(m_HelpArrows.get());
  After(kTourStepSeconds, &Course::LastStep);
}

void Course::LastStep() {
  SetShown(m_HelpArrows, false);
  SetShown(m_HelpText, false);
  if (m_Bg) {
    for (const auto& copy : m_Bg->children()) copy->SetActive(true);
  }
  SetShown(m_onclick, true);
}

void Course::ShowResult(int id) {
  if (m_Play) return;
  GameShow::Open(nullptr, 0);
  CancelSteps();
  m_ResultId = id;

  m_Play = true;
  SetShown(m_Finger, false);
  SetShown(m_Bg, true);
  SetShown(m_TargetArrows, true);
  CopyOntoBackdrop(m_prefabTarget);
  SetShown(m_TargetText, true);
  SetAlpha(m_TargetText.get(), 0);
  SetAlpha(m_TargetArrows.get(), 0);

  switch (id) {
    case kGridResult:
      PlaceAt(trargeRoot, kGridTargetRootAt);
      PlaceAt(m_TargetText, kGridTargetTextAt);
      CopyOntoBackdrop(m_prefabGrid);
      ClearText(m_TargetText);
      FadeInTarget(false);
      break;
    case kTargetResult:
      ClearText(m_TargetText);
      FadeInTarget(false);
      break;
    case kNextColumnResult:
      PlaceAt(m_Finger, {BricksFactoryManager::BrickSize, 0});
      FadeInTarget(true);
      break;
    default:
      ClearText(m_TargetText);
      FadeInTarget(true);
      break;
  }

  if (qv::ParticleBurst* effect = m_effect.get()) {
    if (m_prefabTarget) effect->gameObject().SetWorldPosition(m_prefabTarget->worldPosition());
    effect->gameObject().SetActive(true);
    effect->Play();
  }
  After(kResultSeconds, &Course::ResultShown);
}

void Course::ResultShown() {
  if (qv::ParticleBurst* effect = m_effect.get()) {
    effect->Stop();
    effect->gameObject().SetActive(false);
  }
  if (m_ResultId == kGridResult || m_ResultId == kTargetResult) {
    SetShown(m_onclick, true);
    return;
  }
  DestroyCopies();
  SetShown(m_TargetText, false);
  SetShown(m_Finger, true);
  SetShown(m_Bg, false);
  GamePlayManager::Instance()->GameStateToLevelCourse();
}

qv::GameObject* Course::CopyOntoBackdrop(const qv::Ref<qv::GameObject>& item) {
  qv::GameObject* backdrop = m_Bg.get();
  if (!item || !backdrop) return nullptr;
  qv::GameObject* copy = scene().Copy(*item, *backdrop);
  if (!copy) return nullptr;
  // As large as the item looks, whatever scales its HUD and the backdrop.
  const qv::Vec2 under = backdrop->worldScale();
  if (under.x != 0 && under.y != 0) copy->SetLocalScale(item->worldScale() / under);
  return copy;
}

void Course::BlinkArrows(qv::Image* arrows) {
  if (!arrows) return;
  qv::Tweens& tweens = engine().tweens();
  tweens.Kill(*arrows);
  SetAlpha(arrows, 0);
  tweens.FadeTo(*arrows, 1, kBlinkSeconds).SetLoops(2, qv::LoopType::Yoyo);
}

void Course::FadeInTarget(bool twice) {
  qv::Tweens& tweens = engine().tweens();
  tweens.Kill(*this);
  const qv::Ref<qv::Text> text = m_TargetText;
  const qv::Ref<qv::Image> arrows = m_TargetArrows;
  if (arrows) tweens.Kill(*arrows);
  tweens
      .Value(*this, 0, kResultFadeTo, kResultFadeSeconds,
             [text, arrows](float value) {
               const float alpha = std::min(value, 1.0f);
               SetAlpha(text.get(), alpha);
               SetAlpha(arrows.get(), alpha);
             })
      .SetEase(qv::Ease::Linear)
      .SetLoops(twice ? 2 : 1, qv::LoopType::Yoyo);
}

void Course::DestroyCopies() {
  if (m_Bg) scene().DestroyChildren(*m_Bg);
}

void Course::After(float seconds, void (Course::*step)()) {
  engine().routines.After(
      seconds, [this, step] { (this->*step)(); }, this, kSteps);
}

void Course::CancelSteps() {
  engine().routines.Stop(*this, kSteps);
  engine().tweens().Kill(*this);
}
