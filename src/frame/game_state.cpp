#include "frame/game_state.h"
