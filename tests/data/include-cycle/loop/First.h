#pragma once

#include "loop/Second.h"
