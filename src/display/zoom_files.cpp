#include "display/zoom_files.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "base/file_io.h"
#include "base/small_file.h"

namespace lumeira {
namespace {

constexpr const char* kStems[] = {"Mm1", "Mm2", "Mm3", "Par", "Com"};

}  // namespace

std::string ZoomFilePath(const std::string& appDir, ZoomPane pane) {
  return appDir + "Font/" + kStems[static_cast<int>(pane)] + "_zoom.txt";
}

int ClampZoomStep(int steps) {
  return std::clamp(steps, kMinZoomStep, kMaxZoomStep);
}

int ZoomedSize(int size, int steps) {
  const double zoomed = size * std::pow(kZoomStepFactor, ClampZoomStep(steps));
  return std::max(1, static_cast<int>(std::lround(zoomed)));
}

std::optional<int> ReadZoomFile(const std::string& path) {
  if (!FileExists(path)) return std::nullopt;
  const std::vector<std::string> lines = ReadSmallFileLines(path, {.MaxLines = 1});
  if (lines.empty()) return std::nullopt;
  const std::string& line = lines.front();
  const std::size_t begin = line.find_first_not_of(' ');
  if (begin == std::string::npos) return std::nullopt;
  const std::size_t end = line.find_last_not_of(' ') + 1;
  int steps = 0;
  const char* first = line.data() + begin;
  const char* last = line.data() + end;
  auto [ptr, ec] = std::from_chars(first, last, steps);
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return ClampZoomStep(steps);
}

void WriteZoomFile(const std::string& path, int steps) {
  WriteFileAtomic(path, JoinLinesCrLf({std::to_string(ClampZoomStep(steps))}));
}

}  // namespace lumeira
