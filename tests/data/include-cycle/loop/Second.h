#pragma once

#include "loop/Third.h"
