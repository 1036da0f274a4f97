#pragma once

namespace qv {

// The shape of a tween's progress over its time. The back eases overshoot by
// the usual 1.70158.
enum class Ease { Linear, InQuad, OutQuad, InOutCubic, InQuart, OutQuart, InBack, OutBack, InOutBack };

// The eased progress at time t in [0, 1]: exactly 0 at 0 and 1 at 1, so a
// finished tween lands on its end value; back eases leave [0, 1] in between.
float EaseAt(Ease ease, float t);

}  // namespace qv
