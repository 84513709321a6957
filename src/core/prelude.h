// What nearly every screen and dialog needs of the core. For source files; headers include only what they use.
#pragma once

#include "core/app_utils.h"
#include "core/coin_util.h"
#include "core/game_data.h"
#include "core/game_main.h"
#include "core/general_dialog.h"
#include "core/key_def.h"
#include "core/msg_code.h"
#include "core/resource_def.h"
#include "core/resource_manager.h"
#include "core/scene_util.h"
#include "core/stat_code.h"
