#pragma once

#include <string>
#include <string_view>

namespace lumeira {

// An address travels as it is typed, in the envelope and in the headers, so
// it must be plain 7-bit text that cannot end a command or a header: no blank,
// no control byte (NUL included), no byte of 0x80 or above, none of < > " ,
// and no longer than an SMTP path allows.
inline constexpr std::size_t kMaxAddressLength = 254;

bool IsPlainAddress(std::string_view address);

// The message for an address that is not plain, naming it (its control bytes
// shown as "?"), in the languages of the mail panel.
std::string AddressFaultMessage(std::string_view address);

// True when the text holds a control byte (below 0x20, or 0x7F).
bool HasControlByte(std::string_view text);

}  // namespace lumeira
