#include "loop/Second.h"

#include "loop/Leaf.h"
