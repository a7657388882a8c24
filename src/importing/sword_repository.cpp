/*
 * Fetches SWORD modules from a repository with libsword's InstallMgr and moves them into a
 * library. An address is split into scheme, host and folder, and a session built from it owns a
 * scratch folder, the progress reporter and the manager. The session must be refreshed before
 * modules are listed or installed, since both work from the list the refresh brought. A download
 * lands in a scratch library of its own; moving it into the real one is a separate call, so a
 * broken or cancelled transfer leaves the reader's library as it was.
 */
#include "importing/sword_repository.h"

#include <curlhttpt.h>
#include <installmgr.h>
#include <remotetrans.h>
#include <swmgr.h>
#include <swmodule.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "base/errors.h"

namespace lumeira::ingest {

namespace fs = std::filesystem;

namespace {

constexpr const char* kSourceId = "repository";

class ProgressReporter : public sword::StatusReporter {
 public:
  // Takes a reference to the pointer, not the pointer itself, because the reporter is built before
  // the manager; until the session fills it in, it is null and Report leaves it alone.
  ProgressReporter(const RepositoryOptions& options, sword::InstallMgr*& manager)
      : options_(options), manager_(manager) {}

  void preStatus(long totalBytes, long completedBytes, const char* message) override {
    message_ = message != nullptr ? message : "";
    Report(totalBytes, completedBytes);
  }
  void update(unsigned long totalBytes, unsigned long completedBytes) override {
    Report(static_cast<long>(totalBytes), static_cast<long>(completedBytes));
  }

 private:
  void Report(long total, long done) {
    // InstallMgr stops between two files once asked; it is asked from here,
    // the download's own thread.
    if (options_.Cancel != nullptr && options_.Cancel->load() && manager_ != nullptr) {
      manager_->terminate();
    }
    if (options_.Progress) {
      // A known total gives a share, 300 of 1200 bytes being 0.25, held within 0 and 1 should more
      // arrive than was announced. A total of 0 gives -1, for unknown, which also avoids a
      // division by zero.
      options_.Progress(total > 0 ? std::clamp(double(done) / double(total), 0.0, 1.0) : -1.0,
                        message_);
    }
  }

  const RepositoryOptions& options_;
  sword::InstallMgr*& manager_;
  std::string message_;
};

// libsword's InstallMgr with the program's answers: the reader chose the
// repository, which is the confirmation libsword asks for, and every HTTP
// transfer gets the time-out of the options (libsword's HTTP transport would
// otherwise keep its own).
class RepositoryManager : public sword::InstallMgr {
 public:
  RepositoryManager(const std::string& privatePath, sword::StatusReporter* reporter, long timeout)
      : sword::InstallMgr(privatePath.c_str(), reporter), timeout_(timeout) {
    setTimeoutMillis(timeout);
    setFTPPassive(true);
  }

  bool isUserDisclaimerConfirmed() const override { return true; }

 protected:
  sword::RemoteTransport* createHTTPTransport(const char* host,
                                              sword::StatusReporter* reporter) override {
    auto* transport = new sword::CURLHTTPTransport(host, reporter);
    transport->setTimeoutMillis(timeout_);
    return transport;
  }

 private:
  long timeout_;
};

// One conversation with a repository, in a scratch folder of its own.
class RepositorySession {
 public:
  RepositorySession(const std::string& url, const RepositoryOptions& options)
      : url_(url),
        options_(options),
        address_(ParseRepositoryAddress(url)),
        reporter_(options, current_),
        manager_(work_.Path(), &reporter_, options.TimeoutMillis) {
    // The reporter holds a reference to this pointer, so setting it here is what lets a cancel
    // reach the manager.
    current_ = &manager_;
    auto* source = new sword::InstallSource(address_.Type.c_str());
    source->caption = kSourceId;
    source->uid = kSourceId;
    source->source = address_.Host.c_str();
    source->directory = address_.Directory.c_str();
    source->localShadow = (work_.Path() + "/" + kSourceId).c_str();
    manager_.sources[kSourceId] = source;  // the manager deletes it
    source_ = source;
  }

