#pragma once

#include "tests/ui/UiWorld.h"

// The presentation's tests run on the interface layer's world: assets, a data folder, a canvas.
using PresentationWorld = UiWorld;
