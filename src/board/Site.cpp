/*
 * Stores the cell a marker stands for; it moves nothing.
 */
#include "board/Site.h"

void Site::Init(int array, int index) {
  m_Array = array;
  m_Index = index;
}