  // Fetches the repository's module list (mods.d.tar.gz, or its mods.d folder).
  void Refresh() {
    const int status = manager_.refreshRemoteSource(source_);
    // Comes before the status is judged: a transfer stopped by the user can end in an error too,
    // and would then be reported as a network failure.
    CheckCancelled();
    if (status != 0 || ImportableModulesOf(*source_->getMgr()).empty()) {
      // An empty list after a "success" is a server that answered with
      // something else than a repository (an error page, a login form).
      throw LumeiraError(
          "The SWORD repository " + url_ +
          (status == 0
               ? std::string(" sent no list of Bible modules: is this the address of a "
                             "SWORD repository (the folder holding mods.d.tar.gz)?")
               : std::string(" cannot be reached") +
                     (status == -2 ? " (no answer within " +
                                         std::to_string(options_.TimeoutMillis / 1000) + " s)"
                                   : "") +
                     ", or has no module list (mods.d.tar.gz) at that address. Check the "
                     "address and the connection to the internet and try again."));
    }
  }

  std::vector<ModuleInfo> Bibles() { return BibleModulesOf(*source_->getMgr()); }
  std::vector<ModuleInfo> Modules() { return ImportableModulesOf(*source_->getMgr()); }

  void Install(const std::string& module, const std::string& library) {
    // The .conf comes from the repository and says where the module's files
    // go: a path that climbs out of the library is refused before anything
    // is fetched.
    if (sword::SWModule* found = source_->getMgr()->getModule(module.c_str())) {
      const char* data = found->getConfigEntry("DataPath");
      const fs::path path = data != nullptr ? data : "";
      // A missing DataPath is refused as well, since it leaves the path empty. "./modules/texts/x"
      // passes; "modules/../../x" and "/x" do not.
      bool climbs = path.empty() || path.is_absolute();
      for (const auto& part : path) climbs = climbs || part == "..";
      if (climbs) {
        throw LumeiraError("The module " + module + " of " + url_ +
                           " names a data folder outside the SWORD library (" + path.string() +
                           "); it was not downloaded.");
      }
    }
    // The folder has to be there before the manager opens the library, which libsword recognises
    // by its mods.d.
    fs::create_directories(fs::path(library) / "mods.d");
    sword::SWMgr destination(library.c_str(), true, nullptr, false, false);
    const int status = manager_.installModule(&destination, nullptr, module.c_str(), source_);
    CheckCancelled();
    if (status == 1) {
      throw LumeiraError("The SWORD repository " + url_ + " has no module " + module + ".");
    }
    if (status != 0) {
      throw LumeiraError("The download of module " + module + " from " + url_ +
                         " broke off before it was complete; nothing was installed. Check the "
                         "connection to the internet and try again.");
    }
  }

  void CheckCancelled() const {
    if (options_.Cancel != nullptr && options_.Cancel->load()) throw ImportCancelled();
  }

 private:
  std::string url_;
  const RepositoryOptions& options_;
  RepositoryAddress address_;
  // Member order matters. The address is parsed before this folder is made, and members are
  // destroyed in reverse, so the manager and then the reporter are gone before the pointer they
  // share and the folder they work in.
  ScratchFolder work_;
  sword::InstallMgr* current_ = nullptr;
  ProgressReporter reporter_;
  RepositoryManager manager_;
  sword::InstallSource* source_ = nullptr;
};

// The module's files in a library: its .conf in mods.d and its data folder.
struct ModuleFiles {
  fs::path Conf;
  fs::path Data;  // relative to the library
};

ModuleFiles FilesOf(const std::string& library, const std::string& module) {
  ModuleFiles files;
  const auto manager = OpenSwordLibrary(library);
  // The .conf is found by the section header inside it, as its file name need not match the
  // module's name.
  for (const auto& entry : fs::directory_iterator(fs::path(library) / "mods.d")) {
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      // The closing bracket belongs to the test, or "[KJV" would also match "[KJVA]".
      if (line.starts_with("[" + module + "]")) files.Conf = entry.path();
    }
  }
  if (sword::SWModule* found = manager->getModule(module.c_str())) {
    if (const char* data = found->getConfigEntry("DataPath")) {
      std::string relative = data;
      // "./modules/texts/x" becomes "modules/texts/x", a relative path that can be joined to
      // either library folder.
      if (relative.starts_with("./")) relative.erase(0, 2);
      files.Data = fs::path(relative).lexically_normal();
    }
  }
  return files;
}

}  // namespace

