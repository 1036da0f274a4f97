#pragma once

#include <vector>

#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace qv {
class GameObject;
class RectTransform;
}  // namespace qv

class GameShow;

// Fits the 9:16 layout to the screen it is shown on (the canvas, as
// CanvasMapping sizes it, grows taller with a taller screen):
// - the rectangles made the size of the 9:16 canvas (backgrounds, veils, the
//   panels' own rectangles) grow with the canvas, keeping their shape, so they
//   cover it;
// - the blocks hung from the top edge (m_TopBlocks) move up with it and those
//   hung from the bottom edge (m_BottomBlocks) move down with it, keeping their
//   size on the screen whatever their parents do; a panel's entrance moves
//   them from and to the moved places;
// - on a screen of 0.53 or narrower (about 9:17 and taller), or with istest,
//   ModifyPanel rescales and moves the named blocks first.
// It lays out at its first activation and again whenever the window takes
// another size, each time from the layout the scene gave.
class ScreenAdapt : public qv::Component {
 public:
  qv::Ref<qv::GameObject> mainPanel;
  qv::Ref<qv::GameObject> gamePlayPanel;
  qv::Ref<qv::GameObject> PanelPanel;
  qv::Ref<qv::GameObject> gamePlayTopBG;
  qv::Ref<qv::GameObject> gamePlayBotBG;
  qv::Ref<qv::GameObject> gamePlayTopPanel;
  qv::Ref<qv::GameObject> gamePlayTopPanelLevel;
  qv::Ref<qv::GameObject> PanelPanelGameOverCenter;
  qv::Ref<qv::GameObject> PanelPanelGameOverMoney;
  qv::Ref<qv::GameObject> PanelPanelGameOverBot;
  qv::Ref<qv::GameObject> PanelPanelGameOverTop;
  qv::Ref<qv::GameObject> PanelPanelGameOverContent;
  qv::Ref<qv::GameObject> PanelPanelHomeTop;
  qv::Ref<qv::GameObject> PanelPanelHomeBot;
  bool istest = false;  // adapt whatever the screen
  // The blocks that keep their distance from the canvas's top or bottom edge.
  std::vector<qv::Ref<qv::GameObject>> m_TopBlocks;
  std::vector<qv::Ref<qv::GameObject>> m_BottomBlocks;

  // Screens this narrow or narrower get ModifyPanel's adjustments.
  static constexpr float kTallAspect = 0.53f;

  // The adjustments of a tall screen to the named blocks' local scale and y;
  // a block the scene leaves unset is passed over.
  void ModifyPanel();

 protected:
  void OnEnable() override;
  void OnScreenResized() override { Layout(); }

 private:
  // Where a block sits in the layout the scene gave, and its parent then.
  struct Rest {
    qv::Ref<qv::GameObject> object;
    qv::Vec2 position;
    qv::Vec2 scale;
    qv::Vec2 parentOrigin;  // the parent's origin in the canvas
    qv::Vec2 parentScale;   // and its scale there
    float edge = 0;         // +1 hung from the top, -1 from the bottom, 0 neither
  };
  // A panel's entrance item that moves an anchored block.
  struct Entrance {
    qv::Ref<GameShow> panel;
    size_t block;  // in rests_: the item is the one of m_ShowList that moves it
    qv::Vec2 start;
    qv::Vec2 end;
  };
  void Remember();
  void Layout();

  bool remembered_ = false;
  std::vector<Rest> rests_;  // the named blocks, then the anchored ones, parents first
  std::vector<Entrance> entrances_;
  std::vector<qv::Ref<qv::RectTransform>> fullCanvas_;
};
