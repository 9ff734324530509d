#include "controls/info_tip.h"
