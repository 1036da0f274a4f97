/*
 * Drives the demo's motion through the engine's tweens: two endless loops begun on the first frame
 * and a one-off bounce for each tap. Each reference is tested before use, so an unset one loses
 * just its own effect. RegisterDemo ties the field names to the class and makes Demo.Tap look the
 * component up in the current scene at the time of the click.
 */
#include "app/DemoScene.h"

#include <string>

#include "platform/Engine.h"
#include "platform/scene/Handlers.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/tween/Tweens.h"

void DemoShowcase::OnFirstFrame() {
  qv::Tweens& tweens = engine().tweens();
  if (qv::GameObject* pulse = m_Pulse.get()) {
    tweens.ScaleTo(*pulse, 1.12f, 0.6f).SetEase(qv::Ease::InOutCubic).SetLoops(-1, qv::LoopType::Yoyo);
  }
  if (qv::GameObject* spinner = m_Spinner.get()) {
    tweens.RotateBy(*spinner, -360, 4).SetEase(qv::Ease::Linear).SetLoops(-1, qv::LoopType::Incremental);
  }
}

void DemoShowcase::Tap() {
  ++taps_;
  if (qv::Text* counter = m_Counter.get()) {
    counter->text = std::to_string(taps_);
    qv::GameObject& label = counter->gameObject();
    // Ends the bounce of an earlier tap first; otherwise two quick taps would leave two tweens
    // scaling the same label.
    engine().tweens().Kill(label, true);
    label.SetLocalScale(1.4f);
    engine().tweens().ScaleTo(label, 1.0f, 0.35f).SetEase(qv::Ease::OutBack);
  }
  if (qv::ParticleBurst* burst = m_Burst.get()) burst->Play();
}

void RegisterDemo(qv::TypeRegistry& types, qv::Handlers& handlers) {
  types.Register<DemoShowcase>("DemoShowcase")
      .Field("m_Pulse", &DemoShowcase::m_Pulse)
      .Field("m_Spinner", &DemoShowcase::m_Spinner)
      .Field("m_Counter", &DemoShowcase::m_Counter)
      .Field("m_Burst", &DemoShowcase::m_Burst);
  handlers.Register("Demo.Tap", [] {
    if (qv::Scene* scene = qv::Scene::Current()) {
      if (DemoShowcase* demo = scene->FindComponent<DemoShowcase>()) demo->Tap();
    }
  });
}