RepositoryAddress ParseRepositoryAddress(const std::string& url) {
  RepositoryAddress address;
  // "ftp" before "://" and "host/folder/" after it give FTP, "host" and "/folder"; with no slash
  // after the host the directory is "/". A scheme other than the three leaves Type empty, which
  // the check at the end refuses.
  const auto scheme = url.find("://");
  const std::string name = scheme == std::string::npos ? "" : url.substr(0, scheme);
  if (name == "http") address.Type = "HTTP";
  if (name == "https") address.Type = "HTTPS";
  if (name == "ftp") address.Type = "FTP";
  const std::string rest = scheme == std::string::npos ? "" : url.substr(scheme + 3);
  const auto slash = rest.find('/');
  address.Host = rest.substr(0, slash);
  address.Directory = slash == std::string::npos ? "/" : rest.substr(slash);
  while (address.Directory.size() > 1 && address.Directory.back() == '/') {
    address.Directory.pop_back();
  }
  // Spaces, quotes, bars and backslashes are refused in both parts, and '@' in the host as well,
  // so an address with a user name before the host does not get through.
  const bool plain = address.Host.find_first_of(" @|\"\\") == std::string::npos &&
                     address.Directory.find_first_of(" |\"\\") == std::string::npos;
  if (address.Type.empty() || address.Host.empty() || !plain) {
    throw LumeiraError("\"" + url +
                       "\" is no SWORD repository address: give it as https://host/folder, "
                       "http://host/folder or ftp://host/folder.");
  }
  return address;
}

std::vector<ModuleInfo> ListRepositoryBibles(const std::string& url,
                                             const RepositoryOptions& options) {
  RepositorySession session(url, options);
  session.Refresh();
  return session.Bibles();
}

std::vector<ModuleInfo> ListRepositoryModules(const std::string& url,
                                              const RepositoryOptions& options) {
  RepositorySession session(url, options);
  session.Refresh();
  return session.Modules();
}

std::unique_ptr<ScratchFolder> DownloadModule(const std::string& url, const std::string& module,
                                              const std::string& parent,
                                              const RepositoryOptions& options) {
  RepositorySession session(url, options);
  session.Refresh();
  // A folder apart from the session's own, so it outlives the session. If Install throws, the
  // pointer removes it with whatever had arrived.
  auto library = std::make_unique<ScratchFolder>(parent, "download-");
  session.Install(module, library->Path());
  return library;
}

void KeepModuleIn(ScratchFolder& downloaded, const std::string& module,
                  const std::string& library) {
  // Both parts are looked up before the library is touched, so a download that lacks one changes
  // nothing there.
  const ModuleFiles from = FilesOf(downloaded.Path(), module);
  if (from.Conf.empty() || from.Data.empty()) {
    throw LumeiraError("The downloaded module " + module + " lacks its .conf file or its data.");
  }
  // FilesOf lists mods.d and would throw in a library that has none yet.
  const ModuleFiles old =
      fs::exists(fs::path(library) / "mods.d") ? FilesOf(library, module) : ModuleFiles{};
  std::error_code ec;
  // The old version goes by its own paths, which may differ from the new ones in folder or .conf
  // name. Where they are the same this also clears the target, as a rename onto a filled folder
  // fails.
  if (!old.Data.empty()) fs::remove_all(fs::path(library) / old.Data, ec);
  if (!old.Conf.empty()) fs::remove(old.Conf, ec);
  const fs::path data = fs::path(library) / from.Data;
  fs::create_directories(data.parent_path());
  fs::create_directories(fs::path(library) / "mods.d");
  // A rename does not cross file systems, so the download must lie on the same one as the library.
  // The data moves before the .conf, so that the library does not list a module whose data has yet
  // to arrive.
  fs::rename(fs::path(downloaded.Path()) / from.Data, data);
  fs::rename(from.Conf, fs::path(library) / "mods.d" / from.Conf.filename());
}

}  // namespace lumeira::ingest
