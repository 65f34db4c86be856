#pragma once

#include "platform/core/Core.h"

// Stand-in until the run lands: the run's swing control.
class SwordParentController : public platform::Component {};
