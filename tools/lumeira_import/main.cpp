#include <iostream>
#include <string>
#include <vector>

#include "import_run.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return lumeira::import::RunImport(args, std::cout, std::cerr);
}
