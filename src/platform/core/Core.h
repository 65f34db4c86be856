#pragma once

// Everything of the engine core that game code uses; the Engine itself (Engine.h) is for
// whoever builds and runs one: app/, the engine setup, tests and benchmarks.
#include "platform/core/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Sequence.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
