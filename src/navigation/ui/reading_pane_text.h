#pragma once

#include <QString>
#include <string_view>

namespace lumeira {

// The engine's text (Windows-1252, CR LF line ends) as the reading pane takes
// it, in one pass. A long text (a search for a common word gives 3.5 MB in some
// 90,000 lines) groups its lines into paragraphs of about half a kilobyte, the
// lines inside one broken by line separators: the pane shows and selects them
// exactly as separate paragraphs, its plain text gives them back as "\n", and it
// is built many times faster than with one paragraph per line.
QString ToReadingPaneText(std::string_view cp1252);

}  // namespace lumeira
