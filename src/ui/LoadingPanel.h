#pragma once

#include "platform/scene/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/GameShow.h"

// A progress bar panel. The start-up instance counts up while it is open and,
// past 100, closes itself and tells the game flow, once a run, that loading
// has finished; a second instance is the short cover put up through Show for
// m_ShowTime seconds before advertisements and scene changes; it shows no
// progress. While either is open the board stands still.
class LoadingPanel : public GameShow {
 public:
  float m_ShowTime = 0.5f;  // how long the cover stays
  qv::Ref<qv::Slider> m_Slider;
  qv::Ref<qv::Text> m_RateText;
  float m_Time = 0;          // progress, 0 up to 100; never reset
  float m_LoadingSpeed = 0;  // progress per second; 0 or less takes the usual pace

  void Open(Action callBack, float delay) override;
  void Close(Action callBack, float delay) override;
  using GameShow::Show;
  // Opens the cover and closes it m_ShowTime seconds later, running the
  // action when that exit ends. Every call schedules its own close.
  void Show(Action callBack, float delay);

 protected:
  void OnFrame() override;

 private:
  // The router's start-up bar; any other instance is a cover, whose bar and
  // percentage are hidden and never count, so it never ends the loading.
  bool IsStartupBar() const;

  bool m_ReportedLoaded = false;  // the game flow heard of the end of loading
};
