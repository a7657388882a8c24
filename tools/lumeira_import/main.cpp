#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "base/cp1252.h"
#include "lumeira_import/import_command.h"

namespace {

// What went to standard output must have reached it: a full disk or a closed
// pipe is an error, not a success, even for --help.
int CheckOutput(int status) {
  std::cout.flush();
  if (std::fflush(stdout) != 0 || std::ferror(stdout) || !std::cout) {
    const int error = errno;
    std::cerr << "lumeira-import: cannot write the output: " << std::strerror(error) << "\n";
    return status == 0 ? 1 : status;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // RunImport reports what it expects to go wrong; anything else (memory
  // running out while a whole Bible is held, a library's own exception) still
  // ends with a line on standard error and status 1, never an abort.
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return CheckOutput(lumeira::ingest::RunImport(args, std::cout, std::cerr));
  } catch (const std::bad_alloc&) {
    std::cerr << "lumeira-import: out of memory\n";
  } catch (const std::exception& e) {
    std::cerr << "lumeira-import: " << lumeira::MessageToUtf8(e.what()) << "\n";
  } catch (...) {
    std::cerr << "lumeira-import: unexpected error\n";
  }
  return 1;
}
