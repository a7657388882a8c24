#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <thread>

#include "web/link_fetch.h"
#include "web/mirror_table.h"

namespace lumeira {

// Fetches the link list beside the window: the mirrors are asked on a thread
// of their own, and `done` runs on the window's thread with the result. A job
// still running when it is destroyed (the window closing) is cut short.
class LinkFetchJob : public QObject {
 public:
  using Done = std::function<void(const LinkFetchResult&)>;

  LinkFetchJob(MirrorTable mirrors, Done done, QObject* parent);
  ~LinkFetchJob() override;

  void Start();

 private:
  MirrorTable mirrors_;
  Done done_;
  std::atomic<bool> cancel_{false};
  std::thread thread_;
};

}  // namespace lumeira
