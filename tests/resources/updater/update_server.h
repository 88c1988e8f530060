// A web server on loopback that serves an update, and can be told to ignore ranges, to refuse files or to
// break off in the middle of one.
#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

namespace zambro::test {

class UpdateServer {
 public:
  UpdateServer();
  ~UpdateServer();

  // The address of a path such as "/zambro/versions.json".
  std::string Url(const std::string& path) const;
  void Put(const std::string& path, std::string bytes);
  // Answers the path with that status and a short page from now on.
  void Refuse(const std::string& path, int status);

  // The path of each request so far, and its Range header if it had one: "/file bytes=100-".
  std::vector<std::string> TakeRequests();

  // Answers every request with the whole file.
  std::atomic<bool> ignoreRanges = false;
  // The next answer with a body, a refusal's page too, promises all of it, sends this many bytes, and hangs
  // up.
  std::atomic<int64_t> cutAfter = -1;
  // A partial answer says that it starts at 0, wherever the range began.
  std::atomic<bool> misplaceRanges = false;
  // Bodies go out in small pieces with a pause between them.
  std::atomic<bool> isSlow = false;

 private:
  void Answer(const httplib::Request& request, httplib::Response& response);

  httplib::Server mServer;
  int mPort = 0;
  std::mutex mLock;
  std::map<std::string, std::string> mFiles;
  std::map<std::string, int> mRefusals;
  std::vector<std::string> mRequests;
  std::jthread mThread;
};

}  // namespace zambro::test
