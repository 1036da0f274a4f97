/*
 * Carries named calls from the game to its host and text messages back. Calls are logged and
 * recorded at once, while messages wait in a queue until Deliver looks up the receiver and its
 * handler.
 */
#include "platform/host/HostActivity.h"

#include <utility>

#include "platform/log/Log.h"

namespace qv {

HostActivity::HostActivity(Log& log) : log_(&log) {}

void HostActivity::Receive(std::string objectName, std::map<std::string, MessageHandler, std::less<>> methods) {
  receivers_[std::move(objectName)] = std::move(methods);
}

void HostActivity::StopReceiving(std::string_view objectName) {
  // An unknown name is simply ignored.
  if (auto found = receivers_.find(objectName); found != receivers_.end()) receivers_.erase(found);
}

void HostActivity::Call(std::string_view method, const std::vector<std::string>& args) {
  std::string call(method);
  call += '(';
  for (size_t i = 0; i < args.size(); ++i) call += (i ? ", " : "") + args[i];
  call += ')';
  log_->Info("HostActivity." + call);
  calls_.push_back(std::move(call));
}

void HostActivity::Send(std::string objectName, std::string method, std::string text) {
  queue_.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void HostActivity::Deliver() {
  // A handler may send again; that message waits for the next delivery.
  std::vector<Message> messages;
  // Swapping leaves the queue empty for new messages and keeps the loop's list from changing under
  // it.
  messages.swap(queue_);
  for (const Message& message : messages) {
    // Looked up for each message at its turn, so a handler that stops or replaces a receiver
    // affects the messages after it in the same delivery.
    const auto receiver = receivers_.find(message.objectName);
    if (receiver == receivers_.end()) {
      log_->Error("HostActivity: no object " + message.objectName + " receives messages (" + message.method + ")");
      continue;
    }
    const auto handler = receiver->second.find(message.method);
    if (handler == receiver->second.end()) {
      log_->Error("HostActivity: " + message.objectName + " takes no message " + message.method);
      continue;
    }
    // Copied: the handler may replace the receiver's table.
    const MessageHandler run = handler->second;
    run(message.text);
  }
}

}  // namespace qv
