#pragma once

namespace lumeira {

// What the embedded browser needs before the application object exists; main()
// calls it first thing. The browser itself is created only when the web panel
// is first shown.
void PrepareWebEngine();

}  // namespace lumeira
