#include "app/DeveloperStart.h"

#include "flow/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

void DeveloperStart::AddTo(qv::Scene& scene, int mode) {
  scene.CreateObject("DeveloperStart").AddComponent<DeveloperStart>()->mode = mode;
}

void DeveloperStart::OnFrame() {
  GameManager& flow = *GameManager::Instance();
  if (!flow.Resume()) return;
  flow.GameStart(mode);
  scene().Destroy(gameObject());
}
