#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// A plain row of sound and vibration switches, for a scene to place: Refresh
// shows the one of each pair that matches the current setting. While ads run
// the sound switch stands in the middle of the row, otherwise to the left.
class FunctionBtns : public qv::Component {
 public:
  qv::Ref<qv::GameObject> m_NOShake;
  qv::Ref<qv::GameObject> m_Shake;
  qv::Ref<qv::GameObject> m_Audio;
  qv::Ref<qv::GameObject> m_NOAudio;

  void Refresh();
};
