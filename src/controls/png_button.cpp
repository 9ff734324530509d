#include "controls/png_button.h"
