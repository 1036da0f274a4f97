#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

// The preview of the brick to shoot, under the aimed column.
class Next : public qv::Component {
 public:
  // The preview's row and size on the board.
  static constexpr float kRowY = -470;
  static constexpr float kCellSize = 118;

  qv::Ref<qv::Image> m_Image;

  // Aims the preview at a column with a value: its picture in the current
  // skin, one cell in size, under the column; shown.
  void Init(int index, int value);
  int Index() const { return m_Index; }
  int Value() const { return m_Value; }

 protected:
  void OnCreate() override;

 private:
  int m_Index = 0;
  int m_Value = 0;
};
