#pragma once

// All that a layout file needs. Headers include only the classes that they name, or declare them.

#include "engine/ui/builders.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/graphics/mask.hpp"
#include "engine/ui/graphics/shapes.hpp"
#include "engine/ui/layout/layout_element.hpp"
#include "engine/ui/layout/size_fitter.hpp"
#include "engine/ui/widgets/widget_builders.hpp"
