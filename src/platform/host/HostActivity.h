#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Log;

// The phone's host activity around the engine: the game calls its methods
// by name ("SDKInit", "NotifyMsg"), and it sends the game text messages
// addressed to a scene object and a method by name. A message is queued and
// delivered between frames (Deliver); a message to an object nobody
// receives for, or to a method the receiver does not accept, is one error
// line and nothing else. On the desktop the calls are logged.
class HostActivity {
 public:
  explicit HostActivity(Log& log);

  using MessageHandler = std::function<void(const std::string& text)>;
  // The object that takes messages under a name, and the methods it accepts;
  // a later call for the same name replaces the earlier one.
  void Receive(std::string objectName, std::map<std::string, MessageHandler, std::less<>> methods);
  void StopReceiving(std::string_view objectName);

  // Game to host: a method of the current activity with its arguments.
  void Call(std::string_view method, const std::vector<std::string>& args);
  // Host to game: queued until the next Deliver.
  void Send(std::string objectName, std::string method, std::string text = {});
  // Runs the queued messages in the order they were sent.
  void Deliver();

  bool pending() const { return !queue_.empty(); }
  // What the game called, for tests: "SDKInit(true)" and the like.
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  struct Message {
    std::string objectName, method, text;
  };
  Log* log_;
  std::map<std::string, std::map<std::string, MessageHandler, std::less<>>, std::less<>> receivers_;
  std::vector<Message> queue_;
  std::vector<std::string> calls_;
};

}  // namespace qv
