/*
 * Puts the loading overlay on screen, counts it down once a second and turns its spinner every
 * frame. Show stores the label choice on the new component, and OnFirstFrame applies it and starts
 * the countdown. Whoever closes the panel, the end runs through OnDestroy, which reports to
 * ADScript only when the countdown itself ran out.
 */
#include "ads/ADLoading.h"

#include "ads/ADScript.h"
#include "core/DebugManager.h"
#include "platform/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

ADLoading* ADLoading::Show(bool showTimeStr) {
  qv::Scene* scene = qv::Scene::Current();
  qv::GameObject* parent = scene ? scene->Find(kParent) : nullptr;
  if (!parent) {
    DebugManager::Instance()->LogError(std::string("ADLoading.Show no ") + kParent + " in the scene");
    return nullptr;
  }
  qv::GameObject* object = scene->Instantiate(kTemplate, parent);
  ADLoading* overlay = object ? object->GetComponent<ADLoading>() : nullptr;
  if (!overlay) {
    DebugManager::Instance()->LogError(std::string("ADLoading.Show cannot make ") + kTemplate);
    return nullptr;
  }
  overlay->showTimeStr = showTimeStr;
  return overlay;
}

void ADLoading::ClosePanel() { scene().Destroy(gameObject()); }

void ADLoading::OnCreate() {
  instance = this;
  gameObject().SetAsLastSibling();
}

void ADLoading::OnFirstFrame() {
  if (qv::Text* label = showStrLabel.get()) {
    label->gameObject().SetActive(showTimeStr);
    ShowCount();
  }
  isTimeOut = false;
  // With count at 20, the twentieth tick shows 0 and the twenty-first takes it to -1, which closes
  // the panel.
  co = engine().routines.Every(1, [this] {
    --count;
    if (count < 0) {
      // Set before ClosePanel, because OnDestroy reads it to tell a time-out from an ordinary
      // close.
      isTimeOut = true;
      // Cleared so that OnDestroy does not stop the routine from within its own tick; returning
      // false ends it.
      co = {};
      ClosePanel();
      return false;
    }
    ShowCount();
    return true;
  }, this);
}

void ADLoading::ShowCount() {
  if (qv::Text* label = showStrLabel.get()) label->text = "Preparing Ads\u2026" + std::to_string(count);
}

void ADLoading::OnFrame() {
  // Not scaled by the frame's time: a turn a frame, as the overlay was drawn.
  if (qv::Image* circle = circleImage.get()) {
    qv::GameObject& spinner = circle->gameObject();
    spinner.SetLocalRotation(spinner.localRotation() + angle);
  }
}

void ADLoading::OnDestroy() {
  if (co) engine().routines.Stop(co);
  if (!isTimeOut) return;
  DebugManager::Instance()->LogError("连接超时");
  ADScript::Instance()->RewardOverlayTimedOut();
}
