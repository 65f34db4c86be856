// forgeslice-play: the window, its sound and its fonts; `forgeslice play` starts it.
#include <clocale>
#include <string>
#include <vector>

#include "app/Play.h"

int main(int argc, char** argv) {
    // Numbers are read and written the same way whatever the user's locale.
    std::setlocale(LC_ALL, "C");
    return app::RunPlay(std::vector<std::string>(argv + 1, argv + argc));
}
