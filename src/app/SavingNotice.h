#pragma once

#include <string>

namespace app {

// What the notice along the top of the screen says of the save: why progress can't be saved,
// that another program holds it, or what was found of it at launch; empty when all is well.
std::string SavingNoticeText();

// Keeps the notice along the top of the screen saying it: called before each frame by the
// window and the page.
void ShowSavingNotice();

}  // namespace app
