// dados.txt, the sender's details, any bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "mail/mail_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumeira;
  // Written before the call below because ReadSenderDetails is handed the directory, not the
  // bytes; the panel is new for each input.
  fuzz::WriteScratch("dados.txt", fuzz::AsText(data, size));
  MailPanel panel;
  ReadSenderDetails(panel, fuzz::ScratchDir());
  return 0;
}
