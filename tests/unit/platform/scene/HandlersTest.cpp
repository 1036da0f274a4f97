/*
 * Checks how a line of text such as Shop.Buy("coins", 3, true) becomes a call to a registered C++
 * function. Bind parses the text, looks up the name and matches the arguments to the function's
 * parameter types, giving either a binding that can be invoked later or an error text. Call does
 * the same and runs the function at once, logging the reason if it cannot. The registered lambdas
 * append to one shared list, which lets the cases prove both what was called and that nothing was
 * called too early.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Handlers.h"

namespace qv {
namespace {

// Each handler writes what it received, so a case can check the parsed values.
class HandlersTest : public ::testing::Test {
 protected:
  HandlersTest() : handlers_(log_) {
    log_.SetEcho(false);
    log_.SetCapture(true);
    // The lambda's own parameter types are the signature that Bind checks against: this one takes
    // a single integer, so 1.5 or a second argument is refused.
    handlers_.Register("GameManager.GameStart", [this](int level) { seen_.push_back("GameStart " + std::to_string(level)); });
    handlers_.Register("GameUIManager.OpenPanel",
                       [this](const std::string& panel) { seen_.push_back("OpenPanel [" + panel + "]"); });
    handlers_.Register("Audio.SetVolume", [this](float v) { seen_.push_back("SetVolume " + std::to_string(v)); });
    handlers_.Register("Shop.Buy", [this](std::string item, int count, bool gift) {
      seen_.push_back("Buy " + item + " " + std::to_string(count) + (gift ? " gift" : " own"));
    });
    handlers_.Register("Game.Pause", [this] { seen_.push_back("Pause"); });
    // The button is supplied at the press and is not written in the text, so Item.Pick(2) fills
    // only count.
    handlers_.RegisterOnButton("Item.Pick", [this](GameObject& button, int count) {
      seen_.push_back("Pick " + button.name() + " " + std::to_string(count));
    });
  }

  Log log_;
  Handlers handlers_;
  std::vector<std::string> seen_;
};

// The expected entry is for one invocation; the case invokes twice and expects it twice.
struct GoodCall {
  const char* text;
  const char* seen;
};

TEST_F(HandlersTest, BindsArgumentsOfEveryKind) {
  const GoodCall calls[] = {
      {"GameManager.GameStart(0)", "GameStart 0"},
      {"GameManager.GameStart(-12)", "GameStart -12"},
      {" GameManager.GameStart ( 7 ) ", "GameStart 7"},
      {"GameUIManager.OpenPanel(\"Home\")", "OpenPanel [Home]"},
      {"GameUIManager.OpenPanel(\"a, \\\"b\\\" (c)\")", "OpenPanel [a, \"b\" (c)]"},
      {"GameUIManager.OpenPanel(\"\")", "OpenPanel []"},
      {"Audio.SetVolume(0.5)", "SetVolume 0.500000"},
      {"Audio.SetVolume(2)", "SetVolume 2.000000"},  // a whole number fits a float parameter
      {"Audio.SetVolume(-1.5e1)", "SetVolume -15.000000"},
      {"Shop.Buy(\"coins\", 3, true)", "Buy coins 3 gift"},
      {"Shop.Buy(\"coins\",3,false)", "Buy coins 3 own"},
      {"Game.Pause()", "Pause"},
      {"Game.Pause", "Pause"},
  };
  for (const GoodCall& c : calls) {
    SCOPED_TRACE(c.text);
    seen_.clear();
    std::string error;
    Binding binding = handlers_.Bind(c.text, error);
    ASSERT_TRUE(binding) << error;
    // The binding keeps its source text unchanged, including the outer and inner spaces of "
    // GameManager.GameStart ( 7 ) ".
    EXPECT_EQ(binding.text(), c.text);
    EXPECT_TRUE(seen_.empty()) << "binding must not call";
    binding.Invoke();
    // A second call proves that the parsed arguments stay in the binding and are not used up by
    // the first.
    binding.Invoke();
    EXPECT_THAT(seen_, ::testing::ElementsAre(c.seen, c.seen));
  }
}

struct BadCall {
  const char* text;
  const char* error;
};

TEST_F(HandlersTest, RejectsBadCallsWithTheReason) {
  // Positions in the messages count from 1, and an unexpected end is reported one past the last
  // character. In GameStart(1) the name takes characters 1 to 9, so the parenthesis found where a
  // dot was expected is character 10. GameManager.GameStart(1 is 23 characters long, so the
  // missing parenthesis is reported at 24.
  const BadCall calls[] = {
      {"GameManager.Restart()", "unknown handler GameManager.Restart"},
      {"GameStart(1)", "bad call \"GameStart(1)\": expected Class.Method at character 10"},
      {"GameManager.GameStart(1", "bad call \"GameManager.GameStart(1\": expected ',' or ')' at character 24"},
      {"GameManager.GameStart(1))", "bad call \"GameManager.GameStart(1))\": unexpected text after the call at character 25"},
      {"GameManager.GameStart(one)",
       "bad call \"GameManager.GameStart(one)\": expected a number, a \"string\", true or false at character 23"},
      {"GameManager.GameStart(1,)",
       "bad call \"GameManager.GameStart(1,)\": expected a number, a \"string\", true or false at character 25"},
      {"GameUIManager.OpenPanel(\"Home)", "bad call \"GameUIManager.OpenPanel(\"Home)\": unterminated string at character 31"},
      {"GameManager.GameStart()", "GameManager.GameStart takes 1 argument(s), not 0"},
      {"GameManager.GameStart(1, 2)", "GameManager.GameStart takes 1 argument(s), not 2"},
      {"GameManager.GameStart(1.5)", "GameManager.GameStart argument 1 must be an integer"},
      {"GameUIManager.OpenPanel(3)", "GameUIManager.OpenPanel argument 1 must be a string"},
      {"Shop.Buy(\"coins\", 3, 1)", "Shop.Buy argument 3 must be true or false"},
      {"", "bad call \"\": expected Class.Method at character 1"},
      {"Item.Pick(2)", "Item.Pick answers a press of its own button and cannot be called by name alone"},
  };
  for (const BadCall& c : calls) {
    SCOPED_TRACE(c.text);
    std::string error;
    // No caller kind is passed here, which is why Item.Pick(2) is refused although its argument
    // fits. Binding it for a button takes Handlers::Caller::Widget.
    EXPECT_FALSE(handlers_.Bind(c.text, error));
    EXPECT_EQ(error, c.error);
  }
  EXPECT_TRUE(seen_.empty());
}

TEST_F(HandlersTest, CallRunsNowOrLogsOneLineNamingIt) {
  EXPECT_TRUE(handlers_.Call("GameUIManager.OpenPanel(\"Shop\")"));
  EXPECT_THAT(seen_, ::testing::ElementsAre("OpenPanel [Shop]"));
  EXPECT_TRUE(log_.Captured().empty());

  EXPECT_FALSE(handlers_.Call("Store.Open()"));
  ASSERT_EQ(log_.Captured().size(), 1u);
  // The logged line is the reason Bind would give, with the prefix "Handlers: " in front.
  EXPECT_EQ(log_.Captured()[0].text, "Handlers: unknown handler Store.Open");
  EXPECT_EQ(seen_.size(), 1u);
}

}  // namespace
}  // namespace qv
