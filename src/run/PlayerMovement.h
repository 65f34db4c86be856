#pragma once

#include "platform/core/Core.h"

// Stand-in until the run lands: the run's movement.
class PlayerMovement : public platform::Component {};
