#pragma once

#include "loop/First.h"
