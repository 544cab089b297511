#include "shell/Panel_Animation_Script.h"
