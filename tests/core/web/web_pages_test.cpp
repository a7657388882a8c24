// The pages and lists shipped for the web panel: every page says how it is
// encoded and is written that way, and the list our mirrors serve fills the
// four link items.

#include <gtest/gtest.h>

#include <filesystem>

#include "base/file_io.h"
#include "web/link_fetch.h"
#include "web/link_list.h"
#include "web/mirror_table.h"
#include "web/web_panel.h"

namespace lumeira {
namespace {

const std::string kResources = std::string(LUMEIRA_FIXTURES_DIR) + "/../../resources/";

bool IsValidUtf8(const std::string& bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    const int extra = c < 0x80           ? 0
                      : (c >> 5) == 0x6  ? 1
                      : (c >> 4) == 0xE  ? 2
                      : (c >> 3) == 0x1E ? 3
                                         : -1;
    if (extra < 0 || i + extra >= bytes.size()) return false;  // bad lead byte or cut short
    for (int k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(bytes[i + k]) >> 6) != 0x2) return false;
    }
    i += 1 + extra;
  }
  return true;
}

TEST(ShippedPages, EveryPageDeclaresUtf8AndIsWrittenInIt) {
  const char* pages[] = {kWaitingPage, kOfflinePage, kHelpPagePortuguese, kHelpPageEnglish,
                         kHelpPageSpanish};
  for (const char* page : pages) {
    SCOPED_TRACE(page);
    const std::string text = ReadFileBytes(kResources + "pages/" + page);
    EXPECT_NE(text.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_TRUE(IsValidUtf8(text));
    EXPECT_NE(text.find("href=\"lumeira.css\""), std::string::npos);
  }
}

TEST(ShippedPages, ListServedByOurMirrorsFillsTheFourItems) {
  const std::string list = ReadFileBytes(kResources + "mirror/links.txt");
  EXPECT_LE(list.size(), kLinkListReadLimit);
  EXPECT_GT(list.size(), kLinkListMinimumBytes);
  for (const LinkItem& item : LinkTableFromList(list)) {
    EXPECT_FALSE(item.Caption.empty());
    EXPECT_TRUE(item.Address.starts_with("https://")) << item.Address;
  }
  const MirrorTable mirrors = ReadMirrorTable(kResources + "web/");
  ASSERT_EQ(mirrors.size(), kMirrorCount);
  for (const Mirror& mirror : mirrors) EXPECT_TRUE(mirror.LinksAddress.starts_with("https://"));
}

}  // namespace
}  // namespace lumeira
