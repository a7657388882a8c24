#pragma once

#include <stdexcept>
#include <string>

namespace lumeira {

// Every failure core reports to the reader travels as one of these; the window
// catches them in one place and shows the message as it stands.
class LumeiraError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A data or settings file that could not be read or written. The message names
// the file and says what went wrong (and, for the data files, how to make them).
class FileError : public LumeiraError {
 public:
  FileError(std::string path, const std::string& message)
      : LumeiraError(message), path_(std::move(path)) {}
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// A text that should hold a number but does not (a caption, a settings line).
class ConversionError : public LumeiraError {
 public:
  using LumeiraError::LumeiraError;
};

// A command line that cannot be run; the message says why.
class UsageError : public LumeiraError {
 public:
  using LumeiraError::LumeiraError;
};

}  // namespace lumeira
