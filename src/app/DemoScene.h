#pragma once

#include "platform/render/ParticleBurst.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace qv {
class Handlers;
class TypeRegistry;
}

// The demo scene's one behaviour, shown until the game's own objects take the
// stage: a block that breathes, a ring that turns, and a button that counts
// its taps with a bounce and a burst.
class DemoShowcase : public qv::Component {
 public:
  qv::Ref<qv::GameObject> m_Pulse;
  qv::Ref<qv::GameObject> m_Spinner;
  qv::Ref<qv::Text> m_Counter;
  qv::Ref<qv::ParticleBurst> m_Burst;

  // The button's click: "Demo.Tap".
  void Tap();
  int taps() const { return taps_; }

 protected:
  void OnFirstFrame() override;

 private:
  int taps_ = 0;
};

void RegisterDemo(qv::TypeRegistry& types, qv::Handlers& handlers);
