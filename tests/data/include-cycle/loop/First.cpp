#include "loop/First.h"
