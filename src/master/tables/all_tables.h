// Every table class at once, for code that really needs them all.
#pragma once

#include "master/tables/challenge_tables.h"
#include "master/tables/chara_tables.h"
#include "master/tables/costume_tables.h"
#include "master/tables/event_tables.h"
#include "master/tables/item_tables.h"
#include "master/tables/map_tables.h"
#include "master/tables/master_tables.h"
#include "master/tables/match_tables.h"
#include "master/tables/practice_tables.h"
#include "master/tables/skill_tables.h"
#include "master/tables/story_tables.h"
#include "master/tables/team_tables.h"
#include "master/tables/user_tables.h"
#include "master/tables/voice_tables.h"
