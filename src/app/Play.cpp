#include "app/Play.h"

#include <cstdio>

namespace app {

int RunPlay(int, char**) {
    std::puts("nothing to play yet: the window comes later; try `forgeslice sim`");
    return 0;
}

}  // namespace app
