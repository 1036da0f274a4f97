#pragma once

#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "ui/GameShow.h"

// Loading dots that run for a set time: Show puts the panel up at once
// (without an entrance, so it does not count as open), runs its open action
// when the time is up and then leaves.
class LoadPanel : public GameShow {
 public:
  qv::Ref<qv::Text> m_Text;      // the dots
  float m_ShowTime = 1.5f;       // how long the dots run
  bool m_Show = false;           // running
  int count = 0;                 // dots shown, less one: 0..2
  float m_ShowIntervale = 0.3f;  // seconds a dot step lasts
  float m_ShowTimer = 0;

  using GameShow::Show;
  void Show(Action openAction, Action closeAction);

 protected:
  void OnFrame() override;
};
