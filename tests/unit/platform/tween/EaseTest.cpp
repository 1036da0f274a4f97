// Every ease against the standard curves at five points of its time.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/tween/Ease.h"
#include "unit/platform/tween/TweenTestSupport.h"

namespace qv {
namespace {

struct EaseCase {
  const char* name;
  Ease ease;
  std::array<float, 5> expected;  // at t = 0, 0.25, 0.5, 0.75, 1
};
// Rows are named after their case in test listings.
void PrintTo(const EaseCase& row, std::ostream* out) { *out << row.name; }

const EaseCase kEaseCases[] = {
    {"Linear", Ease::Linear, {0, 0.25f, 0.5f, 0.75f, 1}},
    {"InQuad", Ease::InQuad, {0, 0.0625f, 0.25f, 0.5625f, 1}},
    {"OutQuad", Ease::OutQuad, {0, 0.4375f, 0.75f, 0.9375f, 1}},
    {"InOutCubic", Ease::InOutCubic, {0, 0.0625f, 0.5f, 0.9375f, 1}},
    {"InQuart", Ease::InQuart, {0, 0.00390625f, 0.0625f, 0.31640625f, 1}},
    {"OutQuart", Ease::OutQuart, {0, 0.68359375f, 0.9375f, 0.99609375f, 1}},
    {"InBack", Ease::InBack, {0, -0.0641366f, -0.0876975f, 0.1825903f, 1}},
    {"OutBack", Ease::OutBack, {0, 0.8174097f, 1.0876975f, 1.0641366f, 1}},
    {"InOutBack", Ease::InOutBack, {0, -0.0996818f, 0.5f, 1.0996818f, 1}},
};

class EaseCurve : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurve, MatchesTheStandardCurve) {
  const EaseCase& c = GetParam();
  const float times[] = {0, 0.25f, 0.5f, 0.75f, 1};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE("t = " + std::to_string(times[i]));
    EXPECT_NEAR(EaseAt(c.ease, times[i]), c.expected[i], 2e-6f);
  }
  // The ends are exact, so a finished tween sits on its end value.
  EXPECT_EQ(EaseAt(c.ease, 0), 0.0f);
  EXPECT_EQ(EaseAt(c.ease, 1), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(AllEases, EaseCurve, ::testing::ValuesIn(kEaseCases),
                         test::CaseName());

}  // namespace
}  // namespace qv
