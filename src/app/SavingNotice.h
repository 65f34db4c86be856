#pragma once

namespace app {

// Keeps the notice along the top of the screen naming why progress can't be saved, and clears
// it once it can: called before each frame by the window and the page.
void ShowSavingNotice();

}  // namespace app
