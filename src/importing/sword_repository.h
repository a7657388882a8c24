#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "importing/sword_archive.h"
#include "importing/sword_source.h"

namespace lumeira::ingest {

// SWORD repositories (the folders of modules that CrossWire and others
// publish), reached through libsword's own InstallMgr. Every operation works
// in a scratch folder of its own: nothing of a failed or cancelled download
// is left behind.

// A repository address as its publisher gives it: "https://host/folder",
// "http://host:port/folder" or "ftp://host/folder".
struct RepositoryAddress {
  std::string Type;       // "HTTP", "HTTPS" or "FTP", as InstallMgr names them
  std::string Host;       // with its port, if any
  std::string Directory;  // "/pub/sword/raw"
};

// Throws LumeiraError for an address that is none of the above.
RepositoryAddress ParseRepositoryAddress(const std::string& url);

struct RepositoryOptions {
  // How long one file may take, connection included. A repository that
  // cannot be reached fails after this long at most.
  long TimeoutMillis = 60000;
  // Called now and then during a download: the share done (0..1) when known,
  // otherwise -1, and what is being done (libsword's English).
  std::function<void(double share, const std::string& what)> Progress;
  // Set from another thread to stop between two files; the operation then
  // throws ImportCancelled.
  const std::atomic<bool>* Cancel = nullptr;
};

// The operation was cancelled by the reader.
class ImportCancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "cancelled"; }
};

// The Bible modules the repository offers, in name order. Throws LumeiraError
// with a plain message when the repository cannot be reached or holds no
// module list.
std::vector<ModuleInfo> ListRepositoryBibles(const std::string& url,
                                             const RepositoryOptions& options = {});

// The Bible, Strong's lexicon and commentary modules the repository offers,
// in name order, each with its kind. Throws as ListRepositoryBibles.
std::vector<ModuleInfo> ListRepositoryModules(const std::string& url,
                                              const RepositoryOptions& options = {});

// Downloads one module into a new SWORD library folder made inside parent (a
// mods.d and a modules folder holding that module only) and returns it; the
// folder goes away with the returned object unless released. Throws
// LumeiraError when the repository cannot be reached, has no such module or
// the download breaks off.
std::unique_ptr<ScratchFolder> DownloadModule(const std::string& url, const std::string& module,
                                              const std::string& parent,
                                              const RepositoryOptions& options = {});

// Moves the one module of a library folder made by DownloadModule into the
// library `library` (created if need be), replacing an older copy of it.
void KeepModuleIn(ScratchFolder& downloaded, const std::string& module, const std::string& library);

}  // namespace lumeira::ingest
