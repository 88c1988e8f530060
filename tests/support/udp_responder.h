// Answers every datagram that reaches a free port of 127.0.0.1, for as long as it lives.
#pragma once

#include <string>
#include <thread>

namespace zambro::test {

class UdpResponder {
 public:
  // The answers come from another port of that loopback address.
  explicit UdpResponder(const std::string& answeringAddress = "127.0.0.1");
  ~UdpResponder();

  // "127.0.0.1:<port>"
  const std::string& Target() const { return mTarget; }

 private:
  void Serve(const std::stop_token& stop) const;

  int mListener;
  int mAnswerer;
  std::string mTarget;
  std::jthread mThread;
};

}  // namespace zambro::test
