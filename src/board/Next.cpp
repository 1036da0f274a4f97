/*
 * Places the preview brick in a fixed row and, on each Init, stores its column and value and
 * updates its picture to match.
 */
#include "board/Next.h"

#include "board/ValueIcon.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

void Next::OnCreate() {
  gameObject().SetLocalPosition({0, kRowY});
  if (qv::Image* image = m_Image.get()) image->raycastTarget = false;
}

void Next::Init(int index, int value) {
  m_Index = index;
  m_Value = value;
  if (qv::Image* image = m_Image.get()) {
    image->sprite = ValueIcon(value);
    if (auto* rect = image->gameObject().GetComponent<qv::RectTransform>()) rect->size = {kCellSize, kCellSize};
  }
  // Column 2 is the centre: column 0 gives -236, column 4 gives 236.
  gameObject().SetLocalPosition({static_cast<float>(index - 2) * kCellSize, kRowY});
  gameObject().SetActive(true);
}
