#pragma once
// Sends the device facts to the promotion server and fetches the placement configuration.
#include <map>
#include <string>

#include "engine/component.h"
#include "engine/coroutine.h"
#include "engine/web.h"
#include "game/crosspromo/quarn_tools.h"

class QuarnManager;

class QuarnDownloader : public engine::Behaviour {
 public:
  static constexpr std::string_view kConfigPath = "/campaigns/placements";

  int appID = 0;
  std::string baseURL;  // the promotion server's API root, ending in "/api/v2"
  QuarnDevice device;
  engine::Ref<QuarnManager> manager;

  void SetAppID(int id);
  int GetAppID() const { return appID; }
  // The five device facts of every request, in their order.
  engine::WebRequest::Form GetCommonWWWBody();
  std::map<std::string, std::string> GetCommonBody();

  // "Reachable" means the promotion server answered the kit's latest request to it; requests to
  // other hosts, and addresses the kit refused, say nothing about the server.
  bool ServerReachable() const { return serverAnswered_; }
  void NoteAnswer(const engine::WebRequest& request);

 private:
  const std::string& Udid();
  engine::Routine DownloadConfig();
  void HandleReply(const std::string& text);

  std::string udid_;
  bool serverAnswered_ = false;
};
